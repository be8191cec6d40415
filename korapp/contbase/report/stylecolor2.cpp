/*
 * Adds highlighted groups to the plain style, coloured by two parameters: one for text and lines,
 * one for the background. Changing the first therefore moves header text, group text and the lines
 * under them together. The base rules run first and some are then overridden, among them the line
 * below the page header.
 */
#include "korapp/contbase/report/stylecolor2.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/contbase/report/styletext.h"

StyleColor2::StyleColor2()
{
    DichiaraParametro(GROUPS_TOTALS_COLOR_TEXT_BORDER,
                      StyleText::GROUPS_TOTALS_COLOR_TEXT_BORDER,
                      QStringLiteral("#0066CC"),
                      5);
    DichiaraParametro(GROUPS_TOTALS_COLOR_BACKGROUND,
                      StyleText::GROUPS_TOTALS_COLOR_BACKGROUND,
                      QStringLiteral("#E0EFF6"),
                      5);
}

void StyleColor2::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    const QString testo = parameterValue(GROUPS_TOTALS_COLOR_TEXT_BORDER);
    const QString sfondo = parameterValue(GROUPS_TOTALS_COLOR_BACKGROUND);
    for (const char *intestazione : {".header1", ".header2", ".header3", ".header4"})
        Regola(sheet, intestazione, {{"font-size", QStringLiteral("11pt")}});
    // Takes away the 1pt black line that the base puts under phead.
    Regola(sheet, "phead", {{"border-bottom", QStringLiteral("0px")}});
    Regola(sheet, "pfoot", {{"border-top", QStringLiteral("0px")}});
    Regola(sheet,
           "thead td",
           {{"border-bottom", QStringLiteral("1px solid ") + testo},
            {"color", testo},
            {"font-weight", QStringLiteral("bold")}});
    // Drops the line that the rule above draws under header cells, and repeats its colour and
    // weight.
    Regola(sheet,
           "thead td.thead-firstrow",
           {{"border-bottom", QStringLiteral("0px")},
            {"color", testo},
            {"font-weight", QStringLiteral("bold")}});
    // This line is fixed and follows neither parameter; the header and highlighted group rules,
    // being more specific, replace it.
    Regola(sheet, "td", {{"border-bottom", QStringLiteral("1px dotted silver")}});
    Regola(sheet, "tr.account td", {{"padding-left", QStringLiteral("0.5em")}});
    Regola(sheet, "tr.group td", {{"padding-left", QStringLiteral("0.5em")}});
    Regola(sheet,
           "tr.group.has-childs td",
           {{"background-color", sfondo},
            {"border-bottom", QStringLiteral("solid 1px ") + testo},
            {"color", testo},
            {"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("0.2em")},
            {"padding-left", QStringLiteral("0em")},
            {"padding-top", QStringLiteral("0.2em")}});
    // Nearly the same as the rule above, but it also reaches first-level groups without children.
    // It sets no left padding, so those keep 0.5em, while groups with children stay at 0em.
    Regola(sheet,
           "tr.group.level1 td",
           {{"background-color", sfondo},
            {"border-bottom", QStringLiteral("1px solid ") + testo},
            {"color", testo},
            {"font-weight", QStringLiteral("bold")},
            {"padding-bottom", QStringLiteral("0.2em")},
            {"padding-top", QStringLiteral("0.2em")}});
}

QString StyleColor2::styleName() const
{
    return tr("Verlanza (Highlighted groups)");
}

std::unique_ptr<IStyleBuilder> StyleColor2::clone() const
{
    return Clona(std::make_unique<StyleColor2>());
}
