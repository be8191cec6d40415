/*
 * Checks a list of records addressed by column number, the delimited-text reader and writer built
 * on it, an index from text to number, and a plain message struct. Records are made by one helper
 * and read back column by column with another, so a whole list can be compared as a single
 * QStringList in list order. The import cases run from a table through one parameterized test,
 * while the export test feeds its own output back into the import. The tests share no state: each
 * builds its own lists and indexes.
 */
#include "base/table/listacontcampo.h"

#include "base/table/indicevalori.h"
#include "base/table/infomessaggio.h"
#include "system/contcampo.h"
#include "system/struccampichiavisort.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

// Builds a record from pairs of column number and UTF-8 text, so that a test can state a row on
// one line.
ContCampo Record(std::initializer_list<std::pair<int, const char *>> campi)
{
    ContCampo record;
    for (const auto &c : campi)
        record.SetValore(c.first, QString::fromUtf8(c.second));
    return record;
}

// Collects one column over the whole list, in list order. Comparing the result checks the number
// of records, their order and their values in one step.
QStringList Campo(const ListaContCampo &lista, int colonna)
{
    QStringList valori;
    for (int i = 0; i < lista.Count(); ++i)
        valori << lista.At(i).GetValore(colonna);
    return valori;
}

TEST(ListaContCampo, IndexOperationsOutsideTheListChangeNothing)
{
    ListaContCampo lista;
    EXPECT_FALSE(lista.Rimuovi(0));
    lista.Aggiungi(Record({{1, "a"}}));
    lista.Aggiungi(Record({{1, "b"}}));
    // With two records the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside on
    // either side.
    for (int indice : {-1, 2}) {
        // The target starts filled because a failed Get must empty it. A caller who ignores the
        // return value then sees no leftovers of an earlier record.
        ContCampo target = Record({{5, "stale"}});
        EXPECT_FALSE(lista.Get(indice, target));
        EXPECT_TRUE(target.IsEmpty());
        EXPECT_FALSE(lista.Set(indice, Record({{1, "x"}})));
        EXPECT_FALSE(lista.Rimuovi(indice));
        EXPECT_FALSE(lista.IsIndiceValido(indice));
        EXPECT_TRUE(lista.GetTesto(indice).isEmpty());
    }
    // Checked after the loop: neither the refused Set with "x" nor the refused Rimuovi may have
    // touched the two records.
    EXPECT_EQ(Campo(lista, 1), (QStringList{"a", "b"}));
    ContCampo letto;
    EXPECT_TRUE(lista.Get(1, letto));
    EXPECT_EQ(letto.GetValore(1), QStringLiteral("b"));
    EXPECT_TRUE(lista.Set(0, Record({{1, "c"}})));
    EXPECT_EQ(lista.GetTesto(0), QStringLiteral("c"));
    EXPECT_TRUE(lista.Rimuovi(0));
    EXPECT_EQ(Campo(lista, 1), (QStringList{"b"}));
}

TEST(ListaContCampo, CopiesAreDeep)
{
    ListaContCampo lista;
    lista.Aggiungi(Record({{1, "a"}}));
    ListaContCampo copia(lista);
    // The change goes to the copy and the check to the source, so records shared between the two
    // lists would show up as "z" in both.
    copia.Set(0, Record({{1, "z"}}));
    EXPECT_EQ(lista.GetTesto(0), QStringLiteral("a"));
    ListaContCampo assegnata;
    // The target holds more records than the source. Assignment has to replace them, leaving one
    // record and not three.
    assegnata.Aggiungi(Record({{1, "old"}}));
    assegnata.Aggiungi(Record({{1, "old2"}}));
    assegnata = copia;
    EXPECT_EQ(Campo(assegnata, 1), (QStringList{"z"}));
}

TEST(ListaContCampo, FindIsCaseSensitiveAndSetAllRemovesWithEmptyText)
{
    ListaContCampo lista;
    lista.Aggiungi(Record({{2, "abc"}}));
    lista.Aggiungi(Record({{2, "ABC"}, {3, "v"}}));
    EXPECT_EQ(lista.TrovaIndice(2, QStringLiteral("ABC")), 1);
    EXPECT_EQ(lista.TrovaIndice(2, QStringLiteral("Abc")), -1);
    // The result counts the records written, not those that had the column before: the first
    // record gains column 3, the second has "v" overwritten, which gives 2.
    EXPECT_EQ(lista.SetCampoTutti(3, QStringLiteral("w")), 2);
    EXPECT_EQ(Campo(lista, 3), (QStringList{"w", "w"}));
    // An empty text takes the column out of the record instead of storing an empty value, hence
    // the check with HasValore and not with GetValore.
    EXPECT_EQ(lista.SetCampoTutti(3, QString()), 2);
    EXPECT_FALSE(lista.At(0).HasValore(3) || lista.At(1).HasValore(3));
}

TEST(ListaContCampo, SortsAreStable)
{
    ListaContCampo lista;
    // The first text goes to column 4, which SortCampo orders by, the second is a tag in column 5
    // that shows where each row ended up. "2" occurs twice to test stability, and "10" tells
    // numeric from textual order.
    const char *righe[][2] = {{"2", "r0"}, {"10", "r1"}, {"2", "r2"}, {"", "r3"}, {"1", "r4"}};
    for (const auto &r : righe)
        lista.Aggiungi(Record({{4, r[0]}, {5, r[1]}}));
    ListaContCampo ascendente = lista;
    ascendente.SortCampo(true);
    // Ascending gives empty, 1, 2, 2, 10. As text, "10" would come before "2". The equal rows r0
    // and r2 stay in the order they were added.
    EXPECT_EQ(Campo(ascendente, 5), (QStringList{"r3", "r4", "r0", "r2", "r1"}));
    ListaContCampo discendente = lista;
    discendente.SortCampo(false);
    // Descending is not the ascending result reversed: that would put r2 before r0. Equal keys
    // keep their first order in both directions.
    EXPECT_EQ(Campo(discendente, 5), (QStringList{"r1", "r0", "r2", "r4", "r3"}));
    StruCampiChiaviSort perTag;
    // Sort takes its columns and directions from the key structure. Here the tags in column 5 are
    // the key, and being distinct they fix the result whatever order the list had before.
    perTag.campoChiave[0] = 5;
    perTag.ascendente[0] = false;
    discendente.Sort(perTag);
    EXPECT_EQ(Campo(discendente, 5), (QStringList{"r4", "r3", "r2", "r1", "r0"}));
}

struct ImportaCase
{
    const char *nome;
    const char *testo;
    bool virgolette;
    QList<QStringList> attesi; // fields 1..n of each record
};

// Carries one ImportaCase to each run of the test below; it needs no fixture state.
class ListaContCampoImporta : public ::testing::TestWithParam<ImportaCase>
{};

TEST_P(ListaContCampoImporta, ReadsRecords)
{
    const ImportaCase &c = GetParam();
    ListaContCampo lista;
    // The record put in first must be gone after the import, which replaces the contents of the
    // list. The "empty text" case therefore expects no records at all.
    lista.Aggiungi(Record({{1, "stale"}}));
    lista.ImportaTestoDelimitato(QString::fromUtf8(c.testo), QLatin1Char(','), c.virgolette);
    // Stops the case on a wrong count, since the loop below uses the same index for the list and
    // for the expected rows.
    ASSERT_EQ(lista.Count(), c.attesi.size()) << c.nome;
    for (int i = 0; i < lista.Count(); ++i) {
        QStringList campi;
        for (int col = 1; col <= c.attesi.at(i).size(); ++col)
            campi << lista.At(i).GetValore(col);
        EXPECT_EQ(campi, c.attesi.at(i)) << c.nome << " record " << i;
    }
}

// With quoting on, a separator or line break between quotes belongs to the field, and a CR LF
// there turns into one blank. In x\"y,z the backslash is dropped and the quote stays as text, so
// the comma still splits: x"y and z. With quoting off, quotes are ordinary characters.
const ImportaCase kImporta[] = {
    {"empty text", "", true, {}},
    {"last line without a break", "a,b\r\nc,d", true, {{"a", "b"}, {"c", "d"}}},
    {"LF CR and CR LF pairs are one break",
     "a\n\rb\r\nc\rd\n",
     false,
     {{"a"}, {"b"}, {"c"}, {"d"}}},
    {"two breaks give an empty record", "a\n\nb\n", false, {{"a"}, {}, {"b"}}},
    {"separator inside quotes", "\"1,5\",x\r\n", true, {{"1,5", "x"}}},
    {"line break inside quotes becomes a blank",
     "\"one\r\ntwo\",3\r\nnext",
     true,
     {{"one two", "3"}, {"next"}}},
    {"quotes are plain text without quoting", "\"a,b\"\n", false, {{"\"a", "b\""}}},
    {"escaped quote does not open a field", "x\\\"y,z\nw", true, {{"x\"y", "z"}, {"w"}}},
    {"empty fields keep their columns", "a,,c\n", true, {{"a", "", "c"}}},
    // A quote inside an unquoted field opens nothing: the line ends at its break.
    {"quote inside an unquoted field is kept",
     "ab\"c,d\ne,f\"\n",
     true,
     {{"ab\"c", "d"}, {"e", "f\""}}},
};
INSTANTIATE_TEST_SUITE_P(Testi, ListaContCampoImporta, ::testing::ValuesIn(kImporta),
                         korvel::NomiCasi(&ImportaCase::nome));

TEST(ListaContCampo, ExportWritesTheWidestRecordsColumnsAndReadsBack)
{
    ListaContCampo lista;
    lista.Aggiungi(Record({{1, "a"}}));
    lista.Aggiungi(Record({{1, "b;c"}, {3, "d"}}));
    QString testo = QStringLiteral("stale");
    lista.EsportaTestoDelimitato(testo, QLatin1Char(';'), true);
    // The second record reaches column 3, so the first is padded to three columns: a;; has two
    // separators. Only the field containing the separator is quoted.
    EXPECT_EQ(testo, QStringLiteral("a;;\r\n\"b;c\";;d\r\n"));

    ListaContCampo riletta;
    riletta.ImportaTestoDelimitato(testo, QLatin1Char(';'), true);
    ASSERT_EQ(riletta.Count(), 2);
    EXPECT_EQ(riletta.At(1).GetValore(1), QStringLiteral("b;c"));
    EXPECT_EQ(riletta.At(1).GetValore(3), QStringLiteral("d"));
    EXPECT_EQ(riletta.At(0).GetValore(1), QStringLiteral("a"));

    ListaContCampo vuota;
    // The text still holds the earlier export here; an empty list has to clear it.
    vuota.EsportaTestoDelimitato(testo, QLatin1Char(';'), true);
    EXPECT_TRUE(testo.isEmpty());
}

struct DividiCase
{
    // The limit counts lines: twelve lines with a limit of 10 give the first ten. The cases with 0
    // get all their completed lines.
    const char *testo;
    int massimo;
    QStringList attese;
};

// Unlike the import, the splitting drops a last line that has no break: "a\r\nb" gives just "a".
// Two equal breaks in a row give an empty line, while LF CR counts as one break.
TEST(ListaContCampo, DividiRigheKeepsCompletedLinesOnly)
{
    const DividiCase casi[] = {
        {"a\r\nb", 0, {"a"}},
        {"a\n\rb\n", 0, {"a", "b"}},
        {"a\n\nb\n", 0, {"a", "", "b"}},
        {"", 0, {}},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
         10,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"a\nb\n", 1, {"a"}},
    };
    for (const DividiCase &c : casi)
        EXPECT_EQ(ListaContCampo::DividiRighe(QString::fromUtf8(c.testo), c.massimo), c.attese)
            << c.testo;
    const QStringList righe{"x", "y"};
    EXPECT_EQ(ListaContCampo::GetRigaLista(righe, 1), QStringLiteral("y"));
    EXPECT_TRUE(ListaContCampo::GetRigaLista(righe, 2).isEmpty());
    EXPECT_TRUE(ListaContCampo::GetRigaLista(righe, -1).isEmpty());
}

TEST(IndiceValori, FirstValueWinsAndCaseFreeCountsAll)
{
    IndiceValori indice;
    // Counting without case on an empty index must not fix an empty result: the keys added next
    // are still found by the later count.
    EXPECT_EQ(indice.Conta(QStringLiteral("x"), false), 0);
    EXPECT_TRUE(indice.Aggiungi(QStringLiteral("ABC"), 1));
    // The second value for the same key is refused and 1 stays. "Abc" differs in case and is a key
    // of its own.
    EXPECT_FALSE(indice.Aggiungi(QStringLiteral("ABC"), 2));
    EXPECT_TRUE(indice.Aggiungi(QStringLiteral("Abc"), 3));
    int valore = -1;
    EXPECT_TRUE(indice.Trova(QStringLiteral("ABC"), valore));
    EXPECT_EQ(valore, 1);
    EXPECT_FALSE(indice.Trova(QStringLiteral("abc"), valore));

    EXPECT_EQ(indice.Conta(QStringLiteral("abc"), true), 0);
    // "ABC" and "Abc" match without case; the refused duplicate is not counted.
    EXPECT_EQ(indice.Conta(QStringLiteral("abc"), false), 2);
    EXPECT_EQ(indice.Conta(QStringLiteral("ABC"), true), 1);

    // The case-free index was built above: later keys stay out of it until Svuota.
    indice.Aggiungi(QStringLiteral("aBC"), 4);
    EXPECT_EQ(indice.Conta(QStringLiteral("abc"), false), 2);
    EXPECT_EQ(indice.Conta(QStringLiteral("aBC"), true), 1);
    indice.Svuota();
    EXPECT_EQ(indice.Conta(QStringLiteral("abc"), false), 0);
    indice.Aggiungi(QStringLiteral("aBC"), 4);
    EXPECT_EQ(indice.Conta(QStringLiteral("ABC"), false), 1);
}

// AggiungiMulti accepts a repeated key, where Aggiungi refuses it. Trova then gives the latest
// value, 5, and Conta counts both entries.
TEST(IndiceValori, MultiEntriesFindTheLastAdded)
{
    IndiceValori indice;
    indice.AggiungiMulti(QStringLiteral("k"), 1);
    indice.AggiungiMulti(QStringLiteral("k"), 5);
    int valore = -1;
    EXPECT_TRUE(indice.Trova(QStringLiteral("k"), valore));
    EXPECT_EQ(valore, 5);
    EXPECT_EQ(indice.Conta(QStringLiteral("K"), false), 2);
}

TEST(InfoMessaggio, DefaultsAndPlace)
{
    const InfoMessaggio vuoto;
    EXPECT_EQ(vuoto.cartella, nullptr);
    EXPECT_EQ(vuoto.tabella, nullptr);
    EXPECT_EQ(vuoto.riga, 0);
    EXPECT_EQ(vuoto.colonna, 0);
    EXPECT_TRUE(vuoto.messaggio.isEmpty() && vuoto.testo2.isEmpty() && vuoto.testoExtra.isEmpty());
    EXPECT_EQ(vuoto.tipo, 1);

    // The arguments are message, second text, the two pointers, then row and column. The kind is
    // not passed and keeps its default of 1.
    const InfoMessaggio m(
        QStringLiteral("found"), QStringLiteral("abc"), nullptr, nullptr, 4, 1012);
    const InfoMessaggio copia = m;
    EXPECT_EQ(copia.messaggio, QStringLiteral("found"));
    EXPECT_EQ(copia.testo2, QStringLiteral("abc"));
    EXPECT_EQ(copia.riga, 4);
    EXPECT_EQ(copia.colonna, 1012);
    EXPECT_TRUE(copia.testoExtra.isEmpty());
    EXPECT_EQ(copia.tipo, 1);
}

} // namespace
