/*
 * Wires the network manager's finished and sslErrors signals to virtual slots, so a subclass
 * receives each ended reply, aborted ones included.
 */
#include "cloud/cloudbase.h"

#include <QNetworkReply>

CloudBase::CloudBase(QObject *parent)
    : QObject(parent)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &CloudBase::replyFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &CloudBase::sslErrorHandler);
}

CloudBase::~CloudBase() = default;

void CloudBase::sslErrorHandler(QNetworkReply *qnr, QList<QSslError>)
{
    if (qnr)
        qnr->abort();
}
