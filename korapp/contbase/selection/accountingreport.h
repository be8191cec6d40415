#pragma once

#include "base/table/parserrighe.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/prospettoparam.h"

#include <QList>

class ContBase;
class CreaListaSerie_Parametri;
class KDTabDati;

// The accounting statement report of one accounting document: the period
// series of its accounts and categories computed into working copies of the
// two tables (ids 151 and 152). The subclasses choose the rows that are
// printed.
class AccountingReport
{
public:
    AccountingReport(ContBase *contabilita, const ProspettoParam &parametri);
    AccountingReport(const AccountingReport &) = delete;
    AccountingReport &operator=(const AccountingReport &) = delete;

    virtual bool Calcola() { return false; }
    virtual void SelezionaRighe(KDTabDati *tabella) { Q_UNUSED(tabella); }
    virtual void SegnaRighePerTipo(KDTabDati *tabella,
                                   bool righeTesto,
                                   bool righeConti,
                                   bool righeGruppi,
                                   bool righeVuote,
                                   bool righeSezioni);
    virtual bool CalcolaNormale() { return false; }
    virtual ~AccountingReport();

    // Computes the series of the subdivision settings into the working
    // copies, inside a progress level; false when the series cannot be set up
    // or the user cancelled. Every run starts from an empty computation.
    bool CalcolaSerie();
    // True when the row of the table holds a value in the column of any plain
    // series at one of the positions of its block (0 opening, 1 debit,
    // 2 credit, 3 balance); false for a null table or a row out of range.
    bool HaValoriSerie(const KDTabDati *tabella, int riga, const QList<int> &posizioni) const;
    // One warning for the document when its current year has transactions
    // without a date; nothing without a document or a journal.
    void AvvisaRegistrazioniSenzaData();

    // The working copies; null while absent.
    KDTabDati *GetTabella() const { return calcolo.GetTabellaConti(); }
    KDTabDati *GetTabellaCategorie() const { return calcolo.GetTabellaCategorie(); }
    ContBase *GetContabilita() const { return contabilita; }
    const ProspettoParam &GetParametri() const { return parametri; }
    CalcolaSeriePeriodi &GetCalcolo() { return calcolo; }
    const QList<ColonnaReport> &GetColonneDefault() const { return colonneDefault; }

protected:
    // The row condition, or null while it names no column.
    const ParserRighe *Condizione() const;

    ContBase *contabilita = nullptr; // not owned, may be null
    ProspettoParam parametri;
    CalcolaSeriePeriodi calcolo;
    QList<ColonnaReport> colonneDefault;
    ParserRighe condizioneRighe;
};
