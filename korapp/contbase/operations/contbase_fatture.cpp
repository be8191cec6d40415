/*
 * Finds open invoices and their accounts, and builds the table of due dates. The map of open
 * invoices and the list for completion are built from the customer and supplier settings on first
 * use and kept until their validity flags are dropped. TrovaContoFattura uses the map to tell
 * which account an invoice belongs to, falling back on the journal when the row itself does not
 * show it. The due-date table copies unpaid transactions and records their source row, which that
 * search can follow back.
 */
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "system/appmsg.h"
#include "system/struccampichiavisort.h"

#include <algorithm>

namespace {

using J = JournalTransactions;

constexpr int kTabScadenze = 1000;
constexpr int kVistaScadenze = 12;

// Transactions.
constexpr int kDescrizione = 1012;
constexpr int kScadenza = 1016;
constexpr int kPagamento = 1017;
constexpr int kCc3 = 1022;
constexpr int kFattura = 1031;
constexpr int kContoDare = 1350;
constexpr int kContoAvere = 1351;
// The same column number as kContoDare: which meaning applies depends on the kind of accounting,
// so the code picks the constant after asking IsContDoppia.
constexpr int kCategoria = 1350;
constexpr int kConto = 1357;
constexpr int kIndiceGruppo = 1200;

// Accounts.
constexpr int kDivisaConto = 1050;
constexpr int kDescrizioneConto = 1012;

// The journal's label of this document's rows.
const QString kFileCorrente = QStringLiteral("C");

// Open-invoice list: the completion key and the completion text.
constexpr int kChiaveCompletamento = 903;
constexpr int kTestoCompletamento = 904;

// Card table properties: the account and the invoice.
constexpr int kProprietaConto = 10;
constexpr int kProprietaFattura = 17;

// The text as one part of the completion text.
QString ParteTesto(const QString &testo)
{
    // An empty text adds no separator either, so the part vanishes from the completion text.
    if (testo.isEmpty())
        return QString();
    QString parte = testo;
    // Semicolons separate the parts, so one inside the text becomes a space: "a;b" gives "a b;".
    parte.replace(QLatin1Char(';'), QLatin1Char(' '));
    return parte + QLatin1Char(';');
}

} // namespace

void ContBase::CaricaMappaFatture()
{
    if (mappaClientiFornitoriValida)
        return;
    // The map is refilled from nothing, so invoices closed since the last build do not linger.
    mappaClientiFornitori.clear();
    for (ClientiFornitori_Parametri *parametri :
         {static_cast<ClientiFornitori_Parametri *>(&datiBaseConta.parametriClienti),
          static_cast<ClientiFornitori_Parametri *>(&datiBaseConta.parametriFornitori)}) {
        // An empty group means that this side, customers or suppliers, is not in use and adds
        // nothing.
        if (parametri->csGruppo.isEmpty())
            continue;
        const auto mappa = ClientiFornitoriDati(this, parametri).MappaFattureAperte();
        for (auto it = mappa.cbegin(); it != mappa.cend(); ++it)
            mappaClientiFornitori.insert(it.key(), it.value());
    }
    // Building the journal may have dropped the flag: set it last.
    mappaClientiFornitoriValida = true;
}

void ContBase::CaricaListaFatture()
{
    if (righeClientiFornitoriValide)
        return;
    righeFattureAperte.Clear();
    for (ClientiFornitori_Parametri *parametri :
         {static_cast<ClientiFornitori_Parametri *>(&datiBaseConta.parametriClienti),
          static_cast<ClientiFornitori_Parametri *>(&datiBaseConta.parametriFornitori)}) {
        if (parametri->csGruppo.isEmpty())
            continue;
        // The invoice totals; the account totals carry no invoice number.
        const RigaList righe = ClientiFornitoriDati(this, parametri).ListaTotaliFatture();
        for (int i = 0; i < righe.Count(); ++i) {
            if (!righe.At(i).CampoDatiGetRef(kFattura).isEmpty())
                righeFattureAperte.AppendRiga(righe.At(i), true);
        }
    }
    // Runs once both sides are in the list, so that customer and supplier rows get their
    // completion fields alike.
    for (int i = 0; i < righeFattureAperte.Count(); ++i) {
        TipoRiga &riga = righeFattureAperte.At(i);
        const QString conto =
            QLatin1Char('[') + riga.CampoDatiGetString(J::J_ACCOUNT) + QLatin1Char(']');
        // Invoice 25 on account 1100 gets the key "25[1100]" and a text such as
        // "[1100];Customer;Goods;EUR;120.00". The account in the key keeps equal invoice numbers
        // of different accounts apart.
        riga.CampoDatiSetString(kChiaveCompletamento, riga.CampoDatiGetString(kFattura) + conto);
        riga.CampoDatiSetString(kTestoCompletamento,
                                conto + QLatin1Char(';')
                                    + ParteTesto(riga.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION))
                                    + ParteTesto(riga.CampoDatiGetString(kDescrizione))
                                    + ParteTesto(riga.CampoDatiGetString(J::J_ACCOUNT_CURRENCY))
                                    + riga.CampoDatiGetString(J::J_AMOUNT_ACCOUNT_CURRENCY));
    }
    righeClientiFornitoriValide = true;
}

RigaList ContBase::GetListaFatture()
{
    CaricaListaFatture();
    return righeFattureAperte;
}

// Tries the accounts on the row first, then those on the journal rows of the same group. When it
// returns false, conto is empty, but fattura still holds the row's invoice number if one was read.
bool ContBase::TrovaContoFattura(KDTabDati *tabella, int riga, QString &conto, QString &fattura)
{
    conto.clear();
    fattura.clear();
    if (tabella == nullptr || riga < 0 || riga >= tabella->GetNumeroRighe())
        return false;
    CaricaMappaFatture();
    TipoRiga dati;
    if (!tabella->GetRiga(riga, dati))
        return false;
    fattura = dati.CampoDatiGetString(kFattura);
    if (fattura.isEmpty())
        return false;

    QStringList candidati;
    if (IsContDoppia()) {
        // The order sets the priority: the debit account is tried before the credit account, and
        // both before the cost centre.
        candidati << dati.CampoDatiGetString(kContoDare) << dati.CampoDatiGetString(kContoAvere);
        QString cc3 = dati.CampoDatiGetString(kCc3);
        if (!cc3.isEmpty()) {
            // The lookup needs the bare code as the map spells it, so the text of cc3 goes through
            // the sign normalisation before it becomes a candidate.
            NormalizzaSegnoCodice(cc3, QLatin1Char(';'));
            candidati << cc3;
        }
    } else {
        candidati << dati.CampoDatiGetString(kConto) << dati.CampoDatiGetString(kCategoria);
    }
    for (const QString &candidato : qAsConst(candidati)) {
        // The map key is the account directly followed by the invoice: account 1100 and invoice 25
        // look up "110025".
        if (!candidato.isEmpty() && mappaClientiFornitori.contains(candidato + fattura)) {
            conto = candidato;
            return true;
        }
    }

    // The invoice on another row of the same compound entry.
    const int origine = dati.GetOrigine().riga >= 0 ? dati.GetOrigine().riga : riga;
    const auto &clienti = datiBaseConta.parametriClienti.journalParam;
    const auto &fornitori = datiBaseConta.parametriFornitori.journalParam;
    JournalTransactionsParam param;
    param.includiAnnoPrecedente = clienti.includiAnnoPrecedente || fornitori.includiAnnoPrecedente;
    // One journal has to serve both sides, so it takes the wider range: limits of 1 and 3 years
    // give 3.
    param.maxNrAnniPrecedenti =
        std::max(clienti.maxNrAnniPrecedenti, fornitori.maxNrAnniPrecedenti);
    const QSharedPointer<JournalTransactions> journal = GetJournal(param);
    if (!journal)
        return false;
    // Only the transactions of this file: the previous years' rows carry
    // row and group indexes of their own files.
    const RigaList &righe = journal->GetRighe();
    const auto diQuestoFile = [](const TipoRiga &r) {
        return r.CampoDatiGetInt(J::J_ORIGIN_TYPE) == J::ORIGINE_MOVIMENTI
               && r.CampoDatiGetRef(J::J_ORIGIN_FILE) == kFileCorrente;
    };
    // The journal keeps the origin row as text, so the number is converted once and compared as a
    // string.
    const QString testoOrigine = QString::number(origine);
    QString gruppo;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &rigaJournal = righe.At(i);
        if (rigaJournal.CampoDatiGetRef(J::J_ROW_ORIGIN) == testoOrigine
            && diQuestoFile(rigaJournal)) {
            gruppo = rigaJournal.CampoDatiGetString(kIndiceGruppo);
            break;
        }
    }
    bool numero = false;
    // toInt sets numero before it is tested. Text that is no number yields 0 and is stopped by the
    // second test, while "-1" is stopped by the first; "12" goes on.
    if (gruppo.isEmpty() || gruppo.toInt(&numero) < 0 || !numero)
        return false;
    // The search starts again from the first row, since rows of the group may stand before the one
    // found above.
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &rigaJournal = righe.At(i);
        if (rigaJournal.CampoDatiGetRef(kIndiceGruppo) != gruppo || !diQuestoFile(rigaJournal))
            continue;
        const QString &contoJournal = rigaJournal.CampoDatiGetRef(J::J_ACCOUNT);
        if (!contoJournal.isEmpty() && mappaClientiFornitori.contains(contoJournal + fattura)) {
            conto = contoJournal;
            return true;
        }
    }
    return false;
}

// Builds a heading such as "1100 EUR Customer [Invoice 25]" and stores account and invoice as
// table properties, so that they can be read without taking the heading apart.
void ContBase::AggiornaIntestazioneFattura(const ClientiFornitori_Parametri &params,
                                           KDTabDati *tabella)
{
    if (tabella == nullptr)
        return;
    KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella != nullptr ? cartella->GetLangModule() : nullptr;
    QString titolo = params.csSingoloConto;
    if (!titolo.isEmpty()) {
        int idTabella = 0;
        int riga = -1;
        KDTabDati *conti = nullptr;
        // TrovaConto fills in both the table and the row; the account's table is fetched only when
        // the row is valid.
        if (TrovaConto(params.csSingoloConto, idTabella, riga) && riga >= 0)
            conti = GetTabellaConti(idTabella);
        TipoRiga conto;
        if (conti != nullptr && conti->GetRiga(riga, conto)) {
            const QString divisa = conto.CampoDatiGetString(kDivisaConto);
            if (datiBaseConta.conMultiDivisa && !divisa.isEmpty())
                titolo += QLatin1Char(' ') + divisa;
            titolo += QLatin1Char(' ') + conto.CampoDatiGetString(kDescrizioneConto);
        } else {
            // An unknown account keeps its code in the heading, followed by the not-found message
            // in brackets.
            titolo += QStringLiteral(" [") + ContaMsg(ContaMsg::CONTONONTR).GetText(lingua)
                      + QLatin1Char(']');
        }
    } else {
        // Without an account the heading starts with the general name of the account card.
        titolo = ColumnTexts(ContaText(ContaText::SCHEDACONTO_NOMETAB), lingua).intestazione;
    }
    titolo +=
        QStringLiteral(" [") + tr("Invoice %1").arg(params.csSingoloDocumento) + QLatin1Char(']');
    tabella->SetIntestazione(titolo);
    tabella->SetProprieta(kProprietaConto, params.csSingoloConto);
    tabella->SetProprieta(kProprietaFattura, params.csSingoloDocumento);
}

bool ContBase::CreaTabellaScadenze()
{
    KorCartella *cartella = GetCartella();
    KDTabDati *movimenti = cartella != nullptr ? cartella->GetDataUnit(ID_TAB_MOVIMENTI) : nullptr;
    if (movimenti == nullptr)
        return false;
    KDTabDati *tabella =
        TabelleCartella::AggiungiTabDatiCopia(*cartella, kTabScadenze, ID_TAB_MOVIMENTI);
    if (tabella == nullptr)
        return false;
    tabella->SetTabellaOrigine(ID_TAB_MOVIMENTI);
    tabella->SetTesti(
        ColumnTexts(ContaText(ContaText::SCADENZE_NOMETAB), cartella->GetLangModule()));
    // The view is selected only if the copied table has it; otherwise the current view stays.
    if (tabella->GetListaViste().EsisteVista(kVistaScadenze))
        tabella->SetNrVistaCorrente(kVistaScadenze);

    const RigaList &righe = movimenti->GetRighe();
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), righe.Count());
    RigaList &scadenze = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Step();
        const TipoRiga &riga = righe.At(i);
        // A row belongs here when it has a due date and no payment date.
        if (riga.CampoDatiGetRef(kScadenza).isEmpty()
            || !riga.CampoDatiGetRef(kPagamento).isEmpty())
            continue;
        TipoRiga copia = riga;
        // The origin is set on the copy and points at row i of the transactions. It travels with
        // the row, so it still holds after the sort below.
        copia.SetOrigine(PosizioneCella(
            ID_TAB_MOVIMENTI, RigaList::IdListaBase, i, PosizioneCella::CAMPO_RIGA, 0));
        const int posizione = scadenze.Count();
        // The begin and end notices must enclose the append, and the position is taken before the
        // row count grows.
        tabella->NotifyViewBeginInsertRows(posizione, 1);
        scadenze.AppendRiga(copia, true);
        tabella->NotifyViewEndInsertRows();
    }
    // With nothing due the table still gets one empty row.
    if (scadenze.Count() == 0)
        tabella->AggiungiRigaVuota();

    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = kScadenza;
    chiavi.ascendente[0] = true;
    // Sorting comes last, once the rows are in, and puts the earliest due date first.
    tabella->RigheSort(chiavi);
    return true;
}
