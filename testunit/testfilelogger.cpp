/*
 * Writes test results to text files, one logger per file, in a tree where children lie below their
 * parent's folder. The constructor only splits the path; the first AddKeyValue opens the file, and
 * later calls add lines until Close or a failed open ends writing. A repeated key pair is still
 * written, but sets a flag and sends a signal. A child's signals are passed on by the logger that
 * created it, so a listener at the root hears the whole tree.
 */
#include "testunit/testfilelogger.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtDebug>

namespace {

// QFileInfo::fileName gives an empty name for a path ending in a slash, so the slashes go first. A
// path of slashes alone becomes empty.
QString SenzaBarreFinali(QString testo)
{
    while (testo.endsWith(QLatin1Char('/')))
        testo.chop(1);
    return testo;
}

void MessaggioNonScrivibile(const QString &percorso)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_FILENONSCRIVE), percorso);
}

} // namespace

// "ris/prova/" gives folder "ris" and name "prova"; "prova" alone gives folder ".". An empty path
// leaves both empty, and such a logger neither writes nor creates children.
TestFileLogger::TestFileLogger(const QString &pathName,
                               TestFileLogger *parentLogger,
                               QObject *parent)
    : ITestLogger(parent)
    , m_parentLogger(parentLogger)
{
    const QString percorso = SenzaBarreFinali(pathName);
    const QFileInfo info(percorso);
    m_name = info.fileName();
    m_folder = percorso.contains(QLatin1Char('/')) ? info.path() : QString();
    if (m_folder.isEmpty() && !m_name.isEmpty())
        m_folder = QStringLiteral(".");
}

TestFileLogger::~TestFileLogger()
{
    m_closed = true;
    if (m_stream)
        m_stream->flush();
    // The stream holds a plain pointer to the file and may still write to it when destroyed, so it
    // must go first.
    m_stream.reset();
    m_file.reset();
}

void TestFileLogger::AddKeyValue(const QString &value, const QString &key1, const QString &key2)
{
    if (m_closed) {
        qDebug() << "Test logger already closed";
        return;
    }
    // A failed open is remembered, so the message appears once and not for each later result.
    if (m_failed)
        return;
    if (!m_stream) {
        if (m_file || m_folder.isEmpty() || m_name.isEmpty()) {
            m_failed = true;
            return;
        }
        const QString percorso =
            QFileInfo(QDir(m_folder).filePath(m_name + QStringLiteral(".txt"))).absoluteFilePath();
        m_file = std::make_unique<QFile>(percorso);
        // WriteOnly truncates: the results of an earlier run under this name are lost here. The
        // folder must already exist.
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text)) {
            MessaggioNonScrivibile(percorso);
            m_file.reset();
            m_failed = true;
            return;
        }
        m_logName = percorso;
        m_stream = std::make_unique<QTextStream>(m_file.get());
        m_stream->setCodec("UTF-8");
        emit LogFileCreated(percorso);
    }
    const QString valore = FormatValue(value);
    QTextStream &out = *m_stream;
    out << key1 << '\t' << key2;
    if (valore.contains(QLatin1Char('\n')))
        out << '\t' << kMarcaApertura << valore << kMarcaChiusura;
    else
        out << '\t' << valore;
    out << '\n';
    out.flush();

    const QString chiave = key1 + QStringLiteral(" | ") + key2;
    if (m_keys.contains(chiave)) {
        m_doubleKey = true;
        emit DoubleKeyError(m_name, key1, key2);
    } else {
        m_keys.insert(chiave);
    }
}

// The file has this logger as its QObject parent, so callers must not delete it. A failed open is
// not remembered: the next call tries again.
QFile *TestFileLogger::GetDataLogFile()
{
    if (m_dataLog)
        return m_dataLog;
    if (m_folder.isEmpty() || m_name.isEmpty())
        return nullptr;
    const QString percorso = QFileInfo(QDir(m_folder).filePath(m_name + QStringLiteral(".datalog.txt")))
                                 .absoluteFilePath();
    auto *file = new QFile(percorso, this);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Text)) {
        MessaggioNonScrivibile(percorso);
        delete file;
        return nullptr;
    }
    m_dataLog = file;
    emit LogFileCreated(percorso);
    return m_dataLog;
}

void TestFileLogger::Close()
{
    m_closed = true;
    if (m_stream)
        m_stream->flush();
    m_stream.reset();
    if (m_file)
        m_file->close();
    m_file.reset();
}

void TestFileLogger::Flush()
{
    if (m_stream)
        m_stream->flush();
    if (m_file)
        m_file->flush();
}

// Leading backslashes and drive letters are tested by hand, as QDir does not take them as absolute
// on every platform. Backslashes become slashes before the split, so "a\..\b" is refused too,
// while "a..b" passes, since only a whole part counts.
bool TestFileLogger::NomeFiglioValido(const QString &name, const char *operazione)
{
    // A child's file stays below this logger's folder.
    const bool assoluto = QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('\\'))
                          || (name.size() > 1 && name.at(1) == QLatin1Char(':'));
    const QStringList parti = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (!assoluto && !parti.contains(QStringLiteral("..")))
        return true;
    AddFatalError(QStringLiteral("Logger name outside the results folder: %1").arg(name),
                  QString::fromLatin1(operazione),
                  QString());
    return false;
}

// Without a parent the child belongs to this logger and is destroyed with it. The info setting is
// copied once; later changes here do not reach the child.
TestFileLogger *TestFileLogger::CreaFiglio(const QString &pathName, QObject *parent)
{
    auto *figlio = new TestFileLogger(pathName, this, parent ? parent : this);
    figlio->SetInfoEnabled(IsInfoEnabled());
    ConnectChildLogger(figlio);
    return figlio;
}

ITestLogger *TestFileLogger::CreateFileLogger(const QString &name, QObject *parent)
{
    const QString nome = SenzaBarreFinali(name);
    if (nome.isEmpty() || m_folder.isEmpty())
        return nullptr;
    if (!NomeFiglioValido(nome, "CreateFileLogger"))
        return nullptr;
    return CreaFiglio(QFileInfo(QDir(m_folder).filePath(nome)).absoluteFilePath(), parent);
}

ITestLogger *TestFileLogger::CreateFolderLogger(const QString &name, QObject *parent)
{
    const QString nome = SenzaBarreFinali(name);
    if (nome.isEmpty() || m_folder.isEmpty())
        return nullptr;
    if (!NomeFiglioValido(nome, "CreateFolderLogger"))
        return nullptr;
    // Name "b" under folder "ris" makes the folder "ris/b" and a child whose result file is
    // "ris/b/b.txt".
    const QString cartella = QFileInfo(QDir(m_folder).filePath(nome)).absoluteFilePath();
    QDir().mkpath(cartella);
    return CreaFiglio(QDir(cartella).filePath(QFileInfo(nome).fileName()), parent);
}

void TestFileLogger::NotifyTestTerminated(bool result, qint64 elapsedTime)
{
    emit TestTerminated(result, QFileInfo(QDir(m_folder).filePath(m_name)).absoluteFilePath(),
                        elapsedTime);
}

// Each level puts its own name in front: a double key in "c" below "b" below "a" leaves the top as
// "a/b/c". The flag is set on the way, so HasDoubleKeyError also answers for descendants.
void TestFileLogger::OnDoubleKeyError(const QString &testName, const QString &key1, const QString &key2)
{
    m_doubleKey = true;
    emit DoubleKeyError(m_name + QLatin1Char('/') + testName, key1, key2);
}

void TestFileLogger::ConnectChildLogger(TestFileLogger *child)
{
    connect(child, &ITestLogger::FatalErrorOccured, this, &ITestLogger::FatalErrorOccured);
    connect(child, &ITestLogger::TestTerminated, this, &ITestLogger::TestTerminated);
    connect(child, &TestFileLogger::LogFileCreated, this, &TestFileLogger::LogFileCreated);
    connect(child, &TestFileLogger::DoubleKeyError, this, &TestFileLogger::OnDoubleKeyError);
}
