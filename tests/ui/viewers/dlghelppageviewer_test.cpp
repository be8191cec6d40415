/*
 * Drives the help page dialog as a real widget: its fixed look and default button, its Print
 * button on a machine with no printer, and its reuse when the shortcut page is asked for twice.
 * The first two tests construct the dialog directly, while the third registers a factory on
 * IHelpPageViewer and lets ApriPaginaShortcut obtain the window. The message manager and the
 * factory are shared by the whole process, so the tests that install one set it back to null
 * afterwards.
 */
#include "ui/viewers/dlghelppageviewer.h"

#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(DlgHelpPageViewer, ReadOnlyPageWithCloseAsDefault)
{
    QMainWindow principale;
    DlgHelpPageViewer viewer(&principale);
    EXPECT_EQ(viewer.objectName(), QStringLiteral("DlgHelpPageViewer"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(viewer.size(), QSize(541, 528));
    EXPECT_FALSE(viewer.isModal());
    EXPECT_NE(viewer.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout")), nullptr);
    auto *box = viewer.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);

    viewer.setHtml(QStringLiteral("<h1>Keys</h1><p>F9</p>"));
    QTextEdit *testo = viewer.GetTextEdit();
    EXPECT_EQ(testo->objectName(), QStringLiteral("textEdit"));
    EXPECT_TRUE(testo->isReadOnly());
    EXPECT_FALSE(testo->isUndoRedoEnabled());
    EXPECT_TRUE(testo->toPlainText().contains(QStringLiteral("F9")));

    EXPECT_EQ(box->buttonRole(viewer.GetPrintButton()), QDialogButtonBox::ActionRole);
    EXPECT_EQ(viewer.GetPrintButton()->text(), QStringLiteral("Print"));
    EXPECT_FALSE(viewer.GetPrintButton()->isDefault());
    EXPECT_TRUE(box->button(QDialogButtonBox::Close)->isDefault());

    // Enter closes (hides) the window rather than printing.
    viewer.show();
    int rifiutato = 0;
    QObject::connect(&viewer, &QDialog::rejected, [&rifiutato] { ++rifiutato; });
    // Sent straight to the dialog, the key goes through QDialog's own handling, which clicks the
    // default button. Focus and window activation therefore play no part in the result.
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &invio);
    EXPECT_EQ(rifiutato, 1);
    EXPECT_FALSE(viewer.isVisible());
}

TEST(DlgHelpPageViewer, PrintWithoutPrinterOnlyReportsIt)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: printing would open the print dialog";
    MsgMgr messaggi;
    messaggi.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&messaggi);
    DlgHelpPageViewer viewer;
    viewer.setHtml(QStringLiteral("<p>page</p>"));
    viewer.GetPrintButton()->click();
    // The manager lives on this stack frame and a failed ASSERT returns at once, so the shared
    // pointer is cleared before the checks.
    ToolMgr::SetMsgMgr(nullptr);
    ASSERT_EQ(messaggi.Count(), 1);
    EXPECT_EQ(messaggi.GetMessaggio(messaggi.GetListaMessaggi().front()).helpId,
              QStringLiteral("AppMsg::STAMPANTE_NON_INSTALLATA"));
}

TEST(DlgHelpPageViewer, AskedTwiceTheSameWindowShowsAgainRefreshedAndNothingUndoes)
{
    IHelpPageViewer::SetFabbrica(
        [](QWidget *parent) -> IHelpPageViewer * { return new DlgHelpPageViewer(parent); });
    {
        QMainWindow principale;
        principale.show();
        ApriPaginaShortcut(&principale);
        const QList<DlgHelpPageViewer *> prima = principale.findChildren<DlgHelpPageViewer *>();
        ASSERT_EQ(prima.size(), 1);
        DlgHelpPageViewer *viewer = prima.front();
        EXPECT_NE(qobject_cast<DlgBase *>(viewer), nullptr);
        EXPECT_TRUE(viewer->isVisible());
        QTextEdit *testo = viewer->GetTextEdit();
        // Reference copy of the page as first shown, compared again after the typing and after the
        // second request.
        const QString pagina = testo->toHtml();

        // Keys typed and Ctrl+Z leave the page as it is.
        testo->setFocus();
        QTest::keyClicks(testo, QStringLiteral("typed"));
        QTest::keyClick(testo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(testo->toHtml(), pagina);

        viewer->close();
        EXPECT_FALSE(viewer->isVisible());
        // Puts wrong content into the hidden window, so the final comparison passes if the second
        // request sets the page again and fails if it merely shows the old window.
        testo->setHtml(QStringLiteral("<p>stale</p>"));
        principale.activateWindow();
        ApriPaginaShortcut(&principale);
        // Comparing the pointer lists shows that closing hid the dialog without deleting it and
        // that no second one was made.
        EXPECT_EQ(principale.findChildren<DlgHelpPageViewer *>(), prima);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(testo->toHtml(), pagina);
        EXPECT_TRUE(QTest::qWaitForWindowActive(viewer, 5000));
    }
    IHelpPageViewer::SetFabbrica(nullptr);
}

} // namespace
