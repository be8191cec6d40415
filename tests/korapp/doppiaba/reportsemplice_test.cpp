// The income and expense report of a file saved with the file writer, read
// back and recalculated: the internal rows, the report nodes, the style and
// the PDF in each predefined style.
#include "korapp/doppiaba/reportsemplice.h"

#include "base/services/idialoghi.h"
#include "korapp/contbase/converttocontabase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/cassamsg.h"
#include "tests/support/formatoprova.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/reportstyle/inode.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/contbase/report/stylebuilder.h"
#include "korapp/doppiaba/contcassa.h"
#include "report/documentnode.h"
#include "report/nodeattributes.h"
#include "report/nodetestvisitor.h"
#include "report/reportexportertool.h"
#include "report/virtualnode.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/report/stylesheettestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/reporttestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using contbasetest::Riga;
using reporttest::Esegui;
using reporttest::TrovaSezione;
using contbasetest::T;
using contcassatest::ImpostaRighe;
using styletest::FoglioRegistrato;

// Answers the difference question as set and counts the questions.
class Domande : public DialoghiNulli
{
public:
    bool questionMsg(const TextMsgBase &item) override
    {
        // Count and key are recorded whatever the answer, so a test can check both that a question
        // came up and which one it was.
        ++domande;
        chiavi.append(QString::fromLatin1(item.GetKey()));
        return risposta;
    }
    // With the default of false an unexpected question cancels the report, so a test that requires
    // `creato` fails instead of passing unnoticed.
    bool risposta = false;
    int domande = 0;
    QStringList chiavi;
};

// A document read back from its file; the document manager owns it.
struct DocLetto
{
    // Both pointers are borrowed: `app` is the application of `cartella`, and neither may be used
    // after TearDown hands the document back to the manager.
    KorCartella *cartella = nullptr;
    ContCassa *app = nullptr;
};

// The texts of the direct children only, in their order; deeper nodes are not visited, and a null
// node gives an empty list.
QStringList Testi(const Report::INode *nodo)
{
    QStringList testi;
    if (nodo == nullptr)
        return testi;
    for (const Report::INode *figlio : nodo->GetChildren())
        testi.append(figlio->GetText());
    return testi;
}

// Fixture in two steps: Crea builds, saves and reads back the file and prepares the options and
// the report, then Nodi runs the report. A test changes `*opzioni` between the two, because the
// report works on that same object. Crea has to come first: Nodi uses `report` without checking
// it.
class ReportSempliceProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
        // Takes the place of the handler in `amb`, so the questions of the report reach `domande`;
        // TearDown puts the other one back.
        ToolMgr::SetDialoghi(&domande);
        locale.SetFixed();
        // The expected texts, such as 1,000.00, depend on this separator and not on the settings
        // of the machine.
        locale.Settings().SetGroupSeparator(QLatin1Char(','));
    }
    void TearDown() override
    {
        // The report holds pointers to the options and to the application, so it goes first, then
        // the options, and the document last.
        report.reset();
        opzioni.reset();
        // `doc` is still null when Crea stopped before reading the file back, or when a derived
        // SetUp skipped the test.
        if (doc)
            amb.mgr.RilasciaCartella(doc->cartella, false);
        doc.reset();
        // Members are destroyed in reverse order, `domande` before `amb`; without this the tool
        // manager would be left with a pointer to a destroyed handler.
        ToolMgr::SetDialoghi(&amb.dialoghi);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // The cash-book tests' income and expense file of 2026, changed by
    // `modifica` before it is saved.
    void Crea(const std::function<void(KorCartella *)> &modifica = {})
    {
        ParametriNuovaCartella parametri(T(110, 100));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        auto *app = nuovo ? qobject_cast<ContCassa *>(nuovo->GetApplicazione()) : nullptr;
        // A fatal assertion leaves only this function, not the test that called it. That is why
        // the tests wrap the call in ASSERT_NO_FATAL_FAILURE: otherwise they would go on with a
        // null `doc` or `report`.
        ASSERT_NE(app, nullptr);
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        app->datiBaseConta.dataFine = QStringLiteral("20261231");
        contcassatest::FixtureEntrateUscite(nuovo);
        // The change comes after the standard rows and before the recalculation, so a test can
        // replace or extend those rows and the saved file already contains the result.
        if (modifica)
            modifica(nuovo);
        app->Ricalcola();
        const QString nome = QStringLiteral("semplice.ac2");
        const bool salvato = amb.Salva(nuovo, nome);
        // Released before the result of the save is checked, so that a failed save does not leave
        // the new document behind. From here on `nuovo` and `app` must not be used.
        amb.mgr.RilasciaCartella(nuovo, false);
        ASSERT_TRUE(salvato) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        KorCartella *letto = amb.Apri(nome);
        ASSERT_NE(letto, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        doc = std::make_unique<DocLetto>();
        doc->cartella = letto;
        // The cast gives null if the file came back with another kind of application, which the
        // next check turns into a failure.
        doc->app = qobject_cast<ContCassa *>(letto->GetApplicazione());
        ASSERT_NE(doc->app, nullptr);
        // The report is tested on figures computed from the rows that were read, not on those of
        // the document that wrote them.
        doc->app->Ricalcola();
        opzioni = std::make_unique<ReportSempliceOpzioni>(letto);
        // The report gets a plain pointer to the options: what a test sets in them later, but
        // before Nodi, takes effect.
        report = std::make_unique<ReportSemplice>(doc->app, opzioni.get());
    }

    // The test markers of the report body, one line each.
    QStringList Nodi()
    {
        // A new document and a new sheet for each run, so nothing of an earlier run adds up. Node
        // and rule pointers taken from the run before are invalid after this.
        documento = std::make_unique<Report::DocumentNode>();
        sheet = std::make_unique<FoglioRegistrato>();
        creato = report->CreaReport(documento.get(), sheet.get());
        Report::NodeTestVisitor visitatore;
        // The nodes are collected also when the report was not created; the caller looks at
        // `creato` to tell the two cases apart.
        documento->Accept(&visitatore);
        return visitatore.GetResult().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Registered first, so that the file reader finds the applications.
    contdoppiatest::ApplicazioniRegistrate m_applicazioni;
    // Declared before the documents and reports that depend on it, and therefore destroyed after
    // them.
    journaltest::AmbienteFile amb;
    ImpostazioniBase m_impostazioni;
    InternationalSettingsScope locale;
    Domande domande;
    std::unique_ptr<DocLetto> doc;
    std::unique_ptr<ReportSempliceOpzioni> opzioni;
    std::unique_ptr<ReportSemplice> report;
    // Kept after Nodi returns, because the tests still look into the nodes and rules and the PDF
    // tests export them.
    std::unique_ptr<Report::DocumentNode> documento;
    std::unique_ptr<FoglioRegistrato> sheet;
    bool creato = false;
};

TEST_F(ReportSempliceProva, accounts_and_categories_of_the_file)
{
    ASSERT_NO_FATAL_FAILURE(Crea());
    const QStringList nodi = Nodi();
    ASSERT_TRUE(creato);
    // Percentages are shares of the total of their own column: 500.00 of 1,500.00 is 33.3 and
    // 1,000.00 of 1,680.00 is 59.5. The estate grows by 1,680.00 - 1,500.00 = 180.00, the same as
    // the profit of 300.00 - 120.00.
    for (const char *atteso :
         {"accounts_acc_1000 amount1 500.00",   "accounts_acc_1000 perc1 33.3",
          "accounts_acc_1000 amount2 1,000.00", "accounts_acc_1000 perc2 59.5",
          "accounts_acc_1020 amount1 1,000.00", "accounts_acc_1020 perc1 66.7",
          "accounts_acc_1020 amount2 680.00",   "accounts_acc_1020 perc2 40.5",
          "accounts_tot_3 descr Total",         "accounts_tot_3 amount1 1,500.00",
          "accounts_tot_3 amount2 1,680.00",    "accounts_tot_4 descr Estate increase",
          "accounts_tot_4 amount2 180.00",      "categories_acc_3000 amount1 300.00",
          "categories_acc_3000 amount2 -.-",    "categories_acc_4000 amount2 120.00",
          "categories_tot_4 descr Profit",      "categories_tot_4 amount2 180.00",
          "categories_tot_3 budget -.-",        "categories_tot_3 previous -.-"})
        EXPECT_TRUE(nodi.contains(QLatin1String(atteso)))
            << atteso << "\n"
            << nodi.join(QLatin1Char('\n')).toStdString();
    // Both sides give 180.00, so there is no difference row, no question and an empty difference.
    EXPECT_EQ(nodi.filter(QStringLiteral("tot_5")), QStringList());
    EXPECT_EQ(domande.domande, 0);
    EXPECT_EQ(report->GetDifferenza(), QString());
    EXPECT_EQ(report->GetIdSerie(), 1);
    // The columns of series 1 start at 25000 and the balance is the fourth of them, 25003. A
    // series number the report does not have gives -1, not a column computed from it.
    EXPECT_EQ(report->ColonnaSerie(1), 25000);
    EXPECT_EQ(report->ColonnaSaldo(), 25003);
    EXPECT_EQ(report->ColonnaSerie(2), -1);

    // The default options hide what they leave off, in the style of key 2.
    for (const char *colonna : {"col.accountnr", "col.percentage", "col.budget", "col.previous"})
        EXPECT_EQ(styletest::Valore(sheet->Regola(QLatin1String(colonna)), "display"), "none")
            << colonna;
    // Page header and footer are hidden too, as this test sets neither heading texts nor page
    // numbers.
    EXPECT_EQ(styletest::Valore(sheet->Regola("phead", 50), "display"), "none");
    EXPECT_EQ(styletest::Valore(sheet->Regola("pfoot", 50), "display"), "none");
    EXPECT_NE(sheet->Regola("thead td.thead-firstrow"), nullptr);
    // With "auto" the report asks for portrait pages.
    EXPECT_EQ(styletest::Valore(sheet->Regola("@page", 50), "size"), "portrait");

    // A second run starts afresh.
    EXPECT_EQ(Nodi(), nodi);
}

// One case of the difference check: `conCategorie` and `risposta` are the input, the fields after
// them the expected outcome.
struct CasoDifferenza
{
    // Becomes part of the test name, so it may hold only letters, digits and underscores and must
    // differ from case to case.
    const char *nome;
    bool conCategorie; // the transactions keep their categories
    bool risposta;
    bool creato;
    // The number of questions expected, 0 or 1; more than one would mean that the report asks
    // again within a single run.
    int domande;
    // Empty both when the report is cancelled and when there is nothing to report; `creato`
    // separates the two.
    const char *differenza;
};

// Adds the parameter to the existing fixture, so these cases share Crea, Nodi and TearDown with
// the plain tests.
class ReportSempliceDifferenza : public ReportSempliceProva,
                                 public ::testing::WithParamInterface<CasoDifferenza>
{};

// One more income of 50.00 on the cash account without a category: the
// estate grows by 50.00 more than the profit.
TEST_P(ReportSempliceDifferenza, the_question_and_the_difference_row)
{
    const CasoDifferenza &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Crea([&c](KorCartella *documento) {
        // The row has a date, an amount and the account 1000, but no field 1350, the category. The
        // estate then grows by 230.00 against a profit of 180.00, which leaves the 50.00 expected
        // below.
        contbasetest::Aggiungi(documento,
                               ContBase::ID_TAB_MOVIMENTI,
                               Riga({{1010, "20260108"}, {1351, "50.00"}, {1357, "1000"}}));
        if (!c.conCategorie) {
            // Field 1350 is taken out of all the transactions, those of the standard file
            // included. The two sides still disagree, but with no category in use the report
            // neither asks nor prints a difference.
            RigaList &righe = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
                                  ->GetRigaList(RigaList::IdListaBase);
            for (int r = 0; r < righe.Count(); ++r)
                righe.CampoDatiRemove(r, 1350);
        }
    }));
    // Has to be set before Nodi, since the question is asked while the report is being created.
    domande.risposta = c.risposta;
    const QStringList nodi = Nodi();
    EXPECT_EQ(creato, c.creato);
    EXPECT_EQ(domande.domande, c.domande);
    if (c.domande > 0) {
        EXPECT_EQ(domande.chiavi, QStringList({"REP_MESS_ERR_DIFFUTILE"}));
    }
    // A cancelled run leaves this empty as well, although the 50.00 were what raised the question.
    EXPECT_EQ(report->GetDifferenza(), QString::fromUtf8(c.differenza));
    if (!c.creato) {
        // Nothing is written, not even the page header and footer.
        EXPECT_TRUE(documento->GetChildren().isEmpty());
        EXPECT_TRUE(documento->GetHeader()->GetChildren().isEmpty());
        EXPECT_TRUE(documento->GetFooter()->GetChildren().isEmpty());
        // No style rule was registered either: the answer comes before anything is written to the
        // sheet.
        EXPECT_TRUE(sheet->ordine.empty());
        return;
    }
    const Report::INode *riga = TrovaSezione(documento.get(), QStringLiteral("tot_5"));
    // The report was created but expects no difference, so the row must be missing altogether and
    // not merely show zero.
    if (*c.differenza == '\0') {
        EXPECT_EQ(riga, nullptr);
        return;
    }
    ASSERT_NE(riga, nullptr);
    // `riga` points to a const node; the cast is there for the call to GetClasses, whose result is
    // only read.
    EXPECT_TRUE(const_cast<Report::INode *>(riga)->GetClasses().contains("should-be-zero"));
    EXPECT_TRUE(nodi.contains(QStringLiteral("categories_tot_5 descr Difference (Error)")))
        << nodi.join(QLatin1Char('\n')).toStdString();
    // The amount stands in the second column, beside the closing figures, not in the opening one.
    EXPECT_TRUE(nodi.contains(QStringLiteral("categories_tot_5 amount2 50.00")));
}

const CasoDifferenza kDifferenze[] = {
    {"cancel_writes_nothing", true, false, false, 1, ""},
    {"ok_prints_the_difference", true, true, true, 1, "50.00"},
    {"no_transaction_with_a_category_asks_nothing", false, false, true, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportSempliceDifferenza,
                         ::testing::ValuesIn(kDifferenze),
                         korvel::NomiCasi(&CasoDifferenza::nome));

// A PDF writer that takes every page; the export's own checks decide.
class ScrittorePagine : public ConverterToBase
{
public:
    using ConverterToBase::ConverterToBase;
    // Accepting the page whatever it holds means that this step cannot be what makes the export
    // fail below.
    bool ImpostaPagina(Report::DocumentNode *, const Report::CssStyleSheet *) override
    {
        return true;
    }
};

// An export whose income and expense report is not built (the difference
// question answered no) fails with the report's message.
TEST_F(ReportSempliceProva, an_export_whose_report_is_not_built_fails_with_its_message)
{
    // The same uncategorised income of 50.00 as in the difference cases, so that the export runs
    // into the question.
    ASSERT_NO_FATAL_FAILURE(Crea([](KorCartella *documento) {
        contbasetest::Aggiungi(documento,
                               ContBase::ID_TAB_MOVIMENTI,
                               Riga({{1010, "20260108"}, {1351, "50.00"}, {1357, "1000"}}));
    }));
    const FormatoProva pdf(ConvertTo_Parametri::FORMATO_PDF, [](const ConvertTo_Parametri &p) {
        return std::make_unique<ScrittorePagine>(p);
    });
    using P = ConvertTo_Parametri_ContaBase;
    domande.risposta = false;
    // Drops what creating, saving and reading the file may have reported, because the list is
    // compared as a whole at the end.
    amb.msgMgr.ClearList();
    ConvertToContaBase convertitore(doc->cartella, ConvertTo_Parametri::FORMATO_PDF);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    // All items are switched off before one is switched on, so the export has this report alone to
    // build and asks its question once.
    parametri.SetPrintTutti(false);
    parametri.SetItemPrint(P::ID_ITEM_BILANCIO1, true);
    ASSERT_TRUE(parametri.IsItemPrint(P::ID_ITEM_BILANCIO1));
    // Crea has already recalculated the document that was read.
    parametri.ricalcolaTutto = false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(convertitore.Esegui(buffer));
    EXPECT_EQ(domande.domande, 1);
    // Comparing the whole list checks that the message appears exactly once and that no second,
    // more general one follows it.
    EXPECT_EQ(amb.Messaggi(),
              QStringList{CassaMsg(CassaMsg::REP_MESS_ERR_DIFFUTILE).GetTextProgramma()});
}

// Opening amounts of 10.00 and -9.50 (a total of 0.50), a cost centre and a
// segment in the accounts, an expense of 150.00 on a third category, and a
// specified period.
TEST_F(ReportSempliceProva, expenses_overflowing_percentages_and_a_specified_period)
{
    ASSERT_NO_FATAL_FAILURE(Crea([](KorCartella *documento) {
        // The total of 0.50 is made small on purpose: 10.00 is 2000 % of it and prints as ****,
        // while -9.50 is -1900 % and still prints as a number.
        ImpostaRighe(documento->GetDataUnit(ContBase::ID_TAB_CONTI),
                     {Riga({{1011, "1000"}, {1012, "Cash"}, {1024, "10.00"}}),
                      Riga({{1011, "1020"}, {1012, "Bank"}, {1024, "-9.50"}}),
                      Riga({{1011, ".P1"}, {1012, "Project"}}),
                      Riga({{1011, ":A"}, {1012, "Shop"}})});
        contbasetest::Aggiungi(documento,
                               ContBase::ID_TAB_CATEGORIE,
                               Riga({{1011, "4100"}, {1012, "Insurance"}, {1037, "99.00"}}));
        // The expense lowers account 1000 and the profit by the same 150.00, so the two sides
        // still agree and no question is expected.
        contbasetest::Aggiungi(
            documento,
            ContBase::ID_TAB_MOVIMENTI,
            Riga({{1010, "20260109"}, {1352, "150.00"}, {1357, "1000"}, {1350, "4100"}}));
    }));
    opzioni->conPercentuali = true;
    opzioni->conSaldiAZero = true;
    // Budget and previous year are switched on to show that a specified period overrides them; the
    // checks at the end find both columns hidden.
    opzioni->conBudget = true;
    opzioni->conSaldoPrecedente = true;
    opzioni->csIntestazione4 = QStringLiteral("Year 2026");
    // Each heading is set in two wordings. With a period the ones ending in Periodo are used, as
    // "First quarter" and "Begin of quarter" show below.
    opzioni->csIntestazione4Periodo = QStringLiteral("First quarter");
    opzioni->csInt_Conti_Importo1 = QStringLiteral("Begin");
    opzioni->csInt_Conti_Importo1Periodo = QStringLiteral("Begin of quarter");
    opzioni->periodo.ImpostaPeriodo(QStringLiteral("20260101"), QStringLiteral("20260331"));
    const QStringList nodi = Nodi();
    ASSERT_TRUE(creato);
    const std::string tutti = nodi.join(QLatin1Char('\n')).toStdString();
    for (const char *atteso : {"categories_acc_4100 amount1 -.-",
                               "categories_acc_4100 amount2 150.00",
                               "accounts_acc_1000 perc1 ****",
                               "accounts_acc_1020 perc1 -1900.0",
                               "accounts_header amount1 Begin of quarter"})
        EXPECT_TRUE(nodi.contains(QLatin1String(atteso))) << atteso << "\n" << tutti;
    // The cost centre and the segment stand in the accounts table but must not become rows of the
    // report.
    EXPECT_TRUE(nodi.filter(QStringLiteral(".P1")).isEmpty()) << tutti;
    EXPECT_TRUE(nodi.filter(QStringLiteral(":A")).isEmpty()) << tutti;
    EXPECT_EQ(domande.domande, 0);
    // With a period the budget and the previous year are hidden all the same.
    EXPECT_EQ(styletest::Valore(sheet->Regola("col.budget"), "display"), "none");
    EXPECT_EQ(styletest::Valore(sheet->Regola("col.previous"), "display"), "none");
    // A column that is shown has no rule at all, so the lookup gives null; a hidden one has a rule
    // with display none.
    EXPECT_EQ(sheet->Regola("col.percentage"), nullptr);
    EXPECT_EQ(Testi(documento->GetHeader()), QStringList({"First quarter"}));
}

// The report written as PDF and read back with the poppler tools.
class ReportSemplicePdf : public ReportSempliceProva
{
protected:
    void SetUp() override
    {
        // Runs before the check of the programs because TearDown runs for a skipped test too and
        // undoes what this call has set.
        ReportSempliceProva::SetUp();
        for (const char *programma : {"pdftotext", "pdftoppm", "qpdf"})
            if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
                GTEST_SKIP() << programma << " is not installed";
        ASSERT_TRUE(cartella.isValid());
    }

    // Runs the report again with the options as they are now and writes it to a file of that name
    // in the temporary folder. It replaces `documento` and `sheet`. The checks are EXPECT because
    // a fatal assertion cannot be used in a function that returns a value.
    QString Esporta(const QString &nome)
    {
        Nodi();
        EXPECT_TRUE(creato);
        const QString file = cartella.filePath(nome + QStringLiteral(".pdf"));
        Report::ReportExporterTool esportatore(documento.get(), sheet.get(), nullptr);
        EXPECT_TRUE(esportatore.ExportPdf(file));
        return file;
    }

    // The X characters are replaced by a unique ending, so tests running at the same time do not
    // share files; the folder is removed together with the fixture.
    QTemporaryDir cartella{TestEnvironment::TempFolder() + QStringLiteral("/semplice-XXXXXX")};
};

TEST_F(ReportSemplicePdf, labels_amounts_and_page_numbers)
{
    ASSERT_NO_FATAL_FAILURE(Crea());
    opzioni->csIntestazione1 = QStringLiteral("Korvel Club");
    opzioni->conNumeriPagina = true;
    const QString file = Esporta(QStringLiteral("testo"));
    // The final "-" sends the text to standard output, where Esegui picks it up, instead of to a
    // file.
    const QString testo = Esegui(QStringLiteral("pdftotext"), {"-raw", file, "-"});
    for (const char *atteso : {"Korvel Club",
                               "Estate",
                               "Operating result",
                               "Income",
                               "Expenses",
                               "Cash",
                               "Bank",
                               "Sales",
                               "Rent",
                               "1,000.00",
                               "1,680.00",
                               "Estate increase",
                               "Profit",
                               "180.00",
                               "-1-"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    // Starts at a value other than 0, so a run that never sets it cannot pass for a successful
    // check.
    int uscita = -1;
    const QString controllo = Esegui(QStringLiteral("qpdf"), {"--check", file}, &uscita);
    EXPECT_EQ(uscita, 0) << controllo.toStdString();
}

// Pixels of the line through the middle of the first word, in page 1 rendered
// at 50 dpi, within a small tolerance of the colour.
struct Pagina
{
    // Page 1 at 50 dpi; the pixel positions computed below are valid for that resolution alone.
    QImage immagine;
    // The words of the same page with their boxes as pdftotext writes them: in points, 72 to the
    // inch, counted from the top left corner.
    QString bbox;

    // The vertical middle of the first occurrence of the word, in pixels.
    int RigaDi(const QString &parola) const
    {
        // The word is escaped and must fill the whole element, so "Total" does not match inside a
        // longer word.
        const QRegularExpression re(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" "
                                                   "xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">")
                                    + QRegularExpression::escape(parola)
                                    + QStringLiteral("</word>"));
        const QRegularExpressionMatch m = re.match(bbox);
        if (!m.hasMatch())
            return -1;
        return int((m.captured(1).toDouble() + m.captured(2).toDouble()) / 2 * 50 / 72);
    }
    // The horizontal pixel spans of the words that the line crosses, one pixel
    // wider each side: the smoothed edges of coloured letters come near light tints.
    std::vector<std::pair<int, int>> ParoleSu(int y) const
    {
        static const QRegularExpression re(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                           "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"));
        std::vector<std::pair<int, int>> parole;
        for (auto it = re.globalMatch(bbox); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double scala = 50.0 / 72;
            if (m.captured(2).toDouble() * scala <= y + 1 && m.captured(4).toDouble() * scala >= y)
                parole.emplace_back(int(m.captured(1).toDouble() * scala) - 1,
                                    int(m.captured(3).toDouble() * scala) + 1);
        }
        return parole;
    }
    // Counts the matching pixels of lines y0 to y1, both included and cut to the image. With
    // `fuoriParole` the columns covered by a word on that line are left out, which leaves the
    // background.
    int Conta(const QColor &colore, int y0, int y1, bool fuoriParole = false) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y <= std::min(immagine.height() - 1, y1); ++y) {
            const auto parole = fuoriParole ? ParoleSu(y) : std::vector<std::pair<int, int>>();
            for (int x = 0; x < immagine.width(); ++x) {
                // Without `fuoriParole` the list is empty, any_of gives false and no pixel is
                // skipped.
                if (std::any_of(parole.begin(), parole.end(), [x](const std::pair<int, int> &p) {
                        return x >= p.first && x <= p.second;
                    }))
                    continue;
                const QColor p = immagine.pixelColor(x, y);
                // Each channel may differ by up to 4: a red of 0xE0, 224, accepts 220 to 228.
                if (std::abs(p.red() - colore.red()) <= 4
                    && std::abs(p.green() - colore.green()) <= 4
                    && std::abs(p.blue() - colore.blue()) <= 4)
                    ++n;
            }
        }
        return n;
    }
    int ContaRiga(const QColor &colore, const QString &parola, bool fuoriParole = false) const
    {
        const int y = RigaDi(parola);
        // The -1 for a word that is not on the page fails the checks for more than 20 pixels and
        // also those for exactly 0, so a missing word cannot look like a missing background.
        return y < 0 ? -1 : Conta(colore, y, y, fuoriParole);
    }
    // The end lies one line past the image, which Conta cuts back.
    int ContaPagina(const QColor &colore) const { return Conta(colore, 0, immagine.height()); }
    bool SoloGrigi() const
    {
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor p = immagine.pixelColor(x, y);
                // Grey means nearly equal channels. The light blue looked for below, 0xE0 0xEF
                // 0xF6, already differs by 15 between red and green and would be found.
                if (std::abs(p.red() - p.green()) > 6 || std::abs(p.green() - p.blue()) > 6)
                    return false;
            }
        return true;
    }
};

TEST_F(ReportSemplicePdf, every_style_paints_its_own_page)
{
    ASSERT_NO_FATAL_FAILURE(Crea());
    struct Caso
    {
        int stile;
        const char *opzioni;
    };
    // The checks below refer to these cases by position: 0 to 5 are the styles of the same number,
    // 6 is style 5 without backgrounds.
    const Caso casi[] = {
        {0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {5, "-nobackground"}};
    std::vector<Pagina> pagine;
    for (const Caso &c : casi) {
        // One options object serves all the cases, so style and builder options are both set again
        // on each pass.
        opzioni->parametriStile.stileSelezionato = c.stile;
        opzioni->parametriStile.GetStyleBuilder()->setParameterValue(StyleBuilder::OPTIONS,
                                                                     QLatin1String(c.opzioni));
        // The added "n" keeps the second export of style 5 from overwriting the first.
        const QString nome = QStringLiteral("stile%1%2").arg(c.stile).arg(*c.opzioni ? "n" : "");
        const QString file = Esporta(nome);
        const QString radice = cartella.filePath(nome);
        int uscita = -1;
        // The 50 dpi have to match the factor 50 / 72 in Pagina. With -singlefile the image is
        // named after `radice` without a page number, which is the name loaded below.
        Esegui(QStringLiteral("pdftoppm"),
               {"-r", "50", "-png", "-f", "1", "-l", "1", "-singlefile", file, radice},
               &uscita);
        ASSERT_EQ(uscita, 0);
        Pagina pagina;
        ASSERT_TRUE(pagina.immagine.load(radice + QStringLiteral(".png")));
        // QImage also compares the format, so one common format makes the comparison at the end
        // depend on the pixels.
        pagina.immagine = pagina.immagine.convertToFormat(QImage::Format_RGB32);
        pagina.bbox =
            Esegui(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", file, "-"});
        pagine.push_back(pagina);
    }
    const QColor azzurro(0xE0, 0xEF, 0xF6);
    EXPECT_TRUE(pagine[0].SoloGrigi());
    EXPECT_TRUE(pagine[3].SoloGrigi());
    // Letters are left out here, so the pixels counted are those of the background behind the
    // header row.
    EXPECT_GT(pagine[1].ContaRiga(azzurro, QStringLiteral("Estate"), true), 20);
    EXPECT_GT(pagine[2].ContaRiga(azzurro, QStringLiteral("Total")), 20);
    // The header row has no background; its blue letters are left out.
    EXPECT_EQ(pagine[2].ContaRiga(azzurro, QStringLiteral("Estate"), true), 0);
    EXPECT_GT(pagine[4].ContaRiga(QColor(0xD5, 0xDD, 0xF3), QStringLiteral("Estate")), 20);
    EXPECT_GT(pagine[5].ContaRiga(QColor(0xFF, 0xFF, 0xCC), QStringLiteral("Cash")), 20);
    // The first colour is the one found on the "Cash" row of the same style in case 5, so a count
    // of 0 over the whole page shows the effect of the option.
    EXPECT_EQ(pagine[6].ContaPagina(QColor(0xFF, 0xFF, 0xCC)), 0);
    EXPECT_EQ(pagine[6].ContaPagina(QColor(0xE3, 0xDD, 0xC3)), 0);
    for (size_t i = 0; i < pagine.size(); ++i)
        for (size_t j = i + 1; j < pagine.size(); ++j)
            EXPECT_NE(pagine[i].immagine, pagine[j].immagine) << i << " " << j;
}

} // namespace
