/*
 * Sends real HTTP requests to the program's web server over the loopback address and compares the
 * replies with stored values. initTestCase opens the test document and starts the server unless it
 * is already listening; cleanupTestCase releases the document and stops a server started here.
 * Requests pass through Richiesta, which sets the time limit, and Attendi, which waits in a local
 * event loop, so the tests read as straight code. Server and tests share one process. Refused
 * requests are recognised by the reply's text, which begins with the status number, such as 404.
 */
#include "testunit/base/httpcontroller_test.h"

#include "base/document/korcartmgr.h"
#include "base/httpserver/httplistener.h"
#include "base/httpserver/httpserver.h"
#include "base/services/toolmgr.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

#include <QBuffer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QtTest/QTest>

#include <cstdio>

namespace {

// percorso is joined to docUrl and risposta is the whole reply, compared exactly; tag names the
// row in Qt Test's report.
struct HttpCasoValore
{
    const char *tag;
    const char *percorso;
    const char *risposta;
};

// A row for ProvaCarta: test holds the name of the test function that runs it, and the two counts
// are checked in place of the whole HTML page.
struct HttpCasoCarta
{
    const char *test;
    const char *percorso;
    int righe;        // "<tr>"
    int intestazioni; // "<th>"; -1: more than 28
};

#include "testunit/base/httpcontroller_data.inc"

// The tables differ in length, so each entry carries its own; a bare pointer to the rows would not
// tell where they end.
struct Tabella
{
    const char *nome;
    const HttpCasoValore *righe;
    size_t numero;
};

// Takes the array by reference so that its length N is deduced at compile time; passed as a
// pointer it would be lost and numero would have to be kept by hand.
template<size_t N>
constexpr Tabella T(const char *nome, const HttpCasoValore (&righe)[N])
{
    return {nome, righe, N};
}

const Tabella kTabelle[] = {
    T("AccountDescription", kAccountDescription),
    T("Balances", kBalances),
    T("Budget", kBudget),
    T("Interest", kInterest),
    T("ProjectionFebruary", kProjectionFebruary),
    T("ProjectionOctober", kProjectionOctober),
    T("VatBalances", kVatBalances),
    T("VatBudget", kVatBudget),
    T("VatDescription", kVatDescription),
    T("VatProjectionFebruary", kVatProjectionFebruary),
    T("VatProjectionOctober", kVatProjectionOctober),
};

// The base address of the server: the loopback address at the port of its settings.
QString IndirizzoServer()
{
    // A missing or non-numeric port becomes 0 here, and the URLs would then end in :0.
    const int porta = HttpServer::Instance()->Settings()->value(QStringLiteral("port")).toInt();
    return QStringLiteral("http://127.0.0.1:%1").arg(porta);
}

// Counts the occurrences of the text, not overlapping.
int Conta(const QString &testo, const QString &cercato)
{
    return testo.count(cercato);
}

// Qt Test's handler, and the thread that may write to it.
QtMessageHandler s_gestorePrecedente = nullptr;
QThread *s_threadTest = nullptr;

// The server's worker threads log their requests while the test writes its
// reports: their messages go to stderr, so the reports stay whole.
void GestoreMessaggi(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    // Qt Test's handler is called from the test's own thread alone. The null check covers the time
    // before the former handler is known and after it has been given back.
    if (QThread::currentThread() != s_threadTest || !s_gestorePrecedente) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(testo));
        return;
    }
    s_gestorePrecedente(tipo, contesto, testo);
}

// The manager is asked by index until it has no more: with two documents open, indexes 0 and 1
// answer, 2 gives null, and the result is 2. Without a manager it is 0.
int DocumentiAperti()
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    int n = 0;
    while (mgr && mgr->GetCartella(n))
        ++n;
    return n;
}

} // namespace

// Every test function but testHandlerDoc starts with it.
#define GUARDIA() QVERIFY2(HttpServer::Instance()->IsListening(), "Server not running")
// A request whose reply timed out has failed the test already.
#define GET(url)                                                                                   \
    reply = getRequest(url);                                                                       \
    if (QTest::currentTestFailed())                                                                \
        return;

// Members are initialised in the order the class declares them, not in the order written here:
// serverUrl must be declared before apiUrl, and apiUrl and fileName before docUrl, or a URL would
// be built from a string not yet made. The port is read once, at this point, so a later change of
// the setting does not reach the URLs.
TestHttpController::TestHttpController(QObject *parent)
    : QObject(parent)
    , fileName(QStringLiteral("test_httpcontroller.ac2"))
    , serverUrl(IndirizzoServer())
    , apiUrl(serverUrl + QStringLiteral("/v1"))
    , docUrl(apiUrl + QStringLiteral("/doc/") + fileName)
{}

QString TestHttpController::PercorsoDati(const QString &nome) const
{
    return TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/korapp/httpserver/")
           + nome;
}

QNetworkRequest TestHttpController::Richiesta(const QString &url) const
{
    // TolerantMode lets the case tables write blanks, quotes and accents as they are; QUrl encodes
    // them, so "test conta 2017.ac2" goes out with %20 for each blank.
    QNetworkRequest richiesta(QUrl(url, QUrl::TolerantMode));
    // Without a limit, a server that does not answer would keep the loop in Attendi running.
    richiesta.setTransferTimeout(kLimiteRichiesta);
    return richiesta;
}

// Waits for the reply and returns it, or null when it was cancelled or ran out of time. Other
// errors are returned as well, because the tests read the text of a 404 or 501 from the reply. The
// event loop is needed for the network signals to be delivered while the test waits.
QNetworkReply *TestHttpController::Attendi(QNetworkReply *reply, const QString &url)
{
    QEventLoop ciclo;
    connect(reply, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    // A reply that has already finished will not signal again, and the loop would then not be
    // left.
    if (!reply->isFinished())
        ciclo.exec();
    // Deletion waits until control is back in an event loop, so the caller can still read the
    // reply on return; the pointer must not be kept longer.
    reply->deleteLater();
    // Overwritten by each request, so a test has to look at it before sending the next.
    contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (reply->error() == QNetworkReply::OperationCanceledError
        || reply->error() == QNetworkReply::TimeoutError) {
        // Called directly because the macro QFAIL contains a bare return, which a function with a
        // result cannot use. It marks the test as failed but does not leave it; GET does that.
        QTest::qFail(
            qPrintable(QStringLiteral("No reply within %1 ms: %2").arg(kLimiteRichiesta).arg(url)),
            __FILE__,
            __LINE__);
        return nullptr;
    }
    return reply;
}

// Empty for a request that timed out as well as for an empty reply, which is why GET asks whether
// the test has failed.
QString TestHttpController::getRequest(const QString &url)
{
    QNetworkReply *reply = Attendi(networkManager->get(Richiesta(url)), url);
    return reply ? QString::fromUtf8(reply->readAll()) : QString();
}

// True when a reply came without error, so a status such as 404 or a time-out gives false. The
// text goes out as UTF-8 with tipo as its content type.
bool TestHttpController::putRequest(const QString &url, const QString &data, const QString &tipo)
{
    QNetworkRequest richiesta = Richiesta(url);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, tipo);
    QNetworkReply *reply = Attendi(networkManager->put(richiesta, data.toUtf8()), url);
    return reply && reply->error() == QNetworkReply::NoError;
}

bool TestHttpController::deleteRequest(const QString &url)
{
    QNetworkReply *reply = Attendi(networkManager->deleteResource(Richiesta(url)), url);
    return reply && reply->error() == QNetworkReply::NoError;
}

bool TestHttpController::postRequest(const QString &url, const QString &data, const QString &tipo)
{
    QNetworkRequest richiesta = Richiesta(url);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, tipo);
    QNetworkReply *reply = Attendi(networkManager->post(richiesta, data.toUtf8()), url);
    return reply && reply->error() == QNetworkReply::NoError;
}

// Qt Test runs this once before the first test function; if a check in here fails, the test
// functions are not run.
void TestHttpController::initTestCase()
{
    networkManager = new QNetworkAccessManager(this);
    const QString percorso = PercorsoDati(fileName);
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    testCartella = mgr ? mgr->LeggiDaFile(percorso, QString(), false) : nullptr;
    QVERIFY2(testCartella,
             qPrintable(QStringLiteral("Cannot open the test document: %1").arg(percorso)));
    // Decides whether cleanupTestCase stops the server: one that was already listening before the
    // tests is left running.
    serverStartedByTest = false;
    HttpServer *server = HttpServer::Instance();
    if (!server->IsListening()) {
        // Set before Start, so that cleanupTestCase calls Stop even when Start fails and the check
        // below leaves the function.
        serverStartedByTest = true;
        const bool avviato = server->Start();
        const QString errore = server->Listener() ? server->Listener()->errorText() : QString();
        QVERIFY2(
            avviato,
            qPrintable(
                QStringLiteral("The web server cannot listen at %1: %2").arg(serverUrl, errore)));
    }
    // Installed once the run can go on, taken away by cleanupTestCase.
    s_threadTest = QThread::currentThread();
    // The former handler is returned once the new one is in place. A message that arrives in
    // between finds s_gestorePrecedente null and goes to stderr.
    s_gestorePrecedente = qInstallMessageHandler(GestoreMessaggi);
}

void TestHttpController::cleanupTestCase()
{
    // The listener is kept: a later run starts it again.
    if (serverStartedByTest)
        HttpServer::Instance()->Stop();
    // Has this object as parent too, but is deleted here since initTestCase makes a new one at
    // each run.
    delete networkManager;
    networkManager = nullptr;
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(testCartella, false);
    testCartella = nullptr;
    // Null when initTestCase stopped before installing the handler; then there is nothing to give
    // back. This step comes last, so what the server logs while stopping is still sorted by
    // thread.
    if (s_gestorePrecedente) {
        qInstallMessageHandler(s_gestorePrecedente);
        s_gestorePrecedente = nullptr;
    }
}

void TestHttpController::testServerRunnning()
{
    GUARDIA();
}

void TestHttpController::testHandlerDoc()
{
    // A document is found by its full file name or by the name without extension, but not by a
    // part of it: "test" and "httpcontroller.ac2" give 404.
    GUARDIA();
    QString reply;
    GET(apiUrl + QStringLiteral("/doc/test_httpcontroller.ac2"));
    QVERIFY(!reply.startsWith(QLatin1String("404")));
    GET(apiUrl + QStringLiteral("/doc/test_httpcontroller"));
    QVERIFY(!reply.startsWith(QLatin1String("404")));
    GET(apiUrl + QStringLiteral("/doc/test"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
    GET(apiUrl + QStringLiteral("/doc/httpcontroller.ac2"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
    GET(apiUrl + QStringLiteral("/doc/test_httpcontroller.ac2/yxz"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
}

void TestHttpController::DatiValori(const char *nome)
{
    // The names and types of the columns must match the QFETCH lines in TABELLA.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("answer");
    for (const Tabella &tabella : kTabelle) {
        // Compares the text and not the pointers. A name that matches no table adds no rows, so a
        // new TABELLA line needs its entry in kTabelle.
        if (qstrcmp(tabella.nome, nome) != 0)
            continue;
        for (size_t i = 0; i < tabella.numero; ++i) {
            const HttpCasoValore &caso = tabella.righe[i];
            QTest::newRow(caso.tag)
                << docUrl + QString::fromUtf8(caso.percorso) << QString::fromUtf8(caso.risposta);
        }
    }
}

// Makes a test function and its data function, which Qt Test pairs by the _data suffix.
// TABELLA(Budget) gives testHandlerDocBudget_data, filled from the "Budget" entry, and
// testHandlerDocBudget, run once for each row. Both must be declared as slots in the class.
#define TABELLA(nome)                                                                              \
    void TestHttpController::testHandlerDoc##nome##_data()                                         \
    {                                                                                              \
        DatiValori(#nome);                                                                         \
    }                                                                                              \
    void TestHttpController::testHandlerDoc##nome()                                                \
    {                                                                                              \
        QFETCH(QString, url);                                                                      \
        QFETCH(QString, answer);                                                                   \
        GUARDIA();                                                                                 \
        QCOMPARE(getRequest(url), answer);                                                         \
    }

TABELLA(AccountDescription)
TABELLA(Balances)
TABELLA(Budget)
TABELLA(Interest)
TABELLA(ProjectionFebruary)
TABELLA(ProjectionOctober)
TABELLA(VatBalances)
TABELLA(VatBudget)
TABELLA(VatDescription)
TABELLA(VatProjectionFebruary)
TABELLA(VatProjectionOctober)

void TestHttpController::ProvaCarta(const char *test)
{
    // Runs the rows of kCarte that carry the given name. A failed check returns from this function
    // alone, so the call should stay the last statement of a test.
    GUARDIA();
    QString reply;
    for (const HttpCasoCarta &caso : kCarte) {
        if (qstrcmp(caso.test, test) != 0)
            continue;
        const QString url = docUrl + QString::fromUtf8(caso.percorso);
        GET(url);
        // Counts the bare tag: a row written with attributes would not match "<tr>".
        QVERIFY2(Conta(reply, QStringLiteral("<tr>")) == caso.righe,
                 qPrintable(QStringLiteral("%1 <tr> instead of %2: %3")
                                .arg(Conta(reply, QStringLiteral("<tr>")))
                                .arg(caso.righe)
                                .arg(url)));
        const int intestazioni = Conta(reply, QStringLiteral("<th>"));
        // With -1 the page must hold at least 29 header cells; a count of 0 or more is compared
        // exactly.
        if (caso.intestazioni < 0)
            QVERIFY2(intestazioni > 28,
                     qPrintable(QStringLiteral("%1 <th>: %2").arg(intestazioni).arg(url)));
        else
            QVERIFY2(intestazioni == caso.intestazioni,
                     qPrintable(QStringLiteral("%1 <th> instead of %2: %3")
                                    .arg(intestazioni)
                                    .arg(caso.intestazioni)
                                    .arg(url)));
    }
}

// The text must equal the test field of the rows in kCarte; a name found in none of them would
// pass without sending a request.
void TestHttpController::testHandlerDocBalanceCard()
{
    ProvaCarta("testHandlerDocBalanceCard");
}

void TestHttpController::testHandlerDocBudgetCard()
{
    ProvaCarta("testHandlerDocBudgetCard");
}

void TestHttpController::testHandlerDocProjectionCard()
{
    ProvaCarta("testHandlerDocProjectionCard");
}

void TestHttpController::testHandlerDocVatCard()
{
    ProvaCarta("testHandlerDocVatCard");
}

void TestHttpController::testHandlerDocInfo()
{
    GUARDIA();
    QString reply;
    // Both parts after /info are looked up, and either one unknown gives 404.
    GET(docUrl + QStringLiteral("/info/AccountingDataBase/BasicCurrency"));
    QCOMPARE(reply, QStringLiteral("CHF"));
    GET(docUrl + QStringLiteral("/info/AccountingDataBase/OpeningDate"));
    QCOMPARE(reply, QStringLiteral("2014-01-01"));
    GET(docUrl + QStringLiteral("/info/AccountingDataBase/xyz"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
    GET(docUrl + QStringLiteral("/info/xyz/OpeningDate"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
}

void TestHttpController::testHandlerDocPeriod()
{
    GUARDIA();
    // Without a period the whole accounting year answers. With one, the letter gives the length
    // and the number the place in the year: M4 is April, Q3 July to September, S2 July to
    // December.
    const struct
    {
        const char *percorso;
        const char *risposta;
    } casi[] = {
        {"/startperiod", "2014-01-01"},
        {"/endperiod", "2014-12-31"},
        {"/startperiod?period=M4", "2014-04-01"},
        {"/endperiod?period=M4", "2014-04-30"},
        {"/startperiod?period=Q3", "2014-07-01"},
        {"/endperiod?period=Q3", "2014-09-30"},
        {"/startperiod?period=S2", "2014-07-01"},
        {"/endperiod?period=S2", "2014-12-31"},
    };
    QString reply;
    for (const auto &caso : casi) {
        GET(docUrl + QLatin1String(caso.percorso));
        QCOMPARE(reply, QLatin1String(caso.risposta));
    }
}

void TestHttpController::testHandlerDocPrevious()
{
    GUARDIA();
    // How a reply is judged: the whole text equal to testo, its beginning equal to testo, or a
    // JSON array with voci entries. testo is null for the last, which does not read it.
    enum Attesa { Uguale, IniziaCon, ArrayDi };
    struct Caso
    {
        const char *suffisso;
        Attesa attesa;
        const char *testo;
        int voci;
    };
    // The first document has four years before it, 2016 to 2013, so _p1 to _p4 go back one by one
    // and /previous lists 4. _previous gives the same as _p1. Numbers start at 1: _p, _p0 and _p-1
    // give 404. In the last document _p1 answers with a page although its list of previous years
    // is empty.
    const struct
    {
        const char *file;
        QVector<Caso> casi;
    } documenti[] = {
        {"test conta 2017.ac2",
         {{"/startperiod", Uguale, "2017-01-01", 0},
          {"/balance/1002.00/balance", Uguale, "4978.77", 0},
          {"_p1/startperiod", Uguale, "2016-01-01", 0},
          {"_p1/balance/1002.00/balance", Uguale, "6330.47", 0},
          {"_previous/startperiod", Uguale, "2016-01-01", 0},
          {"_previous/balance/1002.00/balance", Uguale, "6330.47", 0},
          {"_p2/startperiod", Uguale, "2015-01-01", 0},
          {"_p2/balance/1002.00/balance", Uguale, "16014.85", 0},
          {"_p3/startperiod", Uguale, "2014-01-01", 0},
          {"_p3/balance/1002.00/balance", Uguale, "28630.31", 0},
          {"_p4/startperiod", Uguale, "2013-01-01", 0},
          {"_p4/balance/1002.00/balance", Uguale, "37632.86", 0},
          {"_p", IniziaCon, "404", 0},
          {"_p0", IniziaCon, "404", 0},
          // Past the chain's end the oldest year answers, as the document
          // route resolves previous years.
          {"_p5", IniziaCon, "<html", 0},
          {"_p10/startperiod", Uguale, "2013-01-01", 0},
          {"_p-1", IniziaCon, "404", 0},
          {"/previous", ArrayDi, nullptr, 4}}},
        {"test conta precedente vuoto.ac2",
         {{"", IniziaCon, "<html", 0},
          {"_p1", IniziaCon, "404", 0},
          {"_previous", IniziaCon, "404", 0},
          {"/previous", ArrayDi, nullptr, 0}}},
        {"test conta precedente ricursivo.ac2",
         {{"", IniziaCon, "<html", 0},
          {"_p1", IniziaCon, "<html", 0},
          {"_previous", IniziaCon, "<html", 0},
          {"/previous", ArrayDi, nullptr, 0}}},
    };
    ScopedCartella cartella;
    QString reply;
    for (const auto &documento : documenti) {
        const QString nome = QString::fromUtf8(documento.file);
        QVERIFY(cartella.Open(PercorsoDati(nome), QString(), false));
        // The document's name up to ".ac2", which the suffixes follow.
        const QString base = apiUrl + QStringLiteral("/doc/") + nome;
        // 4 is the length of ".ac2": a URL ending in "test conta 2017.ac2" now ends in "test conta
        // 2017".
        const QString radice = base.left(base.size() - 4);
        for (const Caso &caso : documento.casi) {
            const QString suffisso = QString::fromUtf8(caso.suffisso);
            // A suffix with an underscore belongs to the name and takes the place of the
            // extension: "_p1/startperiod" gives "test conta 2017_p1/startperiod". The others
            // follow the whole name, as in "test conta 2017.ac2/previous"; an empty one asks for
            // the document itself.
            const QString url =
                suffisso.startsWith(QLatin1Char('_')) ? radice + suffisso : base + suffisso;
            GET(url);
            switch (caso.attesa) {
            case Uguale:
                QCOMPARE(reply, QString::fromUtf8(caso.testo));
                break;
            case IniziaCon:
                QVERIFY2(reply.startsWith(QString::fromUtf8(caso.testo)),
                         qPrintable(url + QStringLiteral(": ") + reply.left(80)));
                break;
            case ArrayDi:
                QCOMPARE(QJsonDocument::fromJson(reply.toUtf8()).array().size(), caso.voci);
                break;
            }
        }
    }
}

void TestHttpController::testHandlerDocTables()
{
    GUARDIA();
    QString reply;
    GET(docUrl + QStringLiteral("/table/Accounts"));
    QVERIFY(reply.contains(QLatin1String("<table>")));
    // Rows count from 1: 1 and 144 are the first and the last, while 0, 145 and -10 give 404. A
    // row can also be named by a column's value, as in Account=3400. The rates are compared as
    // text, with all twelve decimals.
    const struct
    {
        const char *percorso;
        const char *risposta; // null: begins with "404"
    } casi[] = {
        {"/table/Accounts/row/1/column/Description", "Prima riga"},
        {"/table/Accounts/row/6/column/Description", "Cassa"},
        {"/table/Accounts/row/144/column/Description", "Ultima riga"},
        {"/table/Accounts/row/0/column/Description", nullptr},
        {"/table/Accounts/row/145/column/Description", nullptr},
        {"/table/Accounts/row/10000/column/Description", nullptr},
        {"/table/Accounts/row/-10/column/Description", nullptr},
        {"/table/Accounts/row/Account=3400/column/Description",
         "Ricavi lordi prestazioni di servizio"},
        {"/table/Accounts/row/Account=.IMB/column/Description", "Imballaggi"},
        {"/table/Accounts/row/Account=xyz/column/Description", nullptr},
        {"/table/Accounts/row/xyz=3400/column/Description", nullptr},
        {"/table/Transactions/row/1/column/Date", "2014-01-15"},
        {"/table/Transactions/row/5/column/Amount", "102000.25"},
        {"/table/ExchangeRates/row/Currency=EUR/column/Rate", "1.200920000000"},
        {"/table/ExchangeRates/row/Currency=EUR/column/RateOpening", "1.216750932091"},
        {"/table/VatCodes/row/13/column/IsDue", "1"},
        {"/table/VatCodes/row/13/column/VatRateOnGross", ""},
        {"/table/Transactions/row/5/column/Notes", "Testo \"con virgolette\""},
        {"/table/Transactions/row/13/column/Notes", "Testo \\con barre\\"},
        {"/table/Transactions/row/21/column/Notes", "Testo con entita &<>'-_ html"},
        {"/table/Transactions/row/29/column/Notes", "Testo con accenti éäè"},
    };
    for (const auto &caso : casi) {
        const QString url = docUrl + QString::fromUtf8(caso.percorso);
        GET(url);
        // Tests the pointer and not the text: "" asks for an empty reply, as for VatRateOnGross,
        // and null for a 404.
        if (caso.risposta) {
            QCOMPARE(reply, QString::fromUtf8(caso.risposta));
        } else {
            QVERIFY2(reply.startsWith(QLatin1String("404")),
                     qPrintable(url + QStringLiteral(": ") + reply.left(80)));
        }
    }
    // Raw cell texts are plain UTF-8 text.
    GET(docUrl + QStringLiteral("/table/Transactions/row/29/column/Notes"));
    // Attendi stored this from the request just above; another one in between would replace it.
    QCOMPARE(contentType, QStringLiteral("text/plain; charset=utf-8"));
}

void TestHttpController::testHandlerDocMessages()
{
    GUARDIA();
    QString reply;
    GET(docUrl + QStringLiteral("/messages/count?recheck=true"));
    QCOMPARE(reply, QStringLiteral("1"));
}

void TestHttpController::testHandlerAppData()
{
    GUARDIA();
    // New identifiers at each run, so the key cannot hold a value left by an earlier one and the
    // first request finds it unset.
    const QString chiave = QUuid::createUuid().toString();
    const QString appData = QUuid::createUuid().toString();
    const QString newAppDataUrl = apiUrl + QStringLiteral("/appdata/") + chiave;
    QString reply;
    GET(newAppDataUrl);
    // An unset key answers with an empty text and not with a 404; the same is expected after the
    // deletion.
    QCOMPARE(reply, QString());
    QVERIFY(putRequest(newAppDataUrl, appData, QStringLiteral("text/plain")));
    GET(newAppDataUrl);
    QCOMPARE(reply, appData);
    QVERIFY(deleteRequest(newAppDataUrl));
    GET(newAppDataUrl);
    QCOMPARE(reply, QString());
}

void TestHttpController::testHandlerInvalidUrl()
{
    GUARDIA();
    QString reply;
    GET(serverUrl + QStringLiteral("/v1/xyz"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
    GET(docUrl + QStringLiteral("/xyz"));
    QVERIFY(reply.startsWith(QLatin1String("404")));
    // A filter may only read: opening a document is refused and opens nothing.
    const int aperti = DocumentiAperti();
    // The server runs in this process, so a document opened by the filter would show in the count
    // that DocumentiAperti takes before and after.
    GET(docUrl + QStringLiteral("/balance/1000/balance?filter=Korvel.openDocument(\"")
        + PercorsoDati(QStringLiteral("test conta 2017.ac2")) + QStringLiteral("\")"));
    QVERIFY2(reply.startsWith(QLatin1String("400")), qPrintable(reply.left(120)));
    QCOMPARE(DocumentiAperti(), aperti);
    // An endless filter ends with the time-out.
    GET(docUrl + QStringLiteral("/balance/1000/balance?filter=while(true){}"));
    // The server must give up the loop before kLimiteRichiesta runs out; otherwise Attendi fails
    // the test first.
    QVERIFY2(reply.startsWith(QLatin1String("400")), qPrintable(reply.left(120)));
}

void TestHttpController::testHandlerApiVersion()
{
    GUARDIA();
    // "/v11" begins with "/v1" and must still give 501, so the version has to be matched as a
    // whole. A "/doc/" path without version gives 501 too, while the root answers with a page,
    // with or without its slash.
    const struct
    {
        QString url;
        const char *inizio;
    } casi[] = {
        {serverUrl, "<html"},
        {serverUrl + QStringLiteral("/"), "<html"},
        {serverUrl + QStringLiteral("/v1"), "<html"},
        {serverUrl + QStringLiteral("/v1/"), "<html"},
        {docUrl, "<html"},
        {serverUrl + QStringLiteral("/doc/") + fileName, "501"},
        {serverUrl + QStringLiteral("/v11"), "501"},
        {serverUrl + QStringLiteral("/v11/"), "501"},
        {serverUrl + QStringLiteral("/v11/doc/") + fileName, "501"},
    };
    QString reply;
    for (const auto &caso : casi) {
        GET(caso.url);
        QVERIFY2(reply.startsWith(QLatin1String(caso.inizio)),
                 qPrintable(caso.url + QStringLiteral(": ") + reply.left(80)));
    }
}
