// The program serving its open document through the local web server, asked
// by curl and by Python's http.client.
#include "app/korvelmain.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "tests/app/processokorvel.h"
#include "tests/korapp/httpserver/libromastroweb.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The expected answers of the web API self-test, from its model.
struct HttpCasoValore
{
    const char *tag;
    // The part of the URL after the document's name, in UTF-8 and not yet encoded for the wire.
    // The test encodes it with QUrl before handing it to curl and to Python.
    const char *percorso;
    // The whole expected body in UTF-8. It is compared in full, as text with curl's answer and as
    // hexadecimal bytes with Python's.
    const char *risposta;
};
struct HttpCasoCarta
{
    const char *test;
    const char *percorso;
    int righe;
    int intestazioni;
};
#include "testunit/base/httpcontroller_data.inc"

// A port nothing listens on right now.
int PortaLibera()
{
    // Listening on port 0 lets the system pick a free port. The socket closes when server leaves
    // scope at the return, which frees the port for the program. A failed listen gives 0, which
    // the tests stop at with ASSERT_GT before they start the program.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

// The tests use this fixture in a fixed order: pick a port, put the document into cartella, write
// the settings, start the program. The settings have to be on disk before the start because the
// server takes its port from them. The paths built under Cartella("config") and Cartella("data")
// must match the ones the program composes from organization, base name and short version.
class ProgrammaServerWeb : public KorvelProcesso
{
protected:
    // A double-entry document saved with the program's own writer; with
    // conDati the web API tests' ledger of 2014.
    QString ScriviLibroMastro(bool conDati = false)
    {
        // The file name doubles as the document's name in the API: the tests wait for it in
        // /v1/docs and then ask for /v1/doc/ledger.ac2.
        const QString percorso = cartella.filePath(QStringLiteral("ledger.ac2"));
        RegistraProgramma();
        MsgMgr messaggi;
        // A local object becomes the shared message manager, so the pointer is set back to null
        // below before the function returns. Otherwise later users of ToolMgr would reach a
        // destroyed object.
        ToolMgr::SetMsgMgr(&messaggi);
        {
            // The inner block destroys mgr while messaggi is still registered, so a message raised
            // during its teardown still has a receiver.
            KorCartMgr mgr;
            // conDati selects 130 in place of 100 as the second number of the file type and turns
            // the budget table on, so that Riempi finds a document of the kind it fills.
            ParametriNuovaCartella parametri(
                TipoFileApp(100, conDati ? 130 : 100, TipoFileApp::VERSIONE_CORRENTE));
            parametri.tabBudget = conDati;
            KorCartella *doc = mgr.CreaNuovaCartellaDialogo(parametri, false);
            // The fatal ASSERT macros need a function that returns void, and this one returns a
            // path. The failure is only recorded here, and the null checks below keep the rest
            // from using a missing document.
            EXPECT_NE(doc, nullptr);
            if (doc && conDati) {
                EXPECT_TRUE(libromastroweb::Riempi(doc));
            }
            if (doc) {
                // Saving comes before the release, after which doc is not touched again. The
                // program opens this file from disk in another process, so nothing that stays in
                // memory would reach it.
                EXPECT_TRUE(doc->SalvaFile(percorso, false, false));
                mgr.RilasciaCartella(doc, false);
            }
        }
        ToolMgr::SetMsgMgr(nullptr);
        return percorso;
    }

    // Program settings with the web server on and nothing else that goes out,
    // and the server's settings file on the port.
    void Impostazioni(int porta)
    {
        const QString organizzazione = CProgrVersion::GetOrganizationName();
        // Path and format are given explicitly, so the test program's own organization and
        // application names play no part in where the file lands.
        QSettings programma(Cartella("config") + QLatin1Char('/') + organizzazione
                                + QLatin1Char('/') + CProgrVersion::GetProgramBaseName()
                                + QStringLiteral(".conf"),
                            QSettings::IniFormat);
        // The group the program reads: its short version, then "General".
        programma.beginGroup(CProgrVersion::GetProgramVersionShort() + QStringLiteral("/General"));
        programma.setValue(QStringLiteral("StartWebServer"), true);
        programma.setValue(QStringLiteral("CheckForProgramUpdate"), false);
        programma.setValue(QStringLiteral("DownloadNews"), false);
        // A loopback address, so even a request to the portal would stay on this machine.
        programma.setValue(QStringLiteral("PortalSite"), QStringLiteral("http://127.0.0.1:9"));
        programma.endGroup();
        // sync() writes the values out now. The program is a separate process and sees only what
        // is on disk.
        programma.sync();

        // The web apps test puts its WWW folder in this same folder, so httpconfig.ini lies one
        // level above the pages and serves there as the target of a path that leads out of them.
        const QString dati = Cartella("data") + QLatin1Char('/') + organizzazione + QLatin1Char('/')
                             + CProgrVersion::GetProgramBaseName() + QLatin1Char('/')
                             + CProgrVersion::GetProgramVersionShort();
        QDir().mkpath(dati);
        QSettings server(dati + QStringLiteral("/httpconfig.ini"), QSettings::IniFormat);
        // A key without a group goes to the [General] section of an INI file written by QSettings.
        server.setValue(QStringLiteral("port"), porta);
        server.sync();
    }
};

// The smallest full run: a document without the ledger's data, one JSON route read by curl and the
// HTML start page read by Python. Both clients are separate processes, so the answers cross a real
// socket.
TEST_F(ProgrammaServerWeb, headless_program_lists_its_document_to_curl_and_http_client)
{
    const QString mancante =
        korvel::StrumentoMancante({QStringLiteral("curl"), QStringLiteral("python3")});
    // A missing tool skips the test instead of failing it, before a document is written or the
    // program is started.
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is installed by tools/install-deps.sh";
    const int porta = PortaLibera();
    ASSERT_GT(porta, 0);
    const QString documento = ScriviLibroMastro();
    Impostazioni(porta);

    QProcessEnvironment offscreen;
    // Qt's offscreen platform lets a program with windows run on a machine without a display.
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QProcess> programma = AvviaInFondo(KORVEL_EXE, {documento}, {}, offscreen);
    ASSERT_TRUE(programma->waitForStarted(10000));

    const QString url = QStringLiteral("http://127.0.0.1:%1/v1/docs").arg(porta);
    korvel::EsitoProcesso docs;
    QElapsedTimer attesa;
    attesa.start();
    // The server starts once the window is up, the document opens after it.
    while (attesa.elapsed() < 60000 && programma->state() == QProcess::Running) {
        // --max-time limits one request to 5 seconds, so a stalled answer cannot use up the 60
        // seconds of the loop in a single try. While nothing listens on the port curl ends with a
        // non-zero code, which is why the code is checked along with the text.
        docs = korvel::Esegui(
            QStringLiteral("curl"),
            {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("5"), url});
        // The loop ends on the document's name, after 60 seconds, or when QProcess no longer
        // reports the program as running. It raises no failure itself: the check after it judges
        // the last answer received.
        if (docs.codice == 0 && docs.uscita.contains(QStringLiteral("ledger.ac2")))
            break;
        QThread::msleep(200);
    }
    // The whole body is compared, because the contains() test of the loop would also accept a list
    // with further documents in it.
    EXPECT_EQ(docs.uscita, QStringLiteral("[\"ledger.ac2\"]")) << docs.errori.toStdString();

    // Python prints the status with the content type, then the links of the start page joined by
    // spaces. The pattern takes only links that begin with /v1/doc/, so other links on the page do
    // not matter. print adds the final newline that the expected text ends with.
    const QString script =
        QStringLiteral("import http.client, re, sys\n"
                       "c = http.client.HTTPConnection('127.0.0.1', int(sys.argv[1]), timeout=10)\n"
                       "c.request('GET', '/v1/')\n"
                       "r = c.getresponse()\n"
                       "body = r.read().decode('utf-8')\n"
                       "print(r.status, r.getheader('Content-Type'))\n"
                       "print(' '.join(re.findall(r'<a href=\"(/v1/doc/[^\"]*)\">', body)))\n");
    const QString uscita = korvel::Python(script, {QString::number(porta)});
    EXPECT_EQ(uscita, QStringLiteral("200 text/html; charset=utf-8\n/v1/doc/ledger.ac2\n"));

    // The program would go on serving, so it is killed. Waiting afterwards lets QProcess see the
    // end of the process before the object is destroyed.
    programma->kill();
    programma->waitForFinished(10000);
    // The program's error output is added only to a test that has already failed, cut to its first
    // 4000 bytes. It is read after the process has ended, so it includes the last messages.
    if (HasFailure())
        ADD_FAILURE() << "program's output: "
                      << programma->readAllStandardError().left(4000).toStdString();
}

TEST_F(ProgrammaServerWeb, headless_program_serves_tables_balances_and_cards_of_its_ledger)
{
    const QString mancante = korvel::StrumentoMancante(
        {QStringLiteral("curl"), QStringLiteral("python3"), QStringLiteral("xmllint")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is installed by tools/install-deps.sh";
    const int porta = PortaLibera();
    ASSERT_GT(porta, 0);
    // With true the document holds the ledger's data, from which the exact amounts below follow.
    const QString documento = ScriviLibroMastro(true);
    Impostazioni(porta);

    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QProcess> programma = AvviaInFondo(KORVEL_EXE, {documento}, {}, offscreen);
    ASSERT_TRUE(programma->waitForStarted(10000));

    const QString base = QStringLiteral("http://127.0.0.1:%1/v1").arg(porta);
    auto curl = [](const QString &url) {
        return korvel::Esegui(
            QStringLiteral("curl"),
            {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("20"), url});
    };
    korvel::EsitoProcesso docs;
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 60000 && programma->state() == QProcess::Running) {
        docs = curl(base + QStringLiteral("/docs"));
        if (docs.codice == 0 && docs.uscita.contains(QStringLiteral("ledger.ac2")))
            break;
        QThread::msleep(200);
    }
    // Without the open document the later requests would fail for the same reason, so the test
    // stops here. The macro returns at once and skips the kill at the end; the unique_ptr then
    // destroys the QProcess, whose destructor kills a process that is still running.
    ASSERT_EQ(docs.uscita, QStringLiteral("[\"ledger.ac2\"]")) << docs.errori.toStdString();

    const korvel::EsitoProcesso tabella =
        curl(base + QStringLiteral("/doc/ledger.ac2/table/Accounts?format=json"));
    // Only the outer shape, a JSON array, is checked here. The Python script below parses the same
    // route and looks into its rows.
    EXPECT_TRUE(tabella.uscita.startsWith(QLatin1Char('[')))
        << tabella.uscita.left(200).toStdString();
    // The last path segment asks for one value of the balance, so the body is the bare number
    // without JSON around it.
    const korvel::EsitoProcesso saldo =
        curl(base + QStringLiteral("/doc/ledger.ac2/balance/1000/balance?period=Q1"));
    // 240.00 opening, 102000.25 in, 1200.00 out in the first quarter.
    EXPECT_EQ(saldo.uscita, QStringLiteral("101040.25"));
    const korvel::EsitoProcesso scheda =
        curl(base + QStringLiteral("/doc/ledger.ac2/accountcard/1000?format=json"));
    // This is a plain text search, so it depends on the space after the colon and on the value
    // being written as a string. The script below shows that the row with type 6 is the last one,
    // the totals.
    EXPECT_TRUE(scheda.uscita.contains(QStringLiteral("\"JOperationType\": \"6\"")))
        << scheda.uscita.left(400).toStdString();

    // One connection carries the four requests. http.client accepts a new request only once the
    // previous response has been read, so get() reads the body to its end before it returns. The
    // doubled backslash in C++ leaves \t for Python, so the description compared is "Sales", a tab
    // and "shop".
    const QString script = QStringLiteral(
        "import http.client, json, sys\n"
        "c = http.client.HTTPConnection('127.0.0.1', int(sys.argv[1]), timeout=20)\n"
        "def get(path):\n"
        "    c.request('GET', '/v1/doc/ledger.ac2' + path)\n"
        "    r = c.getresponse()\n"
        "    return r.status, r.getheader('Content-Type'), r.read().decode('utf-8')\n"
        "s, t, b = get('/table/Accounts?format=json')\n"
        "rows = json.loads(b)\n"
        "print(s, t, len(rows), rows[0]['Account'], rows[0]['Opening'], rows[3]['Description'] == "
        "'Sales\\tshop')\n"
        "s, t, b = get('/balance/1000?period=Q1&format=json')\n"
        "v = json.loads(b)\n"
        "print(s, v['opening'], v['debit'], v['credit'], v['balance'], v['startdate'], "
        "v['enddate'])\n"
        "s, t, b = get('/accountcard/1000?format=json')\n"
        "card = json.loads(b)\n"
        "tot = card[-1]\n"
        "print(s, tot['JOperationType'], tot['JDescription'], tot['JBalance'])\n"
        "s, t, b = get('/accounts')\n"
        "print(s, [a['descr'] for a in json.loads(b) if a['id'] == '3400'] == ['Sales\\tshop'])\n");
    const QString uscita = korvel::Python(script, {QString::number(porta)});
    // The balance adds up as 240.00 + 102000.25 - 1200.00 = 101040.25, the figure curl got as
    // plain text. Q1 comes back resolved to its first and last day. The card is asked for without
    // a period, so its total of 51148.25 is not limited to the quarter and differs from that
    // balance.
    EXPECT_EQ(uscita,
              QStringLiteral("200 application/json; charset=utf-8 144 1000 240.00 True\n"
                             "200 240.00 102000.25 1200.00 101040.25 20140101 20140331\n"
                             "200 6 Total transactions 51148.25\n"
                             "200 True\n"));

    // HTML pages with their navigation forms and tables parse as HTML.
    for (const char *percorso : {"/doc/ledger.ac2/accountcard/1000?navigation=true&period=Q1",
                                 "/doc/ledger.ac2/table/Accounts?navigation=true",
                                 "/doc/ledger.ac2/balance/1000?period=Q1"}) {
        const korvel::EsitoProcesso pagina = curl(base + QLatin1String(percorso));
        QFile file(cartella.filePath(QStringLiteral("page.html")));
        // Opening for writing truncates the page left by the previous pass, and close() puts the
        // text on disk before xmllint reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pagina.uscita.toUtf8());
        file.close();
        const korvel::EsitoProcesso lint =
            korvel::Esegui(QStringLiteral("xmllint"),
                           {QStringLiteral("--html"), QStringLiteral("--noout"), file.fileName()});
        EXPECT_EQ(lint.codice, 0) << percorso << lint.errori.toStdString();
        // The HTML parser of libxml2 recovers from bad markup and reports it on the error stream,
        // so an exit code of 0 is not enough and the error text has to be empty too.
        EXPECT_EQ(lint.errori, QString()) << percorso;
        // Exactly one opening tag means that no second complete page is embedded in the first, for
        // instance along with a navigation form.
        EXPECT_EQ(pagina.uscita.count(QStringLiteral("<html")), 1) << percorso;
        EXPECT_TRUE(pagina.uscita.contains(QStringLiteral("<table>"))) << percorso;
    }

    programma->kill();
    programma->waitForFinished(10000);
    if (HasFailure())
        ADD_FAILURE() << "program's output: "
                      << programma->readAllStandardError().left(4000).toStdString();
}

// A page of the user's web folder, a script of the home folder and the API
// routes of the VAT balance and the journal, on the running program.
TEST_F(ProgrammaServerWeb, headless_program_serves_web_apps_scripts_vat_and_journal)
{
    const QString mancante = korvel::StrumentoMancante(
        {QStringLiteral("curl"), QStringLiteral("python3"), QStringLiteral("chromium")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is installed by tools/install-deps.sh";
    const int porta = PortaLibera();
    ASSERT_GT(porta, 0);
    const QString documento = ScriviLibroMastro(true);
    Impostazioni(porta);

    // The page writes the accounts and a balance of the document into itself.
    const QString www = Cartella("data") + QLatin1Char('/') + CProgrVersion::GetOrganizationName()
                        + QLatin1Char('/') + CProgrVersion::GetProgramBaseName() + QLatin1Char('/')
                        + CProgrVersion::GetProgramVersionShort() + QStringLiteral("/WWW");
    QDir().mkpath(www);
    // Creates the parent folder when needed and returns true only if every byte was written. The
    // file is closed on return, so the program can read it.
    auto scrivi = [](const QString &percorso, const QByteArray &testo) {
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile file(percorso);
        return file.open(QIODevice::WriteOnly) && file.write(testo) == testo.size();
    };
    // The page loads the API script from the document's own URL and uses each result directly, so
    // the text is in place once its script has run. Each field ends with a semicolon, so a number
    // that is cut short or has extra digits cannot match the text expected below.
    ASSERT_TRUE(scrivi(www + QStringLiteral("/app.html"),
                       "<html><head><script src=\"/v1/doc/ledger.ac2/korvelapiv1.js\"></script>"
                       "</head><body><div id=\"out\"></div><script>\n"
                       "var d = Korvel.document;\n"
                       "var ids = d.accounts().map(function (a) { return a.id; });\n"
                       "var b = d.currentBalance('1000', '2014-01-01', '2014-03-31');\n"
                       "document.getElementById('out').textContent = 'accounts=' + ids.length + ';'"
                       " + ids.slice(0, 3).join(',') + ';balance=' + b.balance + ';';\n"
                       "</script></body></html>\n"));
    // A link inside the web folder whose target exists outside it. The 403 expected for it below
    // is therefore about where the link leads and not about a missing file.
    ASSERT_TRUE(QFile::link(cartella.filePath(QStringLiteral("ledger.ac2")),
                            www + QStringLiteral("/out.ac2")));
    const QString casa = Cartella("home");
    // The script returns its input, the row count of Accounts and the description of the first row
    // joined by colons, so one answer shows that both the input and the document reached it.
    ASSERT_TRUE(scrivi(casa + QStringLiteral("/scripts/report.js"),
                       "// @id = web.report\n// @api = 1.0\n// @task = export.file\n"
                       "function exec(inData) {\n"
                       "  var t = Korvel.document.table('Accounts');\n"
                       "  return inData + ':' + t.rowCount + ':' + t.row(0).value('Description');\n"
                       "}\n"));

    QProcessEnvironment ambiente;
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // HOME points to the folder that holds scripts/report.js, which lets the request below name
    // the script by a path relative to it.
    ambiente.insert(QStringLiteral("HOME"), casa);
    std::unique_ptr<QProcess> programma = AvviaInFondo(KORVEL_EXE, {documento}, {}, ambiente);
    ASSERT_TRUE(programma->waitForStarted(10000));

    const QString base = QStringLiteral("http://127.0.0.1:%1/v1").arg(porta);
    auto curl = [](const QStringList &argomenti) {
        return korvel::Esegui(
            QStringLiteral("curl"),
            QStringList{QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("20")}
                + argomenti);
    };
    korvel::EsitoProcesso docs;
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 60000 && programma->state() == QProcess::Running) {
        docs = curl({base + QStringLiteral("/docs")});
        if (docs.codice == 0 && docs.uscita.contains(QStringLiteral("ledger.ac2")))
            break;
        QThread::msleep(200);
    }
    ASSERT_EQ(docs.uscita, QStringLiteral("[\"ledger.ac2\"]")) << docs.errori.toStdString();

    // The script of the home folder on the document, with its input.
    const korvel::EsitoProcesso script = curl({QStringLiteral("-G"),
                                               base + QStringLiteral("/script"),
                                               QStringLiteral("--data-urlencode"),
                                               QStringLiteral("scriptfile=scripts/report.js"),
                                               QStringLiteral("--data-urlencode"),
                                               QStringLiteral("ac2file=ledger.ac2"),
                                               QStringLiteral("--data-urlencode"),
                                               QStringLiteral("indata=ciao è")});
    // -G moves the --data-urlencode pairs into the query string of a GET, with the accented letter
    // encoded as UTF-8. The expected text holds the input unchanged, the 144 rows that the
    // accounts table also shows through its JSON route, and "Cash" from row 0.
    EXPECT_EQ(script.uscita, QStringLiteral("ciao è:144:Cash")) << script.errori.toStdString();
    // Cross-site callers and names out of the folders are refused.
    auto stato = [&](const QStringList &argomenti) {
        // The body is thrown away and -w prints only the status code, so the output is exactly
        // three digits and can be compared as a whole.
        return curl(QStringList{QStringLiteral("-o"),
                                QStringLiteral("/dev/null"),
                                QStringLiteral("-w"),
                                QStringLiteral("%{http_code}")}
                    + argomenti)
            .uscita;
    };
    // Browsers add an Origin header to cross-site requests. This one names a site other than the
    // server's own address.
    const QString estraneo = QStringLiteral("Origin: http://evil.example");
    EXPECT_EQ(stato({QStringLiteral("-H"),
                     estraneo,
                     base + QStringLiteral("/script?scriptfile=scripts/report.js")}),
              QStringLiteral("403"));
    // The same header on a PUT with a body, so a route that writes is covered as well as one that
    // runs a script.
    EXPECT_EQ(stato({QStringLiteral("-H"),
                     estraneo,
                     QStringLiteral("-X"),
                     QStringLiteral("PUT"),
                     QStringLiteral("--data"),
                     QStringLiteral("x"),
                     base + QStringLiteral("/appdata/k")}),
              QStringLiteral("403"));
    // %2e%2e%2f is "../" in encoded form, and --path-as-is keeps curl from tidying the path before
    // it is sent. One level above WWW this names the settings file written by Impostazioni, so the
    // target does exist.
    EXPECT_EQ(stato({QStringLiteral("--path-as-is"),
                     base + QStringLiteral("/files/%2e%2e%2fhttpconfig.ini")}),
              QStringLiteral("403"));
    EXPECT_EQ(stato({base + QStringLiteral("/files/out.ac2")}), QStringLiteral("403"));
    // The same encoded "../" in a query value, which names a script one level above the home
    // folder.
    EXPECT_EQ(stato({base + QStringLiteral("/script?scriptfile=%2e%2e%2fledger.js")}),
              QStringLiteral("403"));

    // The page in a headless browser: the DOM holds what the API answers.
    const QString profilo = Cartella("chromium");
    // --dump-dom prints the document as it stands after its scripts have run, not the source sent
    // by the server, so the text set in the "out" element is part of the output.
    const korvel::EsitoProcesso pagina =
        korvel::Esegui(QStringLiteral("chromium"),
                       {QStringLiteral("--headless"),
                        QStringLiteral("--no-sandbox"),
                        QStringLiteral("--disable-gpu"),
                        QStringLiteral("--user-data-dir=") + profilo,
                        QStringLiteral("--dump-dom"),
                        base + QStringLiteral("/files/app.html")});
    // The period is given as two dates, the same ones the page passes to currentBalance. They span
    // the first quarter, so the amount equals the one asked for as Q1 in the test above.
    const QString saldo =
        curl(
            {base
             + QStringLiteral("/doc/ledger.ac2/balance/1000/balance?period=2014-01-01/2014-03-31")})
            .uscita;
    EXPECT_EQ(saldo, QStringLiteral("101040.25"));
    const QJsonArray conti =
        QJsonDocument::fromJson(
            curl({base + QStringLiteral("/doc/ledger.ac2/accounts")}).uscita.toUtf8())
            .array();
    // An answer that is not valid JSON gives an empty array, which stops the test here. The check
    // also covers the three elements read below.
    ASSERT_GT(conti.size(), 3);
    // The expected text is built from the API's own answers, so page and routes are compared with
    // each other. The first arg() fills %1 and the second fills %2 to %5 in one step. With 144
    // accounts, for example, the text would begin with "accounts=144;".
    const QString atteso = QStringLiteral("<div id=\"out\">accounts=%1;%2,%3,%4;balance=%5;</div>")
                               .arg(conti.size())
                               .arg(conti.at(0).toObject().value("id").toString(),
                                    conti.at(1).toObject().value("id").toString(),
                                    conti.at(2).toObject().value("id").toString(),
                                    saldo);
    EXPECT_TRUE(pagina.uscita.contains(atteso))
        << pagina.uscita.left(2000).toStdString() << pagina.errori.right(2000).toStdString();

    const QString controllo = QStringLiteral(
        "import http.client, json, sys\n"
        "c = http.client.HTTPConnection('127.0.0.1', int(sys.argv[1]), timeout=20)\n"
        "def get(path):\n"
        "    c.request('GET', '/v1/doc/ledger.ac2' + path)\n"
        "    r = c.getresponse()\n"
        "    return r.status, r.getheader('Content-Type'), r.read().decode('utf-8')\n"
        "s, t, b = get('/vatbalance/V80?format=json')\n"
        "v = json.loads(b)\n"
        "print(s, t, v['taxable'], v['amount'], v['notdeductible'] == '', v['rowcount'])\n"
        "s, t, b = get('/journal?format=json')\n"
        "rows = json.loads(b)\n"
        "sale = [r for r in rows if r.get('Description') == 'Big sale']\n"
        "print(s, t, len(sale), sorted(set(r['Date'] for r in sale)), "
        "sorted(r.get('JAccount') for r in sale))\n");
    // The sale appears as two journal rows, one for account 1000 and one for 3400, both with the
    // same date, so the set of dates has one element. Sorting the accounts makes the check
    // independent of the order of the rows.
    EXPECT_EQ(
        korvel::Python(controllo, {QString::number(porta)}),
        QStringLiteral("200 application/json; charset=utf-8 -100.00 -8.00 True 1\n"
                       "200 application/json; charset=utf-8 2 ['2014-01-15'] ['1000', '3400']\n"));

    programma->kill();
    programma->waitForFinished(10000);
    if (HasFailure())
        ADD_FAILURE() << "program's output: "
                      << programma->readAllStandardError().left(4000).toStdString();
}

} // namespace

// Clients outside the program get the bodies the self-test's own requests
// get (the model's answers) over its document built from the description.
TEST_F(ProgrammaServerWeb, outside_clients_get_the_self_test_answers)
{
    const QString mancante = korvel::StrumentoMancante(
        {QStringLiteral("curl"), QStringLiteral("python3"), QStringLiteral("chromium")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is installed by tools/install-deps.sh";
    const int porta = PortaLibera();
    ASSERT_GT(porta, 0);
    const QString documento = cartella.filePath(QStringLiteral("test_httpcontroller.ac2"));
    // The program opens a copy in the test's folder, so the self-test's file stays untouched
    // whatever the program writes.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KORVEL_SELFTEST_DOCUMENTI)
                        + QStringLiteral("/unittest/korapp/httpserver/test_httpcontroller.ac2"),
                    documento));
    Impostazioni(porta);
    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QProcess> programma = AvviaInFondo(KORVEL_EXE, {documento}, {}, offscreen);
    ASSERT_TRUE(programma->waitForStarted(10000));

    const QString doc =
        QStringLiteral("http://127.0.0.1:%1/v1/doc/test_httpcontroller.ac2").arg(porta);
    // -g switches off curl's own handling of brackets and braces, so a path that contains them is
    // sent as it is.
    auto curl = [](const QString &url) {
        return korvel::Esegui(QStringLiteral("curl"),
                              {QStringLiteral("-s"),
                               QStringLiteral("-g"),
                               QStringLiteral("--max-time"),
                               QStringLiteral("10"),
                               url});
    };
    QElapsedTimer attesa;
    attesa.start();
    korvel::EsitoProcesso prima;
    while (attesa.elapsed() < 60000 && programma->state() == QProcess::Running) {
        // The start period is a value of the document itself, so the exact answer shows that the
        // document is open and served, not merely that the port accepts connections.
        prima = curl(doc + QStringLiteral("/startperiod"));
        if (prima.codice == 0 && prima.uscita == QStringLiteral("2014-01-01"))
            break;
        QThread::msleep(200);
    }
    ASSERT_EQ(prima.uscita, QStringLiteral("2014-01-01")) << prima.errori.toStdString();

    // Ten answers: amounts, counts, an interest, VAT, texts beyond ASCII.
    const HttpCasoValore *casi[] = {&kAccountDescription[1],
                                    &kAccountDescription[5],
                                    &kBalances[1],
                                    &kBalances[43],
                                    &kBudget[4],
                                    &kProjectionFebruary[1],
                                    &kInterest[0],
                                    &kVatBalances[0],
                                    &kVatBalances[5],
                                    &kVatDescription[0]};
    // Filled in the order of casi. The Python script prints one line for each path in that order,
    // and the later loop pairs line and case by index.
    QStringList percorsi;
    for (const HttpCasoValore *caso : casi) {
        // curl sends what it is given: the characters a URL may not hold encoded.
        const QString percorso = QString::fromLatin1(
            QUrl(QString::fromUtf8(caso->percorso), QUrl::TolerantMode).toEncoded());
        percorsi.append(percorso);
        const korvel::EsitoProcesso risposta = curl(doc + percorso);
        EXPECT_EQ(risposta.uscita, QString::fromUtf8(caso->risposta)) << caso->percorso;
    }
    // Each path gets a connection of its own. The bodies are printed in hexadecimal because a body
    // may contain newlines, which would break the pairing of lines and cases, and because this
    // compares bytes without decoding them.
    const QString script = QStringLiteral(
        "import http.client, sys\n"
        "for p in sys.argv[2:]:\n"
        "    c = http.client.HTTPConnection('127.0.0.1', int(sys.argv[1]), timeout=20)\n"
        "    c.request('GET', '/v1/doc/test_httpcontroller.ac2' + p)\n"
        "    print(c.getresponse().read().hex())\n");
    const QStringList righe = korvel::Python(script, QStringList{QString::number(porta)} + percorsi)
                                  .split(QLatin1Char('\n'));
    for (size_t i = 0; i < std::size(casi); ++i) {
        // The bytes as they came, in hexadecimal.
        const QString atteso = QString::fromLatin1(QByteArray(casi[i]->risposta).toHex());
        // value() gives an empty string when the script printed fewer lines than there are cases,
        // so a broken run shows up as failed comparisons instead of an access out of range.
        EXPECT_EQ(righe.value(int(i)), atteso) << casi[i]->percorso;
    }

    // A table page in a headless browser.
    const korvel::EsitoProcesso pagina =
        korvel::Esegui(QStringLiteral("chromium"),
                       {QStringLiteral("--headless"),
                        QStringLiteral("--no-sandbox"),
                        QStringLiteral("--disable-gpu"),
                        QStringLiteral("--user-data-dir=") + Cartella("chromium"),
                        QStringLiteral("--dump-dom"),
                        doc + QStringLiteral("/table/Accounts")});
    // Two checks on the rendered page: that a table is there at all, and that a text expected from
    // the document's rows is in it.
    EXPECT_TRUE(pagina.uscita.contains(QStringLiteral("<table>"))) << pagina.errori.toStdString();
    EXPECT_TRUE(pagina.uscita.contains(QStringLiteral("Prima riga")));

    programma->kill();
    programma->waitForFinished(10000);
    if (HasFailure())
        ADD_FAILURE() << "program's output: "
                      << programma->readAllStandardError().left(4000).toStdString();
}
