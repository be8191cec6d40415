/*
 * Runs the main window against services that the fixture puts into ToolMgr, which holds them for
 * the whole process. One test follows a document from a file-open event sent to the application,
 * through its window, to its release. The other destroys the window and reads the settings it has
 * written. The services have to be installed before the window is built and stay until it is gone.
 */
#include "ui/kor80.h"

#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"
#include "ui/kdwindowmangager.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Kor80Test : public ::testing::Test
{
protected:
    Kor80Test()
        : cartella(QDir::currentPath() + QStringLiteral("/kor80-XXXXXX"))
    {
        messaggi.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&messaggi);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetCartMgr(&mgr);
    }
    ~Kor80Test() override
    {
        ToolMgr::SetCartMgr(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
    }

    QTemporaryDir cartella;
    MsgMgr messaggi;
    ImpostazioniBase impostazioni;
    KorCartMgr mgr;
};

TEST_F(Kor80Test, file_open_requests_of_the_application_open_documents_once)
{
    const QString documento = cartella.filePath(QStringLiteral("aperto.ac2"));
    ASSERT_TRUE(DocumentoProva::Scrivi(mgr, documento));
    kor80 finestra;
    // The window manager is registered by initMainWindow, not by the constructor.
    EXPECT_EQ(ToolMgr::GetWindowManager(), nullptr);
    finestra.initMainWindow();
    EXPECT_EQ(ToolMgr::GetWindowManager(), finestra.GetWindowManager());

    for (int volta = 0; volta < 2; ++volta) {
        QFileOpenEvent richiesta(documento);
        EXPECT_TRUE(QCoreApplication::sendEvent(qApp, &richiesta));
    }
    ASSERT_EQ(finestra.GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(finestra.GetMdiArea()->subWindowList().first()->windowTitle(), documento);
    ASSERT_EQ(mgr.GetNumeroCartelle(), 1);
    KorCartella *aperta = mgr.GetCartella(0);
    EXPECT_EQ(finestra.GetWindowManager()->currentKorWindow(),
              finestra.GetWindowManager()->GetKorWindow(aperta));

    // The second request handed back its extra use: one release closes it.
    mgr.RilasciaCartella(aperta, false);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    // The document's window is deleted later, through the event queue. No event loop runs here, so
    // those events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra.GetMdiArea()->subWindowList().isEmpty());
}

TEST_F(Kor80Test, destroying_the_window_writes_the_settings_with_its_splitter)
{
    const QString gruppo = ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GENERALE);
    // Values left by an earlier run would make the later check pass for nothing.
    QSettings().remove(gruppo);
    {
        kor80 finestra;
        finestra.initMainWindow();
        finestra.resize(800, 600);
        finestra.show();
        EXPECT_FALSE(QSettings().contains(gruppo + QStringLiteral("/ProgramVersionStarted")));
    }
    // The window has gone out of scope, so its destructor has stored one size for each of the two
    // splitter parts.
    EXPECT_EQ(impostazioni.MainWindowSplitter.size(), 2);
    QSettings scritte;
    EXPECT_TRUE(scritte.contains(gruppo + QStringLiteral("/ProgramVersionStarted")));
    EXPECT_EQ(ToolMgr::GetWindowManager(), nullptr);
}

} // namespace
