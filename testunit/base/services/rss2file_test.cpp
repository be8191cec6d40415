#include "testunit/base/services/rss2file_test.h"

#include "base/services/rss2file.h"
#include "testunit/testsuite.h"

#include <QFile>
#include <QtTest/QTest>

namespace {

// The feed of the test folder; an empty document when it cannot be read.
QDomDocument Feed()
{
    QDomDocument documento;
    QFile file(TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/rss/feed.xml"));
    if (file.open(QIODevice::ReadOnly))
        documento.setContent(&file);
    return documento;
}

Rss2Channel Canale(const QDomDocument &documento)
{
    return Rss2File(documento.documentElement()).channel();
}

} // namespace

void TestRss2Enclosure::testLoad()
{
    const QDomDocument feed = Feed();
    const QList<Rss2Item> items = Canale(feed).items();
    QCOMPARE(items.count(), 2);
    const QList<Rss2Enclosure> enclosures = items.at(0).enclosures();
    QCOMPARE(enclosures.count(), 1);
    QCOMPARE(enclosures.at(0).url(), QString("https://news.example.org/10.1/setup.zip"));
    QCOMPARE(enclosures.at(0).length(), 1048576);
    QCOMPARE(enclosures.at(0).type(), QString("application/zip"));
    QVERIFY(items.at(1).enclosures().isEmpty());
}

void TestRss2Item::init()
{
    m_feed = Feed();
}

void TestRss2Item::cleanup()
{
    m_feed = QDomDocument();
}

void TestRss2Item::testLoad()
{
    const QList<Rss2Item> items = Canale(m_feed).items();
    QCOMPARE(items.count(), 2);
    const Rss2Item &primo = items.at(0);
    QCOMPARE(primo.title(), QString("Versione 10.1"));
    QCOMPARE(primo.link(), QString("https://news.example.org/10.1"));
    QCOMPARE(primo.guid(), QString("news-10.1"));
    // 09:30 at +0200 is 07:30 UTC.
    QCOMPARE(primo.pubDate(), QDate(2025, 6, 10));
    QCOMPARE(primo.pubTime(), (7 * 60 + 30) * 60 * 1000);
    // 00:30 at +0100 is 23:30 UTC: the time wraps into the day, the date stays
    // as written.
    const Rss2Item &secondo = items.at(1);
    QCOMPARE(secondo.title(), QString("Nuove estensioni per l'IVA"));
    QCOMPARE(secondo.pubDate(), QDate(2025, 3, 1));
    QCOMPARE(secondo.pubTime(), (23 * 60 + 30) * 60 * 1000);
}

void TestRss2Item::testLoadCString()
{
    QDomDocument documento;
    QVERIFY(documento.setContent(QByteArray(
        "<rss version=\"2.0\"><channel><item>"
        "<title>Avviso</title><guid>g-1</guid>"
        "<pubDate>Mon, 05 Jan 2026 23:15:00 -0500</pubDate>"
        "<category>Apps</category>"
        "</item></channel></rss>")));
    const QList<Rss2Item> items = Canale(documento).items();
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).title(), QString("Avviso"));
    QCOMPARE(items.at(0).guid(), QString("g-1"));
    QCOMPARE(items.at(0).link(), QString());
    // West of UTC 23:15 is 04:15 UTC; the date stays as written.
    QCOMPARE(items.at(0).pubDate(), QDate(2026, 1, 5));
    QCOMPARE(items.at(0).pubTime(), (4 * 60 + 15) * 60 * 1000);
    QCOMPARE(items.at(0).categories(), QStringList{"Apps"});
}

void TestRss2Item::testBelongToCategory()
{
    const QList<Rss2Item> items = Canale(m_feed).items();
    QCOMPARE(items.count(), 2);
    QCOMPARE(items.at(0).categories(), (QStringList{"Release", "Windows"}));
    QVERIFY(items.at(0).hasCategory("Release"));
    QVERIFY(items.at(0).hasCategory("Windows"));
    // Whole and case-sensitive.
    QVERIFY(!items.at(0).hasCategory("release"));
    QVERIFY(!items.at(0).hasCategory("Win"));
    QVERIFY(!items.at(0).hasCategory(QString()));
    QVERIFY(items.at(1).hasCategory("Apps"));
    QVERIFY(!items.at(1).hasCategory("Release"));
}

void TestRss2Channel::testLoad()
{
    const QDomDocument feed = Feed();
    const Rss2Channel canale = Canale(feed);
    QCOMPARE(canale.title(), QString("Korvel news"));
    QCOMPARE(canale.link(), QString("https://news.example.org/"));
    QCOMPARE(canale.description(), QString("Updates and extensions"));
    QCOMPARE(canale.language(), QString("it"));
    const QList<Rss2Item> items = canale.items();
    QCOMPARE(items.count(), 2);
    QCOMPARE(items.at(0).title(), QString("Versione 10.1"));
    QCOMPARE(items.at(1).title(), QString("Nuove estensioni per l'IVA"));
}

void TestRss2File::testLoad()
{
    const QDomDocument feed = Feed();
    const Rss2File file(feed.documentElement());
    QVERIFY(file.isValid());
    QCOMPARE(file.version(), QString("2.0"));
    QCOMPARE(file.channel().title(), QString("Korvel news"));
    // Another root is no feed.
    QDomDocument altro;
    QVERIFY(altro.setContent(QByteArray("<feed/>")));
    QVERIFY(!Rss2File(altro.documentElement()).isValid());
}
