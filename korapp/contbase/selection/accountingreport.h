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
    virtual bool CalcolaDaFileProspetto() { return false; }
    virtual bool CalcolaNormale() { return false; }
    virtual bool CalcolaPerClasse() { return false; }
    virtual ~AccountingReport();
    // Columns at offsets 0, 4 and 3 of every plain series, in series order.
    virtual QList<int> GetColonneApertura() const;
    virtual QList<int> GetColonneMovimento() const;
    virtual QList<int> GetColonneSaldo() const;

    // Column that marks a row of a working copy as kept in the report.
    static constexpr int NcdRigaStampata = 1019;

    // Computes the series of the subdivision settings into the working
    // copies, inside a progress level; false when the series cannot be set up
    // or the user cancelled. Every run starts from an empty computation.
    bool CalcolaProspetto();
    // False for a null table or a row out of range; else whether the row has
    // a value in the opening, failing that the balance column of any plain series.
    bool HaAperturaOSaldo(const KDTabDati *tabella, int riga) const;
    // The same over the credit, debit and balance columns.
    bool HaMovimentiOSaldo(const KDTabDati *tabella, int riga) const;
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
    // True when the row holds a value in the column at any of the offsets
    // of any plain series, offsets tried in order.
    bool HaValoriSerie(const KDTabDati *tabella, int riga, const QList<int> &offsets) const;

    // Marks the rows of the kinds asked for: section, else group, else
    // account, else text, else empty row; a row already marked stays marked.
    static void SegnaRighe(KDTabDati *tabella,
                           bool righeTesto,
                           bool righeConti,
                           bool righeGruppi,
                           bool righeVuote,
                           bool righeSezioni);
    // Marks the rows the options keep (accounts by their grouping column and
    // its group's printing flags, groups by their amounts), carries the marks
    // up the groups and to neighbouring empty rows (with vuoteIniziali also
    // to the empty rows before the first non-empty one), and removes the rows
    // left unmarked.
    void SelezionaRigheSegnate(KDTabDati *tabella, bool vuoteIniziali);
    static void Segna(KDTabDati *tabella, int riga);
    // The rows of one working copy as the accounts table lays them out:
    // keep marks copied from the table cleared, text, group and section rows
    // marked, then SelezionaRighe; inside a reset of the table's views.
    void SelezionaRigheNormali(KDTabDati *tabella);
    // The translated name of the accounts report, the text of its progress level.
    QString NomeReportConti() const;

    ContBase *contabilita = nullptr; // not owned, may be null
    ProspettoParam parametri;
    CalcolaSeriePeriodi calcolo;
    QList<ColonnaReport> colonneDefault;
    ParserRighe condizioneRighe;
};
