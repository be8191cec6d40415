/*
 * Connects a test object to a logger at run time, looking its signals up by signature in the
 * meta-object. Results are passed on as they come; the end of a test function is recorded, given a
 * full name and announced through the logger's own signal. The logger is held as a plain pointer
 * and must outlive this object.
 */
#include "testunit/testsuiteaddresultlogger.h"

#include "testunit/itestlogger.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace {

// Returns an invalid QMetaMethod when the object lacks the signal, which the constructor tests
// before connecting.
QMetaMethod Segnale(const QObject *oggetto, const char *firma)
{
    const QMetaObject *meta = oggetto->metaObject();
    const int indice = meta->indexOfSignal(QMetaObject::normalizedSignature(firma).constData());
    return indice < 0 ? QMetaMethod() : meta->method(indice);
}

QMetaMethod Slot(const char *firma)
{
    const QMetaObject &meta = TestSuiteAddResultLogger::staticMetaObject;
    return meta.method(meta.indexOfSlot(QMetaObject::normalizedSignature(firma).constData()));
}

} // namespace

TestSuiteAddResultLogger::TestSuiteAddResultLogger(QObject *testObject, ITestLogger *logger)
    : m_testObject(testObject)
    , m_logger(logger)
{
    if (!m_testObject)
        return;
    // The test classes declare the signals by name only: connect by signature.
    const QMetaMethod aggiungi =
        Segnale(testObject, "addResult(const QString&,const QString&,const QString&)");
    if (aggiungi.isValid())
        connect(testObject, aggiungi, this,
                Slot("onAddResult(const QString&,const QString&,const QString&)"));
    const QMetaMethod terminato =
        Segnale(testObject, "testFunctionTerminated(bool,const QString&,qint64)");
    if (terminato.isValid())
        connect(testObject, terminato, this,
                Slot("onTestFunctionTerminated(bool,const QString&,qint64)"));
}

// The QPointer is null if the test object was destroyed first, and then there is nothing to
// disconnect.
TestSuiteAddResultLogger::~TestSuiteAddResultLogger()
{
    if (m_testObject)
        disconnect(m_testObject, nullptr, this, nullptr);
}

void TestSuiteAddResultLogger::onAddResult(const QString &value, const QString &key1, const QString &key2)
{
    if (m_logger)
        m_logger->AddKeyValue(value, key1, key2);
}

void TestSuiteAddResultLogger::onTestFunctionTerminated(bool result,
                                                        const QString &functionName,
                                                        qint64 elapsedTime)
{
    if (!m_logger || !m_testObject)
        return;
    // Recorded before the signal is emitted, so a directly connected receiver already gets true
    // from HasReported. For a function "f" of TestConta the announced name is
    // "UNITTEST/TestConta/f".
    m_riportate.insert(functionName);
    const QString nome = QStringLiteral("UNITTEST/%1/%2")
                             .arg(QString::fromLatin1(m_testObject->metaObject()->className()),
                                  functionName);
    emit m_logger->TestTerminated(result, nome, elapsedTime);
}
