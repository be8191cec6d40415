/*
 * Checks how a report column is described, created from a catalogue and stored as XML. A table of
 * cases runs through CreaColonnaPredefinita without a language module, and a separate test passes
 * a translator that marks its texts, so that untranslated ones stand out. The XML tests fix the
 * order of the written elements and show what the reader does with values that are missing, empty
 * or not numeric. Each test builds its own columns and shares no state with the others.
 */
#include "korapp/contbase/report/colonnareport.h"

#include "system/langmodule.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Splits a list kept in one text; empty parts are dropped, so doubled spaces add no empty entry.
QStringList Classi(const char *elenco)
{
    return S(elenco).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Uses EXPECT because the ASSERT macros need a function that returns void. The caller owns the
// document, which keeps it alive while the element is in use.
QDomElement Radice(QDomDocument &doc, const char *xml)
{
    EXPECT_TRUE(doc.setContent(S(xml)));
    return doc.documentElement();
}

struct CasoPredefinito
{
    const char *nome; // test name
    const char *id;
    const char *gruppo;
    bool visibile;
    const char *nomeColonna;
    const char *gr2;
    const char *riga1;
    const char *riga3;
    bool conPeriodo;
    const char *classi;
    // Position within the columns of a series, or -1 for a column that has none, such as a text
    // column.
    int posizione;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const CasoPredefinito &c, std::ostream *os)
{
    *os << c.nome;
}

class CatalogoColonne : public ::testing::TestWithParam<CasoPredefinito>
{};

// The class list starts with the id, then "instant" for BALANCE or "duration" for PL, and neither
// for NOTES. ACTUAL takes position 3 in BALANCE and 4 in the other two groups, while
// ACTUAL_OPENING stays at 0 in PL. An unknown id, or a known one in the wrong case, still gives a
// column, with an empty name and position -1.
TEST_P(CatalogoColonne, PredefinedColumnOfKindAndGroup)
{
    const CasoPredefinito &c = GetParam();
    // With no language module the labels come back as their source texts.
    const ColonnaReport colonna =
        ColonnaReport::CreaColonnaPredefinita(S(c.id), S(c.gruppo), nullptr, c.visibile);
    EXPECT_EQ(colonna.idColonna, S(c.id));
    EXPECT_EQ(colonna.grColonna, S(c.gruppo));
    EXPECT_EQ(colonna.visibile, c.visibile);
    // A text column is named after what follows the "TEXT_COLUMN::" prefix; with nothing after it,
    // the whole id is the name.
    EXPECT_EQ(colonna.nomeColonna, S(c.nomeColonna));
    EXPECT_EQ(colonna.gr2Colonna, S(c.gr2));
    EXPECT_EQ(colonna.intestazione1, S(c.riga1));
    EXPECT_EQ(colonna.intestazione2, S("<none>"));
    EXPECT_EQ(colonna.intestazione3, S(c.riga3));
    EXPECT_EQ(colonna.visualizzaTestoPeriodo, c.conPeriodo);
    EXPECT_EQ(colonna.listaClassi, Classi(c.classi));
    EXPECT_EQ(colonna.ncdIncrPeriodo, c.posizione);
    EXPECT_FALSE(colonna.stampaSoloTotale);
    // A predefined column is not yet tied to a series or to a field number.
    EXPECT_EQ(colonna.idSerie, -1);
    EXPECT_EQ(colonna.ncd, -1);
}

// clang-format off
const CasoPredefinito kPredefinite[] = {
    {"ActualBalance", "ACTUAL", "BALANCE", true, "Current", "ACTUAL", "<none>", "<period>", true,
     "ACTUAL instant actual-amount", 3},
    {"ActualPL", "ACTUAL", "PL", true, "Current", "ACTUAL", "<none>", "<period>", true,
     "ACTUAL duration actual-amount", 4},
    {"ActualNotes", "ACTUAL", "NOTES", false, "Current", "ACTUAL", "<none>", "<period>", true,
     "ACTUAL actual-amount", 4},
    {"TextPrefixAlone", "TEXT_COLUMN::", "BALANCE", true, "TEXT_COLUMN::", "COLTEXT",
     "<columnname>", "<none>", false, "TEXT_COLUMN:: instant", -1},
    {"TextColumnNotes", "TEXT_COLUMN::Notes", "PL", true, "Notes", "COLTEXT",
     "<columnname>", "<none>", false, "TEXT_COLUMN::Notes duration", -1},
    {"VirtualAccount", "VIRTUAL_ACCOUNT", "NOTES", true, "Account", "COLVIRTUAL",
     "<none>", "<none>", false, "VIRTUAL_ACCOUNT accountnr", -1},
    {"OpeningSamePositionInPL", "ACTUAL_OPENING", "PL", true, "Opening", "ACTUAL",
     "<none>", "<period>", true, "ACTUAL_OPENING duration actual-amount opening", 0},
    {"RowPercentageNoPeriod", "ACTUAL_ROWPERCENTAGE", "BALANCE", true,
     "% Current (% of total row)", "ACTUAL", "%", "<none>", false,
     "ACTUAL_ROWPERCENTAGE instant actual-perc", 6},
    {"PrevYearPercDifferenceLabel", "ACTUAL_DIFFPERC_PREVYEAR", "BALANCE", false,
     "±% Current - Previous", "ACTUAL", "%±", "<none>", false,
     "ACTUAL_DIFFPERC_PREVYEAR instant actual-perc previous-year difference", 1},
    {"LastBudgetRow", "BUDGET_DIFFPERC_PREVYEAR", "PL", true,
     "%± Previous Year - Budget Prev.Year", "BUDGET", "% Budget", "<none>", false,
     "BUDGET_DIFFPERC_PREVYEAR duration budget-perc previous-year difference", 3},
    {"BudgetKeepsPeriod", "BUDGET_PREVYEAR", "BALANCE", true, "Previous Year's Budget", "BUDGET",
     "Budget", "<period>", true, "BUDGET_PREVYEAR instant budget-amount previous-year", 3},
    {"UnknownId", "FOO", "BALANCE", true, "", "", "<columnname>", "<period>", true,
     "FOO instant", -1},
    {"IdsAreCaseSensitive", "actual", "PL", true, "", "", "<columnname>", "<period>", true,
     "actual duration", -1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tipi,
                         CatalogoColonne,
                         ::testing::ValuesIn(kPredefinite),
                         [](const ::testing::TestParamInfo<CasoPredefinito> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names have to be unique within the suite.
                             return std::string(info.param.nome);
                         });

// Marks every text of one context, so the test sees which texts went through
// the module and in which context.
class TraduttoreMarcato : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means that there is no translation, so a text looked up in another context
        // would come back without the mark.
        if (QByteArray(context) != "ColonnaReport")
            return QString();
        return S("T:") + S(source);
    }
};

TEST(ColonnaReport, LabelsAndFirstLinesGoThroughTheLanguageModule)
{
    const LangModule lingua(new TraduttoreMarcato, S("test.qm"));
    const ColonnaReport budget =
        ColonnaReport::CreaColonnaPredefinita(S("BUDGET_DIFF_ACTUAL"), S("PL"), &lingua, true);
    EXPECT_EQ(budget.nomeColonna, S("T:± Current - Budget"));
    EXPECT_EQ(budget.intestazione1, S("T:± Budget"));

    const ColonnaReport attuale =
        ColonnaReport::CreaColonnaPredefinita(S("ACTUAL"), S("BALANCE"), &lingua, true);
    EXPECT_EQ(attuale.nomeColonna, S("T:Current"));
    EXPECT_EQ(attuale.intestazione1, S("<none>"));
    EXPECT_EQ(attuale.listaClassi, Classi("ACTUAL instant actual-amount"));

    const ColonnaReport testo =
        ColonnaReport::CreaColonnaPredefinita(S("TEXT_COLUMN::Notes"), S("BALANCE"), &lingua, true);
    // This name is taken from the id, so it is not translated.
    EXPECT_EQ(testo.nomeColonna, S("Notes"));
}

// The two overloads are easy to confuse: three arguments mean series, position and visibility, two
// mean field number and visibility. Whatever is not passed stays at -1.
TEST(ColonnaReport, ConstructorsLeaveTheOtherNumbersUnset)
{
    const ColonnaReport serie(4, 2, false);
    EXPECT_EQ(serie.idSerie, 4);
    EXPECT_EQ(serie.ncdIncrPeriodo, 2);
    EXPECT_EQ(serie.ncd, -1);
    EXPECT_FALSE(serie.visibile);

    const ColonnaReport campo(1011, true);
    EXPECT_EQ(campo.ncd, 1011);
    EXPECT_EQ(campo.idSerie, -1);
    EXPECT_EQ(campo.ncdIncrPeriodo, -1);
    EXPECT_TRUE(campo.visibile);
}

TEST(ColonnaReport, WritesItsFieldsInFileOrder)
{
    ColonnaReport colonna;
    colonna.listaClassi = Classi("a b");
    const QDomElement elemento = colonna.ScriviXml();
    EXPECT_EQ(elemento.tagName(), S("colonna"));
    QStringList nomi;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi.append(e.tagName());
    // The comparison covers the order too, so a new or moved field has to be changed here as well.
    EXPECT_EQ(nomi,
              Classi("idColonna grColonna gr2Colonna idSerie ncd ncdIncrPeriodo visibile "
                     "visualizzaTestoPeriodo stampaSoloTotale nomeColonna intestazione1 "
                     "intestazione2 intestazione3 intestazionePeriodo coloreSfondo coloreTesto "
                     "listaClassi"));
    const QDomElement classi = elemento.firstChildElement(S("listaClassi"));
    EXPECT_EQ(classi.firstChildElement(S("classe")).text(), S("a"));
    EXPECT_EQ(classi.lastChildElement(S("classe")).text(), S("b"));
    EXPECT_EQ(elemento.firstChildElement(S("idSerie")).text(), S("-1"));
    EXPECT_EQ(elemento.firstChildElement(S("visibile")).text(), S("1"));
    // False is written as an empty element and true as "1", whereas an unset number is written out
    // as -1.
    EXPECT_TRUE(elemento.firstChildElement(S("stampaSoloTotale")).text().isEmpty());
}

TEST(ColonnaReport, ReadingKeepsMissingValuesAndSkipsEmptyClasses)
{
    ColonnaReport colonna;
    colonna.nomeColonna = S("kept");
    colonna.ncd = 7;
    colonna.listaClassi = Classi("old");

    QDomDocument doc;
    // Wrapped: the reader takes the "colonna" child of the node.
    colonna.LeggiXml(Radice(doc,
                            "<x><colonna><idColonna>ACTUAL</idColonna><idSerie/>"
                            "<visibile/><listaClassi><classe/><classe>a</classe>"
                            "<other>b</other><classe></classe></listaClassi></colonna></x>"));
    EXPECT_EQ(colonna.idColonna, S("ACTUAL"));
    // An element that is present but empty still counts as a value: the number becomes 0, not the
    // unset -1, and the flag becomes false. Only a missing element keeps the old value, as
    // nomeColonna and ncd show.
    EXPECT_EQ(colonna.idSerie, 0);
    EXPECT_FALSE(colonna.visibile);
    EXPECT_EQ(colonna.nomeColonna, S("kept"));
    EXPECT_EQ(colonna.ncd, 7);
    // Classes read are added to those already there, not put in their place. The tag name of an
    // entry is not checked, so "other" contributes "b", while both empty entries are skipped.
    EXPECT_EQ(colonna.listaClassi, Classi("old a b"));

    // Without "listaClassi" the classes stay as they are.
    QDomDocument senza;
    // Here the node passed is the "colonna" element itself, which works as well as its parent. The
    // text "x1" is not a number and sets ncd to 0 instead of keeping 7.
    colonna.LeggiXml(Radice(senza, "<colonna><ncd>x1</ncd></colonna>"));
    EXPECT_EQ(colonna.ncd, 0);
    EXPECT_EQ(colonna.listaClassi, Classi("old a b"));

    // A null node changes nothing.
    colonna.LeggiXml(QDomNode());
    EXPECT_EQ(colonna.idColonna, S("ACTUAL"));
}

} // namespace
