#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMultiMap>
#include <QPair>

// One HTTP request as the server's handlers see it: method, path, headers,
// parameters and body. The path and the parameters are percent-decoded once;
// parameters come from the query and from an url-encoded body, sorted by name.
class HttpRequest
{
public:
    HttpRequest() = default;
    // Builds a request from its parts as they came on the wire: target is the
    // request target with its query ("/v1/docs?x=1"). Header names are matched
    // without regard to case.
    HttpRequest(const QByteArray &method,
                const QByteArray &target,
                const QMultiMap<QByteArray, QByteArray> &headers = {},
                const QByteArray &body = {},
                const QByteArray &version = QByteArrayLiteral("HTTP/1.1"));

    QByteArray getMethod() const { return m_method; }
    // The decoded path without the query.
    QByteArray getPath() const { return m_path; }
    // The request target as sent, query included.
    QByteArray getRawPath() const { return m_target; }
    QByteArray getQueryString() const { return m_query; }
    QByteArray getVersion() const { return m_version; }

    // Header values by name (any case), in their order; getHeader gives the first,
    // empty when absent.
    QByteArray getHeader(const QByteArray &name) const;
    QList<QByteArray> getHeaders(const QByteArray &name) const;
    // Header names in lower case.
    QMultiMap<QByteArray, QByteArray> getHeaderMap() const { return m_headers; }

    // The first value of a parameter, empty when absent.
    QByteArray getParameter(const QByteArray &name) const;
    QList<QByteArray> getParameters(const QByteArray &name) const;
    QMultiMap<QByteArray, QByteArray> getParameterMap() const { return m_parameters; }

    QByteArray getBody() const { return m_body; }

    QHostAddress getPeerAddress() const { return m_peerAddress; }
    void setPeerAddress(const QHostAddress &address) { m_peerAddress = address; }

    // False when the path cannot be served as given (a NUL byte once decoded).
    bool isValid() const { return m_valid; }

    // Decodes "%XX" and, when plusIsSpace, "+" once; malformed escapes stay as written.
    static QByteArray percentDecode(const QByteArray &text, bool plusIsSpace);
    // Adds the pairs of an url-encoded text ("a=1&b=2") to map, each key's values
    // in their order ahead of values the map had.
    static void parseUrlEncoded(const QByteArray &text, QMultiMap<QByteArray, QByteArray> &map);

private:
    static QList<QPair<QByteArray, QByteArray>> Coppie(const QByteArray &text);

    QByteArray m_method;
    QByteArray m_target;
    QByteArray m_path;
    QByteArray m_query;
    QByteArray m_version;
    QMultiMap<QByteArray, QByteArray> m_headers;
    QMultiMap<QByteArray, QByteArray> m_parameters;
    QByteArray m_body;
    QHostAddress m_peerAddress;
    bool m_valid = true;
};
