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

    int GetType() const { return tipo; }
    QString GetDescription() const { return descrizione; }
    QSourceLocation GetSourceLocation() const { return posizione; }

protected:
    void handleMessage(QtMsgType type,
                       const QString &description,
                       const QUrl &identifier,
                       const QSourceLocation &sourceLocation) override;

private:
    int tipo = 0;
    QString descrizione;
    QSourceLocation posizione;
};
