/*
 * Runs the full check of an accounting document and reports what it finds as messages.
 * ControllaConta drives it: it recalculates first, then calls the file property, transaction and
 * account checks selected in the parameters, and lastly an optional extension file. The checks
 * read the rows and datiBaseConta as the recalculation left them, so that order matters. Amounts
 * in balance checks are compared as strings of signed digits, which the helpers at the top produce
 * and turn back into readable text. Progress is counted in steps whose total is worked out
 * beforehand and must agree with the steps really made.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/contbase/tipomovbase.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <memory>
#include <vector>

namespace {

// Transactions.
constexpr int kData = 1010;
constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kNumeroBlocco = 1050;
constexpr int kCc1 = 1020;
constexpr int kCc2 = 1021;
constexpr int kCc3 = 1022;
constexpr int kContoDare = 1350;
constexpr int kContoAvere = 1351;
constexpr int kContoCassa = 1357;
// Same number as kContoDare. ControllaSaldiRegistrazioni uses one or the other depending on the
// application, never both.
constexpr int kCategoriaCassa = 1350;
// Accounts.
constexpr int kDescrizioneConto = 1012;
// Field numbers are read per table: 1050 is the block number in a transaction row and the currency
// in an account row, so these constants must not be used on the other table.
constexpr int kDivisaConto = 1050;
constexpr int kDifferenzaCambio = 1054;

// Steps: after the recalculation, after the file properties, at the end;
// the transaction and the account groups.
constexpr int kPassiBase = 3;
// Block check, registration differences, balance checks, document dates.
constexpr int kPassiMovimenti = 4;
// Chart of accounts, exchange differences, comparison with the previous year.
constexpr int kPassiConti = 3;

ContBase::FunzioneEstensioneControllo &FunzioneEstensione()
{
    // A local static is created on the first call, so the function can be set from other start-up
    // code without depending on the order in which globals are initialised.
    static ContBase::FunzioneEstensioneControllo funzione;
    return funzione;
}

KorAction *Applicazione(const ContBase *cont)
{
    KorCartella *cartella = cont->GetCartella();
    KorAction *app = cartella != nullptr ? cartella->GetApplicazione() : nullptr;
    // Falls back to the document object itself when there is no folder or the folder has no
    // application. The cast is needed because the caller recalculates through the returned
    // pointer.
    return app != nullptr ? app : const_cast<ContBase *>(cont);
}

// The transaction record of the document's application; null for another.
std::unique_ptr<TipoMovBase> CreaRecordMovimento(const ContBase *cont)
{
    if (cont->GetContDoppia() != nullptr)
        return std::make_unique<TipoMovDoppia>();
    if (cont->GetContCassa() != nullptr)
        return std::make_unique<TipoMovCassa>();
    return nullptr;
}

// Only the digits 0 to 9 of the text.
QString SoloCifre(const QString &testo)
{
    QString cifre;
    cifre.reserve(testo.size());
    // Separators, signs and spaces drop out and the decimals stay as digits: "1'234.50" becomes
    // "123450".
    for (const QChar c : testo) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cifre.append(c);
    }
    return cifre;
}

// The signed digits: "-" in front of a negative amount's digits.
QString CifreConSegno(const QString &importo)
{
    const QString cifre = SoloCifre(importo);
    // Text without digits stays empty, so a lone "-" never comes back as an amount.
    if (cifre.isEmpty())
        return cifre;
    // The sign counts when it is the first character after leading blanks: " -12.30" gives
    // "-1230", while "12.30-" gives "1230".
    return importo.trimmed().startsWith(QLatin1Char('-')) ? QLatin1Char('-') + cifre : cifre;
}

// Signed digits read as hundredths, in the rounding, local form.
QString CifreComeImporto(const QString &cifreConSegno, const CArrotonda &arrotonda)
{
    // Empty digits stand for zero and are still formatted, so that a message has an amount to
    // show.
    if (cifreConSegno.isEmpty())
        return CStringNumero::ConvSNumToLocal(CDecimal().GetAsQString(arrotonda, true));
    // Undoes the loss of the decimal separator, taking two decimals for granted: "-123450" is read
    // as -1234.50.
    const CDecimal valore = CStringNumero::ConvToDecimal(cifreConSegno) / CDecimal(100);
    return CStringNumero::ConvSNumToLocal(valore.GetAsQString(arrotonda, true));
}

// Inside the folder (both canonical, the folder's without final "/").
bool IsDentro(const QString &file, const QString &cartella)
{
    if (cartella.isEmpty() || file.isEmpty())
        return false;
    // The added "/" keeps a sibling with a longer name out: "/a/apps2/x" starts with "/a/apps" but
    // not with "/a/apps/".
    return file.startsWith(cartella + QLatin1Char('/'));
}

QString TestoEstensioneRifiutata()
{
    return QCoreApplication::translate(
        "ContaMsg", "Check extension not run: the file is not in an Apps or Filters folder");
}

} // namespace

// Replaces the function set before. An empty one is accepted and makes EseguiEstensioneControllo
// return false.
void ContBase::SetFunzioneEstensioneControllo(FunzioneEstensioneControllo funzione)
{
    FunzioneEstensione() = std::move(funzione);
}

int ContBase::PassiControllaConta(const Parametri_ControllaConta &parametri)
{
    // Must match the calls of passo() in ControllaConta. Both groups together give 3 + 4 + 3 = 10
    // steps, accounts alone 3 + 3 = 6. A single check that is switched off inside a selected group
    // still counts as a step.
    return kPassiBase + (parametri.checkTansactions ? kPassiMovimenti : 0)
           + (parametri.checkAccounts ? kPassiConti : 0);
}

// The result is 0 whatever the checks find; findings reach the user through the message list.
int ContBase::ControllaConta(const Parametri_ControllaConta &parametri)
{
    KorCartella *cartella = GetCartella();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (messaggi != nullptr) {
        // Clearing comes before the recalculation and the checks, since doing it later would drop
        // the messages they add.
        messaggi->ClearList(cartella, false);
        messaggi->SetMsgDisplay(true);
    }
    passiControllaConta = 0;
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOAVANZATO), PassiControllaConta(parametri));
    const auto passo = [this, &attesa]() {
        // Counted even when there is no wait tool, so the member tells how many steps were made in
        // either case.
        ++passiControllaConta;
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    };

    KorAction *app = Applicazione(this);
    app->Ricalcola();
    passo();

    if (parametri.checkProprietaFile)
        ControllaProprietaFile();
    passo();

    if (parametri.checkTansactions) {
        StatoBlocco stato;
        VerificaBlocco(stato);
        if (!stato.bloccoValido && messaggi != nullptr && tabMovimenti != nullptr) {
            // Looks for the first row whose block number equals ultimoNumero, compared as text. If
            // no row carries it, riga stays -1 and the message is still added with that value.
            int riga = -1;
            const QString numero = QString::number(stato.ultimoNumero);
            const RigaList &righe = tabMovimenti->GetRighe();
            for (int i = 0; i < righe.Count(); ++i) {
                if (righe.At(i).CampoDatiGetRef(kNumeroBlocco) == numero) {
                    riga = i;
                    break;
                }
            }
            ContaMsg testo(ContaMsg::BLOCCO_NONVALIDO);
            testo.Arg(numero);
            messaggi->AggiungiMsgRecord(testo, tabMovimenti, riga, 0);
        }
        // The steps stand outside the conditions so that a check that is switched off still
        // advances the progress, as PassiControllaConta expects.
        passo();
        if (parametri.checkTansactions_DifferenzaRegistrazioni)
            ControllaDifferenzeRegistrazioni(parametri);
        passo();
        if (parametri.checkTransactions_CheckBalance)
            ControllaSaldiRegistrazioni();
        passo();
        if (parametri.checkTansactions_DocConDataDiversa)
            ControllaDocDateDiverse();
        passo();
    }

    if (parametri.checkAccounts) {
        if (parametri.checkAccounts_PianoContabile) {
            if (tabConti != nullptr)
                ControllaPianoConti(tabConti, parametri);
            if (tabCategorie != nullptr)
                ControllaPianoConti(tabCategorie, parametri);
        }
        passo();
        if (parametri.checkAccounts_DifferenzaCambi && datiBaseConta.conMultiDivisa
            && IsContDoppia() && HasDifferenzeCambioNonRegistrate() && messaggi != nullptr)
            messaggi->AggiungiMsgCartella(ContaMsg(ContaMsg::CONTROLLOCONTA_AVVISA_DIFFCAMBI),
                                          cartella);
        passo();
        if (parametri.checkAccounts_DiffSaldiAperturaChiusura
            && !datiBaseConta.nomeFileAnnoPrecedente.isEmpty()) {
            if (ContBase *precedente = GetContBaseAnnoPrecedente(false, false)) {
                ConfrontaAperture(precedente);
                ConfrontaAnnoPrecedente(precedente);
                // The previous year's folder is released after both comparisons; precedente must
                // not be used beyond this point.
                if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
                    mgr->RilasciaCartella(precedente->GetCartella(), false);
            }
        }
        passo();
    }

    // The return value is not looked at. A file that is refused has already been reported by the
    // function itself.
    if (parametri.checkAddOns && !parametri.nomeFileCodiceJavascript.isEmpty())
        EseguiEstensioneControllo(parametri.nomeFileCodiceJavascript);

    passo();
    return 0;
}

bool ContBase::EseguiEstensioneControllo(const QString &nomeFile)
{
    static const int kCartelle[] = {Pr2App::PATH_APPS,
                                    Pr2App::PATH_APPS_COMUNI,
                                    Pr2App::PATH_APPS_UTENTE,
                                    Pr2App::PATH_FILTRI,
                                    Pr2App::PATH_FILTRI_COMUNI,
                                    Pr2App::PATH_FILTRI_UTENTE};
    QStringList cartelle;
    for (const int tipo : kCartelle) {
        const QString canonica = QFileInfo(Pr2App::GetPath(tipo)).canonicalFilePath();
        // A folder that does not exist has an empty canonical path and is skipped. The root is
        // left out so that it cannot serve as an allowed folder, and two kinds that lead to the
        // same place are kept once.
        if (!canonica.isEmpty() && canonica != QLatin1String("/") && !cartelle.contains(canonica))
            cartelle.append(canonica);
    }

    // A relative name is looked for in each folder; any name must end up,
    // links followed, as a regular file inside one of them.
    QString trovato;
    const bool assoluto = QDir::isAbsolutePath(nomeFile);
    for (const QString &cartella : cartelle) {
        // An absolute name gives the same candidate in each pass and just the folder it is
        // compared with changes. A relative name is joined to the folder and must also end up
        // inside that same folder.
        const QString candidato = assoluto ? nomeFile : QDir(cartella).filePath(nomeFile);
        const QFileInfo info(candidato);
        // Resolves links and ".." and is empty for a missing file. The comparison therefore uses
        // the real location: a link placed in an allowed folder but pointing elsewhere is not
        // accepted.
        const QString canonico = info.canonicalFilePath();
        if (canonico.isEmpty() || !QFileInfo(canonico).isFile())
            continue;
        if (IsDentro(canonico, cartella)) {
            trovato = canonico;
            break;
        }
    }

    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // A missing file, a directory and a file outside the folders all end here with the same
    // message.
    if (trovato.isEmpty()) {
        if (messaggi != nullptr)
            messaggi->AggiungiMsgTestoId(TestoEstensioneRifiutata(), nomeFile, GetCartella());
        return false;
    }
    const FunzioneEstensioneControllo &funzione = FunzioneEstensione();
    // The function receives the canonical path, not the name from the parameters. When none is set
    // the result is false and no message is added.
    if (!funzione || !funzione(this, trovato))
        return false;
    // Remembered after a successful run only, and in the form the caller gave, so a relative name
    // stays relative.
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->ScriptExecutedLast = nomeFile;
    return true;
}

bool ContBase::HasDifferenzeCambioNonRegistrate() const
{
    if (tabConti == nullptr)
        return false;
    const RigaList &righe = tabConti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // Rows without a currency, and rows whose code is not of type CODICE_CONTO, are passed
        // over. The first remaining row with a difference other than zero settles the answer.
        if (riga.CampoDatiGetRef(kDivisaConto).isEmpty())
            continue;
        if (GetTipoContoDaCodice(riga.CampoDatiGetRef(CampiConti::Account)) != CODICE_CONTO)
            continue;
        if (!riga.CampoDatiGetDecimal(kDifferenzaCambio).IsZero())
            return true;
    }
    return false;
}

int ContBase::ControllaProprietaFile()
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // The result is 1 here as at the end, so it does not tell whether something was missing.
    if (messaggi == nullptr)
        return 1;
    KorCartella *cartella = GetCartella();
    if (datiBaseConta.dataInizio.isEmpty() || datiBaseConta.dataFine.isEmpty())
        messaggi->AggiungiMsgCartellaTipo3(ContaMsg(ContaMsg::MANCANO_DATEINIZIOFINE), cartella);
    if (IsContDoppia() && datiBaseConta.conMultiDivisa) {
        if (datiBaseConta.contoUtiliDiCambio.isEmpty())
            messaggi->AggiungiMsgCartellaTipo3(DoppiaMsg(DoppiaMsg::CTUTILICNONTROVAT), cartella);
        if (datiBaseConta.contoPerditeDiCambio.isEmpty())
            messaggi->AggiungiMsgCartellaTipo3(DoppiaMsg(DoppiaMsg::CTPERDCNONTROVAT), cartella);
    }
    if (datiBaseConta.divisaBase.isEmpty())
        messaggi->AggiungiMsgCartellaTipo3(ContaMsg(ContaMsg::CONTROLLOCONTA_MANCA_DIVISABASE),
                                           cartella);
    return 1;
}

int ContBase::ControllaDifferenzeRegistrazioni(const Parametri_ControllaConta &parametri)
{
    std::unique_ptr<TipoMovBase> record = CreaRecordMovimento(this);
    // Without a record type for this application, or without the table, the check cannot run and
    // returns -1, the same value as for a balanced table.
    if (!record || tabMovimenti == nullptr)
        return -1;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const bool daInizio = parametri.checkTansactions_DifferenzaRegistrazioniDaInizio;
    const int n = tabMovimenti->GetNumeroRighe();

    // Each row is evaluated once; both passes read the results.
    struct Valutazione
    {
        CDecimal differenza;
        int stato = 0;
        QString data;
    };
    std::vector<Valutazione> valutazioni(size_t(n > 0 ? n : 0));
    CDecimal totale;
    int inizio = -1;
    {
        const RigaList &righe = tabMovimenti->GetRighe();
        for (int i = 0; i < n; ++i) {
            const PosizioneCella posizione(ID_TAB_MOVIMENTI,
                                           PosizioneCella::LISTA_PRINCIPALE,
                                           i,
                                           PosizioneCella::CAMPO_RIGA,
                                           PosizioneCella::OP_RICALCOLO);
            // One record is reused for the whole table and the next row overwrites it, which is
            // why the three values are copied into valutazioni.
            CompilaTipoMov(posizione, righe.At(i), record.get());
            Valutazione &v = valutazioni[size_t(i)];
            v.differenza = record->importo;
            v.stato = record->stato;
            v.data = record->data;
            // The state is stored before this exit, because the second pass updates the marker of
            // balanced rows too.
            if (v.differenza.IsZero())
                continue;
            if (inizio == -1)
                inizio = i;
            totale = totale + v.differenza;
            // A total back at zero forgets the start, so inizio ends on the row from which the
            // table never balances again. Differences 0, 5, -5, 3 give totals 0, 5, 0, 3: inizio
            // becomes 1, then -1, then 3.
            if (totale.IsZero())
                inizio = -1;
        }
    }

    if (!totale.IsZero()) {
        if (IsContDoppia() && totale != datiBaseConta.differenzaDareAvere)
            datiBaseConta.codiciIvaModificati = true;
        if (!daInizio && messaggi != nullptr)
            messaggi->AggiungiMsgRecord(
                ContaMsg(ContaMsg::DIFFSTARTATLINE), tabMovimenti, inizio, 0);
    }

    const CArrotonda arrotonda = GetParametriColonne().arrotondamentoImporti;
    const auto segnala = [&](int da, int a, const CDecimal &importo) {
        if (messaggi == nullptr)
            return;
        ContaMsg testo(ContaMsg::POSSIBILEDIFF);
        testo.ArgNumber(da).ArgNumber(a);
        messaggi->AggiungiMsgRiga(testo, importo.GetAsQString(arrotonda), tabMovimenti, da, 0);
    };
    CDecimal progressivo;
    CDecimal somma;
    int gruppo = -1;
    QString dataPrecedente;
    for (int i = 0; i < n; ++i) {
        const Valutazione &v = valutazioni[size_t(i)];
        // Written only when it differs, which leaves unchanged rows alone.
        if (tabMovimenti->GetMarcatoreRiga(i) != v.stato)
            tabMovimenti->SetMarcatoreRiga(i, v.stato);
        // A group is a run of consecutive rows with the same date. A date that comes back further
        // down starts a new group. On the first row somma is still zero, so nothing is reported.
        if (v.data != dataPrecedente) {
            // The group ends on row i - 1. Without daInizio it is reported only if it ends after
            // inizio: with inizio 3, a group ending on row 3 is left to the start message, and one
            // ending on row 5 is reported. If the whole table balances, inizio is -1 and this
            // branch stays silent.
            if (!somma.IsZero() && ((inizio >= 0 && inizio < i - 1) || daInizio))
                segnala(gruppo, i - 1, somma);
            somma = CDecimal();
            gruppo = -1;
            dataPrecedente = v.data;
        }
        if (!v.differenza.IsZero()) {
            if (gruppo == -1)
                gruppo = i;
            progressivo = progressivo + v.differenza;
            somma = somma + v.differenza;
            // Once the differences of a date cancel out, the next row with a difference opens the
            // reported range. With 5, -5, 2 on rows 4 to 6, gruppo ends on 6.
            if (somma.IsZero())
                gruppo = -1;
        }
    }
    if (gruppo != -1)
        segnala(gruppo, n - 1, progressivo);

    if (KorCartella *cartella = GetCartella())
        cartella->AggiornaApplicazione();
    // The row where the lasting imbalance starts, or -1 when the total is zero.
    return inizio;
}

int ContBase::ControllaSaldiRegistrazioni()
{
    if (tabMovimenti == nullptr)
        return -1;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const RigaList &righe = tabMovimenti->GetRighe();
    const bool doppia = IsContDoppia();
    // The two arrays run in parallel: the prefix at position k belongs to the column at position
    // k. The first two columns depend on the application and have a null prefix, so their codes
    // are used as they stand in the row.
    const int colonneConti[] = {doppia ? kContoDare : kContoCassa,
                                doppia ? kContoAvere : kCategoriaCassa,
                                kCc1,
                                kCc2,
                                kCc3};
    const QChar prefissi[] = {
        QChar(), QChar(), QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};
    const CArrotonda arrotonda = GetParametriColonne().arrotondamentoImporti;
    const QString chiave = QStringLiteral("#checkbalance");

    std::unique_ptr<AccountingCalc> calcolo;
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), righe.Count());
    for (int i = 0; i < righe.Count(); ++i) {
        // Stepped before the rows are filtered, since the total given to attesa is the full row
        // count.
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
        const TipoRiga &riga = righe.At(i);
        const QString &descrizione = riga.CampoDatiGetRef(kDescrizione);
        if (!descrizione.startsWith(chiave, Qt::CaseInsensitive))
            continue;
        const QString data = riga.CampoDatiGetString(kData);
        const auto errore = [&]() {
            if (messaggi != nullptr)
                messaggi->AggiungiMsgRiga(
                    ContaMsg(ContaMsg::CONTROLLOCONTA_BALANCECHECK_PARAMETRINONCORRETTI),
                    CStringNumero::ConvSNumToDateLongYear(data),
                    tabMovimenti,
                    i,
                    kDescrizione);
        };

        // Expected form: the key, an amount and optionally a currency, as in "#checkbalance
        // 1'000.00 EUR". Blanks separate the parts, so the amount itself must not contain any.
        const QStringList parti = descrizione.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parti.size() != 2 && parti.size() != 3) {
            errore();
            continue;
        }
        const QString testoImporto = parti.at(1);
        const QString divisa = parti.size() == 3 ? parti.at(2).toUpper() : QString();
        // Signed digits; empty for a zero amount.
        QString atteso = CifreConSegno(testoImporto);
        // "0.00" would leave the digits "000". An amount that rounds to nothing is emptied
        // instead, so that it matches a balance text without digits.
        if (CStringNumero::ArrotondaSNum(CStringNumero::ConvLocalToSNum(testoImporto), arrotonda)
                .isEmpty())
            atteso.clear();

        QStringList valori;
        for (int k = 0; k < 5; ++k) {
            QString valore = riga.CampoDatiGetString(colonneConti[k]);
            if (valore.isEmpty())
                continue;
            if (!prefissi[k].isNull())
                NormalizzaSegnoCodice(valore, prefissi[k]);
            valori.append(valore);
        }
        // Exactly one of the five columns must name an account. With none or several, it would be
        // unclear which balance is meant.
        if (valori.size() != 1) {
            errore();
            continue;
        }
        const QString conto = valori.first();

        QString divisaConto;
        bool divisaCercata = false;
        // A currency other than the base one is accepted only if the document is multi-currency,
        // the account is found and its currency is the same. If the lookup fails, divisaConto
        // stays empty, differs from divisa and leads to the error. No currency, or the base
        // currency, skips the lookup.
        if (!divisa.isEmpty() && divisa != datiBaseConta.divisaBase) {
            int tabella = 0;
            int rigaConto = -1;
            if (datiBaseConta.conMultiDivisa && TrovaConto(conto, tabella, rigaConto)) {
                KDTabDati *tab = GetTabellaConti(tabella);
                divisaConto = tab != nullptr
                                  ? tab->GetRighe().At(rigaConto).CampoDatiGetString(kDivisaConto)
                                  : QString();
                divisaCercata = true;
            }
            if (divisaConto != divisa) {
                errore();
                continue;
            }
        }

        // The journal is built at the first valid row and shared by the later ones, so a table
        // without balance checks never needs it.
        if (!calcolo) {
            JournalTransactionsParam param;
            param.addOpeningAmounts = true;
            param.addTransactions = true;
            param.addSeparateLineForCostCenters = true;
            param.maxNrAnniPrecedenti = 0;
            calcolo = std::make_unique<AccountingCalc>(GetJournal(param, false));
        }
        AccountingCalcParam parametri;
        // The period ends at the row's date and has no start. Only the date is passed, so the
        // position of the row among others of the same day plays no part.
        parametri.setPeriod(QString(), data);
        parametri.filter = conto;
        const ContCampo saldo = calcolo->accountBalance(parametri);
        // True only for rows that went through the currency lookup above; the others are compared
        // with the base currency balance.
        const bool inDivisa =
            divisaCercata && !divisaConto.isEmpty() && divisaConto != datiBaseConta.divisaBase;
        const QString testoSaldo = saldo.GetValore(inDivisa ? AccountingCalc::BalBalanceCurrency
                                                            : AccountingCalc::BalBalance);
        const QString effettivo = CifreConSegno(testoSaldo);
        // Texts are compared, not values, so the amount has to be written with the decimals of the
        // balance: against "100.00" the text "100.00" gives "10000" on both sides, while "100"
        // gives "100" and is reported.
        if (atteso == effettivo)
            continue;

        QString nomeConto = conto;
        int tabella = 0;
        int rigaConto = -1;
        // Looked up again because the search above runs only for a foreign currency. Here it just
        // adds the description to the message, and an account that is not found is shown by its
        // code.
        if (TrovaConto(conto, tabella, rigaConto)) {
            if (KDTabDati *tab = GetTabellaConti(tabella))
                nomeConto += QLatin1Char(' ')
                             + tab->GetRighe().At(rigaConto).CampoDatiGetString(kDescrizioneConto);
        }
        ContaMsg testo(ContaMsg::CONTROLLOCONTA_BALANCECHECK_DIFFERENZA);
        testo.Arg(divisa)
            .Arg(CifreComeImporto(atteso, arrotonda))
            .Arg(divisaCercata ? divisaConto : QString())
            .Arg(CifreComeImporto(effettivo, arrotonda))
            .Arg(nomeConto);
        if (messaggi != nullptr)
            messaggi->AggiungiMsgRiga(
                testo, CStringNumero::ConvSNumToDateLongYear(data), tabMovimenti, i, kDescrizione);
    }
    // Returned in every case; the differences are in the messages alone.
    return -1;
}

int ContBase::ControllaDocDateDiverse()
{
    if (tabMovimenti == nullptr)
        return -1;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const RigaList &righe = tabMovimenti->GetRighe();
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), righe.Count());
    QMap<QString, QString> date;
    int primo = -1;
    for (int i = 0; i < righe.Count(); ++i) {
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
        const TipoRiga &riga = righe.At(i);
        const QString &doc = riga.CampoDatiGetRef(kDoc);
        // Skipped, as otherwise rows without a document number would be compared with one another.
        if (doc.isEmpty())
            continue;
        const QString &data = riga.CampoDatiGetRef(kData);
        const auto it = date.constFind(doc);
        if (it == date.constEnd()) {
            // The first date seen for a document stays the reference and is not replaced later.
            // With dates A, B, A the second row is reported; with A, B, B the second and the third
            // are.
            date.insert(doc, data);
            continue;
        }
        if (it.value() == data)
            continue;
        if (primo == -1)
            primo = i;
        if (messaggi != nullptr)
            messaggi->AggiungiMsgRiga(
                ContaMsg(ContaMsg::CONTROLLOCONTA_DOC_DATEDIVERSE), doc, tabMovimenti, i, kDoc);
    }
    // The first row whose date differs from its document's reference, or -1 if there is none.
    return primo;
}
