#pragma once

#include "korapp/contbase/report/stylebuilder.h"

#include <QCoreApplication>

// Table headers on a coloured background, rows divided by thin lines.
class StyleColor1 : public StyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleColor1)

public:
    enum Parametro : int {
        ACCOUNTS_GROUPS_BORDER_BOTTOM = 200,
        TOTALS_BORDER_BOTTOM = 201,
        HEADER_COLOR_BACKGROUND = 1,
        REPORT_COLOR_BORDER_BOTTOM = 2,
    };

    StyleColor1();

    // The base rules, then the style's own.
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;
};
