#pragma once

#include "korapp/contbase/report/stylebuilder.h"

#include <QCoreApplication>

// Every cell in a dotted grid inside a framed table; the balance column shaded.
class StyleColor3 : public StyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleColor3)

public:
    enum Parametro : int {
        HEADER_COLOR_BACKGROUND = 1,
        COLUMN_BALANCE_COLOR_BACKGROUND = 2,
    };

    StyleColor3();

    // The base rules, then the style's own.
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;
};
