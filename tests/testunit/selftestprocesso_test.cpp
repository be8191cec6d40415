// The self-test switches of the real program, run in a child process with
// the test classes of classiprova.h registered.
#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "base/services/idialoghitest.h"
#include "base/services/waittool.h"
#include "testunit/scopedcartella.h"
#include "testunit/selftestrunner.h"
#include "testunit/testruncomparer.h"
#include "testunit/testsuite.h"
#include "tests/app/processokorvel.h"
#include "tests/testunit/classiprova.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/support/qstringprinter.h"
#include "tests/testunit/flussotesto.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// An unreadable or absent file gives the text "(missing)", which sets it apart from an empty file
// and shows up in a failed check's message. Text mode turns CRLF into LF on reading, so the
// expected strings can use a plain \n on each platform. A check that some text is absent also
// holds for a missing file, so it needs a positive check on the same run beside it.
QString Leggi(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing)");
    return QString::fromUtf8(file.readAll());
}

// Replaces the whole file, since WriteOnly without Append truncates. The parent folder must
// already exist, because QFile makes none. The ASSERT leaves just this helper: the failure is
// recorded, but the calling test goes on.
void Scrivi(const QString &percorso, const QString &testo)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(testo.toUtf8());
}

// Copies the tree depth first, making each target folder before its files. QFile::copy does not
// overwrite, so the target should be a fresh folder.
void CopiaCartella(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    const QDir origine(da);
    for (const QFileInfo &info : origine.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString meta = QDir(a).filePath(info.fileName());
        if (info.isDir())
            CopiaCartella(info.filePath(), meta);
        else
            QFile::copy(info.filePath(), meta);
    }
}

// Each test gets its own data folder with a newly saved document, then either starts the self-test
// program through Selftest or drives the same classes inside the test process. The tests count on
// Cartella giving the same folder, contents kept, when it is called again with the same name.
class SelfTestProcesso : public KorvelProcesso
{
protected:
    // Builds the document in this process and saves it before any child is started. The program
    // tools are local to this function and are gone when it returns, so a test that works
    // in-process sets up its own. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override
    {
        dati = Cartella("dati");
        QDir().mkpath(dati + QStringLiteral("/unittest"));
        // The .ac2 writer, and a new document with its settings table as the reader wants it.
        RegistraConvertitoriProgramma();
        korvel::StrumentiProgramma<> strumenti;
        contdoppiatest::ApplicazioniRegistrate applicazioni;
        ParametriNuovaCartella parametri(TipoFileApp(100, 100, TipoFileApp::VERSIONE_CORRENTE));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *documento = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(documento, nullptr);
        KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
        conti->RigheCancella(0, 0);
        // The same two accounts and amounts are expected back from ProvaSaldi as "balance 1000
        // 150.00" and "balance 2000 -150.00", so a change here has to be carried into those
        // strings. The two openings add up to zero.
        for (const auto &[conto, apertura] : {std::pair("1000", "150.00"), std::pair("2000", "-150.00")}) {
            TipoRiga riga;
            riga.CampoDatiSetString(CampiConti::Account, QLatin1String(conto));
            riga.CampoDatiSetString(CampiConti::Opening, QLatin1String(apertura));
            conti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        }
        // EXPECT and not ASSERT: an ASSERT would return at a failed save, before the next line
        // gives the document back to the manager.
        EXPECT_TRUE(documento->SalvaFile(dati + QStringLiteral("/unittest/test_saldi.ac2"), false, false));
        strumenti.mgr.RilasciaCartella(documento, false);
    }

    // Runs the program to its end on the prepared data. The parameter uscita is the results
    // folder, while the member uscita of the returned Esito is the text the program printed. The
    // switches in altri, such as -selftest_ref or -selftest_diff, go after the three fixed ones.
    Esito Selftest(const QString &filtro, const QString &uscita, const QStringList &altri = {})
    {
        return Avvia(KORVEL_SELFTEST_EXE,
                     QStringList{QStringLiteral("-selftest=") + filtro,
                                 QStringLiteral("-selftest_data=") + dati,
                                 QStringLiteral("-selftest_out=") + uscita}
                         + altri);
    }

    // Set in SetUp. It is the root handed over as input folder; the document itself lies one level
    // down, in unittest.
    QString dati;
};

TEST_F(SelfTestProcesso, runs_the_classes_into_result_files_and_reports)
{
    const QString uscita = Cartella("uscita");
    // The entry with "!" takes out a class that an earlier entry named. What is left gives the
    // counts below: somma and documentoRilasciato passed, confronto failed, saltata skipped, hence
    // 2, 1 and 1. The one failure is enough for exit code 1.
    const Esito esito = Selftest(QStringLiteral("ProvaSuperata,ProvaFallita,ProvaSaldi,!ProvaSaldi"), uscita);
    EXPECT_EQ(esito.codice, 1) << esito.errori;
    EXPECT_EQ(esito.uscita.trimmed(), QStringLiteral("2 passed, 1 failed, 1 skipped, 0 differences"));
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("1 test(s) failed"))) << esito.errori;

    const QString sommario = Leggi(uscita + QStringLiteral("/test_summary.txt"));
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/ProvaSuperata/somma\t\tPassed\n"))) << sommario;
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/ProvaSuperata/saltata\t\tSkipped\n"))) << sommario;
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/ProvaFallita/confronto\t\t!Failed\n"))) << sommario;
    // The failed check gave the document back before the next function.
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/ProvaFallita/documentoRilasciato\t\tPassed\n")))
        << sommario;
    EXPECT_FALSE(sommario.contains(QStringLiteral("ProvaSaldi"))) << sommario;

    const QString fallita = Leggi(uscita + QStringLiteral("/UNITTEST/ProvaFallita/ProvaFallita.txt"));
    EXPECT_TRUE(fallita.contains(QStringLiteral("confronto\t\t!Failed\n"))) << fallita;
    EXPECT_TRUE(fallita.contains(QStringLiteral("Compared values are not the same")))
        << fallita << Leggi(uscita + QStringLiteral("/UNITTEST/ProvaFallita/ProvaFallita.xml"));
    EXPECT_TRUE(fallita.contains(QStringLiteral("confronto\tline\t"))) << fallita;
    const QString superata = Leggi(uscita + QStringLiteral("/UNITTEST/ProvaSuperata/ProvaSuperata.txt"));
    // Compared as a whole, so it also shows that the skipped function saltata adds no line to the
    // result file.
    EXPECT_EQ(superata, QStringLiteral("somma\trisultato\t42\n"));

    const QString junit = Leggi(uscita + QStringLiteral("/UNITTEST/ProvaFallita/ProvaFallita.junit.xml"));
    EXPECT_TRUE(junit.contains(QStringLiteral("<testsuite"))) << junit;
    EXPECT_TRUE(junit.contains(QStringLiteral("confronto"))) << junit;
    const QString xml = Leggi(uscita + QStringLiteral("/UNITTEST/ProvaSuperata/ProvaSuperata.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TestFunction name=\"somma\">"))) << xml;

    const QString tempi = Leggi(uscita + QStringLiteral("/test_times.txt"));
    // The match stops after the minutes, because the seconds change from run to run. It holds as
    // long as the function takes less than a minute.
    EXPECT_TRUE(tempi.contains(QStringLiteral("!ELAPSED_TIME\tUNITTEST/ProvaFallita/confronto\t0:00:")))
        << tempi;
    const QString file = Leggi(uscita + QStringLiteral("/test_files.txt"));
    EXPECT_TRUE(file.contains(QStringLiteral("LOG_FILE_NAME\tUNITTEST/ProvaFallita/ProvaFallita.txt\t\n")))
        << file;
}

TEST_F(SelfTestProcesso, a_changed_balance_passes_its_checks_but_is_a_difference)
{
    const QString primo = Cartella("primo");
    const Esito esito = Selftest(QStringLiteral("ProvaSaldi"), primo);
    // ASSERT, because this run's folder becomes the reference for the next two; going on after a
    // failure would compare against an incomplete one.
    ASSERT_EQ(esito.codice, 0) << esito.errori;
    EXPECT_EQ(esito.uscita.trimmed(), QStringLiteral("1 passed, 0 failed, 0 skipped, 0 differences"));
    const QString risultato = primo + QStringLiteral("/UNITTEST/ProvaSaldi/ProvaSaldi.txt");
    ASSERT_EQ(Leggi(risultato), QStringLiteral("balance\t1000\t150.00\nbalance\t2000\t-150.00\n"));

    // The same reference: no difference.
    const QString riferimento = Cartella("riferimento");
    // The reference is a copy, so the edit further down changes the reference and leaves the first
    // run's results as they were.
    CopiaCartella(primo, riferimento);
    const Esito uguale =
        Selftest(QStringLiteral("ProvaSaldi"), Cartella("secondo"), {QStringLiteral("-selftest_ref=") + riferimento});
    EXPECT_EQ(uguale.codice, 0) << uguale.errori;
    EXPECT_EQ(uguale.uscita.trimmed(), QStringLiteral("1 passed, 0 failed, 0 skipped, 0 differences"));

    // The reference is edited, not the document: the third run still yields 150.00 and its own
    // checks pass, while the reference now says 155.00 for account 1000. One line differs, which
    // gives "1 passed" together with "1 differences", and a difference alone makes the exit code
    // 1.
    Scrivi(riferimento + QStringLiteral("/UNITTEST/ProvaSaldi/ProvaSaldi.txt"),
           QStringLiteral("balance\t1000\t155.00\nbalance\t2000\t-150.00\n"));
    const QString differenze = Cartella("diff") + QStringLiteral("/saldi.diff.txt");
    const Esito diverso = Selftest(QStringLiteral("ProvaSaldi"), Cartella("terzo"),
                                   {QStringLiteral("-selftest_ref=") + riferimento,
                                    QStringLiteral("-selftest_diff=") + differenze});
    EXPECT_EQ(diverso.codice, 1);
    EXPECT_EQ(diverso.uscita.trimmed(), QStringLiteral("1 passed, 0 failed, 0 skipped, 1 differences"));
    EXPECT_TRUE(diverso.errori.contains(QStringLiteral("1 difference(s)"))) << diverso.errori;
    // Group, then key, run value and reference value.
    EXPECT_EQ(Leggi(differenze),
              QStringLiteral("UNITTEST/ProvaSaldi/ProvaSaldi.txt\tbalance\t1000\t150.00\t155.00\n"));
    // The list of differing result files is written beside the file named by -selftest_diff, not
    // in the run's output folder.
    EXPECT_EQ(Leggi(Cartella("diff") + QStringLiteral("/test_names.txt")),
              QStringLiteral("UNITTEST/ProvaSaldi/ProvaSaldi.txt\n"));
}

// A run of some classes against the reference of a larger run: only the
// classes run are compared, and their differences still count.
TEST_F(SelfTestProcesso, a_run_of_some_classes_compares_only_those)
{
    const QString riferimento = Cartella("tutte");
    const Esito tutte = Selftest(QStringLiteral("ProvaSuperata,ProvaSaldi"), riferimento);
    ASSERT_EQ(tutte.codice, 0) << tutte.errori;

    const Esito una = Selftest(QStringLiteral("ProvaSaldi"),
                               Cartella("una"),
                               {QStringLiteral("-selftest_ref=") + riferimento});
    // The reference also holds ProvaSuperata's results, which this run did not produce. Zero
    // differences shows that they are not counted as missing.
    EXPECT_EQ(una.codice, 0) << una.errori;
    EXPECT_EQ(una.uscita.trimmed(), QStringLiteral("1 passed, 0 failed, 0 skipped, 0 differences"));

    Scrivi(riferimento + QStringLiteral("/UNITTEST/ProvaSaldi/ProvaSaldi.txt"),
           QStringLiteral("balance\t1000\t155.00\nbalance\t2000\t-150.00\n"));
    const QString sommario = Leggi(riferimento + QStringLiteral("/test_summary.txt"));
    // replace changes the string it is called on, so it works on a copy of the const text. This
    // second edit, together with the 155.00 above, makes the expected count 2: one line in the
    // result file and one in the summary. Had the searched text not been found, the count would
    // stay at 1 and the check below would fail.
    Scrivi(riferimento + QStringLiteral("/test_summary.txt"),
           QString(sommario).replace(QStringLiteral("UNITTEST/ProvaSaldi/saldi\t\tPassed"),
                                     QStringLiteral("UNITTEST/ProvaSaldi/saldi\t\t!Failed")));
    const QString differenze = Cartella("diff-una") + QStringLiteral("/una.diff.txt");
    const Esito diversa = Selftest(QStringLiteral("ProvaSaldi"),
                                   Cartella("una-diversa"),
                                   {QStringLiteral("-selftest_ref=") + riferimento,
                                    QStringLiteral("-selftest_diff=") + differenze});
    EXPECT_EQ(diversa.codice, 1);
    EXPECT_EQ(diversa.uscita.trimmed(), QStringLiteral("1 passed, 0 failed, 0 skipped, 2 differences"))
        << Leggi(differenze);
    EXPECT_FALSE(Leggi(differenze).contains(QStringLiteral("ProvaSuperata"))) << Leggi(differenze);
}

TEST_F(SelfTestProcesso, refuses_what_it_cannot_run)
{
    // A filter that matches nothing is an error with exit code 1, so a mistyped class name cannot
    // pass as a run without failures.
    const Esito nessuna = Selftest(QStringLiteral("NoSuchClass"), Cartella("uscita"));
    EXPECT_EQ(nessuna.codice, 1);
    EXPECT_TRUE(nessuna.errori.contains(QStringLiteral("No self-test class matches: NoSuchClass")))
        << nessuna.errori;

    // Below a plain file no folder can be made, whoever runs the test.
    const QString file = Cartella("uscita") + QStringLiteral("/file");
    Scrivi(file, QStringLiteral("x"));
    const Esito nonScrivibile = Selftest(QStringLiteral("ProvaSuperata"), file + QStringLiteral("/risultati"));
    EXPECT_EQ(nonScrivibile.codice, 1);
    EXPECT_TRUE(nonScrivibile.errori.contains(QStringLiteral("Cannot write the results folder")))
        << nonScrivibile.errori;
    // A refused run prints no summary line; the reason goes to the error text alone.
    EXPECT_TRUE(nonScrivibile.uscita.isEmpty()) << nonScrivibile.uscita;

    const Esito senzaRiferimento =
        Selftest(QStringLiteral("ProvaSuperata"), Cartella("altra"),
                 {QStringLiteral("-selftest_ref=") + Cartella("uscita") + QStringLiteral("/manca")});
    EXPECT_EQ(senzaRiferimento.codice, 1);
    EXPECT_TRUE(senzaRiferimento.errori.contains(QStringLiteral("Cannot read the reference folder")))
        << senzaRiferimento.errori;
}

TEST_F(SelfTestProcesso, scoped_document_gives_back_its_use)
{
    // This test runs in-process, because it reads the manager's count of open documents to see
    // whether ScopedCartella has given its use back.
    korvel::StrumentiProgramma<> strumenti;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    const QString file = dati + QStringLiteral("/unittest/test_saldi.ac2");
    {
        ScopedCartella cartella;
        ASSERT_NE(cartella.Open(file, QString(), false), nullptr);
        KorCartella *prima = cartella.Cartella();
        // Opening again gives the first use back before taking one.
        ASSERT_NE(cartella.Open(file, QString(), false), nullptr);
        EXPECT_EQ(cartella.Cartella(), prima);
        EXPECT_EQ(strumenti.mgr.GetNumeroCartelle(), 1);
        // A failed Open does not keep the earlier document: the count falls from 1 to 0 while the
        // ScopedCartella is still in scope.
        EXPECT_EQ(cartella.Open(dati + QStringLiteral("/unittest/manca.ac2"), QString(), false), nullptr);
        EXPECT_FALSE(cartella.IsOpen());
        EXPECT_EQ(strumenti.mgr.GetNumeroCartelle(), 0);
    }
    // The exception leaves the block with the document open. Unwinding destroys the
    // ScopedCartella, so the count is back at 0 once the exception has been caught.
    try {
        ScopedCartella cartella;
        ASSERT_NE(cartella.Open(file, QString(), false), nullptr);
        throw std::runtime_error("check failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(strumenti.mgr.GetNumeroCartelle(), 0);
}

// Asking on error: Abort on the first failure stops before the next class.
class Interrompi : public IDialoghiTest
{
public:
    QMessageBox::StandardButton TestFatalError(const QString &testo) override
    {
        testi.append(testo);
        return QMessageBox::Abort;
    }
    // One text for each question asked. The same object serves both runs of the test below, so its
    // size tells whether the second run asked anything.
    QStringList testi;
};

TEST_F(SelfTestProcesso, abort_stops_before_the_next_class)
{
    // The runner is used directly here, because the answer to the question must come from an
    // object in this process. SetInstance and Set are given the addresses of locals, so both are
    // set back to nullptr after each run, before those objects go out of scope.
    korvel::StrumentiProgramma<> strumenti;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    WaitTool attesa;
    WaitTool::SetInstance(&attesa);
    Interrompi dialoghi;
    IDialoghiTest::Set(&dialoghi);
    RegistraClassiProva();

    SelfTestRunner::Opzioni opzioni;
    opzioni.inputFolder = dati;
    opzioni.outputFolder = Cartella("interrotta");
    // In the catalogue's order.
    opzioni.filter = QStringLiteral("ProvaSaldi,ProvaFallita");
    SelfTestRunner runner(opzioni);
    // Run returns true although a check failed and the run was aborted, so its return value is not
    // the verdict: that comes from IsSuccess and WasAborted.
    EXPECT_TRUE(runner.Run());
    IDialoghiTest::Set(nullptr);
    WaitTool::SetInstance(nullptr);
    TestSuite::DeleteSuites();

    EXPECT_EQ(dialoghi.testi, QStringList({QStringLiteral("Test failed: UNITTEST/ProvaFallita/confronto")}));
    EXPECT_TRUE(runner.WasAborted());
    EXPECT_FALSE(runner.IsSuccess());
    // The counts show where Abort takes effect. After confronto fails, documentoRilasciato of the
    // same class still runs and passes, and the run stops before ProvaSaldi, which therefore has
    // no results folder.
    EXPECT_EQ(runner.GetSummary(), QStringLiteral("1 passed, 1 failed, 0 skipped, 0 differences"));
    EXPECT_FALSE(QFile::exists(opzioni.outputFolder + QStringLiteral("/UNITTEST/ProvaSaldi")));

    // The dialogs' option turns asking off: the whole run goes through.
    attesa.Svuota();
    WaitTool::SetInstance(&attesa);
    IDialoghiTest::Set(&dialoghi);
    opzioni.outputFolder = Cartella("senzadomande");
    opzioni.testOptions = QStringList{QString::fromLatin1(SelfTestRunner::kDontAskToContinue)};
    SelfTestRunner senzaDomande(opzioni);
    EXPECT_TRUE(senzaDomande.Run());
    IDialoghiTest::Set(nullptr);
    WaitTool::SetInstance(nullptr);
    TestSuite::DeleteSuites();
    // Still the one text from the first run, so the same failure raised no question this time.
    // ProvaSaldi now runs too, which brings the passed count from 1 to 2.
    EXPECT_EQ(dialoghi.testi.size(), 1);
    EXPECT_FALSE(senzaDomande.WasAborted());
    EXPECT_EQ(senzaDomande.GetSummary(), QStringLiteral("2 passed, 1 failed, 0 skipped, 0 differences"));
}

} // namespace

namespace {

// A reference of the class's three functions, all passed.
QString RiferimentoTre(const QString &cartella, const char *classe)
{
    // Scrivi does not make folders, so this has to come first. The folder is returned so that the
    // call can stand directly inside a switch or a path.
    QDir().mkpath(cartella);
    QString righe;
    // QLatin1String makes this a comparison of text; two plain char pointers would compare
    // addresses. "ProvaLenta" gives prima, lenta, dopo, and any other class name gives prima,
    // interrotta, dopo.
    for (const char *funzione : {"prima", classe == QLatin1String("ProvaLenta") ? "lenta" : "interrotta", "dopo"})
        righe += QStringLiteral("UNITTEST/%1/%2\t\tPassed\n")
                     .arg(QLatin1String(classe), QLatin1String(funzione));
    Scrivi(cartella + QStringLiteral("/test_summary.txt"), righe);
    return cartella;
}

// An exception out of a test function ends the class: a fatal error, the
// function failed and the later one missing from the reference, exit 1.
TEST_F(SelfTestProcesso, a_class_ending_at_an_exception_is_a_fatal_error_and_its_later_functions_differ)
{
    const QString uscita = Cartella("uscita");
    const QString riferimento = RiferimentoTre(Cartella("rif"), "ProvaInterrotta");
    const Esito esito = Selftest(QStringLiteral("ProvaInterrotta"),
                                 uscita,
                                 {QStringLiteral("-selftest_ref=") + riferimento});
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("Fatal errors"))) << esito.errori;
    const QString sommario = Leggi(uscita + QStringLiteral("/test_summary.txt"));
    EXPECT_TRUE(sommario.contains(QStringLiteral(
        "!ERROR\tUNITTEST/ProvaInterrotta\tThe class ended at an exception, its later functions "
        "did not run: interrupted")))
        << sommario;
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/ProvaInterrotta/prima\t\tPassed\n")));
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/ProvaInterrotta/interrotta\t\t!Failed\n")));
    EXPECT_FALSE(sommario.contains(QStringLiteral("ProvaInterrotta/dopo"))) << sommario;
    // Without -selftest_diff the differences land in the output folder. The function that never
    // ran appears because the reference has it and the run does not; the failed one shows the
    // run's value first, then the reference's.
    const QString differenze = Leggi(uscita + QStringLiteral("/test_differences.txt"));
    EXPECT_TRUE(differenze.contains(QStringLiteral("UNITTEST/ProvaInterrotta/dopo"))) << differenze;
    EXPECT_TRUE(differenze.contains(QStringLiteral("interrotta\t\t!Failed\tPassed"))) << differenze;
}

// A run killed in the middle of a class ends with no success code, and the
// comparison of what it left names every function of that class.
TEST_F(SelfTestProcesso, a_run_killed_in_a_class_leaves_its_functions_as_differences)
{
    const QString uscita = Cartella("uscita");
    std::unique_ptr<QProcess> processo = AvviaInFondo(
        KORVEL_SELFTEST_EXE,
        {QStringLiteral("-selftest=ProvaSuperata,ProvaLenta"),
         QStringLiteral("-selftest_data=") + dati,
         QStringLiteral("-selftest_out=") + uscita});
    // ProvaSuperata's line is written when its class ends; ProvaLenta then
    // waits a minute, which leaves room for a slow start.
    const auto superata = [&uscita] {
        // Until the program has written its summary, Leggi gives "(missing)", which does not
        // contain the name, so polling may start before the file exists.
        return Leggi(uscita + QStringLiteral("/test_summary.txt"))
            .contains(QStringLiteral("ProvaSuperata/somma"));
    };
    QDeadlineTimer limite(60000);
    while (!limite.hasExpired() && !superata())
        QThread::msleep(50);
    // Asked once more, since the loop can also end on the time limit. The kill comes before the
    // ASSERT, so a failed wait does not leave the child running.
    const bool finita = superata();
    processo->kill();
    ASSERT_TRUE(finita) << "ProvaSuperata did not end within a minute";
    const Esito esito = Attendi(*processo);
    // Any nonzero code will do, as the code of a killed process depends on the platform.
    EXPECT_NE(esito.codice, 0);

    QString righe = Leggi(RiferimentoTre(Cartella("rif"), "ProvaLenta") + QStringLiteral("/test_summary.txt"));
    // Scrivi replaces the file, so ProvaLenta's three lines are read back and written again with
    // these two added. ProvaSuperata must match in both its summary lines and its result file, or
    // it would add differences of its own.
    righe += QStringLiteral("UNITTEST/ProvaSuperata/somma\t\tPassed\nUNITTEST/ProvaSuperata/saltata\t\tSkipped\n");
    Scrivi(Cartella("rif") + QStringLiteral("/test_summary.txt"), righe);
    // The class that ended before the kill left its own file whole.
    const QString fileSuperata = QStringLiteral("/UNITTEST/ProvaSuperata/ProvaSuperata.txt");
    QDir().mkpath(Cartella("rif") + QStringLiteral("/UNITTEST/ProvaSuperata"));
    ASSERT_TRUE(QFile::copy(uscita + fileSuperata, Cartella("rif") + fileSuperata));
    TestRunComparer::Opzioni opzioni;
    opzioni.referenceFolder = Cartella("rif");
    opzioni.runFolder = uscita;
    TestRunComparer confronto(opzioni);
    ASSERT_TRUE(confronto.Compare()) << confronto.GetErrorText().toStdString();
    // The three are prima, lenta and dopo. prima counts even if it had finished before the kill,
    // because a class's summary lines are written when the class ends, and ProvaLenta never got
    // there.
    EXPECT_EQ(confronto.GetDifferenceCount(), 3);
    const QString differenze = Cartella("diff") + QStringLiteral("/test_differences.txt");
    ASSERT_TRUE(confronto.WriteDifferences(differenze));
    const QString testo = Leggi(differenze);
    for (const char *funzione : {"prima", "lenta", "dopo"})
        EXPECT_TRUE(testo.contains(QStringLiteral("UNITTEST/ProvaLenta/") + QLatin1String(funzione)))
            << funzione << "\n" << testo;
    EXPECT_FALSE(testo.contains(QStringLiteral("ProvaSuperata"))) << testo;
}

} // namespace
