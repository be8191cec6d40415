#pragma once

#include "korapp/contbase/report/stylebuilder.h"

#include <QCoreApplication>

// The black and white style: bold headers, underlined first-level totals.
class StyleDefault : public StyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleDefault)

public:
    StyleDefault();

    // The base rules, then the style's own.
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;
    std::unique_ptr<IStyleBuilder> clone() const override;
};
