#include "testunit/base/apptool_test.h"

#include "base/services/impostazionibase.h"

#include <QtTest/QTest>

void TestAppTool::testWorkplaceRef()
{
    const QString wrk1 = ImpostazioniBase::CreaWorkplaceRef();
    QVERIFY(ImpostazioniBase::WorkplaceRefValid(wrk1));

    // The first part comes from the time of making, to the millisecond.
    QTest::qWait(100);
    QString wrk2 = ImpostazioniBase::CreaWorkplaceRef();
    QVERIFY(wrk1 != wrk2);
    QVERIFY(ImpostazioniBase::WorkplaceRefValid(wrk2));

    // Characters 10 to 15 name the installation: a reference cut short of
    // them is not valid.
    wrk2.replace(8, 8, QLatin1Char('0'));
    QCOMPARE(wrk2.size(), 9);
    QVERIFY(!ImpostazioniBase::WorkplaceRefValid(wrk2));
    QVERIFY(!ImpostazioniBase::WorkplaceRefValid(QStringLiteral("ABC")));
    QVERIFY(!ImpostazioniBase::WorkplaceRefValid(QString()));
}
