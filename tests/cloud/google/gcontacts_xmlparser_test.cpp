/*
 * Runs the contacts parser directly on hand-written feeds, without network or sign-in, and checks
 * the tables, the registered ids and the parse error signal. The first tests read whole feeds: a
 * first download, a merge with local edits, and feeds that are rejected. The next ones go the
 * other way, collecting changed rows and building batch feeds from them, and the last ones apply
 * batch replies to the rows. Most tests have their own document, and some build a second parser on
 * the same tables to show that the registered ids are stored in the document and not just in the
 * parser.
 */
#include "cloud/google/gcontacts_xmlparser.h"

#include "cloud/google/gcontactstext.h"
#include "cloud/google/rigaconverter.h"
#include "system/langmodule.h"
#include "tests/base/services/modulolinguaprova.h"
#include "tests/cloud/google/contactstestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RigaConverter;
using contactstest::ContaEntry;
using contactstest::Entry;
using contactstest::Feed;
using contactstest::Rubrica;

namespace {

const QString kAccount = QStringLiteral("anna@example.com");

// One column of the table from top to bottom, so a single comparison checks both values and row
// order.
QStringList Colonna(const RigaList &righe, int ncd)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i)
        testi.append(righe.At(i).CampoDatiGetString(ncd));
    return testi;
}

// Flattens sigParseError into "text@row": the first argument is the text and the second the row
// index, -1 when there is no row.
QStringList Messaggi(const QSignalSpy &spia)
{
    QStringList testi;
    for (const QList<QVariant> &argomenti : spia)
        testi.append(argomenti.at(0).toString() + "@" + argomenti.at(1).toString());
    return testi;
}

TEST(GContactsXmlParser, first_download_appends_sorted_rows_after_the_local_ones)
{
    Rubrica r;
    // Zeta before Alfa shows that the rows already present are not sorted again.
    r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Zeta"}});
    r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Alfa"}});
    // Built without an account, so the parser takes it from the feed's id, as checked below.
    GContacts_XmlParser parser(r.contatti, r.gruppi, QString());
    parser.ReadContactsFeed(Feed(kAccount,
                                 "2026-01-02T10:00:00Z",
                                 {Entry("g1", "e1", "Verdi", "Ugo"),
                                  Entry("g2", "e2", "Bianchi", "Sara"),
                                  Entry("g3", "e3", "Bianchi", "Anna")}));
    EXPECT_EQ(Colonna(r.Righe(), CD_NAME_FAMILYNAME),
              QStringList({"Zeta", "Alfa", "Bianchi", "Bianchi", "Verdi"}));
    // The two Bianchi rows are ordered by first name, Anna before Sara, although the feed has them
    // the other way round.
    EXPECT_EQ(Colonna(r.Righe(), CD_NAME_FIRSTNAME), QStringList({"", "", "Anna", "Sara", "Ugo"}));
    EXPECT_EQ(parser.Account(), kAccount);
    EXPECT_EQ(parser.LastUpdate(), "2026-01-02T10:00:00Z");
    EXPECT_EQ(parser.RegisteredIds().size(), 3);

    // The registered list lives in the document's settings and comes back.
    GContacts_XmlParser riletto(r.contatti, r.gruppi, kAccount);
    EXPECT_EQ(riletto.RegisteredIds(), parser.RegisteredIds());
    EXPECT_TRUE(r.Impostazione("RegisteredIds").startsWith("<feed>"));
}

TEST(GContactsXmlParser, merge_updates_deletes_adds_and_keeps_conflicts)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    // The family names are already in order, so row i is the i-th entry and the indexes used for
    // the local edits hold.
    parser.ReadContactsFeed(Feed(kAccount,
                                 "T1",
                                 {Entry("solo", "e1", "Aaa"),
                                  Entry("via", "e1", "Bbb"),
                                  Entry("c1", "e1", "Ccc", "Uno"),
                                  Entry("c2", "e1", "Ddd", "Due"),
                                  Entry("arch", "e1", "Eee"),
                                  Entry("locale", "e1", "Fff")}));
    ASSERT_EQ(r.Righe().Count(), 6);
    // Local edits: both conflicts in the first name, an archived row, and a
    // change Google repeats to the letter.
    r.Righe().CampoDatiSet(2, CD_NAME_FIRSTNAME, "UnoLocale");
    r.Righe().CampoDatiSet(3, CD_NAME_FIRSTNAME, "DueLocale");
    r.Righe().CampoDatiSet(4, CD_BASE_ARCHIVED_DATE, "20260101");
    r.Righe().CampoDatiSet(5, CD_NAME_FIRSTNAME, "Pari");

    QSignalSpy errori(&parser, &GContacts_XmlParser::sigParseError);
    // Compared with T1, every entry is changed, deleted or new. Only "locale" repeats the local
    // edit exactly, which is therefore no conflict.
    parser.ReadContactsFeed(Feed(kAccount,
                                 "T2",
                                 {Entry("solo", "e2", "Aaa", "Nuovo"),
                                  "<entry><id>via</id><gd:deleted/></entry>",
                                  Entry("c1", "e2", "Ccc", "UnoGoogle"),
                                  Entry("c2", "e2", "Ddd", "DueGoogle"),
                                  Entry("arch", "e2", "Eee", "Cambiato"),
                                  Entry("locale", "e2", "Fff", "Pari"),
                                  Entry("nuovo", "e1", "Ccc", "Zzz")}));
    EXPECT_EQ(errori.count(), 0);
    const RigaList &righe = r.Righe();
    // Six rows, two more for the conflicts and one for the new contact make nine. Row 7 shows no
    // first name because the archived contact did not take over Cambiato.
    EXPECT_EQ(
        Colonna(righe, CD_NAME_FIRSTNAME),
        QStringList(
            {"Nuovo", "", "UnoGoogle", "UnoLocale", "Zzz", "DueGoogle", "DueLocale", "", "Pari"}));
    // The new contact sits before the first row that does not sort before it.
    EXPECT_EQ(righe.At(4).CampoDatiGetString(CD_GOOGLE_ID), "nuovo");
    // Updated at Google only, and the equal change: linked to the new etag.
    EXPECT_EQ(righe.At(0).CampoDatiGetString(CD_GOOGLE_ETAG), "e2");
    EXPECT_EQ(righe.At(8).CampoDatiGetString(CD_GOOGLE_ETAG), "e2");
    // Deleted at Google: the row stays, unlinked and not synchronised.
    EXPECT_EQ(righe.At(1).CampoDatiGetString(CD_NAME_FAMILYNAME), "Bbb");
    EXPECT_EQ(righe.At(1).CampoDatiGetString(CD_GOOGLE_NOTSYNCRONIZED), "1");
    EXPECT_TRUE(righe.At(1).CampoDatiGetString(CD_GOOGLE_ID).isEmpty());
    EXPECT_TRUE(righe.At(1).CampoDatiGetString(CD_GOOGLE_SOURCE_XML).isEmpty());
    // Each conflict: Google's version linked, the local one below it marked
    // and unlinked; the second conflict lands at its own row.
    for (int i : {2, 5}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(righe.At(i).CampoDatiGetString(CD_GOOGLE_ETAG), "e2");
        EXPECT_EQ(righe.At(i).marcatore, 0);
        // The mark is on the local copy only, with Google's version left at 0.
        EXPECT_EQ(righe.At(i + 1).marcatore, 2);
        EXPECT_EQ(righe.At(i + 1).CampoDatiGetString(CD_GOOGLE_NOTSYNCRONIZED), "1");
        EXPECT_TRUE(righe.At(i + 1).CampoDatiGetString(CD_GOOGLE_ID).isEmpty());
    }
    // Archived: unchanged.
    EXPECT_EQ(righe.At(7).CampoDatiGetString(CD_NAME_FAMILYNAME), "Eee");
    EXPECT_EQ(righe.At(7).CampoDatiGetString(CD_GOOGLE_ETAG), "e1");
    EXPECT_TRUE(parser.RegisteredIds().contains("nuovo"));
    // A contact deleted at Google leaves the registered list although its row stays. If it stayed
    // registered, a missing row with that id could later look like a local deletion.
    EXPECT_FALSE(parser.RegisteredIds().contains("via"));
    EXPECT_EQ(parser.LastUpdate(), "T2");
}

TEST(GContactsXmlParser, feed_of_another_account_or_unparsable_changes_nothing)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    // A known value, so that a rejected feed moving the date forward would be noticed.
    parser.SetLastUpdate("T0");
    QSignalSpy errori(&parser, &GContacts_XmlParser::sigParseError);
    // Readable, but the feed's id names another account: the entry must not be added and T9 must
    // not be stored.
    parser.ReadContactsFeed(Feed("altro@example.com", "T9", {Entry("g1", "e1", "Rossi")}));
    // Cut off in the middle, so it fails as XML before any account can be compared.
    parser.ReadContactsFeed("<feed><id>");
    EXPECT_EQ(r.Righe().Count(), 0);
    EXPECT_EQ(parser.LastUpdate(), "T0");
    ASSERT_EQ(errori.count(), 2);
    EXPECT_EQ(errori.at(0).at(0).toString(), "Those contacts do not belong to the chosen user!");
    // The error concerns the whole feed, so no row is given.
    EXPECT_EQ(errori.at(1).at(1).toInt(), -1);
}

TEST(GContactsXmlParser, groups_feed_rebuilds_the_groups_and_a_broken_one_keeps_them)
{
    Rubrica r;
    // Not in the feed, so it has to disappear: the groups table is rebuilt and not merged.
    r.AggiungiGruppo("Vecchio", "old");
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    // The system group is named from its systemGroup id and not from its title, hence "My
    // contacts" without the prefix. Group g2 comes twice, and the later entry marked as deleted
    // takes the earlier one out again.
    parser.ReadGroupsFeed("<feed><id>x</id>"
                          "<entry><id>sys</id><title>System Group: My Contacts</title>"
                          "<gContact:systemGroup id=\"Contacts\"/></entry>"
                          "<entry><id>g1</id><title>Clienti</title></entry>"
                          "<entry><id>g2</id><title>Via</title></entry>"
                          "<entry><id>g2</id><title>Via</title><gd:deleted/></entry>"
                          "</feed>");
    EXPECT_EQ(Colonna(r.Gruppi(), CD_BASE_ROW_ID), QStringList({"My contacts", "Clienti"}));
    EXPECT_EQ(Colonna(r.Gruppi(), CD_GOOGLE_ID), QStringList({"sys", "g1"}));

    QSignalSpy errori(&parser, &GContacts_XmlParser::sigParseError);
    // The text is parsed before the table is touched; were the old groups cleared first, a broken
    // feed would lose them.
    parser.ReadGroupsFeed("<feed><entry>");
    EXPECT_EQ(errori.count(), 1);
    EXPECT_EQ(Colonna(r.Gruppi(), CD_BASE_ROW_ID), QStringList({"My contacts", "Clienti"}));
}

// The system groups take their names in the document's language, not the
// program's; a name without a translation stays English.
TEST(GContactsXmlParser, system_groups_are_named_in_the_document_language)
{
    QTemporaryDir cartella;
    // Only two of the four names used below are translated, so one feed covers both the translated
    // and the untranslated case.
    const LangModule *italiano = linguaprova::CaricaModuloLingua(
        cartella.path(),
        QStringLiteral("it_IT"),
        QStringLiteral("<context><name>GContactsText</name>"
                       "<message><source>My contacts</source>"
                       "<translation>I miei contatti</translation></message>"
                       "<message><source>Coworkers</source>"
                       "<translation>Colleghi</translation></message></context>\n"));
    ASSERT_NE(italiano, nullptr);
    Rubrica r;
    // The locale belongs to the document's own parameters, and it is set before the feed is read
    // because the names are written into the rows at that time.
    r.documento.GetParametri().SetLocale(QLocale(QStringLiteral("it_IT")));
    // Makes sure the document really uses this module; otherwise a wrong name below could come
    // from the setup.
    ASSERT_EQ(r.documento.GetLangModule(), italiano);
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    parser.ReadGroupsFeed("<feed><id>x</id>"
                          "<entry><id>s1</id><gContact:systemGroup id=\"Contacts\"/></entry>"
                          "<entry><id>s2</id><gContact:systemGroup id=\"Coworkers\"/></entry>"
                          "<entry><id>s3</id><gContact:systemGroup id=\"Family\"/></entry>"
                          "<entry><id>s4</id><gContact:systemGroup id=\"Other\"/></entry>"
                          "</feed>");
    // Family and Other have no translation in the module and stay as they are.
    EXPECT_EQ(Colonna(r.Gruppi(), CD_BASE_ROW_ID),
              QStringList({"I miei contatti", "Colleghi", "Family", "Other"}));
    EXPECT_STREQ(GContactsText(GContactsText::GROUP_FRIENDS).GetKey(), "GROUP_FRIENDS");
    // Message number 0 stands for no message and gives an empty text.
    EXPECT_TRUE(GContactsMsg(0).IsEmpty());
}

TEST(GContactsXmlParser, collected_changes_carry_their_operations)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    parser.ReadContactsFeed(Feed(kAccount,
                                 "T1",
                                 {Entry("invariato", "e1", "Aaa"),
                                  Entry("cambiato", "e1", "Bbb"),
                                  Entry("cancellato", "e1", "Ccc"),
                                  Entry("marcato", "e1", "Ddd")}));
    r.Righe().CampoDatiSet(1, CD_NAME_FIRSTNAME, "Nuovo");
    // Removes Ccc, so Ddd moves from index 3 to 2, which is the row marked on the next line.
    r.Righe().RemoveAt(2);
    r.Righe().CampoDatiSet(2, CD_GOOGLE_NOTSYNCRONIZED, "1");
    r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Senza id"}});
    // Has no Google id and is marked as not synchronised: there is nothing to send for it, and it
    // is missing from the result.
    r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Staccato"}, {CD_GOOGLE_NOTSYNCRONIZED, "1"}});
    // An empty row has no Google id either, but it must not be collected as a new contact.
    TipoRiga vuota;
    r.Righe().AppendRiga(vuota, true);

    // The changes come from comparing the rows with the registered entries: a registered id
    // without a row is a deletion, and a row that still equals its registered source is left out.
    const RigaList raccolte = parser.CollectChanges();
    QStringList viste;
    for (int i = 0; i < raccolte.Count(); ++i) {
        const TipoRiga &riga = raccolte.At(i);
        // Every collected row starts out selected, so a send without further choices takes them
        // all.
        EXPECT_EQ(riga.CampiSecondari().GetValore(ATTR_SELEZIONATA), "1");
        viste.append(riga.CampoDatiGetString(CD_NAME_FAMILYNAME) + ":"
                     + riga.CampiSecondari().GetValore(ATTR_OPERAZIONE));
    }
    // Deletions come first. The operation is 2 for the removed contact, 1 for the edited one, 3
    // for one with a Google id that was marked as not synchronised, and 0 for one without an id.
    EXPECT_EQ(viste, QStringList({"Ccc:2", "Bbb:1", "Ddd:3", "Senza id:0"}));
    // A deletion is numbered by a counter, which becomes Delete_0 in the feed, while an existing
    // row uses its own id so that the reply can find it again.
    EXPECT_EQ(IndiceBatch(raccolte.At(0)), 0);
    EXPECT_EQ(IndiceBatch(raccolte.At(1)), r.Righe().At(1).id);

    const QStringList feed = parser.BuildContactFeeds(raccolte);
    ASSERT_EQ(feed.size(), 1);
    EXPECT_EQ(ContaEntry(feed.at(0)), 4);
    EXPECT_TRUE(feed.at(0).contains("<batch:id>Delete_0</batch:id>"));
}

TEST(GContactsXmlParser, contact_feeds_hold_at_most_ninety_selected_entries)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    RigaList righe;
    // 181 is two full feeds and one entry more, so both the limit and the remainder are checked.
    for (int i = 0; i < 181; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(CD_NAME_FAMILYNAME, QString::number(i));
        riga.CampiSecondari().SetValore(ATTR_OPERAZIONE, "0");
        riga.CampiSecondari().SetValore(ATTR_SELEZIONATA, "1");
        // Set by hand because these rows are not in the table and were not collected by
        // CollectChanges.
        SetIndiceBatch(riga, i);
        righe.AppendRiga(riga, false);
    }
    QList<int> dimensioni;
    for (const QString &feed : parser.BuildContactFeeds(righe))
        dimensioni.append(ContaEntry(feed));
    EXPECT_EQ(dimensioni, QList<int>({90, 90, 1}));

    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).CampiSecondari().SetValore(ATTR_SELEZIONATA, QString());
    // With nothing selected the list itself is empty; no feed without entries is made.
    EXPECT_TRUE(parser.BuildContactFeeds(righe).isEmpty());
    EXPECT_TRUE(parser.BuildContactFeeds(RigaList()).isEmpty());
}

TEST(GContactsXmlParser, group_feeds_for_the_missing_groups)
{
    struct Caso
    {
        int nomi;
        QList<int> dimensioni;
    };
    // The number is how many groups are missing, just at the limit of one feed and just over it.
    for (const Caso &c : {Caso{90, {90}}, Caso{91, {90, 1}}}) {
        SCOPED_TRACE(c.nomi);
        Rubrica r;
        r.AggiungiGruppo("Esistente", "g-esiste");
        // Present in the table but without a Google id, so it counts as missing and has to be
        // sent.
        r.AggiungiGruppo("SenzaId", QString());
        GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
        RigaList righe;
        // For 90, the list holds Esistente, SenzaId and G1 to G89. Esistente has an id and drops
        // out, which leaves exactly 90 names to create.
        QStringList nomi({"Esistente", "SenzaId"});
        for (int i = 1; i < c.nomi; ++i)
            nomi.append(QString("G%1").arg(i));
        // Names repeat across rows and selection does not matter.
        for (int i = 0; i < nomi.size(); i += 2) {
            TipoRiga riga;
            // The first row reads "Esistente;SenzaId;;SenzaId" and the second "G1;G2;;SenzaId".
            // The empty name between the semicolons is skipped, and SenzaId is sent once however
            // often it appears.
            riga.CampoDatiSetString(CD_JOIN_CONTACTS_GROUPS,
                                    nomi.mid(i, 2).join(";") + ";;SenzaId");
            righe.AppendRiga(riga, false);
        }
        const QStringList feed = parser.BuildGroupFeeds(righe);
        QList<int> dimensioni;
        for (const QString &f : feed)
            dimensioni.append(ContaEntry(f));
        EXPECT_EQ(dimensioni, c.dimensioni);
        EXPECT_FALSE(feed.join("").contains(">Esistente<"));
        // The batch ids start at 0 and go on across the feeds: the last is 89 for 90 names, and 90
        // for 91 names, where it is the only entry of the second feed.
        EXPECT_TRUE(feed.last().contains(QString("<batch:id>%1</batch:id>").arg(c.nomi - 1)));
    }
}

TEST(GContactsXmlParser, group_delete_feeds_and_groups_reply)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    // Only the group created with code 201 gets a row; the one refused with 409 does not.
    parser.ReadGroupsBatchReply(
        "<feed><entry><id>n1</id><title>Nuovo</title><batch:status code=\"201\"/></entry>"
        "<entry><id>n2</id><title>Rifiutato</title><batch:status code=\"409\"/></entry></feed>");
    ASSERT_EQ(r.Gruppi().Count(), 1);
    EXPECT_EQ(r.Gruppi().At(0).CampoDatiGetString(CD_BASE_ROW_ID), "Nuovo");
    EXPECT_EQ(r.Gruppi().At(0).CampoDatiGetString(CD_GOOGLE_ID), "n1");

    // Without a Google id there is nothing to delete on the server, so the feed holds a single
    // entry.
    r.AggiungiGruppo("SoloLocale", QString());
    const QStringList feed = parser.BuildGroupDeleteFeeds();
    ASSERT_EQ(feed.size(), 1);
    EXPECT_EQ(ContaEntry(feed.at(0)), 1);
    EXPECT_TRUE(feed.at(0).contains("<batch:operation type=\"delete\"/>"));
}

TEST(GContactsXmlParser, contacts_reply_finds_rows_by_their_own_id)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    // The new rows get the ids 1 to 7, always one more than their index. That difference is what
    // lets the test tell an id from an index.
    for (int i = 0; i < 7; ++i)
        r.AggiungiContatto({{CD_NAME_FAMILYNAME, QString("R%1").arg(i + 1)}});
    ASSERT_EQ(r.Righe().At(6).id, 7);
    // Gets the last place and is removed below, so the reply will name a row that is gone.
    const int via = r.AggiungiContatto({{CD_NAME_FAMILYNAME, "Via"}});
    // Rows edited after the send: one inserted ahead, one removed.
    r.Righe().InserisciRiga(0, TipoRiga(), true);
    r.Righe().RemoveAt(r.Righe().Count() - 1);

    QSignalSpy errori(&parser, &GContacts_XmlParser::sigParseError);
    // Five entries for five cases: an accepted insert, a row no longer in the table, an outdated
    // etag, a server error with its reason, and an entry without a status, which adds no message.
    parser.ReadContactsBatchReply(
        QString("<feed><updated>T5</updated>"
                "<entry gd:etag=\"E7\"><id>g7</id><batch:id>7</batch:id>"
                "<batch:operation type=\"insert\"/><batch:status code=\"201\" reason=\"Created\"/>"
                "<gd:name><gd:familyName>R7</gd:familyName></gd:name></entry>"
                "<entry><id>gx</id><batch:id>%1</batch:id><batch:status code=\"201\"/></entry>"
                "<entry><id>g3</id><batch:id>3</batch:id><batch:status code=\"412\"/></entry>"
                "<entry><id>g4</id><batch:id>4</batch:id><batch:status code=\"500\" "
                "reason=\"Boom\"/></entry>"
                "<entry><id>g5</id><batch:id>5</batch:id></entry>"
                "</feed>")
            .arg(via));
    // Found through its id; looking up index 7 minus one, as before the insertion, would have
    // given R6.
    const TipoRiga &riga7 = r.Righe().At(7);
    EXPECT_EQ(riga7.CampoDatiGetString(CD_NAME_FAMILYNAME), "R7");
    EXPECT_EQ(riga7.CampoDatiGetString(CD_GOOGLE_ID), "g7");
    EXPECT_EQ(riga7.CampoDatiGetString(CD_GOOGLE_ETAG), "E7");
    // The date comes from the updated element of the whole reply, not from the entry.
    EXPECT_EQ(riga7.CampoDatiGetString(CD_GOOGLE_LAST_UPDATE), "T5");
    const QString sorgente = riga7.CampoDatiGetString(CD_GOOGLE_SOURCE_XML);
    EXPECT_TRUE(sorgente.startsWith("<entry"));
    // The batch elements belong to the exchange and not to the contact. If they were kept in the
    // stored source, it would differ from what a later download brings.
    EXPECT_FALSE(sorgente.contains("batch:"));
    // The row and the registered list must hold the same source, as later comparisons start from
    // it.
    EXPECT_EQ(parser.RegisteredIds().value("g7"), sorgente);
    // The messages give the current index and not the id. The row with id 3 was at index 2 and is
    // now at 3, so here the two numbers happen to be equal.
    EXPECT_EQ(Messaggi(errori),
              QStringList({"The row of this reply is no longer in the table: gx@-1",
                           "It is not uptodate. Run a Download before any other operation.@3",
                           "Response from server: Boom@4"}));
    // The refused entry carried the id g3, which must not reach the row.
    EXPECT_TRUE(r.Righe().At(3).CampoDatiGetString(CD_GOOGLE_ID).isEmpty());
}

TEST(GContactsXmlParser, deletion_replies_unregister_only_when_done)
{
    Rubrica r;
    GContacts_XmlParser parser(r.contatti, r.gruppi, kAccount);
    parser.ReadContactsFeed(
        Feed(kAccount,
             "T1",
             {Entry("ok", "e", "A"), Entry("sparito", "e", "B"), Entry("rifiuto", "e", "C")}));
    // Empties the table but leaves the registered list as it was, which is the state in which
    // deletion replies arrive.
    r.Righe().ClearRighe();
    QSignalSpy errori(&parser, &GContacts_XmlParser::sigParseError);
    parser.ReadContactsBatchReply(
        "<feed><updated>T2</updated>"
        "<entry><id>ok</id><batch:id>Delete_0</batch:id><batch:status code=\"200\"/></entry>"
        "<entry><id>sparito</id><batch:id>Delete_1</batch:id><batch:status code=\"404\"/></entry>"
        "<entry><id>rifiuto</id><batch:id>Delete_2</batch:id>"
        "<batch:status code=\"403\" reason=\"Forbidden\"/></entry></feed>");
    // Code 404 counts as done, since the contact is already gone at Google. The 403 entry stays
    // registered, so its deletion is still pending and can be collected again.
    EXPECT_EQ(parser.RegisteredIds().keys(), QStringList({"rifiuto"}));
    // Only the real refusal is reported, without a row because the contact has none any more.
    EXPECT_EQ(Messaggi(errori), QStringList({"Response from server: Forbidden@-1"}));
    // The stored list follows.
    GContacts_XmlParser riletto(r.contatti, r.gruppi, kAccount);
    // A new parser reads the list from the document, so the removals were stored and did not
    // change just the first parser's copy.
    EXPECT_EQ(riletto.RegisteredIds().keys(), QStringList({"rifiuto"}));
}

} // namespace
