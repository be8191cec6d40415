/*
 * Writes the rules for a framed table whose cells sit in a dotted grid, with shading on the header
 * and the balance column. The constructor declares both colours as parameters with default values,
 * and buildStyleSheet reads them back through parameterValue while it writes the rules. clone
 * passes a newly constructed style to Clona, so the parameters are already declared on it.
 */
#include "korapp/contbase/report/stylecolor3.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/contbase/report/styletext.h"

StyleColor3::StyleColor3()
{
    // The first id belongs to this class's Parametro and the second to StyleText, and the two are
    // numbered apart: HEADER_COLOR_BACKGROUND is 1 here and 27 there. parameterValue takes the
    // first.
    DichiaraParametro(
        HEADER_COLOR_BACKGROUND, StyleText::HEADER_COLOR_BACKGROUND, QStringLiteral("#D5DDF3"), 5);
    DichiaraParametro(COLUMN_BALANCE_COLOR_BACKGROUND,
                      StyleText::COLUMN_BALANCE_COLOR_BACKGROUND,
                      QStringLiteral("#CCCCCC"),
                      5);
}

void StyleColor3::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr)
        return;
    StyleBuilder::buildStyleSheet(sheet);
    const QString griglia = QStringLiteral("dotted black 0.25pt");
    Regola(
        sheet,
        "table",
        {{"border", QStringLiteral("solid black 1pt")}, {"margin-bottom", QStringLiteral("2em")}});
    Regola(sheet,
           "thead td",
           {{"font-weight", QStringLiteral("bold")},
            {"border", QStringLiteral("solid black 1pt")},
            {"border-bottom", QStringLiteral("solid black 2pt")},
            {"background-color", parameterValue(HEADER_COLOR_BACKGROUND)}});
    Regola(sheet,
           "col.balance",
           {{"background-color", parameterValue(COLUMN_BALANCE_COLOR_BACKGROUND)}});
    // By CSS specificity this plain selector loses to "thead td", so the header keeps its solid
    // borders although the grid rule comes later.
    Regola(sheet, "td", {{"border", griglia}, {"padding", QStringLiteral("0.2em")}});
    Regola(sheet, "div.foreign", {{"font-style", QStringLiteral("italic")}});
    Regola(sheet, "tr.group", {{"font-weight", QStringLiteral("bold")}});
    Regola(sheet, "tr.group td", {{"border", griglia}});
    static const char *const kLivelli[] = {"tr.level3 td.description",
                                           "tr.level4 td.description",
                                           "tr.level5 td.description",
                                           "tr.level6 td.description",
                                           "tr.level7 td.description",
                                           "tr.level8 td.description",
                                           "tr.level9 td.description"};
    // The bound must equal the number of selectors in kLivelli. Index 0 is level3 and gets 1em,
    // index 6 is level9 and gets 7em.
    for (int i = 0; i < 7; ++i)
        Regola(
            sheet, kLivelli[i], {{"padding-left", QString::number(i + 1) + QStringLiteral("em")}});
    Regola(sheet, "tr.group.level1 td", {{"border", griglia}});
    // These selectors add a class to the grid rule above, so top and bottom lines replace the dots
    // while the sides stay dotted.
    for (const char *totale :
         {"tr.group.level1 td.balance", "tr.group.level1 td.previous", "tr.group.level1 td.budget"})
        Regola(sheet,
               totale,
               {{"border-top", QStringLiteral("solid black 1pt")},
                {"border-bottom", QStringLiteral("double black 1pt")}});
}

QString StyleColor3::styleName() const
{
    return tr("Paris (Box & Grid)");
}

std::unique_ptr<IStyleBuilder> StyleColor3::clone() const
{
    return Clona(std::make_unique<StyleColor3>());
}
