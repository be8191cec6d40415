// The enhanced balance sheet of files saved with the file writer, read back
// and recalculated: the figures, the checks and messages, the report nodes,
// the style, the attachments and the PDF.
#include "korapp/doppiaba/reportbilancio.h"

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/reportstyle/inode.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/doppiaba/contdoppia.h"
#include "report/documentnode.h"
#include "report/nodeattributes.h"
#include "report/nodetestvisitor.h"
#include "report/reportexportertool.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/report/stylesheettestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/dociva.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/reporttestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using contbasetest::Riga;
using contdoppiatest::FixtureIva;
using reporttest::Esegui;
using styletest::FoglioRegistrato;

// Keeps one balance sheet report on a document that has been saved and read back. A test opens a
// document with Apri or CreaIva, changes opzioni, then calls Nodi, which computes and builds the
// report; Corpo reads what the last Nodi built, so it must come after it.
class ReportBilancioProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ToolMgr gets the address of a member of this fixture, so TearDown has to set it back to
        // null before the member is gone.
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // The expected figures are texts such as "4,540.00": without the fixed settings and the
        // comma they would depend on the machine.
        locale.SetFixed();
        locale.Settings().SetGroupSeparator(QLatin1Char(','));
    }
    void TearDown() override
    {
        // The report was given pointers to the options and to the application of cartella, so it
        // goes first, then the options, then the document.
        report.reset();
        opzioni.reset();
        if (cartella)
            amb.mgr.RilasciaCartella(cartella, false);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Saves the document that crea builds, reads it back and recalculates it.
    void Apri(KorCartella *nuovo, bool rilascia)
    {
        // With rilascia the document belongs to the manager and is given back here; without it the
        // caller owns it and keeps it.
        ContDoppia *app = journaltest::AmbienteFile::App(nuovo);
        ASSERT_NE(app, nullptr);
        app->Ricalcola();
        // The result is kept and checked only after the release, so a failed save does not leave
        // the new document open.
        const bool salvato = amb.Salva(nuovo, QStringLiteral("bilancio.ac2"));
        if (rilascia)
            amb.mgr.RilasciaCartella(nuovo, false);
        ASSERT_TRUE(salvato) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        cartella = amb.Apri(QStringLiteral("bilancio.ac2"));
        ASSERT_NE(cartella, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        // From here app is the application of the document read back; the one above may already be
        // gone with its document.
        app = journaltest::AmbienteFile::App(cartella);
        ASSERT_NE(app, nullptr);
        app->Ricalcola();
        // Cleared after the recalculation, so that Messaggi holds only what Nodi adds from the
        // report.
        amb.msgMgr.ClearList();
        // The report works on this same options object: what a test changes later counts at the
        // next Calcola.
        opzioni = std::make_unique<ReportBilancioOpzioni>(cartella);
        report = std::make_unique<ReportBilancio>(app, opzioni.get());
    }
    void CreaIva(const std::function<void(KorCartella *)> &modifica = {})
    {
        // The changes of modifica come after the fixture's rows and before the save, so they pass
        // through the file too.
        KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 110));
        ASSERT_NE(nuovo, nullptr);
        FixtureIva(nuovo);
        if (modifica)
            modifica(nuovo);
        Apri(nuovo, true);
    }
    ContDoppia *App() const { return journaltest::AmbienteFile::App(cartella); }

    // The creator's order: computation, messages into the list, report.
    QStringList Nodi(const QMarginsF &margini = QMarginsF())
    {
        // The computation must come first: the errors and the totals that the report prints come
        // from it. Each call computes again, so options can be changed between two calls.
        report->Calcola();
        if (report->Errori())
            for (const MsgItem &msg : report->GetErrori())
                amb.msgMgr.AggiungiMsg(msg);
        // A new document and sheet for each call: nodes and rules taken from an earlier call are
        // no longer valid after this.
        documento = std::make_unique<Report::DocumentNode>();
        sheet = std::make_unique<FoglioRegistrato>();
        EXPECT_TRUE(report->CreaReport(documento.get(), sheet.get(), margini));
        // The visitor writes a line for each value, as section and row, column, text:
        // "assets_acc_1000 balance 750.00". Empty lines are dropped.
        Report::NodeTestVisitor visitatore;
        documento->Accept(&visitatore);
        return visitatore.GetResult().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Test sections of the body's children: tables and page breaks ("|").
    QStringList Corpo() const
    {
        // The section name is looked at before the page break class, so a named child never counts
        // as a break. Any other child gives "?", which makes a comparison with an exact list fail
        // instead of passing unnoticed.
        QStringList parti;
        for (const Report::INode *figlio : documento->GetChildren()) {
            const QString *sezione = figlio->GetAttribute(Report::NodeAttributes::TestSection());
            if (sezione)
                parti.append(*sezione);
            else if (const_cast<Report::INode *>(figlio)->GetClasses().contains(
                         QStringLiteral("pagebreakbefore")))
                parti.append(QStringLiteral("|"));
            else
                parti.append(QStringLiteral("?"));
        }
        return parti;
    }
    QStringList Messaggi() const { return amb.Messaggi(); }

    // Declared before the report and the options, and so destroyed after them.
    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    InternationalSettingsScope locale;
    KorCartella *cartella = nullptr;
    std::unique_ptr<ReportBilancioOpzioni> opzioni;
    std::unique_ptr<ReportBilancio> report;
    // Null until the first Nodi.
    std::unique_ptr<Report::DocumentNode> documento;
    std::unique_ptr<FoglioRegistrato> sheet;
};

// The whole line must match, so "assets_total balance 5,330.00" also fixes the format. Nodes
// beyond those listed are not noticed; tests that want a row absent filter for it themselves. All
// missing lines are reported, not just the first.
void AttendiNodi(const QStringList &nodi, std::initializer_list<const char *> attesi)
{
    for (const char *atteso : attesi)
        EXPECT_TRUE(nodi.contains(QLatin1String(atteso)))
            << atteso << "\n"
            << nodi.join(QLatin1Char('\n')).toStdString();
}

// The figures hang together: assets 750 + 4,540 + 40 = 5,330; liabilities 200 + 80 + 5,000 =
// 5,280, and with the profit of 50 again 5,330. Revenues 1,000 less expenses 950 give that profit.
// Percentages refer to the section's total: 750 / 5,330 = 14.1%, 700 / 950 = 73.7%. Map 2 holds
// the 5,280 without the profit.
TEST_F(ReportBilancioProva, vat_file_sections_totals_results_and_breaks)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    const QStringList nodi = Nodi();
    AttendiNodi(nodi,
                {"assets_header title ASSETS",
                 "assets_acc_1000 balance 750.00",
                 "assets_acc_1000 perc 14.1%",
                 "assets_acc_1020 balance 4,540.00",
                 "assets_acc_1020 perc 85.2%",
                 "assets_acc_1170 balance 40.00",
                 "assets_acc_1170 perc 0.8%",
                 "assets_total descr TOTAL ASSETS",
                 "assets_total balance 5,330.00",
                 "liabilities_acc_2000 balance 200.00",
                 "liabilities_acc_2200 balance 80.00",
                 "liabilities_acc_2800 balance 5,000.00",
                 "liabilities_result descr Profit",
                 "liabilities_result balance 50.00",
                 "liabilities_result perc 0.9%",
                 "liabilities_total balance 5,330.00",
                 "expenses_acc_4000 balance 700.00",
                 "expenses_acc_4000 perc 73.7%",
                 "expenses_acc_6000 balance 250.00",
                 "revenues_acc_3000 balance 1,000.00",
                 "revenues_acc_3000 perc 100.0%",
                 "revenues_total balance 1,000.00",
                 "revenues_total_expenses descr TOTAL EXPENSES",
                 "revenues_total_expenses balance 950.00",
                 "revenues_result descr Profit",
                 "revenues_result balance 50.00",
                 "revenues_result perc 5.0%"});
    // A profit is shown with the liabilities and leaves no result row among the assets.
    EXPECT_TRUE(nodi.filter(QStringLiteral("assets_result")).isEmpty());
    EXPECT_FALSE(report->Errori());
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Corpo(),
              QStringList({"assets", "|", "liabilities", "|", "expenses", "|", "revenues"}));
    // Liabilities and revenues are made positive in the computed rows.
    EXPECT_EQ(report->GetTotali(2).GetValore(report->ColonnaSerie(report->GetSerieCorrente()) + 3),
              QStringLiteral("5280.00"));
    // The period columns of the document are reset after the report.
    EXPECT_EQ(report->ColonnaSerie(report->GetSerieCorrente()), 25000);
    // The currency series starts ten columns after the current one, clear of the balance and
    // movement fields at offsets 3 and 4.
    EXPECT_EQ(report->ColonnaSerie(report->GetSerieDivisa()), 25010);
    // A second run starts afresh.
    EXPECT_EQ(Nodi(), nodi);
}

// Each case changes the options of the VAT file.
struct CasoLayout
{
    const char *nome;
    // Applied after the document is open and before the report is computed.
    std::function<void(ReportBilancioOpzioni &)> opzioni;
    // The complete body in order, with "|" for each page break.
    std::vector<const char *> corpo;
    // Whole lines that must be there, whatever else is.
    std::vector<const char *> nodi;
    // Parts of lines: "assets_" rules out every line that contains it, not just a single value.
    std::vector<const char *> assenti;
};

class ReportBilancioLayout : public ReportBilancioProva,
                             public ::testing::WithParamInterface<CasoLayout>
{};

TEST_P(ReportBilancioLayout, sections_breaks_and_result_rows)
{
    const CasoLayout &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    c.opzioni(*opzioni);
    const QStringList nodi = Nodi();
    QStringList corpo;
    for (const char *parte : c.corpo)
        corpo.append(QLatin1String(parte));
    // Compared as a whole, so a section or break too many fails as well.
    EXPECT_EQ(Corpo(), corpo);
    for (const char *atteso : c.nodi)
        EXPECT_TRUE(nodi.contains(QLatin1String(atteso)))
            << atteso << "\n"
            << nodi.join(QLatin1Char('\n')).toStdString();
    for (const char *assente : c.assenti)
        EXPECT_TRUE(nodi.filter(QLatin1String(assente)).isEmpty()) << assente;
}

// The first two cases remove breaks: with two classes a page only the one before the expenses
// stays, and with revenues alone there is none, since a break stands between sections and not
// before the first. The last three keep the breaks between all sections and look at the labels.
const CasoLayout kLayout[] = {
    {"two_classes_a_page_break_only_before_expenses",
     [](ReportBilancioOpzioni &o) { o.dueClassiPerPagina = true; },
     {"assets", "liabilities", "|", "expenses", "revenues"},
     {"revenues_result descr Profit"},
     {"revenues_total_expenses"}},
    {"only_revenues_come_first_without_a_break",
     [](ReportBilancioOpzioni &o) { o.stampaAttivi = o.stampaPassivi = o.stampaCosti = false; },
     {"revenues"},
     {"revenues_total balance 1,000.00", "revenues_total_expenses balance 950.00"},
     {"assets_"}},
    {"off_balance_sections_follow_with_their_breaks",
     [](ReportBilancioOpzioni &o) {
         o.stampaFuoriBilancioAttivi = o.stampaFuoriBilancioPassivi = true;
     },
     {"assets",
      "|",
      "liabilities",
      "|",
      "expenses",
      "|",
      "revenues",
      "|",
      "offbalance_assets",
      "|",
      "offbalance_liabilities"},
     {"offbalance_assets_header title Off balance sheet assets",
      "offbalance_liabilities_total descr Total off balance sheet liabilities",
      "offbalance_assets_total balance -.-"},
     {}},
    {"a_specified_year_follows_the_profit_label",
     [](ReportBilancioOpzioni &o) {
         // The label takes its year from this period, 1 January to 31 December 2017, giving
         // "Profit [2017]"; the heading of the balance column takes the text set below.
         o.periodo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20171231"));
         o.csInt_CurrentBilPeriodo = QStringLiteral("Year end");
     },
     {"assets", "|", "liabilities", "|", "expenses", "|", "revenues"},
     {"liabilities_result descr Profit [2017]",
      "revenues_result descr Profit [2017]",
      "assets_header balance Year end"},
     {}},
    {"no_percentages_and_account_numbers_hide_nothing_in_the_nodes",
     [](ReportBilancioOpzioni &o) {
         o.conNumeriConto = true;
         // A text set here replaces the built-in label, so the result row reads "Gain" and not
         // "Profit".
         o.ccTesti.SetValore(ReportBilancioOpzioni::TXT_UTILE, QStringLiteral("Gain"));
     },
     {"assets", "|", "liabilities", "|", "expenses", "|", "revenues"},
     {"assets_acc_1000 nr 1000", "liabilities_result descr Gain"},
     {}},
};

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportBilancioLayout,
                         ::testing::ValuesIn(kLayout),
                         korvel::NomiCasi(&CasoLayout::nome));

// Rent of 1,100.00 more turns the profit of 50.00 into a loss of 1,050.00.
TEST_F(ReportBilancioProva, a_loss_stays_with_the_liabilities_or_moves_to_the_assets)
{
    // The added row debits 6000 and credits 2000. Expenses go from 950 to 2,050, so revenues of
    // 1,000 leave -1,050. Liabilities grow to 6,380 and, with the loss taken off, come to 5,330
    // like the assets.
    ASSERT_NO_FATAL_FAILURE(CreaIva([](KorCartella *documento) {
        contbasetest::Aggiungi(
            documento,
            ContBase::ID_TAB_MOVIMENTI,
            Riga({{1010, "20170130"}, {1350, "6000"}, {1351, "2000"}, {1352, "1100.00"}}));
    }));
    QStringList nodi = Nodi();
    AttendiNodi(nodi,
                {"liabilities_result descr Loss",
                 "liabilities_result balance -1,050.00",
                 "assets_total balance 5,330.00",
                 "liabilities_total balance 5,330.00",
                 "revenues_result descr Loss",
                 "revenues_result balance -1,050.00"});
    EXPECT_TRUE(nodi.filter(QStringLiteral("assets_result")).isEmpty());

    // Only the side of the loss changes. Among the assets it is added with a positive sign, 5,330
    // + 1,050 = 6,380, and the liabilities keep their 6,380 without a deduction.
    opzioni->perditaNeiPassivi = false;
    nodi = Nodi();
    AttendiNodi(nodi,
                {"assets_result descr Loss",
                 "assets_result balance 1,050.00",
                 "assets_total balance 6,380.00",
                 "liabilities_total balance 6,380.00"});
    EXPECT_TRUE(nodi.filter(QStringLiteral("liabilities_result")).isEmpty());
    EXPECT_FALSE(report->Errori());
}

// Figures of the computation on openings alone, each case a small file.
struct CasoCalcolo
{
    const char *nome;
    // The accounts get the codes 1000, 1010, 1020 and so on in this order. A credit opening is
    // negative.
    std::vector<std::pair<const char *, const char *>> conti; // class, opening
    bool perditaNeiPassivi;
    // Map number and its text at the balance field of the current series.
    std::vector<std::pair<int, const char *>> mappe;
    const char *percentuale; // field 1070 of the result map that holds it
    // The result is in one map or another depending on the side that shows it, so each case names
    // the map to read.
    int mappaPercentuale;
};

class ReportBilancioCalcolo : public ReportBilancioProva,
                              public ::testing::WithParamInterface<CasoCalcolo>
{};

// Only Calcola runs here, no nodes are built: the maps are checked as plain numbers, "1000.00"
// without a group separator and "10.0" without a percent sign.
TEST_P(ReportBilancioCalcolo, maps_of_totals_and_results)
{
    const CasoCalcolo &c = GetParam();
    KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 100));
    ASSERT_NE(nuovo, nullptr);
    int n = 0;
    for (const auto &conto : c.conti) {
        const QString id = QString::number(1000 + 10 * n++);
        TipoRiga riga = Riga({{1013, conto.first}, {1024, conto.second}});
        riga.CampoDatiSetString(1011, id);
        contbasetest::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, riga);
    }
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo, true));
    opzioni->perditaNeiPassivi = c.perditaNeiPassivi;
    report->Calcola();
    // Read after Calcola, which fixes the current series; the balance is the field at offset 3
    // from its first column.
    const int saldo = report->ColonnaSerie(report->GetSerieCorrente()) + 3;
    for (const auto &mappa : c.mappe)
        EXPECT_EQ(report->GetTotali(mappa.first).GetValore(saldo), QLatin1String(mappa.second))
            << "map " << mappa.first;
    EXPECT_EQ(report->GetTotali(c.mappaPercentuale).GetValore(ReportBilancio::NcdPercentuale),
              QLatin1String(c.percentuale));
}

// Percentages refer to the total in map 10. The profit is 1,000 - 900 = 100, or 10.0% of 1,000. A
// loss of 100 kept with the liabilities lowers the total to 900, and -100 / 900 gives -11.1. Moved
// to the assets the same loss raises them to 1,000, and 100 / 1,000 gives 10.0.
const CasoCalcolo kCalcoli[] = {
    {"profit_of_100_on_1000",
     {{"1", "1000.00"}, {"2", "-900.00"}},
     true,
     {{2, "900.00"}, {13, "100.00"}, {11, "100.00"}, {10, "1000.00"}, {12, ""}},
     "10.0",
     11},
    {"loss_kept_with_the_liabilities",
     {{"1", "900.00"}, {"2", "-1000.00"}},
     true,
     {{11, "-100.00"}, {10, "900.00"}, {12, ""}},
     "-11.1",
     11},
    {"loss_moved_to_the_assets",
     {{"1", "900.00"}, {"2", "-1000.00"}},
     false,
     {{12, "100.00"}, {11, ""}, {10, "1000.00"}},
     "10.0",
     12},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportBilancioCalcolo,
                         ::testing::ValuesIn(kCalcoli),
                         korvel::NomiCasi(&CasoCalcolo::nome));

// Revenues 500.00 and expenses 400.00; an asset of 2,000.00 beside one of
// -1,900.00; unbalanced openings and Prior amounts; a transaction without date
// (which the balances still count).
TEST_F(ReportBilancioProva, percentages_checks_and_their_messages_in_order)
{
    // The two assets nearly cancel out: 1000 ends at 2,000 + 500 - 400 + 5 = 2,105 and 1010 at
    // -1,900 - 5 = -1,905, a total of 200. Their shares are 1,052.5%, printed as "****%", and
    // -952.5%, which is still printed.
    KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 100));
    ASSERT_NE(nuovo, nullptr);
    // The openings in 1024 add up to 100 and the Prior amounts in 1037 to -20; as neither is zero,
    // each gives a message of its own.
    const std::pair<const char *, std::vector<std::pair<int, const char *>>> conti[] = {
        {"1000", {{1013, "1"}, {1024, "2000.00"}, {1037, "10.00"}}},
        {"1010", {{1013, "1"}, {1024, "-1900.00"}}},
        {"2000", {{1013, "2"}, {1037, "-30.00"}}},
        {"3000", {{1013, "3"}}},
        {"4000", {{1013, "4"}}},
    };
    for (const auto &c : conti) {
        TipoRiga riga = Riga({{1011, c.first}});
        for (const auto &campo : c.second)
            riga.CampoDatiSetString(campo.first, QLatin1String(campo.second));
        contbasetest::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, riga);
    }
    contbasetest::Aggiungi(
        nuovo,
        ContBase::ID_TAB_MOVIMENTI,
        Riga({{1010, "20240105"}, {1350, "1000"}, {1351, "4000"}, {1352, "500.00"}}));
    contbasetest::Aggiungi(
        nuovo,
        ContBase::ID_TAB_MOVIMENTI,
        Riga({{1010, "20240106"}, {1350, "3000"}, {1351, "1000"}, {1352, "400.00"}}));
    // No date in 1010. Both accounts are assets, so the 5.00 changes their shares but not the
    // total of 200.
    contbasetest::Aggiungi(
        nuovo, ContBase::ID_TAB_MOVIMENTI, Riga({{1350, "1000"}, {1351, "1010"}, {1352, "5.00"}}));
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo, true));
    opzioni->conSaldoPrecedente = true;
    const QStringList nodi = Nodi();
    // Offset 4 is the movement of the series, next to the balance at 3. Map 14 holds the result of
    // revenues and expenses: 500 - 400 = 100, which is 20.0% of the revenues.
    const int movimento = report->ColonnaSerie(report->GetSerieCorrente()) + 4;
    EXPECT_EQ(report->GetTotali(14).GetValore(movimento), QStringLiteral("100.00"));
    EXPECT_EQ(report->GetTotali(14).GetValore(ReportBilancio::NcdPercentuale),
              QStringLiteral("20.0"));
    AttendiNodi(nodi,
                {"assets_acc_1000 perc ****%",
                 "assets_acc_1010 perc -952.5%",
                 "revenues_result perc 20.0%"});
    EXPECT_TRUE(report->Errori());
    QStringList chiavi;
    for (const MsgItem &msg : report->GetErrori())
        chiavi.append(msg.testo);
    // Stops the test before the accesses by index below. Only the first two messages and the last
    // are fixed; others may stand between them.
    ASSERT_GE(chiavi.size(), 3) << chiavi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(chiavi.at(0).contains(QStringLiteral("(balance column)")));
    EXPECT_TRUE(chiavi.at(1).contains(QStringLiteral("(balance from previous year column)")));
    EXPECT_TRUE(chiavi.last().startsWith(QStringLiteral("Warning: Transactions without date")));
    // What the creator added to the message list, in the same order.
    EXPECT_EQ(Messaggi().size(), chiavi.size()) << Messaggi().join(QLatin1Char('\n')).toStdString();
}

// Without accounting dates and transactions the period does not complete: no
// series, and only the account columns are summed.
TEST_F(ReportBilancioProva, without_a_series_the_current_column_prints_the_zero_text)
{
    // Account 1000 has an opening of 100.00 in 1024 and 30.00 in 1037, two different figures, so
    // the test can tell which of them is printed.
    KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 100));
    ASSERT_NE(nuovo, nullptr);
    contbasetest::Aggiungi(nuovo,
                           ContBase::ID_TAB_CONTI,
                           Riga({{1011, "1000"}, {1013, "1"}, {1024, "100.00"}, {1037, "30.00"}}));
    contbasetest::Aggiungi(
        nuovo,
        ContBase::ID_TAB_CONTI,
        Riga({{1011, "2000"}, {1013, "2"}, {1024, "-100.00"}, {1037, "-30.00"}}));
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo, true));
    // Cleared on the document read back, since Nuovo had given the first one the period 2024; it
    // must happen before Nodi computes.
    App()->datiBaseConta.dataInizio.clear();
    App()->datiBaseConta.dataFine.clear();
    opzioni->conSaldoPrecedente = true;
    const QStringList nodi = Nodi();
    // Without a series the index is -1, and so is its column: offsets must not be added to it. The
    // balance prints as "-.-" though the account has an opening, while the previous column still
    // has its 30.00.
    EXPECT_EQ(report->GetSerieCorrente(), -1);
    EXPECT_EQ(report->ColonnaSerie(report->GetSerieCorrente()), -1);
    AttendiNodi(nodi,
                {"assets_acc_1000 balance -.-",
                 "assets_acc_1000 previous 30.00",
                 "liabilities_acc_2000 balance -.-",
                 "liabilities_acc_2000 previous 30.00",
                 "assets_total balance -.-",
                 "liabilities_total previous 30.00"});
    EXPECT_EQ(report->GetTotali(2).GetValore(ReportBilancio::NcdPrecedente),
              QStringLiteral("30.00"));
}

TEST_F(ReportBilancioProva, printer_margins_raise_the_page_margins_when_asked)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    // The printer margin of 36 points is half an inch, 12.7 mm, more than the 10 mm asked for
    // here, so the larger one is used.
    opzioni->ccMargini.SetSinistro(10);
    Nodi(QMarginsF(36, 0, 0, 0));
    EXPECT_TRUE(styletest::Valore(sheet->Regola(QStringLiteral("@page")), "margin-left")
                    .startsWith(QStringLiteral("12.7mm")))
        << styletest::Valore(sheet->Regola(QStringLiteral("@page")), "margin-left").toStdString();
    // With the option off the printer margin is left aside and the page keeps its 10 mm.
    opzioni->ccMargini.SetOpzione11(false);
    Nodi(QMarginsF(36, 0, 0, 0));
    EXPECT_TRUE(styletest::Valore(sheet->Regola(QStringLiteral("@page")), "margin-left")
                    .startsWith(QStringLiteral("10mm")));
    // Default options hide the account numbers and the previous year.
    EXPECT_EQ(styletest::Valore(sheet->Regola(QStringLiteral("col.accountnr")), "display"), "none");
    EXPECT_EQ(styletest::Valore(sheet->Regola(QStringLiteral("col.previous")), "display"), "none");
    // Regola answers null for a selector without a rule: by default nothing hides the percentages.
    EXPECT_EQ(sheet->Regola(QStringLiteral("col.percentage")), nullptr);
}

// The two-currency file: GBP account 1010 and EUR account 1000.
TEST_F(ReportBilancioProva, foreign_currency_balance_under_the_description)
{
    // This document belongs to the pointer here, not to the manager, hence false for the release
    // in Apri.
    std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo.get(), false));
    const QStringList nodi = Nodi();
    // The foreign line gives the account's own currency, 1,400.00 GBP, while the balance and the
    // totals are in the basic currency, 1,575.00.
    AttendiNodi(nodi,
                {"assets_acc_1010 foreign GBP 1,400.00",
                 "assets_acc_1010 balance 1,575.00",
                 "liabilities_acc_2000 balance 3,100.00",
                 "liabilities_result descr Profit",
                 "liabilities_result balance 225.00",
                 "revenues_result balance 225.00"});
    EXPECT_TRUE(nodi.filter(QStringLiteral("assets_acc_1000 foreign")).isEmpty())
        << nodi.join(QLatin1Char('\n')).toStdString();
    // The same document again with only this option changed: no line with a foreign amount may
    // remain.
    opzioni->conImportiInDivisa = false;
    EXPECT_TRUE(Nodi().filter(QStringLiteral("foreign")).isEmpty());
}

// A row of the Documents table with the content type and text.
void AggiungiAllegato(KorCartella *documento, const char *id, int tipo, const QString &testo)
{
    // Called once for each attachment; the row goes to the table answered here, found by its id.
    KDTabDati *tabella = TabelleCartella::AggiungiTabellaDocumenti(*documento, false);
    CampoMimeType contenuto;
    contenuto.SetContentType(tipo);
    contenuto.SetTesto(testo);
    TipoRiga riga = Riga({{100, id}});
    // Column 105 takes the content type and the text together as JSON, not the bare text; column
    // 100 is the name by which the options ask for the attachment.
    riga.CampoDatiSetString(105, contenuto.ToJson());
    contbasetest::Aggiungi(documento, tabella->GetId(), riga);
}

TEST_F(ReportBilancioProva, attachments_print_as_text_after_a_page_break)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva([](KorCartella *documento) {
        AggiungiAllegato(documento,
                         "notes",
                         CampoMimeType::CT_TEXT_HTML,
                         QStringLiteral("<html><body><p>Total ${1+1} items</p>"
                                        "<script>Korvel.document</script></body></html>"));
        AggiungiAllegato(
            documento, "plain", CampoMimeType::CT_TEXT_PLAIN, QStringLiteral("Line one"));
        AggiungiAllegato(documento, "logo", CampoMimeType::CT_IMAGE_PNG, QStringLiteral("x"));
    }));
    // The order asked for differs from that of the rows. "missing" has no row and "logo" is an
    // image: neither may print or stop those after it.
    opzioni->mapAllegati = QStringList({"notes", "missing", "logo", "plain"});
    Nodi();
    const QStringList corpo = Corpo();
    // The first seven parts are the four sections and the three breaks between them. What follows
    // belongs to the attachments: two breaks, one each for "notes" and "plain".
    ASSERT_GE(corpo.size(), 7);
    EXPECT_EQ(corpo.mid(7).count(QStringLiteral("|")), 2)
        << corpo.join(QLatin1Char(' ')).toStdString();
    QString testi;
    // A std::function because the lambda calls itself by name, through the reference it captures.
    // It gathers the text of every node at any depth, since the attachment's text may lie well
    // below the body.
    const std::function<void(const Report::INode *)> raccogli = [&](const Report::INode *nodo) {
        testi += nodo->GetText() + QLatin1Char('\n');
        for (const Report::INode *figlio : nodo->GetChildren())
            raccogli(figlio);
    };
    raccogli(documento.get());
    EXPECT_TRUE(testi.contains(QStringLiteral("Total ${1+1} items"))) << testi.toStdString();
    // The expression in the HTML text must be printed as written and not worked out to 2.
    EXPECT_FALSE(testi.contains(QStringLiteral("Total 2 items")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Line one")));
}

class ReportBilancioPdf : public ReportBilancioProva
{
protected:
    // The base comes first so that the settings are in place. A skip leaves SetUp and the test
    // body does not run, but TearDown still does; it finds cartella null.
    void SetUp() override
    {
        ReportBilancioProva::SetUp();
        for (const char *programma : {"pdftotext", "qpdf"})
            if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
                GTEST_SKIP() << programma << " is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    // The name gets random letters in place of the X's, so runs side by side do not meet, and the
    // folder is removed with the fixture.
    QTemporaryDir dir{TestEnvironment::TempFolder() + QStringLiteral("/bilancio-XXXXXX")};
};

TEST_F(ReportBilancioPdf, sections_and_figures_in_the_pdf)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    opzioni->csIntestazione1 = QStringLiteral("Korvel Shop");
    opzioni->conNumeriPagina = true;
    // The lines it returns are not needed: the call fills documento and sheet, which the exporter
    // takes.
    Nodi();
    const QString file = dir.filePath(QStringLiteral("bilancio.pdf"));
    Report::ReportExporterTool esportatore(documento.get(), sheet.get(), nullptr);
    ASSERT_TRUE(esportatore.ExportPdf(file));
    // "-raw" keeps the text in the order of the page content, and the final "-" sends it to the
    // standard output.
    const QString testo = Esegui(QStringLiteral("pdftotext"), {"-raw", file, "-"});
    // The four sections, with a break between each pair, take at least four pages, so the numbers
    // "-1-" and "-4-" must both appear.
    for (const char *atteso : {"Korvel Shop",
                               "ASSETS",
                               "TOTAL ASSETS",
                               "LIABILITIES",
                               "EXPENSES",
                               "REVENUES",
                               "VAT recoverable",
                               "4,540.00",
                               "5,330.00",
                               "Profit",
                               "50.00",
                               "73.7%",
                               "-1-",
                               "-4-"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    // Starts at -1, so the check passes only when an exit code of 0 has really been written into
    // it.
    int uscita = -1;
    const QString controllo = Esegui(QStringLiteral("qpdf"), {"--check", file}, &uscita);
    EXPECT_EQ(uscita, 0) << controllo.toStdString();
}

} // namespace
