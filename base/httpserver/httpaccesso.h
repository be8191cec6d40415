#pragma once

#include <QByteArray>

class HttpRequest;
class QHostAddress;

// Who may use the local web server: the loopback names in "Host", and the
// requests a page of another site must not send.
namespace HttpAccesso {
// "Host" names this machine's loopback: 127.0.0.1, [::1] or localhost, with an
// optional port.
bool HostAmmesso(const QByteArray &host);
// The request runs code or changes data, whatever its method: /script, a
// "filter", "recheck", "save" or "delete" parameter, PUT, DELETE or POST.
bool RichiestaSensibile(const HttpRequest &request);
// A browser says the request opens a page in its window: "Sec-Fetch-Dest" is
// "document" (not a frame, script, image or fetch).
bool Navigazione(const HttpRequest &request);
// A browser says the request comes from another site: "Sec-Fetch-Site" other than
// same-origin or none (same-site too: another port is another program), or an
// "Origin" that is not this server on port.
bool DaAltroSito(const HttpRequest &request, quint16 port);
// The address to listen on for the setting "host": itself when it is a loopback
// address, else 127.0.0.1 (sostituito then true).
QHostAddress IndirizzoAscolto(const QString &host, bool *sostituito);
} // namespace HttpAccesso
