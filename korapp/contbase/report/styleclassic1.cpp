/*
 * Adds ruled amounts to the plain style: by default single lines around groups with children, and
 * a line above and a double line below first-level groups. The four borders are parameters;
 * buildStyleSheet runs the base rules first and puts its own after them.
 */
#include "korapp/contbase/report/styleclassic1.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/contbase/report/styletext.h"

StyleClassic1::StyleClassic1()
{
    DichiaraParametro(
        GROUPS_BORDER_TOP, StyleText::GROUPS_BORDER_TOP, QStringLiteral("1px solid"), 2);
    DichiaraParametro(
        GROUPS_BORDER_BOTTOM, StyleText::GROUPS_BORDER_BOTTOM, QStringLiteral("1px solid"), 2);
    DichiaraParametro(
        TOTALS_BORDER_TOP, StyleText::TOTALS_BORDER_TOP, QStringLiteral("1px solid"), 2);
    DichiaraParametro(
        TOTALS_BORDER_BOTTOM, StyleText::TOTALS_BORDER_BOTTOM, QStringLiteral("double"), 2);
}

void StyleClassic1::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    // Completes a border parameter: "double" becomes "double black". The leading space keeps the
    // words apart.
    const QString nero = QStringLiteral(" black");
    Regola(sheet,
           "thead td",
           {{"font-weight", QStringLiteral("bold")},
            {"margin-bottom", QStringLiteral("1em")},
            {"padding-top", QStringLiteral("0.5em")}});
    Regola(sheet, "tr.group.has-childs td", {{"font-weight", QStringLiteral("bold")}});
    Regola(sheet,
           "tr.group.has-childs td.amount",
           {{"border-bottom", parameterValue(GROUPS_BORDER_BOTTOM) + nero},
            {"border-top", parameterValue(GROUPS_BORDER_TOP) + nero}});
    // The two rules that follow take the underline away from accounts and groups, so it stays only
    // on first-level rows that are neither.
    Regola(sheet, "tr.level1 td.description", {{"text-decoration", QStringLiteral("underline")}});
    Regola(
        sheet, "tr.account.level1 td.description", {{"text-decoration", QStringLiteral("none")}});
    Regola(sheet, "tr.group.level1 td.description", {{"text-decoration", QStringLiteral("none")}});
    // A first-level group with children also matches the "has-childs" rule, with equal CSS weight,
    // so this one must stay after it for its borders to win.
    Regola(sheet,
           "tr.group.level1 td.amount",
           {{"border-bottom", parameterValue(TOTALS_BORDER_BOTTOM) + nero},
            {"border-top", parameterValue(TOTALS_BORDER_TOP) + nero}});
}

QString StyleClassic1::styleName() const
{
    return tr("London (Double underlined totals)");
}

std::unique_ptr<IStyleBuilder> StyleClassic1::clone() const
{
    return Clona(std::make_unique<StyleClassic1>());
}
