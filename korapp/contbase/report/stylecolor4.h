#pragma once

#include "korapp/contbase/report/stylebuilder.h"

#include <QCoreApplication>

// Amount columns on a coloured background, coloured groups and totals.
class StyleColor4 : public StyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleColor4)

public:
    enum Parametro : int {
        REPORT_COLOR_TEXT_BORDER = 1,
        COLUMN_AMOUNT_COLOR_BACKGROUND = 2,
        ACCOUNTS_COLOR_BORDER_BOTTOM = 3,
        GROUPS_COLOR_BACKGROUND = 4,
        TOTALS_COLOR_BACKGROUND = 5,
        ACCOUNTS_BORDER_BOTTOM = 200,
    };

    StyleColor4();

    // The base rules, then the style's own.
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;
};
