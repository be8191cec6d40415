/*
 * Turns a fixed table of CSS rules into the style sheet of the VAT reports. Each table entry pairs
 * a selector with its properties, and buildStyleSheet makes one style object per entry and adds it
 * to the sheet. The final-print variant runs the same table first and then adds a page rule of its
 * own. Both classes can clone themselves, each producing its own kind.
 */
#include "korapp/reportivaitalia/reportivaitalia_stile.h"

#include "base/reportstyle/cssselector.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"

#include <utility>
#include <vector>

namespace {

// One rule of the table below. The text is held as plain pointers to string literals, which live
// as long as the program, so nothing has to be freed. The number of rules is checked at compile
// time: adding or removing one means changing the 56 in the static_assert as well.
struct RegolaStile
{
    // Null marks the one rule whose selector is put together from a CssSelector object instead of
    // being given as text.
    const char *selettore; // null: the class selector ".watermark"
    // A vector of pairs and not a map, so the order written in the table is the order applied. It
    // matters where a shorthand meets a single side: the first header row of tableRegistriTotali
    // sets "border" to 0px and then "border-bottom" to 1px, which leaves just the bottom line. In
    // CSS the reverse order would remove that line too. The list may be empty, as for the odd rows
    // of tableRegistri.
    std::vector<std::pair<const char *, const char *>> proprieta;
};

// clang-format off
const RegolaStile kRegole[] = {
    {"body", {{"font-family", "arial,helvetica,sans-serif"}}},
    {"phead", {{"border-bottom", "0px"}, {"font-size", "8"}, {"text-align", "center"}}},
    {"pfoot", {{"border-top", "0px"}, {"font-size", "8"}, {"text-align", "center"}}},
    {".customerHeader", {{"font-size", "8"}, {"font-weight", "normal"}, {"text-align", "left"}}},
    {".legend", {{"font-size", "8"}, {"font-weight", "normal"}, {"text-align", "left"}}},
    {".userText", {{"font-size", "10"}, {"font-weight", "normal"}, {"text-align", "left"}}},
    {nullptr, {{"font-weight", "bold"}, {"color", "#EEEEEE"}, {"text-align", "center"}, {"display", "inline"}}},
    {".reset-counter-page", {{"counter-reset", "page"}}},
    {"table", {{"background-color", "#ffffff"}, {"width", "100%"}}},
    {"table.tableRegistri thead td.thead-row", {{"background-color", "#666666"}, {"color", "white"}, {"font-weight", "bold"}}},
    {"table.tableRegistri thead td.thead-firstrow", {{"border-bottom", "1px solid black"}, {"color", "black"}, {"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableRegistri thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableRegistri thead td.thead-lastrow", {{"background-color", "#666666"}, {"color", "white"}, {"font-weight", "bold"}, {"border-bottom", "1px solid black"}}},
    {"table.tableRegistri tr.odd td", {}},
    {"table.tableRegistri tr.even td", {{"background-color", "#dddddd"}}},
    {"table.tableRegistri tr.total td", {{"font-weight", "bold"}, {"border-bottom", "1px solid black"}}},
    {"table.tableRegistriTotali td", {{"border", "1px solid black"}}},
    {"table.tableRegistriTotali thead td.thead-row", {{"background-color", "#dddddd"}, {"font-weight", "bold"}}},
    {"table.tableRegistriTotali thead td.thead-firstrow", {{"border", "0px"}, {"border-bottom", "1px solid black"}, {"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableRegistriTotali thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableRegistriTotali thead td.thead-lastrow", {{"border-bottom", "1px solid black"}}},
    {"table.tableRegistriTotali tr.total td", {{"font-weight", "bold"}}},
    {"table.tableRegistriCorrispettivi td", {{"border", "1px solid black"}}},
    {"table.tableRegistriCorrispettivi thead td.thead-row", {{"background-color", "#dddddd"}, {"font-weight", "bold"}}},
    {"table.tableRegistriCorrispettivi thead td.thead-firstrow", {{"border", "0px"}, {"border-bottom", "1px solid black"}, {"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableRegistriCorrispettivi thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableRegistriCorrispettivi thead td.thead-lastrow", {{"border-bottom", "1px solid black"}}},
    {"table.tableRegistriCorrispettivi tr.total td", {{"font-weight", "bold"}}},
    {"table.tableRegistriLiquidazione thead td.thead-firstrow", {{"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableRegistriLiquidazione thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableRegistriLiquidazione td.titlerowstyle1", {{"background-color", "#dddddd"}, {"font-weight", "bold"}}},
    {"table.tableRegistriLiquidazione td.titlerowstyle2", {{"font-weight", "bold"}}},
    {"table.tableRegistriLiquidazione2", {{"width", "70%"}, {"text-align", "center"}}},
    {"table.tableRegistriLiquidazione2 tr.firstrow", {{"border-top", "1px solid black"}}},
    {"table.tableRegistriLiquidazione2 tr.lastrow", {{"border-bottom", "1px solid black"}}},
    {"table.tableRegistriLiquidazione2 thead td.thead-firstrow", {{"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableRegistriLiquidazione2 thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableRegistriLiquidazione2 td.titlerowstyle1", {{"border-bottom", "1px solid black"}, {"border-top", "1px solid black"}, {"font-weight", "bold"}}},
    {"table.tableCFDettaglio thead td.thead-firstrow", {{"border", "0px"}, {"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableCFDettaglio thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableCFDettaglio td.titlerowstyle1", {{"background-color", "#dddddd"}, {"font-weight", "bold"}}},
    {"table.tableCFDettaglio td.name", {{"border-top", "1px solid grey"}, {"padding-top", "5px"}, {"font-size", "10"}, {"font-weight", "bold"}}},
    {"table.tableCFTotali td", {{"border", "1px solid grey"}}},
    {"table.tableCFTotali thead td", {{"font-style", "italic"}, {"font-weight", "bold"}}},
    {"table.tableCFTotali thead td.thead-firstrow", {{"border", "0px"}, {"padding-top", "5px"}, {"padding-bottom", "3px"}}},
    {"table.tableCFTotali thead td.thead-firstrow p", {{"font-weight", "bold"}, {"font-size", "10"}, {"text-align", "left"}}},
    {"table.tableCFTotali tr.L3 td", {{"font-weight", "normal"}}},
    {"table.tableCFTotali tr.L2 td", {{"font-weight", "bold"}}},
    {"table.tableCFTotali tr.L1 td", {{"border-bottom", "2px solid grey"}, {"border-top", "2px solid grey"}, {"font-weight", "bold"}, {"padding-bottom", "0.3em"}, {"padding-top", "0.3em"}}},
    {"td", {{"font-size", "8px"}, {"vertical-align", "top"}}},
    {"td.description", {{"text-align", "left"}}},
    {"td.descriptionRight", {{"text-align", "right"}}},
    {"td.date", {{"text-align", "right"}}},
    {"td.number", {{"padding-left", "0.5em"}, {"text-align", "right"}}},
    {"td.amount", {{"padding-left", "0.5em"}, {"text-align", "right"}}},
    {"tr.total", {{"font-weight", "bold"}}},
};
// clang-format on
static_assert(sizeof(kRegole) / sizeof(kRegole[0]) == 56, "56 rules");

} // namespace

ReportIvaItalia_Stile::~ReportIvaItalia_Stile() = default;

// Adds to the sheet without clearing it or looking for rules already there, so a second call on
// the same sheet adds all 56 again. The class names used in the selectors are the link to the
// report code: the "amount" set by AggiungiCellaImporto picks up "td.amount" with its right
// alignment, and "customerHeader" picks up the small left-aligned text of the taxpayer heading.
// Renaming a class on one side alone drops the formatting without an error.
void ReportIvaItalia_Stile::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (!sheet)
        return;
    // Goes through the table from top to bottom, so styles reach the sheet in the order written.
    // In CSS that order decides between selectors of equal weight, while a more specific one such
    // as "td.amount" prevails over "td" wherever it stands.
    for (const RegolaStile &r : kRegole) {
        Report::CssStyle *stile = nullptr;
        if (r.selettore) {
            stile = new Report::CssStyle(QLatin1String(r.selettore));
        } else {
            // Here the class name is given without the leading dot, since AddClass already says
            // that it is a class.
            Report::CssSelector selettore;
            selettore.AddClass(QStringLiteral("watermark"));
            stile = new Report::CssStyle(selettore);
        }
        // With an empty property list the loop does nothing, yet the style is still added:
        // "table.tableRegistri tr.odd td" ends up in the sheet as a rule without attributes.
        for (const auto &p : r.proprieta)
            stile->SetAttributeByName(QLatin1String(p.first), QString::fromUtf8(p.second));
        // The style is handed over as a raw pointer and not deleted here; it must not be used for
        // another rule, hence the new object in each round.
        sheet->AddStyle(stile);
    }
}

// Passes a new object of this same class to Clona, so a class derived from this one needs its own
// override, or its clones would be plain styles without its additions.
std::unique_ptr<IStyleBuilder> ReportIvaItalia_Stile::clone() const
{
    return Clona(std::make_unique<ReportIvaItalia_Stile>());
}

ReportIvaItalia_StampaDefinitiva_Stile::~ReportIvaItalia_StampaDefinitiva_Stile() = default;

// Extends the normal style instead of replacing it: a change to the shared table shows up in final
// prints too, and the sheet receives 57 styles in place of 56. ReportIvaItalia::ImpostaStile picks
// this class when stampaDefinitiva is set.
void ReportIvaItalia_StampaDefinitiva_Stile::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    // The base method makes the same test, but its return would not stop this one, which goes on
    // to use sheet itself.
    if (!sheet)
        return;
    ReportIvaItalia_Stile::buildStyleSheet(sheet);
    // A separate "@page" style added last, after the shared rules and, when called through
    // ImpostaStile, after buildPageStyle has handled the margins. It sets a single attribute and
    // leaves the margins alone.
    auto *pagina = new Report::CssStyle(QStringLiteral("@page"));
    // Asks for black dashes across the part of a page left empty.
    pagina->SetAttributeByName(QStringLiteral("fill-empty-area"), QStringLiteral("dash 0.5 black"));
    sheet->AddStyle(pagina);
}

// Overridden so that a copy of the final-print style keeps the page fill; the inherited version
// would create the normal style.
std::unique_ptr<IStyleBuilder> ReportIvaItalia_StampaDefinitiva_Stile::clone() const
{
    return Clona(std::make_unique<ReportIvaItalia_StampaDefinitiva_Stile>());
}
