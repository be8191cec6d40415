/*
 * Groups journal rows by account and invoice number and sums their amounts, for the accounts of
 * the group set in the parameters. The totals leave in two shapes: a map with date and balance,
 * which keeps settled invoices, and a list of journal-like rows, which drops them. Both go through
 * CalcolaFatture, which requests the journal on each call and stores no result in the object, so
 * calling both does the work twice.
 */
#include "korapp/rubrica/clientifornitoridati.h"

#include "base/table/tiporiga.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "system/cdecimal.h"

#include <QHash>
#include <QSharedPointer>

#include <map>
#include <utility>

namespace {

using J = JournalTransactions;

constexpr int kDescrizione = 1012;
constexpr int kFattura = 1031;
constexpr int kDataEmissione = 2055;
constexpr int kLatoRiga = 2058;
// Rows carried forward from the previous year's open items.
constexpr int kOperazioneRiporto = 21;

// Rows with another operation type stay out of the invoice sums altogether.
bool IsOperazioneFattura(int operazione)
{
    return operazione == J::OPERAZIONE_APERTURA || operazione == J::OPERAZIONE_MOVIMENTO
           || operazione == kOperazioneRiporto;
}

} // namespace

// The running total of one account and invoice pair. The amounts in saldo and saldoDivisa come
// from separate journal columns; neither is converted from the other.
struct ClientiFornitoriDati::Fattura
{
    QString conto;
    QString fattura;
    QString data;
    QString descrizioneConto;
    QString descrizione;
    QString divisa;
    CDecimal saldo;
    CDecimal dare;
    CDecimal avere;
    CDecimal saldoDivisa;
};

ClientiFornitoriDati::ClientiFornitoriDati(ContBase *applicazione,
                                           ClientiFornitori_Parametri *parametri)
    : applicazione(applicazione)
    , parametri(parametri)
{}

// Reads parametri and applicazione without a null check, so the caller has to test both first, as
// CalcolaFatture does. Only the two previous-year settings are taken over from the user's
// parameters; the rest is fixed here.
QSharedPointer<JournalTransactions> ClientiFornitoriDati::JournalFatture() const
{
    JournalTransactionsParam param;
    param.includiAnnoPrecedente = parametri->journalParam.includiAnnoPrecedente;
    param.maxNrAnniPrecedenti = parametri->journalParam.maxNrAnniPrecedenti;
    param.addAccountInfo = true;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = true;
    // A previous year without its file has no invoices to give.
    param.includiAnnoPrecedenteDaConti = false;
    return applicazione->GetJournal(param);
}

// One pass over the journal: filter the row, find or create its invoice, add the amounts. Missing
// parameters, an empty group or no journal give an empty list.
QList<ClientiFornitoriDati::Fattura> ClientiFornitoriDati::CalcolaFatture() const
{
    QList<Fattura> fatture;
    if (applicazione == nullptr || parametri == nullptr || parametri->csGruppo.isEmpty())
        return fatture;

    const QSharedPointer<JournalTransactions> journal = JournalFatture();
    if (!journal)
        return fatture;

    // Account and invoice in that order; the value indexes fatture.
    std::map<std::pair<QString, QString>, int> indice;
    // Remembers the answer per account, so that IsContoInGruppo runs once for each account and not
    // for each row.
    QHash<QString, bool> nelGruppo;
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &numero = riga.CampoDatiGetRef(kFattura);
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        // These cheap tests come before the group lookup, so accounts without usable invoice rows
        // never cause one.
        if (numero.isEmpty() || conto.isEmpty()
            || riga.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI
            || !IsOperazioneFattura(riga.CampoDatiGetInt(J::J_OPERATION_TYPE)))
            continue;
        auto membro = nelGruppo.find(conto);
        if (membro == nelGruppo.end())
            membro =
                nelGruppo.insert(conto, applicazione->IsContoInGruppo(conto, parametri->csGruppo));
        if (!membro.value())
            continue;

        const auto chiave = std::make_pair(conto, numero);
        auto trovata = indice.find(chiave);
        if (trovata == indice.end()) {
            // Date, account description and currency come from the first accepted row in journal
            // order; later rows do not change them, even with an earlier date.
            Fattura nuova;
            nuova.conto = conto;
            nuova.fattura = numero;
            nuova.data = riga.CampoDatiGetString(J::J_DATE);
            nuova.descrizioneConto = riga.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION);
            nuova.divisa = riga.CampoDatiGetString(J::J_ACCOUNT_CURRENCY);
            fatture.append(nuova);
            // Stores a position, not a pointer, because a later append may move the list's
            // elements. The first invoice gets 0, the second 1.
            trovata = indice.emplace(chiave, fatture.size() - 1).first;
        }
        // Taken after the append above, and used only until the end of this pass, so the reference
        // stays valid.
        Fattura &fattura = fatture[trovata->second];
        // The first description that is not empty wins, which may come from a later row than the
        // date.
        if (fattura.descrizione.isEmpty())
            fattura.descrizione = riga.CampoDatiGetString(kDescrizione);
        // Amounts are added with their sign: rows of 500 and -200 leave a saldo of 300, and a
        // further -300 brings it to zero.
        fattura.saldo += riga.CampoDatiGetDecimal(J::J_AMOUNT);
        fattura.dare += riga.CampoDatiGetDecimal(J::J_DEBIT_AMOUNT);
        fattura.avere += riga.CampoDatiGetDecimal(J::J_CREDIT_AMOUNT);
        fattura.saldoDivisa += riga.CampoDatiGetDecimal(J::J_AMOUNT_ACCOUNT_CURRENCY);
    }

    QList<Fattura> ordinate;
    ordinate.reserve(fatture.size());
    // The map iterates by account, then invoice number, compared as text: invoice "10" comes
    // before "9".
    for (const auto &voce : indice)
        ordinate.append(fatture.at(voce.second));
    return ordinate;
}

// The key is account and invoice joined without a separator, so account "1100" with invoice "25"
// is found under "110025". Invoices with a zero balance are included.
QMap<QString, QPair<QString, QString>> ClientiFornitoriDati::MappaFattureAperte() const
{
    QMap<QString, QPair<QString, QString>> mappa;
    // If applicazione is null the list is empty, so the body that uses it is not reached.
    for (const Fattura &fattura : CalcolaFatture())
        mappa.insert(fattura.conto + fattura.fattura,
                     qMakePair(fattura.data, applicazione->ImportoToString(fattura.saldo)));
    return mappa;
}

RigaList ClientiFornitoriDati::ListaTotaliFatture() const
{
    RigaList lista;
    // Needs its own null test because it runs before the one in CalcolaFatture.
    const int lato = parametri != nullptr ? parametri->GetLato() : 0;
    for (const Fattura &fattura : CalcolaFatture()) {
        // Only saldo decides whether the invoice is left out; saldoDivisa is not consulted.
        if (fattura.saldo.IsZero())
            continue;
        TipoRiga riga;
        riga.CampoDatiSetString(J::J_ACCOUNT, fattura.conto);
        riga.CampoDatiSetString(kFattura, fattura.fattura);
        riga.CampoDatiSetString(J::J_DATE, fattura.data);
        riga.CampoDatiSetString(kDataEmissione, fattura.data);
        riga.CampoDatiSetString(J::J_ACCOUNT_DESCRIPTION, fattura.descrizioneConto);
        riga.CampoDatiSetString(kDescrizione, fattura.descrizione);
        riga.CampoDatiSetString(J::J_ACCOUNT_CURRENCY, fattura.divisa);
        // Each row stands for a whole invoice, so its amount and its balance carry the same text,
        // in both currencies.
        const QString saldo = applicazione->ImportoToString(fattura.saldo);
        const QString saldoDivisa = applicazione->ImportoDivisaToString(fattura.saldoDivisa);
        riga.CampoDatiSetString(J::J_AMOUNT, saldo);
        riga.CampoDatiSetString(J::J_BALANCE, saldo);
        riga.CampoDatiSetString(J::J_DEBIT_AMOUNT, applicazione->ImportoToString(fattura.dare));
        riga.CampoDatiSetString(J::J_CREDIT_AMOUNT, applicazione->ImportoToString(fattura.avere));
        riga.CampoDatiSetString(J::J_AMOUNT_ACCOUNT_CURRENCY, saldoDivisa);
        riga.CampoDatiSetString(J::J_BALANCE_ACCOUNT_CURRENCY, saldoDivisa);
        riga.CampoDatiSetInt(kLatoRiga, lato);
        lista.AppendRiga(riga, true);
    }
    return lista;
}
