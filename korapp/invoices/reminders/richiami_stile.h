#pragma once

#include "korapp/contbase/report/stylebuilder.h"

// The style of the payment reminder letters: the plain style's rules, then
// the letters' page header, address, date, titles and details tables.
class Richiami_Stile : public StyleBuilder
{
public:
    Richiami_Stile() = default;
    ~Richiami_Stile() override;

    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override { return QStringLiteral("Richiami_Stile"); }
    std::unique_ptr<IStyleBuilder> clone() const override;
};
