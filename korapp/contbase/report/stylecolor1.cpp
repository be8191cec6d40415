/*
 * Adds to the plain style a coloured table header and a thin line under the cells, with a thicker
 * one under first-level groups. The two line styles share one colour parameter, joined to them
 * when the sheet is built. The base rules are added first, so that these can refine them.
 */
#include "korapp/contbase/report/stylecolor1.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/contbase/report/styletext.h"

StyleColor1::StyleColor1()
{
    DichiaraParametro(ACCOUNTS_GROUPS_BORDER_BOTTOM,
                      StyleText::ACCOUNTS_GROUPS_BORDER_BOTTOM,
                      QStringLiteral("1px solid"),
                      2);
    DichiaraParametro(
        TOTALS_BORDER_BOTTOM, StyleText::TOTALS_BORDER_BOTTOM, QStringLiteral("2px solid"), 2);
    DichiaraParametro(
        HEADER_COLOR_BACKGROUND, StyleText::HEADER_COLOR_BACKGROUND, QStringLiteral("#E0EFF6"), 5);
    DichiaraParametro(REPORT_COLOR_BORDER_BOTTOM,
                      StyleText::REPORT_COLOR_BORDER_BOTTOM,
                      QStringLiteral("#DDDDDD"),
                      5);
}

void StyleColor1::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    // The base makes the same test but returns only from itself, and Regola uses the sheet at
    // once.
    if (sheet == nullptr)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    // Replaces the base sizes of 16, 14 and 12pt. Inside div.title the base rules are more
    // specific and keep their larger sizes.
    for (const char *intestazione : {".header1", ".header2", ".header3", ".header4"})
        Regola(sheet, intestazione, {{"font-size", QStringLiteral("11pt")}});
    Regola(sheet,
           "thead td",
           {{"background-color", parameterValue(HEADER_COLOR_BACKGROUND)},
            {"border-bottom", QStringLiteral("solid 1px transparent")},
            {"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("0.2em")},
            {"padding-left", QStringLiteral("0.5em")},
            {"padding-right", QStringLiteral("0.5em")},
            {"padding-top", QStringLiteral("0.2em")}});
    // The space in front joins the colour to a line style: "1px solid" gives "1px solid #DDDDDD".
    const QString colore = QLatin1Char(' ') + parameterValue(REPORT_COLOR_BORDER_BOTTOM);
    Regola(
        sheet, "td", {{"border-bottom", parameterValue(ACCOUNTS_GROUPS_BORDER_BOTTOM) + colore}});
    Regola(sheet, "tr.account td", {{"padding-left", QStringLiteral("0.5em")}});
    Regola(sheet, "tr.group td", {{"padding-left", QStringLiteral("0.5em")}});
    // Groups with children lose the 0.5em indent set just above, so they start further left than
    // the accounts.
    Regola(sheet,
           "tr.group.has-childs td",
           {{"font-weight", QStringLiteral("bold")}, {"padding-left", QStringLiteral("0em")}});
    Regola(sheet,
           "tr.group.level1 td",
           {{"border-bottom", parameterValue(TOTALS_BORDER_BOTTOM) + colore},
            {"font-weight", QStringLiteral("bold")}});
}

QString StyleColor1::styleName() const
{
    return tr("New York (Highlighted headers)");
}

std::unique_ptr<IStyleBuilder> StyleColor1::clone() const
{
    return Clona(std::make_unique<StyleColor1>());
}
