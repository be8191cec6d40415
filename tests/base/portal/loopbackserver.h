#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

// An HTTP/1.1 server on 127.0.0.1 with canned answers by path and a log of
// the requests it received; optionally over TLS with a given key pair.
class LoopbackServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QUrl url;                             // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location; // a Location header when not empty
        bool hold = false;   // kept until releaseHeld
        bool drop = false;   // the connection closed with no reply
        QByteArray contentType = "application/octet-stream";
    };

    explicit LoopbackServer(QObject *parent = nullptr);

    void useTls(const QSslCertificate &certificate, const QSslKey &key);
    bool start();
    // "http://127.0.0.1:port" or "https://..." without a final slash.
    QString base() const;
    void setAnswer(const QString &path, const Answer &answer);
    // Sends the answers of held requests.
    void releaseHeld();
    // Sends each held request the answer made for it, in reverse order of arrival.
    void releaseHeld(const std::function<Answer(const Request &)> &answer);

    const QList<Request> &requests() const { return m_requests; }
    int countFor(const QString &path) const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void leggi(QTcpSocket *socket);
    void rispondi(QTcpSocket *socket, const Answer &answer);

    QMap<QString, Answer> m_answers;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    struct Held
    {
        QPointer<QTcpSocket> first;
        Answer second;
        Request request;
    };
    QList<Held> m_held;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// Records the addresses the program would open in the system browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The keys of a query, in order.
QStringList QueryKeys(const QUrl &url);
