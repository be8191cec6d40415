// The developer test menu as a user reaches it: the program options' developer
// page shows it in the main window, and its run entry runs the self-test
// classes through the run dialog into the text viewer.
#include "testunit/tools/testmenu.h"

#include "testunit/tools/dlgtestcompare.h"
#include "testunit/tools/dlgtestparam.h"

#include "app/dialoghitest.h"
#include "app/menutest.h"
#include "base/services/impostazionibase.h"
#include "base/services/testmgr.h"
#include "base/services/toolmgr.h"
#include "testunit/selftestrunner.h"
#include "testunit/testsuite.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/testunit/classiprova.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/mainwindow/kor80.h"
#include "ui/settings/dlgimpostazionibase.h"
#include "ui/viewers/dlgtextviewer.h"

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
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

QAction *Voce(QWidget *contenitore, const QString &testo)
{
    for (QAction *azione : contenitore->actions()) {
        QString senza = azione->text();
        senza.remove(QLatin1Char('&'));
        if (senza == testo)
            return azione;
    }
    return nullptr;
}

QMenu *MenuTest(kor80 &finestra)
{
    QAction *voce = Voce(finestra.menuBar(), QStringLiteral("Test"));
    return voce ? voce->menu() : nullptr;
}

class MenuTestFinestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        QSettings().remove(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
        ToolMgr::SetImpostazioniBase(&impostazioni);
        m_tabellePrima = IDialoghiTabelle::Get();
        IDialoghiTabelle::Set(&tabelle);
        IDialoghiTest::Set(&dialoghiTest);
        RegistraClassiProva();
        finestra = std::make_unique<kor80>();
        finestra->initMainWindow();
        CollegaMenuTest(finestra.get());
        finestra->show();
    }
    void TearDown() override
    {
        finestra.reset();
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
        QAction *opzioni = Voce(finestra->GetToolsMenu(), QStringLiteral("Program options..."));
        ASSERT_NE(opzioni, nullptr);
        GuidaModale guida({[](QWidget *modale) {
            auto *d = qobject_cast<DlgImpostazioniBase *>(modale);
            ASSERT_NE(d, nullptr);
            TabSviluppatori *sviluppo = d->PaginaSviluppatori();
            d->TabWidget()->setCurrentWidget(sviluppo);
            QPushButton *pulsante = sviluppo->ShowTestMenuButton();
            EXPECT_EQ(pulsante->text(), QStringLiteral("Show test menu"));
            // The button sits in the page's hidden internal options.
            pulsante->click();
            d->reject();
        }});
        opzioni->trigger();
        EXPECT_EQ(guida.Rimasti(), 0);
    }

    QTemporaryDir cartella;
    korvel::StrumentiProgramma<> strumenti;
    ImpostazioniBase impostazioni;
    DialoghiTabelleFinestra tabelle;
    DialoghiTest dialoghiTest;
    std::unique_ptr<kor80> finestra;
    IDialoghiTabelle *m_tabellePrima = nullptr;
};

TEST_F(MenuTestFinestra, the_developer_page_shows_the_menu_and_it_survives_menu_updates)
{
    EXPECT_EQ(MenuTest(*finestra), nullptr);
    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QStringList voci;
    for (QAction *azione : menu->actions())
        voci << azione->text();
    EXPECT_EQ(voci, QStringList({QStringLiteral("Esegui self-test..."), QStringLiteral("Confronta risultati test...")}));
    // Shown once, however often it is asked for.
    MostraMenuTest();
    EXPECT_EQ(MenuTest(*finestra), menu);

    TestMgr::Instance()->hideTestMenu();
    EXPECT_EQ(MenuTest(*finestra), nullptr);
}

TEST_F(MenuTestFinestra, a_run_from_the_menu_shows_its_difference_from_the_reference)
{
    const QString dati = cartella.filePath(QStringLiteral("dati"));
    ASSERT_TRUE(QDir().mkpath(dati + QStringLiteral("/unittest")));
    // A reference run, then one of its values changed.
    const QString riferimento = cartella.filePath(QStringLiteral("riferimento"));
    {
        SelfTestRunner::Opzioni opzioni;
        opzioni.inputFolder = dati;
        opzioni.outputFolder = riferimento;
        opzioni.filter = QStringLiteral("ProvaSuperata");
        opzioni.askOnError = false;
        SelfTestRunner runner(opzioni);
        ASSERT_TRUE(runner.Run()) << qUtf8Printable(runner.GetErrorText());
        TestSuite::DeleteSuites();
    }
    QFile file(riferimento + QStringLiteral("/UNITTEST/ProvaSuperata/ProvaSuperata.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("somma\trisultato\t43\n");
    file.close();

    MostraMenuTest();
    QMenu *menu = MenuTest(*finestra);
    ASSERT_NE(menu, nullptr);
    QString mostrato;
    GuidaModale guida({[&](QWidget *modale) {
                           auto *d = qobject_cast<DlgTestParam *>(modale);
                           ASSERT_NE(d, nullptr);
                           Ui::DlgTestParam *ui = d->GetUi();
                           QTest::keyClicks(ui->inputDirectoryComboBox, dati);
                           QTest::keyClicks(ui->filtroUnitTestingComboBox, QStringLiteral("ProvaSuperata"));
                           ui->testNameComboBox->clearEditText();
                           QTest::keyClicks(ui->testNameComboBox, QStringLiteral("dal_menu"));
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

    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("1 passed, 0 failed, 1 skipped, 1 differences\n"))) << qUtf8Printable(mostrato);
    EXPECT_TRUE(mostrato.contains(QStringLiteral("UNITTEST/ProvaSuperata/ProvaSuperata.txt\tsomma\trisultato\t42\t43")))
        << qUtf8Printable(mostrato);
    EXPECT_TRUE(QFile::exists(dati + QStringLiteral("/results/dal_menu/UNITTEST/ProvaSuperata/ProvaSuperata.txt")));
    // The dialog's values were kept for the next run.
    QSettings settings;
    settings.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    EXPECT_EQ(settings.value(QStringLiteral("TestFilterHistory")).toStringList(), QStringList{QStringLiteral("ProvaSuperata")});
    EXPECT_EQ(settings.value(QStringLiteral("CompareFile")).toString(), riferimento);
    EXPECT_TRUE(settings.value(QStringLiteral("CompareResults")).toBool());
}

TEST_F(MenuTestFinestra, the_compare_entry_writes_and_shows_the_differences)
{
    const QString base = cartella.filePath(QStringLiteral("runs"));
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
    GuidaModale guida({[&](QWidget *modale) {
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
    EXPECT_TRUE(mostrato.contains(QStringLiteral("UNITTEST/A/A.txt\tk\tx\t1\t2"))) << qUtf8Printable(mostrato);
    // The proposed file, beside the results folder.
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("/test_diff_to_reference_1.txt")));
}

} // namespace
