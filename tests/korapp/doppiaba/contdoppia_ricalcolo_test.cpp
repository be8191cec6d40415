/*
 * Recalculates double-entry accounting documents in full, after a command and as a deferred
 * update, and checks the figures, messages, flags and row visits that result. Most tests fill a
 * small document by hand, set the currency and account settings, run one recalculation and read
 * the stored cells back as text, where a zero result appears as an empty cell. An application
 * subclass sits between the recalculation and the real row processing, so a test can see the
 * visiting order or interrupt it at a chosen row. Further tests use a prepared two-currency
 * document with transactions, save and reopen it, and post an edit and a close while a long
 * recalculation is running.
 */
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;
using S = StoricoCambi;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;
constexpr int TOTALI = ContBase::ID_TAB_TOTALI;

// Accounts.
constexpr int GRUPPO = 1010;
constexpr int CONTO = 1011;
constexpr int CLASSE = 1013;
// Group that a row adds into, matched against GRUPPO of another row. An account with GR "A" counts
// in the row whose GRUPPO is "A", and that row can itself carry GR "BS" and pass its sum one level
// up.
constexpr int GR = 1014;
constexpr int APERTURA = 1024;
constexpr int SALDO = 1025;
constexpr int DARE = 1026;
constexpr int BUDGET = 1035;
constexpr int DIFF_BUDGET = 1036;
constexpr int DIVISA = 1050;
constexpr int APERTURA_DIVISA = 1051;
constexpr int SALDO_DIVISA = 1052;
// Balance in the account currency converted at the current rate, while SALDO keeps the amounts at
// the rates they were booked with.
constexpr int SALDO_CALCOLATO = 1053;
// SALDO minus SALDO_CALCOLATO, so a profit is negative: 1100.00 - 1200.00 = -100.00.
constexpr int DIFF_CAMBIO = 1054;
constexpr int APERTURA_DIVISA2 = 1055;
constexpr int SALDO_DIVISA2 = 1058;
// Per-account setting for the exchange difference; the value "0;0" keeps the account out of the
// revaluation.
constexpr int CONTO_DIFF_CAMBIO = 1062;

// The application with its visits of the rows recorded; it cancels the
// progress, or fails, at a chosen row.
class ContDoppiaRegistrata : public ContDoppia
{
public:
    using ContDoppia::ContDoppia;

    // Records first and acts afterwards, so the row that cancels or fails is also in the list of
    // visits. The recording is limited to the full recalculation, whereas the two trigger
    // positions are compared for any operation that reaches this method.
    bool RicalcolaRiga(const PosizioneCella &posizione) override
    {
        if (posizione.operazione == OP_RICALCOLO_COMPLETO) {
            visite.emplace_back(posizione.idTabella, posizione.riga);
            // The progress is read on entry, before the row is processed. Without an installed
            // tool nothing is added, so this list can be shorter than the list of visits.
            if (WaitTool *tool = WaitTool::Instance())
                avanzamenti.push_back(tool->GetProgress());
        }
        const std::pair<int, int> qui(posizione.idTabella, posizione.riga);
        // Cancelling does not skip the row: the base method below still processes it, and it is up
        // to the calling loop to notice the cancelled progress.
        if (qui == annullaA && WaitTool::Instance() != nullptr)
            WaitTool::Instance()->Cancel();
        // A failing row returns before the base method, so it is not recalculated at all.
        if (qui == fallisciA)
            return false;
        return ContDoppia::RicalcolaRiga(posizione);
    }
    // Collapses neighbouring visits of one table into a single entry. Visits to 100, 100, 103 give
    // {100, 103}, but a return to 100 afterwards would add it again, so the result also shows that
    // each table is worked through in one go.
    std::vector<int> TabelleVisitate() const
    {
        std::vector<int> tabelle;
        for (const auto &visita : visite)
            if (tabelle.empty() || tabelle.back() != visita.first)
                tabelle.push_back(visita.first);
        return tabelle;
    }
    // Marks both caches as valid without filling them, so that a later false from CacheValide
    // shows that the tested call dropped them.
    void ImpostaCacheValide()
    {
        righeClientiFornitoriValide = true;
        mappaClientiFornitoriValida = true;
    }
    // Needs both flags, so it turns false as soon as one of the two is dropped.
    bool CacheValide() const { return righeClientiFornitoriValide && mappaClientiFornitoriValida; }

    std::vector<std::pair<int, int>> visite;
    std::vector<int> avanzamenti;
    // No row has the position {-1, -1}, so this default leaves the trigger off; the same holds for
    // fallisciA.
    std::pair<int, int> annullaA{-1, -1};
    std::pair<int, int> fallisciA{-1, -1};
};

// Factory handed to DocumentoDoppia, which makes the application through it. The cast in
// Documento::App relies on this.
ContDoppiaRegistrata *CreaRegistrata(KorCartella *cartella, const ParametriNuovaCartella &parametri)
{
    return new ContDoppiaRegistrata(cartella, parametri);
}

// A document whose application records its row visits; amounts with 2
// decimals in EUR, the exchange profit account 4900 and loss account 3900.
struct Documento : DocumentoDoppia
{
    // The number selects the kind of document and with it the tables present. In these tests 100
    // has accounts and transactions, 110 adds VAT codes, 120 is used for foreign currencies, and
    // 130 has both exchange rates and VAT codes.
    explicit Documento(int numero = 100, bool budget = false, bool items = false)
        : DocumentoDoppia(T(100, numero), budget, items, CreaRegistrata)
    {
        // The settings are written after the base constructor because the document and its
        // application exist only from then on. Rounding is set both on the document and on the
        // application data, and ArrotondaImporti in a currency document follows the latter.
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        auto &dati = app->datiBaseConta;
        dati.divisaBase = U("EUR");
        dati.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        dati.arrotondaDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        dati.contoUtiliDiCambio = U("4900");
        dati.contoPerditeDiCambio = U("3900");
    }
    ContDoppiaRegistrata *App() const { return static_cast<ContDoppiaRegistrata *>(app); }
    // The first argument chooses the key column, CONTO for an account or GRUPPO for a group, since
    // both kinds of row share one table. Returns -1 when the key is not found.
    int IndiceRiga(int ncd, const char *id) const
    {
        int riga = -1;
        if (!Tabella(CONTI)->TrovaRiga(ncd, U(id), riga))
            return -1;
        return riga;
    }
    QString Conto(const char *id, int ncd) const
    {
        const int riga = IndiceRiga(CONTO, id);
        return riga < 0 ? U("<none>") : Campo(CONTI, riga, ncd);
    }
    QString Gruppo(const char *id, int ncd) const
    {
        const int riga = IndiceRiga(GRUPPO, id);
        return riga < 0 ? U("<none>") : Campo(CONTI, riga, ncd);
    }
    // Writes straight into the stored row, as a file would hold it.
    void Scrivi(int ncdChiave, const char *id, int ncd, const char *valore)
    {
        // The row must already exist, because the index found is passed on without a check for -1.
        Tabella(CONTI)
            ->GetRigaList(RigaList::IdListaBase)
            .CampoDatiSet(IndiceRiga(ncdChiave, id), ncd, U(valore));
    }
    // GBP at 1.20 (opening 1.10), one GBP account of 1000.00 and the EUR
    // accounts of both balance-sheet sides and the exchange accounts.
    void ContiInDivisa(const char *cambio = "1.20")
    {
        // With these rates 1000.00 GBP is worth 1100.00 EUR at the opening and 1200.00 EUR at the
        // default current rate. Only the openings in account currency are entered below; the
        // recalculation derives the EUR openings from them.
        Aggiungi(ContBase::ID_TAB_CAMBI,
                 Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                       {S::CD_CAMBI_DIVISARIF, "EUR"},
                       {S::CD_CAMBI_MOLT, "-1"},
                       {S::CD_CAMBI_CAMBIO, cambio},
                       {S::CD_CAMBI_APER, "1.10"}}));
        Aggiungi(
            CONTI,
            Riga({{CONTO, "1000"}, {CLASSE, "1"}, {DIVISA, "EUR"}, {APERTURA_DIVISA, "2000.00"}}));
        Aggiungi(
            CONTI,
            Riga({{CONTO, "1010"}, {CLASSE, "1"}, {DIVISA, "GBP"}, {APERTURA_DIVISA, "1000.00"}}));
        // Chosen to balance the other openings at the opening rate: 2000.00 + 1100.00 - 3100.00 =
        // 0. Changing one of these amounts or the opening rate makes the totals over all classes
        // non-zero.
        Aggiungi(
            CONTI,
            Riga({{CONTO, "2000"}, {CLASSE, "2"}, {DIVISA, "EUR"}, {APERTURA_DIVISA, "-3100.00"}}));
        for (const char *conto : {"3000", "3900"})
            Aggiungi(CONTI, Riga({{CONTO, conto}, {CLASSE, "3"}, {DIVISA, "EUR"}}));
        for (const char *conto : {"4000", "4900"})
            Aggiungi(CONTI, Riga({{CONTO, conto}, {CLASSE, "4"}, {DIVISA, "EUR"}}));
    }
    // Two accounts under group A, A under the balance-sheet group BS.
    void ContiConGruppi()
    {
        // The openings add up to zero, 100.00 + 50.00 - 150.00, so group A shows 150.00 while BS,
        // which takes in A and account 2000, comes to nothing.
        Aggiungi(CONTI, Riga({{CONTO, "1000"}, {CLASSE, "1"}, {GR, "A"}, {APERTURA, "100.00"}}));
        Aggiungi(CONTI, Riga({{CONTO, "1010"}, {CLASSE, "1"}, {GR, "A"}, {APERTURA, "50.00"}}));
        Aggiungi(CONTI, Riga({{GRUPPO, "A"}, {GR, "BS"}}));
        Aggiungi(CONTI, Riga({{CONTO, "2000"}, {CLASSE, "2"}, {GR, "BS"}, {APERTURA, "-150.00"}}));
        Aggiungi(CONTI, Riga({{GRUPPO, "BS"}}));
    }

    // Being a member of the derived struct, it is built after the document and destroyed before
    // it. Its message list is what the tests read through Messaggi.
    StrumentiProva strumenti;
};

TEST(ContDoppiaRicalcolo, accounts_only_document_gets_balances_group_totals_and_totals)
{
    Documento doc;
    doc.ContiConGruppi();
    // Set beforehand so that the false values checked at the end can only come from the
    // recalculation.
    doc.App()->datiBaseConta.codiciIvaModificati = true;
    doc.App()->ImpostaCacheValide();

    doc.app->Ricalcola();

    EXPECT_EQ(doc.Conto("1000", SALDO), U("100.00"));
    EXPECT_EQ(doc.Conto("2000", SALDO), U("-150.00"));
    EXPECT_EQ(doc.Gruppo("A", APERTURA), U("150.00"));
    EXPECT_EQ(doc.Gruppo("A", SALDO), U("150.00"));
    // The 150.00 of group A and the -150.00 of account 2000 cancel out, and a zero sum is stored
    // as an empty text, not as "0.00". The total of classes 1 and 2 below is empty for the same
    // reason.
    EXPECT_EQ(doc.Gruppo("BS", SALDO), QString());
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE1, APERTURA), U("150.00"));
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE2, SALDO), U("-150.00"));
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSI12, SALDO), QString());
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaSaldiIniziali.IsZero());
    EXPECT_TRUE(doc.strumenti.Messaggi().isEmpty())
        << doc.strumenti.Messaggi().join(U("\n")).toStdString();
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    EXPECT_FALSE(doc.app->datiBaseConta.budgetDaRicalcolare);
    EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
    EXPECT_FALSE(doc.app->ricalcoloInCorso);
    EXPECT_FALSE(doc.App()->CacheValide());
}

TEST(ContDoppiaRicalcolo, a_second_run_gives_the_same_figures)
{
    Documento doc;
    doc.ContiConGruppi();
    // An account with an unknown class produces a message on each run. Comparing the whole list
    // after the second run shows that old messages are replaced and do not pile up.
    doc.Aggiungi(CONTI, Riga({{CONTO, "9999"}, {CLASSE, "X"}, {APERTURA, "1.00"}}));
    doc.app->Ricalcola();
    const RigaList prima = doc.Tabella(CONTI)->GetRighe();
    const QStringList messaggi = doc.strumenti.Messaggi();
    doc.app->Ricalcola();
    // The row counts must agree before the loop, which uses the same index in both lists.
    ASSERT_EQ(doc.Tabella(CONTI)->GetNumeroRighe(), prima.Count());
    for (int i = 0; i < prima.Count(); ++i)
        EXPECT_EQ(doc.Tabella(CONTI)->GetRighe().At(i).GetCampiDati(), prima.At(i).GetCampiDati())
            << "row " << i;
    EXPECT_EQ(doc.strumenti.Messaggi(), messaggi);
    // The unknown class marks the row as an error.
    EXPECT_EQ(doc.Tabella(CONTI)->GetMarcatoreRiga(doc.IndiceRiga(CONTO, "9999")), 2);
}

TEST(ContDoppiaRicalcolo, budget_difference_only_where_a_budget_exists)
{
    Documento doc;
    doc.ContiConGruppi();
    doc.app->Ricalcola();
    for (int i = 0; i < doc.Tabella(CONTI)->GetNumeroRighe(); ++i)
        EXPECT_EQ(doc.Campo(CONTI, i, DIFF_BUDGET), QString()) << "row " << i;

    // One budget anywhere switches the difference on for the accounts without one too. Account
    // 1000 gives 100.00 - 80.00 = 20.00, group A gives 150.00 - 80.00 = 70.00, and account 1010
    // counts its missing budget as zero and gives 50.00.
    doc.Scrivi(CONTO, "1000", BUDGET, "80.00");
    doc.app->Ricalcola();
    EXPECT_EQ(doc.Conto("1000", DIFF_BUDGET), U("20.00"));
    EXPECT_EQ(doc.Gruppo("A", BUDGET), U("80.00"));
    EXPECT_EQ(doc.Gruppo("A", DIFF_BUDGET), U("70.00"));
    EXPECT_EQ(doc.Conto("1010", DIFF_BUDGET), U("50.00"));
}

struct CasoVisite
{
    const char *nome;
    int numero;
    bool budget;
    bool items;
    std::vector<int> tabelle; // tables visited, in order
};

class ContDoppiaVisite : public ::testing::TestWithParam<CasoVisite>
{};

// Each table gets two rows; the progress maximum counts all but the Items.
TEST_P(ContDoppiaVisite, rows_visited_table_by_table_with_the_counted_maximum)
{
    // A table that this kind of document lacks is skipped both when filling and when counting, so
    // one body serves all the cases. The account card table gets rows as well where it exists, to
    // show that it is left out of the visits.
    const CasoVisite &c = GetParam();
    Documento doc(c.numero, c.budget, c.items);
    for (const int id : {ContBase::ID_TAB_CONTI,
                         ContBase::ID_TAB_CODICIIVA,
                         ContBase::ID_TAB_CAMBI,
                         ContBase::ID_TAB_MOVIMENTI,
                         ContBase::ID_TAB_BUDGET,
                         ContBase::ID_TAB_ITEMS,
                         ContBase::ID_TAB_SCHEDACONTO})
        if (doc.Tabella(id) != nullptr)
            for (int i = 0; i < 2; ++i)
                doc.Aggiungi(id, Riga({{1012, "row"}}));

    doc.app->Ricalcola();

    EXPECT_EQ(doc.App()->TabelleVisitate(), c.tabelle);
    qlonglong contate = 0;
    for (const int id : {ContBase::ID_TAB_CONTI,
                         ContBase::ID_TAB_CODICIIVA,
                         ContBase::ID_TAB_CAMBI,
                         ContBase::ID_TAB_MOVIMENTI,
                         ContBase::ID_TAB_BUDGET})
        if (doc.Tabella(id) != nullptr)
            contate += doc.Tabella(id)->GetNumeroRighe();
    // Guards the call to front() below, which is undefined on an empty vector.
    ASSERT_FALSE(doc.App()->avanzamenti.empty());
    // One step of the maximum: the progress after the first row.
    EXPECT_EQ(doc.App()->avanzamenti.front(), int(1000.0f / float(contate)));
    // Rows of the account card table must not be visited even when the table is there and filled.
    for (const auto &visita : doc.App()->visite)
        EXPECT_NE(visita.first, ContBase::ID_TAB_SCHEDACONTO);
}

// The expected order is accounts, VAT codes, exchange rates, transactions, budget, items, leaving
// out the tables a document does not have. Items are visited although they add nothing to the
// progress maximum. With six rows counted, the first progress value is 1000 / 6, cut to 166.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaVisite,
    ::testing::Values(CasoVisite{"plain_accounts_and_transactions", 100, false, false, {100, 103}},
                      CasoVisite{"vat_budget_items", 110, true, true, {100, 110, 103, 106, 107}},
                      CasoVisite{"currencies_and_vat", 130, false, false, {100, 110, 105, 103}}),
    korvel::NomiCasi(&CasoVisite::nome));

struct CasoInterruzione
{
    const char *nome;
    bool annulla; // cancel the progress, else a row fails
};

class ContDoppiaInterrotta : public ::testing::TestWithParam<CasoInterruzione>
{};

// Cancelling and failing must leave the same state: the balances already removed, the rest of the
// tables not visited, and all three recheck flags set.
TEST_P(ContDoppiaInterrotta, interrupted_at_an_account_row_flags_a_recheck_until_a_full_run)
{
    Documento doc;
    doc.ContiConGruppi();
    // Gives a later table something to visit, so that its absence from the visits proves the run
    // stopped among the accounts.
    doc.Aggiungi(MOVIMENTI, Riga({{1012, "row"}}));
    doc.app->Ricalcola();
    ASSERT_EQ(doc.Gruppo("A", SALDO), U("150.00"));

    // The complete run before has already recorded visits to the later tables, which would hide
    // the effect of the interruption.
    doc.App()->visite.clear();
    if (GetParam().annulla)
        doc.App()->annullaA = {CONTI, 1};
    else
        doc.App()->fallisciA = {CONTI, 1};
    doc.app->Ricalcola();

    const QString interrotto = AppMsg(AppMsg::RICALCOLOINTER).GetTextProgramma();
    EXPECT_TRUE(doc.strumenti.Messaggi().contains(interrotto));
    EXPECT_EQ(doc.App()->TabelleVisitate(), std::vector<int>{CONTI});
    // The removed balances stay empty where no row was visited.
    EXPECT_EQ(doc.Gruppo("A", SALDO), QString());
    EXPECT_EQ(doc.Conto("2000", SALDO), QString());
    EXPECT_EQ(doc.Conto("1000", DARE), QString());
    // A reference, not a snapshot: the same name reads the flags again after the second full run
    // at the end.
    const DatiBaseConta &dati = doc.app->datiBaseConta;
    EXPECT_TRUE(dati.gruppiDaRicalcolare);
    EXPECT_TRUE(dati.budgetDaRicalcolare);
    EXPECT_TRUE(dati.codiciIvaModificati);
    // The pending state must also reach the settings that are written with the document, otherwise
    // a document saved after an interruption would lose the request for a recheck.
    RigaList impostazioni;
    dati.ScriviImpostazioni(impostazioni);
    for (const char *chiave :
         {"DeveRicalcolareTutto", "DeveRicalcolareTotali", "DeveRicalcolareBudget"}) {
        QString valore;
        impostazioni.GetValoreChiavi(
            valore, DatiBaseConta::Sezione(), U("CONTAVALORI"), QLatin1String(chiave));
        EXPECT_EQ(valore, U("1")) << chiave;
    }
    EXPECT_FALSE(doc.app->ricalcoloInCorso);

    // Both triggers are switched off again, since the next run has to pass the row that stopped
    // the previous one. A complete run then also withdraws the message about the interruption.
    doc.App()->annullaA = doc.App()->fallisciA = {-1, -1};
    doc.app->Ricalcola();
    EXPECT_EQ(doc.Gruppo("A", SALDO), U("150.00"));
    EXPECT_EQ(doc.Conto("2000", SALDO), U("-150.00"));
    EXPECT_FALSE(doc.strumenti.Messaggi().contains(interrotto));
    EXPECT_FALSE(dati.gruppiDaRicalcolare);
    EXPECT_FALSE(dati.budgetDaRicalcolare);
    EXPECT_FALSE(dati.codiciIvaModificati);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaInterrotta,
                         ::testing::Values(CasoInterruzione{"cancelled", true},
                                           CasoInterruzione{"row_fails", false}),
                         korvel::NomiCasi(&CasoInterruzione::nome));

// The columns from saldoCalcolato to perdite follow from the GBP rate. At 1.20 the 1000.00 GBP are
// worth 1200.00 against a balance of 1100.00, so -100.00 goes to 4900; at 1.00 they are worth
// 1000.00 and 100.00 goes to 3900.
struct CasoCambio
{
    const char *nome;
    const char *cambio;         // current GBP rate; the opening rate is 1.10
    const char *contoUtili;     // exchange profit account
    const char *contoPerdite;   // exchange loss account
    const char *esclusione;     // AccountExchangeDifference of 1010
    const char *saldoCalcolato; // of 1010
    const char *differenza;     // of 1010
    const char *utili;          // BalanceCalculated of 4900
    const char *perdite;        // BalanceCalculated of 3900
    int messaggio;              // DoppiaMsg id, or -1
    const char *extra;
};

class ContDoppiaDifferenzeCambio : public ::testing::TestWithParam<CasoCambio>
{};

TEST_P(ContDoppiaDifferenzeCambio,
       differences_from_account_openings_booked_on_the_exchange_accounts)
{
    const CasoCambio &c = GetParam();
    Documento doc(120);
    doc.app->datiBaseConta.contoUtiliDiCambio = U(c.contoUtili);
    doc.app->datiBaseConta.contoPerditeDiCambio = U(c.contoPerdite);
    doc.ContiInDivisa(c.cambio);
    doc.Scrivi(CONTO, "1010", CONTO_DIFF_CAMBIO, c.esclusione);

    doc.app->Ricalcola();

    // The opening and the balance stay at 1100.00 whatever the current rate is, because the
    // opening amount is converted at the opening rate of 1.10. Only the calculated balance moves
    // with the current rate.
    EXPECT_EQ(doc.Conto("1010", APERTURA), U("1100.00"));
    EXPECT_EQ(doc.Conto("1010", SALDO), U("1100.00"));
    EXPECT_EQ(doc.Conto("1010", SALDO_DIVISA), U("1000.00"));
    EXPECT_EQ(doc.Conto("1010", SALDO_CALCOLATO), U(c.saldoCalcolato));
    EXPECT_EQ(doc.Conto("1010", DIFF_CAMBIO), U(c.differenza));
    EXPECT_EQ(doc.Conto("1000", SALDO_CALCOLATO), U("2000.00"));
    EXPECT_EQ(doc.Conto("1000", DIFF_CAMBIO), QString());
    EXPECT_EQ(doc.Conto("4900", SALDO_CALCOLATO), U(c.utili));
    EXPECT_EQ(doc.Conto("3900", SALDO_CALCOLATO), U(c.perdite));
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE1, APERTURA), U("3100.00"));
    // The exchange difference is booked on the calculated balances only. The total of SALDO over
    // the four classes therefore stays zero, and so empty, even in the cases with a profit or a
    // loss.
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSI1234, SALDO), QString());
    QStringList attesi;
    // The expected text is the message followed by a bar and the account number that could not be
    // found.
    if (c.messaggio >= 0)
        attesi << DoppiaMsg(c.messaggio).GetTextProgramma() + U("|") + U(c.extra);
    EXPECT_EQ(doc.strumenti.Messaggi(), attesi);
    // A later pass replaces the message instead of adding another.
    doc.app->AggiornaDopoComando();
    EXPECT_EQ(doc.strumenti.Messaggi(), attesi);
    EXPECT_EQ(doc.Conto("4900", SALDO_CALCOLATO), U(c.utili));
}

// When the account to book on is missing, the difference still appears on 1010 and only the
// booking is left out, with a message. For the excluded account the calculated balance equals the
// balance, so no difference arises.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaDifferenzeCambio,
    ::testing::Values(
        CasoCambio{
            "profit", "1.20", "4900", "3900", "", "1200.00", "-100.00", "-100.00", "", -1, ""},
        CasoCambio{"loss", "1.00", "4900", "3900", "", "1000.00", "100.00", "", "100.00", -1, ""},
        CasoCambio{
            "zero_total_books_nothing", "1.10", "4900", "3900", "", "1100.00", "", "", "", -1, ""},
        CasoCambio{"excluded_from_revaluation",
                   "1.20",
                   "4900",
                   "3900",
                   "0;0",
                   "1100.00",
                   "",
                   "",
                   "",
                   -1,
                   ""},
        CasoCambio{"profit_account_missing",
                   "1.20",
                   "4999",
                   "3900",
                   "",
                   "1200.00",
                   "-100.00",
                   "",
                   "",
                   DoppiaMsg::CTUTILICNONTROVAT,
                   "4999"},
        CasoCambio{"loss_account_missing",
                   "1.00",
                   "4900",
                   "3999",
                   "",
                   "1000.00",
                   "100.00",
                   "",
                   "",
                   DoppiaMsg::CTPERDCNONTROVAT,
                   "3999"}),
    korvel::NomiCasi(&CasoCambio::nome));

// For the EUR account, currency 2 = GBP means 2000.00 / 1.20 = 1666.67, so even the opening column
// uses the current rate and not 1.10. The GBP account then keeps its own 1000.00 instead of being
// converted back from 1100.00 EUR. A currency without a rate, or none at all, leaves the columns
// empty.
struct CasoDivisa2
{
    const char *nome;
    const char *divisa2;
    const char *apertura1000; // OpeningCurrency2 of the EUR account
    const char *saldo1000;    // BalanceCurrency2 of the EUR account
    const char *apertura1010; // OpeningCurrency2 of the GBP account
    const char *saldo1010;    // BalanceCurrency2 of the GBP account
};

class ContDoppiaDivisa2 : public ::testing::TestWithParam<CasoDivisa2>
{};

TEST_P(ContDoppiaDivisa2, currency_2_columns_follow_currency_2)
{
    const CasoDivisa2 &c = GetParam();
    Documento doc(120);
    doc.app->datiBaseConta.divisa2 = U(c.divisa2);
    doc.ContiInDivisa();

    doc.app->Ricalcola();

    EXPECT_EQ(doc.Conto("1000", APERTURA_DIVISA2), U(c.apertura1000));
    EXPECT_EQ(doc.Conto("1000", SALDO_DIVISA2), U(c.saldo1000));
    EXPECT_EQ(doc.Conto("1010", APERTURA_DIVISA2), U(c.apertura1010));
    EXPECT_EQ(doc.Conto("1010", SALDO_DIVISA2), U(c.saldo1010));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaDivisa2,
    ::testing::Values(
        CasoDivisa2{"basic_currency", "EUR", "2000.00", "2000.00", "1100.00", "1100.00"},
        CasoDivisa2{"account_currency", "GBP", "1666.67", "1666.67", "1000.00", "1000.00"},
        CasoDivisa2{"no_rate", "USD", "", "", "", ""},
        CasoDivisa2{"none", "", "", "", "", ""}),
    korvel::NomiCasi(&CasoDivisa2::nome));

TEST(ContDoppiaRicalcolo, converting_into_currency_2_needs_the_preparation)
{
    Documento doc(120);
    doc.app->datiBaseConta.divisa2 = U("EUR");
    // Starts with a text so that the check below shows the result being cleared on refusal, not
    // merely left alone.
    QString risultato = U("x");
    doc.app->divisa2Pronta = false;
    EXPECT_FALSE(doc.app->ConvertiInDivisa2(U("EUR"), U("1.00"), U("1.00"), risultato));
    EXPECT_TRUE(risultato.isEmpty());
    doc.app->PreparaDivisa2();
    // Currency 2 equals the basic currency here, so the result comes from the second amount,
    // 12.004 rounded to 12.00, and not from the 10.00 GBP.
    EXPECT_TRUE(doc.app->ConvertiInDivisa2(U("GBP"), U("10.00"), U("12.004"), risultato));
    EXPECT_EQ(risultato, U("12.00"));
}

struct CasoDifferito
{
    const char *nome;
    bool gruppi;
    bool budget;
    bool sospeso;
    bool ricalcolati; // the group row gets its totals
};

class ContDoppiaDifferito : public ::testing::TestWithParam<CasoDifferito>
{};

TEST_P(ContDoppiaDifferito, update_runs_only_the_pending_passes_silently)
{
    const CasoDifferito &c = GetParam();
    Documento doc;
    doc.ContiConGruppi();
    doc.app->Ricalcola();
    // A deliberately wrong total in the group row. It survives unless the group pass really runs,
    // which makes that pass visible.
    doc.Scrivi(GRUPPO, "A", SALDO, "999.00");
    auto &dati = doc.app->datiBaseConta;
    dati.gruppiDaRicalcolare = c.gruppi;
    dati.budgetDaRicalcolare = c.budget;
    dati.aggiornamentoSospeso = c.sospeso;
    doc.App()->ImpostaCacheValide();
    int avvii = 0;
    QObject::connect(&doc.strumenti.attesa, &WaitTool::started, [&avvii] { ++avvii; });

    // With false the call leaves the wrong total and the caches as they are, even when flags are
    // pending.
    doc.app->AggiornaApplicazione(false);
    EXPECT_TRUE(doc.App()->CacheValide());
    EXPECT_EQ(doc.Gruppo("A", SALDO), U("999.00"));

    // With true the caches are dropped in each case, also when nothing is pending or the update is
    // suspended. The passes run only if not suspended; otherwise the flags stay set for a later
    // call.
    doc.app->AggiornaApplicazione(true);
    EXPECT_FALSE(doc.App()->CacheValide());
    EXPECT_EQ(doc.Gruppo("A", SALDO), c.ricalcolati ? U("150.00") : U("999.00"));
    // The deferred update must not start the progress display, unlike AggiornaDopoComando, which
    // starts it once.
    EXPECT_EQ(avvii, 0);
    EXPECT_EQ(dati.gruppiDaRicalcolare, c.gruppi && c.sospeso);
    EXPECT_EQ(dati.budgetDaRicalcolare, c.budget && c.sospeso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaDifferito,
    ::testing::Values(CasoDifferito{"no_pending_flag", false, false, false, false},
                      CasoDifferito{"groups_pending", true, false, false, true},
                      CasoDifferito{"budget_pending_only", false, true, false, false},
                      CasoDifferito{"suspended", true, true, true, false}),
    korvel::NomiCasi(&CasoDifferito::nome));

TEST(ContDoppiaRicalcolo, simple_recalculation_shows_progress_and_clears_the_flags)
{
    Documento doc;
    doc.ContiConGruppi();
    doc.app->Ricalcola();
    doc.Scrivi(GRUPPO, "A", SALDO, "999.00");
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    int avvii = 0;
    QObject::connect(&doc.strumenti.attesa, &WaitTool::started, [&avvii] { ++avvii; });

    doc.app->AggiornaDopoComando();

    EXPECT_EQ(doc.Gruppo("A", SALDO), U("150.00"));
    EXPECT_EQ(avvii, 1);
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
}

// Halves are rounded up: 10.555 becomes 10.56 and 2.345 becomes 2.35, while 1.004 falls to 1.00.
TEST(ContDoppiaRicalcolo, amounts_rounded_again_after_the_decimals_change)
{
    Documento doc;
    doc.Aggiungi(CONTI, Riga({{CONTO, "1000"}, {APERTURA, "10.555"}, {BUDGET, "1.004"}}));
    const int movimento = doc.Aggiungi(MOVIMENTI, Riga({{1352, "2.345"}}));
    doc.app->ArrotondaImporti();
    EXPECT_EQ(doc.Conto("1000", APERTURA), U("10.56"));
    EXPECT_EQ(doc.Conto("1000", BUDGET), U("1.00"));
    EXPECT_EQ(doc.Campo(MOVIMENTI, movimento, 1352), U("2.35"));

    Documento multi(120);
    // The document setting still says 2 decimals here, yet 10.555 is kept and 1.0005 becomes
    // 1.001, so in a currency document the rounding of the basic currency decides.
    multi.app->datiBaseConta.arrotondaDivisaBase = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    multi.Aggiungi(CONTI,
                   Riga({{CONTO, "1000"}, {APERTURA, "10.555"}, {APERTURA_DIVISA, "1.0005"}}));
    multi.app->ArrotondaImporti();
    EXPECT_EQ(multi.Conto("1000", APERTURA), U("10.555"));
    EXPECT_EQ(multi.Conto("1000", APERTURA_DIVISA), U("1.001"));
}

} // namespace

namespace {

// The two-currency document with its transactions.
struct DocumentoDueDivise
{
    explicit DocumentoDueDivise(bool conContoUtili = true)
        : cartella(contdoppiatest::CreaDocDueDivise(conContoUtili))
        , app(static_cast<ContDoppia *>(cartella->GetApplicazione()))
    {}
    QString Conto(const char *id, int ncd) const
    {
        KDTabDati *conti = cartella->GetDataUnit(CONTI);
        int riga = -1;
        // Reports a missing row with the same marker as Documento::Conto, so it cannot pass for an
        // empty balance.
        if (!conti->TrovaRiga(CONTO, U(id), riga) || riga < 0)
            return U("<none>");
        QString testo;
        conti->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    QString Campo(int id, int riga, int ncd) const
    {
        QString testo;
        cartella->GetDataUnit(id)->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // The three transactions are the last rows.
    int PrimoMovimento() const { return cartella->GetDataUnit(MOVIMENTI)->GetNumeroRighe() - 3; }
    std::vector<RigaList> Righe() const
    {
        std::vector<RigaList> righe;
        // This order gives the table number shown by ConfrontaRighe: 0 accounts, 1 transactions, 2
        // totals.
        for (const int id : {CONTI, MOVIMENTI, TOTALI})
            righe.push_back(cartella->GetDataUnit(id)->GetRighe());
        return righe;
    }

    // The order of these members matters. The tools come first so that they are in place before
    // the document is created and outlive it, and app is read from cartella, which must be set by
    // then.
    StrumentiProva strumenti;
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app;
};

// Compares the cell data of each row. A failed ASSERT ends only this function, not the calling
// test, but it keeps the loops from reading past the shorter list.
void ConfrontaRighe(const std::vector<RigaList> &attese, const std::vector<RigaList> &avute)
{
    ASSERT_EQ(attese.size(), avute.size());
    for (size_t t = 0; t < attese.size(); ++t) {
        ASSERT_EQ(attese[t].Count(), avute[t].Count()) << "table " << t;
        for (int i = 0; i < attese[t].Count(); ++i)
            EXPECT_EQ(attese[t].At(i).GetCampiDati(), avute[t].At(i).GetCampiDati())
                << "table " << t << " row " << i;
    }
}

TEST(ContDoppiaRicalcoloMovimenti, full_recalculation_of_the_two_currency_document)
{
    DocumentoDueDivise doc;
    doc.app->Ricalcola();

    const int primo = doc.PrimoMovimento();
    EXPECT_EQ(doc.Campo(MOVIMENTI, primo, 1352), U("250.00"));
    EXPECT_EQ(doc.Campo(MOVIMENTI, primo + 1, 1352), U("600.00"));
    EXPECT_EQ(doc.Campo(MOVIMENTI, primo + 2, 1352), U("125.00"));
    EXPECT_EQ(doc.Conto("1010", APERTURA), U("1100.00"));
    // 1100.00 + 600.00 - 125.00 = 1575.00 in EUR. The account holds 1400.00 GBP, worth 1680.00 at
    // 1.20, and 1575.00 - 1680.00 gives the difference of -105.00 booked on 4900.
    EXPECT_EQ(doc.Conto("1010", SALDO), U("1575.00"));
    EXPECT_EQ(doc.Conto("1010", SALDO_DIVISA), U("1400.00"));
    EXPECT_EQ(doc.Conto("1010", SALDO_CALCOLATO), U("1680.00"));
    EXPECT_EQ(doc.Conto("1010", DIFF_CAMBIO), U("-105.00"));
    EXPECT_EQ(doc.Conto("4900", SALDO_CALCOLATO), U("-105.00"));
    EXPECT_EQ(doc.Conto("1000", SALDO), U("1750.00"));
    EXPECT_EQ(doc.Conto("3000", SALDO), U("375.00"));
    EXPECT_EQ(doc.Conto("4000", SALDO), U("-600.00"));
    // Rows 2 and 5 are subtotals, 3325.00 - 3100.00 = 225.00 and 375.00 - 600.00 = -225.00. The
    // last row adds the two, gets zero and is therefore empty.
    const char *saldi[] = {"3325.00", "-3100.00", "225.00", "375.00", "-600.00", "-225.00", ""};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(doc.Campo(TOTALI, i, SALDO), U(saldi[i])) << "Totals row " << i;
    EXPECT_EQ(doc.Campo(TOTALI, 0, APERTURA), U("3100.00"));
    EXPECT_EQ(doc.Campo(TOTALI, 1, APERTURA), U("-3100.00"));
    EXPECT_TRUE(doc.strumenti.Messaggi().isEmpty())
        << doc.strumenti.Messaggi().join(U("\n")).toStdString();
}

TEST(ContDoppiaRicalcoloMovimenti, edit_then_deferred_update_equals_a_full_recalculation)
{
    DocumentoDueDivise doc;
    doc.app->Ricalcola();
    KDTabDati *movimenti = doc.cartella->GetDataUnit(MOVIMENTI);
    // The edit goes through the table with a full cell position, not straight into the stored row
    // as in Documento::Scrivi. The amount in GBP rises from 100.00 to 200.00, which at 1.25 moves
    // another 125.00 EUR from 1010 to 3000.
    ASSERT_TRUE(movimenti->CampoDatiSet(
        PosizioneCella(
            MOVIMENTI, PosizioneCella::LISTA_PRINCIPALE, doc.PrimoMovimento() + 2, 1371, 0),
        U("200.00")));
    doc.app->AggiornaApplicazione(true);

    EXPECT_EQ(doc.Conto("1010", SALDO), U("1450.00"));
    EXPECT_EQ(doc.Conto("1010", SALDO_CALCOLATO), U("1560.00"));
    EXPECT_EQ(doc.Conto("1010", DIFF_CAMBIO), U("-110.00"));
    EXPECT_EQ(doc.Conto("3000", SALDO), U("500.00"));
    // State after the deferred update alone. The full recalculation that follows must not change a
    // single cell of it.
    const std::vector<RigaList> dopoModifica = doc.Righe();
    doc.app->Ricalcola();
    ConfrontaRighe(doc.Righe(), dopoModifica);
}

TEST(ContDoppiaRicalcoloMovimenti, missing_profit_account_is_reported)
{
    DocumentoDueDivise doc(false);
    doc.app->Ricalcola();
    EXPECT_EQ(doc.strumenti.Messaggi(),
              QStringList{DoppiaMsg(DoppiaMsg::CTUTILICNONTROVAT).GetTextProgramma() + U("|4900")});
}

TEST(ContDoppiaRicalcoloMovimenti, saved_reopened_and_recalculated_keeps_every_cell)
{
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    DialoghiNulli dialoghi;
    KorCartMgr mgr;
    DocumentoDueDivise doc;
    ToolMgr::SetDialoghi(&dialoghi);
    ToolMgr::SetCartMgr(&mgr);
    const QString cartella =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("duedivise"));
    QDir().mkpath(cartella);
    const QString percorso = QDir(cartella).filePath(QStringLiteral("duedivise.ac2"));

    doc.app->Ricalcola();
    const std::vector<RigaList> prima = doc.Righe();
    ASSERT_TRUE(doc.cartella->SalvaFile(percorso, false, false));
    // Closes the original before the file is read. From here on doc.app points to a destroyed
    // application, so the rest of the test uses the one of the reopened document.
    doc.cartella.reset();

    KorCartella *letta = mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(letta, nullptr);
    // The cast is checked because the kind of application comes from the file here, not from the
    // test.
    auto *app = dynamic_cast<ContDoppia *>(letta->GetApplicazione());
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->datiBaseConta.divisaBase, U("EUR"));
    EXPECT_EQ(app->datiBaseConta.contoUtiliDiCambio, U("4900"));
    app->Ricalcola();
    std::vector<RigaList> dopo;
    for (const int id : {CONTI, MOVIMENTI, TOTALI})
        dopo.push_back(letta->GetDataUnit(id)->GetRighe());
    ConfrontaRighe(prima, dopo);
    EXPECT_TRUE(doc.strumenti.Messaggi().isEmpty())
        << doc.strumenti.Messaggi().join(U("\n")).toStdString();
    // The document is given back while the manager is still installed. Afterwards the global
    // pointers are cleared, as both objects they point to are locals of this test.
    mgr.RilasciaCartella(letta, false);
    ToolMgr::SetCartMgr(nullptr);
    ToolMgr::SetDialoghi(nullptr);
}

} // namespace

namespace {

// 20,000 transactions between the bank 1000 and the sales 3000.
void RiempiMovimenti(DocumentoDoppia &doc)
{
    doc.Aggiungi(CONTI, Riga({{CONTO, "1000"}, {CLASSE, "1"}}));
    doc.Aggiungi(CONTI, Riga({{CONTO, "3000"}, {CLASSE, "4"}}));
    // The rows are appended directly to the stored list, so filling 20,000 of them does not go
    // through the cell edits of the table.
    RigaList &movimenti = doc.Tabella(MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < 20000; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(1010, U("20260105"));
        riga.CampoDatiSetString(1350, U("1000"));
        riga.CampoDatiSetString(1351, U("3000"));
        // The amounts run from 1.25 to 97.25 and then start again. Over 20,000 rows they add up to
        // 979,289 + 20,000 x 0.25 = 984,289.00.
        riga.CampoDatiSetString(1352, QStringLiteral("%1.25").arg(i % 97 + 1));
        movimenti.AppendRiga(riga, true);
    }
}

// Takes the bare document because the caller may already have released it from its
// DocumentoDoppia.
QString SaldoConto(KorCartella *cartella, const char *conto)
{
    KDTabDati *conti = cartella->GetDataUnit(CONTI);
    int riga = -1;
    if (!conti->TrovaRiga(CONTO, U(conto), riga) || riga < 0)
        return U("<none>");
    return conti->GetRighe().At(riga).CampoDatiGetString(SALDO);
}

} // namespace

// While a full recalculation of 20,000 transactions processes events at its
// progress (as the progress display does), an edit and the close of the
// document (its last use given back in a worker thread) are posted: both run
// after the recalculation, edit first, and the figures it leaves equal those
// of a recalculation without them.
TEST(ContDoppiaRicalcolo, queued_edit_and_close_wait_for_the_recalculation)
{
    // The reference run has its own block, so its document and tools are gone before the second
    // set is created.
    QString atteso;
    {
        DocumentoDoppia riferimento(T(100, 100));
        RiempiMovimenti(riferimento);
        StrumentiProva strumenti;
        riferimento.app->Ricalcola();
        atteso = SaldoConto(riferimento.cartella.get(), "1000");
    }
    ASSERT_FALSE(atteso.isEmpty());

    DocumentoDoppia doc(T(100, 100));
    RiempiMovimenti(doc);
    StrumentiProva strumenti;
    qint64 adesso = 0;
    // Each reading moves the clock on by 100, so the progress updates depend on the number of
    // readings and not on the speed of the machine.
    strumenti.attesa.SetOrologio([&adesso] { return adesso += 100; });
    KorCartMgr mgr;
    // The smart pointer gives the document up because the manager will destroy it once the last
    // use is returned; keeping both would delete it twice.
    KorCartella *cartella = doc.cartella.release();
    cartella->AddRef();
    ASSERT_TRUE(mgr.AggiungiCartella(cartella));
    // Becomes null when the document is destroyed, which lets the test watch the close without
    // touching freed memory.
    const QPointer<KorCartella> vivo(cartella);

    QStringList ordine;
    bool postati = false;
    int aggiornamenti = 0;
    // Runs inside the recalculation at each progress change. Both requests are posted once, at the
    // first change, and events are then processed every time, so a request that was not held back
    // would run in the middle of the calculation.
    QObject::connect(&strumenti.attesa, &WaitTool::stateChanged, [&] {
        ++aggiornamenti;
        if (!postati) {
            postati = true;
            WaitTool::EseguiFuoriAttesa(&mgr, [&] {
                ordine << U("edit");
                vivo->GetDataUnit(MOVIMENTI)->GetRigaList(RigaList::IdListaBase).CampoDatiSet(
                    0, 1352, U("1000.00"));
            });
            // Joining at once fixes the order, edit before close. It also means that the release
            // must return without waiting for the main thread, which is blocked here until the
            // worker ends.
            std::thread([&mgr, cartella] { mgr.RilasciaCartella(cartella, false); }).join();
        }
        QCoreApplication::processEvents();
    });
    cartella->GetApplicazione()->Ricalcola();

    ASSERT_TRUE(postati);
    EXPECT_GT(aggiornamenti, 1);
    // Checked before the balance is read, since cartella is a bare pointer and would dangle if the
    // close had already run.
    ASSERT_FALSE(vivo.isNull());
    EXPECT_TRUE(ordine.isEmpty());
    EXPECT_EQ(SaldoConto(cartella, "1000"), atteso);
    // No request is held back in the tool any more, although neither has run yet: they now wait in
    // the event queue.
    EXPECT_EQ(strumenti.attesa.GetNumeroRinviati(), 0);
    // A few rounds are allowed because one request may post a further event. The loop ends as soon
    // as the document is gone.
    for (int i = 0; i < 3 && !vivo.isNull(); ++i)
        QCoreApplication::processEvents();
    // The edit ran exactly once and before the close; it reaches the document through vivo, which
    // is null afterwards.
    EXPECT_EQ(ordine, QStringList({U("edit")}));
    EXPECT_TRUE(vivo.isNull());
}
