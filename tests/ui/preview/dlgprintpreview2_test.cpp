// The print preview as a user meets it: the report of a saved document's
// Transactions shown through the shared window, paged, zoomed, exported,
// renumbered and closed, on the offscreen platform.
#include "ui/preview/dlgprintpreview2.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/parametridlgxml.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "platform/desktopshell.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/preview/printpreviewview.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui/tablepage/tabreportcreator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dlgtest::Figlio;

// The field of a Transactions row that AggiungiRighe writes its text to.
constexpr int kDescrizione = 1012;

// Keeps the local files handed to the desktop.
class Desktop : public DesktopShell
{
public:
    // Registers the object for its own lifetime. The destructor sets null and not an earlier
    // desktop, so two of these must not overlap.
    Desktop() { DesktopShell::Set(this); }
    ~Desktop() override { DesktopShell::Set(nullptr); }
    bool OpenUrl(const QUrl &url) override
    {
        // Reports success without opening anything, so a test can compare the list with the files
        // it expects to be opened.
        aperti << url.toLocalFile();
        return true;
    }
    QStringList aperti;
};

// Runs a program to its end and returns its standard output. If it cannot start or takes over 30
// seconds, the result is "<timeout>" and codice is left untouched, so callers set it beforehand to
// a value that means failure.
QString Esegui(const QString &programma, const QStringList &argomenti, int *codice = nullptr)
{
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(30000))
        return QStringLiteral("<timeout>");
    if (codice)
        *codice = processo.exitCode();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The saved document's Transactions, with rows enough for several pages, on
// a table page in a plain window; the real dialogs and a progress tool.
class Anteprima : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs. That is why pagina starts
    // as null: deleting null does nothing.
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido());
        WaitTool::SetInstance(&attesa);
        // The rows go in before the view is built on the table. righeExtra is read only now, after
        // the constructors, so a derived fixture can still change it in its own.
        AggiungiRighe(righeExtra);
        auto *layout = new QVBoxLayout(&finestra);
        pagina = new TabDatiView(doc.movimenti, &finestra);
        layout->addWidget(pagina);
        finestra.resize(900, 500);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }
    void TearDown() override
    {
        // The preview goes first, while the page its report is built from still exists.
        DlgPrintPreview2::closePreview();
        // The closed window is destroyed through a deferred delete, which is carried out here at
        // once and not left to a later event loop, when the fixture would be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting a child widget takes it out of its parent, so finestra does not delete the page
        // a second time.
        delete pagina;
        // attesa is a member and dies with the fixture, so the global pointer to it is cleared
        // first.
        WaitTool::SetInstance(nullptr);
    }

    void AggiungiRighe(int n)
    {
        KDTabDati *tabella = doc.movimenti;
        // Read before the insertion, which changes the count. It is the index of the first new
        // row, so the rows the document came with keep their places and contents.
        const int inizio = tabella->GetNumeroRighe();
        tabella->InserisciRigheVuote(inizio, n);
        RigaList &lista = tabella->GetRigaList(1);
        // The texts count from 1, so the last row reads "Extra row 150" for n = 150. The export
        // test looks for that last text.
        for (int i = 0; i < n; ++i)
            lista.At(inizio + i).CampoDatiSetString(kDescrizione,
                                                    QStringLiteral("Extra row %1").arg(i + 1));
    }

    // The shared window on the page's report, shown and painted.
    DlgPrintPreview2 *Apri()
    {
        pagina->Anteprima();
        DlgPrintPreview2 *w = DlgPrintPreview2::previewWindow();
        if (!w)
            return nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns a
        // pointer. The window is therefore handed back even when a wait has failed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        // Both conditions are needed: pages exist before the layout is complete, and a test that
        // compares page counts needs the final one.
        EXPECT_TRUE(QTest::qWaitFor(
            [w] { return w->GetNumeroPagine() > 0 && w->IsLayoutComplete(); }, 10000));
        QCoreApplication::processEvents();
        return w;
    }

    QStringList Messaggi() const { return doc.Messaggi(); }
    // The table report's name (file, table and view), else the plain title.
    QString NomeReport() const
    {
        // Only the last extension is cut along with the folder: a name such as "a.b.txt" would
        // give "a.b".
        const QString nome = TabReportCreator(pagina).GetNomeFile();
        return nome.isEmpty() ? QStringLiteral("Print Preview") : QFileInfo(nome).completeBaseName();
    }

    // SetUp reads this, so a fixture that wants another number sets it in its constructor; in a
    // test body it is too late.
    int righeExtra = 150;
    // Members are destroyed in reverse order, so the window goes before the progress tool and the
    // document.
    widgettest::DocumentoWidget doc;
    WaitTool attesa;
    QWidget finestra;
    TabDatiView *pagina = nullptr;
};

TEST_F(Anteprima, the_page_field_and_the_navigation_follow_the_pages)
{
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    const int pagine = w->GetNumeroPagine();
    // With three pages or more, the page before the last differs from the first, so each step of
    // the navigation below has a result of its own.
    ASSERT_GE(pagine, 3);
    EXPECT_EQ(w->pageNumberLabel()->text(), QStringLiteral("/ %1").arg(pagine));
    EXPECT_EQ(w->pageNumberEdit()->text(), QStringLiteral("1"));

    // First page: back is off, forward on.
    EXPECT_FALSE(w->firstPageAction()->isEnabled());
    EXPECT_FALSE(w->prevPageAction()->isEnabled());
    EXPECT_TRUE(w->nextPageAction()->isEnabled());
    EXPECT_TRUE(w->lastPageAction()->isEnabled());

    // A page number typed with Enter.
    QLineEdit *campo = w->pageNumberEdit();
    campo->setFocus();
    // Without the selection the typed 2 would be added to the 1 already in the field instead of
    // replacing it.
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("2"));
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(w->GetPreviewWidget()->currentPage(), 2);
    // Only 1 to n is accepted.
    campo->selectAll();
    // Enter is not pressed: only the field's judgement of its text is checked, not the page shown.
    QTest::keyClicks(campo, QString::number(pagine + 5));
    EXPECT_FALSE(campo->hasAcceptableInput()) << campo->text().toStdString();

    // At the last page the states are the reverse of those at the first: forward is off, back is
    // on.
    w->lastPageAction()->trigger();
    EXPECT_EQ(w->GetPreviewWidget()->currentPage(), pagine);
    EXPECT_FALSE(w->nextPageAction()->isEnabled());
    EXPECT_FALSE(w->lastPageAction()->isEnabled());
    EXPECT_TRUE(w->prevPageAction()->isEnabled());
    w->prevPageAction()->trigger();
    EXPECT_EQ(w->GetPreviewWidget()->currentPage(), pagine - 1);
    w->firstPageAction()->trigger();
    EXPECT_EQ(w->GetPreviewWidget()->currentPage(), 1);
    EXPECT_EQ(w->pageNumberEdit()->text(), QStringLiteral("1"));
}

TEST_F(Anteprima, the_zoom_box_limits_and_reads_its_text)
{
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    PrintPreviewView *anteprima = w->GetPreviewWidget();
    QLineEdit *edit = w->zoomBox()->lineEdit();

    // A factor of 0 marks text that must be ignored. Such a case has no expected text either, and
    // mostrato is null and not read.
    struct Caso
    {
        const char *testo;
        double fattore; // 0: unchanged
        const char *mostrato;
    };
    // The number is a percentage with or without its sign. "5000%" would be 50.0 and is held to
    // the upper limit 10.0; "0.5" means half a percent, 0.005, and is raised to the lower limit
    // 0.01; "abc" leaves the zoom as it is.
    const Caso casi[] = {
        {"5000%", 10.0, "1000%"},
        {"0.5", 0.01, "1%"},
        {"abc", 0, nullptr},
        {"150%", 1.5, "150%"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        // Read again in each case, since the zoom carries over: at "abc" it is still the 0.01 of
        // the case before.
        const double prima = anteprima->zoomFactor();
        edit->setText(QLatin1String(c.testo));
        // setText alone does not apply the zoom, so the slot is called directly. It is found by
        // its name at run time: after a renaming this would still compile, the call would do
        // nothing and only the checks below would fail.
        QMetaObject::invokeMethod(w, "_q_zoomFactorChanged");
        if (c.fattore == 0) {
            EXPECT_DOUBLE_EQ(anteprima->zoomFactor(), prima);
        } else {
            EXPECT_NEAR(anteprima->zoomFactor(), c.fattore, 1e-9);
            EXPECT_EQ(edit->text(), QLatin1String(c.mostrato));
            // An explicit factor ends the fit modes, so Fit page must not stay checked.
            EXPECT_EQ(anteprima->zoomMode(), QPrintPreviewWidget::CustomZoom);
            EXPECT_FALSE(w->fitPageAction()->isChecked());
        }
    }

    // Typed: the fifth digit before the point is refused, a trailing "%" taken.
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("12345"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("200%"));
    EXPECT_EQ(edit->text(), QStringLiteral("200%"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NEAR(anteprima->zoomFactor(), 2.0, 1e-9);

    // Control with the wheel turned towards the user zooms in, away zooms out.
    const double prima = anteprima->zoomFactor();
    // The simulated key press makes the application report Control as held, as it would be for a
    // real user. The wheel events carry the modifier as well, so both sources agree.
    QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(QApplication::keyboardModifiers() & Qt::ControlModifier);
    // An angle of 120 is one notch of a common wheel, and the negative sign turns it towards the
    // user. One notch multiplies the zoom by 1.1: from 2.0 to 2.2.
    QWheelEvent verso(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &verso);
    EXPECT_NEAR(anteprima->zoomFactor(), prima * 1.1, 1e-9);
    QWheelEvent via(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &via);
    // The notch the other way divides by the same 1.1, so the zoom returns to its start without
    // drift.
    EXPECT_NEAR(anteprima->zoomFactor(), prima, 1e-9);
    QTest::keyRelease(w, Qt::Key_Control);
    // After the wheel the box shows one decimal: a factor of 2.0 reads "200.0%", where a typed
    // "150%" is shown without one.
    EXPECT_EQ(edit->text(), QString::asprintf("%.1f%%", prima * 100));
}

// The white page's rectangle in the picture of the preview.
QRect Foglio(const QImage &immagine)
{
    // Starts as a null rectangle, and uniting it with a pixel gives that pixel, so the result is
    // the smallest box around all pure white pixels. Text and grey inside the page do not matter,
    // but white outside it would widen the box. A picture without white gives a null rectangle.
    QRect foglio;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixel(x, y) == qRgb(255, 255, 255))
                foglio |= QRect(x, y, 1, 1);
    return foglio;
}

TEST_F(Anteprima, the_page_is_white_on_grey_with_its_rows_and_grows_with_zoom)
{
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    // A fixed size and Fit width make the page large enough for the pixel checks, whatever size
    // the window opened with.
    w->resize(900, 700);
    w->fitWidthAction()->trigger();
    QCoreApplication::processEvents();
    PrintPreviewView *anteprima = w->GetPreviewWidget();
    QImage immagine = anteprima->grab().toImage();
    const QRect foglio = Foglio(immagine);
    // Ends the test if no page was found, since the positions below are worked out from this
    // rectangle.
    ASSERT_GT(foglio.height(), 100);
    // Grey around the page.
    const QRgb sfondo = immagine.pixel(2, immagine.height() - 3);
    EXPECT_NE(sfondo, qRgb(255, 255, 255));
    EXPECT_LT(qAbs(qRed(sfondo) - qBlue(sfondo)), 20);
    // Dark text where the first rows stand: below the header, in the top third.
    int scuri = 0;
    // For a page 900 pixels high this scans from 90 to 300 below its top. Skipping the first tenth
    // keeps the header from passing for rows.
    for (int y = foglio.top() + foglio.height() / 10; y < foglio.top() + foglio.height() / 3; ++y)
        for (int x = foglio.left(); x < foglio.right(); ++x)
            if (qGray(immagine.pixel(x, y)) < 160)
                ++scuri;
    EXPECT_GT(scuri, 100);

    w->fitPageAction()->trigger();
    QCoreApplication::processEvents();
    // The width at Fit page is the measure that the zoomed page must exceed.
    const int larghezza = Foglio(anteprima->grab().toImage()).width();
    w->zoomInAction()->trigger(); // the action itself changes nothing: its button zooms
    // The click needs the button that the tool bar made for the action. findChild returns the
    // first tool bar found in the inner window, so the zoom action has to be on that one.
    QTest::mouseClick(w->innerWindow()->findChild<QToolBar *>()->widgetForAction(
                          w->zoomInAction()),
                      Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_GT(Foglio(anteprima->grab().toImage()).width(), larghezza);
    EXPECT_FALSE(w->fitPageAction()->isChecked());
}

TEST_F(Anteprima, the_pdf_export_goes_through_the_save_dialog)
{
    dlgtest::Risponditori risponditori;
    Desktop desktop;
    QTemporaryDir cartella;
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    // Relative names typed in the dialog land in this temporary folder, which is removed with
    // everything in it at the end of the test.
    w->setExportFolder(cartella.path());

    struct Caso
    {
        const char *nome;
        const char *file;    // typed; null cancels
        bool aperto;
    };
    // The canceled case has to come first: it checks that the folder is empty, which no longer
    // holds once a later case has written its file.
    const Caso casi[] = {
        {"cancel", nullptr, false},
        {"pdf, opened", "out.pdf", true},
        {"unsafe name, not opened", "out.sh", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        desktop.aperti.clear();
        QString proposto;
        // Set up before the action is triggered, so that it is already waiting when the dialog
        // appears. A failed ASSERT inside leaves only this function and not the test.
        dlgtest::GuidaDifferita guida({[&](QWidget *d) {
            auto *campo = Figlio<QLineEdit>(d, "fileNameEdit");
            ASSERT_TRUE(campo);
            // The proposed name is kept before typing replaces it and is compared once the dialog
            // is gone.
            proposto = campo->text();
            if (!c.file) {
                QTest::mouseClick(korvel::PulsanteConTesto(d, QStringLiteral("Cancel")),
                                  Qt::LeftButton);
                return;
            }
            campo->selectAll();
            QTest::keyClicks(campo, QLatin1String(c.file));
            QTest::mouseClick(korvel::PulsanteConTesto(d, QStringLiteral("OK")), Qt::LeftButton);
        }});
        w->exportAction()->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
        // The report's name with the kind's extension, in the export folder.
        EXPECT_EQ(proposto, NomeReport() + QStringLiteral(".pdf"));
        if (!c.file) {
            EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
            continue;
        }
        const QString file = cartella.filePath(QLatin1String(c.file));
        ASSERT_TRUE(QFile::exists(file));
        // Starts at -1, so that a qpdf that is absent or hangs fails the check instead of passing
        // as 0.
        int codice = -1;
        Esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &codice);
        EXPECT_EQ(codice, 0);
        // The final "-" sends the text to standard output, where Esegui reads it.
        const QString testo =
            Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(testo.contains(QStringLiteral("Rent"))) << testo.left(400).toStdString();
        // The last added row shows that the export holds the report to its end and not just the
        // first pages.
        EXPECT_TRUE(testo.contains(QStringLiteral("Extra row %1").arg(righeExtra)));
        // The name ending in .sh is still written as a valid PDF, but the file is not handed to
        // the desktop.
        EXPECT_EQ(desktop.aperti, c.aperto ? QStringList{file} : QStringList());
    }
    // The filter runs over the messages of all the cases, so exactly one match means that only the
    // refused name brought the message.
    EXPECT_EQ(Messaggi().filter(QStringLiteral("considered unsecure")).size(), 1)
        << Messaggi().join('\n').toStdString();
}

TEST_F(Anteprima, printing_without_a_printer_lists_its_message_and_asks_nothing)
{
    // With a printer installed the command would take another path, so the test is skipped and not
    // failed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    // In place before the command, so that a dialog opened by it is counted as unexpected instead
    // of waiting for an answer that never comes.
    korvel::GuidaModale guida;
    w->printAction()->trigger();
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_TRUE(Messaggi().contains(QStringLiteral("There is no default printer selected.")))
        << Messaggi().join('\n').toStdString();
}

TEST_F(Anteprima, page_numbering_lays_out_again_only_on_a_change)
{
    dlgtest::Risponditori risponditori;
    QTemporaryDir cartella;
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    // Taken after Apri has waited for the first layout. The checks below compare with this number,
    // so they do not depend on how many layouts opening took.
    const int layout = w->GetLayoutCount();

    // Opens the numbering dialog, fills in the first number and the prefix and confirms with OK.
    // The check on Eseguiti makes sure that the dialog really came.
    const auto numera = [&](int inizio, const QString &prefisso) {
        dlgtest::GuidaDifferita guida({[&](QWidget *d) {
            auto *spin = d->findChild<QSpinBox *>();
            auto *edit = d->findChild<QLineEdit *>();
            ASSERT_TRUE(spin && edit);
            spin->setValue(inizio);
            edit->setText(prefisso);
            QTest::mouseClick(korvel::PulsanteConTesto(d, QStringLiteral("OK")), Qt::LeftButton);
        }});
        w->pageNumberingAction()->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
    };
    // A start of 1 and no prefix are the values already in force, so OK must not cause a new
    // layout.
    numera(1, QString());
    EXPECT_EQ(w->GetLayoutCount(), layout);

    // Both values change together and still cost a single layout.
    numera(7, QStringLiteral("p."));
    EXPECT_EQ(w->GetLayoutCount(), layout + 1);
    EXPECT_EQ(w->GetPageNumberPrefix(), QStringLiteral("p."));
    // Lets the event loop run for a moment before the export.
    QTest::qWait(50);

    const QString file = cartella.filePath(QStringLiteral("numbered.pdf"));
    dlgtest::GuidaDifferita guida({[&](QWidget *d) {
        auto *campo = Figlio<QLineEdit>(d, "fileNameEdit");
        // The full path is typed here, so the result does not depend on the export folder.
        campo->setText(file);
        dlgtest::Spunta(Figlio<QWidget>(d, "displayAfterSaveCheckBox"));
        QTest::mouseClick(korvel::PulsanteConTesto(d, QStringLiteral("OK")), Qt::LeftButton);
    }});
    w->pdfAction()->trigger();
    ASSERT_TRUE(QFile::exists(file));
    // Only page 1 is extracted. A "p.7" from another page cannot satisfy the check.
    const QString primaPagina = Esegui(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), file,
         QStringLiteral("-")});
    // Blanks are allowed around the number, since text extraction may space it differently: both
    // "-p.7-" and "- p.7 -" match. The dot is escaped and stands for itself.
    EXPECT_TRUE(primaPagina.contains(QRegularExpression(QStringLiteral("-\\s*p\\.7\\s*-"))))
        << primaPagina.toStdString();
}

// A report whose build adds warnings and asks for a font nobody has.
class CreatoreAvvisi : public IReportCreator
{
public:
    // avvisi is the number of warnings that each build adds.
    explicit CreatoreAvvisi(int avvisi)
        : m_avvisi(avvisi)
    {}
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &,
                    const QMarginsF &) override
    {
        // The class "odd" links this paragraph to the rule parsed on the next line, so the unknown
        // font is really used by text in the report.
        documento->AddParagraph(QStringLiteral("Odd font"), QStringLiteral("odd"));
        stili->Parse(QStringLiteral("p.odd { font-family: NoSuchFamilyAnywhere; }"));
        MsgMgr *messaggi = ToolMgr::GetMsgMgr();
        messaggi->SetMsgDisplay(true);
        // Counts from 1, so a build with a single warning adds "Warning 1", the very text the box
        // is expected to show.
        for (int i = 1; i <= m_avvisi; ++i)
            messaggi->AggiungiMsgTesto(QStringLiteral("Warning %1").arg(i));
        return true;
    }

private:
    int m_avvisi;
};

// The warnings of a build show in one box (the only one, or how many there
// are); the PDF export's replaced font is a line of the message pane naming
// the font used instead, with no box.
TEST_F(Anteprima, a_builds_warnings_show_in_one_box_and_a_replaced_font_in_the_pane_only)
{
    dlgtest::Risponditori risponditori;
    Desktop desktop;
    QTemporaryDir cartella;
    QStringList caselle;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    ASSERT_NE(messaggi, nullptr);
    // Takes the place of the message box and records its text, so nothing blocks the test and the
    // boxes can be counted.
    messaggi->SetFunzioneDialogo([&caselle](const MsgItem &msg) {
        caselle << msg.testo;
        return false;
    });
    // The function above refers to the local caselle. The guard is declared after the list and so
    // runs before the list is destroyed, also when an ASSERT ends the test early.
    const auto ripristina = qScopeGuard([messaggi] { messaggi->SetFunzioneDialogo(nullptr); });
    struct Caso
    {
        int avvisi;
        const char *casella;
    };
    // A single warning is shown with its own text. With 12 the box gives the number and points to
    // the messages.
    for (const Caso &c : {Caso{1, "Warning 1"}, Caso{12, "12 warnings, see Messages"}}) {
        SCOPED_TRACE(c.avvisi);
        caselle.clear();
        // Without this the second case would find the warning of the first as well, 13 instead of
        // 12.
        messaggi->ClearList(true);
        DlgPrintPreview2 *w = DlgPrintPreview2::showPreview(
            QSharedPointer<IReportCreator>(new CreatoreAvvisi(c.avvisi)),
            QSharedPointer<IPreferiti>(),
            cartella.path());
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->IsLayoutComplete(); }, 10000));
        EXPECT_EQ(caselle, QStringList{QString::fromLatin1(c.casella)});
        // The filter respects case, so it matches "Warning 3" but not a text like "12 warnings,
        // see Messages".
        EXPECT_EQ(Messaggi().filter(QStringLiteral("Warning ")).size(), c.avvisi);
    }

    // Drops the box of the last build, so that whatever is in the list later was caused by the
    // export.
    caselle.clear();
    const QString file = cartella.filePath(QStringLiteral("font.pdf"));
    dlgtest::GuidaDifferita guida({[&](QWidget *d) {
        Figlio<QLineEdit>(d, "fileNameEdit")->setText(file);
        auto *mostra = Figlio<QAbstractButton>(d, "displayAfterSaveCheckBox");
        // The box is touched only while it is ticked, so the outcome does not depend on the state
        // it comes in.
        if (mostra && mostra->isChecked())
            dlgtest::Spunta(mostra);
        QTest::mouseClick(korvel::PulsanteConTesto(d, QStringLiteral("OK")), Qt::LeftButton);
    }});
    DlgPrintPreview2::previewWindow()->pdfAction()->trigger();
    EXPECT_EQ(guida.Eseguiti(), 1);
    ASSERT_TRUE(QFile::exists(file));
    // Gives a box that was merely queued the chance to show up before the list is expected to be
    // empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(caselle, QStringList());
    const QStringList font = Messaggi().filter(QStringLiteral("NoSuchFamilyAnywhere"));
    ASSERT_EQ(font.size(), 1) << Messaggi().join('\n').toStdString();
    EXPECT_TRUE(font.first().contains(QStringLiteral("Font used instead: Helvetica.")))
        << font.first().toStdString();
}

// At the window's first size the toolbars show their icons, and Export and
// Settings sit on their bars, painted, not behind the overflow arrow.
TEST_F(Anteprima, at_800_by_600_the_buttons_show_icons_and_export_is_on_its_bar)
{
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    w->resize(800, 600);
    // A window system may apply a new size later, so the test waits for it. Otherwise the picture
    // below could show the old layout.
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->size() == QSize(800, 600); }, 5000));
    QCoreApplication::processEvents();
    for (QAction *a : {w->firstPageAction(),
                       w->prevPageAction(),
                       w->nextPageAction(),
                       w->lastPageAction(),
                       w->fitWidthAction(),
                       w->fitPageAction(),
                       w->pageNumberingAction(),
                       w->exportAction(),
                       w->settingsAction()})
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    const QImage immagine = w->grab().toImage();
    for (QAction *a : {w->exportAction(), w->settingsAction()}) {
        // Settings is on its bar only for a report that has settings.
        if (a == w->settingsAction() && !w->reportBar()->actions().contains(a))
            continue;
        SCOPED_TRACE(a->text().toStdString());
        QWidget *pulsante = nullptr;
        // widgetForAction gives null for a bar that does not hold the action, so asking every bar
        // finds the button without knowing where it sits.
        for (QToolBar *barra : w->findChildren<QToolBar *>())
            if (QWidget *b = barra->widgetForAction(a))
                pulsante = b;
        ASSERT_NE(pulsante, nullptr);
        EXPECT_TRUE(pulsante->isVisible());
        // Widget coordinates are turned into pixels of the picture. At a device pixel ratio of 2,
        // a button at (10, 5) begins at pixel (20, 10).
        const QRect area(pulsante->mapTo(w, QPoint(0, 0)) * immagine.devicePixelRatio(),
                         pulsante->size() * immagine.devicePixelRatio());
        // Copying an area that reaches beyond the picture fills the rest with empty pixels, which
        // would pass for drawing in the colour check below.
        ASSERT_TRUE(immagine.rect().contains(area)) << area.x() << ',' << area.width();
        const QImage parte = immagine.copy(area);
        // One pixel unlike the upper left one is enough to show that something is drawn on the
        // button. A plain area would leave this false.
        bool colori = false;
        for (int y = 0; y < parte.height() && !colori; ++y)
            for (int x = 0; x < parte.width() && !colori; ++x)
                colori = parte.pixel(x, y) != parte.pixel(0, 0);
        EXPECT_TRUE(colori);
    }
}

TEST_F(Anteprima, a_second_preview_reuses_the_window)
{
    DlgPrintPreview2 *w = Apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), w);
    // The preview does not block the other windows, which is why the page can be asked for a
    // second preview while the first is open.
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->objectName(), QStringLiteral("PrintPreview"));
    pagina->Anteprima();
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), w);

    // A finished report in place of the creator's: its title, Page numbering
    // and Close on the report tool bar.
    auto documento = QSharedPointer<Report::DocumentNode>::create(QStringLiteral("Hello"));
    documento->AddChild(new Report::ParagraphNode(QStringLiteral("Hello world")));
    DlgPrintPreview2::showPreview(documento, QSharedPointer<Report::CssStyleSheet>::create(),
                                  QString());
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), w);
    // The title may follow the call only after some turns of the event loop, so the comparison is
    // repeated for up to 5 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Hello"), 5000);
    // The middle entry is compared with itself, so this fixes the length of the bar and its two
    // ends. The next check tells what the middle one is.
    EXPECT_EQ(w->reportBar()->actions(),
              (QList<QAction *>{w->pageNumberingAction(), w->reportBar()->actions().value(1),
                                w->closeAction()}));
    EXPECT_TRUE(w->reportBar()->actions().value(1)->isSeparator());

    // Back to the table report: the creator's file name is the title, and
    // Settings and Refresh join.
    pagina->Anteprima();
    const QString nomeFile = QFileInfo(doc.cartella->GetNomeFile()).fileName();
    // The bar is rebuilt for each report, so its checks come only after the title shows that the
    // table report has taken over.
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(),
                              nomeFile.isEmpty() ? QStringLiteral("Print Preview") : nomeFile, 5000);
    EXPECT_TRUE(w->reportBar()->actions().contains(w->settingsAction()));
    EXPECT_TRUE(w->reportBar()->actions().contains(w->refreshAction()));
    EXPECT_FALSE(w->reportBar()->actions().contains(w->compositionButton()));

    // Without any name the title is the plain one.
    DlgPrintPreview2::showPreview(QSharedPointer<Report::DocumentNode>::create(),
                                  QSharedPointer<Report::CssStyleSheet>::create(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Print Preview"), 5000);
}

TEST_F(Anteprima, the_compositions_button_shows_only_with_a_choice)
{
    // The store works on the fixture's document, so the compositions saved here are not seen by
    // the other tests.
    auto store = QSharedPointer<IPreferiti>::create(doc.cartella, QStringLiteral("PreviewTest"),
                                                    QStringLiteral("Table report"));
    ASSERT_TRUE(store->SalvaPreferito(QStringLiteral("Year"), ParametriDlgXML()));
    ASSERT_TRUE(store->SetNomeInUso(QStringLiteral("Year")));
    // Each call makes a new creator but passes the same store, so the second call sees the
    // composition saved in between.
    const auto mostra = [&] {
        return DlgPrintPreview2::showPreview(
            QSharedPointer<IReportCreator>(new TabReportCreator(pagina)), store, QString());
    };
    DlgPrintPreview2 *w = mostra();
    KorPairModel modello;
    // One stored composition leaves nothing to choose from, hence no button. The second one, saved
    // below, brings it.
    store->RiempiModello(modello, true, false);
    ASSERT_EQ(modello.rowCount(), 1);
    EXPECT_FALSE(w->reportBar()->actions().contains(w->compositionButton()));

    ASSERT_TRUE(store->SalvaPreferito(QStringLiteral("Quarter"), ParametriDlgXML()));
    // The button takes its text from the last selected composition, so with "Quarter" selected it
    // must not read "Year".
    ASSERT_TRUE(store->SetUltimoSelezionato(QStringLiteral("Quarter")));
    w = mostra();
    // value(0) gives null on an empty bar, so this also fails cleanly when the bar has no entries.
    EXPECT_EQ(w->reportBar()->actions().value(0), w->compositionButton());
    EXPECT_EQ(w->compositionButton()->text(), QStringLiteral("Quarter"));
    // The title: the report's name, then the last composition.
    QTRY_VERIFY_WITH_TIMEOUT(w->windowTitle().endsWith(QStringLiteral("Quarter")), 5000);
}

// A report whose one paragraph and title are its composition's description.
class CreatoreDescrizione : public IReportCreator
{
public:
    // Hands out the address of the member that CreaReport reads. Parameters loaded through this
    // pointer therefore show in the next build, with no other call to the creator.
    ParametriDlgXML *GetParametri() override { return &parametri; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *,
                    const QSizeF &,
                    const QMarginsF &) override
    {
        // The same text goes into the title, which the test can read from the shown document to
        // learn which composition was built.
        documento->SetTitle(parametri.csDescrizioneParametri);
        documento->AddParagraph(parametri.csDescrizioneParametri, QString());
        return true;
    }
    ParametriDlgXML parametri;
};

// Choosing a composition in the compositions menu shows its report and leaves
// every stored composition as it was, the one shown before included.
TEST_F(Anteprima, choosing_a_composition_loads_it_and_stores_nothing)
{
    auto store = QSharedPointer<IPreferiti>::create(doc.cartella, QStringLiteral("PreviewChoice"),
                                                    QStringLiteral("Choice report"));
    // Each composition gets a description unlike its name, so a report or a stored entry that
    // mixes the two up is noticed.
    const auto registra = [&store](const char *nome, const char *descrizione) {
        ParametriDlgXML p;
        p.csDescrizioneParametri = QLatin1String(descrizione);
        return store->SalvaPreferito(QLatin1String(nome), p);
    };
    ASSERT_TRUE(registra("Year", "Whole year"));
    ASSERT_TRUE(registra("Quarter", "First quarter"));
    ASSERT_TRUE(store->SetUltimoSelezionato(QStringLiteral("Year")));
    // The plain pointer serves to load "Year" before the window gets the creator. From the call of
    // showPreview on, the shared pointer owns it.
    auto *creatore = new CreatoreDescrizione;
    ASSERT_TRUE(store->LeggiPreferito(QStringLiteral("Year"), creatore->parametri));
    DlgPrintPreview2 *w = DlgPrintPreview2::showPreview(
        QSharedPointer<IReportCreator>(creatore), store, QString());
    ASSERT_NE(w, nullptr);
    // Gives an empty string while a layout is unfinished or no document is shown, so the repeated
    // comparisons cannot succeed on a half-built report.
    const auto mostrato = [w] {
        return w->IsLayoutComplete() && w->GetShownDocument() ? w->GetShownDocument()->GetTitle()
                                                              : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(mostrato(), QStringLiteral("Whole year"), 10000);

    QMenu *menu = w->compositionButton()->menu();
    ASSERT_NE(menu, nullptr);
    const auto scegli = [menu](const QString &testo) {
        // Lets the menu prepare its entries as it does when a user opens it, but without a popup
        // that would wait for input.
        emit menu->aboutToShow();
        for (QAction *voce : menu->actions()) {
            if (voce->text() == testo) {
                voce->trigger();
                // Leaves the loop right after the trigger, so no entry of the menu is used once
                // the choice has taken effect.
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(scegli(QStringLiteral("Quarter")));
    QTRY_COMPARE_WITH_TIMEOUT(mostrato(), QStringLiteral("First quarter"), 10000);
    EXPECT_EQ(w->compositionButton()->text(), QStringLiteral("Quarter"));
    // Going back proves that "Year" can still be loaded after "Quarter" was shown, and gives a
    // wrong save on leaving a composition a second chance to appear.
    ASSERT_TRUE(scegli(QStringLiteral("Year")));
    QTRY_COMPARE_WITH_TIMEOUT(mostrato(), QStringLiteral("Whole year"), 10000);

    // Read back from the store and not from the creator: if leaving "Year" had saved the current
    // parameters, it could now hold "First quarter".
    for (const auto &atteso : {std::make_pair("Year", "Whole year"),
                               std::make_pair("Quarter", "First quarter")}) {
        ParametriDlgXML letto;
        ASSERT_TRUE(store->LeggiPreferito(QLatin1String(atteso.first), letto));
        EXPECT_EQ(letto.csDescrizioneParametri, QLatin1String(atteso.second)) << atteso.first;
    }
}

class AnteprimaLunga : public Anteprima
{
protected:
    // The constructor body runs after the base has set 150 and before SetUp reads the value, so
    // 4000 is what counts. The report is then long enough to be caught in the middle of its
    // layout.
    AnteprimaLunga() { righeExtra = 4000; }
};

TEST_F(AnteprimaLunga, during_a_layout_a_new_report_is_dropped_and_closing_cancels)
{
    // The progress signal comes many times. This flag limits the attempt to one and tells
    // afterwards whether it took place at all.
    bool provato = false;
    // Starts as true, the wrong answer, so the check for a refused close cannot pass unless
    // close() was really called.
    bool chiusa = true;
    DlgPrintPreview2 *durante = nullptr;
    QMetaObject::Connection c = QObject::connect(
        &attesa, &WaitTool::stateChanged, &finestra, [&](QString, int) {
            DlgPrintPreview2 *w = DlgPrintPreview2::previewWindow();
            // Progress may also be reported when no layout is running. Only a running one gives
            // the situation this test needs.
            if (provato || !w || !w->IsLayoutRunning())
                return;
            // Set before the two calls below, which could themselves lead to another progress
            // signal and bring control back here.
            provato = true;
            auto altro = QSharedPointer<Report::DocumentNode>::create(QStringLiteral("Other"));
            durante = DlgPrintPreview2::showPreview(
                altro, QSharedPointer<Report::CssStyleSheet>::create(), QString());
            // The window refuses to close in the middle of a layout and takes the request as a
            // cancel, so false is expected.
            chiusa = w->close();
        });
    // The layout runs inside this call, so the function connected above has done its work by the
    // time it returns.
    pagina->Anteprima();
    // The function refers to locals of this test and must not be called by a later layout.
    QObject::disconnect(c);
    DlgPrintPreview2 *w = DlgPrintPreview2::previewWindow();
    ASSERT_TRUE(w);
    ASSERT_TRUE(provato) << "the layout showed no progress";
    // The call made during the layout still returns the shared window, although its report was
    // dropped. The return value alone does not tell that a report was accepted.
    EXPECT_EQ(durante, w);
    EXPECT_FALSE(chiusa);
    // One run: the dropped report was never laid out.
    EXPECT_EQ(w->GetLayoutCount(), 1);
    EXPECT_FALSE(w->IsLayoutRunning());
    // The canceled layout is shown all the same; the dropped report never was.
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->GetNumeroPagine() > 0; }, 10000));
    EXPECT_NE(w->windowTitle(), QStringLiteral("Other"));
    // Only the end of the text is compared, so the name quoted before it does not matter.
    EXPECT_TRUE(w->innerWindow()->statusBar()->currentMessage().endsWith(
        QStringLiteral("' canceled.")))
        << w->innerWindow()->statusBar()->currentMessage().toStdString();
    // With no layout running, the same request that was refused before is accepted.
    EXPECT_TRUE(w->close());
}

// Dark pixels on the white page the preview shows.
int ScuriSulFoglio(PrintPreviewView *anteprima)
{
    // Uses the box found by Foglio, so the grey surroundings are left out. Without a white page
    // the box is null, the loops do not run and the result is 0.
    const QImage immagine = anteprima->grab().toImage();
    const QRect foglio = Foglio(immagine);
    int scuri = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence the inclusive
    // limits.
    for (int y = foglio.top(); y <= foglio.bottom(); ++y)
        for (int x = foglio.left(); x <= foglio.right(); ++x)
            if (qGray(immagine.pixel(x, y)) < 160)
                ++scuri;
    return scuri;
}

TEST_F(AnteprimaLunga, the_first_page_shows_before_the_layout_ends_and_the_count_follows)
{
    // The shared window, laying out one page at a time.
    DlgPrintPreview2 *w = DlgPrintPreview2::showPreview(
        QSharedPointer<Report::DocumentNode>::create(),
        QSharedPointer<Report::CssStyleSheet>::create(), QString());
    // An empty report is shown first because the slice can be set only on a window that exists.
    // The long report then comes into this same window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // With a slice of 0 each layout run ends after one page, which makes the states in between
    // predictable.
    w->SetLayoutSlice(0);
    pagina->Anteprima();
    ASSERT_EQ(DlgPrintPreview2::previewWindow(), w);
    // The queued repaint shows the first page; no layout run went on meanwhile.
    QCoreApplication::sendPostedEvents(w->GetPreviewWidget(), QEvent::MetaCall);
    PrintPreviewView *anteprima = w->GetPreviewWidget();
    ASSERT_EQ(w->GetNumeroPagine(), 1);
    EXPECT_FALSE(w->IsLayoutComplete());
    EXPECT_FALSE(w->IsLayoutRunning());
    EXPECT_EQ(w->pageNumberLabel()->text(), QStringLiteral("/ 1"));
    // A count of 1 alone would not show that the page was painted. Its dark pixels do.
    EXPECT_GT(ScuriSulFoglio(anteprima), 100);
    // More pages are coming: forward is on.
    EXPECT_TRUE(w->nextPageAction()->isEnabled());
    EXPECT_TRUE(w->lastPageAction()->isEnabled());

    // A page not laid out yet is laid out when reached, and shown.
    w->nextPageAction()->trigger();
    EXPECT_EQ(anteprima->currentPage(), 2);
    // At least 2 and not exactly 2: reaching page 2 requires it to be laid out, but the layout may
    // be further on.
    EXPECT_GE(w->GetNumeroPagine(), 2);
    EXPECT_EQ(w->pageNumberEdit()->text(), QStringLiteral("2"));
    QCoreApplication::processEvents();
    EXPECT_GT(ScuriSulFoglio(anteprima), 100);
    // The jump goes past the pages laid out so far, so the ones up to 12 must be ready before the
    // call returns.
    anteprima->setCurrentPage(12);
    EXPECT_EQ(anteprima->currentPage(), 12);

    // The layout goes on on the event loop; the page field follows the count.
    const int prima = w->GetNumeroPagine();
    QTRY_VERIFY_WITH_TIMEOUT(w->GetNumeroPagine() > prima, 10000);
    // No events run between the wait and this line, so the label and the count belong to the same
    // moment.
    EXPECT_EQ(w->pageNumberLabel()->text(), QStringLiteral("/ %1").arg(w->GetNumeroPagine()));

    // Last page lays out the rest and goes to the report's last page.
    w->lastPageAction()->trigger();
    // Checked without running the event loop: the action has to finish the layout before it
    // returns.
    EXPECT_TRUE(w->IsLayoutComplete());
    const int pagine = w->GetNumeroPagine();
    // Makes sure that the report was long enough for the partial states above to mean something;
    // page 12 was far from its end.
    EXPECT_GT(pagine, 50);
    EXPECT_EQ(anteprima->currentPage(), pagine);
    EXPECT_EQ(w->pageNumberLabel()->text(), QStringLiteral("/ %1").arg(pagine));
    EXPECT_EQ(w->pageNumberEdit()->text(), QString::number(pagine));
    EXPECT_FALSE(w->nextPageAction()->isEnabled());
    EXPECT_FALSE(w->lastPageAction()->isEnabled());
    QCoreApplication::processEvents();
    // A lower limit than on the earlier pages, since the last page may hold only a few rows.
    EXPECT_GT(ScuriSulFoglio(anteprima), 20);

    // Laid out at the window's own pace the report has as many pages.
    ASSERT_TRUE(DlgPrintPreview2::closePreview());
    DlgPrintPreview2 *intera = Apri();
    ASSERT_TRUE(intera);
    // Dividing the work into slices must not move a page break.
    EXPECT_EQ(intera->GetNumeroPagine(), pagine);
}

TEST_F(Anteprima, the_window_settings_are_read_and_written)
{
    struct Caso
    {
        const char *nome;
        const char *valore;
        bool massimizzata;
        QSize dimensione; // invalid: not checked
        // Compared with QPrintPreviewWidget's zoom mode as a number: 0 is a custom zoom and 1 is
        // fit to width.
        int modo;
        double fattore; // 0: not checked
    };
    // The fields are the maximised flag, x, y, width, height, zoom mode and zoom factor. A
    // position off the desktop makes the window fall back to 800 by 600, while its mode 0 and
    // factor 2.5 are still used. In the last case only the size 700 by 500 is kept under test.
    const Caso casi[] = {
        {"off the desktop", "0 -9000 -9000 640 480 0 2.5 ", false, QSize(800, 600), 0, 2.5},
        {"maximised", "1 10 10 300 200 1 1 ", true, QSize(), 1, 0},
        {"zoom below 100 %", "0 20 20 700 500 0 0.5 ", false, QSize(700, 500), 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The setting has to be in place before the window is created, which reads it when
        // opening.
        doc.impostazioni.PreviewWindow = QLatin1String(c.valore);
        DlgPrintPreview2 *w = Apri();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->isMaximized(), c.massimizzata);
        if (c.dimensione.isValid()) {
            EXPECT_EQ(w->size(), c.dimensione);
        }
        // Mode 0 is also a real mode, so it is checked only when a factor is given: the first case
        // checks 0, the second 1 and the third neither.
        if (c.modo != 0 || c.fattore != 0) {
            EXPECT_EQ(int(w->GetPreviewWidget()->zoomMode()), c.modo);
        }
        if (c.fattore != 0) {
            EXPECT_NEAR(w->GetPreviewWidget()->zoomFactor(), c.fattore, 1e-6);
        }
        EXPECT_TRUE(DlgPrintPreview2::closePreview());
        // Closing alone leaves the window waiting for its deferred delete. Carrying that out now
        // lets the next case create a new window that reads its own setting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
        // The text may end in a blank, as the cases above do. Without skipping empty parts, "1 10
        // 10 300 200 1 1 " would give 8 fields instead of 7.
        const QStringList scritti =
            doc.impostazioni.PreviewWindow.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(scritti.size(), 7) << doc.impostazioni.PreviewWindow.toStdString();
        EXPECT_EQ(scritti.value(0), c.massimizzata ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace
