/*
 * Builds the box for one help id, checks its text, icon and buttons, then clicks the copy button
 * and reads the clipboard back.
 */
#include "base/services/helpmessagebox.h"

#include "tests/support/qstringprinter.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(HelpMessageBox, CopyHelpIdPutsTheIdOnTheClipboard)
{
    // The angle brackets would be taken for markup in a rich text box, hence the check for
    // PlainText below.
    const QString id = QStringLiteral("AppMsg::<ERR>");
    HelpMessageBox box(id);
    EXPECT_EQ(box.text(), QStringLiteral("Help for topic: 'AppMsg::<ERR>'"));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), QMessageBox::Information);
    EXPECT_TRUE(box.isModal());
    ASSERT_NE(box.button(QMessageBox::Ok), nullptr);

    QAbstractButton *copia = nullptr;
    for (QAbstractButton *b : box.buttons()) {
        if (box.buttonRole(b) == QMessageBox::ActionRole)
            copia = b;
    }
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->text(), QStringLiteral("Copy Help Id"));
    // Cleared first, so that a text left from before cannot satisfy the last check.
    QApplication::clipboard()->clear();
    copia->click();
    EXPECT_EQ(QApplication::clipboard()->text(), id);
}

} // namespace
