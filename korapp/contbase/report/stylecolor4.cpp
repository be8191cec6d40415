/*
 * Writes the rules for a report with tinted amount columns and separate backgrounds for groups and
 * first-level totals. The constructor declares the colours and the account line as parameters, and
 * buildStyleSheet reads them back to compose the declarations. One text colour also draws the
 * lines under the header, the groups and the totals, so changing that parameter changes them
 * together. Several selectors can match the same cell, so their specificity and order are part of
 * the result.
 */
#include "korapp/contbase/report/stylecolor4.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/contbase/report/styletext.h"

StyleColor4::StyleColor4()
{
    DichiaraParametro(REPORT_COLOR_TEXT_BORDER,
                      StyleText::REPORT_COLOR_TEXT_BORDER,
                      QStringLiteral("#000066"),
                      5);
    DichiaraParametro(COLUMN_AMOUNT_COLOR_BACKGROUND,
                      StyleText::COLUMN_AMOUNT_COLOR_BACKGROUND,
                      QStringLiteral("#FFFFCC"),
                      5);
    DichiaraParametro(ACCOUNTS_COLOR_BORDER_BOTTOM,
                      StyleText::ACCOUNTS_COLOR_BORDER_BOTTOM,
                      QStringLiteral("#DDDDDD"),
                      5);
    DichiaraParametro(
        GROUPS_COLOR_BACKGROUND, StyleText::GROUPS_COLOR_BACKGROUND, QStringLiteral("#E0EFF6"), 5);
    DichiaraParametro(
        TOTALS_COLOR_BACKGROUND, StyleText::TOTALS_COLOR_BACKGROUND, QStringLiteral("#E3DDC3"), 5);
    // Holds width and line style without a colour, because buildStyleSheet appends the colour from
    // ACCOUNTS_COLOR_BORDER_BOTTOM. Its id is 200, apart from the run 1 to 5 used by the colours.
    DichiaraParametro(
        ACCOUNTS_BORDER_BOTTOM, StyleText::ACCOUNTS_BORDER_BOTTOM, QStringLiteral("1px solid"), 2);
}

void StyleColor4::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    const QString testo = parameterValue(REPORT_COLOR_TEXT_BORDER);
    const QString importi = parameterValue(COLUMN_AMOUNT_COLOR_BACKGROUND);
    Regola(sheet,
           "thead td",
           {{"background-color", QStringLiteral("white")},
            {"border-bottom", QStringLiteral("double ") + testo},
            {"font-weight", QStringLiteral("bold")},
            {"padding-left", QStringLiteral("0.2em")},
            {"padding-right", QStringLiteral("0.2em")},
            {"padding-top", QStringLiteral("0.2em")},
            {"padding-bottom", QStringLiteral("0.2em")}});
    // The extra class makes this and the next rule outrank "thead td", so these two header cells
    // drop the double line that the other header cells keep.
    Regola(sheet, "thead td.accountnr", {{"border-bottom", QStringLiteral("solid 0px")}});
    Regola(sheet, "thead td.description", {{"border-bottom", QStringLiteral("solid 0px")}});
    for (const char *colonna :
         {"col.actual-amount", "col.actual-perc", "col.budget-amount", "col.budget-perc"})
        Regola(sheet, colonna, {{"background-color", importi}});
    // The two border parameters are joined with a space: the defaults "1px solid" and "#DDDDDD"
    // give "1px solid #DDDDDD".
    Regola(sheet,
           "td",
           {{"color", testo},
            {"padding-left", QStringLiteral("0.2em")},
            {"padding-right", QStringLiteral("0.2em")},
            {"border-bottom",
             parameterValue(ACCOUNTS_BORDER_BOTTOM) + QLatin1Char(' ')
                 + parameterValue(ACCOUNTS_COLOR_BORDER_BOTTOM)}});
    // Cells need their own background because a row's colour would otherwise cover that of the
    // column. By specificity "td.amount" yields to the group and total rules below, while
    // "tr.group.profit td.amount" has one class more and keeps the amount colour there.
    for (const char *importo : {"td.amount",
                                "col.actual",
                                "col.percentage",
                                "tr.account td.amount",
                                "tr.group.profit td.amount"})
        Regola(sheet, importo, {{"background-color", importi}});
    Regola(sheet,
           "tr.group.level1 td",
           {{"background-color", parameterValue(TOTALS_COLOR_BACKGROUND)},
            {"border-bottom", QStringLiteral("double ") + testo},
            {"color", testo},
            {"font-style", QStringLiteral("italic")},
            {"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("0.2em")},
            {"padding-top", QStringLiteral("0.2em")}});
    // This selector has the same specificity as "tr.group.level1 td". For a row carrying both
    // classes CSS lets the later rule win, so swapping the two blocks would change its background
    // and bottom line.
    Regola(sheet,
           "tr.group.has-childs td",
           {{"background-color", parameterValue(GROUPS_COLOR_BACKGROUND)},
            {"border-bottom", QStringLiteral("1px solid ") + testo},
            {"color", testo},
            {"font-style", QStringLiteral("italic")},
            {"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("0.2em")},
            {"padding-top", QStringLiteral("0.2em")}});
}

QString StyleColor4::styleName() const
{
    return tr("Berlin (Coloured columns)");
}

std::unique_ptr<IStyleBuilder> StyleColor4::clone() const
{
    return Clona(std::make_unique<StyleColor4>());
}
