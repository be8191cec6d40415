#pragma once

#include "korapp/contbase/report/stylebuilder.h"

#include <QCoreApplication>

// Groups and totals on a coloured background with coloured text.
class StyleColor2 : public StyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleColor2)

public:
    enum Parametro : int {
        GROUPS_TOTALS_COLOR_TEXT_BORDER = 1,
        GROUPS_TOTALS_COLOR_BACKGROUND = 2,
    };

    StyleColor2();

    // The base rules, then the style's own.
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;
};
