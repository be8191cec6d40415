/*
 * Exercises request parsing, the loopback checks and response writing entirely in memory, without
 * opening a socket. Requests are built straight from a method, target, headers and body and then
 * queried, while the access checks are static calls run over tables of inputs. Responses write
 * into a sink that gathers the bytes and records how the reply ended, so expectations can look at
 * the raw text. Most tables stream the input or case name into the failure message, which
 * identifies the failing row.
 */
#include "base/httpserver/httprequest.h"

#include "base/httpserver/httpaccesso.h"

#include <QHostAddress>

#include <gtest/gtest.h>

namespace {

struct CasoPercorso
{
    const char *target;
    const char *path;
    bool valido;
};

TEST(HttpRequest, the_path_is_decoded_once_without_query_and_nul_makes_it_invalid)
{
    // "/a%2541" shows the single pass: %25 becomes "%", leaving "%41", where a second pass would
    // yield "/aA". A plus sign stays literal in a path, and malformed escapes are kept as they
    // came.
    const CasoPercorso casi[] = {
        {"/v1/docs", "/v1/docs", true},
        {"/v1/doc/a%20b.ac2/table?x=1", "/v1/doc/a b.ac2/table", true},
        {"/a%2541", "/a%41", true},
        {"/a+b", "/a+b", true},
        {"/bad%zz%4", "/bad%zz%4", true},
        {"/x%00y", "/x\0y", false},
        {"", "", true},
    };
    for (const CasoPercorso &c : casi) {
        const HttpRequest r("GET", c.target);
        // strlen stops at the first NUL, so for "/x\0y" it returns 2, and the extra 2 takes in the
        // NUL and the "y". A new invalid row therefore needs exactly two bytes from its NUL
        // onward.
        const QByteArray atteso(c.path, int(strlen(c.path)) + (c.valido ? 0 : 2));
        EXPECT_EQ(r.getPath(), atteso) << c.target;
        EXPECT_EQ(r.isValid(), c.valido) << c.target;
    }
}

TEST(HttpRequest, parameters_merge_query_and_form_body_sorted_by_name)
{
    const HttpRequest r("POST",
                        "/x?z=1&a=%3D&a=2&flag",
                        {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}},
                        "m=x+y&%C3%A9=%25");
    const QList<QByteArray> nomi = r.getParameterMap().uniqueKeys();
    EXPECT_EQ(nomi, (QList<QByteArray>{"a", "flag", "m", "z", "\xC3\xA9"}));
    EXPECT_EQ(r.getParameters("a"), (QList<QByteArray>{"=", "2"}));
    QList<QByteArray> inOrdine;
    // Keeping the map in a local makes both iterators belong to the same object, even if the
    // getter returns a copy.
    const auto mappa = r.getParameterMap();
    for (auto it = mappa.constBegin(); it != mappa.constEnd(); ++it)
        inOrdine << it.key() + '=' + it.value();
    // Names sort by byte value, which puts \xC3\xA9 after "z". Repeated names keep query order, so
    // "=" precedes "2". Unlike in a path, the plus in the form body becomes a space.
    EXPECT_EQ(inOrdine, (QList<QByteArray>{"a==", "a=2", "flag=", "m=x y", "z=1", "\xC3\xA9=%"}));
    EXPECT_EQ(r.getParameter("a"), QByteArray("="));
    EXPECT_EQ(r.getParameter("m"), QByteArray("x y"));
    EXPECT_EQ(r.getParameter("\xC3\xA9"), QByteArray("%"));
    // An empty value alone can't tell a bare "flag" from an absent name; only the map shows the
    // difference.
    EXPECT_TRUE(r.getParameterMap().contains("flag"));
    EXPECT_TRUE(r.getParameter("missing").isEmpty());

    // A body of another type is not read as parameters.
    const HttpRequest json("POST", "/x", {{"content-type", "application/json"}}, "a=1");
    EXPECT_TRUE(json.getParameterMap().isEmpty());
    EXPECT_EQ(json.getHeader("Content-Type"), QByteArray("application/json"));
}

struct CasoHost
{
    const char *host;
    bool ammesso;
};

TEST(HttpAccesso, only_loopback_names_pass_the_host_check)
{
    const CasoHost casi[] = {
        {"127.0.0.1", true},
        {"127.0.0.1:8081", true},
        {"localhost", true},
        {"LOCALHOST:1", true},
        {"[::1]", true},
        {"[::1]:8081", true},
        {"evil.example", false},
        {"127.0.0.1.nip.io", false},
        {"localhost.evil", false},
        {"127.0.0.1:80x", false},
        {"::1", false},
        {"", false},
        {"[::1]x", false},
        {"127.0.0.2", false},
        {"localhost:", false},
    };
    for (const CasoHost &c : casi)
        EXPECT_EQ(HttpAccesso::HostAmmesso(c.host), c.ammesso) << c.host;
}

TEST(HttpAccesso, listening_address_stays_on_loopback)
{
    struct
    {
        const char *host;
        QHostAddress atteso;
        // True when the requested host was replaced by the IPv4 loopback address, which includes
        // the empty string.
        bool sostituito;
    } casi[] = {
        {"127.0.0.1", QHostAddress(QHostAddress::LocalHost), false},
        {"::1", QHostAddress(QHostAddress::LocalHostIPv6), false},
        {"localhost", QHostAddress(QHostAddress::LocalHost), false},
        {"0.0.0.0", QHostAddress(QHostAddress::LocalHost), true},
        {"", QHostAddress(QHostAddress::LocalHost), true},
        {"10.0.0.1", QHostAddress(QHostAddress::LocalHost), true},
        {"host.example", QHostAddress(QHostAddress::LocalHost), true},
    };
    for (const auto &c : casi) {
        // Reset for each row so that a true left by an earlier one can't carry over.
        bool sostituito = false;
        EXPECT_EQ(HttpAccesso::IndirizzoAscolto(QString::fromLatin1(c.host), &sostituito), c.atteso)
            << c.host;
        EXPECT_EQ(sostituito, c.sostituito) << c.host;
    }
}

} // namespace

#include "base/httpserver/httpresponse.h"
#include "base/httpserver/httpresponsesink.h"

namespace {

class SinkMemoria : public HttpResponseSink
{
public:
    QByteArray dati;
    void Invia(const QByteArray &bytes) override { dati += bytes; }
    bool IsConnesso() const override { return true; }
    int Versione() const override { return 11; }
    bool SoloIntestazione() const override { return false; }
    bool KeepAlive() const override { return true; }
    // Keeps the closing flag for the tests to check and ignores the integer.
    void RispostaFinita(int, bool c) override
    {
        finita = true;
        chiudi = c;
    }
    bool finita = false;
    bool chiudi = false;
};

TEST(HttpResponse, headers_that_would_split_the_reply_are_left_out)
{
    // Declared before the response, which holds a pointer to it, so it is destroyed after it.
    SinkMemoria sink;
    HttpResponse risposta(&sink);
    risposta.setStatus(200, "ok\r\nX-Falso: 1");
    risposta.setHeader("X-Valore", "a\r\nSet-Cookie: s=1");
    risposta.setHeader("Nome con spazi", "v");
    risposta.setHeader("", "v");
    risposta.setHeader("Access-Control-Allow-Origin", "*");
    risposta.setHeader("Content-Type", "text/plain");
    risposta.write("x", true);
    // The upper-case "OK" proves that the supplied reason, "ok" plus an injected line, was dropped
    // whole rather than cut at the line break.
    EXPECT_TRUE(sink.dati.startsWith("HTTP/1.1 200 OK\r\n")) << sink.dati.constData();
    EXPECT_FALSE(sink.dati.contains("Set-Cookie")) << sink.dati.constData();
    EXPECT_FALSE(sink.dati.contains("X-Falso")) << sink.dati.constData();
    EXPECT_FALSE(sink.dati.contains("spazi")) << sink.dati.constData();
    EXPECT_FALSE(sink.dati.contains("Access-Control")) << sink.dati.constData();
    EXPECT_TRUE(sink.dati.contains("Content-Type: text/plain\r\n")) << sink.dati.constData();
    EXPECT_TRUE(sink.dati.endsWith("\r\n\r\nx")) << sink.dati.constData();
}

// A body of a declared length that turns out shorter or longer cannot be mended
// after the header: the connection must close.
TEST(HttpResponse, a_declared_length_is_sent_first_and_a_body_off_it_closes)
{
    struct Caso
    {
        const char *nome;
        QList<QByteArray> parti;
        QByteArray corpo;
        bool chiude;
    };
    // Against a declared 5 bytes, "long" offers 3 + 4 = 7, so only "de" of its second part is
    // sent. "short" stops at 3, leaving the client waiting for 2 more unless the connection
    // closes.
    const Caso casi[] = {
        {"exact", {"abc", "de"}, "abcde", false},
        {"short", {"abc"}, "abc", true},
        {"long", {"abc", "defg"}, "abcde", true},
    };
    for (const Caso &c : casi) {
        SinkMemoria sink;
        HttpResponse risposta(&sink);
        risposta.setContentLength(5);
        for (const QByteArray &parte : c.parti)
            risposta.write(parte);
        // Ends the reply without adding bytes; only here can a short body be recognised.
        risposta.write(QByteArray(), true);
        EXPECT_TRUE(sink.dati.contains("\r\nContent-Length: 5\r\n")) << c.nome;
        EXPECT_FALSE(sink.dati.contains("chunked")) << c.nome;
        EXPECT_TRUE(sink.dati.endsWith("\r\n\r\n" + c.corpo)) << c.nome << sink.dati.constData();
        EXPECT_TRUE(sink.finita) << c.nome;
        EXPECT_EQ(sink.chiudi, c.chiude) << c.nome;
    }
}

} // namespace
