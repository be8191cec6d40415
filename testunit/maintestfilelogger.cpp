/*
 * Gathers the signals of a run's loggers into the summary and three companion logs.
 * ConnectChildLogger ties a child to the slots here; each slot writes its line, sets the matching
 * flag and, while asking is on, may end in Chiedi. Only an Abort answered there cancels the shared
 * wait tool. Paths are shortened by Relativo before they are written.
 */
#include "testunit/maintestfilelogger.h"

#include "base/services/idialoghitest.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"

#include <QDir>

MainTestFileLogger::MainTestFileLogger(const QString &resultsFolder, QObject *parent)
    : TestFileLogger(QDir(resultsFolder).absoluteFilePath(QStringLiteral("test_summary")), nullptr, parent)
    , m_resultsFolder(resultsFolder)
{
    const QDir cartella(QDir(resultsFolder).absolutePath());
    m_files = std::make_unique<TestFileLogger>(cartella.filePath(QStringLiteral("test_files")), this);
    m_times = std::make_unique<TestFileLogger>(cartella.filePath(QStringLiteral("test_times")), this);
    m_doubleKeys =
        std::make_unique<TestFileLogger>(cartella.filePath(QStringLiteral("test_double_keys")), this);
    connect(m_files.get(), &ITestLogger::FatalErrorOccured, this,
            qOverload<const QString &, const QString &, const QString &, const QString &>(
                &MainTestFileLogger::OnFatalErrorOccured));
    // The summary logger is also its own child, so signals it emits itself reach the same slots as
    // those of the others.
    ConnectChildLogger(this);
}

MainTestFileLogger::~MainTestFileLogger()
{
    for (TestFileLogger *compagno : {m_files.get(), m_times.get(), m_doubleKeys.get()})
        compagno->Flush();
}

void MainTestFileLogger::ConnectChildLogger(TestFileLogger *child)
{
    connect(child, &ITestLogger::FatalErrorOccured, this,
            qOverload<const QString &, const QString &, const QString &, const QString &>(
                &MainTestFileLogger::OnFatalErrorOccured));
    connect(child, &ITestLogger::TestTerminated, this, &MainTestFileLogger::OnTestTerminated);
    connect(child, &TestFileLogger::LogFileCreated, this, &MainTestFileLogger::OnLogFileCreated);
    connect(child, &TestFileLogger::DoubleKeyError, this, &MainTestFileLogger::OnDoubleKeyError);
}

// With results in /tmp/out, the path /tmp/out/a/b.txt becomes a/b.txt. A path that is already
// relative is returned as it came, whatever folder it was relative to.
QString MainTestFileLogger::Relativo(const QString &percorso) const
{
    if (QDir::isRelativePath(percorso))
        return percorso;
    return QDir(QDir(m_resultsFolder).absolutePath()).relativeFilePath(percorso);
}

// Both flags are set and the line is written before the question, so the error is recorded with
// asking off or after a cancel too.
void MainTestFileLogger::AddFatalError(const QString &value, const QString &key1, const QString &key2)
{
    m_fatalErrors = true;
    m_failures = true;
    AddKeyValue(value, QStringLiteral("!ERROR"), JoinKeys(key1, key2));
    if (!m_askOnError)
        return;
    QString testo = QStringLiteral("Error: %1").arg(value);
    if (!key1.isEmpty())
        testo += QStringLiteral("\n\n") + key1;
    if (!key2.isEmpty())
        testo += QStringLiteral("\n\n") + key2;
    Chiedi(testo);
}

void MainTestFileLogger::Close()
{
    TestFileLogger::Close();
    for (TestFileLogger *compagno : {m_files.get(), m_times.get(), m_doubleKeys.get()})
        compagno->Close();
}

void MainTestFileLogger::Flush()
{
    TestFileLogger::Flush();
    for (TestFileLogger *compagno : {m_files.get(), m_times.get(), m_doubleKeys.get()})
        compagno->Flush();
}

QString MainTestFileLogger::GetDoubleKeysLogName() const
{
    return m_doubleKeys->GetLogName();
}

// A duplicate key leaves m_failures alone, so HasFailures can stay false while this log has lines.
// The two keys share one field, separated by a tab.
void MainTestFileLogger::OnDoubleKeyError(const QString &testName, const QString &key1, const QString &key2)
{
    SetDoubleKeyFlag();
    m_doubleKeys->AddKeyValue(QString(), testName, key1 + QLatin1Char('\t') + key2);
    if (m_askOnError)
        Chiedi(QStringLiteral("Double key found:\n %1, %2, %3").arg(testName, key1, key2));
}

// AddFatalError has room for two keys only, so the test name takes the first and the signal's own
// two keys are joined into the second.
void MainTestFileLogger::OnFatalErrorOccured(const QString &value,
                                             const QString &testName,
                                             const QString &key1,
                                             const QString &key2)
{
    m_failures = true;
    AddFatalError(value, Relativo(testName), JoinKeys(key1, key2));
}

void MainTestFileLogger::OnLogFileCreated(const QString &fileName)
{
    m_files->AddKeyValue(QString(), QStringLiteral("LOG_FILE_NAME"), Relativo(fileName));
    // Flushed at once, so the name does not wait for the end of the run.
    m_files->Flush();
}

void MainTestFileLogger::OnTestTerminated(bool result, const QString &testName, qint64 elapsedTime)
{
    const QString relativo = Relativo(testName);
    AddKeyValue(result ? QStringLiteral("Passed") : QStringLiteral("!Failed"), relativo, QString());
    Flush();
    m_times->AddInfo(FormatElapsed(elapsedTime), QStringLiteral("ELAPSED_TIME"), relativo);
    m_times->Flush();
    // A passed test has its result and time written by now; only a failed one goes on to the flag
    // and the question.
    if (result)
        return;
    m_failures = true;
    if (m_askOnError)
        Chiedi(QStringLiteral("Test failed: %1").arg(relativo));
}

void MainTestFileLogger::Chiedi(const QString &testo)
{
    WaitTool *attesa = WaitTool::Instance();
    // A box runs its own event loop, in which another error can arrive; m_boxShown drops that
    // second question. After a cancel nothing more is asked.
    if (m_boxShown || (attesa && attesa->IsCanceled()))
        return;
    m_boxShown = true;
    QMessageBox::StandardButton risposta;
    {
        // The inner block ends the pause before Cancel may be called on the wait tool.
        WaitToolPausa pausa(attesa);
        risposta = IDialoghiTest::Get()->TestFatalError(testo);
    }
    m_boxShown = false;
    if (risposta == QMessageBox::Abort && attesa)
        attesa->Cancel();
}
