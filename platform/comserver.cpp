/*
 * Recognises COM command-line switches so that they can be refused at startup, and turns dropped
 * file names into file-open events.
 */
#include "platform/comserver.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QStringList>

#include <cstdio>

namespace {
const char *const kSwitches[] = {"activex", "embedding", "regserver", "unregserver", "dumpidl"};
} // namespace

ComServer::ComServer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DontShowOnScreen);
}

bool ComServer::isComSwitch(const char *argument)
{
    if (argument == nullptr || (argument[0] != '-' && argument[0] != '/'))
        return false;
    for (const char *name : kSwitches) {
        // The comparison starts after one prefix character: /RegServer matches, --regserver does
        // not, since -regserver is left to compare.
        if (qstricmp(argument + 1, name) == 0)
            return true;
    }
    return false;
}

bool ComServer::refuseComSwitches(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (isComSwitch(argv[i])) {
            std::fputs("COM automation is not available on this system\n", stderr);
            return true;
        }
    }
    return false;
}

void ComServer::postDroppedFiles(const QStringList &names, QObject *receiver)
{
    if (receiver == nullptr)
        receiver = QCoreApplication::instance();
    // Without an application object there is nobody to receive the events, and the names are
    // dropped silently.
    if (receiver == nullptr)
        return;
    for (const QString &name : names) {
        // The event queue takes ownership of the event, which must therefore be on the heap.
        if (!name.isEmpty())
            QCoreApplication::postEvent(receiver, new QFileOpenEvent(name));
    }
}
