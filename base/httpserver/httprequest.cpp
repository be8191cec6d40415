#include "base/httpserver/httprequest.h"

#include <algorithm>

namespace {
int ValoreEsadecimale(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

HttpRequest::HttpRequest(const QByteArray &method,
                         const QByteArray &target,
                         const QMultiMap<QByteArray, QByteArray> &headers,
                         const QByteArray &body,
                         const QByteArray &version)
    : m_method(method)
    , m_target(target)
    , m_version(version)
    , m_body(body)
{
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        m_headers.insert(it.key().toLower(), it.value());

    const int domanda = target.indexOf('?');
    const QByteArray percorso = domanda < 0 ? target : target.left(domanda);
    if (domanda >= 0)
        m_query = target.mid(domanda + 1);
    const int frammento = m_query.indexOf('#');
    if (frammento >= 0)
        m_query.truncate(frammento);

    m_path = percentDecode(percorso, false);
    m_valid = !m_path.contains('\0');

    parseUrlEncoded(m_query, m_parameters);
    const QByteArray tipo = getHeader("content-type").toLower();
    if (tipo.startsWith("application/x-www-form-urlencoded"))
        parseUrlEncoded(m_body, m_parameters);
}

QByteArray HttpRequest::getHeader(const QByteArray &name) const
{
    const QList<QByteArray> valori = getHeaders(name);
    return valori.isEmpty() ? QByteArray() : valori.constFirst();
}

QList<QByteArray> HttpRequest::getHeaders(const QByteArray &name) const
{
    QList<QByteArray> valori = m_headers.values(name.toLower());
    std::reverse(valori.begin(), valori.end()); // QMultiMap gives the last inserted first
    return valori;
}

QByteArray HttpRequest::getParameter(const QByteArray &name) const
{
    const QList<QByteArray> valori = getParameters(name);
    return valori.isEmpty() ? QByteArray() : valori.constFirst();
}

QList<QByteArray> HttpRequest::getParameters(const QByteArray &name) const
{
    QList<QByteArray> valori = m_parameters.values(name);
    std::reverse(valori.begin(), valori.end());
    return valori;
}

QByteArray HttpRequest::percentDecode(const QByteArray &text, bool plusIsSpace)
{
    QByteArray risultato;
    risultato.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '%' && i + 2 < text.size()) {
            const int alto = ValoreEsadecimale(text.at(i + 1));
            const int basso = ValoreEsadecimale(text.at(i + 2));
            if (alto >= 0 && basso >= 0) {
                risultato.append(char(alto * 16 + basso));
                i += 2;
                continue;
            }
        }
        risultato.append(plusIsSpace && c == '+' ? ' ' : c);
    }
    return risultato;
}

void HttpRequest::parseUrlEncoded(const QByteArray &text, QMultiMap<QByteArray, QByteArray> &map)
{
    if (text.isEmpty())
        return;
    const QList<QByteArray> coppie = text.split('&');
    for (const QByteArray &coppia : coppie) {
        if (coppia.isEmpty())
            continue;
        const int uguale = coppia.indexOf('=');
        const QByteArray nome = uguale < 0 ? coppia : coppia.left(uguale);
        const QByteArray valore = uguale < 0 ? QByteArray() : coppia.mid(uguale + 1);
        map.insert(percentDecode(nome, true), percentDecode(valore, true));
    }
}
