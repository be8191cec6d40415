/*
 * Gives test scripts a logger and the Test object through which they reach it. TestLogger passes
 * its calls on to a ScriptTestLog, and only reports and tables need work first: they are turned
 * into LaTeX text, or into a null pointer when the value is not of the right kind. Test keeps the
 * logger both as a pointer for C++ and as a ready script value, and SetLogger changes the two
 * together.
 */
#include "korapp/filtri/scriptapi_scripttest.h"

#include "korapp/filtri/scriptapi_report.h"

#include <QMetaObject>

namespace ScriptApi {

namespace {

// The table objects of both engines answer toLatex(colXmlNames); no other
// object does.
bool TestoTabella(QObject *oggetto, const QStringList &colonne, QString &testo)
{
    // The call goes by method name, so the table classes need no common base. It returns false
    // when the object has no matching toLatex, and testo is then not to be used. The direct
    // connection makes the result available on return.
    return oggetto
           && QMetaObject::invokeMethod(oggetto,
                                        "toLatex",
                                        Qt::DirectConnection,
                                        Q_RETURN_ARG(QString, testo),
                                        Q_ARG(QStringList, colonne));
}

} // namespace

TestLogger::TestLogger(QObject *parent)
    : QObject(parent)
{}

TestLogger::TestLogger(QTextStream *stream, QObject *parent)
    : QObject(parent)
    , m_log(stream)
{}

TestLogger::~TestLogger()
{
    m_log.endDocument();
}

void TestLogger::addTestBegin(const QString &key, const QString &comment)
{
    m_log.addTestBegin(key, comment);
}

void TestLogger::addTestEnd()
{
    m_log.addTestEnd();
}

void TestLogger::addSection(const QString &key)
{
    m_log.addSection(key);
}

void TestLogger::addSubSection(const QString &key)
{
    m_log.addSubSection(key);
}

void TestLogger::addSubSubSection(const QString &key)
{
    m_log.addSubSubSection(key);
}

void TestLogger::addComment(const QString &comment)
{
    m_log.addComment(comment);
}

void TestLogger::addInfo(const QString &key,
                         const QString &value1,
                         const QString &value2,
                         const QString &value3)
{
    m_log.addInfo(key, value1, value2, value3);
}

void TestLogger::addFatalError(const QString &error)
{
    m_log.addFatalError(error);
}

void TestLogger::addKeyValue(const QString &key, const QString &value, const QString &comment)
{
    m_log.addKeyValue(key, value, comment);
}

void TestLogger::addReport(const QString &key, const QVariant &report, const QString &comment)
{
    // Only an element of a whole report document is a report.
    QString testo;
    // A null pointer tells the log that there was no report, which an empty text could not: a
    // report may itself give an empty text.
    if (ReportElement::NodoDi(report).TestoLatex(testo))
        m_log.addReport(key, &testo, comment);
    else
        m_log.addReport(key, nullptr, comment);
}

void TestLogger::addTable(const QString &key,
                          const QVariant &table,
                          const QStringList &colXmlNames,
                          const QString &comment)
{
    QString testo;
    if (TestoTabella(qvariant_cast<QObject *>(table), colXmlNames, testo))
        m_log.addTable(key, &testo, comment);
    else
        m_log.addTable(key, nullptr, comment);
}

Test::Test(QObject *parent, const Valori &valori, TestLogger *logger)
    : QObject(parent)
    , m_valori(valori)
    , m_logger(nullptr)
{
    // The initial logger must not be null. As a child it lives until this object is destroyed,
    // even after SetLogger has put another one in its place.
    logger->setParent(this);
    SetLogger(logger);
}

// Does not take ownership: the owner of a logger set here must replace or clear it before deleting
// it, since m_logger is a plain pointer. The script value is made now and not on reading, so a
// logger set while there is no engine stays the no-object value until the next call.
void Test::SetLogger(TestLogger *logger)
{
    m_logger = logger;
    m_valore = logger && m_valori->Motore() ? m_valori->Oggetto(logger) : m_valori->Nessuno();
}

} // namespace ScriptApi
