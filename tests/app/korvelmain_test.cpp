#include "app/korvelmain.h"

#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Esito
{
    int codice = -1;
    QString errori;
};

// The program in a clean environment: no display, its own XDG folders.
class KorvelProcesso : public ::testing::Test
{
protected:
    KorvelProcesso()
        : cartella(QDir::currentPath() + QStringLiteral("/korvelmain-XXXXXX"))
    {}

    Esito Avvia(const char *programma, const QStringList &argomenti)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char *nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QLatin1String(nome));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), Cartella("config"));
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), Cartella("data"));
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), Cartella("cache"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), Cartella("runtime"));
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QString::fromUtf8(programma), argomenti);
        Esito esito;
        if (!processo.waitForFinished(60000)) {
            processo.kill();
            processo.waitForFinished();
            return esito;
        }
        if (processo.exitStatus() == QProcess::NormalExit)
            esito.codice = processo.exitCode();
        esito.errori = QString::fromLocal8Bit(processo.readAllStandardError());
        return esito;
    }

    QString Cartella(const char *nome)
    {
        const QString percorso = cartella.filePath(QLatin1String(nome));
        QDir().mkpath(percorso);
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return percorso;
    }

    // Keys of the program settings of every settings file the run left.
    QStringList ChiaviGenerali()
    {
        QStringList chiavi;
        QDirIterator it(Cartella("config"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QSettings file(it.next(), QSettings::IniFormat);
            for (const QString &chiave : file.allKeys()) {
                if (chiave.contains(QStringLiteral("/General/"))
                    || chiave.contains(QStringLiteral("/RecentFileList/"))
                    || chiave.contains(QStringLiteral("/FavoriteFileList/")))
                    chiavi.append(chiave);
            }
        }
        return chiavi;
    }

    QTemporaryDir cartella;
};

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
