/*
 * Checks how one KDTabDati takes data from another: whole copies, imports of rows and further
 * lists, the merging of fields and row marks, and the row ids made from keys. Most tests build a
 * source table in one KorCartella and a target in another, make a call on the target and read it
 * back through Valori or the cell getters. In the fixture's tests the target's document carries an
 * AppImporta, which turns rows away by their text and logs each question, so a test sees both what
 * arrived and what was asked. Field merging is driven mainly by a table of cases that sends one
 * value through one field. The closing test stands apart and settles when an IntervalloTabella
 * counts as whole.
 */
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/table/marksdefinition.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "system/calcolatorehash.h"
#include "system/hashcalcola.h"

#include <QSet>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Source and target tables are built with the same id, each in its own document.
constexpr int kId = 20000;
// Start of the range 4096 to 8191 from which the merge picks a number when a field has to move.
// Numbers such as 100, used below for system fields, lie outside it.
constexpr int kTesto = 4096;

// Refuses to add the rows whose text field says "no", and logs every row it is
// asked about; refuses every deletion, as for locked rows.
class AppImporta : public KorAction
{
public:
    explicit AppImporta(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    bool ConsentiAggiungi(KDTabDati *, TipoRiga &riga) override
    {
        // Logged before the decision, so refused rows appear in the log too, in the order they
        // were asked about.
        chieste << riga.CampoDatiGetString(kTesto);
        return riga.CampoDatiGetString(kTesto) != QStringLiteral("no");
    }
    bool ConsentiCancella(KDTabDati *, TipoRiga &riga) override
    {
        // An entry here would mean that an import had asked to delete a row; the import test
        // expects none.
        cancellazioni << riga.CampoDatiGetString(kTesto);
        return false;
    }
    // Supplies the row id itself when the text is "own": prefix "P" gives "POwn", without the
    // underscore of a generated id such as "P_A". Returning false leaves the id to the table.
    bool GestisciTabellaSistema(KDTabDati *,
                                const TipoRiga &riga,
                                const QString &prefisso,
                                QString &identificativo) override
    {
        if (riga.CampoDatiGetString(kTesto) != QStringLiteral("own"))
            return false;
        identificativo = prefisso + QStringLiteral("Own");
        return true;
    }
    QStringList chieste;
    QStringList cancellazioni;
};

TipoColonna Colonna(const QString &nome, int ncd, int tipo)
{
    return TipoColonna(nome, ncd, TipoDefCampo(tipo));
}

// Builds a table with one text field and one row in list 1 for each entry of testi. The rows go
// straight into the list and not through the table's import, so the application is not asked about
// them and its log holds only what the tested call adds.
KDTabDati *Tabella(KorCartella &documento, const QStringList &testi)
{
    auto *t = new KDTabDati(&documento, kId);
    t->SetSalvaDati(true);
    t->AggiungiCampo(Colonna(QStringLiteral("Text"), kTesto, TipoDefCampo::TESTO));
    for (const QString &testo : testi) {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, testo);
        t->GetRigaList(1).AppendRiga(riga, true);
    }
    documento.AggiungiDataUnit(t);
    return t;
}

// Reads one field from each row in list order, so a single comparison covers the number of rows,
// their order and their content. A row without a value in that field gives an empty string.
QStringList Valori(const RigaList &lista, int ncd)
{
    QStringList valori;
    for (int i = 0; i < lista.Count(); ++i)
        valori << lista.At(i).CampoDatiGetString(ncd);
    return valori;
}

// The tests import from altrove into qui. Only qui gets an application, so the logs speak for the
// receiving side alone.
class KDTabDatiCopia : public ::testing::Test
{
protected:
    KDTabDatiCopia()
    {
        app = new AppImporta(&qui);
        qui.SetApplicazione(app);
    }
    KorCartella qui;
    KorCartella altrove;
    AppImporta *app = nullptr;
};

// A copy replaces where an import appends: the target's row "mine" and its list 5 are gone
// afterwards, and lists 1 and 3 of the source stand in their place.
TEST_F(KDTabDatiCopia, copy_takes_views_lists_flags_and_keys)
{
    KDTabDati *sorgente = Tabella(altrove, {QStringLiteral("a"), QStringLiteral("b")});
    sorgente->AggiungiCampo(Colonna(QStringLiteral("Extra"), 4097, TipoDefCampo::NUMERO));
    sorgente->GetRigaList(3).AppendRiga(TipoRiga(), true);
    sorgente->SetSolaLettura(true);
    sorgente->SetNcdChiave1(kTesto);
    sorgente->SetProprieta(7, QStringLiteral("p"));
    KDTabDati *copia = Tabella(qui, {QStringLiteral("mine")});
    // List 5 exists only in the target, so finding ids 1 and 3 alone afterwards proves that old
    // lists are dropped.
    copia->GetRigaList(5).AppendRiga(TipoRiga(), true);
    QSignalSpy reset(copia, &KDTabDati::EndResetTable);

    ASSERT_TRUE(copia->CopiaDati(*sorgente));

    EXPECT_EQ(Valori(copia->GetRighe(), kTesto), (QStringList{"a", "b"}));
    // Row ids come along unchanged.
    EXPECT_EQ(copia->GetRighe().At(1).id, sorgente->GetRighe().At(1).id);
    EXPECT_TRUE(copia->NcdExist(4097));
    EXPECT_EQ(copia->GetListeIds(), (QList<int>{1, 3}));
    EXPECT_TRUE(copia->IsSolaLettura());
    EXPECT_EQ(copia->GetNcdChiave1(), kTesto);
    // The key's field number is copied, but its index is marked as out of date. The lookup at the
    // end must therefore search the copied rows, where "b" is row 1.
    EXPECT_TRUE(copia->IsChiave1DaAggiornare());
    EXPECT_EQ(copia->GetProprieta(7), QStringLiteral("p"));
    // One reset covers rows, fields, flags and further lists together.
    EXPECT_EQ(reset.count(), 1);
    int riga = -1;
    EXPECT_TRUE(copia->TrovaRiga(kTesto, QStringLiteral("b"), riga));
    EXPECT_EQ(riga, 1);
}

TEST_F(KDTabDatiCopia, hash_runs_through_the_main_list_then_further_lists_by_id)
{
    // List 7 is filled before list 3, so a hash that followed the order of creation would differ
    // from the expected one.
    KDTabDati *t = Tabella(qui, {QStringLiteral("main")});
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("seven"));
    t->GetRigaList(7).AppendRiga(riga, true);
    riga.CampoDatiSetString(kTesto, QStringLiteral("three"));
    t->GetRigaList(3).AppendRiga(riga, true);

    CalcolatoreHash tabella(false, HashCalcola::NormalizeMethod(0));
    t->CalcolaHash(tabella);
    // The expected hash comes from feeding the same lists by hand into one calculator: main list,
    // then 3, then 7. Both calculators need the same settings, or the results could not be
    // compared.
    CalcolatoreHash atteso(false, HashCalcola::NormalizeMethod(0));
    t->GetRighe().CalcolaHash(atteso);
    t->GetRigaList(3).CalcolaHash(atteso);
    t->GetRigaList(7).CalcolaHash(atteso);
    EXPECT_EQ(tabella.GetRisultato(), atteso.GetRisultato());
}

TEST_F(KDTabDatiCopia, import_asks_the_application_for_each_row)
{
    KDTabDati *sorgente = Tabella(altrove, {"x", "no", "y"});
    KDTabDati *t = Tabella(qui, {"mine"});

    // The import appends: "mine" keeps its place and the accepted rows follow in source order.
    // "no" is asked about in its turn but left out.
    ASSERT_TRUE(t->ImportaDati(*sorgente, false));

    EXPECT_EQ(app->chieste, (QStringList{"x", "no", "y"}));
    EXPECT_EQ(Valori(t->GetRighe(), kTesto), (QStringList{"mine", "x", "y"}));
    // Refusing deletions does not refuse imports.
    EXPECT_TRUE(app->cancellazioni.isEmpty());
    EXPECT_TRUE(t->IsModificato());
    // The refused row is still in the source, which the import only reads.
    EXPECT_EQ(Valori(sorgente->GetRighe(), kTesto), (QStringList{"x", "no", "y"}));
    // A set drops duplicates, so three ids for three rows mean that no imported row shares an id
    // with another.
    QSet<int> ids;
    for (int i = 0; i < t->GetNumeroRighe(); ++i)
        ids.insert(t->GetRighe().At(i).id);
    EXPECT_EQ(ids.size(), 3);
}

// Whatever the target holds, a refused row is never added; a lone empty row
// gives way to the rows taken, and stays when every row is refused.
TEST_F(KDTabDatiCopia, import_never_adds_a_refused_row)
{
    struct Caso
    {
        // In here qui is the list of texts the target starts with, not the fixture's document of
        // the same name.
        QStringList qui;
        QStringList importate;
        QStringList attese;
    };
    // Each entry gives the target before, the rows offered and the target after. In the last one
    // the empty row has company and nothing is accepted, so both rows stay.
    const Caso casi[] = {
        {{""}, {"x", "no"}, {"x"}},
        {{""}, {"no", "no"}, {""}},
        {{"mine"}, {"no", "y"}, {"mine", "y"}},
        {{"mine", ""}, {"no"}, {"mine", ""}},
    };
    for (const Caso &c : casi) {
        // Each case gets fresh documents and its own application, so rows and logs of one case
        // cannot reach the next.
        KorCartella altro;
        KorCartella questo;
        questo.SetApplicazione(new AppImporta(&questo));
        KDTabDati *sorgente = Tabella(altro, c.importate);
        KDTabDati *t = Tabella(questo, c.qui);

        ASSERT_TRUE(t->ImportaDati(*sorgente, false));
        EXPECT_EQ(Valori(t->GetRighe(), kTesto), c.attese) << c.qui.join('|').toStdString();
        // ImportaRighe is a second way in, run on the table that the first import has already
        // changed. It has to ask the application as well; only the absence of "no" is checked, not
        // the full list of rows.
        ASSERT_TRUE(t->ImportaRighe(*sorgente));
        EXPECT_FALSE(Valori(t->GetRighe(), kTesto).contains(QStringLiteral("no")));
    }
}

TEST_F(KDTabDatiCopia, import_drops_trailing_empty_rows_it_brought)
{
    KDTabDati *sorgente = Tabella(altrove, {"x", "", ""});
    KDTabDati *t = Tabella(qui, {"mine", ""});

    // Two rows here and three offered would make five; the two empty ones after "x" go, which
    // leaves three.
    ASSERT_TRUE(t->ImportaDati(*sorgente, false));
    // The empty row that was there stays; those after the import's last value go.
    EXPECT_EQ(Valori(t->GetRighe(), kTesto), (QStringList{"mine", "", "x"}));
}

TEST_F(KDTabDatiCopia, import_merges_further_lists)
{
    // List 3 exists on both sides and receives the source's row after its own. List 4 exists only
    // in the source and is created here.
    KDTabDati *sorgente = Tabella(altrove, {"x"});
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("s3"));
    sorgente->GetRigaList(3).AppendRiga(riga, true);
    // The same riga is refilled for each list. This works because AppendRiga stores a copy, so
    // rows already appended keep their text.
    riga.CampoDatiSetString(kTesto, QStringLiteral("s4"));
    sorgente->GetRigaList(4).AppendRiga(riga, true);
    KDTabDati *t = Tabella(qui, {"mine"});
    riga.CampoDatiSetString(kTesto, QStringLiteral("t3"));
    t->GetRigaList(3).AppendRiga(riga, true);

    ASSERT_TRUE(t->ImportaDati(*sorgente, false));
    EXPECT_EQ(Valori(t->GetRigaList(3), kTesto), (QStringList{"t3", "s3"}));
    EXPECT_EQ(Valori(t->GetRigaList(4), kTesto), (QStringList{"s4"}));
}

TEST_F(KDTabDatiCopia, import_carries_row_marks_into_this_catalogue)
{
    // Mark 3 has only a text colour and mark 5 only a background. Mark 5 has the same background
    // as mark 2 of the target but another description, so a match has to go by colours.
    altrove.GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"foreColor":"#ff0000","description":"red","id":3},)"
        R"({"backgroundColor":"#00ff00","description":"green","id":5}]})");
    qui.GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"backgroundColor":"#00ff00","description":"mine","id":2}]})");
    KDTabDati *sorgente = Tabella(altrove, {"red", "green", "plain", "gone"});
    sorgente->GetRigaList(1).At(0).SetMarkId(3);
    sorgente->GetRigaList(1).At(1).SetMarkId(5);
    sorgente->GetRigaList(1).At(3).SetMarkId(9);
    KDTabDati *t = Tabella(qui, {"mine"});

    ASSERT_TRUE(t->ImportaDati(*sorgente, false));

    // The target's own row stays at 0, so source row n is found at n + 1.
    ASSERT_EQ(t->GetNumeroRighe(), 5);
    EXPECT_EQ(t->GetRighe().At(1).GetMarkId(), 3); // new here: after the highest id 2
    EXPECT_EQ(t->GetRighe().At(2).GetMarkId(), 2); // same colours as this document's mark 2
    EXPECT_EQ(t->GetRighe().At(3).GetMarkId(), 0);
    EXPECT_EQ(t->GetRighe().At(4).GetMarkId(), 0); // a mark the source does not know
    // Reads the catalogue back from the document's parameters, to show that the new mark was
    // stored there and not just put on the row. The absence of mark 4 shows that the green one
    // added no entry of its own.
    MarksDefinition marks;
    marks.loadFromJson(qui.GetParametri().marksDefinition);
    EXPECT_TRUE(marks.getMark(3).hasColor());
    EXPECT_FALSE(marks.hasMark(4));
}

TEST_F(KDTabDatiCopia, import_keeps_a_new_mark_when_this_catalogue_holds_the_highest_id)
{
    altrove.GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"foreColor":"#ff0000","description":"red","id":3}]})");
    // Id 2147483647 is the largest value of a 32-bit int, so taking the highest id plus one would
    // overflow here.
    qui.GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"foreColor":"#00ff00","id":2147483647}]})");
    KDTabDati *sorgente = Tabella(altrove, {"red"});
    sorgente->GetRigaList(1).At(0).SetMarkId(3);
    KDTabDati *t = Tabella(qui, {"mine"});

    ASSERT_TRUE(t->ImportaDati(*sorgente, false));

    ASSERT_EQ(t->GetNumeroRighe(), 2);
    // Any positive id will do; the colours checked below identify the mark, not its number.
    const int id = t->GetRighe().At(1).GetMarkId();
    EXPECT_GT(id, 0);
    MarksDefinition marks;
    marks.loadFromJson(qui.GetParametri().marksDefinition);
    // An invalid QColor stands for the missing background, since the source's mark sets only a
    // text colour.
    EXPECT_TRUE(marks.getMark(id).sameColors(MarksDetails(QColor(0xff, 0, 0), QColor(), {})));
}

// One merge of a single field: what the target has, what arrives, and where the value must end up.
struct CasoCampi
{
    const char *nome;
    TipoColonna colonnaQui;   // invalid: none
    TipoColonna colonnaAltra; // the imported field, with the value "v"
    // Second argument of ImportaDati. The last two cases have the same fields and differ in this
    // flag, which changes where the value lands.
    bool conSistema;
    int ncdAtteso; // where "v" lands here; 0: dropped
    int ncdNuovo;  // a field the merge appends; 0: none
};

class UnisciCampiCasi : public ::testing::TestWithParam<CasoCampi>
{};

// Sends the value "v" through the merge and follows it to its number. Neither document has an
// application here, so the row is taken without a question.
TEST_P(UnisciCampiCasi, values_follow_their_field)
{
    const CasoCampi &c = GetParam();
    KorCartella qui, altrove;
    auto *t = new KDTabDati(&qui, kId);
    qui.AggiungiDataUnit(t);
    // An invalid colonnaQui leaves the target without fields, so the imported one meets no rival.
    if (c.colonnaQui.IsValid())
        t->AggiungiCampo(c.colonnaQui);
    auto *sorgente = new KDTabDati(&altrove, kId);
    altrove.AggiungiDataUnit(sorgente);
    sorgente->AggiungiCampo(c.colonnaAltra);
    TipoRiga riga;
    riga.CampoDatiSetString(c.colonnaAltra.GetNrCampoDati(), QStringLiteral("v"));
    sorgente->GetRigaList(1).AppendRiga(riga, true);
    // Counted after the target's own field went in and before the import, so any growth comes from
    // the merge.
    const int campiPrima = t->GetListaViste().GetCampi().Count();

    ASSERT_TRUE(t->ImportaDati(*sorgente, c.conSistema));

    ASSERT_EQ(t->GetNumeroRighe(), 1);
    const TipoRiga &importata = t->GetRighe().At(0);
    if (c.ncdAtteso != 0) {
        EXPECT_EQ(importata.CampoDatiGetString(c.ncdAtteso), QStringLiteral("v"));
        // When a value moves, say from 4096 to 4097, nothing may stay behind: under its old number
        // it would be read as another field's value, or belong to no field at all.
        if (c.ncdAtteso != c.colonnaAltra.GetNrCampoDati()) {
            EXPECT_FALSE(importata.campiDati.HasValore(c.colonnaAltra.GetNrCampoDati()));
        }
    } else {
        EXPECT_TRUE(importata.campiDati.IsEmpty());
    }
    if (c.ncdNuovo != 0) {
        const TipoColonna nuova = t->GetColonnaByNcd(c.ncdNuovo);
        ASSERT_TRUE(nuova.IsValid());
        EXPECT_EQ(nuova.GetTipoCampo(), c.colonnaAltra.GetTipoCampo());
        // An appended field is a user field even if it was a system one in the source: in the last
        // case system field 100 becomes user field 4096.
        EXPECT_FALSE(nuova.IsDiSistema());
    } else {
        EXPECT_EQ(t->GetListaViste().GetCampi().Count(), campiPrima);
    }
}

TipoColonna Sistema(const QString &nome, int ncd, int tipo)
{
    TipoColonna colonna = Colonna(nome, ncd, tipo);
    colonna.SetDiSistema(true);
    return colonna;
}

// Equal number and type make two fields the same, whatever their names. A numeric field that finds
// 4096 taken by a text field moves to 4097. "AMOUNT" finds "Amount", so its value goes from 4096
// to 4200 and no field is added. For a system field whose type differs, the flag decides: off, the
// value goes into the existing field 100; on, the field is appended as 4096.
const CasoCampi kCasiCampi[] = {
    {"same_number_same_type",
     Colonna("A", 4096, TipoDefCampo::TESTO),
     Colonna("B", 4096, TipoDefCampo::TESTO),
     false,
     4096,
     0},
    {"free_number_appended_as_is",
     TipoColonna(false),
     Colonna("A", 4100, TipoDefCampo::NUMERO),
     false,
     4100,
     4100},
    {"user_number_taken_by_another_type",
     Colonna("A", 4096, TipoDefCampo::TESTO),
     Colonna("B", 4096, TipoDefCampo::NUMERO),
     false,
     4097,
     4097},
    {"name_matches_ignoring_case",
     Colonna("Amount", 4200, TipoDefCampo::NUMERO),
     Colonna("AMOUNT", 4096, TipoDefCampo::NUMERO),
     false,
     4200,
     0},
    {"system_field_of_another_type_kept_without_system_fields",
     Sistema("S", 100, TipoDefCampo::TESTO),
     Sistema("S", 100, TipoDefCampo::NUMERO),
     false,
     100,
     0},
    {"system_field_of_another_type_renumbered_with_system_fields",
     Sistema("S", 100, TipoDefCampo::TESTO),
     Sistema("S", 100, TipoDefCampo::NUMERO),
     true,
     4096,
     4096},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique, not empty, and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         UnisciCampiCasi,
                         ::testing::ValuesIn(kCasiCampi),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(KDTabDatiUnisciCampi, without_a_free_user_number_the_values_are_dropped)
{
    KorCartella qui, altrove;
    auto *t = new KDTabDati(&qui, kId);
    qui.AggiungiDataUnit(t);
    // Takes all 4096 numbers from 4096 to 8191. The numeric "N" then has nowhere to move and loses
    // its "12", while "T" still meets a text field with its own number, 4097.
    for (int ncd = 4096; ncd <= 8191; ++ncd)
        t->AggiungiCampo(Colonna(QStringLiteral("F%1").arg(ncd), ncd, TipoDefCampo::TESTO));
    auto *sorgente = new KDTabDati(&altrove, kId);
    altrove.AggiungiDataUnit(sorgente);
    sorgente->AggiungiCampo(Colonna(QStringLiteral("N"), 4096, TipoDefCampo::NUMERO));
    sorgente->AggiungiCampo(Colonna(QStringLiteral("T"), 4097, TipoDefCampo::TESTO));
    TipoRiga riga;
    riga.CampoDatiSetString(4096, QStringLiteral("12"));
    riga.CampoDatiSetString(4097, QStringLiteral("kept"));
    sorgente->GetRigaList(1).AppendRiga(riga, true);

    ASSERT_TRUE(t->ImportaDati(*sorgente, false));
    ASSERT_EQ(t->GetNumeroRighe(), 1);
    // Exactly one value: "12" must not stay under 4096, where this table would read it as the text
    // of F4096.
    EXPECT_EQ(t->GetRighe().At(0).campiDati.Count(), 1);
    EXPECT_EQ(t->GetRighe().At(0).CampoDatiGetString(4097), QStringLiteral("kept"));
}

TEST(KDTabDatiUnisciCampi, a_moved_field_never_lands_on_a_field_still_to_come)
{
    KorCartella qui, altrove;
    auto *t = new KDTabDati(&qui, kId);
    qui.AggiungiDataUnit(t);
    t->AggiungiCampo(Colonna(QStringLiteral("Here"), 4096, TipoDefCampo::TESTO));
    auto *sorgente = new KDTabDati(&altrove, kId);
    altrove.AggiungiDataUnit(sorgente);
    // "Num" cannot stay at 4096, which is a text field here. 4097 looks free in the target, but
    // "Other" is about to claim it, so "Num" has to go to 4098. The choice of a number must heed
    // the source's fields as well as the target's.
    sorgente->AggiungiCampo(Colonna(QStringLiteral("Num"), 4096, TipoDefCampo::NUMERO));
    sorgente->AggiungiCampo(Colonna(QStringLiteral("Other"), 4097, TipoDefCampo::TESTO));
    TipoRiga riga;
    riga.CampoDatiSetString(4096, QStringLiteral("12"));
    riga.CampoDatiSetString(4097, QStringLiteral("other"));
    sorgente->GetRigaList(1).AppendRiga(riga, true);

    ASSERT_TRUE(t->ImportaDati(*sorgente, false));
    const TipoRiga &importata = t->GetRighe().At(0);
    EXPECT_EQ(importata.CampoDatiGetString(4097), QStringLiteral("other"));
    EXPECT_EQ(importata.CampoDatiGetString(4098), QStringLiteral("12"));
    EXPECT_EQ(t->GetColonnaByNcd(4098).GetTipoCampo(), int(TipoDefCampo::NUMERO));
}

TEST(KDTabDatiUnisciCampi, a_field_matched_by_name_never_overwrites_values_altra_keeps)
{
    // "name" matches this table's 4096 by name, but altra keeps its own "Code"
    // values under 4096; two fields "label" match one field here.
    KorCartella qui, altrove;
    auto *t = new KDTabDati(&qui, kId);
    qui.AggiungiDataUnit(t);
    t->AggiungiCampo(Colonna(QStringLiteral("Name"), 4096, TipoDefCampo::TESTO));
    t->AggiungiCampo(Colonna(QStringLiteral("Label"), 4200, TipoDefCampo::TESTO));
    auto *sorgente = new KDTabDati(&altrove, kId);
    altrove.AggiungiDataUnit(sorgente);
    sorgente->AggiungiCampo(Colonna(QStringLiteral("Code"), 4096, TipoDefCampo::TESTO));
    sorgente->AggiungiCampo(Colonna(QStringLiteral("name"), 4097, TipoDefCampo::TESTO));
    sorgente->AggiungiCampo(Colonna(QStringLiteral("label"), 4098, TipoDefCampo::TESTO));
    sorgente->AggiungiCampo(Colonna(QStringLiteral("LABEL"), 4099, TipoDefCampo::TESTO));
    TipoRiga riga;
    riga.CampoDatiSetString(4096, QStringLiteral("code"));
    riga.CampoDatiSetString(4097, QStringLiteral("name"));
    riga.CampoDatiSetString(4098, QStringLiteral("label1"));
    riga.CampoDatiSetString(4099, QStringLiteral("label2"));
    sorgente->GetRigaList(1).AppendRiga(riga, true);

    ASSERT_TRUE(t->ImportaDati(*sorgente, false));

    ASSERT_EQ(t->GetNumeroRighe(), 1);
    const TipoRiga &importata = t->GetRighe().At(0);
    // Collects the values through the target's field list, so one stored under a number that no
    // field owns would be missed here and fail the test. Sorting leaves open where "name" and
    // "label2" land; only the places of "code" and "label1" are fixed below.
    QStringList valori;
    for (const TipoColonna &colonna : t->GetListaViste().GetCampi().GetColonne())
        valori << importata.CampoDatiGetString(colonna.GetNrCampoDati());
    valori.removeAll(QString());
    valori.sort();
    EXPECT_EQ(valori,
              (QStringList{QStringLiteral("code"),
                           QStringLiteral("label1"),
                           QStringLiteral("label2"),
                           QStringLiteral("name")}));
    EXPECT_EQ(importata.CampoDatiGetString(4096), QStringLiteral("code"));
    EXPECT_EQ(importata.CampoDatiGetString(4200), QStringLiteral("label1"));
    // Four values in and four stored: none was overwritten, and none was left a second time under
    // its old number.
    EXPECT_EQ(importata.campiDati.Count(), 4);
}

TEST_F(KDTabDatiCopia, structure_import_changes_only_the_field_list)
{
    KDTabDati *sorgente = Tabella(altrove, {"x"});
    sorgente->AggiungiCampo(Colonna(QStringLiteral("New"), 4097, TipoDefCampo::DATA));
    KDTabDati *t = Tabella(qui, {"mine"});

    // Only the field list is merged. No row is on offer, so the application is not asked and "x"
    // does not arrive.
    ASSERT_TRUE(t->ImportaStruttura(*sorgente, false));
    EXPECT_TRUE(t->NcdExist(4097));
    EXPECT_EQ(Valori(t->GetRighe(), kTesto), (QStringList{"mine"}));
    EXPECT_TRUE(app->chieste.isEmpty());
}

TEST_F(KDTabDatiCopia, user_fields_are_added_hidden)
{
    KDTabDati *sorgente = Tabella(altrove, {});
    sorgente->AggiungiCampo(Colonna(QStringLiteral("New"), 4097, TipoDefCampo::TESTO));
    // Number 100 keeps this field out, although Colonna sets no system flag on it.
    sorgente->AggiungiCampo(Colonna(QStringLiteral("Sys"), 100, TipoDefCampo::TESTO));
    KDTabDati *t = Tabella(qui, {});

    t->AggiungiCampiUtente(*sorgente);
    ASSERT_TRUE(t->NcdExist(4097));
    EXPECT_FALSE(t->GetColonnaByNcd(4097).IsVisible());
    // The field that both tables have keeps its visibility; only the added one is hidden.
    EXPECT_TRUE(t->GetColonnaByNcd(kTesto).IsVisible());
    EXPECT_FALSE(t->NcdExist(100));
}

TEST_F(KDTabDatiCopia, appending_a_list_replaces_a_lone_empty_row)
{
    KDTabDati *t = Tabella(qui, {});
    // This list belongs to no table; t only provides the method that joins the two lists.
    RigaList destinazione;
    destinazione.AppendRiga(TipoRiga(), true);
    // Appending nothing succeeds and leaves the lone empty row where it is. It gives way only when
    // rows arrive.
    EXPECT_TRUE(t->AccodaRighe(destinazione, RigaList()));
    EXPECT_EQ(destinazione.Count(), 1);

    RigaList sorgente;
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("a"));
    sorgente.AppendRiga(riga, true);
    // This trailing empty row is kept: unlike ImportaDati, AccodaRighe does not trim the end.
    sorgente.AppendRiga(TipoRiga(), true);
    EXPECT_TRUE(t->AccodaRighe(destinazione, sorgente));
    EXPECT_EQ(Valori(destinazione, kTesto), (QStringList{"a", ""}));
}

TEST_F(KDTabDatiCopia, row_ids_are_made_unique_with_even_numbers)
{
    KDTabDati *t = Tabella(qui, {"A", "A", "A", "own", ""});
    // The key field supplies the text that follows the prefix in each id.
    t->SetNcdChiave1(kTesto);

    t->CreaIdRighe(QStringLiteral("P"));

    // Field 1 holds the row id. The first "A" gives "P_A" and the repeats get 2 and 4; "own" is
    // answered by the application, and an empty key gives no id.
    EXPECT_EQ(Valori(t->GetRighe(), 1), (QStringList{"P_A", "P_A_2", "P_A_4", "POwn", ""}));
    t->RimuoviIdRighe();
    EXPECT_EQ(Valori(t->GetRighe(), 1), (QStringList{"", "", "", "", ""}));
}

TEST_F(KDTabDatiCopia, row_ids_take_the_xml_name_or_are_removed)
{
    KDTabDati *t = Tabella(qui, {"A"});
    t->SetNcdChiave1(kTesto);
    // A leftover id, to show that a run with neither prefix nor XML name clears the field instead
    // of skipping the row.
    t->GetRigaList(1).At(0).CampoDatiSetString(1, QStringLiteral("stale"));

    t->CreaIdRighe(QString());
    EXPECT_EQ(t->GetRighe().At(0).CampoDatiGetString(1), QString());

    // With an empty prefix the XML name takes its place, so key "A" becomes "Items_A".
    t->SetNomeXml(QStringLiteral("Items"));
    t->CreaIdRighe(QString());
    EXPECT_EQ(t->GetRighe().At(0).CampoDatiGetString(1), QStringLiteral("Items_A"));
}

// The four numbers form two pairs of start and end. Both ends must be Fine and the two starts must
// add up to 0, so an end of 10 or 5, or a start of 1, makes the interval partial.
TEST(IntervalloTabella, whole_only_from_zero_to_the_end)
{
    const int fine = IntervalloTabella::Fine;
    EXPECT_TRUE(IntervalloTabella(Vista(), 0, fine, 0, fine).intera);
    EXPECT_FALSE(IntervalloTabella(Vista(), 0, fine, 0, 10).intera);
    EXPECT_FALSE(IntervalloTabella(Vista(), 1, fine, 0, fine).intera);
    EXPECT_FALSE(IntervalloTabella(Vista(), 0, 5, 0, fine).intera);
    EXPECT_TRUE(IntervalloTabella().intera);
    // The sum counts, not each value: -1 and 1 make 0.
    EXPECT_TRUE(IntervalloTabella(Vista(), -1, fine, 1, fine).intera);
}

} // namespace
