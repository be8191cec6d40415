// Feeds arbitrary bytes, cut in two at a point the input chooses, to the web
// server's request reader as a connection would, then to the request's path and
// parameter decoding, the access checks and a reply written back in parts. A
// request read whole has a valid-size body; a reply's framing reads back with
// the body that was written.
#include "base/httpserver/httpaccesso.h"
#include "base/httpserver/httplettorerichieste.h"
#include "base/httpserver/httprequest.h"
#include "base/httpserver/httpresponse.h"
#include "base/httpserver/httpresponsesink.h"

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <cstdint>

namespace {
class SinkMemoria : public HttpResponseSink
{
public:
    QByteArray dati;
    int versione = 11;
    bool head = false;
    void Invia(const QByteArray &bytes) override { dati += bytes; }
    bool IsConnesso() const override { return true; }
    int Versione() const override { return versione; }
    bool SoloIntestazione() const override { return head; }
    bool KeepAlive() const override { return true; }
    void RispostaFinita(int, bool) override {}
};

void Verifica(bool condizione)
{
    if (!condizione)
        __builtin_trap();
}

void Rispondi(const HttpRequest &richiesta, int versione)
{
    SinkMemoria sink;
    sink.versione = versione;
    HttpResponse risposta(&sink);
    // Header values from the request: CR and LF must never reach the reply.
    risposta.setHeader("X-Eco", richiesta.getHeader("x-eco"));
    risposta.setHeader(richiesta.getParameter("h"), richiesta.getParameter("v"));
    QByteArray scritto;
    const auto parametri = richiesta.getParameterMap();
    for (auto it = parametri.constBegin(); it != parametri.constEnd(); ++it) {
        const QByteArray parte = it.key() + '=' + it.value();
        risposta.write(parte);
        scritto += parte;
    }
    risposta.write(richiesta.getPath(), true);
    scritto += richiesta.getPath();

    namespace http = boost::beast::http;
    http::response_parser<http::string_body> lettore;
    lettore.body_limit(boost::none);
    lettore.eager(true);
    boost::beast::error_code ec;
    const std::size_t usati = lettore.put(
        boost::asio::const_buffer(sink.dati.constData(), std::size_t(sink.dati.size())), ec);
    Verifica(!ec && lettore.is_done() && usati == std::size_t(sink.dati.size()));
    const std::string &corpo = lettore.get().body();
    Verifica(QByteArray(corpo.data(), int(corpo.size())) == scritto);
    Verifica(lettore.get()["X-Eco"].find('\n') == boost::beast::string_view::npos);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray tutto(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int taglio = tutto.isEmpty() ? 0 : data[0] % (tutto.size() + 1);

    HttpListenerConfig config;
    config.maxRequestSize = 2000;
    config.maxMultiPartSize = 4000;
    config.maxHeaderSize = 2048;
    config.maxHeaderFields = 20;
    HttpLettoreRichieste lettore(config);
    for (const QByteArray &pezzo : {tutto.left(taglio), tutto.mid(taglio)}) {
        lettore.Aggiungi(pezzo);
        for (int giri = 0; giri < 64; ++giri) {
            const HttpLettoreRichieste::Esito esito = lettore.Avanza();
            if (esito == HttpLettoreRichieste::Esito::Serve)
                break;
            if (esito == HttpLettoreRichieste::Esito::Errore) {
                const int codice = lettore.CodiceErrore();
                Verifica(codice == 400 || codice == 413 || codice == 431);
                return 0;
            }
            if (esito == HttpLettoreRichieste::Esito::Completa) {
                const HttpRequest richiesta = lettore.Prendi();
                Verifica(richiesta.getBody().size() <= config.maxMultiPartSize);
                Verifica(richiesta.getPath().size() <= richiesta.getRawPath().size());
                Verifica(richiesta.isValid() == !richiesta.getPath().contains('\0'));
                HttpAccesso::HostAmmesso(richiesta.getHeader("host"));
                HttpAccesso::DaAltroSito(richiesta, 8081);
                HttpAccesso::RichiestaSensibile(richiesta);
                Rispondi(richiesta, lettore.Versione());
            }
        }
    }
    // The decoders on their own: decoding never grows a text.
    Verifica(HttpRequest::percentDecode(tutto, true).size() <= tutto.size());
    const HttpRequest diretta("GET", tutto);
    Verifica(diretta.getPath().size() <= tutto.size());
    return 0;
}
