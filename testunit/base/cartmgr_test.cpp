#include "testunit/base/cartmgr_test.h"

#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "testunit/testsuite.h"

#include <QFile>
#include <QtTest/QTest>

void TestCartMgr::testInvalidFiles()
{
    const QString dir = TestSuite::UnitTest()->GetTestDir();
    QString nf = dir + QStringLiteral("unittest/test_fine_insistente_xyz.ac2");
    QVERIFY(!QFile::exists(nf));
    QVERIFY(!ToolMgr::GetCartMgr()->LeggiDaFile(nf, QString(), false, false, false, false, false));
    // Empty; a header that is no document's; cut short after the header; a
    // format version newer than the program's, its checksum right.
    for (const char *nome : {"unittest/test_file_non_valido.ac2",
                             "unittest/test_file_non_valido_2.ac2",
                             "unittest/test_file_non_valido_3.ac2",
                             "unittest/test_file_non_valido_4.ac2"}) {
        nf = dir + QString::fromLatin1(nome);
        QVERIFY(QFile::exists(nf));
        QVERIFY(
            !ToolMgr::GetCartMgr()->LeggiDaFile(nf, QString(), false, false, false, false, false));
    }
}
