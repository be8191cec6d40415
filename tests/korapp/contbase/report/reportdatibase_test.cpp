/*
 * Checks how rows of an accounts table become report paragraphs, sections and cells, and how
 * amounts and percentages are read from them. The fixture connects the data object to an empty
 * table; a test then adds rows and passes their ids, directly or inside an item, to the calls
 * under test. The resulting nodes are inspected through their classes, test markers and text,
 * without producing a finished report. Nodes made with a parent are reached through it, while
 * those made without one are held by the test itself.
 */
#include "korapp/contbase/report/reportdatibase.h"

#include "korapp/contbase/report/reportitemtitolo.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablerownode.h"
#include "tests/korapp/contbase/report/reportdatiprova.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;
using namespace reportdatitest;

class ReportDatiBaseTest : public ::testing::Test
{
protected:
    // The table is attached while still empty. Rows added later are seen as well, because the data
    // object works on the same table.
    ReportDatiBaseTest() { dati.SetTabella(tab.conti); }

    // Declared before dati so that it is constructed first and destroyed last, since dati refers
    // to its table.
    TabellaProva tab;
    ReportDatiBase dati;
};

// One table row with its report flags, and what is expected of it. An empty tipi stands for a row
// that has content but is none of the four kinds.
struct CasoRiga
{
    const char *nome;
    Campi campi;
    const char *flags;
    const char *tipi; // C account, G group, T group header, V empty row
    const char *classi;
    const char *sezione;
};

class TipiRiga : public ReportDatiBaseTest, public ::testing::WithParamInterface<CasoRiga>
{};

// Ahead of the case row: one row, so that the case row's id is 1.
TEST_P(TipiRiga, the_row_kind_decides_class_and_test_section)
{
    const CasoRiga &c = GetParam();
    tab.Riga({{kDescrizione, "before"}});
    const int id = tab.Riga(c.campi);
    // All four questions are asked of each row and the answers are collected in a fixed order, so
    // a row that wrongly counted as two kinds would show up as two letters.
    QString tipi;
    if (dati.IsConto(id))
        tipi += QLatin1Char('C');
    if (dati.IsGruppo(id))
        tipi += QLatin1Char('G');
    if (dati.IsTitoloGruppo(id))
        tipi += QLatin1Char('T');
    if (dati.IsRigaVuota(id))
        tipi += QLatin1Char('V');
    EXPECT_EQ(tipi, QString::fromLatin1(c.tipi));

    auto item = Item(&dati, id, c.flags);
    Report::SectionNode padre;
    Report::BaseNode *elemento = dati.CreaElementoRiga(&padre, item.get(), false);
    ASSERT_NE(elemento, nullptr);
    EXPECT_EQ(padre.GetChildren().size(), 1);
    EXPECT_EQ(elemento->TagName(), "p");
    EXPECT_EQ(Classi(elemento), QString::fromLatin1(c.classi));
    EXPECT_EQ(SezioneTest(elemento), QString::fromLatin1(c.sezione));
}

// The group column wins over the account column, so a row with both is a group. Flag GA changes
// only the class to "account", while the kind and marker stay those of a group. A group header
// needs a description; without one the row counts as empty, as does a row holding just an amount.
// A plain text row takes its marker from its id, here RIGA1 because one row precedes it. PB adds a
// class after the normal one.
INSTANTIATE_TEST_SUITE_P(
    ReportDatiBase,
    TipiRiga,
    ::testing::Values(
        CasoRiga{"account",
                 {{kConto, "1000"}, {kDescrizione, "Cash"}},
                 "",
                 "C",
                 "account",
                 "CONTO_1000"},
        CasoRiga{"group", {{kGruppo, "10"}, {kConto, "x"}}, "", "G", "group", "GRUPPO_10"},
        CasoRiga{"group_GA", {{kGruppo, "10"}}, "GA", "G", "account", "GRUPPO_10"},
        CasoRiga{"group_header",
                 {{kGr, "10"}, {kDescrizione, "Assets"}},
                 "",
                 "T",
                 "group-header",
                 "TITOLOGRUPPO_10"},
        CasoRiga{"Gr_without_description", {{kGr, "10"}}, "", "V", "empty", ""},
        CasoRiga{"amount_only", {{kApertura, "12.00"}}, "", "V", "empty", ""},
        CasoRiga{"text_row", {{kDescrizione, "Note"}}, "", "", "", "RIGA1"},
        CasoRiga{"page_break", {{kConto, "1000"}}, "PB", "C", "account page-break", "CONTO_1000"}),
    korvel::NomiCasi(&CasoRiga::nome));

TEST_F(ReportDatiBaseTest, a_row_style_adds_its_key_class)
{
    tab.Riga({{kConto, "1000"}});
    TipoRiga &riga = tab.conti->GetRigaList(RigaList::IdListaBase).At(0);
    riga.stile = 3;
    riga.SetMarkId(1);
    // The key holds the style in the low 16 bits and the mark id above them: 3 + 1 * 65536 =
    // 65539, which becomes the class rs65539. Rows with the same style but different marks thus
    // get different classes.
    ASSERT_EQ(riga.GetChiaveStile(), 3 + (1 << 16));
    auto item = Item(&dati, 0);
    // With no parent to take the new node, the caller has to delete it, so it goes into a
    // unique_ptr.
    std::unique_ptr<Report::BaseNode> p(dati.CreaElementoRiga(nullptr, item.get(), false));
    EXPECT_EQ(Classi(p.get()), "account rs65539");
}

TEST_F(ReportDatiBaseTest, without_table_or_row_there_is_no_row_element)
{
    tab.Riga({{kConto, "1000"}});
    // The table has only row 0, so id 5 is past its end. The id -1 below belongs to an item that
    // stands for no row, and both give a null element.
    auto fuori = Item(&dati, 5);
    EXPECT_EQ(dati.CreaElementoRiga(nullptr, fuori.get(), false), nullptr);
    auto sintetico = Item(&dati, -1);
    EXPECT_EQ(dati.CreaElementoRiga(nullptr, sintetico.get(), false), nullptr);

    ReportDatiBase senzaTabella;
    auto item = Item(&senzaTabella, 0);
    EXPECT_EQ(senzaTabella.CreaElementoRiga(nullptr, item.get(), false), nullptr);
    // With no table, any id is treated as an empty row, so the queries return a plain answer and
    // do not need a table to be present.
    EXPECT_TRUE(senzaTabella.IsRigaVuota(0));
    EXPECT_FALSE(senzaTabella.IsConto(0));
    EXPECT_TRUE(senzaTabella.GetConto(0).isEmpty());
    // Decorating needs a row: nothing is added.
    Report::ParagraphNode p;
    senzaTabella.DecoraElemento(&p, item.get());
    EXPECT_TRUE(p.GetClasses().isEmpty());
    EXPECT_TRUE(SezioneTest(&p).isEmpty());
}

TEST_F(ReportDatiBaseTest, a_row_paragraph_shows_the_item_description)
{
    tab.Riga({{kConto, "1000"}, {kDescrizione, "Cash"}});
    // The DES flag supplies the item's description and takes precedence over the "Cash" stored in
    // the row.
    auto item = Item(&dati, 0, "DES=Money");
    // The last argument asks for the description as text in the paragraph; the tests that look
    // only at classes and markers pass false.
    std::unique_ptr<Report::BaseNode> p(dati.CreaElementoRiga(nullptr, item.get(), true));
    EXPECT_EQ(p->GetText(), "Money");
}

struct CasoSezione
{
    const char *nome;
    const char *flags;
    const char *sezione;
    // Outline level requested for the heading; a negative value is allowed and ends up as 0.
    int livello;
    bool titolo;
    // Compared only when a heading is expected.
    const char *classiTitolo;
};

class Sezioni : public ReportDatiBaseTest, public ::testing::WithParamInterface<CasoSezione>
{};

TEST_P(Sezioni, a_section_has_its_classes_marker_and_heading)
{
    const CasoSezione &c = GetParam();
    tab.Riga({{kDescrizione, "Balance sheet"}});
    // A single string with two names separated by a space; both have to arrive on the section's
    // div.
    dati.SetClasseSezione(QStringLiteral("sectionBalance extra"));
    ReportItemTitolo item(
        &dati,
        0,
        new ParametriReport(QString::fromLatin1(c.flags), QString::fromLatin1(c.sezione)),
        nullptr);
    Report::SectionNode padre;
    Report::BaseNode *s = dati.CreaElementoSezione(&padre, &item, c.livello);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(padre.GetChildren().size(), 1);
    EXPECT_EQ(padre.GetChildren().first(), s);
    EXPECT_EQ(s->TagName(), "div");
    EXPECT_EQ(Classi(s), "sectionBalance extra");
    EXPECT_EQ(SezioneTest(s), QString::fromLatin1(c.sezione));
    // Without a heading the section has no children, so the case ends here; the checks below read
    // the first child, which must exist.
    if (!c.titolo) {
        EXPECT_TRUE(s->GetChildren().isEmpty());
        return;
    }
    ASSERT_EQ(s->GetChildren().size(), 1);
    Report::INode *titolo = s->GetChildren().first();
    EXPECT_EQ(titolo->GetText(), "Balance sheet");
    EXPECT_EQ(Attributo(titolo, Report::NodeAttributes::TestNode()), "title");
    EXPECT_EQ(Classi(titolo), QString::fromLatin1(c.classiTitolo));
    // Negative levels are raised to 0 and the others pass through unchanged: -1 gives 0 and 2
    // gives 2.
    EXPECT_EQ(titolo->GetOutlineLevel(), c.livello < 0 ? 0 : c.livello);
}

// The heading class follows the number of asterisks in the section code, not the outline level:
// "*" gives theader1 even at level -1, and "1" gives no class. With XL the section is still made
// and marked, but it has no heading.
INSTANTIATE_TEST_SUITE_P(ReportDatiBase,
                         Sezioni,
                         ::testing::Values(CasoSezione{"title_1", "", "*", 0, true, "theader1"},
                                           CasoSezione{"title_2", "", "**", 1, true, "theader2"},
                                           CasoSezione{"title_3", "", "***", 2, true, "theader3"},
                                           CasoSezione{"section", "", "1", 3, true, ""},
                                           CasoSezione{"no_outline", "", "*", -1, true, "theader1"},
                                           CasoSezione{
                                               "XL_hides_heading", "XL", "*", 0, false, ""}),
                         korvel::NomiCasi(&CasoSezione::nome));

TEST_F(ReportDatiBaseTest, a_section_without_parent_or_item_is_still_made)
{
    // No item means no heading and no marker source, and no section class was set on the data
    // object, so a bare node is the expected result.
    std::unique_ptr<Report::BaseNode> s(dati.CreaElementoSezione(nullptr, nullptr, 0));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->GetChildren().isEmpty());
    EXPECT_TRUE(s->GetClasses().isEmpty());
}

struct CasoPercentuale
{
    const char *nome;
    const char *a;
    const char *b;
    const char *atteso;
};

class Percentuali : public ReportDatiBaseTest, public ::testing::WithParamInterface<CasoPercentuale>
{};

TEST_P(Percentuali, a_row_percentage_has_one_decimal_and_a_ceiling)
{
    const CasoPercentuale &c = GetParam();
    // The value and its base are in the same column of two separate rows, and the result is value
    // / base * 100 as text with a decimal point.
    const int id = tab.Riga({{kSaldo1, c.a}});
    const int base = tab.Riga({{kSaldo1, c.b}});
    EXPECT_EQ(dati.GetPercentuale(id, base, kSaldo1), QString::fromLatin1(c.atteso));
}

// The ceiling applies before 1000.0 is reached: 99940 / 10000 gives 999.4 and is shown, but 99950
// / 10000 gives 999.5 and already becomes "****". Negative results have no such limit, so -20000 /
// 10 gives -200000.0. A result that rounds to zero is empty: 0.0001 / 100 is 0.0001 percent. A
// zero or empty base also gives an empty text, so no division by zero takes place.
INSTANTIATE_TEST_SUITE_P(
    ReportDatiBase,
    Percentuali,
    ::testing::Values(CasoPercentuale{"p1234_5", "12345", "1000", "****"},
                      CasoPercentuale{"p999_96_rounds_to_1000", "99996", "10000", "****"},
                      CasoPercentuale{"p999_4", "99940", "10000", "999.4"},
                      CasoPercentuale{"p999_5_rounds_to_1000", "99950", "10000", "****"},
                      CasoPercentuale{"third", "1", "3", "33.3"},
                      CasoPercentuale{"two_thirds_half_up", "2", "3", "66.7"},
                      CasoPercentuale{"negative", "-1", "8", "-12.5"},
                      CasoPercentuale{"no_ceiling_below_zero", "-20000", "10", "-200000.0"},
                      CasoPercentuale{"rounds_to_zero", "0.0001", "100", ""},
                      CasoPercentuale{"zero_base", "5", "0", ""},
                      CasoPercentuale{"empty_base", "5", "", ""},
                      CasoPercentuale{"empty_value", "", "5", ""}),
    korvel::NomiCasi(&CasoPercentuale::nome));

TEST_F(ReportDatiBaseTest, a_percentage_needs_both_rows)
{
    const int id = tab.Riga({{kSaldo1, "5"}});
    EXPECT_TRUE(dati.GetPercentuale(id, -1, kSaldo1).isEmpty());
    EXPECT_TRUE(dati.GetPercentuale(-1, id, kSaldo1).isEmpty());
    // Id 7 is past the end of the table and is treated like -1: a missing row gives an empty text,
    // whichever side it is on.
    EXPECT_TRUE(dati.GetPercentuale(id, 7, kSaldo1).isEmpty());
    EXPECT_EQ(dati.GetPercentuale(id, id, kSaldo1), "100.0");
}

TEST(ReportDatiBaseCelle, amount_and_percentage_cells_use_the_local_form)
{
    // The separators have to be set before the cells are created, because the text is formatted at
    // that moment.
    InternationalSettingsScope locale;
    locale.Settings().SetGroupSeparator(QLatin1Char('\''));
    locale.Settings().SetDecimalPoint(QLatin1Char(','));
    // No table is attached, since these cells are built from the strings passed in.
    ReportDatiBase dati;
    Report::TableRowNode riga;
    dati.CreaCellaImporto(&riga, QStringLiteral("-1234.50"));
    dati.CreaCellaImporto(&riga, QStringLiteral("12.00"));
    dati.CreaCellaImporto(&riga, QString());
    dati.CreaCellaPercentuale(&riga, QStringLiteral("1234.5"));
    dati.CreaCellaPercentuale(&riga, QStringLiteral("-3.5"));
    dati.CreaCellaPercentuale(&riga, QStringLiteral("****"));
    dati.CreaCellaPercentuale(&riga, QString());
    // Each entry shows a cell's text and then its classes. Amounts get both separators, as in
    // -1'234,50, but percentages get only the decimal one, so 1234.5 becomes 1234,5% without
    // grouping. The ceiling text also takes the percent sign. An empty value leaves the cell empty
    // and marks it as zero.
    EXPECT_EQ(Celle(&riga),
              QStringList({"|-1'234,50|amount negative",
                           "|12,00|amount",
                           "||amount zero",
                           "|1234,5%|percentage",
                           "|-3,5%|percentage negative",
                           "|****%|percentage",
                           "||percentage zero"}));
}

} // namespace

// Budget and balance are separate columns of the accounts table.
TEST_F(ReportDatiBaseTest, the_budget_is_read_from_the_budget_column)
{
    // The two amounts differ, so reading the wrong column would be noticed: GetSaldo takes 120.00
    // from column 1025 and GetBudget takes 300.00 from column 1035.
    const int id = tab.Riga({{kConto, "1000"}, {1025, "120.00"}, {1035, "300.00"}});
    EXPECT_EQ(dati.GetBudget(id), QStringLiteral("300.00"));
    EXPECT_EQ(dati.GetSaldo(id), QStringLiteral("120.00"));
}
