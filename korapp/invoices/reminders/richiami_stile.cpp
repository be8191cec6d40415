/*
 * Fills the style sheet of the reminder letters in two layers: the rules of the base StyleBuilder
 * go in first, then the letters' own rules are added to the same sheet. The rules are literal
 * selector and declaration pairs, passed one by one to Regola, and they run from the page parts
 * through the letter's texts to the cells of the details table. No state is kept between calls, so
 * the result depends only on the sheet passed in.
 */
#include "korapp/invoices/reminders/richiami_stile.h"

#include "base/reportstyle/cssstylesheet.h"

Richiami_Stile::~Richiami_Stile() = default;

void Richiami_Stile::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    // Without a sheet nothing happens, and the base class is not called either.
    if (!sheet)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    // Binds the sheet, so that each rule below names just its selector and declarations.
    const auto regola = [sheet](const char *selettore, std::initializer_list<Dichiarazione> d) {
        Regola(sheet, selettore, d);
    };
    const auto S = [](const char *valore) {
        return QString::fromLatin1(valore);
    };
    regola("body", {{"font-family", S("verdana,arial,helvetica")}, {"font-size", S("10")}});
    regola("phead", {{"border-bottom", S("0px")}});
    regola("phead.table.header", {{"border-bottom", S("0px")}, {"padding-bottom", S("2em")}});
    regola("pfoot", {{"border-top", S("0px")}});
    // Tables are as wide as their content by default; the header and details tables set 100% for
    // themselves.
    regola("table", {{"width", S("auto")}});
    regola("table.header", {{"width", S("100%")}});
    regola("td.header_left", {{"text-align", S("left")}});
    regola("td.header_right", {{"text-align", S("right")}});
    regola(".header1", {{"font-size", S("14")}, {"font-weight", S("bold")}});
    regola(".header2", {{"font-size", S("11")}});
    regola(".header3", {{"font-size", S("10")}, {"text-align", S("right")}});
    // The left padding equals the one of ".date", so the address and the date start at the same
    // distance from the margin; change both together.
    regola(".address", {{"padding-left", S("23em")}, {"padding-bottom", S("8em")}});
    regola(".closure", {{"padding-top", S("2em")}});
    regola(".date", {{"padding-left", S("23em")}});
    regola(".title",
           {{"font-size", S("14")}, {"font-weight", S("bold")}, {"padding-bottom", S("2em")}});
    regola(".title2", {{"font-size", S("14")}, {"font-weight", S("bold")}});
    regola(".title3", {{"font-size", S("8")}, {"padding-top", S("2em")}});
    regola("table.details", {{"margin-top", S("2em")}, {"width", S("100%")}});
    regola("thead td", {{"border-bottom", S("1pt solid black")}, {"font-weight", S("bold")}});
    regola("thead td.date",
           {{"font-size", S("10")}, {"padding-left", S("1em")}, {"text-align", S("left")}});
    regola("thead td.description", {{"font-size", S("10")}, {"text-align", S("left")}});
    regola("thead td.amount", {{"font-size", S("10")}, {"text-align", S("right")}});
    regola("tr", {{"padding-bottom", S("0.2em")}});
    regola("td.date", {{"padding-left", S("1em")}});
    regola("td.description", {{"font-size", S("10")}, {"text-align", S("left")}});
    regola("td.amount", {{"font-size", S("10")}, {"text-align", S("right")}});
    regola("td.group",
           {{"font-weight", S("bold")}, {"padding-top", S("1em")}, {"text-align", S("left")}});
    regola("tr.total td.description", {{"font-weight", S("bold")}, {"text-decoration", S("none")}});
    // The final total is framed above and below, whereas a partial total has just the line above
    // it.
    regola("tr.total td.amount",
           {{"border-top", S("1px solid black")},
            {"border-bottom", S("double-strong black")},
            {"font-weight", S("bold")},
            {"padding-top", S("0.5em")}});
    regola("tr.partial_total td.description", {{"font-weight", S("bold")}});
    regola("tr.partial_total td.amount",
           {{"font-weight", S("bold")},
            {"border-top", S("1px solid black")},
            {"padding-bottom", S("0.5em")}});
    regola("p.error", {{"color", S("red")}});
}

std::unique_ptr<IStyleBuilder> Richiami_Stile::clone() const
{
    // The copy is created as a Richiami_Stile, so it keeps this class's rules and style name when
    // used through IStyleBuilder.
    return Clona(std::make_unique<Richiami_Stile>());
}
