// "Manage apps" on the offscreen platform, driven by its buttons, with apps
// in temporary catalogue folders and downloads from a loopback HTTPS server
// (Python's http.server behind a certificate made for the run and trusted by
// the run's TLS settings).
#include "ui/korapp/apps/dlggestiscifiltri.h"

#include "base/portal/korvelportal.h"
#include "base/services/idialoghi.h"
#include "base/services/idialoghiscript.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "cloud/filedownloader.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"
#include "platform/desktopshell.h"
#include "system/cdate.h"
#include "tests/support/qstringprinter.h"
#include "ui/boxes/kormessagebox.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The folder kinds SetUp points at temporary folders and TearDown lets go again. A kind left out
// of this list keeps whatever folder it has, so a case could read or write outside its own
// sandbox.
constexpr int kCartelle[] = {Pr2App::PATH_APPS,
                             Pr2App::PATH_APPS_COMUNI,
                             Pr2App::PATH_APPS_UTENTE,
                             Pr2App::PATH_FILTRI,
                             Pr2App::PATH_FILTRI_COMUNI,
                             Pr2App::PATH_FILTRI_UTENTE};

// Records every box; questions get the answer set.
class Risposte : public DialoghiNulli
{
public:
    void informationMsg(const TextMsgBase &item) override
    {
        messaggi << KorMessageBox::TestoMessaggio(item);
    }
    void information(const QString &testo) override { messaggi << testo; }
    void critical(const QString &testo) override { messaggi << testo; }
    bool questionMsg(const TextMsgBase &item) override
    {
        domande << KorMessageBox::TestoMessaggio(item);
        return risposta;
    }
    // An empty indirizzo acts as Cancel in the address box.
    bool getText(const QString &, QString &testo) override
    {
        testo = indirizzo;
        return !indirizzo.isEmpty();
    }
    // Keeps the folder the box would start in, whatever the answer. An empty fileScelto, the
    // default, is what Qt returns for a cancelled file box.
    QString getOpenFileName(const QString &, const QString &cartella, const QString &) override
    {
        cartellaApri = cartella;
        return fileScelto;
    }
    // Answers Yes whatever risposta holds; only questionMsg follows that field.
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        domande << KorMessageBox::TestoMessaggio(item);
        return QMessageBox::Yes;
    }
    QStringList messaggi;
    QStringList domande;
    bool risposta = false;
    QString indirizzo;
    QString fileScelto;
    QString cartellaApri;
};

// Python's https server over a folder, on a free loopback port.
class ServerHttps
{
public:
    // Makes the certificate, writes and starts the server script, reads the port it prints, then
    // makes the process trust the certificate. Each step needs the one before it; false at the
    // first that fails, or when the printed line is no positive number.
    bool Avvia()
    {
        const QString cert = radice.filePath(QStringLiteral("cert.pem"));
        const QString chiave = radice.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        // The address uses an IP, so the certificate must name it as subjectAltName IP for the
        // host check to pass; the common name alone is not enough. With -nodes the key has no
        // passphrase, so Python loads it without a prompt.
        openssl.start(QStringLiteral("openssl"),
                      {"req",
                       "-x509",
                       "-newkey",
                       "rsa:2048",
                       "-nodes",
                       "-days",
                       "2",
                       "-subj",
                       "/CN=127.0.0.1",
                       "-addext",
                       "subjectAltName=IP:127.0.0.1",
                       "-keyout",
                       chiave,
                       "-out",
                       cert});
        // waitForFinished is also false when openssl cannot be started, and the exit code is read
        // only after a real end.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        QFile script(radice.filePath(QStringLiteral("server.py")));
        script.open(QIODevice::WriteOnly);
        // Arguments are the folder, the certificate and the key. Port 0 lets the system choose a
        // free port, printed once the socket listens; without flush the line would stay in
        // Python's buffer, stdout being a pipe, and the wait for it would run out. Requests go to
        // stderr as bare paths, one per line, apart from the port on stdout. A 404 logs its path
        // twice, once for the error and once for the reply.
        script.write("import http.server, os, ssl, sys\n"
                     "os.chdir(sys.argv[1])\n"
                     "class H(http.server.SimpleHTTPRequestHandler):\n"
                     "    def log_message(self, *a):\n"
                     "        sys.stderr.write(self.path + '\\n')\n"
                     "s = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)\n"
                     "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
                     "c.load_cert_chain(sys.argv[2], sys.argv[3])\n"
                     "s.socket = c.wrap_socket(s.socket, server_side=True)\n"
                     "print(s.server_address[1], flush=True)\n"
                     "s.serve_forever()\n");
        // Flushes the script to disk before Python reads it.
        script.close();
        // The script changes into this folder as its first step, so it has to exist before the
        // start.
        QDir().mkpath(Www());
        python.start(QStringLiteral("python3"), {script.fileName(), Www(), cert, chiave});
        if (!python.waitForReadyRead(30000))
            return false;
        // Text that is no number gives 0, which the return value below turns into a failure.
        porta = python.readLine().trimmed().toInt();
        QFile pem(cert);
        pem.open(QIODevice::ReadOnly);
        // Kept for the destructor, which puts it back for the suites that follow in the same
        // process.
        m_tlsPrima = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = m_tlsPrima;
        // Replaces the list of authorities rather than adding to it: while the server lives,
        // connections that use this configuration accept the run's certificate and no public one.
        tls.setCaCertificates(QSslCertificate::fromData(pem.readAll(), QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(tls);
        // The portal took the default configuration when an earlier case of
        // the process first asked for it: it trusts the server too.
        KorvelPortal::Instance()->setSslConfiguration(tls);
        return porta > 0;
    }
    // The script serves forever, so it has to be killed. The wait lets it end before the folder it
    // runs in is deleted.
    ~ServerHttps()
    {
        python.kill();
        python.waitForFinished(5000);
        QSslConfiguration::setDefaultConfiguration(m_tlsPrima);
        KorvelPortal::Instance()->setSslConfiguration(m_tlsPrima);
    }
    QString Www() const { return radice.filePath(QStringLiteral("www")); }
    QString Url(const QString &percorso) const
    {
        return QStringLiteral("https://127.0.0.1:%1/%2").arg(porta).arg(percorso);
    }
    // Creates no folders: a case that needs "portal/apps/new.js" makes the folder first. The file
    // is flushed and closed on return, so the next request gets all of it.
    void File(const QString &nome, const QByteArray &testo) const
    {
        QFile file(Www() + QLatin1Char('/') + nome);
        file.open(QIODevice::WriteOnly);
        file.write(testo);
    }
    // The server lives for the whole suite: each case starts with no files
    // and no requests of the cases before it. The folder itself stays, the
    // server runs in it.
    void Svuota()
    {
        QDir www(Www());
        for (const QFileInfo &voce :
             www.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            // For a link to a folder isDir() is true as well; removing the link itself keeps
            // removeRecursively from emptying the folder it points to.
            if (voce.isDir() && !voce.isSymLink())
                QDir(voce.filePath()).removeRecursively();
            else
                www.remove(voce.fileName());
        }
        // Drops the logged paths, so that Richieste reports the current case's.
        python.readAllStandardError();
    }
    // The paths the server was asked for.
    QStringList Richieste() { return QString::fromUtf8(python.readAllStandardError()).split('\n'); }

    // Declared before python and so destroyed after it: the folder outlives the process that uses
    // it.
    QTemporaryDir radice;
    QProcess python;
    int porta = 0;

private:
    QSslConfiguration m_tlsPrima;
};

// Builds a small app script: the header lines, then corpo, then an exec that returns an empty
// string. corpo sits at the top level, so it runs whenever the script is evaluated, before anyone
// calls exec. The description is "App " plus the id, so id "c.plain" is shown as "App c.plain".
QByteArray App(const char *id, const char *task, const char *corpo = "")
{
    return QByteArray("// @id = ") + id + "\n// @description = App " + id + "\n// @task = " + task
           + "\n" + corpo + "function exec() { return ''; }\n";
}

// Gives each case fresh settings, answers and catalogue folders, while one server is shared by the
// suite. The parameterised suites below inherit the static set-up, so each starts its own server
// in s_server and deletes it before the next suite begins.
class GestisciFiltri : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Moves Qt's writable locations, such as AppDataLocation, to test folders, away from the
        // user's own data.
        QStandardPaths::setTestModeEnabled(true);
        // Stored before it is started, so that TearDownTestSuite also deletes a server whose start
        // failed.
        s_server = new ServerHttps;
        ASSERT_TRUE(s_server->Avvia());
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override
    {
        if (s_server)
            s_server->Svuota();
        // ToolMgr is given the addresses of fixture members, so TearDown has to take them back
        // before the fixture is destroyed.
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetDialoghi(&risposte);
        for (int tipo : kCartelle) {
            // The closing slash matters: the cases build paths by appending a file name directly
            // to Cartella().
            const QString cartella = cataloghi.filePath(QString::number(tipo)) + QLatin1Char('/');
            QDir().mkpath(cartella);
            AddonsLibrary::SetCartella(tipo, cartella);
        }
    }
    void TearDown() override
    {
        // The dialog goes first, while the settings, boxes and folders it was opened with are
        // still in place.
        dialogo.reset();
        ToolMgr::SetDialoghi(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        for (int tipo : kCartelle)
            AddonsLibrary::SetCartella(tipo, QString());
    }

    // Opens a dialog and waits until it is on screen before any click. On a second call the new
    // dialog is built before the old one is deleted, so the two exist together for a moment. The
    // pointer returned is valid until the next call or TearDown.
    DlgGestisciFiltri *Apri(int mask = 2)
    {
        dialogo = std::make_unique<DlgGestisciFiltri>(mask, nullptr);
        dialogo->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialogo.get()));
        return dialogo.get();
    }
    // Widgets are found by object name, so renaming one in the dialog makes this return null and
    // breaks the cases.
    QListWidget *Lista() const { return dialogo->findChild<QListWidget *>("filtersListWidget"); }
    QPushButton *Pulsante(const char *nome) const
    {
        return dialogo->findChild<QPushButton *>(QLatin1String(nome));
    }
    // The click is delivered before this returns, so a local install can be checked on the next
    // line; a download finishes later, in the event loop, and needs qWaitFor.
    void Premi(const char *nome) const { QTest::mouseClick(Pulsante(nome), Qt::LeftButton); }
    // The app paths in row order. Each row carries its app's path in Qt::UserRole and its source
    // address in Qt::UserRole + 2.
    QStringList Percorsi() const
    {
        QStringList percorsi;
        for (int i = 0; i < Lista()->count(); ++i)
            percorsi << Lista()->item(i)->data(Qt::UserRole).toString();
        return percorsi;
    }
    QString Corrente() const
    {
        return Lista()->currentItem() ? Lista()->currentItem()->data(Qt::UserRole).toString()
                                      : QString();
    }
    QString Cartella(int tipo) const { return AddonsLibrary::Cartella(tipo); }
    // Writes a source file and returns its path, creating folders named in nome and replacing a
    // file already there. The file is closed on return, so callers can pass the path on at once.
    QString Scrivi(const QString &nome, const QByteArray &testo) const
    {
        const QString percorso = sorgenti.filePath(nome);
        QDir().mkpath(QFileInfo(percorso).path());
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        return percorso;
    }
    // A package compiled by rcc from the files (inner path, text).
    QString Pacchetto(const QString &nome, const QList<QPair<QString, QByteArray>> &file) const
    {
        QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>";
        for (const auto &f : file) {
            Scrivi(nome + QStringLiteral(".src/") + f.first, f.second);
            qrc += "<file>" + f.first.toUtf8() + "</file>";
        }
        const QString sorgente =
            Scrivi(nome + QStringLiteral(".src/p.qrc"), qrc + "</qresource></RCC>\n");
        const QString pacchetto = sorgenti.filePath(nome);
        QProcess rcc;
        // Takes rcc from the running Qt's own tools folder, not from the PATH, so that the package
        // format fits the Qt that loads it.
        rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
                  {QStringLiteral("-binary"), sorgente, QStringLiteral("-o"), pacchetto});
        EXPECT_TRUE(rcc.waitForFinished(30000));
        EXPECT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
        return pacchetto;
    }
    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one;
    // the refused downloads rely on this to show that nothing was written.
    static QByteArray Leggi(const QString &percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static ServerHttps *s_server;
    QTemporaryDir cataloghi;
    QTemporaryDir sorgenti;
    ImpostazioniBase impostazioni;
    Risposte risposte;
    std::unique_ptr<DlgGestisciFiltri> dialogo;
};

ServerHttps *GestisciFiltri::s_server = nullptr;

// One app file, the task mask the dialog is opened with and the box expected after adding it.
struct CasoLocale
{
    const char *nome;
    int mask;
    QByteArray testo;
    QString messaggio; // empty: installed
};

class InstallaLocale : public GestisciFiltri, public ::testing::WithParamInterface<CasoLocale>
{};

// Add from file: what is refused leaves the list as it was.
TEST_P(InstallaLocale, installs_or_says_why_not)
{
    const CasoLocale &caso = GetParam();
    risposte.fileScelto = Scrivi(QStringLiteral("app.js"), caso.testo);
    Apri(caso.mask);
    Premi("importFilterButton");
    if (caso.messaggio.isEmpty()) {
        EXPECT_EQ(risposte.messaggi, QStringList());
        EXPECT_EQ(Percorsi(), QStringList{risposte.fileScelto});
        EXPECT_EQ(Lista()->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(Lista()->item(0)->data(Qt::UserRole + 2).toString(),
                  QStringLiteral("file:///") + risposte.fileScelto);
    } else {
        // Comparing the whole list also proves that a single box was shown.
        EXPECT_EQ(risposte.messaggi, QStringList{caso.messaggio});
        EXPECT_EQ(Percorsi(), QStringList());
    }
}

// The export app appears twice with the same text: refused when the mask is the transaction import
// task, accepted when it is 2, so the mask alone decides. The app without an id fails even with
// mask 2.
const CasoLocale kCasiLocali[] = {
    {"no_id",
     2,
     "// @description = Nameless\nfunction exec() {}\n",
     QStringLiteral("The resource file is not valid.")},
    {"task_not_allowed",
     IFilter::TASK_IMPORT_TRANSACTIONS,
     App("t.export", "export.file"),
     QStringLiteral("Cannot import the filter. Your filter task 'export.file' is not allowed. "
                    "Allowed tasks: 'import.transactions'.")},
    {"every_task_with_mask_2", 2, App("t.export", "export.file"), QString()},
    {"allowed_task",
     IFilter::TASK_IMPORT_TRANSACTIONS,
     App("t.imp", "import.transactions"),
     QString()},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         InstallaLocale,
                         ::testing::ValuesIn(kCasiLocali),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(GestisciFiltri, a_package_adds_each_valid_script_and_removing_one_asks_for_all)
{
    // No script here has a header, so the package as a whole is refused, with a text that differs
    // from the one for a single bad file.
    const QString vuoto = Pacchetto(QStringLiteral("empty.xkpa"), {{"main.js", "var x;\n"}});
    // d.js has no id: it is skipped without a message while the other three are added.
    const QString pacchetto = Pacchetto(QStringLiteral("three.xkpa"),
                                        {{"main.js", App("p.a", "app.command")},
                                         {"b.js", App("p.b", "app.command")},
                                         {"c.js", App("p.c", "app.command")},
                                         {"d.js", "var noId;\n"}});
    Apri();
    risposte.fileScelto = vuoto;
    Premi("importFilterButton");
    EXPECT_EQ(risposte.messaggi,
              QStringList{QStringLiteral("The resource file does not contain a valid app.")});
    EXPECT_EQ(Percorsi(), QStringList());

    risposte.messaggi.clear();
    risposte.fileScelto = pacchetto;
    Premi("importFilterButton");
    EXPECT_EQ(risposte.messaggi, QStringList());
    // An app in a package has the package's path plus its inner name as its path. The list is
    // sorted before the comparison, so the case does not depend on the order of the rows.
    QStringList attesi{pacchetto + "/b.js", pacchetto + "/c.js", pacchetto + "/main.js"};
    QStringList percorsi = Percorsi();
    percorsi.sort();
    EXPECT_EQ(percorsi, attesi);
    for (int i = 0; i < Lista()->count(); ++i)
        EXPECT_EQ(Lista()->item(i)->checkState(), Qt::Checked) << i;
    // One of the new apps must be the current row, since the delete button acts on it. Which of
    // the three is left open.
    const QString ultimo = Corrente();
    EXPECT_TRUE(attesi.contains(ultimo)) << ultimo.toStdString();

    // Cancel on the question removes nothing; Ok removes the whole package.
    risposte.risposta = false;
    Premi("deleteFilterButton");
    ASSERT_EQ(risposte.domande.size(), 1);
    EXPECT_EQ(risposte.domande.at(0),
              QStringLiteral("This app belongs to the package %1. All apps included in this "
                             "package will be removed. Continue?")
                  .arg(pacchetto));
    EXPECT_EQ(Percorsi().size(), 3);
    risposte.risposta = true;
    Premi("deleteFilterButton");
    EXPECT_EQ(Percorsi(), QStringList());
    // Removing takes the apps off the list and out of the catalogue; the package file stays on
    // disk.
    EXPECT_TRUE(QFileInfo::exists(pacchetto));
    EXPECT_TRUE(dialogo->GetCatalogo()->GetApps().isEmpty());
}

// A download whose name exists is stored as name_1, then name_2; the address
// is its source.
TEST_F(GestisciFiltri, downloads_take_a_free_name_and_keep_their_address)
{
    s_server->File(QStringLiteral("dl.app.js"), App("d.app", "app.command"));
    const QString apps = Cartella(Pr2App::PATH_APPS_UTENTE);
    // Occupies the plain name, so even the first download has to take another one.
    QFile esistente(apps + QStringLiteral("dl.app.js"));
    ASSERT_TRUE(esistente.open(QIODevice::WriteOnly));
    esistente.write("old");
    esistente.close();
    Apri();
    risposte.indirizzo = s_server->Url(QStringLiteral("dl.app.js"));
    // First pass: dl.app.js is taken, so the file becomes dl_1.app.js. Second pass: both are
    // taken, giving dl_2.app.js. The number goes before the first dot, which keeps the double
    // ending ".app.js" whole.
    for (const char *nome : {"dl_1.app.js", "dl_2.app.js"}) {
        const int prima = Lista()->count();
        Premi("importFromUrlButton");
        // The row appears when the download ends, so the count is the signal. If it never grows,
        // the recorded boxes are printed as the likely reason.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Lista()->count() > prima; }, 20000))
            << risposte.messaggi.join('|').toStdString();
        const QString atteso = QDir(apps).absoluteFilePath(QLatin1String(nome));
        EXPECT_EQ(Corrente(), atteso);
        EXPECT_EQ(Leggi(atteso), App("d.app", "app.command"));
        EXPECT_EQ(Lista()->currentItem()->data(Qt::UserRole + 2).toString(), risposte.indirizzo);
    }
    // The file that was there first is not overwritten.
    EXPECT_EQ(Leggi(apps + QStringLiteral("dl.app.js")), QByteArray("old"));
    EXPECT_EQ(risposte.messaggi, QStringList());
}

// One address the dialog must refuse and a fragment expected in the message.
struct CasoRifiutato
{
    const char *nome;
    const char *indirizzo; // relative to the server, or absolute
    const char *motivo;
};

class IndirizzoRifiutato : public GestisciFiltri,
                           public ::testing::WithParamInterface<CasoRifiutato>
{};

// Nothing is stored for a failed download, a name that is no app file or
// leads elsewhere, or a plain http address.
TEST_P(IndirizzoRifiutato, stores_nothing_and_says_why)
{
    const CasoRifiutato &caso = GetParam();
    // The file does exist on the server, so the refusal has to come from its name and not from a
    // 404.
    s_server->File(QStringLiteral("x.sh"), "echo hi\n");
    // The server resolves "..%2Fapps.cfg" to this file.
    s_server->File(QStringLiteral("apps.cfg"), "{\"apps\":[]}\n");
    QString indirizzo = QString::fromUtf8(caso.indirizzo);
    // Addresses without a scheme are completed with the server's root; the others are used as
    // written.
    if (!indirizzo.contains(QLatin1String("://")))
        indirizzo = s_server->Url(indirizzo);
    // The port is known only once the server runs, after the table was built, so the table carries
    // the word PORT in its place.
    indirizzo.replace(QLatin1String("PORT"), QString::number(s_server->porta));
    const QString apps = Cartella(Pr2App::PATH_APPS_UTENTE);
    const QStringList prima = QDir(apps).entryList(QDir::Files);
    Apri();
    risposte.indirizzo = indirizzo;
    Premi("importFromUrlButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !risposte.messaggi.isEmpty(); }, 20000));
    ASSERT_EQ(risposte.messaggi.size(), 1);
    // The message shows the address as QUrl writes it, which may differ from the typed text, so
    // the expected text passes through QUrl too.
    EXPECT_TRUE(risposte.messaggi.at(0).startsWith(
        QStringLiteral("Could not download %1.\n").arg(QUrl(indirizzo).toString())))
        << risposte.messaggi.at(0).toStdString();
    EXPECT_TRUE(risposte.messaggi.at(0).contains(QString::fromUtf8(caso.motivo)))
        << risposte.messaggi.at(0).toStdString();
    EXPECT_EQ(QDir(apps).entryList(QDir::Files), prima);
    // This is one level above the apps folder, where the file would land if the decoded name
    // "../apps.cfg" were simply appended to it.
    EXPECT_EQ(Leggi(apps + QStringLiteral("../apps.cfg")), QByteArray("<missing>"));
    EXPECT_EQ(Percorsi(), QStringList());
}

// The encoded names decode to "../apps.cfg" and "..\app.js". The second ends in .js, so a look at
// the ending alone would let it through.
const CasoRifiutato kRifiutati[] = {
    {"missing", "missing.js", "server replied"},
    {"shell_script", "x.sh", "Only app files"},
    {"encoded_parent", "..%2Fapps.cfg", "Only app files"},
    {"encoded_backslash", "..%5Capp.js", "Only app files"},
    {"plain_http", "http://127.0.0.1:PORT/app.js", "https"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         IndirizzoRifiutato,
                         ::testing::ValuesIn(kRifiutati),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(GestisciFiltri, dropped_local_file_installs_at_once_and_a_remote_one_when_delivered)
{
    const QString locale = Scrivi(QStringLiteral("dropped.js"), App("drop.local", "app.command"));
    s_server->File(QStringLiteral("remote.js"), App("drop.remote", "app.command"));
    Apri();
    // Sends the two events of a real drop, enter and then drop, and both must be accepted. The
    // mime data lives on the stack and is gone when the lambda returns, so a download that goes on
    // afterwards cannot depend on it.
    const auto lascia = [this](const QUrl &url) {
        QMimeData dati;
        dati.setUrls({url});
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialogo.get(), &entra);
        EXPECT_TRUE(entra.isAccepted());
        QDropEvent goccia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialogo.get(), &goccia);
        EXPECT_TRUE(goccia.isAccepted());
    };
    lascia(QUrl::fromLocalFile(locale));
    EXPECT_EQ(Percorsi(), QStringList{locale});
    EXPECT_EQ(Lista()->item(0)->data(Qt::UserRole + 2).toString(),
              QUrl::fromLocalFile(locale).toString());

    const QUrl remoto(s_server->Url(QStringLiteral("remote.js")));
    lascia(remoto);
    // Straight after the drop the remote app is not listed yet; its row comes when the download is
    // delivered.
    EXPECT_EQ(Percorsi().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lista()->count() == 2; }, 20000))
        << risposte.messaggi.join('|').toStdString();
    const QString arrivato = Corrente();
    // A dropped remote file is kept under the application's data folder, not in the redirected
    // catalogue folder. No temporary folder cleans that up, hence the removal at the end.
    EXPECT_TRUE(
        arrivato.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)))
        << arrivato.toStdString();
    EXPECT_EQ(Lista()->currentItem()->data(Qt::UserRole + 2).toString(), remoto.toString());
    QFile::remove(arrivato);
}

// Updating twice stops the update quietly; a list that cannot be fetched
// says so. Both leave the buttons as they were.
TEST_F(GestisciFiltri, update_twice_stops_and_a_failed_update_says_so)
{
    // The portal becomes the loopback server, which has no app list in this case.
    impostazioni.PortalSite = s_server->Url(QString());
    Apri();
    Premi("updateAllFiltersButton");
    // While an update runs, its button turns into the abort button and the controls that would
    // change or close the list are disabled.
    EXPECT_EQ(Pulsante("updateAllFiltersButton")->text(), QStringLiteral("A&bort update"));
    EXPECT_FALSE(Pulsante("deleteFilterButton")->isEnabled());
    EXPECT_FALSE(Pulsante("importFilterButton")->isEnabled());
    EXPECT_FALSE(dialogo->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
    Premi("updateAllFiltersButton");
    // Lets the event loop run, so that a late reply of the stopped update would show up as a box
    // in the check below.
    QTest::qWait(200);
    EXPECT_EQ(Pulsante("updateAllFiltersButton")->text(), QStringLiteral("&Update apps"));
    EXPECT_TRUE(Pulsante("deleteFilterButton")->isEnabled());
    EXPECT_TRUE(dialogo->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
    EXPECT_EQ(risposte.messaggi, QStringList());

    // The portal has no list here.
    Premi("updateAllFiltersButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !risposte.messaggi.isEmpty(); }, 20000));
    EXPECT_EQ(risposte.messaggi,
              QStringList{QStringLiteral("Update failed. Unable to connect to the update server, "
                                         "check the internet connection and retry later.")});
    EXPECT_EQ(Pulsante("updateAllFiltersButton")->text(), QStringLiteral("&Update apps"));
    // A failed update leaves the day unset, so it does not count as one that was done.
    EXPECT_TRUE(impostazioni.DateLastFiltersUpdate.isEmpty());
    const QStringList richieste = s_server->Richieste();
    // Shows that the failure came from asking the portal for its list: the path is fixed up to the
    // question mark, the query after it is left open.
    EXPECT_TRUE(std::any_of(richieste.begin(), richieste.end(), [](const QString &r) {
        return r.startsWith(QLatin1String("/portal/apps/apps?"));
    })) << richieste.join('|').toStdString();
}

// A finished update stores the portal's apps in the user's folder, lists
// them, remembers the day and says so.
TEST_F(GestisciFiltri, a_finished_update_lists_the_new_apps_and_remembers_the_day)
{
    impostazioni.PortalSite = s_server->Url(QString());
    const QByteArray app = App("u.new", "app.command");
    // The server's File() makes no folders, so this one has to exist before the two files are
    // written.
    QDir().mkpath(s_server->Www() + QStringLiteral("/portal/apps"));
    s_server->File(QStringLiteral("portal/apps/new.js"), app);
    // The list is an RSS feed with one item: the download address, the file's name as guid and the
    // SHA-256 of its content in hex. The digest is computed from the same bytes the server hands
    // out, so changing the app text cannot make the two disagree.
    s_server->File(QStringLiteral("portal/apps/apps"),
                   "<rss version=\"2.0\"><channel><item><link>"
                       + s_server->Url(QStringLiteral("portal/apps/new.js")).toUtf8()
                       + "</link><guid>new.js</guid><sha256>"
                       + QCryptographicHash::hash(app, QCryptographicHash::Sha256).toHex()
                       + "</sha256></item></channel></rss>\n");
    Apri();
    Premi("updateAllFiltersButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !risposte.messaggi.isEmpty(); }, 20000));
    EXPECT_EQ(risposte.messaggi, QStringList{QStringLiteral("The upgrade was successful.")});
    EXPECT_EQ(impostazioni.DateLastFiltersUpdate, CDate::Oggi());
    const QString nuovo = Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("new.js");
    EXPECT_EQ(Leggi(nuovo), app);
    // The row holds a cleaned path, so the expected one is cleaned before comparing.
    EXPECT_TRUE(Percorsi().contains(QDir::cleanPath(nuovo))) << Percorsi().join('|').toStdString();
    EXPECT_EQ(Pulsante("updateAllFiltersButton")->text(), QStringLiteral("&Update apps"));
}

// Cancel keeps the catalogue file as it was; OK writes the change.
TEST_F(GestisciFiltri, cancel_keeps_the_catalogue_and_ok_writes_it)
{
    const QString cfg = Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("apps.cfg");
    QFile file(cfg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts from a catalogue file with known content, so that Cancel can be checked byte for
    // byte.
    file.write("{\"apps\":[]}\n");
    file.close();
    const QByteArray prima = Leggi(cfg);
    risposte.fileScelto = Scrivi(QStringLiteral("kept.js"), App("k.app", "app.command"));
    Apri();
    Premi("importFilterButton");
    ASSERT_EQ(Percorsi().size(), 1);
    dialogo->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(Leggi(cfg), prima);

    // A new dialog reads the catalogue again; its empty list shows that the cancelled app was not
    // kept anywhere.
    Apri();
    EXPECT_EQ(Percorsi(), QStringList());
    Premi("importFilterButton");
    dialogo->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(Leggi(cfg).contains(risposte.fileScelto.toUtf8())) << Leggi(cfg).toStdString();
    // A library built afresh has nothing but the saved files to go by, so finding the app there,
    // still enabled, shows that OK stored the app and its state.
    SystemAddonsLibrary riletto;
    IFilter *app = riletto.TrovaFiltro(risposte.fileScelto);
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(riletto.IsFilterEnabled(app));
}

// Records the information boxes of the apps' scripts.
class DialoghiScriptRegistrati : public IDialoghiScript
{
public:
    DialoghiScriptRegistrati() { IDialoghiScript::Set(this); }
    ~DialoghiScriptRegistrati() override { IDialoghiScript::Set(nullptr); }
    void ShowInformation(const QString &, const QString &testo) override { testi << testo; }
    QStringList testi;
};

// Selecting a row evaluates nothing, even an app whose top level never
// ends; Params evaluates the app once, within its time-out, and calls
// settingsDialog, or says that the app has none.
TEST_F(GestisciFiltri, selecting_runs_no_app_code_and_params_runs_the_app_once)
{
    DialoghiScriptRegistrati script;
    // The loop is at the top level: any evaluation of this app, even just to look for
    // settingsDialog, would hang until the time-out.
    const QString infinito =
        Scrivi(QStringLiteral("loop.js"), App("a.loop", "app.command", "while (true) {}\n"));
    // Hides the fixture's settings member of the same name until the end of this case. The top
    // level shows one box and settingsDialog throws, so each of the two leaves its own trace.
    const QString impostazioni =
        Scrivi(QStringLiteral("settings.js"),
               App("b.settings",
                   "app.command",
                   "Korvel.Ui.showInformation('T', 'top level');\n"
                   "function settingsDialog() { throw new Error('settings opened'); }\n"));
    const QString senza = Scrivi(
        QStringLiteral("plain.js"),
        App("c.plain", "app.command", "Korvel.Ui.showInformation('T', 'plain top level');\n"));
    Apri();
    for (const QString &p : {infinito, impostazioni, senza}) {
        risposte.fileScelto = p;
        Premi("importFilterButton");
    }
    ASSERT_EQ(Lista()->count(), 3);
    // Clears the selection made by adding the apps, so that the click below is a real change of
    // row.
    Lista()->setCurrentRow(-1);

    QElapsedTimer tempo;
    tempo.start();
    const QRect riga = Lista()->visualItemRect(Lista()->item(0));
    ASSERT_EQ(Lista()->item(0)->data(Qt::UserRole).toString(), infinito);
    // The row's rectangle is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, riga.center());
    EXPECT_EQ(Corrente(), infinito);
    // An evaluation would run on to the app's time-out.
    EXPECT_LT(tempo.elapsed(), 1500);
    // The button is enabled although nobody has looked whether the app has settings: finding out
    // would mean running it.
    EXPECT_TRUE(Pulsante("settingsFilterButton")->isEnabled());
    // The other two apps show a box as soon as they are evaluated, so an empty list also proves
    // that adding them ran nothing.
    EXPECT_EQ(script.testi, QStringList());

    // Pressed, the endless app is stopped at its limit, which is said.
    Premi("settingsFilterButton");
    ASSERT_EQ(risposte.messaggi.size(), 1);
    EXPECT_TRUE(risposte.messaggi.at(0).contains(QStringLiteral("timeout")))
        << risposte.messaggi.at(0).toStdString();

    risposte.messaggi.clear();
    dialogo->SelezionaFiltro(impostazioni);
    ASSERT_TRUE(Pulsante("settingsFilterButton")->isEnabled());
    Premi("settingsFilterButton");
    // A single entry means the top level ran once, although the app was both loaded and asked for
    // its settings.
    EXPECT_EQ(script.testi, QStringList{QStringLiteral("top level")});
    ASSERT_EQ(risposte.messaggi.size(), 1);
    // The error thrown inside settingsDialog reaches the user as a message, which proves that the
    // function was called.
    EXPECT_TRUE(risposte.messaggi.at(0).contains(QStringLiteral("settings opened")))
        << risposte.messaggi.at(0).toStdString();

    risposte.messaggi.clear();
    script.testi.clear();
    dialogo->SelezionaFiltro(senza);
    Premi("settingsFilterButton");
    EXPECT_EQ(script.testi, QStringList{QStringLiteral("plain top level")});
    // The message names the app by its description, "App c.plain", not by its id.
    EXPECT_EQ(risposte.messaggi,
              QStringList{QStringLiteral("The app 'App c.plain' has no settings.")});
}

// Without a documents folder, "Add from file..." starts in the nearest folder
// that exists, so no folder name lands in the file-name field.
TEST_F(GestisciFiltri, add_from_file_starts_in_an_existing_folder)
{
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const QByteArray prima = qgetenv("HOME");
    // Puts HOME back on every way out, including a failed ASSERT, which returns at once. Declared
    // after prima, it runs before prima is destroyed.
    const auto ripristina = qScopeGuard([&prima] { qputenv("HOME", prima); });
    // Has to happen before the dialog opens, so that the start folder is worked out from the new
    // home.
    qputenv("HOME", QFile::encodeName(casa.path()));
    ASSERT_FALSE(QFileInfo::exists(casa.filePath(QStringLiteral("Documents"))));
    Apri();
    Premi("importFilterButton");
    // canonicalPath resolves links in the temporary path and is empty for a folder that does not
    // exist, so a start folder that is not there fails as well.
    EXPECT_EQ(QDir(risposte.cartellaApri).canonicalPath(), QDir(casa.path()).canonicalPath())
        << risposte.cartellaApri.toStdString();
}

// Records what the file manager is asked to show.
class ShellRegistrato : public DesktopShell
{
public:
    ShellRegistrato() { DesktopShell::Set(this); }
    ~ShellRegistrato() override { DesktopShell::Set(nullptr); }
    bool ShowItems(const QStringList &uris) override
    {
        elementi << uris;
        return true;
    }
    QStringList elementi;
};

// Edit shows the file (a package app: its package) and follows the file's
// changes; Help opens the app's topic.
TEST_F(GestisciFiltri, edit_shows_the_file_and_follows_its_changes)
{
    ShellRegistrato shell;
    QStringList aiuti;
    HelpPortale portale;
    portale.showHelpTopic = [&aiuti](const QString &topic, const QString &, const QString &) {
        aiuti << topic;
        return true;
    };
    SetHelpPortale(portale);
    // The callback refers to the local list aiuti. Declared later, the guard runs first and
    // removes the callback before the list is gone.
    const auto ripristina = qScopeGuard([] { SetHelpPortale(HelpPortale()); });
    const QString app = Scrivi(QStringLiteral("edit.js"), App("e.app", "app.command"));
    const QString pacchetto =
        Pacchetto(QStringLiteral("edit.xkpa"), {{"main.js", App("e.pkg", "app.command")}});
    Apri();
    for (const QString &p : {app, pacchetto}) {
        risposte.fileScelto = p;
        Premi("importFilterButton");
    }
    dialogo->SelezionaFiltro(pacchetto + QStringLiteral("/main.js"));
    Premi("modifyFilterButton");
    dialogo->SelezionaFiltro(app);
    Premi("modifyFilterButton");
    // In order of pressing: the app inside the package gives the package's address, the plain app
    // its own file.
    EXPECT_EQ(shell.elementi,
              (QStringList{QUrl::fromLocalFile(pacchetto).toString(),
                           QUrl::fromLocalFile(app).toString()}));
    Premi("helpFilterButton");
    // The topic is the current app's id, then "::" and the dialog's name.
    EXPECT_EQ(aiuti, QStringList{QStringLiteral("e.app::DlgGestisciFiltri")});

    QFile file(app);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Keeps the id and changes the description, so the same app is expected back in the same row
    // under a new text.
    file.write("// @id = e.app\n// @description = Edited app\n// @task = app.command\n");
    file.close();
    // The change is noticed through the event loop, hence the wait. The condition reads the
    // current row each time, so a reload must leave a row current.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Lista()->currentItem()->text() == QLatin1String("Edited app"); }, 10000))
        << Lista()->currentItem()->text().toStdString();
    // The app held by the catalogue must change too, not just the text of the row.
    EXPECT_EQ(dialogo->GetCatalogo()->TrovaFiltro(app)->GetDescrizione(),
              QStringLiteral("Edited app"));
}

// Header texts are text: markup in a description or an id is not rendered.
TEST_F(GestisciFiltri, header_texts_show_as_plain_text)
{
    risposte.fileScelto = Scrivi(QStringLiteral("markup.js"),
                                 "// @id = <i>id</i>\n// @description = <b>Bold</b> & co\n"
                                 "// @task = app.command\nfunction exec() {}\n");
    Apri();
    Premi("importFilterButton");
    ASSERT_EQ(Lista()->count(), 1);
    EXPECT_EQ(Lista()->item(0)->text(), QStringLiteral("<b>Bold</b> & co"));
    QTextDocument suggerimento;
    // A tooltip is shown as rich text, so it is rendered the same way here. With the id escaped,
    // the plain text reads "Id: <i>id</i>"; unescaped, the tags would vanish and leave "Id: id".
    suggerimento.setHtml(Lista()->item(0)->toolTip());
    EXPECT_TRUE(suggerimento.toPlainText().startsWith(QStringLiteral("Id: <i>id</i>\nPath: ")
                                                      + risposte.fileScelto))
        << suggerimento.toPlainText().toStdString();
}

} // namespace
