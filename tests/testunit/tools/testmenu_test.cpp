// The developer test menu as a user reaches it: the program options' developer
// page shows it in the main window, and its run entry runs the self-test
// classes through the run dialog into the text viewer.
#include "testunit/tools/testmenu.h"

#include "app/dialoghitest.h"
#include "app/menutest.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/languagedll.h"
#include "base/services/testmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/companions/tables/fgeneral.h"
#include "platform/desktopshell.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/testunit/classiprova.h"
#include "testunit/base/translationchecks.h"
#include "testunit/selftestcatalogue.h"
#include "testunit/selftestrunner.h"
#include "testunit/system/registratestsistema.h"
#include "testunit/testsuite.h"
#include "testunit/tools/dlganalizzadati.h"
#include "testunit/tools/dlgapplicascript.h"
#include "testunit/tools/dlgtestcompare.h"
#include "testunit/tools/dlgtestparam.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/mainwindow/kor80.h"
#include "ui/settings/dlgimpostazionibase.h"
#include "ui/viewers/dlgtextviewer.h"
#include "ui_dlganalizzadati.h"
#include "ui_dlgapplicascript.h"
#include "ui_dlgtestcompare.h"
#include "ui_dlgtestparam.h"
#include "ui_dlgtextviewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLibraryInfo>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// Looks only among the widget's own actions, not in submenus, and returns the first whose text
// matches. It returns nullptr when nothing matches, so callers must check before they trigger the
// result.
QAction *Voce(QWidget *contenitore, const QString &testo)
{
    for (QAction *azione : contenitore->actions()) {
        QString senza = azione->text();
        // Mnemonic markers are dropped before comparing, so "&Test" and "T&est" both match "Test"
        // and a changed shortcut letter does not break the lookup.
        senza.remove(QLatin1Char('&'));
        if (senza == testo)
            return azione;
    }
    return nullptr;
}

// The menu is looked up afresh on each call, so the tests can use it to detect both showing and
// hiding. It gives nullptr when the menu bar has no such entry and also when the entry carries no
// menu.
QMenu *MenuTest(kor80 &finestra)
{
    QAction *voce = Voce(finestra.menuBar(), QStringLiteral("Test"));
    return voce ? voce->menu() : nullptr;
}

// Builds a whole main window for each test, with the settings and dialog services the menu needs.
// The services are installed before the window is created and taken away only after it is
// destroyed, so the window never lives without them.
class MenuTestFinestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        // The test group of the settings is cleared here and again in TearDown. Dialog histories
        // or a source root stored by one test would otherwise be offered to the next, and the
        // typed values would no longer be the only ones.
        QSettings().remove(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // The table dialogs already installed are remembered so that TearDown can put them back.
        // The other services set here go back to nullptr instead.
        m_tabellePrima = IDialoghiTabelle::Get();
        IDialoghiTabelle::Set(&tabelle);
        IDialoghiTest::Set(&dialoghiTest);
        // Registers the sample classes such as ProvaSuperata, which the tests then pick by name
        // through the filter. The package test unregisters them again, so each set-up has to
        // register them anew.
        RegistraClassiProva();
        finestra = std::make_unique<kor80>();
        finestra->initMainWindow();
        CollegaMenuTest(finestra.get());
        finestra->show();
    }
    void TearDown() override
    {
        // The window goes first, while the services it was built with are still installed. Left to
        // the member destructors, it would be destroyed only after they had been unset.
        finestra.reset();
        // The test manager and the suites outlive a single window, so both are dropped here to
        // keep menu state and results from reaching the next test.
        TestMgr::DestroyInstance();
        TestSuite::DeleteSuites();
        IDialoghiTest::Set(nullptr);
        IDialoghiTabelle::Set(m_tabellePrima);
        ToolMgr::SetImpostazioniBase(nullptr);
        QSettings().remove(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    }

    // Options → developer page → "Show test menu".
    void MostraMenuTest()
    {
        // The entry is looked up on every call because the helper may run several times in one
        // test, and the same route has to work when the menu is already shown.
        QAction *opzioni = Voce(finestra->GetToolsMenu(), QStringLiteral("Program options..."));
        ASSERT_NE(opzioni, nullptr);
        // The guide must exist before the trigger: the options dialog is modal, so its steps have
        // to be played from inside the call that opens it.
        GuidaModale guida({[](QWidget *modale) {
            auto *d = qobject_cast<DlgImpostazioniBase *>(modale);
            ASSERT_NE(d, nullptr);
            TabSviluppatori *sviluppo = d->PaginaSviluppatori();
            d->TabWidget()->setCurrentWidget(sviluppo);
            QPushButton *pulsante = sviluppo->ShowTestMenuButton();
            EXPECT_EQ(pulsante->text(), QStringLiteral("Show test menu"));
            // The button sits in the page's hidden internal options.
            pulsante->click();
            // The dialog is left by reject, so the menu must appear from the button click itself
            // and not from accepting the options.
            d->reject();
        }});
        opzioni->trigger();
        // A step still waiting means the dialog never opened. Without this check the helper would
        // end quietly and the failure would only surface later as a missing menu.
        EXPECT_EQ(guida.Rimasti(), 0);
    }

    // Declared first and therefore destroyed last: the folder and everything the tests wrote in it
    // are removed after the other members are gone.
    QTemporaryDir cartella;
    korvel::StrumentiProgramma<> strumenti;
    ImpostazioniBase impostazioni;
    // This object and the next are registered by address as the current dialog services while the
    // fixture keeps ownership. TearDown must unregister them before the members are destroyed.
    DialoghiTabelleFinestra tabelle;
    DialoghiTest dialoghiTest;
    std::unique_ptr<kor80> finestra;
    // Not owned; only the pointer to put back in TearDown.
    IDialoghiTabelle *m_tabellePrima = nullptr;
};

TEST_F(MenuTestFinestra, the_developer_page_shows_the_menu_once)
{
    // The menu must be absent at the start, or the check after MostraMenuTest would prove nothing.
    EXPECT_EQ(MenuTest(*finestra), nullptr);
    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QStringList voci;
    // Separators are left out, but the texts are taken as they are, in menu order. A reordered
    // entry or a new "&" in a title therefore fails the comparison, unlike in Voce.
    for (QAction *azione : menu->actions())
        if (!azione->isSeparator())
            voci << azione->text();
    EXPECT_EQ(voci,
              QStringList({QStringLiteral("Esegui self-test..."),
                           QStringLiteral("Confronta risultati test..."),
                           QStringLiteral("Trova messaggi di errore non usati"),
                           QStringLiteral("Trova messaggi non usati"),
                           QStringLiteral("Analizza traduzioni..."),
                           QStringLiteral("Applica script..."),
                           QStringLiteral("Crea icone per dimensione..."),
                           QStringLiteral("Riempi importi moneta mancanti")}));
    // Shown once, however often it is asked for.
    MostraMenuTest();
    // Compares the pointer, not just the presence: a second request has to leave the same menu
    // object in place instead of building another one.
    EXPECT_EQ(MenuTest(*finestra), menu);

    TestMgr::Instance()->hideTestMenu();
    EXPECT_EQ(MenuTest(*finestra), nullptr);
}

TEST_F(MenuTestFinestra, a_run_from_the_menu_shows_its_difference_from_the_reference)
{
    // The input folder has only an empty unittest sub-folder, which is enough here because
    // ProvaSuperata is run without any test files. The results of the menu run land below this
    // same folder.
    const QString dati = cartella.filePath(QStringLiteral("dati"));
    ASSERT_TRUE(QDir().mkpath(dati + QStringLiteral("/unittest")));
    // A reference run, then one of its values changed.
    const QString riferimento = cartella.filePath(QStringLiteral("riferimento"));
    {
        SelfTestRunner::Opzioni opzioni;
        opzioni.inputFolder = dati;
        opzioni.outputFolder = riferimento;
        opzioni.filter = QStringLiteral("ProvaSuperata");
        // Nobody answers a prompt during this direct run, as no dialog guide is in place yet.
        opzioni.askOnError = false;
        SelfTestRunner runner(opzioni);
        ASSERT_TRUE(runner.Run()) << qUtf8Printable(runner.GetErrorText());
        // Drops the suites of the reference run, so that the run from the menu starts with none
        // and counts only its own results.
        TestSuite::DeleteSuites();
    }
    // Opening for writing truncates the file, so the single row with 43 replaces everything the
    // reference run recorded. The run itself yields 42, which gives exactly one difference.
    QFile file(riferimento + QStringLiteral("/UNITTEST/ProvaSuperata/ProvaSuperata.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("somma\trisultato\t43\n");
    // Closed explicitly because the object lives until the end of the test, while the comparison
    // reads the file before that.
    file.close();

    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QString mostrato;
    // The steps are played in order: the first dialog to open must be the parameters, the second
    // the viewer. Both write to locals by reference, so the guide is declared after them.
    GuidaModale guida(
        {[&](QWidget *modale) {
             auto *d = qobject_cast<DlgTestParam *>(modale);
             ASSERT_NE(d, nullptr);
             Ui::DlgTestParam *ui = d->GetUi();
             QTest::keyClicks(ui->inputDirectoryComboBox, dati);
             QTest::keyClicks(ui->filtroUnitTestingComboBox, QStringLiteral("ProvaSuperata"));
             // Typed keys are inserted into whatever text is already there, so the name field is
             // emptied first. The fields typed into without clearing rely on the settings group
             // having been removed in SetUp.
             ui->testNameComboBox->clearEditText();
             QTest::keyClicks(ui->testNameComboBox, QStringLiteral("dal_menu"));
             // Must come before typing the reference folder: an unchecked QGroupBox disables its
             // children, and a disabled combo box takes no keys.
             ui->compareResultsGroupBox->setChecked(true);
             QTest::keyClicks(ui->referenceDirComboBox, riferimento);
             QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
         },
         [&](QWidget *modale) {
             auto *viewer = qobject_cast<DlgTextViewer *>(modale);
             ASSERT_NE(viewer, nullptr);
             // The text is copied out before the viewer is closed, because the dialog is not
             // available to the checks after the trigger.
             mostrato = viewer->GetUi()->textEdit->toPlainText();
             viewer->reject();
         }});
    QAction *esegui = Voce(menu, QStringLiteral("Esegui self-test..."));
    ASSERT_NE(esegui, nullptr);
    // Returns only once both modal dialogs have closed, so the result text and the files can be
    // checked straight afterwards.
    esegui->trigger();
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);

    EXPECT_TRUE(
        mostrato.startsWith(QStringLiteral("1 passed, 0 failed, 1 skipped, 1 differences\n")))
        << qUtf8Printable(mostrato);
    // A difference row holds the file, the row key, the column name, then the value of this run
    // and last the reference value: 42 before 43. Swapped sides would fail here even though the
    // count stays 1.
    EXPECT_TRUE(mostrato.contains(
        QStringLiteral("UNITTEST/ProvaSuperata/ProvaSuperata.txt\tsomma\trisultato\t42\t43")))
        << qUtf8Printable(mostrato);
    // The name typed in the dialog becomes the folder under results, so runs with different names
    // lie side by side.
    EXPECT_TRUE(QFile::exists(
        dati + QStringLiteral("/results/dal_menu/UNITTEST/ProvaSuperata/ProvaSuperata.txt")));
    // The dialog's values were kept for the next run.
    QSettings settings;
    // Read through a fresh QSettings on the same group that the fixture clears, so these values
    // can only come from the dialog accepted above.
    settings.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    EXPECT_EQ(settings.value(QStringLiteral("TestFilterHistory")).toStringList(),
              QStringList{QStringLiteral("ProvaSuperata")});
    // The reference folder is kept under the key CompareFile, although it is a folder.
    EXPECT_EQ(settings.value(QStringLiteral("CompareFile")).toString(), riferimento);
    EXPECT_TRUE(settings.value(QStringLiteral("CompareResults")).toBool());
}

// The self-test package from the menu, compared with its reference. The text
// self-test is left out: its Swiss grouping check needs the program's own
// locale set-up, which this test process does not have.
TEST_F(MenuTestFinestra, the_package_from_the_menu_passes_as_in_the_reference)
{
    const QString dati = cartella.filePath(QStringLiteral("pacchetto"));
    // A std::function, not auto, because the lambda calls itself for sub-folders and needs a
    // declared type to do so. It captures itself by reference and must not outlive this test.
    std::function<void(const QString &, const QString &)> copia = [&](const QString &da,
                                                                       const QString &a) {
        QDir().mkpath(a);
        for (const QFileInfo &info :
             QDir(da).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir())
                copia(info.filePath(), QDir(a).filePath(info.fileName()));
            else
                QFile::copy(info.filePath(), QDir(a).filePath(info.fileName()));
        }
    };
    // The run writes its results below the input folder, so it works on a copy in the temporary
    // folder and leaves the source tree unchanged.
    copia(QStringLiteral(KORVEL_SOURCE_DIR "/tests/data/selftest"), dati);
    // The program's classes and language modules, as at its start.
    for (const char *prova :
         {"ProvaSuperata", "ProvaFallita", "ProvaSaldi", "ProvaInterrotta", "ProvaLenta"})
        SelfTestCatalogue::Unregister(QLatin1String(prova));
    RegisterTestTranslations();
    RegistraTestSistema();
    // Every module matching the pattern is loaded, in all languages, and a single failed load ends
    // the test at once.
    const QDir lingue(QStringLiteral(KORVEL_LANG_DIR));
    for (const QString &nome : lingue.entryList({QStringLiteral("kor8000*.qm")}, QDir::Files))
        ASSERT_TRUE(LanguageDll::Instance()->CaricaLangModule(lingue.absoluteFilePath(nome)));
    // A scope guard, so the modules and classes are released even when a later ASSERT returns from
    // the test early. It runs before TearDown, while the fixture is still complete.
    const auto rilascia = qScopeGuard([] {
        LanguageDll::Rilascia();
        for (const SelfTestCatalogue::Voce &voce : SelfTestCatalogue::Entries())
            SelfTestCatalogue::Unregister(voce.name);
    });

    // The reference cut down to the classes run.
    QStringList classi;
    // With the sample classes unregistered above, the catalogue holds just the program's classes.
    // The resulting list serves twice, to cut the reference and as the run's filter, so both sides
    // cover the same classes.
    for (const SelfTestCatalogue::Voce &voce : SelfTestCatalogue::Entries()) {
        if (voce.name != QLatin1String("TestCStringNumero"))
            classi.append(voce.name);
    }
    const QString riferimento = cartella.filePath(QStringLiteral("riferimento"));
    // Counts the reference lines kept. It later becomes the expected number of passed functions,
    // so the test needs no edit when the package grows.
    int funzioni = 0;
    {
        QFile intero(dati + QStringLiteral("/reference/test_summary.txt"));
        ASSERT_TRUE(intero.open(QIODevice::ReadOnly | QIODevice::Text));
        QDir().mkpath(riferimento);
        // Goes out of scope at the end of this block, which closes it and writes out its buffer
        // before the menu run reads the shortened reference.
        QFile ridotto(riferimento + QStringLiteral("/test_summary.txt"));
        ASSERT_TRUE(ridotto.open(QIODevice::WriteOnly | QIODevice::Text));
        for (const QString &riga : QString::fromUtf8(intero.readAll()).split(QLatin1Char('\n'))) {
            // Takes the second field between slashes: a line "A/B/C" is kept if B is one of the
            // classes. The empty piece after the last newline has no such field and is dropped.
            if (classi.contains(riga.section(QLatin1Char('/'), 1, 1))) {
                ridotto.write((riga + QLatin1Char('\n')).toUtf8());
                ++funzioni;
            }
        }
    }
    // A floor against an emptied reference. If the line format changed and nothing matched, the
    // count would drop to 0 and there would be nothing left to compare.
    ASSERT_GT(funzioni, 60);

    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QString mostrato;
    GuidaModale guida(
        {[&](QWidget *modale) {
             auto *d = qobject_cast<DlgTestParam *>(modale);
             ASSERT_NE(d, nullptr);
             Ui::DlgTestParam *ui = d->GetUi();
             QTest::keyClicks(ui->inputDirectoryComboBox, dati);
             ui->filtroUnitTestingComboBox->clearEditText();
             // The filter accepts several class names separated by commas.
             QTest::keyClicks(ui->filtroUnitTestingComboBox, classi.join(QLatin1Char(',')));
             ui->testNameComboBox->clearEditText();
             QTest::keyClicks(ui->testNameComboBox, QStringLiteral("pacchetto"));
             // With this many classes run in one go, a prompt to continue would be a dialog the
             // guide has no step for.
             ui->optionDontAskToContinueCheckBox->setChecked(true);
             ui->compareResultsGroupBox->setChecked(true);
             QTest::keyClicks(ui->referenceDirComboBox, riferimento);
             QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
         },
         [&](QWidget *modale) {
             auto *viewer = qobject_cast<DlgTextViewer *>(modale);
             ASSERT_NE(viewer, nullptr);
             mostrato = viewer->GetUi()->textEdit->toPlainText();
             viewer->reject();
         }});
    QAction *esegui = Voce(menu, QStringLiteral("Esegui self-test..."));
    ASSERT_NE(esegui, nullptr);
    esegui->trigger();
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);

    // If 70 reference lines were kept, the text must start with "70 passed, 0 failed, 0 skipped, 0
    // differences". One function fewer or more than in the reference is enough to fail.
    EXPECT_TRUE(mostrato.startsWith(
        QStringLiteral("%1 passed, 0 failed, 0 skipped, 0 differences\n").arg(funzioni)))
        << qUtf8Printable(mostrato);
}

TEST_F(MenuTestFinestra, the_compare_entry_writes_and_shows_the_differences)
{
    // Two small result trees with the same file and one differing value. The reference folder is
    // named with a capital, yet the proposed output name checked at the end has it in lower case:
    // Reference_1 gives test_diff_to_reference_1.txt.
    const QString base = cartella.filePath(QStringLiteral("runs"));
    // Creates the parent folders first, since QFile does not. The file is closed by its destructor
    // on return, and a failing ASSERT leaves only this lambda, not the test.
    auto scrivi = [](const QString &percorso, const QByteArray &testo) {
        QDir().mkpath(QFileInfo(percorso).path());
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(testo);
    };
    scrivi(base + QStringLiteral("/oggi/UNITTEST/A/A.txt"), "k\tx\t1\n");
    scrivi(base + QStringLiteral("/Reference_1/UNITTEST/A/A.txt"), "k\tx\t2\n");

    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QString mostrato;
    GuidaModale guida(
        {[&](QWidget *modale) {
             auto *d = qobject_cast<DlgTestCompare *>(modale);
             ASSERT_NE(d, nullptr);
             Ui::DlgTestCompare *ui = d->GetUi();
             QTest::keyClicks(ui->referenceDirComboBox, base + QStringLiteral("/Reference_1"));
             QTest::keyClicks(ui->inputDirComboBox, base + QStringLiteral("/oggi"));
             QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
         },
         [&](QWidget *modale) {
             auto *viewer = qobject_cast<DlgTextViewer *>(modale);
             ASSERT_NE(viewer, nullptr);
             mostrato = viewer->GetUi()->textEdit->toPlainText();
             viewer->reject();
         }});
    Voce(menu, QStringLiteral("Confronta risultati test..."))->trigger();
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("1 differences\n"))) << qUtf8Printable(mostrato);
    // The value of the input folder, 1, comes before that of the reference, 2. This catches the
    // two folder fields being mixed up, which the count alone would not.
    EXPECT_TRUE(mostrato.contains(QStringLiteral("UNITTEST/A/A.txt\tk\tx\t1\t2")))
        << qUtf8Printable(mostrato);
    // The proposed file, beside the results folder.
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("/test_diff_to_reference_1.txt")));
}

// Answers the icon tool's boxes as scripted and records what it shows.
class DialoghiIcone : public DialoghiNulli
{
public:
    // Opens nothing: it records title, start folder and filter joined by "|" and returns the path
    // set beforehand, as if the user had chosen it.
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        aperture << titolo + QLatin1Char('|') + cartella + QLatin1Char('|') + filtro;
        return file;
    }
    // Takes the scripted answers from the front, one per question. Once they run out it answers
    // Cancel, so a question the test did not foresee stops the tool instead of overwriting files.
    QMessageBox::StandardButton questionYesNoCancel(const QString &testo) override
    {
        domande << testo;
        return risposte.isEmpty() ? QMessageBox::Cancel : risposte.takeFirst();
    }
    void critical(const QString &testo) override { errori << testo; }

    QString file;
    QList<QMessageBox::StandardButton> risposte;
    QStringList aperture;
    QStringList domande;
    QStringList errori;
};

// Stands in for the desktop so that no file manager or browser opens during a test. All three ways
// of showing something report success and write to one list, so the tests do not depend on which
// one the tool picks.
class ShellRegistrata : public DesktopShell
{
public:
    bool ShowItems(const QStringList &uris) override
    {
        mostrati << uris;
        return true;
    }
    bool OpenUrl(const QUrl &url) override
    {
        mostrati << url.toString();
        return true;
    }
    bool
    StartDetached(const QString &programma, const QStringList &argomenti, const QString &) override
    {
        mostrati << programma + QLatin1Char(' ') + argomenti.join(QLatin1Char(' '));
        return true;
    }
    QStringList mostrati;
};

// Adds the scripted dialogs and the recording shell to the window fixture and starts every test
// with the menu already shown.
class IconeDalMenu : public MenuTestFinestra
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because MostraMenuTest needs the finished window and
        // its options dialog.
        MenuTestFinestra::SetUp();
        ToolMgr::SetDialoghi(&dialoghi);
        DesktopShell::Set(&shell);
        MostraMenuTest();
    }
    void TearDown() override
    {
        // Undone before the base TearDown, so the recorders, which are members of this fixture,
        // are unregistered well before they are destroyed.
        DesktopShell::Set(nullptr);
        ToolMgr::SetDialoghi(nullptr);
        MenuTestFinestra::TearDown();
    }
    void Esegui(const QString &sorgente)
    {
        // Has to be set before the trigger, since the tool asks for the file while the trigger is
        // still running. The answers and records are not reset, so they add up over several calls
        // in one test.
        dialoghi.file = sorgente;
        QMenu *menu = MenuTest(*finestra);
        ASSERT_NE(menu, nullptr);
        QAction *voce = Voce(menu, QStringLiteral("Crea icone per dimensione..."));
        ASSERT_NE(voce, nullptr);
        voce->trigger();
    }
    // Writes a plain square image into the temporary folder and returns its full path. The check
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    QString Png(const QString &nome, int lato)
    {
        const QString percorso = cartella.filePath(nome);
        QImage immagine(lato, lato, QImage::Format_ARGB32);
        immagine.fill(Qt::red);
        EXPECT_TRUE(immagine.save(percorso, "PNG"));
        return percorso;
    }
    QStringList Scritti(const QString &filtro) const
    {
        QStringList nomi = QDir(cartella.path()).entryList({filtro}, QDir::Files);
        nomi.sort();
        return nomi;
    }

    DialoghiIcone dialoghi;
    ShellRegistrata shell;
};

TEST_F(IconeDalMenu, writes_every_other_size_beside_the_source_and_shows_it)
{
    // The part after the last "_" is replaced by the size, so app_icon_old gives app_icon_16 and
    // not app_icon_old_16. The source is 48 pixels wide, and 48 is the one size not written.
    const QString sorgente = Png(QStringLiteral("app_icon_old.png"), 48);
    Esegui(sorgente);
    EXPECT_EQ(dialoghi.aperture,
              QStringList{QStringLiteral("Select source icon|./|Images (*.png *.jpg)")});
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << qUtf8Printable(dialoghi.errori.join('\n'));
    // Eight written sizes plus the source. The names are sorted as text, which puts 1024 before
    // 128 and 16.
    EXPECT_EQ(Scritti(QStringLiteral("app_icon_*.png")),
              QStringList({"app_icon_1024.png",
                           "app_icon_128.png",
                           "app_icon_16.png",
                           "app_icon_24.png",
                           "app_icon_256.png",
                           "app_icon_32.png",
                           "app_icon_512.png",
                           "app_icon_64.png",
                           "app_icon_old.png"}));
    // Never enlarged; scaled down to fit.
    EXPECT_EQ(QImage(cartella.filePath(QStringLiteral("app_icon_1024.png"))).size(), QSize(48, 48));
    EXPECT_EQ(QImage(cartella.filePath(QStringLiteral("app_icon_16.png"))).size(), QSize(16, 16));
    // The result is shown once for the whole run, not once per written file.
    ASSERT_EQ(shell.mostrati.size(), 1);
    EXPECT_TRUE(shell.mostrati.first().contains(QStringLiteral("app_icon_old.png")))
        << qUtf8Printable(shell.mostrati.first());

    // A name that is only "_x": the pattern keeps nothing before the "_".
    Esegui(Png(QStringLiteral("_x.png"), 20));
    // The source and nine sizes: 20 is not one of the tool's sizes, so none is left out and 48 is
    // written this time as well.
    EXPECT_EQ(Scritti(QStringLiteral("_*.png")).size(), 10);
    EXPECT_TRUE(QFile::exists(cartella.filePath(QStringLiteral("_16.png"))));
}

TEST_F(IconeDalMenu, an_existing_file_asks_no_keeps_it_and_cancel_stops)
{
    const QString sorgente = Png(QStringLiteral("logo.png"), 32);
    // The files already there are 5 pixels wide, a size the tool never writes, so the image size
    // alone tells later whether one was overwritten.
    const QString sedici = Png(QStringLiteral("logo_16.png"), 5);
    const QString ventiquattro = Png(QStringLiteral("logo_24.png"), 5);
    // No for the 16 file, then Cancel for the 24 one. The run has to go on after the first answer
    // and end at the second.
    dialoghi.risposte = {QMessageBox::No, QMessageBox::Cancel};
    Esegui(sorgente);
    // Exactly two questions, in ascending order of size. The full path is part of the text, so
    // each question is tied to its file.
    EXPECT_EQ(
        dialoghi.domande,
        QStringList(
            {QStringLiteral("File %1 alredy exists, do you want to overwrite it?").arg(sedici),
             QStringLiteral("File %1 alredy exists, do you want to overwrite it?")
                 .arg(ventiquattro)}));
    EXPECT_EQ(QImage(sedici).size(), QSize(5, 5));
    EXPECT_EQ(QImage(ventiquattro).size(), QSize(5, 5));
    // Cancel: no further size, no folder shown.
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("logo_48.png"))));
    EXPECT_TRUE(shell.mostrati.isEmpty());

    // A text file is no image.
    const QString testo = cartella.filePath(QStringLiteral("note.png"));
    // The name ends in .png but the content is text, so the tool has to reject the file by reading
    // it and not by its extension.
    QFile file(testo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image\n");
    file.close();
    Esegui(testo);
    // Holds exactly one entry for both runs together, which also shows that the cancelled run
    // before it reported no error.
    EXPECT_EQ(dialoghi.errori, QStringList{QStringLiteral("Invalid or unknown image format")});
    EXPECT_TRUE(shell.mostrati.isEmpty());
}

TEST_F(MenuTestFinestra, the_unused_message_scan_shows_the_sorted_ids)
{
    const QString radice = cartella.filePath(QStringLiteral("sorgenti"));
    ASSERT_TRUE(QDir().mkpath(radice + QStringLiteral("/resources/translations")));
    auto scrivi = [&](const QString &relativo, const QByteArray &testo) {
        QFile file(radice + QLatin1Char('/') + relativo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    };
    // One id per line, because the translation file below points to each by its line number. ERR_B
    // stands before ERR_A so that unsorted output would show.
    scrivi(QStringLiteral("testi.cpp"),
           "CASE_HELPID(ERR_B, \"b\")\nCASE_HELPID(ERR_A, \"a\")\nCASE_HELPID(ERR_C, "
           "\"c\")\nCASE_TEXTID(TXT_D, \"d\")\n");
    // The only use of any id. It takes ERR_C out of both results, while the other three have
    // nothing but their definition.
    scrivi(QStringLiteral("uso.cpp"), "f(AppMsg::ERR_C);\n");
    QByteArray ts = "<TS><context><name>AppMsg</name>";
    // Message n points to line n of testi.cpp, so number 2 belongs to ERR_A. A single arg call
    // fills every "%1" in the pattern, which keeps the line, source and translation in step.
    for (int riga = 1; riga <= 4; ++riga)
        ts +=
            QStringLiteral(
                "<message><location filename=\"../../testi.cpp\" line=\"%1\"/><source>s%1</source>"
                "<translation>t%1</translation></message>")
                .arg(riga)
                .toUtf8();
    ts += "</context></TS>";
    scrivi(QStringLiteral("resources/translations/kor8000it.ts"), ts);
    // Tells the scan which tree to read. It must be set after SetUp, which clears this group, and
    // before the entry is triggered.
    QSettings().setValue(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST)
                             + QStringLiteral("/SourceRoot"),
                         radice);

    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QStringList mostrati;
    GuidaModale guida;
    // One step for two dialogs: each of the two triggers below opens a viewer of its own, and the
    // texts are collected in that order.
    guida.Ripeti(2, [&](QWidget *modale) {
        auto *viewer = qobject_cast<DlgTextViewer *>(modale);
        ASSERT_NE(viewer, nullptr);
        mostrati << viewer->GetUi()->textEdit->toPlainText();
        viewer->reject();
    });
    Voce(menu, QStringLiteral("Trova messaggi di errore non usati"))->trigger();
    Voce(menu, QStringLiteral("Trova messaggi non usati"))->trigger();
    EXPECT_EQ(guida.Rimasti(), 0);
    ASSERT_EQ(mostrati.size(), 2);
    // The viewer shows the lines joined with "\r\n".
    EXPECT_EQ(mostrati.at(0).split(QRegularExpression(QStringLiteral("\\r?\\n"))),
              QStringList({QStringLiteral("appmsg::err_a"), QStringLiteral("appmsg::err_b")}));
    // The second scan covers all ids, not just the error ones, so TXT_D is added to the same two.
    // The ids come out in lower case with their context name in front.
    EXPECT_EQ(mostrati.at(1).split(QRegularExpression(QStringLiteral("\\r?\\n"))),
              QStringList({QStringLiteral("appmsg::err_a"),
                           QStringLiteral("appmsg::err_b"),
                           QStringLiteral("appmsg::txt_d")}));
}

// The translation rows of the fixture tree in the data-analysis dialog,
// narrowed by a double-click on a predefined set.
TEST_F(MenuTestFinestra, the_translation_analysis_shows_every_message_and_its_sets)
{
    const QString radice = cartella.filePath(QStringLiteral("sorgenti"));
    ASSERT_TRUE(QDir().mkpath(radice + QStringLiteral("/resources/translations")));
    QFile ts(radice + QStringLiteral("/resources/translations/kor8000de.ts"));
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    // The four messages cover each mix of marked or not marked unfinished and with or without
    // text. Conto is both unfinished and empty, so it has to turn up in both predefined sets.
    ts.write(
        "<TS><context><name>Conti</name>"
        "<message><source>Totale</source><translation>Summe</translation></message>"
        "<message><source>Saldo</source><translation "
        "type=\"unfinished\">Sal</translation></message>"
        "<message><source>Conto</source><translation type=\"unfinished\"></translation></message>"
        "<message><source>Anno</source><translation></translation></message>"
        "</context></TS>");
    // The stream object stays alive to the end of the test, so the content must be flushed here
    // for the dialog to read it.
    ts.close();
    QSettings().setValue(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST)
                             + QStringLiteral("/SourceRoot"),
                         radice);
    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);

    QStringList predefiniti;
    QList<QStringList> sorgenti;
    GuidaModale guida({[&](QWidget *modale) {
        auto *dialogo = qobject_cast<DlgAnalizzaDati *>(modale);
        ASSERT_NE(dialogo, nullptr);
        QTableView *tabella = dialogo->GetUi()->tableView;
        // Reads the source text, column 2, from the model the table shows. It is called again
        // after each filter and so sees only the rows left at that moment.
        auto leggi = [&] {
            QStringList testi;
            for (int r = 0; r < tabella->model()->rowCount(); ++r)
                testi << tabella->model()->index(r, 2).data().toString();
            return testi;
        };
        sorgenti << leggi();
        QListView *lista = dialogo->GetUi()->listViewFiltriPredefiniti;
        for (int r = 0; r < lista->model()->rowCount(); ++r)
            predefiniti << lista->model()->index(r, 0).data().toString();
        // The clicks below aim at positions on screen, which are reliable only once the window is
        // shown and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo));
        for (int r = 0; r < lista->model()->rowCount(); ++r) {
            // The rectangle is in viewport coordinates, which is why the mouse events go to the
            // viewport and not to the list itself.
            const QPoint punto = lista->visualRect(lista->model()->index(r, 0)).center();
            // Item views treat a double-click on an item other than the last pressed one as a
            // plain press, so the item is clicked once beforehand.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
            sorgenti << leggi();
        }
        dialogo->reject();
    }});
    Voce(menu, QStringLiteral("Analizza traduzioni..."))->trigger();
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(predefiniti, QStringList({QStringLiteral("Non terminate"), QStringLiteral("Vuote")}));
    // One reading without a filter and one for each of the two predefined sets.
    ASSERT_EQ(sorgenti.size(), 3);
    EXPECT_EQ(sorgenti.at(0),
              QStringList({QStringLiteral("Totale"),
                           QStringLiteral("Saldo"),
                           QStringLiteral("Conto"),
                           QStringLiteral("Anno")}));
    EXPECT_EQ(sorgenti.at(1), QStringList({QStringLiteral("Saldo"), QStringLiteral("Conto")}));
    // Anno is not in the first set, so its presence here shows that choosing a set replaces the
    // previous filter instead of narrowing it further.
    EXPECT_EQ(sorgenti.at(2), QStringList({QStringLiteral("Conto"), QStringLiteral("Anno")}));
}

// An app package that adds one message to each document, applied from the
// menu to a folder of two saved files: two messages, both files untouched.
TEST_F(MenuTestFinestra, applying_a_script_runs_the_app_on_each_file_and_saves_nothing)
{
    FGeneral::Registra();
    const QString dati = cartella.filePath(QStringLiteral("documenti"));
    ASSERT_TRUE(QDir().mkpath(dati + QStringLiteral("/sotto")));
    // Maps each path to the bytes on disk before the script runs, for the comparison at the end.
    QMap<QString, QByteArray> prima;
    for (const QString &nome : {QStringLiteral("uno.ac2"), QStringLiteral("due.ac2")}) {
        KorCartella *nuova = strumenti.mgr.CreaNuovaCartellaDialogo(
            ParametriNuovaCartella(TipoFileApp(400, 100, TipoFileApp::VERSIONE_CORRENTE)), false);
        ASSERT_NE(nuova, nullptr);
        const QString percorso = QDir(dati).filePath(nome);
        ASSERT_TRUE(nuova->SalvaFile(percorso, false, false));
        // Closed without keeping it open in the manager, so the final count of open documents
        // depends only on what the script run leaves behind.
        strumenti.mgr.ChiudiCartella(nuova, false);
        // The bytes are read back only after the document is saved and closed, so they are the
        // final state of the file.
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        prima.insert(percorso, file.readAll());
    }
    // Files in a sub-folder are left alone.
    ASSERT_TRUE(QFile::copy(QDir(dati).filePath(QStringLiteral("uno.ac2")),
                            dati + QStringLiteral("/sotto/tre.ac2")));

    const QString sorgente = cartella.filePath(QStringLiteral("app"));
    ASSERT_TRUE(QDir().mkpath(sorgente));
    auto scrivi = [](const QString &percorso, const QByteArray &testo) {
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    };
    // The script adds one message per call and changes nothing else, so the number of messages
    // equals the number of documents it ran on.
    scrivi(sorgente + QStringLiteral("/main.js"),
           "// @id = test.applica\n// @api = 1.0\n// @description = Applica\n"
           "// @task = app.command\n// @doctype = *\n"
           "function exec(inData) { Korvel.document.addMessage('applicato'); }\n");
    scrivi(
        sorgente + QStringLiteral("/app.qrc"),
        "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource><file>main.js</file></qresource></RCC>\n");
    const QString pacchetto = cartella.filePath(QStringLiteral("applica.rcc"));
    // The package is built with the rcc tool of the Qt in use, so no binary fixture has to be
    // kept. A non-zero exit code ends the test and prints the tool's error output.
    const korvel::EsitoProcesso esito =
        korvel::Esegui(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
                       {QStringLiteral("-binary"),
                        sorgente + QStringLiteral("/app.qrc"),
                        QStringLiteral("-o"),
                        pacchetto});
    ASSERT_EQ(esito.codice, 0) << esito.errori.toStdString();

    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    // Creating and saving the documents may have left messages of their own; only those of the
    // script run should be counted.
    strumenti.msgMgr.ClearList();
    GuidaModale guida({[&](QWidget *modale) {
        auto *dialogo = qobject_cast<DlgApplicaScript *>(modale);
        ASSERT_NE(dialogo, nullptr);
        QTest::keyClicks(dialogo->GetUi()->scriptLineEdit, pacchetto);
        QTest::keyClicks(dialogo->GetUi()->cartellaLineEdit, dati);
        QTest::mouseClick(dialogo->GetUi()->buttonBox->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }});
    Voce(menu, QStringLiteral("Applica script..."))->trigger();
    EXPECT_EQ(guida.Rimasti(), 0);

    QStringList messaggi;
    for (const qulonglong id : strumenti.msgMgr.GetListaMessaggi())
        messaggi << strumenti.msgMgr.GetMessaggio(id).testo;
    // due comes before uno although uno was created first, so the files are taken by name. Each
    // message carries its file name in front, and the missing tre.ac2 shows that the sub-folder
    // was skipped.
    EXPECT_EQ(
        messaggi,
        QStringList({QStringLiteral("due.ac2: applicato"), QStringLiteral("uno.ac2: applicato")}));
    // Compared byte by byte, so even a save that changed nothing but stored metadata would be
    // noticed.
    for (auto it = prima.cbegin(); it != prima.cend(); ++it) {
        QFile file(it.key());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), it.value()) << it.key().toStdString();
    }
    // Every document opened for the script must have been closed again, since this manager also
    // serves the main window.
    EXPECT_EQ(strumenti.mgr.GetNumeroCartelle(), 0);
}

} // namespace
