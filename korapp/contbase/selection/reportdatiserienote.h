#pragma once

#include "korapp/contbase/selection/reportdatiserie.h"

// The series provider of the notes: each visible column shows the stored text
// of the row unformatted, the description column the item's description.
class ReportDatiSerieNote : public ReportDatiSerie
{
public:
    using ReportDatiSerie::ReportDatiSerie;
    ~ReportDatiSerieNote() override;

    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) override;
};
