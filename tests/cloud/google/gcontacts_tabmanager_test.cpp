// The synchronisation manager against a loopback fake serving hand-written
// Atom feeds.
#include "cloud/google/gcontacts_tabmanager.h"

#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "cloud/google/impostazionigoogle.h"
#include "cloud/google/rigaconverter.h"
#include "cloud/idialoghicloud.h"
#include "cloud/loginoauth2.h"
#include "tests/cloud/cloudtestsupport.h"
#include "tests/cloud/google/contactstestsupport.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace RigaConverter;
using contactstest::Entry;
using contactstest::Feed;

namespace {

// Used both as the manager's account and as the id of the contacts feed; the two have to agree for
// the feed to be accepted.
const QString kAccount = QStringLiteral("anna@example.com");
const QString kContatti = QStringLiteral("/m8/feeds/contacts/default/full");
const QString kGruppi = QStringLiteral("/m8/feeds/groups/default/full");

// Answers the commit dialog by leaving out the rows of one family name, and
// gives sign-ins a recording page.
class DialoghiCommit : public cloudtest::ConPaginaProva<>
{
public:
    // The rows come by reference, so clearing ATTR_SELEZIONATA here is how a choice gets back to
    // the manager. While escluso is empty, the rows without a family name are the ones left out.
    bool ChiediCommitGoogle(RigaList &righe, const RigaList &, const Vista &, QWidget *) override
    {
        ++chiesto;
        for (int i = 0; i < righe.Count(); ++i)
            if (righe.At(i).CampoDatiGetString(CD_NAME_FAMILYNAME) == escluso)
                righe.At(i).CampiSecondari().SetValore(ATTR_SELEZIONATA, QString());
        return accetta;
    }
    // Counts the calls, including those that are then refused through accetta.
    int chiesto = 0;
    bool accetta = true;
    QString escluso;
};

// Fixture that points the Google settings at the loopback server, with default answers for the
// token, the groups and the contacts, and starts the table with two local rows. A test replaces an
// answer by setting the same path again. The destructor clears the global pointers and settings
// before the members they refer to are destroyed.
class Sincronizzazione : public ::testing::Test
{
protected:
    Sincronizzazione()
    {
        // Sign-in and contacts requests both go to the one server, told apart by their path.
        ImpostazioniGoogle valori;
        valori.accountsUrl = tls.server.base();
        valori.contactsUrl = tls.server.base();
        valori.clientId = QStringLiteral("client-1");
        valori.defaultRefreshToken = QStringLiteral("refR");
        // Nothing has to listen here: the sign-in test hands the redirect address to the
        // controller itself.
        valori.redirectUri = QStringLiteral("http://127.0.0.1:9/callback");
        ImpostazioniGoogle::Imposta(valori);
        tls.Risposta(QStringLiteral("/o/oauth2/token"),
                     R"({"access_token":"tokA","expires_in":3600})");
        // The group id gr1 is the one the first contact names in its membership, so the download
        // can turn the reference into the name Clienti.
        tls.Risposta(kGruppi,
                     "<feed><id>x</id><entry><id>gr1</id><title>Clienti</title></entry></feed>");
        // The entries are deliberately out of alphabetical order, so the sorting done by the
        // download is visible.
        tls.Risposta(
            kContatti,
            Feed(kAccount,
                 "2026-01-02T10:00:00Z",
                 {Entry("g1", "e1", "Verdi", "Ugo", "<gContact:groupMembershipInfo href=\"gr1\"/>"),
                  Entry("g2", "e1", "Bianchi"),
                  Entry("g3", "e1", "Neri")})
                .toUtf8());
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetMsgMgr(&messaggi);
        IDialoghiCloud::Set(&commit);
        // Gives the undo history room for the steps that tests take back with Annulla.
        r.documento.GetStoriaUndo()->SetMassimoPassi(10);
        // These rows have no Google id, so a send treats them as new contacts.
        r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Locale1"}});
        r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Locale2"}});
    }
    ~Sincronizzazione() override
    {
        IDialoghiCloud::Set(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
        ToolMgr::SetDialoghi(nullptr);
        ImpostazioniGoogle::Ripristina();
    }

    // Returns a manager that trusts the test server. With accedi it already holds tokA; without it
    // the first operation has to sign in.
    std::unique_ptr<GContacts_TabManager> Manager(bool accedi = true)
    {
        auto manager =
            std::make_unique<GContacts_TabManager>(nullptr, r.contatti, r.gruppi, kAccount);
        // Must come before the sign-in, whose token request already uses TLS.
        manager->GetConnections().setSslConfiguration(tls.fidato);
        if (accedi) {
            // Watches before the sign-in starts, so loginDone cannot slip by.
            QSignalSpy entrato(&manager->GetConnections().GetAuth(), &OAuth2Base::loginDone);
            manager->GetConnections().loginWithDefaultToken();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !entrato.isEmpty(); }, 10000));
        }
        return manager;
    }
    // Waits for a whole download. A failed ASSERT leaves only this helper, not the calling test,
    // which then goes on with a table that was not filled.
    void Scarica(GContacts_TabManager &manager)
    {
        QSignalSpy finito(&manager, &GContacts_TabManager::Finished);
        manager.StartDownload();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finito.size() == 1; }, 10000));
    }
    // Each message becomes "text@row", with -1 as the row of a message that concerns the operation
    // as a whole.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : messaggi.GetListaMessaggi())
            testi.append(messaggi.GetMessaggio(id).testo + "@"
                         + QString::number(messaggi.GetMessaggio(id).riga));
        return testi;
    }
    // Compares the path only, so a query string does not matter, and keeps the order in which the
    // requests arrived.
    QList<LoopbackServer::Request> Richieste(const QString &percorso) const
    {
        QList<LoopbackServer::Request> trovate;
        for (const auto &richiesta : tls.server.requests())
            if (richiesta.url.path() == percorso)
                trovate.append(richiesta);
        return trovate;
    }
    // A batch reply with one entry, g2, matched to the local row through batch:id. The code
    // decides whether the entry counts as accepted, and the etag is the one the row should take
    // over in that case.
    QString Risposta(int idRiga, const char *codice, const QString &etag)
    {
        return QString("<feed><updated>T9</updated><entry gd:etag=\"%3\"><id>g2</id>"
                       "<batch:id>%1</batch:id><batch:status code=\"%2\" reason=\"r\"/>"
                       "<gd:name><gd:familyName>Bianchi</gd:familyName>"
                       "<gd:givenName>Sara</gd:givenName></gd:name></entry></feed>")
            .arg(QString::number(idRiga), codice, etag);
    }
    // Returns the current index of a row, which shifts when rows are added; -1 stays when the
    // search sets nothing.
    int RigaDi(const QString &cognome)
    {
        int indice = -1;
        r.Righe().TrovaRiga(CD_NAME_FAMILYNAME, cognome, indice);
        return indice;
    }

    cloudtest::ServerTls tls;
    cloudtest::DialoghiMessaggi dialoghi;
    MsgMgr messaggi;
    DialoghiCommit commit;
    contactstest::Rubrica r;
};

TEST_F(Sincronizzazione, download_merges_both_feeds_and_is_one_undo_step)
{
    auto manager = Manager();
    Scarica(*manager);
    QStringList cognomi;
    for (int i = 0; i < r.Righe().Count(); ++i)
        cognomi.append(r.Righe().At(i).CampoDatiGetString(CD_NAME_FAMILYNAME));
    // The local rows keep their place and the downloaded ones follow, sorted by family name.
    EXPECT_EQ(cognomi, QStringList({"Locale1", "Locale2", "Bianchi", "Neri", "Verdi"}));
    // Row 4 is Verdi, the contact whose membership points to gr1.
    EXPECT_EQ(r.Righe().At(4).CampoDatiGetString(CD_JOIN_CONTACTS_GROUPS), "Clienti");
    EXPECT_EQ(r.Impostazione("lastUpdateDate"), "2026-01-02T10:00:00Z");
    EXPECT_EQ(manager->AccountEmail(), kAccount);
    // Shows that the token from the sign-in is carried by the feed request.
    EXPECT_EQ(Richieste(kContatti).at(0).headers.value("authorization"), "Bearer tokA");

    // One undo has to take back rows, groups and settings together. If the settings stayed, the
    // ids would remain registered and the next merge would start from contacts that are no longer
    // in the table.
    ASSERT_TRUE(r.documento.GetStoriaUndo()->Annulla());
    EXPECT_EQ(r.Righe().Count(), 2);
    EXPECT_EQ(r.Gruppi().Count(), 0);
    EXPECT_EQ(r.Impostazione("lastUpdateDate"), "");
    EXPECT_EQ(r.Impostazione("RegisteredIds"), "");
}

TEST_F(Sincronizzazione, send_goes_through_the_commit_dialog_and_updates_the_etag)
{
    auto manager = Manager();
    Scarica(*manager);
    r.Righe().CampoDatiSet(RigaDi("Bianchi"), CD_NAME_FIRSTNAME, "Sara");
    // Changed as well, so only the dialog's choice can keep Neri out of the request.
    r.Righe().CampoDatiSet(RigaDi("Neri"), CD_NAME_FIRSTNAME, "Escluso");
    // The reply addresses the row by this id, not by its index.
    const int idRiga = r.Righe().At(RigaDi("Bianchi")).id;
    // Answers for Bianchi alone, though three entries are sent; the send still ends with the
    // success message.
    tls.Risposta(kContatti + "/batch", Risposta(idRiga, "200", "e2").toUtf8());
    commit.escluso = "Neri";

    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    manager->StartSend();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finito.size() == 1; }, 10000));
    // One question covers the whole send, not one for each row.
    EXPECT_EQ(commit.chiesto, 1);
    const auto inviati = Richieste(kContatti + "/batch");
    ASSERT_EQ(inviati.size(), 1);
    EXPECT_EQ(inviati.at(0).headers.value("authorization"), "Bearer tokA");
    // The two local rows are new, Bianchi changed; Neri was left out.
    EXPECT_EQ(contactstest::ContaEntry(QString::fromUtf8(inviati.at(0).body)), 3);
    EXPECT_FALSE(inviati.at(0).body.contains("Escluso"));
    EXPECT_TRUE(
        inviati.at(0).body.contains(QString("<batch:id>%1</batch:id>").arg(idRiga).toUtf8()));
    // The download left e1 here; the new etag comes from the accepted entry of the reply.
    EXPECT_EQ(r.Righe().At(RigaDi("Bianchi")).CampoDatiGetString(CD_GOOGLE_ETAG), "e2");
    EXPECT_EQ(Messaggi(), QStringList({"Contacts sent successfully.@-1"}));
}

TEST_F(Sincronizzazione, send_signs_in_after_the_dialog_and_goes_on_by_itself)
{
    auto manager = Manager(false);
    // A reply without entries is enough to complete the send.
    tls.Risposta(kContatti + "/batch", "<feed><updated>T</updated></feed>");
    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    manager->StartSend();
    // The dialog and the sign-in page are both reached inside StartSend, before any event loop
    // runs.
    EXPECT_EQ(commit.chiesto, 1);
    ASSERT_EQ(commit.caricati.size(), 1);
    ASSERT_NE(commit.login, nullptr);
    // The state has to be returned unchanged in the redirect, as OAuth uses it to match an answer
    // with its request.
    const QString state = QUrlQuery(commit.caricati.at(0)).queryItemValue("state");
    // Stands in for the browser arriving at the redirect address. From here the code is exchanged
    // for a token and the pending send continues without another StartSend.
    commit.login->urlChanged(QUrl("http://127.0.0.1:9/callback?code=4/T&state=" + state));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finito.size() == 1; }, 10000));
    // Still 1: the choice made before the sign-in is kept and not asked for again.
    EXPECT_EQ(commit.chiesto, 1);
    ASSERT_EQ(Richieste(kContatti + "/batch").size(), 1);
    EXPECT_EQ(Richieste(kContatti + "/batch").at(0).headers.value("authorization"), "Bearer tokA");
}

TEST_F(Sincronizzazione, refused_entry_is_reported_on_its_row)
{
    auto manager = Manager();
    Scarica(*manager);
    r.Righe().CampoDatiSet(RigaDi("Bianchi"), CD_NAME_FIRSTNAME, "Sara");
    // The entry carries e2 together with code 412, so the last check can tell whether a refused
    // entry was applied all the same.
    tls.Risposta(kContatti + "/batch",
                 Risposta(r.Righe().At(RigaDi("Bianchi")).id, "412", "e2").toUtf8());
    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    manager->StartSend(false);
    // A refused entry still ends in Finished; only the closing message tells the difference.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finito.size() == 1; }, 10000));
    // Bianchi is at index 2, after the two local rows, so the first text ends in "@2". The summary
    // follows, tied to no row.
    EXPECT_EQ(
        Messaggi(),
        QStringList({QString("It is not uptodate. Run a Download before any other operation.@%1")
                         .arg(RigaDi("Bianchi")),
                     "Contacts sent with errors.@-1"}));
    EXPECT_EQ(r.Righe().At(RigaDi("Bianchi")).CampoDatiGetString(CD_GOOGLE_ETAG), "e1");
}

TEST_F(Sincronizzazione, cancelled_dialog_or_null_answerer_sends_nothing)
{
    auto manager = Manager();
    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    commit.accetta = false;
    // The dialog is asked and refuses, which accounts for the only call counted below.
    manager->StartSend();
    IDialoghiCloud::Set(nullptr);
    // With no answerer set, the send gives up just as a refusal would.
    manager->StartSend();
    // Gives a request that should not exist the time to reach the server.
    QTest::qWait(100);
    EXPECT_EQ(commit.chiesto, 1);
    EXPECT_TRUE(finito.isEmpty());
    EXPECT_TRUE(Richieste(kContatti + "/batch").isEmpty());
    // Giving up must release the manager, or it would refuse the next operation.
    EXPECT_FALSE(manager->IsOccupato());
}

TEST_F(Sincronizzazione, failed_reply_ends_the_operation_and_a_later_send_works)
{
    auto manager = Manager();
    // Status 500 with an empty body: the operation fails as a whole, unlike a refused entry inside
    // a readable reply.
    tls.Risposta(kContatti + "/batch", QByteArray(), 500);
    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    manager->StartSend(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoghi.critici.isEmpty(); }, 10000));
    EXPECT_EQ(dialoghi.critici, QStringList({"The server sent an empty reply."}));
    // Finished is kept for completed operations; a failure shows only through the message and
    // IsOccupato.
    EXPECT_TRUE(finito.isEmpty());
    EXPECT_FALSE(manager->IsOccupato());

    tls.Risposta(kContatti + "/batch", "<feed><updated>T</updated></feed>");
    manager->StartSend(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finito.size() == 1; }, 10000));
    // The second send collected its rows again: both local contacts went out.
    const auto inviati = Richieste(kContatti + "/batch");
    // Counts the failed request too, so the one that worked is at index 1.
    ASSERT_EQ(inviati.size(), 2);
    EXPECT_EQ(contactstest::ContaEntry(QString::fromUtf8(inviati.at(1).body)), 2);
}

TEST_F(Sincronizzazione, failed_download_completes_nothing_and_a_second_operation_waits_its_turn)
{
    auto manager = Manager();
    // Only the groups request fails; the contacts feed keeps its good answer.
    tls.Risposta(kGruppi, QByteArray(), 404);
    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    manager->StartDownload();
    // Started while the download is still running, so it is refused at once with a message: the
    // count is 1 before any reply has been handled.
    manager->StartSend(false);
    EXPECT_EQ(dialoghi.critici.size(), 1);
    // The second message comes from the failed groups request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialoghi.critici.size() == 2; }, 10000));
    EXPECT_EQ(dialoghi.critici.at(1), "The server sent an empty reply.");
    // Leaves time for the contacts answer, which must not complete the download or bring rows in.
    QTest::qWait(200);
    EXPECT_TRUE(finito.isEmpty());
    EXPECT_FALSE(manager->IsOccupato());
    // Only the two local rows are there.
    EXPECT_EQ(r.Righe().Count(), 2);
}

TEST_F(Sincronizzazione, delete_all_removes_the_local_rows_in_one_undo_step)
{
    auto manager = Manager();
    Scarica(*manager);
    tls.Risposta(kGruppi + "/batch", "<feed/>");
    // Deletions have no row left to point to, so the batch ids are counted from Delete_0 instead
    // of using row ids.
    tls.Risposta(
        kContatti + "/batch",
        "<feed><updated>T</updated>"
        "<entry><id>g1</id><batch:id>Delete_0</batch:id><batch:status code=\"200\"/></entry>"
        "<entry><id>g2</id><batch:id>Delete_1</batch:id><batch:status code=\"200\"/></entry>"
        "<entry><id>g3</id><batch:id>Delete_2</batch:id><batch:status code=\"200\"/></entry>"
        "</feed>");
    QSignalSpy finito(manager.get(), &GContacts_TabManager::Finished);
    manager->DeleteAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finito.size() == 1; }, 10000));
    // The table engine leaves an emptied table one empty row.
    ASSERT_EQ(r.Righe().Count(), 1);
    EXPECT_TRUE(r.Righe().At(0).IsVuota());
    EXPECT_EQ(Richieste(kGruppi + "/batch").size(), 1);
    const auto inviati = Richieste(kContatti + "/batch");
    ASSERT_EQ(inviati.size(), 1);
    // Only the three contacts known to Google are sent; the two local rows are just removed.
    EXPECT_EQ(contactstest::ContaEntry(QString::fromUtf8(inviati.at(0).body)), 3);
    // Each id was confirmed with code 200, so none stays registered.
    EXPECT_TRUE(manager->GetParser().RegisteredIds().isEmpty());

    // Undo of the reply's step, then of the removal, brings the rows back.
    ASSERT_TRUE(r.documento.GetStoriaUndo()->Annulla());
    ASSERT_TRUE(r.documento.GetStoriaUndo()->Annulla());
    // The two local rows and the three downloaded ones.
    EXPECT_EQ(r.Righe().Count(), 5);
}

// The self-test's manager, without a parent widget: the configured test
// account signs in at once with the default refresh token and no page; any
// other account waits for an operation to sign in.
TEST_F(Sincronizzazione, the_test_account_signs_in_at_construction_with_the_default_token)
{
    // The manager signs in while it is being constructed, before a test could set a configuration
    // on it, so the trust has to come from the process-wide default.
    const QSslConfiguration prima = QSslConfiguration::defaultConfiguration();
    QSslConfiguration::setDefaultConfiguration(tls.fidato);
    // Puts the default back on every way out, including a failed ASSERT, so later tests do not
    // inherit the trust.
    const auto ripristina = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(prima); });
    // Starts from the current values, so the loopback addresses and the refresh token stay in
    // force.
    ImpostazioniGoogle valori = ImpostazioniGoogle::Correnti();
    valori.testAccount = kAccount;
    ImpostazioniGoogle::Imposta(valori);
    // Counts the token requests since the fixture was built, so both managers below add to the
    // same total.
    const auto token = [this] {
        int n = 0;
        for (const auto &richiesta : tls.server.requests())
            if (richiesta.url.path() == QLatin1String("/o/oauth2/token"))
                ++n;
        return n;
    };
    {
        // Another account: no token request may leave within 300 ms of construction.
        GContacts_TabManager altro(r.contatti, r.gruppi, QStringLiteral("other@example.com"));
        QTest::qWait(300);
        EXPECT_EQ(token(), 0);
        EXPECT_FALSE(altro.GetConnections().hasAccessToken());
    }
    GContacts_TabManager prova(r.contatti, r.gruppi, kAccount);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prova.GetConnections().hasAccessToken(); }, 10000));
    // The first manager added none, so the single request belongs to this one.
    ASSERT_EQ(token(), 1);
    // Reads the last request received, which at this point is the token request.
    const QUrlQuery corpo(QString::fromUtf8(tls.server.requests().last().body));
    EXPECT_EQ(corpo.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    EXPECT_EQ(corpo.queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refR"));
    EXPECT_TRUE(commit.caricati.isEmpty());
}

} // namespace
