// The self-test package as a user or CI runs it: the real program over the
// build's data folder (the committed one with the script packages compiled)
// and the committed reference, and over copies of them broken on purpose,
// which must fail where the break is.
#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "tests/app/processokorvel.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/testunit/flussotesto.h"
#include "testunit/scopedcartella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

const QString kSorgente = QStringLiteral(KORVEL_SOURCE_DIR);
const QString kBuild = QStringLiteral(KORVEL_BINARY_DIR);

// The build's package: the committed folder with the documents written from
// their descriptions.
QString Pacchetto()
{
    return kBuild + QStringLiteral("/tests/data/selftest");
}

QString Leggi(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing)");
    return QString::fromUtf8(file.readAll());
}

void Copia(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    for (const QFileInfo &info :
         QDir(da).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString meta = QDir(a).filePath(info.fileName());
        if (info.isDir())
            Copia(info.filePath(), meta);
        else
            QFile::copy(info.filePath(), meta);
    }
}

class SelfTestPacchetto : public KorvelProcesso
{
protected:
    // The run as the command line gives it; the accented archive names need
    // a UTF-8 locale.
    Esito Esegui(const QString &programma,
                 const QString &dati,
                 const QString &riferimento,
                 const QString &filtro = QString())
    {
        uscita = Cartella("uscita");
        QStringList argomenti{filtro.isEmpty() ? QStringLiteral("-selftest")
                                               : QStringLiteral("-selftest=") + filtro,
                              QStringLiteral("-selftest_data=") + dati,
                              QStringLiteral("-selftest_out=") + uscita,
                              // The web API self-test's server on a free port.
                              QStringLiteral("-selftest_httpport=0")};
        if (!riferimento.isEmpty())
            argomenti.append(QStringLiteral("-selftest_ref=") + riferimento);
        QProcessEnvironment ambiente;
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const QByteArray nome = programma.toUtf8();
        std::unique_ptr<QProcess> processo =
            AvviaInFondo(nome.constData(), argomenti, {}, ambiente);
        return Attendi(*processo, 240000);
    }

    QString Sommario() const { return Leggi(uscita + QStringLiteral("/test_summary.txt")); }
    QString Risultato(const char *classe) const
    {
        return Leggi(uscita + QStringLiteral("/UNITTEST/%1/%1.txt").arg(QLatin1String(classe)));
    }

    // The functions the reference lists as skipped (by design, or shown
    // only in interactive runs).
    static int SaltatiNelRiferimento()
    {
        return Leggi(kSorgente + QStringLiteral("/tests/data/selftest/reference/test_summary.txt"))
            .count(QStringLiteral("\t\tSkipped\n"));
    }

    QString uscita;
};

TEST_F(SelfTestPacchetto, every_class_passes_without_difference_from_the_reference)
{
    // The folders as a command line gives them, relative to the build.
    cartellaLavoro = kBuild;
    const Esito esito = Esegui(QStringLiteral(KORVEL_EXE),
                               QStringLiteral("tests/data/selftest"),
                               QStringLiteral("tests/data/selftest/reference"));
    const QString sommario = Sommario();
    EXPECT_EQ(esito.codice, 0) << esito.errori << sommario;
    const int saltati = SaltatiNelRiferimento();
    EXPECT_GE(saltati, 10);
    EXPECT_TRUE(
        esito.uscita.contains(QStringLiteral(" 0 failed, %1 skipped, 0 differences").arg(saltati)))
        << esito.uscita << esito.errori;

    QStringList classi;
    for (const QString &riga : sommario.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(riga.endsWith(QLatin1String("\t\tPassed"))
                    || riga.endsWith(QLatin1String("\t\tSkipped")))
            << riga;
        const QStringList parti = riga.section(QLatin1Char('\t'), 0, 0).split(QLatin1Char('/'));
        if (parti.size() == 3 && !classi.contains(parti.at(1)))
            classi.append(parti.at(1));
    }
    // Every class of the reference ran, and no function is missing: the
    // classes come from the reference, so a new class joins by its lines.
    QStringList attese;
    for (const QString &riga :
         Leggi(kSorgente + QStringLiteral("/tests/data/selftest/reference/test_summary.txt"))
             .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString chiave = riga.section(QLatin1Char('\t'), 0, 0);
        const QStringList parti = chiave.split(QLatin1Char('/'));
        if (parti.size() == 3 && !attese.contains(parti.at(1)))
            attese.append(parti.at(1));
        EXPECT_TRUE(sommario.contains(chiave + QLatin1Char('\t'))) << chiave.toStdString();
    }
    EXPECT_GE(attese.size(), 30);
    for (const QString &classe : qAsConst(attese))
        EXPECT_TRUE(classi.contains(classe)) << classe.toStdString() << "\n" << sommario;
    // The classes that run only when named stay out of the whole set.
    for (const char *classe : {"TestKorLineEdit", "TestBigData"})
        EXPECT_FALSE(classi.contains(QLatin1String(classe))) << classe;

    for (const char *file : {"test_summary.txt", "test_files.txt", "test_times.txt"})
        EXPECT_TRUE(QFile::exists(uscita + QLatin1Char('/') + QLatin1String(file))) << file;
    // A Qt Test and a JUnit report per class, each well-formed XML.
    for (const QString &classe : qAsConst(classi)) {
        for (const QString &estensione : {QStringLiteral(".xml"), QStringLiteral(".junit.xml")}) {
            const QString report =
                QStringLiteral("%1/UNITTEST/%2/%2%3").arg(uscita, classe, estensione);
            ASSERT_TRUE(QFile::exists(report)) << report.toStdString();
            QProcess xmllint;
            xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), report});
            ASSERT_TRUE(xmllint.waitForFinished(30000));
            EXPECT_EQ(xmllint.exitCode(), 0)
                << report.toStdString() << xmllint.readAllStandardError().toStdString();
        }
    }
}

TEST_F(SelfTestPacchetto, a_changed_test_document_fails_with_both_digests)
{
    const QString dati = Cartella("dati");
    Copia(Pacchetto(), dati);
    const QString documento = dati + QStringLiteral("/unittest/base/file_calcola_md5.ac2");
    {
        // Opened, one amount changed and saved again, as a user would.
        RegistraConvertitoriProgramma();
        korvel::StrumentiProgramma<> strumenti;
        contdoppiatest::ApplicazioniRegistrate applicazioni;
        ScopedCartella cartella;
        ASSERT_NE(cartella.Open(documento, QString(), false), nullptr);
        KDTabDati *conti = cartella.Cartella()->GetDataUnit(ContBase::ID_TAB_CONTI);
        ASSERT_NE(conti, nullptr);
        TipoRiga riga;
        ASSERT_TRUE(conti->GetRiga(0, riga));
        ASSERT_EQ(riga.CampoDatiGetString(CampiConti::Opening), QStringLiteral("150.00"));
        riga.CampoDatiSetString(CampiConti::Opening, QStringLiteral("175.00"));
        ASSERT_TRUE(conti->SetRiga(0, riga));
        ASSERT_TRUE(cartella.Cartella()->SalvaFile(documento, false, false));
    }

    const Esito esito =
        Esegui(QStringLiteral(KORVEL_EXE), dati, dati + QStringLiteral("/reference"));
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    EXPECT_TRUE(Sommario().contains(QStringLiteral("UNITTEST/TestMd5/testFile\t\t!Failed\n")))
        << Sommario();
    const QString risultato = Risultato("TestMd5");
    EXPECT_TRUE(risultato.contains(QStringLiteral("898D05FD88CF0FE52B35A386A4935C96")))
        << risultato;
    EXPECT_TRUE(risultato.contains(QStringLiteral("Actual   (csMD5)"))) << risultato;
    const QString differenze = Leggi(uscita + QStringLiteral("/test_differences.txt"));
    EXPECT_TRUE(differenze.contains(QStringLiteral("testFile\t\t!Failed\tPassed"))) << differenze;
    // The other classes still pass.
    EXPECT_EQ(Sommario().count(QStringLiteral("!Failed")), 1) << Sommario();
}

// A piece of the package taken away fails the function that uses it, with the
// missing path or value in its message.
struct Mancante
{
    const char *file; // in the data folder
    const char *funzione;
    const char *messaggio;
};

class SelfTestPacchettoMancante : public SelfTestPacchetto,
                                  public ::testing::WithParamInterface<Mancante>
{};

TEST_P(SelfTestPacchettoMancante, fails_where_the_file_is_used)
{
    const Mancante &caso = GetParam();
    const QString dati = Cartella("dati");
    Copia(Pacchetto(), dati);
    const QString file =
        dati + QStringLiteral("/unittest/tarfiles/") + QString::fromUtf8(caso.file);
    ASSERT_TRUE(QFile::remove(file)) << file;

    const Esito esito =
        Esegui(QStringLiteral(KORVEL_EXE), dati, QString(), QStringLiteral("TestQtTarArchive"));
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    const QString sommario = Sommario();
    EXPECT_TRUE(sommario.contains(QStringLiteral("UNITTEST/TestQtTarArchive/%1\t\t!Failed\n")
                                      .arg(QLatin1String(caso.funzione))))
        << sommario;
    const QString risultato = Risultato("TestQtTarArchive");
    EXPECT_TRUE(risultato.contains(QString::fromUtf8(caso.messaggio))) << risultato;
}

INSTANTIATE_TEST_SUITE_P(Archivi,
                         SelfTestPacchettoMancante,
                         ::testing::Values(
                             // Opened by testOpen: its path is the message.
                             Mancante{"TarFile2-l'\xC3\xA8\xC3\xBC\xC3\xA9.tar",
                                      "testOpen",
                                      "unittest/tarfiles/TarFile2-l'\xC3\xA8\xC3\xBC\xC3\xA9.tar"},
                             // Counted, listed and read by the later slots.
                             Mancante{"TarFile3.tar", "testEntryCount", "tarFile2.EntryCount()"}));

TEST_F(SelfTestPacchetto, a_language_without_its_qt_catalogue_fails_at_its_word)
{
    // The program with its Lang folder in the installed layout, less qt_es.qm.
    const QString radice = Cartella("installato");
    QDir().mkpath(radice + QStringLiteral("/bin"));
    const QString programma = radice + QStringLiteral("/bin/korvel");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_EXE), programma));
    QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString lingue = radice + QStringLiteral("/share/korvel/Lang");
    Copia(QFileInfo(QStringLiteral(KORVEL_EXE)).absolutePath() + QStringLiteral("/Lang"), lingue);
    ASSERT_TRUE(QFile::remove(lingue + QStringLiteral("/qt_es.qm")));

    const Esito esito = Esegui(programma, Pacchetto(), QString(), QStringLiteral("TestLangDll"));
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    const QString sommario = Sommario();
    EXPECT_TRUE(
        sommario.contains(QStringLiteral("UNITTEST/TestLangDll/testSourceTranlator\t\t!Failed\n")))
        << sommario;
    EXPECT_EQ(sommario.count(QStringLiteral("!Failed")), 1) << sommario;
    const QString risultato = Risultato("TestLangDll");
    EXPECT_TRUE(risultato.contains(QStringLiteral("\"Cancelar\""))) << risultato;
}

TEST_F(SelfTestPacchetto, a_reference_without_a_class_counts_its_functions_as_differences)
{
    const QString riferimento = Cartella("riferimento");
    QString righe = Leggi(Pacchetto() + QStringLiteral("/reference/test_summary.txt"));
    const int prima = righe.count(QLatin1Char('\n'));
    QStringList tenute;
    for (const QString &riga : righe.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!riga.startsWith(QLatin1String("UNITTEST/TestCDate/")))
            tenute.append(riga);
    }
    ASSERT_EQ(prima - tenute.size(), 13);
    QFile file(riferimento + QStringLiteral("/test_summary.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write((tenute.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.close();

    const Esito esito = Esegui(QStringLiteral(KORVEL_EXE), Pacchetto(), riferimento);
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    EXPECT_TRUE(esito.uscita.contains(
        QStringLiteral(" 0 failed, %1 skipped, 13 differences").arg(SaltatiNelRiferimento())))
        << esito.uscita << esito.errori;
    const QString differenze = Leggi(uscita + QStringLiteral("/test_differences.txt"));
    EXPECT_TRUE(differenze.contains(QStringLiteral("aggiungiGiorni"))) << differenze;
}

} // namespace

namespace {

// The timing class over a small stand-in of its document without the
// openings file: the import fails, and every function still reports its time
// exactly once, the failed one with its failure.
TEST_F(SelfTestPacchetto, every_timing_function_reports_its_time_once_also_when_a_step_fails)
{
    const Esito esito = Esegui(QStringLiteral(KORVEL_EXE),
                               Pacchetto() + QStringLiteral("/bigdata_piccolo"),
                               QString(),
                               QStringLiteral("TestBigData"));
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    EXPECT_TRUE(esito.uscita.contains(QStringLiteral("12 passed, 1 failed"))) << esito.uscita;
    const QStringList funzioni = {"testTimeToOpenFile",
                                  "testTimeToRecheckAccounting",
                                  "testTimeToAccountCard",
                                  "testTimeToAccountingReport",
                                  "testTimeToFindAllText",
                                  "testTimeToFindNextText",
                                  "testTimeToFindPreviousText",
                                  "testTimeToReplaceAllText",
                                  "testTimeToImportAccountBalances",
                                  "testTimeToGetSmartFillDescrMov",
                                  "testTimeToGetSmartFillAccount",
                                  "testTimeToChangeDefaultStyle",
                                  "testTimeToChangeZoom"};
    const QString sommario = Sommario();
    const QString tempi = Leggi(uscita + QStringLiteral("/test_times.txt"));
    EXPECT_EQ(tempi.count(QLatin1Char('\n')), funzioni.size()) << tempi;
    for (const QString &funzione : funzioni) {
        const QString chiave = QStringLiteral("UNITTEST/TestBigData/") + funzione;
        EXPECT_EQ(tempi.count(chiave + QLatin1Char('\t')), 1) << funzione << "\n" << tempi;
        const QString verdetto = funzione == QLatin1String("testTimeToImportAccountBalances")
                                     ? QStringLiteral("\t\t!Failed\n")
                                     : QStringLiteral("\t\tPassed\n");
        EXPECT_EQ(sommario.count(chiave + QLatin1Char('\t')), 1) << funzione << "\n" << sommario;
        EXPECT_TRUE(sommario.contains(chiave + verdetto)) << funzione << "\n" << sommario;
    }
    EXPECT_FALSE(QFile::exists(uscita + QStringLiteral("/test_double_keys.txt")));
}

} // namespace

namespace {

// A function the reference does not know and one it knows but the class no
// longer has: both are differences, named, and the run ends with 1.
TEST_F(SelfTestPacchetto, a_function_added_and_one_removed_are_differences)
{
    struct Caso
    {
        const char *nome;
        const char *riferimento;
        const char *differenza;
    };
    const Caso casi[] = {
        {"added", "", "UNITTEST/TestAppTool/testWorkplaceRef"},
        {"removed",
         "UNITTEST/TestAppTool/testWorkplaceRef\t\tPassed\n"
         "UNITTEST/TestAppTool/testWorkplaceGone\t\tPassed\n",
         "UNITTEST/TestAppTool/testWorkplaceGone"},
    };
    for (const Caso &caso : casi) {
        const QString riferimento = Cartella(caso.nome);
        QFile file(riferimento + QStringLiteral("/test_summary.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        // The reference must hold a line: an empty one of another class.
        file.write(caso.riferimento[0] ? caso.riferimento
                                       : "UNITTEST/TestCmdLine/testCmdLineApriFile\t\tPassed\n");
        file.close();
        const Esito esito =
            Esegui(QStringLiteral(KORVEL_EXE), Pacchetto(), riferimento, QStringLiteral("TestAppTool"));
        EXPECT_EQ(esito.codice, 1) << caso.nome << esito.uscita << esito.errori;
        EXPECT_TRUE(esito.errori.contains(QStringLiteral("difference(s) from the reference")))
            << caso.nome << esito.errori;
        const QString differenze = Leggi(uscita + QStringLiteral("/test_differences.txt"));
        EXPECT_TRUE(differenze.contains(QLatin1String(caso.differenza))) << caso.nome << differenze;
    }
}

} // namespace

namespace {

// The command-line self-test starts the program on a path with a blank and
// both quotes: each argument stays whole.
TEST_F(SelfTestPacchetto, the_command_line_child_opens_a_path_with_quotes)
{
    const QString dati = Cartella("dati") + QStringLiteral("/con 'virgolette\" e spazi");
    QDir().mkpath(dati + QStringLiteral("/unittest"));
    const QString nome = QString::fromUtf8("/unittest/test_apri_file_con_\xC3\xA9\xC3\xA0\xC3\xA8_accenti.ac2");
    ASSERT_TRUE(QFile::copy(Pacchetto() + nome, dati + nome));
    const Esito esito = Esegui(QStringLiteral(KORVEL_EXE), dati, QString(), QStringLiteral("TestCmdLine"));
    EXPECT_EQ(esito.codice, 0) << esito.uscita << esito.errori << Sommario();
    EXPECT_TRUE(Sommario().contains(QStringLiteral("UNITTEST/TestCmdLine/testCmdLineApriFile\t\tPassed\n")))
        << Sommario();
}

} // namespace

namespace {

// A document of another application where the balance sheet wants a
// double-entry one: the function fails at its check, the run goes on.
TEST_F(SelfTestPacchetto, a_balance_sheet_document_of_another_application_fails_without_a_crash)
{
    const Esito esito = Esegui(QStringLiteral(KORVEL_EXE),
                               Pacchetto() + QStringLiteral("/bilancio_cassa"),
                               QString(),
                               QStringLiteral("TestReportBilancio,TestAppTool"));
    EXPECT_EQ(esito.codice, 1) << esito.uscita << esito.errori;
    EXPECT_TRUE(esito.uscita.contains(QStringLiteral("1 passed, 1 failed"))) << esito.uscita;
    EXPECT_TRUE(Sommario().contains(
        QStringLiteral("UNITTEST/TestReportBilancio/testVerificaUtileBilancio\t\t!Failed\n")))
        << Sommario();
    const QString risultato = Risultato("TestReportBilancio");
    EXPECT_TRUE(risultato.contains(QStringLiteral("'contDoppia' returned FALSE"))) << risultato;
}

} // namespace
