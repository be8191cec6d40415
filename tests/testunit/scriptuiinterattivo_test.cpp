// The dialog functions of the script user-interface self-test, run as the
// developer menu runs them with the test option INTERACTIVE: the real script
// dialogs, offscreen, answered as a user would by the modal driver. Without
// the option they skip and show nothing. And the guard that keeps an
// automatic function from waiting on a window nobody answers.
#include "base/services/idialoghiscript.h"
#include "system/impostazioniinternazionali.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/testunit/flussotesto.h"
#include "testunit/korapp/filtri/dialoghiscriptprova.h"
#include "testunit/registratestprogramma.h"
#include "testunit/selftestcatalogue.h"
#include "testunit/selftestrunner.h"
#include "testunit/testsuite.h"
#include "ui/korapp/reportdialogs/dialoghiscript.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// The debug lines ("TestScriptUi::...") of a class's Qt Test report.
QStringList RigheDebug(const QString &rapporto)
{
    QStringList righe;
    QFile file(rapporto);
    // The placeholder carries the path, so a missing report shows up by name in the failed
    // comparison of the debug lines.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no report %1)").arg(rapporto)};
    QXmlStreamReader xml(&file);
    bool debug = false;
    // atEnd() is also true after a parse error, so a report cut short ends the loop and gives the
    // lines read up to there.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The type is an attribute of Message while the text sits in its Description child, so the
        // flag carries the type from one element to the other.
        if (xml.name() == QLatin1String("Message"))
            debug = xml.attributes().value(QLatin1String("type")) == QLatin1String("qdebug");
        else if (xml.name() == QLatin1String("Description") && debug)
            righe.append(xml.readElementText().trimmed());
    }
    return righe;
}

class ScriptUiInterattivo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSystemGlobals();
        RegistraTestProgramma();
        // Installs the fixture's own member, so TearDown has to withdraw it before the fixture is
        // destroyed.
        IDialoghiScript::Set(&dialoghi);
    }
    void TearDown() override
    {
        IDialoghiScript::Set(nullptr);
        TestSuite::DeleteSuites();
    }

    // Runs TestScriptUi (one function, or all) through the runner; the
    // debug lines of its report.
    QStringList Esegui(const char *funzione, bool interattivo = true)
    {
        SelfTestRunner::Opzioni opzioni;
        // A failing function must not open a question box, which would take an answer the test had
        // prepared for a script dialog.
        opzioni.askOnError = false;
        opzioni.filter = QStringLiteral("TestScriptUi");
        if (funzione)
            opzioni.testName = QString::fromLatin1(funzione);
        // Repeated calls in one test share this folder. Each report replaces the previous one, so
        // the lines returned belong to the latest run.
        opzioni.outputFolder = cartella.filePath(QStringLiteral("uscita"));
        if (interattivo)
            opzioni.testOptions = QStringList{QString::fromLatin1(SelfTestRunner::kInteractive)};
        // A new runner for each call makes the passed and skipped counts start from zero. It stays
        // in a member so that the test can query it after this method returns.
        runner = std::make_unique<SelfTestRunner>(opzioni);
        // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(runner->Run()) << runner->GetErrorText();
        return RigheDebug(opzioni.outputFolder
                          + QStringLiteral("/UNITTEST/TestScriptUi/TestScriptUi.xml"));
    }

    DialoghiScript dialoghi;
    QTemporaryDir cartella{QDir::currentPath() + QStringLiteral("/scriptuiinterattivo-XXXXXX")};
    std::unique_ptr<SelfTestRunner> runner;
};

TEST_F(ScriptUiInterattivo, get_double_shows_the_decimals_asked_and_gives_the_typed_value)
{
    // No spin box has -1 decimals, so a dialog step that never ran is noticed.
    int decimali = -1;
    QString mostrato;
    GuidaModale guida;
    // The steps are used in the order they were added: four dialogs are accepted unchanged and the
    // fifth gets the typed value. They must be ready before Esegui(), which returns only after the
    // dialogs have closed.
    guida.Ripeti(4, GuidaModale::Premi(QStringLiteral("OK")));
    guida.Aggiungi([&](QWidget *dialogo) {
        auto *campo = dialogo->findChild<QDoubleSpinBox *>();
        ASSERT_NE(campo, nullptr);
        decimali = campo->decimals();
        mostrato = campo->text();
        QLineEdit *testo = campo->findChild<QLineEdit *>();
        ASSERT_NE(testo, nullptr);
        // Selecting the whole text makes the typed digits replace "5.0000" instead of being
        // inserted into it.
        testo->selectAll();
        QTest::keyClicks(testo, QStringLiteral("7.1234"));
        QTest::mouseClick(korvel::PulsanteConTesto(dialogo, QStringLiteral("OK")), Qt::LeftButton);
    });
    const QStringList righe = Esegui("testGetDouble");
    // No step left over and no dialog without a step: together they show that exactly the five
    // planned dialogs appeared.
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(decimali, 4);
    EXPECT_EQ(mostrato, QStringLiteral("5.0000"));
    // The script receives a number and not the text of the field, so the accepted "5.0000" is
    // printed as 5.
    EXPECT_EQ(righe,
              (QStringList{QStringLiteral("TestScriptUi::testGetDouble 0"),
                           QStringLiteral("TestScriptUi::testGetDouble 5"),
                           QStringLiteral("TestScriptUi::testGetDouble 5"),
                           QStringLiteral("TestScriptUi::testGetDouble 5"),
                           QStringLiteral("TestScriptUi::testGetDouble 7.1234")}));
    EXPECT_EQ(runner->GetPassed(), 1);
    EXPECT_EQ(runner->GetSkipped(), 0);
}

TEST_F(ScriptUiInterattivo, cancel_gives_undefined)
{
    // The queue serves both runs below: the first two answers go to testGetText, the other three
    // to testGetItem. A dialog more or less in the first run would shift the answers of the
    // second.
    GuidaModale guida({GuidaModale::Premi(QStringLiteral("Cancel")),
                       GuidaModale::Premi(QStringLiteral("OK")),
                       GuidaModale::Premi(QStringLiteral("Cancel")),
                       GuidaModale::Premi(QStringLiteral("Cancel")),
                       GuidaModale::Premi(QStringLiteral("OK"))});
    EXPECT_EQ(Esegui("testGetText"),
              (QStringList{QStringLiteral("TestScriptUi::testGetText undefined"),
                           QStringLiteral("TestScriptUi::testGetText Text")}));
    EXPECT_EQ(Esegui("testGetItem"),
              (QStringList{QStringLiteral("TestScriptUi::testGetItem undefined"),
                           QStringLiteral("TestScriptUi::testGetItem undefined"),
                           QStringLiteral("TestScriptUi::testGetItem Item 3")}));
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);
}

TEST_F(ScriptUiInterattivo, show_text_is_captioned_by_the_html_title)
{
    QStringList titoli;
    GuidaModale guida;
    guida.Ripeti(3, [&](QWidget *viewer) {
        titoli.append(viewer->windowTitle());
        // The title is recorded for any window, but only a QDialog can be closed with reject().
        if (auto *dialogo = qobject_cast<QDialog *>(viewer))
            dialogo->reject();
    });
    Esegui("testShowText");
    EXPECT_EQ(guida.Inattesi(), 0);
    // Stops here when a viewer is missing, since at() below requires a valid index.
    ASSERT_EQ(titoli.size(), 3);
    // The second viewer is the counterpart: its caption must not be the Html title, which belongs
    // to the third one alone.
    EXPECT_NE(titoli.at(1), QStringLiteral("Html title"));
    EXPECT_EQ(titoli.at(2), QStringLiteral("Html title"));
}

TEST_F(ScriptUiInterattivo, without_the_option_the_dialog_functions_skip_and_show_nothing)
{
    // With no steps prepared, any dialog that opens counts as unexpected and fails the last check.
    GuidaModale guida;
    for (const char *funzione : {"testGetDouble",
                                 "testGetInt",
                                 "testGetItem",
                                 "testGetPeriod",
                                 "testGetText",
                                 "testShowInformation",
                                 "testShowQuestion",
                                 "testShowText"}) {
        // Esegui() also expects the run itself to succeed, so a skipped function must not turn the
        // run into a failure.
        Esegui(funzione, false);
        EXPECT_EQ(runner->GetSkipped(), 1) << funzione;
        EXPECT_EQ(runner->GetPassed(), 0) << funzione;
    }
    EXPECT_EQ(guida.Inattesi(), 0);
}

// A test class whose function opens a dialog that nobody answers.
class ProvaGuardia : public QObject
{
    Q_OBJECT

private slots:
    void apreUnDialogo()
    {
        // Created before the dialog because exec() blocks: the guard's 300 ms limit has to be in
        // force by then.
        GuardiaDialoghi guardia(300);
        QDialog dialogo;
        dialogo.setWindowTitle(QStringLiteral("Forgotten"));
        // Nothing here answers the dialog. exec() returns only because the guard closes it, which
        // gives Rejected.
        const int esito = dialogo.exec();
        QCOMPARE(esito, int(QDialog::Rejected));
        QCOMPARE(guardia.Chiuse(), QStringList{QStringLiteral("Forgotten")});
    }
    // Empty on purpose: Qt Test runs the slots in the order of declaration, so its entry in the
    // report proves that the run went past the failure.
    void dopo() {}
};

TEST(GuardiaDialoghi, a_window_left_open_fails_its_function_by_name_and_is_closed)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString rapporto = cartella.filePath(QStringLiteral("guardia.xml"));
    ProvaGuardia prova;
    // The inner run is meant to fail, so its return value is ignored and the verdict is read from
    // the XML report. The first argument takes the place of the program name, and ",xml" selects
    // the format.
    QTest::qExec(
        &prova, {QStringLiteral("prova"), QStringLiteral("-o"), rapporto + QStringLiteral(",xml")});
    QFile file(rapporto);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(file.readAll());
    // The limit of 300 ms appears in seconds, as 0.3 s, next to the window title and the name of
    // the function that left it open.
    EXPECT_TRUE(testo.contains(
        QStringLiteral("Dialog \"Forgotten\" still open after 0.3 s in apreUnDialogo: closed")))
        << testo;
    // Only that function failed; the run went on.
    EXPECT_EQ(testo.count(QStringLiteral("type=\"fail\"")), 1) << testo;
    EXPECT_TRUE(testo.contains(QStringLiteral("<TestFunction name=\"dopo\">"))) << testo;
}

} // namespace

#include "scriptuiinterattivo_test.moc"
