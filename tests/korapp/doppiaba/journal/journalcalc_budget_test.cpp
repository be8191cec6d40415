/*
 * Follows budget rows through the journal calculation: repetition into dates, filtering,
 * evaluation of formulas and posting to accounts. A test fills the Budget table, or the budget
 * column of the accounts, then runs Calcola with addBudget set. GetRigheBudget shows the expanded
 * rows with their evaluated amounts, and GetRighe shows what was posted to the accounts from them.
 * Errors are checked through the collected messages and the marker left on the source row.
 * Formulas run in date order in one script environment, so a row can use functions and balances of
 * the rows before it.
 */
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cstringnumero.h"
#include "tests/base/document/allegatitestsupport.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using J = JournalTransactions;
using journaltest::Campi;
using journaltest::Colonna;
using journaltest::Filtra;
using journaltest::Riga;

// Column numbers belong to a table, so some recur with another meaning: 1011 is the document
// number in Budget and the account in Accounts, 1035 is a quantity in Budget and the budget amount
// in Accounts, 1351 is the credit account in double entry and income in the cash book.
constexpr int kData = 1010;
constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kCc1 = 1020;
constexpr int kDataFine = 1060;
constexpr int kRipetizione = 1061;
constexpr int kFormula = 1066;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;
constexpr int kEntrate = 1351;
constexpr int kConto = 1011;
constexpr int kClasse = 1013;
constexpr int kBudgetConto = 1035;

// The journal's budget rows of one account.
RigaList RigheBudgetConto(const J &journal, const QString &conto)
{
    // Origin type "2" selects the budget rows. A row with a debit and a credit account is posted
    // once to each, so the count for one account equals the number of budget rows that use it.
    return Filtra(
        Filtra(journal.GetRighe(), J::J_ORIGIN_TYPE, QStringLiteral("2")), J::J_ACCOUNT, conto);
}

// Restores the script time limit of the build.
struct LimiteScript
{
    // The limit is static and would carry over into later tests. Setting 0 at the end brings back
    // the default, which another test expects to be 2000 ms.
    explicit LimiteScript(int ms) { JournalCalc::SetTempoMassimoScriptMs(ms); }
    ~LimiteScript() { JournalCalc::SetTempoMassimoScriptMs(0); }
};

// A double-entry document of 2015 with its Budget table and the accounts
// 1000 (assets), 3000 (revenue) and 6000 (expenses).
class BudgetDoppia : public ::testing::Test
{
protected:
    BudgetDoppia()
        : doc(contbasetest::T(100, 100), true)
    {
        doc.app->CollegaTabelle();
        doc.ImpostaDivisaBase(QStringLiteral("CHF"));
        // Without a DateEnd, repetitions run up to the closing date, so this year bounds the dates
        // expected in the tests.
        doc.app->datiBaseConta.dataInizio = QStringLiteral("20150101");
        doc.app->datiBaseConta.dataFine = QStringLiteral("20151231");
        // With this flag the budget comes from the Budget table. BudgetConti clears it to have the
        // budget column of the accounts used instead.
        doc.app->datiBaseConta.conTabBudget = true;
        // The new table's empty starting row.
        doc.Tabella(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        for (const char *conto : {"1000", "3000", "6000"})
            doc.Aggiungi(ContBase::ID_TAB_CONTI, Riga({{kConto, conto}}));
    }

    int Budget(const Campi &campi)
    {
        // The caller's fields come after the defaults, so a repeated column takes the later value:
        // a given date of 20150301 replaces 20150115. A row without accounts of its own goes from
        // 1000 to 6000. The returned index lets a test look up the marker of its source row.
        Campi tutti = {{kData, "20150115"}, {kDare, "6000"}, {kAvere, "1000"}};
        tutti.insert(tutti.end(), campi.begin(), campi.end());
        return doc.Aggiungi(ContBase::ID_TAB_BUDGET, Riga(tutti));
    }

    std::unique_ptr<J> Journal(const QString &filtro = QString())
    {
        // The parameters must be in place before Calcola. The journal is returned by pointer and
        // has to be kept while its rows are used, since GetRigheBudget is read through a reference
        // into it.
        JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
        param.addBudget = true;
        param.filtroRigheBudget = filtro;
        auto journal = std::make_unique<J>(doc.app);
        journal->param = param;
        journal->Calcola();
        return journal;
    }

    // Declared before doc so that the message collector exists when the document is built and is
    // destroyed after it.
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc;
};

// --- Repetitions ---

struct CasoRipetizione
{
    const char *nome;
    const char *ripetizione;
    const char *data;
    const char *dataFine;
    // The expected dates in order. An empty dataFine leaves the closing date as the limit.
    QStringList date;
};

class Ripetizioni : public BudgetDoppia, public ::testing::WithParamInterface<CasoRipetizione>
{};

TEST_P(Ripetizioni, expand_the_row_into_its_dates)
{
    const CasoRipetizione &c = GetParam();
    Budget({{kData, c.data},
            {kRipetizione, c.ripetizione},
            {kDataFine, c.dataFine},
            {kImporto, "10.00"}});
    const auto journal = Journal();
    const RigaList &righe = journal->GetRigheBudget();
    EXPECT_EQ(Colonna(righe, kData), c.date);
    // Numbering starts at 0 for the original date, so twelve monthly rows carry 0 to 11. A row
    // without repetition has the number 0.
    QStringList numeri;
    for (int i = 0; i < c.date.size(); ++i)
        numeri.append(QString::number(i));
    EXPECT_EQ(Colonna(righe, J::J_REPEAT_NUMBER), numeri);
    // The expanded rows stand for single dates and no longer carry the DateEnd of their source.
    for (const QString &fine : Colonna(righe, kDataFine))
        EXPECT_TRUE(fine.isEmpty());
    EXPECT_EQ(RigheBudgetConto(*journal, QStringLiteral("6000")).Count(), c.date.size());
}

// Each date is reckoned from the first one, not from the one before: after 28 February comes 31
// March, where stepping from February would give 28 March. The limit is inclusive, as 20150430
// shows. "4M" from 10 January gives May and September, and the next date falls past the closing
// date. The first date is kept even when it already lies beyond the limit, and an unknown code
// gives one row.
INSTANTIATE_TEST_SUITE_P(
    Budget,
    Ripetizioni,
    ::testing::Values(
        CasoRipetizione{"monthly_from_a_month_end",
                        "M",
                        "20150131",
                        "",
                        {"20150131",
                         "20150228",
                         "20150331",
                         "20150430",
                         "20150531",
                         "20150630",
                         "20150731",
                         "20150831",
                         "20150930",
                         "20151031",
                         "20151130",
                         "20151231"}},
        CasoRipetizione{"until_DateEnd",
                        "M",
                        "20150131",
                        "20150430",
                        {"20150131", "20150228", "20150331", "20150430"}},
        CasoRipetizione{"after_the_limit_only_the_first", "M", "20160115", "", {"20160115"}},
        CasoRipetizione{
            "DateEnd_before_Date_only_the_first", "M", "20150301", "20150201", {"20150301"}},
        CasoRipetizione{"no_repetition_one_row", "", "20150301", "", {"20150301"}},
        CasoRipetizione{"unknown_code_one_row", "Q", "20150301", "", {"20150301"}},
        CasoRipetizione{
            "every_four_months", "4M", "20150110", "", {"20150110", "20150510", "20150910"}}),
    korvel::NomiCasi(&CasoRipetizione::nome));

// Row 1 falls on 1 January, 1 February and 1 March. On 1 March it meets rows 0 and 2, and the
// source order decides: 0, 1, 2. Origin numbers count from 0 and still point to the table row
// after sorting. Formulas rely on this order, because they see the rows evaluated before them.
TEST_F(BudgetDoppia, expanded_rows_are_sorted_by_date_then_source_row)
{
    Budget({{kData, "20150301"}, {kDescrizione, "a"}});
    Budget(
        {{kData, "20150101"}, {kRipetizione, "M"}, {kDataFine, "20150301"}, {kDescrizione, "b"}});
    Budget({{kData, "20150301"}, {kDescrizione, "c"}});
    const auto journal = Journal();
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), kDescrizione),
              QStringList({"b", "b", "a", "b", "c"}));
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), J::J_ROW_ORIGIN),
              QStringList({"1", "1", "0", "1", "2"}));
}

// --- One formula ---

struct CasoFormula
{
    const char *nome;
    const char *formula;
    const char *importo;   // Amount after the evaluation
    const char *messaggio; // the single message, or empty
};

class Formule : public BudgetDoppia, public ::testing::WithParamInterface<CasoFormula>
{};

TEST_P(Formule, write_the_amount_or_report_once)
{
    const CasoFormula &c = GetParam();
    // The row starts with 50.00, so an empty amount afterwards proves that the formula cleared it
    // and did not merely leave it alone.
    const int riga = Budget({{kFormula, c.formula}, {kImporto, "50.00"}});
    const auto journal = Journal();
    ASSERT_EQ(journal->GetRigheBudget().Count(), 1);
    EXPECT_EQ(journal->GetRigheBudget().At(0).CampoDatiGetString(kImporto), c.importo);
    const QStringList messaggi = strumenti.Messaggi();
    if (QString(c.messaggio).isEmpty()) {
        EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        // The marker on the table row stays 0 after a clean evaluation and becomes 2 when the
        // formula reported an error.
        EXPECT_EQ(doc.RigaDi(ContBase::ID_TAB_BUDGET, riga).marcatore, 0);
    } else {
        ASSERT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('\n')).toStdString();
        // Only the beginning is compared, so that a case can give just the kind of error, such as
        // SyntaxError, without the script engine's full wording.
        EXPECT_TRUE(messaggi.at(0).startsWith(QString::fromUtf8(c.messaggio)))
            << messaggi.at(0).toStdString();
        EXPECT_EQ(doc.RigaDi(ContBase::ID_TAB_BUDGET, riga).marcatore, 2);
    }
    // The row is turned into journal rows, with or without its amount.
    EXPECT_EQ(RigheBudgetConto(*journal, QStringLiteral("6000")).Count(), 1);
}

// A numeric result is rounded to two decimals: 2 * 3.3333 is 6.6666 and becomes 6.67. Text that
// reads as a number counts as one. Anything else, including a comment, a definition or an
// undefined value, empties the amount without a message, while an error empties it and reports.
// The last cases pin down what a formula cannot reach: a missing member gives a TypeError when
// called, an unknown global name a ReferenceError.
INSTANTIATE_TEST_SUITE_P(
    Budget,
    Formule,
    ::testing::Values(
        CasoFormula{"number_rounded", "2 * 3.3333", "6.67", ""},
        CasoFormula{"number_text", "'12.5'", "12.50", ""},
        CasoFormula{"text_no_number_clears", "'abc'", "", ""},
        CasoFormula{"line_comment_clears", "// 99", "", ""},
        CasoFormula{"block_comment_clears", "/* 99 */", "", ""},
        CasoFormula{"function_definition_clears", "function f(x) { return 2 * x; }", "", ""},
        CasoFormula{"undefined_clears", "var a = 3;", "", ""},
        CasoFormula{"thrown_error", "throw new Error('broken')", "", "Error: broken line 1"},
        CasoFormula{"syntax_error", "3 +", "", "SyntaxError"},
        CasoFormula{"missing_include",
                    "include \"missing.js\"",
                    "",
                    "File to be included not found: missing.js"},
        CasoFormula{"missing_include_apostrophes",
                    "include 'missing.js'",
                    "",
                    "File to be included not found: missing.js"},
        CasoFormula{"no_IO_object", "Korvel.IO.readText('x')", "", "TypeError"},
        CasoFormula{
            "no_previous_year_on_the_document", "Korvel.document.previousYear()", "", "TypeError"},
        CasoFormula{"no_previous_year_global", "previousYear()", "", "ReferenceError"},
        CasoFormula{"no_print_global", "print('x')", "", "ReferenceError"},
        CasoFormula{"no_deleteLater", "Korvel.document.deleteLater()", "", "TypeError"},
        CasoFormula{"no_child_objects", "Korvel.findChildren().length", "", "TypeError"},
        CasoFormula{"no_child_objects_of_the_row", "row.findChildren().length", "", "TypeError"}),
    korvel::NomiCasi(&CasoFormula::nome));

TEST_F(BudgetDoppia, negative_result_is_refused_once_with_date_and_local_value)
{
    Budget({{kFormula, "-5"}, {kImporto, "3.00"}});
    const auto journal = Journal();
    // Neither the old 3.00 nor the refused -5.00 remains. The message gives the date and the
    // rounded value in local form, which is why the expected text is built with the same
    // conversions.
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), kImporto), QStringList({""}));
    EXPECT_EQ(strumenti.Messaggi(),
              QStringList({QStringLiteral("Negative result %1: %2")
                               .arg(CStringNumero::ConvSNumToDateLongYear("20150115"),
                                    CStringNumero::ConvSNumToLocal("-5.00"))}));
}

// Both formulas run in the same script environment, and the earlier date makes the definition run
// first. Defining a function yields no value, so the first amount stays empty.
TEST_F(BudgetDoppia, a_function_defined_by_one_formula_serves_the_next)
{
    Budget({{kData, "20150101"}, {kFormula, "function raddoppia(x) { return 2 * x; }"}});
    Budget({{kData, "20150102"}, {kFormula, "raddoppia(10)"}});
    const auto journal = Journal();
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), kImporto), QStringList({"", "20.00"}));
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

TEST_F(BudgetDoppia, twelve_throwing_repetitions_give_one_message)
{
    const int riga =
        Budget({{kData, "20150131"}, {kRipetizione, "M"}, {kFormula, "undefinedName"}});
    // This row falls on 1 February, after the first failing repetition and before the second, and
    // is evaluated normally. The count is 12 repetitions plus this one, 13.
    const int altra = Budget({{kData, "20150201"}, {kFormula, "7"}});
    const auto journal = Journal();
    EXPECT_EQ(journal->GetRigheBudget().Count(), 13);
    const QStringList messaggi = strumenti.Messaggi();
    // The error is reported once for the source row, not once for each of its twelve dates.
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).startsWith("ReferenceError")) << messaggi.at(0).toStdString();
    EXPECT_EQ(doc.RigaDi(ContBase::ID_TAB_BUDGET, riga).marcatore, 2);
    EXPECT_EQ(doc.RigaDi(ContBase::ID_TAB_BUDGET, altra).marcatore, 0);
    // All 13 rows reach the journal, those without an amount too.
    EXPECT_EQ(RigheBudgetConto(*journal, QStringLiteral("6000")).Count(), 13);
}

TEST_F(BudgetDoppia, each_formula_sees_the_row_under_evaluation)
{
    // The script's getMonth counts from 0, hence the + 1. The rows of 31 January, 28 February and
    // 31 March give 1, 2 and 3, so row is the expanded row with its own date and not the source
    // row.
    Budget({{kData, "20150131"},
            {kRipetizione, "M"},
            {kDataFine, "20150331"},
            {kFormula, "Korvel.Converter.toDate(row.value('Date')).getMonth() + 1"}});
    const auto journal = Journal();
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), kImporto), QStringList({"1.00", "2.00", "3.00"}));
    EXPECT_EQ(Colonna(RigheBudgetConto(*journal, QStringLiteral("6000")), J::J_AMOUNT),
              QStringList({"1.00", "2.00", "3.00"}));
    // The credit account receives the same amounts with the opposite sign.
    EXPECT_EQ(Colonna(RigheBudgetConto(*journal, QStringLiteral("1000")), J::J_AMOUNT),
              QStringList({"-1.00", "-2.00", "-3.00"}));
}

TEST_F(BudgetDoppia, the_library_is_loaded)
{
    // The typeof tests turn a missing library into the result 0 instead of an error. credit('-5')
    // returns the amount without its sign, so 5.00 shows that both functions are there and that
    // this one works.
    Budget({{kFormula,
             "typeof budgetBalance == 'function' && typeof credit == 'function' ? "
             "credit('-5') : 0"}});
    const auto journal = Journal();
    EXPECT_EQ(journal->GetRigheBudget().At(0).CampoDatiGetString(kImporto), "5.00");
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

TEST_F(BudgetDoppia, quantity_times_price_gives_the_amount)
{
    // The product 2.5 * -4 is -10, and the amount is written without the sign. It replaces the
    // 1.00 already in the row, with no formula involved.
    Budget({{1035, "2.5"}, {1037, "-4"}, {kImporto, "1.00"}});
    const auto journal = Journal();
    EXPECT_EQ(journal->GetRigheBudget().At(0).CampoDatiGetString(kImporto), "10.00");
}

TEST_F(BudgetDoppia, filter_keeps_pattern_exact_and_empty_values)
{
    Budget({{kDescrizione, "prefix"}, {kCc1, ".A1"}});
    Budget({{kDescrizione, "exact"}, {kCc1, ".X"}});
    Budget({{kDescrizione, "other"}, {kCc1, ".B1"}});
    Budget({{kDescrizione, "with doc"}, {kCc1, ".A2"}, {kDoc, "7"}});
    Budget({{kDescrizione, "prefix only in the middle"}, {kCc1, "Z.A1"}});
    // Conditions joined by && must all hold, and | separates alternative values. A closing *
    // matches a beginning, so .A* takes .A1 but not Z.A1; without it the value must be equal, as
    // with .X. {} asks for an empty field, which drops the row with document 7. An unknown column
    // and a part without an equals sign are ignored, and so are spaces around names and values.
    const auto journal = Journal(QStringLiteral(" Cc1 = .A* | .X && Doc={} && Unknown=1 && junk"));
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), kDescrizione), QStringList({"prefix", "exact"}));
    // The rows that remain keep their index in the table.
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), J::J_ROW_ORIGIN), QStringList({"0", "1"}));
}

// --- Time limit ---

TEST_F(BudgetDoppia, an_endless_formula_is_interrupted_and_later_rows_still_run)
{
    // The short limit lasts until the end of the test, when the destructor resets it.
    LimiteScript limite(200);
    const int riga = Budget({{kData, "20150101"}, {kFormula, "while (true) {}"}});
    Budget({{kData, "20150102"}, {kFormula, "7"}});
    bool scattato = false;
    // The test runs no event loop of its own, so the timer can fire only if the calculation
    // processes events while the script is running.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&scattato] { scattato = true; });
    // Due at once: it fires when the running formula lets events through.
    timer.start(0);
    QElapsedTimer tempo;
    tempo.start();
    const auto journal = Journal();
    const qint64 trascorso = tempo.elapsed();
    // The limit is a lower bound; a loaded machine only adds to it.
    EXPECT_GE(trascorso, 190);
    // The upper bound is very wide and just tells an interruption from a calculation that hangs.
    EXPECT_LT(trascorso, 60000);
    EXPECT_TRUE(scattato);
    // The interruption ends one formula, not the script environment: the row of the next day still
    // gets its 7.00.
    EXPECT_EQ(Colonna(journal->GetRigheBudget(), kImporto), QStringList({"", "7.00"}));
    EXPECT_EQ(strumenti.Messaggi(), QStringList({"Script interrupted after 200 ms"}));
    EXPECT_EQ(doc.RigaDi(ContBase::ID_TAB_BUDGET, riga).marcatore, 2);
}

TEST_F(BudgetDoppia, the_default_limit_is_two_seconds)
{
    Budget({{kFormula, "while (true) {}"}});
    QElapsedTimer tempo;
    tempo.start();
    const auto journal = Journal();
    const qint64 trascorso = tempo.elapsed();
    // No LimiteScript here, so the built-in limit applies. The bound lies a little below 2000 ms
    // to allow for the coarseness of the timing.
    EXPECT_GE(trascorso, 1950);
    EXPECT_LT(trascorso, 60000);
    EXPECT_EQ(strumenti.Messaggi(), QStringList({"Script interrupted after 2000 ms"}));
}

// --- Budget column of the accounts ---

class BudgetConti : public BudgetDoppia
{
protected:
    // Runs after the base constructor, which had switched the Budget table on.
    BudgetConti() { doc.app->datiBaseConta.conTabBudget = false; }

    void Conto(const char *conto, const char *classe, const char *budget)
    {
        doc.Aggiungi(ContBase::ID_TAB_CONTI,
                     Riga({{kConto, conto}, {kClasse, classe}, {kBudgetConto, budget}}));
    }
};

TEST_F(BudgetConti, an_expense_account_spreads_its_budget_over_the_months)
{
    // The two accounts have the same budget and differ in class: 6100 in class 3 is spread, 1100
    // in class 1 gives no rows.
    Conto("6100", "3", "1000");
    Conto("1100", "1", "1000");
    const auto journal = Journal();
    const RigaList righe = RigheBudgetConto(*journal, QStringLiteral("6100"));
    // 1000 / 12 rounds to 83.33, and twelve times that is 999.96. The missing 0.04 goes to the
    // first month, so 83.37 + 11 * 83.33 is again exactly 1000.00.
    QStringList attesi({"83.37"});
    for (int i = 0; i < 11; ++i)
        attesi.append(QStringLiteral("83.33"));
    EXPECT_EQ(Colonna(righe, J::J_AMOUNT), attesi);
    ASSERT_EQ(righe.Count(), 12);
    // The monthly rows are dated on the first day of the month, from January to December.
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kData), "20150101");
    EXPECT_EQ(righe.At(11).CampoDatiGetString(kData), "20151201");
    EXPECT_EQ(righe.At(0).CampoDatiGetString(J::J_DESCRIPTION), "Budget amount");
    EXPECT_EQ(righe.At(0).CampoDatiGetString(J::J_OPERATION_TYPE), "3");
    EXPECT_EQ(righe.At(0).CampoDatiGetString(J::J_ACCOUNT_TYPE), "1");
    EXPECT_EQ(RigheBudgetConto(*journal, QStringLiteral("1100")).Count(), 0);
}

TEST_F(BudgetConti, without_an_opening_date_one_row_on_the_closing_date)
{
    // Without an opening date the period has no beginning over which to spread the budget. The
    // whole amount is then posted in one row on the closing date, with its negative sign kept.
    doc.app->datiBaseConta.dataInizio.clear();
    Conto("4100", "4", "-1200");
    const auto journal = Journal();
    const RigaList righe = RigheBudgetConto(*journal, QStringLiteral("4100"));
    EXPECT_EQ(Colonna(righe, J::J_AMOUNT), QStringList({"-1200.00"}));
    EXPECT_EQ(Colonna(righe, kData), QStringList({"20151231"}));
}

// --- Cash book ---

TEST(BudgetCassa, a_negative_result_is_written_into_income)
{
    contdoppiatest::StrumentiProva strumenti;
    contcassatest::DocCassa doc(contbasetest::T(130, 100), true);
    doc.app->CollegaTabelle();
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20150101");
    doc.app->datiBaseConta.dataFine = QStringLiteral("20151231");
    doc.app->datiBaseConta.conTabBudget = true;
    // Sets rounding to two decimals, half up, so that the result -5 is expected as "-5.00".
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    RigaList &budget = doc.Tab(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase);
    budget.ClearRighe();
    budget.AppendRiga(Riga({{kData, "20150115"}, {kFormula, "-5"}, {kEntrate, "9.00"}}), true);
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addBudget = true;
    J journal(doc.app);
    journal.param = param;
    journal.Calcola();
    ASSERT_EQ(journal.GetRigheBudget().Count(), 1);
    // In double entry the same formula is refused with a message. In the cash book the negative
    // result is accepted and replaces the 9.00 in the income column.
    EXPECT_EQ(journal.GetRigheBudget().At(0).CampoDatiGetString(kEntrate), "-5.00");
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

// --- Included files and the document's functions ---

class BudgetFile : public BudgetDoppia
{
protected:
    BudgetFile()
    {
        base = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("budgetinclude"));
        // Clears what a run that ended before the destructor may have left behind.
        QDir(base).removeRecursively();
        QDir().mkpath(base + QStringLiteral("/doc"));
        QDir().mkpath(base + QStringLiteral("/fuori"));
        // The files hold different numbers, so the amount tells which one was read: 3 is the file
        // beside the document, 4 the attachment, and 99 would betray a file from outside the
        // document's folder.
        Scrivi(QStringLiteral("doc/accanto.js"), "3");
        Scrivi(QStringLiteral("fuori/sentinella.js"), "99");
        // The link lies in the document's folder but leads out of it, so checking only the path of
        // the link itself would let it through.
        QFile::link(base + QStringLiteral("/fuori/sentinella.js"),
                    base + QStringLiteral("/doc/collegamento.js"));
        // The document is given a file name without being saved, because includes are looked up
        // from the folder in that name.
        doc.cartella->GetTipoFile().SetNomeFile(base + QStringLiteral("/doc/conti.ac2"));
    }
    ~BudgetFile() override { QDir(base).removeRecursively(); }

    void Scrivi(const QString &nome, const char *testo) const
    {
        ASSERT_TRUE(korvel::ScriviFile(QDir(base).filePath(nome), testo)) << nome.toStdString();
    }

    void Allegato(const QString &nome, const QString &testo)
    {
        ASSERT_TRUE(allegatitest::AggiungiAllegato(
            *doc.cartella, nome, CampoMimeType::CT_TEXT_JAVASCRIPT, testo));
    }

    QString base;
};

struct CasoInclude
{
    const char *nome;
    const char *formula;
    const char *importo;
    const char *nonTrovato; // the name in the message, or empty
};

class Include : public BudgetFile, public ::testing::WithParamInterface<CasoInclude>
{};

TEST_P(Include, reads_only_the_document_files)
{
    const CasoInclude &c = GetParam();
    Allegato(QStringLiteral("allegato.js"), QStringLiteral("4"));
    // $BASE stands for the temporary folder, which is known only at run time and so cannot be
    // written into the table of cases.
    const QString formula = QString::fromUtf8(c.formula).replace(QLatin1String("$BASE"), base);
    // The temporary byte array lives until the end of this statement, long enough for Budget to
    // build the row from the pointer.
    Budget({{kFormula, formula.toUtf8().constData()}});
    const auto journal = Journal();
    EXPECT_EQ(journal->GetRigheBudget().At(0).CampoDatiGetString(kImporto), c.importo);
    const QString nome = QString::fromUtf8(c.nonTrovato).replace(QLatin1String("$BASE"), base);
    // A refused include is reported under the name as written in the formula, in the same words as
    // a file that does not exist.
    EXPECT_EQ(strumenti.Messaggi(),
              nome.isEmpty() ? QStringList()
                             : QStringList({"File to be included not found: " + nome}));
}

// A bare name is looked up beside the document, and an absolute path is accepted if it leads into
// that folder. The prefix documents: selects an attachment instead. A path outside, a parent
// folder, a link leading out and another scheme all count as not found and leave the amount empty.
INSTANTIATE_TEST_SUITE_P(
    Budget,
    Include,
    ::testing::Values(
        CasoInclude{"beside_the_document", "include accanto.js", "3.00", ""},
        CasoInclude{
            "beside_the_document_by_absolute_path", "include \"$BASE/doc/accanto.js\"", "3.00", ""},
        CasoInclude{"documents_attachment", "include documents:allegato.js", "4.00", ""},
        CasoInclude{"absolute_path_outside",
                    "include $BASE/fuori/sentinella.js",
                    "",
                    "$BASE/fuori/sentinella.js"},
        CasoInclude{
            "parent_folder", "include ../fuori/sentinella.js", "", "../fuori/sentinella.js"},
        CasoInclude{"link_leading_outside", "include collegamento.js", "", "collegamento.js"},
        CasoInclude{
            "missing_attachment", "include documents:nessuno.js", "", "documents:nessuno.js"},
        CasoInclude{"other_scheme", "include file:///etc/hostname", "", "file:///etc/hostname"}),
    korvel::NomiCasi(&CasoInclude::nome));

TEST_F(BudgetFile, the_document_functions_serve_the_formulas)
{
    // The attachment named _budget.js is loaded before the formulas, without an include. Its
    // function gives 1 plus the length of 'MC', which is 3.
    Allegato(QStringLiteral("_budget.js"),
             QStringLiteral("function budgetTotal(a, s) { return a + s.length; }"));
    Budget({{kFormula, "budgetTotal(1, 'MC')"}});
    const auto journal = Journal();
    EXPECT_EQ(journal->GetRigheBudget().At(0).CampoDatiGetString(kImporto), "3.00");
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

TEST_F(BudgetFile, an_error_in_the_document_functions_is_reported_on_the_documents_table)
{
    Allegato(QStringLiteral("_budget.js"), QStringLiteral("throw new Error('functions');"));
    // An error in the document's functions does not stop the formulas: this row still gets its
    // 1.00.
    Budget({{kFormula, "1"}});
    const auto journal = Journal();
    EXPECT_EQ(journal->GetRigheBudget().At(0).CampoDatiGetString(kImporto), "1.00");
    const MsgItem msg =
        strumenti.messaggi.GetMessaggio(strumenti.messaggi.GetListaMessaggi().value(0));
    EXPECT_EQ(msg.testo, "Error: functions line 1");
    // The message points to the documents table and column 105, where the attachment's content is
    // stored, and not to a budget row.
    EXPECT_EQ(msg.dataUnit, doc.cartella->GetDataUnit(KorCartella::IdTabellaDocumenti));
    EXPECT_EQ(msg.colonna, 105);
    EXPECT_EQ(strumenti.messaggi.Count(), 1);
}

// --- Previous year ---

TEST(BudgetAnnoPrecedente, a_previous_year_runs_no_code_and_keeps_its_amounts)
{
    journaltest::AmbienteFile amb;
    // The document is created with a Budget table from the start, so that the saved file has one
    // when it is opened as previous year.
    ParametriNuovaCartella parametri(contbasetest::T(100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.tabBudget = true;
    KorCartella *p1 = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(p1, nullptr);
    p1->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContDoppia *app1 = journaltest::AmbienteFile::App(p1);
    ASSERT_TRUE(app1->datiBaseConta.conTabBudget);
    app1->datiBaseConta.dataInizio = QStringLiteral("20230101");
    app1->datiBaseConta.dataFine = QStringLiteral("20231231");
    journaltest::AmbienteFile::Aggiungi(p1, ContBase::ID_TAB_CONTI, {{kConto, "1000"}});
    journaltest::AmbienteFile::Aggiungi(p1, ContBase::ID_TAB_CONTI, {{kConto, "6000"}});
    // The formula throws. Had it run, the amount would be cleared and a message would appear, so
    // 77.00 together with an empty message list proves that it did not.
    journaltest::AmbienteFile::Aggiungi(p1,
                                        ContBase::ID_TAB_BUDGET,
                                        {{kData, "20230115"},
                                         {kDare, "6000"},
                                         {kAvere, "1000"},
                                         {kImporto, "77.00"},
                                         {kFormula, "throw new Error('formula ran')"}});
    KDTabDati *documenti = TabelleCartella::AggiungiTabellaDocumenti(*p1, false);
    CampoMimeType campo;
    campo.SetContentType(CampoMimeType::CT_TEXT_JAVASCRIPT);
    // The document's functions throw as well, which covers the second way for code from the
    // previous year to run.
    campo.SetTesto(QStringLiteral("throw new Error('functions ran');"));
    TipoRiga allegato;
    allegato.CampoDatiSetString(100, QStringLiteral("_budget.js"));
    allegato.CampoDatiSetString(105, campo.ToJson());
    documenti->GetRigaList(RigaList::IdListaBase).AppendRiga(allegato, true);
    ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
    // p1 is saved and released first, so the calculation has to open it through the name stored in
    // the current document.
    amb.mgr.RilasciaCartella(p1, false);

    KorCartella *corrente = amb.Nuovo();
    ContDoppia *app = journaltest::AmbienteFile::App(corrente);
    app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
    ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));
    // Removes messages from the preparation, so that the check at the end speaks for the
    // calculation alone.
    amb.msgMgr.ClearList();

    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addBudget = true;
    // The flag brings in the previous year, and the maximum of 1 keeps the search from going
    // further back.
    param.includiAnnoPrecedente = true;
    param.maxNrAnniPrecedenti = 1;
    J journal(app);
    journal.param = param;
    journal.Calcola();
    // The rows are narrowed step by step: those of the previous file, then its budget rows, then
    // the ones on the debit account.
    const RigaList precedenti =
        Filtra(Filtra(Filtra(journal.GetRighe(), J::J_ORIGIN_FILE, "P1"), J::J_ORIGIN_TYPE, "2"),
               J::J_ACCOUNT,
               "6000");
    EXPECT_EQ(Colonna(precedenti, J::J_AMOUNT), QStringList({"77.00"}));
    EXPECT_TRUE(amb.Messaggi().isEmpty()) << amb.Messaggi().join('\n').toStdString();
    amb.mgr.RilasciaCartella(corrente, false);
}

} // namespace

namespace {

// --- Multi-currency ---

struct CasoDivisa
{
    const char *nome;
    // An empty formula in a case leaves that amount to be worked out from the other one.
    const char *formulaDivisa;
    const char *formula;
    const char *importoDivisa;
    const char *importo;
    const char *cambio;
};

class BudgetDivise : public ::testing::TestWithParam<CasoDivisa>
{};

TEST_P(BudgetDivise, amounts_and_rate_of_a_currency_row)
{
    const CasoDivisa &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    // release() gives up the table, and the cartella takes it over. It is added before
    // CollegaTabelle so that it is present when the tables are linked.
    cartella->AggiungiDataUnit(app->CreaTabBudget().release());
    app->datiBaseConta.conTabBudget = true;
    app->CollegaTabelle();
    RigaList &budget =
        cartella->GetDataUnit(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase);
    // Removes the rows the new table starts with; the test expects exactly one budget row.
    budget.ClearRighe();
    budget.AppendRiga(Riga({{kData, "20260301"},
                            {kDare, "3000"},
                            {kAvere, "1010"},
                            {1370, "GBP"},
                            {1067, c.formulaDivisa},
                            {kFormula, c.formula}}),
                      true);
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addBudget = true;
    J journal(app);
    journal.param = param;
    journal.Calcola();
    ASSERT_EQ(journal.GetRigheBudget().Count(), 1);
    const TipoRiga &riga = journal.GetRigheBudget().At(0);
    EXPECT_EQ(riga.CampoDatiGetString(1371), c.importoDivisa);
    EXPECT_EQ(riga.CampoDatiGetString(kImporto), c.importo);
    EXPECT_EQ(riga.CampoDatiGetString(1372), c.cambio);
    EXPECT_EQ(riga.CampoDatiGetString(1373), "-1");
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

// With the currency formula alone, the rate of the date applies: 100 * 1.20 is 120.00. With both
// formulas, the two amounts are kept and the rate follows from them: 130 / 100 is 1.3, written
// with twelve decimals.
INSTANTIATE_TEST_SUITE_P(
    Budget,
    BudgetDivise,
    ::testing::Values(
        CasoDivisa{
            "currency_formula_takes_the_rate_of_the_date", "100", "", "100.00", "120.00", "1.20"},
        CasoDivisa{
            "both_formulas_give_the_rate", "100", "130", "100.00", "130.00", "1.300000000000"}),
    korvel::NomiCasi(&CasoDivisa::nome));

} // namespace

namespace {

// --- Balances of the journal being built ---

TEST_F(BudgetDoppia, a_formula_reads_the_budget_rows_evaluated_before_it)
{
    // On each month end this row is evaluated before the next one, since the date is the same and
    // its index is lower. The formula therefore finds the month's 100.00 on account 3000 and gives
    // 100 * 0.1, which is 10.00. In the opposite order it would find nothing for that month.
    Budget({{kData, "20150131"}, {kRipetizione, "M"}, {kDare, "3000"}, {kImporto, "100.00"}});
    Budget({{kData, "20150131"}, {kRipetizione, "M"}, {kFormula, "budgetTotal('3000','MC')*0.1"}});
    const auto journal = Journal();
    QStringList dieci;
    for (int i = 0; i < 12; ++i)
        dieci.append(QStringLiteral("10.00"));
    EXPECT_EQ(Colonna(RigheBudgetConto(*journal, QStringLiteral("6000")), J::J_AMOUNT), dieci);
    // Both source rows credit account 1000 in twelve months, which makes 24 rows.
    EXPECT_EQ(RigheBudgetConto(*journal, QStringLiteral("1000")).Count(), 24);
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

struct CasoSaldo
{
    const char *nome;
    const char *formula;
    const char *importo;
};

// Budget rows of 100.00 on 2015-01-10 and 50.00 on 2015-02-20 from 1000 to
// 6000, then the formula on 2015-03-15.
class Saldi : public BudgetDoppia, public ::testing::WithParamInterface<CasoSaldo>
{};

TEST_P(Saldi, of_the_budget_so_far)
{
    const CasoSaldo &c = GetParam();
    Budget({{kData, "20150110"}, {kImporto, "100.00"}});
    Budget({{kData, "20150220"}, {kImporto, "50.00"}});
    Budget({{kData, "20150315"}, {kFormula, c.formula}});
    const auto journal = Journal();
    ASSERT_EQ(journal->GetRigheBudget().Count(), 3);
    // The formula has the latest date, so it comes last, after both rows it reads from.
    EXPECT_EQ(journal->GetRigheBudget().At(2).CampoDatiGetString(kImporto), c.importo);
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

// Seen from 15 March, MP is February: it opens with 100.00, moves 50.00 and closes at 150.00. MC
// is March, which has no movement yet, since the row under evaluation does not count itself, and
// the amount stays empty. QC and YC take in both rows. Account 1000 stands at -150, so credit
// gives 150.00 and debit nothing. Dates in local form are not recognised and leave the period
// open, hence the full 150.00. A filter function keeps a row only if it returns true itself; the
// number 1 does not count.
INSTANTIATE_TEST_SUITE_P(
    Budget,
    Saldi,
    ::testing::Values(
        CasoSaldo{"balance_previous_month", "budgetBalance('6000', 'MP')", "150.00"},
        CasoSaldo{"total_previous_month", "budgetTotal('6000', 'MP')", "50.00"},
        CasoSaldo{"opening_previous_month", "budgetOpening('6000', 'MP')", "100.00"},
        CasoSaldo{"total_current_quarter", "budgetTotal('6000', 'QC')", "150.00"},
        CasoSaldo{"credit_current_year", "budgetCredit('1000', 'YC')", "150.00"},
        CasoSaldo{"debit_current_month_none", "budgetDebit('6000', 'MC')", ""},
        CasoSaldo{"credit_of_a_negative_balance", "credit(budgetBalance('1000'))", "150.00"},
        CasoSaldo{"debit_of_a_negative_balance", "debit(budgetBalance('1000'))", ""},
        CasoSaldo{"two_iso_dates", "budgetTotal('6000', '2015-02-01', '2015-02-28')", "50.00"},
        CasoSaldo{"script_date_and_internal_date",
                  "budgetTotal('6000', Korvel.Converter.toDate('20150201'), '20150228')",
                  "50.00"},
        CasoSaldo{"local_dates_leave_the_period_open",
                  "budgetTotal('6000', '1.2.2015', '28.2.2015')",
                  "150.00"},
        CasoSaldo{"filter_function_true",
                  "budgetTotal('6000', 'YC', '', function() { return true; })",
                  "150.00"},
        CasoSaldo{"filter_function_one_keeps_nothing",
                  "budgetTotal('6000', 'YC', '', function() { return 1; })",
                  ""},
        CasoSaldo{"filter_function_reads_the_row",
                  "budgetTotal('6000', 'YC', '', function(r) { return r.value('JDate') > "
                  "'2015-02-01'; })",
                  "50.00"},
        CasoSaldo{
            "row_count", "Korvel.document.budgetBalance('6000', '2015-01-01').rowCount", "2.00"},
        CasoSaldo{"balance_class_amount", "Korvel.document.budgetBalance('6000').amount", ""}),
    korvel::NomiCasi(&CasoSaldo::nome));

} // namespace

namespace {

// --- A saved document ---

TEST(BudgetSalvato, formulas_of_a_reopened_document_read_the_rows_before_them)
{
    journaltest::AmbienteFile amb;
    ParametriNuovaCartella parametri(contbasetest::T(100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    // The table has to belong to the new document, so that the file contains it and the flag for
    // it.
    parametri.tabBudget = true;
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(documento, nullptr);
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContDoppia *app = journaltest::AmbienteFile::App(documento);
    app->datiBaseConta.dataInizio = QStringLiteral("20150101");
    app->datiBaseConta.dataFine = QStringLiteral("20151231");
    for (const char *conto : {"1000", "3000", "6000"})
        journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, {{kConto, conto}});
    // The new table does not start out empty; its rows are cleared so that the two below are the
    // first.
    documento->GetDataUnit(ContBase::ID_TAB_BUDGET)
        ->GetRigaList(RigaList::IdListaBase)
        .ClearRighe();
    journaltest::AmbienteFile::Aggiungi(documento,
                                        ContBase::ID_TAB_BUDGET,
                                        {{kData, "20150131"},
                                         {kRipetizione, "M"},
                                         {kDare, "3000"},
                                         {kAvere, "1000"},
                                         {kImporto, "100.00"}});
    // Falls on the same dates as the row above and takes a tenth of that row's amount for the
    // month.
    journaltest::AmbienteFile::Aggiungi(documento,
                                        ContBase::ID_TAB_BUDGET,
                                        {{kData, "20150131"},
                                         {kRipetizione, "M"},
                                         {kDare, "6000"},
                                         {kAvere, "1000"},
                                         {kFormula, "budgetTotal('3000','MC')*0.1"}});
    // Saving, releasing and reopening means that dates, repetition codes and formulas must come
    // from the file and not from the rows built in memory.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("budget.ac2")));
    amb.mgr.RilasciaCartella(documento, false);

    KorCartella *letto = amb.Apri(QStringLiteral("budget.ac2"));
    ASSERT_NE(letto, nullptr);
    ContDoppia *riaperta = journaltest::AmbienteFile::App(letto);
    // If the flag were lost in the file, the Budget table would not be used and the comparison
    // below would fail for a less obvious reason.
    ASSERT_TRUE(riaperta->datiBaseConta.conTabBudget);
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addBudget = true;
    J journal(riaperta);
    journal.param = param;
    journal.Calcola();
    QStringList dieci;
    for (int i = 0; i < 12; ++i)
        dieci.append(QStringLiteral("10.00"));
    // Twelve times 10.00, the same result as for a document that was never saved: the order of the
    // rows and the balances seen by the formula survive the reopening.
    EXPECT_EQ(Colonna(RigheBudgetConto(journal, QStringLiteral("6000")), J::J_AMOUNT), dieci);
    EXPECT_TRUE(amb.Messaggi().isEmpty()) << amb.Messaggi().join('\n').toStdString();
    amb.mgr.RilasciaCartella(letto, false);
}

} // namespace
