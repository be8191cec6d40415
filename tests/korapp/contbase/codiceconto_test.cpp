/*
 * Pins down how account codes are read and cleaned as plain strings: the kind and level given by
 * their first characters, the handling of a leading minus, of brackets and of cost-centre marks,
 * and the test for wildcards. Apart from the all-codes placeholder, each rule has a table of codes
 * with expected results and one parameterized test that runs it, so a new edge case needs just a
 * table row.
 */
#include "korapp/contbase/codiceconto.h"

#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

struct TipoCase
{
    const char *codice;
    int tipo;
    int livello;
};

class CodiceContoTipo : public ::testing::TestWithParam<TipoCase>
{};

TEST_P(CodiceContoTipo, kind_and_segment_level_from_the_leading_characters)
{
    const TipoCase &c = GetParam();
    EXPECT_EQ(GetTipoContoDaCodice(U(c.codice)), c.tipo);
    EXPECT_EQ(GetLivelloSegmento(U(c.codice)), c.livello);
}

// The level is the number of leading colons, so ::B gives 2, and it is 0 for the other kinds.
// Colons alone mean not assigned, while {} straight after them means an empty segment, even with
// text behind it as in :{}A. Marks further in do not count: a.1 and 1000:A are accounts.
const TipoCase kTipi[] = {
    {"", CODICE_VUOTO, 0},
    {"1000", CODICE_CONTO, 0},
    {"-1000", CODICE_CONTO, 0},
    {"a.1", CODICE_CONTO, 0},
    {".", CODICE_CENTRO_COSTO1, 0},
    {".P1", CODICE_CENTRO_COSTO1, 0},
    {",200", CODICE_CENTRO_COSTO2, 0},
    {";X", CODICE_CENTRO_COSTO3, 0},
    {":A", CODICE_SEGMENTO, 1},
    {"::B", CODICE_SEGMENTO, 2},
    {":{}A", CODICE_SEGMENTO_VUOTO, 1},
    {"::{}", CODICE_SEGMENTO_VUOTO, 2},
    {":", CODICE_SEGMENTO_NON_ASSEGNATO, 1},
    {":::", CODICE_SEGMENTO_NON_ASSEGNATO, 3},
    {"1000:A", CODICE_CONTO, 0},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         CodiceContoTipo,
                         ::testing::ValuesIn(kTipi),
                         korvel::NomiCasi(&TipoCase::codice));

struct SegnoCase
{
    const char *nome;
    const char *codice;
    char sostituto; // 0: none
    const char *atteso;
    bool negativo;
};

class CodiceContoSegno : public ::testing::TestWithParam<SegnoCase>
{};

TEST_P(CodiceContoSegno, brackets_go_and_the_leading_minus_is_taken_or_replaced)
{
    const SegnoCase &c = GetParam();
    QString codice = U(c.codice);
    // A null QChar means no replacement, so the minus is simply removed.
    const QChar sostituto = c.sostituto ? QChar(QLatin1Char(c.sostituto)) : QChar();
    // The code is changed in place and the result tells whether a minus was taken: [-2200] leaves
    // 2200 and gives true. With + as replacement, 2200 becomes +2200 and the result is false. An
    // empty code stays empty, without the replacement.
    EXPECT_EQ(NormalizzaSegnoCodice(codice, sostituto), c.negativo);
    EXPECT_EQ(codice, U(c.atteso));
}

const SegnoCase kSegni[] = {
    {"minus_in_brackets", "[-2200]", 0, "2200", true},
    {"minus_before_brackets", "-[2200]", 0, "2200", true},
    {"minus_replaced", "-2200", '+', "+2200", true},
    {"bare_code_replacement_in_front", "2200", '+', "+2200", false},
    {"bare_code_no_replacement", "[2200]", 0, "2200", false},
    {"empty", "", '+', "", false},
    {"only_one_minus_taken", "--5", 0, "-5", true},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         CodiceContoSegno,
                         ::testing::ValuesIn(kSegni),
                         korvel::NomiCasi(&SegnoCase::nome));

struct PrefissoCase
{
    const char *codice;
    bool negativo;
    const char *atteso;
};

class CodiceContoPrefisso : public ::testing::TestWithParam<PrefissoCase>
{};

TEST_P(CodiceContoPrefisso, cost_centre_code_as_a_transaction_column_holds_it)
{
    const PrefissoCase &c = GetParam();
    EXPECT_EQ(TogliPrefissoCodice(U(c.codice), c.negativo), U(c.atteso));
}

// A run of marks and minus signs at the front is stripped as a whole: ;-.;X1 leaves X1. The flag
// then puts a minus in front, so [,200] becomes -200, but when nothing is left no lone minus is
// written. P.1 keeps its dot because it does not start with a mark.
const PrefissoCase kPrefissi[] = {
    {".P1", false, "P1"},
    {".P1", true, "-P1"},
    {"[,200]", true, "-200"},
    {";-.;X1", false, "X1"},
    {";-.", true, ""},
    {"", true, ""},
    {"P.1", false, "P.1"},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         CodiceContoPrefisso,
                         ::testing::ValuesIn(kPrefissi),
                         korvel::NomiCasi(&PrefissoCase::codice));

struct ParentesiCase
{
    const char *codice;
    const char *valido;
    const char *senza;
    const char *con;
    const char *senzaTutti;
};

class CodiceContoParentesi : public ::testing::TestWithParam<ParentesiCase>
{};

TEST_P(CodiceContoParentesi, bracket_rules)
{
    const ParentesiCase &c = GetParam();
    const QString codice = U(c.codice);
    EXPECT_EQ(GetCodiceValido(codice), U(c.valido));
    EXPECT_EQ(TogliParentesi(codice), U(c.senza));
    EXPECT_EQ(AggiungiParentesi(codice), U(c.con));
    EXPECT_EQ(TogliParentesiTutti(codice), U(c.senzaTutti));
}

// GetCodiceValido gives an empty string for a code that opens with a bracket, but takes 1000] as
// it is. TogliParentesi works at the two ends, so [[1000]] loses both pairs while [1000]:[A] keeps
// the inner ones; a closing bracket stays when the code does not open with one. AggiungiParentesi
// adds just what is missing at either end, and nothing to an empty code.
const ParentesiCase kParentesi[] = {
    // code, valid, without, with, without "all"
    {"1000", "1000", "1000", "[1000]", "1000"},
    {"[1000]", "", "1000", "[1000]", "1000"},
    {"[[1000]]", "", "1000", "[[1000]]", "1000"},
    {"1000]", "1000]", "1000]", "[1000]", "1000]"},
    {"[1000", "", "1000", "[1000]", "1000"},
    {"[1000]:[A]", "", "1000]:[A", "[1000]:[A]", "1000]:[A"},
    {"[*]", "", "*", "[*]", ""},
    {"", "", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         CodiceContoParentesi,
                         ::testing::ValuesIn(kParentesi),
                         korvel::NomiCasi(&ParentesiCase::codice));

TEST(CodiceConto, all_codes_placeholder)
{
    EXPECT_EQ(GetCodiceTutti(), U("[*]"));
}

struct JollyCase
{
    const char *codice;
    bool senzaMeno;
    bool conMeno;
};

class CodiceContoJolly : public ::testing::TestWithParam<JollyCase>
{};

TEST_P(CodiceContoJolly, wildcards_and_optionally_the_minus)
{
    const JollyCase &c = GetParam();
    EXPECT_EQ(ContieneCaratteriJolly(U(c.codice), false), c.senzaMeno);
    EXPECT_EQ(ContieneCaratteriJolly(U(c.codice), true), c.conMeno);
}

// A single & is part of the code, while && counts as a wildcard. The minus depends on the flag:
// 1000-1999 counts just when it is set.
const JollyCase kJolly[] = {
    {"1000", false, false},
    {"1000-1999", false, true},
    {"10*", true, true},
    {"1000|2000", true, true},
    {"10?0", true, true},
    {"A&&B", true, true},
    {"A&B", false, false},
    {"", false, false},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         CodiceContoJolly,
                         ::testing::ValuesIn(kJolly),
                         korvel::NomiCasi(&JollyCase::codice));

} // namespace

namespace {

struct OvunqueCase
{
    const char *codice;
    const char *atteso;
};

class CodiceContoOvunque : public ::testing::TestWithParam<OvunqueCase>
{};

TEST_P(CodiceContoOvunque, every_bracket_goes_and_the_all_placeholder_is_empty)
{
    const OvunqueCase &c = GetParam();
    EXPECT_EQ(TogliParentesiOvunque(U(c.codice)), U(c.atteso));
}

// Unlike TogliParentesi, this removes inner brackets too: [1000]:[A] becomes 1000:A. The
// placeholder is recognised with its brackets, so [*] becomes empty while a bare * is kept.
const OvunqueCase kOvunque[] = {
    {"[1000]", "1000"},
    {"[1000]:[A]", "1000:A"},
    {"[*]", ""},
    {"*", "*"},
    {"1000", "1000"},
    {"", ""},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         CodiceContoOvunque,
                         ::testing::ValuesIn(kOvunque),
                         korvel::NomiCasi(&OvunqueCase::codice));

} // namespace
