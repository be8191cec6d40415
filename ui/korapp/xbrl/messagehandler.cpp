#include "ui/korapp/xbrl/messagehandler.h"

MessageHandler::MessageHandler()
    : QAbstractMessageHandler(nullptr)
{}

void MessageHandler::handleMessage(QtMsgType type,
                                   const QString &description,
                                   const QUrl &,
                                   const QSourceLocation &sourceLocation)
{
    tipo = int(type);
    descrizione = description;
    posizione = sourceLocation;
}
