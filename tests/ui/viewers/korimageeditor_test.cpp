// The image editor offscreen: its tool bar pressed, a picture file opened
// through the file dialog, an image program of the desktop (desktop entries
// in temporary XDG folders, a recording shell) saving into the watched file.
#include "ui/viewers/korimageeditor.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "platform/desktopshell.h"
#include "platform/programmiesterni.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/dialoghifinestra.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using korvel::GuidaModale;

// Stands in for the desktop while it exists: the constructor installs it as the current shell and
// the destructor sets the shell to null. It starts nothing and just keeps what it was asked to
// open or run, with the last program replacing the one before.
class ShellRegistrato : public DesktopShell
{
public:
    ShellRegistrato() { DesktopShell::Set(this); }
    ~ShellRegistrato() override { DesktopShell::Set(nullptr); }

    bool ShowItems(const QStringList &) override { return false; }
    bool OpenUrl(const QUrl &url) override
    {
        aperti << url;
        return true;
    }
    // Answering true tells the caller that the program started, so it has no reason to fall back
    // to another way of opening the file.
    bool
    StartDetached(const QString &program, const QStringList &arguments, const QString &dir) override
    {
        programma = program;
        argomenti = arguments;
        cartella = dir;
        return true;
    }
    // Any name counts as installed and gets a fixed folder in front, so results do not depend on
    // what the machine has. A name with a space stays whole: "draw app" becomes "/opt/bin/draw
    // app".
    QString FindExecutable(const QString &name) override
    {
        return QStringLiteral("/opt/bin/") + name;
    }

    QList<QUrl> aperti;
    QString programma;
    QStringList argomenti;
    QString cartella;
};

QPixmap Immagine(int larghezza, int altezza, Qt::GlobalColor colore)
{
    QPixmap immagine(larghezza, altezza);
    immagine.fill(colore);
    return immagine;
}

// XDG folders of its own, with the desktop entries the test writes.
class KorImageEditorProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.isValid());
        // Saved in the order of kVariabili, because TearDown pairs values and names by index.
        for (const char *nome : kVariabili)
            prima << qgetenv(nome);
        QDir(xdg.path()).mkpath(QStringLiteral("data/applications"));
        QDir(xdg.path()).mkpath(QStringLiteral("config"));
        qputenv("XDG_DATA_HOME", xdg.filePath(QStringLiteral("data")).toLocal8Bit());
        // The "none" folder is never created, so the machine's own desktop entries and
        // associations stay out of the results.
        qputenv("XDG_DATA_DIRS", xdg.filePath(QStringLiteral("none")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", xdg.filePath(QStringLiteral("none")).toLocal8Bit());
        dialoghiPrima = ToolMgr::GetDialoghi();
        // Installs the real dialogs, so tests that use them need a GuidaModale to answer;
        // otherwise a modal box would block the run.
        ToolMgr::SetDialoghi(&finestra);
    }
    void TearDown() override
    {
        ToolMgr::SetDialoghi(dialoghiPrima);
        // Bounded by the saved values and not by the names, so if SetUp stopped before saving them
        // no variable is touched.
        for (int i = 0; i < prima.size(); ++i)
            qputenv(kVariabili[i], prima.at(i));
    }

    // Takes a path relative to the temporary XDG folder. The folder it names must already exist,
    // as opening a file does not create it.
    void Scrivi(const QString &relativo, const QString &testo)
    {
        QFile file(xdg.filePath(relativo));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(testo.toUtf8());
    }
    // Writes a minimal desktop entry whose id is its file name. The two-argument arg() fills both
    // places in one pass, so percent codes such as %f inside the Exec text are left alone. The
    // German name is there as a decoy for the lookup of the plain one.
    void Programma(const QString &id, const QString &nome, const QString &exec)
    {
        Scrivi(
            QStringLiteral("data/applications/") + id,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nName[de]=Bild\nExec=%2\n")
                .arg(nome, exec));
    }

    // In the folder: "broken.png", which is no picture, and a 30 x 20 blue
    // picture under the name and format given.
    static void DueFile(const QTemporaryDir &cartella,
                        const char *nomeBuono,
                        const char *formato,
                        QString &cattivo,
                        QString &buono)
    {
        cattivo = cartella.filePath(QStringLiteral("broken.png"));
        buono = cartella.filePath(QString::fromLatin1(nomeBuono));
        QFile file(cattivo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closed explicitly so that the bytes are on disk before a test opens the file.
        file.close();
        ASSERT_TRUE(Immagine(30, 20, Qt::blue).save(buono, formato));
    }

    // Static so that SetUp and TearDown walk the same list.
    static constexpr const char *kVariabili[] = {
        "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    QTemporaryDir xdg;
    QList<QByteArray> prima;
    ShellRegistrato shell;
    // The program's real boxes, which the guides below answer.
    DialoghiFinestra finestra;
    IDialoghi *dialoghiPrima = nullptr;
};

// A scripted run: the answerer names the file and takes the message.
class DialoghiCopione : public DialoghiFinestra
{
public:
    // Replies are used up from the front, one per call. An empty list gives a null string, which
    // is the same answer as a cancelled dialog.
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &) override
    {
        titoli << titolo;
        cartelle << cartella;
        return risposte.isEmpty() ? QString() : risposte.takeFirst();
    }
    // Collects the text and returns immediately, where the real box would wait for the user.
    void critical(const QString &testo) override { messaggi << testo; }

    QStringList risposte;
    QStringList titoli;
    QStringList cartelle;
    QStringList messaggi;
};

TEST_F(KorImageEditorProva, zoom_steps_by_a_quarter_and_stops_at_its_limits)
{
    KorImageEditor editor;
    editor.setImage(Immagine(200, 100, Qt::red), "PNG");
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    struct Caso
    {
        QAction *azione;
        std::vector<double> passi;
    };
    // Each step multiplies by 1.25 or divides by it. The fourth steps reach 2.44140625 and 0.4096;
    // a fifth would give about 3.05 or 0.33, so the repeated last value shows the press being
    // refused at the limit.
    const Caso casi[] = {
        {editor.zoomInAction(), {1.25, 1.5625, 1.953125, 2.44140625, 2.44140625}},
        {editor.zoomOutAction(), {0.8, 0.64, 0.512, 0.4096, 0.4096}},
    };
    for (const Caso &caso : casi) {
        // Setting the same picture again brings the scale back to 1.0, so the zoom-out row does
        // not start from where zoom-in ended.
        editor.setImage(editor.image());
        EXPECT_DOUBLE_EQ(editor.scaleFactor(), 1.0);
        for (const double atteso : caso.passi) {
            caso.azione->trigger();
            EXPECT_DOUBLE_EQ(editor.scaleFactor(), atteso);
            // The label size is worked out from the original 200 x 100 and rounded to the nearest
            // pixel, so rounding errors do not pile up. At 1.5625 the width 312.5 becomes 313 and
            // the height 156.25 becomes 156.
            EXPECT_EQ(editor.imageLabel()->size(),
                      QSize(int(std::lround(200 * atteso)), int(std::lround(100 * atteso))));
        }
    }
    // Ctrl and the wheel towards the user zoom in.
    editor.setImage(editor.image());
    // An angle delta of -120 is one wheel notch, so a single zoom step to 1.25 is expected.
    QWheelEvent ruota(QPointF(10, 10),
                      QPointF(10, 10),
                      QPoint(),
                      QPoint(0, -120),
                      Qt::NoButton,
                      Qt::ControlModifier,
                      Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&editor, &ruota);
    EXPECT_DOUBLE_EQ(editor.scaleFactor(), 1.25);
    // The later setImage calls passed no format, so this also shows that leaving it out keeps the
    // earlier one.
    EXPECT_EQ(editor.imageFormat(), QByteArray("PNG"));
}

TEST_F(KorImageEditorProva, a_file_that_is_no_picture_is_reported_and_the_picture_stays)
{
    QTemporaryDir cartella;
    QString cattivo;
    QString buono;
    // A fatal failure inside DueFile only leaves that helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(DueFile(cartella, "good.jpg", "JPG", cattivo, buono));

    KorImageEditor editor;
    editor.setImage(Immagine(40, 40, Qt::green), "PNG");
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QString messaggio;
    // Must exist before the action is triggered, because the modal windows block that call until
    // something answers them. The first two steps serve the failed opening, and the third waits
    // for the second opening further down.
    GuidaModale guida({GuidaModale::ScegliFile(cattivo),
                       [&messaggio](QWidget *modale) {
                           messaggio = qobject_cast<QMessageBox *>(modale)->text();
                           QTest::keyClick(modale, Qt::Key_Return);
                       },
                       GuidaModale::ScegliFile(buono)});
    editor.openAction()->trigger();
    EXPECT_EQ(
        messaggio,
        QStringLiteral("It is not possible to load %1.").arg(QDir::toNativeSeparators(cattivo)));
    // The failed load must leave both the picture and its format as they were.
    EXPECT_EQ(editor.image().size(), QSize(40, 40));
    EXPECT_EQ(editor.imageFormat(), QByteArray("PNG"));

    EXPECT_TRUE(editor.openFromFile());
    EXPECT_EQ(editor.image().size(), QSize(30, 20));
    // Saved under the name "JPG" but reported as "jpeg" when read back, hence the other spelling;
    // lower-casing removes differences in case.
    EXPECT_EQ(editor.imageFormat().toLower(), QByteArray("jpeg"));
    // All three steps were used and no further window appeared, so the successful opening showed
    // no message.
    EXPECT_EQ(guida.Eseguiti(), 3);
    EXPECT_EQ(guida.Inattesi(), 0);
}

// Without a window in between: a cancel, a file that is no picture and a
// picture, each asked through the installed answerer.
TEST_F(KorImageEditorProva, a_scripted_answerer_chooses_the_file_and_takes_the_message)
{
    QTemporaryDir cartella;
    QString cattivo;
    QString buono;
    ASSERT_NO_FATAL_FAILURE(DueFile(cartella, "good.png", "PNG", cattivo, buono));
    DialoghiCopione copione;
    // Replaces the fixture's real dialogs for this test. TearDown puts back the answerer from
    // before the fixture, so nothing is restored here.
    ToolMgr::SetDialoghi(&copione);
    // One reply per call below: a null name for a cancel, then the unreadable file, then the good
    // picture.
    copione.risposte = QStringList{QString(), cattivo, buono};

    KorImageEditor editor;
    editor.setImage(Immagine(40, 40, Qt::green), "JPG");
    // Given no steps, it serves as a watcher that counts any modal window that should not have
    // opened.
    GuidaModale guida;
    EXPECT_FALSE(editor.openFromFile());
    EXPECT_FALSE(editor.openFromFile());
    EXPECT_EQ(editor.image().size(), QSize(40, 40));
    EXPECT_EQ(editor.imageFormat(), QByteArray("JPG"));
    // One message after two failed calls: the cancel says nothing, and the unreadable file is
    // reported with its native path.
    EXPECT_EQ(copione.messaggi,
              QStringList{QStringLiteral("It is not possible to load %1.")
                              .arg(QDir::toNativeSeparators(cattivo))});
    EXPECT_TRUE(editor.openFromFile());
    EXPECT_EQ(editor.image().size(), QSize(30, 20));
    EXPECT_EQ(editor.imageFormat().toLower(), QByteArray("png"));
    ASSERT_EQ(copione.titoli.size(), 3);
    EXPECT_FALSE(copione.titoli.first().isEmpty());
    // Checked for the first call, when no folder has been used yet, so the pictures folder is the
    // starting point.
    EXPECT_EQ(copione.cartelle.first(),
              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(copione.messaggi.size(), 1);
    EXPECT_EQ(guida.Inattesi(), 0) << "no window was shown";
}

TEST_F(KorImageEditorProva,
       a_save_of_the_image_program_replaces_the_picture_and_the_file_goes_with_the_editor)
{
    // Kept outside the inner block so that the path is still known once the editor has been
    // destroyed.
    QString file;
    {
        KorImageEditor editor;
        editor.setImage(Immagine(40, 30, Qt::green), "JPG");
        // Moves the scale away from 1.0, so that the check after the reload can tell a reset from
        // a scale that was never changed.
        editor.zoomInAction()->trigger();
        editor.editAction()->trigger();
        // No program chosen: the desktop opens the picture.
        ASSERT_EQ(shell.aperti.size(), 1);
        file = shell.aperti.first().toLocalFile();
        EXPECT_EQ(file, editor.editedFile());
        EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QLatin1String("korvel-")));
        EXPECT_TRUE(file.endsWith(QLatin1String(".png")));
        // Masks out all but the group and other bits; an empty result means that the temporary
        // picture can be read and written by its owner alone.
        EXPECT_EQ(
            QFile::permissions(file)
                & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
        EXPECT_EQ(QPixmap(file).size(), QSize(40, 30));

        // The program saves a picture of another size into the file.
        {
            // Opening for writing empties the same file and fills it again, as a program saving in
            // place does. The block closes it, so the whole picture is on disk before the wait
            // begins.
            QFile salvato(file);
            ASSERT_TRUE(salvato.open(QIODevice::WriteOnly));
            ASSERT_TRUE(Immagine(64, 16, Qt::yellow).save(&salvato, "PNG"));
        }
        // The change is noticed through the event loop, so the test has to keep it running; it
        // waits up to five seconds for the new size.
        EXPECT_TRUE(
            QTest::qWaitFor([&editor] { return editor.image().size() == QSize(64, 16); }, 5000));
        EXPECT_DOUBLE_EQ(editor.scaleFactor(), 1.0);
        // The working file is a PNG, yet the format given with the original picture must survive
        // the reload.
        EXPECT_EQ(editor.imageFormat(), QByteArray("JPG"));

        // A file that does not load leaves the picture.
        editor.fileEdited(xdg.filePath(QStringLiteral("missing.png")));
        EXPECT_EQ(editor.image().size(), QSize(64, 16));
    }
    // The editor owns its working file, and destroying it at the end of the block must remove the
    // file.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(KorImageEditorProva, two_programs_for_pictures_give_the_edit_action_a_menu)
{
    Programma(QStringLiteral("paint.desktop"),
              QStringLiteral("Paint"),
              QStringLiteral("paint --edit %f"));
    Programma(
        QStringLiteral("draw.desktop"), QStringLiteral("Draw"), QStringLiteral("\"draw app\" %U"));
    Programma(QStringLiteral("text.desktop"), QStringLiteral("Text"), QStringLiteral("text %f"));
    // Links paint.desktop to PNG pictures and text.desktop to plain text. The entry draw.desktop
    // exists but has no association yet, so at this point PNG has a single program.
    Scrivi(QStringLiteral("data/applications/mimeinfo.cache"),
           QStringLiteral("[MIME Cache]\nimage/png=paint.desktop;\ntext/plain=text.desktop;\n"));
    {
        KorImageEditor editor;
        EXPECT_EQ(editor.editAction()->menu(), nullptr) << "one program gives no menu";
    }
    // Adds a second program for PNG through the user's own list. The id missing.desktop has no
    // entry file and must be dropped, which is why two programs are expected below and not three.
    Scrivi(QStringLiteral("config/mimeapps.list"),
           QStringLiteral("[Added Associations]\nimage/png=draw.desktop;missing.desktop;\n"));

    QStringList trovati;
    for (const ExternalProgram &p : openWithPrograms(QStringLiteral(".png")))
        trovati << p.id + QLatin1Char('=') + p.name + QLatin1Char('=') + p.path;
    EXPECT_EQ(trovati.size(), 2) << trovati.join(QLatin1Char(' ')).toStdString();
    KorImageEditor editor;
    editor.setImage(Immagine(10, 10, Qt::black), "PNG");
    QMenu *menu = editor.editAction()->menu();
    ASSERT_NE(menu, nullptr);
    QStringList nomi;
    for (QAction *azione : menu->actions())
        nomi << azione->text();
    // The order matters further down, where the entries are triggered by index: 0 is Draw and 1 is
    // Paint.
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Draw"), QStringLiteral("Paint")}));

    menu->actions().at(0)->trigger();
    // Copied now, because the next edit gives the editor a new working file.
    const QString file = editor.editedFile();
    ASSERT_FALSE(file.isEmpty());
    // In the Exec line the quoted "draw app" is one program name, and %U is replaced by the file,
    // leaving the path as the only argument.
    EXPECT_EQ(shell.programma, QStringLiteral("/opt/bin/draw app"));
    EXPECT_EQ(shell.argomenti, QStringList{file});
    EXPECT_EQ(shell.cartella, QFileInfo(file).absolutePath());
    // With a program chosen, the picture must not also be opened through the desktop's default.
    EXPECT_TRUE(shell.aperti.isEmpty());

    menu->actions().at(1)->trigger();
    EXPECT_EQ(shell.programma, QStringLiteral("/opt/bin/paint"));
    EXPECT_EQ(shell.argomenti, (QStringList{QStringLiteral("--edit"), editor.editedFile()}));
    // Each edit gets a fresh file name, and the check after it shows that the previous file is
    // deleted, so just one working file remains per editor.
    EXPECT_NE(editor.editedFile(), file);
    EXPECT_FALSE(QFile::exists(file)) << "the file of the earlier edit is removed";
}

// The size the user left the editor at comes back in the next editor of the
// run, through the program's settings, which never write it to their file.
TEST_F(KorImageEditorProva, the_next_editor_of_the_run_opens_at_the_size_the_last_one_closed)
{
    auto impostazioni = std::make_unique<ImpostazioniBase>();
    // Declared after the settings, so it runs before they go.
    struct Ripristino
    {
        // Reads the current pointer when constructed, so it must be declared before the new
        // settings are installed. Its destructor restores them even when an ASSERT leaves the test
        // early.
        ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
        ~Ripristino() { ToolMgr::SetImpostazioniBase(prima); }
    } ripristino;
    ToolMgr::SetImpostazioniBase(impostazioni.get());
    // Hides the fixture's member of the same name: here it is the parent window whose size sets
    // the editor's default.
    QWidget finestra;
    finestra.resize(400, 300);
    const QSize iniziale(380, 285); // 95 % of the window
    const QSize lasciata(420, 260);
    // Builds a new editor on each call. In apri()->size() the temporary editor is destroyed at the
    // end of the statement, so nothing has to be closed by hand.
    auto apri = [&finestra] { return std::make_unique<KorImageEditor>(&finestra); };

    auto editor = apri();
    EXPECT_EQ(editor->size(), iniziale);
    editor->setImage(Immagine(50, 40, Qt::red), "PNG");
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    editor->resize(lasciata);
    // Lets the pending resize be handled before the window closes.
    QCoreApplication::processEvents();
    // Leaves through Cancel on purpose: the size is remembered even though the editing is
    // abandoned.
    QTest::mouseClick(korvel::PulsanteConTesto(editor.get(), QStringLiteral("Cancel")),
                      Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    // Destroyed before the next editor opens, so the size found there can come only from the
    // settings object.
    editor.reset();
    EXPECT_EQ(apri()->size(), lasciata);

    // The settings written and read again: the size stays for the run, the file never has it.
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    {
        QSettings file(cartella.filePath(QStringLiteral("korvel.ini")), QSettings::IniFormat);
        impostazioni->SalvaImpostazioni(file);
        file.sync();
        // Looks through the keys just written for any trace of the editor's window, under whatever
        // group it might appear.
        for (const QString &chiave : file.allKeys())
            EXPECT_FALSE(chiave.contains(QLatin1String("ImageEditor"))) << chiave.toStdString();
        // Reads back into the same object, whose remembered size is not in the file; the check
        // that follows shows that reading does not wipe it.
        impostazioni->LeggiImpostazioni(file);
    }
    EXPECT_EQ(apri()->size(), lasciata);

    // A new run reads the file into new settings: the editor starts at its default size.
    impostazioni = std::make_unique<ImpostazioniBase>();
    // The assignment above destroyed the earlier settings, so the shared pointer must move to the
    // new object before another editor is opened.
    ToolMgr::SetImpostazioniBase(impostazioni.get());
    {
        QSettings file(cartella.filePath(QStringLiteral("korvel.ini")), QSettings::IniFormat);
        impostazioni->LeggiImpostazioni(file);
    }
    EXPECT_EQ(apri()->size(), iniziale);
    // A place off every screen is not taken.
    impostazioni->ImageEditorWindow = QStringLiteral("5000 5000 420 260 ");
    const auto fuori = apri();
    EXPECT_NE(fuori->size(), lasciata);
    EXPECT_LT(fuori->x(), 5000);
}

TEST(ProgrammiEsterni, exec_lines_take_the_file_as_one_argument)
{
    // An Exec line as found in a desktop entry, with the list it must become: the program first,
    // then its arguments.
    struct Caso
    {
        const char *exec;
        QStringList argomenti;
    };
    // A path with both spaces and quotes, which must come through as one untouched argument;
    // splitting the line after inserting it would break it up.
    const QString file = QStringLiteral("/tmp/a \"b\" c.png");
    // Covers the parsing rules: %f, %F, %u and %U become the file, %i is dropped, and %% becomes a
    // single percent sign. Without a field code, as in "viewer", the file is added at the end.
    // Inside quotes a backslash keeps the next quote as a character, so the fifth row gives the
    // program name quo"te.
    const Caso casi[] = {
        {"gimp %f", {QStringLiteral("gimp"), file}},
        {"\"my app\" --new %U %i", {QStringLiteral("my app"), QStringLiteral("--new"), file}},
        {"viewer", {QStringLiteral("viewer"), file}},
        {"pct 100%% %u", {QStringLiteral("pct"), QStringLiteral("100%"), file}},
        {"\"quo\\\"te\" %F", {QStringLiteral("quo\"te"), file}},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(argomentiExec(QString::fromLatin1(caso.exec), file), caso.argomenti) << caso.exec;
}

} // namespace
