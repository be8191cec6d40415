/*
 * Reads and checks account rows, keeps their openings and balances up to date, and posts
 * transaction amounts to accounts, class totals and the running debit and credit difference. An
 * edited account goes through LeggiConto, which flags its errors, then has its balances and totals
 * adjusted and its messages replaced. The posting methods for each side of a transaction take
 * their amounts from the record and share RegistraLato, which picks the columns by the sign. While
 * sommeRegistrazioni is set, the class totals and currency postings are handed to it instead of
 * going straight to the rows. Passing aggiungi as false takes away what true has added, so both
 * calls must see the same amounts. The last two methods rewrite the stored rows when currency data
 * is introduced or dropped.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/sommeregistrazioni.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/sommaimporti.h"
#include "system/stradeprecedenti.h"

namespace {

// Accounts.
constexpr int kDivisaCampi1053 = 1053;
constexpr int kDivisaCampi1054 = 1054;
constexpr int kDivisaCampi1058 = 1058;
constexpr int kColonnaClasse = 1072; // where the BClass messages point

// Exchange rates.
constexpr int kCambioMoltiplicatore = 1013;
constexpr int kCambioCorrente = 1014;
constexpr int kCambioApertura = 1015;
constexpr int kCambioFisso = 1020;

// Transactions and budget.
constexpr int kBudgetFormula = 1066;
constexpr int kBudgetFormulaDivisa = 1067;
// Currency fields of a transaction, which RimuoviDatiDivisa removes from transactions and budget
// rows alike.
constexpr int kCampiDivisaMov[] = {1370, 1372, 1371, 1401, 1403, 1208, 1210, 1212};

// Totals.
constexpr int kTotaliClasse = 1010;

// Operation codes for both ways of posting: CampoDatiOperazione on the row, and the postings
// handed to SommeRegistrazioni.
constexpr int kSomma = 1;
constexpr int kSottrai = 2;

// Replaces a row's messages; each message names the document so the next
// check of the row finds and removes it.
class MessaggiConto
{
public:
    MessaggiConto(KorCartella *cartella, KDTabDati *tabella, int riga)
        : m_msg(ToolMgr::GetMsgMgr())
        , m_cartella(cartella)
        , m_tabella(tabella)
        , m_riga(riga)
    {
        // Clearing belongs to the construction, so a row that now has no errors loses its old
        // messages too.
        if (m_msg != nullptr)
            m_msg->ClearList(cartella, tabella, riga);
    }
    void Aggiungi(bool segnato, const TextDef &testo, int tipo, int colonna, const QString &valore)
    {
        // The condition is passed in, so that the caller can list its checks one after the other.
        // Without a message manager nothing is reported.
        if (!segnato || m_msg == nullptr)
            return;
        m_msg->AggiungiMsgCella(testo, valore, m_cartella, m_tabella, m_riga, colonna, tipo);
    }

private:
    MsgMgr *m_msg;
    KorCartella *m_cartella;
    KDTabDati *m_tabella;
    int m_riga;
};

CDecimal Decimale(const QString &testo)
{
    // An empty field counts as no amount, so that sums can be written without testing each text.
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// The row holds no value of its own but the account id.
bool SoloConto(const TipoRiga &riga)
{
    for (const auto &voce : riga.campiDati.Voci()) {
        // Columns up to 3 are passed over, and a field with an empty text does not count as a
        // value.
        if (voce.colonna > 3 && voce.colonna != CampiConti::Account && !voce.testo.isEmpty())
            return false;
    }
    return true;
}

// Writes the fields straight into the stored rows, as a structure change.
template<typename Campi>
void SvuotaCampi(KDTabDati *tabella, const Campi &campi)
{
    if (tabella == nullptr)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Each row is changed in place without a notice of its own; the table is marked as modified
    // once, after the loop.
    for (int i = 0; i < righe.Count(); ++i)
        for (const int ncd : campi)
            righe.At(i).CampoDatiRemove(ncd);
    tabella->SetModificato(true);
}

} // namespace

// Reads the row into conto and works out the basic currency amounts of a multi-currency account.
// Problems are not returned, since the result is always true: they are left as flags in conto,
// which SegnalaConto turns into messages, and as the mark in valoreApplicazione.
bool ContDoppia::LeggiConto(KDTabDati *tabella,
                            int riga,
                            const TipoRiga &dati,
                            TipoContiDoppia &conto)
{
    CompilaRigaConto(tabella, riga, dati, &conto);
    conto.classe = dati.CampoDatiGetString(CampiConti::BClass);
    bool numero = false;
    conto.classeNumero = conto.classe.toInt(&numero);
    // A class that is not a whole number becomes 0, for which AggiornaTotaliClasse posts nothing.
    if (!numero)
        conto.classeNumero = 0;
    // A missing class matters only on an account that has an opening or a balance, and gives a
    // warning, not an error.
    if (conto.isConto && conto.classe.isEmpty()
        && (!conto.saldo.isEmpty() || !conto.apertura.isEmpty()))
        conto.senzaClasse = true;

    if (datiBaseConta.conMultiDivisa) {
        conto.divisa = dati.CampoDatiGetString(CampiConti::Currency);
        conto.aperturaDivisa = dati.CampoDatiGetString(CampiConti::OpeningCurrency);
        conto.saldoDivisa = dati.CampoDatiGetString(CampiConti::BalanceCurrency);
        if (!conto.divisa.isEmpty()) {
            TipoRiga rigaCambio;
            if (conto.conto.isEmpty() && conto.gruppo.isEmpty())
                conto.divisaSenzaConto = true;
            // The basic currency needs no rate row: its amounts are only brought to the document's
            // decimals.
            if (conto.divisa == datiBaseConta.divisaBase) {
                ImportoBaseDaDivisa(conto.aperturaDivisa, conto.aperturaBase);
                ImportoBaseDaDivisa(conto.saldoDivisa, conto.saldoBase);
            } else if (CambioTrovaRiga(conto.divisa, rigaCambio)) {
                conto.moltiplicatore = rigaCambio.CampoDatiGetString(kCambioMoltiplicatore);
                conto.cambio = rigaCambio.CampoDatiGetString(kCambioCorrente);
                conto.cambioApertura = rigaCambio.CampoDatiGetString(kCambioApertura);
                conto.cambioFisso = !rigaCambio.CampoDatiGetRef(kCambioFisso).isEmpty();
                if (conto.cambioFisso)
                    conto.cambioApertura = conto.cambio;
                // A missing rate is an error only where there is an amount to convert with it. An
                // empty opening rate goes unreported while the opening in currency is empty.
                if ((conto.cambioApertura.isEmpty() && !conto.aperturaDivisa.isEmpty())
                    || (conto.cambio.isEmpty() && !conto.saldoDivisa.isEmpty())) {
                    conto.cambioNonTrovato = true;
                } else {
                    // A fixed rate serves the opening too.
                    if (conto.cambioFisso)
                        CambioConverti(rigaCambio, conto.aperturaDivisa, conto.aperturaBase);
                    else
                        CambioConvertiApertura(
                            rigaCambio, conto.aperturaDivisa, conto.aperturaBase);
                    // An account that is not to be revalued takes its book balance as the
                    // converted one, so no difference can arise for it.
                    if (conto.DaRivalutare(datiBaseConta.divisaBase, dati))
                        CambioConverti(rigaCambio, conto.saldoDivisa, conto.saldoBase);
                    else
                        conto.saldoBase = conto.saldo;
                    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
                    // Book balance less converted balance: 1100 in the books against 1150 at the
                    // current rate gives -50.
                    conto.saldoCalcolato =
                        (Decimale(conto.saldo) - Decimale(conto.saldoBase)).Arrotonda(arrotonda);
                }
            } else if (!conto.conto.isEmpty() || !conto.gruppo.isEmpty()) {
                // Reported only with an account or a group; a currency standing alone has already
                // been flagged as divisaSenzaConto.
                conto.divisaNonTrovata = true;
            }
        }
    }

    if (!conto.classe.isEmpty()) {
        int rigaClasse = -1;
        // A missing totals table counts as a class not found as well. RicalcolaConto posts an
        // opening to the totals only when rigaClasse is set to a row.
        if (tabTotali != nullptr && tabTotali->TrovaRiga(kTotaliClasse, conto.classe, rigaClasse)
            && rigaClasse >= 0)
            conto.rigaClasse = rigaClasse;
        else
            conto.classeNonTrovata = true;
    }

    if (conto.senzaClasse)
        conto.valoreApplicazione = 1;
    // Tested after the missing class, so that an error, marked 2, replaces the warning's 1 when a
    // row has both.
    if (conto.divisaNonTrovata || conto.cambioNonTrovato || conto.classeNonTrovata
        || conto.divisaSenzaConto)
        conto.valoreApplicazione = 2;
    SegnaErroreRigaConto(&conto);
    return true;
}

void ContDoppia::SegnalaConto(KDTabDati *tabella, const TipoContiDoppia &conto)
{
    // Built before the checks, even when no flag is set, because this is what removes the row's
    // earlier messages.
    MessaggiConto m(GetCartella(), tabella, conto.riga);
    using D = DoppiaMsg;
    using C = ContaMsg;
    // The checks are independent of each other, so one row can show several messages.
    m.Aggiungi(conto.divisaNonTrovata, D(D::errDivisaContoNonTrovata), 3, CampiConti::Currency, conto.divisa);
    m.Aggiungi(conto.cambioNonTrovato, D(D::errCambioNonTrovato), 3, CampiConti::Currency, conto.divisa);
    m.Aggiungi(conto.contoDoppio, C(C::errContoDoppio), 3, CampiConti::Account, conto.conto);
    m.Aggiungi(conto.gruppoDoppio, C(C::errGruppoDoppio), 3, CampiConti::Group, conto.gruppo);
    m.Aggiungi(conto.gruppoEConto, C(C::errContoENomeGruppo), 3, CampiConti::Group, conto.conto);
    m.Aggiungi(conto.classeNonTrovata, D(D::errClasseNonTrovata), 3, kColonnaClasse, conto.classe);
    m.Aggiungi(conto.grUgualeGruppo, C(C::errGruppoEGrUguale), 3, CampiConti::Gr, conto.gr);
    m.Aggiungi(conto.grNonTrovato, C(C::errGruppoNonTrovato), 3, CampiConti::Gr, conto.gr);
    m.Aggiungi(conto.divisaSenzaConto, D(D::errDivisaSenzaConto), 3, CampiConti::Currency, conto.divisa);
    m.Aggiungi(conto.aperturaSenzaConto, C(C::errAperturaSenzaConto), 3, CampiConti::Opening, conto.conto);
    m.Aggiungi(conto.contoConJolly, C(C::errIdContoConCaratteriNonAmmessi), 3, CampiConti::Account, QString());
    m.Aggiungi(conto.gruppoConJolly, C(C::errIdContoConCaratteriNonAmmessi), 3, CampiConti::Group, QString());
    // The only warning of the list, given type 2 where the errors have 3.
    m.Aggiungi(conto.senzaClasse, D(D::wrnContoNormaleSenzaClasse), 2, kColonnaClasse, QString());
}

// Brings the row, its messages and the opening totals in line after a change in the cell at
// posizione. With aggiungi false the opening is only taken out of the totals; with true the row is
// also completed, rewritten and marked. A changed opening therefore needs a call with false on the
// old content and one with true on the new. False is returned only when there is no such row.
bool ContDoppia::RicalcolaConto(bool aggiungi, const PosizioneCella &posizione)
{
    KDTabDati *tabella = tabConti;
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return false;
    const int c = posizione.campo;
    const bool rigaIntera =
        c == PosizioneCella::CAMPO_RIGA || c == PosizioneCella::CAMPO_RIGA_SOSTITUITA;
    const bool multi = datiBaseConta.conMultiDivisa;

    // Budget, prior year and the user's own amount columns feed nothing but the group sums here,
    // so marking those for recalculation is enough. The upper limit of the user columns is itself
    // excluded.
    if (c == CampiConti::Budget || c == CampiConti::Prior || c == CampiConti::BudgetPrior
        || (c >= TipoRiga::PrimoCampoUtente && c < TipoRiga::UltimoCampoUtente
            && tabella->GetColonnaByNcd(c).GetTipoCampo() == TipoDefCampo::IMPORTO)) {
        datiBaseConta.gruppiDaRicalcolare = true;
        return true;
    }
    if (rigaIntera || c == CampiConti::Group || c == CampiConti::Account || c == CampiConti::BClass || c == CampiConti::Gr || c == CampiConti::Opening
        || c == CampiConti::Currency || c == CampiConti::OpeningCurrency) {
        datiBaseConta.gruppiDaRicalcolare = true;
        // The other column drives the opening.
        const bool aperturaNonUsata = (multi && c == CampiConti::Opening) || (!multi && c == CampiConti::OpeningCurrency);
        // In a multi-currency accounting Opening is derived from OpeningCurrency, so an edit of
        // Opening leaves the budget alone; without currencies the roles are reversed.
        if (!aperturaNonUsata && datiBaseConta.conTabBudget
            && (c == CampiConti::Opening || c == CampiConti::Currency || c == CampiConti::OpeningCurrency))
            datiBaseConta.budgetDaRicalcolare = true;
    }

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    const int r = posizione.riga;
    TipoContiDoppia conto;
    LeggiConto(tabella, r, righe.At(r), conto);

    // When the user has entered just an account number, the row inherits class, Gr and currency
    // from the row above. Any other value already in the row stops this, so nothing entered is
    // overwritten.
    if (aggiungi && c == CampiConti::Account && r > 0 && SoloConto(righe.At(r))
        && (conto.isConto || conto.GetTipoConto() == CODICE_SEGMENTO)) {
        int sopra = r - 1;
        // Blank rows are skipped, but only the nearest row with content is considered: if it does
        // not fit, the search does not go further up.
        while (sopra >= 0 && righe.At(sopra).GetCampiDati().IsEmpty())
            --sopra;
        if (sopra >= 0) {
            const TipoRiga &precedente = righe.At(sopra);
            // The row above must be of the same kind, account or segment, and have at least one of
            // the three fields to pass on.
            if (GetTipoContoDaCodice(precedente.CampoDatiGetRef(CampiConti::Account)) == conto.GetTipoConto()
                && (!precedente.CampoDatiGetRef(CampiConti::BClass).isEmpty()
                    || !precedente.CampoDatiGetRef(CampiConti::Gr).isEmpty()
                    || !precedente.CampoDatiGetRef(CampiConti::Currency).isEmpty())) {
                TipoRiga nuova = righe.At(r);
                for (const int ncd : {CampiConti::BClass, CampiConti::Gr, CampiConti::Currency})
                    nuova.CampoDatiCopia(ncd, precedente);
                righe.SetRiga(r, nuova);
                tabella->SetModificatoCampo(CampiConti::BClass);
                tabella->NotifyViewRowsDataChanged(r);
                // Read again, because class, currency and the error flags in conto still describe
                // the row before it was filled.
                LeggiConto(tabella, r, righe.At(r), conto);
            }
        }
    }

    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    if (aggiungi) {
        // Worked on as a copy, so that it can be compared with the stored row before anything is
        // written.
        TipoRiga nuova = righe.At(r);
        bool scrivi = false;
        if (!multi && (c == CampiConti::Opening || rigaIntera)) {
            // Opening plus debit less credit: 100, 50 and 30 give a balance of 120. Debit and
            // credit are those already posted to the row.
            const CDecimal saldo = Decimale(conto.apertura) + Decimale(nuova.CampoDatiGetRef(CampiConti::Debit))
                                   - Decimale(nuova.CampoDatiGetRef(CampiConti::Credit));
            nuova.CampoDatiSetString(CampiConti::Balance, CStringNumero::ConvFromDecimal(saldo, arrotonda));
            // With currencies the user's entry is OpeningCurrency. Opening is overwritten with its
            // converted value, and the two balances are then built each from the amounts of its
            // own currency.
            scrivi = true;
        } else if (multi && (c == CampiConti::Currency || c == CampiConti::OpeningCurrency || rigaIntera)) {
            // Without currency or rate the openings count as empty.
            const bool senzaCambio =
                conto.divisa.isEmpty() || conto.divisaNonTrovata || conto.cambioNonTrovato;
            const QString aperturaBase = senzaCambio ? QString() : conto.aperturaBase;
            const QString aperturaDivisa = senzaCambio ? QString() : conto.aperturaDivisa;
            nuova.CampoDatiSetString(CampiConti::Opening, aperturaBase);
            const CDecimal saldo = Decimale(aperturaBase) + Decimale(nuova.CampoDatiGetRef(CampiConti::Debit))
                                   - Decimale(nuova.CampoDatiGetRef(CampiConti::Credit));
            nuova.CampoDatiSetString(CampiConti::Balance, CStringNumero::ConvFromDecimal(saldo, arrotonda));
            const CDecimal saldoDivisa = Decimale(aperturaDivisa)
                                         + Decimale(nuova.CampoDatiGetRef(CampiConti::DebitCurrency))
                                         - Decimale(nuova.CampoDatiGetRef(CampiConti::CreditCurrency));
            nuova.CampoDatiSetString(
                CampiConti::BalanceCurrency,
                CStringNumero::ConvFromDecimal(saldoDivisa, datiBaseConta.arrotondaDivisaBase));
            // The totals below must take the opening just written, not the one read from the row
            // before.
            conto.apertura = aperturaBase;
            scrivi = true;
        }
        // An unchanged row is not stored again, which spares the table a modification and the view
        // a refresh.
        if (scrivi && nuova.GetCampiDati() != righe.At(r).GetCampiDati()) {
            righe.SetRiga(r, nuova);
            // Balances only: the key indexes stay valid.
            tabella->SetModificatoCampo(CampiConti::Balance);
            tabella->NotifyViewRowsDataChanged(r);
        }
        conto.saldo = nuova.CampoDatiGetString(CampiConti::Balance);
    }

    // A change of Group, Account or Gr does not move an opening here, and rows that are not
    // accounts never enter the totals.
    if (c != CampiConti::Group && c != CampiConti::Account && c != CampiConti::Gr && conto.isConto && !conto.apertura.isEmpty()) {
        // Only classes 1 to 4 count towards the opening difference. Openings carry their sign, so
        // 500 in class 1 and -500 in class 2 leave it at 0.
        if (conto.classeNumero >= 1 && conto.classeNumero <= 4) {
            if (aggiungi)
                datiBaseConta.differenzaSaldiIniziali.ImportoAddiziona(conto.apertura);
            else
                datiBaseConta.differenzaSaldiIniziali.ImportoSottrai(conto.apertura);
        }
        if (conto.rigaClasse >= 0) {
            // The opening is part of the balance as well, so it is posted twice: once to the
            // Opening column of the class totals and once to the Balance column.
            AggiornaTotaliClasse(conto.classeNumero, conto.apertura, aggiungi, true);
            AggiornaTotaliClasse(conto.classeNumero, conto.apertura, aggiungi, false);
        }
    }

    // The pass that takes amounts away leaves messages and mark alone; the adding pass sets them
    // from the new content.
    if (aggiungi) {
        SegnalaConto(tabella, conto);
        if (tabella->GetMarcatoreRiga(r) != conto.valoreApplicazione)
            tabella->SetMarcatoreRiga(r, conto.valoreApplicazione);
    }
    return true;
}

// Posts a signed amount to the totals rows a class belongs to, in the Opening or the Balance
// column. letta is the amount already read, for callers that have it; it is used only when the
// posting is handed to sommeRegistrazioni.
void ContDoppia::AggiornaTotaliClasse(int classe,
                                      const QString &importo,
                                      bool aggiungi,
                                      bool apertura,
                                      const LetturaImporto *letta)
{
    if (tabTotali == nullptr || importo.isEmpty())
        return;
    // The totals rows of the class, in this order; no list made per posting.
    int righe[3] = {};
    // Classes 1 to 4 each post to three rows: their own, that of their pair and that of all four.
    // An amount in class 3 goes to TOTALI_CLASSE3, TOTALI_CLASSI34 and TOTALI_CLASSI1234.
    int quante = 3;
    switch (classe) {
    case 1:
        righe[0] = TOTALI_CLASSE1, righe[1] = TOTALI_CLASSI12, righe[2] = TOTALI_CLASSI1234;
        break;
    case 2:
        righe[0] = TOTALI_CLASSE2, righe[1] = TOTALI_CLASSI12, righe[2] = TOTALI_CLASSI1234;
        break;
    case 3:
        righe[0] = TOTALI_CLASSE3, righe[1] = TOTALI_CLASSI34, righe[2] = TOTALI_CLASSI1234;
        break;
    case 4:
        righe[0] = TOTALI_CLASSE4, righe[1] = TOTALI_CLASSI34, righe[2] = TOTALI_CLASSI1234;
        break;
    default:
        // Classes 5 to 9 have a single row, found by adding 2: class 5 is row 7 and class 9 row
        // 11. For any other number quante is 0, so the row computed next is never used.
        quante = classe >= 5 && classe <= 9 ? 1 : 0;
        righe[0] = classe + 2;
        break;
    }
    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    const int ncd = apertura ? CampiConti::Opening : CampiConti::Balance;
    const int operazione = aggiungi ? kSomma : kSottrai;
    if (sommeRegistrazioni != nullptr) {
        // Summing leaves the rows as they are: counted once.
        const int numeroRighe = tabTotali->GetNumeroRighe();
        // Rows beyond the end of the table are left out here, as the direct way below does, so n
        // can be less than quante.
        SommeRegistrazioni::Posta poste[3];
        int n = 0;
        for (int i = 0; i < quante; ++i) {
            if (righe[i] < numeroRighe)
                poste[n++] = {righe[i], ncd, operazione};
        }
        sommeRegistrazioni->Registra(tabTotali, poste, n, importo, arrotonda, letta);
        return;
    }
    // Without summing, the amount is turned into a number once and applied to each row at once.
    const CDecimal valore(importo);
    for (int i = 0; i < quante; ++i) {
        const int riga = righe[i];
        if (riga < tabTotali->GetNumeroRighe())
            tabTotali->CampoDatiOperazione(riga, ncd, valore, arrotonda, operazione);
    }
}

// ImportoSetSegnoPositivo, without its call for a text with no minus sign.
static QString SenzaSegno(const QString &importo)
{
    return importo.startsWith(QLatin1Char('-')) ? CStringNumero::ImportoSetSegnoPositivo(importo)
                                                : importo;
}

// ImportoGetSign of importo, from its reading where that is plain.
static int SegnoDi(const QString &importo, const LetturaImporto &letta)
{
    if (importo.isEmpty())
        return 0;
    // The sign from the reading is taken only when the text was plain; otherwise the text itself
    // is examined.
    return letta.IsSemplice() ? letta.Segno() : CStringNumero::ImportoGetSign(importo);
}

// A side's posting into the class totals and the running difference.
static void RegistraTotaliEDifferenza(ContDoppia *app,
                                      const RiferimentoConto &ref,
                                      const QString &importo,
                                      bool aggiungi,
                                      const LetturaImporto &letta)
{
    // The totals get the amount with its sign, in the Balance column.
    app->AggiornaTotaliClasse(ref.classe, importo, aggiungi, false, &letta);
    SommeRegistrazioni *somme = app->sommeRegistrazioni;
    // The difference can wait only if the summing also postpones single decimals; otherwise it is
    // updated at once. A debit of 100 adds 100 and its credit, posted as -100, brings the
    // difference back to 0.
    if (somme != nullptr && somme->RimandaDecimali())
        somme->RegistraDecimale(
            app->datiBaseConta.differenzaDareAvere, importo, aggiungi ? kSomma : kSottrai, &letta);
    else if (aggiungi)
        app->datiBaseConta.differenzaDareAvere.ImportoAddiziona(importo);
    else
        app->datiBaseConta.differenzaDareAvere.ImportoSottrai(importo);
}

// Posts one side of a transaction: the account's row, its segments, the class totals with the
// difference, and the columns in currency. The sign of importo decides between debit and credit. A
// cost centre touches neither segments, totals nor difference. senzaSegnoNoto, when given, must be
// importo without its minus, since it is used unchecked in place of the computed text.
static bool RegistraLato(ContDoppia *app,
                         KDTabDati *tabConti,
                         const RiferimentoConto &ref,
                         const QString &importo,
                         const QString &importoDivisa,
                         bool aggiungi,
                         int modo,
                         bool centroCosto,
                         const QString *senzaSegnoNoto = nullptr)
{
    // The amount is read once, its sign and the text without it too: the
    // amount in currency is most often the same text. The caller may know
    // the text without the sign.
    const LetturaImporto letta = LetturaImporto::Di(importo);
    const int segno = SegnoDi(importo, letta);
    const QString senzaSegno = senzaSegnoNoto != nullptr ? *senzaSegnoNoto : SenzaSegno(importo);
    // A code that is the very text of the whole code (its part 0 when it
    // has no separator) has no segments to post to.
    const bool senzaSegmenti = !StradePrecedenti::attive
                               && CStringTesto::StessiCaratteri(ref.codice, ref.codiceCompleto);
    SommeRegistrazioni *somme = app->sommeRegistrazioni;
    // The columns in currency are written directly on the account's row, so they need a row that
    // exists as well as an amount.
    const bool inDivisa = app->datiBaseConta.conMultiDivisa && !importoDivisa.isEmpty()
                          && tabConti != nullptr && tabConti->GetRighe().IsIndiceValido(ref.riga);
    const bool stessoTesto =
        inDivisa && !StradePrecedenti::attive && CStringTesto::StessiCaratteri(importoDivisa, importo);
    // Summed, the amount in currency that is the amount's own text goes to
    // the account's row with the amount, in one call, where the same rule
    // rounds both, both post the same text (not so for a zero written with
    // a minus) and no segment row is posted in between: the row's postings
    // keep their order.
    const bool negativo = segno < 0;
    const QString &valore = negativo ? senzaSegno : importo;
    if (somme != nullptr && stessoTesto && modo == ContBase::REGISTRA_DARE_AVERE
        && !importo.isEmpty() && (centroCosto || senzaSegmenti)
        && CStringTesto::StessiCaratteri(valore, senzaSegno)) {
        const KorCartella *cartella = app->GetCartella();
        const CArrotonda &arrotonda = app->datiBaseConta.arrotondaDivisaBase;
        // One call applies one rounding to all four postings, so the document's rounding must
        // equal the one used for currency columns. If not, or without a document, the ordinary way
        // below is taken.
        if (cartella != nullptr && cartella->GetParametri().arrotonda == arrotonda) {
            const int piu = aggiungi ? kSomma : kSottrai;
            const int meno = aggiungi ? kSottrai : kSomma;
            // The side always takes the amount without its sign and the balance carries the sign
            // through the operation. Adding -80 puts 80 on Credit and takes 80 off Balance; with
            // aggiungi false both are reversed.
            const int saldo = negativo ? meno : piu;
            const SommeRegistrazioni::Posta poste[4] = {
                {ref.riga, negativo ? CampiConti::Credit : CampiConti::Debit, piu},
                {ref.riga, CampiConti::Balance, saldo},
                {ref.riga, negativo ? CampiConti::CreditCurrency : CampiConti::DebitCurrency, piu},
                {ref.riga, CampiConti::BalanceCurrency, saldo}};
            // The reading has to match the text posted, and valore no longer has a minus.
            const LetturaImporto lettaAssoluta = letta.Assoluta();
            somme->Registra(tabConti, poste, 4, valore, arrotonda, &lettaAssoluta);
            // The totals have no debit and credit columns here, so they get importo with its sign,
            // not valore.
            if (!centroCosto)
                RegistraTotaliEDifferenza(app, ref, importo, aggiungi, letta);
            return true;
        }
    }
    // Here the amount in basic currency is posted first, then segments and totals; the amount in
    // currency follows last with its own rounding.
    app->RegistraImportoConto(
        importo, segno, senzaSegno, ContBase::ID_TAB_CONTI, ref.riga, aggiungi, modo, &letta);
    if (!centroCosto && !senzaSegmenti)
        app->RegistraImportoSegmenti(ref.codiceCompleto, importo, aggiungi, modo);
    // Any other modo stops at the account and its segments: class totals, difference and currency
    // columns belong to debit and credit postings alone.
    if (modo != ContBase::REGISTRA_DARE_AVERE)
        return true;
    if (!centroCosto)
        RegistraTotaliEDifferenza(app, ref, importo, aggiungi, letta);
    if (inDivisa) {
        const CArrotonda &arrotonda = app->datiBaseConta.arrotondaDivisaBase;
        const LetturaImporto lettaDivisa = stessoTesto ? letta : LetturaImporto::Di(importoDivisa);
        // The amount in currency chooses its side by its own sign, which need not be that of the
        // basic currency amount.
        const bool negativo = (stessoTesto ? segno : SegnoDi(importoDivisa, lettaDivisa)) < 0;
        const QString assoluto = stessoTesto ? senzaSegno : SenzaSegno(importoDivisa);
        const LetturaImporto lettaAssoluta = lettaDivisa.Assoluta();
        const int piu = aggiungi ? kSomma : kSottrai;
        const int meno = aggiungi ? kSottrai : kSomma;
        const int lato = negativo ? CampiConti::CreditCurrency : CampiConti::DebitCurrency;
        const int saldo = negativo ? meno : piu;
        // Both ways make the same two postings; the first only hands them over to be summed.
        if (somme != nullptr) {
            const SommeRegistrazioni::Posta poste[2] = {
                {ref.riga, lato, piu}, {ref.riga, CampiConti::BalanceCurrency, saldo}};
            somme->Registra(tabConti, poste, 2, assoluto, arrotonda, &lettaAssoluta);
        } else {
            const CDecimal valore(assoluto);
            tabConti->CampoDatiOperazione(ref.riga, lato, valore, arrotonda, piu);
            tabConti->CampoDatiOperazione(ref.riga, CampiConti::BalanceCurrency, valore, arrotonda, saldo);
        }
    }
    return true;
}

// A false return means the record gave no debit amounts to post, and then nothing has been
// touched.
bool ContDoppia::RegistraContoDare(const TipoMovDoppia &mov, bool aggiungi, int modo)
{
    QString importo, importoDivisa;
    if (!mov.GetImportiContoDare(importo, importoDivisa))
        return false;
    return RegistraLato(
        this, tabConti, mov.contoDare, importo, importoDivisa, aggiungi, modo, false);
}

bool ContDoppia::RegistraContoAvere(const TipoMovDoppia &mov, bool aggiungi, int modo)
{
    QString importo, importoDivisa;
    if (!mov.GetImportiContoAvere(importo, importoDivisa))
        return false;
    // The credit side posts the amount with its sign turned: an amount with
    // no minus is itself that text without its sign.
    const QString &proprio = mov.contoAvere.importo;
    // An own amount of 75 is posted as -75, whose text without sign is the 75 at hand. For an own
    // amount of -75 no text is passed, and RegistraLato works it out itself.
    const bool senzaMeno =
        !StradePrecedenti::attive && (proprio.isEmpty() || proprio.constData()[0] != QLatin1Char('-'));
    return RegistraLato(this,
                        tabConti,
                        mov.contoAvere,
                        importo,
                        importoDivisa,
                        aggiungi,
                        modo,
                        false,
                        senzaMeno ? &proprio : nullptr);
}

bool ContDoppia::RegistraContoIva(const TipoMovDoppia &mov, bool aggiungi, int modo)
{
    QString importo, importoDivisa;
    if (!mov.GetImportiContoIva(importo, importoDivisa))
        return false;
    // Posted as a full account side, so this amount enters the class totals and the difference
    // too.
    return RegistraLato(
        this, tabConti, mov.contoIva, importo, importoDivisa, aggiungi, modo, false);
}

bool ContDoppia::RegistraCc1(const TipoMovDoppia &mov, bool aggiungi, int modo)
{
    QString importo, importoDivisa;
    if (!mov.GetImportiCc1(importo, importoDivisa))
        return false;
    // The last argument marks a cost centre: the amount goes to its own row only, because the
    // class totals and the difference count just the account sides.
    return RegistraLato(this, tabConti, mov.cc1, importo, importoDivisa, aggiungi, modo, true);
}

bool ContDoppia::RegistraCc2(const TipoMovDoppia &mov, bool aggiungi, int modo)
{
    QString importo, importoDivisa;
    if (!mov.GetImportiCc2(importo, importoDivisa))
        return false;
    return RegistraLato(this, tabConti, mov.cc2, importo, importoDivisa, aggiungi, modo, true);
}

bool ContDoppia::RegistraCc3(const TipoMovDoppia &mov, bool aggiungi, int modo)
{
    QString importo, importoDivisa;
    if (!mov.GetImportiCc3(importo, importoDivisa))
        return false;
    return RegistraLato(this, tabConti, mov.cc3, importo, importoDivisa, aggiungi, modo, true);
}

// Gives accounts, transactions and budget rows the currency fields they would have if everything
// were in the basic currency. Balances in currency are not filled here.
bool ContDoppia::ConvertiInMultiDivisa()
{
    const QString &base = datiBaseConta.divisaBase;
    if (tabConti != nullptr) {
        RigaList &righe = tabConti->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            // Only rows with an account number get a currency, since LeggiConto flags one that has
            // neither account nor group.
            if (!riga.CampoDatiGetRef(CampiConti::Account).isEmpty())
                riga.CampoDatiSetString(CampiConti::Currency, base);
            // From here on Opening is derived from OpeningCurrency, so its value has to be carried
            // over or the next recalculation would empty it.
            riga.CampoDatiSetString(CampiConti::OpeningCurrency, riga.CampoDatiGetString(CampiConti::Opening));
        }
        tabConti->SetModificato(true);
    }
    for (KDTabDati *tabella : {tabMovimenti, tabBudget}) {
        if (tabella == nullptr)
            continue;
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            // Rows without an amount are left without a currency and rate.
            if (riga.CampoDatiGetRef(CampiMovDoppia::Amount).isEmpty())
                continue;
            riga.CampoDatiSetString(CampiMovDoppia::ExchangeCurrency, base);
            riga.CampoDatiSetString(CampiMovDoppia::ExchangeRate, QStringLiteral("1.00"));
            // In the basic currency both amounts are the same, which is what the rate of 1.00
            // says.
            riga.CampoDatiSetString(CampiMovDoppia::AmountCurrency, riga.CampoDatiGetString(CampiMovDoppia::Amount));
        }
        tabella->SetModificato(true);
    }
    if (tabBudget != nullptr) {
        RigaList &righe = tabBudget->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetRef(kBudgetFormula).isEmpty())
                continue;
            // The formula is moved, not duplicated: it has to be copied before the old field is
            // removed. RimuoviDatiDivisa moves it back.
            riga.CampoDatiSetString(kBudgetFormulaDivisa, riga.CampoDatiGetString(kBudgetFormula));
            riga.CampoDatiRemove(kBudgetFormula);
        }
    }
    return true;
}

// Removes the currency fields from the stored rows; Opening and Balance of the accounts are not
// among the fields cleared.
bool ContDoppia::RimuoviDatiDivisa()
{
    // The accounts for exchange profits and losses have no use without currencies.
    datiBaseConta.contoUtiliDiCambio.clear();
    datiBaseConta.contoPerditeDiCambio.clear();
    SvuotaCampi(tabConti,
                std::initializer_list<int>{CampiConti::Currency,
                                           CampiConti::OpeningCurrency,
                                           CampiConti::BalanceCurrency,
                                           kDivisaCampi1054,
                                           kDivisaCampi1053,
                                           kDivisaCampi1058});
    SvuotaCampi(tabMovimenti, kCampiDivisaMov);
    if (tabBudget != nullptr) {
        // The budget is not passed to SvuotaCampi, because each row's formula has to be rescued
        // before its currency fields go.
        RigaList &righe = tabBudget->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            // An empty formula in currency must not replace a plain formula the row may already
            // have.
            if (!riga.CampoDatiGetRef(kBudgetFormulaDivisa).isEmpty())
                riga.CampoDatiSetString(kBudgetFormula,
                                        riga.CampoDatiGetString(kBudgetFormulaDivisa));
            riga.CampoDatiRemove(kBudgetFormulaDivisa);
            for (const int ncd : kCampiDivisaMov)
                riga.CampoDatiRemove(ncd);
        }
        tabBudget->SetModificato(true);
    }
    return true;
}
