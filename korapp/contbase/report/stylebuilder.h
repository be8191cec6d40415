#pragma once

#include "korapp/contbase/report/istylebuilder.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace Report {
class CssStyle;
}

// The plain report style: page margins, header and footer boxes, cover page,
// titles, tables and amounts, shaped by six parameters.
class StyleBuilder : public IStyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleBuilder)

public:
    enum Parametro : int {
        GROUPS_HEADERS_COLOR_TEXT = 20,
        GROUPS_HEADERS_COLOR_BACKGROUND = 21,
        REPORT_HEADER_ALIGNMENT = 50,
        REPORT_FONT = 100,
        OPTIONS = 500,
        INLINE_STYLE = 700,
    };

    StyleBuilder();
    ~StyleBuilder() override;

    // "@page" margins, "phead" and "pfoot" distances, in millimetres.
    void buildPageStyle(Report::CssStyleSheet *sheet, MarginiPagina margini) override;
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;

    // A length in millimetres as the page rules write it: "25mm ".
    static QString Millimetri(float mm);

protected:
    using Dichiarazione = std::pair<const char *, QString>;
    // Adds a rule with its declarations set one by one; an empty value stays unset.
    static Report::CssStyle *Regola(Report::CssStyleSheet *sheet,
                                    const char *selettore,
                                    std::initializer_list<Dichiarazione> d);
    // The derived style's clone: a fresh builder with this one's parameters.
    template<typename T>
    std::unique_ptr<IStyleBuilder> Clona(std::unique_ptr<T> nuovo) const
    {
        nuovo->CopiaParametri(*this);
        return nuovo;
    }
};
