#pragma once

#include "korapp/contbase/report/stylebuilder.h"

// The style of the Italian VAT reports: page frame, customer heading, user
// texts and the register, settlement and customer-list tables.
class ReportIvaItalia_Stile : public StyleBuilder
{
public:
    ReportIvaItalia_Stile() = default;
    ~ReportIvaItalia_Stile() override;

    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override { return QStringLiteral("ReportIvaItalia_Stile"); }
    std::unique_ptr<IStyleBuilder> clone() const override;
};

// The style of the final print: the same rules and a page rule that fills
// the empty area of every page.
class ReportIvaItalia_StampaDefinitiva_Stile : public ReportIvaItalia_Stile
{
public:
    ReportIvaItalia_StampaDefinitiva_Stile() = default;
    ~ReportIvaItalia_StampaDefinitiva_Stile() override;

    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override
    {
        return QStringLiteral("ReportIvaItalia_StampaDefinitiva_Stile");
    }
    std::unique_ptr<IStyleBuilder> clone() const override;
};
