/*
 * Keeps the HTTP server on the local machine by judging the listening address and the headers of
 * each request. The checks on host and origin accept the same three loopback names, while the
 * others classify a request by its method, parameters, path or purpose. No state is kept: the
 * functions only answer, and acting on the answer is left to the caller.
 */
#include "base/httpserver/httpaccesso.h"

#include "base/httpserver/httprequest.h"

#include <QHostAddress>

namespace {
// The name part of "Host" without its port; empty when the port is not a number.
QByteArray SenzaPorta(const QByteArray &host)
{
    QByteArray nome = host;
    QByteArray porta;
    // A bracketed IPv6 address contains colons of its own, so the port is sought only after the
    // bracket: "[::1]:8080" gives "[::1]".
    if (nome.startsWith('[')) {
        const int fine = nome.indexOf(']');
        if (fine < 0)
            return QByteArray();
        porta = nome.mid(fine + 1);
        nome = nome.left(fine + 1);
        if (!porta.isEmpty() && !porta.startsWith(':'))
            return QByteArray();
        porta = porta.mid(1);
    } else {
        const int dueP = nome.indexOf(':');
        if (dueP >= 0) {
            porta = nome.mid(dueP + 1);
            nome = nome.left(dueP);
        }
    }
    // A colon without a port, as in "localhost:", gives an empty name, which HostAmmesso matches
    // with nothing.
    if (host.contains(':') && !host.startsWith('[') && porta.isEmpty())
        return QByteArray();
    for (const char c : porta) {
        if (c < '0' || c > '9')
            return QByteArray();
    }
    if (porta.size() > 5)
        return QByteArray();
    return nome.toLower();
}
} // namespace

bool HttpAccesso::HostAmmesso(const QByteArray &host)
{
    const QByteArray nome = SenzaPorta(host.trimmed());
    return nome == "127.0.0.1" || nome == "localhost" || nome == "[::1]";
}

bool HttpAccesso::RichiestaSensibile(const HttpRequest &request)
{
    const QByteArray metodo = request.getMethod().toUpper();
    if (metodo == "POST" || metodo == "PUT" || metodo == "DELETE")
        return true;
    const QMultiMap<QByteArray, QByteArray> parametri = request.getParameterMap();
    for (const char *nome : {"filter", "recheck", "save", "delete"}) {
        if (parametri.contains(nome))
            return true;
    }
    // "/script" of the API, under its version prefix or not.
    const QList<QByteArray> parti = request.getPath().split('/');
    // The leading slash makes part 0 empty: "/script" is found at 1, "/v1/script" at 2, and
    // anything deeper is not looked at.
    for (int i = 1; i < parti.size() && i <= 2; ++i) {
        if (parti.at(i) == "script")
            return true;
    }
    return false;
}

bool HttpAccesso::Navigazione(const HttpRequest &request)
{
    return request.getHeader("sec-fetch-dest").trimmed().toLower() == "document";
}

bool HttpAccesso::DaAltroSito(const HttpRequest &request, quint16 port)
{
    const QByteArray sito = request.getHeader("sec-fetch-site").trimmed().toLower();
    // "same-site" and "cross-site" both count as another site; without the header the decision
    // falls to Origin.
    if (!sito.isEmpty() && sito != "same-origin" && sito != "none")
        return true;
    const QList<QByteArray> origini = request.getHeaders("origin");
    for (const QByteArray &valore : origini) {
        const QByteArray origine = valore.trimmed().toLower();
        const QByteArray porta = ":" + QByteArray::number(port);
        bool propria = false;
        for (const char *nome : {"127.0.0.1", "localhost", "[::1]"}) {
            const QByteArray base = QByteArray("http://") + nome;
            if (origine == base + porta || (port == 80 && origine == base))
                propria = true;
        }
        if (!propria)
            return true;
    }
    return false;
}

QHostAddress HttpAccesso::IndirizzoAscolto(const QString &host, bool *sostituito)
{
    QHostAddress indirizzo;
    const QString nome = host.trimmed();
    // QHostAddress parses numeric addresses and resolves no names, hence the separate case.
    if (nome.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        indirizzo = QHostAddress(QHostAddress::LocalHost);
    else
        indirizzo = QHostAddress(nome);
    const bool ammesso = !indirizzo.isNull() && indirizzo.isLoopback();
    if (sostituito)
        *sostituito = !ammesso;
    return ammesso ? indirizzo : QHostAddress(QHostAddress::LocalHost);
}
