/*
 * Checks how report rows, amount cells and section tables are built from an account table, a
 * column list and a style, by comparing the produced nodes with plain strings. A shared fixture
 * joins table, style and subdivision to the object under test; derived fixtures add a column
 * layout, and each test then changes the style or adds table rows before asking for output. An
 * expected cell reads test id, text and classes, parted by bars, with "/2" appended when it spans
 * two columns. The object holds pointers to style and subdivision, so a change made between two
 * calls shows up in the second one.
 */
#include "korapp/contbase/selection/reportdatiserie.h"

#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/selection/reportdatiserienote.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "report/sectionnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "tests/korapp/contbase/report/reportdatiprova.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;
using namespace reportdatitest;

class ReportDatiSerieTest : public ::testing::Test
{
protected:
    // All members are already built when this body runs, so the table can be handed over here.
    // Derived fixtures rely on it: their constructors run later and set just the columns.
    ReportDatiSerieTest() { dati.SetTabella(tab.conti); }

    // Lets a test create single cells without a table row: the callback fills a row node on the
    // stack, which is turned into strings before it goes out of scope. Such cells carry no test
    // id, so their strings start with a bar. The member hides the function of the same name, hence
    // the qualified call.
    QStringList Celle(const std::function<void(Report::TableRowNode &)> &crea)
    {
        Report::TableRowNode riga;
        crea(riga);
        return reportdatitest::Celle(&riga);
    }

    // Prints an existing table row through the object under test. Not to be confused with
    // tab.Riga, which adds a row and returns the id expected here.
    QStringList Riga(int id, const char *flags = "", bool inverti = false)
    {
        return CelleRiga(dati, id, flags, inverti);
    }

    LocaleProva locale;
    TabellaProva tab;
    DatiStileReport stile;
    CreaListaSerie_Parametri suddivisione;
    // Must stay the last member: it takes the application from tab and the addresses of stile and
    // suddivisione, and members are built in declaration order. Being last it is also destroyed
    // first, before the objects it points to.
    ReportDatiSerie dati{tab.doc.app, &stile, &suddivisione};
};

// One style setting and the text an empty amount must give under it. Percentages have their own
// expectation because they differ from amounts as soon as the zero text is numeric.
struct CasoZero
{
    // Becomes the name of the generated test, so it has to be unique within the suite and limited
    // to letters, digits and underscores.
    const char *nome;
    bool importiZero;
    const char *formato;
    bool centesimi;
    // Decimals of the base currency, which decide how many zeros follow the comma when cents are
    // shown.
    int decimali;
    const char *atteso;
    const char *attesoPercentuale;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// Each case gets a new fixture, and style changes don't leak into the next one.
class TestoZero : public ReportDatiSerieTest, public ::testing::WithParamInterface<CasoZero>
{};

TEST_P(TestoZero, an_empty_amount_shows_the_zero_text_of_the_style)
{
    const CasoZero &c = GetParam();
    stile.visualizzaImportiZero = c.importiZero;
    stile.csFormatoZero = QString::fromLatin1(c.formato);
    stile.visualizzaCentesimi = c.centesimi;
    // Has to come before the first expectation, because the zero text depends on the decimals of
    // this currency.
    tab.doc.ImpostaDivisaBase(QStringLiteral("CHF"), c.decimali);
    EXPECT_EQ(dati.GetTestoVuoto(), QString::fromUtf8(c.atteso));
    // Amount and percentage are both given an empty string. The zero class is expected even where
    // the text itself is empty.
    EXPECT_EQ(Celle([this](Report::TableRowNode &r) {
                  dati.CreaCellaImporto(&r, QString());
                  dati.CreaCellaPercentuale(&r, QString());
              }),
              QStringList({QStringLiteral("|") + QString::fromUtf8(c.atteso) + "|amount zero",
                           QStringLiteral("|") + QString::fromUtf8(c.attesoPercentuale)
                               + "|percentage zero"}));
}

// Only "0.00" is treated as a number pattern: with three decimals it becomes "0,000", with cents
// off or no decimals "0", while the percentage stays at "0,0%". Other texts such as "-.-" or "nil"
// pass through unchanged for both cells. Hiding zero amounts wins over the text: "-.-" then gives
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    ReportDatiSerie,
    TestoZero,
    ::testing::Values(CasoZero{"dash", true, "-.-", true, 2, "-.-", "-.-"},
                      CasoZero{"zero_with_cents", true, "0.00", true, 2, "0,00", "0,0%"},
                      CasoZero{"zero_with_three_decimals", true, "0.00", true, 3, "0,000", "0,0%"},
                      CasoZero{"zero_without_cents", true, "0.00", false, 2, "0", "0,0%"},
                      CasoZero{"zero_without_decimals", true, "0.00", true, 0, "0", "0,0%"},
                      CasoZero{"zero_amounts_hidden", false, "-.-", true, 2, "", ""},
                      CasoZero{"no_zero_text", true, "", true, 2, "", ""},
                      CasoZero{"own_text", true, "nil", true, 2, "nil", "nil"}),
    korvel::NomiCasi(&CasoZero::nome));

TEST_F(ReportDatiSerieTest, without_application_the_zero_text_is_empty)
{
    // The style is present here, so the empty result comes from the null application and not from
    // a lack of settings.
    ReportDatiSerie senzaApp(nullptr, &stile, nullptr);
    EXPECT_TRUE(senzaApp.GetTestoVuoto().isEmpty());
}

// An amount as stored, with a point and no grouping, and the whole cell it must become under the
// given style.
struct CasoImporto
{
    const char *nome;
    const char *importo;
    bool centesimi;
    bool perMille;
    bool rosso;
    // A sample of how minus one hundred is written; it selects the place of the sign or the
    // parentheses and is not a general pattern.
    const char *formatoNegativo;
    const char *atteso;
};

// Separate from the zero cases because here the stored amount varies; the zero text is left as the
// style brings it.
class Importi : public ReportDatiSerieTest, public ::testing::WithParamInterface<CasoImporto>
{};

TEST_P(Importi, an_amount_is_written_by_the_style)
{
    const CasoImporto &c = GetParam();
    stile.visualizzaCentesimi = c.centesimi;
    stile.dividiPerMille = c.perMille;
    stile.visualizzaInRossoNegativi = c.rosso;
    stile.csFormatoNumeroNegativo = QString::fromLatin1(c.formatoNegativo);
    EXPECT_EQ(Celle([&](Report::TableRowNode &r) {
                  dati.CreaCellaImporto(&r, QString::fromLatin1(c.importo));
              }),
              QStringList({QString::fromUtf8(c.atteso)}));
}

// Division by a thousand also drops the cents, even when they are switched on: 1234567.89 becomes
// 1234.56789 and prints as 1'235. The sign class follows the rounded value: -0.40 without cents
// rounds to 0 and is zero, not negative, and 400 in thousands is 0.4 and ends the same way. An
// unrecognised negative form leaves the text empty but keeps the negative class. The red class is
// added only to negative amounts, and only when the style asks for it.
INSTANTIATE_TEST_SUITE_P(
    ReportDatiSerie,
    Importi,
    ::testing::Values(
        CasoImporto{"cents", "1234.56", true, false, false, "-100.00", "|1'234,56|amount"},
        CasoImporto{"no_cents", "1234.56", false, false, false, "-100.00", "|1'235|amount"},
        CasoImporto{
            "minus_before", "-1234.56", false, false, false, "-100.00", "|-1'235|amount negative"},
        CasoImporto{"minus_before_red",
                    "-1234.56",
                    false,
                    false,
                    true,
                    "-100.00",
                    "|-1'235|amount negative red"},
        CasoImporto{
            "parentheses", "-1234.56", false, false, false, "(100.00)", "|(1'235)|amount negative"},
        CasoImporto{
            "minus_after", "-1234.56", true, false, false, "100.00-", "|1'234,56-|amount negative"},
        CasoImporto{"unknown_negative_form", "-5", true, false, false, "?", "||amount negative"},
        CasoImporto{"thousands", "1234567.89", true, true, false, "-100.00", "|1'235|amount"},
        CasoImporto{"thousands_negative",
                    "-1234567.89",
                    false,
                    true,
                    false,
                    "(100.00)",
                    "|(1'235)|amount negative"},
        // Rounded away: the zero text, never a bare sign.
        CasoImporto{
            "rounds_to_nothing", "-0.40", false, false, false, "(100.00)", "|-.-|amount zero"},
        CasoImporto{
            "thousands_round_to_nothing", "400", true, true, false, "-100.00", "|-.-|amount zero"}),
    korvel::NomiCasi(&CasoImporto::nome));

TEST_F(ReportDatiSerieTest, a_percentage_has_one_decimal_and_its_sign_class)
{
    // Needed for the "red" class on -7.25; the positive cells in the same row show that it does
    // not spread to them.
    stile.visualizzaInRossoNegativi = true;
    EXPECT_EQ(Celle([this](Report::TableRowNode &r) {
                  dati.CreaCellaPercentuale(&r, QStringLiteral("12.345"));
                  // Halves round away from zero: 12.35 gives 12,4 and -7.25 gives -7,3, while
                  // 12.345 lies below the half and gives 12,3.
                  dati.CreaCellaPercentuale(&r, QStringLiteral("12.35"));
                  dati.CreaCellaPercentuale(&r, QStringLiteral("-7.25"));
                  // Rounds to 0.0 and leaves just the percent sign, without the zero class. This
                  // differs from an empty string, which takes the zero text of the style.
                  dati.CreaCellaPercentuale(&r, QStringLiteral("0.04"));
                  // Text that is not a number is kept as it stands and still gets the percent
                  // sign.
                  dati.CreaCellaPercentuale(&r, QStringLiteral("****"));
              }),
              QStringList({"|12,3%|percentage",
                           "|12,4%|percentage",
                           "|-7,3%|percentage negative red",
                           "|%|percentage",
                           "|****%|percentage"}));
}

TEST_F(ReportDatiSerieTest, sign_tests_look_at_every_actual_column)
{
    // The second column is hidden and the third belongs to the budget, to show that visibility
    // does not matter for the sign tests but the column type does.
    dati.SetColonne({Colonna("ACTUAL", "ACTUAL", kSaldo1, 1),
                     Colonna("ACTUAL", "ACTUAL", kSaldo2, 2, false),
                     Colonna("BUDGET", "BUDGET", kPerc1, 3)});
    // The budget value of -9 has the opposite sign and must not influence the result.
    const int positivo = tab.Riga({{kSaldo1, "5"}, {kPerc1, "-9"}});
    // The -1 sits in the hidden column and still counts, so neither test holds for this row.
    const int misto = tab.Riga({{kSaldo1, "5"}, {kSaldo2, "-1"}});
    const int negativo = tab.Riga({{kSaldo2, "-1"}, {kPerc1, "9"}});
    const int vuoto = tab.Riga({{kDescrizione, "x"}});
    EXPECT_TRUE(dati.IsSempreNonNegativo(positivo));
    EXPECT_FALSE(dati.IsSempreNonPositivo(positivo));
    EXPECT_FALSE(dati.IsSempreNonNegativo(misto));
    EXPECT_FALSE(dati.IsSempreNonPositivo(misto));
    EXPECT_FALSE(dati.IsSempreNonNegativo(negativo));
    EXPECT_TRUE(dati.IsSempreNonPositivo(negativo));
    // A row without amounts satisfies both tests, since nothing in it contradicts either sign.
    EXPECT_TRUE(dati.IsSempreNonNegativo(vuoto));
    EXPECT_TRUE(dati.IsSempreNonPositivo(vuoto));

    // Without any actual column both answers turn to false for the same empty row: there must be
    // at least one column to judge by.
    dati.SetColonne({Colonna("BUDGET", "BUDGET", kPerc1, 3)});
    EXPECT_FALSE(dati.IsSempreNonNegativo(vuoto));
    EXPECT_FALSE(dati.IsSempreNonPositivo(vuoto));
}

TEST_F(ReportDatiSerieTest, amounts_count_in_visible_series_or_amount_columns_only)
{
    dati.SetColonne({Colonna("ACTUAL", "ACTUAL", kSaldo1, 1),
                     Colonna("ACTUAL", "ACTUAL", kSaldo2, 2, false),
                     Colonna("OPENING", "COLTEXT", kApertura),
                     Colonna("DESCR", "COLTEXT", kDescrizione)});
    EXPECT_TRUE(dati.HaImporti(tab.Riga({{kSaldo1, "1"}})));
    // Unlike in the sign tests, a hidden series column is ignored here.
    EXPECT_FALSE(dati.HaImporti(tab.Riga({{kSaldo2, "1"}})));
    // The opening column is a text column by type, yet it counts because it holds amounts; the
    // description below does not, even with a "1" in it.
    EXPECT_TRUE(dati.HaImporti(tab.Riga({{kApertura, "1"}})));
    EXPECT_FALSE(dati.HaImporti(tab.Riga({{kDescrizione, "1"}})));
    // An id that no tab.Riga call returned must give false.
    EXPECT_FALSE(dati.HaImporti(99));
    // The first series column counts as well.
    dati.SetColonne({Colonna("ACTUAL_OPENING", "ACTUAL", 25000, 1)});
    EXPECT_TRUE(dati.HaImporti(tab.Riga({{25000, "1"}})));
}

class SerieRighe : public ReportDatiSerieTest
{
protected:
    SerieRighe()
    {
        // Covers each kind of column a row can meet. The last virtual column has an unknown id and
        // the last text column points to a table column that does not exist; neither produces a
        // cell, so the expected lists are shorter than this one.
        dati.SetColonne({Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL"),
                         Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL"),
                         Colonna("VIRTUAL_CURRENCY", "COLVIRTUAL"),
                         Colonna("VIRTUAL_OTHER", "COLVIRTUAL"),
                         Colonna("ACTUAL", "ACTUAL", kSaldo1, 1),
                         Colonna("ACTUAL_FOREIGNCURRENCY", "ACTUAL", kSaldo2, 2),
                         Colonna("ACTUAL_ROWPERCENTAGE", "ACTUAL", kPerc1, 1),
                         Colonna("BUDGET_DIFFPERC_ACTUAL", "BUDGET", 25021, 3),
                         Colonna("OPENING", "COLTEXT", kApertura),
                         Colonna("MISSING", "COLTEXT", 9999)});
    }
};

// Inversion flips amounts and the difference percentage but not the row percentage: -12.50 prints
// as 12,50, 100 as -100 and 3.25 as -3,3%, while -5.55 stays negative as -5,6%. The classes are
// taken after the flip, so the balance is no longer negative and the opening amount becomes so.
TEST_F(SerieRighe, an_account_row_follows_the_columns)
{
    const int id = tab.Riga({{kConto, "1000"},
                             {kDescrizione, "Cash"},
                             {kDivisa, "EUR"},
                             {kSaldo1, "-12.50"},
                             {kSaldo2, "-10.00"},
                             {kPerc1, "-5.55"},
                             {25021, "3.25"},
                             {kApertura, "100"}});
    EXPECT_EQ(Riga(id, "", true),
              QStringList({"VIRTUAL_ACCOUNT|1000|accountnr c-virtual_account",
                           "VIRTUAL_DESCRIPTION|Cash|c-virtual_description",
                           "VIRTUAL_CURRENCY|EUR|description c-virtual_currency",
                           "ACTUAL_1|12,50|amount c-actual",
                           "ACTUAL_FOREIGNCURRENCY_2|10,00|amount c-actual_foreigncurrency",
                           "ACTUAL_ROWPERCENTAGE_1|-5,6%|percentage negative "
                           "c-actual_rowpercentage",
                           "BUDGET_DIFFPERC_ACTUAL_3|-3,3%|percentage negative "
                           "c-budget_diffperc_actual",
                           "OPENING|-100|amount negative c-opening"}));
}

TEST_F(SerieRighe, basic_currency_is_left_out_unless_the_style_shows_it)
{
    // The row is in the base currency and has the same amount in both balance columns, so any
    // difference between the two cells comes from the style.
    const int id = tab.Riga({{kConto, "1000"}, {kDivisa, "CHF"}, {kSaldo1, "7"}, {kSaldo2, "7"}});
    // Positions 2 to 4 are the currency and the two balances. The left-out values keep their
    // cells, the currency empty and the foreign amount with the zero text, so the following
    // columns stay in place.
    EXPECT_EQ(Riga(id).mid(2, 3),
              QStringList({"VIRTUAL_CURRENCY||description c-virtual_currency",
                           "ACTUAL_1|7|amount c-actual",
                           "ACTUAL_FOREIGNCURRENCY_2|-.-|amount zero c-actual_foreigncurrency"}));
    stile.visualizzaImportiDivisaBase = true;
    EXPECT_EQ(Riga(id).mid(2, 3),
              QStringList({"VIRTUAL_CURRENCY|CHF|description c-virtual_currency",
                           "ACTUAL_1|7|amount c-actual",
                           "ACTUAL_FOREIGNCURRENCY_2|7|amount c-actual_foreigncurrency"}));
}

TEST_F(SerieRighe, a_title_row_spans_the_account_column_and_has_empty_figures)
{
    // With neither account nor group the row counts as a title. The 7 and the 2 are stored on
    // purpose: the series cells must stay empty and without amount classes all the same. The
    // opening column is not a series, so its missing amount gets the zero text.
    const int id = tab.Riga({{kDescrizione, "Liquidity"}, {kSaldo1, "7"}, {kPerc1, "2"}});
    EXPECT_EQ(Riga(id),
              QStringList({"VIRTUAL_DESCRIPTION|Liquidity|c-virtual_description/2",
                           "VIRTUAL_CURRENCY||description c-virtual_currency",
                           "ACTUAL_1||c-actual",
                           "ACTUAL_FOREIGNCURRENCY_2||c-actual_foreigncurrency",
                           "ACTUAL_ROWPERCENTAGE_1||c-actual_rowpercentage",
                           "BUDGET_DIFFPERC_ACTUAL_3||c-budget_diffperc_actual",
                           "OPENING|-.-|amount zero c-opening"}));
}

// The flag decides where the group code goes: with it the account cell holds G1 and the
// description takes one column, without it the account cell disappears and the description spans
// both.
TEST_F(SerieRighe, a_group_with_GA_shows_its_code_in_the_account_column)
{
    const int id = tab.Riga({{kGruppo, "G1"}, {kDescrizione, "Total"}, {kSaldo1, "7"}});
    EXPECT_EQ(Riga(id, "GA").mid(0, 2),
              QStringList({"VIRTUAL_ACCOUNT|G1|accountnr c-virtual_account",
                           "VIRTUAL_DESCRIPTION|Total|c-virtual_description"}));
    EXPECT_EQ(Riga(id).mid(0, 2),
              QStringList({"VIRTUAL_DESCRIPTION|Total|c-virtual_description/2",
                           "VIRTUAL_CURRENCY||description c-virtual_currency"}));
}

TEST_F(SerieRighe, columns_apart_or_hidden_keep_the_description_to_one_column)
{
    dati.SetColonne({Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL"),
                     Colonna("ACTUAL", "ACTUAL", kSaldo1, 1, false),
                     Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL")});
    const int id = tab.Riga({{kDescrizione, "Liquidity"}});
    // Only the visible columns are printed, and there they stand together.
    EXPECT_EQ(Riga(id), QStringList({"VIRTUAL_DESCRIPTION|Liquidity|c-virtual_description/2"}));
    // The two -1 values only fill the places before the visibility argument. With the account
    // column hidden there is nothing to span.
    dati.SetColonne({Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL", -1, -1, false),
                     Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL")});
    EXPECT_EQ(Riga(id), QStringList({"VIRTUAL_DESCRIPTION|Liquidity|c-virtual_description"}));
    // A visible column between account and description prevents the span, so the account cell is
    // printed empty instead.
    dati.SetColonne({Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL"),
                     Colonna("ACTUAL", "ACTUAL", kSaldo1, 1),
                     Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL")});
    EXPECT_EQ(Riga(id),
              QStringList({"VIRTUAL_ACCOUNT||c-virtual_account",
                           "ACTUAL_1||c-actual",
                           "VIRTUAL_DESCRIPTION|Liquidity|c-virtual_description"}));
}

TEST_F(SerieRighe, without_table_or_item_the_row_is_empty)
{
    // SetTabella is deliberately not called on this object; the one of the fixture already has its
    // table.
    ReportDatiSerie senzaTabella(tab.doc.app, &stile, nullptr);
    auto item = Item(&senzaTabella, 0);
    Report::SectionNode padre;
    // The row is created and attached to the parent even when it has no cells, so callers get a
    // usable node. The parent holds it as a child, which is why it is not kept in a smart pointer
    // here.
    Report::BaseNode *riga = senzaTabella.CreaElementoRiga(&padre, item.get(), false);
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(padre.GetChildren().size(), 1);
    EXPECT_TRUE(riga->GetChildren().isEmpty());
    EXPECT_TRUE(dati.CreaElementoRiga(&padre, nullptr, false)->GetChildren().isEmpty());
}

class SerieSezioni : public ReportDatiSerieTest
{
protected:
    // Sets up up to three header lines per column. A line is either literal text or a marker that
    // is replaced: the column name gives "Account", the period gives "2024", and the "none" marker
    // leaves the line out. The hidden budget column must appear neither among the table columns
    // nor in the headers.
    SerieSezioni()
    {
        ColonnaReport conto = Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL");
        conto.intestazione1 = ColonnaReport::IntestazioneNomeColonna();
        conto.intestazione2 = ColonnaReport::IntestazioneNessuna();
        conto.intestazione3 = ColonnaReport::IntestazioneNessuna();
        conto.nomeColonna = QStringLiteral("Account");
        ColonnaReport saldo = Colonna("ACTUAL", "ACTUAL", kSaldo1, 1);
        saldo.intestazione1 = QStringLiteral("Current");
        saldo.intestazione2 = ColonnaReport::IntestazioneNessuna();
        saldo.intestazione3 = ColonnaReport::IntestazionePeriodo();
        saldo.intestazionePeriodo = QStringLiteral("2024");
        // The two extra texts are alternatives for the segment line; the subdivision setting
        // chooses between them or drops both.
        saldo.intestazioneExtra0 = QStringLiteral(":A");
        saldo.intestazioneExtra1 = QStringLiteral("Region A");
        ColonnaReport apertura = Colonna("OPENING", "COLTEXT", kApertura);
        apertura.intestazione1 = QStringLiteral("Opening");
        ColonnaReport nascosta = Colonna("BUDGET", "BUDGET", kSaldo2, 2, false);
        ColonnaReport descrizione = Colonna("DESCR", "COLTEXT", kDescrizione);
        descrizione.intestazione1 = ColonnaReport::IntestazioneNessuna();
        dati.SetColonne({conto, saldo, apertura, nascosta, descrizione});
        dati.SetClasseSezione(QStringLiteral("sectionBalance"));
        // Becomes row 0, which the section items below refer to; its description is the title of
        // the section.
        tab.Riga({{kDescrizione, "Assets"}});
    }

    // The rows of the table: their test section and cells.
    QStringList Sezione(const char *flags)
    {
        ReportItemSezione item(&dati,
                               0,
                               new ParametriReport(QString::fromLatin1(flags), QStringLiteral("1")),
                               nullptr);
        // Keeps the table alive while it is read. The result contains only strings, so both may go
        // at the end of the function.
        Report::SectionNode padre;
        // The 2 is the outline level, which the description cell must carry in its last field.
        auto *tabella =
            dynamic_cast<Report::TableNode *>(dati.CreaElementoSezione(&padre, &item, 2));
        EXPECT_NE(tabella, nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so the null case
        // leaves by hand after the failure is recorded.
        if (!tabella)
            return {};
        EXPECT_EQ(padre.GetChildren().size(), 1);
        EXPECT_EQ(Classi(tabella), "sectionBalance");
        EXPECT_EQ(SezioneTest(tabella), "1");
        QStringList righe;
        // There is no count to ask for here: the loop ends at the first index for which no column
        // is returned.
        for (int c = 0; tabella->GetColumn(quint16(c)); ++c)
            righe.append(QStringLiteral("col ") + Classi(tabella->GetColumn(quint16(c))));
        for (Report::INode *riga : tabella->GetChildren()) {
            righe.append(SezioneTest(riga));
            for (Report::INode *cella : riga->GetChildren()) {
                QStringList paragrafi;
                for (Report::INode *p : cella->GetChildren())
                    paragrafi.append(p->GetText());
                // Header lines are joined by a slash, followed by test id, classes, column span
                // and outline level. A cell without text therefore shows three spaces before the
                // bar.
                righe.append(QStringLiteral("  ") + paragrafi.join(QLatin1Char('/')) + " |"
                             + Attributo(cella, Report::NodeAttributes::TestNode()) + "|"
                             + Classi(cella) + "|" + QString::number(cella->GetColumnSpan()) + "|"
                             + QString::number(cella->GetOutlineLevel()));
            }
        }
        return righe;
    }
};

// Four visible columns give four column entries and a description cell with span 4. The balance
// header has "none" as its second line and closes up to Current/2024/:A, with the segment line
// last.
TEST_F(SerieSezioni, a_section_table_has_columns_description_and_headers)
{
    EXPECT_EQ(Sezione(""),
              QStringList({"col c-virtual_account",
                           "col c-actual",
                           "col c-opening",
                           "col c-descr",
                           "header",
                           "  Assets |descr|description thead-firstrow|4|2",
                           "th",
                           "  Account |VIRTUAL_ACCOUNT_-1|c-virtual_account thead_row|1|0",
                           "  Current/2024/:A |ACTUAL_1|c-actual thead_row|1|0",
                           "  Opening |OPENING_-1|c-opening amount thead_row|1|0",
                           "   |DESCR_-1|c-descr description thead_row|1|0"}));
}

TEST_F(SerieSezioni, segment_headers_and_XL)
{
    // Takes effect although the object was built earlier, because it reads the subdivision through
    // its pointer. The value 1 selects "Region A" instead of ":A", and 2 below removes the segment
    // line.
    suddivisione.intestazioneSegmenti = 1;
    QStringList righe = Sezione("XL");
    // With XL the description row is missing, so the header row follows the four column entries
    // directly at index 4.
    EXPECT_EQ(righe.mid(4, 3),
              QStringList({"th",
                           "  Account |VIRTUAL_ACCOUNT_-1|c-virtual_account thead_row|1|0",
                           "  Current/2024/Region A |ACTUAL_1|c-actual thead_row|1|0"}));
    suddivisione.intestazioneSegmenti = 2;
    EXPECT_EQ(Sezione("XL").at(6), "  Current/2024 |ACTUAL_1|c-actual thead_row|1|0");
}

TEST_F(SerieSezioni, without_table_the_section_table_is_empty)
{
    // Columns and section class remain set from the constructor; removing the table alone must
    // leave a bare node without children or classes.
    dati.SetTabella(nullptr);
    ReportItemSezione item(&dati, 0, new ParametriReport(QString(), QStringLiteral("1")), nullptr);
    // Without a parent nobody else holds the node, so the test takes ownership.
    std::unique_ptr<Report::BaseNode> tabella(dati.CreaElementoSezione(nullptr, &item, 0));
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->TagName(), "table");
    EXPECT_TRUE(tabella->GetChildren().isEmpty());
    EXPECT_TRUE(tabella->GetClasses().isEmpty());
}

TEST_F(ReportDatiSerieTest, notes_show_the_stored_texts)
{
    ReportDatiSerieNote note(tab.doc.app, &stile, nullptr);
    // The notes object is separate from the one in the fixture and needs its own table and
    // columns.
    note.SetTabella(tab.conti);
    note.SetColonne({Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL"),
                     Colonna("NOTE", "COLTEXT", kApertura),
                     Colonna("ACTUAL", "ACTUAL", kSaldo1, 1),
                     Colonna("HIDDEN", "COLTEXT", kDescrizione, -1, false)});
    const int id = tab.Riga({{kConto, "1000"}, {kDescrizione, "Cash"}, {kApertura, "1234.5"}});
    // The DES parameter replaces the stored description: "Note 1" is printed, not "Cash".
    auto item = Item(&note, id, "DES=Note 1");
    // Inversion is on, yet the note stays "1234.5": the stored text is neither negated nor
    // formatted to 1'234,5. The series column keeps an empty cell, and the hidden column gets
    // none.
    std::unique_ptr<Report::BaseNode> riga(note.CreaElementoRiga(nullptr, item.get(), true));
    EXPECT_EQ(Classi(riga.get()), "account");
    EXPECT_EQ(reportdatitest::Celle(riga.get()),
              QStringList({"VIRTUAL_DESCRIPTION|Note 1|c-virtual_description",
                           "NOTE|1234.5|c-note",
                           "ACTUAL||c-actual"}));
}

} // namespace
