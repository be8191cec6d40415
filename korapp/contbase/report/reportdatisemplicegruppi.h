#pragma once

#include "korapp/contbase/selection/reportdatiserie.h"

// The series provider of the income and expense report by groups: a table
// row per item with the cells of the visible report columns.
class ReportDatiSempliceGruppi : public ReportDatiSerie
{
public:
    using ReportDatiSerie::ReportDatiSerie;
    ~ReportDatiSempliceGruppi() override;

    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) override;
};
