#pragma once

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace styletest {

// A style sheet that also keeps every rule in the order it was added; the
// sheet itself orders them by specificity.
class FoglioRegistrato : public Report::CssStyleSheet
{
public:
    using Report::CssStyleSheet::AddStyle;
    void AddStyle(Report::CssStyle *style) override
    {
        if (style != nullptr)
            ordine.push_back(style);
        Report::CssStyleSheet::AddStyle(style);
    }

    QStringList Selettori(int da = 0) const
    {
        QStringList selettori;
        for (size_t i = size_t(da); i < ordine.size(); ++i)
            selettori.append(ordine[i]->GetSelectorText().trimmed());
        return selettori;
    }

    // The rule with that selector added last before the position.
    const Report::CssStyle *Regola(const QString &selettore, int da = 0) const
    {
        const Report::CssStyle *trovata = nullptr;
        for (size_t i = size_t(da); i < ordine.size(); ++i)
            if (ordine[i]->GetSelectorText().trimmed() == selettore)
                trovata = ordine[i];
        return trovata;
    }

    std::vector<const Report::CssStyle *> ordine;
};

inline const QString *Attributo(const Report::CssStyle *regola, const char *nome)
{
    if (regola == nullptr)
        return nullptr;
    for (int id = 1; id <= Report::CssAttributeCount; ++id)
        if (Report::AttributeNameFromId(id) == QLatin1String(nome))
            return regola->GetAttribute(id);
    return nullptr;
}

// The value, or "<unset>".
inline QString Valore(const Report::CssStyle *regola, const char *nome)
{
    const QString *valore = Attributo(regola, nome);
    return valore ? *valore : QStringLiteral("<unset>");
}

} // namespace styletest
