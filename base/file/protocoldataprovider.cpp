/*
 * Decodes the text after "data:" in memory: it is split at the first comma, and the part before it
 * decides between base64 and percent decoding. A failure leaves its text for GetErrorString.
 */
#include "base/file/protocoldataprovider.h"

#include <QCoreApplication>

ProtocolDataProvider::ProtocolDataProvider(QObject *parent)
    : IProtocolProvider(parent)
{}

bool ProtocolDataProvider::ReadData(const QString &rest, QByteArray &bytes)
{
    bytes.clear();
    const int virgola = rest.indexOf(QLatin1Char(','));
    if (virgola < 0) {
        m_errore = QCoreApplication::translate("ProtocolDataProvider", "Invalid data url scheme");
        return false;
    }
    const QByteArray dati = rest.mid(virgola + 1).toLatin1();
    // Searched before the comma only, so ",a;base64" still yields the text "a;base64".
    if (rest.left(virgola).contains(QLatin1String(";base64")))
        bytes = QByteArray::fromBase64(dati);
    else
        bytes = QByteArray::fromPercentEncoding(dati, '%');
    return true;
}

QString ProtocolDataProvider::ToLocalFile(const QString &)
{
    m_errore = QCoreApplication::translate("ProtocolDataProvider", "Not a local file");
    return QString();
}
