#pragma once

#include "korapp/contbase/report/reportitembase.h"

// A title of the tree: XS hides it with its whole subtree, XL only its
// heading line.
class ReportItemTitolo : public ReportItemBase
{
    Q_OBJECT

public:
    ReportItemTitolo(IReportDati *dati, int id, ParametriReport *parametri, IReportItem *padre);
    ~ReportItemTitolo() override;

    bool IsFiglioEscluso(const IReportItem *figlio) const override;
    bool IsIncluso() const override;
    Report::BaseNode *CreaElementoReport(Report::BaseNode *nodo, int livello) override;
    int GetTipoItem() const override;
};
