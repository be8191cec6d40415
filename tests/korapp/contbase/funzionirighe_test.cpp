/*
 * Tests the row and column helpers on small tables built in memory: parent chains and group paths,
 * percentages, lowest and highest texts, range filters, column differences, column lists and sums.
 * Catena and Valori turn literals into a RigaList, and Colonna reads a field back as a list of
 * strings for comparison. Where a helper exists for both a row list and a table, the same rows go
 * through both and must give the same answer. Every test builds its own document and rows, so none
 * depends on another.
 */
#include "korapp/contbase/funzionirighe.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The helpers receive these field numbers as arguments. Catena writes the same two, so both sides
// must be changed together.
constexpr int kChiave = 1010;
constexpr int kPadre = 1014;
constexpr int kData = 1001;

QString T(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Rows of (key, parent) pairs.
RigaList Catena(const std::vector<std::pair<const char *, const char *>> &righe)
{
    RigaList lista;
    for (const auto &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(kChiave, T(r.first));
        // An empty parent marks the top of a chain.
        riga.CampoDatiSetString(kPadre, T(r.second));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

// Rows with one value in a field, "" for a row without it.
RigaList Valori(int ncd, const std::vector<const char *> &valori)
{
    RigaList lista;
    for (const char *valore : valori) {
        TipoRiga riga;
        riga.CampoDatiSetString(ncd, T(valore));
        // A second field keeps the row from counting as one without data. Without it,
        // MinTestoCampo would pass over a row with an empty value even when empty values are
        // wanted.
        riga.CampoDatiSetString(1011, QStringLiteral("x"));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

// Gives one string per row, empty ones included, so a position in the result is also the row
// index.
QStringList Colonna(const RigaList &righe, int ncd)
{
    QStringList valori;
    for (int i = 0; i < righe.Count(); ++i)
        valori.append(righe.At(i).CampoDatiGetString(ncd));
    return valori;
}

struct CasoCatena
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> righe;
    // Row where the search starts; it may lie outside the list.
    int riga;
    const char *cercato;
    // Index of the row that has the key sought, or -1 if the chain ends without it.
    int atteso;
};

class TrovaRigaCatena : public ::testing::TestWithParam<CasoCatena>
{};

// The search looks at the starting row first and then climbs from parent to parent.
TEST_P(TrovaRigaCatena, row_list_and_table_agree)
{
    const CasoCatena &c = GetParam();
    const RigaList righe = Catena(c.righe);
    KorCartella documento;
    KDTabDati tabella(&documento, 100);
    tabella.SetRighe(righe);

    EXPECT_EQ(TrovaRigaNellaCatena(righe, c.riga, T(c.cercato), kChiave, kPadre), c.atteso);
    EXPECT_EQ(TrovaRigaNellaCatenaTabella(&tabella, c.riga, T(c.cercato), kChiave, kPadre),
              c.atteso);
}

// In found_two_levels_up the search starts at C in row 0, goes on to B in row 1 and finds A in row
// 2, hence 2. The two cases with a circle prove that the climb ends when keys lead back to
// themselves; a search without that stop would hang the test instead of failing it.
const CasoCatena kCasiCatena[] = {
    {"own_key_answers_at_once", {{"A", "B"}, {"B", ""}}, 0, "A", 0},
    {"found_two_levels_up", {{"C", "B"}, {"B", "A"}, {"A", ""}}, 0, "A", 2},
    {"top_reached_first", {{"C", "B"}, {"B", ""}}, 0, "Z", -1},
    {"parent_defined_by_no_row", {{"C", "X"}}, 0, "A", -1},
    {"circle_ends", {{"A", "B"}, {"B", "A"}}, 0, "Z", -1},
    {"self_parent_ends", {{"A", "A"}}, 0, "Z", -1},
    {"row_out_of_range", {{"A", ""}}, 3, "A", -1},
};

INSTANTIATE_TEST_SUITE_P(Catene,
                         TrovaRigaCatena,
                         ::testing::ValuesIn(kCasiCatena),
                         korvel::NomiCasi(&CasoCatena::nome));

TEST(FunzioniRighe, null_table_gives_empty_results)
{
    EXPECT_EQ(TrovaRigaNellaCatenaTabella(nullptr, 0, T("A"), kChiave, kPadre), -1);
    EXPECT_TRUE(GetColonneUtenteImporto(nullptr).isEmpty());
    EXPECT_FALSE(IsColonnaUtenteImporto(nullptr, 4096));
    // The cast selects the table overload, as the same functions also accept a row list.
    EXPECT_EQ(MaxTestoCampo(static_cast<const KDTabDati *>(nullptr), kData), QString());
    EXPECT_EQ(MinTestoCampo(static_cast<const KDTabDati *>(nullptr), kData, true), QString());
    EXPECT_EQ(MaxValoreCampo(static_cast<const KDTabDati *>(nullptr), kData), 0);
    ListaContCampo lista;
    // The list gets an entry beforehand, so finding it empty proves that CreaListaColonne clears
    // it even without a table, and that the request for an empty first entry is then ignored.
    lista.Aggiungi(ContCampo());
    CreaListaColonne(nullptr, lista, true);
    EXPECT_TRUE(lista.IsEmpty());
    // There is no result to compare; the call passes by returning without touching the null table.
    CalcolaDifferenzaColonne(nullptr, 1, 2, 3, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
}

struct CasoPercorsi
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> righe;
    std::vector<std::pair<const char *, const char *>> percorsi;
};

class PercorsiGruppi : public ::testing::TestWithParam<CasoPercorsi>
{};

// The paths are calculated twice, first without an index and then with a ready map from key to
// row. Whole maps are compared, so an extra path fails as much as a missing one.
TEST_P(PercorsiGruppi, path_from_the_top_down)
{
    const CasoPercorsi &c = GetParam();
    const RigaList righe = Catena(c.righe);
    QMap<QString, QString> attesi;
    for (const auto &p : c.percorsi)
        attesi.insert(T(p.first), T(p.second));

    QMap<QString, QString> percorsi;
    CalcolaPercorsiGruppi(righe, kChiave, kPadre, percorsi);
    EXPECT_EQ(percorsi, attesi);

    QHash<QString, int> indice;
    righe.IndicizzaCampo(indice, kChiave);
    QMap<QString, QString> conIndice;
    CalcolaPercorsiGruppi(righe, kChiave, kPadre, conIndice, &indice);
    EXPECT_EQ(conIndice, attesi);
}

// In three_levels the rows are out of order, yet C climbs to B and A and gets "A/B/C/". A parent
// that no row defines is left out of the path, so X under MISSING gives "X/". Circles yield a
// finite path in which a key may repeat: A and B as each other's parent give "A/B/A/" for A.
const CasoPercorsi kCasiPercorsi[] = {
    {"three_levels",
     {{"C", "B"}, {"A", ""}, {"B", "A"}},
     {{"A", "A/"}, {"B", "A/B/"}, {"C", "A/B/C/"}}},
    {"missing_parent_ends_at_the_child", {{"X", "MISSING"}}, {{"X", "X/"}}},
    {"missing_parent_above_two_levels",
     {{"Y", "X"}, {"X", "MISSING"}},
     {{"X", "X/"}, {"Y", "X/Y/"}}},
    {"rows_without_group_are_skipped", {{"", "A"}, {"A", ""}}, {{"A", "A/"}}},
    {"circle_of_two_is_cut", {{"A", "B"}, {"B", "A"}}, {{"A", "A/B/A/"}, {"B", "A/B/"}}},
    {"self_parent_is_cut", {{"A", "A"}}, {{"A", "A/A/A/"}}},
};

INSTANTIATE_TEST_SUITE_P(Percorsi,
                         PercorsiGruppi,
                         ::testing::ValuesIn(kCasiPercorsi),
                         korvel::NomiCasi(&CasoPercorsi::nome));

// The map is input as well as output. The path already stored for A is not calculated again, and B
// is built on it: "TOP/A/" plus "B/".
TEST(FunzioniRighe, paths_already_known_are_kept)
{
    QMap<QString, QString> percorsi{{T("A"), T("TOP/A/")}};
    CalcolaPercorsiGruppi(Catena({{"A", ""}, {"B", "A"}}), kChiave, kPadre, percorsi);
    EXPECT_EQ(percorsi.value(T("A")), T("TOP/A/"));
    EXPECT_EQ(percorsi.value(T("B")), T("TOP/A/B/"));
}

struct CasoPercentuale
{
    const char *parte;
    const char *totale;
    int decimali;
    // Limit above which stars replace the number; 0 switches it off.
    int limite;
    const char *atteso;
};

class Percentuale : public ::testing::TestWithParam<CasoPercentuale>
{};

TEST_P(Percentuale, of_part_and_total)
{
    const CasoPercentuale &c = GetParam();
    EXPECT_EQ(CalcolaPercentuale(T(c.parte), T(c.totale), c.decimali, c.limite), T(c.atteso));
}

// 25 of 200 is 12.5, written "12.50" with two decimals. Limits of 10 and 13 turn it into stars,
// while 14 lets it through, and -12.50 passes a limit of 10. An empty or zero total gives an empty
// text, as does an empty part, but a part of "0" is a value and gives "0.00". 2 of 3 without
// decimals rounds up to 67.
const CasoPercentuale kCasiPercentuale[] = {
    {"25", "200", 2, 0, "12.50"},
    {"25", "200", 2, 10, "****"},
    {"25", "200", 2, 13, "****"},
    {"25", "200", 2, 14, "12.50"},
    {"25", "", 2, 0, ""},
    {"25", "0", 2, 0, ""},
    {"", "200", 2, 0, ""},
    {"1", "3", 1, 0, "33.3"},
    {"2", "3", 0, 0, "67"},
    {"-25", "200", 2, 10, "-12.50"},
    {"0", "200", 2, 0, "0.00"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         Percentuale,
                         ::testing::ValuesIn(kCasiPercentuale),
                         korvel::NomiCasi(&CasoPercentuale::atteso));

struct CasoMinMax
{
    const char *nome;
    std::vector<const char *> valori;
    // Lets an empty value count as the lowest. It applies to the minimum only; the maximum has no
    // such switch.
    bool conVuoti;
    const char *minimo;
    const char *massimo;
};

class MinMaxTesto : public ::testing::TestWithParam<CasoMinMax>
{};

// Dates are stored as year, month and day, so the order of the texts is also the order of the
// dates.
TEST_P(MinMaxTesto, lowest_and_highest_text)
{
    const CasoMinMax &c = GetParam();
    const RigaList righe = Valori(kData, c.valori);
    EXPECT_EQ(MinTestoCampo(righe, kData, c.conVuoti), T(c.minimo));
    EXPECT_EQ(MaxTestoCampo(righe, kData), T(c.massimo));

    KorCartella documento;
    KDTabDati tabella(&documento, 103);
    tabella.SetRighe(righe);
    EXPECT_EQ(MinTestoCampo(&tabella, kData, c.conVuoti), T(c.minimo));
    EXPECT_EQ(MaxTestoCampo(&tabella, kData), T(c.massimo));
}

// With the flag, the empty value of the fourth and fifth data sets turns from skipped into the
// minimum, while the maximum stays 20240102. In the last case the ten nines are found as maximum
// but give no minimum.
const CasoMinMax kCasiMinMax[] = {
    {"two_dates", {"20240305", "20240102"}, false, "20240102", "20240305"},
    {"no_values", {"", ""}, false, "", ""},
    {"no_rows", {}, true, "", ""},
    {"empty_value_skipped_without_flag", {"", "20240102"}, false, "20240102", "20240102"},
    {"empty_value_counts_with_flag", {"", "20240102"}, true, "", "20240102"},
    {"only_values_above_the_start", {"9999999999"}, false, "", "9999999999"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         MinMaxTesto,
                         ::testing::ValuesIn(kCasiMinMax),
                         korvel::NomiCasi(&CasoMinMax::nome));

// Two rows are added, one with just field 4 and one wholly empty. Neither has a date, yet the flag
// for empty values does not make them the minimum, because rows without data are left out first.
TEST(FunzioniRighe, empty_value_of_a_row_without_data_never_counts)
{
    RigaList righe = Valori(kData, {"20240102"});
    TipoRiga sezione;
    sezione.CampoDatiSetString(4, T("*"));
    righe.AppendRiga(sezione, true);
    righe.AppendRiga(TipoRiga(), true);
    EXPECT_EQ(MinTestoCampo(righe, kData, true), T("20240102"));
}

struct CasoFiltro
{
    const char *nome;
    const char *minimo;
    const char *massimo;
    QStringList rimaste;
};

class FiltroIntervallo : public ::testing::TestWithParam<CasoFiltro>
{};

// The filter removes rows from the list it is given, so each case starts from a fresh one.
TEST_P(FiltroIntervallo, keeps_rows_in_the_range)
{
    const CasoFiltro &c = GetParam();
    RigaList righe = Valori(kData, {"20240101", "", "20240301", "20240615"});
    EXPECT_TRUE(FiltraRigheIntervallo(righe, T(c.minimo), T(c.massimo), kData));
    EXPECT_EQ(Colonna(righe, kData), c.rimaste);
}

// Both limits are inclusive: 20240301 stays as the lower and as the upper one. The row without a
// date is dropped as soon as there is a lower limit, but stays when only an upper limit is set.
const CasoFiltro kCasiFiltro[] = {
    {"no_limits", "", "", {"20240101", "", "20240301", "20240615"}},
    {"from_a_date", "20240301", "", {"20240301", "20240615"}},
    {"up_to_a_date", "", "20240301", {"20240101", "", "20240301"}},
    {"between", "20240102", "20240614", {"20240301"}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         FiltroIntervallo,
                         ::testing::ValuesIn(kCasiFiltro),
                         korvel::NomiCasi(&CasoFiltro::nome));

TEST(FunzioniRighe, date_range_text)
{
    // The expected texts come from the same conversion the helper's output is compared with, so
    // the test does not fix a date format. The ASSERT rules out an empty conversion, which would
    // make the comparisons below say little.
    const QString gennaio = CStringNumero::ConvSNumToDate(T("20240101"));
    const QString marzo = CStringNumero::ConvSNumToDate(T("20240301"));
    ASSERT_FALSE(gennaio.isEmpty());

    EXPECT_EQ(GetTestoIntervalloDate(T("20240101"), T("20240101")), gennaio);
    // The separator is a single backslash, and an open side is written as three dots. Equal limits
    // give one date, and two empty ones give the dots alone.
    EXPECT_EQ(GetTestoIntervalloDate(T("20240101"), T("20240301")), gennaio + T("\\") + marzo);
    EXPECT_EQ(GetTestoIntervalloDate(T(""), T("20240301")), T("...\\") + marzo);
    EXPECT_EQ(GetTestoIntervalloDate(T("20240101"), T("")), gennaio + T("\\..."));
    EXPECT_EQ(GetTestoIntervalloDate(T(""), T("")), T("..."));
}

struct CasoDifferenza
{
    const char *nome;
    std::vector<std::vector<const char *>> righe; // A, B, C of each row
    QStringList c;
};

class DifferenzaColonne : public ::testing::TestWithParam<CasoDifferenza>
{};

// Fields 1024, 1025 and 1026 hold A, B and C. The last is calculated in place and then compared
// row by row.
TEST_P(DifferenzaColonne, c_is_a_minus_b)
{
    const CasoDifferenza &c = GetParam();
    KorCartella documento;
    KDTabDati tabella(&documento, 100);
    RigaList righe;
    for (const auto &valori : c.righe) {
        TipoRiga riga;
        for (int i = 0; i < 3; ++i)
            riga.CampoDatiSetString(1024 + i, T(valori[size_t(i)]));
        righe.AppendRiga(riga, true);
    }
    tabella.SetRighe(righe);

    tabella.SetSalvaDati(true);
    // The marks are cleared after the rows are filled in, so that whatever is set afterwards comes
    // from the calculation.
    tabella.SetModificato(false);
    documento.SetModificata(false);
    // Must be read before the calculation overwrites the column; it decides below whether a change
    // is expected.
    const QStringList prima = Colonna(tabella.GetRighe(), 1026);

    CalcolaDifferenzaColonne(&tabella, 1024, 1025, 1026, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    EXPECT_EQ(Colonna(tabella.GetRighe(), 1026), c.c);
    // A changed value is a change of the document, to save or be asked about.
    const bool cambiata = prima != c.c;
    EXPECT_EQ(tabella.IsModificato(), cambiata);
    EXPECT_EQ(documento.IsModificata(), cambiata);
}

// If no row has a B, the whole of C is emptied, even the old 5.00. Once a single row has one,
// every row is calculated with a missing value as zero: 10.00 - 4.50 = 5.50 and 3.00 - 0 = 3.00. A
// difference of zero is stored as empty text, not as "0.00". The last case arrives at the values
// already there and must leave both marks unset.
const CasoDifferenza kCasiDifferenza[] = {
    {"no_b_only_clears_c", {{"10.00", "", "5.00"}, {"3.00", "", ""}}, {"", ""}},
    {"difference_in_every_row", {{"10.00", "4.50", "1.00"}, {"3.00", "", ""}}, {"5.50", "3.00"}},
    {"zero_difference_leaves_c_empty", {{"4.00", "4.00", ""}, {"", "1.25", ""}}, {"", "-1.25"}},
    {"same_values_again_change_nothing", {{"10.00", "4.50", "5.50"}, {"", "", ""}}, {"5.50", ""}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         DifferenzaColonne,
                         ::testing::ValuesIn(kCasiDifferenza),
                         korvel::NomiCasi(&CasoDifferenza::nome));

// A field number of 0 for the result or for A stops the calculation. The old 7.00 shows it, since
// 10.00 - 1.00 would have left 9.00.
TEST(FunzioniRighe, difference_needs_three_fields)
{
    KorCartella documento;
    KDTabDati tabella(&documento, 100);
    RigaList righe;
    TipoRiga riga;
    riga.CampoDatiSetString(1024, T("10.00"));
    riga.CampoDatiSetString(1025, T("1.00"));
    riga.CampoDatiSetString(1026, T("7.00"));
    righe.AppendRiga(riga, true);
    tabella.SetRighe(righe);

    CalcolaDifferenzaColonne(&tabella, 1024, 1025, 0, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    CalcolaDifferenzaColonne(&tabella, 0, 1025, 1026, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    EXPECT_EQ(tabella.GetRighe().At(0).CampoDatiGetString(1026), T("7.00"));
}

class ColonneTabella : public ::testing::Test
{
protected:
    // The numbers sit on the edges of the user range: 4096 and 8191 are its ends, 8192 is just
    // past it, 1011 is below it, and 4097 is inside but holds text. The order matches neither the
    // names nor the numbers, which makes the sorting by name visible.
    ColonneTabella()
    {
        Aggiungi(T("Notes"), 4097, TipoDefCampo::TESTO);
        Aggiungi(T("Extra"), 4096, TipoDefCampo::IMPORTO);
        Aggiungi(T("Amount"), 1011, TipoDefCampo::IMPORTO);
        Aggiungi(T("Bonus"), 8191, TipoDefCampo::IMPORTO);
        Aggiungi(T("Beyond"), 8192, TipoDefCampo::IMPORTO);
    }

    void Aggiungi(const QString &nome, int ncd, TipoDefCampo::Tipo tipo)
    {
        tabella.AggiungiCampo(TipoColonna(nome, ncd, TipoDefCampo(tipo)));
    }

    KorCartella documento;
    // Declared after the document because members are initialised in that order and the table
    // takes its address.
    KDTabDati tabella{&documento, 100};
};

// A column qualifies if its number is from 4096 to 8191 and its type is amount. 5000 is in the
// range, but no such column exists in the table, so the answer is false.
TEST_F(ColonneTabella, user_amount_columns_in_view_order)
{
    EXPECT_EQ(GetColonneUtenteImporto(&tabella), (QList<int>{4096, 8191}));
    EXPECT_TRUE(IsColonnaUtenteImporto(&tabella, 4096));
    EXPECT_FALSE(IsColonnaUtenteImporto(&tabella, 4097));
    EXPECT_FALSE(IsColonnaUtenteImporto(&tabella, 1011));
    EXPECT_FALSE(IsColonnaUtenteImporto(&tabella, 8192));
    EXPECT_FALSE(IsColonnaUtenteImporto(&tabella, 5000));
}

TEST_F(ColonneTabella, column_list_by_name_with_empty_entry_first)
{
    ListaContCampo lista;
    CreaListaColonne(&tabella, lista, true);

    // Each entry is joined as number, name and header from values 1, 3 and 4, so the empty entry
    // reads "::".
    QStringList voci;
    for (int i = 0; i < lista.Count(); ++i)
        voci.append(lista.At(i).GetValore(1) + T(":") + lista.At(i).GetValore(3) + T(":")
                    + lista.At(i).GetValore(4));
    EXPECT_EQ(voci,
              (QStringList{T("::"),
                           T("1011:Amount:Amount"),
                           T("8192:Beyond:Beyond"),
                           T("8191:Bonus:Bonus"),
                           T("4096:Extra:Extra"),
                           T("4097:Notes:Notes")}));

    // The list still has six entries from the first call. Five afterwards show that it is refilled
    // and not extended.
    CreaListaColonne(&tabella, lista, false);
    ASSERT_EQ(lista.Count(), 5);
    EXPECT_EQ(lista.At(0).GetValore(1), T("1011"));
}

// Starts from an empty view, so the numbers found are exactly those added, in the order of their
// insertion.
TEST(FunzioniRighe, system_columns_in_order)
{
    Vista vista;
    AggiungiColonneSistema(vista, nullptr);
    QList<int> ncd;
    for (const TipoColonna &colonna : vista.GetColonne())
        ncd.append(colonna.GetNrCampoDati());
    EXPECT_EQ(ncd, (QList<int>{1, 2, 4}));
}

struct CasoSomma
{
    const char *importo;
    bool flag;
    const char *diretta;
    const char *inversa;
};

class Somma : public ::testing::TestWithParam<CasoSomma>
{};

// Both sums start at 10 and get the same amount and flag. With true the first adds and the second
// subtracts; with false they swap.
TEST_P(Somma, adds_or_subtracts)
{
    const CasoSomma &c = GetParam();
    CDecimal diretta(T("10"));
    CDecimal inversa(T("10"));
    SommaImporto(diretta, T(c.importo), c.flag);
    SommaImportoInverso(inversa, T(c.importo), c.flag);
    EXPECT_EQ(diretta, CDecimal(T(c.diretta)));
    EXPECT_EQ(inversa, CDecimal(T(c.inversa)));
}

// The sign of the amount is respected: -1 with true gives 9 and 11. An empty amount counts as zero
// and leaves both at 10.
const CasoSomma kCasiSomma[] = {
    {"2.50", true, "12.50", "7.50"},
    {"2.50", false, "7.50", "12.50"},
    {"", true, "10", "10"},
    {"-1", true, "9", "11"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         Somma,
                         ::testing::ValuesIn(kCasiSomma),
                         korvel::NomiCasi(&CasoSomma::importo));

struct CasoSenzaDati
{
    const char *nome;
    std::vector<int> campi;
    bool secondario;
    bool atteso;
};

class RigaSenzaDati : public ::testing::TestWithParam<CasoSenzaDati>
{};

// The row is appended empty first, since the fields are then set through its index in the list.
TEST_P(RigaSenzaDati, only_system_fields)
{
    const CasoSenzaDati &c = GetParam();
    RigaList righe;
    righe.AppendRiga(TipoRiga(), true);
    for (int ncd : c.campi)
        righe.CampoDatiSet(0, ncd, T("x"));
    if (c.secondario)
        righe.CampoSecondarioSet(0, 1011, T("x"));
    EXPECT_EQ(IsRigaSenzaDati(righe.At(0)), c.atteso);
}

// 998 and 999 mark the border: up to 998 a field belongs to the system, from 999 on it is data.
// One data field is enough to change the answer, even next to a section mark. Secondary values are
// not looked at, so a row that has nothing else still counts as one without data.
const CasoSenzaDati kCasiSenzaDati[] = {
    {"empty_row", {}, false, true},
    {"only_section_mark", {4}, false, true},
    {"system_fields_below_999", {1, 2, 998}, false, true},
    {"field_999", {999}, false, false},
    {"data_field", {4, 1011}, false, false},
    {"only_secondary_values", {}, true, true},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         RigaSenzaDati,
                         ::testing::ValuesIn(kCasiSenzaDati),
                         korvel::NomiCasi(&CasoSenzaDati::nome));

} // namespace
