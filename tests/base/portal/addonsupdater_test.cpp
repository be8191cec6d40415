/*
 * Runs the add-ons updater against a loopback HTTP server and a temporary folder, then checks its
 * result code, its progress values, the questions it asks and the files it leaves on disk. The
 * fixture serves a catalogue whose items each carry a link, a name and a SHA-256, and most tests
 * drive one complete run through a shared helper. A scripted dialog object stands in for the user,
 * so a test can choose the answer and read the question text afterwards. Request log and question
 * count add up over the runs of one test, so later expectations include earlier runs.
 */
#include "base/portal/addonsupdater.h"

#include "base/services/idialoghi.h"
#include "base/portal/korvelportal.h"
#include "tests/base/portal/portaltestbase.h"
#include "tests/support/casename.h"
#include "tests/support/portarifiutata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Answers the yes/no/cancel question with a preset button, Yes unless a test changes it. domande
// keeps counting for the life of the fixture, while testo holds only the latest question.
class DialoghiProva : public DialoghiNulli
{
public:
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        ++domande;
        testo = item.GetTextProgramma();
        return risposta;
    }
    QMessageBox::StandardButton risposta = QMessageBox::Yes;
    int domande = 0;
    QString testo;
};

// One catalogue item with the bytes served for it. guid is the name the updater receives and may
// be hostile, such as "../x/y.js"; it plays no part in the download path.
struct Voce
{
    Voce(const QString &g,
         const QByteArray &b,
         const QByteArray &s = QByteArray(),
         bool senza = false)
        : guid(g)
        , body(b)
        , sha256(s)
        , senzaSha(senza)
    {}
    QString guid;
    QByteArray body;
    QByteArray sha256; // the body's own when empty
    // Leaves the sha256 element out of the item altogether, whatever sha256 holds.
    bool senzaSha = false;
};

// Gives the digest as 64 lowercase hex digits, the form written into the catalogue.
QByteArray Sha(const QByteArray &dati)
{
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex();
}

class AddOnsUpdaterTest : public PortalTestBase
{
protected:
    void SetUp() override
    {
        PortalTestBase::SetUp();
        ASSERT_TRUE(radice.isValid());
        // The target is a subfolder rather than the temporary root, so that anything the updater
        // creates beside it can be detected by listing the root.
        cartella = radice.filePath(QStringLiteral("Apps"));
        QDir().mkpath(cartella);
        ToolMgr::SetDialoghi(&dialoghi);
    }
    void TearDown() override
    {
        // The installed answerer is a member of this fixture, so it is withdrawn before the
        // fixture is destroyed; otherwise a dangling pointer would reach the next test.
        ToolMgr::SetDialoghi(nullptr);
        PortalTestBase::TearDown();
    }

    QUrl Catalogo() const { return QUrl(server.base() + QStringLiteral("/portal/apps/apps")); }

    // Serves the catalogue and one file per item.
    void Servi(const QList<Voce> &voci, bool hold = false)
    {
        QByteArray xml = "<rss version=\"2.0\"><channel><title>apps</title>";
        for (int i = 0; i < voci.size(); ++i) {
            const Voce &v = voci.at(i);
            // The path depends only on the position in the list: the second item is always served
            // at /portal/apps/file1. Calling Servi again with the same order therefore gives new
            // bodies to the same links.
            const QString path = QStringLiteral("/portal/apps/file%1").arg(i);
            xml += "<item><link>" + (server.base() + path).toUtf8() + "</link><guid>"
                   + v.guid.toHtmlEscaped().toUtf8() + "</guid>";
            if (!v.senzaSha)
                xml += "<sha256>" + (v.sha256.isEmpty() ? Sha(v.body) : v.sha256) + "</sha256>";
            xml += "</item>";
            LoopbackServer::Answer file;
            file.body = v.body;
            // Only the item files can be held back; the catalogue itself is always answered, so a
            // run gets as far as its item downloads.
            file.hold = hold;
            server.setAnswer(path, file);
        }
        xml += "</channel></rss>";
        LoopbackServer::Answer lista;
        lista.body = xml;
        server.setAnswer(Catalogo().path(), lista);
    }

    // Runs an updater on the folder to its end.
    int Esegui(const QUrl &catalogo, QList<int> *progressi = nullptr)
    {
        AddOnsUpdater updater(catalogo);
        updater.SetDir(cartella);
        // Both spies are attached before Start, so no signal can be missed, even one emitted
        // during the call.
        QSignalSpy finito(&updater, &AddOnsUpdater::finished);
        QSignalSpy progresso(&updater, &AddOnsUpdater::progressChanged);
        updater.Start();
        // A non-fatal check, because gtest's ASSERT macros need a function returning void and this
        // one returns the result code.
        EXPECT_TRUE(WaitFor([&finito] { return finito.count() > 0; }));
        // Keeps the event loop going a little longer so that a second finished signal would show
        // up in the count below.
        Idle(50);
        EXPECT_EQ(finito.count(), 1);
        if (progressi) {
            for (const QList<QVariant> &argomenti : qAsConst(progresso))
                progressi->append(argomenti.at(0).toInt());
        }
        // Read before the second Start, so the returned code belongs to the completed run.
        const int risultato = updater.GetError();
        // Once finished, a new start does nothing.
        const int richieste = server.requests().size();
        updater.Start();
        Idle(50);
        EXPECT_EQ(server.requests().size(), richieste);
        return risultato;
    }

    QStringList Contenuto() const
    {
        // QDir::System is needed for a dangling symbolic link to be listed too. Names come back
        // sorted, so the expected lists must be in name order.
        return QDir(cartella).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    QByteArray Leggi(const QString &nome) const
    {
        QFile file(QDir(cartella).filePath(nome));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Nothing is left beside the target folder.
    void NessunoStaging() const
    {
        // Demands that Apps is the only entry in the root, so a test that puts its own file there
        // cannot use this check.
        EXPECT_EQ(QDir(radice.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Apps")});
    }

    QTemporaryDir radice;
    QString cartella;
    DialoghiProva dialoghi;
};

} // namespace

TEST_F(AddOnsUpdaterTest, ThreeItemsProgressToTheEndAndAreInstalledOnYes)
{
    Servi({{QStringLiteral("a.js"), "A"},
           {QStringLiteral("../x/y.js"), "Y"},
           {QStringLiteral("c.sbaa"), "C"}});
    QList<int> progressi;
    EXPECT_EQ(Esegui(Catalogo(), &progressi), AddOnsUpdater::RESULT_OK);
    // The catalogue accounts for the first 10, and the three items share the other 90: 10, then 10
    // + 30 = 40, 70 and 100.
    EXPECT_EQ(progressi, (QList<int>{10, 40, 70, 100}));
    EXPECT_EQ(dialoghi.domande, 1);
    // The separators and leading dots of "../x/y.js" are removed, giving the flat name xy.js
    // inside the folder instead of a path leading out of it.
    EXPECT_TRUE(dialoghi.testo.contains(QStringLiteral("xy.js")));
    EXPECT_EQ(Contenuto(), (QStringList{"a.js", "c.sbaa", "xy.js"}));
    EXPECT_EQ(Leggi(QStringLiteral("xy.js")), QByteArray("Y"));
    NessunoStaging();

    // The same files again: nothing to ask about.
    EXPECT_EQ(Esegui(Catalogo()), AddOnsUpdater::RESULT_OK);
    EXPECT_EQ(dialoghi.domande, 1);

    // One changed file: only it is asked about.
    Servi({{QStringLiteral("a.js"), "A"},
           {QStringLiteral("../x/y.js"), "Y2"},
           {QStringLiteral("c.sbaa"), "C"}});
    EXPECT_EQ(Esegui(Catalogo()), AddOnsUpdater::RESULT_OK);
    EXPECT_EQ(dialoghi.domande, 2);
    // testo was overwritten by the second question, so this looks at the new text and not at the
    // one that listed all the files.
    EXPECT_FALSE(dialoghi.testo.contains(QStringLiteral("a.js")));
    EXPECT_EQ(Leggi(QStringLiteral("xy.js")), QByteArray("Y2"));
}

namespace {

struct RispostaCase
{
    const char *nome;
    bool nullo; // no answerer installed
    QMessageBox::StandardButton risposta;
};

// In the last row the Yes is never given, since no answerer is installed to return it; the row
// shows that a missing answerer counts as a refusal.
const RispostaCase kRisposte[] = {
    {"No", false, QMessageBox::No},
    {"Cancel", false, QMessageBox::Cancel},
    {"NullAnswerer", true, QMessageBox::Yes},
};

class AddOnsUpdaterRisposta : public AddOnsUpdaterTest,
                              public ::testing::WithParamInterface<RispostaCase>
{};

} // namespace

TEST_P(AddOnsUpdaterRisposta, AnythingButYesLeavesTheFolderUnchanged)
{
    const RispostaCase &c = GetParam();
    QFile vecchio(QDir(cartella).filePath(QStringLiteral("a.js")));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("old");
    vecchio.close();
    dialoghi.risposta = c.risposta;
    if (c.nullo)
        ToolMgr::SetDialoghi(nullptr);
    Servi({{QStringLiteral("a.js"), "new"}, {QStringLiteral("b.js"), "B"}});
    // Declining is not an error: the run still ends with RESULT_OK. One question covers both
    // files, so the refusal also keeps out b.js, which would overwrite nothing.
    EXPECT_EQ(Esegui(Catalogo()), AddOnsUpdater::RESULT_OK);
    EXPECT_EQ(dialoghi.domande, c.nullo ? 0 : 1);
    EXPECT_EQ(Contenuto(), QStringList{QStringLiteral("a.js")});
    EXPECT_EQ(Leggi(QStringLiteral("a.js")), QByteArray("old"));
    NessunoStaging();
}

// The last argument builds each test's name from the nome field, so the names in the table must be
// unique.
INSTANTIATE_TEST_SUITE_P(Casi,
                         AddOnsUpdaterRisposta,
                         ::testing::ValuesIn(kRisposte),
                         korvel::NomiCasi(&RispostaCase::nome));

TEST_F(AddOnsUpdaterTest, PlantedLinkIsReplacedNotWrittenThrough)
{
    const QString fuori = radice.filePath(QStringLiteral("outside.txt"));
    QFile esterno(fuori);
    ASSERT_TRUE(esterno.open(QIODevice::WriteOnly));
    esterno.write("keep");
    esterno.close();
    ASSERT_TRUE(QFile::link(fuori, QDir(cartella).filePath(QStringLiteral("a.js"))));

    Servi({{QStringLiteral("a.js"), "new"}});
    EXPECT_EQ(Esegui(Catalogo()), AddOnsUpdater::RESULT_OK);
    const QFileInfo installato(QDir(cartella).filePath(QStringLiteral("a.js")));
    EXPECT_FALSE(installato.isSymLink());
    EXPECT_EQ(Leggi(QStringLiteral("a.js")), QByteArray("new"));
    // Reading a.js is not enough, because writing through the link would also make it read "new".
    // Only the untouched outside file shows that the link itself was replaced.
    QFile controllo(fuori);
    ASSERT_TRUE(controllo.open(QIODevice::ReadOnly));
    EXPECT_EQ(controllo.readAll(), QByteArray("keep"));
}

namespace {

struct ChecksumCase
{
    const char *nome;
    Voce voce;
};

// The first two rows have a usable name but a digest that does not match or is absent. The last
// two have the correct digest, so only the name can cause the rejection.
const ChecksumCase kChecksum[] = {
    {"wrong", {QStringLiteral("a.js"), "A", QByteArray(64, '0'), false}},
    {"missing", {QStringLiteral("a.js"), "A", QByteArray(), true}},
    {"name_cleans_to_nothing", {QStringLiteral("../"), "A", QByteArray(), false}},
    {"name_cleans_to_dot", {QStringLiteral("./.."), "A", QByteArray(), false}},
};

class AddOnsUpdaterChecksum : public AddOnsUpdaterTest,
                              public ::testing::WithParamInterface<ChecksumCase>
{};

} // namespace

TEST_P(AddOnsUpdaterChecksum, UnverifiedOrUnnamedItemIsNotWritten)
{
    // The good second item shows that a rejected one does not stop the rest: ok.js is still
    // installed, while the run reports RESULT_ITEM_NOT_WRITTEN.
    Servi({GetParam().voce, {QStringLiteral("ok.js"), "OK"}});
    EXPECT_EQ(Esegui(Catalogo()), AddOnsUpdater::RESULT_ITEM_NOT_WRITTEN);
    EXPECT_EQ(Contenuto(), QStringList{QStringLiteral("ok.js")});
    NessunoStaging();
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AddOnsUpdaterChecksum,
                         ::testing::ValuesIn(kChecksum),
                         korvel::NomiCasi(&ChecksumCase::nome));

TEST_F(AddOnsUpdaterTest, CatalogueFailuresEndTheRun)
{
    const korvel::PortaRifiutata chiusa;
    ASSERT_TRUE(chiusa.IsPronta());
    const QUrl rifiutato(QStringLiteral("http://127.0.0.1:%1/portal/apps/apps").arg(chiusa.Porta()));

    // A path with no answer set on a reachable server has its own code, whereas a refused
    // connection and an ftp address both give RESULT_LIST_FAILED.
    EXPECT_EQ(Esegui(QUrl(server.base() + QStringLiteral("/portal/apps/none"))),
              AddOnsUpdater::RESULT_LIST_NOT_FOUND);
    EXPECT_EQ(Esegui(rifiutato), AddOnsUpdater::RESULT_LIST_FAILED);
    EXPECT_EQ(Esegui(QUrl(QStringLiteral("ftp://127.0.0.1/portal/apps/apps"))),
              AddOnsUpdater::RESULT_LIST_FAILED);
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_TRUE(Contenuto().isEmpty());
}

TEST_F(AddOnsUpdaterTest, EmptyOrForeignCatalogueFinishesAtOnce)
{
    // An empty channel, an upper-case root with an item lacking every field, and text that is not
    // XML all count as a list with nothing to install.
    for (const QByteArray &corpo : {QByteArray("<rss version=\"2.0\"><channel/></rss>"),
                                    QByteArray("<RSS><channel><item/></channel></RSS>"),
                                    QByteArray("not xml")}) {
        LoopbackServer::Answer lista;
        lista.body = corpo;
        server.setAnswer(Catalogo().path(), lista);
        QList<int> progressi;
        EXPECT_EQ(Esegui(Catalogo(), &progressi), AddOnsUpdater::RESULT_OK) << corpo.constData();
        // With no items the progress stops at 10 and never reaches 100, so finished is the signal
        // that marks the end.
        EXPECT_EQ(progressi, QList<int>{10});
    }
    // One catalogue request for each of the three runs; the extra Start inside Esegui adds none.
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_TRUE(Contenuto().isEmpty());
}

TEST_F(AddOnsUpdaterTest, StopInTheItemPhaseStoresNothingAndDoesNotFinish)
{
    Servi({{QStringLiteral("a.js"), "A"}, {QStringLiteral("b.js"), "B"}}, true);
    // Esegui cannot be used here, as it waits for a finished signal that must not come after Stop.
    auto updater = std::make_unique<AddOnsUpdater>(Catalogo());
    updater->SetDir(cartella);
    QSignalSpy finito(updater.get(), &AddOnsUpdater::finished);
    updater->Start();
    // The catalogue plus two files. Both files are requested while neither has been answered, so
    // the downloads do not wait for each other.
    ASSERT_TRUE(WaitFor([this] { return server.requests().size() == 3; }));
    updater->Stop();
    EXPECT_EQ(updater->GetError(), AddOnsUpdater::RESULT_STOPPED);
    // The held answers are released only after Stop, and the idle time lets them arrive, so late
    // data is shown to trigger neither a question nor a write.
    server.releaseHeld();
    Idle(300);
    EXPECT_EQ(finito.count(), 0);
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_TRUE(Contenuto().isEmpty());
    // Destroyed before the folder check, so that check describes what remains once the updater is
    // gone.
    updater.reset();
    NessunoStaging();
}

TEST_F(AddOnsUpdaterTest, ItemOutsideThePortalFailsWithoutARequest)
{
    LoopbackServer::Answer lista;
    // The link names another host and port than the catalogue's server. Name and digest are in
    // order, which leaves the address as the reason for RESULT_ITEM_FAILED.
    lista.body = "<rss><channel><item><link>http://localhost:1/portal/x.js</link>"
                 "<guid>x.js</guid><sha256>"
                 + Sha("X") + "</sha256></item></channel></rss>";
    server.setAnswer(Catalogo().path(), lista);
    EXPECT_EQ(Esegui(Catalogo()), AddOnsUpdater::RESULT_ITEM_FAILED);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(Contenuto().isEmpty());
}
