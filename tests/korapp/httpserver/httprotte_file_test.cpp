// The web API's application, JavaScript API file, file server, script,
// web-app data, help and settings routes.
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httplistener.h"
#include "base/httpserver/httpresponse.h"
#include "base/httpserver/httpresponsesink.h"
#include "base/httpserver/httpserver.h"
#include "base/services/idialoghiscript.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "korapp/httpserver/httprequestmapper.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "tests/base/httpserver/clientiprova.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/httpserver/serverprova.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using M = HttpRequestMapperV1;

// Builds a request by hand so that a test can pass it straight to mapper.service, with no socket
// or listener involved. The path must already carry its "/v1" prefix; the fixture's Get adds it,
// and direct callers write it themselves.
HttpRichiestaV1 Richiesta(const QString &percorso,
                          const std::vector<std::pair<QString, QString>> &parametri = {},
                          const QByteArray &metodo = "GET",
                          const QByteArray &corpo = QByteArray())
{
    HttpRichiestaV1 richiesta;
    richiesta.method = metodo;
    richiesta.path = percorso.toUtf8();
    richiesta.body = corpo;
    // A parameter with an empty value is still inserted. The form rows rely on this: {"save", ""}
    // counts as a pressed button because the name is present, whatever its value.
    for (const auto &p : parametri)
        richiesta.parametri.insert(p.first.toUtf8(), p.second.toUtf8());
    return richiesta;
}

// Creates the parent folders first, then truncates and writes the file. Returns false when the
// open fails or fewer bytes than asked are taken; an empty array succeeds, since 0 bytes written
// equals its size. The file is closed on return, so the data is on disk for the request that
// follows.
bool Scrivi(const QString &percorso, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// Every piece a reply hands to its connection.
class SinkRegistra : public HttpResponseSink
{
public:
    // Appends one list entry per call instead of joining the bytes, because the test on piece
    // sizes must see where one call ends and the next begins.
    void Invia(const QByteArray &bytes) override { pezzi.append(bytes); }
    bool IsConnesso() const override { return true; }
    int Versione() const override { return 11; }
    // With the fixed answers of this sink the reply sees a connected client that wants the body as
    // well as the head, so the whole write path runs.
    bool SoloIntestazione() const override { return false; }
    bool KeepAlive() const override { return true; }
    void RispostaFinita(int, bool) override { finita = true; }
    QList<QByteArray> pezzi;
    bool finita = false;
};

// One row of a GET table: the path as it follows "/v1", the expected status and the exact body. A
// file that is found has an empty expected body, because the reply then names the file in its file
// field.
struct Caso
{
    const char *percorso;
    int status;
    QString corpo;
};

// Calls one mapper directly, with the home folder redirected to a temporary one. Members are built
// in the order of their declaration, so amb exists before mapper and is destroyed after it; keep
// that order when adding members.
class HttpFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(casa.isValid());
        www = QDir::cleanPath(Pr2App::GetPath(Pr2App::PATH_WWW_UTENTE));
        ASSERT_TRUE(QDir().mkpath(www));
        // The web folder comes from Pr2App and not from casa, so it does not vanish with the
        // temporary folder. Tests put their files under "t", which is emptied both here and in
        // TearDown in case an earlier run stopped halfway.
        QDir(www + QStringLiteral("/t")).removeRecursively();
        // The home is a subfolder of casa so that tests can create neighbours such as "home2" or
        // "HOME", which lie outside it and are still removed together with casa.
        home = casa.path() + QStringLiteral("/home");
        ASSERT_TRUE(QDir().mkpath(home));
        // The old value has to be read before the next line replaces it, as TearDown puts it back
        // for the tests that follow in the same process.
        vecchiaCasa = qgetenv("HOME");
        qputenv("HOME", home.toUtf8());
        // Stored web-app data outlives a mapper, so it starts empty here; the round-trip test
        // compares the complete list of keys.
        mapper.GetAppDataSettings()->clear();
    }
    void TearDown() override
    {
        qputenv("HOME", vecchiaCasa);
        QDir(www + QStringLiteral("/t")).removeRecursively();
        mapper.GetAppDataSettings()->clear();
    }

    // Returns the reply as the mapper built it. For a served file this gives the status, the
    // headers and the path in r.file, while the content is read later, when
    // HttpRequestMapper::Scrivi writes the reply out.
    HttpRispostaV1 Get(const QString &percorso,
                       const std::vector<std::pair<QString, QString>> &parametri = {})
    {
        return mapper.service(Richiesta(QStringLiteral("/v1") + percorso, parametri));
    }

    journaltest::AmbienteFile amb;
    QTemporaryDir casa;
    QString www;
    QString home;
    QByteArray vecchiaCasa;
    HttpRequestMapperV1 mapper;
};

// The rows go through the checks in turn: an empty name, ".." in the path, a missing file, then a
// folder or a place outside the web folder. t/out.txt has an acceptable name but is a link to
// casa/secret.txt, so it gives 403; t/inner.html is also a link, but its target is
// t/sub/page.html, so it gives 200.
TEST_F(HttpFile, files_are_checked_by_name_then_by_their_real_place)
{
    const QString t = www + QStringLiteral("/t");
    ASSERT_TRUE(Scrivi(t + QStringLiteral("/sub/page.html"), "<p>x</p>"));
    ASSERT_TRUE(Scrivi(casa.path() + QStringLiteral("/secret.txt"), "secret"));
    // A sibling of the web folder whose name only begins like it.
    ASSERT_TRUE(Scrivi(www + QStringLiteral("2/t/near.txt"), "near"));
    ASSERT_TRUE(
        QFile::link(casa.path() + QStringLiteral("/secret.txt"), t + QStringLiteral("/out.txt")));
    // Here the last part of the requested path, secret.txt, is an ordinary file and only the
    // folder above it is a link. A check that looked at the last part alone would let it through.
    ASSERT_TRUE(QFile::link(casa.path(), t + QStringLiteral("/outdir")));
    ASSERT_TRUE(
        QFile::link(t + QStringLiteral("/sub/page.html"), t + QStringLiteral("/inner.html")));

    const QString vietato = QStringLiteral("403 Forbidden path '%1'.");
    // The 403 and 404 texts quote the path as requested under the web folder, not the target of a
    // link, so a refusal does not tell where the link leads.
    const Caso casi[] = {
        {"/files", 400, QStringLiteral("400 Requested filename is empty")},
        {"/files/", 400, QStringLiteral("400 Requested filename is empty")},
        {"/files/a/../b", 403, QStringLiteral("403 Relative paths are forbidden.")},
        {"/files/../WWW2/t/near.txt", 403, QStringLiteral("403 Relative paths are forbidden.")},
        {"/files/t/missing.txt",
         404,
         QStringLiteral("404 File not found: '%1'").arg(t + "/missing.txt")},
        {"/files//etc/hostname", 403, vietato.arg(QStringLiteral("/etc/hostname"))},
        {"/files/t/sub", 403, vietato.arg(t + QStringLiteral("/sub"))},
        {"/files/t/out.txt", 403, vietato.arg(t + QStringLiteral("/out.txt"))},
        {"/files/t/outdir/secret.txt", 403, vietato.arg(t + QStringLiteral("/outdir/secret.txt"))},
        {"/files/t/sub/page.html", 200, QString()},
        {"/files/t/inner.html", 200, QString()},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = Get(QLatin1String(c.percorso));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(QString::fromUtf8(r.body), c.corpo) << c.percorso;
        if (c.status == 200) {
            EXPECT_EQ(r.header("Content-Type"), "text/html; charset=UTF-8") << c.percorso;
            // Both rows with status 200 must name the same file. For inner.html this shows that
            // the reply carries the resolved path and not the link, so the file that was checked
            // is the one that is sent.
            EXPECT_EQ(r.file, QFileInfo(t + QStringLiteral("/sub/page.html")).canonicalFilePath());
        } else {
            // A refused request must leave no path behind in the reply, since the path is what
            // marks a reply as a file to send.
            EXPECT_TRUE(r.file.isEmpty()) << c.percorso;
        }
    }
    // This folder is a sibling of the web folder and not below "t", so TearDown does not reach it.
    QDir(www + QStringLiteral("2")).removeRecursively();
}

TEST_F(HttpFile, a_file_goes_out_after_its_length_in_pieces_of_1024_bytes)
{
    struct Pezzi
    {
        int dimensione;
        QList<int> attesi;
    };
    // The sizes sit on the edges of the 1024-byte piece: 1024 must give one piece with no empty
    // one after it, 2049 gives 1024 + 1024 + 1, and an empty file gives the head alone with a
    // length of 0.
    const Pezzi casi[] = {{1024, {1024}}, {2049, {1024, 1024, 1}}, {0, {}}};
    for (const Pezzi &c : casi) {
        const QString percorso = www + QStringLiteral("/t/f%1.txt").arg(c.dimensione);
        ASSERT_TRUE(Scrivi(percorso, QByteArray(c.dimensione, 'x')));
        const HttpRispostaV1 r = Get(QStringLiteral("/files/t/f%1.txt").arg(c.dimensione));
        ASSERT_EQ(r.status, 200);
        SinkRegistra sink;
        {
            // The inner block destroys the response before the checks, so whatever it still does
            // on destruction has reached the sink by then. The sink is declared outside because
            // the response keeps using it to the end.
            HttpResponse response(&sink);
            HttpRequestMapper::Scrivi(r, response);
        }
        ASSERT_TRUE(sink.finita);
        ASSERT_FALSE(sink.pezzi.isEmpty());
        // The head with the file's size, then each piece as read, unframed.
        const QByteArray testa = sink.pezzi.first();
        EXPECT_TRUE(testa.contains("Content-Length: " + QByteArray::number(c.dimensione) + "\r\n"))
            << testa.constData();
        EXPECT_FALSE(testa.contains("chunked")) << testa.constData();
        QList<int> pezzi;
        // Starts at 1 because entry 0 is the head; the remaining entries are the pieces of the
        // body.
        for (int i = 1; i < sink.pezzi.size(); ++i)
            pezzi.append(sink.pezzi.at(i).size());
        EXPECT_EQ(pezzi, c.attesi) << c.dimensione;
    }
}

// The neighbours of the home folder cover separate mistakes: home2 shares its beginning with home,
// HOME differs from it in case alone, and link.js lies inside but points to a file outside. All
// must be refused with the same message.
TEST_F(HttpFile, scripts_run_from_the_home_folder_only)
{
    // The result shows the input and whether a document was open. With no ac2file parameter
    // Korvel.document must be false in a condition, hence "got in on none".
    const QByteArray script =
        "// @id = web.test\n"
        "// @api = 1.0\n"
        "// @task = export.file\n"
        "function exec(inData) {\n"
        "  return 'got ' + inData + ' on ' + (Korvel.document ? 'doc' : 'none');\n"
        "}\n";
    ASSERT_TRUE(Scrivi(home + QStringLiteral("/s/ok.js"), script));
    ASSERT_TRUE(Scrivi(home + QStringLiteral("/s/bad.js"),
                       "// @id = web.bad\n// @api = 1.0\nfunction exec(i) { throw 'broken'; }\n"));
    ASSERT_TRUE(Scrivi(home + QStringLiteral("2/x.js"), script));
    ASSERT_TRUE(Scrivi(casa.path() + QStringLiteral("/HOME/x.js"), script));
    ASSERT_TRUE(Scrivi(casa.path() + QStringLiteral("/fuori.js"), script));
    ASSERT_TRUE(
        QFile::link(casa.path() + QStringLiteral("/fuori.js"), home + QStringLiteral("/link.js")));

    const QString fuori = QStringLiteral("403 Forbidden path '%1'. The script have to reside under "
                                         "the user document directory '%2'.");
    struct CasoScript
    {
        QString file;
        QString ac2;
        int status;
        QString corpo;
    };
    // The rows also fix the order of the checks. x.JS does not exist, yet it gets the message on
    // its extension, which is compared with regard to case. a.js does not exist either, but with
    // ac2file=missing.ac2 the reply complains about the document, so the document is looked up
    // before the script.
    const CasoScript casi[] = {
        {QStringLiteral("s/ok.js"), QString(), 200, QStringLiteral("got in on none")},
        {QStringLiteral("x.JS"),
         QString(),
         403,
         QStringLiteral("403 Forbidden file extesion 'JS'. Allowed file extentions for scripts are "
                        "'js' or 'rcc'.")},
        {QStringLiteral("../home2/x.js"), QString(), 403, fuori.arg(home + "2/x.js", home)},
        {home + QStringLiteral("2/x.js"), QString(), 403, fuori.arg(home + "2/x.js", home)},
        {casa.path() + QStringLiteral("/HOME/x.js"),
         QString(),
         403,
         fuori.arg(casa.path() + "/HOME/x.js", home)},
        {QStringLiteral("link.js"), QString(), 403, fuori.arg(home + "/link.js", home)},
        {QStringLiteral("a.js"),
         QStringLiteral("missing.ac2"),
         404,
         QStringLiteral("404 File not found: 'missing.ac2'.")},
        {QStringLiteral("a.js"),
         QString(),
         404,
         QStringLiteral("404 File not found: '%1'.").arg(home + "/a.js")},
    };
    for (const CasoScript &c : casi) {
        std::vector<std::pair<QString, QString>> parametri = {{"scriptfile", c.file},
                                                              {"indata", "in"}};
        // The parameter is left out when the row has none, so these rows test its absence and not
        // an empty value.
        if (!c.ac2.isEmpty())
            parametri.push_back({"ac2file", c.ac2});
        const HttpRispostaV1 r = Get(QStringLiteral("/script"), parametri);
        EXPECT_EQ(r.status, c.status) << qPrintable(c.file);
        EXPECT_EQ(QString::fromUtf8(r.body), c.corpo) << qPrintable(c.file);
    }
    // A script that throws gives 400, and the thrown text is passed on in the body, so the caller
    // can see what went wrong.
    const HttpRispostaV1 errore = Get(QStringLiteral("/script"), {{"scriptfile", "s/bad.js"}});
    EXPECT_EQ(errore.status, 400);
    EXPECT_TRUE(errore.body.startsWith("400 Script error: '")) << errore.body.toStdString();
    EXPECT_TRUE(errore.body.contains("broken")) << errore.body.toStdString();

    // Without a scriptfile parameter the route answers with the page for choosing a script instead
    // of an error.
    const HttpRispostaV1 modulo = Get(QStringLiteral("/script"));
    EXPECT_EQ(modulo.status, 200);
    EXPECT_TRUE(modulo.body.contains("<form action=\"/v1/script\" id=\"scriptfileform\""))
        << modulo.body.toStdString();
}

// A script run through the listener adds a message and asks a question:
// the message goes to the list without its box, the question takes the
// answer of a user who cancels, and another request is answered meanwhile.
TEST_F(HttpFile, a_script_run_by_a_request_opens_no_box_and_holds_no_request)
{
    ASSERT_TRUE(Scrivi(home + QStringLiteral("/chiede.js"),
                       "// @id = web.asks\n"
                       "// @api = 1.0\n"
                       "// @task = export.file\n"
                       "function exec(inData) {\n"
                       "  Korvel.application.addMessage('from the script');\n"
                       "  return 'answered ' + Korvel.Ui.showQuestion('Question', 'Go on?');\n"
                       "}\n"));
    // The boxes wait for a user who does not come; one would say yes.
    int scatole = 0;
    // Stands for a box on the screen: it counts itself, then holds its caller for 30 s in a nested
    // event loop while other events go on. That is longer than the 20 s allowed below, so a box
    // that opens shows up in the count and in the duration.
    const auto utente = [&scatole] {
        ++scatole;
        QEventLoop attesa;
        QTimer::singleShot(30000, &attesa, &QEventLoop::quit);
        attesa.exec();
    };
    // Message display is switched on, so a count of zero boxes cannot come from display being off.
    amb.msgMgr.SetMsgDisplay(true);
    amb.msgMgr.SetFunzioneDialogo([&utente](const MsgItem &) {
        utente();
        return false;
    });
    // Answers yes on purpose. The script must report "answered false", the answer of a user who
    // cancels, so that result cannot have come from this dialog.
    struct Domande : IDialoghiScript
    {
        bool ShowQuestion(const QString &, const QString &) override
        {
            utente();
            return true;
        }
        std::function<void()> utente;
    } domande;
    domande.utente = utente;
    IDialoghiScript::Set(&domande);
    // Emptied so that the text found further down must come from this run of the script.
    amb.msgMgr.ClearList();

    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    std::vector<ServerProva::Scambio> scambi = {{"/v1/script?scriptfile=chiede.js"},
                                                {"/v1/docs", 300}};
    // Runs the exchanges together and fills in the reply and the duration of each, which the
    // checks below read from the same vector.
    server.Insieme(scambi);
    // Both hooks refer to locals of this test, so they are taken out as soon as the exchanges are
    // over and before those locals go away.
    IDialoghiScript::Set(nullptr);
    amb.msgMgr.SetFunzioneDialogo(nullptr);

    EXPECT_EQ(scatole, 0);
    EXPECT_EQ(ClientiProva::Stato(scambi[0].risposta), 200) << scambi[0].risposta.toStdString();
    EXPECT_EQ(ClientiProva::Corpo(scambi[0].risposta), "answered false");
    EXPECT_LT(scambi[0].durataMs, 20000);
    EXPECT_EQ(ClientiProva::Stato(scambi[1].risposta), 200) << scambi[1].risposta.toStdString();
    EXPECT_LT(scambi[1].durataMs, 20000);
    QStringList testi;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi())
        testi.append(amb.msgMgr.GetMessaggio(id).testo);
    EXPECT_TRUE(testi.contains(QStringLiteral("from the script"))) << testi.join('|').toStdString();
    amb.msgMgr.ClearList();
}

// A script that allocates at every step is stopped at its time limit like
// an endless loop; the window and the server are free again afterwards.
TEST_F(HttpFile, a_script_that_keeps_allocating_is_stopped_at_its_time_limit)
{
    // Each turn adds a string of 99,999 characters, as joining 100,000 empty slots puts one "x"
    // between neighbours. The time therefore goes into allocation and not into running plain
    // script steps, unlike in gira.js.
    ASSERT_TRUE(Scrivi(home + QStringLiteral("/cresce.js"),
                       "// @id = web.grows\n"
                       "// @api = 1.0\n"
                       "// @task = export.file\n"
                       "// @timeout = 1000\n"
                       "function exec(inData) {\n"
                       "  var a = [];\n"
                       "  while (true) a.push(new Array(100000).join('x'));\n"
                       "}\n"));
    ASSERT_TRUE(Scrivi(home + QStringLiteral("/gira.js"),
                       "// @id = web.spins\n"
                       "// @api = 1.0\n"
                       "// @task = export.file\n"
                       "// @timeout = 1000\n"
                       "function exec(inData) { while (true) {} }\n"));
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    // Both scripts run on the same server, so the second one also shows that stopping the first
    // left the server able to run scripts.
    for (const char *script : {"cresce.js", "gira.js"}) {
        std::vector<ServerProva::Scambio> scambi = {
            {"/v1/script?scriptfile=" + QByteArray(script)}};
        const std::clock_t inizio = std::clock();
        server.Insieme(scambi);
        // std::clock counts the processor time of the whole process, so the work of the script is
        // included whichever thread does it. Dividing by CLOCKS_PER_SEC gives seconds, and the
        // factor 1000 turns them into milliseconds.
        const double processoreMs = 1000.0 * double(std::clock() - inizio) / CLOCKS_PER_SEC;
        EXPECT_EQ(ClientiProva::Stato(scambi[0].risposta), 400) << script;
        EXPECT_TRUE(ClientiProva::Corpo(scambi[0].risposta).startsWith("400 Script error: '"))
            << scambi[0].risposta.toStdString();
        // 1 s of limit; without the check it ran 5 to 10 s. The process's processor time, not
        // the wall clock, which a loaded machine stretches many times over.
        EXPECT_LT(processoreMs, 4000) << script;
    }
    EXPECT_EQ(ClientiProva::Stato(server.Get("/v1/docs")), 200);
}

TEST_F(HttpFile, web_app_data_round_trips_and_is_shown_escaped)
{
    // Holds letters outside ASCII, double quotes and a line end, so a wrong encoding, added
    // escapes or trimming would change the bytes that come back.
    const QByteArray testo = QStringLiteral("Grüße € \"x\"\n").toUtf8();
    HttpRispostaV1 r =
        mapper.service(Richiesta(QStringLiteral("/v1/appdata/k1"), {}, "PUT", testo));
    EXPECT_EQ(r.body, testo);
    EXPECT_EQ(Get(QStringLiteral("/appdata/k1")).body, testo);
    // Path parts after the key do not matter: k1/ignored reads the value of k1.
    EXPECT_EQ(Get(QStringLiteral("/appdata/k1/ignored")).body, testo);
    // Deleting a key that was never stored is not an error; it gives 200 with an empty body.
    r = mapper.service(Richiesta(QStringLiteral("/v1/appdata/none"), {}, "DELETE"));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.isEmpty());

    struct CasoModulo
    {
        std::vector<std::pair<QString, QString>> parametri;
        int status;
        QByteArray location;
        QByteArray corpo;
    };
    // Gives the first row something to remove: saving an empty text deletes the entry, which the
    // check after the loop confirms.
    mapper.GetAppDataSettings()->setValue(QStringLiteral("a"), QStringLiteral("old"));
    // The rows share one store and depend on their order: the first removes "a", the second stores
    // "x y&z#", and the third deletes it again. Ids with a slash or backslash are refused because
    // QSettings treats them as group separators. In the redirect the id is percent-encoded, as its
    // own "#" and "&" would otherwise be read as parts of the address.
    const CasoModulo casi[] = {
        {{{"save", ""}, {"appid", "a"}, {"appdata", ""}}, 303, "/v1/appdata#a", ""},
        {{{"save", ""}, {"appid", "x y&z#"}, {"appdata", "v"}},
         303,
         "/v1/appdata#x%20y%26z%23",
         ""},
        {{{"delete", ""}, {"appid", "x y&z#"}}, 303, "/v1/appdata", ""},
        {{{"save", ""}, {"appid", ""}, {"appdata", "v"}}, 400, "", "400 Application id is empty"},
        {{{"save", ""}, {"appid", "g/k"}, {"appdata", "v"}},
         400,
         "",
         "400 Application id is not valid: 'g/k'"},
        {{{"save", ""}, {"appid", "g\\k"}, {"appdata", "v"}},
         400,
         "",
         "400 Application id is not valid: 'g\\k'"},
    };
    for (const CasoModulo &c : casi) {
        r = Get(QStringLiteral("/appdataform"), c.parametri);
        EXPECT_EQ(r.status, c.status) << c.location.toStdString();
        EXPECT_EQ(r.header("Location"), c.location);
        // Redirect rows leave the expected body empty, which means it is not compared.
        if (!c.corpo.isEmpty()) {
            EXPECT_EQ(r.body, c.corpo);
        }
    }
    EXPECT_FALSE(mapper.GetAppDataSettings()->contains(QStringLiteral("a")));
    // The list must match exactly: k1 is left from the PUT above, and the refused rows have stored
    // nothing.
    EXPECT_TRUE(mapper.GetAppDataSettings()->allKeys() == QStringList{QStringLiteral("k1")});
    // The PUT route applies the same rule to ids as the form does.
    r = mapper.service(Richiesta(QStringLiteral("/v1/appdata/g\\k"), {}, "PUT", "v"));
    EXPECT_EQ(r.status, 400);

    // A stored script shows as text in the form and the overview.
    const QString id = QStringLiteral("<b>\"i\"");
    // Written straight to the settings, so the test depends on how the pages show a stored value
    // and not on what the form accepts.
    mapper.GetAppDataSettings()->setValue(id,
                                          QStringLiteral("</textarea><script>alert(1)</script>"));
    const QString modulo =
        QString::fromUtf8(Get(QStringLiteral("/appdataform"), {{"appid", id}}).body);
    // The stored text begins with a closing textarea tag. Unescaped, it would end the field early
    // and the rest would become part of the page.
    EXPECT_TRUE(
        modulo.contains(QStringLiteral("<textarea name=\"appdata\"\" rows=\"4\" "
                                       "cols=\"80\"\">&lt;/textarea&gt;&lt;script&gt;alert(1)"
                                       "&lt;/script&gt;</textarea>")))
        << qPrintable(modulo);
    // This id stands inside a quoted attribute, so its quotes need escaping as well as its angle
    // brackets.
    EXPECT_TRUE(modulo.contains(QStringLiteral("value=\"&lt;b&gt;&quot;i&quot;\"")));
    const QString elenco = QString::fromUtf8(Get(QStringLiteral("/appdata")).body);
    for (const QString &pagina : {modulo, elenco}) {
        EXPECT_FALSE(pagina.contains(QStringLiteral("<script>"))) << qPrintable(pagina);
        EXPECT_FALSE(pagina.contains(QStringLiteral("<b>\"i\""))) << qPrintable(pagina);
    }
    // Inside a link the id is percent-encoded instead of HTML-escaped, so following the link leads
    // back to the same id.
    EXPECT_TRUE(elenco.contains(QStringLiteral("/v1/appdataform?appid=%3Cb%3E%22i%22")))
        << qPrintable(elenco);
    EXPECT_TRUE(Get(QStringLiteral("/appdataform")).body.contains("value=\"\"><br />"));
}

TEST_F(HttpFile, application_information_by_key_and_format)
{
    const QJsonObject info =
        QJsonDocument::fromJson(Get(QStringLiteral("/application")).body).object();
    // QJsonObject returns its keys sorted, so the expected names must be kept in alphabetical
    // order.
    EXPECT_EQ(info.keys(),
              (QStringList{"isbeta",
                           "isexperimental",
                           "name",
                           "osdetails",
                           "osname",
                           "qtversion",
                           "serial",
                           "version"}));
    EXPECT_EQ(info.value("serial").toString(), CProgrVersion::GetProgramBuild());
    EXPECT_FALSE(info.value("osname").toString().isEmpty());
    // A single key is answered with its bare value, not with JSON. An unknown key gives a 404 that
    // repeats the path without "/v1", while an unknown route gives the general text.
    const Caso casi[] = {
        {"/application/isbeta", 200, QStringLiteral("false")},
        {"/application/version", 200, CProgrVersion::GetProgramVersionNum().GetVersionString()},
        {"/application/xyz", 404, QStringLiteral("404 /application/xyz")},
        {"/nothing", 404, QStringLiteral("404 Not Found")},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = Get(QLatin1String(c.percorso));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(QString::fromUtf8(r.body), c.corpo) << c.percorso;
    }
    const HttpRispostaV1 pagina = Get(QStringLiteral("/application"), {{"navigation", "true"}});
    EXPECT_TRUE(
        pagina.body.contains("<a href=\"/v1/application/isbeta\">isbeta</a></td><td>false</td>"))
        << pagina.body.toStdString();
    // When both are given, format=json wins over navigation=true and the result equals the plain
    // request.
    EXPECT_EQ(
        QJsonDocument::fromJson(
            Get(QStringLiteral("/application"), {{"navigation", "true"}, {"format", "json"}}).body)
            .object(),
        info);

    const HttpRispostaV1 aiuto = Get(QStringLiteral("/help"));
    EXPECT_EQ(aiuto.status, 301);
    EXPECT_EQ(aiuto.reason, "permanent redirect");
    EXPECT_TRUE(aiuto.header("Location").startsWith("http"))
        << aiuto.header("Location").toStdString();
}

TEST_F(HttpFile, settings_page_names_the_port_of_the_server)
{
    // A server that already exists would keep the port it was started with, so it is removed
    // before the settings change; deleting a null pointer does nothing.
    delete HttpServer::Esistente();
    {
        // The block ends the life of the QSettings object, which writes the port to the file
        // before Instance creates the server.
        QSettings impostazioni(HttpServer::PercorsoFileImpostazioni(), QSettings::IniFormat);
        impostazioni.setValue(QStringLiteral("port"), 18237);
    }
    HttpServer::Instance();
    const QString pagina = QString::fromUtf8(Get(QStringLiteral("/settings")).body);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Url: localhost:18237/v1/files/{filename}\n")))
        << qPrintable(pagina);
    EXPECT_TRUE(pagina.contains(QStringLiteral("port=18237")));
    delete HttpServer::Esistente();
    // Removed after the server is gone, so that a later test does not start on port 18237.
    QFile::remove(HttpServer::PercorsoFileImpostazioni());
}

// The web server on a free loopback port with the program's request handler.
class HttpFileInRete : public HttpFile
{
protected:
    void SetUp() override
    {
        // The base comes first, as the settings file below is placed in casa, which it has
        // checked.
        HttpFile::SetUp();
        impostazioni = std::make_unique<QSettings>(casa.filePath(QStringLiteral("httpconfig.ini")),
                                                   QSettings::IniFormat);
        impostazioni->setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The real
        // number is known only once the listener is listening and is read from it below.
        impostazioni->setValue(QStringLiteral("port"), 0);
        gestore = new HttpRequestMapper;
        listener = std::make_unique<HttpListener>(impostazioni.get(), gestore);
        // Hands the handler to the listener as its Qt parent, which deletes it. The gestore
        // pointer is therefore not owned here and must not be used after the listener is reset.
        gestore->setParent(listener.get());
        HttpGuiBridge::Apri();
        ASSERT_TRUE(listener->isListening());
        porta = listener->serverPort();
    }
    void TearDown() override
    {
        // The listener was given raw pointers to impostazioni and the handler, so it has to go
        // while the settings still exist.
        listener.reset();
        HttpGuiBridge::Apri();
        HttpFile::TearDown();
    }

    // Sends a raw request and returns the raw reply, head and body together. Extra headers go in
    // as they are, so each must end with "\r\n". The length is always stated: the body "tenuto"
    // gives 6, a plain GET gives 0.
    QByteArray Scambia(const QByteArray &metodo,
                       const QByteArray &obiettivo,
                       const QByteArray &intestazioni = QByteArray(),
                       const QByteArray &corpo = QByteArray())
    {
        return ClientiProva::Scambia(porta,
                                     metodo + ' ' + obiettivo
                                         + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                         + intestazioni + "Content-Length: "
                                         + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
    }

    std::unique_ptr<QSettings> impostazioni;
    HttpRequestMapper *gestore = nullptr;
    // Declared after impostazioni, so that it is destroyed before it even when TearDown has not
    // reset it.
    std::unique_ptr<HttpListener> listener;
    quint16 porta = 0;
};

TEST_F(HttpFileInRete, other_sites_change_no_web_app_data_and_read_no_api_while_own_pages_work)
{
    using ClientiProva::Corpo;
    using ClientiProva::Stato;
    // This PUT carries no Sec-Fetch headers and must succeed: a program that is not a browser is
    // still served. Its value is what the deleting rows below try to remove.
    ASSERT_EQ(Stato(Scambia("PUT", "/v1/appdata/k2", QByteArray(), "tenuto")), 200);
    const QByteArray altroSito = "Sec-Fetch-Site: cross-site\r\nOrigin: http://evil.com\r\n";
    struct Caso
    {
        const char *nome;
        QByteArray obiettivo;
        QByteArray intestazioni;
        int stato;
    };
    // What counts is where a request comes from and what it would do. Links from elsewhere may
    // open the form, but not with save or delete, and scripts from elsewhere may not read the API.
    // A page on another port of the same host counts as same-site, because a site does not include
    // the port, and is refused like a foreign one.
    const Caso casi[] = {
        {"an image that saves",
         "/v1/appdataform?save=1&appid=k1&appdata=X",
         altroSito + "Sec-Fetch-Dest: image\r\n",
         403},
        {"a link that deletes",
         "/v1/appdataform?delete&appid=k2",
         "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: document\r\n",
         403},
        {"a page of another port that deletes",
         "/v1/appdataform?delete&appid=k2",
         "Sec-Fetch-Site: same-site\r\nSec-Fetch-Dest: document\r\n",
         403},
        {"a script tag reading the API file",
         "/v1/korvelapiv1.js",
         "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: script\r\n",
         403},
        {"a fetch of the documents", "/v1/docs", altroSito + "Sec-Fetch-Dest: empty\r\n", 403},
        {"a link to the form",
         "/v1/appdataform?appid=k2",
         "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: document\r\n",
         200},
        {"the own API file",
         "/v1/korvelapiv1.js",
         "Sec-Fetch-Site: same-origin\r\nSec-Fetch-Dest: script\r\n",
         200},
    };
    for (const Caso &c : casi) {
        const QByteArray r = Scambia("GET", c.obiettivo, c.intestazioni);
        EXPECT_EQ(Stato(r), c.stato) << c.nome << "\n" << r.left(400).constData();
        // The headers against framing are expected on refused replies as well as on successful
        // ones.
        EXPECT_TRUE(r.contains("\r\nX-Frame-Options: DENY\r\n")) << c.nome;
        EXPECT_TRUE(r.contains("\r\nContent-Security-Policy: frame-ancestors 'self'\r\n"))
            << c.nome;
    }
    // A 403 alone does not prove that nothing happened, so the data is read back: k1 was never
    // created and k2 still has its value.
    EXPECT_EQ(Corpo(Scambia("GET", "/v1/appdata/k1")), QByteArray());
    EXPECT_EQ(Corpo(Scambia("GET", "/v1/appdata/k2")), QByteArray("tenuto"));

    // The data overview's Delete link, followed on the own page.
    const QByteArray elimina = Scambia("GET",
                                       "/v1/appdataform?delete&appid=k2",
                                       "Sec-Fetch-Site: same-origin\r\nSec-Fetch-Dest: document\r\n"
                                       "Origin: http://127.0.0.1:"
                                           + QByteArray::number(porta) + "\r\n");
    EXPECT_EQ(Stato(elimina), 303) << elimina.constData();
    EXPECT_EQ(Corpo(Scambia("GET", "/v1/appdata/k2")), QByteArray());

    // An error that echoes the request is plain text, never sniffed.
    const QByteArray eco = Scambia("GET", "/v1/appdataform?appid=%3Cscript%3Ex%2Fy&save");
    EXPECT_EQ(Stato(eco), 400) << eco.constData();
    EXPECT_TRUE(Corpo(eco).startsWith("400 Application id is not valid: '<script>x/y'"))
        << eco.constData();
    EXPECT_TRUE(eco.contains("\r\nContent-Type: text/plain; charset=utf-8\r\n")) << eco.constData();
    EXPECT_TRUE(eco.contains("\r\nX-Content-Type-Options: nosniff\r\n")) << eco.constData();
}

// Peak resident memory of this process, in KiB, since the last reset.
qint64 PiccoMemoria()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    // Gives -1 where this file or the VmHWM line does not exist, as on systems other than Linux;
    // the caller then leaves out its memory check.
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &riga : stato.readAll().split('\n')) {
        // From "VmHWM:   12345 kB" the six characters of the label are cut, the padding is
        // trimmed, and the first word gives 12345.
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

TEST_F(HttpFileInRete, a_large_file_goes_out_after_its_length_in_both_versions_memory_flat)
{
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
        GTEST_SKIP() << "curl missing";
    constexpr int kMiB = 1024 * 1024;
    QByteArray dati(48 * kMiB, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes; i / 4093 shifts the pattern, so byte 0 is 0 while byte
    // 4096 is 1. Pieces that are lost or swapped then change the hash. The largest product, about
    // 352 million, fits in an int.
    for (int i = 0; i < dati.size(); ++i)
        dati[i] = char((i * 7 + i / 4093) & 0xff);
    const QByteArray impronta = QCryptographicHash::hash(dati, QCryptographicHash::Sha256);
    ASSERT_TRUE(Scrivi(www + QStringLiteral("/t/grande.bin"), dati));
    // From here on the hash is enough. The 48 MiB are released before the first measurement, so
    // the test's own copy does not blur the reading.
    dati.clear();
    dati.squeeze();
    const QString url = QStringLiteral("http://127.0.0.1:%1/v1/files/t/grande.bin").arg(porta);
    for (const char *versione : {"--http1.0", "--http1.1"}) {
        const QString testa = casa.filePath(QStringLiteral("testa.txt"));
        const QString uscita = casa.filePath(QStringLiteral("uscita.bin"));
        // Without this, the second round could pass on the file left by the first.
        QFile::remove(uscita);
        // Peak memory counted from here (Linux: "5" resets it).
        QFile azzera(QStringLiteral("/proc/self/clear_refs"));
        const bool azzerato = azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1;
        // Closing pushes the buffered byte out, so the reset takes place before the first reading.
        azzera.close();
        const qint64 prima = PiccoMemoria();
        int codice = -1;
        // curl is a process of its own, so the memory it uses for receiving does not count towards
        // this process's peak.
        const QByteArray esito = ClientiProva::EseguiProcesso(QStringLiteral("curl"),
                                                              {QStringLiteral("-sS"),
                                                               QLatin1String(versione),
                                                               QStringLiteral("--max-time"),
                                                               QStringLiteral("60"),
                                                               QStringLiteral("-D"),
                                                               testa,
                                                               QStringLiteral("-o"),
                                                               uscita,
                                                               url},
                                                              &codice);
        // Read before the test opens the downloaded file, so the checks below add nothing to the
        // figure.
        const qint64 dopo = PiccoMemoria();
        ASSERT_EQ(codice, 0) << versione << esito.constData();
        QFile t(testa);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        const QByteArray intestazione = t.readAll();
        EXPECT_TRUE(
            intestazione.contains("Content-Length: " + QByteArray::number(48 * kMiB) + "\r\n"))
            << versione << intestazione.constData();
        EXPECT_FALSE(intestazione.contains("chunked")) << versione;
        QFile u(uscita);
        ASSERT_TRUE(u.open(QIODevice::ReadOnly));
        QCryptographicHash h(QCryptographicHash::Sha256);
        ASSERT_TRUE(h.addData(&u));
        EXPECT_EQ(u.size(), qint64(48 * kMiB)) << versione;
        EXPECT_EQ(h.result(), impronta) << versione;
        // The growth means something only if the reset worked and a reading was available;
        // otherwise this check is skipped and the content checks still hold.
        if (azzerato && prima > 0) {
            // The limit is in KiB: 16 * 1024 is 16 MiB, a third of the file. Loading the whole
            // file at once would add about 49,152 KiB and fail.
            EXPECT_LT(dopo - prima, 16 * 1024)
                << versione << ": peak grew by " << (dopo - prima) << " KiB";
        }
    }
}

TEST(HttpTestoJs, document_names_stay_inside_their_literal)
{
    // The result includes its surrounding quotes. U+2028 and U+2029 are escaped because older
    // JavaScript treats them as line ends inside a literal, and "</script>" gets a backslash
    // because an HTML parser would otherwise end the script element there.
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("a.ac2"), QStringLiteral("'a.ac2'")},
        {QStringLiteral("o'b\\c"), QStringLiteral("'o\\'b\\\\c'")},
        {QStringLiteral("x\ny\r\t"), QStringLiteral("'x\\ny\\r\\t'")},
        {QString(QChar(0x2028)) + QChar(0x2029) + QChar(1),
         QStringLiteral("'\\u2028\\u2029\\u0001'")},
        {QStringLiteral("</script>"), QStringLiteral("'<\\/script>'")},
    };
    for (const auto &c : casi)
        EXPECT_EQ(M::jsText(c.first), c.second) << qPrintable(c.first);
}

// The API file run by node with a recording request object.
TEST(HttpTestoJs, api_file_objects_request_their_routes)
{
    const QString mancante = korvel::StrumentoMancante({QStringLiteral("node")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is installed by tools/install-deps.sh";
    HttpRequestMapperV1 mapper;
    const HttpRispostaV1 r = mapper.service(Richiesta(QStringLiteral("/v1/korvelapiv1.js")));
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.header("Content-Type"), "text/javascript; charset=UTF-8");
    // No document was named in the request, so the reply must not set a document name.
    EXPECT_FALSE(r.body.contains("DOCUMENT_FILE_NAME'] ="));
    QFile file(r.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray api = file.readAll();
    // Packs the awkward cases into one name: a percent sequence that must not be decoded, a quote,
    // a real line end, a closing script tag and U+2028.
    const QString nome = QStringLiteral("l%0A';\n</script>\u2028x.ac2");
    const QByteArray blocco = M::apiScriptBlock(nome).toUtf8();
    EXPECT_TRUE(
        blocco.startsWith("// ***** Korvel API Predefined Variables *****\n\nvar _KORVEL = {};\n"
                          "_KORVEL['SERVER_API_VERSION'] = 'v1';\n"));
    EXPECT_TRUE(blocco.endsWith("';\n\n// ***** Korvel API Predefined Objects *****\n\n"));

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("run.js"));
    const QByteArray prova =
        "var urls = [];\n"
        "function XMLHttpRequest() {}\n"
        "XMLHttpRequest.prototype.open = function (m, u) { urls.push(u); };\n"
        "XMLHttpRequest.prototype.send = function () { this.responseText = '[]'; };\n"
        + blocco + api
        + "\nvar d = Korvel.document;\n"
          "d.previous(2).accounts(); d.previous().accounts(); d.previous(0).groups();\n"
          "console.log(JSON.stringify({name: d.fileName, urls: urls, api: Korvel.api}));\n";
    ASSERT_TRUE(Scrivi(percorso, prova));
    const korvel::EsitoProcesso esito = korvel::Esegui(QStringLiteral("node"), {percorso});
    ASSERT_EQ(esito.codice, 0) << esito.errori.toStdString();
    const QJsonObject uscita = QJsonDocument::fromJson(esito.uscita.toUtf8()).object();
    // The name must come back unchanged after being written as a literal and read by a real
    // JavaScript engine.
    EXPECT_EQ(uscita.value("name").toString(), nome);
    EXPECT_EQ(uscita.value("api").toString(), QStringLiteral("v1"));
    const QString n = nome;
    // The first address comes before the three calls of the script. previous(2) gives "_p2", while
    // previous() and previous(0) both give "_p1", so 0 counts as not given. The name stands in the
    // address as it is, without percent-encoding.
    EXPECT_EQ(uscita.value("urls").toVariant().toStringList(),
              (QStringList{QStringLiteral("/v1/docs"),
                           QStringLiteral("/v1/doc/") + n + QStringLiteral("_p2/accounts"),
                           QStringLiteral("/v1/doc/") + n + QStringLiteral("_p1/accounts"),
                           QStringLiteral("/v1/doc/") + n + QStringLiteral("_p1/groups")}));
}

} // namespace
