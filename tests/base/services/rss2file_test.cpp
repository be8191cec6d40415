/*
 * Checks the classes that read an RSS 2.0 feed from a QDom tree: the file gives its channel, the
 * channel its items, and an item its categories and enclosures. They are views on the document and
 * keep no copy of the text, so a later edit shows through them. Absent elements, attributes and
 * null views give empty or default values, so calls can be chained without checks.
 */
#include "base/services/rss2file.h"

#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomDocument Leggi(const char *xml, bool namespaces = false)
{
    QDomDocument documento;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(documento.setContent(QByteArray(xml), namespaces));
    return documento;
}

// The three enclosures have a numeric length, none at all and one that is not a number. The first
// item has no pubDate, and the item inside group must not be listed.
const char kFeed[] = R"(<?xml version="1.0"?>
<rss version="2.0" xml:base="https://example.org/news/">
 <channel>
  <title>News</title>
  <link>https://example.org/</link>
  <language>en</language>
  <pubDate>Mon, 05 Jan 2017 10:00:00 GMT</pubDate>
  <item>
   <title>First</title>
   <guid>a/b.js</guid>
   <category>Apps</category>
   <category>Import</category>
   <enclosure url="https://example.org/a.zip" type="application/zip" length="1234"/>
   <enclosure url="https://example.org/b.zip"/>
   <enclosure url="https://example.org/c.zip" length="many"/>
  </item>
  <group><item><title>Nested</title></item></group>
  <item><title>Second</title><pubDate>05 Jan 2017 10:00:00 EST</pubDate></item>
 </channel>
</rss>)";

TEST(Rss2File, ValidOnlyForRootNamedRss)
{
    // The root name is compared with its case, so RSS and Rss are refused. A missing version
    // attribute, as further down, does not matter.
    for (const char *xml : {"<RSS version=\"2.0\"/>", "<feed/>", "<Rss/>"}) {
        const QDomDocument documento = Leggi(xml);
        EXPECT_FALSE(Rss2File(documento.documentElement()).isValid()) << xml;
    }
    EXPECT_FALSE(Rss2File().isValid());
    const QDomDocument senzaVersione = Leggi("<rss/>");
    Rss2File file;
    file.setElement(senzaVersione.documentElement());
    EXPECT_TRUE(file.isValid());
}

TEST(Rss2File, ViewsReadChannelItemsAndEnclosures)
{
    // Qt stores a prefixed attribute such as xml:base differently when namespace processing is on,
    // so base() has to find it in both modes.
    for (const bool namespaces : {false, true}) {
        const QDomDocument documento = Leggi(kFeed, namespaces);
        const Rss2File file(documento.documentElement());
        ASSERT_TRUE(file.isValid());
        EXPECT_EQ(file.version(), QStringLiteral("2.0"));
        EXPECT_EQ(file.base(), QStringLiteral("https://example.org/news/")) << namespaces;

        const Rss2Channel channel = file.channel();
        EXPECT_EQ(channel.title(), QStringLiteral("News"));
        EXPECT_EQ(channel.language(), QStringLiteral("en"));
        // The channel has no description. A null and an empty QString compare equal, so this does
        // not tell which of them is returned.
        EXPECT_EQ(channel.description(), QString());
        EXPECT_EQ(channel.pubDate(), QDate(2017, 1, 5));
        EXPECT_EQ(channel.pubTime(), 10 * 3600 * 1000);

        // Only direct children: the item inside <group> is not one.
        const QList<Rss2Item> items = channel.items();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items.at(0).title(), QStringLiteral("First"));
        EXPECT_EQ(items.at(1).title(), QStringLiteral("Second"));
        // 10:00 EST is five hours behind UTC, hence 15 hours.
        EXPECT_EQ(items.at(1).pubTime(), 15 * 3600 * 1000);

        const Rss2Item &primo = items.at(0);
        EXPECT_EQ(primo.guid(), QStringLiteral("a/b.js"));
        EXPECT_EQ(primo.categories(),
                  (QStringList{QStringLiteral("Apps"), QStringLiteral("Import")}));
        EXPECT_TRUE(primo.hasCategory(QStringLiteral("Import")));
        EXPECT_FALSE(primo.hasCategory(QStringLiteral("import")));
        // The channel's pubDate is not inherited by an item that lacks its own.
        EXPECT_FALSE(primo.pubDate().isValid());

        const QList<Rss2Enclosure> allegati = primo.enclosures();
        // Asserted, because the at() calls below need three entries.
        ASSERT_EQ(allegati.size(), 3);
        EXPECT_EQ(allegati.at(0).url(), QStringLiteral("https://example.org/a.zip"));
        EXPECT_EQ(allegati.at(0).type(), QStringLiteral("application/zip"));
        EXPECT_EQ(allegati.at(0).length(), 1234);
        EXPECT_EQ(allegati.at(1).length(), 0);
        EXPECT_EQ(allegati.at(2).length(), 0);
    }
}

TEST(Rss2File, ViewsReadTheDocumentAtEachCall)
{
    QDomDocument documento = Leggi("<rss><channel><title>Old</title></channel></rss>");
    const Rss2Channel channel = Rss2File(documento.documentElement()).channel();
    // Goes from rss to channel to title. QDom handles share their nodes, so changing the text node
    // alters the document that channel, made earlier, still reads.
    QDomElement titolo = documento.documentElement().firstChildElement().firstChildElement();
    titolo.firstChild().setNodeValue(QStringLiteral("New"));
    EXPECT_EQ(channel.title(), QStringLiteral("New"));
}

TEST(Rss2File, NullViewsAnswerEmpty)
{
    const Rss2File file;
    EXPECT_EQ(file.version(), QString());
    EXPECT_EQ(file.channel().title(), QString());
    // Each call works on the null view returned by the one before, so a missing channel needs no
    // check of its own.
    EXPECT_TRUE(file.channel().items().isEmpty());
    const Rss2Item item;
    EXPECT_FALSE(item.expires().isValid());
    EXPECT_FALSE(item.pubDate().isValid());
    // Without a pubDate the time is -1, which cannot be mistaken for midnight.
    EXPECT_EQ(item.pubTime(), -1);
    EXPECT_EQ(Rss2Channel().pubTime(), -1);
    EXPECT_TRUE(item.categories().isEmpty());
    EXPECT_TRUE(item.enclosures().isEmpty());
    EXPECT_EQ(Rss2Enclosure().length(), 0);
}

} // namespace
