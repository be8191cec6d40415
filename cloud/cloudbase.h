#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>

class QNetworkReply;

// The base of every object that talks to a web service: one network access
// manager whose finished replies all go to replyFinished. A reply with TLS
// errors is aborted, never let through.
class CloudBase : public QObject
{
    Q_OBJECT

public:
    explicit CloudBase(QObject *parent = nullptr);
    ~CloudBase() override;

protected slots:
    virtual void replyFinished(QNetworkReply *reply) = 0;
    virtual void sslErrorHandler(QNetworkReply *qnr, QList<QSslError> errlist);

protected:
    QNetworkAccessManager manager;
};
