// The web API's table, account, card, balance, interest and period routes
// over a ledger saved with the .ac2 writer and read back.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httplistener.h"
#include "base/httpserver/httpserver.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/httpserver/httprequestmapper.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/contcampo.h"
#include "system/impostazioniinternazionali.h"
#include "tests/base/httpserver/clientiprova.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/httpserver/libromastroweb.h"
#include "tests/korapp/httpserver/serverprova.h"
#include "tests/support/processoproprio.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using M = HttpRequestMapperV1;
using journaltest::AmbienteFile;

// Builds a GET request in memory, with path and parameters as UTF-8. Nothing is split or
// percent-decoded here, so a query has to be passed in parametri: a "?rate=10" written into
// percorso would stay part of the path.
HttpRichiestaV1 Richiesta(const QString &percorso,
                          const std::vector<std::pair<QString, QString>> &parametri = {})
{
    // The request type is filled field by field; fields not set here keep the defaults of
    // HttpRichiestaV1.
    HttpRichiestaV1 richiesta;
    richiesta.method = "GET";
    richiesta.path = percorso.toUtf8();
    for (const auto &p : parametri)
        richiesta.parametri.insert(p.first.toUtf8(), p.second.toUtf8());
    return richiesta;
}

// Parses a reply body and reports a parse error as a non-fatal failure with the first 300 bytes.
// After an error it returns a null document, whose array() and object() are empty, so callers put
// an ASSERT on the size before they index. The status is not looked at here.
QJsonDocument Json(const HttpRispostaV1 &risposta)
{
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(risposta.body, &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError)
        << errore.errorString().toStdString() << " in " << risposta.body.left(300).toStdString();
    return documento;
}

// Gives each test its own ledger on disk and open in memory. Get() calls the mapper directly on
// the test's thread, without a socket, while Saldo() works out the same figures from the journal;
// most tests compare the two. Tests that need the listener, threads or the event loop create a
// ServerProva on top of this.
class HttpLibroMastro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Files read from the temporary folder open untitled: keep them beside it.
        amb.cartella = QDir::cleanPath(QDir(TestEnvironment::TempFolder())
                                           .absoluteFilePath(QStringLiteral("../webapi-ledger")));
        // A run that ended before TearDown may have left its files here, and an old p1.ac2 or
        // ledger.ac2 would mix with the new ones.
        QDir(amb.cartella).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(amb.cartella));
        ParametriNuovaCartella parametri(contbasetest::T(100, 130));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        // The /budget/ routes are compared with AccountingCalc as well, so the ledger is created
        // with a budget table.
        parametri.tabBudget = true;
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(nuovo, nullptr);
        // Two decimals, halves rounded up: the expected texts below, such as "240.00" and
        // "102000.25", are written in this form.
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // The rows come from libromastroweb, and many literals in the tests (144 account rows,
        // account 3400 in the fourth row, "Sale of July") depend on them. A change to that data
        // has to be followed here.
        ASSERT_TRUE(libromastroweb::Riempi(nuovo));
        // Its previous year: an accounting of 2013.
        KorCartella *precedente = amb.Nuovo();
        ASSERT_NE(precedente, nullptr);
        // The year 2013 lets the period test tell the two documents apart: Q3 starts on 2013-07-01
        // here and on 2014-07-01 in the ledger.
        AmbienteFile::App(precedente)->datiBaseConta.dataInizio = QStringLiteral("20130101");
        AmbienteFile::App(precedente)->datiBaseConta.dataFine = QStringLiteral("20131231");
        ASSERT_TRUE(amb.Salva(precedente, QStringLiteral("p1.ac2")));
        // Released once written, so a request that needs the previous year has to find it by its
        // file name and not among the open documents.
        amb.mgr.RilasciaCartella(precedente, false);
        // The link is the bare file name, with both files in the same folder. It has to be set
        // before the ledger is saved, because the tests work on the copy read back from disk and
        // not on this object.
        AmbienteFile::App(nuovo)->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("ledger.ac2")));
        // The created document is dropped and the file opened again, so what the routes answer has
        // gone through both the writer and the reader.
        amb.mgr.RilasciaCartella(nuovo, false);
        ledger = amb.Apri(QStringLiteral("ledger.ac2"));
        ASSERT_NE(ledger, nullptr);
        // conta points into the open ledger and is not deleted by the fixture; it must not be used
        // once the ledger is released.
        conta = M::contabilita(ledger);
        ASSERT_NE(conta, nullptr);
    }
    // GoogleTest calls TearDown even when an ASSERT in SetUp failed, so ledger can still be null
    // here. The document is released before its folder is removed.
    void TearDown() override
    {
        if (ledger)
            amb.mgr.RilasciaCartella(ledger, false);
        QDir(amb.cartella).removeRecursively();
    }

    // Sends a path below the ledger through the mapper and returns its reply directly. The path is
    // glued to the document name, so it normally starts with "/"; without the slash it extends the
    // name, as "_p1/korvelapiv1.js" does to reach the previous year through "ledger.ac2_p1".
    HttpRispostaV1 Get(const QString &percorso,
                       const std::vector<std::pair<QString, QString>> &parametri = {})
    {
        return mapper.service(
            Richiesta(QStringLiteral("/v1/doc/ledger.ac2") + percorso, parametri));
    }

    // The balance AccountingCalc gives straight from the journal.
    ContCampo Saldo(int modo, const QString &conto, const QString &periodo) const
    {
        // Works in two steps that must share one param: selectRows() collects the matching journal
        // rows in righe, then balance() sums them. A different filter or period in the second step
        // would no longer describe the rows chosen in the first.
        const AccountingCalc calcolo(M::journal(conta));
        AccountingCalcParam param;
        // The callers pass 1 for what /balance/ answers and 2 for /budget/.
        param.originType = modo;
        param.filter = conto;
        // No class is imposed here. The amount still follows the class of the selected accounts,
        // which the test on balance classes checks against this same function.
        param.bClass = 0;
        // An empty code sets two empty dates, that is, no limit by period. A code is turned into
        // dates by the document itself: Q3 becomes 1 July to 30 September 2014.
        param.setPeriod(periodo.isEmpty() ? QString() : conta->GetInizioPeriodo(periodo),
                        periodo.isEmpty() ? QString() : conta->GetFinePeriodo(periodo));
        QVector<int> righe;
        calcolo.selectRows(param, righe);
        return calcolo.balance(param, righe);
    }

    // Declared first and therefore destroyed last, after the mapper that looks up documents while
    // it is in use.
    AmbienteFile amb;
    HttpRequestMapperV1 mapper;
    // Null until SetUp has opened the file; TearDown relies on this to know whether there is
    // something to release.
    KorCartella *ledger = nullptr;
    ContBase *conta = nullptr;
};

// One request and its whole expected answer. The test of a document without accounting uses the
// same struct with its own document prefix.
struct Caso
{
    const char *percorso; // below /v1/doc/ledger.ac2
    int status;
    // Compared with the complete body, not with its beginning, so a change in punctuation or
    // spacing of an error text shows up.
    const char *corpo;
};

// The parts of a path are looked up from left to right, and the first one not found names the
// error, with one exception: the column is checked before the row.
// "/table/Nope/row/0/column/Nothing" has three bad parts and reports the table;
// "/table/Accounts/row/0/column/Nothing" reports the column.
TEST_F(HttpLibroMastro, cells_counts_and_lists_check_document_table_list_column_then_row)
{
    // Row numbers start at 1, so 1 and 144 are the ends of the table while 0 and 145 are refused.
    // A leading space, as in " 2", is accepted. "Account=3400" searches a column for a value; an
    // unknown column, an unmatched value and an empty value all give the row error. Table names
    // are case-sensitive, and an empty cell is a 200 with an empty body.
    const Caso casi[] = {
        {"/table/Accounts/rowcount", 200, "144"},
        {"/table/Accounts/row/1/column/Account", 200, "1000"},
        {"/table/Accounts/row/144/column/Account", 200, "9999"},
        {"/table/Accounts/row/ 2/column/Account", 200, "1020"},
        {"/table/Accounts/row/0/column/Account", 404, "404 Row not found: '0'"},
        {"/table/Accounts/row/145/column/Account", 404, "404 Row not found: '145'"},
        {"/table/Accounts/row/10000/column/Account", 404, "404 Row not found: '10000'"},
        {"/table/Accounts/row/-10/column/Account", 404, "404 Row not found: '-10'"},
        {"/table/Accounts/row/abc/column/Account", 404, "404 Row not found: 'abc'"},
        {"/table/Accounts/row/Account=3400/column/Description", 200, "Sales\tshop"},
        {"/table/Accounts/row/Account=1020/column/Description", 200, "Bank \"main\""},
        {"/table/Accounts/row/Account=xyz/column/Description",
         404,
         "404 Row not found: 'Account=xyz'"},
        {"/table/Accounts/row/xyz=3400/column/Description", 404, "404 Row not found: 'xyz=3400'"},
        {"/table/Accounts/row/Account=/column/Description", 404, "404 Row not found: 'Account='"},
        // The column error wins over a bad row.
        {"/table/Accounts/row/0/column/Nothing", 404, "404 Column not found: 'Nothing'"},
        {"/table/Accounts/row/1/column/Opening", 200, "240.00"},
        {"/table/Accounts/row/2/column/Opening", 200, ""},
        {"/table/Transactions/row/1/column/Date", 200, "2014-01-15"},
        {"/table/Transactions/row/1/column/Amount", 200, "102000.25"},
        {"/table/ExchangeRates/row/1/column/Rate", 200, "1.200920000000"},
        {"/table/Nope/rowcount", 404, "404 Table not found: 'Nope'"},
        {"/table/Nope/row/0/column/Nothing", 404, "404 Table not found: 'Nope'"},
        {"/table/accounts/rowcount", 404, "404 Table not found: 'accounts'"},
        {"/table/Accounts/rowlistnames", 200, "[\"Base\"]"},
        {"/table/Accounts/rowlist/Base/rowcount", 200, "144"},
        {"/table/Accounts/rowlist/Base/row/144/column/Account", 200, "9999"},
        {"/table/Accounts/rowlist/Archive/rowcount", 404, "404 Row list not found: 'Archive'"},
        {"/table/Accounts/rowlist/_9/rowcount", 404, "404 Row list not found: '_9'"},
        {"/table/Accounts/rowlist/_9/row/1/column/Nothing", 404, "404 Row list not found: '_9'"},
        {"/table/Accounts/rowlist/_9", 404, "404 Row list not found: '_9'"},
        {"/table//rowlist/Base", 404, "404 Table not found: ''"},
    };
    // c.percorso is added to each message because the cases share these lines and a failure would
    // not tell which one it was.
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = Get(QString::fromUtf8(c.percorso));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.corpo)) << c.percorso;
        // The reason phrase of these routes is lower case and without the number. Others differ:
        // the document page answers "404 not found" and a filter error "Bad Request".
        EXPECT_EQ(r.reason, QByteArray(c.status == 200 ? "ok" : "not found")) << c.percorso;
        // An absent header reads as an empty QByteArray, so this checks that the error replies
        // carry no content type.
        if (c.status == 404) {
            EXPECT_EQ(r.header("Content-Type"), QByteArray()) << c.percorso;
        }
    }
    // Get() puts ledger.ac2 into each path, so a document that does not exist has to be asked
    // through the mapper directly.
    const HttpRispostaV1 altro =
        mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2/tablenames")));
    EXPECT_EQ(altro.status, 404);
    EXPECT_EQ(altro.body, QByteArray("404 File not found: 'none.ac2'"));
}

TEST_F(HttpLibroMastro, row_lists_of_their_own_are_counted_named_and_escaped)
{
    // The lists are changed in the open document and not saved; the routes have to read them from
    // memory.
    KDTabDati *conti = ledger->GetDataUnit(ContBase::ID_TAB_CONTI);
    // List 3 answers to the name "Archive" without being given one here. While it was empty the
    // name was not found, as the case table of the test above expects; one row makes it appear.
    RigaList &archivio = conti->GetRigaList(3);
    // At() counts from 0: this is the fourth account row, 3400, which the route then gives as row
    // 1 of the list.
    archivio.AppendRiga(conti->GetRighe().At(3), true);
    RigaList &propria = conti->GetRigaList(7);
    // The name holds a quote, a backslash and a tab, three characters that JSON does not allow
    // unescaped in a string. Written without escapes, the array of names would not parse.
    propria.nomeXml = QStringLiteral("A\"b\\c\td");
    propria.AppendRiga(conti->GetRighe().At(0), true);
    propria.AppendRiga(conti->GetRighe().At(1), true);

    const HttpRispostaV1 nomi = Get(QStringLiteral("/table/Accounts/rowlistnames"));
    const QJsonArray elenco = Json(nomi).array();
    // The names come in the order Base, Archive, own name. The outer parentheses keep the commas
    // of the braced list from being taken as separate macro arguments.
    EXPECT_EQ(elenco.toVariantList(),
              (QVariantList{QStringLiteral("Base"),
                            QStringLiteral("Archive"),
                            QStringLiteral("A\"b\\c\td")}));
    EXPECT_EQ(Get(QStringLiteral("/table/Accounts/rowlist/Archive/rowcount")).body, "1");
    // "_3" reaches a list by its number whatever its name is. Rows are numbered within the list,
    // so row 1 is 3400 here and not the table's first account.
    EXPECT_EQ(Get(QStringLiteral("/table/Accounts/rowlist/_3/row/1/column/Account")).body, "3400");
    // A search by value works inside a list too: 1020 is the second of the two rows put into list
    // 7.
    EXPECT_EQ(
        Get(QStringLiteral("/table/Accounts/rowlist/_7/row/Account=1020/column/Account")).body,
        "1020");
    // The limit is the length of the list and not of the table: row 3 exists among the 144
    // accounts but not in this list of two.
    EXPECT_EQ(Get(QStringLiteral("/table/Accounts/rowlist/_7/row/3/column/Account")).body,
              "404 Row not found: '3'");

    const QJsonArray righe =
        Json(Get(QStringLiteral("/table/Accounts/rowlist/_7"), {{"format", "json"}})).array();
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe.at(1).toObject().value(QStringLiteral("Account")).toString(),
              QStringLiteral("1020"));
}

// In the JSON form an empty cell is left out of its row object instead of being written as "". A
// client has to treat a missing key as empty, and the rows of one reply can have different keys.
TEST_F(HttpLibroMastro, table_rows_as_json_leave_empty_cells_out_and_follow_columns)
{
    const HttpRispostaV1 tutte = Get(QStringLiteral("/table/Accounts"), {{"format", "json"}});
    EXPECT_EQ(tutte.header("Content-Type"), QByteArray(HttpContentType::Json));
    const QJsonArray righe = Json(tutte).array();
    ASSERT_EQ(righe.size(), libromastroweb::kRigheConti);
    EXPECT_EQ(righe.at(0).toObject().value(QStringLiteral("Opening")).toString(),
              QStringLiteral("240.00"));
    // Row index 1 is account 1020, whose opening is empty; the cell route answers the same cell
    // with a 200 and no text.
    EXPECT_FALSE(righe.at(1).toObject().contains(QStringLiteral("Opening")));
    // Goes through every value of every row, so a single empty string written anywhere in the
    // table fails the test.
    for (const QJsonValue &riga : righe)
        for (const QJsonValue &valore : riga.toObject())
            EXPECT_FALSE(valore.toString().isEmpty());

    // "Nothing" is no column of the table. In a list of columns an unknown name is skipped without
    // an error, while in a cell path it gives a 404.
    const QJsonArray scelte =
        Json(Get(QStringLiteral("/table/Accounts"),
                 {{"format", "json"}, {"columns", "Account,Nothing,Description"}}))
            .array();
    ASSERT_EQ(scelte.size(), libromastroweb::kRigheConti);
    // The keys are checked as a subset of the two names, not as equal to them, because a row
    // without a description has no "Description" key.
    for (const QJsonValue &riga : scelte)
        for (const QString &chiave : riga.toObject().keys())
            EXPECT_TRUE(chiave == QLatin1String("Account")
                        || chiave == QLatin1String("Description"))
                << chiave.toStdString();
    // The tab inside the text must survive the escaping and come back as one character.
    EXPECT_EQ(scelte.at(3).toObject().value(QStringLiteral("Description")).toString(),
              QStringLiteral("Sales\tshop"));

    // The bare table route: nothing to write.
    const HttpRispostaV1 vuota = Get(QStringLiteral("/table"), {{"format", "json"}});
    // Without a table name the answer is a 200 with no body at all, so it must not be passed
    // through Json(), which would report a parse error.
    EXPECT_EQ(vuota.status, 200);
    EXPECT_TRUE(vuota.body.isEmpty());

    const QJsonArray tabelle = Json(Get(QStringLiteral("/tablenames"))).array();
    EXPECT_TRUE(tabelle.contains(QStringLiteral("Accounts")));
    EXPECT_TRUE(tabelle.contains(QStringLiteral("Transactions")));
    const QJsonArray colonne = Json(Get(QStringLiteral("/table/Accounts/columnnames"))).array();
    EXPECT_TRUE(colonne.contains(QStringLiteral("Account")));
}

// The page form of the table route, with the forms that build other requests above the rows.
TEST_F(HttpLibroMastro, table_page_with_navigation_holds_forms_and_rows)
{
    const HttpRispostaV1 pagina =
        Get(QStringLiteral("/table/Accounts"), {{"navigation", "true"}, {"columns", "Account"}});
    EXPECT_EQ(pagina.status, 200);
    EXPECT_EQ(pagina.header("Content-Type"), QByteArray(HttpContentType::Html));
    const QString testo = QString::fromUtf8(pagina.body);
    // The title is matched without its closing tag, so the page may add text after the document
    // name.
    EXPECT_TRUE(testo.contains(QStringLiteral("<title>Document: ledger.ac2")));
    EXPECT_TRUE(testo.contains(QStringLiteral("/doc/ledger.ac2/table/Accounts/columnnames")));
    EXPECT_TRUE(testo.contains(
        QStringLiteral("/doc/ledger.ac2/table/Accounts/row/Account=1000/column/Description")));
    EXPECT_TRUE(testo.contains(QStringLiteral("9999")));
    // With columns=Account the last account number is on the page, but a text from another column
    // must not be. The forms are held to this as well, since the whole page is searched.
    EXPECT_FALSE(testo.contains(QStringLiteral("Last account")));
}

TEST_F(HttpLibroMastro, accounts_segments_groups_and_vat_codes_are_valid_json)
{
    const HttpRispostaV1 conti = Get(QStringLiteral("/accounts"));
    EXPECT_EQ(conti.status, 200);
    const QJsonArray elenco = Json(conti).array();
    // ids runs parallel to elenco: one entry is added for each object, empty if the id is missing.
    // That is why indexOf() on ids can be used as an index into elenco further down.
    QStringList ids;
    for (const QJsonValue &voce : elenco)
        ids.append(voce.toObject().value(QStringLiteral("id")).toString());
    EXPECT_TRUE(ids.contains(QStringLiteral("1000")));
    EXPECT_TRUE(ids.contains(QStringLiteral(".IMB")));
    // Cost centres such as .IMB are listed with the accounts, but segments have a route of their
    // own and are left out here.
    EXPECT_FALSE(ids.contains(QStringLiteral(":S1")));
    EXPECT_EQ(ids.count(QStringLiteral("1000")), 1);
    // The description is looked up by the place of the id and not by a fixed index, so accounts
    // added to the ledger do not break the check.
    EXPECT_EQ(
        elenco.at(ids.indexOf(QStringLiteral("3400"))).toObject().value(QStringLiteral("descr")),
        QStringLiteral("Sales\tshop"));
    // Compares raw bytes because the parsed form hides spacing: there is a blank after the comma
    // inside an object and none between objects.
    EXPECT_TRUE(conti.body.startsWith("[{\"id\":\"1000\", \"descr\":\"Cash\"},"))
        << conti.body.left(80).toStdString();

    const QJsonArray segmenti = Json(Get(QStringLiteral("/segments"))).array();
    ASSERT_EQ(segmenti.size(), 1);
    EXPECT_EQ(segmenti.at(0).toObject().value(QStringLiteral("id")), QStringLiteral(":S1"));

    const HttpRispostaV1 gruppi = Get(QStringLiteral("/groups"));
    const QJsonArray voci = Json(gruppi).array();
    // Without this flag the loop would pass in silence if group 6 were missing from the reply.
    bool trovato = false;
    for (const QJsonValue &voce : voci)
        if (voce.toObject().value(QStringLiteral("id")) == QStringLiteral("6")) {
            trovato = true;
            EXPECT_EQ(voce.toObject().value(QStringLiteral("descr")),
                      QStringLiteral("Profit \"and\" loss"));
        }
    EXPECT_TRUE(trovato) << gruppi.body.toStdString();
    // Json() has already removed the escapes, so the raw body is searched too: both quotes must be
    // written as \" in the reply.
    EXPECT_TRUE(gruppi.body.contains("Profit \\\"and\\\" loss"));

    const QJsonArray iva = Json(Get(QStringLiteral("/vatcodes"))).array();
    // The list starts with an entry whose id and description are empty, so one VAT code gives two
    // entries and V80 stands at index 1.
    ASSERT_EQ(iva.size(), 2);
    EXPECT_EQ(
        iva.at(0).toObject(),
        (QJsonObject{{QStringLiteral("id"), QString()}, {QStringLiteral("descr"), QString()}}));
    EXPECT_EQ(iva.at(1).toObject().value(QStringLiteral("id")), QStringLiteral("V80"));
}

TEST_F(HttpLibroMastro, period_dates_of_codes)
{
    // A period code and the first and last day it stands for in the 2014 ledger.
    struct Periodo
    {
        const char *codice;
        const char *inizio;
        const char *fine;
    };
    // An empty code means that no period is asked and gives the whole accounting year. Q3 and S2
    // start on the same day and differ in their end, 30 September against 31 December.
    const Periodo casi[] = {{"", "2014-01-01", "2014-12-31"},
                            {"M4", "2014-04-01", "2014-04-30"},
                            {"Q3", "2014-07-01", "2014-09-30"},
                            {"S2", "2014-07-01", "2014-12-31"}};
    // The previous-year name gives that document's dates.
    const HttpRispostaV1 precedente = mapper.service(
        Richiesta(QStringLiteral("/v1/doc/ledger.ac2_p1/startperiod"), {{"period", "Q3"}}));
    EXPECT_EQ(precedente.body, "2013-07-01");
    EXPECT_EQ(
        mapper.service(Richiesta(QStringLiteral("/v1/doc/ledger.ac2_previous/endperiod"))).body,
        "2013-12-31");
    for (const Periodo &c : casi) {
        std::vector<std::pair<QString, QString>> parametri;
        // For the empty code the parameter is not sent at all, which is not the same request as a
        // period parameter without a value.
        if (*c.codice)
            parametri.push_back({QStringLiteral("period"), QString::fromLatin1(c.codice)});
        const HttpRispostaV1 inizio = Get(QStringLiteral("/startperiod"), parametri);
        // The extra "/x" after endperiod is ignored; only the start route is asked in its plain
        // form.
        const HttpRispostaV1 fine = Get(QStringLiteral("/endperiod/x"), parametri);
        EXPECT_EQ(inizio.body, QByteArray(c.inizio)) << c.codice;
        EXPECT_EQ(fine.body, QByteArray(c.fine)) << c.codice;
        EXPECT_EQ(inizio.header("Content-Type"), QByteArray(HttpContentType::Testo));
        // The /period page has to show both dates that the two text routes give one at a time.
        const QString pagina = QString::fromUtf8(Get(QStringLiteral("/period"), parametri).body);
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.inizio))) << c.codice;
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.fine))) << c.codice;
    }
}

// Asks each balance as JSON and compares eight values with what AccountingCalc gives directly.
// Only the route's own work is tested, such as the reading of the path and period and the names of
// the keys; the figures themselves are taken from the engine on both sides.
TEST_F(HttpLibroMastro, balances_equal_accounting_calc_for_every_account_and_quarter)
{
    // The forms that are no plain account number: a group, two classes together, a cost centre, a
    // segment and a name that matches nothing. The last one must give the same values as an empty
    // selection.
    QStringList riferimenti = {QStringLiteral("Gr=6"),
                               QStringLiteral("BClass=3|4"),
                               QStringLiteral(".IMB"),
                               QStringLiteral(":S1"),
                               QStringLiteral("nothing")};
    const KDTabDati *conti = ledger->GetDataUnit(ContBase::ID_TAB_CONTI);
    for (int i = 0; i < conti->GetNumeroRighe(); ++i) {
        QString conto;
        // Field 1011 is the account id. Title and group rows leave it empty, and ids starting with
        // "." or ":" are skipped because one of each is already in the list.
        conti->CampoDatiGet(i, 1011, conto);
        if (!conto.isEmpty() && !conto.startsWith(QLatin1Char('.'))
            && !conto.startsWith(QLatin1Char(':')))
            riferimenti.append(conto);
    }
    // Parallel to ids below: key k is compared with value ids[k]. The numbers are not in sequence,
    // with total at 5 and balance at 4, so the two arrays must be changed together.
    const QStringList chiavi = {
        "opening", "debit", "credit", "total", "balance", "amount", "rowcount", "bclass"};
    const int ids[] = {1, 2, 3, 5, 4, 12, 14, 11};
    for (int modo : {1, 2}) {
        const QString rotta = modo == 1 ? QStringLiteral("/balance/") : QStringLiteral("/budget/");
        for (const QString &conto : riferimenti) {
            // The null QString stands for the request without a period, which Saldo() turns into
            // no date limits.
            for (const QString &periodo : {QString(),
                                           QStringLiteral("Q1"),
                                           QStringLiteral("Q2"),
                                           QStringLiteral("Q3"),
                                           QStringLiteral("Q4")}) {
                std::vector<std::pair<QString, QString>> parametri = {{"format", "json"}};
                if (!periodo.isEmpty())
                    parametri.push_back({QStringLiteral("period"), periodo});
                // The same account, period and mode go into the request and into Saldo(). If one
                // side got another period the values would still look plausible, so both are taken
                // from the loop variables.
                const QJsonObject valori = Json(Get(rotta + conto, parametri)).object();
                const ContCampo atteso = Saldo(modo, conto, periodo);
                for (int k = 0; k < chiavi.size(); ++k)
                    EXPECT_EQ(valori.value(chiavi.at(k)).toString(), atteso.GetValore(ids[k]))
                        << rotta.toStdString() << conto.toStdString() << " "
                        << periodo.toStdString() << " " << chiavi.at(k).toStdString();
            }
        }
    }
}

// The amount of a balance follows the balance class of the selection: the
// balance for classes 1 and 2, the total for 3 and 4, the sign inverted for 2
// and 4; a selection over two classes takes the class of its first account.
// Asked through the listener in the JSON, text and HTML forms.
TEST_F(HttpLibroMastro, the_amount_of_a_balance_follows_the_class_of_the_selection)
{
    // A liability with a balance: 30.00 owed to the suppliers.
    const int riga = libromastroweb::Aggiungi(ledger,
                                              ContBase::ID_TAB_MOVIMENTI,
                                              {{1010, "20140801"},
                                               {1011, "7"},
                                               {1012, "Supplies on credit"},
                                               {1350, "4000"},
                                               {1351, "2000"},
                                               {1352, "30.00"}});
    // Adding the row only fills the table. The transaction has to be recalculated before the
    // balances can count it, and that is done before the server starts, so that no request sees
    // the state in between.
    AmbienteFile::App(ledger)->RicalcolaMovimento(
        true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());

    // One selection, the class it is given and the rule for its amount: the base value taken as it
    // is or with its sign turned.
    struct CasoClasse
    {
        const char *conto;
        const char *classe;
        const char *base; // the value the amount is taken from
        bool segnoInverso;
        // Null where the test does not state the figure. Then only the relation between amount and
        // base value is checked.
        const char *importo; // when known here
    };
    // Account 2000 shows the rule for class 2: it owes 30.00, which is a balance of -30.00, and
    // the amount turns it into "30.00". Account 3400 does the same with its total for class 4.
    // "1000|2000" mixes classes 1 and 2 and keeps the sign, because 1000 comes first.
    const CasoClasse casi[] = {
        {"1000", "1", "balance", false, nullptr},
        {"2000", "2", "balance", true, "30.00"},
        {"4000", "3", "total", false, "1305.50"},
        {"3400", "4", "total", true, "102100.25"},
        {"1000|2000", "1", "balance", false, nullptr},
        {"BClass=3|4", "3", "total", false, nullptr},
    };
    // Turns the sign on the text and not on a number, so the decimals stay as they were: "-30.00"
    // gives "30.00" and "30.00" gives "-30.00". An empty text would become "-", so callers have to
    // keep empty values away from it.
    const auto inverso = [](const QString &testo) {
        return testo.startsWith(QLatin1Char('-')) ? testo.mid(1) : QLatin1Char('-') + testo;
    };
    for (const CasoClasse &c : casi) {
        const QByteArray percorso = "/v1/doc/ledger.ac2/balance/" + QByteArray(c.conto);
        const QByteArray risposta = server.Get(percorso + "?format=json");
        ASSERT_EQ(ClientiProva::Stato(risposta), 200) << c.conto << risposta.toStdString();
        const QJsonObject valori = QJsonDocument::fromJson(ClientiProva::Corpo(risposta)).object();
        EXPECT_EQ(valori.value("bclass").toString(), QLatin1String(c.classe)) << c.conto;
        const QString base = valori.value(QLatin1String(c.base)).toString();
        const QString importo = valori.value("amount").toString();
        // Two empty texts would be equal and let the next check pass without having compared
        // anything.
        ASSERT_FALSE(base.isEmpty()) << c.conto;
        EXPECT_EQ(importo, c.segnoInverso ? inverso(base) : base) << c.conto;
        if (c.importo) {
            EXPECT_EQ(importo, QLatin1String(c.importo)) << c.conto;
        }
        // The value in the account's currency has the same key with "currency" added, for example
        // "balancecurrency", and follows the same sign rule.
        const QString baseDivisa =
            valori.value(QLatin1String(c.base) + QLatin1String("currency")).toString();
        // An empty currency value stays empty even for the inverted classes; inverting it would
        // ask for a lone minus sign.
        EXPECT_EQ(valori.value("amountcurrency").toString(),
                  baseDivisa.isEmpty() || !c.segnoInverso ? baseDivisa : inverso(baseDivisa))
            << c.conto;
        // The engine called directly must agree with the reply, which shows that the class is
        // found by AccountingCalc and not added by the web route.
        EXPECT_EQ(
            Saldo(1, QString::fromLatin1(c.conto), QString()).GetValore(AccountingCalc::BalAmount),
            importo)
            << c.conto;

        // With a key at the end of the path the body is the bare value, without JSON quotes or a
        // line end.
        EXPECT_EQ(ClientiProva::Corpo(server.Get(percorso + "/amount")), importo.toUtf8())
            << c.conto;
        EXPECT_EQ(ClientiProva::Corpo(server.Get(percorso + "/bclass")), QByteArray(c.classe))
            << c.conto;
        const QByteArray pagina = ClientiProva::Corpo(server.Get(percorso));
        // The label is the end of a link and the value stands in the next cell, so matching across
        // both tags ties the amount to its own row.
        EXPECT_TRUE(pagina.contains("Amount</a></td><td>" + importo.toUtf8() + "</td>")) << c.conto;
        EXPECT_TRUE(pagina.contains("BClass</a></td><td>" + QByteArray(c.classe) + "</td>"))
            << c.conto;
    }
}

TEST_F(HttpLibroMastro, balance_values_by_key_series_and_projection)
{
    EXPECT_EQ(Get(QStringLiteral("/balance/1000/opening")).body, "240.00");
    // Saldo() is reused for several keys; the non-empty check below makes sure that the balance
    // compared here is a real figure.
    const ContCampo saldo = Saldo(1, QStringLiteral("1000"), QString());
    EXPECT_EQ(QString::fromUtf8(Get(QStringLiteral("/balance/1000/balance")).body),
              saldo.GetValore(AccountingCalc::BalBalance));
    EXPECT_FALSE(saldo.GetValore(AccountingCalc::BalBalance).isEmpty());
    // A cost centre and a segment have no opening.
    for (const char *conto : {"/balance/.IMB/opening", "/balance/:S1/opening"}) {
        // A value that does not exist for this kind of account is a 200 with an empty body. The
        // 404 is kept for keys that are unknown.
        const HttpRispostaV1 r = Get(QString::fromLatin1(conto));
        EXPECT_EQ(r.status, 200) << conto;
        EXPECT_TRUE(r.body.isEmpty()) << conto << r.body.toStdString();
    }
    const QJsonObject economico =
        Json(Get(QStringLiteral("/balance/BClass=3|4"), {{"format", "json"}})).object();
    // Classes 3 and 4 start from nothing each year: the opening is empty and the balance equals
    // the total. The start date is empty too, because no period was asked.
    EXPECT_EQ(economico.value(QStringLiteral("opening")).toString(), QString());
    EXPECT_EQ(economico.value(QStringLiteral("balance")), economico.value(QStringLiteral("total")));
    EXPECT_FALSE(economico.value(QStringLiteral("total")).toString().isEmpty());
    EXPECT_EQ(economico.value(QStringLiteral("startdate")).toString(), QString());

    const HttpRispostaV1 ignota = Get(QStringLiteral("/balance/1000/nokey"));
    EXPECT_EQ(ignota.status, 404);
    EXPECT_EQ(ignota.body, "404 Value not found: 'nokey'");
    // An unknown key gives the same 404 for a series of periods as for a single one, instead of an
    // object with empty values.
    const HttpRispostaV1 ignotaSerie =
        Get(QStringLiteral("/balance/1000/nokey"), {{"period", "M1,M2"}});
    EXPECT_EQ(ignotaSerie.status, 404);
    EXPECT_EQ(ignotaSerie.body, "404 Value not found: 'nokey'");

    // More than one period turns the reply into JSON even though no format is asked: one object
    // per period, under the period's code.
    const HttpRispostaV1 serie = Get(QStringLiteral("/balance/1000"), {{"period", "M1,M2"}});
    EXPECT_EQ(serie.header("Content-Type"), QByteArray(HttpContentType::Json));
    const QJsonObject mesi = Json(serie).object();
    // QJsonObject keeps its keys sorted, so this shows which periods are there but not the order
    // in which the reply wrote them.
    EXPECT_EQ(mesi.keys(), (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
    // Dates inside the JSON series are written without dashes, "20140201", while the plain text
    // routes give "2014-02-01".
    EXPECT_EQ(mesi.value(QStringLiteral("M2")).toObject().value(QStringLiteral("startdate")),
              QStringLiteral("20140201"));
    EXPECT_EQ(
        mesi.value(QStringLiteral("M1")).toObject().value(QStringLiteral("debit")).toString(),
        Saldo(1, QStringLiteral("1000"), QStringLiteral("M1")).GetValore(AccountingCalc::BalDebit));
    EXPECT_FALSE(mesi.value(QStringLiteral("M1"))
                     .toObject()
                     .value(QStringLiteral("periodstring"))
                     .toString()
                     .isEmpty());
    // Brackets and blanks around the codes are accepted and must not change a byte of the reply.
    EXPECT_EQ(Get(QStringLiteral("/balance/1000"), {{"period", "[M1, M2]"}}).body, serie.body);
    // With a key in the path each period holds that one value and the three fields that describe
    // the period. The list is in alphabetical order because keys() sorts.
    const QJsonObject chiave =
        Json(Get(QStringLiteral("/balance/1000/debit"), {{"period", "M1,M2"}})).object();
    EXPECT_EQ(chiave.value(QStringLiteral("M1")).toObject().keys(),
              (QStringList{"debit", "enddate", "periodstring", "startdate"}));

    // The projection start is given as a period code and answered as a date: M2 gives the first
    // day of February.
    EXPECT_EQ(
        Get(QStringLiteral("/projection/1000/projectionstart"), {{"projectionstart", "M2"}}).body,
        "2014-02-01");
    // A projection without a start is still answered with a 200; the card route differs and gives
    // an empty list.
    EXPECT_EQ(Get(QStringLiteral("/projection/1000/balance")).status, 200);

    const QString pagina = QString::fromUtf8(Get(QStringLiteral("/balance/1000")).body);
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<title>Document: ledger.ac2 - Current Balance - 1000")));
    // The links in the page carry the whole path from /v1, so they do not depend on the address
    // under which the page was opened.
    EXPECT_TRUE(pagina.contains(QStringLiteral("href=\"/v1/doc/ledger.ac2/balance/1000/opening\"")))
        << pagina.toStdString();
}

// Compares whole cards, not just totals: the JSON of the reply must equal, character for
// character, the JSON made from the rows that AccountingCalc returns for the same account and
// period.
TEST_F(HttpLibroMastro, cards_equal_accounting_calc_and_take_columns_and_format)
{
    for (const QString &periodo : {QString(),
                                   QStringLiteral("Q1"),
                                   QStringLiteral("Q2"),
                                   QStringLiteral("Q3"),
                                   QStringLiteral("Q4")}) {
        for (const QString &conto : {QStringLiteral("1000"),
                                     QStringLiteral("3400"),
                                     QStringLiteral("Gr=6"),
                                     QStringLiteral(".IMB")}) {
            // navigation=true asks for the page forms and format=json for data. The format wins,
            // or the content type and the parsing below would fail.
            std::vector<std::pair<QString, QString>> parametri = {{"format", "json"},
                                                                  {"navigation", "true"}};
            if (!periodo.isEmpty())
                parametri.push_back({QStringLiteral("period"), periodo});
            const HttpRispostaV1 r = Get(QStringLiteral("/accountcard/") + conto, parametri);
            EXPECT_EQ(r.header("Content-Type"), QByteArray(HttpContentType::Json));
            const QJsonArray righe = Json(r).array();
            // The expected card is built as the route should see it: selectRows() first, then
            // accountCard() with the same param. The period is set only when there is one, leaving
            // the defaults of AccountingCalcParam for the whole year.
            const AccountingCalc calcolo(M::journal(conta));
            AccountingCalcParam param;
            param.filter = conto;
            if (!periodo.isEmpty())
                param.setPeriod(conta->GetInizioPeriodo(periodo), conta->GetFinePeriodo(periodo));
            // Opening and totals are extra rows of the card. Both switches are on because the
            // route adds them without being asked.
            param.addOpening = true;
            param.addTotals = true;
            QVector<int> sel;
            calcolo.selectRows(param, sel);
            const RigaList atteso = calcolo.accountCard(param, sel);
            ASSERT_EQ(righe.size(), atteso.Count()) << conto.toStdString() << periodo.toStdString();
            // An account without movements in a quarter still has a card. The check also comes
            // before last(), which must not be called on an empty array.
            ASSERT_GT(righe.size(), 0);
            // The totals row closes the card.
            EXPECT_EQ(righe.last().toObject().value(QStringLiteral("JOperationType")),
                      QStringLiteral("6"));
            // Every row and value as AccountingCalc gives them.
            EXPECT_EQ(QString::fromUtf8(r.body),
                      M::tableViewToJson(ledger,
                                         QStringLiteral("AccountCard"),
                                         M::journal(conta)->GetColonne(),
                                         atteso,
                                         {},
                                         false))
                << conto.toStdString() << periodo.toStdString();
        }
    }

    const QString html = QString::fromUtf8(
        Get(QStringLiteral("/accountcard/1000"), {{"columns", "Date,Doc,Description"}}).body);
    // The title row of the table head: exactly those columns, in that order.
    const QRegularExpression testa(QStringLiteral("<thead><tr>(.*?)</tr>"));
    const QString titoli = testa.match(html).captured(1);
    // An exact match of the titles: neither an added column nor another order would pass.
    EXPECT_EQ(titoli, QStringLiteral("<th>Date</th><th>Doc</th><th>Description</th>"))
        << html.mid(html.indexOf(QStringLiteral("<table")), 600).toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Sale of July")));

    // The projection card needs its start.
    EXPECT_EQ(Get(QStringLiteral("/projectioncard/1000"), {{"format", "json"}}).body, "[]");
    EXPECT_EQ(Get(QStringLiteral("/accountcard"), {{"format", "json"}}).body, "[]");
    EXPECT_GT(Json(Get(QStringLiteral("/projectioncard/1000"),
                       {{"format", "json"}, {"projectionstart", "M2"}}))
                  .array()
                  .size(),
              2);
}

TEST_F(HttpLibroMastro, card_filters_select_rows_and_fail_with_the_engine_text)
{
    // The filter is a script expression evaluated for the rows of the selection, with row.value()
    // giving a cell by column name. The date is compared as the text "2014-07-15", the form in
    // which the cell route shows it.
    const QJsonArray luglio =
        Json(Get(QStringLiteral("/accountcard/1000"),
                 {{"format", "json"}, {"filter", "row.value(\"Date\")===\"2014-07-15\""}}))
            .array();
    // The one movement of the day, then the card's totals.
    ASSERT_EQ(luglio.size(), 2) << QJsonDocument(luglio).toJson().toStdString();
    EXPECT_EQ(luglio.at(0).toObject().value(QStringLiteral("JDate")), QStringLiteral("2014-07-15"));
    EXPECT_EQ(luglio.at(0).toObject().value(QStringLiteral("JDescription")),
              QStringLiteral("Sale of July"));
    EXPECT_EQ(luglio.last().toObject().value(QStringLiteral("JOperationType")),
              QStringLiteral("6"));

    // The script cannot be parsed, so the request fails before a row is chosen. Only the start of
    // the message is compared, since the rest is worded by the script engine.
    const HttpRispostaV1 sintassi =
        Get(QStringLiteral("/accountcard/1000"), {{"format", "json"}, {"filter", "row.value(("}});
    EXPECT_EQ(sintassi.status, 400);
    EXPECT_EQ(sintassi.reason, "Bad Request");
    EXPECT_TRUE(sintassi.body.startsWith("400 Filter error: 'SyntaxError"))
        << sintassi.body.toStdString();

    // Here the script is valid and throws while it runs. The error takes the place of the value,
    // and the text of the exception is quoted in the one-line body.
    const HttpRispostaV1 saldo =
        Get(QStringLiteral("/balance/1000/debit"), {{"filter", "throw new Error('no')"}});
    EXPECT_EQ(saldo.status, 400);
    EXPECT_EQ(saldo.body, "400 Filter error: 'Error: no'");
}

TEST_F(HttpLibroMastro, filters_read_the_document_and_change_nothing)
{
    // Counted before the filters run and compared after the last one, so that an effect of any of
    // them is noticed even if its reply looked right.
    const int documenti = amb.mgr.GetNumeroCartelle();
    const int messaggi = amb.msgMgr.GetListaMessaggi().size();
    // The file the filters try to open has to exist. Otherwise the call could fail just because
    // nothing was found, and the 400 would prove nothing.
    QFile file(amb.Percorso(QStringLiteral("other.ac2")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Calls that would change the document, show a message, open a file or ask the user. Each has
    // to end in an error: a call that merely did nothing would return a value and the filter would
    // go on with a 200.
    const char *scritture[] = {
        "Korvel.openDocument('other.ac2')",
        "Korvel.document.addMessage('x')",
        "Korvel.document.clearMessages()",
        "Korvel.document.scriptSaveSettings('changed')",
        "row.addMessage('x')",
        "table.addMessage('x', 0)",
        "Korvel.include('/etc/hostname')",
        // Nothing that asks the user, opens a document or a file.
        "Korvel.application.openDocument('other.ac2')",
        "Korvel.Ui.showQuestion('t', 'q')",
        "Korvel.IO.getOpenFileName('t')",
        "Korvel.script.getParamValues()",
        "Korvel.document.previousYear()",
    };
    // Each script runs in a request of its own, so an earlier failure cannot keep a later call
    // from being tried.
    for (const char *filtro : scritture) {
        const HttpRispostaV1 r =
            Get(QStringLiteral("/accountcard/1000"), {{"format", "json"}, {"filter", filtro}});
        EXPECT_EQ(r.status, 400) << filtro << " " << r.body.toStdString();
        EXPECT_TRUE(r.body.startsWith("400 Filter error: '")) << filtro;
    }
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), documenti);
    EXPECT_EQ(amb.msgMgr.GetListaMessaggi().size(), messaggi);
    // None of the rejected calls may have marked the document as changed, or the user would be
    // asked to save a ledger that was only read.
    EXPECT_FALSE(ledger->IsModificata());

    // Reading stays allowed.
    const HttpRispostaV1 lettura =
        Get(QStringLiteral("/balance/1000/rowcount"),
            {{"filter", "Korvel.document.table('Accounts').rowCount === 144"}});
    EXPECT_EQ(lettura.status, 200) << lettura.body.toStdString();
    EXPECT_EQ(QString::fromUtf8(lettura.body),
              Saldo(1, QStringLiteral("1000"), QString()).GetValore(AccountingCalc::BalRowCount));
}

TEST_F(HttpLibroMastro, endless_filter_ends_with_the_time_out)
{
    // A server whose settings give a short limit; the run must reach it and
    // end well before the default limit would.
    constexpr int kLimite = 300;
    // The limit is read when the server object is made, so an existing one has to go before the
    // settings are written. Deleting a null pointer is harmless if there is none.
    delete HttpServer::Esistente();
    {
        // QSettings writes its values to the file at the latest when it is destroyed. The inner
        // block ends its life before the server is created and reads that file.
        QSettings impostazioni(HttpServer::PercorsoFileImpostazioni(), QSettings::IniFormat);
        impostazioni.setValue(QStringLiteral("filterTimeout"), kLimite);
    }
    HttpServer::Instance();
    // Checked first because with the default limit the test would still pass its lower bound and
    // only take much longer.
    ASSERT_EQ(M::filterTimeout(), kLimite);
    QElapsedTimer tempo;
    tempo.start();
    // Get() runs the loop on this thread and returns only when the script is interrupted; without
    // a working limit the test would hang here.
    const HttpRispostaV1 r =
        Get(QStringLiteral("/accountcard/1000"), {{"format", "json"}, {"filter", "while(true){}"}});
    const qint64 durata = tempo.elapsed();
    // The server with the short limit is removed together with its settings file, so that a server
    // made by a later test starts from the defaults again.
    delete HttpServer::Esistente();
    QFile::remove(HttpServer::PercorsoFileImpostazioni());
    EXPECT_GE(durata, kLimite);
    // The 4000 ms on top leave room for a slow machine to stop the script and build the reply.
    EXPECT_LT(durata, kLimite + 4000);
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.body, "400 Filter error: 'Script timeout'");
}

// Interest is compared with the engine for a positive and a negative rate, since the sign of the
// rate may change which balances count, and for accounts of different kinds.
TEST_F(HttpLibroMastro, interest_and_account_description)
{
    for (const char *tasso : {"10", "-10"}) {
        for (const char *conto : {"1000", "2000", "1020"}) {
            const HttpRispostaV1 r = Get(QStringLiteral("/interest/") + QLatin1String(conto),
                                         {{"rate", QLatin1String(tasso)}});
            EXPECT_EQ(r.header("Content-Type"), QByteArray(HttpContentType::Testo));
            // Interest uses the same two steps as a balance, selection and then calculation, here
            // without a period and with the rate handed on as text.
            const AccountingCalc calcolo(M::journal(conta));
            AccountingCalcParam param;
            param.filter = QLatin1String(conto);
            QVector<int> righe;
            calcolo.selectRows(param, righe);
            EXPECT_EQ(QString::fromUtf8(r.body),
                      calcolo.interest(param, righe, QLatin1String(tasso)))
                << conto << " " << tasso;
        }
    }
    // Without a rate there is nothing to calculate and the route answers with its page, even
    // though JSON was asked.
    const HttpRispostaV1 pagina = Get(QStringLiteral("/interest/1000"), {{"format", "json"}});
    EXPECT_EQ(pagina.header("Content-Type"), QByteArray(HttpContentType::Html));

    // "Gr=6" describes a group instead of an account. The text route gives the quotes as they are;
    // only the JSON routes escape them.
    EXPECT_EQ(Get(QStringLiteral("/accountdescription/Gr=6")).body, "Profit \"and\" loss");
    EXPECT_EQ(Get(QStringLiteral("/accountdescription/1000")).body, "Cash");
    // A further path part names the column to read instead of the description.
    EXPECT_EQ(Get(QStringLiteral("/accountdescription/1000/Opening")).body, "240.00");
    const HttpRispostaV1 nessuno = Get(QStringLiteral("/accountdescription/7777"));
    // An unknown account is no error on this route: the answer is a 200 with an empty body, unlike
    // the row search of the table route.
    EXPECT_EQ(nessuno.status, 200);
    EXPECT_TRUE(nessuno.body.isEmpty());
}

TEST_F(HttpLibroMastro, document_page_links_its_contents)
{
    // The empty path asks for the document itself, /v1/doc/ledger.ac2.
    const HttpRispostaV1 r = Get(QString());
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.contains("<title>Document: ledger.ac2")) << r.body.left(400).toStdString();
    const HttpRispostaV1 nessuno = mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2")));
    EXPECT_EQ(nessuno.status, 404);
    // The reason repeats the number here, while the table routes answer "not found" alone.
    EXPECT_EQ(nessuno.reason, "404 not found");
}

// The accounting routes over a document that is no accounting.
TEST(HttpSenzaContabilita, accounting_routes_answer_empty)
{
    // This test has no ledger and so does not use the fixture; it brings its own environment and
    // mapper.
    flextest::Ambiente amb;
    KorCartella *doc = amb.Nuovo(flextest::Crea<FGeneral>());
    ASSERT_NE(doc, nullptr);
    // Documents are found by file name, so the new one must be saved before a request can reach
    // it.
    ASSERT_TRUE(doc->SalvaFile(amb.Percorso(QStringLiteral("simple.ac2")), false, false));
    HttpRequestMapperV1 mapper;
    // Makes sure that the document is found. The cases below are then about a document without
    // accounting and not about a missing file.
    ASSERT_TRUE(mapper.findDocument(QStringLiteral("simple.ac2")));
    // Routes that give one value or a page answer with an empty body, those that give a list with
    // "[]", and all of them with status 200. A client can go on parsing a list without asking
    // first what kind of document it is.
    const Caso casi[] = {
        {"/balance/1000", 200, ""},
        {"/balance/1000/opening", 200, ""},
        {"/budget/1000", 200, ""},
        {"/projection/1000", 200, ""},
        {"/interest/1000?rate=10", 200, ""},
        {"/budgetinterest/1000", 200, ""},
        {"/accountdescription/1000", 200, ""},
        {"/startperiod", 200, ""},
        {"/period", 200, ""},
        {"/accounts", 200, "[]"},
        {"/segments", 200, "[]"},
        {"/groups", 200, "[]"},
        {"/vatcodes", 200, "[]"},
        {"/vatbalance/V80", 200, ""},
        {"/messages/count", 200, ""},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = mapper.service(
            Richiesta(QStringLiteral("/v1/doc/simple.ac2") + QLatin1String(c.percorso)));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(r.body, QByteArray(c.corpo)) << c.percorso;
    }
    // Cards, messages and journal are lists only in their JSON form, so format=json is part of
    // these requests.
    const HttpRispostaV1 scheda = mapper.service(
        Richiesta(QStringLiteral("/v1/doc/simple.ac2/accountcard/1000"), {{"format", "json"}}));
    EXPECT_EQ(scheda.body, "[]");
    for (const char *percorso : {"/vatcard/V80", "/messages", "/journal"}) {
        const HttpRispostaV1 r = mapper.service(Richiesta(
            QStringLiteral("/v1/doc/simple.ac2") + QLatin1String(percorso), {{"format", "json"}}));
        EXPECT_EQ(r.body, "[]") << percorso;
    }
}

// Accounts and categories of an income and expense accounting.
TEST_F(HttpLibroMastro, an_id_in_accounts_and_categories_is_listed_once_groups_twice)
{
    // The fixture's ledger is left aside: this test needs a document with a Categories table next
    // to the Accounts table.
    ParametriNuovaCartella parametri(contbasetest::T(110, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *cassa = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(cassa, nullptr);
    ASSERT_NE(cassa->GetDataUnit(ContBase::ID_TAB_CATEGORIE), nullptr);
    // The new document comes with rows of its own. They are cleared from both tables, because the
    // replies are compared as a whole with the rows added below.
    for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE})
        cassa->GetDataUnit(id)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // In these tables field 1011 is the id, 1012 the description and 1010 the group. The id 1000
    // and the group G are entered in both tables on purpose.
    AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash"}});
    AmbienteFile::Aggiungi(
        cassa, ContBase::ID_TAB_CONTI, {{1010, "G"}, {1012, "Group of accounts"}});
    AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CATEGORIE, {{1011, "1000"}, {1012, "Other"}});
    AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CATEGORIE, {{1011, "3000"}, {1012, "Sales"}});
    AmbienteFile::Aggiungi(
        cassa, ContBase::ID_TAB_CATEGORIE, {{1010, "G"}, {1012, "Group of categories"}});
    ASSERT_TRUE(amb.Salva(cassa, QStringLiteral("cash.ac2")));

    // Accounts are read before categories and the first use of an id wins: 1000 appears once, as
    // "Cash", and the category "Other" is dropped. 3000 exists only as a category and follows.
    const HttpRispostaV1 conti =
        mapper.service(Richiesta(QStringLiteral("/v1/doc/cash.ac2/accounts")));
    EXPECT_EQ(conti.body,
              "[{\"id\":\"1000\", \"descr\":\"Cash\"},{\"id\":\"3000\", \"descr\":\"Sales\"}]");
    const QJsonArray gruppi =
        Json(mapper.service(Richiesta(QStringLiteral("/v1/doc/cash.ac2/groups")))).array();
    // Groups are not merged: G of the accounts and G of the categories are two entries, told apart
    // by their description.
    ASSERT_EQ(gruppi.size(), 2);
    EXPECT_EQ(gruppi.at(0).toObject().value(QStringLiteral("descr")),
              QStringLiteral("Group of accounts"));
    EXPECT_EQ(gruppi.at(1).toObject().value(QStringLiteral("id")), QStringLiteral("G"));
    // TearDown releases the ledger alone, so a further document has to be released by the test
    // that made it.
    amb.mgr.RilasciaCartella(cassa, false);
}

// VAT rows of January and May beside the fixture's July row.
class HttpIva : public HttpLibroMastro
{
protected:
    // Extends the ledger in memory after the base fixture has opened it; the file on disk does not
    // get these rows.
    void SetUp() override
    {
        HttpLibroMastro::SetUp();
        // An ASSERT leaves only the function it stands in. Without this check the code would go on
        // with a null ledger after a failed base SetUp.
        if (HasFatalFailure())
            return;
        auto *app = AmbienteFile::App(ledger);
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        // The rows are appended in the order January, May, after the July row already in the
        // table. The card test relies on this to see that rows are given by date and not by their
        // place in the table.
        for (const libromastroweb::Campi &campi : {libromastroweb::Campi{{1010, "20140120"},
                                                                         {1012, "Sale of January"},
                                                                         {1350, "1000"},
                                                                         {1351, "3400"},
                                                                         {1352, "54.00"},
                                                                         {1111, "V80"}},
                                                   libromastroweb::Campi{{1010, "20140510"},
                                                                         {1012, "Sale of May"},
                                                                         {1350, "1000"},
                                                                         {1351, "3400"},
                                                                         {1352, "216.00"},
                                                                         {1111, "V80"}}}) {
            // Aggiungi() returns the index of the new row, which is needed to recalculate just
            // that transaction. Until then its VAT is not in the journal.
            const int riga = libromastroweb::Aggiungi(ledger, movimenti, campi);
            app->RicalcolaMovimento(true,
                                    PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
        }
    }

    // The VAT values AccountingCalc gives straight from the journal.
    ContCampo Iva(int modo, const QString &inizio, const QString &fine, const QString &proiezione)
    {
        // The VAT twin of Saldo(), fixed to code V80: selectVatRows() and vatBalance() share one
        // param, and dates are passed directly instead of period codes.
        const AccountingCalc calcolo(M::journal(conta));
        AccountingCalcParam param;
        param.originType = modo;
        param.filter = QStringLiteral("V80");
        param.setPeriod(inizio, fine);
        // Empty for the plain VAT balance. The projection case passes mode 3 together with a start
        // date.
        param.projectionStart = proiezione;
        QVector<int> righe;
        calcolo.selectVatRows(param, righe);
        return calcolo.vatBalance(param, righe);
    }
};

TEST_F(HttpIva, vat_values_by_name_period_filter_and_mode_equal_accounting_calc)
{
    const ContCampo maggio = Iva(1, "20140501", "20140531", QString());
    const ContCampo anno = Iva(1, QString(), QString(), QString());
    // May must have a value, and a different one from the year. If they were equal, a route that
    // ignored the period would pass the cases below.
    ASSERT_FALSE(maggio.GetValore(AccountingCalc::VatTaxable).isEmpty());
    ASSERT_NE(maggio.GetValore(AccountingCalc::VatTaxable),
              anno.GetValore(AccountingCalc::VatTaxable));
    // The body is a QString and not a literal as in Caso, because most expected values are worked
    // out by Iva() at run time.
    struct CasoIva
    {
        const char *percorso;
        std::vector<std::pair<QString, QString>> parametri;
        int status;
        QString corpo;
    };
    // May has a single V80 row, so the filter on 2014-05-10 and the period M5 must give the same
    // taxable amount and a row count of 1. An unknown code is an empty 200 and an unknown key a
    // 404, whose text says "Vat value" for one period and "Value" for a series.
    const CasoIva casi[] = {
        {"/vatbalance/V80/notdeductible", {}, 200, QString()},
        {"/vatbalance/V80/taxable", {}, 200, anno.GetValore(AccountingCalc::VatTaxable)},
        {"/vatbalance/V80/taxable",
         {{"period", "M5"}},
         200,
         maggio.GetValore(AccountingCalc::VatTaxable)},
        {"/vatbalance/V80/taxable",
         {{"filter", "row.value('Date')==='2014-05-10'"}},
         200,
         maggio.GetValore(AccountingCalc::VatTaxable)},
        {"/vatbalance/V80/rowcount", {{"period", "M5"}}, 200, QStringLiteral("1")},
        {"/vatbalance/V99/amount", {}, 200, QString()},
        {"/vatbalance/V80/xyz", {}, 404, QStringLiteral("404 Vat value not found: 'xyz'")},
        {"/vatbalance/V80/xyz",
         {{"period", "[M1,M2]"}},
         404,
         QStringLiteral("404 Value not found: 'xyz'")},
        {"/vatprojection/V80/amount",
         {{"projectionstart", "M2"}},
         200,
         Iva(3, QString(), QString(), "20140201").GetValore(AccountingCalc::VatAmount)},
    };
    for (const CasoIva &c : casi) {
        const HttpRispostaV1 r = Get(QLatin1String(c.percorso), c.parametri);
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(QString::fromUtf8(r.body), c.corpo) << c.percorso;
    }

    const QJsonObject json =
        Json(Get(QStringLiteral("/vatbalance/V80"), {{"format", "json"}})).object();
    // The five values without any period fields, in alphabetical order because QJsonObject sorts
    // its keys.
    EXPECT_EQ(json.keys(),
              (QStringList{"amount", "notdeductible", "posted", "rowcount", "taxable"}));
    EXPECT_EQ(json.value("notdeductible"), QString());
    EXPECT_EQ(json.value("amount").toString(), anno.GetValore(AccountingCalc::VatAmount));
    // A projection from October over May is the balance of May.
    EXPECT_EQ(Json(Get(QStringLiteral("/vatprojection/V80"),
                       {{"format", "json"}, {"period", "M5"}, {"projectionstart", "M10"}}))
                  .object(),
              Json(Get(QStringLiteral("/vatbalance/V80"), {{"format", "json"}, {"period", "M5"}}))
                  .object());

    const QJsonObject serie =
        Json(Get(QStringLiteral("/vatbalance/V80/taxable"), {{"period", "[M1, M2]"}})).object();
    // The blank after the comma in "[M1, M2]" is not part of the code: the key is "M2".
    EXPECT_EQ(serie.keys(), (QStringList{"M1", "M2"}));
    const QJsonObject gennaio = serie.value("M1").toObject();
    EXPECT_EQ(gennaio.keys(), (QStringList{"enddate", "periodstring", "startdate", "taxable"}));
    EXPECT_EQ(gennaio.value("startdate"), QStringLiteral("20140101"));
    // January holds one of the three VAT rows, so the value for M1 is a real part of the year and
    // not its total.
    EXPECT_EQ(gennaio.value("taxable").toString(),
              Iva(1, "20140101", "20140131", QString()).GetValore(AccountingCalc::VatTaxable));
    // No VAT row falls in February: the value is an empty text and not "0.00".
    EXPECT_EQ(serie.value("M2").toObject().value("taxable"), QString());

    // A broken filter: the one error line, for the card as well.
    for (const char *percorso : {"/vatbalance/V80", "/vatbalance/V80/taxable", "/vatcard/V80"}) {
        const HttpRispostaV1 r = Get(QLatin1String(percorso), {{"filter", "row.value("}});
        EXPECT_EQ(r.status, 400) << percorso;
        EXPECT_EQ(r.reason, "Bad Request");
        EXPECT_TRUE(r.body.startsWith("400 Filter error: '")) << r.body.toStdString();
        EXPECT_EQ(r.body.count('\n'), 0) << r.body.toStdString();
    }
    // Pages: with an empty code only the content and code forms.
    const QString vuota = QString::fromUtf8(Get(QStringLiteral("/vatbalance")).body);
    EXPECT_TRUE(vuota.contains(QStringLiteral("<strong>Vat codes: </strong>")))
        << qPrintable(vuota);
    EXPECT_FALSE(vuota.contains(QStringLiteral("<strong>Format:"))) << qPrintable(vuota);
    EXPECT_TRUE(Get(QStringLiteral("/vatprojection")).body.contains("<strong>Format:"));
    const QString pagina = QString::fromUtf8(Get(QStringLiteral("/vatbalance/V80")).body);
    // Three rows carry V80 over the year: January, May and July. The link and the count are
    // matched together, so the 3 cannot come from another cell.
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<a href=\"/v1/doc/ledger.ac2/vatbalance/V80/rowcount\">Row "
                                       "Count</a></td><td>3</td></tr>")))
        << qPrintable(pagina);
}

TEST_F(HttpIva, vat_card_of_may_skips_the_rows_of_january)
{
    // "Description" comes from the transaction, while the names starting with J are the journal's
    // own columns; both kinds can be asked together.
    const QJsonArray righe = Json(Get(QStringLiteral("/vatcard/V80"),
                                      {{"format", "json"},
                                       {"period", "M5"},
                                       {"columns", "Description,JDate,JDescription,JVatTaxable"}}))
                                 .array();
    // The row of May and the totals row. January lies before the period and is neither listed nor
    // carried forward as an opening.
    ASSERT_EQ(righe.size(), 2) << QJsonDocument(righe).toJson().toStdString();
    EXPECT_EQ(righe.at(0).toObject().value("Description"), QStringLiteral("Sale of May"));
    const QJsonObject totale = righe.at(1).toObject();
    EXPECT_EQ(totale.value("JDescription"), QStringLiteral("Total transactions"));
    // The totals row bears the last day of the period, not the date of the last transaction, which
    // is 10 May.
    EXPECT_EQ(totale.value("JDate"), QStringLiteral("2014-05-31"));
    EXPECT_EQ(totale.value("JVatTaxable").toString(),
              Iva(1, "20140501", "20140531", QString()).GetValore(AccountingCalc::VatTaxable));
    // Without a period every row, January first.
    const QJsonArray tutte =
        Json(Get(QStringLiteral("/vatcard/V80"), {{"format", "json"}, {"columns", "Description"}}))
            .array();
    // Three transactions and the totals. January comes first although its row was added to the
    // table after the one of July.
    ASSERT_EQ(tutte.size(), 4);
    EXPECT_EQ(tutte.at(0).toObject().value("Description"), QStringLiteral("Sale of January"));
    EXPECT_EQ(Get(QStringLiteral("/vatcard"), {{"format", "json"}}).body, "[]");
    const HttpRispostaV1 pagina = Get(QStringLiteral("/vatcard/V80"), {{"navigation", "true"}});
    EXPECT_TRUE(pagina.body.contains("Sale of May")) << pagina.body.left(300).toStdString();
    EXPECT_EQ(mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2/vatcard/V80"))).reason,
              "404 not found");
}

TEST_F(HttpIva, vat_description_and_report)
{
    // The code's group is changed in the open document, to a text with angle brackets that the
    // text route must leave as it is.
    KDTabDati *codici = ledger->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
    // The column number is looked up by its XML name; a negative result means that the column does
    // not exist and must not be used as an index.
    const int gr1 = codici->TrovaNcdDaNomeXml(QStringLiteral("Gr1"));
    ASSERT_GE(gr1, 0);
    codici->GetRigaList(RigaList::IdListaBase)
        .At(0)
        .CampoDatiSetString(gr1, QStringLiteral("S<1>"));
    // The description route gives the text of the code or, with one more path part, another column
    // of its row. Neither an unknown column nor an unknown code is an error: both give an empty
    // 200.
    const Caso casi[] = {
        {"/vatdescription/V80", 200, "Sales 8%"},
        {"/vatdescription/V80/Gr1", 200, "S<1>"},
        {"/vatdescription/V80/Nothing", 200, ""},
        {"/vatdescription/V99", 200, ""},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = Get(QLatin1String(c.percorso));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(r.body, QByteArray(c.corpo)) << c.percorso;
    }
    EXPECT_TRUE(
        Get(QStringLiteral("/vatdescription")).body.contains("<strong>Vat codes: </strong>"));

    // The report's layout is left open: it must have rows, and V80 must appear somewhere in them.
    const QJsonArray riassunto =
        Json(Get(QStringLiteral("/vatreport"), {{"format", "json"}})).array();
    ASSERT_FALSE(riassunto.isEmpty());
    EXPECT_TRUE(QJsonDocument(riassunto).toJson().contains("V80"));
    const HttpRispostaV1 pagina = Get(QStringLiteral("/vatreport"), {{"navigation", "true"}});
    EXPECT_TRUE(pagina.body.contains("<table>")) << pagina.body.left(300).toStdString();
    const HttpRispostaV1 nessuno =
        mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2/vatreport")));
    // This message ends with a full stop, which the one of /tablenames for the same missing file
    // does not have.
    EXPECT_EQ(nessuno.body, "404 File not found: 'none.ac2'.");
}

TEST_F(HttpLibroMastro, information_values_lists_and_accounting_report)
{
    // Set in the open document without saving, so the info routes have to read the current values
    // and not those in the file.
    AmbienteFile::App(ledger)->datiBaseConta.divisaBase = QStringLiteral("CHF");
    ledger->GetParametri().Intestazione1 = QStringLiteral("Shop \"A\"");
    // An info value is addressed by section and id. If either is unknown the error names both,
    // without saying which one was wrong. Dates are given with dashes.
    const Caso casi[] = {
        {"/info/AccountingDataBase/BasicCurrency", 200, "CHF"},
        {"/info/AccountingDataBase/OpeningDate", 200, "2014-01-01"},
        {"/info/AccountingDataBase/xyz",
         404,
         "404 Section 'AccountingDataBase' or id 'xyz' not found"},
        {"/info/xyz/OpeningDate", 404, "404 Section 'xyz' or id 'OpeningDate' not found"},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = Get(QLatin1String(c.percorso));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(r.body, QByteArray(c.corpo)) << c.percorso;
    }
    const QJsonArray voci = Json(Get(QStringLiteral("/infos"))).array();
    ASSERT_FALSE(voci.isEmpty());
    // Set when the heading with quotes is found among the values, which proves both that it is
    // listed and that it was escaped in a way that parses back.
    bool intestazione = false;
    for (const QJsonValue &voce : voci) {
        const QJsonObject o = voce.toObject();
        // Every entry has exactly these three keys. The value may be empty, but section and id may
        // not, since they form the path of the single-value route.
        EXPECT_EQ(o.keys(), (QStringList{"id", "section", "value"}));
        EXPECT_FALSE(o.value("section").toString().isEmpty());
        EXPECT_FALSE(o.value("id").toString().isEmpty());
        intestazione = intestazione || o.value("value") == QStringLiteral("Shop \"A\"");
    }
    EXPECT_TRUE(intestazione);
    const QJsonArray righe = Json(Get(QStringLiteral("/info"), {{"format", "json"}})).array();
    // The table form has more rows than /infos has entries, so the two replies cannot be matched
    // row by row.
    EXPECT_GT(righe.size(), voci.size());
    const HttpRispostaV1 pagina = Get(QStringLiteral("/info"), {{"navigation", "true"}});
    EXPECT_TRUE(pagina.body.contains("/v1/doc/ledger.ac2/info/AccountingDataBase/BasicCurrency"))
        << pagina.body.left(400).toStdString();
    EXPECT_TRUE(pagina.body.contains("<table>"));

    const QJsonArray report = Json(Get(QStringLiteral("/accreport"), {{"format", "json"}})).array();
    ASSERT_FALSE(report.isEmpty());
    bool cassa = false;
    for (const QJsonValue &riga : report)
        cassa = cassa || riga.toObject().value("Account") == QStringLiteral("1000");
    EXPECT_TRUE(cassa);
    // Quarters add period columns, the lower-case code too.
    const QByteArray trimestri =
        Get(QStringLiteral("/accreport"), {{"format", "json"}, {"subdivision", "Q"}}).body;
    const QByteArray minuscolo =
        Get(QStringLiteral("/accreport"), {{"format", "json"}, {"subdivision", "q"}}).body;
    // The plain report is measured after toJson(), which indents it. The report with quarters must
    // therefore be longer than that form with its added spacing, which a reply without further
    // columns would hardly be.
    EXPECT_GT(trimestri.size(), QJsonDocument(report).toJson().size());
    EXPECT_EQ(minuscolo, trimestri);
    EXPECT_NE(Get(QStringLiteral("/accreport"), {{"format", "json"}, {"subdivision", "M"}}).body,
              trimestri);

    // An income and expense document has this route too but gets no report: a 200 with an empty
    // body, not "[]". Json() would fail on it, so the body is tested directly.
    ParametriNuovaCartella parametri(contbasetest::T(110, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *cassaDoc = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(cassaDoc, nullptr);
    ASSERT_TRUE(amb.Salva(cassaDoc, QStringLiteral("cash.ac2")));
    const HttpRispostaV1 vuoto = mapper.service(
        Richiesta(QStringLiteral("/v1/doc/cash.ac2/accreport"), {{"format", "json"}}));
    EXPECT_EQ(vuoto.status, 200);
    EXPECT_TRUE(vuoto.body.isEmpty());
    amb.mgr.RilasciaCartella(cassaDoc, false);
}

TEST_F(HttpLibroMastro, journal_messages_and_previous_years)
{
    const QJsonArray giornale = Json(Get(QStringLiteral("/journal"), {{"format", "json"}})).array();
    // Without a period or an account the route gives the whole journal, one object per journal
    // row.
    EXPECT_EQ(giornale.size(), M::journal(conta)->GetRighe().Count());
    const QJsonArray colonne =
        Json(Get(QStringLiteral("/journal"), {{"format", "json"}, {"columns", "Date,Description"}}))
            .array();
    ASSERT_EQ(colonne.size(), giornale.size());
    // As with the tables, an empty cell has no key, so the keys are tested as a subset of the two
    // columns asked.
    for (const QJsonValue &riga : colonne)
        for (const QString &chiave : riga.toObject().keys())
            EXPECT_TRUE(chiave == "Date" || chiave == "Description") << qPrintable(chiave);
    EXPECT_TRUE(
        Get(QStringLiteral("/journal"), {{"navigation", "true"}}).body.contains("Big sale"));

    // Opening and recalculating the ledger may have left messages; the counts 0 and 1 below need
    // an empty list to start from.
    amb.msgMgr.ClearList();
    EXPECT_EQ(Get(QStringLiteral("/messages"), {{"format", "json"}}).body, "[]");
    EXPECT_EQ(Get(QStringLiteral("/messages/count")).body, "0");
    // The message belongs to the ledger. Its text mixes what JSON must escape (quote, backslash,
    // tab) with what HTML must escape (quote, angle brackets), so both forms of the route are
    // tried with the same message.
    amb.msgMgr.AggiungiMsgTesto(QStringLiteral("Quote \" and <b>\\\tend"), ledger);
    EXPECT_EQ(Get(QStringLiteral("/messages/count")).body, "1");
    const QJsonArray messaggi =
        Json(Get(QStringLiteral("/messages"), {{"format", "json"}})).array();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0)
                    .toObject()
                    .value("text_formatted")
                    .toString()
                    .contains(QStringLiteral("Quote \" and <b>\\\tend")));
    const QString pagina =
        QString::fromUtf8(Get(QStringLiteral("/messages"), {{"navigation", "true"}}).body);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Quote &quot; and &lt;b&gt;")))
        << qPrintable(pagina);
    EXPECT_TRUE(pagina.contains(
        QStringLiteral("Message count: <a href=\"/v1/doc/ledger.ac2/messages/count\">1</a>")))
        << qPrintable(pagina);
    // The direct call recalculates on this thread; only the status is checked here, and the
    // messages a recheck raises have a test of their own.
    EXPECT_EQ(Get(QStringLiteral("/messages/count"), {{"recheck", "true"}}).status, 200);
    amb.msgMgr.ClearList();

    // ledger -> p1 -> ledger: the walk stops before repeating the ledger.
    KorCartella *p1 = amb.Apri(QStringLiteral("p1.ac2"));
    ASSERT_NE(p1, nullptr);
    // Makes the two files name each other as previous year. The change is saved and the document
    // released, so the request meets the loop when it reads p1.ac2 from disk.
    AmbienteFile::App(p1)->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("ledger.ac2");
    ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
    amb.mgr.RilasciaCartella(p1, false);
    // The list is JSON without any parameters, and also when navigation is asked together with
    // format=json. Only navigation alone, further down, gives the page.
    for (const auto &parametri :
         {std::vector<std::pair<QString, QString>>{},
          std::vector<std::pair<QString, QString>>{{"navigation", "true"}, {"format", "json"}}}) {
        const HttpRispostaV1 r = Get(QStringLiteral("/previous"), parametri);
        EXPECT_EQ(r.header("Content-Type"), QByteArray(HttpContentType::Json));
        const QJsonArray anni = Json(r).array();
        // One entry: p1 is listed, and the ledger it points back to is not added again.
        ASSERT_EQ(anni.size(), 1) << r.body.toStdString();
        const QJsonObject anno = anni.at(0).toObject();
        EXPECT_EQ(anno.value("previousCode"), QStringLiteral("p1"));
        EXPECT_EQ(anno.value("periodStart"), QStringLiteral("20130101"));
        EXPECT_EQ(anno.value("periodEnd"), QStringLiteral("20131231"));
        // The link is built from the name of the ledger and the code of the year, the same
        // "ledger.ac2_p1" form that the period test uses to read the 2013 dates.
        EXPECT_EQ(anno.value("urlDocLink"), QStringLiteral("/v1/doc/ledger.ac2_p1"));
        EXPECT_TRUE(anno.value("fileName").toString().endsWith(QStringLiteral("p1.ac2")));
    }
    const HttpRispostaV1 html = Get(QStringLiteral("/previous"), {{"navigation", "true"}});
    EXPECT_TRUE(html.body.contains("<a href=\"/v1/doc/ledger.ac2_p1\">p1</a>"))
        << html.body.toStdString();
    // Only the ledger is held once the request ended.
    EXPECT_EQ(amb.mgr.TrovaCartella(QStringLiteral("p1.ac2"), true), nullptr);

    // The API file of a previous-year name names it as written.
    const HttpRispostaV1 api = Get(QStringLiteral("_p1/korvelapiv1.js"));
    EXPECT_EQ(api.status, 200);
    EXPECT_TRUE(api.body.contains("_KORVEL['DOCUMENT_FILE_NAME'] = 'ledger.ac2_p1';\n"));
    // Below /apps the script is answered at any of these depths, and the document name in it stays
    // the ledger's.
    for (const char *percorso : {"/apps/korvelapiv1.js", "/apps/x/korvelapiv1.js"}) {
        const HttpRispostaV1 app = Get(QLatin1String(percorso));
        EXPECT_EQ(app.status, 200) << percorso;
        EXPECT_TRUE(app.body.contains("_KORVEL['DOCUMENT_FILE_NAME'] = 'ledger.ac2';\n"))
            << percorso;
    }
    EXPECT_EQ(mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2/korvelapiv1.js"))).body,
              "404 File not found: 'none.ac2'");
}

// A recheck asked through the listener raises a message: it goes to the
// message list, which the reply counts, and no message box is opened for it;
// another request is answered meanwhile.
TEST_F(HttpLibroMastro, a_recheck_that_raises_a_message_opens_no_box_and_holds_no_request)
{
    // Account 7777 does not exist in the ledger. The row is not recalculated here, so its message
    // can only come from the recheck that the request asks for.
    libromastroweb::Aggiungi(ledger,
                             ContBase::ID_TAB_MOVIMENTI,
                             {{1010, "20140301"},
                              {1011, "8"},
                              {1012, "To an account that does not exist"},
                              {1350, "7777"},
                              {1351, "1000"},
                              {1352, "1.00"}});
    // The message box: it waits for a user who does not come.
    int scatole = 0;
    // Stands in for the message box: it counts its calls and keeps an event loop running for 30
    // seconds, as a box that nobody closes would. A recheck that opened it would fail the count
    // and also the time limit below.
    amb.msgMgr.SetFunzioneDialogo([&scatole](const MsgItem &) {
        ++scatole;
        QEventLoop utente;
        QTimer::singleShot(30000, &utente, &QEventLoop::quit);
        utente.exec();
        return false;
    });
    // Cleared just before the request, so the count in the reply covers the recheck alone.
    amb.msgMgr.ClearList();
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());

    std::vector<ServerProva::Scambio> scambi = {{"/v1/doc/ledger.ac2/messages/count?recheck=true"},
                                                {"/v1/docs", 300}};
    server.Insieme(scambi);
    // References into scambi, filled by the call above; the vector must not grow while they are in
    // use.
    const QByteArray &conteggio = scambi[0].risposta;
    const QByteArray &documenti = scambi[1].risposta;

    EXPECT_EQ(scatole, 0);
    ASSERT_EQ(ClientiProva::Stato(conteggio), 200) << conteggio.toStdString();
    // The reply has to give the number of messages the list really holds for this ledger, which in
    // turn must not be zero.
    const QList<qulonglong> messaggi = amb.msgMgr.GetListaMessaggi(ledger);
    EXPECT_FALSE(messaggi.isEmpty());
    EXPECT_EQ(ClientiProva::Corpo(conteggio), QByteArray::number(messaggi.size()));
    // Well below the 30 seconds of the box and far above what a recheck takes, so the limit fails
    // only if something waited.
    EXPECT_LT(scambi[0].durataMs, 20000);
    EXPECT_EQ(ClientiProva::Stato(documenti), 200) << documenti.toStdString();
    EXPECT_TRUE(ClientiProva::Corpo(documenti).contains("ledger.ac2"));
    EXPECT_LT(scambi[1].durataMs, 20000);
    // The function holds a reference to the local counter, so it must be taken out before the test
    // returns.
    amb.msgMgr.SetFunzioneDialogo(nullptr);
    amb.msgMgr.ClearList();
}

// A recheck from the web recalculates without undoing the user's choice of
// no message boxes ("Don't warn", the Window menu's "Warning messages").
TEST_F(HttpLibroMastro, a_recheck_keeps_the_message_boxes_as_the_user_left_them)
{
    libromastroweb::Aggiungi(ledger,
                             ContBase::ID_TAB_MOVIMENTI,
                             {{1010, "20140301"},
                              {1011, "8"},
                              {1012, "To an account that does not exist"},
                              {1350, "7777"},
                              {1351, "1000"},
                              {1352, "1.00"}});
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    // Both choices are tried, because a recheck that always switched the boxes on, or always off,
    // would agree with one of them. The loop ends with the boxes on.
    for (const bool mostra : {false, true}) {
        amb.msgMgr.SetMsgDisplay(mostra);
        // Each round starts from an empty list, so the count after it shows that this recheck
        // really recalculated and raised a message again.
        amb.msgMgr.ClearList();
        const QByteArray risposta = server.Get("/v1/doc/ledger.ac2/messages/count?recheck=true");
        ASSERT_EQ(ClientiProva::Stato(risposta), 200) << risposta.toStdString();
        EXPECT_NE(ClientiProva::Corpo(risposta), QByteArray("0"));
        EXPECT_EQ(amb.msgMgr.IsMsgDisplay(), mostra);
    }
    amb.msgMgr.ClearList();
}

// The journal page of a long journal goes out in pieces, the GUI thread
// free between them, and holds the same page as one made whole.
TEST_F(HttpLibroMastro, a_long_journal_page_is_made_in_pieces_equal_to_the_whole)
{
    // Each transaction posts to two accounts and gives two journal rows, so 1500 of them lead to
    // the more than 3000 rows asserted below. The text carries <, > and &, which makes escaping
    // part of the comparison.
    for (int i = 0; i < 1500; ++i)
        libromastroweb::Aggiungi(ledger,
                                 ContBase::ID_TAB_MOVIMENTI,
                                 {{1010, "20140601"},
                                  {1011, QString::number(100 + i)},
                                  {1012, QStringLiteral("Row <%1> & more").arg(i)},
                                  {1350, "4000"},
                                  {1351, "1000"},
                                  {1352, QString::number(i + 1) + QStringLiteral(".25")}});
    // One recalculation for all the rows together instead of one for each added transaction.
    AmbienteFile::App(ledger)->Ricalcola();
    const QSharedPointer<JournalTransactions> giornale = M::journal(conta);
    ASSERT_GT(giornale->GetRighe().Count(), 3000);
    // The reference page is built in one go with the mapper's own functions, before the server
    // runs. The title and the missing navigation must be those the route uses for a plain request.
    const QString intera = M::htmlPage(
        QStringLiteral("Document: ledger.ac2 - Journal"),
        M::htmlTableElement(M::tableViewToHtml(
            ledger, QStringLiteral("Journal"), giornale->GetColonne(), giornale->GetRighe(), {})),
        false);

    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    // Turns of the GUI thread's event loop while the reply is made.
    int giri = 0;
    // A timer of 0 ms fires once in each turn of the event loop, so its count shows how often the
    // GUI thread was free while the reply was being made.
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&giri] { ++giri; });
    orologio.start(0);
    const QByteArray risposta = server.Get("/v1/doc/ledger.ac2/journal");
    orologio.stop();
    ASSERT_EQ(ClientiProva::Stato(risposta), 200) << risposta.left(300).toStdString();
    // The reply comes in parts, so its body is put together again before it is compared.
    const QByteArray corpo = ServerProva::CorpoACapitoli(risposta);
    ASSERT_FALSE(corpo.isEmpty()) << risposta.left(300).toStdString();
    // EXPECT_TRUE with the two sizes, because EXPECT_EQ would print both pages of thousands of
    // rows on a failure.
    EXPECT_TRUE(corpo == intera.toUtf8()) << corpo.size() << " against " << intera.toUtf8().size();
    EXPECT_TRUE(corpo.contains("Row &lt;1499&gt; &amp; more"));
    // A lower bound in whole numbers: 3001 rows give 3001 / 400 = 7 and 7 / 2 = 3, so at least
    // three turns are asked. Half of the first result leaves room for turns that the timer misses.
    EXPECT_GE(giri, giornale->GetRighe().Count() / 400 / 2);

    // JSON the same way, through the mapper: the first piece, then the rest;
    // each column choice, the empty one included.
    for (const QString &scelte : {QString(), QStringLiteral("Date,Description")}) {
        // Without SkipEmptyParts the empty choice would give a list with one empty name. It has to
        // give an empty list, which stands for all the columns.
        const QStringList colonne = scelte.split(QLatin1Char(','), Qt::SkipEmptyParts);
        HttpRispostaV1 pezzi = Get(QStringLiteral("/journal"),
                                   {{"format", "json"}, {"columns", scelte}});
        // A long reply carries a function that makes the rest of the body. It is asserted before
        // use, since a reply made whole would have none to call.
        ASSERT_TRUE(bool(pezzi.pezzi));
        // The first piece is already in the body; leaving it out would lose the opening bracket
        // and the first rows.
        QByteArray tutto = pezzi.body;
        QByteArray pezzo;
        bool fallito = false;
        // The function is called until it returns false, and what it puts into pezzo counts only
        // when it returned true. std::exchange takes the piece and leaves the buffer empty for the
        // next call. fallito then tells an end by failure from a normal one.
        while (pezzi.pezzi(pezzo, fallito))
            tutto += std::exchange(pezzo, QByteArray());
        EXPECT_FALSE(fallito);
        const QString atteso = M::tableViewToJson(ledger,
                                                  QStringLiteral("Journal"),
                                                  giornale->GetColonne(),
                                                  giornale->GetRighe(),
                                                  colonne,
                                                  false);
        EXPECT_TRUE(tutto == atteso.toUtf8()) << tutto.size() << " against " << atteso.size();
        // Equal text could be equally broken on both sides, so the joined pieces are also parsed
        // and their rows counted.
        EXPECT_EQ(QJsonDocument::fromJson(tutto).array().size(), giornale->GetRighe().Count());
    }
}

// Requests through the listener while the GUI thread edits and recalculates
// the ledger: every reply is the value before or after an edit.
TEST_F(HttpLibroMastro, requests_during_edits_answer_the_value_before_or_after)
{
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    // The port is read once on this thread; the clients use the number and do not touch the server
    // object.
    const quint16 porta = server.Porta();

    KDTabDati *movimenti = ledger->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    auto *app = AmbienteFile::App(ledger);
    const QString importi[2] = {QStringLiteral("102000.25"), QStringLiteral("2000.25")};
    // Writes the amount of the first transaction and recalculates it. It runs on the GUI thread
    // only and does both steps without returning to the event loop, so a request cannot be handled
    // between them.
    auto imposta = [&](int i) {
        movimenti->CampoDatiSet(0, 1352, importi[i]);
        app->RicalcolaMovimento(
            true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, 0, -1, 0));
    };
    // A balance, a plain cell and a VAT value, which take their figures from different places.
    const QByteArray percorsi[3] = {"/v1/doc/ledger.ac2/balance/1000/balance",
                                    "/v1/doc/ledger.ac2/table/Transactions/row/1/column/Amount",
                                    "/v1/doc/ledger.ac2/vatbalance/V80/taxable"};
    QSet<QByteArray> ammessi[3];
    // Collects the permitted replies for both amounts before any client starts. Index 0 comes
    // last, so the ledger is back at 102000.25 when the requests begin.
    for (int i : {1, 0}) {
        imposta(i);
        for (int p = 0; p < 3; ++p)
            ammessi[p].insert(mapper.service(Richiesta(QString::fromUtf8(percorsi[p]))).body);
    }
    // The balance must differ between the two amounts, otherwise a reply could not show a wrong
    // state. The VAT value is allowed to be the same for both.
    ASSERT_EQ(ammessi[0].size(), 2);

    constexpr int kClienti = 4;
    constexpr int kRichieste = 30;
    std::atomic<int> finiti{0};
    // One list per client, created before the threads start. Each thread writes to its own list,
    // so no lock is needed.
    std::vector<std::vector<std::pair<int, QByteArray>>> risposte(kClienti);
    std::vector<std::thread> clienti;
    for (int c = 0; c < kClienti; ++c) {
        clienti.emplace_back([&, c] {
            for (int i = 0; i < kRichieste; ++i) {
                // The clients start at different paths: client 0 begins with the balance, client 1
                // with the cell, client 2 with the VAT value, and then they take turns. Different
                // routes are therefore asked at the same time.
                const int p = (i + c) % 3;
                const QByteArray risposta = ServerProva::Richiesta(porta, percorsi[p]);
                // Keeps the body by skipping the four characters of the blank line after the
                // headers. Checking is left to the main thread once all clients have ended.
                risposte[size_t(c)].push_back({p, risposta.mid(risposta.indexOf("\r\n\r\n") + 4)});
            }
            // Counted after the last reply is stored, because the main loop stops handling events
            // once all clients are counted.
            ++finiti;
        });
    }
    int modifiche = 0;
    // The edits and the event handling alternate on this thread. The requests need its event loop,
    // so joining the clients without this loop would wait for ever. The first edit uses index 1
    // and so really changes the amount.
    while (finiti < kClienti) {
        imposta(++modifiche % 2);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    for (std::thread &t : clienti)
        t.join();
    // With a single edit the requests would not have run among changes, and the test would show
    // nothing.
    EXPECT_GT(modifiche, 1);
    for (const auto &elenco : risposte) {
        ASSERT_EQ(elenco.size(), size_t(kRichieste));
        for (const auto &r : elenco)
            EXPECT_TRUE(ammessi[r.first].contains(r.second))
                << percorsi[r.first].toStdString() << ": " << r.second.toStdString();
    }
}

// Machine forms through the socket: the table rows as JSON and a balance
// hold ASCII digits, '.' as decimal point and ISO dates under every locale
// the program may start under (the shared international settings from the
// system locale, as at the program's start).
TEST_F(HttpLibroMastro, json_replies_keep_their_forms_under_every_locale)
{
    // The first run has no such variable: it starts this same test again under each locale and
    // leaves the checking to those runs, which find the variable set and go on below.
    if (!qEnvironmentVariableIsSet("KORVEL_TEST_CHILD")) {
        korvel::EseguiSottoOgniLocale("HttpLibroMastro.json_replies_keep_their_forms_under_every_locale");
        return;
    }
    InitSystemGlobals();
    // Frees the settings on each way out, a failed ASSERT included. The guard is declared before
    // the server and so runs after the server is gone.
    const auto libera = qScopeGuard([] { FreeSystemGlobals(); });
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    // Fetches a path, checks its characters and returns the parsed JSON. Only digits and
    // punctuation outside ASCII are refused, such as Arabic digits or a typographic minus counted
    // as punctuation; letters with accents remain allowed.
    const auto corpo = [&server](const QByteArray &percorso) {
        const QByteArray risposta = server.Get("/v1/doc/ledger.ac2" + percorso);
        EXPECT_EQ(ClientiProva::Stato(risposta), 200) << percorso.toStdString() << risposta.toStdString();
        const QByteArray testo = ClientiProva::Corpo(risposta);
        for (const QChar c : QString::fromUtf8(testo))
            EXPECT_FALSE(c.unicode() > 0x7F && (c.isDigit() || c.isPunct()))
                << percorso.toStdString() << ": " << testo.toStdString();
        return QJsonDocument::fromJson(testo);
    };
    const QRegularExpression data(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // Anchored at both ends: an optional ASCII minus, digits without group separators, a point and
    // two decimals. "1,305.50" and "1305,50" both fail.
    const QRegularExpression importo(QStringLiteral("^-?\\d+\\.\\d{2}$"));
    const QJsonArray righe = corpo("/table/Transactions?format=json").array();
    // Rows without a date have no "Date" key and are passed over. The counter makes sure that at
    // least one date was really tested.
    int date = 0;
    for (const QJsonValue &riga : righe) {
        const QJsonObject campi = riga.toObject();
        if (campi.contains(QStringLiteral("Date"))) {
            ++date;
            EXPECT_TRUE(data.match(campi.value(QStringLiteral("Date")).toString()).hasMatch())
                << campi.value(QStringLiteral("Date")).toString().toStdString();
        }
        if (campi.contains(QStringLiteral("Amount"))) {
            EXPECT_TRUE(importo.match(campi.value(QStringLiteral("Amount")).toString()).hasMatch())
                << campi.value(QStringLiteral("Amount")).toString().toStdString();
        }
    }
    EXPECT_GT(date, 0);
    const QJsonObject saldo = corpo("/balance/4000?format=json").object();
    EXPECT_TRUE(importo.match(saldo.value(QStringLiteral("total")).toString()).hasMatch())
        << saldo.value(QStringLiteral("total")).toString().toStdString();
    const QJsonArray conti = corpo("/table/Accounts?format=json").array();
    ASSERT_FALSE(conti.isEmpty());
    // An exact value in addition to the pattern, so a wrong figure in the right form is noticed
    // too.
    EXPECT_EQ(conti.at(0).toObject().value(QStringLiteral("Opening")).toString(), QStringLiteral("240.00"));
}

} // namespace

namespace {

// A reading request asked once more, through the server, after the document
// changed: it must give what the handler gives now, never the reply before.
TEST_F(HttpLibroMastro, a_reply_asked_before_follows_every_change_of_the_document)
{
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    KDTabDati *movimenti = ledger->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    KDTabDati *conti = ledger->GetDataUnit(ContBase::ID_TAB_CONTI);
    auto *app = AmbienteFile::App(ledger);
    // Recalculates one row of a given table, as the program does after an edit.
    const auto ricalcola = [app](int tabella, int riga) {
        app->RicalcolaMovimento(true,
                                PosizioneCella(tabella, RigaList::IdListaBase, riga, -1, 0));
    };
    // A cell of the first row written, then its row recalculated as after an edit.
    const auto scrivi = [&](KDTabDati *tabella, int ncd, const char *valore) {
        tabella->CampoDatiSet(0, ncd, QString::fromLatin1(valore));
        ricalcola(tabella->GetId(), 0);
    };

    // A change to the document and the request whose reply it must alter.
    struct Modifica
    {
        const char *nome;
        const char *percorso;
        std::function<void()> fai;
    };
    // The changes add up in this order, each one starting from the document the previous one left.
    // The second writes a cell without recalculating: the reply for that cell must follow the mere
    // write. The card in the last case is asked with a query, which is split off further down.
    const Modifica modifiche[] = {
        {"an amount of a transaction",
         "/balance/1000/balance",
         [&] { scrivi(movimenti, 1352, "2000.25"); }},
        {"the same cell read as a table cell",
         "/table/Transactions/row/1/column/Amount",
         [&] { movimenti->CampoDatiSet(0, 1352, QStringLiteral("3000.75")); }},
        {"the opening of the account",
         "/balance/1000/opening",
         [&] { scrivi(conti, 1024, "250.00"); }},
        {"a transaction added",
         "/accountcard/1000?format=json",
         [&] {
             const int riga = libromastroweb::Aggiungi(ledger,
                                                       ContBase::ID_TAB_MOVIMENTI,
                                                       {{1010, "20140901"},
                                                        {1011, "8"},
                                                        {1012, "Cash in"},
                                                        {1350, "1000"},
                                                        {1351, "3400"},
                                                        {1352, "12.00"}});
             ricalcola(ContBase::ID_TAB_MOVIMENTI, riga);
         }},
    };
    for (const Modifica &m : modifiche) {
        const QByteArray percorso = "/v1/doc/ledger.ac2" + QByteArray(m.percorso);
        // The first request of each round lets the server keep a reply, which the change then has
        // to make invalid.
        const QByteArray prima = ClientiProva::Corpo(server.Get(percorso));
        // Asked twice: the second reply may come from what the first left.
        ASSERT_EQ(ClientiProva::Corpo(server.Get(percorso)), prima) << m.nome;
        m.fai();
        const QByteArray dopo = ClientiProva::Corpo(server.Get(percorso));
        // A change that left the reply as it was could not tell a new reply from an old one.
        EXPECT_NE(dopo, prima) << m.nome;
        // Get() takes path and parameters apart, while the server was given them as one text. Its
        // answer comes straight from the mapper, without the server's kept replies.
        const QUrl url(QString::fromUtf8(m.percorso));
        std::vector<std::pair<QString, QString>> parametri;
        for (const auto &voce : QUrlQuery(url).queryItems())
            parametri.push_back({voce.first, voce.second});
        EXPECT_EQ(dopo, Get(url.path(), parametri).body) << m.nome;
    }

    // Saved under another name, the old name finds no document.
    const QByteArray saldo = "/v1/doc/ledger.ac2/balance/1000/balance";
    // Asked once more under the old name, so that a reply for it exists just before the document
    // is renamed.
    ASSERT_EQ(ClientiProva::Stato(server.Get(saldo)), 200);
    ASSERT_TRUE(ledger->SalvaFile(amb.cartella + QStringLiteral("/renamed.ac2"), false, false));
    // The kept reply must not outlive the name: the same request now finds no document, while the
    // new name answers.
    EXPECT_EQ(ClientiProva::Stato(server.Get(saldo)), 404);
    EXPECT_EQ(ClientiProva::Stato(server.Get("/v1/doc/renamed.ac2/balance/1000/balance")), 200);
}

// A reply the server already made needs no GUI thread: it comes while an
// operation of the window holds that thread; a new one waits for it.
TEST_F(HttpLibroMastro, a_reply_asked_before_comes_while_an_operation_holds_the_gui_thread)
{
    // The wait tool is replaced by one the test controls, and the previous one is kept to be put
    // back. attesa is local, so the pointer must not stay set after the test.
    WaitTool attesa;
    WaitTool *primaAttesa = ToolMgr::GetWaitTool();
    ToolMgr::SetWaitTool(&attesa);
    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    // Routes of different kinds, two of them with a query, because the kept reply has to be found
    // by path and parameters together.
    const QByteArray percorsi[] = {"/v1/doc/ledger.ac2/balance/1000/balance",
                                   "/v1/doc/ledger.ac2/balance/1000?format=json&period=Q1",
                                   "/v1/doc/ledger.ac2/accountcard/1000?format=json",
                                   "/v1/doc/ledger.ac2/table/Accounts/rowcount",
                                   "/v1/doc/ledger.ac2/infos"};
    // The whole replies of the free server, with which those given during the operation are
    // compared.
    QByteArray prima[std::size(percorsi)];
    for (size_t i = 0; i < std::size(percorsi); ++i) {
        prima[i] = server.Get(percorsi[i]);
        ASSERT_EQ(ClientiProva::Stato(prima[i]), 200) << percorsi[i].toStdString();
    }

    // New requests will wait the full time for the GUI thread, and 300 ms keeps the three refusals
    // below short.
    HttpGuiBridge::SetTimeoutPredefinito(300);
    // From here until Fine() the program counts as busy with a long operation, and the bridge does
    // not hand requests to the GUI thread.
    attesa.Inizia(QStringLiteral("long"), 1);
    for (size_t i = 0; i < std::size(percorsi); ++i) {
        const QByteArray occupata = server.Get(percorsi[i]);
        // Only the bodies are compared, since the headers of a later reply may differ.
        EXPECT_EQ(ClientiProva::Corpo(occupata), ClientiProva::Corpo(prima[i]))
            << percorsi[i].toStdString() << occupata.left(200).toStdString();
    }
    // Never asked, or not a reading request: it waits, and gets 503 past the wait.
    for (const QByteArray &nuovo : {QByteArray("/v1/doc/ledger.ac2/balance/1020/balance"),
                                    QByteArray("/v1/doc/ledger.ac2/balance/1000/balance?filter="
                                               "true"),
                                    QByteArray("/v1/docs")})
        EXPECT_EQ(ClientiProva::Stato(server.Get(nuovo)), 503) << nuovo.toStdString();
    // The operation is ended before its tool is taken out. The timeout belongs to the class and
    // not to this server, so it would otherwise stay at 300 ms for later tests in the same
    // process.
    attesa.Fine();
    HttpGuiBridge::SetTimeoutPredefinito(HttpGuiBridge::kTimeoutPredefinitoMs);
    ToolMgr::SetWaitTool(primaAttesa);
}

} // namespace
