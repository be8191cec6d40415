// The start page over a loopback portal: file lists from the program
// settings, the news and highlights channels, the daily download and its
// running-process marker.
#include "ui/mainwindow/winstartpage.h"

#include "base/portal/korvelportal.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "system/cdate.h"
#include "tests/base/portal/loopbackserver.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the start page widget against a loopback HTTP server and reads the result back from its
// lists, browsers and signals. The fixture owns the settings, the marker log, the portal and the
// page; the settings are published through ToolMgr before the portal is built, and Apri then
// builds the page over the portal and the log. Tests set dates, lists and server answers before
// the step that uses them, place their signal spies before starting a download, and wait on the
// portal's signals, since answers arrive through the event loop. Canale makes the RSS bodies that
// the server returns.
QByteArray Canale(int voci, const QByteArray &primaVoce = QByteArray())
{
    QByteArray xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>c</title>";
    xml += primaVoce;
    // A given first entry replaces item 1, so numbering goes on from 2: Canale(3) gives Item 1 to
    // Item 3, while Canale(1, x) skips the loop and holds x alone. voci doesn't count what is
    // inside primaVoce, so an x with two items makes a channel of two.
    for (int i = primaVoce.isEmpty() ? 1 : 2; i <= voci; ++i)
        xml += "<item><title>Item " + QByteArray::number(i) + "</title><link>http://127.0.0.1/n"
               + QByteArray::number(i) + "</link><description>Text " + QByteArray::number(i)
               + "</description></item>";
    xml += "</channel></rss>";
    return xml;
}

// The anchors of a browser's document, as (text, href) in order.
QList<QPair<QString, QString>> Ancore(const QTextBrowser *browser)
{
    QList<QPair<QString, QString>> ancore;
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // A fragment is a run of text with one character format, so a link counts once as long
            // as its title has a single format. The sizes the tests expect rest on that.
            if (f.isValid() && f.charFormat().isAnchor())
                ancore.append({f.text(), f.charFormat().anchorHref()});
        }
    }
    return ancore;
}

// Holds everything the page borrows by raw pointer, so each test gets its own server, settings and
// portal and can change them while the page is open.
class StartPage : public ::testing::Test
{
protected:
    StartPage()
        : log(QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("runningprocess.ini")),
              QSettings::IniFormat)
    {
        // The file name is fixed, so a marker left by an earlier test could be read back here.
        // Clearing drops it, and sync writes the empty state to disk at once.
        log.clear();
        log.sync();
    }

    void SetUp() override
    {
        // The server has to run first, because its base address goes into the settings on the next
        // line.
        ASSERT_TRUE(server.start());
        impostazioni.PortalSite = server.base();
        impostazioni.Workplace.clear();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        portale = std::make_unique<KorvelPortal>();
        // A saved channel is shown as soon as a page opens, as the failed download test relies on.
        // One left by another test would change the item counts.
        portale->clearCache();
    }
    void TearDown() override
    {
        // The page goes first because it holds a raw pointer to the portal. The settings are
        // withdrawn last, since ToolMgr holds the address of a fixture member that is about to
        // die.
        pagina.reset();
        portale->clearCache();
        portale.reset();
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    WinStartPage *Apri()
    {
        // The new page is built before the assignment destroys an old one, so a test that opens
        // twice resets pagina first and never has two pages on one portal. The returned pointer
        // stays owned by the fixture.
        pagina = std::make_unique<WinStartPage>(portale.get(), &log);
        pagina->resize(845, 649);
        pagina->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pagina.get()));
        return pagina.get();
    }

    template<typename T>
    T *Figlio(const char *nome)
    {
        // Matches both the object name and the type T; if either differs the result is null, which
        // most callers check with ASSERT_TRUE before use.
        return pagina->findChild<T *>(QLatin1String(nome));
    }

    QToolButton *Pulsante(const QString &testo)
    {
        // A tool bar makes its own button for an action, so the button is reached through the
        // action's text. The texts are the English ones; under a translation the search would end
        // in nullptr.
        for (QToolBar *barra : pagina->findChildren<QToolBar *>()) {
            for (QAction *azione : barra->actions()) {
                if (azione->text() == testo)
                    return qobject_cast<QToolButton *>(barra->widgetForAction(azione));
            }
        }
        return nullptr;
    }

    QAction *Voce(QListWidget *lista, const QString &testo)
    {
        // The context menu entries are the list's own actions, so a test can trigger them without
        // opening a menu. Callers use the result directly, so the text must match exactly.
        for (QAction *azione : lista->actions()) {
            if (azione->text() == testo)
                return azione;
        }
        return nullptr;
    }

    void Risposta(const QString &percorso, const QByteArray &corpo, int stato = 200)
    {
        LoopbackServer::Answer risposta;
        risposta.status = stato;
        risposta.body = corpo;
        // A later call for the same path changes the answer in the middle of a test, which is how
        // a failing channel is made to work again.
        server.setAnswer(percorso, risposta);
    }

    LoopbackServer server;
    ImpostazioniBase impostazioni;
    QSettings log;
    std::unique_ptr<KorvelPortal> portale;
    std::unique_ptr<WinStartPage> pagina;
};

} // namespace

TEST(StartPageSettings, elements_are_read_and_written_without_trailing_zeros)
{
    struct Caso
    {
        // One call and its result: the settings string before, the zero-based element to write,
        // the value, and the string expected after.
        const char *prima;
        int elemento;
        const char *valore;
        const char *dopo;
    };
    // Elements are separated by spaces, and zeros at the end are dropped: writing "0" to element 1
    // of "1 x" with extra blanks leaves "1", yet "0 x" keeps its zero because x follows. Writing
    // element 2 of "1" leaves element 1 empty, hence the two spaces in "1  y".
    const Caso casi[] = {
        {"", 0, "0", ""},
        {"1", 0, "0", ""},
        {"", 0, "1", "1"},
        {"1 x", 0, "0", "0 x"},
        {"  1   x ", 1, "0", "1"},
        {"1", 2, "y", "1  y"},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(WinStartPage::ImpostaElemento(
                      QLatin1String(c.prima), c.elemento, QLatin1String(c.valore)),
                  QLatin1String(c.dopo))
            << c.prima << " [" << c.elemento << "]";
    }
    // Runs of spaces count as one separator when reading, so b is element 1 here. An index past
    // the end gives an empty string.
    EXPECT_EQ(WinStartPage::ElementoImpostazioni(QStringLiteral("  a  b "), 1),
              QStringLiteral("b"));
    EXPECT_TRUE(WinStartPage::ElementoImpostazioni(QStringLiteral("a"), 3).isEmpty());
}

TEST_F(StartPage, the_list_buttons_switch_the_list_and_store_the_choice)
{
    // Element 0 set to 1 opens the page on the favorites, index 0 of the stack; the recent files
    // are index 1.
    impostazioni.StartPageSettings = QStringLiteral("1");
    Apri();
    auto *pila = Figlio<QStackedWidget>("stackedWidget");
    ASSERT_TRUE(pila);
    EXPECT_EQ(pila->currentIndex(), 0);
    QToolButton *recenti = Pulsante(QStringLiteral("Recent files"));
    QToolButton *preferiti = Pulsante(QStringLiteral("Favorites"));
    ASSERT_TRUE(recenti && preferiti);
    EXPECT_TRUE(preferiti->isChecked());

    QTest::mouseClick(recenti, Qt::LeftButton);
    EXPECT_EQ(pila->currentIndex(), 1);
    EXPECT_TRUE(recenti->isChecked());
    EXPECT_FALSE(preferiti->isChecked());
    // "0" alone is no flag at all.
    EXPECT_EQ(impostazioni.StartPageSettings, QString());

    QTest::mouseClick(preferiti, Qt::LeftButton);
    EXPECT_EQ(pila->currentIndex(), 0);
    EXPECT_EQ(impostazioni.StartPageSettings, QStringLiteral("1"));

    // The window title and the window action.
    EXPECT_EQ(pagina->windowTitle(), QStringLiteral("Start page"));
    EXPECT_EQ(pagina->GetAction()->text(), QStringLiteral("Start page"));
    pagina->AboutToActivate();
    EXPECT_TRUE(pagina->GetAction()->isChecked());
}

TEST_F(StartPage, file_lists_follow_the_settings_and_open_on_a_left_press)
{
    // The test creates neither file, so the rows must come from the settings alone.
    const QString a = QDir::cleanPath(TestEnvironment::TempFolder() + QStringLiteral("/one/a.ac2"));
    const QString b = QDir::cleanPath(TestEnvironment::TempFolder() + QStringLiteral("/two/b.ac2"));
    impostazioni.ImpostaListaFile(ImpostazioniBase::LISTA_RECENTI, {a, b});
    impostazioni.ImpostaListaFile(ImpostazioniBase::LISTA_PREFERITI, {b});
    Apri();
    auto *recenti = Figlio<QListWidget>("recentFilesList");
    auto *preferiti = Figlio<QListWidget>("favoriteFilesList");
    ASSERT_TRUE(recenti && preferiti);
    ASSERT_EQ(recenti->count(), 2);
    EXPECT_EQ(recenti->item(0)->text(), QStringLiteral("a.ac2"));
    // Compared with the path as the settings return it, not with a, so a change of form made while
    // storing doesn't matter.
    EXPECT_EQ(recenti->item(0)->toolTip(), impostazioni.GetListaFile(0).at(0));
    EXPECT_EQ(preferiti->count(), 1);

    // The recent files must be the visible page of the stack before item positions are read and
    // clicked.
    pagina->ShowRecentFiles();
    QSignalSpy apri(pagina.get(), &WinStartPage::openExistingFile);
    const QPoint punto = recenti->visualItemRect(recenti->item(1)).center();
    // A right press is the context menu's, a left press opens at once and a
    // double click opens again.
    QTest::mousePress(recenti->viewport(), Qt::RightButton, Qt::NoModifier, punto);
    QTest::mouseRelease(recenti->viewport(), Qt::RightButton, Qt::NoModifier, punto);
    EXPECT_EQ(apri.count(), 0);
    QWindow *finestra = pagina->windowHandle();
    // The next press goes to the native window, and Qt finds the widget under the point by itself.
    // The position is therefore mapped from the list's viewport to the page.
    const QPoint inFinestra = recenti->viewport()->mapTo(pagina.get(), punto);
    QTest::mousePress(finestra, Qt::LeftButton, Qt::NoModifier, inFinestra);
    // Checked before the release, which ties the opening to the press itself.
    ASSERT_EQ(apri.count(), 1);
    EXPECT_EQ(apri.at(0).at(0).toString(), impostazioni.GetListaFile(0).at(1));
    QTest::mouseRelease(finestra, Qt::LeftButton, Qt::NoModifier, inFinestra);
    QTest::mouseDClick(recenti->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    // Just a lower bound, since the simulated double click may bring presses of its own.
    EXPECT_GE(apri.count(), 2);

    // Removing a recent file rebuilds the lists after the current event.
    recenti->setCurrentRow(0);
    Voce(recenti, QStringLiteral("Remove"))->trigger();
    EXPECT_EQ(recenti->count(), 2);
    QTest::qWait(20);
    ASSERT_EQ(recenti->count(), 1);
    // Row 0 was a.ac2, so b.ac2 is left; the favorites, which hold b.ac2 too, keep their row.
    EXPECT_EQ(recenti->item(0)->text(), QStringLiteral("b.ac2"));
    EXPECT_EQ(preferiti->count(), 1);

    // "Add to favorites", then the lists off: both empty.
    recenti->setCurrentRow(0);
    // b.ac2 is already a favorite, so the list is emptied first; otherwise a count of 1 would not
    // prove that the action added it. The row is selected again afterwards because the change may
    // rebuild the lists.
    impostazioni.ImpostaListaFile(ImpostazioniBase::LISTA_PREFERITI, {});
    QTest::qWait(20);
    recenti->setCurrentRow(0);
    Voce(recenti, QStringLiteral("Add to favorites"))->trigger();
    QTest::qWait(20);
    EXPECT_EQ(preferiti->count(), 1);
    impostazioni.RecentUsedFileList = false;
    // Assigning the field tells nobody; this call is what makes the page rebuild its lists.
    impostazioni.notifyListaUltimiFilesChange();
    QTest::qWait(20);
    EXPECT_EQ(recenti->count(), 0);
    EXPECT_EQ(preferiti->count(), 0);
    // With the lists off there is no current row, so the action must add nothing. The one favorite
    // is still stored, although it isn't shown.
    Voce(recenti, QStringLiteral("Add to favorites"))->trigger();
    QTest::qWait(20);
    EXPECT_EQ(impostazioni.GetListaFile(ImpostazioniBase::LISTA_PREFERITI).size(), 1);

    // Both entries must still answer while the lists are off and empty; the page reports them by
    // signal.
    QSignalSpy modifica(pagina.get(), &WinStartPage::editFavoriti);
    QSignalSpy svuota(pagina.get(), &WinStartPage::clearRecentFiles);
    Voce(preferiti, QStringLiteral("Edit list..."))->trigger();
    Voce(recenti, QStringLiteral("Remove all"))->trigger();
    EXPECT_EQ(modifica.count(), 1);
    EXPECT_EQ(svuota.count(), 1);
}

TEST_F(StartPage, the_link_labels_emit_open_and_create)
{
    Apri();
    QSignalSpy apri(pagina.get(), &WinStartPage::openFile);
    QSignalSpy crea(pagina.get(), &WinStartPage::createNew);
    auto *apriFile = Figlio<QLabel>("openFileLabel");
    auto *creaNuovo = Figlio<QLabel>("createNewLabel");
    ASSERT_TRUE(apriFile && creaNuovo);
    EXPECT_TRUE(apriFile->text().contains(QStringLiteral(">Open file...</a>")));
    EXPECT_TRUE(creaNuovo->text().contains(QStringLiteral("href=\"createnew\"")));
    // A label reports a link just when the click lands on the anchor, so the point is 6 pixels
    // from the left edge, at half height, where the text starts.
    QTest::mouseClick(apriFile, Qt::LeftButton, Qt::NoModifier, QPoint(6, apriFile->height() / 2));
    QTest::mouseClick(
        creaNuovo, Qt::LeftButton, Qt::NoModifier, QPoint(6, creaNuovo->height() / 2));
    EXPECT_EQ(apri.count(), 1);
    EXPECT_EQ(crea.count(), 1);
}

TEST_F(StartPage, news_show_eight_items_and_highlights_twenty_four_titles)
{
    // 12 and 30 items are more than the limits of 8 and 24, so the counts below show the cut and
    // not the size of the feed.
    Risposta(QStringLiteral("/portal/channel/news"), Canale(12));
    Risposta(QStringLiteral("/portal/channel/highlights"), Canale(30));
    // With today's date the page starts no download of its own, which leaves AvviaAggiornamenti as
    // the one trigger.
    impostazioni.DateLastChannelsUpdate = CDate::Oggi();
    Apri();
    QSignalSpy news(portale.get(), &KorvelPortal::newsUpdated);
    QSignalSpy highlights(portale.get(), &KorvelPortal::highlightsUpdated);
    pagina->AvviaAggiornamenti();
    ASSERT_TRUE(QTest::qWaitFor([&] { return news.count() && highlights.count(); }, 5000));

    auto *browserNews = Figlio<QTextBrowser>("newsTextBrowser");
    auto *browserHighlights = Figlio<QTextBrowser>("highligthsTextBrowser");
    const auto ancoreNews = Ancore(browserNews);
    ASSERT_EQ(ancoreNews.size(), 8);
    EXPECT_EQ(ancoreNews.first().first, QStringLiteral("Item 1"));
    EXPECT_EQ(ancoreNews.last().first, QStringLiteral("Item 8"));
    EXPECT_TRUE(browserNews->toPlainText().contains(QStringLiteral("Text 8")));
    EXPECT_FALSE(browserNews->toPlainText().contains(QStringLiteral("Item 9")));
    EXPECT_EQ(Ancore(browserHighlights).size(), 24);
    // Highlights show titles without descriptions. "Text 1" would also match Text 10 to Text 19,
    // so one check covers many items.
    EXPECT_FALSE(browserHighlights->toPlainText().contains(QStringLiteral("Text 1")));
    // Filling the browser must leave the cursor at the start, so that the reader sees the first
    // item.
    EXPECT_EQ(browserNews->textCursor().position(), 0);
}

TEST_F(StartPage, feed_text_stays_text_and_the_link_stays_whole)
{
    // A title with markup characters and a link with a quote that would end
    // the attribute.
    const QByteArray voce = "<item><title>Rates &lt; 1% &amp; &lt;b&gt;more</title>"
                            "<link>http://127.0.0.1/a?q=\"x\" onclick=\"y</link>"
                            "<description>Short</description>"
                            "<pubDate>Tue, 10 Jun 2025 10:15:00 GMT</pubDate></item>"
                            "<item><title>Midnight</title><link>http://127.0.0.1/m</link>"
                            "<description>Plain</description>"
                            "<pubDate>Tue, 10 Jun 2025 00:00:00 GMT</pubDate></item>";
    // The loop in Canale runs from 2 to 1, so not at all, and the channel holds just the two items
    // written above.
    Risposta(QStringLiteral("/portal/channel/news"), Canale(1, voce));
    impostazioni.DateLastChannelsUpdate = CDate::Oggi();
    Apri();
    QSignalSpy news(portale.get(), &KorvelPortal::newsUpdated);
    portale->updateNews();
    ASSERT_TRUE(QTest::qWaitFor([&] { return news.count() > 0; }, 5000));

    auto *browser = Figlio<QTextBrowser>("newsTextBrowser");
    const auto ancore = Ancore(browser);
    ASSERT_EQ(ancore.size(), 2);
    // Parsing the XML turns the entities back into "<b>", which has to be escaped again for the
    // browser's HTML. Otherwise it would be taken as a tag and vanish from the text.
    EXPECT_EQ(ancore.at(0).first, QStringLiteral("Rates < 1% & <b>more"));
    // Both sides go through QUrl, so differences in percent encoding don't count. A quote ending
    // the attribute early would lose the rest of the link.
    EXPECT_EQ(QUrl(ancore.at(0).second),
              QUrl(QStringLiteral("http://127.0.0.1/a?q=\"x\" onclick=\"y")));
    const QString testo = browser->toPlainText();
    const QString data = QLocale::system().toString(QDate(2025, 6, 10), QLocale::ShortFormat);
    EXPECT_TRUE(testo.contains(data + QStringLiteral(" - Short"))) << testo.toStdString();
    // An item stamped 00:00:00 gets no date in front, so its description stands without the dash.
    EXPECT_FALSE(testo.contains(QStringLiteral(" - Plain"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Plain")));

    // A link of another host opens nothing; one of the portal opens with its query.
    UrlCatcher browserWeb;
    pagina->OpenLink(QUrl(QStringLiteral("https://elsewhere.example/x")));
    EXPECT_TRUE(browserWeb.urls.isEmpty());
    pagina->OpenLink(QUrl(server.base() + QStringLiteral("/news/1")));
    ASSERT_EQ(browserWeb.urls.size(), 1);
    EXPECT_EQ(browserWeb.urls.at(0).path(), QStringLiteral("/news/1"));
    // The link passed in has no query, so "app" must have been added on the way to the browser.
    EXPECT_TRUE(QUrlQuery(browserWeb.urls.at(0)).hasQueryItem(QStringLiteral("app")));
}

TEST_F(StartPage, todays_date_downloads_nothing_and_the_marker_lasts_until_a_channel)
{
    impostazioni.DateLastChannelsUpdate = CDate::Oggi();
    Apri();
    ASSERT_TRUE(pagina->GetTimerAggiornamenti());
    EXPECT_FALSE(pagina->GetTimerAggiornamenti()->isActive());
    // The date is weighed when a page opens, so the old page is dropped and a new one is built
    // after the change.
    pagina.reset();

    // Another day: the download is due 4 s after the page opens.
    impostazioni.DateLastChannelsUpdate = QStringLiteral("20200101");
    LoopbackServer::Answer trattenuta;
    trattenuta.body = Canale(1);
    // Held answers keep the download open between request and reply, which gives time to look at
    // the marker.
    trattenuta.hold = true;
    server.setAnswer(QStringLiteral("/portal/channel/news"), trattenuta);
    server.setAnswer(QStringLiteral("/portal/channel/highlights"), trattenuta);
    Apri();
    QTimer *timer = pagina->GetTimerAggiornamenti();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 4000);
    EXPECT_EQ(server.countFor(QStringLiteral("/portal/channel/news")), 0);

    // From the start of the download to its first channel.
    QSignalSpy news(portale.get(), &KorvelPortal::newsUpdated);
    // Shortens the wait of 4 s but still starts the download through the timer's own timeout.
    timer->setInterval(0);
    timer->start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server.countFor(QStringLiteral("/portal/channel/highlights")) == 1; }, 5000));
    EXPECT_TRUE(log.contains(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS)));
    QSettings suDisco(log.fileName(), QSettings::IniFormat);
    EXPECT_TRUE(suDisco.contains(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS)));
    // The date moves when a channel arrives, not when it is requested, so a download cut short is
    // due again.
    EXPECT_EQ(impostazioni.DateLastChannelsUpdate, QStringLiteral("20200101"));
    server.releaseHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return news.count() > 0; }, 5000));
    EXPECT_FALSE(log.contains(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS)));
    EXPECT_EQ(impostazioni.DateLastChannelsUpdate, CDate::Oggi());
}

TEST_F(StartPage, a_failed_download_keeps_the_marker_and_the_date)
{
    Risposta(QStringLiteral("/portal/channel/news"), "no", 500);
    Risposta(QStringLiteral("/portal/channel/highlights"), "no", 500);
    // Gives the page three saved items to show at opening, before any request is made.
    ASSERT_TRUE(portale->saveData(QStringLiteral("news"), Canale(3)));
    impostazioni.DateLastChannelsUpdate = QStringLiteral("20200101");
    Apri();
    auto *browser = Figlio<QTextBrowser>("newsTextBrowser");
    EXPECT_EQ(Ancore(browser).size(), 3);
    QSignalSpy news(portale.get(), &KorvelPortal::newsUpdated);
    QSignalSpy highlights(portale.get(), &KorvelPortal::highlightsUpdated);
    pagina->AvviaAggiornamenti();
    // Both signals come after an error too: they mark the end of an attempt, not its success.
    ASSERT_TRUE(QTest::qWaitFor([&] { return news.count() && highlights.count(); }, 5000));
    EXPECT_TRUE(log.contains(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS)));
    EXPECT_EQ(impostazioni.DateLastChannelsUpdate, QStringLiteral("20200101"));
    EXPECT_EQ(Ancore(browser).size(), 3);

    // A language change tries again.
    Risposta(QStringLiteral("/portal/channel/news"), Canale(2));
    QEvent cambio(QEvent::LanguageChange);
    QApplication::sendEvent(pagina.get(), &cambio);
    // The same spy has already counted the failed attempt, so the second signal belongs to this
    // one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return news.count() == 2; }, 5000));
    EXPECT_EQ(Ancore(browser).size(), 2);
    // The highlights path still answers 500, so one good channel is enough to remove the marker
    // and set the date.
    EXPECT_FALSE(log.contains(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS)));
    EXPECT_EQ(impostazioni.DateLastChannelsUpdate, CDate::Oggi());
}
