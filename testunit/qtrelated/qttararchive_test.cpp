/*
 * Runs QtTarArchive against prepared archives: opening, counting entries, listing names and
 * reading contents. initTestCase sets the folder that the other functions prefix to their file
 * names. Each function opens its own archive objects, so they share nothing but that folder and
 * can run in any order after it.
 */
#include "testunit/qtrelated/qttararchive_test.h"

#include "qtrelated/qttararchive.h"
#include "testunit/testsuite.h"

#include <QTextCodec>
#include <QtTest/QTest>

namespace {

// Accented test texts are written in Latin-1.
QString uText(const char *latin1)
{
    // A hex escape swallows every hex digit that follows it, so a letter from a to f straight
    // after \xE9 would change the character. In the texts here a dot, slash, space, quote or
    // another escape comes next.
    return QString::fromLatin1(latin1);
}

// A byte order mark selects the matching UTF codec; without one the bytes are read as Latin-1, so
// a lone byte E8 becomes U+00E8.
QString Decodifica(const QByteArray &dati)
{
    return QTextCodec::codecForUtfText(dati, QTextCodec::codecForName("ISO-8859-1"))
        ->toUnicode(dati);
}

} // namespace

// Qt Test calls this once before the test functions. The path ends in a slash because file names
// are appended to it directly.
void TestQtTarArchive::initTestCase()
{
    m_cartella = TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/tarfiles/");
}

void TestQtTarArchive::testOpen()
{
    for (const char *nome : {"TarFile1.tar",
                             "TarFile2-l'\xE8\xFC\xE9.tar",
                             "Folder-l'\xE9\xF6\xFC\xE8//TarFile2-l'\xE8\xFC\xE9.tar",
                             "Folder \xFC\xF6\xE4//TarFile \xFC\xF6\xE4.tar"}) {
        const QString path = m_cartella + uText(nome);
        QtTarArchive tarFile(path);
        // A failed check leaves the function at once, so the message carries the path to show
        // which name of the loop it was.
        QVERIFY2(tarFile.Open(), qPrintable(path));
    }
    // The data folder itself, a missing file and a text file do not open.
    for (const char *nome : {"", "file inesistente", "InvalidArchive.txt"}) {
        const QString path = m_cartella + uText(nome);
        QtTarArchive tarFile(path);
        QVERIFY2(!tarFile.Open(), qPrintable(path));
    }
}

void TestQtTarArchive::testEntryCount()
{
    QtTarArchive tarFile(m_cartella + QStringLiteral("TarFile1.tar"));
    (void)tarFile.Open();
    QCOMPARE(tarFile.EntryCount(), 1);
    QtTarArchive tarFile2(m_cartella + QStringLiteral("TarFile3.tar"));
    (void)tarFile2.Open();
    QCOMPARE(tarFile2.EntryCount(), 4);
    // Compressed archives named either way.
    QtTarArchive tarFile3(m_cartella + QStringLiteral("TgzFile1.tgz"));
    (void)tarFile3.Open();
    QCOMPARE(tarFile3.EntryCount(), 10);
    QtTarArchive tarFile4(m_cartella + QStringLiteral("TgzFile2.tar.gz"));
    (void)tarFile4.Open();
    QCOMPARE(tarFile4.EntryCount(), 2);
}

void TestQtTarArchive::testGetEntryList()
{
    QtTarArchive tarFile(m_cartella + QStringLiteral("TarFile1.tar"));
    (void)tarFile.Open();
    QStringList lista = tarFile.GetEntryList();
    QCOMPARE(lista.size(), 1);
    QCOMPARE(lista.at(0), QString("Esempio.txt"));

    QtTarArchive tarFile3(m_cartella + QStringLiteral("TarFile3.tar"));
    (void)tarFile3.Open();
    lista = tarFile3.GetEntryList();
    // The size together with four different names proves that the list holds exactly these
    // entries, in whatever order. A new file in the archive needs this number, a line below and
    // the count in testEntryCount changed.
    QCOMPARE(lista.size(), 4);
    QVERIFY(lista.contains(QString("Esempio.txt")));
    QVERIFY(lista.contains(uText("Esempio-\xE8\xFC\xE9.txt")));
    QVERIFY(lista.contains(QString("Un'altro esempio.txt")));
    QVERIFY(lista.contains(QString("Folder/Esempio in cartella.txt")));

    QtTarArchive tarFile2(m_cartella + QStringLiteral("TgzFile2.tar.gz"));
    (void)tarFile2.Open();
    lista = tarFile2.GetEntryList();
    QCOMPARE(lista.size(), 2);
    QVERIFY(lista.contains(QString("camt053_20170531/camt053_20170531.tiff")));
    QVERIFY(lista.contains(QString("camt053_20170531/camt053_20170531.xml")));
}

void TestQtTarArchive::testReadEntry()
{
    QByteArray dati;
    QtTarArchive tarFile(m_cartella + QStringLiteral("TarFile1.tar"));
    (void)tarFile.Open();
    QVERIFY(tarFile.ReadEntry(QStringLiteral("Esempio.txt"), dati));
    QCOMPARE(Decodifica(dati), QString("Ma che bella l'estate!"));

    QtTarArchive tarFile3(m_cartella + QStringLiteral("TarFile3.tar"));
    (void)tarFile3.Open();
    QVERIFY(tarFile3.ReadEntry(uText("Esempio-\xE8\xFC\xE9.txt"), dati));
    QCOMPARE(Decodifica(dati), uText("Questo esempio contiene caratteri accentati \xE8\xFC\xE9."));
    QVERIFY(tarFile3.ReadEntry(QStringLiteral("Folder/Esempio in cartella.txt"), dati));
    QCOMPARE(Decodifica(dati), QString("Questo esempio si trova in una cartella."));
    // '\' is accepted for '/'.
    QVERIFY(tarFile3.ReadEntry(QStringLiteral("Folder\\Esempio in cartella.txt"), dati));
    QCOMPARE(Decodifica(dati), QString("Questo esempio si trova in una cartella."));

    // Neither an empty name nor an unknown one may succeed, tried on the first archive, which is
    // still open.
    QVERIFY(!tarFile.ReadEntry(QString(), dati));
    QVERIFY(!tarFile.ReadEntry(QStringLiteral("entry inesistente"), dati));
}
