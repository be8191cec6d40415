#include "base/httpserver/httplistener.h"

#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httprequest.h"
#include "base/httpserver/httprequesthandler.h"
#include "base/httpserver/httpresponse.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "tests/base/httpserver/clientiprova.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace ClientiProva;

namespace {

// n parts of dim bytes, each of its own letter from the one of part primo.
QByteArray Grande(int n, int dim, int primo = 0)
{
    QByteArray testo;
    testo.reserve(n * dim);
    for (int i = primo; i < primo + n; ++i)
        testo += QByteArray(dim, char('a' + i % 26));
    return testo;
}

class GestoreProva : public HttpRequestHandler
{
public:
    std::atomic<int> eseguitiNelGui{0};
    std::atomic<int> pezziScritti{0};
    std::atomic<int> bloccati{0};
    std::atomic<bool> sblocca{false};
    const int *statoGui = nullptr; // owned by the GUI thread

    void service(HttpRequest &request, HttpResponse &response) override
    {
        const QByteArray path = request.getPath();
        if (path == "/echo") {
            QByteArray testo = request.getMethod() + '\n';
            const auto mappa = request.getParameterMap();
            for (auto it = mappa.constBegin(); it != mappa.constEnd(); ++it)
                testo += it.key() + '=' + it.value() + '\n';
            response.setHeader("Content-Type", "text/plain");
            response.write(testo, true);
        } else if (path == "/parti") {
            response.write("uno,");
            response.write("due,");
            response.write("tre", true);
        } else if (path == "/grande") {
            // "pezzi" parts of "dim" bytes, or all of them in one write with "uno".
            const int pezzi = request.getParameter("pezzi").toInt();
            const int dim = request.getParameter("dim").toInt();
            if (request.getParameterMap().contains("uno")) {
                response.write(Grande(pezzi, dim), true);
                pezziScritti = pezzi;
                return;
            }
            for (int i = 0; i < pezzi && response.isConnected(); ++i) {
                response.write(Grande(1, dim, i), false);
                pezziScritti = i + 1;
            }
            response.write(QByteArray(), true);
        } else if (path == "/blocca") {
            // Serves until the test lets it go.
            ++bloccati;
            while (!sblocca)
                QThread::msleep(2);
            response.write("ok", true);
        } else if (path == "/fallisce") {
            response.write("inizio,");
            response.write("ancora,");
            throw std::runtime_error("failed after its head");
        } else if (path == "/muto") {
        } else if (path == "/attesa") {
            QThread::msleep(400);
            response.write("ok", true);
        } else if (path == "/stato") {
            // Read through the bridge only: the GUI thread changes it meanwhile.
            int valore = -1;
            if (!HttpGuiBridge::Esegui([&] { valore = statoGui ? *statoGui : -1; })) {
                HttpGuiBridge::RispondiOccupato(response);
                return;
            }
            response.write(QByteArray::number(valore), true);
        } else if (path == "/gui") {
            QThread *chiamante = QThread::currentThread();
            const bool eseguito = HttpGuiBridge::Esegui([&] {
                if (QThread::currentThread() != chiamante
                    && QThread::currentThread() == QCoreApplication::instance()->thread())
                    ++eseguitiNelGui;
            });
            if (!eseguito)
                HttpGuiBridge::RispondiOccupato(response);
            else
                response.write("gui", true);
        } else {
            response.setStatus(404, "not found");
            response.write("404 " + path, true);
        }
    }
};

class Listener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("httpconfig.ini")),
                                               QSettings::IniFormat);
        settings->setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        settings->setValue(QStringLiteral("port"), 0);
        settings->setValue(QStringLiteral("readTimeout"), 3000);
        settings->setValue(QStringLiteral("maxRequestSize"), 1000);
        settings->setValue(QStringLiteral("maxMultiPartSize"), 4000);
        HttpGuiBridge::Apri();
        HttpGuiBridge::SetTimeoutPredefinito(HttpGuiBridge::kTimeoutPredefinitoMs);
    }

    void TearDown() override
    {
        listener.reset();
        HttpGuiBridge::Apri();
        HttpGuiBridge::SetTimeoutPredefinito(HttpGuiBridge::kTimeoutPredefinitoMs);
    }

    quint16 Avvia()
    {
        listener = std::make_unique<HttpListener>(settings.get(), &gestore);
        EXPECT_TRUE(listener->isListening()) << listener->errorText().toStdString();
        return listener->serverPort();
    }

    static QByteArray
    Esegui(const QString &programma, const QStringList &argomenti, int *codice = nullptr)
    {
        return EseguiProcesso(programma, argomenti, codice);
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    GestoreProva gestore;
    std::unique_ptr<HttpListener> listener;
};

TEST_F(Listener, curl_reuses_the_connection_for_two_urls)
{
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
        GTEST_SKIP() << "curl missing";
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(Avvia());
    const QByteArray uscita = Esegui(QStringLiteral("curl"),
                                     {QStringLiteral("-sv"),
                                      QStringLiteral("--max-time"),
                                      QStringLiteral("5"),
                                      base + QStringLiteral("/echo?x=1"),
                                      base + QStringLiteral("/parti")});
    EXPECT_TRUE(uscita.contains("x=1")) << uscita.constData();
    EXPECT_TRUE(uscita.contains("uno,due,tre")) << uscita.constData();
    EXPECT_TRUE(uscita.contains("Re-using existing connection")) << uscita.constData();
    EXPECT_EQ(uscita.count("Connected to"), 1) << uscita.constData();
}

TEST_F(Listener, python_http_client_keeps_one_connection_for_get_post_and_chunks)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 missing";
    const QString script = QStringLiteral(
        "import http.client, sys\n"
        "c = http.client.HTTPConnection('127.0.0.1', %1, timeout=5)\n"
        "c.request('GET', '/echo?b=2&a=%C3%A9')\n"
        "r = c.getresponse(); print(r.status, r.read().decode().replace('\\n', '|'))\n"
        "s = c.sock\n"
        "c.request('POST', '/echo', body='x=1', headers={'Content-Type': "
        "'application/x-www-form-urlencoded'})\n"
        "r = c.getresponse(); print(r.status, r.read().decode().replace('\\n', '|'))\n"
        "c.request('GET', '/parti')\n"
        "r = c.getresponse(); print(r.status, r.getheader('Transfer-Encoding'), "
        "r.read().decode())\n"
        "print('same' if c.sock is s else 'new')\n");
    const QByteArray uscita =
        Esegui(QStringLiteral("python3"), {QStringLiteral("-c"), script.arg(Avvia())});
    EXPECT_TRUE(uscita.startsWith("200 GET|a=\xC3\xA9|b=2|\n"
                                  "200 POST|x=1|\n"
                                  "200 chunked uno,due,tre\n"
                                  "same\n"))
        << uscita.constData();
}

// The framing of a reply follows the handler's writes.
TEST_F(Listener, one_write_has_a_length_several_go_chunked_and_silence_is_200_empty)
{
    const quint16 porta = Avvia();
    const QByteArray una = Scambia(
        porta, "GET /echo?b=2&a=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Stato(una), 200) << una.constData();
    EXPECT_TRUE(una.contains("Content-Length: 12\r\n")) << una.constData();
    EXPECT_FALSE(una.contains("chunked"));
    EXPECT_EQ(Corpo(una), QByteArray("GET\na=1\nb=2\n"));

    const QByteArray parti =
        Scambia(porta, "GET /parti HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Stato(parti), 200) << parti.constData();
    EXPECT_TRUE(parti.contains("Transfer-Encoding: chunked\r\n")) << parti.constData();
    EXPECT_FALSE(parti.contains("Content-Length"));
    EXPECT_EQ(Corpo(parti), QByteArray("4\r\nuno,\r\n4\r\ndue,\r\n3\r\ntre\r\n0\r\n\r\n"));

    // HTTP/1.0 has no chunks: the parts go out in one body.
    const QByteArray vecchio = Scambia(porta, "GET /parti HTTP/1.0\r\n\r\n");
    EXPECT_EQ(Stato(vecchio), 200) << vecchio.constData();
    EXPECT_TRUE(vecchio.contains("Content-Length: 11\r\n")) << vecchio.constData();
    EXPECT_EQ(Corpo(vecchio), QByteArray("uno,due,tre"));

    const QByteArray muto =
        Scambia(porta, "GET /muto HTTP/1.1\r\nHost: [::1]:8081\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Stato(muto), 200) << muto.constData();
    EXPECT_TRUE(muto.contains("Content-Length: 0\r\n")) << muto.constData();
    EXPECT_TRUE(Corpo(muto).isEmpty());

    const QByteArray testa =
        Scambia(porta, "HEAD /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Stato(testa), 200) << testa.constData();
    EXPECT_TRUE(testa.contains("Content-Length: 5\r\n")) << testa.constData();
    EXPECT_TRUE(Corpo(testa).isEmpty());
}

TEST_F(Listener, parameters_of_query_and_form_body_come_sorted_and_decoded_once)
{
    const quint16 porta = Avvia();
    const QByteArray corpo = "c=%2541&a=x+y";
    const QByteArray risposta =
        Scambia(porta,
                "POST /echo?b=%C3%A9&d HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                    + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
    EXPECT_EQ(Stato(risposta), 200) << risposta.constData();
    EXPECT_EQ(Corpo(risposta), QByteArray("POST\na=x y\nb=\xC3\xA9\nc=%41\nd=\n"));
}

TEST_F(Listener, pipelined_requests_on_one_connection_are_answered_in_order)
{
    const quint16 porta = Avvia();
    const QByteArray risposta =
        Scambia(porta,
                "GET /echo?n=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                "GET /echo?n=2 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const int prima = risposta.indexOf("n=1");
    const int seconda = risposta.indexOf("n=2");
    EXPECT_GE(prima, 0) << risposta.constData();
    EXPECT_GT(seconda, prima) << risposta.constData();
    EXPECT_EQ(risposta.count("HTTP/1.1 200"), 2);
}

struct CasoErrore
{
    const char *nome;
    QByteArray richiesta;
    int stato;
};

// Requests refused before the handler runs.
TEST_F(Listener, malformed_oversized_and_foreign_requests_are_refused)
{
    const quint16 porta = Avvia();
    const QByteArray h = "Host: 127.0.0.1\r\nConnection: close\r\n";
    QByteArray molti;
    for (int i = 0; i < 101; ++i)
        molti += "X-Campo-" + QByteArray::number(i) + ": v\r\n";
    const CasoErrore casi[] = {
        {"body over maxRequestSize",
         "POST /echo HTTP/1.1\r\n" + h + "Content-Length: 1001\r\n\r\n",
         413},
        {"chunked body over maxRequestSize",
         "POST /echo HTTP/1.1\r\n" + h + "Transfer-Encoding: chunked\r\n\r\n3e9\r\n"
             + QByteArray(1001, 'x') + "\r\n0\r\n\r\n",
         413},
        {"multipart within its own limit",
         "POST /muto HTTP/1.1\r\n" + h
             + "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 2000\r\n\r\n"
             + QByteArray(2000, 'x'),
         200},
        {"multipart over maxMultiPartSize",
         "POST /muto HTTP/1.1\r\n" + h
             + "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 4001\r\n\r\n",
         413},
        {"header over 16 KiB",
         "GET /echo HTTP/1.1\r\n" + h + "X-Lungo: " + QByteArray(17000, 'a') + "\r\n\r\n",
         431},
        {"101 header fields", "GET /echo HTTP/1.1\r\n" + h + molti + "\r\n", 431},
        {"Content-Length not a number",
         "POST /echo HTTP/1.1\r\n" + h + "Content-Length: 1x\r\n\r\n",
         400},
        {"two Content-Lengths",
         "POST /echo HTTP/1.1\r\n" + h + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         400},
        {"NUL in the path", "GET /echo%00x HTTP/1.1\r\n" + h + "\r\n", 400},
        {"not HTTP", "HELLO\r\n\r\n", 400},
        {"Host of another name",
         "GET /echo HTTP/1.1\r\nHost: evil.example\r\nConnection: close\r\n\r\n",
         403},
        {"Host with loopback as a prefix",
         "GET /echo HTTP/1.1\r\nHost: 127.0.0.1.evil.example\r\nConnection: close\r\n\r\n",
         403},
        {"no Host in HTTP/1.1", "GET /echo HTTP/1.1\r\nConnection: close\r\n\r\n", 403},
        {"cross-site POST",
         "POST /echo HTTP/1.1\r\n" + h + "Sec-Fetch-Site: cross-site\r\nContent-Length: 0\r\n\r\n",
         403},
        {"POST from a foreign Origin",
         "POST /echo HTTP/1.1\r\n" + h + "Origin: http://evil.example\r\nContent-Length: 0\r\n\r\n",
         403},
        {"script from another site",
         "GET /v1/script?scriptfile=a.js HTTP/1.1\r\n" + h + "Sec-Fetch-Site: same-site\r\n\r\n",
         403},
        {"filter from a foreign Origin",
         "GET /echo?filter=1 HTTP/1.1\r\n" + h + "Origin: null\r\n\r\n",
         403},
        {"DELETE from another site",
         "DELETE /echo HTTP/1.1\r\n" + h + "Sec-Fetch-Site: cross-site\r\n\r\n",
         403},
        {"two Hosts, the last one loopback",
         "GET /echo HTTP/1.1\r\nHost: evil.example\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
         400},
        {"cross-site navigation to a page",
         "GET /echo HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: document\r\n\r\n",
         200},
        {"same-site navigation to a page",
         "GET /echo HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: same-site\r\nSec-Fetch-Dest: document\r\n\r\n",
         200},
        {"cross-site fetch of a page",
         "GET /echo HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: empty\r\n\r\n",
         403},
        {"cross-site script",
         "GET /echo HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: script\r\n\r\n",
         403},
        {"cross-site frame",
         "GET /echo HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: iframe\r\n\r\n",
         403},
        {"GET from a foreign Origin without fetch metadata",
         "GET /echo HTTP/1.1\r\n" + h + "Origin: http://evil.example\r\n\r\n",
         403},
        {"cross-site navigation that saves",
         "GET /echo?save=1&appid=k1 HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: document\r\n\r\n",
         403},
        {"cross-site image that deletes",
         "GET /echo?delete&appid=k2 HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: image\r\n\r\n",
         403},
        {"same-site navigation that deletes",
         "GET /echo?delete&appid=k2 HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: same-site\r\nSec-Fetch-Dest: document\r\n\r\n",
         403},
        {"same-origin fetch that deletes",
         "GET /echo?delete&appid=k2 HTTP/1.1\r\n" + h
             + "Sec-Fetch-Site: same-origin\r\nSec-Fetch-Dest: empty\r\n\r\n",
         200},
        {"a program without fetch metadata", "GET /echo?save=1 HTTP/1.1\r\n" + h + "\r\n", 200},
        {"POST of the same origin",
         "POST /echo HTTP/1.1\r\n" + h + "Origin: http://127.0.0.1:" + QByteArray::number(porta)
             + "\r\nSec-Fetch-Site: same-origin\r\nContent-Length: 0\r\n\r\n",
         200},
    };
    for (const CasoErrore &c : casi) {
        const QByteArray risposta = Scambia(porta, c.richiesta);
        EXPECT_EQ(Stato(risposta), c.stato) << c.nome << "\n" << risposta.left(300).constData();
        EXPECT_FALSE(risposta.toLower().contains("access-control-allow")) << c.nome;
    }
}

TEST_F(Listener, expect_continue_gets_100_before_the_body_and_none_when_too_large)
{
    const quint16 porta = Avvia();
    const QByteArray inizio = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\n"
                              "Expect: 100-continue\r\n";
    const QByteArray risposta = InAltroThread([&] {
        const int fd = Connetti(porta);
        Invia(fd, inizio + "Content-Length: 3\r\n\r\n");
        QByteArray r = Ricevi(fd, 3000, "\r\n\r\n");
        Invia(fd, "a=1");
        r += Ricevi(fd, 3000);
        ::close(fd);
        return r;
    });
    EXPECT_TRUE(risposta.startsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"))
        << risposta.constData();
    EXPECT_TRUE(risposta.endsWith("a=1\n")) << risposta.constData();

    const QByteArray troppo = Scambia(porta, inizio + "Content-Length: 5000\r\n\r\n");
    EXPECT_TRUE(troppo.startsWith("HTTP/1.1 413")) << troppo.constData();
}

TEST_F(Listener, a_stalled_request_and_an_idle_connection_get_408)
{
    settings->setValue(QStringLiteral("readTimeout"), 300);
    const quint16 porta = Avvia();
    // Header trickled in: each byte resets the idle timer, not the header deadline.
    const QByteArray lento = InAltroThread([&] {
        const int fd = Connetti(porta);
        QByteArray r;
        for (int i = 0; i < 40 && r.isEmpty(); ++i) {
            Invia(fd, "G");
            r = Ricevi(fd, 50);
        }
        r += Ricevi(fd, 1000);
        ::close(fd);
        return r;
    });
    EXPECT_EQ(Stato(lento), 408) << lento.constData();

    const QByteArray inattivo = Scambia(porta, QByteArray());
    EXPECT_EQ(Stato(inattivo), 408) << inattivo.constData();
}

TEST_F(Listener, an_idle_connection_gives_its_thread_up_and_only_serving_threads_give_503)
{
    settings->setValue(QStringLiteral("minThreads"), 1);
    settings->setValue(QStringLiteral("maxThreads"), 2);
    settings->setValue(QStringLiteral("cleanupInterval"), 50);
    const quint16 porta = Avvia();
    EXPECT_EQ(listener->threadCount(), 1);
    struct Esiti
    {
        QByteArray terza;
        QByteArray primaDopo;
        QByteArray oltre;
        int mentreServono = 0;
    };
    const Esiti esiti = InAltroThread([&] {
        Esiti e;
        // Two idle keep-alive connections hold both threads...
        const int a = Connetti(porta);
        const int b = Connetti(porta);
        Invia(a, "GET /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        Ricevi(a, 2000, "GET\n");
        Invia(b, "GET /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        Ricevi(b, 2000, "GET\n");
        QThread::msleep(100);
        // ... until a new connection needs one: the longest idle is closed for it.
        const int c = Connetti(porta);
        Invia(c, "GET /echo?n=3 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        e.terza = Ricevi(c, 2000);
        e.primaDopo = Ricevi(a, 1000);
        ::close(a);
        ::close(b);
        ::close(c);
        // Threads that serve are not taken: a third connection gets 503 (once
        // the threads above have let their connections go).
        QThread::msleep(300);
        // One peer may keep only one connection waiting for its request here
        // (half the threads): the first asks before the second connects.
        const int d = Connetti(porta);
        Invia(d, "GET /blocca HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        for (int i = 0; i < 2500 && gestore.bloccati < 1; ++i)
            QThread::msleep(2);
        const int f = Connetti(porta);
        Invia(f, "GET /blocca HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        for (int i = 0; i < 2500 && gestore.bloccati < 2; ++i)
            QThread::msleep(2);
        const int g = Connetti(porta);
        e.oltre = Ricevi(g, 2000);
        // Counted while both still serve, in the listener's thread: once they
        // are let go the clean-up may stop one at any moment.
        QMetaObject::invokeMethod(
            qApp, [&] { e.mentreServono = listener->threadCount(); },
            Qt::BlockingQueuedConnection);
        gestore.sblocca = true;
        Ricevi(d, 2000);
        Ricevi(f, 2000);
        ::close(d);
        ::close(f);
        ::close(g);
        return e;
    });
    EXPECT_EQ(Stato(esiti.terza), 200) << esiti.terza.constData();
    EXPECT_TRUE(esiti.terza.endsWith("n=3\n")) << esiti.terza.constData();
    EXPECT_TRUE(esiti.primaDopo.isEmpty()) << esiti.primaDopo.constData();
    EXPECT_EQ(Stato(esiti.oltre), 503) << esiti.oltre.constData();
    EXPECT_EQ(esiti.mentreServono, 2);
    for (int i = 0; i < 200 && listener->threadCount() > 1; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    EXPECT_EQ(listener->threadCount(), 1);
    // The kept thread still serves.
    EXPECT_EQ(
        Stato(Scambia(porta, "GET /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")),
        200);
}

TEST_F(Listener, a_host_that_is_not_loopback_is_replaced_with_a_warning_naming_the_key)
{
    static QStringList avvisi;
    avvisi.clear();
    const QtMessageHandler prima = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext &, const QString &testo) {
            if (tipo == QtWarningMsg)
                avvisi << testo;
        });
    for (const char *host : {"0.0.0.0", "", "192.0.2.1", "::"}) {
        avvisi.clear();
        settings->setValue(QStringLiteral("host"), QString::fromLatin1(host));
        Avvia();
        EXPECT_EQ(listener->serverAddress(), QHostAddress(QHostAddress::LocalHost)) << host;
        EXPECT_EQ(avvisi.size(), 1) << host;
        EXPECT_TRUE(avvisi.value(0).contains(QLatin1String("\"host\"")))
            << avvisi.value(0).toStdString();
        listener.reset();
    }
    avvisi.clear();
    settings->setValue(QStringLiteral("host"), QStringLiteral("::1"));
    Avvia();
    EXPECT_EQ(listener->serverAddress(), QHostAddress(QHostAddress::LocalHostIPv6));
    EXPECT_TRUE(avvisi.isEmpty());
    qInstallMessageHandler(prima);
}

TEST_F(Listener, the_log_names_method_and_path_but_never_query_or_body)
{
    static QStringList righe;
    righe.clear();
    const QtMessageHandler prima = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &testo) { righe << testo; });
    const quint16 porta = Avvia();
    const QByteArray corpo = "password=corpo-segreto";
    const QByteArray risposta = Scambia(
        porta,
        "POST /echo?token=query-segreta HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
            + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
    qInstallMessageHandler(prima);
    EXPECT_EQ(Stato(risposta), 200);
    const QString tutto = righe.join(QLatin1Char('\n'));
    EXPECT_TRUE(tutto.contains(QLatin1String("POST /echo"))) << tutto.toStdString();
    EXPECT_FALSE(tutto.contains(QLatin1String("segret"))) << tutto.toStdString();
}

TEST_F(Listener, a_peer_of_another_user_gets_403)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a client as nobody";
    if (QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
        GTEST_SKIP() << "runuser or curl missing";
    const QString url = QStringLiteral("http://127.0.0.1:%1/echo").arg(Avvia());
    const QStringList curl = {QStringLiteral("-s"),
                              QStringLiteral("-o"),
                              QStringLiteral("/dev/null"),
                              QStringLiteral("-w"),
                              QStringLiteral("%{http_code}"),
                              url};
    int codice = 0;
    const QByteArray altro = Esegui(QStringLiteral("runuser"),
                                    QStringList{QStringLiteral("-u"),
                                                QStringLiteral("nobody"),
                                                QStringLiteral("--"),
                                                QStringLiteral("curl")}
                                        + curl,
                                    &codice);
    if (altro.contains("runuser:"))
        GTEST_SKIP() << "runuser cannot switch user here: " << altro.constData();
    EXPECT_TRUE(altro.startsWith("403")) << altro.constData();
    const QByteArray stesso = Esegui(QStringLiteral("curl"), curl);
    EXPECT_TRUE(stesso.startsWith("200")) << stesso.constData();
}

TEST_F(Listener, gui_work_runs_on_the_gui_thread_and_waits_for_an_open_progress_level)
{
    WaitTool attesa;
    WaitTool *primaAttesa = ToolMgr::GetWaitTool();
    ToolMgr::SetWaitTool(&attesa);
    const quint16 porta = Avvia();

    const QByteArray libera =
        Scambia(porta, "GET /gui HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Corpo(libera), QByteArray("gui")) << libera.constData();
    EXPECT_EQ(gestore.eseguitiNelGui, 1);

    // While a level is open the task waits; past the timeout it gets 503.
    HttpGuiBridge::SetTimeoutPredefinito(300);
    attesa.Inizia(QStringLiteral("lungo"), 1);
    const QByteArray occupata =
        Scambia(porta, "GET /gui HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Stato(occupata), 503) << occupata.constData();
    EXPECT_EQ(gestore.eseguitiNelGui, 1);

    // A level closed in time lets the task run.
    HttpGuiBridge::SetTimeoutPredefinito(5000);
    const QByteArray dopo = InAltroThread([&] {
        const int fd = Connetti(porta);
        Invia(fd, "GET /gui HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QThread::msleep(200);
        QMetaObject::invokeMethod(
            &attesa, [&] { attesa.Fine(); }, Qt::QueuedConnection);
        const QByteArray r = Ricevi(fd, 3000);
        ::close(fd);
        return r;
    });
    EXPECT_EQ(Corpo(dopo), QByteArray("gui")) << dopo.constData();
    EXPECT_EQ(gestore.eseguitiNelGui, 2);
    ToolMgr::SetWaitTool(primaAttesa);
}

TEST_F(Listener, concurrent_requests_see_gui_state_only_in_order_while_the_gui_changes_it)
{
    int stato = 0;
    gestore.statoGui = &stato;
    QTimer modifica;
    QObject::connect(&modifica, &QTimer::timeout, [&stato] { ++stato; });
    modifica.start(1);
    const quint16 porta = Avvia();
    const QList<QList<int>> visti = InAltroThread([porta] {
        std::vector<std::future<QList<int>>> clienti;
        for (int c = 0; c < 4; ++c) {
            clienti.push_back(std::async(std::launch::async, [porta] {
                QList<int> valori;
                const int fd = Connetti(porta);
                for (int i = 0; i < 20; ++i) {
                    Invia(fd, "GET /stato HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
                    const QByteArray r = Ricevi(fd, 3000, "\r\n\r\n");
                    const int lunghezza =
                        r.mid(r.indexOf("Content-Length: ") + 16).split('\r').value(0).toInt();
                    QByteArray corpo = Corpo(r);
                    while (corpo.size() < lunghezza) {
                        const QByteArray altro = RiceviUna(fd, 3000);
                        if (altro.isEmpty())
                            break;
                        corpo += altro;
                    }
                    valori << (Stato(r) == 200 ? corpo.toInt() : -1);
                }
                ::close(fd);
                return valori;
            }));
        }
        QList<QList<int>> tutti;
        for (auto &f : clienti)
            tutti << f.get();
        return tutti;
    });
    gestore.statoGui = nullptr;
    ASSERT_EQ(visti.size(), 4);
    for (const QList<int> &valori : visti) {
        ASSERT_EQ(valori.size(), 20);
        for (int i = 0; i < valori.size(); ++i) {
            EXPECT_GE(valori.at(i), 0);
            if (i > 0) {
                EXPECT_GE(valori.at(i), valori.at(i - 1));
            }
        }
    }
}

TEST_F(Listener, closing_the_bridge_answers_a_waiting_task_503_at_once)
{
    WaitTool attesa;
    WaitTool *primaAttesa = ToolMgr::GetWaitTool();
    ToolMgr::SetWaitTool(&attesa);
    const quint16 porta = Avvia();
    HttpGuiBridge::SetTimeoutPredefinito(20000);
    // An open level keeps the task queued until the bridge closes.
    attesa.Inizia(QStringLiteral("lungo"), 1);
    QElapsedTimer tempo;
    tempo.start();
    auto futuro = std::async(std::launch::async, [&] {
        const int fd = Connetti(porta);
        Invia(fd, "GET /gui HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const QByteArray r = Ricevi(fd, 5000);
        ::close(fd);
        return r;
    });
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(4);
    }
    HttpGuiBridge::Chiudi();
    while (futuro.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QByteArray risposta = futuro.get();
    EXPECT_EQ(Stato(risposta), 503) << risposta.constData();
    EXPECT_EQ(gestore.eseguitiNelGui, 0);
    EXPECT_LT(tempo.elapsed(), 10000);
    attesa.Fine();
    ToolMgr::SetWaitTool(primaAttesa);
}

// A connection whose receive window is small, so that unread bytes stay with the server.
int ConnettiStretto(quint16 porta)
{
    return Connetti(porta, 32 * 1024);
}

// The body of a reply, its chunks joined; empty when the reply is not complete
// by its own framing (length, last chunk, or the close of an HTTP/1.0 reply).
QByteArray CorpoCompleto(const QByteArray &risposta, bool chiusa)
{
    const int fine = risposta.indexOf("\r\n\r\n");
    if (fine < 0)
        return QByteArray();
    const QByteArray testa = risposta.left(fine + 2).toLower();
    const QByteArray corpo = risposta.mid(fine + 4);
    const int lunghezza = testa.indexOf("content-length: ");
    if (lunghezza >= 0) {
        const int valore = testa.mid(lunghezza + 16).split('\r').value(0).toInt();
        return corpo.size() == valore ? corpo : QByteArray();
    }
    if (testa.contains("transfer-encoding: chunked")) {
        QByteArray unito;
        int i = 0;
        for (;;) {
            const int a = corpo.indexOf("\r\n", i);
            if (a < 0)
                return QByteArray();
            const int n = corpo.mid(i, a - i).toInt(nullptr, 16);
            if (n == 0)
                return corpo.mid(a + 2) == "\r\n" ? unito : QByteArray();
            if (corpo.size() < a + 2 + n + 2)
                return QByteArray();
            unito += corpo.mid(a + 2, n);
            i = a + 2 + n + 2;
        }
    }
    return chiusa ? corpo : QByteArray();
}

struct Lettura
{
    QByteArray risposta;
    bool chiusa = false;
    int pezziDuranteLaPausa = 0;
};

// Sends the request, reads nothing for pausaMs, then reads a step at a time, every
// passoMs, until the reply is whole, the server closes, or nothing came for 3 s.
Lettura LeggiAdagio(quint16 porta,
                    const QByteArray &richiesta,
                    int pausaMs,
                    int passoMs,
                    const std::atomic<int> &pezziScritti)
{
    Lettura l;
    const int fd = ConnettiStretto(porta);
    Invia(fd, richiesta);
    QThread::msleep(pausaMs);
    l.pezziDuranteLaPausa = pezziScritti;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 3000) <= 0)
            break;
        char buffer[32 * 1024];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            l.chiusa = true;
            break;
        }
        l.risposta.append(buffer, int(n));
        if (l.risposta.endsWith("\r\n0\r\n\r\n") && !CorpoCompleto(l.risposta, false).isEmpty())
            break;
        const int lunghezza = l.risposta.indexOf("Content-Length: ");
        if (lunghezza >= 0 && !CorpoCompleto(l.risposta, false).isEmpty())
            break;
        QThread::msleep(passoMs);
    }
    ::close(fd);
    return l;
}

TEST_F(Listener, a_slow_reader_gets_its_whole_reply_past_the_read_timeout)
{
    settings->setValue(QStringLiteral("readTimeout"), 500);
    const quint16 porta = Avvia();
    constexpr int kPezzi = 128;
    constexpr int kDim = 64 * 1024;
    const QByteArray atteso = Grande(kPezzi, kDim);
    const QByteArray percorso =
        "/grande?pezzi=" + QByteArray::number(kPezzi) + "&dim=" + QByteArray::number(kDim);
    struct Caso
    {
        const char *nome;
        QByteArray richiesta;
        bool chiude;
    };
    const Caso casi[] = {
        {"keep-alive", "GET " + percorso + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false},
        {"Connection: close",
         "GET " + percorso + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
         true},
        {"HTTP/1.0", "GET " + percorso + " HTTP/1.0\r\n\r\n", true},
    };
    for (const Caso &c : casi) {
        gestore.pezziScritti = 0;
        // 8 MiB at about 6 MiB/s: several read time-outs long, after a pause
        // shorter than the write time-out.
        const Lettura l = InAltroThread(
            [&] { return LeggiAdagio(porta, c.richiesta, 200, 5, gestore.pezziScritti); });
        EXPECT_EQ(Stato(l.risposta), 200) << c.nome;
        const QByteArray corpo = CorpoCompleto(l.risposta, l.chiusa);
        EXPECT_EQ(corpo.size(), atteso.size()) << c.nome;
        EXPECT_TRUE(corpo == atteso) << c.nome;
        // The unread reply held its writer back.
        EXPECT_LT(l.pezziDuranteLaPausa, kPezzi * 3 / 4) << c.nome;
    }
}

TEST_F(Listener, readers_that_stop_or_go_away_are_dropped_and_the_server_goes_on)
{
    settings->setValue(QStringLiteral("readTimeout"), 300);
    const quint16 porta = Avvia();
    constexpr int kPezzi = 256;
    constexpr int kDim = 64 * 1024;
    const QByteArray percorso =
        "/grande?pezzi=" + QByteArray::number(kPezzi) + "&dim=" + QByteArray::number(kDim);
    // Stops reading: past the write time-out the server ends the reply short.
    gestore.pezziScritti = 0;
    const Lettura ferma = InAltroThread([&] {
        return LeggiAdagio(porta,
                           "GET " + percorso + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                           1500,
                           0,
                           gestore.pezziScritti);
    });
    EXPECT_EQ(Stato(ferma.risposta), 200);
    EXPECT_TRUE(ferma.chiusa);
    EXPECT_TRUE(CorpoCompleto(ferma.risposta, false).isEmpty());
    EXPECT_LT(gestore.pezziScritti.load(), kPezzi);

    // Reads nothing of a reply written at once and closes (a reset) after the
    // read time-out, again and again.
    const QByteArray dopo = InAltroThread([&] {
        for (int i = 0; i < 4; ++i) {
            const int fd = ConnettiStretto(porta);
            Invia(fd, "GET " + percorso + "&uno HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            QThread::msleep(700);
            ::close(fd);
        }
        const int fd = Connetti(porta);
        Invia(fd, "GET /echo?n=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const QByteArray r = Ricevi(fd, 5000);
        ::close(fd);
        return r;
    });
    EXPECT_EQ(Stato(dopo), 200) << dopo.constData();
    EXPECT_EQ(Corpo(dopo), QByteArray("GET\nn=1\n"));
}

TEST_F(Listener, garbage_then_a_reset_500_times_leaves_the_server_answering)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 missing";
    const QString script = QStringLiteral(
        "import http.client, socket, struct, time\n"
        "for i in range(500):\n"
        "    s = socket.create_connection(('127.0.0.1', %1))\n"
        "    s.sendall(b'GARBAGE\\r\\n\\r\\n')\n"
        "    s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))\n"
        "    s.close()\n"
        "for tentativo in range(50):\n"
        "    c = http.client.HTTPConnection('127.0.0.1', %1, timeout=10)\n"
        "    c.request('GET', '/echo?n=1')\n"
        "    r = c.getresponse()\n"
        "    if r.status != 503: break\n"
        "    time.sleep(0.1)\n"
        "print(r.status, r.read().decode().replace('\\n', '|'))\n");
    const QByteArray uscita =
        Esegui(QStringLiteral("python3"), {QStringLiteral("-c"), script.arg(Avvia())});
    EXPECT_TRUE(uscita.startsWith("200 GET|n=1|\n")) << uscita.constData();
}

TEST_F(Listener, slow_header_readers_leave_threads_for_complete_requests)
{
    settings->setValue(QStringLiteral("readTimeout"), 30000);
    const quint16 porta = Avvia();
    struct Esito
    {
        QByteArray risposta;
        qint64 ms = 0;
        int aperte = 0;
    };
    const Esito esito = InAltroThread([&] {
        std::vector<int> lente;
        for (int i = 0; i < 200; ++i) {
            const int fd = Connetti(porta);
            if (fd >= 0) {
                Invia(fd, "GET /echo HTTP/1.1\r\nHo");
                lente.push_back(fd);
            }
        }
        QThread::msleep(300);
        Esito e;
        QElapsedTimer tempo;
        tempo.start();
        // Retried while the last slow ones are still being taken in.
        for (int tentativo = 0; tentativo < 20 && Stato(e.risposta) != 200; ++tentativo) {
            if (tentativo > 0)
                QThread::msleep(100);
            const int fd = Connetti(porta);
            Invia(fd,
                  "GET /echo?n=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
            e.risposta = Ricevi(fd, 10000);
            ::close(fd);
        }
        e.ms = tempo.elapsed();
        // The connections the server kept for them still wait for their header.
        for (int l : lente) {
            pollfd p{l, POLLIN, 0};
            if (::poll(&p, 1, 0) == 0)
                ++e.aperte;
            ::close(l);
        }
        return e;
    });
    EXPECT_EQ(Stato(esito.risposta), 200) << esito.risposta.constData();
    EXPECT_EQ(Corpo(esito.risposta), QByteArray("GET\nn=1\n"));
    // Answered while they are open; generous for a loaded machine.
    EXPECT_LT(esito.ms, 5000);
    EXPECT_GE(esito.aperte, 1);
    EXPECT_LE(esito.aperte, listener->config().maxPerPeer);
}

TEST_F(Listener, every_reply_forbids_framing_and_errors_are_plain_text)
{
    const quint16 porta = Avvia();
    const QByteArray pagina =
        Scambia(porta, "GET /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const QByteArray eco = Scambia(porta,
                                   "GET /%3Cscript%3Ealert(1)%3C/script%3E HTTP/1.1\r\nHost: "
                                   "127.0.0.1\r\nConnection: close\r\n\r\n");
    const QByteArray rifiuto = Scambia(porta, "HELLO\r\n\r\n");
    for (const QByteArray &r : {pagina, eco, rifiuto}) {
        EXPECT_TRUE(r.contains("\r\nX-Frame-Options: DENY\r\n")) << r.constData();
        EXPECT_TRUE(r.contains("\r\nContent-Security-Policy: frame-ancestors 'self'\r\n"))
            << r.constData();
    }
    EXPECT_EQ(Stato(eco), 404);
    EXPECT_EQ(Corpo(eco), QByteArray("404 /<script>alert(1)</script>"));
    for (const QByteArray &r : {eco, rifiuto}) {
        EXPECT_TRUE(r.contains("\r\nContent-Type: text/plain; charset=utf-8\r\n")) << r.constData();
        EXPECT_TRUE(r.contains("\r\nX-Content-Type-Options: nosniff\r\n")) << r.constData();
    }
}

TEST_F(Listener, a_reply_failing_after_its_head_is_cut_not_ended)
{
    const quint16 porta = Avvia();
    const QByteArray r = Scambia(porta, "GET /fallisce HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(Stato(r), 200) << r.constData();
    EXPECT_TRUE(r.contains("inizio,")) << r.constData();
    EXPECT_FALSE(r.endsWith("0\r\n\r\n")) << r.constData();
    EXPECT_TRUE(CorpoCompleto(r, true).isEmpty());
    // The server goes on.
    EXPECT_EQ(
        Stato(Scambia(porta, "GET /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")),
        200);
}

} // namespace
