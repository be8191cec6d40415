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
    // Column that marks a row of a working copy as printed.
    static constexpr int NcdRigaStampata = 1019;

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

    // Marks the rows of the kinds asked for: section, else group, else
    // account, else text, else empty row.
    void SegnaRighe(KDTabDati *tabella,
                    bool righeTesto,
                    bool righeConti,
                    bool righeGruppi,
                    bool righeVuote,
                    bool righeSezioni);
    // The series, then the rows of both working copies chosen; false when
    // the series fail or neither copy exists.
    bool EseguiReportConti();

private:
    static void Segna(KDTabDati *tabella, int riga);
    // Group marks that the group totals would lose, and the groups above them.
    static void RipristinaGruppi(KDTabDati *tabella, const QList<int> &gruppiSegnati);
    static void SegnaRigheVuote(KDTabDati *tabella);
};
