#pragma once

#include "korapp/contbase/selection/accountingreport.h"

class ContBase;
class ContDoppia;
class KDTabDati;
class RigaList;

// The statement report of a double-entry document. After the period series
// it arranges the accounts working copy (151) as the accounts table (kind 0),
// under the base classes of the Totals table (kind 1) or along an accounting
// report file (kind 2), and keeps the rows the options select.
class AccountingReportDoppia : public AccountingReport
{
public:
    AccountingReportDoppia(ContBase *contabilita, const ProspettoParam &parametri);
    ~AccountingReportDoppia() override;

    bool Calcola() override;
    void SelezionaRighe(KDTabDati *tabella) override;
    void SegnaRighePerTipo(KDTabDati *tabella,
                           bool righeTesto,
                           bool righeConti,
                           bool righeGruppi,
                           bool righeVuote,
                           bool righeSezioni) override;
    bool CalcolaDaFileProspetto() override;
    bool CalcolaNormale() override;
    bool CalcolaPerClasse() override;
    // True when the report file loads and one of its rows names an account;
    // no messages.
    virtual bool FileProspettoConConti();

    // The rows of the report file in a temporary accounts table (id 100)
    // appended to the document, after the real one; null when the file is
    // missing, refused or of another kind (with messages when asked). The
    // caller removes the table from the document.
    KDTabDati *CaricaFileProspetto(bool conMessaggi);
    // Each account goes right before the layout's group its grouping value
    // names; the working copy then takes the layout's rows.
    void InserisciContiNelProspetto(KDTabDati *layout);
    // The layout's account rows take the amounts of the working copy's rows
    // of the same account; the working copy then takes the layout's rows.
    void CompletaProspettoConConti(KDTabDati *layout);

private:
    ContDoppia *Doppia() const;
    // The base computation for the accounts working copy; for kinds 1 and 2
    // also a double-entry document.
    bool ControlliIngresso(bool soloDoppia);
    // The working copy takes the rows; document roundings for the accounts
    // table's own amount columns and the group totals again.
    void SostituisciRighe(const RigaList &righe);
};
