/*
 * Checks how a chart of accounts receives its sections, how they are tidied, and what the report
 * commands get as preferences. Small builders make title, account and group rows, Documento puts
 * them into the accounts table, and Righe turns the table into texts that are compared with the
 * expected list. Adding sections asks a question first, so those tests set up DialoghiRisposta
 * before the call; it gives the chosen answer and counts the questions. Normalizing is called
 * directly and works on sections already present.
 */
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/comanditestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QMessageBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using comanditest::DialoghiRisposta;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;

constexpr int kConti = ContBase::ID_TAB_CONTI;

// A title is a row with a description and neither account nor group code. The section goes into
// field 4 and stays empty unless the case starts from a chart that already has some.
TipoRiga Titolo(const char *descrizione, const char *sezione = "")
{
    TipoRiga riga;
    riga.CampoDatiSetString(1012, QString::fromUtf8(descrizione));
    riga.CampoDatiSetString(4, QString::fromUtf8(sezione));
    return riga;
}

// The class is what tells the sections apart: in the cases below, titles over classes 1 and 2
// belong to the balance, those over 3 and 4 to the income statement. The row has no description,
// so it shows as "||1000".
TipoRiga Conto(const char *conto, const char *classe, const char *gr, const char *sezione = "")
{
    TipoRiga riga;
    riga.CampoDatiSetString(1011, QString::fromUtf8(conto));
    riga.CampoDatiSetString(1013, QString::fromUtf8(classe));
    riga.CampoDatiSetString(1014, QString::fromUtf8(gr));
    riga.CampoDatiSetString(4, QString::fromUtf8(sezione));
    return riga;
}

// The second argument is the group this one is totalled in; an empty one makes it the top of the
// chart.
TipoRiga Gruppo(const char *gruppo, const char *gr)
{
    TipoRiga riga;
    riga.CampoDatiSetString(1010, QString::fromUtf8(gruppo));
    riga.CampoDatiSetString(1014, QString::fromUtf8(gr));
    return riga;
}

// A chart with the four classes under the common group 00, each class
// under its title.
std::vector<TipoRiga> PianoCompleto()
{
    // Groups 1 and 2 go into 02, groups 3 and 4 into 04, and both into 00. The one empty row
    // stands before "Liabilities"; "Expenses" and "Income" follow a group directly, which decides
    // where the expected lists show new empty rows. Tests change this chart by position, so the
    // order matters.
    return {Titolo("Assets"),
            Conto("1000", "1", "1"),
            Gruppo("1", "02"),
            TipoRiga(),
            Titolo("Liabilities"),
            Conto("2000", "2", "2"),
            Gruppo("2", "02"),
            Gruppo("02", "00"),
            Titolo("Expenses"),
            Conto("3000", "3", "3"),
            Gruppo("3", "04"),
            Titolo("Income"),
            Conto("4000", "4", "4"),
            Gruppo("4", "04"),
            Gruppo("04", "00"),
            Gruppo("00", "")};
}

// Each row as "section|description|account or group", "|b" for bold.
QStringList Righe(const KDTabDati *tabella)
{
    QStringList righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        QString codice = r.CampoDatiGetString(1011);
        // The account code wins and the group code is the fallback, so an empty row gives "||".
        if (codice.isEmpty())
            codice = r.CampoDatiGetString(1010);
        QString testo = QStringLiteral("%1|%2|%3")
                            .arg(r.CampoDatiGetString(4), r.CampoDatiGetString(1012), codice);
        if (StileRiga::IsGrassetto(r.stile))
            testo += QStringLiteral("|b");
        righe << testo;
    }
    return righe;
}

// Replaces the rows of the accounts table with the given chart, so a test starts from exactly the
// rows it lists. Application, document and tables come from the base.
struct Documento : DocumentoDoppia
{
    explicit Documento(const std::vector<TipoRiga> &piano)
        : DocumentoDoppia(T(100, 100))
    {
        RigaList lista;
        for (const TipoRiga &riga : piano)
            lista.AppendRiga(riga, true);
        Tabella(kConti)->SetRighe(lista);
    }
};

QStringList Attese(std::initializer_list<const char *> righe)
{
    QStringList lista;
    for (const char *riga : righe)
        lista << QString::fromUtf8(riga);
    return lista;
}

// Expected rows are written in the format of Righe, for the whole chart, so a row added, lost or
// moved fails the case as well as a wrong section.
struct CasoSezioni
{
    // Used by NomiCasi for the gtest name: unique within a suite, with letters, digits and
    // underscores.
    const char *nome;
    std::vector<TipoRiga> piano;
    QStringList attese;
};

class ContDoppiaAggiungiSezioni : public ::testing::TestWithParam<CasoSezioni>
{};

TEST_P(ContDoppiaAggiungiSezioni, yes_writes_the_sections_of_the_chart)
{
    const CasoSezioni &c = GetParam();
    Documento doc(c.piano);
    // Must exist before the command runs, so that the question finds its answer.
    DialoghiRisposta dialoghi(QMessageBox::Yes);
    EXPECT_TRUE(doc.app->AggiungiSezioni());
    EXPECT_EQ(dialoghi.domande, 1);
    EXPECT_EQ(Righe(doc.Tabella(kConti)), c.attese);
}

std::vector<TipoRiga> PianoConTitoloSopra()
{
    std::vector<TipoRiga> piano = PianoCompleto();
    // Put directly above "Assets" with no row between, so that two titles follow each other.
    piano.insert(piano.begin(), Titolo("Balance sheet"));
    return piano;
}

// The first chart grows from 16 rows to 20: an empty row and a bold "*" heading go in before
// "Assets" and again before "Expenses". In the second, "Balance sheet" already stands on top and
// takes the "*" itself, not in bold, so just the income statement pair is added and 17 rows become
// 19. In the third, "Notes" moves down: its own row keeps "*" without description and the new row
// reads "01|Notes|".
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaAggiungiSezioni,
    ::testing::Values(
        // Coded titles of the four classes; the income statement heading
        // where class 3 follows class 2, the balance heading at the top.
        CasoSezioni{"four_classes_under_a_common_group",
                    PianoCompleto(),
                    Attese({"||",
                            "*|Balance||b",
                            "1|Assets|",
                            "||1000",
                            "||1",
                            "||",
                            "2|Liabilities|",
                            "||2000",
                            "||2",
                            "||02",
                            "||",
                            "*|Income statement||b",
                            "3|Expenses|",
                            "||3000",
                            "||3",
                            "4|Income|",
                            "||4000",
                            "||4",
                            "||04",
                            "||00"})},
        // The upper title above one that gets a class code gets "*" and no
        // row below it.
        CasoSezioni{"title_above_a_coded_title",
                    PianoConTitoloSopra(),
                    Attese({"*|Balance sheet|",
                            "1|Assets|",
                            "||1000",
                            "||1",
                            "||",
                            "2|Liabilities|",
                            "||2000",
                            "||2",
                            "||02",
                            "||",
                            "*|Income statement||b",
                            "3|Expenses|",
                            "||3000",
                            "||3",
                            "4|Income|",
                            "||4000",
                            "||4",
                            "||04",
                            "||00"})},
        // No common group: a title at the end gets "*" and a row "01" below
        // it, which then takes the title's description.
        CasoSezioni{"title_at_the_end_without_common_group",
                    {Conto("1000", "1", "1"), Gruppo("1", "00"), Gruppo("00", ""), Titolo("Notes")},
                    Attese({"||1000", "||1", "||00", "*||", "01|Notes|"})}),
    korvel::NomiCasi(&CasoSezioni::nome));

// Uses the same case type, but here the expected rows are those of the starting chart.
class ContDoppiaSenzaTitoli : public ::testing::TestWithParam<CasoSezioni>
{};

// A chart without title rows can receive no section: the question is not
// asked and the chart stays as it is.
TEST_P(ContDoppiaSenzaTitoli, a_chart_without_title_rows_is_not_asked_about_sections)
{
    const CasoSezioni &c = GetParam();
    Documento doc(c.piano);
    // Yes is prepared although no question is expected: if one were asked, it would be accepted,
    // and both the count and the changed chart would show it.
    DialoghiRisposta dialoghi(QMessageBox::Yes);
    EXPECT_FALSE(doc.app->AggiungiSezioni());
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_EQ(Righe(doc.Tabella(kConti)), c.attese);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaSenzaTitoli,
    ::testing::Values(CasoSezioni{"no_titles",
                                  {Conto("1000", "1", "1"), Gruppo("1", "")},
                                  Attese({"||1000", "||1"})},
                      // Control characters and spaces alone are no description.
                      CasoSezioni{"blank_description_is_no_title",
                                  {Titolo(" \t "), Conto("1000", "1", "1")},
                                  Attese({"|"
                                          " \t "
                                          "|",
                                          "||1000"})}),
    korvel::NomiCasi(&CasoSezioni::nome));

// A closed box is given as NoButton, which is neither Yes nor No and has to count as a refusal.
struct CasoRisposta
{
    const char *nome;
    QMessageBox::StandardButton risposta;
    bool aggiunte;
};

class ContDoppiaRispostaSezioni : public ::testing::TestWithParam<CasoRisposta>
{};

// Only Yes goes on: No, Cancel and a closed box leave the chart and the
// history alone.
TEST_P(ContDoppiaRispostaSezioni, only_yes_adds_sections_and_an_undo_step)
{
    const CasoRisposta &c = GetParam();
    Documento doc(PianoCompleto());
    // Chart and undo count are taken before the command, as both are compared with their state
    // after it.
    const QStringList prima = Righe(doc.Tabella(kConti));
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    DialoghiRisposta dialoghi(c.risposta);
    EXPECT_EQ(doc.app->AggiungiSezioni(), c.aggiunte);
    EXPECT_EQ(dialoghi.domande, 1);
    // The whole change is one undo step, however many rows are added; a refusal must not leave an
    // empty step behind.
    EXPECT_EQ(storia->GetNumeroUndo(), passi + (c.aggiunte ? 1 : 0));
    // Checks both directions at once: the chart must differ after Yes and be the same after any
    // other answer.
    EXPECT_EQ(Righe(doc.Tabella(kConti)) == prima, !c.aggiunte);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaRispostaSezioni,
                         ::testing::Values(CasoRisposta{"yes", QMessageBox::Yes, true},
                                           CasoRisposta{"no", QMessageBox::No, false},
                                           CasoRisposta{"cancel", QMessageBox::Cancel, false},
                                           CasoRisposta{"closed", QMessageBox::NoButton, false}),
                         korvel::NomiCasi(&CasoRisposta::nome));

TEST(ContDoppiaSezioni, chart_with_a_section_is_left_alone_without_question)
{
    std::vector<TipoRiga> piano = PianoCompleto();
    // Position 1 is the account row 1000, not a title. The chart still has its four titles without
    // a section, so a single section on any kind of row is enough to stop the command.
    piano[1] = Conto("1000", "1", "1", "1");
    Documento doc(piano);
    const QStringList prima = Righe(doc.Tabella(kConti));
    DialoghiRisposta dialoghi(QMessageBox::Yes);
    EXPECT_FALSE(doc.app->AggiungiSezioni());
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_EQ(Righe(doc.Tabella(kConti)), prima);
}

TEST(ContDoppiaSezioni, undo_gives_the_chart_back_byte_identical)
{
    Documento doc(PianoCompleto());
    // Added before VerificaUndo starts, so the settings table belongs to the state that the undo
    // has to restore.
    doc.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
    DialoghiRisposta dialoghi(QMessageBox::Yes);
    comanditest::VerificaUndo(
        doc.cartella.get(),
        [&doc] { EXPECT_TRUE(doc.app->AggiungiSezioni()); },
        QStringLiteral("Change sections"));
}

struct CasoNormalizza
{
    const char *nome;
    std::vector<TipoRiga> piano;
    QStringList attese;
};

class ContDoppiaNormalizzaSezioni : public ::testing::TestWithParam<CasoNormalizza>
{};

// No answer is set up here, since the method is expected to change the chart without asking.
TEST_P(ContDoppiaNormalizzaSezioni, keeps_one_title_per_kind_and_one_row_per_code)
{
    Documento doc(GetParam().piano);
    doc.app->NormalizzaSezioni();
    EXPECT_EQ(Righe(doc.Tabella(kConti)), GetParam().attese);
}

// A title that loses its section keeps its description, as "|Again|" shows. The kind of a "*"
// title comes from the class of the accounts below it: "Again" stands over class 2, like "Balance"
// over class 1, and loses the star, while "Result" over class 3 keeps it. When the row below a "*"
// title has a code but no description, the description moves down to it. In the last case both
// titles are merged that way, and the second star goes even though class 3 follows.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaNormalizzaSezioni,
    ::testing::Values(
        CasoNormalizza{"second_star_title_of_classes_1_2_loses_it",
                       {Titolo("Balance", "*"),
                        Conto("1000", "1", "1"),
                        Titolo("Again", "*"),
                        Conto("2000", "2", "2")},
                       Attese({"*|Balance|", "||1000", "|Again|", "||2000"})},
        CasoNormalizza{"star_titles_of_both_kinds_stay",
                       {Titolo("Balance", "*"),
                        Conto("1000", "1", "1"),
                        Titolo("Result", "*"),
                        Conto("3000", "3", "3")},
                       Attese({"*|Balance|", "||1000", "*|Result|", "||3000"})},
        CasoNormalizza{"second_code_2_loses_it",
                       {Titolo("Liabilities", "2"),
                        Conto("2000", "2", "2"),
                        Titolo("More liabilities", "2"),
                        Conto("2100", "2", "2")},
                       Attese({"2|Liabilities|", "||2000", "|More liabilities|", "||2100"})},
        CasoNormalizza{"row_without_description_takes_the_title",
                       {Titolo("Assets", "*"), Titolo("", "01"), Conto("1000", "1", "1")},
                       Attese({"*||", "01|Assets|", "||1000"})},
        CasoNormalizza{"second_merged_star_title_loses_its_star",
                       {Titolo("Assets", "*"),
                        Titolo("", "01"),
                        Conto("1000", "1", "1"),
                        Titolo("Other", "*"),
                        Titolo("", "02"),
                        Conto("3000", "3", "3")},
                       Attese({"*||", "01|Assets|", "||1000", "||", "02|Other|", "||3000"})}),
    korvel::NomiCasi(&CasoNormalizza::nome));

// The id is the name of the command, the description the English text shown for it.
struct CasoPreferiti
{
    const char *nome;
    const char *id;
    const char *descrizione;
};

class ContDoppiaPreferiti : public ::testing::TestWithParam<CasoPreferiti>
{};

TEST_P(ContDoppiaPreferiti, store_of_the_command)
{
    const CasoPreferiti &c = GetParam();
    Documento doc({});
    IPreferiti preferiti;
    // Fills the object passed in; id, description and document are all read back from it.
    doc.app->CreaPreferiti(preferiti, QString::fromUtf8(c.id));
    EXPECT_EQ(preferiti.GetId(), QString::fromUtf8(c.id));
    EXPECT_EQ(preferiti.GetDescrizione(), QString::fromUtf8(c.descrizione));
    // Compares pointers: the preferences must refer to this very document.
    EXPECT_EQ(preferiti.GetCartella(), doc.cartella.get());
}

// The two enhanced reports differ in their description, so a mix-up of their ids would fail;
// "SchedaConto" shows that a command other than these reports is described too.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaPreferiti,
    ::testing::Values(CasoPreferiti{"simple", "ReportEnhancedSemplice", "Enhanced balance sheet"},
                      CasoPreferiti{
                          "groups", "ReportEnhancedGruppiJC", "Enhanced balance sheet with groups"},
                      CasoPreferiti{"base_account_card", "SchedaConto", "Account card"}),
    korvel::NomiCasi(&CasoPreferiti::nome));

} // namespace
