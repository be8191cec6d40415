// Transactions that book the exchange-rate differences of the accounts kept
// in a foreign currency, against their profit or loss account.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/doppiaba/parametri_calcoladiffcambio.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QHash>
#include <QMessageBox>

#include <memory>

namespace {

// Accounts columns.
constexpr int kContoDifferenzaCambio = 1062;

// Transactions columns.
constexpr int kData = 1010;
constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kCodiceIva = 1111;
constexpr int kContoDare = 1350;
constexpr int kContoAvere = 1351;
constexpr int kImporto = 1352;
constexpr int kDivisa = 1370;
constexpr int kImportoDivisa = 1371;

// The loss and profit accounts of a revalued account.
struct ContiDifferenza
{
    // Debited when a revalued account has lost value in the basic currency.
    QString perdite;
    // Credited when it has gained value; the same as the loss account when a single code is given.
    QString utili;
};

// The settings' accounts, unless the account's AccountExchangeDifference
// names its own: one part for both, or loss;profit.
ContiDifferenza ContiDi(const TipoRiga &conto, const DatiBaseConta &dati)
{
    ContiDifferenza conti{dati.contoPerditeDiCambio, dati.contoUtiliDiCambio};
    const QString &proprio = conto.CampoDatiGetRef(kContoDifferenzaCambio);
    if (proprio.isEmpty())
        return conti;
    const QStringList parti = proprio.split(QLatin1Char(';'));
    // With "6900;3900" losses go to 6900 and profits to 3900; with "6900" both go to 6900. Blanks
    // around a code are trimmed. An empty part stays empty and does not fall back to the settings'
    // account.
    conti.perdite = parti.value(0).trimmed();
    conti.utili = parti.size() > 1 ? parti.value(1).trimmed() : conti.perdite;
    return conti;
}

// Shows the information box through the program's dialogs.
void Informa(const TextDef &testo)
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    dialoghi->informationMsg(testo);
}

} // namespace

// Works in three stages: compute the rows, let the user decide about earlier ones, then edit the
// transactions under a single undo step. True also covers the runs that book nothing: no
// multi-currency, no date, no difference, or a cancelled question. False comes only from a failed
// removal of the old rows.
bool ContDoppia::CreaRegistrazioniDiffCambio(Parametri_CalcolaDiffCambio &parametri)
{
    KorCartella *cartella = GetCartella();
    if (!datiBaseConta.conMultiDivisa || parametri.csData.isEmpty() || cartella == nullptr
        || tabMovimenti == nullptr)
        return true;

    RigaList righe;
    // Runs on the untouched document to learn whether there is anything to book. These rows are
    // the ones inserted unless old transactions get replaced, which calls for a second
    // calculation.
    CalcolaRegistrazioniDiffCambio(parametri, righe);
    if (righe.IsEmpty()) {
        Informa(DoppiaMsg(DoppiaMsg::CAMBI_NESSUNADIFFERENZA));
        return true;
    }

    // Asked before anything changes: Cancel, or a closed box, leaves the
    // document as it was and the history without a step.
    QList<int> trovate;
    int rigaIdPrima = -1;
    TrovaRegistrazioniDiffCambio(trovate, parametri, rigaIdPrima);
    bool sostituisci = false;
    if (!trovate.isEmpty()) {
        IDialoghi *dialoghi = ToolMgr::GetDialoghi();
        const QMessageBox::StandardButton risposta = dialoghi->questionYesNoCancel(
            tr("Exchange rate difference transactions with the same date already exist. "
               "Replace?"));
        if (risposta != QMessageBox::Yes && risposta != QMessageBox::No)
            return true;
        // With No the earlier transactions stay and the new rows are added beside them, holding
        // only the difference still left in balances that already include the earlier ones.
        sostituisci = risposta == QMessageBox::Yes;
    }

    StoriaUndo *storia = cartella->GetStoriaUndo();
    const bool conUndo = storia != nullptr && storia->IsAbilitato();
    // Stays null when the history is off; the row operations then receive a null step together
    // with conUndo false.
    std::unique_ptr<ListaOperazioniUndo> passo;
    if (conUndo) {
        passo = std::make_unique<ListaOperazioniUndo>(cartella,
                                                      ContaText(ContaText::UNDO_CREAREGDIFFCAMBI));
        // Undone last: the row operations restore the postings, this copy
        // the list itself with its row-id counter.
        passo->AggiungiCopiaLista(tabMovimenti, RigaList::IdListaBase);
    }

    // The caller's record keeps its insertion row for the next run.
    int inserimento = parametri.rigaInserimento;
    if (sostituisci) {
        if (!cartella->EliminaRigheSelezionate(tabMovimenti, trovate, conUndo, passo.get()))
            return false;
        // The balances changed with the removal.
        CalcolaRegistrazioniDiffCambio(parametri, righe);
        // The new transactions take the place of the old ones.
        inserimento = 0;
        // The place is found again by row id, because removing rows shifts indexes. With old rows
        // at 5 and 8 the id of row 4 was noted; it is still found at 4 after the removal, so the
        // new rows start at 5. When the first old row was row 0 the id is -1 and the insertion
        // stays at 0.
        if (rigaIdPrima >= 0) {
            const RigaList &movimenti = tabMovimenti->GetRighe();
            for (int i = 0; i < movimenti.Count(); ++i) {
                if (movimenti.At(i).id == rigaIdPrima) {
                    inserimento = i + 1;
                    break;
                }
            }
        }
    }

    // A negative insertion row stands for the end of the table.
    if (inserimento < 0)
        inserimento = tabMovimenti->GetNumeroRighe();
    // After a replacement the second calculation can come out empty; the step then holds the
    // removal alone.
    if (!righe.IsEmpty())
        cartella->InserisciRighe(tabMovimenti, inserimento, righe, conUndo, passo.get());
    // The history takes ownership only once all edits are in, so that the list copy, the removal
    // and the insertion are undone together.
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    tabMovimenti->NotifyViewResetTable();
    cartella->GetApplicazione()->AggiornaApplicazione(true);
    return true;
}

// Compares, for each account to revalue, the booked balance in basic currency with the foreign
// balance converted at the rate, and turns the difference into one row. The transactions table is
// not touched, so the caller can run this before asking and again after a removal. The result is
// true even when a rate is missing; that is reported through the messages.
bool ContDoppia::CalcolaRegistrazioniDiffCambio(Parametri_CalcolaDiffCambio &parametri,
                                                RigaList &righe)
{
    // The caller passes the same list twice; without the reset the second run would append to the
    // first one's rows.
    righe = RigaList();
    if (tabCambi != nullptr)
        tabCambi->AggiornaIndiciChiave(true);
    if (tabConti == nullptr)
        return true;

    const AccountingCalc calcolo(GetJournal(JournalTransactionsParam::ParametriCompleti(), true));
    const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
    const CArrotonda arrotonda =
        GetCartella() ? GetCartella()->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    const QString testoPerdita = DoppiaText(DoppiaText::TXT_PERDCAMBIO).GetText(lingua);
    const QString testoUtile = DoppiaText(DoppiaText::TXT_UTILECAMBIO).GetText(lingua);
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();

    // Values shared by all new rows. Foreign amount and VAT code are left unset, and
    // TrovaRegistrazioniDiffCambio relies on that to recognise the rows later.
    TipoRiga modello;
    modello.CampoDatiSetString(kData, parametri.csData);
    modello.CampoDatiSetString(kDoc, parametri.csDocNumber);
    modello.CampoDatiSetString(kDivisa, datiBaseConta.divisaBase);

    const RigaList &conti = tabConti->GetRighe();
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &riga = conti.At(i);
        TipoContiDoppia conto;
        LeggiConto(tabConti, i, riga, conto);
        // An account without a currency is kept in the basic one.
        if (conto.divisa.isEmpty() || !conto.DaRivalutare(datiBaseConta.divisaBase, riga))
            continue;

        TipoRiga rigaCambio;
        const bool trovato =
            parametri.usaCambiStorici
                ? CambioStoricoTrovaRiga(conto.divisa, parametri.csData, rigaCambio)
                : CambioTrovaRiga(conto.divisa, rigaCambio);
        // Only this account is skipped, with a message on its currency cell; the accounts that
        // have a rate still get their rows.
        if (!trovato) {
            if (messaggi != nullptr)
                messaggi->AggiungiMsgRiga(DoppiaMsg(DoppiaMsg::errCambioNonTrovato),
                                          conto.divisa,
                                          tabConti,
                                          i,
                                          CampiConti::Currency);
            continue;
        }
        const ContiDifferenza contropartite = ContiDi(riga, datiBaseConta);

        AccountingCalcParam richiesta;
        // The start is left open, so the balance is the one reached at the date and not the
        // movement of a period.
        richiesta.setPeriod(QString(), parametri.csData);
        richiesta.filter = conto.conto;
        const ContCampo saldo = calcolo.accountBalance(richiesta);
        QString convertito;
        CambioConverti(rigaCambio, saldo.GetValore(AccountingCalc::BalBalanceCurrency), convertito);
        // Booked 1100 against 1000 foreign units at 1.05, that is 1050, gives 50: the books carry
        // too much, a loss. Against 1150 the result is -50, a profit.
        CDecimal differenza =
            CDecimal(saldo.GetValore(AccountingCalc::BalBalance)) - CDecimal(convertito);
        // Rounded before the zero test, so that a difference which rounds away produces no row
        // instead of one with a zero amount.
        differenza = differenza.Arrotonda(arrotonda);
        if (differenza.IsZero())
            continue;

        TipoRiga nuova(modello);
        QString testo;
        // The sign also holds for credit balances: -1000 booked against -1050 converted gives 50,
        // a larger debt and so a loss. The account is credited for a loss and debited for a
        // profit, and the amount written is positive in both cases.
        if (differenza > CDecimal()) {
            nuova.CampoDatiSetString(kContoAvere, conto.conto);
            nuova.CampoDatiSetString(kContoDare, contropartite.perdite);
            testo = testoPerdita;
        } else {
            differenza = differenza.Abs();
            nuova.CampoDatiSetString(kContoDare, conto.conto);
            nuova.CampoDatiSetString(kContoAvere, contropartite.utili);
            testo = testoUtile;
        }
        // The loss or profit text must stay in front, since earlier rows are searched by how their
        // description starts.
        nuova.CampoDatiSetString(
            kDescrizione, testo + QLatin1Char(' ') + riga.CampoDatiGetString(CampiConti::Description));
        nuova.CampoDatiSetString(kImporto, differenza.GetAsQString(arrotonda));
        righe.AppendRiga(nuova, false);
    }
    return true;
}

// Recognises earlier rows by their content, as they carry no mark of their own. A change in how
// CalcolaRegistrazioniDiffCambio fills a row has to be matched here, or a repeated run no longer
// offers to replace them. The indexes come out in ascending order.
void ContDoppia::TrovaRegistrazioniDiffCambio(QList<int> &trovate,
                                              Parametri_CalcolaDiffCambio &parametri,
                                              int &rigaIdPrima)
{
    trovate.clear();
    rigaIdPrima = -1;
    if (tabMovimenti == nullptr || tabConti == nullptr)
        return;
    const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
    const QString testoPerdita = DoppiaText(DoppiaText::TXT_PERDCAMBIO).GetText(lingua);
    const QString testoUtile = DoppiaText(DoppiaText::TXT_UTILECAMBIO).GetText(lingua);

    // The revalued accounts with their counter accounts.
    QHash<QString, ContiDifferenza> rivalutati;
    const RigaList &conti = tabConti->GetRighe();
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &riga = conti.At(i);
        TipoContiDoppia conto;
        LeggiConto(tabConti, i, riga, conto);
        // The same test as in the calculation, but without asking for a rate or a difference: the
        // old row of an account that would get no new one is still found.
        if (!conto.divisa.isEmpty() && conto.DaRivalutare(datiBaseConta.divisaBase, riga))
            rivalutati.insert(conto.conto, ContiDi(riga, datiBaseConta));
    }

    const RigaList &movimenti = tabMovimenti->GetRighe();
    for (int i = 0; i < movimenti.Count(); ++i) {
        const TipoRiga &riga = movimenti.At(i);
        if (riga.CampoDatiGetRef(kData) != parametri.csData
            || riga.CampoDatiGetRef(kDivisa) != datiBaseConta.divisaBase
            || !riga.CampoDatiGetRef(kImportoDivisa).isEmpty())
            continue;
        const QString &descrizione = riga.CampoDatiGetRef(kDescrizione);
        const bool perdita = descrizione.startsWith(testoPerdita);
        const bool utile = descrizione.startsWith(testoUtile);
        if (!perdita && !utile)
            continue;
        // Only a row this command could have written: a revalued account
        // against its own loss or profit account, no VAT, not protected.
        if (riga.protezione != 0 || !riga.CampoDatiGetRef(kCodiceIva).isEmpty())
            continue;
        const QString &dare = riga.CampoDatiGetRef(kContoDare);
        const QString &avere = riga.CampoDatiGetRef(kContoAvere);
        // The revalued account is in credit for a loss and in debit for a profit. For account 1020
        // with "6900;3900", debit 6900 and credit 1020 is a loss row, debit 1020 and credit 3900 a
        // profit row.
        const auto inPerdita = rivalutati.constFind(avere);
        const auto inUtile = rivalutati.constFind(dare);
        const bool forma = (perdita && inPerdita != rivalutati.cend() && inPerdita->perdite == dare)
                           || (utile && inUtile != rivalutati.cend() && inUtile->utili == avere);
        if (forma)
            trovate.append(i);
    }
    // The row before the first match is not a match itself, so it survives the removal and can
    // serve as an anchor. The id stays -1 when nothing was found or the first match is row 0.
    if (!trovate.isEmpty() && trovate.first() > 0)
        rigaIdPrima = movimenti.At(trovate.first() - 1).id;
}
