/*
 * Records the type, text and source position of a message for later reading through the getters,
 * and drops the identifier.
 */
#include "ui/korapp/xbrl/messagehandler.h"

MessageHandler::MessageHandler()
    : QAbstractMessageHandler(nullptr)
{}

void MessageHandler::handleMessage(QtMsgType type,
                                   const QString &description,
                                   const QUrl &,
                                   const QSourceLocation &sourceLocation)
{
    // QtDebugMsg is 0 too, so a type of 0 does not prove that a message has arrived.
    m_tipo = int(type);
    m_descrizione = description;
    m_posizione = sourceLocation;
}
