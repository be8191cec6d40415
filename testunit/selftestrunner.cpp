/*
 * Runs the selected catalogue classes one after another through Qt Test and turns the XML report
 * of each into logger lines and counts. Run checks the filter and the folders first, then sets the
 * web server's port, hands each class to EseguiClasse and puts the port back before a comparison
 * starts. EseguiClasse sets the locale, executes the class and passes its report to LeggiRapporto,
 * where the passed, failed and skipped counts grow. The test options lie in a file-wide list, so
 * they hold for one run at a time.
 */
#include "testunit/selftestrunner.h"

#include "base/httpserver/httpserver.h"
#include "base/services/waittool.h"
#include "testunit/abstracttest.h"
#include "testunit/maintestfilelogger.h"
#include "testunit/testruncomparer.h"
#include "testunit/testsuite.h"
#include "testunit/testsuiteaddresultlogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest/QTest>

#include <exception>
#include <memory>

namespace {

// A class's results go below "SUITE/Class".
QString PrefissoClasse(const SelfTestCatalogue::Voce &voce)
{
    // An entry without a suite goes below UNITTEST, as in "UNITTEST/TestCDate". The same text
    // serves as results folder, as log key and as class name for the comparison, so the three must
    // stay built alike.
    const QString suite = voce.suite.isEmpty() ? QStringLiteral("UNITTEST") : voce.suite;
    return suite + QLatin1Char('/') + voce.name;
}

// The test options of the run in progress, for the classes it runs.
QStringList s_opzioniCorsa;

// Saves and sets the shared settings around a class that is no test driver.
class ImpostazioniDiProva : public AbstractTest
{
public:
    ImpostazioniDiProva()
        : AbstractTest(0)
    {}
    // Not called here: the object only lends its locale calls to EseguiClasse.
    void RunTest() override {}
};

// What the report tells of one test function, gathered over its data rows. Both flags can be set
// when one row fails and another is skipped; the failure then decides.
struct EsitoFunzione
{
    QString nome;
    bool fallita = false;
    bool saltata = false;
    qint64 ms = 0;
    // Message and line of each failure, with its data tag.
    QList<std::tuple<QString, QString, int>> fallimenti;
};

} // namespace

SelfTestRunner::SelfTestRunner(const Opzioni &opzioni)
    : m_opzioni(opzioni)
{}

// Sorts the names into two lists, and exclusion wins over inclusion.
// "TestCDate,TestBase32,!TestBase32" gives TestCDate alone. "!TestBase32" includes nothing by
// name, so it gives the whole set without that class and without those run on request. A name the
// catalogue lacks is passed over in silence.
QList<SelfTestCatalogue::Voce> SelfTestRunner::Select(const QString &filter)
{
    QStringList inclusi;
    QStringList esclusi;
    for (const QString &parte : filter.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString nome = parte.trimmed();
        // The rest is trimmed again after the mark, so "! TestCDate" works like "!TestCDate".
        if (nome.startsWith(QLatin1Char('!')))
            esclusi.append(nome.mid(1).trimmed());
        else if (!nome.isEmpty())
            inclusi.append(nome);
    }
    QList<SelfTestCatalogue::Voce> scelte;
    for (const SelfTestCatalogue::Voce &voce : SelfTestCatalogue::Entries()) {
        if (!inclusi.isEmpty() && !inclusi.contains(voce.name, Qt::CaseInsensitive))
            continue;
        // The whole set leaves out the classes that run only when named.
        if (inclusi.isEmpty() && voce.esecuzione == SelfTestCatalogue::SU_RICHIESTA)
            continue;
        if (esclusi.contains(voce.name, Qt::CaseInsensitive))
            continue;
        scelte.append(voce);
    }
    return scelte;
}

// Static, so a test class can ask without knowing the runner; Run fills the list and clears it
// again.
bool SelfTestRunner::HasRunOption(const QString &name)
{
    return s_opzioniCorsa.contains(name, Qt::CaseInsensitive);
}

// m_eseguita is needed because the counts are zero before a run and would look like success.
// Skipped functions do not count against it, a run that was cut short does.
bool SelfTestRunner::IsSuccess() const
{
    return m_eseguita && m_errore.isEmpty() && m_falliti == 0 && !m_erroreFatale && !m_chiaviDoppie
           && m_differenze == 0 && !m_interrotta;
}

QString SelfTestRunner::GetSummary() const
{
    return QStringLiteral("%1 passed, %2 failed, %3 skipped, %4 differences")
        .arg(m_passati)
        .arg(m_falliti)
        .arg(m_saltati)
        .arg(m_differenze);
}

bool SelfTestRunner::Run()
{
    const QList<SelfTestCatalogue::Voce> classi = Select(m_opzioni.filter);
    m_classiEseguite.clear();
    if (!m_opzioni.filter.isEmpty()) {
        // A run of some classes compares only those with the reference.
        for (const SelfTestCatalogue::Voce &voce : classi)
            m_classiEseguite << PrefissoClasse(voce);
    }
    // Without this a mistyped filter would run nothing and end with zero failures.
    if (classi.isEmpty()) {
        m_errore = m_opzioni.filter.isEmpty()
                       ? QStringLiteral("No self-test class is registered")
                       : QStringLiteral("No self-test class matches: %1").arg(m_opzioni.filter);
        return false;
    }
    // QDir takes an empty path as the current directory, so the results would land wherever the
    // program was started.
    if (m_opzioni.outputFolder.isEmpty()) {
        m_errore = QStringLiteral("No results folder given");
        return false;
    }
    // Made absolute once, so that a test changing the working directory does not move the results.
    m_cartellaRisultati = QDir(m_opzioni.outputFolder).absolutePath();
    if (!m_opzioni.subDirectory.isEmpty())
        m_cartellaRisultati = QDir(m_cartellaRisultati).absoluteFilePath(m_opzioni.subDirectory);
    {
        // A file made and removed again: a folder that exists is not yet writable.
        QTemporaryFile prova(QDir(m_cartellaRisultati).filePath(QStringLiteral(".write-XXXXXX")));
        // The order matters: the temporary file is created only by open(), which needs the folder
        // that mkpath makes. mkpath also succeeds when the folder is already there.
        if (!QDir().mkpath(m_cartellaRisultati) || !prova.open()) {
            m_errore =
                QStringLiteral("Cannot write the results folder: %1").arg(m_cartellaRisultati);
            return false;
        }
    }
    if (!m_opzioni.inputFolder.isEmpty()) {
        // Test data names are joined to the folder as they are.
        QString cartella = QDir(m_opzioni.inputFolder).absolutePath();
        // With "/data" the name "a.txt" would otherwise become "/dataa.txt"; a root folder already
        // ends with the slash.
        if (!cartella.endsWith(QLatin1Char('/')))
            cartella += QLatin1Char('/');
        TestSuite::UnitTest()->SetTestDir(cartella);
        TestSuite::GuiTest()->SetTestDir(cartella);
    }

    // Comes after the checks that can end the run early, so none of them leaves the server with a
    // changed port.
    if (!ImpostaPortaHttp())
        return false;
    {
        s_opzioniCorsa = m_opzioni.testOptions;
        // Clears the options also when an exception leaves the block, so HasRunOption is false
        // again after the run.
        const auto fineOpzioni = qScopeGuard([] { s_opzioniCorsa.clear(); });
        MainTestFileLogger principale(m_cartellaRisultati);
        // Either switch is enough to turn asking off: askOnError false, or the option in the list.
        principale.SetAskOnError(
            m_opzioni.askOnError
            && !m_opzioni.testOptions.contains(QLatin1String(kDontAskToContinue)));
        for (const SelfTestCatalogue::Voce &voce : classi) {
            // Looked at only between classes, so a class that has started runs to its end. The
            // results so far are kept and m_eseguita is still set, but IsSuccess is false.
            if (WaitTool *attesa = WaitTool::Instance(); attesa && attesa->IsCanceled()) {
                m_interrotta = true;
                break;
            }
            EseguiClasse(voce, principale);
        }
        // Taken over here because the main logger lives only in this block, while the getters are
        // asked after the run.
        m_chiaviDoppie = principale.HasDoubleKeyError();
        m_erroreFatale = principale.HasFatalErrors();
        principale.Close();
        m_eseguita = true;
    }
    // Before the comparison, whose failure returns early and would otherwise skip it.
    RipristinaPortaHttp();
    if (m_opzioni.referenceFolder.isEmpty())
        return true;
    return Confronta();
}

// Runs one class in its own folder and reads its results. The order is fixed: loggers and relay,
// locale, execution, locale back, report.
void SelfTestRunner::EseguiClasse(const SelfTestCatalogue::Voce &voce,
                                  MainTestFileLogger &principale)
{
    const QString prefisso = PrefissoClasse(voce);
    ITestLogger *logClasse = principale.CreateFolderLogger(prefisso);
    std::unique_ptr<QObject> oggetto(voce.factory ? voce.factory() : nullptr);
    // Goes to the main log since the class log may be the part that is missing. Only this class is
    // lost; Run goes on with the next one.
    if (!logClasse || !oggetto) {
        principale.AddFatalError(
            QStringLiteral("The test object cannot be created"), prefisso, QString());
        return;
    }
    // Set up before the class runs, because LeggiRapporto asks it afterwards which functions the
    // class reported itself.
    TestSuiteAddResultLogger relay(oggetto.get(), logClasse);

    // A plain QObject test gives null here and borrows the stand-by object, so both kinds of class
    // run under the same locale settings.
    auto *driver = qobject_cast<AbstractTest *>(oggetto.get());
    ImpostazioniDiProva impostazioni;
    AbstractTest *locale = driver ? driver : &impostazioni;
    // A default-built QLocale copies the current default, so this must stand before the settings
    // change it.
    const QLocale localePrima;
    locale->SetTestLocaleSettings();
    // Set after SetTestLocaleSettings, so that en_US has the last word.
    if (m_opzioni.fixedLocale)
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));

    // For TestCDate in UNITTEST the report is "UNITTEST/TestCDate/TestCDate.xml" below the results
    // folder.
    const QDir cartella(QDir(m_cartellaRisultati).absoluteFilePath(prefisso));
    const QString rapporto = cartella.filePath(voce.name + QStringLiteral(".xml"));
    const QString junit = cartella.filePath(voce.name + QStringLiteral(".junit.xml"));
    // Qt Test takes the first argument as the program name. Each "-o file,format" adds one output;
    // only the xml one is read back here.
    QStringList argomenti = {QStringLiteral("korvel"),
                             QStringLiteral("-o"),
                             rapporto + QStringLiteral(",xml"),
                             QStringLiteral("-o"),
                             junit + QStringLiteral(",junitxml")};
    if (!m_opzioni.testName.isEmpty())
        argomenti.append(m_opzioni.testName);
    // Qt Test ends a class at an exception that leaves a test function and
    // passes it on: the class's later functions do not run, which the run
    // tells as a fatal error instead of ending with the exception.
    QString eccezione;
    try {
        // The return value is not used: the verdicts come from the report, which also names the
        // functions.
        QTest::qExec(oggetto.get(), argomenti);
    } catch (const std::exception &e) {
        eccezione = QString::fromLocal8Bit(e.what());
    } catch (...) {
        eccezione = QStringLiteral("(not a standard exception)");
    }
    // isNull and not isEmpty, because an exception whose what() is empty text has still ended the
    // class.
    if (!eccezione.isNull())
        principale.AddFatalError(
            QStringLiteral("The class ended at an exception, its later functions did not run: %1")
                .arg(eccezione),
            prefisso,
            QString());

    // Undone in reverse order of the setting, and also after an exception, since both catch
    // branches lead here.
    QLocale::setDefault(localePrima);
    locale->RestoreLocaleSettings();
    // Read after an exception too, so the functions that finished before it still count.
    LeggiRapporto(rapporto, prefisso, *logClasse, principale, relay);
    logClasse->Close();
}

// Works in two passes: the first gathers the outcome of each function from the XML, the second
// writes and counts it. A verdict is known only when the function's last row has been read.
void SelfTestRunner::LeggiRapporto(const QString &rapporto,
                                   const QString &prefisso,
                                   ITestLogger &logClasse,
                                   MainTestFileLogger &principale,
                                   const TestSuiteAddResultLogger &relay)
{
    QFile file(rapporto);
    if (!file.open(QIODevice::ReadOnly)) {
        logClasse.AddFatalError(
            QStringLiteral("No test report: %1").arg(rapporto), prefisso, QString());
        return;
    }
    QList<EsitoFunzione> esiti;
    QXmlStreamReader xml(&file);
    EsitoFunzione *corrente = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef nome = xml.name();
        const QXmlStreamAttributes attributi = xml.attributes();
        if (nome == QLatin1String("TestFunction")) {
            esiti.append(EsitoFunzione());
            // Points into the list and is taken anew after each append, as a growing list may move
            // its items.
            corrente = &esiti.last();
            corrente->nome = attributi.value(QLatin1String("name")).toString();
        } else if (!corrente) {
            // Elements ahead of the first TestFunction belong to no function.
            continue;
        } else if (nome == QLatin1String("Incident")) {
            const QStringRef tipo = attributi.value(QLatin1String("type"));
            // xpass is a check marked as expected to fail that passed, and counts as a failure. An
            // expected failure that did fail (xfail) matches no branch and leaves the function as
            // it is.
            if (tipo == QLatin1String("fail") || tipo == QLatin1String("xpass")) {
                corrente->fallita = true;
                // A missing or unreadable line number becomes 0.
                const int riga = attributi.value(QLatin1String("line")).toInt();
                QString descrizione;
                QString etichetta;
                // Reads on to the end of this Incident to collect its children. The atEnd test
                // ends the loop when the report breaks off inside the element.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("Incident"))
                       && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == QLatin1String("Description"))
                        descrizione = xml.readElementText();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("DataTag"))
                        etichetta = xml.readElementText();
                }
                corrente->fallimenti.append({descrizione.trimmed(), etichetta, riga});
            } else if (tipo == QLatin1String("skip")) {
                corrente->saltata = true;
            }
        } else if (nome == QLatin1String("Message")) {
            // A skip may come as a message instead of an incident; both forms set the same flag.
            if (attributi.value(QLatin1String("type")) == QLatin1String("skip"))
                corrente->saltata = true;
        } else if (nome == QLatin1String("Duration")) {
            // Rounds the fractional milliseconds to the nearest whole: 12.6 gives 13, 0.3 gives 0.
            corrente->ms = qint64(attributi.value(QLatin1String("msecs")).toDouble() + 0.5);
        }
    }
    // A report that breaks off later still counts with the functions read up to there.
    if (xml.hasError() && esiti.isEmpty()) {
        logClasse.AddFatalError(
            QStringLiteral("Unreadable test report: %1").arg(rapporto), prefisso, QString());
        return;
    }
    for (const EsitoFunzione &esito : esiti) {
        // The set-up and clean-up functions are no tests: they appear in log and counts only when
        // they fail.
        const bool speciale = esito.nome == QLatin1String("initTestCase")
                              || esito.nome == QLatin1String("cleanupTestCase");
        if (speciale && !esito.fallita)
            continue;
        const QString percorso = prefisso + QLatin1Char('/') + esito.nome;
        // Failure is asked before skip, and functions are counted, not rows: two failed rows and a
        // skipped one make one failure.
        if (esito.fallita) {
            ++m_falliti;
            logClasse.AddKeyValue(QStringLiteral("!Failed"), esito.nome, QString());
            for (const auto &[messaggio, etichetta, riga] : esito.fallimenti) {
                // The data tag keeps the keys of different rows apart, as in "message/row1" and
                // "line/row1".
                const QString chiave =
                    etichetta.isEmpty() ? QString() : QLatin1Char('/') + etichetta;
                logClasse.AddKeyValue(messaggio, esito.nome, QStringLiteral("message") + chiave);
                logClasse.AddKeyValue(
                    QString::number(riga), esito.nome, QStringLiteral("line") + chiave);
            }
            if (!relay.HasReported(esito.nome))
                emit logClasse.TestTerminated(false, percorso, esito.ms);
        } else if (esito.saltata) {
            ++m_saltati;
            // Skips go to the main log with the full path, unlike failures, which go to the class
            // log.
            principale.AddKeyValue(QStringLiteral("Skipped"), percorso, QString());
        } else {
            ++m_passati;
            if (!relay.HasReported(esito.nome))
                emit logClasse.TestTerminated(true, percorso, esito.ms);
        }
    }
}

bool SelfTestRunner::ImpostaPortaHttp()
{
    if (m_opzioni.httpPort < 0)
        return true;
    int porta = m_opzioni.httpPort;
    if (porta == 0) {
        // A port the system hands out is free until the server takes it.
        QTcpServer prova;
        if (!prova.listen(QHostAddress::LocalHost, 0)) {
            m_errore = QStringLiteral("No free loopback port for the web server: %1")
                           .arg(prova.errorString());
            return false;
        }
        // Read while the probe still listens. The probe closes at the end of this block, which
        // leaves the port to the server.
        porta = prova.serverPort();
    }
    QSettings *impostazioni = HttpServer::Instance()->Settings();
    // An invalid value records that no port was stored, which RipristinaPortaHttp tells apart from
    // a stored one.
    m_portaPrima = impostazioni->value(QStringLiteral("port"));
    impostazioni->setValue(QStringLiteral("port"), porta);
    impostazioni->sync();
    m_portaImpostata = true;
    return true;
}

void SelfTestRunner::RipristinaPortaHttp()
{
    if (!m_portaImpostata)
        return;
    // Cleared first, so a second call changes nothing.
    m_portaImpostata = false;
    if (HttpServer *server = HttpServer::Esistente()) {
        if (m_portaPrima.isValid())
            server->Settings()->setValue(QStringLiteral("port"), m_portaPrima);
        else
            server->Settings()->remove(QStringLiteral("port"));
        server->Settings()->sync();
    }
}

// True means that the comparison was made and written, even when it found differences; those show
// in m_differenze and IsSuccess.
bool SelfTestRunner::Confronta()
{
    TestRunComparer::Opzioni opzioni;
    opzioni.referenceFolder = m_opzioni.referenceFolder;
    opzioni.runFolder = m_cartellaRisultati;
    if (!m_opzioni.subDirectory.isEmpty()) {
        // The results stand in the sub-directory: compare the reference's own.
        opzioni.referenceFolder = QDir(m_opzioni.referenceFolder).filePath(m_opzioni.subDirectory);
    }
    opzioni.groupOneSided = m_opzioni.groupOneSided;
    opzioni.classes = m_classiEseguite;
    TestRunComparer confronto(opzioni);
    if (!confronto.Compare()) {
        m_errore = confronto.GetErrorText();
        return false;
    }
    // Stored before the files are written, so the count stays available when writing fails.
    m_differenze = confronto.GetDifferenceCount();
    const QString differenze =
        m_opzioni.differencesFile.isEmpty()
            ? QDir(m_cartellaRisultati).filePath(QStringLiteral("test_differences.txt"))
            : m_opzioni.differencesFile;
    // The names file always lies beside the differences file, also when that one was given a place
    // outside the results.
    const QString nomi = QFileInfo(differenze).dir().filePath(QStringLiteral("test_names.txt"));
    if (!confronto.WriteDifferences(differenze) || !confronto.WriteNames(nomi)) {
        m_errore = QStringLiteral("Cannot write the differences file: %1").arg(differenze);
        return false;
    }
    return true;
}
