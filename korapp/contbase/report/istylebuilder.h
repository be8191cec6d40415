#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QString>

#include <map>
#include <memory>

class MarginiPagina;

namespace Report {
class CssStyleSheet;
}

// One parameter of a style builder.
struct ParamStyle
{
    QString name;
    QString value; // empty: not set
    QString defaultValue;
    int type = 0;
};

// Turns one named report style into rules on a report's style sheet. The
// report asks for the page and base rules first, then for the orientation,
// zoom and hiding rules its options call for. Every added rule belongs to
// the sheet.
class IStyleBuilder
{
public:
    IStyleBuilder();
    virtual ~IStyleBuilder();
    IStyleBuilder(const IStyleBuilder &) = delete;
    IStyleBuilder &operator=(const IStyleBuilder &) = delete;

    virtual void buildPageStyle(Report::CssStyleSheet *sheet, MarginiPagina margini) = 0;
    virtual void buildStyleSheet(Report::CssStyleSheet *sheet) = 0;
    virtual QString styleName() const = 0;
    // A builder of the same class with copies of this one's parameter records.
    virtual std::unique_ptr<IStyleBuilder> clone() const = 0;

    // Ordered by id; the records stay the builder's, so a value changed
    // through them is the builder's value.
    std::map<int, ParamStyle *> parameters() const;

    // Empty for an id the builder does not declare.
    QString parameterValue(int id) const;
    // False, and nothing changes, for an id the builder does not declare.
    bool setParameterValue(int id, const QString &value);

    void hideEmptyRows(Report::CssStyleSheet *sheet);
    void hidePageHeader(Report::CssStyleSheet *sheet);
    void hidePageFooter(Report::CssStyleSheet *sheet);
    // An empty name adds nothing.
    void hideColumn(Report::CssStyleSheet *sheet, const QString &colonna);
    void hideTableHeaders(Report::CssStyleSheet *sheet);
    // "@page" size landscape, and portrait.
    void addPageRule(Report::CssStyleSheet *sheet);
    void addPageRuleAlt(Report::CssStyleSheet *sheet);
    // 1 to 999 percent become the sheet's scale; other values are ignored.
    void setZoom(Report::CssStyleSheet *sheet, int percento);

    // The "styleBuilder" element (a child of the node, or the node itself);
    // each complete "style" replaces the whole record of its id, an id not
    // declared is added. Parameters not mentioned keep their values.
    void readParameters(const QDomNode &node);
    // A new element "styleBuilder" with one "style" per parameter, by id.
    QDomElement writeParameters() const;

protected:
    // The name is the StyleText entry, translated now; value and default are equal.
    void DichiaraParametro(int id, int testo, const QString &valore, int tipo);
    // Replaces every record by a copy of the other builder's.
    void CopiaParametri(const IStyleBuilder &altro);
    static void AggiungiRegola(Report::CssStyleSheet *sheet,
                               const QString &selettore,
                               const QString &dichiarazioni);

    std::map<int, std::unique_ptr<ParamStyle>> m_parametri;
};
