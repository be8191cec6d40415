// The option pages end to end: files saved with the file writer, the pages in
// a page dialog over the real record, driven with clicks and keys, then the
// report builders, their PDF read back with the poppler tools.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/doppiaba/accountingreportcassa.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsemplice.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/reporttestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportdialogs/tabcontcassaprospetto.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampaallegati.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampacolonnedefault.h"
#include "ui/korapp/reportdialogs/tabreportsemplice.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <map>
#include <memory>
#include <vector>

namespace {

using journaltest::Campi;
using korvel::GuidaModale;
using reporttest::Esegui;

// One value for the options and the report of the balance by groups, so that both are created with
// the same flags.
constexpr int kFlags = 24000;

// Both programs are needed, one for the text and one for the pixels, so a single missing one is
// enough to skip the tests.
bool StrumentiPdf()
{
    for (const char *programma : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
            return false;
    return true;
}

// The PDF of the report document, and its text with single blanks.
QString Pdf(Report::DocumentNode *documento, Report::CssStyleSheet *foglio, const QString &file)
{
    Report::ReportExporterTool esportatore(documento, foglio, nullptr);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(esportatore.ExportPdf(file));
    // "-layout" keeps the cells of a table row on one line and "-" sends the text to standard
    // output. Runs of blanks shrink to one so that a match does not depend on column widths; line
    // ends stay, as the pattern takes blanks alone.
    return Esegui(QStringLiteral("pdftotext"), {"-layout", file, "-"})
        .replace(QRegularExpression(QStringLiteral("[ ]+")), QStringLiteral(" "));
}

// Pixels of the first page, rendered at 40 dpi, that are plainly red.
int PixelRossi(const QString &file)
{
    // With "-singlefile" the tool adds no page number, so the image is "pagina.png" beside the
    // PDF. A second call in the same folder overwrites it.
    const QString base = QFileInfo(file).absolutePath() + QStringLiteral("/pagina");
    Esegui(QStringLiteral("pdftoppm"),
           {"-r", "40", "-f", "1", "-l", "1", "-png", "-singlefile", file, base});
    // If the image cannot be loaded its size is zero, the loops do not run and the result is 0,
    // next to the failed check.
    const QImage immagine(base + QStringLiteral(".png"));
    EXPECT_FALSE(immagine.isNull());
    int rossi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            // Pure red (255, 0, 0) counts; a pink blend at the edge of a letter such as (255, 128,
            // 128) does not, because its green and blue are not below 60.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++rossi;
        }
    return rossi;
}

// Sorts the accounts of the chart by class under the four parts, each with
// its group, and the result groups "BS" and "PL".
void ConSezioniEGruppi(KorCartella *documento)
{
    KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    // The accounts are copied out by class before the table is rewritten; within a class they keep
    // the order they had.
    std::map<int, std::vector<TipoRiga>> perClasse;
    for (int r = 0; r < conti->GetRighe().Count(); ++r) {
        TipoRiga riga = conti->GetRighe().At(r);
        const int classe = riga.CampoDatiGetString(1013).toInt();
        // Rows with an empty cell 1011 and rows of another class are left out, so the headers and
        // totals already in the chart disappear. A class cell that is empty or no number converts
        // to 0 and is left out too.
        if (classe < 1 || classe > 4 || riga.CampoDatiGetString(1011).isEmpty())
            continue;
        // The account's group is the class number as text. It has to match cell 1010 of the
        // "Total" row written below: an account of class 2 gets "2" and is summed in the row whose
        // 1010 is "2".
        riga.CampoDatiSetString(1014, QString::number(classe));
        perClasse[classe].push_back(riga);
    }
    RigaList righe;
    // The list starts from nothing instead of from a copy, so it has to be given the id of the
    // base list before it is handed to the table.
    righe.idLista = RigaList::IdListaBase;
    const auto aggiungi = [&righe](const Campi &campi) {
        righe.AppendRiga(journaltest::Riga(campi), true);
    };
    const char *sezioni[] = {"1", "2", "3", "4"};
    const char *titoli[] = {"Assets", "Liabilities", "Expenses", "Revenue"};
    // For each class: the section row, its accounts, then its total. A class without accounts
    // still gets its section and total, since the map then returns an empty vector.
    for (int classe = 1; classe <= 4; ++classe) {
        aggiungi({{4, sezioni[classe - 1]}, {1012, titoli[classe - 1]}});
        for (const TipoRiga &riga : perClasse[classe])
            righe.AppendRiga(riga, true);
        // The totals point on to a result group: 1 and 2 to "BS", 3 and 4 to "PL". The row for
        // "BS" follows class 2 and the one for "PL" follows class 4, so each result stands below
        // the totals it sums.
        aggiungi({{1010, sezioni[classe - 1]}, {1012, "Total"}, {1014, classe <= 2 ? "BS" : "PL"}});
        if (classe == 2)
            aggiungi({{1010, "BS"}, {1012, "Balance result"}});
        if (classe == 4)
            aggiungi({{1010, "PL"}, {1012, "P&L result"}});
    }
    // This replaces the chart as a whole; rows not collected above are gone from the document.
    conti->SetRighe(righe);
}

// Common path of the tests: build a document, save and reopen it, set the options on the pages,
// press OK, then give the same options to the report and check what it produced.
class ReportPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a machine without the tools reports
        // a skipped test, not a failed one.
        if (!StrumentiPdf())
            GTEST_SKIP() << "the poppler tools are not installed";
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // The fixed settings come first and the separator is then changed on top of them. The
        // amounts are matched as printed, for example "1,400.00", so they must not depend on the
        // machine's own locale.
        locale.SetFixed();
        locale.Settings().SetGroupSeparator(QLatin1Char(','));
    }
    // The tool manager was given the address of a member of this fixture, so the pointer is
    // cleared before that member is destroyed.
    void TearDown() override { ToolMgr::SetImpostazioniBase(nullptr); }

    // Saves the document, reads the file again and recalculates what was read.
    KorCartella *SalvaEApri(KorCartella *nuovo, const QString &nome)
    {
        // Calculated once so that the saved file holds finished figures, and again after reading,
        // so that the report rests on what came back from the file.
        nuovo->GetApplicazione()->Ricalcola();
        EXPECT_TRUE(amb.Salva(nuovo, nome)) << amb.Messaggi().join('\n').toStdString();
        KorCartella *letto = amb.Apri(nome);
        // The function returns a value and cannot use ASSERT. On failure it records the error and
        // returns null, and the callers stop there with their own ASSERT_NE.
        EXPECT_NE(letto, nullptr);
        if (letto)
            letto->GetApplicazione()->Ricalcola();
        return letto;
    }
    // A new income and expense file (110.100) or cash book (130.100) of 2026.
    KorCartella *NuovaCassa(int numero)
    {
        // The number 100 gives a file of type 110; another number gives type 130.
        ParametriNuovaCartella parametri(contbasetest::T(numero == 100 ? 110 : 130, 100));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        // The cast is null both when no document was created and when its application is of
        // another class, so one check covers both cases.
        auto *app = nuovo ? qobject_cast<ContCassa *>(nuovo->GetApplicazione()) : nullptr;
        EXPECT_NE(app, nullptr);
        if (!app)
            return nullptr;
        // Two decimals, halves rounded up, set on the document so that the amounts in the report
        // have a known form.
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // The accounting year is fixed to 2026, the year of the period limits and of the sale that
        // the statement test adds.
        app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        app->datiBaseConta.dataFine = QStringLiteral("20261231");
        return nuovo;
    }
    template<typename T = QCheckBox>
    T *W(const char *nome)
    {
        return ospite->findChild<T *>(QLatin1String(nome));
    }
    // Besides pressing the button it checks that the dialog was accepted, so a page that refuses
    // its data fails here and not later in the report.
    void Ok()
    {
        ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(ospite->result(), QDialog::Accepted);
    }

    contdoppiatest::ApplicazioniRegistrate applicazioni;
    journaltest::AmbienteFile amb;
    dlgtest::Risponditori risponditori;
    ImpostazioniBase impostazioni;
    InternationalSettingsScope locale;
    std::unique_ptr<paginetest::Ospite> ospite;
};

TEST_F(ReportPdf, BalanceByGroupsWithPreviousYearForeignCurrencyColourAndAttachment)
{
    // The document belongs to this test through the unique_ptr; the helpers get a plain pointer.
    // The groups are added before saving, so they are also read back from the file.
    std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
    ConSezioniEGruppi(nuovo.get());
    KorCartella *letto = SalvaEApri(nuovo.get(), QStringLiteral("duedivise.ac2"));
    ASSERT_NE(letto, nullptr);
    auto *app = qobject_cast<ContDoppia *>(letto->GetApplicazione());
    ASSERT_NE(app, nullptr);
    ReportBilancioPerGruppi_Parametri opzioni(app, kFlags);
    // The page edits an existing column list, so the list is filled before the page is created.
    opzioni.parametriColonne.listaColonne =
        ListaColonneReport::ColonneIniziali(false, false, letto->GetLangModule());

    ospite = std::make_unique<paginetest::Ospite>();
    ospite->AggiungiTab(new TabDoppiabaseStampaColonneDefault(app, &opzioni, ospite.get()));
    // This page gets the address of the key list inside the same options, so the attachment chosen
    // here reaches the report without a copy step.
    ospite->AggiungiTab(new TabDoppiabaseStampaAllegati(app, &opzioni.mapAllegati, ospite.get()));
    ospite->show();
    dlgtest::Spunta(W("bsPrevYearCheckBox"));
    dlgtest::Spunta(W("bsForeignCurCheckBox"));

    // "Advanced...": the "Current" row's colours, its background red.
    const QString corrente = ColonnaReport::CreaColonnaPredefinita(
                                 QStringLiteral("ACTUAL"), QStringLiteral("BALANCE"), nullptr, true)
                                 .nomeColonna;
    // The three steps belong to dialogs opened one from inside the other: column list, column
    // properties, colour. They are queued in the order of opening, and the second runs while the
    // first is still waiting for its click to return.
    GuidaModale guida;
    guida.Aggiungi([&](QWidget *elenco) {
        auto *tabella = elenco->findChild<QTableView *>(QStringLiteral("tableViewColumns"));
        ASSERT_NE(tabella, nullptr);
        int riga = -1;
        // The name is compared by its end, so text in front of it in the cell does no harm. If no
        // row matches, riga stays -1 and the check below stops the step.
        for (int i = 0; i < tabella->model()->rowCount(); ++i)
            if (tabella->model()->index(i, 0).data().toString().endsWith(corrente))
                riga = i;
        ASSERT_GE(riga, 0);
        // Item positions are given relative to the viewport, so the click is sent to the viewport
        // and not to the table. The click chooses the row and the cell that the edit button then
        // works on.
        const QRect cella = tabella->visualRect(tabella->model()->index(riga, 2));
        QTest::mouseClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
        QTest::mouseClick(elenco->findChild<QPushButton *>(QStringLiteral("pushButtonEditColumn")),
                          Qt::LeftButton);
        // Reached after the properties dialog has closed, so the list is confirmed with the new
        // colour already in it.
        elenco->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    guida.Aggiungi([](QWidget *proprieta) {
        QTest::mouseClick(
            proprieta->findChild<QPushButton *>(QStringLiteral("backgroundColorPushButton")),
            Qt::LeftButton);
        proprieta->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    guida.Aggiungi([](QWidget *modale) {
        // The cast finds the dialog when it is Qt's own widget and the modal window itself; the
        // check stops the step if something else has opened.
        auto *colore = qobject_cast<QColorDialog *>(modale);
        ASSERT_NE(colore, nullptr);
        colore->setCurrentColor(Qt::red);
        colore->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(W<QPushButton>("bsMoreOptionsPushButton"), Qt::LeftButton);
    EXPECT_EQ(guida.Rimasti(), 0);

    // An attachment written in the text editor.
    ospite->GetTabWidget()->setCurrentIndex(1);
    // The same guide is used again: its first three steps are used up, so this one is next for the
    // editor that the add button opens.
    guida.Aggiungi([](QWidget *modale) {
        auto *editor = modale->findChild<QTextEdit *>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("Signed by the board"));
        modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(W<QPushButton>("addButton"), Qt::LeftButton);
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);
    Ok();
    ASSERT_EQ(opzioni.mapAllegati, QStringList({"attachment_1"}));

    // The report gets the very options object the pages have edited; nothing is copied or set by
    // hand in between.
    ReportSezioniDoppiaGruppi report(app, &opzioni, kFlags);
    report.Aggiorna();
    Report::DocumentNode documento;
    Report::CssStyleSheet foglio;
    // Fills both the document and the style sheet. Pdf needs the pair, since the background colour
    // has to get from the column options into the PDF.
    ASSERT_TRUE(report.CreaReport(&documento, &foglio, QMarginsF()));
    const QString file = amb.Percorso(QStringLiteral("gruppi.pdf"));
    const QString testo = Pdf(&documento, &foglio, file);
    // The previous year's column is headed by its end date.
    for (const char *atteso : {"31.12.2025", "Acc. CY", "GBP", "1,400.00", "Signed by the board"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    // At 40 dpi a pixel is about 0.64 mm wide, so 50 pixels are roughly 20 square millimetres:
    // more than a few stray dots, but far less than a coloured column needs.
    EXPECT_GT(PixelRossi(file), 50);
}

// Follows a period from the page to the printed statement: entries after the quarter and the
// header for the whole year must both stay out of the PDF.
TEST_F(ReportPdf, EnhancedStatementOfTheFirstQuarter)
{
    KorCartella *nuovo = NuovaCassa(100);
    ASSERT_NE(nuovo, nullptr);
    contcassatest::FixtureEntrateUscite(nuovo);
    // A sale after the quarter, outside the report.
    contbasetest::Aggiungi(
        nuovo,
        ContBase::ID_TAB_MOVIMENTI,
        journaltest::Riga({{1010, "20260510"}, {1351, "777.00"}, {1357, "1000"}, {1350, "3000"}}));
    KorCartella *letto = SalvaEApri(nuovo, QStringLiteral("semplice.ac2"));
    ASSERT_NE(letto, nullptr);
    auto *app = qobject_cast<ContCassa *>(letto->GetApplicazione());
    ASSERT_NE(app, nullptr);
    ReportSempliceOpzioni opzioni(letto);
    // The header used when no period is chosen. The last check expects it to be missing from the
    // PDF, because the quarter puts its own text in that place.
    opzioni.csIntestazione4 = QStringLiteral("Whole year");

    DatiSelezionaPeriodo limiti;
    limiti.periodoSpecificato = true;
    limiti.csPeriodo_DataInizio = QStringLiteral("20260101");
    limiti.csPeriodo_DataFine = QStringLiteral("20261231");
    ospite = std::make_unique<paginetest::Ospite>();
    auto *pagina = new TabReportSemplice(&opzioni, ospite.get());
    auto *periodo = new TabSelezionaPeriodo(&opzioni.periodo, limiti, ospite.get());
    // Added first, so the statement page has index 0 and the period page index 1, as the calls of
    // setCurrentIndex below expect.
    ospite->AggiungiTab(pagina);
    ospite->AggiungiTab(periodo);
    QObject::connect(periodo,
                     &TabSelezionaPeriodo::periodoChanged,
                     pagina,
                     &TabReportSemplice::AggiornaDatiDialog);
    ospite->show();
    ospite->GetTabWidget()->setCurrentIndex(1);
    dlgtest::Spunta(W<QRadioButton>("periodSelectionRadioButton"));
    paginetest::Scegli(W<QComboBox>("monthComboBox"), QStringLiteral("1. Quarter"));
    ospite->GetTabWidget()->setCurrentIndex(0);
    // Typed after the quarter was chosen, on the page that the period has just refilled; this
    // header has to reach the PDF as typed.
    paginetest::Digita(W<QLineEdit>("intest1LineEdit"), QStringLiteral("Korvel Club"));
    Ok();
    ASSERT_TRUE(opzioni.periodo.periodoSpecificato);
    // The end of the first quarter within the limits of 2026. Checked before the report is built,
    // so a wrong period shows up here and not as a missing amount.
    EXPECT_EQ(opzioni.periodo.csPeriodo_DataFine, QStringLiteral("20260331"));

    ReportSemplice report(app, &opzioni);
    Report::DocumentNode documento;
    Report::CssStyleSheet foglio;
    ASSERT_TRUE(report.CreaReport(&documento, &foglio));
    const QString testo = Pdf(&documento, &foglio, amb.Percorso(QStringLiteral("semplice.pdf")));
    // The period's end goes through the date conversion, so the text searched for follows the
    // fixed date format of the fixture.
    const QString fine = CStringNumero::ConvSNumToDate(QStringLiteral("20260331"), QString());
    for (const QString &atteso : {QStringLiteral("Korvel Club"),
                                  opzioni.periodo.GetTestoPeriodo(),
                                  fine,
                                  QStringLiteral("300.00"),
                                  QStringLiteral("120.00")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    // The sale of 777.00 is dated 10 May 2026 and the quarter ends on 31 March, so the amount must
    // not appear.
    EXPECT_FALSE(testo.contains(QStringLiteral("777.00"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Whole year"))) << testo.toStdString();
}

// Checks the calculated table and makes no PDF: with accounts excluded, the two category rows have
// to go while the three group rows stay.
TEST_F(ReportPdf, CashBookCategoriesWithoutAccountsKeepGroupRowsOnly)
{
    KorCartella *nuovo = NuovaCassa(130);
    ASSERT_NE(nuovo, nullptr);
    contcassatest::FixtureLibroCassa(nuovo);
    // Cell 1014 names the group a row is summed in and cell 1010 the group a row stands for:
    // "3000" goes to "IN", and "IN" goes on to "RES".
    journaltest::ImpostaRighe(nuovo,
                              ContBase::ID_TAB_CATEGORIE,
                              {{{1011, "3000"}, {1012, "Sales"}, {1014, "IN"}},
                               {{1011, "4000"}, {1012, "Rent"}, {1014, "EX"}},
                               {{1010, "IN"}, {1012, "Income"}, {1014, "RES"}},
                               {{1010, "EX"}, {1012, "Expenses"}, {1014, "RES"}},
                               {{1010, "RES"}, {1012, "Result"}}});
    KorCartella *letto = SalvaEApri(nuovo, QStringLiteral("libro.ac2"));
    ASSERT_NE(letto, nullptr);
    auto *app = qobject_cast<ContCassa *>(letto->GetApplicazione());
    ASSERT_NE(app, nullptr);
    ProspettoParam parametri;
    // Names the column that holds the groups, the same 1014 in which the category rows above carry
    // "IN", "EX" and "RES".
    parametri.ncdGRConti = 1014;

    ospite = std::make_unique<paginetest::Ospite>();
    ospite->AggiungiTab(new TabContCassaProspetto(app, &parametri, ospite.get()));
    ospite->show();
    dlgtest::Spunta(W<QRadioButton>("reportCategoriesRadioButton"));
    dlgtest::Spunta(W("SoloTotCheckBox"));
    Ok();
    // 101 was written by the categories button; the report reads this value from the parameters to
    // know which table to show.
    EXPECT_EQ(parametri.tabIdVisibile, 101);
    EXPECT_TRUE(parametri.opzioneSoloTotali);

    AccountingReportCassa report(app, parametri);
    // The calculation comes first; the table read below is its result, not the categories table of
    // the document.
    ASSERT_TRUE(report.Calcola());
    const KDTabDati *categorie = report.GetTabellaCategorie();
    ASSERT_NE(categorie, nullptr);
    QStringList gruppi;
    for (int i = 0; i < categorie->GetNumeroRighe(); ++i) {
        const TipoRiga &riga = categorie->GetRighe().At(i);
        // A filled cell 1011 would mean that "3000" or "4000" is still listed; the message prints
        // the value found.
        EXPECT_TRUE(riga.CampoDatiGetString(1011).isEmpty())
            << riga.CampoDatiGetString(1011).toStdString();
        gruppi << riga.CampoDatiGetString(1010);
    }
    // The groups that remain keep the order of the document: both groups first, then the result
    // they are summed in.
    EXPECT_EQ(gruppi, QStringList({"IN", "EX", "RES"}));
}

} // namespace
