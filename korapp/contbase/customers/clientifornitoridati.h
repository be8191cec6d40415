#pragma once

#include "base/table/rigalist.h"
#include "korapp/contbase/customers/clientifornitorigiornale.h"

#include <QMap>
#include <QPair>
#include <QString>

class ClientiFornitori_Parametri;
class ContBase;
class KDTabDati;

// Customer or supplier data of an accounting document for one settings record
// (the customers', the suppliers' or a temporary one such as an invoice
// card's). Built for one command and dropped afterwards; every list and table
// recomputes its open-invoice journal from the document's journal.
//
// The rows are those of the record's side in the open-invoice journal
// (ClientiFornitoriGiornale): transactions and openings of the accounts of the
// record's csGruppo (an account id or a group), with their invoice columns.
class ClientiFornitoriDati
{
public:
    // Neither is owned; both may be null, which gives no invoices.
    ClientiFornitoriDati(ContBase *applicazione, ClientiFornitori_Parametri *parametri);
    // Drops the journal object's journal.
    ~ClientiFornitoriDati();
    // A copy computes on a journal of its own, with the same reference date.
    ClientiFornitoriDati(const ClientiFornitoriDati &altro);
    ClientiFornitoriDati &operator=(const ClientiFornitoriDati &altro);

    // The open-invoice journal loaded anew with the rows of the record's side
    // and computed for the record; false without application or record.
    bool CalcolaGiornale() const;
    // With riusa, the lists after the first read the journal the first one
    // computed: for one command over a document and a record that do not
    // change meanwhile.
    void SetRiusaGiornale(bool riusa) { riusaGiornale = riusa; }
    ClientiFornitoriGiornale &GetGiornale() { return giornale; }
    const ClientiFornitoriGiornale &GetGiornale() const { return giornale; }

    // Every invoice of the side, paid ones too: key account + invoice (no
    // separator), value (issue date, balance; the balance empty when paid).
    QMap<QString, QPair<QString, QString>> MappaFattureAperte() const;
    // One total row per invoice of the side with rows still open (status
    // empty), ordered by account then invoice, with the first description of
    // its rows; no DocInvoice on a total of rows without invoice number.
    RigaList ListaTotaliFatture() const;

    // The side's rows of transactions and openings after a fresh computation
    // (see ClientiFornitoriGiornale::SelezionaRighe).
    RigaList SelezionaRighe(bool filtriSingoli);
    // The rows of the invoice card of the record's single account and invoice:
    // the journal rows grouped by invoice, the total rows without DocInvoice.
    RigaList RigheSchedaFattura();

    // The document's invoices table (162) filled with one list and returned;
    // null without application, record, language module or transactions
    // table.
    KDTabDati *TabellaFattureAperte(bool filtriSingoli, bool soloScadute);
    KDTabDati *TabellaDettaglioFatture();
    KDTabDati *TabellaFattureApertePerScadenza();
    // The invoice totals of every account sorted by invoice, then the table's
    // former last row.
    void RimuoviRaggruppamentoConti(KDTabDati *tabella);

    // The grouping level of a total row ("_L<n>_..." in JGroup), else -1.
    static int LivelloTotale(const TipoRiga &riga);

    // The steps of the tables, on rows of the side.
    // Rows still open (status empty, carryForward, exchangeRate, openBalance;
    // with soloScadute also at least one day past due) by account and
    // invoice.
    RigaList RaggruppaAperte(const RigaList &righe, bool soloScadute) const;
    // Every row by account and invoice.
    RigaList RaggruppaTutte(const RigaList &righe) const;
    // Rows still open by due period, account and invoice.
    RigaList RaggruppaPerScadenza(const RigaList &righe) const;
    // One block per account: header, opening totals, invoices by issue date,
    // account total; the overall total after two or more blocks.
    void RiempiTabellaPerConto(KDTabDati *tabella, const RigaList &gruppi, bool soloTotali);
    // One block per due period from the oldest: header, invoices, period
    // total; then the overall total.
    void RiempiTabellaPerScadenza(KDTabDati *tabella, const RigaList &gruppi, bool soloTotali);
    // The account's opening rows (DocInvoice "openBalance") into the list.
    static void AggiungiRigheApertura(RigaList &tabella,
                                      const RigaList &righe,
                                      bool soloTotali,
                                      const QString &conto);
    // Each run of invoice totals (level 2) in order of issue.
    static void OrdinaFatturePerEmissione(RigaList &righe);

private:
    // Computed anew, the side's rows, grouped by invoice, invoice totals
    // without DocInvoice.
    RigaList RighePerFattura(bool filtriSingoli) const;
    RigaList Raggruppa(const RigaList &righe,
                       const JournalSelectionFilter &filtro,
                       const QList<int> &campi) const;
    // The emptied invoices table named after the caption of the side.
    KDTabDati *TabellaVuota(int caption);
    // Fills the table and sets its texts and group.
    KDTabDati *TabellaRiempita(int caption, const RigaList &gruppi, bool perScadenza);

    ContBase *applicazione;
    ClientiFornitori_Parametri *parametri;
    // Every list recomputes it, also from the const ones.
    mutable ClientiFornitoriGiornale giornale;
    bool riusaGiornale = false;
};
