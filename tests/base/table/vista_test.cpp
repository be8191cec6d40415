/*
 * Exercises Vista, an ordered set of columns looked up by position or by ncd, through editing,
 * searching, sorting, comparing and XML. Many tests start from the four columns built by Esempio,
 * change them, then compare the ncd sequence and check that lookup by ncd still agrees with the
 * positions. The XML tests either write a view and read it back into a fresh one, or feed
 * handwritten documents to FromXml. Comparison of whole views carries much of the proof, so one
 * test checks that the operators notice a range of single changes.
 */
#include "base/table/vista.h"

#include "base/table/columntexts.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The name passed here also turns up as XML name, first heading and description, and later tests
// rely on that: column 104 is expected to have the heading "Amount" although no test sets it.
TipoColonna Col(const char *nome, int ncd, int tipo = TipoDefCampo::TESTO, int larghezza = 0)
{
    return TipoColonna(U(nome), ncd, TipoDefCampo(tipo), larghezza);
}

// Lists the ncds in column order, so a single comparison checks both which columns are present and
// where they stand.
QList<int> Ncds(const Vista &v)
{
    QList<int> ncds;
    for (const TipoColonna &c : v.GetColonne())
        ncds << c.GetNrCampoDati();
    return ncds;
}

// Every column's ncd is found at its own position.
::testing::AssertionResult IndiceCoerente(const Vista &v)
{
    // Goes from position to ncd and back again. An insertion, removal or move that left the lookup
    // stale would return another position, or -1 for a column no longer found. A view without
    // columns passes.
    for (int i = 0; i < v.Count(); ++i) {
        if (v.GetPosByNcd(v.GetColonne().at(i).GetNrCampoDati()) != i)
            return ::testing::AssertionFailure() << "position " << i;
    }
    return ::testing::AssertionSuccess();
}

// Date, Description, Amount, Notes.
Vista Esempio()
{
    Vista v;
    v.SetNrVista(1);
    v.SetNomeVista(U("Base view"), true);
    v.AggiungiColonna(Col("Date", 100, TipoDefCampo::DATA));
    v.AggiungiColonna(Col("Description", 102));
    v.AggiungiColonna(Col("Amount", 104, TipoDefCampo::IMPORTO));
    v.AggiungiColonna(Col("Notes", 4096));
    return v;
}

// Reads into a default Vista, so a field that ToXml leaves out comes back with its default value
// and shows up as a difference.
Vista RoundTrip(const Vista &v)
{
    Vista letta;
    letta.FromXml(v.ToXml());
    return letta;
}

// Malformed text is recorded as a failure without stopping the test, which then goes on with a
// null element. The returned element stays usable after doc is destroyed because QDom nodes are
// reference counted.
QDomElement Parse(const char *xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(U(xml)));
    return doc.documentElement();
}

} // namespace

TEST(Vista, DefaultsAndNames)
{
    const Vista v;
    EXPECT_EQ(v.GetNrVista(), 0);
    EXPECT_TRUE(v.IsVisible());
    EXPECT_FALSE(v.IsDiSistema());
    EXPECT_EQ(v.Count(), 0);
    EXPECT_EQ(v.GetDefStampa(), DefStruTabStampa());

    // A view built from ColumnTexts counts as a system view. The third text becomes both its name
    // and its first print heading, the second its XML name.
    const Vista programma(ColumnTexts(U("Base"), U("BaseXml"), U("Base view"), U("d")));
    EXPECT_TRUE(programma.IsDiSistema());
    EXPECT_TRUE(programma.IsVisible());
    EXPECT_EQ(programma.GetNrVista(), 0);
    EXPECT_EQ(programma.GetNomeVista(), U("Base view"));
    EXPECT_EQ(programma.GetNomeVistaXML(), U("BaseXml"));
    EXPECT_EQ(programma.GetDefStampa().csIntestTab1, U("Base view"));

    // SetNomeVista also derives the XML name, turning "My view" into "MyView". Its flag decides
    // whether the first print heading follows: false leaves it empty here, true sets it to
    // "Printed".
    Vista nomi;
    nomi.SetNomeVista(U("My view"), false);
    EXPECT_EQ(nomi.GetNomeVista(), U("My view"));
    EXPECT_EQ(nomi.GetNomeVistaXML(), U("MyView"));
    EXPECT_TRUE(nomi.GetDefStampa().csIntestTab1.isEmpty());
    nomi.SetNomeVista(U("Printed"), true);
    EXPECT_EQ(nomi.GetDefStampa().csIntestTab1, U("Printed"));
    // The XML name comes from its own text this time, and false again leaves the print heading as
    // it was.
    nomi.SetNomi(ColumnTexts(U("a"), U("Xml"), U("Header"), U("")), false);
    EXPECT_EQ(nomi.GetNomeVista(), U("Header"));
    EXPECT_EQ(nomi.GetNomeVistaXML(), U("Xml"));
    EXPECT_EQ(nomi.GetDefStampa().csIntestTab1, U("Printed"));
    // A name given directly is normalised as well: "other name" becomes "OtherName".
    nomi.SetNomeVistaXML(U("other name"));
    EXPECT_EQ(nomi.GetNomeVistaXML(), U("OtherName"));
}

TEST(Vista, InsertingRefusesDuplicateAndNonPositiveNcds)
{
    Vista v = Esempio();
    // The copy lets one comparison show that the four refused insertions, the one through
    // AggiungiColonna included, left no trace.
    const Vista prima = v;
    EXPECT_FALSE(v.InserisciColonna(Col("Again", 102), 0));
    EXPECT_FALSE(v.InserisciColonna(Col("Zero", 0)));
    EXPECT_FALSE(v.InserisciColonna(Col("Negative", -5)));
    v.AggiungiColonna(Col("Again", 104));
    EXPECT_EQ(v, prima);

    // Position 0 puts the column in front. Both -1 and the too large 99 append, so 2 and 3 end up
    // behind 4096 in the order they were added.
    EXPECT_TRUE(v.InserisciColonna(Col("First", 1), 0));
    EXPECT_TRUE(v.InserisciColonna(Col("Last", 2), -1));
    EXPECT_TRUE(v.InserisciColonna(Col("Beyond", 3), 99));
    EXPECT_EQ(Ncds(v), (QList<int>{1, 100, 102, 104, 4096, 2, 3}));
    EXPECT_TRUE(IndiceCoerente(v));

    // Column 5 lands between 102 and 104. With the unknown reference 777 the column is still
    // accepted, but goes to the end.
    EXPECT_TRUE(v.InserisciColonnaDopo(Col("AfterDesc", 5), 102));
    EXPECT_TRUE(v.InserisciColonnaDopo(Col("Nowhere", 6), 777));
    EXPECT_EQ(Ncds(v), (QList<int>{1, 100, 102, 5, 104, 4096, 2, 3, 6}));
    EXPECT_TRUE(IndiceCoerente(v));
}

TEST(Vista, RemovingAndRenumbering)
{
    Vista v = Esempio();
    EXPECT_TRUE(v.RimuoviColonna(102));
    EXPECT_FALSE(v.NcdExist(102));
    EXPECT_EQ(v.Count(), 3);
    EXPECT_FALSE(v.RimuoviColonna(102));
    EXPECT_TRUE(IndiceCoerente(v));

    // Renumbering is refused when the new ncd is taken (104) or the old one does not exist (555).
    // When it succeeds, the column keeps its place and its data: 200 is still first and still
    // named "Date".
    EXPECT_FALSE(v.CambiaNcd(100, 104));
    EXPECT_FALSE(v.CambiaNcd(555, 556));
    EXPECT_TRUE(v.CambiaNcd(100, 200));
    EXPECT_EQ(Ncds(v), (QList<int>{200, 104, 4096}));
    EXPECT_EQ(v.GetColonnaByNcd(200).GetNomeCampo(), U("Date"));
    EXPECT_FALSE(v.NcdExist(100));
    EXPECT_TRUE(IndiceCoerente(v));
}

TEST(Vista, MovingAColumn)
{
    struct Case
    {
        int ncd;
        int posizione;
        QList<int> attesi;
    };
    // The position is the index the column has after the move: 100 moved to 3 becomes the last of
    // four. Positions 4 and -1 are out of range and change nothing, whereas an insertion would
    // append there. An unknown ncd changes nothing either.
    const Case cases[] = {
        {104, 1, {100, 104, 102, 4096}},
        {100, 3, {102, 104, 4096, 100}},
        {4096, 0, {4096, 100, 102, 104}},
        {102, 1, {100, 102, 104, 4096}},
        {102, 4, {100, 102, 104, 4096}},
        {102, -1, {100, 102, 104, 4096}},
        {999, 0, {100, 102, 104, 4096}},
    };
    for (const Case &c : cases) {
        Vista v = Esempio();
        v.SpostaColonna(c.ncd, c.posizione);
        EXPECT_EQ(Ncds(v), c.attesi) << c.ncd << " to " << c.posizione;
        EXPECT_TRUE(IndiceCoerente(v));
    }
}

TEST(Vista, LookupsAndTheEmptyColumn)
{
    const Vista v = Esempio();
    EXPECT_EQ(v.GetColonna(1).GetNrCampoDati(), 102);
    EXPECT_EQ(v.GetColonnaByNcd(104).GetNomeCampo(), U("Amount"));
    EXPECT_EQ(v.GetPosByNcd(4096), 3);
    EXPECT_EQ(v.GetPosByNcd(5), -1);
    EXPECT_TRUE(v.IsPosValida(3));
    EXPECT_FALSE(v.IsPosValida(4));
    EXPECT_FALSE(v.IsPosValida(-1));
    // A failed lookup by position or by ncd yields an invalid, invisible column with ncd 0. That
    // cannot be mistaken for a real one, since insertion refuses ncd 0.
    for (const TipoColonna &vuota : {v.GetColonna(-1), v.GetColonna(4), v.GetColonnaByNcd(5)}) {
        EXPECT_FALSE(vuota.IsValid());
        EXPECT_EQ(vuota.GetNrCampoDati(), 0);
        EXPECT_FALSE(vuota.IsVisible());
    }

    // Starting from -1 shows that the search writes its output: a miss sets it to 0 rather than
    // leaving the old value. The last argument asks for case to matter, so "amount" is missed with
    // true and found with false.
    int ncd = -1;
    EXPECT_TRUE(v.TrovaNcdDaNomeCampo(U("Amount"), ncd, true));
    EXPECT_EQ(ncd, 104);
    EXPECT_FALSE(v.TrovaNcdDaNomeCampo(U("amount"), ncd, true));
    EXPECT_EQ(ncd, 0);
    EXPECT_TRUE(v.TrovaNcdDaNomeCampo(U("amount"), ncd, false));
    EXPECT_EQ(ncd, 104);
    EXPECT_TRUE(v.TrovaNcdDaNomeCampoXML(U("NOTES"), ncd, false));
    EXPECT_EQ(ncd, 4096);
    EXPECT_FALSE(v.TrovaNcdDaNomeCampoXML(U("Missing"), ncd, false));
    EXPECT_EQ(ncd, 0);
}

TEST(Vista, NewFieldNamesAndNumbers)
{
    // A name is refused when another column already uses it, whatever the case. The second
    // argument is the ncd that wants the name, so 102 may take "description" while 4097 may not.
    // An empty name is refused.
    const Vista v = Esempio();
    EXPECT_FALSE(v.NomeNuovoCampoValido(U("description"), 4097));
    EXPECT_TRUE(v.NomeNuovoCampoValido(U("description"), 102));
    EXPECT_TRUE(v.NomeNuovoCampoValido(U("Remarks"), 4097));
    EXPECT_FALSE(v.NomeNuovoCampoValido(QString(), 4097));
    EXPECT_FALSE(v.NomeNuovoCampoXMLValido(U("NOTES"), 1));
    EXPECT_TRUE(v.NomeNuovoCampoXMLValido(U("NOTES"), 4096));
    EXPECT_FALSE(v.NomeNuovoCampoXMLValido(QString(), 1));

    // The new number is the lowest free one from 4096 upwards, not the highest plus one. With 4096
    // and 4097 taken it is 4098, and once 4096 is removed it is 4096 again.
    EXPECT_EQ(Vista().GetNcdNuovo(), 4096);
    Vista due = v;
    due.AggiungiColonna(Col("More", 4097));
    EXPECT_EQ(due.GetNcdNuovo(), 4098);
    due.RimuoviColonna(4096);
    EXPECT_EQ(due.GetNcdNuovo(), 4096);

    Vista piena;
    // With the whole user range occupied there is no number to give, which is reported as 0.
    // Removing 8191 makes that number available again.
    for (int ncd = Vista::NcdUtenteMin; ncd <= Vista::NcdUtenteMax; ++ncd)
        piena.AggiungiColonna(Col("F", ncd));
    EXPECT_EQ(piena.GetNcdNuovo(), 0);
    piena.RimuoviColonna(8191);
    EXPECT_EQ(piena.GetNcdNuovo(), 8191);
}

TEST(Vista, ReplacingAndUpdatingColumns)
{
    Vista v = Esempio();
    // Hiding the column first makes the flag of SetColonna visible in the result: true keeps the
    // old visibility while the width becomes 77, false takes the visibility of the new column. The
    // absent ncd 5 is refused, not added.
    v.SetColonnaVisibile(102, false);

    TipoColonna nuova = Col("Text", 102, TipoDefCampo::TESTO, 77);
    EXPECT_TRUE(v.SetColonna(nuova, true));
    EXPECT_EQ(v.GetColonnaByNcd(102).GetLarghezza(), 77);
    EXPECT_FALSE(v.GetColonnaByNcd(102).IsVisible());
    EXPECT_TRUE(v.SetColonna(nuova, false));
    EXPECT_TRUE(v.GetColonnaByNcd(102).IsVisible());
    EXPECT_FALSE(v.SetColonna(Col("None", 5), false));

    // AggiornaColonna takes over the field name and type but keeps the heading "Amount", ignoring
    // the new one. The name is normalised to "RenamedField", and the width of 999 reads back as
    // 250. An unknown ncd is appended, unlike in SetColonna.
    TipoColonna aggiornata = Col("Renamed field", 104, TipoDefCampo::NUMERO, 999);
    aggiornata.SetIntestazione1(U("ignored"));
    EXPECT_TRUE(v.AggiornaColonna(aggiornata));
    const TipoColonna importo = v.GetColonnaByNcd(104);
    EXPECT_EQ(importo.GetNomeCampo(), U("RenamedField"));
    EXPECT_EQ(importo.GetNomeCampoXML(), U("RenamedField"));
    EXPECT_EQ(importo.GetTipoCampo(), TipoDefCampo::NUMERO);
    EXPECT_EQ(importo.GetIntestazione1(), U("Amount"));
    EXPECT_EQ(importo.GetLarghezza(), 250);
    EXPECT_TRUE(v.AggiornaColonna(Col("Brand new", 4100)));
    EXPECT_EQ(Ncds(v).last(), 4100);

    // AggiornaAttributiColonna works the other way round: the width is taken over and the field
    // name stays "Date". Visibility follows only when the flag is true, and here too an unknown
    // ncd is appended.
    TipoColonna presentazione = Col("Other", 100, TipoDefCampo::TESTO, 55);
    presentazione.SetVisible(false);
    v.AggiornaAttributiColonna(presentazione, false);
    EXPECT_EQ(v.GetColonnaByNcd(100).GetLarghezza(), 55);
    EXPECT_EQ(v.GetColonnaByNcd(100).GetNomeCampo(), U("Date"));
    EXPECT_TRUE(v.GetColonnaByNcd(100).IsVisible());
    v.AggiornaAttributiColonna(presentazione, true);
    EXPECT_FALSE(v.GetColonnaByNcd(100).IsVisible());
    v.AggiornaAttributiColonna(Col("Appended", 4101), true);
    EXPECT_EQ(Ncds(v).last(), 4101);
    EXPECT_TRUE(IndiceCoerente(v));
}

TEST(Vista, CopyingHeadersAndAttributes)
{
    Vista v = Esempio();
    Vista altra;
    TipoColonna sorgente = Col("X", 102, TipoDefCampo::TESTO, 12);
    sorgente.SetIntestazione2(U("second"));
    sorgente.SetFormato(U("fmt"));
    sorgente.SetDescrizione(U("not copied"));
    altra.AggiungiColonna(sorgente);
    altra.AggiungiColonna(Col("Absent here", 9));
    // Columns are matched by ncd. Headings, format and width are copied to 102, but its
    // description stays. Column 100 has no counterpart and is unchanged, and column 9 of the
    // source is not added.
    v.CopiaIntestazioni(altra);
    const TipoColonna c = v.GetColonnaByNcd(102);
    EXPECT_EQ(c.GetIntestazione1(), U("X"));
    EXPECT_EQ(c.GetIntestazione2(), U("second"));
    EXPECT_EQ(c.GetFormato(), U("fmt"));
    EXPECT_EQ(c.GetLarghezza(), 12);
    EXPECT_EQ(c.GetDescrizione(), U("Description"));
    EXPECT_EQ(v.GetColonnaByNcd(100), Esempio().GetColonnaByNcd(100));
    EXPECT_FALSE(v.NcdExist(9));

    v.SetAttributoColonna(104, TipoColonna::ATTR_DESCRIZIONE, U("Net amount"));
    v.SetAttributoColonna(5, TipoColonna::ATTR_DESCRIZIONE, U("none"));
    EXPECT_EQ(v.GetColonnaByNcd(104).GetDescrizione(), U("Net amount"));
    EXPECT_EQ(v.GetColonnaByNcd(100).GetDescrizione(), U("Date"));
}

TEST(Vista, VisibilityAndFiltering)
{
    Vista v = Esempio();
    // The list replaces the previous visibility: columns named in it are shown and the others
    // hidden. Ncd 5 matches no column and has no effect.
    v.SetColonneVisibili({102, 4096, 5});
    QList<bool> visibili;
    for (const TipoColonna &c : v.GetColonne())
        visibili << c.IsVisible();
    EXPECT_EQ(visibili, (QList<bool>{false, true, false, true}));
    EXPECT_FALSE(v.SetColonnaVisibile(5, true));
    EXPECT_TRUE(v.SetColonnaVisibile(100, true));

    // By now 104 is the hidden column, and 4096 is visible but excluded from printing. Removing
    // the non-printable columns drops both, while removing the hidden ones drops just 104. Each
    // removal runs on its own copy so that both start from this state.
    v.SetAttributoColonna(4096, TipoColonna::ATTR_EXCLUDEFROMPRINT, U("1"));
    Vista stampabili = v;
    stampabili.RimuoviColonneNonStampabili();
    EXPECT_EQ(Ncds(stampabili), (QList<int>{100, 102}));
    EXPECT_TRUE(IndiceCoerente(stampabili));
    Vista nascoste = v;
    nascoste.RimuoviColonneNascoste();
    EXPECT_EQ(Ncds(nascoste), (QList<int>{100, 102, 4096}));
    EXPECT_TRUE(IndiceCoerente(nascoste));

    v.NascondiTutteColonne(true);
    for (const TipoColonna &c : v.GetColonne())
        EXPECT_FALSE(c.IsVisible());
    v.NascondiTutteColonne(false);
    for (const TipoColonna &c : v.GetColonne())
        EXPECT_TRUE(c.IsVisible());
}

TEST(Vista, PercentageWidths)
{
    struct Case
    {
        QList<int> larghezze;
        QList<double> attese;
    };
    // A percentage is the width times 100 divided by the sum, cut to a whole number: of 1000, the
    // widths 1, 2 and 997 give 0, 0 and 99. The results may therefore add up to less than 100. A
    // sum of zero gives zeros.
    const Case cases[] = {
        {{100, 100, 100}, {33, 33, 33}},
        {{100, 300}, {25, 75}},
        {{0, 0}, {0, 0}},
        {{1, 2, 997}, {0, 0, 99}},
    };
    for (const Case &c : cases) {
        Vista v;
        // Ncds start at 1 because a column with ncd 0 would be refused.
        for (int i = 0; i < c.larghezze.size(); ++i)
            v.AggiungiColonna(Col("c", i + 1, TipoDefCampo::TESTO, 0));
        for (int i = 0; i < c.larghezze.size(); ++i)
            v.SetAttributoColonna(
                i + 1, TipoColonna::ATTR_LARGHEZZA, QString::number(c.larghezze[i]));
        // The hidden first column still counts in the sum: 100 and 300 give 25 and 75, not 0 and
        // 100.
        v.SetColonnaVisibile(1, false);
        v.CalcolaLarghezzePercentuali();
        QList<double> percentuali;
        for (const TipoColonna &col : v.GetColonne())
            percentuali << col.GetLarghezzaPercentuale();
        EXPECT_EQ(percentuali, c.attese);
    }
}

TEST(Vista, SortedViewLeavesOutTheFirstColumnAndSortsDescending)
{
    Vista v;
    v.SetNrVista(7);
    v.SetNomeVista(U("Named"), true);
    const char *nomi[] = {"Row", "Beta", "Alpha", "Delta", "Gamma"};
    const int ncds[] = {1, 20, 3, 100, 9};
    for (int i = 0; i < 5; ++i)
        v.AggiungiColonna(Col(nomi[i], ncds[i]));

    // Column 1 is left out, and the others run from Gamma through Delta and Beta to Alpha. The
    // result carries only the sorted columns: the view number 7 and the name are not passed on.
    const Vista perIntestazione = v.GetVistaOrdinata(1);
    EXPECT_EQ(Ncds(perIntestazione), (QList<int>{9, 100, 20, 3}));
    EXPECT_EQ(perIntestazione.GetNrVista(), 0);
    EXPECT_TRUE(perIntestazione.GetNomeVista().isEmpty());
    EXPECT_TRUE(IndiceCoerente(perIntestazione));
    EXPECT_EQ(Ncds(v.GetVistaOrdinata(5)), (QList<int>{9, 100, 20, 3}));
    // Numbers compare as text.
    EXPECT_EQ(Ncds(v.GetVistaOrdinata(9)), (QList<int>{9, 3, 20, 100}));

    // These keys do not sort. The view comes back whole, with its first column, number and name.
    for (int chiave : {0, 3, 6, 10})
        EXPECT_EQ(v.GetVistaOrdinata(chiave), v) << chiave;
    // A single column would be lost if the first were left out, so such a view is returned
    // unchanged even for a valid key.
    Vista una;
    una.AggiungiColonna(Col("Only", 1));
    una.SetNrVista(3);
    EXPECT_EQ(una.GetVistaOrdinata(1), una);
}

TEST(Vista, CopyKeepsTheIndexAndCompareSeesEveryField)
{
    const Vista a = Esempio();
    Vista b = a;
    EXPECT_EQ(a, b);
    EXPECT_TRUE(IndiceCoerente(b));
    // SetColonne brings the columns over from another view, and lookup by ncd has to follow them
    // just as it does after a copy.
    Vista c;
    c.SetColonne(a);
    EXPECT_EQ(Ncds(c), Ncds(a));
    EXPECT_TRUE(IndiceCoerente(c));

    // Every entry must set something that differs from Esempio, such as number 2 instead of 1.
    // Each runs on a fresh copy, so a difference that the comparison overlooks is not masked by
    // another entry.
    const std::function<void(Vista &)> modifiche[] = {
        [](Vista &v) { v.SetNomeVista(U("x"), false); },
        [](Vista &v) { v.SetNomeVistaXML(U("x")); },
        [](Vista &v) { v.SetNrVista(2); },
        [](Vista &v) { v.DefStampa().stGriglia = true; },
        [](Vista &v) { v.SetDiSistema(true); },
        [](Vista &v) { v.SetVisible(false); },
        [](Vista &v) { v.SetSequenzaVisualizza(4); },
        [](Vista &v) { v.SetStileNrMaxSize(140); },
        [](Vista &v) { v.SetTestoExtra(2, U("t")); },
        [](Vista &v) { v.SpostaColonna(104, 0); },
        [](Vista &v) { v.SetAttributoColonna(100, TipoColonna::ATTR_INTESTAZIONE2, U("h")); },
    };
    for (const auto &modifica : modifiche) {
        Vista d = a;
        modifica(d);
        EXPECT_NE(d, a);
    }
}

// The name serves as test name and in failure messages, while the function makes the change that
// has to survive the round trip.
struct VistaXmlCase
{
    const char *nome;
    std::function<void(Vista &)> cambia;
};

class VistaXml : public ::testing::TestWithParam<VistaXmlCase>
{};

TEST_P(VistaXml, RoundTripKeepsTheField)
{
    Vista v = Esempio();
    GetParam().cambia(v);
    // Guards the check below: a case that set a value already present would pass the round trip
    // without proving that the field is written.
    EXPECT_NE(v, Esempio()) << GetParam().nome << " changes nothing";
    EXPECT_EQ(RoundTrip(v), v) << GetParam().nome;
}

const VistaXmlCase kVistaXmlCases[] = {
    {"nrVista",
     [](Vista &v) {
         v.SetNrVista(1003);
     }},
    {"csNomeVista",
     [](Vista &v) {
         // The ampersand and angle brackets have to be escaped when written and restored when
         // read.
         v.SetNomeVista(U("Sales & <costs>"), false);
     }},
    {"csNomeVistaXML",
     [](Vista &v) {
         v.SetNomeVistaXML(U("Other"));
     }},
    {"diSistema",
     [](Vista &v) {
         v.SetDiSistema(true);
     }},
    {"visibile",
     [](Vista &v) {
         v.SetVisible(false);
     }},
    {"stileNrMaxSize",
     [](Vista &v) {
         v.SetStileNrMaxSize(120);
     }},
    {"sequenzaVisualizza",
     [](Vista &v) {
         v.SetSequenzaVisualizza(-3);
     }},
    {"defStruTabStampa",
     [](Vista &v) {
         v.DefStampa().stOrizzontale = true;
         v.DefStampa().percZoom = 80;
         v.DefStampa().margineSin = 150;
         v.DefStampa().stGriglia = true;
         v.DefStampa().pageBreak = false;
         v.DefStampa().csIntestTab2 = U("right");
         v.DefStampa().csTestoProgr2 = U("sub");
     }},
    {"listaColonne order",
     [](Vista &v) {
         // No position is stored in this case's expectations; the order of the elements alone has
         // to bring 4096 back in front.
         v.SpostaColonna(4096, 0);
     }},
    {"listaColonne column",
     [](Vista &v) {
         v.SetAttributoColonna(104, TipoColonna::ATTR_FORMATO, U("#,##0.00"));
         v.SetColonnaVisibile(100, false);
     }},
    {"listaColonne empty",
     [](Vista &v) {
         // An empty list has to come back empty, without columns from any default.
         v.SvuotaColonne();
     }},
};

INSTANTIATE_TEST_SUITE_P(
    Attributi,
    VistaXml,
    ::testing::ValuesIn(kVistaXmlCases),
    [](const ::testing::TestParamInfo<VistaXmlCase> &info) {
        // GoogleTest does not accept spaces in parameter names, so "listaColonne order" becomes
        // "listaColonneorder". The names must remain distinct after this.
        return QString::fromUtf8(info.param.nome).remove(QLatin1Char(' ')).toStdString();
    });

TEST(VistaXmlForm, ElementNamesAndOrder)
{
    const QDomDocument doc = Esempio().ToXml();
    const QDomElement el = doc.documentElement();
    EXPECT_EQ(el.tagName(), U("vista"));
    EXPECT_EQ(el.attribute(U("nrVista")), U("1"));
    QStringList nomi;
    // This collects child elements only, so nrVista, being an attribute, is checked separately
    // above.
    for (QDomElement e = el.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi << e.tagName();
    EXPECT_EQ(nomi,
              U("csNomeVista csNomeVistaXML diSistema visibile stileNrMaxSize sequenzaVisualizza "
                "defStruTabStampa listaColonne")
                  .split(QLatin1Char(' ')));
    const QDomElement lista = el.firstChildElement(U("listaColonne"));
    EXPECT_EQ(lista.childNodes().count(), 4);
    EXPECT_EQ(lista.firstChildElement().tagName(), U("tipoColonna"));
    EXPECT_EQ(lista.firstChildElement().attribute(U("nrCampoDati")), U("100"));
}

TEST(VistaXmlForm, FurtherTextsAreNotWritten)
{
    // The further texts take part in comparison but not in the XML, so a view that has them does
    // not equal its own round trip.
    Vista v = Esempio();
    v.SetTestoExtra(0, U("x"));
    EXPECT_TRUE(RoundTrip(v).GetTestoExtra(0).isEmpty());
}

TEST(VistaXmlForm, DuplicateAndEmptyColumnsAreSkipped)
{
    Vista v;
    // The view is found although it is nested in another root element. Column 6 is skipped because
    // it has no content, and the second 5 because the first one wins. The tag name of a column
    // does not matter, so anyName is read as column 7, and the unknown element is passed over.
    v.FromXml(Parse("<root><vista nrVista='12'><csNomeVista>N</csNomeVista>"
                    "<listaColonne>"
                    "<tipoColonna nrCampoDati='5'><nomeCampo>First</nomeCampo></tipoColonna>"
                    "<tipoColonna nrCampoDati='6'/>"
                    "<anyName nrCampoDati='7'><nomeCampo>Third</nomeCampo></anyName>"
                    "<tipoColonna nrCampoDati='5'><nomeCampo>Second</nomeCampo></tipoColonna>"
                    "</listaColonne><unknown><a/></unknown></vista></root>"));
    EXPECT_EQ(v.GetNrVista(), 12);
    EXPECT_EQ(v.GetNomeVista(), U("N"));
    EXPECT_EQ(Ncds(v), (QList<int>{5, 7}));
    EXPECT_EQ(v.GetColonnaByNcd(5).GetNomeCampo(), U("First"));
    EXPECT_EQ(v.GetColonnaByNcd(7).GetNomeCampo(), U("Third"));
    EXPECT_TRUE(IndiceCoerente(v));
}

TEST(VistaXmlForm, MissingElementsKeepValuesAndColumnsAreAdded)
{
    // FromXml merges into the existing view. The two values set here differ from what the XML
    // mentions, so they show that missing elements reset nothing.
    Vista v = Esempio();
    v.SetStileNrMaxSize(100);
    v.DefStampa().stGriglia = true;
    v.FromXml(Parse("<vista><visibile/><listaColonne>"
                    "<tipoColonna nrCampoDati='102'><nomeCampo>Dup</nomeCampo></tipoColonna>"
                    "<tipoColonna nrCampoDati='8000'><nomeCampo>Added</nomeCampo></tipoColonna>"
                    "</listaColonne></vista>"));
    EXPECT_EQ(v.GetNrVista(), 1);
    EXPECT_EQ(v.GetNomeVista(), U("Base view"));
    // An element that is present but empty is not the same as a missing one: the empty visibile
    // reads as false.
    EXPECT_FALSE(v.IsVisible());
    EXPECT_EQ(v.GetStileNrMaxSize(), 100);
    EXPECT_TRUE(v.GetDefStampa().stGriglia);
    // Column 102 exists already, so its duplicate is dropped and the name stays "Description",
    // while 8000 is appended.
    EXPECT_EQ(Ncds(v), (QList<int>{100, 102, 104, 4096, 8000}));
    EXPECT_EQ(v.GetColonnaByNcd(102).GetNomeCampo(), U("Description"));

    // A null node leaves the whole view as it was.
    Vista nulla = Esempio();
    nulla.FromXml(QDomNode());
    EXPECT_EQ(nulla, Esempio());
}
