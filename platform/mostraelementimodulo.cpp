// The file manager's ShowItems call on the session bus, as a module the
// program loads at the first call, so that other runs do not load the bus
// library.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

extern "C" Q_DECL_EXPORT bool KorvelMostraElementi(const QStringList &uris)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage chiamata =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("ShowItems"));
    chiamata << uris << QString();
    const QDBusMessage risposta = bus.call(chiamata, QDBus::Block, 3000);
    return risposta.type() == QDBusMessage::ReplyMessage;
}
