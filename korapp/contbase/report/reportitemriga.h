#pragma once

#include "korapp/contbase/report/reportitembase.h"

// A plain row of the tree: an account, a group, a group header, a text or an
// empty row. Kind 3 for a group, 4 otherwise.
class ReportItemRiga : public ReportItemBase
{
    Q_OBJECT

public:
    ReportItemRiga(IReportDati *dati, int id, ParametriReport *parametri, IReportItem *padre);
    ~ReportItemRiga() override;

    Report::BaseNode *CreaElementoReport(Report::BaseNode *nodo, int livello) override;
    int GetTipoItem() const override;
    // The data's empty-row answer; true without data.
    bool IsVuoto() const override;
};
