#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>

// One request of the web API as its handlers read it: taken from the
// listener's request on the worker thread, so that the handler itself can run
// wherever the document work must run.
struct HttpRichiestaV1
{
    QByteArray method;
    // Percent-decoded path without the query, UTF-8.
    QByteArray path;
    // Query and form parameters, decoded, sorted by name.
    QMultiMap<QByteArray, QByteArray> parametri;
    QByteArray body;

    // The first value of the name; empty when absent.
    QByteArray getParameter(const QByteArray &nome) const { return parametri.value(nome); }
    const QMultiMap<QByteArray, QByteArray> &getParameterMap() const { return parametri; }
    QByteArray getPath() const { return path; }
};

// The whole reply of a handler, written to the listener's response in one
// pass: status with reason, headers, then the body as the last part.
struct HttpRispostaV1
{
    int status = 200;
    QByteArray reason = "ok";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // A file whose bytes follow the body, read where the reply is written in
    // pieces of kPezzoFile bytes and never whole; the body then goes out as a
    // first part and an empty last part ends the reply.
    QString file;
    static constexpr int kPezzoFile = 1024;
    // A body made in pieces where the reply is written (the worker): called
    // until it gives false, each piece sent as it comes, so that a large reply
    // is never held whole; the body above goes out first. A piece that could
    // not be made sets the flag: the reply is then cut, not ended.
    std::function<bool(QByteArray &pezzo, bool &fallito)> pezzi;

    void setStatus(int codice, const QByteArray &motivo)
    {
        status = codice;
        reason = motivo;
    }
    // Replaces a header of the same name.
    void setHeader(const QByteArray &nome, const QByteArray &valore);
    QByteArray header(const QByteArray &nome) const;
    // The reply of a text body with its content type, UTF-8.
    void setTesto(int codice,
                  const QByteArray &motivo,
                  const QByteArray &contentType,
                  const QString &testo);
};

namespace HttpContentType {
inline constexpr char Json[] = "application/json; charset=utf-8";
inline constexpr char Html[] = "text/html; charset=utf-8";
inline constexpr char Testo[] = "text/plain; charset=utf-8";
} // namespace HttpContentType
