/*
 * Builds account cards, the rows of one account, group or class with balances and totals, and puts
 * them into a table. CreaSchedaConto prepares the table and heading, has AccountingCalc make the
 * rows from the journal, fills the card columns, adds the totals and moves the rows in. Rows of
 * the period may be completed in parallel parts while they are made; the others are completed
 * afterwards in order. CreaSchedeConti runs this for each account of a list in a working table and
 * gathers the cards in tabSchedaConto. The parameters also carry a result back:
 * lastIsConMovimento, reset by PreparaSchedaConto before each card.
 */
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/lavoroparallelo.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using J = JournalTransactions;

// Columns of the account-card table.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kQuantita = 1035;
constexpr int kContropartita = 1355;
constexpr int kContropartitaDes = 1358;
constexpr int kContoSelezionato = 1364;
constexpr int kDare = 1360;
constexpr int kAvere = 1361;
constexpr int kSaldo = 1362;
constexpr int kDareDivisa = 1375;
constexpr int kAvereDivisa = 1376;
constexpr int kSaldoDivisa = 1377;
constexpr int kDareDivisa2 = 1378;
constexpr int kAvereDivisa2 = 1379;
constexpr int kSaldoDivisa2 = 1380;
// Without double entry these three columns take the place of kDare, kAvere and kSaldo.
constexpr int kEntrate = 1351;
constexpr int kUscite = 1352;
constexpr int kSaldoEntrateUscite = 1353;
// The card columns a row may receive: description, date, balance, selected
// account, debit and credit; the contra account and its description in
// double entry; with currencies the balance, debit and credit in the
// account's currency, and in the second currency where there is one. A row
// gets room for these once: the room left over goes when the row is made
// tight, but as a hole in the heap beside it.
int CampiSchedaRiga(bool doppia, bool divise, bool divisa2)
{
    // Double entry with currencies and a second currency gives 6 + 2 + 3 + 3 = 14; without double
    // entry it is 6. A second currency counts only together with currencies.
    return 6 + (doppia ? 2 : 0) + (divise ? 3 : 0) + (divise && divisa2 ? 3 : 0);
}

// Columns of the accounts, categories and totals tables.
constexpr int kGruppo = 1010;

// Card rows compacted side by side from this many on, in parts of as many.
constexpr int kRigheCompatta = 4096;

// Print codes and section fields of the card rows.
constexpr int kCodiceStampa = 3;
constexpr int kTitoloSezione = 903;
constexpr int kIntestazioniSezione = 904;
constexpr int kLineeMinimeSezione = 905;
const char *const kNoPrint = "NOPRINT";
const char *const kSectionHeader = "SECTION_HEADER";
const char *const kNoIntColSez = "NO_INTCOLSEZ";

// Table properties.
constexpr int kProprietaConto = 10;
constexpr int kProprietaPeriodo = 17;

constexpr int kStileGrassetto = 1024;

// What a card is made for.
enum class TipoScheda { Conto, Gruppo, GruppoCategorie, ClasseBase, Sconosciuto };

// Splits a card code into its kind and bare key: "Gr=10" gives Gruppo and "10". "GrC=" does not
// begin with "Gr=", so the order of the prefixes does not matter.
TipoScheda Classifica(const QString &conto, QString &chiave)
{
    static const struct
    {
        const char *prefisso;
        TipoScheda tipo;
    } kPrefissi[] = {
        {"Gr=", TipoScheda::Gruppo},
        {"GrC=", TipoScheda::GruppoCategorie},
        {"BClass=", TipoScheda::ClasseBase},
    };
    for (const auto &p : kPrefissi) {
        const QString prefisso = QString::fromLatin1(p.prefisso);
        if (conto.startsWith(prefisso)) {
            chiave = conto.mid(prefisso.size());
            return p.tipo;
        }
    }
    chiave = conto;
    const int tipo = GetTipoContoDaCodice(conto);
    // Kinds outside this range become Sconosciuto, with the whole text as key; the heading then
    // tells an empty code from one that was not found.
    if (tipo >= CODICE_CONTO && tipo <= CODICE_SEGMENTO)
        return TipoScheda::Conto;
    return TipoScheda::Sconosciuto;
}

// The row's kind, on which the card is built: 1 and 2 carry a balance and a date, 3 carries
// amounts, 6 is the row that closes the card. A missing kind reads as 0 and matches none of them.
int Operazione(const TipoRiga &riga)
{
    return riga.CampoDatiGetRef(J::J_OPERATION_TYPE).toInt();
}

// The row of the table whose field holds the text, or -1.
int RigaCon(const KDTabDati *tabella, int ncd, const QString &testo)
{
    int indice = -1;
    // An empty text is refused before the search, so it cannot match a row whose field is blank.
    if (tabella == nullptr || testo.isEmpty() || !tabella->GetRighe().TrovaRiga(ncd, testo, indice))
        return -1;
    return indice;
}

// Gives an empty text for a missing table or an invalid row, so callers need no test of their own
// before adding it to a title.
QString Campo(const KDTabDati *tabella, int riga, int ncd)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(riga))
        return QString();
    return tabella->GetRighe().At(riga).CampoDatiGetString(ncd);
}

// Sets the second header line of the column in every view and announces it.
void ImpostaIntestazione2(KDTabDati *tabella, int ncd, const QString &testo)
{
    if (!tabella->NcdExist(ncd))
        return;
    // Compares through a reference first; the view list is copied and set again only when some
    // view shows another text.
    const ListaViste &attuali = tabella->GetListaViste();
    bool uguali = attuali.GetCampi().GetColonnaByNcd(ncd).GetIntestazione2() == testo;
    for (int i = 0; uguali && i < attuali.Count(); ++i) {
        const TipoColonna colonna = attuali.GetVistaAt(i).GetColonnaByNcd(ncd);
        // A view without this column returns a column with a different number, which counts as
        // equal because there is nothing to change in it.
        uguali = colonna.GetNrCampoDati() != ncd || colonna.GetIntestazione2() == testo;
    }
    if (uguali)
        return;
    ListaViste viste = tabella->GetListaViste();
    viste.SetAttributo2Colonna(ncd, testo);
    tabella->SetListaViste(viste);
    // Looked up after the new list is set, as the position must be that of the current view. It is
    // negative when that view does not show the column.
    const int posizione = tabella->GetListaViste().GetVista().GetPosByNcd(ncd);
    if (posizione >= 0)
        tabella->NotifyViewHeaderDataChanged(Qt::Horizontal, posizione);
}

// Sets the card column unless the row reads that text there already, as a
// journal row's field of the same number: the card row then keeps no copy.
void ImpostaCampo(TipoRiga &riga, int ncd, const QString &testo)
{
    if (!riga.campiDati.IsValoreUguale(ncd, testo))
        riga.CampoDatiSetString(ncd, testo);
}

// Gives the row's fields back the room kept for them: they go to a tight
// block of their own and the larger one is freed whole. Shrunk in place
// instead, the block would leave its tail in the heap of the thread that
// made the row, a piece too small for anything but a block of its own size,
// which nothing there asks for: a card's worth of them in each thread.
void CompattaRiga(TipoRiga &riga)
{
    ContCampo &campi = riga.campiDati;
    // Held here a moment, the block is copied, not shrunk.
    const ContCampo tenuta(campi);
    campi.Compatta();
}

// CompattaRiga of each row, side by side.
void CompattaRighe(RigaList &righe)
{
    LavoroParallelo::PerIntervalli(int(righe.righe.size()),
                                   LavoroParallelo::Minimo(kRigheCompatta),
                                   [&righe](int, int inizio, int fine) {
                                       // Each part handles the rows from inizio up to but not
                                       // including fine, so no lock is needed around the rows.
                                       for (int i = inizio; i < fine; ++i)
                                           CompattaRiga(*righe.righe[size_t(i)]);
                                   });
}

// Replaces the main rows of the table by moving them in; the views reset once.
void SostituisciRighe(KDTabDati *tabella, RigaList &&righe)
{
    tabella->NotifyViewBeginResetTable();
    // The list may have been built apart from any table, so it gets the id of the main rows before
    // it takes their place.
    righe.idLista = RigaList::IdListaBase;
    tabella->GetRigaList(RigaList::IdListaBase) = std::move(righe);
    tabella->NotifyViewEndResetTable();
    tabella->SetModificato(true);
}

} // namespace

// Fills the table with the card of params.csConto and returns the same table. The params are
// changed too: the sort column may be filled in, and lastIsConMovimento tells whether the card has
// a movement.
KDTabDati *ContBase::CreaSchedaConto(SchedaConto_Parametri &params, KDTabDati *tabella)
{
    if (tabella == nullptr)
        return tabella;
    const bool doppia = IsContDoppia();
    // The account currency columns exist only for double entry, even when the multi-currency
    // setting is on.
    const bool divise = doppia && datiBaseConta.conMultiDivisa;
    const int colDare = doppia ? kDare : kEntrate;
    const int colAvere = doppia ? kAvere : kUscite;
    const int colSaldo = doppia ? kSaldo : kSaldoEntrateUscite;
    const int campiScheda = CampiSchedaRiga(doppia, divise, !datiBaseConta.divisa2.isEmpty());

    JournalTransactionsParam paramJournal = JournalTransactionsParam::ParametriCompleti();
    // The journal gets the period only as its budget period; the limits of the card itself are set
    // through richiesta below.
    paramJournal.periodoBudget = params.periodo;
    const QSharedPointer<JournalTransactions> journal = GetJournal(paramJournal);

    tabella->NotifyViewBeginResetTable();
    // Has to come before richiesta is filled, since it can set the sort column copied there, and
    // it clears lastIsConMovimento, which this method only ever raises.
    PreparaSchedaConto(params, tabella);
    // Frees the previous card before the new one is calculated, so the two are not in memory
    // together.
    tabella->GetRigaList(RigaList::IdListaBase).ClearRighe();
    AggiornaIntestazioneScheda(params, tabella);

    AccountingCalcParam richiesta;
    richiesta.originType = params.originType;
    richiesta.filter = params.csConto;
    richiesta.setPeriod(params.periodo.GetDataInizio(), params.periodo.GetDataFine());
    richiesta.sortColumn = params.periodo.ncdCampoPerSort;
    richiesta.addOpening = true;
    richiesta.addTotals = true;
    // The same number that completa reserves, so a row made on the journal's fields already has
    // its room and completa can leave it alone.
    richiesta.campiRiservati = campiScheda;

    // The card columns of a row from its journal fields; true when the row
    // has a movement. Few contra-account texts repeat over many rows: each
    // is made once for the rows that share parentesi and shared by them.
    const QString tutti = GetCodiceTutti();
    const auto completa = [&](TipoRiga &riga, QHash<QString, QString> &parentesi) {
        const auto traParentesi = [&parentesi](const QString &conto) {
            auto it = parentesi.find(conto);
            if (it == parentesi.end())
                it = parentesi.insert(conto, QLatin1Char('[') + conto + QLatin1Char(']'));
            return it.value();
        };
        const int tipo = Operazione(riga);
        // Room for the card columns, so the row does not grow field by field;
        // a row on the journal's fields has it already.
        if (!riga.campiDati.HasBase())
            riga.campiDati.Riserva(riga.campiDati.Count() + campiScheda);
        ImpostaCampo(riga, kDescrizione, riga.CampoDatiGetString(J::J_DESCRIPTION));
        if (tipo == 1 || tipo == 2 || tipo == 6)
            ImpostaCampo(riga, kData, riga.CampoDatiGetString(J::J_DATE));
        if (tipo == 1 || tipo == 2 || tipo == 3 || tipo == 6) {
            ImpostaCampo(riga, colSaldo, riga.CampoDatiGetString(J::J_BALANCE));
            if (divise)
                ImpostaCampo(
                    riga, kSaldoDivisa, riga.CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY));
        }
        if (tipo == 3 || tipo == 6) {
            QString selezionato = riga.CampoDatiGetString(J::J_ACCOUNT_COMPLETE);
            // The complete account code is preferred; the plain account stands in when there is
            // none.
            if (selezionato.isEmpty())
                selezionato = riga.CampoDatiGetString(J::J_ACCOUNT);
            ImpostaCampo(riga, kContoSelezionato, selezionato);
            QString contropartita = riga.CampoDatiGetString(J::J_CONTRA_ACCOUNT);
            const int tipoContropartita = riga.CampoDatiGetRef(J::J_CONTRA_ACCOUNT_TYPE).toInt();
            // The contra account is shown in brackets, "1000" as "[1000]", unless it already
            // starts with one.
            if (tipoContropartita == 4) {
                if (!contropartita.startsWith(QLatin1Char('[')))
                    contropartita = traParentesi(contropartita);
            } else if (tipoContropartita == 2) {
                // The row has no single contra account to show, so the common code replaces it.
                // The description is removed before kContropartitaDes is filled from it below.
                contropartita = tutti;
                if (doppia)
                    riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT_DES);
            }
            if (doppia) {
                ImpostaCampo(riga, kContropartita, contropartita);
                ImpostaCampo(
                    riga, kContropartitaDes, riga.CampoDatiGetString(J::J_CONTRA_ACCOUNT_DES));
            }
            ImpostaCampo(riga, colDare, riga.CampoDatiGetString(J::J_DEBIT_AMOUNT));
            ImpostaCampo(riga, colAvere, riga.CampoDatiGetString(J::J_CREDIT_AMOUNT));
            if (divise) {
                ImpostaCampo(
                    riga, kDareDivisa, riga.CampoDatiGetString(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY));
                ImpostaCampo(riga,
                             kAvereDivisa,
                             riga.CampoDatiGetString(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY));
            }
        }
        // A closing row of kind 6 does not count as a movement. An opening or carried balance
        // does, provided its text is not empty.
        return (tipo == 1 || tipo == 2 || tipo == 3)
               && !riga.CampoDatiGetRef(J::J_BALANCE).isEmpty();
    };

    // The rows of the period made side by side are completed in the part
    // that makes them, each right after it is made, and made tight there
    // unless the second currency still adds to every row: the block kept for
    // a row's fields is freed in time for the next row to take it.
    const bool conDivisa2 = divise && !datiBaseConta.divisa2.isEmpty();
    // The period rows are one run of the card's rows, cut into parts: the
    // parts together completed the rows from primo to fine.
    struct Completate
    {
        // Taken only when a part ends and adds its figures; while rows are being completed the
        // parts share nothing that changes here.
        std::mutex mutex;
        // With no parts run, primo stays above any row index, so perAltre goes through all the
        // rows.
        int primo = std::numeric_limits<int>::max();
        int fine = 0;
        int righe = 0;
        bool conMovimento = false;
    } completate;
    // Called to get a finisher for a part; the function it returns is then called with each row of
    // that part and its index.
    richiesta.rowFinisher = [&]() -> std::function<void(int, TipoRiga &)> {
        // A part's own contra-account texts; its rows and whether one has a
        // movement are handed over when it ends.
        struct Parte
        {
            explicit Parte(Completate &dove)
                : completate(dove)
            {}
            ~Parte()
            {
                // A part that received no rows must not hand over its -1 as the first index.
                if (primo < 0)
                    return;
                const std::lock_guard<std::mutex> guardia(completate.mutex);
                completate.primo = std::min(completate.primo, primo);
                // fine is one past the last row. Parts over rows 3 to 5 and 6 to 9 give primo 3,
                // fine 10 and righe 3 + 4 = 7, equal to fine - primo.
                completate.fine = std::max(completate.fine, ultimo + 1);
                completate.righe += ultimo + 1 - primo;
                completate.conMovimento = completate.conMovimento || movimento;
            }
            Parte(const Parte &) = delete;
            Parte &operator=(const Parte &) = delete;

            Completate &completate;
            QHash<QString, QString> parentesi;
            int primo = -1;
            int ultimo = -1;
            bool movimento = false;
        };
        // std::function needs something it can copy and Parte cannot be copied, so it is held by a
        // shared pointer. When the last copy of the finisher goes, the destructor adds the part's
        // figures to completate.
        const auto parte = std::make_shared<Parte>(completate);
        return [&completa, conDivisa2, parte](int indice, TipoRiga &riga) {
            if (parte->primo < 0)
                parte->primo = indice;
            // Takes the rows of a part to arrive in rising order without gaps; the count in the
            // destructor is worked out from the first and last index.
            parte->ultimo = indice;
            // completa stands before || so that it runs for each row, also after a movement has
            // been found.
            parte->movimento = completa(riga, parte->parentesi) || parte->movimento;
            if (!conDivisa2)
                CompattaRiga(riga);
        };
    };
    // From here on completate is read without the lock. That requires accountCard to have released
    // all finishers before returning, as the parts hand over their results only when destroyed.
    RigaList righe = AccountingCalc(journal).accountCard(richiesta);
    // The completed rows must form one unbroken run, or perAltre would jump over rows that nobody
    // has completed.
    Q_ASSERT(completate.righe == 0 || completate.fine - completate.primo == completate.righe);
    // The other rows, one by one, in order.
    const auto perAltre = [&righe, &completate](const auto &fai) {
        for (int i = 0; i < righe.Count(); ++i) {
            // Jumps over the run already completed: with primo 3 and fine 10 the index becomes 9
            // and the loop goes on at 10.
            if (i == completate.primo)
                i = completate.fine - 1;
            else
                fai(righe.At(i));
        }
    };
    QHash<QString, QString> parentesi;
    bool conMovimento = completate.conMovimento;
    // The opening and closing rows usually end up here; with no parallel parts the whole card
    // does. The call again precedes || so that no row is missed.
    perAltre([&](TipoRiga &riga) { conMovimento = completa(riga, parentesi) || conMovimento; });
    if (conMovimento)
        params.lastIsConMovimento = true;

    // Comes before the totals, because TotaliScheda adds up kDareDivisa2 and kAvereDivisa2 from
    // the rows.
    if (divise)
        CalcolaDivisa2Scheda(righe);
    if (!righe.IsEmpty())
        TotaliScheda(params, righe, tabella);
    // The rows are complete: each gives back the room kept for its fields
    // now, so no card's spare room outlives it.
    if (conDivisa2)
        CompattaRighe(righe);
    else
        perAltre(CompattaRiga);
    // The rows are moved, not copied; righe must not be used after this.
    SostituisciRighe(tabella, std::move(righe));
    tabella->NotifyViewEndResetTable();
    return tabella;
}

KDTabDati *ContBase::CreaSchedaContoTabella(SchedaConto_Parametri &params)
{
    return CreaSchedaConto(params, tabSchedaConto);
}

// Puts the parameters and tables in the state a new card starts from. Runs before the heading and
// the calculation, for the working table as well as for tabSchedaConto.
void ContBase::PreparaSchedaConto(SchedaConto_Parametri &params, KDTabDati *tabella)
{
    // A period without a sort column, marked by 0, is applied to the date of the transactions. A
    // column already chosen is kept.
    if (params.periodo.periodoSpecificato && params.periodo.ncdCampoPerSort == 0)
        params.periodo.ncdCampoPerSort = DatiSelezionaPeriodo::CampoDataMovimenti;
    params.lastIsConMovimento = false;
    // Only a budget card names the budget as its source table; other origins, projection included,
    // name the transactions.
    if (tabella != nullptr)
        tabella->SetTabellaOrigine(params.originType == SchedaConto_Parametri::OrigineBudget
                                       ? ID_TAB_BUDGET
                                       : ID_TAB_MOVIMENTI);
    // Drops the undo steps of tabSchedaConto, whichever table is being prepared: its rows are
    // replaced whole, outside the undo history.
    if (tabSchedaConto != nullptr && GetCartella() != nullptr) {
        if (StoriaUndo *storia = GetCartella()->GetStoriaUndo())
            storia->RimuoviDataUnit(tabSchedaConto);
    }
    // The key indexes are refreshed here, before TrovaConto looks up the account for the heading
    // and for the balance check.
    for (KDTabDati *chiavi : {tabConti, tabCategorie, tabCodiciIva}) {
        if (chiavi != nullptr)
            chiavi->AggiornaIndiciChiave(false);
    }
}

void ContBase::CalcolaDivisa2Scheda(RigaList &righe)
{
    // Without a second currency, or when PreparaDivisa2Scheda returns false, the rows stay as they
    // are.
    if (datiBaseConta.divisa2.isEmpty() || !PreparaDivisa2Scheda())
        return;
    CArrotonda arrotonda2 = datiBaseConta.arrotondaDivisa2;
    if (GetCartella() != nullptr)
        arrotonda2.SetMode(GetCartella()->GetParametri().arrotonda.GetMode());

    // Carried from row to row, so the rows must be in card order. Kinds 1 and 2 set it anew, kind
    // 3 adds the debit and takes off the credit, kind 6 repeats it. From 100, a debit of 30 and a
    // credit of 50 lead to 80.
    QString saldo;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString divisa = riga.CampoDatiGetString(J::J_ACCOUNT_CURRENCY);
        QString convertito;
        switch (Operazione(riga)) {
        case 1:
        case 2:
            ConvertiDivisa2Scheda(divisa,
                                  riga.CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY),
                                  riga.CampoDatiGetString(J::J_BALANCE),
                                  saldo);
            riga.CampoDatiSetString(kSaldoDivisa2, saldo);
            break;
        case 3: {
            CDecimal somma(saldo);
            ConvertiDivisa2Scheda(divisa,
                                  riga.CampoDatiGetString(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY),
                                  riga.CampoDatiGetString(J::J_DEBIT_AMOUNT),
                                  convertito);
            riga.CampoDatiSetString(kDareDivisa2, convertito);
            somma += CDecimal(convertito);
            ConvertiDivisa2Scheda(divisa,
                                  riga.CampoDatiGetString(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY),
                                  riga.CampoDatiGetString(J::J_CREDIT_AMOUNT),
                                  convertito);
            riga.CampoDatiSetString(kAvereDivisa2, convertito);
            somma -= CDecimal(convertito);
            saldo = somma.GetAsQString(arrotonda2);
            riga.CampoDatiSetString(kSaldoDivisa2, saldo);
            break;
        }
        case 6:
            riga.CampoDatiSetString(kSaldoDivisa2, saldo);
            break;
        default:
            break;
        }
    }
}

bool ContBase::PreparaDivisa2Scheda()
{
    return false;
}

bool ContBase::ConvertiDivisa2Scheda(const QString &,
                                     const QString &,
                                     const QString &,
                                     QString &risultato) const
{
    risultato.clear();
    return false;
}

// Adds up the columns the calculation does not total, writes the sums into the last row, then
// compares the closing balance with the one in the accounts table. A difference is reported and
// does not stop the card.
void ContBase::TotaliScheda(const SchedaConto_Parametri &params,
                            RigaList &righe,
                            KDTabDati *tabella)
{
    if (righe.IsEmpty() || tabella == nullptr)
        return;
    const bool divise = IsContDoppia() && datiBaseConta.conMultiDivisa;

    struct Totale
    {
        int ncd;
        CArrotonda arrotonda;
        CDecimal somma;
    };
    QVector<Totale> totali;
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        // Of the user's own columns only those of type amount are totalled, each with the rounding
        // of its own definition.
        if (ncd >= Vista::NcdUtenteMin && ncd <= Vista::NcdUtenteMax
            && colonna.GetTipoCampo() == TipoDefCampo::IMPORTO)
            totali.append({ncd, colonna.GetDefCampo().arrotondamento, CDecimal()});
    }
    // Without its column a quantity has no rounding to be totalled in.
    if (tabella->NcdExist(kQuantita))
        totali.append({kQuantita,
                       tabella->GetColonnaByNcd(kQuantita).GetDefCampo().arrotondamento,
                       CDecimal()});
    if (divise) {
        CArrotonda arrotonda2 = datiBaseConta.arrotondaDivisa2;
        if (GetCartella() != nullptr)
            arrotonda2.SetMode(GetCartella()->GetParametri().arrotonda.GetMode());
        totali.append({kDareDivisa2, arrotonda2, CDecimal()});
        totali.append({kAvereDivisa2, arrotonda2, CDecimal()});
    }

    {
        WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), righe.Count());
        for (int i = 0; i < righe.Count(); ++i) {
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
            const TipoRiga &riga = righe.At(i);
            // The last row is read as well, so its fields in these columns must still be empty
            // when this runs. A second pass over the same rows would turn a total of 50 into 100.
            for (Totale &totale : totali) {
                const QString &valore = riga.CampoDatiGetRef(totale.ncd);
                if (!valore.isEmpty())
                    totale.somma += CDecimal(valore);
            }
        }
    }
    TipoRiga &ultima = righe.At(righe.Count() - 1);
    // Sums are kept unrounded while adding; the column's rounding is applied once, when the total
    // is written.
    for (const Totale &totale : totali)
        ultima.CampoDatiSetDecimal(totale.ncd, totale.somma, totale.arrotonda, 0);

    // The card's balance must be the account's, unless a period cuts it.
    const int tipoConto = GetTipoContoDaCodice(params.csConto);
    // Only a card of an account or segment over the whole time can be compared, and only if its
    // last row is the closing one.
    if (tipoConto < CODICE_CONTO || tipoConto > CODICE_SEGMENTO || params.periodo.periodoSpecificato
        || Operazione(ultima) != 6)
        return;
    int idTabella = 0;
    int rigaConto = -1;
    if (!TrovaConto(params.csConto, idTabella, rigaConto) || rigaConto < 0)
        return;
    KDTabDati *tabellaConti = GetTabellaConti(idTabella);
    if (tabellaConti == nullptr || !tabellaConti->GetRighe().IsIndiceValido(rigaConto))
        return;
    const TipoRiga &conto = tabellaConti->GetRighe().At(rigaConto);

    const auto segnala = [&] {
        // The same flag the rename code raises to have the whole file recalculated. The message is
        // tied to the account's row, so the user can find it.
        datiBaseConta.codiciIvaModificati = true;
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            messaggi->AggiungiMsgRigaTipo2(
                ContaMsg(ContaMsg::SALCOSCHEDADIVERSO).Arg(shortcutText(1)),
                params.csConto,
                tabellaConti,
                rigaConto);
        }
    };
    // Compared as amounts: an empty balance and a zero one agree.
    const auto diversi = [](const QString &a, const QString &b) {
        // Equal texts settle it without a conversion; otherwise "" and "0.00" both become zero and
        // agree.
        return a != b && CDecimal(a) != CDecimal(b);
    };
    const QString saldoScheda = ultima.CampoDatiGetString(J::J_BALANCE);
    if (params.originType == SchedaConto_Parametri::OrigineMovimenti) {
        if (diversi(saldoScheda, conto.CampoDatiGetString(CampiConti::Balance)))
            segnala();
        // The balance in account currency is checked for accounts but not for segments. It can
        // raise a second message for the same card.
        if (datiBaseConta.conMultiDivisa && tipoConto != CODICE_SEGMENTO
            && diversi(ultima.CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY),
                       conto.CampoDatiGetString(CampiConti::BalanceCurrency)))
            segnala();
    } else if (params.originType == SchedaConto_Parametri::OrigineBudget) {
        // The budget balance is compared only when the closing row is dated at the end of the
        // accounting period, since an earlier closing date covers less than the account's figure.
        if (diversi(saldoScheda, conto.CampoDatiGetString(CampiConti::Budget))
            && ultima.CampoDatiGetRef(J::J_DATE) == datiBaseConta.dataFine)
            segnala();
    }
}

// Puts the cards of several accounts one after another into tabSchedaConto. Each card is built in
// a temporary table of the same kind, so those already collected are not overwritten.
KDTabDati *ContBase::CreaSchedeConti(const SchedaConto_Parametri &parametri)
{
    if (tabSchedaConto == nullptr || GetCartella() == nullptr)
        return tabSchedaConto;
    // A copy, because the list is sorted and csConto changes with each card; the caller's
    // parameters stay as they were.
    SchedaConto_Parametri params(parametri);

    // Both rows are templates made once and appended as often as needed; only the title texts of
    // sezione change between cards.
    TipoRiga separatore;
    separatore.CampoDatiSetString(kCodiceStampa, QString::fromLatin1(kNoPrint));
    separatore.tipoRiga = 2;
    separatore.protezione = 1;
    TipoRiga sezione;
    sezione.CampoDatiSetString(kCodiceStampa, QString::fromLatin1(kSectionHeader));
    sezione.tipoRiga = 2;
    sezione.protezione = 1;
    sezione.stile = kStileGrassetto;
    if (params.lineeMinSez != 0)
        sezione.CampoDatiSetString(kLineeMinimeSezione, QString::number(params.lineeMinSez));
    if (!params.stIntColSez)
        sezione.CampoDatiSetString(kIntestazioniSezione, QString::fromLatin1(kNoIntColSez));
    sezione.interruzionePagina = params.conFinePagina;

    if (params.ordinaAlfabetico)
        params.listaConti.OrdinaPerConto();
    else
        params.listaConti.OrdinaPerPosizione();
    const ListaContCampo &voci = params.listaConti.lista;
    // With at most one entry in the list no section title is added, and the card is kept even
    // without movements.
    const bool singole = voci.Count() <= 1;

    KDTabDati *temporanea = TabelleCartella::AggiungiTabDati(*GetCartella(), ID_TAB_SCHEDACONTO);
    // This test precedes the emptying of tabSchedaConto, so a failure here leaves the previous
    // card in place.
    if (temporanea == nullptr)
        return tabSchedaConto;
    // The collected cards replace the table's rows whatever happens below:
    // the previous card goes now, not once the new ones stand beside it.
    SostituisciRighe(tabSchedaConto, RigaList());

    QStringList conti;
    // A typed account text takes the place of the list and counts as one account, while singole
    // still follows the length of the list.
    if (params.usaTestoInputConti) {
        conti.append(params.csTestoInputConti);
    } else {
        for (int i = 0; i < voci.Count(); ++i)
            conti.append(voci.At(i).GetValore(1));
    }

    RigaList raccolte;
    {
        WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), voci.Count());
        bool prima = true;
        for (const QString &conto : conti) {
            if (WaitTool *tool = attesa.GetWaitTool()) {
                // Cancelling ends the loop but not the method: the cards finished so far are still
                // shown.
                if (!tool->Step() || tool->IsCanceled())
                    break;
            }
            params.csConto = conto;
            CreaSchedaConto(params, temporanea);
            // An account without movements is left out when several are listed and the user did
            // not ask for such cards. The answer comes from the CreaSchedaConto call just above.
            if (!params.ancheSenzaMovimento && !singole && !params.lastIsConMovimento)
                continue;
            // The separator goes between cards only. If the first of three accounts is left out,
            // prima is still true at the second, and a single separator comes before the third.
            if (!prima)
                raccolte.AppendRiga(separatore, true);
            prima = false;
            const ListaViste &viste = temporanea->GetListaViste();
            // Read after CreaSchedaConto, which has just set the titles for this account. The
            // table's heading serves when there is no view.
            const QString titolo = viste.Count() > 0
                                       ? viste.GetVistaAt(0).GetDefStampa().csIntestTab1
                                       : temporanea->GetIntestazioneONome();
            sezione.CampoDatiSetString(kDescrizione, titolo);
            sezione.CampoDatiSetString(kTitoloSezione, titolo);
            if (!singole)
                raccolte.AppendRiga(sezione, true);
            // The card's rows move over: the next card replaces them in the
            // working table anyway.
            auto &righeScheda = temporanea->GetRigaList(RigaList::IdListaBase).righe;
            raccolte.righe.reserve(raccolte.righe.size() + righeScheda.size());
            for (auto &riga : righeScheda) {
                // Rows of different cards can carry the same ids, so each takes a new one from the
                // collected list.
                riga->id = raccolte.NuovoId();
                raccolte.righe.push_back(std::move(riga));
            }
            // The moved pointers are empty now; clearing the list keeps the working table from
            // holding rows that no longer exist.
            righeScheda.clear();
        }
    }

    // CreaSchedaConto prepared only the working table in the loop, so the real table still needs
    // its source table set.
    PreparaSchedaConto(params, tabSchedaConto);
    // csConto still holds the last account of the loop. Emptied, it makes the heading below use
    // the general name of the table.
    if (!singole)
        params.csConto.clear();
    AggiornaIntestazioneScheda(params, tabSchedaConto);
    SostituisciRighe(tabSchedaConto, std::move(raccolte));
    // The working table's undo steps are removed before the table itself, so none is left pointing
    // to it. temporanea must not be used afterwards.
    if (StoriaUndo *storia = GetCartella()->GetStoriaUndo())
        storia->RimuoviDataUnit(temporanea);
    GetCartella()->RimuoviDataUnit(temporanea, false);
    return tabSchedaConto;
}

// Sets the table's heading, account property and currency headers from params, then adds the
// period. The title starts with the code as typed, prefix included, followed by what is found
// about it.
void ContBase::AggiornaIntestazioneScheda(const SchedaConto_Parametri &params, KDTabDati *tabella)
{
    if (tabella == nullptr)
        return;
    KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella != nullptr ? cartella->GetLangModule() : nullptr;
    // Texts come in the language of the file; the program's language is used when there is no
    // file.
    const auto testo = [cartella](const TextDef &definizione) {
        return cartella != nullptr ? cartella->GetTesto(definizione)
                                   : definizione.GetTextProgramma();
    };

    QString chiave;
    const TipoScheda tipo = Classifica(params.csConto, chiave);
    QString titolo = params.csConto;
    QString divisaConto;
    bool contoTrovato = false;
    switch (tipo) {
    case TipoScheda::Conto: {
        int idTabella = 0;
        int riga = -1;
        if (TrovaConto(params.csConto, idTabella, riga) && riga >= 0) {
            const KDTabDati *conti = GetTabellaConti(idTabella);
            contoTrovato = conti != nullptr;
            divisaConto = Campo(conti, riga, CampiConti::Currency);
            // The currency stands between code and description, as in "1000 USD Cash", and is left
            // out when the account has none.
            if (datiBaseConta.conMultiDivisa && !divisaConto.isEmpty())
                titolo += QLatin1Char(' ') + divisaConto;
            titolo += QLatin1Char(' ') + Campo(conti, riga, kDescrizione);
        } else {
            // An id of the kind of an account that no table holds.
            titolo +=
                QStringLiteral(" [") + testo(ContaMsg(ContaMsg::CONTONONTR)) + QLatin1Char(']');
        }
        break;
    }
    case TipoScheda::ClasseBase:
    case TipoScheda::Gruppo:
    case TipoScheda::GruppoCategorie: {
        // Classes are looked up in the totals table, groups in the accounts or the categories.
        // When the key is not found the title stays the bare code, such as "Gr=10".
        const KDTabDati *fonte = tipo == TipoScheda::ClasseBase ? tabTotali
                                 : tipo == TipoScheda::Gruppo   ? tabConti
                                                                : tabCategorie;
        const int riga = RigaCon(fonte, kGruppo, chiave);
        if (riga >= 0)
            titolo += QLatin1Char(' ') + Campo(fonte, riga, kDescrizione);
        break;
    }
    case TipoScheda::Sconosciuto:
        if (!params.csConto.isEmpty()) {
            titolo +=
                QStringLiteral(" [") + testo(ContaMsg(ContaMsg::CONTONONTR)) + QLatin1Char(']');
        } else {
            // An empty code gives the table's general name, which also mentions categories for
            // income and expense or cash book accounting.
            const int id = IsEntrateUscite() || IsLibroCassa()
                               ? ContaText::SCHEDACONTOECATEGORIE_NOMETAB
                               : ContaText::SCHEDACONTO_NOMETAB;
            titolo = ColumnTexts(ContaText(id), lingua).intestazione;
        }
        break;
    }

    if (params.originType == SchedaConto_Parametri::OrigineBudget)
        titolo = testo(ContaText(ContaText::TXT_SCHEDACONTO_BUDGET)) + QLatin1Char(' ') + titolo;
    else if (params.originType == AccountingCalcParam::OriginProjection)
        titolo =
            testo(ContaText(ContaText::TXT_SCHEDACONTO_PROJECTION)) + QLatin1Char(' ') + titolo;
    // The heading must be set afresh before ImpostaPeriodoTabella, which appends the period to
    // whatever heading it finds.
    tabella->SetIntestazione(titolo);
    tabella->SetProprieta(kProprietaConto, params.csConto);

    if (datiBaseConta.conMultiDivisa) {
        // The currency can stand in the column headers only when all rows share it, that is for a
        // single account that was found. In other cases an empty text clears the one left by an
        // earlier card.
        const bool unico = IsContDoppia() && params.listaConti.lista.Count() == 1
                           && tipo == TipoScheda::Conto && contoTrovato;
        const QString intestazione = unico ? divisaConto : QString();
        for (int ncd : {kDareDivisa, kAvereDivisa, kSaldoDivisa})
            ImpostaIntestazione2(tabella, ncd, intestazione);
    }

    // ImpostaPeriodoTabella takes a period it may change, while params is constant here, hence the
    // copy.
    DatiSelezionaPeriodo periodo = params.periodo;
    ImpostaPeriodoTabella(periodo, tabella, true);
}

void ContBase::ImpostaPeriodoTabella(DatiSelezionaPeriodo &periodo,
                                     KDTabDati *tabella,
                                     bool intestazioneColonna)
{
    if (tabella == nullptr)
        return;
    periodo.ScriviInCampi(tabella);
    // Taken before the period is added, so the views keep the plain heading as title and the
    // period as a separate second title.
    const QString intestazione = tabella->GetIntestazioneONome();
    ListaViste viste = tabella->GetListaViste();
    if (periodo.periodoSpecificato) {
        const LangModule *lingua =
            GetCartella() != nullptr ? GetCartella()->GetLangModule() : nullptr;
        QString descrizione = periodo.DescrizionePeriodo(false, lingua);
        QString abbreviata = periodo.DescrizionePeriodo(true, lingua);
        // When no description can be made, the period's own text serves as both the long and the
        // short form.
        if (descrizione.isEmpty()) {
            descrizione = periodo.GetTestoPeriodo();
            abbreviata = descrizione;
        }
        viste.SetTitoliViste(intestazione, descrizione);
        tabella->SetListaViste(viste);
        // The heading gets the short form in brackets; the view titles, the property and the
        // column header get the long one.
        tabella->SetIntestazione(intestazione + QStringLiteral(" [") + abbreviata
                                 + QLatin1Char(']'));
        tabella->SetProprieta(kProprietaPeriodo, descrizione);
        if (intestazioneColonna)
            ImpostaIntestazione2(
                tabella, kDescrizione, QStringLiteral(" [") + descrizione + QLatin1Char(']'));
    } else {
        // Without a period the texts of an earlier one are cleared from the views, the property
        // and the column header. The heading needs no change, as nothing was appended to it.
        viste.SetTitoliViste(intestazione, QString());
        tabella->SetListaViste(viste);
        tabella->SetProprieta(kProprietaPeriodo, QString());
        if (intestazioneColonna)
            ImpostaIntestazione2(tabella, kDescrizione, QString());
    }
}
