// The script-apply dialog with its remembered lines, and the file dialog
// that picks a file or a folder.
#include "testunit/tools/dlgapplicascript.h"

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"
#include "ui_dlgapplicascript.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Records the choosers asked for and answers them with fixed choices.
class DialoghiScelta : public DialoghiNulli
{
public:
    // A file request is logged as title, start folder, filter, so a test finds the filter at index
    // 2. A folder request logs just the first two.
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        chiesti << QStringList{titolo, cartella, filtro};
        return file;
    }
    QString getExistingDirectory(const QString &titolo, const QString &cartella) override
    {
        chiesti << QStringList{titolo, cartella};
        return risposta;
    }
    // Both kinds of request share this one list in the order they come, so an index counts folder
    // and file choosers together.
    QList<QStringList> chiesti;
    // Empty until a test sets it, and an empty answer plays a cancelled chooser. The same holds
    // for the folder answer below.
    QString file;
    QString risposta;
};

// Each test starts and ends with the test settings group erased, because the dialogs under test
// store their lines in the application's real QSettings.
class ApplicaScript : public ::testing::Test
{
protected:
    ApplicaScript()
    {
        Pulisci();
        ToolMgr::SetDialoghi(&dialoghi);
    }
    // The body runs before the members are destroyed, so ToolMgr drops its pointer while the
    // chooser object still exists.
    ~ApplicaScript() override
    {
        ToolMgr::SetDialoghi(nullptr);
        Pulisci();
    }
    static void Pulisci()
    {
        // Removing a group key also removes the keys below it, so one call clears whatever the
        // dialog has stored there.
        QSettings().remove(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    }

    DialoghiScelta dialoghi;
};

TEST_F(ApplicaScript, without_settings_it_opens_empty_at_the_default_place)
{
    DlgApplicaScript dialogo;
    EXPECT_EQ(dialogo.size(), QSize(400, 400));
    EXPECT_EQ(dialogo.pos(), QPoint(200, 200));
    EXPECT_EQ(dialogo.windowTitle(), "Applica script");
    EXPECT_EQ(dialogo.GetScript(), "");
    EXPECT_EQ(dialogo.GetCartella(), "");

    // An empty folder line starts the chooser in the documents folder.
    dialogo.show();
    dialoghi.risposta = "/tmp/scelta";
    QTest::mouseClick(dialogo.GetUi()->cartellaBrowseButton, Qt::LeftButton);
    // An assert, not an expect: reading at(0) from an empty list would abort the whole test
    // program.
    ASSERT_EQ(dialoghi.chiesti.size(), 1);
    EXPECT_EQ(dialoghi.chiesti.at(0),
              QStringList({"Select folder",
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}));
    EXPECT_EQ(dialogo.GetCartella(), "/tmp/scelta");
    // A folder line is where the next choice starts; a cancelled one keeps the line.
    dialoghi.risposta.clear();
    // The start folder now comes from the line that the first click filled in, and the empty
    // answer must not overwrite it.
    QTest::mouseClick(dialogo.GetUi()->cartellaBrowseButton, Qt::LeftButton);
    EXPECT_EQ(dialoghi.chiesti.at(1), QStringList({"Select folder", "/tmp/scelta"}));
    EXPECT_EQ(dialogo.GetCartella(), "/tmp/scelta");

    dialoghi.file = "/tmp/app.rcc";
    QTest::mouseClick(dialogo.GetUi()->scriptBrowseButton, Qt::LeftButton);
    // Two folder requests are already in the list, so the script request is the third, at index 2.
    ASSERT_EQ(dialoghi.chiesti.size(), 3);
    EXPECT_EQ(dialoghi.chiesti.at(2).at(0), "Select script");
    EXPECT_EQ(dialoghi.chiesti.at(2).at(2), "Script (*.js *.rcc *.xkpa )");
    EXPECT_EQ(dialogo.GetScript(), "/tmp/app.rcc");
}

TEST_F(ApplicaScript, ok_keeps_both_lines_for_the_next_time)
{
    {
        // The inner scope destroys this dialog before the next one is built, so the second can get
        // the two lines from the settings alone.
        DlgApplicaScript dialogo;
        dialogo.show();
        QTest::keyClicks(dialogo.GetUi()->scriptLineEdit, "/x/app.js");
        QTest::keyClicks(dialogo.GetUi()->cartellaLineEdit, "/x/files");
        QTest::mouseClick(dialogo.GetUi()->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    DlgApplicaScript riaperto;
    EXPECT_EQ(riaperto.GetScript(), "/x/app.js");
    EXPECT_EQ(riaperto.GetCartella(), "/x/files");
}

TEST_F(ApplicaScript, a_window_close_keeps_the_lines_and_cancel_does_not)
{
    {
        DlgApplicaScript dialogo;
        dialogo.show();
        QTest::keyClicks(dialogo.GetUi()->scriptLineEdit, "/x/chiuso.js");
        // QDialog turns a close into a reject, the same result Cancel gives, so telling the two
        // apart is up to the dialog's own code.
        dialogo.close();
    }
    {
        DlgApplicaScript dialogo;
        EXPECT_EQ(dialogo.GetScript(), "/x/chiuso.js");
        dialogo.show();
        // The typing makes the line differ from the stored one. If Cancel saved it, the last check
        // would read a text with "-altro" in it.
        QTest::keyClicks(dialogo.GetUi()->scriptLineEdit, "-altro");
        QTest::mouseClick(dialogo.GetUi()->buttonBox->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    }
    EXPECT_EQ(DlgApplicaScript().GetScript(), "/x/chiuso.js");
}

// Highlights the entry in the dialog's list as a click does, then presses
// the accept button; the choice the dialog returns.
QStringList Scegli(DlgOpenDirExt &dialogo, const QString &nome)
{
    // "listView" and "buttonBox" are object names inside Qt's own widget dialog. A native dialog
    // has no such children, hence the option the caller sets before opening.
    auto *lista = dialogo.findChild<QListView *>(QStringLiteral("listView"));
    EXPECT_NE(lista, nullptr);
    // The fatal gtest asserts cannot be used in a function that returns a value, so each failed
    // expectation on a pointer is followed by an early return.
    if (lista == nullptr)
        return {};
    auto *modello = qobject_cast<QFileSystemModel *>(lista->model());
    QModelIndex indice;
    // QFileSystemModel reads folders in the background, so the entry may be missing at first, or
    // known but not yet laid out. A click needs a non-empty rectangle, so both are polled for up
    // to five seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            indice = modello->index(dialogo.directory().filePath(nome));
            return indice.isValid() && lista->visualRect(indice).isValid()
                   && !lista->visualRect(indice).isEmpty();
        },
        5000));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
    // itself.
    QTest::mouseClick(
        lista->viewport(), Qt::LeftButton, Qt::NoModifier, lista->visualRect(indice).center());
    auto *pulsanti = dialogo.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    EXPECT_NE(pulsanti, nullptr);
    if (pulsanti == nullptr)
        return {};
    QAbstractButton *accetta =
        pulsanti->buttons().isEmpty() ? nullptr : pulsanti->button(QDialogButtonBox::Open);
    // button() returns null for a button the box does not hold, so Save is tried when there is no
    // Open.
    if (accetta == nullptr)
        accetta = pulsanti->button(QDialogButtonBox::Save);
    EXPECT_NE(accetta, nullptr);
    if (accetta == nullptr)
        return {};
    QTest::mouseClick(accetta, Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    return dialogo.selectedFiles();
}

TEST(DlgOpenDirExt, a_highlighted_folder_gives_the_folder_and_a_file_the_file)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(QDir(cartella.path()).mkdir("sotto"));
    QFile file(cartella.filePath("dati.ac2"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty, since it just has to exist to be listed.
    file.close();

    for (const QString &nome : {QStringLiteral("sotto"), QStringLiteral("dati.ac2")}) {
        SCOPED_TRACE(nome.toStdString());
        DlgOpenDirExt dialogo(nullptr, "Choose", cartella.path());
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        // List mode shows the list view that Scegli clicks in; the detail mode would show the tree
        // instead.
        dialogo.setViewMode(QFileDialog::List);
        dialogo.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        // Both rounds expect exactly one path, the highlighted entry. For "sotto" this means that
        // accepting returns the folder itself and does not step into it.
        EXPECT_EQ(Scegli(dialogo, nome), QStringList{cartella.filePath(nome)});
    }
}

} // namespace
