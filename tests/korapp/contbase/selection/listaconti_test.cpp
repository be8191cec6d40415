/*
 * Builds small tables of accounts, categories, totals and VAT codes in a test document and checks
 * the selection lists made from them. A filter decides which rows are admitted, each build appends
 * entries to the same list, and a set of keys kept beside it stops an id from being listed twice.
 * Entries are numbered field stores, so most checks turn them into one line of text and compare
 * whole lists. Sorting, selection and text output then work on the finished entries. The order of
 * the builds matters, because the first entry with an id wins.
 */
#include "korapp/contbase/selection/listaconti.h"

#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "system/contcampo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

#include <vector>

namespace {

using contbasetest::DocumentoProva;
using contbasetest::T;

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kCategorie = ContBase::ID_TAB_CATEGORIE;
constexpr int kTotali = ContBase::ID_TAB_TOTALI;

// An account row: Account, Description, BClass, Currency, Group.
struct Riga
{
    const char *conto;
    const char *descrizione;
    const char *classe = "";
    const char *divisa = "";
    const char *gruppo = "";
};

// Adds the rows in the given order, since a row's index shows up later in the position field of
// its entry. The returned table is used only while the document lives, and no caller deletes it.
KDTabDati *Tabella(DocumentoProva &doc, int id, const std::vector<Riga> &righe)
{
    KDTabDati *tabella = doc.cartella->GetDataUnit(id);
    for (const Riga &r : righe) {
        contbasetest::Aggiungi(doc.cartella.get(),
                               id,
                               contbasetest::Riga({{1011, r.conto},
                                                   {1012, r.descrizione},
                                                   {1013, r.classe},
                                                   {1050, r.divisa},
                                                   {1010, r.gruppo}}));
    }
    return tabella;
}

// Fields 1, 2, 3, 4, 5 and 8 of an entry, with "|" between; a tab shows as "\t".
QString Descrivi(const ContCampo &voce)
{
    // Fields 6 and 7, the selection mark and the table number, are left out here and are checked
    // separately through Selezionati and Campo.
    QStringList parti;
    for (const int campo : {1, 2, 3, 4, 5, 8})
        parti.append(voce.GetValore(campo).replace(QLatin1Char('\t'), QStringLiteral("\\t")));
    return parti.join(QLatin1Char('|'));
}

QStringList Descrivi(const ListaContCampo &lista)
{
    QStringList voci;
    for (int i = 0; i < lista.Count(); ++i)
        voci.append(Descrivi(lista.At(i)));
    return voci;
}

// Reads one field of every entry, in list order. A missing field gives an empty text, so the
// result is as long as the list.
QStringList Campo(const ListaContCampo &lista, int campo)
{
    QStringList valori;
    for (int i = 0; i < lista.Count(); ++i)
        valori.append(lista.At(i).GetValore(campo));
    return valori;
}

QStringList Testi(std::initializer_list<const char *> testi)
{
    QStringList lista;
    for (const char *t : testi)
        lista.append(QString::fromUtf8(t));
    return lista;
}

// The leading sign decides the kind of row: none for accounts (1), "." "," and ";" for cost
// centres (2, 3, 4), and ":" for segments (5), with one colon for each level. The last row has no
// account and is not listed. The order is part of the data: "3000" is row 2 and ":A" row 6.
const std::vector<Riga> kPiano = {
    {"1000", "Cash", "1", "CHF"},
    {"1010", "Bank EUR", "1", "EUR"},
    {"3000", "Sales", "4", "CHF"},
    {".P1", "Project"},
    {",K1", "Cost centre 2"},
    {";S1", "Cost centre 3"},
    {":A", "Segment A"},
    {"::B1", "Segment B1"},
    {"", "Title row", "2"},
};

// The four vectors go into the sets of the filter. An empty set of classes, currencies or levels
// sets no limit, but an empty set of kinds admits nothing.
struct CasoConti
{
    const char *nome;
    std::vector<Riga> righe;
    std::vector<int> tipi;
    std::vector<int> classi;
    std::vector<const char *> divise;
    std::vector<int> livelli;
    bool tab;
    QStringList attese;
};

// In "1010|Bank EUR|1010 Bank EUR|1.1010|1.1|1" the parts are id, description, display text, sort
// text, position and kind. The position is the table's prefix and the row index. Kind 6 adds a
// void entry for each segment level found, with position "1.3.:" in place of a row index. Kind 7
// gives one title for each level, without sort text. Of two rows with the same id the second is
// dropped but still counted, so 1020 keeps index 2.
const CasoConti kCasiConti[] = {
    {"empty_kinds_admit_nothing", kPiano, {}, {}, {}, {}, false, {}},
    {"accounts",
     kPiano,
     {1},
     {},
     {},
     {},
     false,
     Testi({"1000|Cash|1000 Cash|1.1000|1.0|1",
            "1010|Bank EUR|1010 Bank EUR|1.1010|1.1|1",
            "3000|Sales|3000 Sales|1.3000|1.2|1"})},
    {"cost_centres_with_tab",
     kPiano,
     {2, 3, 4},
     {},
     {},
     {},
     true,
     Testi({".P1|Project|.P1 \\tProject|2..P1|1.3|2",
            ",K1|Cost centre 2|,K1 \\tCost centre 2|2.,K1|1.4|3",
            ";S1|Cost centre 3|;S1 \\tCost centre 3|2.;S1|1.5|4"})},
    {"balance_class_and_currency",
     kPiano,
     {1},
     {1, 2},
     {"EUR"},
     {},
     false,
     Testi({"1010|Bank EUR|1010 Bank EUR|1.1010|1.1|1"})},
    {"economic_classes",
     kPiano,
     {1},
     {3, 4},
     {},
     {},
     false,
     Testi({"3000|Sales|3000 Sales|1.3000|1.2|1"})},
    {"two_levels_get_void_entries",
     kPiano,
     {5, 6},
     {},
     {},
     {},
     false,
     Testi({"::{}|Void|::{} Void|3.::|1.3.::|6",
            ":{}|Void|:{} Void|3.:|1.3.:|6",
            ":A|Segment A|:A Segment A|3.1.:A|1.6|5",
            "::B1|Segment B1|::B1 Segment B1|3.2.::B1|1.7|5"})},
    {"void_row_replaces_void",
     {{":A", "Segment A"}, {":{}", "No segment"}, {":B", "Segment B"}},
     {5, 6},
     {},
     {},
     {},
     false,
     Testi({":{}|No segment|:{} No segment|3.:|1.3.:|6",
            ":A|Segment A|:A Segment A|3.1.:A|1.0|5",
            ":B|Segment B|:B Segment B|3.1.:B|1.2|5"})},
    {"void_row_without_kind_6_is_not_listed",
     {{":A", "Segment A"}, {":{}", "No segment"}},
     {5},
     {},
     {},
     {},
     false,
     Testi({":A|Segment A|:A Segment A|3.1.:A|1.0|5"})},
    {"titles_without_sort_text",
     {{":A", "Segment A"}, {"::B1", "Segment B1"}, {":", "Projects"}},
     {7},
     {},
     {},
     {},
     false,
     Testi({":|Projects|: Projects||1.|7", "::||:: ||1.|7"})},
    {"segment_level_filter",
     kPiano,
     {5, 6},
     {},
     {},
     {2},
     false,
     Testi(
         {"::{}|Void|::{} Void|3.::|1.3.::|6", "::B1|Segment B1|::B1 Segment B1|3.2.::B1|1.7|5"})},
    {"first_row_of_an_id_wins",
     {{"1000", "Cash"}, {"1000", "Cash again"}, {"1020", ""}},
     {1},
     {},
     {},
     {},
     false,
     Testi({"1000|Cash|1000 Cash|1.1000|1.0|1", "1020||1020 |1.1020|1.2|1"})},
};

class ListaContiCrea : public ::testing::TestWithParam<CasoConti>
{};

TEST_P(ListaContiCrea, lists_the_admitted_rows)
{
    // The same code serves all cases, and the members of the filter that a case leaves empty stay
    // as FiltroListaConti sets them.
    const CasoConti &c = GetParam();
    DocumentoProva doc(T(100, 100), {kConti});
    KDTabDati *tabella = Tabella(doc, kConti, c.righe);
    FiltroListaConti filtro;
    filtro.separatoreTab = c.tab;
    for (const int t : c.tipi)
        filtro.tipiConto.insert(t);
    for (const int k : c.classi)
        filtro.classi.insert(k);
    for (const char *d : c.divise)
        filtro.divise.insert(QString::fromUtf8(d));
    for (const int l : c.livelli)
        filtro.livelliSegmento.insert(l);

    ListaConti lista;
    lista.CreaListaConti(tabella, filtro);
    EXPECT_EQ(Descrivi(lista.lista), c.attese);
    // Field 7 names the table an entry comes from. Void entries and titles, which have no row
    // behind them, carry it too.
    for (int i = 0; i < lista.lista.Count(); ++i)
        EXPECT_EQ(lista.lista.At(i).GetInt(7), kConti);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ListaContiCrea,
                         ::testing::ValuesIn(kCasiConti),
                         korvel::NomiCasi(&CasoConti::nome));

TEST(ListaConti, filter_helpers_fill_the_sets)
{
    FiltroListaConti filtro;
    EXPECT_TRUE(filtro.tipiConto.isEmpty());
    filtro.IncludiConti();
    // The helpers add to the sets and do not replace them, so calls can be combined: accounts give
    // kind 1 and cost centres 2, 3 and 4.
    filtro.IncludiCentriCosto();
    EXPECT_EQ(filtro.tipiConto, QSet<int>({1, 2, 3, 4}));
    filtro.IncludiClassiBilancio();
    EXPECT_EQ(filtro.classi, QSet<int>({1, 2}));
    // The economic classes 3 and 4 join the classes 1 and 2 already there, which lifts the limit
    // to balance classes set before.
    filtro.IncludiClassiEconomiche();
    EXPECT_EQ(filtro.classi, QSet<int>({1, 2, 3, 4}));
}

TEST(ListaConti, same_id_in_two_tables_gives_the_first)
{
    DocumentoProva doc(T(110, 100), {kConti, kCategorie});
    KDTabDati *conti = Tabella(doc, kConti, {{"1000", "Cash"}});
    // Account 1000 exists in both tables, and 5000 only here and as the id added by hand, so a
    // single new entry is expected from these three rows.
    KDTabDati *categorie =
        Tabella(doc, kCategorie, {{"1000", "Other"}, {"4000", "Rent"}, {"5000", "Fees"}});
    FiltroListaConti filtro;
    filtro.IncludiConti();

    ListaConti lista;
    // An id added by hand takes part in the duplicate test of the next build.
    lista.AggiungiConto(QStringLiteral("5000"));
    lista.CreaListaConti(conti, filtro);
    lista.CreaListaConti(categorie, filtro);
    // The entry for 5000 keeps only its id, since the later row does not complete it. 4000 has
    // position "2.1": the prefix 2 is that of the categories, and the skipped row 0 still counts.
    EXPECT_EQ(
        Descrivi(lista.lista),
        Testi(
            {"5000|||||", "1000|Cash|1000 Cash|1.1000|1.0|1", "4000|Rent|4000 Rent|1.4000|2.1|1"}));
    // The entry added by hand belongs to no table, so its field 7 is empty.
    EXPECT_EQ(Campo(lista.lista, 7), Testi({"", "100", "101"}));
    EXPECT_EQ(lista.chiavi,
              (std::set<QString>{
                  QStringLiteral("1000"), QStringLiteral("4000"), QStringLiteral("5000")}));

    // Null tables add nothing.
    lista.CreaListaConti(nullptr, filtro);
    lista.CreaListaGruppi(nullptr, filtro, false);
    lista.CreaListaClassi(conti, nullptr, filtro);
    EXPECT_EQ(lista.lista.Count(), 3);
}

TEST(ListaConti, void_entries_go_in_front_of_earlier_entries)
{
    DocumentoProva doc(T(100, 100), {kConti});
    KDTabDati *tabella = Tabella(doc, kConti, {{"1000", "Cash"}, {":A", "Segment A"}});
    FiltroListaConti conti;
    conti.IncludiConti();
    FiltroListaConti segmenti;
    segmenti.tipiConto = {5, 6};

    ListaConti lista;
    lista.CreaListaConti(tabella, conti);
    // The second build reads the same table with other kinds, so 1000 is not admitted again.
    lista.CreaListaConti(tabella, segmenti);
    // A void entry goes to the start of the whole list, ahead of the account from the earlier
    // build, while the segment itself is appended at the end.
    EXPECT_EQ(Campo(lista.lista, 1), Testi({":{}", "1000", ":A"}));
}

TEST(ListaConti, one_void_entry_for_segments_of_two_tables)
{
    DocumentoProva doc(T(110, 100), {kConti, kCategorie});
    KDTabDati *conti = Tabella(doc, kConti, {{":A", "Shop"}, {":B", "Online"}});
    KDTabDati *categorie = Tabella(doc, kCategorie, {{":C", "Wholesale"}, {"::X", "Level 2"}});
    FiltroListaConti segmenti;
    segmenti.tipiConto = {5, 6};
    // Only the first level is wanted, so "::X" is left out and brings no void entry for the second
    // level.
    segmenti.livelliSegmento = {1};

    ListaConti lista;
    lista.CreaListaConti(conti, segmenti);
    lista.CreaListaConti(categorie, segmenti);
    // The first build already registered ":{}", so the second adds ":C" but no further void entry.
    EXPECT_EQ(Campo(lista.lista, 1), Testi({":{}", ":A", ":B", ":C"}));
}

// A language module for Italian with the text "Void" of the accounting texts.
LangModule *CaricaModuloItaliano(const QString &cartella)
{
    return contbasetest::CaricaModuloLingua(cartella, QStringLiteral("it_CH"),
                                            QStringLiteral("<context><name>ContaText</name><message><source>Void</source>"
                                                           "<translation>Vuoto</translation></message></context>\n"));
}

TEST(ListaConti, void_text_in_the_document_language)
{
    const QString cartella =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("listaconti-lang"));
    QDir().mkpath(cartella);
    const LangModule *italiano = CaricaModuloItaliano(cartella);
    // The module has to be loaded before the document is created, as the document looks up the
    // module of its language.
    ASSERT_NE(italiano, nullptr) << "no Italian module: lrelease missing?";
    {
        DocumentoProva doc(T(100, 100), {kConti}, QLocale(QStringLiteral("it_CH")));
        // Without this check a failed match of the languages would only appear as an English text
        // further down.
        ASSERT_EQ(doc.cartella->GetLangModule(), italiano);
        KDTabDati *tabella = Tabella(doc, kConti, {{":A", "Segment A"}});
        FiltroListaConti filtro;
        // Kind 6 is what asks for the void entry, whose description is the only translated text
        // here.
        filtro.tipiConto = {5, 6};
        ListaConti lista;
        lista.CreaListaConti(tabella, filtro);
        ASSERT_EQ(lista.lista.Count(), 2);
        // The description and the display text both use the translation, while the id ":{}" is the
        // same in every language.
        EXPECT_EQ(lista.lista.At(0).GetValore(2), QStringLiteral("Vuoto"));
        EXPECT_EQ(lista.lista.At(0).GetValore(3), QStringLiteral(":{} Vuoto"));
    }
    // The document ended with the block above, so nothing uses the module any more when it is
    // released. The folder that held its files is removed last.
    LanguageDll::Rilascia();
    QDir(cartella).removeRecursively();
}

// categorie chooses the "GrC=" prefix in place of "Gr=", and conPrefisso decides whether the entry
// shows it.
struct CasoGruppi
{
    const char *nome;
    bool conPrefisso;
    bool categorie;
    int idTabella;
    QStringList attese;
};

// The position holds the index of the first row with the group, so 10 has 0 and 2 has 3. With the
// prefix, sort text and position get "zzzz1.", which puts groups behind accounts when the list is
// sorted. The totals table has no number in front of the position, so only 0 and 3 remain.
const CasoGruppi kCasiGruppi[] = {
    {"bare_groups",
     false,
     false,
     kConti,
     Testi({"10|Assets|10 Assets|10|1.0|9", "2|Liabilities|2 Liabilities|2|1.3|9"})},
    {"prefixed_groups",
     true,
     false,
     kConti,
     Testi({"Gr=10|Assets|Gr=10 Assets|zzzz1.10|1.zzzz1.0|9",
            "Gr=2|Liabilities|Gr=2 Liabilities|zzzz1.2|1.zzzz1.3|9"})},
    {"prefixed_category_groups",
     true,
     true,
     kCategorie,
     Testi({"GrC=10|Assets|GrC=10 Assets|zzzz1.10|2.zzzz1.0|9",
            "GrC=2|Liabilities|GrC=2 Liabilities|zzzz1.2|2.zzzz1.3|9"})},
    {"other_table_has_no_prefix",
     false,
     false,
     kTotali,
     Testi({"10|Assets|10 Assets|10|0|9", "2|Liabilities|2 Liabilities|2|3|9"})},
};

class ListaContiGruppi : public ::testing::TestWithParam<CasoGruppi>
{};

TEST_P(ListaContiGruppi, one_entry_per_group)
{
    const CasoGruppi &c = GetParam();
    DocumentoProva doc(T(100, 100), {c.idTabella});
    // Group 10 occurs twice and takes the description of its first row. The account 1000 has no
    // group and adds no entry, but it takes up index 2.
    KDTabDati *tabella = Tabella(doc,
                                 c.idTabella,
                                 {{"", "Assets", "", "", "10"},
                                  {"", "Assets again", "", "", "10"},
                                  {"1000", "Cash"},
                                  {"", "Liabilities", "", "", "2"}});
    FiltroListaConti flags;
    flags.conPrefisso = c.conPrefisso;
    ListaConti lista;
    lista.CreaListaGruppi(tabella, flags, c.categorie);
    EXPECT_EQ(Descrivi(lista.lista), c.attese);
    // The prefixed key is the registered one, with or without the prefix in the entry.
    const QString prefisso = c.categorie ? QStringLiteral("GrC=") : QStringLiteral("Gr=");
    EXPECT_EQ(lista.chiavi.count(prefisso + QStringLiteral("10")), 1u);
    // A second call lists nothing again.
    lista.CreaListaGruppi(tabella, flags, c.categorie);
    EXPECT_EQ(Descrivi(lista.lista), c.attese);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ListaContiGruppi,
                         ::testing::ValuesIn(kCasiGruppi),
                         korvel::NomiCasi(&CasoGruppi::nome));

struct CasoClassi
{
    const char *nome;
    bool conPrefisso;
    bool tab;
    QStringList attese;
};

// The display text has "BClass=" in both cases; conPrefisso changes only the id, the sort text and
// the position. The "zzzz9." of a class is higher than the "zzzz1." of a group, so classes sort
// behind groups.
const CasoClassi kCasiClassi[] = {
    {"bare_classes",
     false,
     false,
     Testi({"1|Assets|BClass=1 Assets|1|1.0|9", "2|Liabilities|BClass=2 Liabilities|2|1.1|9"})},
    {"prefixed_classes_with_tab",
     true,
     true,
     Testi({"BClass=1|Assets|BClass=1 \\tAssets|zzzz9.1|1.zzzz9.0|9",
            "BClass=2|Liabilities|BClass=2 \\tLiabilities|zzzz9.2|1.zzzz9.1|9"})},
};

class ListaContiClassi : public ::testing::TestWithParam<CasoClassi>
{};

TEST_P(ListaContiClassi, one_entry_per_class_with_a_totals_row)
{
    const CasoClassi &c = GetParam();
    DocumentoProva doc(T(100, 100), {kConti, kTotali});
    // The classes are collected from the accounts: 1 first appears in row 0 and 2 in row 1, and
    // these indexes become the positions. Class 9 has no totals row, and the last account has no
    // class.
    KDTabDati *conti = Tabella(doc,
                               kConti,
                               {{"1000", "Cash", "1"},
                                {"2000", "Loans", "2"},
                                {"1010", "Bank", "1"},
                                {"9000", "Other", "9"},
                                {"9100", "None"}});
    // A class takes its description from the first totals row whose group equals it, so class 1
    // becomes "Assets" and not "Assets twice". The order of these rows does not affect the order
    // of the entries.
    KDTabDati *totali = Tabella(doc,
                                kTotali,
                                {{"", "Liabilities", "", "", "2"},
                                 {"", "Assets", "", "", "1"},
                                 {"", "Assets twice", "", "", "1"}});
    FiltroListaConti flags;
    flags.conPrefisso = c.conPrefisso;
    flags.separatoreTab = c.tab;
    ListaConti lista;
    lista.CreaListaClassi(conti, totali, flags);
    EXPECT_EQ(Descrivi(lista.lista), c.attese);
    // The entries carry the number of the accounts table, although their descriptions come from
    // the totals table.
    EXPECT_EQ(Campo(lista.lista, 7), Testi({"100", "100"}));
    // A class without its totals row adds no entry but stays registered.
    EXPECT_EQ(lista.chiavi.count(QStringLiteral("BClass=9")), 1u);
    lista.CreaListaClassi(conti, totali, flags);
    EXPECT_EQ(Descrivi(lista.lista), c.attese);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ListaContiClassi,
                         ::testing::ValuesIn(kCasiClassi),
                         korvel::NomiCasi(&CasoClassi::nome));

struct CasoOrdina
{
    const char *nome;
    bool perPosizione;
    // Field 1 = field 4 or 5 (empty: none).
    std::vector<const char *> valori;
    QStringList attese;
};

// Runs of digits compare as numbers, so "1.9" comes before "1.10" and "1.200" before "1.1000",
// where plain text order would reverse both. Letters come after digits, which keeps the "zzzz"
// entries at the end, and an empty text comes first.
const CasoOrdina kCasiOrdina[] = {
    {"position_digit_runs_by_value",
     true,
     {"1.10", "2.0", "1.9", "1.2", "zzzz1.1"},
     Testi({"1.2", "1.9", "1.10", "2.0", "zzzz1.1"})},
    {"account_kinds_then_groups",
     false,
     {"zzzz9.1", "zzzz1.10", "3.1.:A", "2..P1", "1.1000", "1.200", ""},
     Testi({"", "1.200", "1.1000", "2..P1", "3.1.:A", "zzzz1.10", "zzzz9.1"})},
};

class ListaContiOrdina : public ::testing::TestWithParam<CasoOrdina>
{};

TEST_P(ListaContiOrdina, sorts_alphanumerically)
{
    const CasoOrdina &c = GetParam();
    ListaConti lista;
    for (const char *v : c.valori) {
        ContCampo voce;
        // The same text goes into field 1, which the sort does not use, so the order of the result
        // can be read from the ids.
        voce.SetValore(1, QString::fromUtf8(v));
        voce.SetValore(c.perPosizione ? 5 : 4, QString::fromUtf8(v));
        lista.lista.Aggiungi(voce);
    }
    if (c.perPosizione)
        lista.OrdinaPerPosizione();
    else
        lista.OrdinaPerConto();
    EXPECT_EQ(Campo(lista.lista, 1), c.attese);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ListaContiOrdina,
                         ::testing::ValuesIn(kCasiOrdina),
                         korvel::NomiCasi(&CasoOrdina::nome));

TEST(ListaConti, sort_keeps_the_order_of_equal_entries)
{
    ListaConti lista;
    for (const char *id : {"b", "a", "c"}) {
        ContCampo voce;
        voce.SetValore(1, QString::fromUtf8(id));
        // All three entries have the same sort text, so only a stable sort leaves b, a, c as they
        // were added.
        voce.SetValore(4, QStringLiteral("1.1000"));
        lista.lista.Aggiungi(voce);
    }
    lista.OrdinaPerConto();
    EXPECT_EQ(Campo(lista.lista, 1), Testi({"b", "a", "c"}));
}

struct CasoTesti
{
    const char *nome;
    const char *caratteri;
    QStringList attese;
};

// Only the unbroken run at the start is removed. With ".,;:" the id ".;P" becomes "P", and ".;"
// becomes an empty text that stays in the list. With ":" alone ".;P" is unchanged, because its
// first character is not among those given.
const CasoTesti kCasiTesti[] = {
    {"cost_centre_and_segment_prefixes", ".,;:", Testi({"B1", "P", "", "1000", "Gr=10"})},
    {"colons_only", ":", Testi({"B1", ".;P", ".;", "1000", "Gr=10"})},
    {"no_characters", "", Testi({"::B1", ".;P", ".;", "1000", "Gr=10"})},
};

class ListaContiTesti : public ::testing::TestWithParam<CasoTesti>
{};

TEST_P(ListaContiTesti, strips_the_leading_run)
{
    const CasoTesti &c = GetParam();
    ListaConti lista;
    for (const char *id : {"::B1", ".;P", ".;", "1000", "Gr=10"})
        lista.AggiungiConto(QString::fromUtf8(id));
    // The list already holds a text, which shows that GetListaConti appends and does not clear
    // what it is given.
    QStringList testi = {QStringLiteral("before")};
    lista.GetListaConti(testi, QString::fromUtf8(c.caratteri));
    EXPECT_EQ(testi, QStringList(QStringLiteral("before")) + c.attese);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ListaContiTesti,
                         ::testing::ValuesIn(kCasiTesti),
                         korvel::NomiCasi(&CasoTesti::nome));

// Accounts, a cost centre and a segment of the accounts table, an account of
// the categories table, a group and a base class.
ListaConti ListaMista(DocumentoProva &doc)
{
    // These rows give four entries: an account, a cost centre, a segment and, through the last
    // row, group 10. The class of 1000 leads to a fifth, described by the totals table.
    KDTabDati *conti = Tabella(doc,
                               kConti,
                               {{"1000", "Cash", "1"},
                                {".P1", "Project"},
                                {":A", "Segment A"},
                                {"", "Assets", "", "", "10"}});
    KDTabDati *categorie = Tabella(doc, kCategorie, {{"3000", "Sales"}});
    KDTabDati *totali = Tabella(doc, kTotali, {{"", "Assets", "", "", "1"}});
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    // Kind 5 is added without kind 6, so the segment is listed but no void entry appears and the
    // count stays at six.
    filtro.tipiConto.insert(5);
    ListaConti lista;
    lista.CreaListaConti(conti, filtro);
    lista.CreaListaConti(categorie, filtro);
    // Groups and classes get a filter of their own, as only the prefix matters for them. The
    // prefix keeps "Gr=10" and "BClass=1" apart from account numbers.
    FiltroListaConti flags;
    flags.conPrefisso = true;
    lista.CreaListaGruppi(conti, flags, false);
    lista.CreaListaClassi(conti, totali, flags);
    return lista;
}

// Returns the ids in list order, not in the order in which they were selected. A selected entry
// has "1" in field 6.
QStringList Selezionati(const ListaConti &lista)
{
    QStringList ids;
    for (int i = 0; i < lista.lista.Count(); ++i) {
        if (lista.lista.At(i).GetValore(6) == QStringLiteral("1"))
            ids.append(lista.lista.At(i).GetValore(1));
    }
    return ids;
}

struct CasoTipo
{
    int tipo;
    QStringList attese;
};

// Type 0 stands for all entries. Accounts are split by table, so 1000 is of type 1 and 3000 of
// type 2, and type 5 takes groups and classes together. Numbers outside this range select nothing.
const CasoTipo kCasiTipo[] = {
    {0, Testi({"1000", ".P1", ":A", "3000", "Gr=10", "BClass=1"})},
    {1, Testi({"1000"})},
    {2, Testi({"3000"})},
    {3, Testi({".P1"})},
    {4, Testi({":A"})},
    {5, Testi({"Gr=10", "BClass=1"})},
    {6, {}},
    {-1, {}},
};

class ListaContiTipo : public ::testing::TestWithParam<CasoTipo>
{};

TEST_P(ListaContiTipo, selects_and_deselects_one_category)
{
    const CasoTipo &c = GetParam();
    DocumentoProva doc(T(100, 100), {kConti, kCategorie, kTotali});
    ListaConti lista = ListaMista(doc);
    // The last check of this test counts against these six entries.
    ASSERT_EQ(lista.lista.Count(), 6);
    lista.SelezionaPerTipo(c.tipo, true);
    EXPECT_EQ(Selezionati(lista), c.attese);

    // Deselecting the category from a fully selected list leaves the others.
    lista.SelezionaPerTipo(0, true);
    lista.SelezionaPerTipo(c.tipo, false);
    QStringList rimasti = Selezionati(lista);
    for (const QString &id : c.attese)
        EXPECT_FALSE(rimasti.contains(id)) << id.toStdString();
    // Entries still selected and entries of the type must add up to the whole list: for type 5, 4
    // + 2 = 6.
    EXPECT_EQ(rimasti.size() + c.attese.size(), 6);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ListaContiTipo,
                         ::testing::ValuesIn(kCasiTipo),
                         korvel::NomiCasi(&CasoTipo::tipo));

TEST(ListaConti, selects_listed_ids)
{
    DocumentoProva doc(T(100, 100), {kConti, kCategorie, kTotali});
    ListaConti lista = ListaMista(doc);
    // The unknown id 9999 is passed over. The result follows the list, so ":A" comes before "3000"
    // although it was asked for second.
    lista.SelezionaConti(Testi({"3000", ":A", "9999"}), true);
    EXPECT_EQ(Selezionati(lista), Testi({":A", "3000"}));

    ListaContCampo scelti;
    ContCampo voce;
    voce.SetValore(1, QStringLiteral(":A"));
    scelti.Aggiungi(voce);
    voce.SetValore(1, QStringLiteral("BClass=1"));
    scelti.Aggiungi(voce);
    // This form takes the ids from field 1 of the entries. It adds to the selection, so 3000 stays
    // selected from the call before.
    lista.SelezionaConti(scelti, true);
    EXPECT_EQ(Selezionati(lista), Testi({":A", "3000", "BClass=1"}));
    lista.SelezionaConti(scelti, false);
    EXPECT_EQ(Selezionati(lista), Testi({"3000"}));
    // Deselecting removes field 6 from the entry and does not write a "0" there. Entry 2 is ":A".
    EXPECT_FALSE(lista.lista.At(2).HasValore(6));
}

TEST(ListaConti, svuota_keeps_the_key_set_until_the_next_build)
{
    DocumentoProva doc(T(100, 100), {kConti});
    KDTabDati *tabella = Tabella(doc, kConti, {{"1000", "Cash"}});
    FiltroListaConti filtro;
    filtro.IncludiConti();
    ListaConti lista;
    lista.CreaListaConti(tabella, filtro);
    // Svuota removes the entries only. Code that reads chiavi between this call and the next build
    // still finds the old ids.
    lista.Svuota();
    EXPECT_TRUE(lista.lista.IsEmpty());
    EXPECT_EQ(lista.chiavi.count(QStringLiteral("1000")), 1u);
    // The next build starts from the entries, so the account comes back.
    lista.CreaListaConti(tabella, filtro);
    EXPECT_EQ(Campo(lista.lista, 1), Testi({"1000"}));
    // The return value tells whether the key was new: true the first time, false once it is
    // registered.
    EXPECT_TRUE(lista.AggiungiChiave(QStringLiteral("2000")));
    EXPECT_FALSE(lista.AggiungiChiave(QStringLiteral("2000")));
}

TEST(ListaCodiciTabella, display_text_and_table_rows)
{
    ListaCodiciTabella codici;
    // Without a description the display text is the code alone, with no separator behind it,
    // unlike the entries of ListaConti.
    codici.Aggiungi(QStringLiteral("V0"), QString(), QStringLiteral("p"));
    codici.SetSeparatoreTab(true);
    codici.Aggiungi(QStringLiteral("V8"), QStringLiteral("8 %"), QString());
    EXPECT_EQ(Descrivi(codici.lista), Testi({"V0||V0|V0|p|", "V8|8 %|V8 \\t8 %|V8||"}));

    DocumentoProva doc(T(100, 110), {ContBase::ID_TAB_CODICIIVA});
    KDTabDati *iva =
        Tabella(doc, ContBase::ID_TAB_CODICIIVA, {{"A1", "Standard"}, {"", "No code"}, {"B2", ""}});
    // The separator is used when an entry is added. V8 was added while the tab was on and keeps it
    // after the change.
    codici.SetSeparatoreTab(false);
    // The position is the given prefix and the row index. The row without a code is skipped but
    // counted, so B2 gets "vat.2". The null table in the next call adds nothing.
    codici.CreaDaTabella(iva, 1011, 1012, QStringLiteral("vat."));
    codici.CreaDaTabella(nullptr, 1011, 1012, QStringLiteral("x"));
    EXPECT_EQ(Descrivi(codici.lista),
              Testi({"V0||V0|V0|p|",
                     "V8|8 %|V8 \\t8 %|V8||",
                     "A1|Standard|A1 Standard|A1|vat.0|",
                     "B2||B2|B2|vat.2|"}));
}

TEST(ListaCodiciTabella, selects_the_first_matching_code)
{
    ListaCodiciTabella codici;
    for (const char *c : {"A1", "B2", "A1"})
        codici.Aggiungi(QString::fromUtf8(c), QString(), QString());
    // Only the first A1 is marked and the search ends there. Selecting B2 afterwards leaves that
    // mark in place, and a code that is not listed returns false without changing any entry.
    EXPECT_TRUE(codici.Seleziona(QStringLiteral("A1")));
    EXPECT_TRUE(codici.Seleziona(QStringLiteral("B2")));
    EXPECT_FALSE(codici.Seleziona(QStringLiteral("C3")));
    EXPECT_EQ(Campo(codici.lista, 6), Testi({"1", "1", ""}));
    codici.DeselezionaTutti();
    EXPECT_EQ(Campo(codici.lista, 6), Testi({"", "", ""}));
}

} // namespace
