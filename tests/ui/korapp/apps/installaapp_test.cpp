// A new user installs an app package from the offscreen main window: the
// package is compiled by rcc, opened in the main window, agreed to and
// confirmed in "Manage apps"; the app then shows in "&Apps" for its file
// type, imports its rows in one undo step and stays enabled after a restart.
#include "base/convert/testlogcomparer.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/runscripttest.h"
#include "report/documentnode.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"
#include "ui/korapp/apps/menuaddons.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/kor80.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/preview/printpreviewview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::AmbienteFile;

// Agrees to every question, records them and the critical boxes.
class Risposte : public appstest::RisposteSi
{
public:
    // Returning true lets the installation go on; the recorded text is what the tests count and
    // compare.
    bool questionOkCancel(const QString &testo) override
    {
        domande << testo;
        return true;
    }
    // Only collects the text, so a test can demand an empty list and get the messages printed when
    // it is not.
    void informationMsg(const TextMsgBase &item) override { critiche << item.GetSourceText(); }
};

// A report app: the accounts with their balances summed through SDecimal, a
// watermark, the page number and a second page, built by an included script
// its test uses too; styled by its package's sheet.
const QByteArray kReport = "// @id = pkg.report\n"
                           "// @description = Account balances report\n"
                           "// @task = report.general\n"
                           "// @doctype = 100.100\n"
                           "// @includejs = balances.js\n"
                           "function exec() {\n"
                           "  Korvel.Report.preview(balances(Korvel.document),\n"
                           "                        Korvel.Report.newStyleSheet('style.css'));\n"
                           "}\n";

// Rows without an account, or whose account starts with '.' or ':', are skipped, so they reach
// neither the table nor the total. Balances stay strings and are summed by SDecimal: '0' +
// '1234.50' + '200.00' gives '1434.50'. The 'Total' cell spans two columns, which puts the sum
// under the balances in the third.
const QByteArray kSaldi =
    "function balances(doc) {\n"
    "  var report = Korvel.Report.newReport('Account balances');\n"
    "  report.getWatermark().addParagraph('DRAFT');\n"
    "  report.addParagraph('Account balances', 'title');\n"
    "  var table = report.addTable('balances');\n"
    "  table.getHeader().addRow().addCell('Account');\n"
    "  var accounts = doc.table('Accounts');\n"
    "  var total = '0';\n"
    "  for (var i = 0; i < accounts.rowCount; i++) {\n"
    "    var account = accounts.row(i).value('Account');\n"
    "    if (!account || account.charAt(0) == '.' || account.charAt(0) == ':') continue;\n"
    "    var balance = doc.currentBalance(account).balance;\n"
    "    total = Korvel.SDecimal.add(total, balance);\n"
    "    var row = table.addRow();\n"
    "    row.addCell(account);\n"
    "    row.addCell(accounts.row(i).value('Description'));\n"
    "    row.addCell(balance, 'amount');\n"
    "  }\n"
    "  var last = table.addRow('total');\n"
    "  last.addCell('Total', '', 2);\n"
    "  last.addCell(total, 'amount');\n"
    "  report.getFooter().addParagraph('Page ').addFieldPageNr();\n"
    "  report.addPageBreak().addParagraph('End of report');\n"
    "  return report;\n"
    "}\n";

// The app's test: the report of the saved file, logged.
const QByteArray kTestSaldi =
    "// @id = pkg.report.test\n"
    "// @includejs = balances.js\n"
    "function exec() {\n"
    "  var doc = Korvel.application.openDocument('file:script/Saldi.ac2');\n"
    "  Korvel.Test.logger.addTestBegin('balances');\n"
    "  Korvel.Test.logger.addReport('Account balances', balances(doc));\n"
    "  Korvel.Test.logger.addTestEnd();\n"
    "}\n";

// The class names must match the 'amount' and 'title' styles that balances.js gives to its cells
// and its heading.
const QByteArray kStile = ".amount { text-align: right }\n.title { font-size: 14pt }\n";

// exec ignores its input and returns tab-separated text: a line of column names, then one line per
// row. The backslashes are doubled so that the script, not C++, turns them into tabs and line
// ends; the two C++ literals join into one script string.
const QByteArray kImporta = "// @id = pkg.import\n"
                            "// @description = Import package rows\n"
                            "// @task = import.rows\n"
                            "// @doctype = 100.100\n"
                            "// @inputdatasource = none\n"
                            "function exec(inData) {\n"
                            "  return 'Description\\tDoc\\nFrom package one\\t1\\n"
                            "From package two\\t2\\n';\n"
                            "}\n";

// Fixture with the main window running and the app installer in place. Packages and documents live
// in two temporary folders that belong to the fixture, so they outlast a call of Avvia and the
// paths of installed apps stay good across the simulated restart.
class InstallaApp : public appstest::FinestraApps
{
protected:
    // The base class is set up first, since Avvia builds on it; the installer is put in place
    // before the program starts.
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        DlgGestisciFiltri::Installa();
        Avvia();
    }
    void TearDown() override
    {
        appstest::FinestraApps::TearDown();
        // The installer is set on the class and not on a window, so without this it would still be
        // there for the next test in the same process.
        kor80::SetInstallatoreApps(nullptr);
    }

    // The program started again on the same settings and catalogue folders.
    void Avvia() { FinestraApps::Avvia(&risposte); }

    // The smallest package: importer.xkpa with main.js as its only file.
    QString Pacchetto() { return Pacchetto(QStringLiteral("importer"), {{"main.js", kImporta}}); }

    // A package of the files compiled by Debian's rcc; main.js is its entry.
    QString Pacchetto(const QString &nome, const QList<QPair<QString, QByteArray>> &file)
    {
        // Sources go to a subfolder named after the package and the result beside it: "report"
        // gives report/ and report.xkpa. Packages with different names therefore don't overwrite
        // each other.
        const QString src = pacchetti.filePath(nome);
        QDir().mkpath(src);
        QByteArray voci;
        for (const auto &f : file) {
            // Declared inside the loop so that the destructor closes the file, and so writes it
            // out, before rcc reads it.
            QFile testo(src + QLatin1Char('/') + f.first);
            EXPECT_TRUE(testo.open(QIODevice::WriteOnly));
            testo.write(f.second);
            // rcc resolves these names against the folder of app.qrc, and with no prefix given
            // they land in the root of the resource. That is why the tests look for the entry
            // script at the package path plus "/main.js".
            voci += "<file>" + f.first.toUtf8() + "</file>";
        }
        QFile qrc(src + QStringLiteral("/app.qrc"));
        EXPECT_TRUE(qrc.open(QIODevice::WriteOnly));
        qrc.write("<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>" + voci + "</qresource></RCC>\n");
        // Closed by hand because the object lives until the function returns, while rcc needs the
        // whole text on disk now.
        qrc.close();
        const QString pacchetto = pacchetti.filePath(nome + QStringLiteral(".xkpa"));
        QProcess rcc;
        // Takes rcc from the tools folder of the Qt in use. "-binary" makes it write a resource
        // file that can be loaded at run time instead of C++ source.
        rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
                  {QStringLiteral("-binary"), qrc.fileName(), QStringLiteral("-o"), pacchetto});
        // False both when rcc can't be started and when it takes over 30 seconds. The check
        // doesn't stop the helper, so the path comes back even then and the caller fails on
        // opening it.
        EXPECT_TRUE(rcc.waitForFinished(30000));
        EXPECT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
        return pacchetto;
    }

    // Opens the package in the main window, agrees and confirms "Manage apps".
    void Installa(const QString &pacchetto)
    {
        // Emptied so that the count of one below is for this installation alone. The critical
        // messages are not emptied, so the last check covers the whole test up to here.
        risposte.domande.clear();
        // The fatal asserts leave only this helper, not the calling test, which needs its own
        // check that the app is in the catalogue.
        ASSERT_TRUE(finestra->open(pacchetto));
        ASSERT_EQ(risposte.domande.size(), 1);
        DlgGestisciFiltri *gestione = Finestra();
        ASSERT_NE(gestione, nullptr);
        // Turns null when the dialog is destroyed, which shows that OK really disposes of it and
        // doesn't just hide it.
        const QPointer<DlgGestisciFiltri> guardia(gestione);
        QTest::mouseClick(
            gestione->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
        // A deleteLater is carried out by the event loop, and none is running at this point of a
        // test, so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guardia.isNull());
        EXPECT_EQ(risposte.critiche, QStringList());
    }

    // Looks among the top-level widgets because the main window hands out no pointer to the
    // dialog. Hidden ones are passed over, so a dialog that is closed but not yet deleted doesn't
    // count; null means none is open.
    static DlgGestisciFiltri *Finestra()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<DlgGestisciFiltri *>(w))
                if (d->isVisible())
                    return d;
        return nullptr;
    }

    // Opens the named document in the main window and returns its window with the transactions
    // table shown, or null if a step fails. A missing file is created first; for an existing one
    // tipo and prepara have no effect.
    KorDataWindow *Apri(const TipoFileApp &tipo,
                        const QString &nome,
                        const std::function<void(KorCartella *)> &prepara = nullptr)
    {
        const QString percorso = documenti.filePath(nome);
        if (!QFileInfo::exists(percorso)) {
            KorCartella *doc = amb.Nuovo(tipo);
            if (!doc)
                return nullptr;
            // Runs before the save, so that its rows are in the file the main window reads.
            if (prepara)
                prepara(doc);
            // The result is kept for later so that the document is released whether or not the
            // save worked. The main window then opens a copy from disk and shares no document
            // object with amb.
            const bool salvato = amb.Salva(doc, nome);
            amb.mgr.RilasciaCartella(doc, false);
            if (!salvato || !QFile::copy(amb.Percorso(nome), percorso))
                return nullptr;
        }
        if (!finestra->open(percorso))
            return nullptr;
        // Several documents can be open at once, as Cassa.ac2 and Doppia.ac2 are, so the window is
        // picked by the full path of its file.
        for (KorDataWindow *kdw : finestra->GetWindowManager()->korWindowList()) {
            if (kdw->GetCartella()->GetNomeFile() == percorso) {
                // The caller reads menus and runs apps on this window straight away, so the events
                // raised by the switch of table are handled first.
                kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
                QCoreApplication::processEvents();
                return kdw;
            }
        }
        return nullptr;
    }

    QTemporaryDir pacchetti;
    // Holds the documents, the exported PDFs and the app's test script together: the script opens
    // 'file:script/Saldi.ac2', so the file has to lie beside it.
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/install-XXXXXX")};
    Risposte risposte;
};

// Goes through the steps of Installa one by one, because here the wording of the question and the
// contents of the dialog are checked too.
TEST_F(InstallaApp, a_package_opened_in_the_main_window_is_installed_and_runs_from_the_apps_menu)
{
    const QString pacchetto = Pacchetto();
    ASSERT_TRUE(finestra->open(pacchetto));
    ASSERT_EQ(risposte.domande.size(), 1);
    // The question shows the package as a file URL, not as a plain path.
    EXPECT_EQ(risposte.domande.at(0),
              QStringLiteral("Do you want to install the app '%1'?")
                  .arg(QUrl::fromLocalFile(pacchetto).toString()));
    DlgGestisciFiltri *gestione = Finestra();
    ASSERT_NE(gestione, nullptr);
    EXPECT_EQ(gestione->windowTitle(), QStringLiteral("Manage apps"));
    // Being non-modal, the dialog is still up when open() returns, and the test can go on to click
    // in it.
    EXPECT_FALSE(gestione->isModal());
    auto *lista = gestione->findChild<QListWidget *>("filtersListWidget");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Import package rows"));
    // The app is identified by the package path followed by the script's name; the same string
    // finds it in the catalogue after the restart.
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toString(),
              pacchetto + QStringLiteral("/main.js"));
    const QPointer<DlgGestisciFiltri> guardia(gestione);
    QTest::mouseClick(
        gestione->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
    EXPECT_EQ(risposte.critiche, QStringList());

    // Offered on a double-entry file, not on an income-and-expense one.
    KorDataWindow *cassa = Apri(contbasetest::T(100, 110), QStringLiteral("Cassa.ac2"));
    // The script declares doctype 100.100, so the 100, 110 file must not offer it and the 100, 100
    // file below must.
    ASSERT_NE(cassa, nullptr);
    EXPECT_FALSE(Voci().contains(QStringLiteral("Import package rows")))
        << Voci().join('|').toStdString();
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2"));
    ASSERT_NE(kdw, nullptr);
    // Two documents are open now, and the menu has to be read for this one.
    finestra->GetWindowManager()->showKorWindow(kdw->GetCartella());
    ASSERT_TRUE(Voci().contains(QStringLiteral("Import package rows")))
        << Voci().join('|').toStdString();

    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // Taken before the run, as both the expected list after the import and the state after undo
    // are built on it.
    const QStringList prima = Descrizioni(movimenti);
    Esegui(QStringLiteral("Import package rows"));
    EXPECT_EQ(risposte.critiche, QStringList());
    // The new rows are expected after the existing ones and in the order the script returned them.
    const QStringList importate = prima + QStringList{"From package one", "From package two"};
    EXPECT_EQ(Descrizioni(movimenti), importate);

    // Saved before the undo below, while the imported rows are still in the table, and read back
    // as a separate document to see that they reach the file.
    ASSERT_TRUE(amb.Salva(doc, QStringLiteral("Riletto.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("Riletto.ac2"));
    ASSERT_NE(riletto, nullptr);
    EXPECT_EQ(Descrizioni(riletto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)), importate);
    amb.mgr.RilasciaCartella(riletto, false);

    // A single undo has to remove both rows; if each were a step of its own, "From package one"
    // would be left.
    Annulla(kdw, ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(Descrizioni(movimenti), prima);

    // After a restart the app is still installed and enabled.
    Avvia();
    // Built after the restart, so what it finds comes from what was kept and not from the earlier
    // session.
    const SystemAddonsLibrary catalogo;
    IFilter *app = catalogo.TrovaFiltro(pacchetto + QStringLiteral("/main.js"));
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(catalogo.IsFilterEnabled(app));
    // Doppia.ac2 is in the folder by now, so Apri only opens it again.
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2")), nullptr);
    EXPECT_TRUE(Voci().contains(QStringLiteral("Import package rows")))
        << Voci().join('|').toStdString();
}

// Whether the picture holds more than its background colour.
bool NonVuota(const QImage &immagine)
{
    // A picture that could not be loaded is null, so a missing PNG counts as empty and fails the
    // caller's check.
    if (immagine.isNull())
        return false;
    // One known pixel format makes the colours comparable; the top left pixel stands for the
    // background.
    const QImage img = immagine.convertToFormat(QImage::Format_RGB32);
    const QRgb fondo = img.pixel(0, 0);
    // Looks at every second pixel both ways, a quarter of them, which is enough to meet text or
    // table content.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != fondo)
                return true;
    return false;
}

using SalvaPdf = appstest::SalvaFile;

// Runs a command line tool and returns its standard output. A failure is reported but doesn't end
// the test; the caller then gets whatever was printed, often nothing.
QString Comando(const QString &programma, const QStringList &argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    EXPECT_TRUE(processo.waitForFinished(30000)) << programma.toStdString();
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

TEST_F(InstallaApp, a_report_package_previews_the_balances_and_exports_them_to_pdf)
{
    // The scripts name balances.js and style.css without a folder, so the three files sit side by
    // side in the package.
    const QString pacchetto =
        Pacchetto(QStringLiteral("report"),
                  {{"main.js", kReport}, {"balances.js", kSaldi}, {"style.css", kStile}});
    Installa(pacchetto);
    // In the user catalogue, enabled.
    {
        const SystemAddonsLibrary catalogo;
        IFilter *app = catalogo.TrovaFiltro(pacchetto + QStringLiteral("/main.js"));
        ASSERT_NE(app, nullptr);
        EXPECT_TRUE(catalogo.IsFilterEnabled(app));
    }
    KorDataWindow *cassa = Apri(contbasetest::T(100, 110), QStringLiteral("Cassa.ac2"));
    ASSERT_NE(cassa, nullptr);
    EXPECT_FALSE(Voci().contains(QStringLiteral("Account balances report")));
    KorDataWindow *kdw =
        Apri(contbasetest::T(100, 100), QStringLiteral("Saldi.ac2"), [](KorCartella *doc) {
            // The Assets row sets no account, so the script leaves it out. Cash and Bank remain,
            // and 1234.50 + 200.00 gives the 1434.50 looked for in the PDF and in the log.
            journaltest::ImpostaRighe(
                doc,
                ContBase::ID_TAB_CONTI,
                {journaltest::Campi{{4, "1"}, {1012, "Assets"}},
                 journaltest::Campi{{1011, "1000"}, {1012, "Cash"}, {1024, "1234.50"}},
                 journaltest::Campi{{1011, "1020"}, {1012, "Bank"}, {1024, "200.00"}}});
        });
    ASSERT_NE(kdw, nullptr);
    finestra->GetWindowManager()->showKorWindow(kdw->GetCartella());
    ASSERT_TRUE(Voci().contains(QStringLiteral("Account balances report")))
        << Voci().join('|').toStdString();

    // The second round shows that the app can run again after its preview was closed; only the
    // first one also tries the refresh.
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        Esegui(QStringLiteral("Account balances report"));
        EXPECT_EQ(risposte.critiche, QStringList());
        DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
        ASSERT_NE(anteprima, nullptr);
        // The layout may still be going on when the window appears, so the page count is final
        // only once it is reported complete.
        ASSERT_TRUE(QTest::qWaitFor(
            [anteprima] {
                return anteprima->GetNumeroPagine() > 0 && anteprima->IsLayoutComplete();
            },
            10000));
        // The explicit page break puts "End of report" on a page of its own.
        EXPECT_EQ(anteprima->GetNumeroPagine(), 2);
        EXPECT_TRUE(NonVuota(anteprima->GetPreviewWidget()->grab().toImage()));
        ASSERT_NE(anteprima->GetShownDocument(), nullptr);
        EXPECT_EQ(anteprima->GetShownDocument()->GetTitle(), QStringLiteral("Account balances"));

        SalvaPdf salva;
        // The round's number is in the name, so the file of the first round can't satisfy the
        // existence check of the second.
        salva.file = documenti.filePath(QStringLiteral("saldi%1.pdf").arg(giro));
        IDialoghiTabelle *prima = IDialoghiTabelle::Get();
        // salva answers in place of the file dialog. It is a local of this round, so the previous
        // object is put back right after the export; otherwise a pointer to a dead object would
        // stay set.
        IDialoghiTabelle::Set(&salva);
        anteprima->pdfAction()->trigger();
        IDialoghiTabelle::Set(prima);
        ASSERT_TRUE(QFile::exists(salva.file));
        // "-layout" keeps the cells of a table row on one line, which the patterns below rely on,
        // and "-" sends the text to standard output for Comando to return.
        const QString testo = Comando(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), salva.file, QStringLiteral("-")});
        EXPECT_TRUE(testo.contains(QStringLiteral("Account balances"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("1000\\s+Cash\\s+1234.50"))))
            << testo.toStdString();
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Total\\s+1434.50"))))
            << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("End of report")));
        // Given without an extension: with "-singlefile" pdftoppm adds ".png" and no page number.
        const QString png = documenti.filePath(QStringLiteral("pagina%1").arg(giro));
        Comando(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"),
                 QStringLiteral("-r"),
                 QStringLiteral("40"),
                 QStringLiteral("-f"),
                 QStringLiteral("1"),
                 QStringLiteral("-l"),
                 QStringLiteral("1"),
                 QStringLiteral("-singlefile"),
                 salva.file,
                 png});
        EXPECT_TRUE(NonVuota(QImage(png + QStringLiteral(".png"))));

        // Refresh runs the app again, found by its script path, on its window.
        if (giro == 0) {
            // Read before the refresh, because the finished first layout already satisfies
            // IsLayoutComplete; only a higher count proves that a new one was made.
            const int impaginazioni = anteprima->GetLayoutCount();
            anteprima->refreshAction()->trigger();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return anteprima->GetLayoutCount() > impaginazioni
                           && anteprima->IsLayoutComplete();
                },
                10000));
            EXPECT_EQ(anteprima->GetShownDocument()->GetTitle(), QStringLiteral("Account balances"));
            // The refresh must reuse the open window, not put another in its place.
            EXPECT_EQ(DlgPrintPreview2::previewWindow(), anteprima);
        }

        // Closing the preview gives the report back; the next run makes a new one.
        EXPECT_TRUE(DlgPrintPreview2::closePreview());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
    }

    // The app's test logs the same report; its log matches the expected one.
    Scrivi(documenti.filePath(QStringLiteral("balances.js")), kSaldi);
    // balances.js was written beside this script because its @includejs line gives the bare name;
    // Saldi.ac2 is there since Apri.
    const QString test = documenti.filePath(QStringLiteral("balances.test.js"));
    Scrivi(test, kTestSaldi);
    // Each call runs the script anew into an empty log. The stream buffers its output, so it is
    // flushed before the string is returned.
    const auto Log = [&] {
        QString log;
        QTextStream flusso(&log);
        EXPECT_TRUE(RunScriptTest(test, &flusso)) << log.toStdString();
        flusso.flush();
        return log;
    };
    const QString log = Log();
    // Two balance rows and no Assets; the spanning 'Total' cell becomes \multicolumn{2}. The text
    // is searched for inside the log, so whatever stands around it is not checked here.
    const QString atteso = QStringLiteral("\\begin{reportvalue}{Account balances}\n"
                                          "Account balances \\\\\n"
                                          "\\begin{tabular}{ l  l  l }\n"
                                          "Account \\\\\n"
                                          "1000  & Cash  & 1234.50 \\\\\n"
                                          "1020  & Bank  & 200.00 \\\\\n"
                                          "\\multicolumn{2}{l}{Total } & 1434.50 \\\\\n"
                                          "\\end{tabular}\n");
    EXPECT_TRUE(log.contains(atteso)) << log.toStdString();
    TestLogComparer confronto;
    // Compared with a second run, which shows that the log is repeatable.
    confronto.Compare(log, Log());
    EXPECT_FALSE(confronto.HasDifferences());
    // A balance changed in the file shows as one difference.
    QString cambiato = log;
    // Alters the Cash balance only: the total, 1434.50, doesn't contain the text 1234.50 and stays
    // as it is, hence the single difference.
    cambiato.replace(QStringLiteral("1234.50"), QStringLiteral("1234.00"));
    confronto.Compare(cambiato, log);
    EXPECT_TRUE(confronto.HasDifferences());
    EXPECT_EQ(confronto.Differences, 1);
}

} // namespace
