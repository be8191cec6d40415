/*
 * Exercises an ordered list of report columns, in which a column is addressed by its id and group
 * together. Cases are written in a compact notation such as "BALANCE:ACTUAL-": Predefinita and
 * Lista turn it into columns and Descrivi turns columns back into it, so one comparison covers
 * order, group and visibility. The tests go from the catalogue of available columns and the
 * starting set to placing, hiding, finding and removing columns, and end with the XML form. The
 * table-driven cases are rows in kIniziali and kAggiorna, so a new case is a new row.
 */
#include "korapp/contbase/report/listacolonnereport.h"

#include "system/xmlserialiser.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// UTF-8 is named explicitly because one test text holds a plus-minus sign, which a Latin-1
// conversion would turn into two characters.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// "GROUP:ID" per column, with a trailing "-" for a hidden one.
QStringList Descrivi(const QList<ColonnaReport> &colonne)
{
    QStringList risultato;
    for (const ColonnaReport &c : colonne)
        risultato.append(c.grColonna + QLatin1Char(':') + c.idColonna
                         + (c.visibile ? QString() : S("-")));
    return risultato;
}

// Skipping empty parts makes "" an empty list. A plain split would give a list with one empty
// string, and the IntoEmptyList row would then start with a bogus column.
QStringList Elenco(const char *testo)
{
    return S(testo).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Reverses the notation of Descrivi. For "BALANCE:ACTUAL-" the trailing dash is cut and means
// hidden, the colon is found at index 7, left(7) gives the group BALANCE and mid(8) the id ACTUAL.
ColonnaReport Predefinita(const QString &descrizione)
{
    QString voce = descrizione;
    const bool nascosta = voce.endsWith(QLatin1Char('-'));
    if (nascosta)
        voce.chop(1);
    // Splits at the first colon, so an id may hold colons of its own: "BALANCE:TEXT_COLUMN::"
    // gives the id "TEXT_COLUMN::".
    const int due = voce.indexOf(QLatin1Char(':'));
    return ColonnaReport::CreaColonnaPredefinita(
        voce.mid(due + 1), voce.left(due), nullptr, !nascosta);
}

// Appends straight to the list and bypasses AggiornaColonna, so the order is exactly as written
// and the same column can be entered twice.
ListaColonneReport Lista(const char *descrizioni)
{
    ListaColonneReport lista;
    for (const QString &d : Elenco(descrizioni))
        lista.listaColonne.append(Predefinita(d));
    return lista;
}

// Counts hidden columns as well as visible ones.
int Conta(const QList<ColonnaReport> &colonne, const char *gruppo)
{
    int n = 0;
    for (const ColonnaReport &c : colonne)
        n += c.grColonna == S(gruppo) ? 1 : 0;
    return n;
}

TEST(ListaColonneReport, AvailableColumnsPerGroup)
{
    const QList<ColonnaReport> senza = ListaColonneReport::ColonneDisponibili(false, nullptr);
    EXPECT_EQ(Conta(senza, "BALANCE"), 28);
    EXPECT_EQ(Conta(senza, "PL"), 27);
    EXPECT_EQ(Conta(senza, "NOTES"), 1);
    // 28 + 27 + 1 = 56, so no column lies outside the three groups.
    EXPECT_EQ(senza.size(), 56);

    // The first flag adds two columns to BALANCE, 28 to 30, and none to PL.
    const QList<ColonnaReport> con = ListaColonneReport::ColonneDisponibili(true, nullptr);
    EXPECT_EQ(Conta(con, "BALANCE"), 30);
    EXPECT_EQ(Conta(con, "PL"), 27);
    const QStringList descritte = Descrivi(con);
    EXPECT_EQ(descritte.mid(0, 6),
              Elenco("BALANCE:VIRTUAL_ACCOUNT BALANCE:VIRTUAL_ACCOUNTGROUP- "
                     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:VIRTUAL_CURRENCY "
                     "BALANCE:ACTUAL_FOREIGNCURRENCY BALANCE:ACTUAL"));
    // BALANCE fills indexes 0 to 29 here, so this slice straddles the border: its last two columns
    // and the first two of PL.
    EXPECT_EQ(descritte.mid(28, 4),
              Elenco("BALANCE:BUDGET_DIFF_PREVYEAR- BALANCE:BUDGET_DIFFPERC_PREVYEAR- "
                     "PL:VIRTUAL_ACCOUNT PL:VIRTUAL_ACCOUNTGROUP-"));
    // PL ends at index 56. Without a length, mid() returns the rest, which also proves that
    // nothing follows the single NOTES column.
    EXPECT_EQ(descritte.mid(56), Elenco("PL:ACTUAL_YTD NOTES:VIRTUAL_DESCRIPTION"));

    // Every id of the builder is a kind of the catalogue.
    for (const ColonnaReport &c : con)
        EXPECT_FALSE(c.gr2Colonna.isEmpty()) << c.idColonna.toStdString();
}

struct CasoIniziali
{
    const char *nome;
    bool conValuta;
    bool conBudget;
    const char *attese;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; otherwise failures print the raw bytes of the row.
void PrintTo(const CasoIniziali &c, std::ostream *os)
{
    *os << c.nome;
}

class ColonneIniziali : public ::testing::TestWithParam<CasoIniziali>
{};

// The expected texts carry no trailing dash, so a starting column that came out hidden would fail
// the comparison.
TEST_P(ColonneIniziali, StartingColumnsAreVisibleInOrder)
{
    const CasoIniziali &c = GetParam();
    EXPECT_EQ(Descrivi(ListaColonneReport::ColonneIniziali(c.conValuta, c.conBudget, nullptr)),
              Elenco(c.attese));
}

// Currency puts two columns in front of BALANCE:ACTUAL, while budget adds one after PL:ACTUAL and
// leaves BALANCE as it is.
const CasoIniziali kIniziali[] = {
    {"Plain",
     false,
     false,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL PL:VIRTUAL_DESCRIPTION PL:ACTUAL "
     "NOTES:VIRTUAL_DESCRIPTION"},
    {"CurrencyAndBudget",
     true,
     true,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:VIRTUAL_CURRENCY BALANCE:ACTUAL_FOREIGNCURRENCY "
     "BALANCE:ACTUAL PL:VIRTUAL_DESCRIPTION PL:ACTUAL PL:BUDGET NOTES:VIRTUAL_DESCRIPTION"},
    {"BudgetOnly",
     false,
     true,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL PL:VIRTUAL_DESCRIPTION PL:ACTUAL PL:BUDGET "
     "NOTES:VIRTUAL_DESCRIPTION"},
};

INSTANTIATE_TEST_SUITE_P(Opzioni,
                         ColonneIniziali,
                         ::testing::ValuesIn(kIniziali),
                         [](const ::testing::TestParamInfo<CasoIniziali> &info) {
                             // The name becomes part of the test name, so it must be unique in its
                             // table and hold just letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

struct CasoAggiorna
{
    const char *nome;
    const char *lista;
    const char *colonna;
    // The expected return value: true when the list was altered, by a switch of visibility or by
    // an insertion.
    bool cambiata;
    const char *attesa;
};

void PrintTo(const CasoAggiorna &c, std::ostream *os)
{
    *os << c.nome;
}

class AggiornaColonna : public ::testing::TestWithParam<CasoAggiorna>
{};

// A column already present just has its visibility switched. A new one goes after the nearest
// column that precedes it in the catalogue and is in the list, even one of another group:
// PL:VIRTUAL_DESCRIPTION lands after BALANCE:ACTUAL when the list has no PL column. With no such
// predecessor it is appended, except that VIRTUAL_ACCOUNT goes to the front.
TEST_P(AggiornaColonna, PlacesOrSwitchesTheColumn)
{
    const CasoAggiorna &c = GetParam();
    ListaColonneReport lista = Lista(c.lista);
    EXPECT_EQ(lista.AggiornaColonna(Predefinita(S(c.colonna))), c.cambiata);
    // Compares the whole list, so duplicates count: hiding BALANCE:ACTUAL when it is listed twice
    // changes the first and leaves the second visible.
    EXPECT_EQ(Descrivi(lista.listaColonne), Elenco(c.attesa));
}

// clang-format off
const CasoAggiorna kAggiorna[] = {
    {"SameVisibilityUnchanged", "BALANCE:ACTUAL PL:ACTUAL", "PL:ACTUAL", false,
     "BALANCE:ACTUAL PL:ACTUAL"},
    {"PresentColumnHidden", "BALANCE:ACTUAL BALANCE:ACTUAL PL:ACTUAL", "BALANCE:ACTUAL-", true,
     "BALANCE:ACTUAL- BALANCE:ACTUAL PL:ACTUAL"},
    {"PrevYearRightAfterActual", "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL PL:ACTUAL",
     "BALANCE:ACTUAL_PREVYEAR", true,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL BALANCE:ACTUAL_PREVYEAR PL:ACTUAL"},
    {"NearestPredecessorWins", "BALANCE:ACTUAL PL:ACTUAL BALANCE:ACTUAL_PREVPERIOD",
     "BALANCE:ACTUAL_PREVYEAR", true,
     "BALANCE:ACTUAL PL:ACTUAL BALANCE:ACTUAL_PREVPERIOD BALANCE:ACTUAL_PREVYEAR"},
    {"TextColumnAppended", "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL",
     "BALANCE:TEXT_COLUMN::", true,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL BALANCE:TEXT_COLUMN::"},
    {"VirtualAccountFirst", "PL:VIRTUAL_DESCRIPTION PL:ACTUAL", "PL:VIRTUAL_ACCOUNT", true,
     "PL:VIRTUAL_ACCOUNT PL:VIRTUAL_DESCRIPTION PL:ACTUAL"},
    {"WalkCrossesIntoPreviousGroup",
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL NOTES:VIRTUAL_DESCRIPTION",
     "PL:VIRTUAL_DESCRIPTION", true,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:ACTUAL PL:VIRTUAL_DESCRIPTION NOTES:VIRTUAL_DESCRIPTION"},
    {"CurrencyColumnsCountInTheWalk",
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:VIRTUAL_CURRENCY PL:ACTUAL", "BALANCE:ACTUAL", true,
     "BALANCE:VIRTUAL_DESCRIPTION BALANCE:VIRTUAL_CURRENCY BALANCE:ACTUAL PL:ACTUAL"},
    {"NoPredecessorPresentAppends", "PL:ACTUAL", "BALANCE:VIRTUAL_ACCOUNTGROUP", true,
     "PL:ACTUAL BALANCE:VIRTUAL_ACCOUNTGROUP"},
    {"IntoEmptyList", "", "NOTES:VIRTUAL_DESCRIPTION", true, "NOTES:VIRTUAL_DESCRIPTION"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casi,
                         AggiornaColonna,
                         ::testing::ValuesIn(kAggiorna),
                         [](const ::testing::TestParamInfo<CasoAggiorna> &info) {
                             return std::string(info.param.nome);
                         });

TEST(ListaColonneReport, SameVisibilityChangesNoOtherField)
{
    ListaColonneReport lista = Lista("BALANCE:ACTUAL");
    ColonnaReport altra = Predefinita(S("BALANCE:ACTUAL"));
    altra.nomeColonna = S("Other");
    altra.coloreTesto = S("red");
    // Same id, group and visibility means nothing to do, so the different name and colour in the
    // argument are dropped.
    EXPECT_FALSE(lista.AggiornaColonna(altra));
    EXPECT_EQ(lista.listaColonne.at(0).nomeColonna, S("Current"));
    EXPECT_TRUE(lista.listaColonne.at(0).coloreTesto.isEmpty());

    altra.visibile = false;
    EXPECT_TRUE(lista.AggiornaColonna(altra));
    EXPECT_FALSE(lista.listaColonne.at(0).visibile);
    // Even a call that reports a change takes over just the visibility; the stored name stays.
    EXPECT_EQ(lista.listaColonne.at(0).nomeColonna, S("Current"));
}

TEST(ListaColonneReport, LookupAndRemovalByIdAndGroup)
{
    // BALANCE:ACTUAL is listed twice, hidden first and visible second, to show how each call
    // treats duplicates.
    ListaColonneReport lista = Lista("BALANCE:ACTUAL- BALANCE:ACTUAL PL:ACTUAL-");
    EXPECT_TRUE(lista.EsisteColonna(S("ACTUAL"), S("PL")));
    EXPECT_FALSE(lista.EsisteColonna(S("ACTUAL"), S("NOTES")));
    // The search must go on past the hidden first entry to find the visible one.
    EXPECT_TRUE(lista.IsColonnaVisibile(S("ACTUAL"), S("BALANCE")));
    EXPECT_FALSE(lista.IsColonnaVisibile(S("ACTUAL"), S("PL")));

    // Takes out the first match and leaves the duplicate, so clearing a column completely can need
    // more than one call.
    EXPECT_TRUE(lista.RimuoviColonna(S("ACTUAL"), S("BALANCE")));
    EXPECT_EQ(Descrivi(lista.listaColonne), Elenco("BALANCE:ACTUAL PL:ACTUAL-"));
    EXPECT_FALSE(lista.RimuoviColonna(S("BUDGET"), S("BALANCE")));
    EXPECT_EQ(lista.listaColonne.size(), 2);

    lista.lastPage = 3;
    lista.Inizializza();
    EXPECT_TRUE(lista.listaColonne.isEmpty());
    EXPECT_EQ(lista.lastPage, 0);
}

// Derives most values from n so that a mixed-up column shows. For n = 3 the constructor gets 3, 4
// and false, ncd is 25003 and idColonna is "id3".
ColonnaReport ColonnaPiena(int n)
{
    const QString k = QString::number(n);
    ColonnaReport c(n, n + 1, n % 2 == 0);
    c.ncd = 25000 + n;
    c.idColonna = S("id") + k;
    c.grColonna = S("gr") + k;
    c.gr2Colonna = S("gr2") + k;
    // Has the opposite parity to the flag given to the constructor, so the two differ in any one
    // column and swapping them would be noticed.
    c.visualizzaTestoPeriodo = n % 2 != 0;
    c.stampaSoloTotale = true;
    c.nomeColonna = S("nome ± ") + k;
    c.intestazione1 = S("<none>");
    // The ampersand and angle brackets have to be escaped on writing; otherwise the text would not
    // parse or would turn into elements.
    c.intestazione2 = S("i2 & <b>") + k;
    c.intestazione3 = S("i3") + k;
    c.intestazionePeriodo = S("2024") + k;
    c.intestazioneExtra0 = S("x0");
    c.intestazioneExtra1 = S("x1");
    c.intestazioneExtra2 = S("x2");
    c.coloreTesto = S("#00000") + k;
    c.coloreSfondo = S("#ffffff");
    c.listaClassi = Elenco("a b") << (S("c") + k);
    return c;
}

TEST(ListaColonneReport, XmlRoundTripKeepsOrderAndFields)
{
    ListaColonneReport lista;
    // Neither ascending nor descending, so sorting on the way would fail the comparison.
    for (int n : {3, 1, 2})
        lista.listaColonne.append(ColonnaPiena(n));

    const QDomElement scritto = lista.ScriviXml();
    EXPECT_EQ(scritto.tagName(), S("datiColonneReport"));
    EXPECT_FALSE(scritto.firstChildElement(S("ParametriDlgCC_default")).isNull());
    // The argument sets the name of the document type and creates no root element, so the written
    // element still has to be imported and appended.
    QDomDocument doc(S("datiColonneReport"));
    doc.appendChild(doc.importNode(scritto, true));
    QDomDocument riletto;
    ASSERT_TRUE(riletto.setContent(XmlSerialiser::WriteDocToString(doc)));

    // Starts with a column of its own; a size of 3 after reading proves that the old content is
    // replaced and not extended.
    ListaColonneReport letta = Lista("PL:ACTUAL");
    letta.LeggiXml(riletto);
    ASSERT_EQ(letta.listaColonne.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const ColonnaReport &a = lista.listaColonne.at(i);
        const ColonnaReport &b = letta.listaColonne.at(i);
        EXPECT_EQ(b.idColonna, a.idColonna);
        EXPECT_EQ(b.grColonna, a.grColonna);
        EXPECT_EQ(b.gr2Colonna, a.gr2Colonna);
        EXPECT_EQ(b.idSerie, a.idSerie);
        EXPECT_EQ(b.ncd, a.ncd);
        EXPECT_EQ(b.ncdIncrPeriodo, a.ncdIncrPeriodo);
        EXPECT_EQ(b.visibile, a.visibile);
        EXPECT_EQ(b.visualizzaTestoPeriodo, a.visualizzaTestoPeriodo);
        EXPECT_EQ(b.stampaSoloTotale, a.stampaSoloTotale);
        EXPECT_EQ(b.nomeColonna, a.nomeColonna);
        EXPECT_EQ(b.intestazione1, a.intestazione1);
        EXPECT_EQ(b.intestazione2, a.intestazione2);
        EXPECT_EQ(b.intestazione3, a.intestazione3);
        EXPECT_EQ(b.intestazionePeriodo, a.intestazionePeriodo);
        EXPECT_EQ(b.coloreTesto, a.coloreTesto);
        EXPECT_EQ(b.coloreSfondo, a.coloreSfondo);
        EXPECT_EQ(b.listaClassi, a.listaClassi);
        // These three were filled with x0, x1 and x2 before writing, yet come back empty: the XML
        // does not carry them.
        EXPECT_TRUE(b.intestazioneExtra0.isEmpty());
        EXPECT_TRUE(b.intestazioneExtra1.isEmpty());
        EXPECT_TRUE(b.intestazioneExtra2.isEmpty());
    }
}

TEST(ListaColonneReport, OnlyElementSiblingsBecomeColumns)
{
    QDomDocument doc;
    // The comment and the stray text are sibling nodes of the columns. Reading has to step over
    // them without adding an empty column and without stopping before B.
    ASSERT_TRUE(doc.setContent(S("<datiColonneReport><listaColonneReport>"
                                 "<colonna><idColonna>A</idColonna></colonna>"
                                 "<!-- hidden B -->stray text"
                                 "<colonna><idColonna>B</idColonna></colonna>"
                                 "<!-- trailing -->"
                                 "</listaColonneReport></datiColonneReport>")));
    ListaColonneReport lista;
    lista.LeggiXml(doc.documentElement());
    ASSERT_EQ(lista.listaColonne.size(), 2);
    EXPECT_EQ(lista.listaColonne.at(0).idColonna, S("A"));
    EXPECT_EQ(lista.listaColonne.at(1).idColonna, S("B"));
}

TEST(ListaColonneReport, ReadingWithoutListEmptiesIt)
{
    ListaColonneReport lista = Lista("PL:ACTUAL");
    // A null node leaves the list alone, whereas a root element without a listaColonneReport child
    // empties it.
    lista.LeggiXml(QDomNode());
    EXPECT_EQ(lista.listaColonne.size(), 1);

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(S("<datiColonneReport/>")));
    lista.LeggiXml(doc);
    EXPECT_TRUE(lista.listaColonne.isEmpty());
}

} // namespace
