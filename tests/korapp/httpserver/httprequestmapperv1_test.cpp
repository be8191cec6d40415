/*
 * Exercises API version 1 mostly through its static helpers, without a running server: routing,
 * request parameters, table writers, URL editing and the HTML navigation forms. A path first loses
 * its version prefix in apiPath and is then matched by route. The URL and navigation helpers work
 * on such shortened paths, and /v1 comes back when a link is written. Accounting documents are
 * built anew where a test needs one, while the web-app data tests share a settings store that
 * their fixture clears around each test.
 */
#include "korapp/httpserver/httprequestmapperv1.h"

#include "base/document/korcartella.h"
#include "base/portal/korvelportal.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using M = HttpRequestMapperV1;

// Builds a GET request from a path that still has its version prefix. Parameters are inserted as
// given, in decoded form, so a value such as a&b=c%d is written here without URL escaping.
HttpRichiestaV1
Richiesta(const char *percorso,
          std::initializer_list<std::pair<const char *, const char *>> parametri = {})
{
    HttpRichiestaV1 richiesta;
    richiesta.method = "GET";
    richiesta.path = percorso;
    for (const auto &p : parametri)
        richiesta.parametri.insert(p.first, p.second);
    return richiesta;
}

struct CasoRotta
{
    const char *percorso; // the request path, with the version prefix
    int rotta;
};

class HttpRotte : public ::testing::TestWithParam<CasoRotta>
{};

TEST_P(HttpRotte, first_matching_route_wins)
{
    const CasoRotta &c = GetParam();
    // The prefix has to be stripped first, since route matches the path below /v1.
    EXPECT_EQ(M::route(M::apiPath(QString::fromUtf8(c.percorso))), c.rotta) << c.percorso;
}

// Many paths would fit more than one pattern, so the specific routes have to be tried before the
// general ones: rowlist/Base/rowcount must not end up as RottaLista or RottaTabella, nor a table
// path as RottaDocumento. Some routes also take longer paths, such as /application/version, while
// /docs/ and /journal/x show others that match exactly. Case counts: /Docs is not found.
constexpr CasoRotta kRotte[] = {
    {"/v1", M::RottaIndice},
    {"/v1/", M::RottaIndice},
    {"/v1/docs", M::RottaDocumenti},
    {"/v1/docs/", M::RottaNonTrovata},
    {"/v1/application", M::RottaApplicazione},
    {"/v1/application/version", M::RottaApplicazione},
    {"/v1/doc/l.ac2/accounts", M::RottaConti},
    {"/v1/doc/l.ac2/korvelapiv1.js", M::RottaJsApi},
    {"/v1/doc/l.ac2/startperiod/Q1", M::RottaPeriodo},
    {"/v1/doc/l.ac2/table/Accounts/rowcount", M::RottaNumeroRighe},
    {"/v1/doc/l.ac2/table/Accounts/row/3/column/Description", M::RottaCella},
    {"/v1/doc/l.ac2/table/Accounts/rowlist/Base/rowcount", M::RottaNumeroRigheLista},
    {"/v1/doc/l.ac2/table/Accounts/rowlist/Base/row/1/column/Account", M::RottaCellaLista},
    {"/v1/doc/l.ac2/table/Accounts/rowlist/Archive", M::RottaLista},
    {"/v1/doc/l.ac2/table/Accounts", M::RottaTabella},
    {"/v1/doc/l.ac2/table", M::RottaTabella},
    {"/v1/doc/l.ac2/infos", M::RottaInfos},
    {"/v1/doc/l.ac2/info/Base/FileName", M::RottaInfo},
    {"/v1/doc/l.ac2/budgetcard", M::RottaSchedaBudget},
    {"/v1/doc/l.ac2/budget/2000", M::RottaBudget},
    {"/v1/doc/l.ac2/budgetinterest/1000", M::RottaInteresseBudget},
    {"/v1/doc/l.ac2/vatreport", M::RottaReportIva},
    {"/v1/doc/l.ac2/journal", M::RottaJournal},
    {"/v1/doc/l.ac2/journal/x", M::RottaNonTrovata},
    {"/v1/doc/l.ac2/apps/charts.html", M::RottaApps},
    {"/v1/doc/l.ac2/messages/count", M::RottaNumeroMessaggi},
    {"/v1/doc/l.ac2/messages", M::RottaMessaggi},
    {"/v1/doc/l.ac2/messages/other", M::RottaNonTrovata},
    {"/v1/doc/l.ac2/previous", M::RottaPrecedenti},
    {"/v1/doc/l.ac2", M::RottaDocumento},
    {"/v1/doc/", M::RottaDocumento},
    {"/v1/appdata/myapp", M::RottaAppData},
    {"/v1/appdataform", M::RottaAppDataForm},
    {"/v1/scripts", M::RottaScript},
    {"/v1/script/x", M::RottaScript},
    {"/v1/files/a/b.png", M::RottaFiles},
    {"/v1/help", M::RottaHelp},
    {"/v1/settings", M::RottaSettings},
    {"/v1/Docs", M::RottaNonTrovata},
    {"/v1/nothing", M::RottaNonTrovata},
};
INSTANTIATE_TEST_SUITE_P(Percorsi, HttpRotte, ::testing::ValuesIn(kRotte));

TEST(HttpPercorsoApi, version_prefix_and_items)
{
    EXPECT_EQ(M::apiPath(QStringLiteral("/v1/docs")), QStringLiteral("/docs"));
    EXPECT_EQ(M::apiPath(QStringLiteral("/v1")), QString());
    // The final slash survives the stripping, so the index has two forms, the empty path and a
    // single slash, and route has to accept both.
    EXPECT_EQ(M::apiPath(QStringLiteral("/v1/")), QStringLiteral("/"));
    const HttpRichiestaV1 r = Richiesta("/v1/doc/ledger.ac2/table/Accounts");
    // Items are the parts between the slashes once the prefix is gone. The path starts with a
    // slash, so item 0 is empty, doc is item 1, the document name item 2 and Accounts item 4.
    // Asking past the end gives an empty string too.
    EXPECT_EQ(M::pathItem(r, 0), QString());
    EXPECT_EQ(M::pathItem(r, 1), QStringLiteral("doc"));
    EXPECT_EQ(M::docName(r), QStringLiteral("ledger.ac2"));
    EXPECT_EQ(M::pathItem(r, 3), QStringLiteral("table"));
    EXPECT_EQ(M::pathItem4(r), QStringLiteral("Accounts"));
    EXPECT_EQ(M::pathItem5(r), QString());
}

TEST(HttpPercorsoApi, request_url_rebuilds_the_sorted_query)
{
    EXPECT_EQ(M::requestUrl(Richiesta("/v1/doc/l.ac2/journal")),
              QStringLiteral("/doc/l.ac2/journal"));
    const HttpRichiestaV1 r =
        Richiesta("/v1/doc/l.ac2/balance/1000", {{"period", "Q1"}, {"format", "json"}});
    // Parameters come out sorted by name: period was given first, but format precedes it. Requests
    // that differ just in that order therefore get the same URL.
    EXPECT_EQ(M::requestUrl(r), QStringLiteral("/doc/l.ac2/balance/1000?format=json&period=Q1"));
    // Values that carry URL delimiters come back as the same values.
    const HttpRichiestaV1 s = Richiesta("/v1/doc/x", {{"filter", "a&b=c%d #e"}});
    const QUrl url(M::requestUrl(s));
    // Compared after parsing, since it is the value that has to survive and not one spelling of
    // it. Left unescaped, the & would cut the value down to a.
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("filter"), QUrl::FullyDecoded),
              QStringLiteral("a&b=c%d #e"));
}

TEST(HttpParametri, flags_take_exactly_true)
{
    // Only the lowercase word switches a flag on; 1 and TRUE leave it off, so links have to spell
    // out navigation=true.
    for (const char *valore : {"True", "1", "", "TRUE"}) {
        EXPECT_FALSE(M::navigationParam(Richiesta("/v1/x", {{"navigation", valore}}))) << valore;
        EXPECT_FALSE(M::recheckParam(Richiesta("/v1/x", {{"recheck", valore}}))) << valore;
    }
    EXPECT_TRUE(M::navigationParam(Richiesta("/v1/x", {{"navigation", "true"}})));
    EXPECT_TRUE(M::recheckParam(Richiesta("/v1/x", {{"recheck", "true"}})));
}

// Periods over a double-entry document of 2024.
class HttpPeriodi : public ::testing::Test
{
protected:
    HttpPeriodi()
        : doc(contbasetest::T(100, 100))
    {
        // Dates are text in the form yyyyMMdd, the same form in which resolved periods return
        // them. Codes such as Q2 are resolved within this year.
        doc.app->datiBaseConta.dataInizio = QStringLiteral("20240101");
        doc.app->datiBaseConta.dataFine = QStringLiteral("20241231");
    }
    contdoppiatest::DocumentoDoppia doc;
};

TEST_F(HttpPeriodi, resolves_codes_ranges_and_all)
{
    using P = M::Periodo;
    const ContBase *c = doc.app;
    // A period holds the text asked for, its start and its end. The default value stands for no
    // period.
    EXPECT_EQ(M::resolvePeriod(QString(), c), P());
    // The text keeps the spelling of the request, while the dates are those of the document.
    // Without a document there is nothing to take them from, and the result is the default period.
    for (const char *tutto : {"all", "ALL", "All"})
        EXPECT_EQ(
            M::resolvePeriod(QLatin1String(tutto), c),
            (P{QLatin1String(tutto), QStringLiteral("20240101"), QStringLiteral("20241231")}));
    EXPECT_EQ(M::resolvePeriod(QStringLiteral("all"), nullptr), P());
    // Explicit dates need no document, unlike a code such as Q2, which resolves to the default
    // period without one.
    EXPECT_EQ(M::resolvePeriod(QStringLiteral("2014-01-01/2014-03-31"), nullptr),
              (P{QStringLiteral("2014-01-01/2014-03-31"),
                 QStringLiteral("20140101"),
                 QStringLiteral("20140331")}));
    // The first two parts between the slashes are read as start and end. Here x is no date and
    // leaves the start empty, 2014-03-31 becomes the end, and the third part is ignored.
    EXPECT_EQ(M::resolvePeriod(QStringLiteral("x/2014-03-31/9"), nullptr),
              (P{QStringLiteral("x/2014-03-31/9"), QString(), QStringLiteral("20140331")}));
    EXPECT_EQ(M::resolvePeriod(QStringLiteral("Q2"), c),
              (P{QStringLiteral("Q2"), QStringLiteral("20240401"), QStringLiteral("20240630")}));
    EXPECT_EQ(M::resolvePeriod(QStringLiteral("Q2"), nullptr), P());
}

TEST_F(HttpPeriodi, series_split_at_commas)
{
    const auto serie = [this](const char *valore) {
        return M::periodsParam(Richiesta("/v1/x", {{"period", valore}}), doc.app);
    };
    // The brackets and the blank after a comma are dropped before each code is resolved, so the
    // entries are Q1, Q2 and Q3, the last ending on 20240930.
    const QVector<M::Periodo> tre = serie("[Q1, Q2,Q3]");
    ASSERT_EQ(tre.size(), 3);
    EXPECT_EQ(tre.at(1).inizio, QStringLiteral("20240401"));
    EXPECT_EQ(tre.at(2).fine, QStringLiteral("20240930"));
    // A gap between commas keeps its place as a default period, so the results stay in step with
    // the request. columnsParam, by contrast, skips such gaps.
    const QVector<M::Periodo> buco = serie("Q1,,Q2");
    ASSERT_EQ(buco.size(), 3);
    EXPECT_EQ(buco.at(1), M::Periodo());
    EXPECT_EQ(serie("M1").size(), 1);
    EXPECT_EQ(serie("[M1,M2]").size(), 2);
    // A request without the parameter still gives one period, the default one, so a loop over the
    // series runs once.
    EXPECT_EQ(M::periodsParam(Richiesta("/v1/x"), doc.app), QVector<M::Periodo>{M::Periodo()});
}

TEST_F(HttpPeriodi, projection_start_as_date_or_period_code)
{
    const auto inizio = [this](const char *valore) {
        return M::projectionStartParam(Richiesta("/v1/x", {{"projectionstart", valore}}), doc.app);
    };
    // A date is taken as it is, even outside the document's year 2024. A code gives the first day
    // of its period, so Q3 becomes 20240701.
    EXPECT_EQ(inizio("2014-07-01"), QStringLiteral("20140701"));
    EXPECT_EQ(inizio("Q3"), QStringLiteral("20240701"));
    EXPECT_EQ(inizio(""), QString());
}

TEST(HttpColonne, columns_views_and_working_copy)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    EXPECT_EQ(M::columnsParam(Richiesta("/v1/x", {{"columns", "Date,,Description"}}), conti),
              (QStringList{QStringLiteral("Date"), QStringLiteral("Description")}));
    // An unknown view gives no columns, and neither does a missing table; there is no fall back to
    // the full list.
    EXPECT_EQ(M::columnsParam(Richiesta("/v1/x", {{"view", "NoSuchView"}}), conti), QStringList());
    EXPECT_EQ(M::columnsParam(Richiesta("/v1/x", {{"view", "Base"}}), nullptr), QStringList());

    // A stored view: visible columns in view order; hidden view gives nothing.
    ListaViste viste = conti->GetListaViste();
    ASSERT_GT(viste.Count(), 0);
    // This refers into viste, a local copy of the table's views, so a change reaches the table
    // only through SetListaViste.
    Vista &vista = viste.VistaAt(0);
    const QString nome = vista.GetNomeVistaXML();
    QStringList visibili;
    for (const TipoColonna &colonna : vista.GetColonne())
        if (colonna.IsVisible())
            visibili.append(colonna.GetNomeCampoXML());
    // Richiesta takes plain char pointers, so the bytes need an owner that lives through both
    // calls below.
    const QByteArray nomeVista = nome.toUtf8();
    EXPECT_EQ(M::columnsParam(Richiesta("/v1/x", {{"view", nomeVista.constData()}}), conti),
              visibili);
    vista.SetVisible(false);
    conti->SetListaViste(viste);
    EXPECT_EQ(M::columnsParam(Richiesta("/v1/x", {{"view", nomeVista.constData()}}), conti),
              QStringList());

    // Without columns or view: every column of the working copy, hidden ones too.
    const QStringList tutte = M::columnsParam(Richiesta("/v1/x"), conti);
    EXPECT_EQ(tutte.size(), conti->GetListaViste().GetCampi().Count());
}

TEST(HttpScrittori, json_and_html_of_a_table)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    TipoRiga riga;
    riga.CampoDatiSetString(1011, QStringLiteral("1000"));
    riga.CampoDatiSetString(1012, QStringLiteral("Cash <&>"));
    // Replacing the rows with an empty list leaves the row added next as the only one to be
    // written.
    conti->SetRighe(RigaList());
    contbasetest::Aggiungi(doc.cartella.get(), ContBase::ID_TAB_CONTI, riga);
    const QStringList colonne = {QStringLiteral("Account"), QStringLiteral("Description")};
    const QString json = M::tableToJson(conti, colonne, false);
    // The same cell text takes two forms: JSON carries the angle brackets and the ampersand
    // unchanged, while HTML needs them as entities.
    EXPECT_TRUE(json.contains(QStringLiteral("\"Description\": \"Cash <&>\""))) << qPrintable(json);
    // A missing table still gives valid JSON, an empty array, where the HTML writer below returns
    // an empty string.
    EXPECT_EQ(M::tableToJson(nullptr, colonne, false), QStringLiteral("[]"));
    const QString html = M::tableToHtml(conti, colonne);
    EXPECT_TRUE(html.contains(QStringLiteral("Cash &lt;&amp;&gt;"))) << qPrintable(html);
    EXPECT_EQ(M::tableToHtml(nullptr, colonne), QString());
}

TEST(HttpTipoFile, content_type_by_suffix)
{
    // The suffix is compared with its case, so a.PDF is not treated like a.pdf.
    const std::pair<const char *, const char *> casi[] = {
        {"a.png", "image/png"},
        {"a.jpg", "image/jpeg"},
        {"a.pdf", "application/pdf"},
        {"a.PDF", ""},
        {"a.htm", "text/html; charset=UTF-8"},
        {"a.html", "text/html; charset=UTF-8"},
        {"a.js", "text/javascript; charset=UTF-8"},
        {"a.json", ""},
        {"noext", ""},
    };
    for (const auto &caso : casi) {
        // A new response for each case keeps a type set for one name from showing up under the
        // next.
        HttpRispostaV1 risposta;
        M::setContentTypeForFile(risposta, QLatin1String(caso.first));
        EXPECT_EQ(risposta.header("Content-Type"), QByteArray(caso.second)) << caso.first;
    }
}

TEST(HttpUrl, builders)
{
    // These helpers count from doc as item 0, whereas pathItem has doc as item 1. In this URL
    // balance is therefore item 2 and 1000 item 3.
    const QString u = QStringLiteral("/doc/ledger.ac2/balance/1000?period=Q1");
    // Replacing an item drops the items after it, so 1000 goes along with balance, while the query
    // stays.
    EXPECT_EQ(M::urlReplacePathItem2(u, QStringLiteral("journal")),
              QStringLiteral("/doc/ledger.ac2/journal?period=Q1"));
    EXPECT_EQ(M::urlReplacePathItem3(u, QStringLiteral("2000")),
              QStringLiteral("/doc/ledger.ac2/balance/2000?period=Q1"));
    // For the keep functions the number says how many items remain, not which position is meant,
    // and the flag decides whether the query stays.
    EXPECT_EQ(M::urlKeepPath3(u, false), QStringLiteral("/doc/ledger.ac2/balance"));
    EXPECT_EQ(M::urlKeepPath(u, 2, true), QStringLiteral("/doc/ledger.ac2?period=Q1"));
    // Setting an item beyond the end fills the gap: table is item 2, so item 3 is left empty and x
    // becomes item 4, which gives the double slash.
    EXPECT_EQ(M::urlSetPathItem4(QStringLiteral("/doc/l/table"), QStringLiteral("x")),
              QStringLiteral("/doc/l/table//x"));
    EXPECT_EQ(M::urlWithoutQuery(u), QStringLiteral("/doc/ledger.ac2/balance/1000"));
    EXPECT_EQ(M::urlRemoveQueryItem(u, QStringLiteral("period")),
              QStringLiteral("/doc/ledger.ac2/balance/1000"));
    // The new value replaces the old one and does not join it. The order is not kept: period stood
    // first and now follows format.
    EXPECT_EQ(M::urlSetQueryItem(QStringLiteral("/doc/l?period=Q1&format=json"),
                                 QStringLiteral("period"),
                                 QStringLiteral("Q2")),
              QStringLiteral("/doc/l?format=json&period=Q2"));
}

TEST(HttpPagine, links_and_page_escape_inserted_text)
{
    // link puts in the version prefix itself, so callers pass the path without it.
    EXPECT_EQ(M::link(QStringLiteral("/docs"), QStringLiteral("json")),
              QStringLiteral("<a href=\"/v1/docs\">json</a>"));
    // A name that would end the attribute stays inside it.
    const QString l = M::link(QStringLiteral("/doc/a\"><script>x"), QStringLiteral("<b>"));
    EXPECT_EQ(l, QStringLiteral("<a href=\"/v1/doc/a&quot;&gt;&lt;script&gt;x\">&lt;b&gt;</a>"));
    // An apostrophe would end an attribute value written in single quotes, so none may remain in
    // the result.
    EXPECT_FALSE(M::anchorLink(QStringLiteral("/appdata/k"), QStringLiteral("k'\""))
                     .contains(QLatin1Char('\'')));

    // The title is escaped, but the body is inserted as it stands. Callers hand over finished HTML
    // and have to escape their own data first.
    const QString pagina = M::htmlPage(QStringLiteral("T<1>"), QStringLiteral("<p>b</p>"), true);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<title>T&lt;1&gt; | Korvel Webserver (API v1)")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<a href=\"/v1/\">Documents</a> | ")));
    EXPECT_TRUE(pagina.contains(
        QStringLiteral("<a href=\"/v1/application?navigation=true\">Application Info</a> | ")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>T&lt;1&gt;</h1><p>b</p></body></html>")));
    const QString help = KorvelPortal::topicUrl(QStringLiteral("webserverv1"), QString())
                             .toString(QUrl::FullyEncoded);
    EXPECT_TRUE(pagina.contains(QStringLiteral(">Help</a>"))) << qPrintable(pagina);
    // The help address stands inside an attribute, so it is looked for in its escaped form.
    EXPECT_TRUE(pagina.contains(M::escapeHtml(help))) << qPrintable(pagina);

    // Without the menu, the heading is left out together with the link bar.
    const QString senzaMenu = M::htmlPage(QStringLiteral("T"), QStringLiteral("<p>b</p>"), false);
    EXPECT_FALSE(senzaMenu.contains(QStringLiteral("<h1>")));
    EXPECT_FALSE(senzaMenu.contains(QStringLiteral("Documents")));

    EXPECT_EQ(M::htmlLinkList(QStringLiteral("Documents list"), {QStringLiteral("x")}),
              QStringLiteral("<p><strong>Documents list: </strong> | x | </p>"));
}

TEST(HttpModuli, period_and_format_forms)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    const QString url = QStringLiteral("/doc/l.ac2/journal?navigation=true&period=Q2");
    // The current period is plain text and the others are links that put their own code into url.
    // The link for All carries no period parameter.
    const QString periodo = M::periodNavigation(doc.cartella.get(), QStringLiteral("Q2"), url);
    EXPECT_TRUE(periodo.startsWith(QStringLiteral("<p><strong>Period: </strong> | ")));
    EXPECT_TRUE(periodo.contains(QStringLiteral(" | 2.Quartal | "))) << qPrintable(periodo);
    EXPECT_TRUE(periodo.contains(
        QStringLiteral("<a href=\"/v1/doc/l.ac2/journal?navigation=true\">All</a>")))
        << qPrintable(periodo);
    EXPECT_TRUE(periodo.contains(QStringLiteral(
        "<a href=\"/v1/doc/l.ac2/journal?navigation=true&amp;period=Q1\">1.Quartal</a>")))
        << qPrintable(periodo);
    EXPECT_TRUE(periodo.endsWith(QStringLiteral(" | </p>")));
    EXPECT_EQ(M::periodNavigation(nullptr, QString(), url), QString());

    EXPECT_EQ(
        M::formatNavigation(QStringLiteral("/doc/ledger.ac2/journal?navigation=true&format=json")),
        QStringLiteral("<p><strong>Format:  </strong>"
                       "<a href=\"/v1/doc/ledger.ac2/journal?format=json\">Html</a> | "
                       "<a href=\"/v1/doc/ledger.ac2/journal?format=json\">JSON</a></p>"));

    // The sign of the rate chooses the side: 10 is the debit rate and stands as plain text, and
    // the link to the credit side carries the negated value, -10.
    EXPECT_EQ(M::rateNavigation(QStringLiteral("10"), QStringLiteral("/doc/l/interest")),
              QStringLiteral("<p><strong>Interest rate: </strong> | Debit 10% | "
                             "<a href=\"/v1/doc/l/interest?rate=-10\">Credit -10%</a></p>"));
}

TEST(HttpModuli, content_bar_by_kind_of_document)
{
    const QString url = QStringLiteral("/doc/l.ac2/journal");
    contdoppiatest::DocumentoDoppia senzaIva(contbasetest::T(100, 100));
    const QString conta =
        M::contentNavigation(senzaIva.cartella.get(), QStringLiteral("journal"), url);
    // The current content, journal, stands as plain text between the bars; the other entries are
    // links.
    EXPECT_TRUE(conta.contains(QStringLiteral(" | Journal | "))) << qPrintable(conta);
    EXPECT_TRUE(conta.contains(QStringLiteral(">Vat Description</a>")));
    EXPECT_FALSE(conta.contains(QStringLiteral("Vat Card")));
    EXPECT_FALSE(conta.contains(QStringLiteral("Vat Report")));
    EXPECT_FALSE(conta.contains(QStringLiteral("Vat codes list")));
    EXPECT_TRUE(conta.contains(
        QStringLiteral("<a href=\"/v1/doc/l.ac2/accountcard?navigation=true\">Account Card</a>")));

    contdoppiatest::DocumentoDoppia conIva(contbasetest::T(100, 110));
    // Checked first so that a test document without this table is not mistaken for a failure of
    // the navigation.
    ASSERT_NE(conIva.cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA), nullptr);
    const QString iva = M::contentNavigation(conIva.cartella.get(), QString(), url);
    for (const char *voce : {"Vat Card", "Vat Report", "Vat codes list"})
        EXPECT_TRUE(iva.contains(QLatin1String(voce))) << voce;
    EXPECT_EQ(M::contentNavigation(nullptr, QString(), url), QString());
}

TEST(HttpModuli, row_lists_only_with_more_than_the_base)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    const QString url = QStringLiteral("/doc/l/table/Accounts");
    // With just the base list there is nothing to choose, so the form is empty. The condition
    // allows for a table that already comes with more lists.
    if (conti->GetListeIds().size() == 1) {
        EXPECT_EQ(M::rowListsNavigation(conti, QStringLiteral("Base"), url), QString());
    }
    // Called for its effect on the table, which afterwards offers a second list, named Archive.
    conti->GetRigaList(3);
    const QString liste = M::rowListsNavigation(conti, QStringLiteral("Base"), url);
    EXPECT_TRUE(liste.contains(QStringLiteral(" | Base | "))) << qPrintable(liste);
    EXPECT_TRUE(liste.contains(QStringLiteral(
        "<a href=\"/v1/doc/l/table/Accounts/rowlist/Archive?navigation=true\">Archive</a>")))
        << qPrintable(liste);
}

} // namespace

namespace {

TEST(HttpModuli, content_bar_of_a_document_without_accounting)
{
    // A bare document without an accounting part: journal, account and VAT entries drop out of the
    // bar, while the general ones stay.
    KorCartella semplice;
    const QString barra =
        M::contentNavigation(&semplice, QStringLiteral("info"), QStringLiteral("/doc/x/info"));
    // The whole string is compared, which also pins the order of the entries and the separators.
    EXPECT_EQ(
        barra,
        QStringLiteral("<p><strong>Content: </strong> | "
                       "<a href=\"/v1/doc/x/apps/charts.html?navigation=true\">Charts</a> | "
                       "<a href=\"/v1/doc/x/apps/dashboard.html?navigation=true\">Dashboard</a> | "
                       "Info | <a href=\"/v1/doc/x/table?navigation=true\">Tables</a> | "
                       "<a href=\"/v1/doc/x/previous?navigation=true\">Previous Years</a> | "
                       "<a href=\"/v1/doc/x/messages?navigation=true\">Messages</a> | </p>"));
    EXPECT_EQ(M::periodNavigation(&semplice, QString(), QStringLiteral("/doc/x")), QString());
    EXPECT_EQ(M::accountsNavigation(&semplice, QString(), QStringLiteral("/doc/x/$1")), QString());
}

TEST(HttpModuli, views_form_offers_visible_stored_views)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    ListaViste viste = conti->GetListaViste();
    ASSERT_GT(viste.Count(), 1);
    // Hiding the second view and keeping the first as the current one covers both cases in a
    // single form.
    viste.VistaAt(1).SetVisible(false);
    conti->SetListaViste(viste);
    const Vista prima = viste.GetVistaAt(0);
    const Vista nascosta = viste.GetVistaAt(1);
    const QString url = QStringLiteral("/doc/l/table/Accounts?view=") + prima.GetNomeVistaXML();
    const QString modulo = M::viewsNavigation(conti, prima.GetNomeVistaXML(), url);
    EXPECT_TRUE(modulo.startsWith(
        QStringLiteral("<p><strong>Views: </strong> | "
                       "<a href=\"/v1/doc/l/table/Accounts?navigation=true\">All columns</a> | ")))
        << qPrintable(modulo);
    // The form shows the view's display name, whereas the addresses carry its XML name.
    EXPECT_TRUE(modulo.contains(QStringLiteral(" | ") + M::escapeHtml(prima.GetNomeVista())
                                + QStringLiteral(" | ")))
        << qPrintable(modulo);
    // The closing ampersand marks the end of the name, so a visible view whose name merely begins
    // the same way is not taken for the hidden one.
    EXPECT_FALSE(modulo.contains(QStringLiteral("view=") + nascosta.GetNomeVistaXML() + "&"))
        << qPrintable(modulo);
    EXPECT_EQ(M::viewsNavigation(nullptr, QString(), url), QString());
}

// The web-app data page over the store of the test's data folder.
class HttpDatiWebApp : public ::testing::Test
{
protected:
    // The store is a file that outlives the mapper. It is cleared beforehand too, since keys left
    // by an interrupted run would show up as rows.
    HttpDatiWebApp() { mapper.GetAppDataSettings()->clear(); }
    ~HttpDatiWebApp() override { mapper.GetAppDataSettings()->clear(); }
    HttpRequestMapperV1 mapper;
};

TEST_F(HttpDatiWebApp, empty_store_shows_header_and_add_row)
{
    EXPECT_TRUE(
        mapper.GetAppDataSettings()->fileName().endsWith(QStringLiteral("/httpwebappdata_v1.ini")));
    const QString pagina = mapper.appDataTable();
    // The row for adding is there even without data, and it holds the __end__ anchor that the last
    // row's delete link jumps to.
    EXPECT_TRUE(pagina.endsWith(QStringLiteral(
        "<table width=\"100%\"><tr><th>Id</td><th>Data</td><th></td></tr>"
        "<tr><td colspan=\"3\"><a id=\"__end__\"></a><a href=\"/v1/appdataform\">Add new</a>"
        "</td></tr></table>")))
        << qPrintable(pagina);
}

TEST_F(HttpDatiWebApp, rows_link_to_the_next_key_and_escape_their_data)
{
    QSettings *store = mapper.GetAppDataSettings();
    // The first value is valid JSON and is shown indented again, without its leading blank. The
    // second is not JSON and is shown unchanged apart from the escaping.
    store->setValue(QStringLiteral("a"), QStringLiteral(" {\"k\":1}"));
    store->setValue(QStringLiteral("b"), QStringLiteral("</pre><script>x</script>"));
    const QString pagina = mapper.appDataTable();
    // The delete link names its own key in appid and the next key as the anchor, because its own
    // row will be gone when the page returns. So a leads to b, and b, being last, to __end__.
    EXPECT_TRUE(pagina.contains(QStringLiteral(
        "<tr><td><a id=\"a\" href=\"/v1/appdata/a#a\">a</a></td><td><pre>{\n    &quot;k&quot;: "
        "1\n}\n</pre></td><td><a href=\"/v1/appdataform?appid=a\">Edit</a>&nbsp&nbsp"
        "<a href=\"/v1/appdataform?delete&amp;appid=a#b\">Delete</a></td></tr>")))
        << qPrintable(pagina);
    EXPECT_TRUE(pagina.contains(QStringLiteral("delete&amp;appid=b#__end__")));
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<pre>&lt;/pre&gt;&lt;script&gt;x&lt;/script&gt;</pre>")));
    // Stored data must not reach the page as a live tag, or the browser would run it.
    EXPECT_FALSE(pagina.contains(QStringLiteral("<script>")));
}

} // namespace
