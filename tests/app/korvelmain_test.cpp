#include "app/korvelmain.h"

#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/app/processokorvel.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST_F(KorvelProcesso, exiting_command_on_a_missing_file_ends_with_1_and_writes_no_settings)
{
    const Esito esito =
        Avvia(KORVEL_EXE,
              {QStringLiteral("-cmd=file_open"),
               QStringLiteral("-cmd_file=") + cartella.filePath(QStringLiteral("missing.ac2")),
               QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(esito.codice, 1) << esito.errori.toStdString();
    EXPECT_FALSE(esito.errori.contains(QStringLiteral("display")));
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("005: COMMAND ERROR:File not found: ")))
        << esito.errori.toStdString();
    EXPECT_EQ(ChiaviGenerali(), QStringList());
}

TEST_F(KorvelProcesso, exiting_command_on_a_document_ends_with_0_and_writes_no_settings)
{
    const QString documento = cartella.filePath(QStringLiteral("prova.ac2"));
    {
        MsgMgr messaggi;
        KorCartMgr mgr;
        ToolMgr::SetMsgMgr(&messaggi);
        ASSERT_TRUE(DocumentoProva::Scrivi(mgr, documento));
        ToolMgr::SetMsgMgr(nullptr);
    }
    const Esito esito = Avvia(KORVEL_PROVA_EXE,
                              {QStringLiteral("-cmd=file_open"),
                               QStringLiteral("-cmd_file=") + documento,
                               QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(esito.codice, 0) << esito.errori.toStdString();
    EXPECT_EQ(ChiaviGenerali(), QStringList());
}

TEST_F(KorvelProcesso, main_window_without_a_display_ends_with_1)
{
    const Esito esito = Avvia(KORVEL_EXE, {});
    EXPECT_EQ(esito.codice, 1);
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("needs a display")))
        << esito.errori.toStdString();
    EXPECT_EQ(ChiaviGenerali(), QStringList());
}

} // namespace

TEST_F(KorvelProcesso, automation_switches_end_with_1_before_any_window)
{
    for (const char *interruttore : {"-regserver", "/Embedding", "-DUMPIDL"}) {
        const Esito esito = Avvia(KORVEL_EXE, {QLatin1String(interruttore)});
        EXPECT_EQ(esito.codice, 1) << interruttore;
        EXPECT_TRUE(esito.errori.contains(
            QStringLiteral("COM automation is not available on this system")))
            << esito.errori.toStdString();
        EXPECT_FALSE(esito.errori.contains(QStringLiteral("needs a display"))) << interruttore;
        EXPECT_EQ(ChiaviGenerali(), QStringList());
    }
}
