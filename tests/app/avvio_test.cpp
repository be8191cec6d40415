// The run step of the application object with the real main window, closed by
// a timer once the event loop runs.
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/kor80.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using Chiavi = std::map<std::string, std::string>;

Chiavi Contenuto(QSettings &store)
{
    Chiavi chiavi;
    for (const QString &c : store.allKeys())
        chiavi[c.toStdString()] = store.value(c).toString().toStdString();
    return chiavi;
}

// What the window showed while the loop ran.
struct Visto
{
    bool paginaIniziale = false;
    QStringList finestre; // document window titles, in creation order
};

class Avvio : public ::testing::Test
{
protected:
    Avvio()
        : cartella(QDir::currentPath() + QStringLiteral("/avvio-XXXXXX"))
    {
        DocumentoProva::Registra();
        Pr2App::SetFabbricaFinestra([this]() -> IFinestraPrincipale * {
            m_finestra = new kor80;
            return m_finestra;
        });
    }
    ~Avvio() override
    {
        Pr2App::SetFabbricaFinestra(nullptr);
        QCoreApplication::setOrganizationName(m_organizzazione);
        QCoreApplication::setApplicationName(m_applicazione);
        QCoreApplication::setApplicationVersion(m_versione);
    }

    // Esegui with the main window closed as soon as the loop runs and the
    // expected document windows are up (at most 8 s on a busy machine).
    int Esegui(Pr2App &app, int documentiAttesi = 0)
    {
        // Downloads the run starts go to a closed loopback port, never out.
        if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
            impostazioni->PortalSite = QStringLiteral("http://127.0.0.1:9");
        QApplication::setQuitOnLastWindowClosed(false);
        const QMetaObject::Connection esci = QObject::connect(
            qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
        // The looks and the time limit end with the run: left pending, they
        // would fire in a later case's loop, over this case's gone window.
        QObject contesto;
        // The window of an earlier run is gone; this run's comes from the factory.
        m_finestra = nullptr;
        // Opening processes events on its way: the look waits for the loop itself.
        std::function<void()> guarda;
        QElapsedTimer attesa;
        attesa.start();
        guarda = [this, &guarda, &attesa, &contesto, documentiAttesi] {
            // Not from a notice's loop, and once the files have opened (or the wait went by).
            int documenti = 0;
            bool finestre = false;
            if (m_finestra) {
                for (QMdiSubWindow *f : m_finestra->GetMdiArea()->subWindowList()) {
                    finestre = true;
                    if (f != m_finestra->GetStartPage())
                        ++documenti;
                }
            }
            const bool pronte = documentiAttesi > 0 ? documenti >= documentiAttesi : finestre;
            const qint64 limite = documentiAttesi > 0 ? 8000 : 1500;
            if (QThread::currentThread()->loopLevel() < 1 || QApplication::activeModalWidget()
                || (!pronte && attesa.elapsed() < limite)) {
                QTimer::singleShot(20, &contesto, guarda);
                return;
            }
            if (!m_finestra)
                return;
            visto.paginaIniziale = m_finestra->GetStartPage() != nullptr;
            for (QMdiSubWindow *f : m_finestra->GetMdiArea()->subWindowList()) {
                if (f != m_finestra->GetStartPage())
                    visto.finestre.append(QFileInfo(f->windowTitle()).fileName());
            }
            m_finestra->close();
        };
        QTimer::singleShot(0, &contesto, guarda);
        // Never hangs the suite when the window did not come up.
        QTimer::singleShot(20000, &contesto, [] { QCoreApplication::quit(); });
        const int risultato = app.Esegui();
        QObject::disconnect(esci);
        QApplication::setQuitOnLastWindowClosed(true);
        return risultato;
    }

    QString Scrivi(const char *nome)
    {
        const QString percorso = cartella.filePath(QLatin1String(nome));
        EXPECT_TRUE(DocumentoProva::Scrivi(*ToolMgr::GetCartMgr(), percorso));
        return percorso;
    }

    QTemporaryDir cartella;
    // The message notices of the run (no language folder beside the test) are closed as they come.
    korvel::GuidaModale notifiche;
    Visto visto;
    kor80 *m_finestra = nullptr; // owned by the run step

private:
    const QString m_organizzazione = QCoreApplication::organizationName();
    const QString m_applicazione = QCoreApplication::applicationName();
    const QString m_versione = QCoreApplication::applicationVersion();
};

struct GuardiaCase
{
    const char *nome;
    Chiavi prima; // running-process store at start
    QStringList argomenti;
    Chiavi dopo;        // store when the run step returned
    bool aggiornamenti; // CheckForProgramUpdate after the run
    bool notizie;       // DownloadNews
    bool webServer;     // StartWebServer
};

void PrintTo(const GuardiaCase &c, std::ostream *os)
{
    *os << c.nome;
}

class GuardiaRete : public Avvio, public ::testing::WithParamInterface<GuardiaCase>
{};

// Settings before each run: update check and news off, web server on, so
// that switching on and off both show.
TEST_P(GuardiaRete, crash_markers_switch_the_network)
{
    const GuardiaCase &c = GetParam();
    QString fileStore;
    {
        Pr2App app;
        ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
        impostazioni->CheckForProgramUpdate = false;
        impostazioni->DownloadNews = false;
        impostazioni->StartWebServer = true;
        QSettings *store = app.GetRunningProcessLog();
        store->clear();
        for (const auto &[chiave, valore] : c.prima)
            store->setValue(QString::fromStdString(chiave), QString::fromStdString(valore));
        store->sync();
        fileStore = store->fileName();
        app.GetComandi().LeggiArgomentiProgramma(c.argomenti);

        EXPECT_EQ(Esegui(app), 0);
        QSettings suDisco(fileStore, QSettings::IniFormat);
        EXPECT_EQ(Contenuto(suDisco), c.dopo);
        EXPECT_EQ(impostazioni->CheckForProgramUpdate, c.aggiornamenti);
        EXPECT_EQ(impostazioni->DownloadNews, c.notizie);
        EXPECT_EQ(impostazioni->StartWebServer, c.webServer);
    }
    // An orderly end leaves no network marker, only the crash marker.
    QSettings finale(fileStore, QSettings::IniFormat);
    Chiavi attese = c.dopo;
    for (const char *chiave : {"checkForProgramUpdate", "downloadNews", "startWebServer"})
        attese.erase(chiave);
    EXPECT_EQ(Contenuto(finale), attese);
}

const std::string kMarcatore = "networkDisabledFromPreviousCrash";

const GuardiaCase kGuardia[] = {
    {"news_download_left_over",
     {{"downloadNews", "true"}},
     {},
     {{kMarcatore, "8.0.7"}},
     false,
     false,
     false},
    {"every_marker_left_over",
     {{"checkForProgramUpdate", "true"}, {"startWebServer", "true"}, {"downloadNews", "true"}},
     {},
     {{kMarcatore, "8.0.7"}},
     false,
     false,
     false},
    {"earlier_version_crashed", {{kMarcatore, "8.0.6"}}, {}, {}, true, true, true},
    {"this_version_crashed",
     {{kMarcatore, "8.0.7"}},
     {},
     {{kMarcatore, "8.0.7"}},
     false,
     false,
     true},
    {"nonetwork_in_capitals", {}, {QStringLiteral("-NONETWORK")}, {}, false, false, false},
    {"clean_start", {}, {}, {}, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         GuardiaRete,
                         ::testing::ValuesIn(kGuardia),
                         [](const ::testing::TestParamInfo<GuardiaCase> &info) {
                             return std::string(info.param.nome);
                         });

TEST_F(Avvio, command_line_files_open_in_order_after_the_window_without_start_page)
{
    Pr2App app;
    ToolMgr::GetImpostazioniBase()->DownloadNews = true;
    const QString b = Scrivi("b.ac2");
    const QString a = Scrivi("a.ac2");
    app.GetComandi().LeggiArgomentiProgramma({b, a});
    EXPECT_EQ(Esegui(app, 2), 0);
    EXPECT_FALSE(visto.paginaIniziale);
    EXPECT_EQ(visto.finestre, (QStringList{QStringLiteral("b.ac2"), QStringLiteral("a.ac2")}));
    EXPECT_EQ(ToolMgr::GetMainWidget(), nullptr);
}

TEST_F(Avvio, start_page_without_files_and_command_documents_shown)
{
    Pr2App app;
    ToolMgr::GetImpostazioniBase()->DownloadNews = true;
    const QString documento = Scrivi("comando.ac2");
    app.GetComandi().LeggiArgomentiProgramma(
        {QStringLiteral("-cmd=file_open"), QStringLiteral("-cmd_file=") + documento});
    EXPECT_EQ(Esegui(app, 1), 0);
    EXPECT_TRUE(visto.paginaIniziale);
    EXPECT_EQ(visto.finestre, QStringList{QStringLiteral("comando.ac2")});
}

TEST_F(Avvio, exiting_command_returns_its_code_and_makes_no_window)
{
    Pr2App app;
    app.GetComandi().LeggiArgomentiProgramma(
        {QStringLiteral("-cmd=file_open"),
         QStringLiteral("-cmd_file=") + cartella.filePath(QStringLiteral("missing.ac2")),
         QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(app.Esegui(), 5);
    EXPECT_EQ(m_finestra, nullptr);
}

} // namespace
