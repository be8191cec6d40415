/*
 * Exercises the checks and lists that ContDoppia offers on a double-entry document: imbalances,
 * unbooked exchange differences, rounding, transaction errors, compound entries, completion lists
 * and file information. Tests build their own document, mostly through DueDivise, which
 * recalculates it once. They then change table cells or datiBaseConta directly and call the check
 * without a new recalculation, so the answer comes from the planted state. Where posted amounts
 * are needed, Ricalcola is called again first. The tools reached through ToolMgr are shared by the
 * whole program, so the rounding tests set them before and clear them after.
 */
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/toolmgr.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/statisticscolumns.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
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

// Short names for the ids that GetDataUnit takes to pick a table.
constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;
constexpr int TOTALI = ContBase::ID_TAB_TOTALI;

// Column numbers have a meaning only together with their table: 1010 is searched here as the group
// of a Totals row, while in the transaction rows further down the same number holds the date.
constexpr int GRUPPO = 1010;
constexpr int APERTURA = 1024;
constexpr int SALDO = 1025;
constexpr int INDICE_GRUPPO = 1200;
// Together with INDICE_GRUPPO, one of the two transaction fields that RicalcolaMovimenti is
// expected to fill.
constexpr int CONTO_GRUPPO = 1201;

// The two-currency document, recalculated, with the program's tools.
struct DueDivise
{
    // The cast is unchecked, so the created document must be one whose application is a
    // ContDoppia. The recalculation belongs here because the tests read Totals cells and
    // difference sums straight after construction.
    DueDivise()
        : cartella(contdoppiatest::CreaDocDueDivise())
        , app(static_cast<ContDoppia *>(cartella->GetApplicazione()))
    {
        app->Ricalcola();
    }
    KDTabDati *Tabella(int id) const { return cartella->GetDataUnit(id); }
    // Gives the row index, or the initial -1 when the search leaves riga untouched. Callers assert
    // that it is not negative before using it as a row.
    int RigaTotali(const char *gruppo) const
    {
        int riga = -1;
        Tabella(TOTALI)->TrovaRiga(GRUPPO, U(gruppo), riga);
        return riga;
    }

    // Declaration order matters: the tools are built before the document that is created with
    // them, and are destroyed after it.
    StrumentiProva strumenti;
    std::unique_ptr<KorCartella> cartella;
    // Not owned: it is obtained from cartella and is valid only as long as that document lives.
    ContDoppia *app;
};

// Exchange differences alone do not make the document unbalanced. The result of 225.00 must also
// equal the balance cell of the Totals row "01", so the figure and the table cannot drift apart.
TEST(ContDoppiaControlli, two_currency_document_is_balanced_with_unbooked_exchange_differences)
{
    DueDivise doc;
    EXPECT_FALSE(doc.app->Verifica_CiSonoSbilanci());
    EXPECT_FALSE(doc.app->Verifica_CiSonoSbilanci_Apertura());
    EXPECT_TRUE(doc.app->Verifica_CiSonoDifferenzeCambio());
    const int utile = doc.RigaTotali("01");
    ASSERT_GE(utile, 0);
    QString saldo;
    doc.Tabella(TOTALI)->CampoDatiGet(utile, SALDO, saldo);
    EXPECT_EQ(doc.app->GetUtileBilancio(), saldo);
    EXPECT_EQ(doc.app->GetUtileBilancio(), U("225.00"));
}

// A state of the Totals row "00" and of the difference sums.
struct CasoSbilanci
{
    const char *nome;
    // When true the row is deleted, and the two cell texts that follow are not used.
    bool rimuoviGruppo00;
    const char *apertura00;
    const char *saldo00;
    // Written into datiBaseConta as a number, unlike the two texts above, which go into cells of
    // the Totals table.
    const char *differenzaDareAvere;
    const char *differenzaSaldiIniziali;
    bool sbilanci;
    bool sbilanciApertura;
};

class ContDoppiaSbilanci : public ::testing::TestWithParam<CasoSbilanci>
{};

TEST_P(ContDoppiaSbilanci, checks_read_the_totals_and_the_difference_sums)
{
    const CasoSbilanci &caso = GetParam();
    DueDivise doc;
    const int riga = doc.RigaTotali("00");
    ASSERT_GE(riga, 0);
    KDTabDati *totali = doc.Tabella(TOTALI);
    // Either the row is taken away, to show that a missing "00" counts as an imbalance, or its two
    // cells are overwritten. An empty text stands for no difference.
    if (caso.rimuoviGruppo00) {
        totali->RigheCancella(riga, 1);
    } else {
        totali->CampoDatiSet(riga, APERTURA, U(caso.apertura00));
        totali->CampoDatiSet(riga, SALDO, U(caso.saldo00));
    }
    // Set last and not followed by Ricalcola, so both checks work on exactly these sums.
    doc.app->datiBaseConta.differenzaDareAvere = CDecimal(U(caso.differenzaDareAvere));
    doc.app->datiBaseConta.differenzaSaldiIniziali = CDecimal(U(caso.differenzaSaldiIniziali));

    EXPECT_EQ(doc.app->Verifica_CiSonoSbilanci(), caso.sbilanci);
    EXPECT_EQ(doc.app->Verifica_CiSonoSbilanci_Apertura(), caso.sbilanciApertura);
}

// The general check reacts to any single deviation, the opening check only to a missing row "00"
// or to its opening cell. For example 0.01 in the balance cell gives true and false, and so does
// an opening sum of -0.01: the sign does not matter to the general check, and the opening check
// does not look at that sum.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaSbilanci,
    ::testing::Values(
        CasoSbilanci{"balanced", false, "", "", "0", "0", false, false},
        CasoSbilanci{"no_group_00", true, "", "", "0", "0", true, true},
        CasoSbilanci{"opening_difference_shown", false, "0.01", "", "0", "0", true, true},
        CasoSbilanci{"balance_difference_shown", false, "", "0.01", "0", "0", true, false},
        CasoSbilanci{"debit_credit_difference", false, "", "", "0.01", "0", true, false},
        CasoSbilanci{"opening_sum_difference", false, "", "", "0", "-0.01", true, false}),
    korvel::NomiCasi(&CasoSbilanci::nome));

TEST(ContDoppiaControlli, exchange_differences_need_a_multi_currency_document_and_a_difference)
{
    // The unchanged document does have exchange differences, so the false that follows comes from
    // the multi-currency setting alone. It is put back before the second half, which must fail for
    // the other reason.
    DueDivise doc;
    doc.app->datiBaseConta.conMultiDivisa = false;
    EXPECT_FALSE(doc.app->Verifica_CiSonoDifferenzeCambio());
    doc.app->datiBaseConta.conMultiDivisa = true;

    // At a current rate of 1.125 the GBP account is worth its book value.
    KDTabDati *cambi = doc.Tabella(ContBase::ID_TAB_CAMBI);
    int riga = -1;
    ASSERT_TRUE(cambi->TrovaRiga(S::CD_CAMBI_ID_SIGLA_DIVISA, U("GBP"), riga));
    // Only the cell changes and no recalculation follows, so the check has to work with the rate
    // now in the table.
    cambi->CampoDatiSet(riga, S::CD_CAMBI_CAMBIO, U("1.125"));
    EXPECT_FALSE(doc.app->Verifica_CiSonoDifferenzeCambio());
}

// The copy made for the rounding check, with the program's document manager.
class ContDoppiaArrotondamento : public ::testing::Test
{
protected:
    // ToolMgr keeps plain pointers to members of this object, and the copy is made through the
    // document manager registered here.
    void SetUp() override
    {
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetCartMgr(&mgr);
    }
    // Runs before the members are destroyed, so ToolMgr is not left pointing at dead objects.
    void TearDown() override
    {
        ToolMgr::SetCartMgr(nullptr);
        ToolMgr::SetDialoghi(nullptr);
    }

    // Declared first, so it exists before the dialogs and the manager and outlives both.
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    DialoghiNulli dialoghi;
    KorCartMgr mgr;
};

TEST_F(ContDoppiaArrotondamento, other_decimals_show_an_opening_difference_on_a_copy_only)
{
    DueDivise doc;
    // 0.005 GBP at the opening rate 1.10 is 0.01 with two decimals, 0.006 with three.
    doc.cartella->GetDataUnit(CONTI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1011, "1020"}, {1050, "GBP"}, {1013, "1"}, {1051, "0.005"}}), true);
    // The counter-entry to the GBP row. With two decimals 0.01 - 0.01 leaves nothing; with three
    // 0.006 - 0.010 leaves -0.004, the opening difference expected below.
    doc.cartella->GetDataUnit(CONTI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1011, "2010"}, {1050, "EUR"}, {1013, "2"}, {1051, "-0.01"}}), true);
    // The rows were appended directly to the list, so the totals take them in only now. The
    // assertion after it makes sure that the document itself starts balanced.
    doc.app->Ricalcola();
    ASSERT_FALSE(doc.app->Verifica_CiSonoSbilanci_Apertura());
    // State before the checks, compared afterwards to show that the work on the copy left no trace
    // in the document or in the manager.
    const int cartelle = mgr.GetNumeroCartelle();
    const RigaList conti = doc.Tabella(CONTI)->GetRighe();
    const RigaList totali = doc.Tabella(TOTALI)->GetRighe();

    const CArrotonda due(2, CArrotonda::ARROT_HALF_UP);
    const CArrotonda tre(3, CArrotonda::ARROT_HALF_UP);
    // Two decimals repeat the document's own rounding and find nothing; three decimals bring out
    // the difference.
    EXPECT_FALSE(doc.app->Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(due, due));
    EXPECT_TRUE(doc.app->Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(tre, tre));

    // The count is back where it was, so the copy does not stay registered with the manager.
    EXPECT_EQ(mgr.GetNumeroCartelle(), cartelle);
    EXPECT_EQ(doc.cartella->GetParametri().arrotonda.GetDecimals(), 2);
    EXPECT_EQ(doc.app->datiBaseConta.arrotondaDivisaBase.GetDecimals(), 2);
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaSaldiIniziali.IsZero());
    // Asserted before the loop, because the loop uses the old count to index the present rows.
    ASSERT_EQ(doc.Tabella(CONTI)->GetRighe().Count(), conti.Count());
    for (int i = 0; i < conti.Count(); ++i)
        EXPECT_EQ(doc.Tabella(CONTI)->GetRighe().At(i).GetCampiDati(), conti.At(i).GetCampiDati());
    for (int i = 0; i < totali.Count(); ++i)
        EXPECT_EQ(doc.Tabella(TOTALI)->GetRighe().At(i).GetCampiDati(),
                  totali.At(i).GetCampiDati());
}

TEST_F(ContDoppiaArrotondamento, without_a_document_manager_there_is_no_copy_and_no_difference)
{
    DueDivise doc;
    // Cleared after the document is built, so only the check runs without a manager. A false
    // result therefore also covers the case where no copy could be made.
    ToolMgr::SetCartMgr(nullptr);
    const CArrotonda tre(3, CArrotonda::ARROT_HALF_UP);
    EXPECT_FALSE(doc.app->Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(tre, tre));
}

// The undated row must be reported for both starting values. With false it is still an error,
// which means that the check requires the date while it runs and then has to restore the caller's
// setting.
TEST(ContDoppiaVerificaMovimenti, rows_in_error_are_marked_and_the_date_setting_comes_back)
{
    for (const bool dataObbligatoria : {false, true}) {
        DueDivise doc;
        KDTabDati *movimenti = doc.Tabella(MOVIMENTI);
        // Undated: an error only while the date is required.
        const int senzaData = movimenti->GetNumeroRighe();
        movimenti->GetRigaList(RigaList::IdListaBase)
            .AppendRiga(Riga({{1350, "1000"}, {1351, "2000"}, {1370, "EUR"}, {1371, "10.00"}}),
                        true);
        doc.app->datiBaseConta.dataRegistrazioneObbligatoria = dataObbligatoria;
        bool errori = false;
        EXPECT_TRUE(doc.app->VerificaMovimenti(errori));
        EXPECT_TRUE(errori);
        EXPECT_EQ(doc.app->datiBaseConta.dataRegistrazioneObbligatoria, dataObbligatoria);
        // Marker 2 is the sign of a row in error. The row just before must not carry it, so the
        // marking is per row and not for the whole table.
        EXPECT_EQ(movimenti->GetMarcatoreRiga(senzaData), 2);
        EXPECT_NE(movimenti->GetMarcatoreRiga(senzaData - 1), 2);
    }
}

// The counterpart with dated rows only: the return value and the output flag agree on false, and
// the date setting is again left as it was.
TEST(ContDoppiaVerificaMovimenti, clean_transactions_report_no_errors)
{
    DueDivise doc;
    doc.app->datiBaseConta.dataRegistrazioneObbligatoria = false;
    bool errori = false;
    EXPECT_FALSE(doc.app->VerificaMovimenti(errori));
    EXPECT_FALSE(errori);
    EXPECT_FALSE(doc.app->datiBaseConta.dataRegistrazioneObbligatoria);
}

// Transactions in, the probable group fields out, one text per row:
// "index/account", "-" for a row left without the fields.
struct CasoGruppi
{
    const char *nome;
    // One inner list per transaction, made of column number and text pairs; columns not listed
    // stay unset.
    std::vector<std::vector<std::pair<int, const char *>>> righe;
    // Must have one entry per transaction, in the same order.
    std::vector<const char *> attesi;
};

class ContDoppiaGruppiProbabili : public ::testing::TestWithParam<CasoGruppi>
{};

TEST_P(ContDoppiaGruppiProbabili, compound_entries_share_the_start_index)
{
    const CasoGruppi &caso = GetParam();
    DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(U("EUR"));
    for (const char *conto : {"A", "B", "C", "D"})
        doc.Aggiungi(CONTI, Riga({{1011, conto}, {1013, "1"}}));
    KDTabDati *movimenti = doc.Tabella(MOVIMENTI);
    // Empties the table so that the case's first transaction is row 0, shown as index 1 in the
    // expected texts.
    movimenti->SetRighe(RigaList());
    for (const auto &campi : caso.righe) {
        TipoRiga riga;
        for (const auto &campo : campi)
            riga.CampoDatiSetString(campo.first, U(campo.second));
        doc.Aggiungi(MOVIMENTI, riga);
    }
    // The posted amounts of the sides come from the row recalculation.
    doc.app->Ricalcola();
    // Works on the amounts left by the recalculation above, so the two calls cannot be swapped.
    doc.app->RicalcolaMovimenti();
    // Also keeps the loop below within the bounds of attesi.
    ASSERT_EQ(movimenti->GetNumeroRighe(), int(caso.attesi.size()));
    for (int i = 0; i < movimenti->GetNumeroRighe(); ++i) {
        const TipoRiga &riga = movimenti->GetRighe().At(i);
        // The dash needs both fields empty. A row that opens a group has an index but no account
        // and reads "1/".
        const QString avuto = riga.CampoDatiGetString(INDICE_GRUPPO).isEmpty()
                                      && riga.CampoDatiGetString(CONTO_GRUPPO).isEmpty()
                                  ? U("-")
                                  : riga.CampoDatiGetString(INDICE_GRUPPO) + U("/")
                                        + riga.CampoDatiGetString(CONTO_GRUPPO);
        EXPECT_EQ(avuto, U(caso.attesi[size_t(i)])) << "row " << i;
    }
    // A second pass changes nothing.
    const RigaList prima = movimenti->GetRighe();
    // The group fields written by the first pass must not influence the second, so whole rows are
    // compared and not just these two fields.
    doc.app->RicalcolaMovimenti();
    for (int i = 0; i < prima.Count(); ++i)
        EXPECT_EQ(movimenti->GetRighe().At(i).GetCampiDati(), prima.At(i).GetCampiDati());
}

using R = std::vector<std::pair<int, const char *>>;

// A group takes the index of its first row, and the following rows also take that row's account,
// whether debit or credit. It closes when the sides balance: 100 against 60 and 40 gives "1/",
// "1/A", "1/A". After 100 against 100 the group is closed, so a complete row opens its own, "3/";
// while 100 is still open on the same day, a complete row joins with "1/A". A new date ends an
// open group even if unbalanced, so the second row starts "2/".
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaGruppiProbabili,
    ::testing::Values(CasoGruppi{"split_debit_over_two_credits",
                                 {R{{1010, "20260105"}, {1350, "A"}, {1352, "100"}},
                                  R{{1010, "20260105"}, {1351, "B"}, {1352, "60"}},
                                  R{{1010, "20260105"}, {1351, "C"}, {1352, "40"}}},
                                 {"1/", "1/A", "1/A"}},
                      CasoGruppi{"complete_row_after_a_balanced_group",
                                 {R{{1010, "20260105"}, {1350, "A"}, {1352, "100"}},
                                  R{{1010, "20260105"}, {1351, "B"}, {1352, "100"}},
                                  R{{1010, "20260105"}, {1350, "C"}, {1351, "D"}, {1352, "5"}}},
                                 {"1/", "1/A", "3/"}},
                      CasoGruppi{"credit_account_names_the_group",
                                 {R{{1010, "20260105"}, {1351, "B"}, {1352, "30"}},
                                  R{{1010, "20260105"}, {1350, "A"}, {1352, "30"}}},
                                 {"1/", "1/B"}},
                      CasoGruppi{"open_group_ends_with_a_new_date",
                                 {R{{1010, "20260105"}, {1350, "A"}, {1352, "100"}},
                                  R{{1010, "20260106"}, {1351, "B"}, {1352, "100"}},
                                  R{{1010, "20260106"}, {1350, "C"}, {1352, "100"}}},
                                 {"1/", "2/", "2/B"}},
                      CasoGruppi{"complete_row_inside_an_open_group_of_the_same_day",
                                 {R{{1010, "20260105"}, {1350, "A"}, {1352, "100"}},
                                  R{{1010, "20260105"}, {1350, "C"}, {1351, "D"}, {1352, "5"}},
                                  R{{1010, "20260105"}, {1351, "B"}, {1352, "100"}}},
                                 {"1/", "1/A", "1/A"}},
                      CasoGruppi{"rows_with_only_low_fields_are_left_alone",
                                 {R{{1010, "20260105"}, {1350, "A"}, {1352, "100"}}, R{{2, "x"}}},
                                 {"1/", "-"}}),
    korvel::NomiCasi(&CasoGruppi::nome));

TEST(ContDoppiaCompletaListaCambi, opening_entry_lists_opening_current_then_latest_rate)
{
    DueDivise doc;
    KDTabDati *movimenti = doc.Tabella(MOVIMENTI);
    // A later GBP transaction does not count for a row of 2026-01-22.
    movimenti->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1010, "20260125"},
                          {1370, "GBP"},
                          {1372, "1.30"},
                          {1373, "-1"},
                          {1350, "1010"},
                          {1351, "1000"},
                          {1371, "1"}}),
                    true);
    // Group "01" marks the opening entry, which is what brings the opening rate 1.10 into the
    // list. The date limits the transactions considered: the one of 2026-01-20 at 1.25 counts, the
    // one of 2026-01-25 at 1.30 does not.
    const TipoRiga riga = Riga({{1010, "20260122"}, {1030, "01"}, {1370, "GBP"}, {1350, "1010"}});
    KorPairModel modello;
    doc.app->CompletaListaCambi(riga, QString(), &modello);

    QStringList avuti;
    for (int i = 0; i < modello.rowCount(); ++i) {
        QString chiave;
        QString testo;
        modello.korGetPair(i, chiave, testo);
        avuti << chiave + U("|") + testo;
    }
    // Order matters as well as content. The dates go through ConvSNumToDate so that the expected
    // text follows the same date format as the program.
    EXPECT_EQ(
        avuti,
        QStringList(
            {U("1.10|Table Exchange rates as ") + CStringNumero::ConvSNumToDate(U("20260101")),
             U("1.20|Table Exchange rates"),
             U("1.25|Table Transactions as ") + CStringNumero::ConvSNumToDate(U("20260120"))}))
        << avuti.join(U("\n")).toStdString();
}

// A date alone is not enough: without column 1370 there is no currency to look up, and the model
// stays empty.
TEST(ContDoppiaCompletaListaCambi, nothing_without_a_currency_on_the_row)
{
    DueDivise doc;
    KorPairModel modello;
    doc.app->CompletaListaCambi(Riga({{1010, "20260118"}}), QString(), &modello);
    EXPECT_EQ(modello.rowCount(), 0);
}

// The filter is compared with the code and not with the description: "a" finds nothing although
// section 1 is called Assets. It must match from the start, so "0" gives 01 to 04, and "#x" finds
// "#X". An empty filter lists all the codes in their fixed order.
TEST(ContDoppiaCompletaListaSezioni, filter_keeps_codes_beginning_with_it_in_any_case)
{
    DueDivise doc;
    const struct
    {
        const char *filtro;
        QStringList codici;
    } casi[] = {
        {"",
         {U("*"),
          U("**"),
          U("1"),
          U("2"),
          U("3"),
          U("4"),
          U("01"),
          U("02"),
          U("03"),
          U("04"),
          U("#"),
          U("#X")}},
        {"0", {U("01"), U("02"), U("03"), U("04")}},
        {"#x", {U("#X")}},
        {"a", {}},
    };
    for (const auto &caso : casi) {
        KorPairModel modello;
        doc.app->CompletaListaSezioni(U(caso.filtro), 0, TipoRiga(), &modello);
        QStringList codici;
        for (int i = 0; i < modello.rowCount(); ++i) {
            QString chiave;
            QString testo;
            modello.korGetPair(i, chiave, testo);
            codici << chiave;
            if (chiave == U("1")) {
                EXPECT_EQ(testo, U("Assets"));
            }
        }
        EXPECT_EQ(codici, caso.codici) << caso.filtro;
    }
}

// Goes through AggiornaRigaModificata, where the table and column of the cell decide which list
// fills the model. For the section column the typed "0" acts as the filter.
TEST(ContDoppiaCompletaListaSezioni, cell_editor_of_section_and_rate_columns_uses_the_lists)
{
    DueDivise doc;
    SmartListModel sezioni;
    doc.app->AggiornaRigaModificata(FormatoTesto(CONTI, 0, 4), U("0"), 1, 1, &sezioni);
    EXPECT_EQ(sezioni.korGetKeys(), QStringList({U("01"), U("02"), U("03"), U("04")}));

    // The last GBP transaction, at 1.25, asks for its rate.
    SmartListModel cambi;
    const int ultima = doc.Tabella(MOVIMENTI)->GetNumeroRighe() - 1;
    doc.app->AggiornaRigaModificata(FormatoTesto(MOVIMENTI, ultima, 1372), QString(), 0, 0, &cambi);
    // Equal rates are not merged, so 1.20 appears twice. The row's own 1.25 is not offered, and
    // neither is the opening rate, since this is not an opening entry.
    EXPECT_EQ(cambi.korGetKeys(), QStringList({U("1.20"), U("1.20")}));
}

// The file-information rows as "id|value" with the XML ids.
QStringList RigheInfo(ContDoppia *app)
{
    // A new list is built at each call, so a second call shows changes made to the application in
    // between.
    ListaInfo info(app->GetCartella());
    app->AggiungiInfoFile(info);
    QStringList righe;
    const RigaList &lista = info.GetRighe();
    for (int i = 0; i < lista.Count(); ++i)
        righe << lista.At(i).CampoDatiGetString(StatisticsColumns::CD_STAT_ID_XML) + U("|")
                     + lista.At(i).CampoDatiGetString(StatisticsColumns::CD_STAT_VALUE_XML);
    return righe;
}

TEST(ContDoppiaInfoFile, imbalance_and_exchange_difference_rows_follow_the_checks)
{
    DueDivise doc;
    QStringList righe = RigheInfo(doc.app);
    const QString testo = righe.join(U("\n"));
    EXPECT_FALSE(testo.contains(U("AccountingDifference|"))) << testo.toStdString();
    EXPECT_TRUE(righe.contains(U("AccountExchangeRateProfit|4900"))) << testo.toStdString();
    EXPECT_TRUE(righe.contains(U("AccountExchangeRateLoss|3900"))) << testo.toStdString();
    EXPECT_TRUE(righe.contains(U("DecimalAmountsCurrency|2"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(U("ExchangeRateProfitNotRegistered|"))) << testo.toStdString();
    // The pattern has to cover the whole entry, hence the trailing part for the value; the bar is
    // escaped because it would otherwise mean an alternative.
    const int totale =
        righe.indexOf(QRegularExpression(U("^ExchangeRateProfitNotRegistered\\|.*")));
    const int differenza = righe.indexOf(QRegularExpression(U("^DebitCreditDifference\\|.*")));
    EXPECT_GT(totale, differenza);

    // Planting a debit and credit difference is enough to make the AccountingDifference row
    // appear. The value 1234.5 is expected with the document's two decimals, as 1234.50, in the
    // local number format.
    doc.app->datiBaseConta.differenzaDareAvere = CDecimal(U("1234.5"));
    righe = RigheInfo(doc.app);
    EXPECT_TRUE(righe.join(U("\n")).contains(U("AccountingDifference|")));
    EXPECT_TRUE(
        righe.contains(U("DebitCreditDifference|") + CStringNumero::ConvSNumToLocal(U("1234.50"))))
        << righe.join(U("\n")).toStdString();
}

} // namespace
