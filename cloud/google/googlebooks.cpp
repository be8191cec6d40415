#include "cloud/google/googlebooks.h"

#include "cloud/google/impostazionigoogle.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The context properties of a request are kept on its reply under this prefix.
const QByteArray kPrefisso = QByteArrayLiteral("korvelRequest_");

} // namespace

GoogleBooks::GoogleBooks(QObject *parent)
    : CloudBase(parent)
{
    QString base = ImpostazioniGoogle::Correnti().booksUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // No address: the lookup is not configured and sends nothing.
    if (!base.isEmpty())
        volumesUrl = base + QStringLiteral("/books/v1/volumes");
}

void GoogleBooks::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
    m_sslImpostata = true;
}

void GoogleBooks::addSearchTerm(int kind, const QString &text)
{
    if (text.isEmpty())
        return;
    switch (kind) {
    case TESTO:
        if (!query.isEmpty())
            query += QLatin1Char('+');
        query += text;
        break;
    case TITOLO:
        query += QStringLiteral("intitle:") + text;
        break;
    case AUTORE:
        query += QStringLiteral("inauthor:") + text;
        break;
    case EDITORE:
        query += QStringLiteral("inpublisher:") + text;
        break;
    case ISBN:
        query += QStringLiteral("isbn:") + text;
        break;
    case LCCN:
        query += QStringLiteral("lccn:") + text;
        break;
    case OCLC:
        query += QStringLiteral("oclc:") + text;
        break;
    default:
        break;
    }
}

void GoogleBooks::sendQuery()
{
    if (query.isEmpty() || volumesUrl.isEmpty())
        return;
    QUrl url(volumesUrl);
    QUrlQuery parametri;
    parametri.addQueryItem(QStringLiteral("q"), query);
    url.setQuery(parametri);
    setProperty("url", url.toString());
    QNetworkRequest richiesta(url);
    if (m_sslImpostata)
        richiesta.setSslConfiguration(m_ssl);
    QNetworkReply *risposta = manager.get(richiesta);
    for (const QByteArray &nome : dynamicPropertyNames()) {
        if (nome != "error")
            risposta->setProperty(kPrefisso + nome, property(nome.constData()));
    }
}

void GoogleBooks::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // The context of the request answered.
    for (const QByteArray &nome : reply->dynamicPropertyNames()) {
        if (nome.startsWith(kPrefisso))
            setProperty(nome.mid(kPrefisso.size()).constData(), reply->property(nome.constData()));
    }
    setProperty("error", static_cast<int>(reply->error()));
    const QString corpo = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    emit sigResponse(corpo);
}
