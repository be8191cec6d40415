/*
 * Runs the one process-wide HttpServer against a real settings file and real sockets. Each
 * ServerWeb test starts with neither instance nor file, writes whatever settings it needs, and
 * then calls Instance(), which reads the file and fills in or upgrades its keys; settings written
 * after that call would come too late. The tests then walk the listener through Start, Stop and
 * Terminate and watch what is reported through the tools registered in ToolMgr. Instance, file,
 * handler factory and ToolMgr pointers are shared by the whole process, so whoever changes one has
 * to put it back.
 */
#include "base/httpserver/httpserver.h"

#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"

#include <QFile>
#include <QSettings>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

class ServerWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The instance goes before the file: a QSettings writes its pending changes when it is
        // destroyed, so the reverse order could bring the file back. Deleting null does nothing
        // when no server exists.
        delete HttpServer::Esistente();
        QFile::remove(HttpServer::PercorsoFileImpostazioni());
        // ToolMgr is given the address of a fixture member, so the previous manager is kept and
        // restored before the fixture dies.
        m_prima = ToolMgr::GetMsgMgr();
        ToolMgr::SetMsgMgr(&messaggi);
    }
    void TearDown() override
    {
        HttpServer::TerminateInstance();
        delete HttpServer::Esistente();
        QFile::remove(HttpServer::PercorsoFileImpostazioni());
        // Restored last, so that anything reported while the server shuts down still reaches a
        // live MsgMgr.
        ToolMgr::SetMsgMgr(m_prima);
    }

    static void Scrivi(const QList<QPair<QString, QVariant>> &valori)
    {
        // The local QSettings is flushed to disk by its destructor, so the file is complete when
        // this returns. In INI format a key without a group, such as port, lands under [General].
        QSettings file(HttpServer::PercorsoFileImpostazioni(), QSettings::IniFormat);
        for (const auto &v : valori)
            file.setValue(v.first, v.second);
    }
    // The first call after Scrivi creates the server, and with it loads and upgrades the file.
    static QSettings *Letto() { return HttpServer::Instance()->Settings(); }

    MsgMgr messaggi;

private:
    MsgMgr *m_prima = nullptr;
};

TEST_F(ServerWeb, without_a_file_the_defaults_are_written_under_general)
{
    EXPECT_EQ(HttpServer::Esistente(), nullptr);
    HttpServer::TerminateInstance();
    EXPECT_EQ(HttpServer::Esistente(), nullptr) << "TerminateInstance must not create the server";

    HttpServer::Instance();
    QFile file(HttpServer::PercorsoFileImpostazioni());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(testo.startsWith(QLatin1String("[General]\n"))) << testo.toStdString();
    // This position is the border between the two sections: a default found after 0 and before it
    // must belong to [General].
    const int korvel = testo.indexOf(QLatin1String("[Korvel]\nparamVersion=1.0"));
    EXPECT_GT(korvel, 0) << testo.toStdString();
    for (const char *riga : {"port=8081",
                             "host=127.0.0.1",
                             "minThreads=1",
                             "maxThreads=20",
                             "cleanupInterval=1000",
                             "readTimeout=60000",
                             "maxRequestSize=1000000",
                             "maxMultiPartSize=1000000"}) {
        // The added line feed makes the value match to its end; port=8081 would otherwise also be
        // found in port=80810.
        const int dove = testo.indexOf(QLatin1String(riga) + QLatin1Char('\n'));
        EXPECT_GT(dove, 0) << riga;
        EXPECT_LT(dove, korvel) << riga;
    }
}

// One settings file as written and the values expected once the server has loaded it. A null
// version leaves the key out, while "" writes an empty value; both count as below 1.0.
struct CasoVersione
{
    const char *paramVersion; // null: no key
    int maxThreads;
    int maxRequestSize;
    int maxThreadsDopo;
    int maxRequestSizeDopo;
    const char *versioneDopo;
};

TEST_F(ServerWeb, files_below_version_one_are_upgraded_once)
{
    const CasoVersione casi[] = {
        {nullptr, 10, 500, 20, 1000000, "1.0"},
        {"1.0", 10, 500, 10, 500, "1.0"},
        {"0.9", 10, 999999, 20, 1000000, "1.0"},
        {"1.0.0.1", 10, 500, 10, 500, "1.0.0.1"},
        {"", 30, 2000000, 30, 2000000, "1.0"},
    };
    for (const CasoVersione &c : casi) {
        SCOPED_TRACE(c.paramVersion ? c.paramVersion : "(none)");
        // Repeats the cleanup of SetUp, since a surviving instance would answer with the settings
        // of the previous case.
        delete HttpServer::Esistente();
        QFile::remove(HttpServer::PercorsoFileImpostazioni());
        Scrivi({{QStringLiteral("maxThreads"), c.maxThreads},
                {QStringLiteral("maxRequestSize"), c.maxRequestSize},
                {QStringLiteral("port"), 9999}});
        if (c.paramVersion)
            Scrivi({{QStringLiteral("Korvel/paramVersion"), QString::fromLatin1(c.paramVersion)}});
        QSettings *s = Letto();
        EXPECT_EQ(s->value(QStringLiteral("maxThreads")).toInt(), c.maxThreadsDopo);
        EXPECT_EQ(s->value(QStringLiteral("maxRequestSize")).toInt(), c.maxRequestSizeDopo);
        EXPECT_EQ(s->value(QStringLiteral("Korvel/paramVersion")).toString(),
                  QLatin1String(c.versioneDopo));
        // Present keys keep their values; missing ones get their defaults.
        EXPECT_EQ(s->value(QStringLiteral("port")).toInt(), 9999);
        EXPECT_EQ(s->value(QStringLiteral("readTimeout")).toInt(), 60000);
    }
}

TEST_F(ServerWeb, a_port_in_use_gives_the_message_and_start_fails)
{
    QTcpServer occupante;
    // With no port given the system picks a free one, which is read back below and is certain to
    // be taken when the server tries it.
    ASSERT_TRUE(occupante.listen(QHostAddress::LocalHost));
    Scrivi({{QStringLiteral("port"), occupante.serverPort()}});
    HttpServer *server = HttpServer::Instance();
    EXPECT_FALSE(server->Start());
    EXPECT_FALSE(server->IsListening());
    const QString testo = messaggi.GetTestoMessaggi();
    EXPECT_TRUE(
        testo.contains(QStringLiteral("Could not start web server on host 127.0.0.1, port %1: ")
                           .arg(occupante.serverPort())))
        << testo.toStdString();
    // The listener is kept and listens once the port is free.
    occupante.close();
    EXPECT_TRUE(server->Start());
}

TEST_F(ServerWeb, stop_keeps_the_listener_terminate_forgets_it)
{
    // Port 0 asks the system for a free port, so the test cannot collide with another process.
    Scrivi({{QStringLiteral("port"), 0}});
    int creati = 0;
    // The factory refers to the local counter, so it is replaced by an empty one at the end; a
    // handler created later would otherwise write to a variable that is gone.
    HttpServer::SetFabbricaGestore([&creati](QObject *parent) {
        ++creati;
        return new HttpRequestHandler(parent);
    });
    HttpServer *server = HttpServer::Instance();
    EXPECT_EQ(server->Listener(), nullptr);
    ASSERT_TRUE(server->Start());
    HttpListener *primo = server->Listener();
    EXPECT_TRUE(server->Start());
    EXPECT_EQ(server->Listener(), primo);
    server->Stop();
    EXPECT_FALSE(server->IsListening());
    EXPECT_EQ(server->Listener(), primo);
    EXPECT_TRUE(server->Start());
    EXPECT_EQ(server->Listener(), primo);
    // Three Start calls have made one handler, because Stop keeps the listener. After Terminate
    // the next Start builds a new one and the count becomes 2.
    EXPECT_EQ(creati, 1);
    server->Terminate();
    EXPECT_EQ(server->Listener(), nullptr);
    EXPECT_FALSE(server->IsListening());
    server->Terminate();
    EXPECT_TRUE(server->Start());
    EXPECT_EQ(creati, 2);
    HttpServer::SetFabbricaGestore({});
}

TEST_F(ServerWeb, start_and_stop_announce_only_a_change_for_developers)
{
    Scrivi({{QStringLiteral("port"), 0}});
    ImpostazioniBase impostazioni;
    impostazioni.EnableDeveloperOptions = true;
    WaitTool attesa;
    ImpostazioniBase *primeImpostazioni = ToolMgr::GetImpostazioniBase();
    WaitTool *primaAttesa = ToolMgr::GetWaitTool();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    ToolMgr::SetWaitTool(&attesa);
    QStringList annunci;
    QObject::connect(
        &attesa, &WaitTool::finished, [&annunci](const QString &testo) { annunci << testo; });

    HttpServer *server = HttpServer::Instance();
    ASSERT_TRUE(server->Start());
    // Read while the server listens: the setting is 0, and the expected announcement contains the
    // real port.
    const quint16 porta = server->Listener()->serverPort();
    EXPECT_TRUE(server->Start());
    server->Stop();
    server->Stop();
    server->Terminate();
    // Two Starts, two Stops and a Terminate give two announcements, one for each real change of
    // state.
    EXPECT_EQ(annunci,
              (QStringList{QStringLiteral("Web server listening on 127.0.0.1:%1").arg(porta),
                           QStringLiteral("Web server closed")}));
    // ToolMgr still points at two locals here, so the earlier tools go back before those leave
    // scope.
    ToolMgr::SetWaitTool(primaAttesa);
    ToolMgr::SetImpostazioniBase(primeImpostazioni);
}

TEST(ServerWebVersione, names_boost_beast_and_its_version)
{
    EXPECT_EQ(HttpServer::NomeLibreria(), QStringLiteral("Boost.Beast"));
    bool ok = false;
    // toInt needs the whole string to be a number; a dotted version such as 1.2 would give 0 and a
    // false ok.
    EXPECT_GT(HttpServer::QtWebAppVersion().toInt(&ok), 0);
    EXPECT_TRUE(ok);
}

} // namespace
