#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

// Ties one network reply to a name and re-emits the reply's end with the
// mapper itself, so one slot can serve many parallel downloads. Releases the
// reply when it goes.
class NetworkReplyMapper : public QObject
{
    Q_OBJECT

public:
    NetworkReplyMapper(QNetworkReply *reply, QObject *parent);
    NetworkReplyMapper(QNetworkReply *reply, const QString &name, QObject *parent);
    ~NetworkReplyMapper() override;

    QString GetName() const { return m_name; }
    QByteArray ReadAll();
    QString GetUrlText() const;
    // The reply's network error code; 0 without reply.
    int GetError() const;
    QNetworkReply *GetReply() const;

signals:
    void finished(NetworkReplyMapper *nwReplay);

protected slots:
    void finished();

private:
    QString m_name;
    QPointer<QNetworkReply> m_reply;
};
