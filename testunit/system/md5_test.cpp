#include "testunit/system/md5_test.h"

#include "base/services/tipofile.h"
#include "testunit/testsuite.h"

#include <QCryptographicHash>
#include <QtTest/QTest>

void TestMd5::testFile()
{
    const QString nomeFile =
        TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/base/file_calcola_md5.ac2");
    TipoFile file(nomeFile);
    if (!file.ApriFile(false))
        QFAIL(qPrintable(QStringLiteral("Test file '%1' not found").arg(nomeFile)));
    QCryptographicHash md5(QCryptographicHash::Md5);
    char carattere = 0;
    while (file.LeggiCarattere(&carattere))
        md5.addData(&carattere, 1);
    // Digest of the committed test document (written by genera_dati.cpp).
    const QString csMD5 = QString::fromLatin1(md5.result().toHex()).toUpper();
    QCOMPARE(csMD5, QString("898D05FD88CF0FE52B35A386A4935C96"));
}

void TestCryptString::testSimpleCrypt() {}
