/*
 * Fills a style sheet with the rules of the plain report style, mixing fixed tables with values
 * from six parameters that the constructor declares with their defaults. Page margins have a
 * method of their own. buildStyleSheet adds its rules in a fixed order: page parts, titles,
 * headings, body, group colours, the inline text, the background option and a few closing rules.
 * The derived styles call it first and add their own rules through Regola, so theirs come last. A
 * clone is a new builder that takes over the parameters.
 */
#include "korapp/contbase/report/stylebuilder.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/marginipagina.h"
#include "korapp/contbase/report/styletext.h"

namespace {

// A selector with its declarations as one CSS text. Inside StyleBuilder's own methods the name
// Regola means the static method instead, which hides this type.
struct Regola
{
    const char *selettore;
    const char *dichiarazioni;
};

// clang-format off
constexpr Regola kRegoleTitoli[] = {
    {"@page div.title", "margin-top: 20em"},
    {"div.title .header1", "font-size: 18pt; font-weight: bold"},
    {"div.title .header2", "font-size: 16pt; font-weight: bold"},
    {"div.title .header3", "font-size: 14pt; font-weight: normal"},
    {"div.title .header4", "font-size: 14pt; font-weight: normal"},
};

constexpr Regola kRegoleCorpo[] = {
    {".sec-header", "page-break-after: avoid"},
    {"div .sectionAddSpaces", "margin-top: 5em"},
    {"div.section-title", "margin-top: 5em; margin-left: 2em"},
    {"div.section-title p", "margin-top: 0.6em"},
    {"div.section-note", "margin-top: 2em"},
    {"div.section-note .header", "margin-bottom: 0.5em"},
    {"div.section-note p", "margin-top: 0.5em"},
    {"p.empty", "margin-bottom: 1em"},
    {"table", "margin-top: 2em; width: 100%"},
    {"table.sectionBalance", "layout-sym: layout-sym-bil"},
    {"table.sectionProfitLoss", "layout-sym: layout-sym-ce"},
    {".theader1", "font-size: 16pt; font-weight: bold"},
    {".theader2", "font-size: 16pt; font-weight: bold"},
    {".theader3", "font-size: 16pt; font-weight: bold"},
    {"thead td", "text-align: right; vertical-align: top"},
    {"thead td.description", "text-align: left"},
    {"thead td.percentage", ""},
    {"td", "padding-right: 0.5em; padding-bottom: 0.1em"},
    {"td.accountnr", "vertical-align: baseline"},
    {"td.amount", "padding-left: 0.5em; text-align: right; vertical-align: baseline-lower"},
    {"div.foreign", "text-align: right"},
    {"td.percentage", "padding-left: 0.5em; text-align: right; vertical-align: baseline-lower"},
    {"td.red", "color: red"},
};

constexpr Regola kRegoleFinali[] = {
    {".page-break", "page-break-before: always"},
    {"col.amount", ""},
    {"thead td.period", "line-break-inside: avoid"},
    {"col.description", "flexible-width: always"},
};
// clang-format on

template<int N>
void AggiungiRegole(Report::CssStyleSheet *sheet, const Regola (&regole)[N])
{
    for (const Regola &r : regole) {
        Report::CssStyle *stile = sheet->AddStyle(QLatin1String(r.selettore));
        // Empty declarations still leave their selector in the sheet, as for "col.amount"; only
        // the setting of attributes is skipped.
        if (stile != nullptr && *r.dichiarazioni != '\0')
            stile->SetAttributes(QLatin1String(r.dichiarazioni));
    }
}

} // namespace

StyleBuilder::StyleBuilder()
{
    DichiaraParametro(
        GROUPS_HEADERS_COLOR_TEXT, StyleText::GROUPS_HEADERS_COLOR_TEXT, QString(), 5);
    DichiaraParametro(
        GROUPS_HEADERS_COLOR_BACKGROUND, StyleText::GROUPS_HEADERS_COLOR_BACKGROUND, QString(), 5);
    DichiaraParametro(
        REPORT_HEADER_ALIGNMENT, StyleText::REPORT_HEADER_ALIGNMENT, QStringLiteral("left"), 7);
    DichiaraParametro(
        REPORT_FONT, StyleText::REPORT_FONT, QStringLiteral("arial, helvetica, sans-serif"), 6);
    DichiaraParametro(OPTIONS, StyleText::OPTIONS, QString(), 4);
    DichiaraParametro(INLINE_STYLE, StyleText::INLINE_STYLE, QString(), 4);
}

StyleBuilder::~StyleBuilder() = default;

QString StyleBuilder::Millimetri(float mm)
{
    // Six significant digits hide the rounding noise of the float: 0.1f widened to double is
    // slightly more than 0.1, yet gives "0.1mm ". The space at the end lets several lengths be
    // joined into one value.
    return QString::number(static_cast<double>(mm), 'g', 6) + QStringLiteral("mm ");
}

void StyleBuilder::buildPageStyle(Report::CssStyleSheet *sheet, MarginiPagina margini)
{
    if (sheet == nullptr)
        return;
    // CSS order: top, right, bottom, left. The extra left margin is added to the left one, so 20
    // and 5 give "25mm " as the last length.
    const QString margin = Millimetri(margini.GetSopra()) + Millimetri(margini.GetDestro())
                           + Millimetri(margini.GetSotto())
                           + Millimetri(margini.GetSinistro() + margini.GetMargineExtraSinistro());
    sheet->AddStyle(QStringLiteral("@page"))->SetAttributeByName(QStringLiteral("margin"), margin);
    sheet->AddStyle(QStringLiteral("phead"))
        ->SetAttributeByName(QStringLiteral("margin-bottom"),
                             Millimetri(margini.GetIntestazione()));
    sheet->AddStyle(QStringLiteral("pfoot"))
        ->SetAttributeByName(QStringLiteral("margin-top"), Millimetri(margini.GetPiePagina()));
}

void StyleBuilder::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr)
        return;
    const QString allineamento = parameterValue(REPORT_HEADER_ALIGNMENT);

    Report::CssStyle *body = sheet->AddStyle(QStringLiteral("body"));
    body->SetAttributeByName(QStringLiteral("font-family"), parameterValue(REPORT_FONT));
    body->SetAttributeByName(QStringLiteral("font-size"), QStringLiteral("10pt"));
    sheet->AddStyle(QStringLiteral(".watermark"))
        ->SetAttributes(QStringLiteral("font-size: 16; font-weight: bold; color: #DDDDDD; "
                                       "text-align: center; display: inline"));
    sheet->AddStyle(QStringLiteral("div.cover-page"))
        ->SetAttributes(QStringLiteral("page-classes: cover-page"));
    sheet->AddStyle(QStringLiteral("@page.cover-page phead"))
        ->SetAttributes(QStringLiteral("display: none"));
    sheet->AddStyle(QStringLiteral("@page.cover-page pfoot"))
        ->SetAttributes(QStringLiteral("display: none"));
    sheet->AddStyle(QStringLiteral("phead"))
        ->SetAttributes(QStringLiteral("border-bottom: 1pt solid black"));
    // The three footer boxes share one line, their widths adding up to 33 + 34 + 33 = 100%.
    sheet->AddStyle(QStringLiteral("pfoot .leftbox"))
        ->SetAttributes(QStringLiteral("width: 33%; text-align: left; display: inline"));
    sheet->AddStyle(QStringLiteral("pfoot .printdate"))
        ->SetAttributes(QStringLiteral("width: 34%; text-align: center; display: inline"));
    sheet->AddStyle(QStringLiteral("pfoot .pagenr"))
        ->SetAttributes(QStringLiteral("width: 33%; text-align: right; display: inline"));
    AggiungiRegole(sheet, kRegoleTitoli);
    // Not in a Regola table because the alignment, the same for all four, comes from a parameter.
    // Inside div.title the same classes have larger sizes, 18pt against 16pt for the first.
    const struct
    {
        const char *selettore;
        const char *dimensione;
        const char *peso;
    } intestazioni[] = {{".header1", "16pt", "bold"},
                        {".header2", "14pt", "bold"},
                        {".header3", "12pt", "normal"},
                        {".header4", "12pt", "normal"}};
    for (const auto &h : intestazioni) {
        Report::CssStyle *stile = sheet->AddStyle(QLatin1String(h.selettore));
        stile->SetAttributeByName(QStringLiteral("font-size"), QLatin1String(h.dimensione));
        stile->SetAttributeByName(QStringLiteral("font-weight"), QLatin1String(h.peso));
        stile->SetAttributeByName(QStringLiteral("text-align"), allineamento);
    }
    AggiungiRegole(sheet, kRegoleCorpo);
    // Both colours are empty by default, and an empty value stays unset, so group headers then
    // take no colour from this rule.
    Report::CssStyle *gruppo = sheet->AddStyle(QStringLiteral(".group-header"));
    gruppo->SetAttributeByName(QStringLiteral("color"), parameterValue(GROUPS_HEADERS_COLOR_TEXT));
    gruppo->SetAttributeByName(QStringLiteral("background-color"),
                               parameterValue(GROUPS_HEADERS_COLOR_BACKGROUND));

    // Parsed after the rules above, but ahead of kRegoleFinali and of what a derived style adds
    // once this call returns.
    const QString inline_ = parameterValue(INLINE_STYLE);
    if (!inline_.isEmpty())
        sheet->Parse(inline_);
    // A plain substring test, so the option may stand anywhere among others. The importance sits
    // in the selector here, not in the declaration.
    if (parameterValue(OPTIONS).contains(QLatin1String("-nobackground")))
        sheet->AddStyle(QStringLiteral("* !important"))
            ->SetAttributes(QStringLiteral("background-color: transparent"));
    AggiungiRegole(sheet, kRegoleFinali);
}

QString StyleBuilder::styleName() const
{
    return tr("No style");
}

std::unique_ptr<IStyleBuilder> StyleBuilder::clone() const
{
    // A derived style must override this as well: inherited as it is, it would give back a plain
    // StyleBuilder.
    return Clona(std::make_unique<StyleBuilder>());
}

// Takes the values one at a time, so that they can be computed from parameters, where
// AggiungiRegole works on fixed text. The sheet must not be null, so callers test it first.
Report::CssStyle *StyleBuilder::Regola(Report::CssStyleSheet *sheet,
                                       const char *selettore,
                                       std::initializer_list<Dichiarazione> d)
{
    Report::CssStyle *stile = sheet->AddStyle(QLatin1String(selettore));
    for (const Dichiarazione &voce : d)
        stile->SetAttributeByName(QLatin1String(voce.first), voce.second);
    return stile;
}
