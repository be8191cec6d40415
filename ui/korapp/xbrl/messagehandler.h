#pragma once

#include <QAbstractMessageHandler>
#include <QSourceLocation>
#include <QString>

// Keeps the last message of an XML query: each message replaces the previous one.
class MessageHandler : public QAbstractMessageHandler
{
    Q_OBJECT

public:
    MessageHandler();

    int GetType() const { return m_tipo; }
    QString GetDescription() const { return m_descrizione; }
    QSourceLocation GetSourceLocation() const { return m_posizione; }

protected:
    void handleMessage(QtMsgType type,
                       const QString &description,
                       const QUrl &identifier,
                       const QSourceLocation &sourceLocation) override;

private:
    int m_tipo = 0;
    QString m_descrizione;
    QSourceLocation m_posizione;
};
