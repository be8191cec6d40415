/*
 * Checks the help window's set-up, its read-only page and what Enter does. The window is filled
 * through setHtml and stays hidden until the key test, which needs it shown to see it close.
 */
#include "ui/dlghelppageviewer.h"

#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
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
    // Not modal, so the main window stays usable while the help is open.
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
    // Only one button can answer Enter. Were Print the default, the key press below would print
    // instead of closing.
    EXPECT_FALSE(viewer.GetPrintButton()->isDefault());
    EXPECT_TRUE(box->button(QDialogButtonBox::Close)->isDefault());

    // Enter closes (hides) the window rather than printing.
    viewer.show();
    int rifiutato = 0;
    QObject::connect(&viewer, &QDialog::rejected, [&rifiutato] { ++rifiutato; });
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key to the dialog itself before it returns, so no event loop is
    // needed and the count can be read at once. Exactly one rejection is expected for one press.
    QCoreApplication::sendEvent(&viewer, &invio);
    EXPECT_EQ(rifiutato, 1);
    EXPECT_FALSE(viewer.isVisible());
}

} // namespace
