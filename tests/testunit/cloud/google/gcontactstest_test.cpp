// The contacts self-test under the program's runner, against a loopback
// fake of the contacts service that keeps what it is sent.
#include "tests/base/portal/loopbackserver.h"
#include "tests/cloud/google/contactstestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kContatti = QStringLiteral("/m8/feeds/contacts/default/full");
const QString kGruppi = QStringLiteral("/m8/feeds/groups/default/full");

// Copies an entry of the request into the reply's document, which importNode must do because a
// node belongs to the document that created it. The batch elements are dropped, so that what gets
// stored looks like an entry of a plain feed.
QDomElement Copia(QDomDocument &doc, const QDomElement &entry)
{
    QDomElement copia = doc.importNode(entry, true).toElement();
    for (const char *tag : {"batch:id", "batch:operation", "batch:status"}) {
        QDomElement figlio = copia.firstChildElement(QLatin1String(tag));
        if (!figlio.isNull())
            copia.removeChild(figlio);
    }
    return copia;
}

// Sets the text of a child element, creating the child at the front when it is missing. The entry
// is passed by value, but a QDomElement is a handle on a shared node, so the caller's element
// changes too.
void ImpostaFiglio(QDomDocument &doc, QDomElement entry, const QString &tag, const QString &testo)
{
    QDomElement figlio = entry.firstChildElement(tag);
    if (figlio.isNull()) {
        figlio = doc.createElement(tag);
        entry.insertBefore(figlio, entry.firstChild());
    }
    // Old content goes first, otherwise the new text would be appended to it: "a" set to "b" would
    // read "ab".
    while (figlio.hasChildNodes())
        figlio.removeChild(figlio.firstChild());
    figlio.appendChild(doc.createTextNode(testo));
}

// Groups and contacts as the batches left them; every feed lists them all.
class ServizioContatti
{
public:
    ServizioContatti()
    {
        LoopbackServer::Answer token;
        token.body = R"({"access_token":"tokT","expires_in":3600})";
        server.setAnswer(QStringLiteral("/o/oauth2/token"), token);
        LoopbackServer::Answer tenuta;
        tenuta.hold = true;
        // These four paths are held: a request waits until Rispondi releases it, and its answer is
        // built from the groups and contacts as they are at that moment. The token path has a
        // fixed answer and needs no release.
        for (const QString &percorso : {kContatti,
                                        kGruppi,
                                        kContatti + QStringLiteral("/batch"),
                                        kGruppi + QStringLiteral("/batch")})
            server.setAnswer(percorso, tenuta);
        server.start();
    }

    // Answers the requests waiting, unless the service is mute.
    void Rispondi()
    {
        if (!muto)
            server.releaseHeld([this](const LoopbackServer::Request &r) { return Risposta(r); });
    }
    int Richieste(const QString &percorso) const { return server.countFor(percorso); }

    LoopbackServer server;
    bool muto = false;
    bool ignoraAggiornamenti = false;

private:
    // Chooses the answer by path. The two plain paths match exactly and list a map; the rest is
    // taken as a batch, where the start of the path tells groups from contacts and so picks both
    // the map and the prefix of new ids.
    LoopbackServer::Answer Risposta(const LoopbackServer::Request &richiesta)
    {
        LoopbackServer::Answer risposta;
        risposta.contentType = "application/atom+xml";
        const QString percorso = richiesta.url.path();
        if (percorso == kGruppi)
            risposta.body = Feed(m_gruppi).toUtf8();
        else if (percorso == kContatti)
            risposta.body = Feed(m_contatti).toUtf8();
        else
            risposta.body = Batch(QString::fromUtf8(richiesta.body),
                                  percorso.startsWith(kGruppi) ? m_gruppi : m_contatti,
                                  percorso.startsWith(kGruppi) ? "grp" : "cnt")
                                .toUtf8();
        return risposta;
    }

    QString Feed(const QMap<QString, QString> &entries) const
    {
        // The counter supplies the seconds, so the stamp moves as entries change. The remainder
        // keeps it a valid time: 7 gives "07" and 61 gives "01". The entries come in the text
        // order of their ids, with cnt10 before cnt2.
        return contactstest::Feed(
            QStringLiteral("test@example.com"),
            QStringLiteral("2026-01-02T10:00:%1Z").arg(m_numero % 60, 2, 10, QLatin1Char('0')),
            entries.values());
    }

    // Applies each entry of the request to the map and builds one reply entry for it, in the same
    // order. From a new service, two inserted contacts become cnt1 with etag2 and cnt3 with etag4,
    // since ids and etags draw on the same counter.
    QString Batch(const QString &corpo, QMap<QString, QString> &entries, const QString &prefisso)
    {
        QDomDocument richiesta;
        // Namespace processing is off, so the elements keep their prefixed names and lookups such
        // as "batch:id" match them as written.
        richiesta.setContent(corpo, false);
        QDomDocument doc;
        QDomElement feed = doc.createElement(QStringLiteral("feed"));
        doc.appendChild(feed);
        ImpostaFiglio(doc, feed, QStringLiteral("updated"), QStringLiteral("2026-01-02T11:00:00Z"));
        for (QDomElement e = richiesta.documentElement().firstChildElement(QStringLiteral("entry"));
             !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("entry"))) {
            const QString tipo = e.firstChildElement(QStringLiteral("batch:operation"))
                                     .attribute(QStringLiteral("type"));
            QString id = e.firstChildElement(QStringLiteral("id")).text();
            QString codice = QStringLiteral("200");
            QDomElement copia = Copia(doc, e);
            if (tipo == QLatin1String("insert")) {
                id = QStringLiteral("%1%2").arg(prefisso).arg(++m_numero);
                codice = QStringLiteral("201");
            } else if (tipo == QLatin1String("delete")) {
                // Removing an unknown id does nothing and is still answered with 200.
                entries.remove(id);
            } else if (!entries.contains(id)) {
                // What is neither an insert nor a delete needs a stored entry. Without one the
                // reply says 404 and the map stays as it was.
                codice = QStringLiteral("404");
            }
            if (tipo != QLatin1String("delete") && codice != QLatin1String("404")) {
                ImpostaFiglio(doc, copia, QStringLiteral("id"), id);
                copia.setAttribute(QStringLiteral("gd:etag"),
                                   QStringLiteral("etag%1").arg(++m_numero));
                QString testo;
                QTextStream flusso(&testo);
                // Saved before the batch elements are added below, so the stored text stays free
                // of them. The indent of -1 adds no white space.
                copia.save(flusso, -1);
                // With ignoraAggiornamenti set, an update still gets its 200 and a new etag, but
                // the old entry stays in the map. The caller can notice this only by downloading
                // again.
                if (tipo == QLatin1String("insert") || !ignoraAggiornamenti)
                    entries.insert(id, testo);
            }
            // A second handle on the same node, not a copy: what is appended from here on also
            // shows in copia.
            QDomElement risposta = copia;
            if (tipo == QLatin1String("delete"))
                ImpostaFiglio(doc, risposta, QStringLiteral("id"), id);
            // The caller's own batch id is sent back, so that it can match each reply to the entry
            // it sent.
            QDomElement idBatch = doc.createElement(QStringLiteral("batch:id"));
            idBatch.appendChild(
                doc.createTextNode(e.firstChildElement(QStringLiteral("batch:id")).text()));
            risposta.appendChild(idBatch);
            QDomElement stato = doc.createElement(QStringLiteral("batch:status"));
            stato.setAttribute(QStringLiteral("code"), codice);
            stato.setAttribute(QStringLiteral("reason"), QStringLiteral("fake"));
            risposta.appendChild(stato);
            feed.appendChild(risposta);
        }
        return doc.toString(-1);
    }

    QMap<QString, QString> m_gruppi;
    QMap<QString, QString> m_contatti;
    // Shared by groups and contacts and never reset, so no id or etag is given out twice within a
    // test.
    int m_numero = 0;
};

struct Esito
{
    int codice = -1;
    QString uscita;
    QString sommario;
};

class ContattiSottoIlRunner : public ::testing::Test
{
protected:
    // Runs the class through the program with the test variables given, the
    // fake answering while it runs.
    Esito Esegui(bool conAccount, int attesaMs = 240000)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Variables of this family set on the developer's machine are removed first. Otherwise the
        // run without an account could find one in the inherited environment. keys() returns a
        // list of its own, so removing while looping does no harm.
        for (const QString &chiave : ambiente.keys())
            if (chiave.startsWith(QLatin1String("KORVEL_GCONTACTS_TEST_")))
                ambiente.remove(chiave);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Both addresses lead to the same loopback server, which tells the services apart by path.
        ambiente.insert(QStringLiteral("KORVEL_GCONTACTS_TEST_ACCOUNTS_URL"),
                        servizio.server.base());
        ambiente.insert(QStringLiteral("KORVEL_GCONTACTS_TEST_CONTACTS_URL"),
                        servizio.server.base());
        ambiente.insert(QStringLiteral("KORVEL_GCONTACTS_TEST_CLIENT_ID"),
                        QStringLiteral("client-t"));
        if (conAccount) {
            ambiente.insert(QStringLiteral("KORVEL_GCONTACTS_TEST_ACCOUNT"),
                            QStringLiteral("test@example.com"));
            ambiente.insert(QStringLiteral("KORVEL_GCONTACTS_TEST_REFRESH_TOKEN"),
                            QStringLiteral("refT"));
        }
        // Settings go below the temporary folder, so the run neither reads nor changes those of
        // the user.
        ambiente.insert(QStringLiteral("HOME"), cartella.filePath(QStringLiteral("home")));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"),
                        cartella.filePath(QStringLiteral("config")));
        const QString uscita = cartella.filePath(QStringLiteral("run"));
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        // Error output is merged in, so Qt's warnings are part of the text the tests search.
        programma.setProcessChannelMode(QProcess::MergedChannels);
        programma.start(QStringLiteral(KORVEL_EXE),
                        {QStringLiteral("-selftest=TestGContacts"),
                         QStringLiteral("-selftest_data=" KORVEL_SOURCE_DIR "/tests/data/selftest"),
                         QStringLiteral("-selftest_out=") + uscita});
        EXPECT_TRUE(programma.waitForStarted(30000));
        // The fake lives in this process: its event loop runs while waiting.
        const bool finito = QTest::qWaitFor(
            [&] {
                // Each turn of the wait releases the requests held so far. Without this call the
                // program would hang on its first feed, as would a wait that doesn't come back
                // here.
                servizio.Rispondi();
                return programma.state() == QProcess::NotRunning;
            },
            attesaMs);
        EXPECT_TRUE(finito);
        if (!finito) {
            // After a timeout the test has already failed, but the program is stopped and its
            // output still collected, since the messages of the later checks print it.
            programma.kill();
            programma.waitForFinished(10000);
        }
        Esito esito;
        esito.codice = programma.exitCode();
        esito.uscita = QString::fromUtf8(programma.readAll());
        QFile sommario(uscita + QStringLiteral("/test_summary.txt"));
        // If the program wrote no summary the text stays empty, Riga finds no line and the checks
        // on the outcome fail.
        if (sommario.open(QIODevice::ReadOnly))
            esito.sommario = QString::fromUtf8(sommario.readAll());
        // The class's log follows the program's output.
        QFile log(uscita + QStringLiteral("/UNITTEST/TestGContacts/TestGContacts.txt"));
        if (log.open(QIODevice::ReadOnly))
            esito.uscita += QStringLiteral("\n--- log\n") + QString::fromUtf8(log.readAll());
        return esito;
    }
    // Returns the last tab-separated field of the first summary line naming the function. A line
    // ending in "/TestGContacts/TestConnectivity", two tabs and "Passed" gives "Passed"; with no
    // such line the result is empty, which matches no expected outcome.
    static QString Riga(const Esito &esito, const QString &funzione)
    {
        for (const QString &riga : esito.sommario.split(QLatin1Char('\n')))
            if (riga.contains(QStringLiteral("/TestGContacts/") + funzione))
                return riga.section(QLatin1Char('\t'), -1).trimmed();
        return QString();
    }

    QTemporaryDir cartella;
    ServizioContatti servizio;
};

TEST_F(ContattiSottoIlRunner, the_seven_steps_pass_against_the_fake)
{
    const Esito esito = Esegui(true);
    EXPECT_EQ(Riga(esito, "TestRigaConverter"), "Passed") << esito.uscita.toStdString();
    EXPECT_EQ(Riga(esito, "TestConnectivity"), "Passed") << esito.uscita.toStdString();
    // Qt's warnings about timers or socket notifiers used from the wrong thread contain these
    // words, so this catches a worker that touches objects of another thread.
    EXPECT_FALSE(esito.uscita.contains("another thread")) << esito.uscita.toStdString();
    // Two full deletions and the sends went through the batches.
    EXPECT_GE(servizio.Richieste(kContatti + "/batch"), 3);
    EXPECT_GE(servizio.Richieste(kGruppi + "/batch"), 1);
}

TEST_F(ContattiSottoIlRunner, an_update_the_service_drops_fails_the_download_step)
{
    // Set before the program starts, so each update of the run is acknowledged and dropped.
    servizio.ignoraAggiornamenti = true;
    const Esito esito = Esegui(true);
    EXPECT_EQ(Riga(esito, "TestRigaConverter"), "Passed") << esito.uscita.toStdString();
    // Just the end is compared, which leaves room for a mark before the word, such as the "!" of
    // "!Failed".
    EXPECT_TRUE(Riga(esito, "TestConnectivity").endsWith("Failed")) << esito.uscita.toStdString();
    EXPECT_TRUE(esito.uscita.contains("Update and Download don't match: "))
        << esito.uscita.toStdString();
}

TEST_F(ContattiSottoIlRunner, without_an_account_it_skips_and_never_calls_the_service)
{
    const Esito esito = Esegui(false);
    EXPECT_EQ(Riga(esito, "TestRigaConverter"), "Passed") << esito.uscita.toStdString();
    EXPECT_EQ(Riga(esito, "TestConnectivity"), "Skipped") << esito.uscita.toStdString();
    // Looks at all requests and not just the contact paths, so even a token request would fail the
    // test.
    EXPECT_TRUE(servizio.server.requests().isEmpty());
}

// A refused sign-in in the worker shows nothing there: the step fails with
// the reason, the service sees no other request.
TEST_F(ContattiSottoIlRunner, a_refused_sign_in_fails_the_first_step_with_its_reason)
{
    // Replaces the token answer set by the constructor; the other paths stay as they were.
    LoopbackServer::Answer rifiuto;
    rifiuto.status = 400;
    rifiuto.body = R"({"error":"invalid_grant"})";
    servizio.server.setAnswer(QStringLiteral("/o/oauth2/token"), rifiuto);
    const Esito esito = Esegui(true);
    EXPECT_TRUE(Riga(esito, "TestConnectivity").endsWith("Failed")) << esito.uscita.toStdString();
    // The text in brackets is the reason. The first search finds the message, the second rejects
    // one with empty brackets.
    EXPECT_TRUE(esito.uscita.contains("'done' returned FALSE. (")
                && !esito.uscita.contains("'done' returned FALSE. ()"))
        << esito.uscita.toStdString();
    EXPECT_EQ(servizio.Richieste(kContatti), 0);
    // Exactly one token request: a refusal must not lead to another try.
    EXPECT_EQ(servizio.Richieste(QStringLiteral("/o/oauth2/token")), 1);
}

// A service that never answers: the first step fails after its 30 s.
TEST_F(ContattiSottoIlRunner, DISABLED_a_service_without_answer_fails_the_first_step)
{
    // Tokens are still handed out, because that answer isn't held; the feeds wait forever. The
    // wait of 240000 ms in Esegui leaves the step ample time to give up by itself. Google Test
    // skips names starting with DISABLED_ unless told to run them too.
    servizio.muto = true;
    const Esito esito = Esegui(true);
    EXPECT_TRUE(Riga(esito, "TestConnectivity").endsWith("Failed")) << esito.uscita.toStdString();
    EXPECT_EQ(servizio.Richieste(kContatti + "/batch"), 0);
}

} // namespace
