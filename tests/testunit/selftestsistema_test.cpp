// The self-tests of the system value types: run by the real program on
// itself in a child process, and in this process with the collation changed.
#include "system/impostazioniinternazionali.h"
#include "tests/app/processokorvel.h"
#include "tests/support/qstringprinter.h"
#include "tests/testunit/flussotesto.h"
#include "testunit/selftestcatalogue.h"
#include "testunit/selftestrunner.h"
#include "testunit/system/cstringnumero_test.h"
#include "testunit/system/registratestsistema.h"
#include "testunit/testsuite.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMetaMethod>

#include <gtest/gtest.h>

namespace {

// One list serves twice: whole as the value of -selftest, and split at the commas to choose the
// reference lines, so the run and its reference cover the same classes.
const char *const kClassi = "TestCStringNumero,TestCDecimal,TestCArrotonda";

// An unreadable file gives a visible text instead of stopping the test. The later checks then fail
// and print it: "(missing)" holds no UNITTEST/ line, so the function count would be 0.
QString Leggi(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing)");
    return QString::fromUtf8(file.readAll());
}

QString Riferimento()
{
    return QStringLiteral(KORVEL_SOURCE_DIR "/tests/data/selftest/reference");
}

// The package's reference cut down to the lines of the given classes.
QString RiferimentoDi(const QString &cartella, const QStringList &classi)
{
    // The class is the second part between slashes: "UNITTEST/TestCDecimal/name" gives
    // "TestCDecimal". The match is on the whole name, so a class whose name merely begins alike is
    // left out.
    QStringList tenute;
    const QString tutte = Leggi(Riferimento() + QStringLiteral("/test_summary.txt"));
    for (const QString &riga : tutte.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (classi.contains(riga.section(QLatin1Char('/'), 1, 1)))
            tenute.append(riga);
    }
    // The folder has to exist before the file is opened for writing, since open() creates the file
    // but not its folders.
    QDir().mkpath(cartella);
    QFile file(cartella + QStringLiteral("/test_summary.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write((tenute.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return cartella;
}

class SelfTestSistema : public KorvelProcesso
{};

TEST_F(SelfTestSistema, value_type_classes_pass_in_the_program_as_in_the_reference)
{
    const QString uscita = Cartella("uscita");
    // The reduced reference is written while the arguments are being built, so it is on disk
    // before the program starts. The output folder is kept in a variable because the summary is
    // read from it afterwards.
    const Esito esito = Avvia(
        KORVEL_EXE,
        {QStringLiteral("-selftest=") + QLatin1String(kClassi),
         QStringLiteral("-selftest_data=") + Cartella("dati"),
         QStringLiteral("-selftest_out=") + uscita,
         QStringLiteral("-selftest_ref=")
             + RiferimentoDi(Cartella("riferimento"), QString::fromLatin1(kClassi).split(','))},
        {},
        240000);
    const QString sommario = Leggi(uscita + QStringLiteral("/test_summary.txt"));
    EXPECT_EQ(esito.codice, 0) << esito.errori << sommario;
    // The text starts at the blank before "passed", which leaves the number of passes open but
    // fixes the other three at zero. The comma and blank before each 0 keep a "10 failed" from
    // matching.
    EXPECT_TRUE(
        esito.uscita.contains(QStringLiteral(" passed, 0 failed, 0 skipped, 0 differences")))
        << esito.uscita;
    EXPECT_FALSE(sommario.contains(QStringLiteral("Failed"))) << sommario;
    // Every function of the three classes, each passed.
    int funzioni = 0;
    for (const QString &riga : sommario.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Lines that do not begin with UNITTEST/ are not function results and are left out of the
        // count.
        if (!riga.startsWith(QLatin1String("UNITTEST/")))
            continue;
        ++funzioni;
        EXPECT_TRUE(riga.endsWith(QLatin1String("\t\tPassed"))) << riga;
    }
    // The loop above passes on an empty summary, so the total is checked too. The 30 is the length
    // of the slot list in the next test; a slot added there changes both places.
    EXPECT_EQ(funzioni, 30 + 7 + 1) << sommario;
}

TEST(SelfTestSistemaClassi, text_class_slots_in_their_order)
{
    const QStringList attese = {"camelCase",
                                "chineseNumberToOccidental",
                                "compareString",
                                "compareStringAlphaNumeric",
                                "compareStringInizioUguale",
                                "convFromli",
                                "convToFromNum",
                                "ConvIntDateToSNum",
                                "convToFromDate",
                                "convToFromQDate",
                                "ConvSNumToQTime",
                                "convToFromTime",
                                "convToFromTimeXml",
                                "convToSNum",
                                "ImportoAddiziona",
                                "ImportoSetNumber",
                                "ImportoSottrae",
                                "ImportoInvertiSegno",
                                "ImportoGetSign",
                                "ImportoSetSegnoNegativo",
                                "ImportoSetSegnoPositivo",
                                "importoTogliDecimaliZero",
                                "CStringTestoGetToken",
                                "international",
                                "convToFromUTF8",
                                "findChar",
                                "findTesto",
                                "len",
                                "replace",
                                "insert"};
    // The meta object lists slots in the order of their declaration and the list comparison
    // respects order, so moving a slot in the class fails here just as renaming one does.
    const QMetaObject &meta = TestCStringNumero::staticMetaObject;
    QStringList slotPrivati;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod metodo = meta.method(i);
        if (metodo.methodType() == QMetaMethod::Slot && metodo.access() == QMetaMethod::Private
            && metodo.parameterCount() == 0)
            slotPrivati.append(QString::fromLatin1(metodo.name()));
    }
    EXPECT_EQ(slotPrivati, attese);
}

// Without the runner's en_US the collation under the comparisons changes:
// the run must say so, not pass.
class SelfTestSistemaLocaleC : public KorvelProcesso
{
protected:
    // The locale in force is kept in prima before the C locale is set; the other way round
    // TearDown would put back the C locale.
    void SetUp() override
    {
        InitSystemGlobals();
        RegistraTestSistema();
        prima = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    // Both the default locale and the suites belong to the whole process, so they are put back
    // here even after a failed ASSERT.
    void TearDown() override
    {
        QLocale::setDefault(prima);
        TestSuite::DeleteSuites();
    }
    QLocale prima;
};

TEST_F(SelfTestSistemaLocaleC, a_changed_collation_fails_and_differs_from_the_reference)
{
    SelfTestRunner::Opzioni opzioni;
    opzioni.askOnError = false;
    opzioni.fixedLocale = false;
    opzioni.filter = QStringLiteral("TestCStringNumero");
    opzioni.testName = QStringLiteral("compareString");
    opzioni.outputFolder = Cartella("localec");
    SelfTestRunner runner(opzioni);
    ASSERT_TRUE(runner.Run()) << runner.GetErrorText();
    // The run itself works and returns true; the failing function shows up in IsSuccess() and in
    // the count.
    EXPECT_FALSE(runner.IsSuccess());
    EXPECT_EQ(runner.GetFailed(), 1);

    const QString sommario = Leggi(opzioni.outputFolder + QStringLiteral("/test_summary.txt"));
    // The line must end right after the result, because this run has no reference to set beside
    // it.
    EXPECT_TRUE(
        sommario.contains(QStringLiteral("UNITTEST/TestCStringNumero/compareString\t\t!Failed\n")))
        << sommario;
    const QString risultato = Leggi(
        opzioni.outputFolder + QStringLiteral("/UNITTEST/TestCStringNumero/TestCStringNumero.txt"));
    EXPECT_TRUE(risultato.contains(QStringLiteral("compareString\t\t!Failed\n"))) << risultato;
    // The failing check by its expression and its line.
    EXPECT_TRUE(risultato.contains(QStringLiteral("CStringTesto::compareString("))
                && risultato.contains(QStringLiteral(") < 0")))
        << risultato;
    // The result file has to name the function again together with the line of the check, but the
    // line number is left open, so edits to the test class do not break this.
    EXPECT_TRUE(risultato.contains(QStringLiteral("compareString\tline\t"))) << risultato;

    // The same run against the reference: the function is a difference.
    opzioni.outputFolder = Cartella("localecref");
    // The filter, the function and the locale choice stay as set above. The new output folder
    // keeps the results of the first run apart from these.
    opzioni.referenceFolder = Riferimento();
    opzioni.differencesFile = Cartella("diff") + QStringLiteral("/differenze.txt");
    SelfTestRunner confronto(opzioni);
    ASSERT_TRUE(confronto.Run()) << confronto.GetErrorText();
    EXPECT_FALSE(confronto.IsSuccess());
    EXPECT_GT(confronto.GetDifferences(), 0);
    const QString differenze = Leggi(opzioni.differencesFile);
    // The result of this run comes first and that of the reference second, so "!Failed" before
    // "Passed" reads as a function that used to pass.
    EXPECT_TRUE(differenze.contains(QStringLiteral("compareString\t\t!Failed\tPassed")))
        << differenze;
}

} // namespace
