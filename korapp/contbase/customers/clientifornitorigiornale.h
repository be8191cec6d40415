#pragma once

#include "base/table/rigalist.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "system/carrotonda.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>

class ClientiFornitori_Parametri;
class ContBase;
class JournalTransactions;
class JournalTransactionsParam;
class TipoRiga;

// The open-invoice journal of an accounting document: a private copy of the
// document's journal whose rows of the customers' or suppliers' accounts get
// their invoice columns (side, status, due, issue, payment and expected
// dates, reminders, aging), with the cancellation, carry-forward and
// automatic-settlement rows of the opening balances appended. The document's
// cached journal is only read.
//
// An invoice is its account id followed directly by its invoice number; the
// opening rows carry the number "openBalance".
class ClientiFornitoriGiornale
{
public:
    explicit ClientiFornitoriGiornale(ContBase *applicazione);
    ~ClientiFornitoriGiornale();
    ClientiFornitoriGiornale(const ClientiFornitoriGiornale &) = delete;
    ClientiFornitoriGiornale &operator=(const ClientiFornitoriGiornale &) = delete;

    // A new private journal, copied from the document's journal for the
    // record's journal settings with account info, openings, transactions and
    // cost centres on lines of their own; a previous year without its file is
    // left out. Nothing without an application.
    void CaricaGiornale(const ClientiFornitori_Parametri &parametri);
    // As CaricaGiornale with only the rows of the record's side: after
    // Calcola those rows are as on the whole journal, since no step reads
    // another row for them; the other rows are left out.
    void CaricaGiornaleLato(const ClientiFornitori_Parametri &parametri);
    // The steps for the record's side on the loaded journal; always true.
    // The steps append rows: compute a freshly loaded journal only.
    bool Calcola(const ClientiFornitori_Parametri &parametri);

    // One journal for both sides of the document, the customers computed
    // first, then the suppliers unless their group is the customers'. False
    // only without an application.
    bool CaricaGiornaleClientiFornitori();
    // Loads first when forza is set or nothing is loaded, then computes.
    bool CaricaECalcola(const ClientiFornitori_Parametri &parametri, bool forza);
    // A row selection over the private journal.
    JournalBaseSelection CreaSelezione() const;
    // The side's rows of transactions and openings (operations 1, 3 and 21,
    // from the transactions), in journal order; with filtriSingoli the
    // record's single account and single invoice filters apply.
    RigaList SelezionaRighe(const ClientiFornitori_Parametri &parametri, bool filtriSingoli) const;
    // The grouping level of a total row ("_L<n>_..." in JGroup); -1 for any
    // other row, 0 when the level is not a number.
    static int LivelloTotale(const TipoRiga &riga);

    // The steps, in the order Calcola runs them; each does nothing without a
    // journal.
    // Marks the rows of the side's accounts: the account itself when the
    // record's group is an account id, else the accounts whose group chain
    // holds that group.
    void MarcaRigheLato(const ClientiFornitori_Parametri &parametri);
    // Keeps the opening balances of the oldest year included and cancels the
    // later years' ones.
    void ElaboraAperture(const ClientiFornitori_Parametri &parametri);
    // Invoices whose rows net to zero are paid, with their payment date.
    void CalcolaSaldiFatture(const ClientiFornitori_Parametri &parametri);
    // Settles an opening balance against the open invoices of its account
    // that make it up exactly; sorts the rows by date.
    void CompensaAperture(const ClientiFornitori_Parametri &parametri);
    // The highest reminder level of each invoice, from its reminder rows.
    void ImpostaRichiami(const ClientiFornitori_Parametri &parametri);
    // Due, issue and expected dates, currency, document type, invoice account
    // and aging from the reference date.
    void ImpostaScadenze(const ClientiFornitori_Parametri &parametri);
    // Compares each account's rows with its balance in the accounts table; a
    // difference asks for a recheck and adds a message at the account.
    void ControllaSaldiConti(const ClientiFornitori_Parametri &parametri);

    ContBase *GetApplicazione() const { return applicazione; }
    // The journal is dropped with the application it belonged to.
    void SetApplicazione(ContBase *nuova)
    {
        applicazione = nuova;
        journal.reset();
    }
    QSharedPointer<JournalTransactions> GetJournal() const { return journal; }
    void SetJournal(const QSharedPointer<JournalTransactions> &nuovo) { journal = nuovo; }
    void RilasciaJournal() { journal.reset(); }
    bool IsGruppoConto() const { return gruppoConto; }
    // yyyymmdd; empty or not a date: today.
    QString GetDataRiferimento() const { return dataRiferimento; }
    void SetDataRiferimento(const QString &data) { dataRiferimento = data; }

    // The word of the current aging bucket, in the document's language.
    QString TestoCorrente() const;

private:
    // The document's journal for the parameters, without the rows of
    // previous years they do not ask for; with soloLato only that side's
    // rows.
    void CopiaJournal(const JournalTransactionsParam &param,
                      const ClientiFornitori_Parametri *soloLato);
    // The rows' amount rounding: the document's.
    CArrotonda Arrotonda() const;
    // The first row of each id among the journal's account rows, then among
    // its category rows.
    QHash<QString, const TipoRiga *> IndiceConti() const;

    ContBase *applicazione;
    QSharedPointer<JournalTransactions> journal;
    bool gruppoConto = false;
    QString dataRiferimento;
};
