/*
 * Drives the help functions through callbacks that can be swapped: the fixture installs a portal
 * that appends its arguments to vectors, and a test asks for help and then reads what arrived. The
 * file type in a request comes from the active document, found through the window manager
 * registered in ToolMgr. The shortcut page is checked as an HTML string, then under a translator,
 * then inside a widget made by a viewer factory. Portal, window manager, translator and factory
 * are program-wide, so the code that sets one must also take it back before the objects behind it
 * die.
 */
#include "base/services/korhelp.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/ihelppageviewer.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Richiesta
{
    QString topic;
    QString hds;
    QString dtp;
};

// Records what help asks of the portal.
class HelpTest : public ::testing::Test
{
protected:
    HelpTest() { Registra(); }
    // The program-wide tools put the real portal in place: record again after them.
    void Registra()
    {
        HelpPortale portale;
        // The strings are copied into the vector, so the checks can run after the document or the
        // tools they came from are gone.
        portale.showHelpTopic = [this](const QString &t, const QString &h, const QString &d) {
            richieste.push_back({t, h, d});
            return true;
        };
        portale.ApriUrl = [this](int tipo) {
            link.push_back(tipo);
            return true;
        };
        SetHelpPortale(portale);
    }
    // The callbacks hold a pointer to this fixture; an empty portal drops them before the vectors
    // they write to are destroyed.
    ~HelpTest() override { SetHelpPortale(HelpPortale()); }

    std::vector<Richiesta> richieste;
    std::vector<int> link;
};

// Stands in for the main window's window manager.
class FinestreFinte : public QObject
{
    Q_OBJECT

public:
    KorCartella *attiva = nullptr;
    // ToolMgr receives the manager as a plain QObject, so this method is reached by name through
    // Qt's meta-object system. It needs Q_INVOKABLE and exactly this name.
    Q_INVOKABLE KorCartella *currentKorCartella() const { return attiva; }
};

TEST_F(HelpTest, TopicWithoutWindowSendsNoFileType)
{
    // The portal takes this request and the result is still 0, the same as with no portal at all,
    // so the return value does not tell whether anything was sent.
    EXPECT_EQ(ApriHelpTopic(QStringLiteral("AppMsg::ERR_FILENONVALIDO")), 0);
    // A manager that cannot name its document counts as none.
    QObject senzaMetodo;
    ToolMgr::SetWindowManager(&senzaMetodo);
    ApriHelpTopic(QStringLiteral("second"));
    ToolMgr::SetWindowManager(nullptr);

    // Fatal on purpose: the lines below index the vector and need both requests.
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_EQ(richieste[0].topic, QStringLiteral("AppMsg::ERR_FILENONVALIDO"));
    EXPECT_EQ(richieste[0].hds, QString());
    EXPECT_EQ(richieste[0].dtp, QString());
    EXPECT_EQ(richieste[1].dtp, QString());
}

TEST_F(HelpTest, TopicCarriesTheActiveDocumentsFileType)
{
    KorCartMgr mgr;
    DocumentoProva::Registra();
    KorCartella *documento =
        mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(DocumentoProva::kTipo), false);
    ASSERT_NE(documento, nullptr);
    FinestreFinte finestre;
    ToolMgr::SetWindowManager(&finestre);
    // The manager is in place but its attiva is still null, so this request must go out with an
    // empty file type.
    ApriHelpTopic(QStringLiteral("none active"));
    finestre.attiva = documento;
    ApriHelpTopic(QStringLiteral("active"));
    // finestre is a local object, so ToolMgr has to forget it before the test ends.
    ToolMgr::SetWindowManager(nullptr);
    mgr.RilasciaCartella(documento, false);

    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_EQ(richieste[0].dtp, QString());
    EXPECT_EQ(richieste[1].dtp, QStringLiteral("900.100"));
}

TEST_F(HelpTest, ManualOpensLinkKindTwo)
{
    ApriManuale();
    EXPECT_EQ(link, std::vector<int>{2});
}

TEST(Help, WithoutPortalNothingIsSent)
{
    SetHelpPortale(HelpPortale());
    EXPECT_EQ(ApriHelpTopic(QStringLiteral("x")), 0);
    ApriManuale();
}

TEST(Help, ComposedHelpIdKeepsItsParts)
{
    EXPECT_EQ(ComponiHelpId(QStringLiteral(" ch.example.app "), QStringLiteral("Err 1")),
              QStringLiteral(" ch.example.app ::Err 1"));
    // Chained arg() calls would fail here: "%1::%2" would become "%2::%2" and then "%1::%1". The
    // parts must go in exactly as given, just as the spaces above are kept.
    EXPECT_EQ(ComponiHelpId(QStringLiteral("%2"), QStringLiteral("%1")), QStringLiteral("%2::%1"));
}

TEST_F(HelpTest, MessageListHelpOpensTheTopic)
{
    Pr2App::CreaOggettiProgramma();
    Registra();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    ASSERT_NE(messaggi, nullptr);
    messaggi->SetFunzioneBeep([] {});
    messaggi->AggiungiMsgCartella(AppMsg(AppMsg::ERR_FILENONVALIDO));
    messaggi->GetHelpOnMessage(0);
    // From here on messaggi is not used again; the checks read the fixture's own record.
    Pr2App::RilasciaOggettiProgramma();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].topic, QStringLiteral("AppMsg::ERR_FILENONVALIDO"));
}

TEST(Help, ShortcutPageHasSixSectionsAndSeventyFourKeys)
{
    const QString pagina = ComponiPaginaShortcut();
    EXPECT_EQ(pagina.count(QStringLiteral("<tr class=\"header\">")), 6);
    // The plain "<tr>" does not match the header rows with their class attribute, so the counts
    // add up: 6 headers and 74 keys make the 80 closing tags below.
    EXPECT_EQ(pagina.count(QStringLiteral("<tr>")), 74);
    EXPECT_EQ(pagina.count(QStringLiteral("</tr>")), 80);
    EXPECT_TRUE(
        pagina.startsWith(QStringLiteral("<html>\n<head>\n<title>Short-cut Keys</title>\n")));
    EXPECT_TRUE(pagina.endsWith(QStringLiteral("</table>\n</body>\n</html>\n")));
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<tr>\n<td class=\"keysequence\">Shift+F9</td>\n<td>Perform "
                                       "global recheck.</td>\n</tr>\n")));
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<td class=\"keysequence\">Ctrl+Enter, Ctrl+Return</td>\n"
                                       "<td>Add one row below position of cursor.</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"keysequence\">Alt Left click</td>")));
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<td class=\"keysequence\">. (Full stop/Period)</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(
        "<tr class=\"header\">\n<td>Multimedia keyboard</td>\n<td>Is performed by</td>\n")));
}

// Translates every text of the page's context into markup-like text.
class TraduttoreOstile : public QTranslator
{
public:
    // A QTranslator that has loaded no file counts as empty; this one carries its texts in code
    // and has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context,
                      const char *sourceText,
                      const char * = nullptr,
                      int = -1) const override
    {
        // A null string tells QCoreApplication to go on to the next translator and in the end to
        // the source text, so other contexts and texts stay as they are.
        if (qstrcmp(context, "HelpShortcuts") != 0)
            return QString();
        if (qstrcmp(sourceText, "Double click") == 0)
            return QStringLiteral("Ctrl+<");
        if (qstrcmp(sourceText, "Next table.") == 0)
            return QStringLiteral("<b>Next</b> & table");
        return QString();
    }
};

TEST(Help, ShortcutPageFollowsTheLanguageAndEscapesItsTexts)
{
    TraduttoreOstile traduttore;
    QCoreApplication::installTranslator(&traduttore);
    const QString pagina = ComponiPaginaShortcut();
    // The page is already composed, so the translator can go before the checks, and a failing
    // check cannot leave it installed.
    QCoreApplication::removeTranslator(&traduttore);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"keysequence\">Ctrl+&lt;</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>&lt;b&gt;Next&lt;/b&gt; &amp; table</td>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<b>")));
}

// A viewer of the tests: a plain widget that keeps the page it was given.
class ViewerFinto : public QWidget, public IHelpPageViewer
{
public:
    using QWidget::QWidget;
    QWidget *GetWidget() override { return this; }
    void setHtml(const QString &html) override
    {
        pagina = html;
        // Counts the calls, which shows that a reused viewer gets its page set again.
        ++impostazioni;
    }
    QString pagina;
    int impostazioni = 0;
};

TEST(Help, ShortcutPageReusesTheOneViewer)
{
    int creati = 0;
    // The factory refers to the local creati, so it is reset before this test returns.
    IHelpPageViewer::SetFabbrica([&creati](QWidget *parent) {
        ++creati;
        return new ViewerFinto(parent);
    });
    {
        // The inner block ends the parent's life, and the viewer, being its child, is deleted with
        // it.
        QWidget principale;
        ApriPaginaShortcut(&principale);
        ApriPaginaShortcut(&principale);
        const QList<ViewerFinto *> viewer = principale.findChildren<ViewerFinto *>();
        ASSERT_EQ(viewer.size(), 1);
        EXPECT_EQ(creati, 1);
        // One viewer but two settings: the second request makes no widget, yet fills the page
        // anew.
        EXPECT_EQ(viewer.front()->impostazioni, 2);
        EXPECT_EQ(viewer.front()->pagina, ComponiPaginaShortcut());
        EXPECT_EQ(viewer.front()->windowTitle(), QStringLiteral("Short-cut Keys"));
        // The parent is not shown, so a child of it would not count as visible; isHidden tells
        // just whether the viewer itself was asked to show.
        EXPECT_FALSE(viewer.front()->isHidden());
    }
    // The viewer died with its parent: the next request makes a new one.
    QWidget altra;
    ApriPaginaShortcut(&altra);
    EXPECT_EQ(creati, 2);
    EXPECT_EQ(altra.findChildren<ViewerFinto *>().size(), 1);
    IHelpPageViewer::SetFabbrica(nullptr);
    ApriPaginaShortcut(&altra); // the kept viewer still serves
    EXPECT_EQ(creati, 2);
}

} // namespace

#include "korhelp_test.moc"
