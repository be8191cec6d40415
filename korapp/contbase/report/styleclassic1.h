#pragma once

#include "korapp/contbase/report/stylebuilder.h"

#include <QCoreApplication>

// Totals with a line above and a double line below their amounts.
class StyleClassic1 : public StyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleClassic1)

public:
    enum Parametro : int {
        GROUPS_BORDER_TOP = 300,
        GROUPS_BORDER_BOTTOM = 200,
        TOTALS_BORDER_TOP = 301,
        TOTALS_BORDER_BOTTOM = 201,
    };

    StyleClassic1();

    // The base rules, then the style's own.
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;
};
