/*
 * Sends requests through the top-level mapper and checks which answer comes back: the root page, a
 * reply from API version 1, or status 501. A table of targets drives one parameterised test, which
 * reads the status and the written body from the response afterwards. Two further tests pin the
 * content of the root page and the rule that matches a version in a path.
 */
#include "korapp/httpserver/httprequestmapper.h"

#include "base/httpserver/httprequest.h"
#include "base/httpserver/httpresponse.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

struct Ingresso
{
    const char *target;
    int status;
    const char *corpo; // the start of the body
};

class IngressoRichieste : public ::testing::TestWithParam<Ingresso>
{};

TEST_P(IngressoRichieste, root_page_api_v1_or_501)
{
    const Ingresso &c = GetParam();
    HttpRequestMapper mapper;
    HttpRequest richiesta("GET", c.target);
    HttpResponse risposta;
    mapper.service(richiesta, risposta);
    EXPECT_EQ(risposta.getStatusCode(), c.status) << c.target;
    EXPECT_TRUE(risposta.writtenBody().startsWith(c.corpo))
        << c.target << ": " << risposta.writtenBody().left(200).toStdString();
    // A reply that is not marked as finished could leave the client waiting for more.
    EXPECT_TRUE(risposta.hasSentLastPart());
    if (c.status == 501) {
        EXPECT_EQ(risposta.getStatusDescription(), QByteArray("not implemented"));
        EXPECT_EQ(risposta.getHeader("Content-Type"), QByteArray());
    }
}

const char kPagina[] = "<html xmlns=\"http://www.w3.org/1999/xhtml\"";
const char k501[] = "501 Api version not implemented";

// The version must be the whole first part of the path, so /v11 is refused although it begins with
// /v1. An unknown path below /v1 is still handed to that version, which answers 404 instead of
// 501.
const Ingresso kIngressi[] = {
    {"/", 200, kPagina},
    {"/v1", 200, kPagina},
    {"/v1/", 200, kPagina},
    {"/v1/docs", 200, "["},
    {"/v1/docs?x=1", 200, "["},
    {"/v11", 501, k501},
    {"/v11/", 501, k501},
    {"/v11/doc/", 501, k501},
    {"/v2/docs", 501, k501},
    {"/V1", 501, k501},
    {"/doc/", 501, k501},
    {"", 501, k501},
    {"/v1/nothing", 404, "404 Not Found"},
};
INSTANTIATE_TEST_SUITE_P(Percorsi, IngressoRichieste, ::testing::ValuesIn(kIngressi));

TEST(PaginaRadice, links_to_api_version_1)
{
    HttpRequestMapper mapper;
    HttpRequest richiesta("GET", "/");
    HttpResponse risposta;
    mapper.service(richiesta, risposta);
    EXPECT_EQ(risposta.getStatusDescription(), QByteArray("ok"));
    EXPECT_EQ(risposta.getHeader("Content-Type"), QByteArray("text/html; charset=utf-8"));
    const QByteArray corpo = risposta.writtenBody();
    EXPECT_TRUE(corpo.contains("<title>Korvel Webserver | Korvel Webserver</title>"));
    EXPECT_TRUE(corpo.contains("<h1>Korvel Webserver</h1><ul><li><a href=\"/v1\">API Version "
                               "1</a></li></ul></body></html>"))
        << corpo.toStdString();
}

TEST(PaginaRadice, api_version_is_an_exact_case_sensitive_match)
{
    for (const char *si : {"/v1", "/v1/", "/v1/docs", "/v1/a/b"})
        EXPECT_TRUE(HttpRequestMapper::isApiVersion(QLatin1String(si), QStringLiteral("v1"))) << si;
    // A match needs the leading slash and the version in first place, so v1 and /x/v1 both fail.
    for (const char *no : {"/v11", "/V1", "v1", "/x/v1", ""})
        EXPECT_FALSE(HttpRequestMapper::isApiVersion(QLatin1String(no), QStringLiteral("v1")))
            << no;
}

} // namespace
