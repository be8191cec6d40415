/*
 * Gives the tests files on disk and a small HTTP server, so that schema loading can be tried
 * without the network. A test fills the folder and the table of answers, then starts a load; the
 * server reads each request, counts it and replies from the table. The server works through
 * signals in the thread that owns it, so it answers only while that thread's event loop runs.
 */
#pragma once

#include "tests/support/filetestsupport.h"
#include "tests/support/testenvironment.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace xbrltest {

// A fresh folder below the test temp folder, removed with the object.
class Cartella
{
public:
    // Clears leftovers of an earlier run first. Two objects with the same nome would share a
    // folder and delete each other's files.
    explicit Cartella(const QString &nome)
        : percorso(QDir(TestEnvironment::TempFolder()).filePath(nome))
    {
        QDir(percorso).removeRecursively();
        QDir().mkpath(percorso);
    }
    ~Cartella() { QDir(percorso).removeRecursively(); }
    // A copy would remove the folder in its destructor while the first object still used it.
    Cartella(const Cartella &) = delete;
    Cartella &operator=(const Cartella &) = delete;

    // Writes the file (folders made as needed) and returns its path.
    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        const QString file = QDir(percorso).filePath(nome);
        QDir().mkpath(QFileInfo(file).absolutePath());
        korvel::ScriviFile(file, dati);
        return file;
    }
    QString Percorso(const QString &nome = QString()) const
    {
        return nome.isEmpty() ? percorso : QDir(percorso).filePath(nome);
    }

    const QString percorso;
};

// An HTTP server on loopback with canned answers per path. A path without an
// answer gets 404; a path marked "hang" is read and never answered.
class ServerProva : public QObject
{
public:
    struct Risposta
    {
        int stato = 200;
        QByteArray corpo;
        QByteArray intestazioniExtra; // "Name: value\r\n" lines
        bool sospesa = false;
        int gocciaMs = 0; // above 0: the body one byte at a time at that interval
    };

    ServerProva()
    {
        // Port 0 lets the system choose a free port, so Url has to ask the server for the number.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(
                    socket, &QTcpSocket::readyRead, this, [this, socket] { Leggi(socket); });
            }
        });
    }

    QString Url(const QString &percorso) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(percorso);
    }

    QHash<QString, Risposta> risposte;
    QHash<QString, int> richieste; // requests per path

private:
    void Leggi(QTcpSocket *socket)
    {
        // A request may arrive in pieces, so the bytes are collected per socket until the blank
        // line that ends the headers.
        QByteArray &buffer = ricevuti[socket];
        buffer += socket->readAll();
        const int fine = buffer.indexOf("\r\n\r\n");
        if (fine < 0)
            return;
        // The path is the second word: GET /a.xsd HTTP/1.1 gives /a.xsd.
        const QList<QByteArray> primaRiga = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QString percorso =
            primaRiga.size() > 1 ? QString::fromLatin1(primaRiga.at(1)) : QString();
        buffer.clear();
        // Counted before the answer is chosen, so 404s and requests left hanging count too.
        ++richieste[percorso];
        Risposta r;
        if (risposte.contains(percorso))
            r = risposte.value(percorso);
        else
            r.stato = 404;
        if (r.sospesa)
            return;
        const QByteArray intestazioni = "HTTP/1.1 " + QByteArray::number(r.stato)
                                        + (r.stato == 200 ? " OK" : " Status") + "\r\n"
                                        + "Content-Length: " + QByteArray::number(r.corpo.size())
                                        + "\r\n" + r.intestazioniExtra
                                        + "Connection: close\r\n\r\n";
        if (r.gocciaMs > 0) {
            socket->write(intestazioni);
            auto *timer = new QTimer(socket);
            // The remaining bytes are shared with the timer's lambda, which outlives this call.
            // The timer belongs to the socket and ends with it.
            auto resto = std::make_shared<QByteArray>(r.corpo);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, resto] {
                if (!resto->isEmpty()) {
                    socket->write(resto->left(1));
                    resto->remove(0, 1);
                }
            });
            timer->start(r.gocciaMs);
            return;
        }
        socket->write(intestazioni + r.corpo);
        socket->flush();
        // Closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> ricevuti;
};

} // namespace xbrltest
