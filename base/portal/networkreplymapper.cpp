#include "base/portal/networkreplymapper.h"

#include <QNetworkReply>

NetworkReplyMapper::NetworkReplyMapper(QNetworkReply *reply, QObject *parent)
    : NetworkReplyMapper(reply, QString(), parent)
{}

NetworkReplyMapper::NetworkReplyMapper(QNetworkReply *reply, const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_reply(reply)
{
    if (reply != nullptr)
        connect(reply,
                &QNetworkReply::finished,
                this,
                static_cast<void (NetworkReplyMapper::*)()>(&NetworkReplyMapper::finished));
}

NetworkReplyMapper::~NetworkReplyMapper()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
    }
}

QByteArray NetworkReplyMapper::ReadAll()
{
    return m_reply ? m_reply->readAll() : QByteArray();
}

QString NetworkReplyMapper::GetUrlText() const
{
    return m_reply ? m_reply->url().toString() : QString();
}

int NetworkReplyMapper::GetError() const
{
    return m_reply ? static_cast<int>(m_reply->error()) : 0;
}

void NetworkReplyMapper::finished()
{
    emit finished(this);
}

QNetworkReply *NetworkReplyMapper::GetReply() const
{
    return m_reply;
}
