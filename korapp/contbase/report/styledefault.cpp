/*
 * Writes the rules of a style without colours, which sets rows apart by weight, padding and
 * underlining. It declares no parameters, so the values are fixed in buildStyleSheet. General row
 * rules come first and more specific ones then adjust single properties, such as removing the
 * underline from percentages.
 */
#include "korapp/contbase/report/styledefault.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"

StyleDefault::StyleDefault() {}

void StyleDefault::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    Regola(sheet, "phead", {{"border-bottom", QStringLiteral("0px")}});
    Regola(sheet, "pfoot", {{"border-top", QStringLiteral("0px")}});
    Regola(sheet,
           "thead td",
           {{"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("1em")},
            {"padding-top", QStringLiteral("0.5em")}});
    Regola(sheet, "td.amount", {{"text-align", QStringLiteral("right")}});
    Regola(sheet,
           "tr.group td",
           {{"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("0.3em")},
            {"padding-top", QStringLiteral("0.3em")}});
    // Changes the top padding alone; the bold weight and the 0.3em below still come from "tr.group
    // td".
    Regola(sheet, "tr.group.first td", {{"padding-top", QStringLiteral("0em")}});
    Regola(sheet, "tr.group td.percentage", {{"text-decoration", QStringLiteral("none")}});
    // Shared by the first-level totals and the profit rows, so an edit here changes both.
    const std::initializer_list<Dichiarazione> sottolineato = {
        {"font-weight", QStringLiteral("bold")},
        {"padding-bottom", QStringLiteral("1.0em")},
        {"padding-top", QStringLiteral("1.0em")},
        {"text-decoration", QStringLiteral("underline")}};
    Regola(sheet, "tr.group.level1 td", sottolineato);
    // The added cell class outranks the rule above, so percentages lose the underline but keep its
    // weight and padding.
    Regola(sheet, "tr.group.level1 td.percentage", {{"text-decoration", QStringLiteral("none")}});
    Regola(sheet, "tr.group.level1 td.previous", {});
    Regola(sheet, ".profit td", sottolineato);
    Regola(sheet, ".profit td.percentage", {{"text-decoration", QStringLiteral("none")}});
}

QString StyleDefault::styleName() const
{
    return tr("Shangai (Black & White)");
}

std::unique_ptr<IStyleBuilder> StyleDefault::clone() const
{
    return Clona(std::make_unique<StyleDefault>());
}
