/*
 * Logs each URL it receives as a warning and passes it on as a signal, through a single shared
 * object that is created on demand.
 */
#include "platform/qturlhandler.h"

#include <QDebug>
#include <QFileInfo>

namespace {
qtUrlHandler *g_instance = nullptr;
} // namespace

qtUrlHandler *qtUrlHandler::Instance(QObject *parent)
{
    // The parent counts only when the object is created; later calls ignore theirs.
    if (g_instance == nullptr)
        g_instance = new qtUrlHandler(parent);
    return g_instance;
}

void qtUrlHandler::Rilascia()
{
    // The destructor clears the pointer, so a second call deletes null, which does nothing, and
    // Instance can create a new object afterwards.
    delete g_instance;
}

qtUrlHandler::qtUrlHandler(QObject *parent)
    : QObject(parent)
{}

qtUrlHandler::~qtUrlHandler()
{
    // Also when the parent deletes it.
    if (g_instance == this)
        g_instance = nullptr;
}

void qtUrlHandler::files(const QUrl &url)
{
    qWarning().noquote() << QStringLiteral("received file URL: ") + url.toString();
    const QString fileName = url.toLocalFile();
    if (!QFileInfo::exists(fileName))
        qWarning().noquote() << QStringLiteral("But it does not exists");
    emit openFile(fileName);
}

void qtUrlHandler::custom(const QUrl &url)
{
    qWarning().noquote() << QStringLiteral("received custom URL: ") + url.toString();
    emit openCustom(url);
}
