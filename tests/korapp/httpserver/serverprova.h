#pragma once

#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httplistener.h"
#include "korapp/httpserver/httprequestmapper.h"
#include "tests/base/httpserver/clientiprova.h"

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

// The web API's request mapper behind a listener on a free loopback port,
// for requests through real sockets. The listener accepts in the GUI thread:
// a client runs on another thread while the test's thread runs the event loop
// (ClientiProva::InAltroThread).
class ServerProva
{
public:
    explicit ServerProva(int maxThreads = 8)
        : m_impostazioni(m_cartella.filePath(QStringLiteral("httpconfig.ini")),
                         QSettings::IniFormat)
    {
        m_impostazioni.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        m_impostazioni.setValue(QStringLiteral("port"), 0);
        m_impostazioni.setValue(QStringLiteral("minThreads"), 1);
        m_impostazioni.setValue(QStringLiteral("maxThreads"), maxThreads);
        auto *gestore = new HttpRequestMapper;
        m_listener = std::make_unique<HttpListener>(&m_impostazioni, gestore);
        gestore->setParent(m_listener.get());
        if (!m_listener->isListening())
            m_listener->listen();
        HttpGuiBridge::Apri();
    }
    ~ServerProva() { m_listener->close(); }

    bool InAscolto() const { return m_listener->isListening(); }
    quint16 Porta() const { return m_listener->serverPort(); }

    // One GET with "Connection: close", on this thread: the caller runs the
    // event loop (or calls it from another thread). The whole exchange, or
    // what came before attesaMs of silence.
    static QByteArray Richiesta(quint16 porta, const QByteArray &percorso, int attesaMs = 20000)
    {
        const int fd = ClientiProva::Connetti(porta);
        if (fd < 0)
            return QByteArray("no connection");
        ClientiProva::Invia(
            fd, "GET " + percorso + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const QByteArray risposta = ClientiProva::Ricevi(fd, attesaMs);
        ::close(fd);
        return risposta;
    }
    // The same from another thread while this one runs the event loop.
    QByteArray Get(const QByteArray &percorso, int attesaMs = 20000) const
    {
        const quint16 porta = Porta();
        return ClientiProva::InAltroThread(
            [porta, percorso, attesaMs] { return Richiesta(porta, percorso, attesaMs); });
    }

    // The body of a chunked reply put together; empty when it is not chunked
    // or is cut before its last chunk.
    static QByteArray CorpoACapitoli(const QByteArray &risposta)
    {
        const int testa = risposta.indexOf("\r\n\r\n");
        if (testa < 0 || !risposta.left(testa).toLower().contains("transfer-encoding: chunked"))
            return QByteArray();
        QByteArray corpo;
        int pos = testa + 4;
        for (;;) {
            const int riga = risposta.indexOf("\r\n", pos);
            if (riga < 0)
                return QByteArray();
            bool ok = false;
            const int lunghezza = risposta.mid(pos, riga - pos).toInt(&ok, 16);
            if (!ok || riga + 2 + lunghezza + 2 > risposta.size())
                return QByteArray();
            if (lunghezza == 0)
                return corpo;
            corpo += risposta.mid(riga + 2, lunghezza);
            pos = riga + 2 + lunghezza + 2;
        }
    }

    struct Scambio
    {
        Scambio(const char *p, int ritardo = 0)
            : percorso(p)
            , ritardoMs(ritardo)
        {
        }
        QByteArray percorso;
        int ritardoMs = 0;   // from the start of the first
        QByteArray risposta; // filled in
        qint64 durataMs = 0; // from sending to the end of the reply
    };
    // Each exchange on its own thread, started after its delay, while this
    // thread runs the event loop until all have ended.
    void Insieme(std::vector<Scambio> &scambi) const
    {
        const quint16 porta = Porta();
        std::vector<std::future<void>> futuri;
        for (Scambio &s : scambi) {
            futuri.push_back(std::async(std::launch::async, [porta, &s] {
                std::this_thread::sleep_for(std::chrono::milliseconds(s.ritardoMs));
                const auto inizio = std::chrono::steady_clock::now();
                s.risposta = Richiesta(porta, s.percorso);
                s.durataMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - inizio)
                                 .count();
            }));
        }
        for (std::future<void> &f : futuri) {
            while (f.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

private:
    QTemporaryDir m_cartella;
    QSettings m_impostazioni;
    std::unique_ptr<HttpListener> m_listener;
};
