/*
 * Runs the questions a ContBase object answers about its document: the accounting kind, the
 * account tables, period dates, segment separator, reference kind of a cell and its text input
 * options. Most suites are table driven: a case struct, a fixture bound to it, an array of cases
 * and an instantiation that names each case from one text member. Every test builds its own
 * document, so no state passes from one to the next. Where the answer rests on the object's table
 * pointers, the tables are added first and CollegaTabelle is called before the first question.
 */
#include "base/document/parametrinuovacartella.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using namespace contbasetest;

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// One file type with the four answers expected for it. In the cases below cassa is true exactly
// when entrateUscite or libroCassa is true, and never together with doppia.
struct GenereCase
{
    const char *nome;
    TipoFileApp tipo;
    bool doppia, cassa, entrateUscite, libroCassa;
};

class ContBaseGenere : public ::testing::TestWithParam<GenereCase>
{};

// Another accounting object on the same document answers like the document's
// application, whatever its own kind.
TEST_P(ContBaseGenere, kind_of_the_documents_application)
{
    const GenereCase &c = GetParam();
    DocumentoProva doc(c.tipo, {});
    // The second object is built with a kind that contradicts the document: a double entry
    // document gets T(130, 100), the others T(100, 100). If it answered from its own parameters,
    // IsContDoppia would come out wrong in every case.
    const TipoFileApp altroTipo = c.doppia ? T(130, 100) : T(100, 100);
    const ContProva altro(doc.cartella.get(), ParametriNuovaCartella(altroTipo));
    // Both pointers are cast to the base type because a braced list in a range-for must have a
    // single element type.
    for (const ContBase *app :
         {static_cast<const ContBase *>(doc.app), static_cast<const ContBase *>(&altro)}) {
        EXPECT_EQ(app->IsContDoppia(), c.doppia);
        EXPECT_EQ(app->IsContCassa(), c.cassa);
        EXPECT_EQ(app->IsEntrateUscite(), c.entrateUscite);
        EXPECT_EQ(app->IsLibroCassa(), c.libroCassa);
    }
}

// The first number passed to T separates the kinds here: 100, 110 and 130 expect different
// answers. The second one may change, as in (100, 100) and (100, 130), without changing them.
const GenereCase kGeneri[] = {
    {"double_entry", T(100, 100), true, false, false, false},
    {"double_entry_vat_currencies", T(100, 130), true, false, false, false},
    {"income_expense", T(110, 100), false, true, true, false},
    {"income_expense_vat", T(110, 110), false, true, true, false},
    {"cash_book", T(130, 100), false, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Documenti,
                         ContBaseGenere,
                         ::testing::ValuesIn(kGeneri),
                         korvel::NomiCasi(&GenereCase::nome));

// A plain TEST may share the name with the parametrized suite, because googletest registers the
// latter under the instantiation prefix, as Documenti/ContBaseGenere.
TEST(ContBaseGenere, without_document_application_the_object_answers_for_itself)
{
    // No application is set on this document yet, so the object has nothing to defer to and falls
    // back on its own parameters.
    KorCartella cartella{ParametriNuovaCartella(T(130, 100))};
    const ContProva app(&cartella, ParametriNuovaCartella(T(130, 100)));
    EXPECT_TRUE(app.IsLibroCassa());
    EXPECT_TRUE(app.IsContCassa());

    // An application that is no accounting: no kind at all.
    cartella.SetApplicazione(new KorAction(&cartella, nullptr));
    // The same object answered true to this a moment ago. The kind is therefore worked out at each
    // call from the document's present application, and the object's own parameters are not used
    // as a fallback once an application exists.
    EXPECT_FALSE(app.IsContCassa());
    EXPECT_FALSE(app.IsLibroCassa());
    EXPECT_FALSE(app.IsContDoppia());
    EXPECT_FALSE(app.IsEntrateUscite());
}

TEST(ContBaseTabelle, account_tables_by_id)
{
    // Tables 103 and 1001 are present on purpose: being in the document is not enough for
    // GetTabellaConti, which must still answer null for 103.
    DocumentoProva doc(T(110, 100), {100, 101, 103, 1001});
    doc.app->CollegaTabelle();
    EXPECT_EQ(doc.app->GetTabellaConti(100), doc.cartella->GetDataUnit(100));
    EXPECT_EQ(doc.app->GetTabellaConti(101), doc.cartella->GetDataUnit(101));
    EXPECT_EQ(doc.app->GetTabellaConti(103), nullptr);
    EXPECT_EQ(doc.app->GetTabellaConti(105), nullptr);

    DocumentoProva doppia(T(100, 100), {100, 103});
    doppia.app->CollegaTabelle();
    // The other way round, 101 is a valid account table id, but this document has no such table,
    // so the answer is null as well.
    EXPECT_EQ(doppia.app->GetTabellaConti(101), nullptr);
}

TEST(ContBaseTabelle, memorized_rows_count_only_when_they_hold_transactions)
{
    // The answer changes step by step without any call to CollegaTabelle, so it follows the
    // document as it is at the time of the question. It needs the table to exist and its origin to
    // be 103; no origin, or origin 100, is refused.
    DocumentoProva doc(T(100, 100), {103});
    EXPECT_FALSE(doc.app->IsTabellaMovimentiMemorizzati(1001));
    KDTabDati *memorizzati = AggiungiTabella(doc.cartella.get(), 1001);
    EXPECT_FALSE(doc.app->IsTabellaMovimentiMemorizzati(1001));
    memorizzati->SetTabellaOrigine(100);
    EXPECT_FALSE(doc.app->IsTabellaMovimentiMemorizzati(1001));
    memorizzati->SetTabellaOrigine(103);
    EXPECT_TRUE(doc.app->IsTabellaMovimentiMemorizzati(1001));
    // Even with itself as origin the transactions table does not count as memorized: the origin
    // alone does not decide, the table id matters too.
    doc.cartella->GetDataUnit(103)->SetTabellaOrigine(103);
    EXPECT_FALSE(doc.app->IsTabellaMovimentiMemorizzati(103));
}

// A period code with the first and last day expected, both as yyyymmdd text. An empty code stands
// for the whole accounting period.
struct PeriodoCase
{
    const char *codice;
    const char *inizio;
    const char *fine;
};

class ContBasePeriodo : public ::testing::TestWithParam<PeriodoCase>
{};

// A year beginning on 1 July 2024; the period counts from the opening date.
TEST_P(ContBasePeriodo, dates_count_from_the_opening_date)
{
    const PeriodoCase &c = GetParam();
    DocumentoProva doc(T(100, 100), {});
    // Opening in July keeps calendar and accounting periods apart. M3 is the third month from the
    // opening, July, August, September, so it runs from 20240901 to 20240930; a calendar count
    // would give March.
    doc.app->datiBaseConta.dataInizio = U("20240701");
    doc.app->datiBaseConta.dataFine = U("20250630");
    EXPECT_EQ(doc.app->GetInizioPeriodo(U(c.codice)), U(c.inizio));
    EXPECT_EQ(doc.app->GetFinePeriodo(U(c.codice)), U(c.fine));
}

// Worked examples: D10 is the opening day plus nine, 20240710; W2 starts seven days after the
// opening, 20240708; B1 covers two months, July and August; S2 is the second half, from January to
// June 2025.
const PeriodoCase kPeriodi[] = {
    {"", "20240701", "20250630"},
    {"Q1", "20240701", "20240930"},
    {"Q2", "20241001", "20241231"},
    {"M3", "20240901", "20240930"},
    {"S2", "20250101", "20250630"},
    {"Y1", "20240701", "20250630"},
    {"Y2", "20250701", "20260630"}, // past the closing date
    {"W2", "20240708", "20240714"},
    {"D10", "20240710", "20240710"},
    {"B1", "20240701", "20240831"},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         ContBasePeriodo,
                         ::testing::ValuesIn(kPeriodi),
                         korvel::NomiCasi(&PeriodoCase::codice));

TEST(ContBaseConti, segment_separator_follows_the_minus_option)
{
    DocumentoProva doc(T(100, 100), {});
    // With the option off the colon splits the text and the minus is an ordinary character, so
    // "1000-01" is a single part.
    EXPECT_EQ(doc.app->GetTipoCampoConParti().GetPartCount(U("1000:01")), 2);
    EXPECT_EQ(doc.app->GetTipoCampoConParti().GetPartCount(U("1000-01")), 1);
    doc.app->datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti = true;
    // Fetched again after the option was changed. The separators are swapped, not added: the minus
    // now splits and the colon no longer does.
    const TipoCampoConParti parti = doc.app->GetTipoCampoConParti();
    EXPECT_EQ(parti.GetPartCount(U("1000-01")), 2);
    EXPECT_EQ(parti.GetPartCount(U("1000:01")), 1);
    EXPECT_TRUE(parti.RemarkChar().isNull());
}

struct CentroCostoCase
{
    const char *codice;
    bool atteso;
};

class ContBaseCentroCosto : public ::testing::TestWithParam<CentroCostoCase>
{};

TEST_P(ContBaseCentroCosto, cost_centre_by_first_character)
{
    EXPECT_EQ(IsCodiceCentroCosto(U(GetParam().codice)), GetParam().atteso);
}

// Only the first character decides, and it must be a point, comma or semicolon; a lone "." is
// enough. The colon of a segment does not qualify, an empty code is false, and a leading minus is
// not skipped, so "-.P1" is false.
const CentroCostoCase kCentri[] = {
    {".P1", true},
    {",200", true},
    {";X", true},
    {".", true},
    {":200", false},
    {"1000", false},
    {"", false},
    {"-.P1", false},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         ContBaseCentroCosto,
                         ::testing::ValuesIn(kCentri),
                         korvel::NomiCasi(&CentroCostoCase::codice));

// The tables of the hooks' tests: every kind of the reference table, an
// extract of the accounts table (500) and memorized transactions (1001).
std::unique_ptr<DocumentoProva> DocumentoHook(const TipoFileApp &tipo)
{
    // The list type is written out because make_unique forwards its arguments and cannot deduce a
    // type from a bare braced list.
    auto doc = std::make_unique<DocumentoProva>(
        tipo,
        std::initializer_list<int>{100, 101, 105, 106, 107, 110, 111, 120, 151, 152, 160, 162});
    KorCartella *c = doc->cartella.get();
    // Column 1041 is added as an amount next to 1012 and 1040, so the format cases can tell a text
    // column from an amount column in the same table; 1200 is left out for the case of a missing
    // column.
    KDTabDati *movimenti = AggiungiTabella(c, 103, {1012, 1040});
    movimenti->AggiungiCampo(
        TipoColonna(QStringLiteral("Amount"), 1041, TipoDefCampo(TipoDefCampo::IMPORTO)));
    // The ids 500 and 1001 say nothing by themselves here: the origin makes the first behave like
    // table 100 and the second like 103. Linking comes last, once all the tables are in the
    // document.
    AggiungiTabella(c, 500)->SetTabellaOrigine(100);
    AggiungiTabella(c, 1001)->SetTabellaOrigine(103);
    doc->app->CollegaTabelle();
    return doc;
}

// A cell given by table and column, with the reference kind expected; 0 means that the cell refers
// to nothing.
struct RiferimentoCase
{
    const char *nome;
    bool doppia;
    int tabella;
    int campo;
    int atteso;
};

class ContBaseTipoTabella : public ::testing::TestWithParam<RiferimentoCase>
{};

TEST_P(ContBaseTipoTabella, reference_kind_of_a_cell)
{
    const RiferimentoCase &c = GetParam();
    // The accounting kind changes the answer for some columns of table 103: 1351 gives 2 in double
    // entry and 0 in the cash kind, 1357 the reverse, while 1350 gives 2 in both.
    const auto doc = DocumentoHook(c.doppia ? T(100, 110) : T(110, 110));
    // A column number means nothing without its table: 1011 gives 1 in table 100, 8 in 110 and 0
    // in 105. Table 150 is not in the document and must give 0 rather than fail.
    EXPECT_EQ(doc->app->GetTipoTabella(c.tabella, c.campo), c.atteso);
}

// clang-format off
const RiferimentoCase kRiferimenti[] = {
    {"accounts_group", true, 100, 1010, 3},
    {"accounts_gr", true, 100, 1014, 3},
    {"accounts_account", true, 100, 1011, 1},
    {"accounts_bclass", true, 100, 1013, 4},
    {"accounts_description", true, 100, 1012, 0},
    {"categories_gr", false, 101, 1014, 3},
    {"accounts_report_account", true, 151, 1011, 1},
    {"categories_report_group", false, 152, 1010, 3},
    {"accounts_extract_account", true, 500, 1011, 1},
    {"transactions_cc1", true, 103, 1020, 5},
    {"transactions_cc2", true, 103, 1021, 6},
    {"transactions_cc3", true, 103, 1022, 7},
    {"transactions_doclink", true, 103, 1027, 10},
    {"transactions_invoice", true, 103, 1031, 11},
    {"transactions_vat_account", true, 103, 1114, 2},
    {"transactions_jaccount", true, 120, 2015, 1},
    {"double_entry_debit", true, 103, 1350, 2},
    {"double_entry_credit", true, 106, 1351, 2},
    {"double_entry_contra", true, 160, 1355, 2},
    {"double_entry_selected", true, 120, 1364, 2},
    {"double_entry_1357", true, 103, 1357, 0},
    {"cash_category", false, 103, 1350, 2},
    {"cash_account", false, 162, 1357, 2},
    {"cash_1351", false, 103, 1351, 0},
    {"cash_selected", false, 111, 1364, 2},
    {"transactions_vat_code", true, 103, 1111, 8},
    {"transactions_vat_rate", false, 111, 1112, 9},
    {"memorized_transactions_cc1", true, 1001, 1020, 5},
    {"transactions_date", true, 103, 1010, 0},
    {"vat_codes_code", true, 110, 1011, 8},
    {"vat_codes_rate", true, 110, 1016, 9},
    {"vat_codes_account", true, 110, 1017, 2},
    {"vat_codes_gr", true, 110, 1013, 0},
    {"items_account", true, 107, 1015, 0},
    {"exchange_rates", true, 105, 1011, 0},
    {"table_not_in_document", true, 150, 1011, 0},
    {"unknown_table", true, 999, 1011, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Celle,
                         ContBaseTipoTabella,
                         ::testing::ValuesIn(kRiferimenti),
                         korvel::NomiCasi(&RiferimentoCase::nome));

// The expected options of a cell. In the cases below conParti implies chiaveIntera, and
// chiaveIntera implies completamento; a column without any option still expects the colon as
// separator.
struct FormatoCase
{
    const char *nome;
    bool menoSeparatore;
    int tabella;
    int campo;
    bool conParti;
    bool completamento;
    bool chiaveIntera;
    // The minus option does not reach every column: 1020 of table 103 takes '-', but 1030 keeps
    // the colon and 1062 of table 100 keeps the semicolon even with the option on.
    char separatore;
};

class ContBaseFormatoTesto : public ::testing::TestWithParam<FormatoCase>
{};

TEST_P(ContBaseFormatoTesto, input_options_of_a_cell)
{
    const FormatoCase &c = GetParam();
    const auto doc = DocumentoHook(T(100, 110));
    // Set before the call below, since the separator is chosen while the format is being filled.
    doc->app->datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti = c.menoSeparatore;
    FormatoTesto formato(c.tabella, 0, c.campo);
    // The format supplies its own position and is completed in place. The row is 0 throughout,
    // because the cases vary only table and column.
    doc->app->CompletaFormatoTesto(formato.Posizione(), formato);
    EXPECT_EQ(formato.conParti, c.conParti);
    EXPECT_EQ(formato.completamento, c.completamento);
    EXPECT_EQ(formato.chiaveIntera, c.chiaveIntera);
    EXPECT_EQ(formato.separatore, QLatin1Char(c.separatore));
}

// clang-format off
const FormatoCase kFormati[] = {
    // name, minus separator, table, column, parts, completion, as listed, separator
    {"accounts_gr", false, 100, 1014, false, true, true, ':'},
    {"categories_section", true, 101, 4, false, true, true, '-'},
    {"accounts_currency", false, 100, 1050, false, true, true, ':'},
    {"accounts_exchange_difference", true, 100, 1062, true, true, true, ';'},
    {"categories_exchange_difference", false, 101, 1062, false, false, false, ':'},
    {"accounts_vat_number", false, 100, 1040, false, true, false, ':'},
    {"accounts_address", false, 100, 1105, false, true, false, ':'},
    {"accounts_1116", false, 100, 1116, false, true, false, ':'},
    {"accounts_1111", false, 100, 1111, false, false, false, ':'},
    {"accounts_description", false, 100, 1012, false, false, false, ':'},
    {"budget_repeat", false, 106, 1061, false, true, true, ':'},
    {"budget_vat_code", false, 106, 1111, false, true, true, ':'},
    {"items_account", false, 107, 1015, true, true, true, ':'},
    {"items_1013", true, 107, 1013, false, true, true, '-'},
    {"items_1018", false, 107, 1018, false, false, false, ':'},
    {"doctype_colon", false, 103, 1030, true, true, true, ':'},
    {"doctype_colon_with_minus_option", true, 103, 1030, true, true, true, ':'},
    {"transactions_cc1", true, 103, 1020, false, true, true, '-'},
    {"transactions_items_id", false, 120, 1038, false, true, true, ':'},
    {"memorized_vat_code", false, 1001, 1111, false, true, true, ':'},
    {"transactions_date", false, 103, 1010, false, true, false, ':'},
    {"transactions_description", false, 120, 1012, false, true, false, ':'},
    {"transactions_date_end", false, 106, 1060, false, true, false, ':'},
    {"transactions_text_column", false, 103, 1040, false, true, false, ':'},
    {"transactions_amount_column", false, 103, 1041, false, false, false, ':'},
    {"transactions_missing_column", false, 103, 1200, false, false, false, ':'},
    {"vat_codes_account", true, 110, 1017, true, true, true, '-'},
    {"vat_codes_disable", false, 110, 1027, false, true, true, ':'},
    {"vat_codes_rate", false, 110, 1016, false, false, false, ':'},
    {"exchange_rates_1019", false, 105, 1019, false, true, false, ':'},
    {"vat_report_not_transaction_like", false, 111, 1010, false, false, false, ':'},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Celle,
                         ContBaseFormatoTesto,
                         ::testing::ValuesIn(kFormati),
                         korvel::NomiCasi(&FormatoCase::nome));

TEST(ContBaseOperazioni, every_operation_is_allowed)
{
    DocumentoProva doc(T(100, 100), {103});
    EXPECT_TRUE(doc.app->ConsentiOperazione(1, 103, 0));
    // Table 999 does not exist in this document and the last argument is -1, yet the answer is
    // still true: nothing is validated here.
    EXPECT_TRUE(doc.app->ConsentiOperazione(0, 999, -1));
}

} // namespace
