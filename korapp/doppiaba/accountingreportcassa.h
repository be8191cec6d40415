#pragma once

#include "korapp/contbase/selection/accountingreport.h"

class ContBase;
class KDTabDati;

// The accounts report of an income and expense file or a cash book: after
// the period series it keeps, in each working copy, the rows that the report
// options select and removes the others.
class AccountingReportCassa : public AccountingReport
{
public:
    AccountingReportCassa(ContBase *contabilita, const ProspettoParam &parametri);
    ~AccountingReportCassa() override;

    // Report kind 0 only; false when its rows could not be chosen.
    bool Calcola() override;
    void SelezionaRighe(KDTabDati *tabella) override;
    void SegnaRighePerTipo(KDTabDati *tabella,
                           bool righeTesto,
                           bool righeConti,
                           bool righeGruppi,
                           bool righeVuote,
                           bool righeSezioni) override;
    bool CalcolaNormale() override;

    // The series, then the rows of both working copies chosen; false when
    // the series fail or neither copy exists.
    bool EseguiReportConti();
};
