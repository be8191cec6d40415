/*
 * Exercises KorvelPortal against the canned server: feed and version downloads, their stored
 * copies, the addresses built for help, ads and redirect pages, and feed parsing. A download test
 * sets an answer by path, calls an update method, waits for its signal and reads the stored bytes
 * back. Tests of opened links send no request: the address ends in a UrlCatcher, where its query
 * keys are compared in order.
 */
#include "base/portal/korvelportal.h"

#include "base/services/korhelp.h"
#include "base/services/pr2app.h"

#include "tests/base/portal/portaltestbase.h"
#include "tests/support/casename.h"

#include <QSignalSpy>

namespace {

// Downloads are kept as files, which outlive the portal object, so the cache is emptied on both
// sides of each test. Otherwise a feed stored by one test could satisfy a check in the next.
class KorvelPortalTest : public PortalTestBase
{
protected:
    void SetUp() override
    {
        PortalTestBase::SetUp();
        portal.clearCache();
    }
    void TearDown() override
    {
        portal.clearCache();
        PortalTestBase::TearDown();
    }

    KorvelPortal portal;
};

} // namespace

TEST_F(KorvelPortalTest, NewsRequestedTwiceBeforeTheAnswerIsFetchedOnce)
{
    LoopbackServer::Answer risposta;
    risposta.body = "<rss version=\"2.0\"><channel/></rss>";
    server.setAnswer(QStringLiteral("/portal/channel/news"), risposta);
    QSignalSpy news(&portal, &KorvelPortal::newsUpdated);
    // Watches the general signal of the base class: a news download is announced by newsUpdated
    // alone, so this count must stay 0.
    QSignalSpy altri(&portal, &InternetPortal::updateFinished);

    // Both calls are made before the event loop runs, so the second finds the first download still
    // open and starts none of its own.
    portal.updateNews();
    portal.updateNews();
    ASSERT_TRUE(WaitFor([&news] { return news.count() >= 1; }));
    // The wait above ends at the first signal; this pause gives a second signal or request time to
    // show up before the exact counts are checked.
    Idle();
    EXPECT_EQ(news.count(), 1);
    EXPECT_EQ(altri.count(), 0);
    EXPECT_EQ(server.countFor(QStringLiteral("/portal/channel/news")), 1);
    EXPECT_EQ(portal.readNewsData(), risposta.body);

    // Once the first download has ended, a new one is made.
    portal.updateNews();
    ASSERT_TRUE(WaitFor([&news] { return news.count() == 2; }));
    EXPECT_EQ(server.countFor(QStringLiteral("/portal/channel/news")), 2);
}

TEST_F(KorvelPortalTest, ServerErrorKeepsTheStoredFileAndStillSignals)
{
    // Stands for the result of an earlier successful download. The 500 answer has a different
    // body, so 9.9.9 would show up if an error page were ever stored.
    ASSERT_TRUE(portal.saveData(QStringLiteral("version"), "8.0.9"));
    LoopbackServer::Answer errore;
    errore.status = 500;
    errore.body = "9.9.9";
    server.setAnswer(QStringLiteral("/portal/version"), errore);
    QSignalSpy spy(&portal, &KorvelPortal::lastProgramVersionUpdated);

    portal.updateLastProgramVersion();
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 1; }));
    EXPECT_EQ(portal.readLastProgramVersion(), QStringLiteral("8.0.9"));
}

TEST_F(KorvelPortalTest, OnlyADownloadThatStoredTheFeedCountsAsSucceeded)
{
    // newsSucceeded tells how the latest download ended, not whether a feed is stored. It is false
    // at the start and after a 500, true after a 200, and false again after another 500, while the
    // feed from the good download can still be read.
    EXPECT_FALSE(portal.newsSucceeded());
    LoopbackServer::Answer errore;
    errore.status = 500;
    server.setAnswer(QStringLiteral("/portal/channel/news"), errore);
    QSignalSpy news(&portal, &KorvelPortal::newsUpdated);
    portal.updateNews();
    ASSERT_TRUE(WaitFor([&news] { return news.count() == 1; }));
    EXPECT_FALSE(portal.newsSucceeded());

    LoopbackServer::Answer risposta;
    risposta.body = "<rss version=\"2.0\"><channel/></rss>";
    server.setAnswer(QStringLiteral("/portal/channel/news"), risposta);
    portal.updateNews();
    ASSERT_TRUE(WaitFor([&news] { return news.count() == 2; }));
    EXPECT_TRUE(portal.newsSucceeded());
    // The result is kept for each feed on its own: a good news download leaves the highlights
    // unaffected.
    EXPECT_FALSE(portal.highlightsSucceeded());

    server.setAnswer(QStringLiteral("/portal/channel/news"), errore);
    portal.updateNews();
    ASSERT_TRUE(WaitFor([&news] { return news.count() == 3; }));
    EXPECT_FALSE(portal.newsSucceeded());
    EXPECT_EQ(portal.readNewsData(), risposta.body);
}

TEST_F(KorvelPortalTest, VersionTextIsEmptyBeforeAnyDownloadAndHonoursTheByteOrderMark)
{
    EXPECT_TRUE(portal.readLastProgramVersion().isEmpty());
    LoopbackServer::Answer risposta;
    // These three bytes are the UTF-8 byte order mark, which must not appear in the version text.
    // They have a literal of their own because \xBF followed directly by 8 would be read as one
    // longer hex escape.
    risposta.body = QByteArray("\xEF\xBB\xBF") + "8.1.0";
    server.setAnswer(QStringLiteral("/portal/version"), risposta);
    QSignalSpy spy(&portal, &KorvelPortal::lastProgramVersionUpdated);
    portal.updateLastProgramVersion();
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 1; }));
    EXPECT_EQ(portal.readLastProgramVersion(), QStringLiteral("8.1.0"));
    EXPECT_TRUE(portal.clearCache());
    EXPECT_TRUE(portal.readLastProgramVersion().isEmpty());
}

namespace {

struct LinkCase
{
    int kind;
    const char *cmd;
};

// Kinds 0 and 11 share the command "home", so a command does not identify its kind.
const LinkCase kLinkCases[] = {
    {0, "home"},
    {1, "support"},
    {2, "manual"},
    {3, "download"},
    {8, "contactform"},
    {9, "templates"},
    {10, "updates"},
    {11, "home"},
};

// PortalTestBase already brings in ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class KorvelPortalLink : public PortalTestBase, public ::testing::WithParamInterface<LinkCase>
{};

} // namespace

TEST_P(KorvelPortalLink, RedirectPageWithCommandThenBuildThenStandardItems)
{
    const LinkCase &c = GetParam();
    const QUrl url = KorvelPortal::linkUrl(c.kind);
    EXPECT_EQ(url.path(), QStringLiteral("/redirect/korvel80.php"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("cmd"), QString::fromLatin1(c.cmd));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("sno"), QStringLiteral("80007-170530"));

    UrlCatcher catcher;
    EXPECT_TRUE(KorvelPortal::ApriUrl(c.kind));
    ASSERT_EQ(catcher.urls.size(), 1);
    // The link's own cmd and sno come before the standard items. wky is absent because no
    // Workplace is set here.
    EXPECT_EQ(QueryKeys(catcher.urls.at(0)),
              (QStringList{"cmd", "sno", "app", "vno", "cty", "lng", "osd"}));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         KorvelPortalLink,
                         ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase> &info) {
                             // The number keeps the names apart: kinds 0 and 11 give 0_home and
                             // 11_home, where the command alone would give the same text twice.
                             // Test names within a suite must be unique.
                             return korvel::NomeCaso(info.index,
                                                     QString::number(info.param.kind)
                                                         + QLatin1Char('_')
                                                         + QLatin1String(info.param.cmd));
                         });

TEST_F(KorvelPortalTest, TopicAddressIsLowerCaseBelowThePortalBase)
{
    const QUrl url = KorvelPortal::topicUrl(QStringLiteral("Accounts"), QString());
    EXPECT_EQ(url.toString(),
              server.base() + QStringLiteral("/portal/help/korvel80/topic/accounts"));
    // topicUrl leaves the standard items out; they are added when the address is opened. An empty
    // second argument adds no hds either, while "DE" below becomes hds=de, in lower case like the
    // topic.
    EXPECT_FALSE(url.hasQuery());

    const QUrl conHds = KorvelPortal::topicUrl(QStringLiteral("Accounts"), QStringLiteral("DE"));
    EXPECT_EQ(conHds.query(), QStringLiteral("hds=de"));
}

TEST_F(KorvelPortalTest, HelpTopicSendsHdsThenDtpThenTheStandardItems)
{
    impostazioni.Workplace = QStringLiteral("WK1");
    UrlCatcher catcher;
    EXPECT_TRUE(KorvelPortal::showHelpTopic(
        QStringLiteral("Accounts"), QStringLiteral("X"), QStringLiteral("100.110")));
    // Empty arguments are left out of the query instead of being sent as items without a value.
    EXPECT_TRUE(KorvelPortal::showHelpTopic(QStringLiteral("Accounts"), QString(), QString()));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(QueryKeys(catcher.urls.at(0)),
              (QStringList{"hds", "dtp", "app", "vno", "cty", "lng", "osd", "wky"}));
    EXPECT_EQ(QUrlQuery(catcher.urls.at(0)).queryItemValue("dtp"), QStringLiteral("100.110"));
    EXPECT_EQ(QueryKeys(catcher.urls.at(1)),
              (QStringList{"app", "vno", "cty", "lng", "osd", "wky"}));

    // Plain http on a host that is not loopback is refused, so both calls return false and the
    // catcher keeps its two addresses.
    impostazioni.PortalSite = QStringLiteral("http://portal.example");
    EXPECT_FALSE(KorvelPortal::showHelpTopic(QStringLiteral("Accounts"), QString(), QString()));
    EXPECT_FALSE(KorvelPortal::ApriUrl(1));
    EXPECT_EQ(catcher.urls.size(), 2);
}

TEST_F(KorvelPortalTest, ProgramWideHelpOpensTopicsThroughThePortal)
{
    UrlCatcher catcher;
    // The free help functions reach the portal through what is set up here. The last call of the
    // test, made after the release, must leave the count at 2.
    Pr2App::CreaOggettiProgramma();
    ApriHelpTopic(QStringLiteral("Accounts"));
    ApriManuale();
    // The fixture owns the settings object; the tools must not free it.
    ToolMgr::SetImpostazioniBase(nullptr);
    Pr2App::RilasciaOggettiProgramma();
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_TRUE(catcher.urls.at(0).path().endsWith(QStringLiteral("/topic/accounts")))
        << catcher.urls.at(0).toString().toStdString();
    // After the tools end, help reaches the portal no more.
    ApriHelpTopic(QStringLiteral("Accounts"));
    EXPECT_EQ(catcher.urls.size(), 2);
}

// Parsing works on bytes alone, so this test needs no fixture, server or settings.
TEST(KorvelPortalFeed, StoredBytesReadAsAFeed)
{
    const Rss2File feed = KorvelPortal::LeggiFeed(
        "<rss version='2.0'><channel><title>News</title></channel></rss>");
    EXPECT_TRUE(feed.isValid());
    EXPECT_EQ(feed.version(), QStringLiteral("2.0"));
    EXPECT_EQ(feed.channel().title(), QStringLiteral("News"));
    // No bytes, an unclosed root and a root in capitals all give an invalid feed. XML names are
    // case-sensitive, so RSS is not rss.
    EXPECT_FALSE(KorvelPortal::LeggiFeed(QByteArray()).isValid());
    EXPECT_FALSE(KorvelPortal::LeggiFeed("<rss>").isValid());
    EXPECT_FALSE(KorvelPortal::LeggiFeed("<RSS/>").isValid());
}

TEST_F(KorvelPortalTest, AdAddressCarriesItsNumbers)
{
    UrlCatcher catcher;
    // The first argument becomes the end of the path, and the 12 arrives as sst.
    EXPECT_TRUE(KorvelPortal::openAd(QStringLiteral("a7"), 3, 12));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.at(0);
    EXPECT_EQ(url.path(), QStringLiteral("/portal/ads/a7"));
    EXPECT_EQ(QueryKeys(url),
              (QStringList{"sid", "ssc", "sst", "app", "vno", "cty", "lng", "osd"}));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("sst"), QStringLiteral("12"));
}

TEST_F(KorvelPortalTest, DownloadEndingDuringDestructionIsNeitherStoredNorAnnounced)
{
    LoopbackServer::Answer risposta;
    risposta.body = "late";
    // Keeps the reply at the server, so the download is certain to be open when its portal is
    // destroyed.
    risposta.hold = true;
    server.setAnswer(QStringLiteral("/portal/channel/ads"), risposta);
    auto altro = std::make_unique<KorvelPortal>();
    QSignalSpy spy(altro.get(), &KorvelPortal::adsUpdated);
    altro->updateAds();
    // Waits for the server's log instead of a signal, since no signal can come while the reply is
    // held.
    ASSERT_TRUE(
        WaitFor([this] { return server.countFor(QStringLiteral("/portal/channel/ads")) == 1; }));
    altro.reset();
    server.releaseHeld();
    Idle();
    // The spy keeps its own list of signals and can still be read after its sender is gone. The
    // stored data is read through the fixture's portal, as altro no longer exists.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(portal.readAdsData().isEmpty());
}
