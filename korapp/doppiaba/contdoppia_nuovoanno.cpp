/*
 * Starts the next accounting year from a closed one: the document is copied, its yearly data
 * emptied, and the closing balances brought over as openings and previous-year figures.
 * CreaNuovoAnno drives the sequence and its order matters, since AzzeraSaldiNuovoAnno removes the
 * very fields that RiprendiSaldi fills, and the final Ricalcola clears the messages the carry
 * produced. RiprendiSaldi runs on the new document and reads the old one through its first
 * argument. AggiornaNuovoAnno then moves the year in the report texts.
 * ConvertiReportGruppiVersione6 stands apart and turns stored report compositions into newer
 * parameters.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/listapreferiti.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/preferitianno.h"
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilancioopzioni2_versione6.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <memory>

namespace {

constexpr int kClasse = 1013;
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kBudget = 1035;
constexpr int kPrecedente = 1037;
constexpr int kBudgetPrecedente = 1039;
constexpr int kDivisa = 1050;
constexpr int kAperturaDivisa = 1051;
constexpr int kSaldoDivisa = 1052;
constexpr int kSomma = 1;

// Fields of an account that belong to one year only.
constexpr int kCampiAnno[] = {
    1026, 1027, 1030, 1031, 1032, 1033, 1034, 1025, 1060, 1061, 1052, 1024, 1051, 1037, 1039};

const QString kSezioneConta = QStringLiteral("CONTA");
const QString kChiaveRiprendiSaldi = QStringLiteral("RIPRENDISALDI");

void Messaggio(const TextDef &testo, KorCartella *cartella)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->SetMsgDisplay(true);
        messaggi->AggiungiMsgCartella(testo, cartella);
    }
}

void MessaggioRiga(
    const TextDef &testo, const QString &extra, KDTabDati *tabella, int riga = -1, int colonna = 0)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->SetMsgDisplay(true);
        messaggi->AggiungiMsgRiga(testo, extra, tabella, riga, colonna);
    }
}

void Avanza(WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

// Whether an account of the closed year takes its balance as opening balance.
bool RiportaApertura(const CD_RiportaSaldi_Parametri &p,
                     const QString &conto,
                     const QString &classe)
{
    // An empty or non-numeric class becomes 0 and fails the three class tests, so such an account
    // can be carried only through its prefix.
    const int numero = classe.toInt();
    if (p.riportaBilancio && (numero == 1 || numero == 2))
        return true;
    if (p.riportaContoEconomico && (numero == 3 || numero == 4))
        return true;
    if (p.riportaFuoriBilancio && numero >= 5 && numero <= 9)
        return true;
    // The prefix is tested even when the class belongs to a group that is switched off: an account
    // ".A" of class 3 is carried with riportaCC1 set although riportaContoEconomico is not.
    return (p.riportaCC1 && conto.startsWith(QLatin1Char('.')))
           || (p.riportaCC2 && conto.startsWith(QLatin1Char(',')))
           || (p.riportaCC3 && conto.startsWith(QLatin1Char(';')));
}

// The year's texts of an enhanced balance sheet composition move on by one year.
PreferitiAnno EditAnno(const QString &vecchio, const QString &nuovo, const QString &periodo)
{
    PreferitiAnno modifica;
    modifica.periodi << periodo;
    modifica.annoVecchio = vecchio;
    modifica.annoNuovo = nuovo;
    return modifica;
}

} // namespace

// Runs on the closed document and returns the application of the new one, or nullptr when the copy
// fails or has another type. The carry parameters are also stored in the new document's settings.
ContDoppia *ContDoppia::CreaNuovoAnno(CD_RiportaSaldi_Parametri &param)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return nullptr;
    KorCartella *nuova = cartella->CreaCartellaSimile();
    if (!nuova)
        return nullptr;
    auto *app = qobject_cast<ContDoppia *>(nuova->GetApplicazione());
    if (!app) {
        // The copy already exists at this point, so it is handed back to the manager before
        // leaving.
        if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
            mgr->RilasciaCartella(nuova);
        return nullptr;
    }

    // The copy wrote its own new base data over the copied settings rows: it
    // takes this document's accounting and report settings again.
    app->datiBaseConta = datiBaseConta;
    app->variabiliReport = variabiliReport;
    app->marginiReport = marginiReport;
    app->testiReport = testiReport;
    app->stileReport = stileReport;
    nuova->GetParametri().SetPasswordControllo(cartella->GetParametri().GetPasswordControllo());
    param.ScriviInDocumento(nuova, kSezioneConta, kChiaveRiprendiSaldi);
    CArrotonda &arrotonda = nuova->GetParametri().arrotonda;
    // A document in the V4 rounding mode moves to the matching standard mode. SetVersioneDati
    // takes the mode just set, so it has to follow SetMode.
    if (arrotonda.IsCompatibilityV4()) {
        arrotonda.SetMode(CArrotonda::StandardMode(arrotonda.GetMode()));
        app->SetVersioneDati(arrotonda.GetMode());
    }
    app->RimuoviVistaNumero15();
    // Has to come before RiprendiSaldi: run after it, this would delete the openings and
    // previous-year figures just carried.
    app->AzzeraSaldiNuovoAnno();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // Ids present before the carry. With 4 and 5 here and 4, 5 and 6 afterwards, only message 6
    // counts as a warning of the carry.
    QSet<qulonglong> prima;
    if (messaggi != nullptr) {
        const QList<qulonglong> ids = messaggi->GetListaMessaggi();
        prima = QSet<qulonglong>(ids.cbegin(), ids.cend());
    }
    app->RiprendiSaldi(this, param);
    // The warnings of the carry (accounts missing, unassigned profit) name the
    // new document, whose recalculation below clears its messages.
    QList<QPair<qulonglong, MsgItem>> avvisiRiporto;
    if (messaggi != nullptr) {
        for (const qulonglong id : messaggi->GetListaMessaggi())
            if (!prima.contains(id))
                avvisiRiporto.append(qMakePair(id, messaggi->GetMessaggio(id)));
    }
    app->datiBaseConta.nomeFileAnnoPrecedente = cartella->GetNomeFile();
    app->datiBaseConta.riprendiDesMovAnnoPrec = true;
    app->AggiornaNuovoAnno();
    app->RimuoviCambiStorici();
    app->Ricalcola();
    // A warning whose id survived the recalculation is not added again, so it does not show twice.
    if (messaggi != nullptr && !avvisiRiporto.isEmpty()) {
        const QList<qulonglong> ids = messaggi->GetListaMessaggi();
        const QSet<qulonglong> rimasti(ids.cbegin(), ids.cend());
        for (const auto &avviso : qAsConst(avvisiRiporto))
            if (!rimasti.contains(avviso.first))
                messaggi->AggiungiMsg(avviso.second);
    }
    // This call is on the closed document, not on app: it drops cached values there and runs
    // recalculations still pending.
    AggiornaApplicazione(true);
    return app;
}

// Empties the transactions and strips the yearly fields from the accounts, but keeps the account
// rows. Budget, class and currency are not among the removed fields, so they pass into the new
// year.
void ContDoppia::AzzeraSaldiNuovoAnno()
{
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), tabConti ? tabConti->GetNumeroRighe() : 0);
    if (tabMovimenti) {
        // The rows are replaced as a whole between the begin and end notifications, so views are
        // told about one reset. One blank row is appended, so the table does not end up without
        // rows.
        tabMovimenti->NotifyViewBeginResetTable();
        RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
        righe.righe.clear();
        righe.AppendRiga(TipoRiga(), true);
        tabMovimenti->NotifyViewEndResetTable();
        tabMovimenti->SetModificato(true);
    }
    if (tabConti) {
        RigaList &righe = tabConti->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            Avanza(attesa);
            TipoRiga &riga = righe.At(i);
            for (const int ncd : kCampiAnno)
                riga.CampoDatiRemove(ncd);
            tabConti->NotifyViewRowsDataChanged(i);
        }
        tabConti->SetModificato(true);
    }
    // No opening is left to differ: the next postings start from zero.
    datiBaseConta.differenzaSaldiIniziali = CDecimal();
}

void ContDoppia::RimuoviCambiStorici()
{
    if (!tabCambi)
        return;
    StruRigheEstrai condizione;
    // The condition is an empty date, the same mark by which RiprendiSaldi picks the rows that
    // receive an opening rate.
    condizione.campoChiave = StoricoCambi::CD_CAMBI_DATA;
    condizione.tipoConfronto = StruRigheEstrai::Vuoto;
    tabCambi->RigheEstrai(condizione);
}

// Matches accounts by their code. A matched account gets last year's balance and budget in the
// previous-year columns, and its opening only if the parameters ask for its class or prefix.
// Accounts that can't be matched are reported and skipped, while the rest of the carry goes on.
void ContDoppia::RiprendiSaldi(ContDoppia *precedente, const CD_RiportaSaldi_Parametri &param)
{
    KorCartella *cartella = GetCartella();
    if (!precedente || !cartella || !tabConti)
        return;
    const bool multi = datiBaseConta.conMultiDivisa;
    // Currency balances have no counterpart when only one of the two documents keeps currencies,
    // so the carry stops here before a table is touched.
    if (multi != precedente->datiBaseConta.conMultiDivisa) {
        Messaggio(DoppiaMsg(DoppiaMsg::RIPRENDISALDICONMULTI), cartella);
        return;
    }
    KDTabDati *contiPrec = precedente->tabConti;
    AzzeraColonnePeriodo();
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI),
                         qlonglong(tabConti->GetNumeroRighe())
                             + (contiPrec ? contiPrec->GetNumeroRighe() : 0));

    StoriaUndo *storia = cartella->GetStoriaUndo();
    if (storia->IsAbilitato()) {
        // The undo step saves rows of the settings table, so the base data in memory is written
        // there first; otherwise the step would hold older values.
        cartella->ScriviDatiBase();
        auto passo = std::make_unique<ListaOperazioniUndo>(
            cartella, ContaText(ContaText::UNDO_RIPRENDISALDIAPERTURA));
        OperazioneUndo *conti =
            passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabConti);
        conti->SetRighe(tabConti->GetRighe());
        if (KDTabDati *impostazioni = cartella->TabellaImpostazioni()) {
            const RigaList &righe = impostazioni->GetRighe();
            // Only the rows of the base data section and of VARIA are saved, so undoing the carry
            // concerns these settings and not the whole table.
            RigaList salvate;
            salvate.idLista = righe.idLista;
            for (int i = 0; i < righe.Count(); ++i) {
                const QString &chiave = righe.At(i).CampoDatiGetRef(RigaList::NcdChiave1);
                if (chiave == DatiBaseConta::Sezione() || chiave == QLatin1String("VARIA"))
                    salvate.AppendRiga(righe.At(i), false);
            }
            conti->SetImpostazioniSalvate(salvate);
        }
        // The openings are summed into the Totals rows too: without them an
        // undone carry would leave the totals of the new openings behind.
        if (tabTotali)
            passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabTotali)
                ->SetRighe(tabTotali->GetRighe());
        // Exchange rates are written only in multi-currency documents, so only there does the step
        // need a copy of them.
        if (multi && tabCambi)
            passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabCambi)
                ->SetRighe(tabCambi->GetRighe());
        storia->AggiungiPasso(std::move(passo));
    }

    RigaList &righe = tabConti->GetRigaList(RigaList::IdListaBase);
    // Both columns are emptied for the whole table first. An account with no match in the closed
    // year would otherwise keep figures from an earlier carry.
    for (const int ncd : {kPrecedente, kBudgetPrecedente}) {
        righe.RimuoviCampo(ncd);
        tabConti->NotifyViewColumnDataChanged(ncd);
    }
    // With currencies the opening is entered in the account's own currency, column 1051, and comes
    // from the currency balance; without them column 1024 takes the plain balance.
    const int campoApertura = multi ? kAperturaDivisa : kApertura;
    QHash<QString, int> indice;
    for (int i = 0; i < righe.Count(); ++i) {
        Avanza(attesa);
        tabConti->CampoDatiSet(i, campoApertura, QString());
        const QString &conto = righe.At(i).CampoDatiGetRef(CampiConti::Account);
        // The first row wins when an account code is repeated: with the same code in rows 3 and 8
        // the index holds 3, and the opening of row 8 stays empty.
        if (!conto.isEmpty() && !indice.contains(conto))
            indice.insert(conto, i);
    }

    if (multi && tabCambi && precedente->tabCambi) {
        const RigaList &cambiPrec = precedente->tabCambi->GetRighe();
        const RigaList &cambi = tabCambi->GetRighe();
        for (int i = 0; i < cambi.Count(); ++i) {
            const TipoRiga &riga = cambi.At(i);
            const QString divisa = riga.CampoDatiGetRef(StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA);
            // Dated rows are historic rates; only undated rows that name a currency receive an
            // opening rate.
            if (divisa.isEmpty() || !riga.CampoDatiGetRef(StoricoCambi::CD_CAMBI_DATA).isEmpty())
                continue;
            TipoRiga trovata;
            if (!StoricoCambi::Cambio_TrovaRigaDivise(
                    cambiPrec,
                    QString(),
                    riga.CampoDatiGetRef(StoricoCambi::CD_CAMBI_DIVISARIF),
                    divisa,
                    trovata))
                continue;
            // Rates can be compared only when their multipliers agree. A rate quoted for 100
            // units, put in a row that counts 1 unit, would be wrong by a factor of 100, so the
            // row is reported and left as it is.
            if (trovata.CampoDatiGetRef(StoricoCambi::CD_CAMBI_MOLT)
                == riga.CampoDatiGetRef(StoricoCambi::CD_CAMBI_MOLT))
                tabCambi->CampoDatiSet(i,
                                       StoricoCambi::CD_CAMBI_APER,
                                       trovata.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO));
            else
                MessaggioRiga(DoppiaMsg(DoppiaMsg::MOLT_CAMBIODIVERSO), divisa, tabCambi, i);
        }
    }

    if (contiPrec) {
        const RigaList &righePrec = contiPrec->GetRighe();
        for (int i = 0; i < righePrec.Count(); ++i) {
            Avanza(attesa);
            const TipoRiga &prec = righePrec.At(i);
            const QString conto = prec.CampoDatiGetRef(CampiConti::Account);
            const QString saldo = prec.CampoDatiGetRef(kSaldo);
            const QString saldoDivisa = prec.CampoDatiGetRef(kSaldoDivisa);
            // Accounts with no balance of either kind are passed over before the lookup, so a
            // missing account is reported only if it had something to carry.
            if (conto.isEmpty() || (saldo.isEmpty() && saldoDivisa.isEmpty()))
                continue;
            const bool apertura = RiportaApertura(param, conto, prec.CampoDatiGetRef(kClasse));
            const auto trovato = indice.constFind(conto);
            if (trovato == indice.constEnd()) {
                MessaggioRiga(ContaMsg(ContaMsg::CONTONONTR), conto, tabConti);
                continue;
            }
            const int r = trovato.value();
            // A balance in one currency can't open an account kept in another. The row gets a
            // message and neither the previous-year figures nor the opening.
            if (multi && righe.At(r).CampoDatiGetRef(kDivisa) != prec.CampoDatiGetRef(kDivisa)) {
                MessaggioRiga(
                    DoppiaMsg(DoppiaMsg::CONTOCONDIVISEDIVERSE), conto, tabConti, r, kDivisa);
                continue;
            }
            // The previous-year figures don't depend on the parameters. With only riportaBilancio
            // set, an account of class 1 and balance 250.00 gets 250.00 here and as opening, while
            // one of class 3 gets the previous-year figure alone. The values are set, not added:
            // if the closed year repeats a code, its last row stays.
            tabConti->CampoDatiSet(r, kPrecedente, saldo);
            tabConti->CampoDatiSet(r, kBudgetPrecedente, prec.CampoDatiGetString(kBudget));
            if (apertura)
                tabConti->CampoDatiSet(r, campoApertura, multi ? saldoDivisa : saldo);
        }
    }

    // Shares of the profit are added to openings already carried, so this has to follow the loop
    // above: an opening of 1000.00 and a share of 200.00 give 1200.00. A share with an empty or
    // unknown account, or without an amount, is passed over without a message.
    if (param.ripartisciUtile) {
        const CArrotonda arrotonda =
            multi ? datiBaseConta.arrotondaDivisaBase : cartella->GetParametri().arrotonda;
        for (int i = 0; i < CD_RiportaSaldi_Parametri::NumeroRipartizioni; ++i) {
            const QString &conto = param.contiRipartizione[i];
            const auto trovato = indice.constFind(conto);
            if (conto.isEmpty() || trovato == indice.constEnd()
                || param.importiRipartizione[i].isEmpty())
                continue;
            tabConti->CampoDatiOperazione(
                trovato.value(),
                campoApertura,
                CStringNumero::ConvToDecimal(param.importiRipartizione[i]),
                arrotonda,
                kSomma);
        }
    }

    // The totals are summed again before the opening difference is read. AzzeraSaldiNuovoAnno left
    // that difference at zero, so an earlier reading would end the method without a warning.
    RicalcolaGruppi(tabConti, 1, nullptr, true);
    AggiornaTipiRiga(tabConti, true);
    cartella->AggiornaApplicazione();

    const CDecimal differenza = datiBaseConta.differenzaSaldiIniziali;
    if (differenza.IsZero())
        return;
    // Picks between two warnings. An imbalance confirmed under the closed year's rounding is
    // reported as undistributed profit, with its amount; otherwise the difference is put down to
    // exchange rates and rounding. A previous application without a document falls back on this
    // document's rounding.
    if (Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(
            precedente->GetCartella() ? precedente->GetCartella()->GetParametri().arrotonda
                                      : cartella->GetParametri().arrotonda,
            precedente->datiBaseConta.arrotondaDivisaBase))
        MessaggioRiga(
            DoppiaMsg(DoppiaMsg::UTILE_NONRIPARTITO),
            CStringNumero::ConvFromDecimal(differenza, cartella->GetParametri().arrotonda),
            tabConti);
    else
        Messaggio(DoppiaMsg(DoppiaMsg::APERTURA_WRNDIFFCAMBI_ARROT), cartella);
}

void ContDoppia::AggiornaNuovoAnno()
{
    if (KorCartella *cartella = GetCartella()) {
        // A closing date in 2023 gives "2023" as the old text and "2024" as the new one.
        const int anno = AnnoDataCompleta(datiBaseConta.dataFine);
        // Without a valid closing date there is no year to move on.
        const QString vecchio = anno != 0 ? QString::number(anno) : QString();
        const QString nuovo = anno != 0 ? QString::number(anno + 1) : QString();

        PreferitiAnno semplice = EditAnno(vecchio, nuovo, PreferitiAnno::PercorsoPeriodo());
        semplice.testiAnno = QStringList{QStringLiteral("csIntestazione1"),
                                         QStringLiteral("csIntestazione2"),
                                         QStringLiteral("csIntestazione3"),
                                         QStringLiteral("csIntestazione4"),
                                         QStringLiteral("csInt_CurrentBil"),
                                         QStringLiteral("csInt_CurrentBilPeriodo"),
                                         QStringLiteral("csInt_CurrentCE"),
                                         QStringLiteral("csInt_CurrentCEPeriodo"),
                                         QStringLiteral("csInt_PrecBil"),
                                         QStringLiteral("csInt_PrecCE")};
        semplice.Applica(cartella, QStringLiteral("ReportEnhancedSemplice"));

        // The grouped report keeps its periods under another path than the simple one and has
        // other heading texts, so it needs an edit of its own.
        PreferitiAnno gruppi = EditAnno(vecchio, nuovo, PreferitiAnno::PercorsoPeriodoSerie());
        gruppi.testiAnno = QStringList{QStringLiteral("csIntestazione1"),
                                       QStringLiteral("csIntestazione2"),
                                       QStringLiteral("csIntestazione3"),
                                       QStringLiteral("csIntestazione4"),
                                       QStringLiteral("csIntestazione4Periodo")};
        gruppi.Applica(cartella, QStringLiteral("ReportEnhancedGruppiJC"));
    }
    // The base class step comes last, so the year used above is the one in dataFine before that
    // step.
    ContBase::AggiornaNuovoAnno();
}

void ContDoppia::ConvertiReportGruppiVersione6()
{
    KorCartella *documento = GetCartella();
    if (documento == nullptr)
        return;
    // The old list is only read. Converted compositions are saved under the same names in a list
    // with another id, so the old entries stay in place.
    const ListaPreferiti vecchie(documento, QStringLiteral("ReportEnhancedGruppi"));
    ListaPreferiti nuove(documento, ReportBilancioPerGruppi_Parametri::IdComposizione());
    bool convertite = false;
    for (const QString &nome : vecchie.GetNomiPreferiti()) {
        ReportBilancioOpzioni2_Versione6 vecchio(documento);
        // A composition whose parameters can't be applied is left out, and the others are still
        // converted.
        if (!vecchie.ApplicaParametri(nome, vecchio))
            continue;
        // The options column every builder of the report uses.
        ReportBilancioPerGruppi_Parametri nuovo(documento, 24000);
        nuovo.ConvertiDaVersione6(vecchio, documento->GetLangModule());
        nuove.SalvaXml(nome, nuovo.ScriviXml());
        convertite = true;
    }
    // The list is written once, after the loop, and only if something was converted; otherwise the
    // document is not touched.
    if (convertite)
        nuove.ScriviInCartella(documento, ReportBilancioPerGruppi_Parametri::IdComposizione());
}
