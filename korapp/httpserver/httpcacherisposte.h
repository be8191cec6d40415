#pragma once

#include "korapp/httpserver/httprequestv1.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <shared_mutex>

// The replies of reading requests (balances, cards, tables, row lists, file
// information ...), each kept with the document count (VersioneDocumenti) it
// was made at. A worker thread answers a request from here, without the GUI
// thread, while no open document has changed since; the first change makes
// every kept reply unusable. Safe to use from any thread.
class HttpCacheRisposte
{
public:
    // Limits: a larger body is never kept; past either total the store starts again.
    static constexpr int kCorpoMassimo = 256 * 1024;
    static constexpr int kVociMassime = 4096;
    static constexpr qint64 kByteMassimi = 64 * 1024 * 1024;

    // The key of a request whose reply may depend on nothing but the open
    // documents, the request and the day: a GET without body and with no
    // parameter that runs code or changes data. Empty for every other request.
    // Metti keeps the replies of the reading routes alone.
    static QByteArray Chiave(const HttpRichiestaV1 &request);

    // The reply kept for the key, when no document changed since it was made
    // and the day is the same. False otherwise.
    bool Trova(const QByteArray &chiave, HttpRispostaV1 &risposta) const;

    // GUI thread, once the handler has made the reply: keeps it when nothing
    // changed while it was made (versione is the count before the handler),
    // it is a whole 200 reply of a reading route (balances, cards, tables,
    // row lists, file information, lists of a document) about a document
    // already open, not one read from disk for the request, and its body is
    // small enough.
    void Metti(const QByteArray &chiave,
               std::uint64_t versione,
               const HttpRichiestaV1 &request,
               const HttpRispostaV1 &risposta);

private:
    // Readers share it: many workers look up at once, a reply is kept alone.
    mutable std::shared_mutex m_mutex;
    QHash<QByteArray, HttpRispostaV1> m_voci;
    std::uint64_t m_versione = 0;
    // Milliseconds since the epoch at which the kept replies' day ends.
    qint64 m_scadenza = 0;
    qint64 m_byte = 0;
};
