/*
 * Checks that the cash accounting application gets the same balances by every road: a full
 * Ricalcola, the hooks that run when a row is set, and the passes deferred to
 * AggiornaApplicazione. Fixtures fill accounts (100), categories (101) and transactions (103), and
 * the tests compare single columns or whole-table snapshots taken with Celle. Other tests cover
 * cancelling, saving and reopening, and VAT completion. The last groups ask the application for
 * completion keys through a SmartListModel. Tests that install program-wide tools take them away
 * again before the local objects end.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/model/smartlistmodel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

using contbasetest::Riga;
using contbasetest::T;
using contbasetest::Valori;
using contcassatest::Celle;
using contcassatest::DocCassa;

namespace {

// Reads one cell as text; riga counts from 0, and a cell without a value compares equal to
// QString().
QString Campo(const KorCartella *cartella, int tabella, int riga, int ncd)
{
    return cartella->GetDataUnit(tabella)->GetRighe().At(riga).CampoDatiGetString(ncd);
}

// The third transaction is a transfer from Bank to Cash, so it touches no category. Cash receives
// 300.00 + 200.00 = 500.00 and Bank pays 120.00 + 200.00 = 320.00. The accounts therefore change
// by 180.00, the same as the categories with 300.00 - 120.00, which leaves no difference.
TEST(ContCassaRicalcola, income_and_expense_fixture)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    // A stale difference and a raised flag are planted first, so the checks below prove that
    // Ricalcola resets both.
    doc.app->datiBaseConta.differenzaContiCategorie = CDecimal(QStringLiteral("5"));
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    doc.app->Ricalcola();
    const KorCartella *c = doc.cartella.get();
    EXPECT_EQ(Valori(c, 100, 1025), QStringList({"1000.00", "680.00"}));
    EXPECT_EQ(Valori(c, 101, 1025), QStringList({"300.00", "-120.00"}));
    EXPECT_EQ(Valori(c, 100, 1026), QStringList({"500.00", ""}));
    EXPECT_EQ(Valori(c, 100, 1027), QStringList({"", "320.00"}));
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaContiCategorie.IsZero());
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    // No running balance in an income and expense document.
    EXPECT_EQ(Valori(c, 103, 1353).join(QString()), QString());
    EXPECT_EQ(Valori(c, 103, 1358), QStringList({"Cash", "Bank", "Cash"}));
    EXPECT_EQ(Valori(c, 103, 1356), QStringList({"Sales", "Rent", "Bank"}));
}

// The cash account opens at 400.00: 400.00 + 250.00 = 650.00, then 650.00 - 80.00 = 570.00, which
// is also the balance of account row 1. The middle transaction shows no running balance.
TEST(ContCassaRicalcola, cash_book_fixture_and_running_balance)
{
    DocCassa doc(T(130, 100));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.app->Ricalcola();
    const KorCartella *c = doc.cartella.get();
    EXPECT_EQ(Valori(c, 103, 1353), QStringList({"650.00", "", "570.00"}));
    EXPECT_EQ(Campo(c, 100, 1, 1025), QStringLiteral("570.00"));
    EXPECT_EQ(Valori(c, 101, 1025), QStringList({"250.00", "-80.00"}));

    // An edit by the cell road, then the deferred passes: as a full recalculation.
    ASSERT_TRUE(
        doc.Tab(103)->CampoDatiSet(PosizioneCella(103, 1, 0, 1351, 0), QStringLiteral("300.00")));
    // Runs the pending passes and lowers the flag. With the first income at 300.00 the balance
    // goes 400.00 + 300.00 = 700.00, then 620.00, so the later row has to be refreshed although it
    // was not edited.
    doc.app->AggiornaApplicazione(true);
    EXPECT_EQ(Valori(c, 103, 1353), QStringList({"700.00", "", "620.00"}));
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    // The snapshot is taken before Ricalcola; a full recalculation that altered any cell would
    // show that the incremental road had drifted.
    const QStringList dopoModifica = Celle(c, {100, 101, 103});
    doc.app->Ricalcola();
    EXPECT_EQ(Celle(c, {100, 101, 103}), dopoModifica);
}

// The first transaction posts to account 1000 and segment :A, the second carries cost centre C1
// with a minus sign, and the third has account 1000 on both sides but the segment on one. So :A
// gets 100.00 + 15.00 = 115.00 and .C1 gets 100.00 - 40.00 = 60.00.
TEST(ContCassaRicalcola, full_recalculation_posts_as_the_row_hooks)
{
    DocCassa doc(T(110, 100));
    contcassatest::ImpostaRighe(
        doc.Tab(100), {Riga({{1011, "1000"}}), Riga({{1011, ":A"}}), Riga({{1011, ".C1"}})});
    contcassatest::ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}}), Riga({{1011, ":B"}})});
    const std::initializer_list<std::pair<int, const char *>> righe[] = {
        {{1010, "20260105"}, {1351, "100.00"}, {1357, "1000:A"}, {1350, "3000:B"}, {1020, "C1"}},
        {{1010, "20260106"}, {1352, "40.00"}, {1357, "1000"}, {1350, "3000"}, {1020, "-C1"}},
        {{1010, "20260107"}, {1351, "15.00"}, {1357, "1000:A"}, {1350, "1000"}},
    };
    // Blank rows come first because SetRiga replaces a row that exists. Setting the transactions
    // one by one lets the hooks build the balances before Ricalcola is called.
    contcassatest::ImpostaRighe(doc.Tab(103), {TipoRiga(), TipoRiga(), TipoRiga()});
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(doc.Tab(103)->SetRiga(i, Riga(righe[i])));
    const QStringList dopoHook = Celle(doc.cartella.get(), {100, 101, 103});
    // Copied before Ricalcola overwrites it, so the difference left by the hooks is checked as
    // well as the recalculated one.
    const CDecimal differenza = doc.app->datiBaseConta.differenzaContiCategorie;
    EXPECT_EQ(Campo(doc.cartella.get(), 100, 1, 1025), QStringLiteral("115.00"));
    EXPECT_EQ(Campo(doc.cartella.get(), 100, 2, 1025), QStringLiteral("60.00"));
    doc.app->Ricalcola();
    EXPECT_EQ(Celle(doc.cartella.get(), {100, 101, 103}), dopoHook);
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaContiCategorie.IsZero());
    EXPECT_TRUE(differenza.IsZero());
}

TEST(ContCassaRicalcola, second_currency_columns_follow_the_balances)
{
    DocCassa doc(T(130, 140));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.app->datiBaseConta.divisa2Molt = QStringLiteral("1");
    doc.app->datiBaseConta.divisa2Cambio = QStringLiteral("2");
    doc.app->Ricalcola();
    const KorCartella *c = doc.cartella.get();
    EXPECT_EQ(Campo(c, 100, 1, 1055), QStringLiteral("800.00"));
    EXPECT_EQ(Campo(c, 100, 1, 1056), QStringLiteral("500.00"));
    EXPECT_EQ(Campo(c, 100, 1, 1057), QStringLiteral("160.00"));
    EXPECT_EQ(Campo(c, 100, 1, 1058), QStringLiteral("1140.00"));
    EXPECT_EQ(Valori(c, 101, 1058), QStringList({"500.00", "-160.00"}));
    // Rows without an account id get none.
    EXPECT_EQ(Campo(c, 100, 0, 1058), QString());
}

// Replacing the accounts with one blank row removes the opening 400.00, so the running balance
// counts from zero: 250.00, then 250.00 - 80.00 = 170.00.
TEST(ContCassaRicalcola, cash_book_without_cash_account_starts_empty)
{
    DocCassa doc(T(130, 100));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    contcassatest::ImpostaRighe(doc.Tab(100), {TipoRiga()});
    doc.app->Ricalcola();
    EXPECT_EQ(Valori(doc.cartella.get(), 103, 1353), QStringList({"250.00", "", "170.00"}));
}

// Both categories name group R in column 1014, and the last row, with R in 1010, collects them:
// 300.00 - 120.00 = 180.00. Column 1038 is the balance less the 1037 amount: 300.00 - 250.00 =
// 50.00.
TEST(ContCassaRicalcola, group_totals_and_differences)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    contcassatest::ImpostaRighe(doc.Tab(101),
                                {Riga({{1011, "3000"}, {1014, "R"}, {1037, "250.00"}}),
                                 Riga({{1011, "4000"}, {1014, "R"}}),
                                 Riga({{1010, "R"}})});
    doc.app->Ricalcola();
    const KorCartella *c = doc.cartella.get();
    EXPECT_EQ(Campo(c, 101, 2, 1025), QStringLiteral("180.00"));
    EXPECT_EQ(Campo(c, 101, 2, 1037), QStringLiteral("250.00"));
    EXPECT_EQ(Campo(c, 101, 0, 1038), QStringLiteral("50.00"));
    EXPECT_EQ(doc.Tab(101)->GetMarcatoreRiga(2), 0);
}

// Counts the whole-row recalculations per table and cancels the progress at
// the first Accounts row when asked.
class ContCassaConta : public ContCassa
{
public:
    using ContCassa::ContCassa;
    // Calls with another operation pass through uncounted. Cancel comes before the base call, so
    // the row that triggers it is still counted and handed on for recalculation.
    bool RicalcolaRiga(const PosizioneCella &posizione) override
    {
        if (posizione.operazione == 8) {
            ++visite[posizione.idTabella];
            if (annullaAiConti && posizione.idTabella == ID_TAB_CONTI && WaitTool::Instance())
                WaitTool::Instance()->Cancel();
        }
        return ContCassa::RicalcolaRiga(posizione);
    }
    // Keyed by table id; a table that was not visited has no entry, and value() then returns 0.
    QMap<int, int> visite;
    bool annullaAiConti = false;
};

// Assembles the document by hand so that the counting subclass becomes its application. The
// application is attached to cartella before CreaTabelle builds the tables. DocConta does not
// delete app itself, so use it only while cartella lives.
struct DocConta
{
    explicit DocConta(const TipoFileApp &tipo)
    {
        ParametriNuovaCartella parametri(tipo);
        cartella = std::make_unique<KorCartella>(parametri);
        app = new ContCassaConta(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);
    }
    std::unique_ptr<KorCartella> cartella;
    ContCassaConta *app = nullptr;
};

TEST(ContCassaRicalcola, without_vat_codes_or_budget_only_three_tables_are_visited)
{
    DocConta doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    doc.app->Ricalcola();
    // Compares the whole map, so a visit to a further table or a second pass over the same rows
    // fails the test. The numbers are the rows of the fixture.
    EXPECT_EQ(doc.app->visite, (QMap<int, int>{{100, 2}, {101, 2}, {103, 3}}));
}

// ToolMgr and WaitTool keep pointers to objects local to this test, so both must be set back to
// null before the end. Use EXPECT_ here: a failing ASSERT_ would return early and leave them
// dangling.
TEST(ContCassaRicalcola, cancel_during_the_accounts_leaves_the_rest_and_the_flags_saved)
{
    MsgMgr msgMgr;
    msgMgr.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&msgMgr);
    WaitTool tool;
    WaitTool::SetInstance(&tool);
    DocConta doc(T(130, 100));
    // ScriviImpostazioni needs a place to write; the saved flags are read back from this table at
    // the end.
    doc.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.app->annullaAiConti = true;
    doc.app->Ricalcola();
    WaitTool::SetInstance(nullptr);

    // One account row is done, then the loop stops. Transactions are not visited, and the category
    // balances and running balance stay blank.
    EXPECT_EQ(doc.app->visite.value(100), 1);
    EXPECT_EQ(doc.app->visite.value(103), 0);
    const KorCartella *c = doc.cartella.get();
    EXPECT_EQ(Valori(c, 103, 1353).join(QString()), QString());
    EXPECT_EQ(Valori(c, 103, 1359).join(QString()), QString());
    EXPECT_EQ(Valori(c, 101, 1025).join(QString()), QString());
    EXPECT_TRUE(msgMgr.GetTestoMessaggi().contains(QStringLiteral("interrupted")));

    // The three flags must reach the settings as "1", so that the unfinished recalculation is
    // recorded with the document and not just in memory.
    doc.app->ScriviImpostazioni();
    const RigaList &impostazioni = c->TabellaImpostazioni()->GetRighe();
    for (const char *chiave :
         {"DeveRicalcolareTotali", "DeveRicalcolareTutto", "DeveRicalcolareBudget"}) {
        QString valore;
        impostazioni.GetValoreChiavi(valore,
                                     QStringLiteral("CONTADATIBASE"),
                                     QStringLiteral("CONTAVALORI"),
                                     QLatin1String(chiave));
        EXPECT_EQ(valore, QStringLiteral("1")) << chiave;
    }
    ToolMgr::SetMsgMgr(nullptr);
}

TEST(ContCassaRicalcola, saved_as_ac2_reopened_and_recalculated_every_cell_is_identical)
{
    // Both helpers must stay in scope for the whole test: mgr refers into strumenti, and the
    // document is created and read through it.
    korvel::StrumentiProgramma<> strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    const QString cartella =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("contcassa"));
    QDir().mkpath(cartella);

    const struct
    {
        TipoFileApp tipo;
        std::function<void(KorCartella *)> fixture;
    } casi[] = {{T(110, 100), contcassatest::FixtureEntrateUscite},
                {T(130, 100), contcassatest::FixtureLibroCassa}};
    for (const auto &caso : casi) {
        // The group number goes into the name, giving cassa110.ac2 and cassa130.ac2, so the two
        // cases do not share a file.
        const QString percorso =
            QDir(cartella).filePath(QStringLiteral("cassa%1.ac2").arg(caso.tipo.gruppo));
        KorCartella *nuovo = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(caso.tipo), false);
        ASSERT_NE(nuovo, nullptr);
        ASSERT_NE(dynamic_cast<ContCassa *>(nuovo->GetApplicazione()), nullptr);
        caso.fixture(nuovo);
        nuovo->GetApplicazione()->Ricalcola();
        const QStringList prima = Celle(nuovo, {100, 101, 103});
        ASSERT_TRUE(nuovo->SalvaFile(percorso, false, false));
        // Released before reading, so that the comparison below is with a document loaded from the
        // file.
        mgr.RilasciaCartella(nuovo, false);

        KorCartella *letto =
            mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
        ASSERT_NE(letto, nullptr);
        auto *app = dynamic_cast<ContCassa *>(letto->GetApplicazione());
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->IsLibroCassa(), caso.tipo.gruppo == 130);
        // Compared twice: before Ricalcola to show that saving and loading lose nothing, and after
        // it to show that the loaded rows yield the same results.
        EXPECT_EQ(Celle(letto, {100, 101, 103}), prima);
        app->Ricalcola();
        EXPECT_EQ(Celle(letto, {100, 101, 103}), prima);
        mgr.RilasciaCartella(letto, false);
    }

    QDir(cartella).removeRecursively();
}

// Category 3000 carries V8 in column 1042. Notifying a change of the category leaves the
// transaction alone; notifying the transaction copies V8 to its column 1111. A document of type
// T(110, 100) stays blank even then.
TEST(ContCassaRicalcola, notification_completes_vat_only_for_transactions_with_vat)
{
    DocCassa iva(T(110, 110));
    contcassatest::ImpostaRighe(iva.Tab(101), {Riga({{1011, "3000"}, {1042, "V8"}})});
    contcassatest::ImpostaRighe(iva.Tab(103), {Riga({{1351, "10"}, {1350, "3000"}})});
    iva.app->NotificaModifica(101, 0);
    EXPECT_EQ(Campo(iva.cartella.get(), 103, 0, 1111), QString());
    iva.app->NotificaModifica(103, 0);
    EXPECT_EQ(Campo(iva.cartella.get(), 103, 0, 1111), QStringLiteral("V8"));

    DocCassa semplice(T(110, 100));
    contcassatest::ImpostaRighe(semplice.Tab(101), {Riga({{1011, "3000"}, {1042, "V8"}})});
    contcassatest::ImpostaRighe(semplice.Tab(103), {Riga({{1351, "10"}, {1350, "3000"}})});
    semplice.app->NotificaModifica(103, 0);
    EXPECT_EQ(Campo(semplice.cartella.get(), 103, 0, 1111), QString());
}

TEST(ContCassaRicalcola, deferred_passes_run_only_when_flagged)
{
    DocCassa doc(T(130, 100));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.app->Ricalcola();
    // Blanking the running balance makes a pass visible: the column fills again only if one has
    // run.
    doc.Tab(103)->GetRigaList(RigaList::IdListaBase).RimuoviCampo(1353);
    doc.app->datiBaseConta.gruppiDaRicalcolare = false;
    doc.app->datiBaseConta.budgetDaRicalcolare = false;
    // The argument is true but both flags are down, so nothing is recalculated.
    doc.app->AggiornaApplicazione(true);
    EXPECT_EQ(Valori(doc.cartella.get(), 103, 1353).join(QString()), QString());
    doc.app->AggiornaApplicazione(false);
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    // Suspension wins over the raised flag, and the flag survives the skipped call: once
    // suspension ends, the same call does the work and lowers it.
    doc.app->datiBaseConta.aggiornamentoSospeso = true;
    doc.app->AggiornaApplicazione(true);
    EXPECT_EQ(Valori(doc.cartella.get(), 103, 1353).join(QString()), QString());
    doc.app->datiBaseConta.aggiornamentoSospeso = false;
    doc.app->AggiornaApplicazione(true);
    EXPECT_EQ(Valori(doc.cartella.get(), 103, 1353), QStringList({"650.00", "", "570.00"}));
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
}

struct SezioneCase
{
    const char *nome;
    const char *testo;
    // Compared without sorting, so the order in which the application offers the codes counts too.
    QStringList chiavi;
};

// The text is a prefix: "*" also finds "**", and "#" also finds "#X". Case matters, so "#x" finds
// nothing.
const SezioneCase kSezioni[] = {
    {"empty_text_lists_all", "", {"*", "**", "#", "#X"}},
    {"star", "*", {"*", "**"}},
    {"hash", "#", {"#", "#X"}},
    {"case_sensitive", "#x", {}},
};

class ContCassaSezioni : public ::testing::TestWithParam<SezioneCase>
{};

TEST_P(ContCassaSezioni, section_completion_keeps_the_codes_that_begin_with_the_text)
{
    const SezioneCase &c = GetParam();
    DocCassa doc(T(110, 100));
    SmartListModel modello;
    doc.app->SuggerisciSezioniReport(QLatin1String(c.testo), &modello);
    QStringList chiavi;
    for (int i = 0; i < modello.rowCount(); ++i)
        chiavi.append(modello.korGetKey(i));
    EXPECT_EQ(chiavi, c.chiavi);
}

INSTANTIATE_TEST_SUITE_P(Sezioni,
                         ContCassaSezioni,
                         ::testing::ValuesIn(kSezioni),
                         korvel::NomiCasi(&SezioneCase::nome));

// Both account columns take texts such as 1000:A, so completion has to work on the part at the
// cursor and not on the whole cell.
TEST(ContCassaRicalcola, account_and_category_cells_complete_with_parts)
{
    DocCassa doc(T(110, 100));
    for (int campo : {1357, 1350}) {
        FormatoTesto formato(103, 0, campo);
        doc.app->CompletaFormatoTesto(formato.Posizione(), formato);
        EXPECT_TRUE(formato.conParti);
        EXPECT_TRUE(formato.completamento);
        EXPECT_TRUE(formato.chiaveIntera);
    }
}

} // namespace

namespace {

struct CompletaCase
{
    const char *nome;
    TipoFileApp tipo;
    int campo;
    const char *testo;
    // Decides which part is completed: in "1000:" position 5 lies behind the separator, so
    // segments are offered in place of accounts.
    int cursore;
    // Must be listed in sorted order, because the test sorts the offered keys before comparing.
    QStringList chiavi;
};

// Column 1357 offers accounts, while 1350 offers accounts and categories. Segments stay out of the
// list until the separator is typed, so :A and :B are missing from the empty-text cases.
const CompletaCase kCompleta[] = {
    {"account_before_the_separator", T(110, 100), 1357, "1", 1, {"1000", "1020"}},
    // After the separator the segments, of accounts and categories.
    {"account_after_the_separator", T(110, 100), 1357, "1000:", 5, {":A", ":B"}},
    {"category_offers_both", T(110, 100), 1350, "", 0, {"1000", "1020", "3000"}},
    {"lower_case_typed", T(110, 100), 1350, "30", 2, {"3000"}},
    {"cash_book_offers_no_accounts", T(130, 100), 1350, "", 0, {"3000"}},
};

class ContCassaCompleta : public ::testing::TestWithParam<CompletaCase>
{};

TEST_P(ContCassaCompleta, account_cells_offer_accounts_and_categories)
{
    const CompletaCase &c = GetParam();
    DocCassa doc(c.tipo);
    // The accounts are filled for group 110 only. Segment :A comes from this table and :B from the
    // categories, so the case after the separator shows that both are searched.
    if (c.tipo.gruppo == 110)
        contcassatest::ImpostaRighe(
            doc.Tab(100), {Riga({{1011, "1000"}}), Riga({{1011, "1020"}}), Riga({{1011, ":A"}})});
    contcassatest::ImpostaRighe(doc.Tab(101),
                                {Riga({{1011, "3000"}, {1012, "Sales"}}), Riga({{1011, ":B"}})});
    SmartListModel modello;
    FormatoTesto richiesta(103, 0, c.campo);
    doc.app->AggiornaRigaModificata(richiesta, QLatin1String(c.testo), c.cursore, 1, &modello);
    QStringList chiavi;
    for (int i = 0; i < modello.rowCount(); ++i)
        chiavi.append(modello.korGetKey(i));
    chiavi.sort();
    EXPECT_EQ(chiavi, c.chiavi);
}

INSTANTIATE_TEST_SUITE_P(Completa,
                         ContCassaCompleta,
                         ::testing::ValuesIn(kCompleta),
                         korvel::NomiCasi(&CompletaCase::nome));

// The fourth argument decides whether the typed text filters. With 0 the "#" is ignored and the
// four codes come back; with 1 just "#" and "#X" remain.
TEST(ContCassaCompleta, section_cell_uses_the_typed_text_only_when_asked)
{
    DocCassa doc(T(110, 100));
    SmartListModel modello;
    FormatoTesto richiesta(101, 0, 4);
    doc.app->AggiornaRigaModificata(richiesta, QStringLiteral("#"), 1, 0, &modello);
    EXPECT_EQ(modello.rowCount(), 4);
    // Emptied between the calls, so the second count holds rows from the second call alone.
    modello.korClear();
    doc.app->AggiornaRigaModificata(richiesta, QStringLiteral("#"), 1, 1, &modello);
    EXPECT_EQ(modello.rowCount(), 2);
    EXPECT_TRUE(modello.korGetValue(0).contains(QLatin1Char('\t')));
}

} // namespace
