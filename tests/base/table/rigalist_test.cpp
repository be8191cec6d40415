/*
 * Checks how a RigaList numbers, finds, changes, sorts, filters and hashes its rows. Small helpers
 * build rows from field number and text pairs, and read a column or the ids back as one list, so a
 * test compares content and order together. The search tests share a fixture of five rows set up
 * afresh for each test; the others build their own list. Several tests run a table of cases,
 * taking a fresh copy of the list for each case where the operation changes it.
 */
#include "base/table/rigalist.h"

#include "base/table/indicerighe.h"
#include "base/table/indicevalori.h"
#include "base/table/strurigheestrai.h"
#include "base/services/waittool.h"
#include "system/apptext.h"
#include "system/calcolatorehash.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/hashcalcola.h"
#include "system/struccampichiavisort.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// Builds a loose row from field number and UTF-8 text pairs. It sets no id, so the row gets one
// when it is added to a list with the flag true.
TipoRiga Riga(std::initializer_list<std::pair<int, const char *>> campi)
{
    TipoRiga riga;
    for (const auto &c : campi)
        riga.CampoDatiSetString(c.first, QString::fromUtf8(c.second));
    return riga;
}

// Field 1 of every row, in list order.
QStringList Colonna(const RigaList &lista, int ncd = 1)
{
    // Rows without the field add an empty text, so the result has one entry per row and its
    // positions are row indexes.
    QStringList valori;
    for (int i = 0; i < lista.Count(); ++i)
        valori << lista.At(i).CampoDatiGetString(ncd);
    return valori;
}

QList<int> Ids(const RigaList &lista)
{
    QList<int> ids;
    for (int i = 0; i < lista.Count(); ++i)
        ids << lista.At(i).id;
    return ids;
}

// The flag decides who supplies the id: true takes ultimoId + 1 and stores it back, false keeps
// the id the row came with. From 7, the two true calls give 8 and 9, while 42 passes through and
// leaves the counter alone.
TEST(RigaList, IdsComeFromTheCounter)
{
    RigaList lista;
    lista.idLista = 1;
    lista.ultimoId = 7;
    TipoRiga riga = Riga({{1, "a"}});
    riga.id = 42;
    lista.AppendRiga(riga, true);
    lista.AppendRiga(riga, false);
    lista.InserisciRiga(0, riga, true);
    EXPECT_EQ(Ids(lista), (QList<int>{9, 8, 42}));
    // An index past either end inserts at that end.
    EXPECT_TRUE(lista.InserisciRiga(99, riga, false));
    // A negative index goes to the front, so the list now has a 42 at both ends.
    EXPECT_TRUE(lista.InserisciRiga(-4, riga, false));
    EXPECT_EQ(Ids(lista), (QList<int>{42, 9, 8, 42, 42}));
    // The last row goes first, so that index 0 still means the row put in front. The list is then
    // back to 9, 8, 42.
    lista.RemoveAt(4);
    lista.RemoveAt(0);
    EXPECT_EQ(lista.ultimoId, 9);

    // Removing rows does not give their ids back.
    lista.RemoveAt(0);
    // The row with id 9 has just gone, yet the next id is 10: the counter does not look at the
    // rows present.
    lista.AppendRiga(riga, true);
    EXPECT_EQ(lista.At(lista.Count() - 1).id, 10);

    // ClearRighe drops the rows and restarts the counter, so the next id is 1, but the list keeps
    // its idLista. Clear, further down, resets idLista as well.
    lista.ClearRighe();
    EXPECT_EQ(lista.idLista, 1);
    lista.AppendRiga(riga, true);
    EXPECT_EQ(lista.At(0).id, 1);

    lista.Clear();
    EXPECT_EQ(lista.idLista, 0);
    EXPECT_EQ(lista.ultimoId, 0);
    EXPECT_TRUE(lista.IsEmpty());
}

TEST(RigaList, AppendRigheRenumbersInOrderAndCopiesDeeply)
{
    RigaList sorgente;
    sorgente.AppendRiga(Riga({{1, "a"}}), true);
    sorgente.AppendRiga(Riga({{1, "b"}}), true);
    RigaList lista;
    // The counter starts at 3 while the source rows carry 1 and 2, so ids 4 and 5 show that the
    // target list numbers them.
    lista.ultimoId = 3;
    lista.AppendRighe(sorgente, true);
    EXPECT_EQ(Ids(lista), (QList<int>{4, 5}));
    // Source and target are the same list here. The append has to stop after the two rows present
    // at the start, although the list grows while it is being read.
    lista.AppendRighe(lista, false);
    EXPECT_EQ(Colonna(lista), (QStringList{"a", "b", "a", "b"}));

    RigaList copia(lista);
    copia.CampoDatiSet(0, 1, QStringLiteral("z"));
    EXPECT_EQ(lista.At(0).CampoDatiGetString(1), QStringLiteral("a"));
    // Assignment replaces the rows and takes over the counter too: it is 2 after the source's two
    // numbered rows.
    copia = sorgente;
    EXPECT_EQ(Colonna(copia), (QStringList{"a", "b"}));
    EXPECT_EQ(copia.ultimoId, 2);
}

// With one row in the list, -1 and 1 are the nearest indexes outside it. Reads, removals and
// markers answer false, field writes answer ErroreIndice, and the row count stays 1.
TEST(RigaList, IndexOperationsFailOutsideTheList)
{
    RigaList lista;
    lista.AppendRiga(Riga({{1, "a"}}), true);
    TipoRiga riga;
    QString testo = QStringLiteral("old");
    for (int indice : {-1, 1}) {
        EXPECT_FALSE(lista.GetRiga(indice, riga));
        EXPECT_FALSE(lista.SetRiga(indice, riga));
        EXPECT_FALSE(lista.RemoveAt(indice));
        EXPECT_FALSE(lista.CampoDatiGet(indice, 1, testo));
        // A failed read empties the output text instead of leaving the old value in it.
        EXPECT_TRUE(testo.isEmpty());
        EXPECT_EQ(lista.CampoDatiSet(indice, 1, QStringLiteral("x")), RigaList::ErroreIndice);
        EXPECT_EQ(lista.CampoSecondarioSet(indice, 1, QStringLiteral("x")), RigaList::ErroreIndice);
        EXPECT_EQ(lista.CampoDatiOperazione(indice, 1, CDecimal(1), CArrotonda(2, 0), 0),
                  RigaList::ErroreIndice);
        EXPECT_FALSE(lista.CampoDatiRemove(indice, 1));
        EXPECT_FALSE(lista.SetMarcatore(indice, 1));
    }
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_TRUE(lista.SetMarcatore(0, 2));
    // Setting the marker a row already has returns false, so false can mean "unchanged" as well as
    // "no such row".
    EXPECT_FALSE(lista.SetMarcatore(0, 2));
}

// An undo index belongs to the row's former place, so a row stored through SetRiga has it reset: 4
// goes in, 0 is read back, and the fields are taken as given.
TEST(RigaList, SetRigaClearsTheUndoIndex)
{
    RigaList lista;
    lista.AppendRiga(Riga({{1, "a"}}), true);
    TipoRiga nuova = Riga({{1, "b"}});
    nuova.indiceUndo = 4;
    EXPECT_TRUE(lista.SetRiga(0, nuova));
    EXPECT_EQ(lista.At(0).indiceUndo, 0);
    EXPECT_EQ(lista.At(0).CampoDatiGetString(1), QStringLiteral("b"));
}

// Five rows with ids 1 to 5. Rows 0, 2 and 3 differ in letter case or in field 3, so a search that
// ignores either one lands on the wrong row. Row 4 has no data fields, just a secondary field, a
// protection, a marker and an origin. The expected indexes in the tests depend on this order.
class RigaListRicerche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lista.AppendRiga(Riga({{1, "A"}, {2, "x"}, {3, "1"}}), true);
        lista.AppendRiga(Riga({{1, "b"}, {2, "y"}, {3, "1"}}), true);
        lista.AppendRiga(Riga({{1, "a"}, {2, "x"}, {3, "2"}}), true);
        lista.AppendRiga(Riga({{1, "a"}, {2, "x"}, {3, "1"}}), true);
        TipoRiga secondario;
        secondario.CampiSecondari().SetValore(9, QStringLiteral("s"));
        secondario.protezione = 2;
        secondario.marcatore = 1;
        secondario.SetRigaOrigine(7);
        lista.AppendRiga(secondario, true);
        // At gives access to the stored row itself, so these writes change the list and not a
        // copy.
        lista.At(1).protezione = 1;
        lista.At(2).marcatore = 2;
    }
    RigaList lista;
};

TEST_F(RigaListRicerche, FirstMatchInListOrder)
{
    // Starts at a value no search can return, which shows that the call writes the output.
    int indice = 99;
    EXPECT_TRUE(lista.TrovaRiga(1, QStringLiteral("a"), indice));
    EXPECT_EQ(indice, 2);
    EXPECT_FALSE(lista.TrovaRiga(1, QStringLiteral("c"), indice));
    // A failed search sets the output to -1, so the index of an earlier hit does not survive.
    EXPECT_EQ(indice, -1);
    EXPECT_TRUE(lista.TrovaRiga2(2, QStringLiteral("x"), 3, QStringLiteral("1"), indice));
    EXPECT_EQ(indice, 0);
    // Row 0 fails on the capital "A" and row 2 on field 3, which leaves row 3.
    EXPECT_TRUE(lista.TrovaRiga3(
        1, QStringLiteral("a"), 2, QStringLiteral("x"), 3, QStringLiteral("1"), indice));
    EXPECT_EQ(indice, 3);
    // The start index is itself searched, and the search does not wrap round: "b" sits in row 1,
    // so starting from 2 gives -1.
    EXPECT_EQ(lista.TrovaRigaDa(1, QStringLiteral("a"), 3), 3);
    EXPECT_EQ(lista.TrovaRigaDa(1, QStringLiteral("b"), 2), -1);
    // Ids count from 1 in this fixture, so id 3 is at index 2.
    EXPECT_TRUE(lista.TrovaRigaDaId(3, indice));
    EXPECT_EQ(indice, 2);
    EXPECT_FALSE(lista.TrovaRigaDaId(77, indice));
    EXPECT_EQ(lista.TrovaRigaDaOrigine(7), 4);
    // A negative origin finds nothing, although rows 0 to 3 were given no origin.
    EXPECT_EQ(lista.TrovaRigaDaOrigine(-1), -1);
}

TEST_F(RigaListRicerche, CaseAndMaximumOfIndexSearches)
{
    // Returns field 3 of the first row whose field 1 matches. Case decides which row that is: row
    // 2 with "2" when it counts, row 0 with "1" when it does not.
    EXPECT_EQ(lista.CercaValore(1, QStringLiteral("a"), 3, Qt::CaseSensitive), QStringLiteral("2"));
    EXPECT_EQ(lista.CercaValore(1, QStringLiteral("a"), 3, Qt::CaseInsensitive),
              QStringLiteral("1"));
    EXPECT_TRUE(lista.CercaValore(1, QStringLiteral("q"), 3).isEmpty());
    EXPECT_EQ(lista.TrovaIndici(1, QStringLiteral("a")), (QList<int>{2, 3}));
    EXPECT_EQ(lista.TrovaIndici(1, QStringLiteral("a"), 0, Qt::CaseInsensitive),
              (QList<int>{0, 2, 3}));
    // The third argument limits the number of hits, and 0 means no limit. A limit of 2 cuts 0, 2,
    // 3 down to the first two.
    EXPECT_EQ(lista.TrovaIndici(1, QStringLiteral("a"), 2, Qt::CaseInsensitive),
              (QList<int>{0, 2}));
    // Field number 0 yields no rows, even when the text looked for is empty.
    EXPECT_TRUE(lista.TrovaIndici(0, QString()).isEmpty());
    EXPECT_EQ(lista.TrovaIndici2(2, QStringLiteral("x"), 3, QStringLiteral("1")),
              (QList<int>{0, 3}));
    EXPECT_EQ(lista.TrovaIndici2(2, QStringLiteral("x"), 3, QStringLiteral("1"), 1),
              (QList<int>{0}));
    EXPECT_EQ(
        lista.TrovaIndici3(1, QStringLiteral("a"), 2, QStringLiteral("x"), 3, QStringLiteral("2")),
        (QList<int>{2}));
}

// One kind of row selection with the indexes it should give. The field number matters for kind 4;
// the other cases pass 0.
struct IndiciCase
{
    int tipo;
    int ncd;
    QList<int> attesi;
};

TEST_F(RigaListRicerche, RowIndexesByKind)
{
    // Kinds 0 and 1 pick markers 2 and 1, kinds 2 and 3 pick protections 1 and 2, and kind 4 picks
    // rows that hold the given field. Field 9 exists just as a secondary field of row 4 and still
    // counts there. Unknown kinds give an empty list.
    const IndiciCase casi[] = {
        {0, 0, {2}},
        {1, 0, {4}},
        {2, 0, {1}},
        {3, 0, {4}},
        {4, 9, {4}},
        {4, 2, {0, 1, 2, 3}},
        {5, 0, {}},
        {-1, 0, {}},
    };
    for (const IndiciCase &c : casi)
        EXPECT_EQ(lista.GetIndiciRighe(c.tipo, c.ncd), c.attesi) << "kind " << c.tipo;
    EXPECT_TRUE(lista.EsisteRigaConCampi(8, 3, 0));
    // Field 9 is present as a secondary field, but this check looks at the data fields, unlike
    // kind 4 above.
    EXPECT_FALSE(lista.EsisteRigaConCampi(8, 9, 0));
}

TEST_F(RigaListRicerche, IndexesOfAColumn)
{
    QHash<QString, int> mappa;
    EXPECT_FALSE(lista.IndicizzaCampo(mappa, 0));
    EXPECT_TRUE(lista.IndicizzaCampo(mappa, 1));
    // "a" is in rows 2 and 3, and the later row overwrites the earlier one in the map.
    EXPECT_EQ(mappa.value(QStringLiteral("a")), 3);
    // The keys are "A", "b" and "a". Row 4 has no field 1 and adds no empty key.
    EXPECT_EQ(mappa.size(), 3);

    IndiceValori valori;
    EXPECT_TRUE(lista.IndicizzaCampoValori(valori, 3));
    EXPECT_EQ(valori.Conta(QStringLiteral("1"), true), 3);
    int riga = -1;
    EXPECT_TRUE(valori.Trova(QStringLiteral("1"), riga));
    EXPECT_EQ(riga, 3);
    // A refused field number also empties the index, so entries from the earlier call cannot be
    // taken for the new column's.
    EXPECT_FALSE(lista.IndicizzaCampoValori(valori, 0));
    EXPECT_TRUE(valori.IsVuoto());

    IndiceRighe indice(lista, 1, 0);
    EXPECT_TRUE(indice.TrovaRiga(1, QStringLiteral("a"), riga));
    EXPECT_EQ(riga, 3); // the indexed column keeps the last row
    EXPECT_TRUE(indice.TrovaRiga(2, QStringLiteral("x"), riga));
    EXPECT_EQ(riga, 0); // any other column the first
    EXPECT_FALSE(indice.TrovaRiga(1, QStringLiteral("zz"), riga));
    EXPECT_EQ(riga, -1);
    lista.CampoDatiSet(0, 1, QStringLiteral("zz"));
    // The cell was changed after the index was built, so the index is refreshed before the next
    // lookup. "zz", not found a moment ago, is now in row 0.
    indice.Aggiorna();
    EXPECT_TRUE(indice.TrovaRiga(1, QStringLiteral("zz"), riga));
    EXPECT_EQ(riga, 0);
}

// The steps build on each other: the replacement finds "b" in the trimmed column, and the move and
// removal then act on the result.
TEST(RigaList, WholeColumnOperations)
{
    RigaList lista;
    TipoRiga riga = Riga({{1, " a "}, {2, "10.456"}});
    riga.CampiSecondari().SetValore(1, QStringLiteral("s"));
    lista.AppendRiga(riga, true);
    lista.AppendRiga(Riga({{1, "b"}, {2, "-3"}}), true);

    lista.TrimCampo(1);
    EXPECT_EQ(Colonna(lista), (QStringList{"a", "b"}));
    lista.ArrotondaCampo(2, CArrotonda(2, 0));
    // Rounding also rewrites values that need none: -3 becomes -3.00, with the same two decimals
    // as 10.46.
    EXPECT_EQ(Colonna(lista, 2), (QStringList{"10.46", "-3.00"}));
    EXPECT_TRUE(lista.SostituisciValore(1, QStringLiteral("b"), QStringLiteral("c")));
    // The first call replaced the one "b", so nothing matches now and the result is false.
    EXPECT_FALSE(lista.SostituisciValore(1, QStringLiteral("b"), QStringLiteral("c")));
    lista.SpostaCampo(1, 5);
    EXPECT_EQ(Colonna(lista, 5), (QStringList{"a", "c"}));
    // Moving a column takes the secondary field of the same number along, and the removal below
    // clears both.
    EXPECT_EQ(lista.At(0).CampiSecondari().GetValore(5), QStringLiteral("s"));
    lista.RimuoviCampo(5);
    // Asks for fields 5 and 1 together, so it also proves that the move left nothing behind in
    // field 1.
    EXPECT_FALSE(lista.EsisteRigaConCampi(5, 1, 0));
    EXPECT_FALSE(lista.At(0).CampiSecondari().HasValore(5));
}

// The columns a field map holds, ascending.
std::vector<int> Colonne(const ContCampo &campi)
{
    std::vector<int> colonne;
    for (const auto voce : campi.Voci())
        colonne.push_back(voce.colonna);
    return colonne;
}

// One row before and after the removal. Each field holds its own number as text, so a value that
// ended up under another column would show.
struct RimuoviCampiCase
{
    const char *nome;
    std::vector<int> prima;
    std::vector<int> dopo;
    // The row's fields rest on another map's entries.
    bool suBase = false;
};

// Removed: 1100 1163 1164 1227 1300, given out of order and twice, so that
// they span several 64-column words from the first of them.
TEST(RigaList, RemovingFieldsTakesExactlyThoseColumnsFromEveryRow)
{
    // Counted from 1100, column 1163 is offset 63, the last of the first word, and 1164 is offset
    // 64, the first of the second. 1227 ends the second word, no removed column falls in the
    // third, and 1300 is offset 200 in the fourth. The neighbours on both sides catch errors of
    // one, and 5 and 32000 lie outside that span.
    const std::vector<RimuoviCampiCase> casi = {
        {"none, only neighbours", {1099, 1101, 1162, 1165, 1226, 1228, 1299, 1301},
         {1099, 1101, 1162, 1165, 1226, 1228, 1299, 1301}},
        {"only the first", {1099, 1100, 1101}, {1099, 1101}},
        {"only the last", {1299, 1300, 1301}, {1299, 1301}},
        {"only the last of a word", {1162, 1163, 1165}, {1162, 1165}},
        {"only the first of the next word", {1162, 1164, 1165}, {1162, 1165}},
        {"only one within", {1226, 1227, 1228}, {1226, 1228}},
        {"several", {1100, 1163, 1164, 1200}, {1200}},
        {"only removed columns", {1100, 1227}, {}},
        {"far below and above", {5, 32000}, {5, 32000}},
        {"no fields", {}, {}},
        {"resting on another map's", {1099, 1100, 1301}, {1099, 1301}, true},
        {"resting on another map's, none", {5, 32000}, {5, 32000}, true},
    };
    RigaList lista;
    // Row i of the list belongs to case i, and the loops below rely on that pairing.
    for (const RimuoviCampiCase &caso : casi) {
        TipoRiga riga;
        for (const int colonna : caso.prima)
            riga.CampoDatiSetString(colonna, QString::number(colonna));
        if (caso.suBase)
            riga.campiDati = ContCampo::SuBase(riga.campiDati);
        lista.AppendRiga(riga, true);
    }
    // Secondary fields go also from a row whose fields hold none of them.
    lista.At(0).CampiSecondari().SetValore(1164, QStringLiteral("s"));
    lista.At(0).CampiSecondari().SetValore(1165, QStringLiteral("t"));
    // Taken before the removal, this copy shares its entries with row 0. The address comparison at
    // the end uses it to tell whether the row's entries were rebuilt.
    const ContCampo intatta = lista.At(0).campiDati;
    // Confirms the setup: unless the maps still rest on a base after being appended, the last two
    // cases would test nothing new.
    for (size_t i = 0; i < casi.size(); ++i)
        EXPECT_EQ(lista.At(int(i)).campiDati.HasBase(), casi[i].suBase) << casi[i].nome;

    // Unsorted on purpose and with 1100 twice, as callers need neither sort the fields nor drop
    // repeats.
    const int campi[] = {1300, 1164, 1100, 1227, 1163, 1100};
    lista.RimuoviCampi(campi, int(std::size(campi)));

    for (size_t i = 0; i < casi.size(); ++i) {
        const TipoRiga &riga = lista.At(int(i));
        EXPECT_EQ(Colonne(riga.campiDati), casi[i].dopo) << casi[i].nome;
        for (const int colonna : casi[i].dopo)
            EXPECT_EQ(riga.CampoDatiGetString(colonna), QString::number(colonna)) << casi[i].nome;
    }
    EXPECT_FALSE(lista.At(0).CampiSecondari().HasValore(1164));
    EXPECT_EQ(lista.At(0).CampiSecondari().GetValore(1165), QStringLiteral("t"));
    // A row holding none of them keeps its entries as they were, shared (as removing them one
    // by one always left it).
    EXPECT_EQ(lista.At(0).campiDati.Voci().constData(), intatta.Voci().constData());
}

// Sort settings with a single key in slot 0. The tests use type 0 for text and types 1 and 2 for
// numbers, and they set further slots themselves.
StruCampiChiaviSort Chiave(int ncd, bool ascendente, int tipo = 0)
{
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = ncd;
    chiavi.ascendente[0] = ascendente;
    chiavi.tipoValoreCampo[0] = tipo;
    return chiavi;
}

struct SortCase
{
    const char *nome;
    StruCampiChiaviSort chiavi;
    QStringList attesi; // field 3 (the row's tag) after the sort
};

// Equal rows keep their list order in both directions: sorting text descending puts the three "b"
// rows first as r0, r3, r5 and not reversed.
TEST(RigaList, SortKeysDirectionsAndStability)
{
    RigaList lista;
    // field 1 text, field 2 amount, field 3 a tag naming the row
    const char *righe[][3] = {{"b", "10", "r0"},
                              {"a2", "9", "r1"},
                              {"a10", "9", "r2"},
                              {"b", "-1", "r3"},
                              {"", "9", "r4"},
                              {"b", "10", "r5"}};
    for (const auto &r : righe)
        lista.AppendRiga(Riga({{1, r[0]}, {2, r[1]}, {3, r[2]}}), true);

    StruCampiChiaviSort testoPoiImporto = Chiave(1, true);
    testoPoiImporto.campoChiave[1] = 2;
    testoPoiImporto.tipoValoreCampo[1] = 2;
    testoPoiImporto.ascendente[1] = false;
    StruCampiChiaviSort nessuna;
    StruCampiChiaviSort semplice = Chiave(1, true);
    // The default orders digits inside a text by their number, so a2 comes before a10. With it
    // off, the characters decide and "a10" comes first, since 1 is below 2.
    semplice.stringNumeric[0] = false;

    const SortCase casi[] = {
        {"text ascending, equal rows stay in order",
         Chiave(1, true),
         {"r4", "r1", "r2", "r0", "r3", "r5"}},
        {"text descending", Chiave(1, false), {"r0", "r3", "r5", "r2", "r1", "r4"}},
        {"plain text compares code units", semplice, {"r4", "r2", "r1", "r0", "r3", "r5"}},
        {"amount ascending", Chiave(2, true, 2), {"r3", "r1", "r2", "r4", "r0", "r5"}},
        {"text then amount descending", testoPoiImporto, {"r4", "r1", "r2", "r0", "r5", "r3"}},
        {"no keys keeps the order", nessuna, {"r0", "r1", "r2", "r3", "r4", "r5"}},
    };
    for (const SortCase &c : casi) {
        RigaList copia = lista;
        copia.Sort(c.chiavi);
        EXPECT_EQ(Colonna(copia, 3), c.attesi) << c.nome;
        // Every row knows its index before the sort.
        for (int i = 0; i < copia.Count(); ++i)
            EXPECT_EQ(copia.At(i).campiDati.GetPosizione(),
                      Colonna(lista, 3).indexOf(copia.At(i).CampoDatiGetString(3)));
    }
}

// Compares Sort with an ordinary sort that calls IsLessThan on the field maps, so any shortcut
// inside Sort must give the same order as the plain comparison.
TEST(RigaList, SortMatchesTheDirectComparison)
{
    RigaList lista;
    for (int i = 0; i < 500; ++i) {
        // Gives mixed but repeatable data: r runs through 0 to 100 and starts again after 101
        // rows, so many rows have equal keys. For i = 3, 111 % 101 is 10, which gives the text
        // "item 10" and the number 0.
        const int r = (i * 37) % 101;
        lista.AppendRiga(Riga({}), true);
        const QString testi[] = {QStringLiteral("item %1").arg(r % 13),
                                 QStringLiteral("Item %1b").arg(r % 5),
                                 QStringLiteral("\u00e9t\u00e9 %1").arg(r % 3),
                                 QStringLiteral("ete"),
                                 QString()};
        lista.CampoDatiSet(i, 1, testi[r % 5]);
        lista.CampoDatiSet(i, 2, r % 7 ? QString::number(r % 7 - 3) : QString());
        lista.CampoDatiSet(i, 3, QString::number(i));
    }
    StruCampiChiaviSort chiavi = Chiave(1, false);
    chiavi.campoChiave[1] = 2;
    chiavi.tipoValoreCampo[1] = 1;
    std::vector<ContCampo> attesi;
    for (int i = 0; i < lista.Count(); ++i) {
        attesi.push_back(lista.At(i).campiDati);
        // std::sort may swap equal elements, so every copy carries its row index for the
        // comparison to settle ties with.
        attesi.back().SetPosizione(i);
    }
    std::sort(attesi.begin(), attesi.end(), [&](const ContCampo &a, const ContCampo &b) {
        return chiavi.IsLessThan(a, b);
    });
    lista.Sort(chiavi);
    for (int i = 0; i < lista.Count(); ++i)
        ASSERT_EQ(lista.At(i).CampoDatiGetString(3), attesi[size_t(i)].GetValore(3)) << i;
}

TEST(RigaList, SortOfRepeatedKeysInARangeKeepsTheOrderOfEqualRows)
{
    // Few distinct values: the rows are ordered by the ranks of their values.
    RigaList lista;
    const char *valori[] = {"z", "b", "a", "b", "a", "b", "a", "z"};
    // The tag's temporary byte array lives until the end of the whole statement, and Riga has
    // copied the text into the row by then.
    for (int i = 0; i < 8; ++i)
        lista.AppendRiga(Riga({{1, valori[i]}, {3, QByteArray::number(i).constData()}}), true);
    StruCampiChiaviSort chiavi = Chiave(1, false);
    chiavi.sortParziale = true;
    chiavi.daRigaCompresa = 1;
    chiavi.aRigaCompresa = 6;
    lista.Sort(chiavi);
    // Rows 1 to 6 hold b, a, b, a, b, a. Descending puts the "b" rows 1, 3, 5 before the "a" rows
    // 2, 4, 6, and the "z" in row 7 stays last because it is outside the range.
    EXPECT_EQ(Colonna(lista, 3), (QStringList{"0", "1", "3", "5", "2", "4", "6", "7"}));
}

struct IntervalloCase
{
    int da;
    int a;
    QStringList attesi;
};

// Both bounds are part of the range. -5 to 1000 is cut to the ten rows, 2 to 5 reorders h, g, f, e
// alone, and a start after the end changes nothing.
TEST(RigaList, SortRangeIsClamped)
{
    RigaList lista;
    for (const char *v : {"j", "i", "h", "g", "f", "e", "d", "c", "b", "a"})
        lista.AppendRiga(Riga({{1, v}}), true);
    const IntervalloCase casi[] = {
        {-5, 1000, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {2, 5, {"j", "i", "e", "f", "g", "h", "d", "c", "b", "a"}},
        {7, 3, {"j", "i", "h", "g", "f", "e", "d", "c", "b", "a"}},
    };
    for (const IntervalloCase &c : casi) {
        RigaList copia = lista;
        StruCampiChiaviSort chiavi = Chiave(1, true);
        chiavi.sortParziale = true;
        chiavi.daRigaCompresa = c.da;
        chiavi.aRigaCompresa = c.a;
        copia.Sort(chiavi);
        EXPECT_EQ(Colonna(copia), c.attesi) << c.da << ".." << c.a;
    }
}

// CopiaRigheEstratte fills another list with the passing rows, while EstraiRighe deletes the
// failing ones in place. Copies are renumbered, but rows kept in place retain their ids.
TEST(RigaList, ExtractionRemovesFailingRowsOrCopiesPassingOnes)
{
    RigaList lista;
    lista.idLista = 1;
    for (const char *v : {"10", "", "5", "20"})
        lista.AppendRiga(Riga({{4, v}}), true);
    StruRigheEstrai condizione;
    condizione.campoChiave = 4;
    condizione.tipoConfronto = StruRigheEstrai::Maggiore;
    // Without this the values would be compared as text, where "10" sorts before "6".
    condizione.confrontoNumerico = true;
    condizione.testoConfronto = QStringLiteral("6");

    RigaList estratte;
    estratte.idLista = 1000;
    estratte.AppendRiga(Riga({{4, "old"}}), true);
    estratte.CopiaRigheEstratte(lista, condizione);
    EXPECT_EQ(Colonna(estratte, 4), (QStringList{"10", "20"}));
    EXPECT_EQ(estratte.idLista, 1000);
    EXPECT_EQ(Ids(estratte), (QList<int>{1, 2}));
    // The copy records its row index in the source: "20" was row 3 there and is row 1 here.
    // TrovaRigaDaOrigine uses this to find the way back.
    EXPECT_EQ(estratte.At(1).GetOrigine().riga, 3);
    EXPECT_EQ(estratte.At(0).protezione, 1);
    EXPECT_EQ(estratte.TrovaRigaDaOrigine(3), 1);

    RigaList filtrata = lista;
    EXPECT_TRUE(filtrata.EstraiRighe(condizione));
    EXPECT_EQ(Colonna(filtrata, 4), (QStringList{"10", "20"}));
    EXPECT_EQ(Ids(filtrata), (QList<int>{1, 4}));
    // The result tells whether rows were removed, so a second pass over filtered rows returns
    // false.
    EXPECT_FALSE(filtrata.EstraiRighe(condizione));

    condizione.tutteLeRighe = true;
    RigaList tutte = lista;
    EXPECT_FALSE(tutte.EstraiRighe(condizione));
    EXPECT_EQ(tutte.Count(), 4);
    estratte.CopiaRigheEstratte(lista, condizione);
    EXPECT_EQ(Colonna(estratte, 4), Colonna(lista, 4));
    // Copying all rows also takes over the source's list id, 1, whereas the filtered copy above
    // kept its own 1000.
    EXPECT_EQ(estratte.idLista, 1);
}

TEST(RigaList, CancelledExtractionKeepsTheUntestedRows)
{
    WaitTool tool;
    WaitTool::SetInstance(&tool);
    // The operation is begun and cancelled before the extraction runs, so the extraction finds the
    // cancellation already pending at its first row.
    tool.Inizia(QStringLiteral("outer"), 1);
    tool.Cancel();
    RigaList lista;
    for (const char *v : {"1", "", "2"})
        lista.AppendRiga(Riga({{4, v}}), true);
    StruRigheEstrai condizione;
    condizione.campoChiave = 4;
    condizione.tipoConfronto = StruRigheEstrai::NonVuoto;
    EXPECT_FALSE(lista.EstraiRighe(condizione));
    // The empty second row would fail the condition, but a row that was not tested must not be
    // deleted.
    EXPECT_EQ(lista.Count(), 3);
    RigaList estratte;
    estratte.CopiaRigheEstratte(lista, condizione);
    EXPECT_TRUE(estratte.IsEmpty());
    tool.Fine();
    // The tool is a local object, so the global pointer is reset before it goes out of scope.
    WaitTool::SetInstance(nullptr);
}

TEST(RigaList, ListHashIsTheRowHashesInOrder)
{
    RigaList lista;
    lista.AppendRiga(Riga({{1, "a"}, {2, "b"}}), true);
    lista.AppendRiga(Riga({{1, "c"}}), true);
    lista.At(1).CampiExtra().SetValore(1, QStringLiteral("x"));
    CalcolatoreHash tutta(true, 4);
    lista.CalcolaHash(tutta);
    CalcolatoreHash atteso(true, 4);
    // The texts go in row by row, and a row's extra fields follow its data fields: "x" comes after
    // "c".
    for (const char *t : {"a", "b", "c", "x"})
        atteso.AggiungiTesto(QString::fromUtf8(t));
    EXPECT_EQ(tutta.GetRisultato(), atteso.GetRisultato());
}

// Each step hashes the previous result followed by the row's chosen fields joined together, so the
// value depends on row order. Field 3 is not in the map and has no effect, and row 1, which lacks
// field 2, adds just "c".
TEST(RigaList, FieldHashIsAChainOverTheRows)
{
    RigaList lista;
    lista.AppendRiga(Riga({{1, "a"}, {2, "b"}, {3, "skip"}}), true);
    lista.AppendRiga(Riga({{1, "c"}}), true);
    lista.AppendRiga(Riga({{1, "d"}, {2, "e"}}), true);
    lista.At(0).protezione = 2;
    lista.At(2).protezione = 2;
    ContCampo campi;
    campi.SetInt(1, 1);
    campi.SetInt(2, 2);
    const int metodo = HashCalcola::MetodoSha2_256;

    QString atteso = HashCalcola::HashString(QStringLiteral("ab"), metodo);
    atteso = HashCalcola::HashString(atteso + QStringLiteral("c"), metodo);
    atteso = HashCalcola::HashString(atteso + QStringLiteral("de"), metodo);
    EXPECT_EQ(lista.CalcolaHashCampi(campi, false, metodo), atteso);

    // With the flag true, rows whose protection is not 2 are skipped altogether: the chain goes
    // from "ab" straight to "de".
    QString bloccate = HashCalcola::HashString(QStringLiteral("ab"), metodo);
    bloccate = HashCalcola::HashString(bloccate + QStringLiteral("de"), metodo);
    EXPECT_EQ(lista.CalcolaHashCampi(campi, true, metodo), bloccate);
    EXPECT_TRUE(RigaList().CalcolaHashCampi(campi, false, metodo).isEmpty());
}

struct TestiCase
{
    int idLista;
    const char *nomeXml;
    const char *intestazione;
};

// List ids 1, 2 and 3 have fixed names, 7 becomes an underscore and the number, and 0 leaves the
// existing texts untouched.
TEST(RigaList, TextsFromTheListId)
{
    const TestiCase casi[] = {
        {1, "Base", "Base"},
        {2, "Templates", "Templates"},
        {3, "Archive", "Archive"},
        {7, "_7", "_7"},
        {0, "keep", "keep"},
    };
    for (const TestiCase &c : casi) {
        RigaList lista;
        lista.idLista = c.idLista;
        lista.nomeXml = QStringLiteral("keep");
        lista.intestazione = QStringLiteral("keep");
        lista.ImpostaTesti(true);
        EXPECT_EQ(lista.nomeXml, QString::fromUtf8(c.nomeXml)) << c.idLista;
        EXPECT_EQ(lista.intestazione, QString::fromUtf8(c.intestazione)) << c.idLista;
    }
    RigaList senzaDocumento;
    senzaDocumento.idLista = 1;
    // With false the XML name is still set, but the heading is left as it was.
    senzaDocumento.ImpostaTesti(false);
    EXPECT_EQ(senzaDocumento.nomeXml, QStringLiteral("Base"));
    EXPECT_TRUE(senzaDocumento.intestazione.isEmpty());
}

} // namespace
