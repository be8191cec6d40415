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
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A port nothing listens on right now.
int PortaLibera()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

class ProgrammaServerWeb : public KorvelProcesso
{
protected:
    // A double-entry document saved with the program's own writer.
    QString ScriviLibroMastro()
    {
        const QString percorso = cartella.filePath(QStringLiteral("ledger.ac2"));
        RegistraProgramma();
        MsgMgr messaggi;
        ToolMgr::SetMsgMgr(&messaggi);
        {
            KorCartMgr mgr;
            KorCartella *doc = mgr.CreaNuovaCartellaDialogo(
                ParametriNuovaCartella(TipoFileApp(100, 100, TipoFileApp::VERSIONE_CORRENTE)),
                false);
            EXPECT_NE(doc, nullptr);
            if (doc) {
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
        QSettings programma(Cartella("config") + QLatin1Char('/') + organizzazione
                                + QLatin1Char('/') + CProgrVersion::GetProgramBaseName()
                                + QStringLiteral(".conf"),
                            QSettings::IniFormat);
        // The group the program reads: its short version, then "General".
        programma.beginGroup(CProgrVersion::GetProgramVersionShort() + QStringLiteral("/General"));
        programma.setValue(QStringLiteral("StartWebServer"), true);
        programma.setValue(QStringLiteral("CheckForProgramUpdate"), false);
        programma.setValue(QStringLiteral("DownloadNews"), false);
        programma.setValue(QStringLiteral("PortalSite"), QStringLiteral("http://127.0.0.1:9"));
        programma.endGroup();
        programma.sync();

        const QString dati = Cartella("data") + QLatin1Char('/') + organizzazione + QLatin1Char('/')
                             + CProgrVersion::GetProgramBaseName() + QLatin1Char('/')
                             + CProgrVersion::GetProgramVersionShort();
        QDir().mkpath(dati);
        QSettings server(dati + QStringLiteral("/httpconfig.ini"), QSettings::IniFormat);
        server.setValue(QStringLiteral("port"), porta);
        server.sync();
    }
};

TEST_F(ProgrammaServerWeb, headless_program_lists_its_document_to_curl_and_http_client)
{
    const QString mancante =
        korvel::StrumentoMancante({QStringLiteral("curl"), QStringLiteral("python3")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is installed by tools/install-deps.sh";
    const int porta = PortaLibera();
    ASSERT_GT(porta, 0);
    const QString documento = ScriviLibroMastro();
    Impostazioni(porta);

    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QProcess> programma = AvviaInFondo(KORVEL_EXE, {documento}, {}, offscreen);
    ASSERT_TRUE(programma->waitForStarted(10000));

    const QString url = QStringLiteral("http://127.0.0.1:%1/v1/docs").arg(porta);
    korvel::EsitoProcesso docs;
    QElapsedTimer attesa;
    attesa.start();
    // The server starts once the window is up, the document opens after it.
    while (attesa.elapsed() < 60000 && programma->state() == QProcess::Running) {
        docs = korvel::Esegui(
            QStringLiteral("curl"),
            {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("5"), url});
        if (docs.codice == 0 && docs.uscita.contains(QStringLiteral("ledger.ac2")))
            break;
        QThread::msleep(200);
    }
    EXPECT_EQ(docs.uscita, QStringLiteral("[\"ledger.ac2\"]")) << docs.errori.toStdString();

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

    programma->kill();
    programma->waitForFinished(10000);
    if (HasFailure())
        ADD_FAILURE() << "program's output: "
                      << programma->readAllStandardError().left(4000).toStdString();
}

} // namespace
