// Schema downloads of the taxonomy template against a loopback HTTP server.
#include "korapp/xbrl/xbrlschemadownloader.h"

#include "base/services/impostazionibase.h"
#include "korapp/xbrl/xbrltemplate.h"
#include "tests/korapp/xbrl/xbrltestsupport.h"
#include "tests/support/portarifiutata.h"
#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using xbrltest::ServerProva;

// Makes a schema with one import per entry of posizioni and a single element whose id and name are
// both id. An empty list gives a schema that leads nowhere else. The locations are inserted as
// they are, so they must not contain quotes or ampersands.
QByteArray SchemaCheImporta(const QStringList &posizioni, const QByteArray &id = "t_A")
{
    QByteArray testo =
        "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:t=\"http://example.com/t\" targetNamespace=\"http://example.com/t\">\n";
    for (const QString &p : posizioni)
        testo += "<xs:import namespace=\"http://example.com/x\" schemaLocation=\"" + p.toUtf8()
                 + "\"/>\n";
    testo += "<xs:element id=\"" + id + "\" name=\"" + id + "\"/>\n</xs:schema>\n";
    return testo;
}

// Reduces the messages to their texts, so that one comparison with a list checks number, order and
// wording together.
QStringList Testi(const QList<InfoMessaggio> &messaggi)
{
    QStringList testi;
    for (const InfoMessaggio &m : messaggi)
        testi.append(m.messaggio);
    return testi;
}

// Runs the event loop until no download is pending (at most 20 s).
bool Attendi(const XbrlTemplate &modello)
{
    QElapsedTimer tempo;
    tempo.start();
    // The test server's sockets are handled by this same event loop, so a plain blocking wait
    // would keep it from answering. Each round lasts at most about 50 ms, which lets the time
    // limit be checked often.
    while (modello.IsDownloadPending() && tempo.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    // False means that the time ran out with a download still open; callers assert on it before
    // looking at results.
    return !modello.IsDownloadPending();
}

class Download : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Small limits keep the failing cases quick: half a second for a request and 4096 bytes
        // for a body. The count of 200 is far above what most tests here use.
        XbrlDownloadLimits limiti;
        limiti.timeoutMs = 500;
        limiti.maxBytes = 4096;
        limiti.maxDownloads = 200;
        modello.SetDownloadLimits(limiti);
    }

    // Members are destroyed in reverse order, so modello goes before server and the server
    // outlives any request still open in the template.
    ServerProva server;
    XbrlTemplate modello{nullptr};
    xbrltest::Cartella cartella{QStringLiteral("xbrldownload")};
};

TEST_F(Download, FailedRequestsBecomeDownloadErrors)
{
    // The object stays in scope for the whole test, since its port is used only later, in the loop
    // over the cases.
    const korvel::PortaRifiutata chiusa;
    ASSERT_TRUE(chiusa.IsPronta());
    const QString irraggiungibile = QStringLiteral("http://127.0.0.1:%1/x.xsd").arg(chiusa.Porta());

    ServerProva::Risposta sospesa;
    sospesa.sospesa = true;
    server.risposte.insert(QStringLiteral("/hang.xsd"), sospesa);
    // At one byte every 50 ms the 200 bytes need about 10 s, while the limit is 500 ms. Bytes keep
    // arriving in time, so a limit on silence alone would not end this request; the limit has to
    // cover the whole transfer.
    ServerProva::Risposta goccia;
    goccia.corpo = QByteArray(200, ' ');
    goccia.gocciaMs = 50;
    server.risposte.insert(QStringLiteral("/drip.xsd"), goccia);
    // The redirect carries a valid schema in its own body and points to another valid one. Taking
    // the body or following the Location would both load a schema, and the checks below would
    // notice either.
    ServerProva::Risposta rinvio;
    rinvio.stato = 302;
    rinvio.corpo = SchemaCheImporta({}, "t_Redirected");
    rinvio.intestazioniExtra =
        "Location: " + server.Url(QStringLiteral("/target.xsd")).toUtf8() + "\r\n";
    server.risposte.insert(QStringLiteral("/moved.xsd"), rinvio);
    server.risposte.insert(QStringLiteral("/target.xsd"),
                           {200, SchemaCheImporta({}, "t_Target"), {}, false});
    // The id is written twice, as id and as name, so the body exceeds 10000 bytes against a cap of
    // 4096.
    ServerProva::Risposta grande;
    grande.corpo = SchemaCheImporta({}, QByteArray(5000, 'x'));
    server.risposte.insert(QStringLiteral("/big.xsd"), grande);

    struct Caso
    {
        const char *nome;
        QString url;
    };
    const Caso casi[] = {
        {"404", server.Url(QStringLiteral("/missing.xsd"))},
        {"unreachable port", irraggiungibile},
        {"never answers", server.Url(QStringLiteral("/hang.xsd"))},
        {"redirect", server.Url(QStringLiteral("/moved.xsd"))},
        {"a byte at a time past the timeout", server.Url(QStringLiteral("/drip.xsd"))},
        {"body above the cap", server.Url(QStringLiteral("/big.xsd"))},
    };
    for (const Caso &c : casi) {
        // One template serves all the cases. Clear drops the messages and schemas of the case
        // before, and the build count is read after it so that only the difference is compared.
        modello.Clear();
        const int prima = modello.GetBuildCount();
        modello.LoadSchema(c.url);
        // LoadSchema returns before any answer has been handled, so the download must still be
        // pending at this point.
        EXPECT_TRUE(modello.IsDownloadPending()) << c.nome;
        ASSERT_TRUE(Attendi(modello)) << c.nome;
        EXPECT_EQ(Testi(modello.GetMessages()),
                  QStringList{QStringLiteral("XbrlTemplate: downloadError from ") + c.url})
            << c.nome;
        EXPECT_TRUE(modello.GetSchemas().isEmpty()) << c.nome;
        // A failed load still builds the tables, and does so once.
        EXPECT_EQ(modello.GetBuildCount(), prima + 1) << c.nome;
    }
    // The template never asked for the redirect's target.
    EXPECT_EQ(server.richieste.value(QStringLiteral("/target.xsd")), 0);
}

TEST_F(Download, AnEmptyBodyLoadsNothingAndIsNotAskedAgain)
{
    server.risposte.insert(QStringLiteral("/empty.xsd"), {200, QByteArray(), {}, false});
    const QString entry =
        cartella.Scrivi(QStringLiteral("entry.xsd"),
                        SchemaCheImporta({server.Url(QStringLiteral("/empty.xsd")),
                                          server.Url(QStringLiteral("/empty.xsd"))}));
    modello.LoadSchema(entry);
    ASSERT_TRUE(Attendi(modello));
    // Only the entry schema is present: an empty answer adds no schema, and it is not reported as
    // an error either.
    EXPECT_EQ(modello.GetSchemas().size(), 1);
    EXPECT_TRUE(modello.GetMessages().isEmpty());
    // Two imports of one location before it arrived start two requests at
    // most; the arrival itself asks for nothing more.
    EXPECT_LE(server.richieste.value(QStringLiteral("/empty.xsd")), 2);
    // One more round of events must leave the count unchanged, which shows that the empty answer
    // did not queue another request.
    const int richieste = server.richieste.value(QStringLiteral("/empty.xsd"));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.richieste.value(QStringLiteral("/empty.xsd")), richieste);
}

TEST_F(Download, MutualImportsEndAndTheTablesAreBuiltAfterTheLastDownload)
{
    // The import b.xsd is relative, so it has to be resolved against the web address of a.xsd and
    // not against the local folder.
    server.risposte.insert(
        QStringLiteral("/a.xsd"),
        {200, SchemaCheImporta({QStringLiteral("b.xsd")}, "t_RemoteA"), {}, false});
    server.risposte.insert(
        QStringLiteral("/b.xsd"),
        {200, SchemaCheImporta({QStringLiteral("a.xsd")}, "t_RemoteB"), {}, false});
    // Local schemas that import each other end as well.
    cartella.Scrivi(
        QStringLiteral("one.xsd"),
        SchemaCheImporta({QStringLiteral("two.xsd"), server.Url(QStringLiteral("/a.xsd"))},
                         "t_One"));
    cartella.Scrivi(QStringLiteral("two.xsd"),
                    SchemaCheImporta({QStringLiteral("one.xsd")}, "t_Two"));

    // There are two loops in play: one.xsd and two.xsd on disk, a.xsd and b.xsd on the server. The
    // load ends only if a location already met is not loaded again.
    modello.LoadSchema(cartella.Percorso(QStringLiteral("one.xsd")));
    EXPECT_TRUE(modello.IsDownloadPending());
    // The local schemas could be read at once, but the tables wait for the remote ones; building
    // now would leave out t_RemoteA and t_RemoteB.
    EXPECT_EQ(modello.GetBuildCount(), 0);
    ASSERT_TRUE(Attendi(modello));
    EXPECT_EQ(modello.GetBuildCount(), 1);
    QStringList percorsi;
    for (const XbrlSchema *s : modello.GetSchemas())
        percorsi.append(s->GetSchemaPath());
    // The order is part of the check: the local schemas come first, then the remote ones as they
    // arrive. b.xsd is last because it is known only once a.xsd has been read.
    EXPECT_EQ(percorsi,
              (QStringList{cartella.Percorso(QStringLiteral("one.xsd")),
                           cartella.Percorso(QStringLiteral("two.xsd")),
                           server.Url(QStringLiteral("/a.xsd")),
                           server.Url(QStringLiteral("/b.xsd"))}));
    EXPECT_EQ(server.richieste.value(QStringLiteral("/a.xsd")), 1);
    EXPECT_EQ(server.richieste.value(QStringLiteral("/b.xsd")), 1);
    XbrlConcept concetto;
    EXPECT_TRUE(modello.FindConcept(QStringLiteral("t_RemoteB"), concetto));
}

TEST_F(Download, ALoadStartsABoundedNumberOfDownloads)
{
    XbrlDownloadLimits limiti = modello.GetDownloadLimits();
    // With four imports and room for two downloads, r1 and r2 are fetched and r3 and r4 refused.
    // Together with the entry that makes three schemas.
    limiti.maxDownloads = 2;
    modello.SetDownloadLimits(limiti);
    QStringList remoti;
    for (int i = 1; i <= 4; ++i) {
        const QString percorso = QStringLiteral("/r%1.xsd").arg(i);
        server.risposte.insert(
            percorso, {200, SchemaCheImporta({}, "t_R" + QByteArray::number(i)), {}, false});
        remoti.append(server.Url(percorso));
    }
    modello.LoadSchema(cartella.Scrivi(QStringLiteral("entry.xsd"), SchemaCheImporta(remoti)));
    ASSERT_TRUE(Attendi(modello));
    EXPECT_EQ(modello.GetSchemas().size(), 3);
    // A refused download gets the same text as a failed one, in the order of the imports. The
    // request count below shows that r3 never reached the server.
    EXPECT_EQ(Testi(modello.GetMessages()),
              (QStringList{QStringLiteral("XbrlTemplate: downloadError from ") + remoti[2],
                           QStringLiteral("XbrlTemplate: downloadError from ") + remoti[3]}));
    EXPECT_EQ(server.richieste.value(QStringLiteral("/r3.xsd")), 0);
}

TEST(XbrlDownloadLimits, DefaultsAndSettings)
{
    QSettings store;
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_SPECIAL));
    // Values left in the store would hide the defaults, so both keys are removed before the first
    // read.
    store.remove(QStringLiteral("XbrlDownloadTimeoutMs"));
    store.remove(QStringLiteral("XbrlMaxDownloads"));
    const XbrlDownloadLimits predefiniti = XbrlDownloadLimits::FromSettings();
    EXPECT_EQ(predefiniti.timeoutMs, 30000);
    EXPECT_EQ(predefiniti.maxBytes, 16 * 1024 * 1024);
    EXPECT_EQ(predefiniti.maxDownloads, 200);
    store.setValue(QStringLiteral("XbrlDownloadTimeoutMs"), 1500);
    store.setValue(QStringLiteral("XbrlMaxDownloads"), 7);
    // Writes the new values out before FromSettings reads them back.
    store.sync();
    const XbrlDownloadLimits letti = XbrlDownloadLimits::FromSettings();
    EXPECT_EQ(letti.timeoutMs, 1500);
    EXPECT_EQ(letti.maxDownloads, 7);
    // A new template takes its limits from the settings by itself, without a call to
    // SetDownloadLimits.
    EXPECT_EQ(XbrlTemplate(nullptr).GetDownloadLimits().maxDownloads, 7);
    // The keys must go again, because templates built by later tests would otherwise start with
    // these limits.
    store.remove(QStringLiteral("XbrlDownloadTimeoutMs"));
    store.remove(QStringLiteral("XbrlMaxDownloads"));
}

TEST(XbrlLocations, ResolveAndBaseDir)
{
    struct Caso
    {
        const char *posizione;
        const char *base;
        const char *risultato;
    };
    const Caso casi[] = {
        {"http://h/x.xsd", "/tax/", "http://h/x.xsd"},
        {"../core/x.xsd", "http://h/tax", "http://h/tax/../core/x.xsd"},
        {"x.xsd", "http://h/tax/", "http://h/tax/x.xsd"},
        {"x.xsd", "/tax/", "/tax/x.xsd"},
        {"../x.xsd", "/tax/", "/tax/../x.xsd"},
        {"/abs/x.xsd", "/tax/", "/abs/x.xsd"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(XbrlTemplate::ResolveLocation(QLatin1String(c.posizione), QLatin1String(c.base)),
                  QLatin1String(c.risultato))
            << c.posizione << " " << c.base;
    // The web form has no closing slash and the local one does, matching the two kinds of base in
    // the table above.
    EXPECT_EQ(XbrlTemplate::GetBaseDir(QStringLiteral("http://h/tax/s.xsd")),
              QStringLiteral("http://h/tax"));
    EXPECT_EQ(XbrlTemplate::GetBaseDir(QStringLiteral("/tax/s.xsd")), QStringLiteral("/tax/"));
}

} // namespace
