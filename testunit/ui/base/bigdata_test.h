#pragma once

#include <QObject>
#include <QString>

class ContBase;
class KorDataWindow;

// Timing self-test on a large accounting document shown in its window: each
// operation must end within its limit; every time goes to the results
// through testFunctionTerminated.
class TestBigData : public QObject
{
    Q_OBJECT

public:
    // The most suggestions a smart-fill list may hold.
    static constexpr int LIMITE_SMART_FILL = 1024;

signals:
    // Declared for the result logger; never emitted.
    void addResult(QString value, QString key2, QString key3);
    // Once by every timing function, on every way out: false when a step
    // failed or the time reached the limit.
    void testFunctionTerminated(bool result, QString functionName, qlonglong elapsedTime);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testTimeToOpenFile();
    void testTimeToRecheckAccounting();
    void testTimeToAccountCard();
    void testTimeToAccountingReport();
    void testTimeToFindAllText();
    void testTimeToFindNextText();
    void testTimeToFindPreviousText();
    void testTimeToReplaceAllText();
    void testTimeToImportAccountBalances();
    void testTimeToGetSmartFillDescrMov();
    void testTimeToGetSmartFillAccount();
    void testTimeToChangeDefaultStyle();
    void testTimeToChangeZoom();

private:
    ContBase *contaBase = nullptr;
    KorDataWindow *kdWindow = nullptr;
    qint64 timeToOpenFile = -1;
    qint64 savedLimitSmartFill = 0;
    int savedZoom = 100;
    bool impostazioniSalvate = false;
};
