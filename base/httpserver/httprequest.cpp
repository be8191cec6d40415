/*
 * Splits a request that has been read into path, query, headers and parameters, so the getters
 * only look up. The constructor cuts the target at the first '?', decodes the path and gathers the
 * pairs of the query and then of a form body through Coppie. The maps are filled from the last
 * entry to the first, because a QMultiMap returns the latest inserted value first.
 */
#include "base/httpserver/httprequest.h"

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
    // QMultiMap puts a value ahead of the earlier ones of its key: insert from the
    // end so that each key's values keep the order they came in.
    for (auto it = headers.constEnd(); it != headers.constBegin();) {
        // The iterator starts past the last entry, so it steps back before it is read. Lower-case
        // keys are what getHeaders looks for.
        --it;
        m_headers.insert(it.key().toLower(), it.value());
    }

    const int domanda = target.indexOf('?');
    const QByteArray percorso = domanda < 0 ? target : target.left(domanda);
    if (domanda >= 0)
        m_query = target.mid(domanda + 1);
    const int frammento = m_query.indexOf('#');
    if (frammento >= 0)
        m_query.truncate(frammento);

    // Decoded only after the cut, so an encoded "%3F" stays part of the path; a '+' is kept as it
    // is.
    m_path = percentDecode(percorso, false);
    m_valid = !m_path.contains('\0');

    QList<QPair<QByteArray, QByteArray>> coppie = Coppie(m_query);
    const QByteArray tipo = getHeader("content-type").trimmed().toLower();
    // A content type followed by a charset matches too. The body's pairs come after the query's,
    // so for "?a=1" and body "a=2" getParameter gives 1.
    if (tipo.startsWith("application/x-www-form-urlencoded"))
        coppie += Coppie(m_body);
    for (int i = coppie.size() - 1; i >= 0; --i)
        m_parameters.insert(coppie.at(i).first, coppie.at(i).second);
}

QByteArray HttpRequest::getHeader(const QByteArray &name) const
{
    const QList<QByteArray> valori = getHeaders(name);
    return valori.isEmpty() ? QByteArray() : valori.constFirst();
}

QList<QByteArray> HttpRequest::getHeaders(const QByteArray &name) const
{
    return m_headers.values(name.toLower());
}

QByteArray HttpRequest::getParameter(const QByteArray &name) const
{
    const QList<QByteArray> valori = getParameters(name);
    return valori.isEmpty() ? QByteArray() : valori.constFirst();
}

QList<QByteArray> HttpRequest::getParameters(const QByteArray &name) const
{
    return m_parameters.values(name);
}

QByteArray HttpRequest::percentDecode(const QByteArray &text, bool plusIsSpace)
{
    QByteArray risultato;
    risultato.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // Both digits must exist: "%4" at the end stays as written, while "%41" gives 4 * 16 + 1 =
        // 65, 'A'. The result is not read again, so "%2541" becomes "%41".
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

QList<QPair<QByteArray, QByteArray>> HttpRequest::Coppie(const QByteArray &text)
{
    QList<QPair<QByteArray, QByteArray>> risultato;
    if (text.isEmpty())
        return risultato;
    const QList<QByteArray> coppie = text.split('&');
    for (const QByteArray &coppia : coppie) {
        if (coppia.isEmpty())
            continue;
        // The text is split before it is decoded, so "a=x%26y" is one pair with the value "x&y".
        // Only the first '=' counts: "a=b=c" gives "b=c".
        const int uguale = coppia.indexOf('=');
        const QByteArray nome = uguale < 0 ? coppia : coppia.left(uguale);
        const QByteArray valore = uguale < 0 ? QByteArray() : coppia.mid(uguale + 1);
        risultato.append({percentDecode(nome, true), percentDecode(valore, true)});
    }
    return risultato;
}

void HttpRequest::parseUrlEncoded(const QByteArray &text, QMultiMap<QByteArray, QByteArray> &map)
{
    const QList<QPair<QByteArray, QByteArray>> coppie = Coppie(text);
    // "a=1&a=2" added to a map with a=0 inserts 2, then 1, and the values read 1, 2, 0.
    for (int i = coppie.size() - 1; i >= 0; --i)
        map.insert(coppie.at(i).first, coppie.at(i).second);
}
