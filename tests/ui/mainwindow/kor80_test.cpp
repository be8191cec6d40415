/*
 * Drives a real kor80 window in-process through Qt events, signals and direct calls, and checks
 * what it leaves in the shared services. The fixture installs its own settings in ToolMgr before a
 * test builds a window and takes them out afterwards. Construction and initMainWindow are separate
 * steps: the window manager is registered by the second, the dialog services are already in place
 * after the first. Several tests put the window in an inner block, because what they check happens
 * in its destructor.
 */
#include "ui/mainwindow/kor80.h"

#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/viewers/dlghelppageviewer.h"
#include "ui/docwindow/kdwindowmangager.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Kor80Test : public ::testing::Test
{
protected:
    Kor80Test()
        : cartella(QDir::currentPath() + QStringLiteral("/kor80-XXXXXX"))
    {
        // Must come before a test constructs its kor80, which reads and writes settings through
        // ToolMgr.
        ToolMgr::SetImpostazioniBase(&impostazioni);
    }
    ~Kor80Test() override
    {
        // The settings are a member of this fixture and die with it, so ToolMgr must not keep
        // their address.
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    QTemporaryDir cartella;
    korvel::StrumentiProgramma<> strumenti;
    MsgMgr &messaggi = strumenti.msgMgr;
    KorCartMgr &mgr = strumenti.mgr;
    ImpostazioniBase impostazioni;
};

TEST_F(Kor80Test, file_open_requests_of_the_application_open_documents_once)
{
    const QString documento = cartella.filePath(QStringLiteral("aperto.ac2"));
    ASSERT_TRUE(DocumentoProva::Scrivi(mgr, documento));
    kor80 finestra;
    EXPECT_EQ(ToolMgr::GetWindowManager(), nullptr);
    finestra.initMainWindow();
    EXPECT_EQ(ToolMgr::GetWindowManager(), finestra.GetWindowManager());

    // The same file is requested twice. The second request must find the open document and
    // activate it, so one sub-window and one document are expected, not two.
    for (int volta = 0; volta < 2; ++volta) {
        QFileOpenEvent richiesta(documento);
        EXPECT_TRUE(QCoreApplication::sendEvent(qApp, &richiesta));
    }
    ASSERT_EQ(finestra.GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(finestra.GetMdiArea()->subWindowList().first()->windowTitle(),
              QStringLiteral("aperto.ac2"));
    ASSERT_EQ(mgr.GetNumeroCartelle(), 1);
    KorCartella *aperta = mgr.GetCartella(0);
    EXPECT_EQ(finestra.GetWindowManager()->currentKorWindow(),
              finestra.GetWindowManager()->GetKorWindow(aperta));

    // Both requests handed back their uses: closing the window closes the document.
    EXPECT_EQ(aperta->GetRef(), 1);
    finestra.GetMdiArea()->subWindowList().first()->close();
    // No event loop is running here, so the deletion that close() posts is delivered by hand.
    // Without it the sub-window would still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra.GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

TEST_F(Kor80Test, destroying_the_window_writes_the_settings_with_its_splitter)
{
    const QString gruppo = ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GENERALE);
    // Clears keys left by earlier runs; otherwise the check that nothing is written while the
    // window lives could fail on old data.
    QSettings().remove(gruppo);
    {
        kor80 finestra;
        finestra.initMainWindow();
        finestra.resize(800, 600);
        finestra.show();
        EXPECT_FALSE(QSettings().contains(gruppo + QStringLiteral("/ProgramVersionStarted")));
    }
    // One size for each of the two panes, stored by the destructor.
    EXPECT_EQ(impostazioni.MainWindowSplitter.size(), 2);
    QSettings scritte;
    EXPECT_TRUE(scritte.contains(gruppo + QStringLiteral("/ProgramVersionStarted")));
    EXPECT_EQ(ToolMgr::GetWindowManager(), nullptr);
}

TEST_F(Kor80Test, help_links_and_the_shortcut_page)
{
    std::vector<QStringList> richieste;
    HelpPortale portale;
    portale.showHelpTopic = [&](const QString &t, const QString &h, const QString &d) {
        // Keeps topic, second argument and document type in call order, so the two requests can be
        // compared by index.
        richieste.push_back({t, h, d});
        return true;
    };
    SetHelpPortale(portale);
    const QString documento = cartella.filePath(QStringLiteral("aiuto.ac2"));
    ASSERT_TRUE(DocumentoProva::Scrivi(mgr, documento));
    {
        kor80 finestra;
        finestra.initMainWindow();
        QTextBrowser *pane = finestra.findChild<QTextBrowser *>();
        ASSERT_NE(pane, nullptr);
        // Sent before a document is open, so the third argument is expected to be empty. The later
        // request, with the document open, carries "900.100".
        emit pane->anchorClicked(QUrl(QStringLiteral("Pane_Topic")));
        ASSERT_TRUE(finestra.open(documento));
        finestra.openTopicHelp(QUrl(QStringLiteral("Topic")));

        finestra.openShortcutHelp();
        // A second request must reuse the viewer and its text: one child dialog, and the sentence
        // found once.
        finestra.openShortcutHelp();
        const QList<DlgHelpPageViewer *> viewer = finestra.findChildren<DlgHelpPageViewer *>();
        ASSERT_EQ(viewer.size(), 1);
        EXPECT_TRUE(viewer.front()->isVisible());
        EXPECT_EQ(viewer.front()->windowTitle(), QStringLiteral("Short-cut Keys"));
        const QString testo = viewer.front()->GetTextEdit()->toPlainText();
        EXPECT_EQ(testo.count(QStringLiteral("Perform global recheck.")), 1);
    }
    // The document went with its window.
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    // The installed callback refers to locals of this test, so an empty portal replaces it before
    // they go.
    SetHelpPortale(HelpPortale());
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_EQ(richieste[0], (QStringList{QStringLiteral("Pane_Topic"), QString(), QString()}));
    EXPECT_EQ(richieste[1],
              (QStringList{QStringLiteral("Topic"), QString(), QStringLiteral("900.100")}));
}

} // namespace

namespace {

TEST_F(Kor80Test, the_window_answers_the_dialogs_while_it_lives)
{
    // The window puts its own dialogs in place on construction and must give back exactly these on
    // destruction.
    IDialoghi *prima = ToolMgr::GetDialoghi();
    IDialoghiTabelle *tabellePrima = IDialoghiTabelle::Get();
    {
        kor80 finestra;
        EXPECT_NE(dynamic_cast<DialoghiFinestra *>(ToolMgr::GetDialoghi()), nullptr);
        EXPECT_NE(dynamic_cast<DialoghiTabelleFinestra *>(IDialoghiTabelle::Get()), nullptr);
    }
    EXPECT_EQ(ToolMgr::GetDialoghi(), prima);
    EXPECT_EQ(IDialoghiTabelle::Get(), tabellePrima);
}

} // namespace
