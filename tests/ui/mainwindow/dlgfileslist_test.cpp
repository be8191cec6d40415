// The favourite files dialog through the dialog answerer, over real files.
#include "ui/mainwindow/dlgfileslist.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/dialoghifinestra.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// Fixture that replaces the global services the dialog uses with members of its own: the settings,
// the dialog answerer and the function that opens a folder. Each test gets a fresh temporary
// folder.
class Preferiti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // The earlier answerer is remembered before it is replaced, so that TearDown can put it
        // back.
        m_prima = IDialoghiTabelle::Get();
        IDialoghiTabelle::Set(&tabelle);
        // Records the address instead of opening a file manager. The function holds this, so it
        // must be removed before the fixture is destroyed.
        DlgFilesList::SetApriCartella([this](const QUrl &url) { aperte << url; });
    }
    void TearDown() override
    {
        DlgFilesList::SetApriCartella({});
        // Cleared for every test, though just one sets it, so that no chooser outlives the test it
        // refers to.
        DlgFilesList::SetScegliFile({});
        IDialoghiTabelle::Set(m_prima);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Creates an empty file, or empties an existing one, and returns its full path. The file is
    // closed on return, which is enough for a dialog that asks whether it exists.
    QString File(const QString &nome)
    {
        const QString percorso = cartella.filePath(nome);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return percorso;
    }
    // Names run from f0.ac2 upwards, so the same count gives the same paths on each call.
    QStringList Files(int quanti)
    {
        QStringList files;
        for (int i = 0; i < quanti; ++i)
            files << File(QStringLiteral("f%1.ac2").arg(i));
        return files;
    }
    // Opens the dialog through the answerer and runs the steps in it.
    bool Apri(QStringList &lista, QString &selezionato, const QList<GuidaModale::Passo> &passi)
    {
        // Must exist before the call below, which blocks until the dialog is closed by one of
        // these steps. The check after it proves that none of them was left waiting.
        GuidaModale guida(passi);
        const bool accettato = IDialoghiTabelle::Get()->FilesList(lista, selezionato, nullptr);
        EXPECT_EQ(guida.Rimasti(), 0);
        return accettato;
    }
    // A widget of another type records a failure and gives null.
    static DlgFilesList *Dialogo(QWidget *w)
    {
        auto *d = qobject_cast<DlgFilesList *>(w);
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Sends a real mouse click, so a disabled button does not react, as for a user.
    static void Premi(QWidget *w, QDialogButtonBox::StandardButton quale)
    {
        QTest::mouseClick(Dialogo(w)->ButtonBox()->button(quale), Qt::LeftButton);
    }
    // Goes through the view, so the buttons that depend on the current row are updated too.
    static void Seleziona(DlgFilesList *d, int riga)
    {
        d->FilesListView()->setCurrentIndex(d->Modello()->index(riga));
    }
    // Calls the model as a drop on the view would, with the given row as target, and returns the
    // model's answer.
    static bool Rilascia(DlgFilesList *d, const QList<QUrl> &urls, int riga)
    {
        QMimeData dati;
        dati.setUrls(urls);
        return d->Modello()->dropMimeData(&dati, Qt::CopyAction, riga, 0, QModelIndex());
    }

    // The folder and all files in it are deleted together with the fixture.
    QTemporaryDir cartella;
    ImpostazioniBase impostazioni;
    DialoghiTabelleFinestra tabelle;
    QList<QUrl> aperte;

private:
    IDialoghiTabelle *m_prima = nullptr;
};

// Tries the limit from both sides, and for the refused count both ways of opening: the button and
// a double click.
TEST_F(Preferiti, sixteen_files_pass_and_the_seventeenth_is_refused_once)
{
    struct Caso
    {
        int files;
        bool doppioClic;
        bool accettato;
    };
    for (const Caso &caso : {Caso{16, false, true}, Caso{17, false, false}, Caso{17, true, false}}) {
        const QStringList molti = Files(caso.files);
        // The dialog starts with one file and the rest are dropped into it, so 17 means 1 + 16.
        // After a refusal the caller's list must still hold that single file.
        QStringList lista = molti.mid(0, 1);
        QString selezionato;
        int messaggi = 0;
        const bool accettato = Apri(
            lista,
            selezionato,
            {[&](QWidget *modale) {
                 DlgFilesList *d = Dialogo(modale);
                 // The inner function is called on the spot to turn the remaining paths into file
                 // addresses.
                 Rilascia(d, [&] {
                     QList<QUrl> urls;
                     for (const QString &f : molti.mid(1))
                         urls << QUrl::fromLocalFile(f);
                     return urls;
                 }(),
                          0);
                 Seleziona(d, 0);
                 // Refusals show an information box; count and close each.
                 GuidaModale risposte;
                 // Two answers are prepared although one box is expected. A second box would then
                 // be closed and counted, and the test would fail on the number instead of
                 // hanging.
                 risposte.Ripeti(2, [&messaggi](QWidget *box) {
                     ++messaggi;
                     if (auto *finestra = qobject_cast<QDialog *>(box))
                         finestra->reject();
                     else
                         box->close();
                 });
                 if (caso.doppioClic) {
                     // The view receives its mouse events on the viewport, so the position is the
                     // centre of the first row in viewport coordinates.
                     const QRect r = d->FilesListView()->visualRect(d->Modello()->index(0));
                     QTest::mouseClick(d->FilesListView()->viewport(), Qt::LeftButton, {}, r.center());
                     QTest::mouseDClick(d->FilesListView()->viewport(), Qt::LeftButton, {}, r.center());
                 } else {
                     Premi(modale, QDialogButtonBox::Open);
                 }
                 // After a refusal the dialog is still open and has to be cancelled, or the
                 // blocking call in Apri would not return. After a success it is already hidden.
                 if (modale->isVisible())
                     Premi(modale, QDialogButtonBox::Cancel);
             }});
        EXPECT_EQ(accettato, caso.accettato) << caso.files;
        EXPECT_EQ(messaggi, caso.accettato ? 0 : 1) << caso.files << " double " << caso.doppioClic;
        EXPECT_EQ(lista.size(), caso.accettato ? 16 : 1);
        // The selected file is handed back on acceptance alone; a refusal leaves the string empty.
        EXPECT_EQ(selezionato, caso.accettato ? molti.first() : QString());
    }
}

TEST_F(Preferiti, drops_add_only_new_existing_files_at_the_end_in_order)
{
    const QString primo = File(QStringLiteral("first.ac2"));
    const QStringList nuovi = {File(QStringLiteral("a.ac2")),
                               File(QStringLiteral("b.ac2")),
                               File(QStringLiteral("c.ac2"))};
    DlgFilesList dialogo({primo});
    // Four addresses that must add nothing: a folder, a file already listed, a web address and a
    // file that does not exist. The drop still reports true, so the result must be judged by the
    // list.
    EXPECT_TRUE(Rilascia(&dialogo,
                         {QUrl::fromLocalFile(cartella.path()),
                          QUrl::fromLocalFile(primo),
                          QUrl(QStringLiteral("https://example.org/x.ac2")),
                          QUrl::fromLocalFile(cartella.filePath(QStringLiteral("missing.ac2")))},
                         0));
    EXPECT_EQ(dialogo.Modello()->stringList(), QStringList{primo});
    // Apply stays disabled because the list did not change.
    EXPECT_FALSE(dialogo.ButtonBox()->button(QDialogButtonBox::Apply)->isEnabled());
    // The target row is 0, yet the files go after the existing one and keep their order.
    Rilascia(&dialogo,
             {QUrl::fromLocalFile(nuovi[0]), QUrl::fromLocalFile(nuovi[1]), QUrl::fromLocalFile(nuovi[2])},
             0);
    EXPECT_EQ(dialogo.Modello()->stringList(), QStringList{primo} + nuovi);
    EXPECT_TRUE(dialogo.ButtonBox()->button(QDialogButtonBox::Apply)->isEnabled());
    EXPECT_TRUE(dialogo.Modello()->mimeTypes().contains(QStringLiteral("text/uri-list")));
}

TEST_F(Preferiti, cancel_after_apply_keeps_what_was_applied)
{
    const QStringList tre = Files(3);
    QStringList lista = tre;
    QString selezionato;
    // Starting from f0, f1, f2, the first removal is applied and leaves f1, f2. The second one is
    // not applied, so Cancel drops it and f1 stays.
    EXPECT_FALSE(Apri(lista, selezionato, {[](QWidget *modale) {
                         DlgFilesList *d = Dialogo(modale);
                         Seleziona(d, 0);
                         QTest::mouseClick(d->RemoveFileButton(), Qt::LeftButton);
                         Premi(modale, QDialogButtonBox::Apply);
                         // Applying makes the shown list the saved one, so there is nothing more
                         // to apply until the next change.
                         EXPECT_FALSE(d->ButtonBox()->button(QDialogButtonBox::Apply)->isEnabled());
                         Seleziona(d, 0);
                         QTest::mouseClick(d->RemoveFileButton(), Qt::LeftButton);
                         Premi(modale, QDialogButtonBox::Cancel);
                     }}));
    // The caller's list has changed although the dialog returned false, so a caller cannot take
    // false to mean an untouched list.
    EXPECT_EQ(lista, tre.mid(1));
    EXPECT_TRUE(selezionato.isEmpty());
}

TEST_F(Preferiti, moving_stops_at_the_ends_and_add_puts_the_last_chosen_first)
{
    const QStringList tre = Files(3);
    // Replaces the file chooser. The two files are created when the dialog asks for them, not
    // before.
    DlgFilesList::SetScegliFile([this](const QString &, const QString &filtro) {
        EXPECT_TRUE(filtro.contains(QStringLiteral("*.ac2")));
        return QStringList{File(QStringLiteral("x.ac2")), File(QStringLiteral("y.ac2"))};
    });
    DlgFilesList dialogo(tre);
    dialogo.show();
    // Disabled here because no row is current yet. It becomes enabled even for the first row,
    // where a click simply leaves the order as it is.
    EXPECT_FALSE(dialogo.MoveUpButton()->isEnabled());
    Seleziona(&dialogo, 0);
    EXPECT_TRUE(dialogo.MoveUpButton()->isEnabled());
    QTest::mouseClick(dialogo.MoveUpButton(), Qt::LeftButton);
    EXPECT_EQ(dialogo.Modello()->stringList(), tre);
    // Three clicks on three rows: the first two take f0 to the end, giving f1, f2, f0, and the
    // third finds it there and does nothing.
    QTest::mouseClick(dialogo.MoveDownButton(), Qt::LeftButton);
    QTest::mouseClick(dialogo.MoveDownButton(), Qt::LeftButton);
    QTest::mouseClick(dialogo.MoveDownButton(), Qt::LeftButton);
    EXPECT_EQ(dialogo.Modello()->stringList(), (QStringList{tre[1], tre[2], tre[0]}));
    // Each chosen file is put at the front in turn, x and then y, so y ends above x and is the
    // selected one.
    QTest::mouseClick(dialogo.AddFileButton(), Qt::LeftButton);
    EXPECT_EQ(dialogo.Modello()->stringList().mid(0, 2),
              (QStringList{cartella.filePath(QStringLiteral("y.ac2")),
                           cartella.filePath(QStringLiteral("x.ac2"))}));
    EXPECT_EQ(dialogo.FileSelezionato(), cartella.filePath(QStringLiteral("y.ac2")));
    // The folder of the chosen files is remembered as an absolute path with a closing slash.
    EXPECT_EQ(impostazioni.OpenFileLastDirectory, QDir(cartella.path()).absolutePath() + QLatin1Char('/'));
    EXPECT_EQ(korvel::ControllaGrab(&dialogo,
                                    {"filesListView",
                                     "addFileButton",
                                     "removeFileButton",
                                     "moveUpButton",
                                     "moveDownButton",
                                     "openFolderButton",
                                     "buttonBox"}),
              QStringList());
}

TEST_F(Preferiti, a_missing_file_is_red_and_a_relative_path_opens_its_absolute_folder)
{
    const QString manca = cartella.filePath(QStringLiteral("gone.ac2"));
    const QString primaCartella = QDir::currentPath();
    // The current folder belongs to the whole process. It is changed so that the relative name
    // below points into the temporary folder.
    QDir::setCurrent(cartella.path());
    // Puts the folder back on every way out, also when the ASSERT further down ends the test
    // early.
    const auto ripristina = qScopeGuard([&primaCartella] { QDir::setCurrent(primaCartella); });
    File(QStringLiteral("here.ac2"));
    DlgFilesList dialogo({manca, QStringLiteral("here.ac2")});
    const QModelIndex mancante = dialogo.Modello()->index(0);
    // The list shows the bare file name; the full path appears in the tool tip.
    EXPECT_EQ(mancante.data().toString(), QStringLiteral("gone.ac2"));
    EXPECT_EQ(mancante.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(mancante.data(Qt::ToolTipRole).toString(),
              QStringLiteral("File \"%1\" doesn't exist").arg(manca));
    // An existing file gives no colour at all, so the view uses its normal text colour.
    EXPECT_FALSE(dialogo.Modello()->index(1).data(Qt::ForegroundRole).isValid());
    Seleziona(&dialogo, 1);
    EXPECT_TRUE(dialogo.OpenFolderButton()->isEnabled());
    QTest::mouseClick(dialogo.OpenFolderButton(), Qt::LeftButton);
    // An ASSERT, because the lines below read the first element and need the list to have one.
    ASSERT_EQ(aperte.size(), 1);
    EXPECT_TRUE(aperte.first().isLocalFile());
    // Compared as QDir objects and not as text, so a closing slash makes no difference.
    EXPECT_EQ(QDir(aperte.first().toLocalFile()), QDir(cartella.path()));
}

} // namespace
