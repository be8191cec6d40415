#include "cloud/google/rigaconverter.h"

#include "tests/cloud/google/contactstestsupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

using namespace RigaConverter;
using contactstest::Elemento;
using contactstest::Rel;

namespace {

QStringList Tag(const QDomElement &padre)
{
    QStringList tag;
    for (QDomElement e = padre.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tag.append(e.tagName());
    return tag;
}

TipoRiga Riga(std::initializer_list<std::pair<int, QString>> campi)
{
    TipoRiga riga;
    for (const auto &[ncd, testo] : campi)
        riga.CampoDatiSetString(ncd, testo);
    return riga;
}

TEST(RigaConverter, family_name_only_gives_the_template_entry)
{
    const RigaList gruppi;
    const QDomElement entry = RigaToEntry(Riga({{CD_NAME_FAMILYNAME, "Rossi"}}), gruppi, false);
    EXPECT_EQ(Tag(entry), QStringList({"category", "gd:name", "gd:structuredPostalAddress"}));
    EXPECT_EQ(entry.firstChildElement("category").attribute("term"),
              "http://schemas.google.com/contact/2008#contact");
    const QDomElement nome = entry.firstChildElement("gd:name");
    EXPECT_EQ(Tag(nome), QStringList({"gd:familyName"}));
    EXPECT_EQ(nome.text(), "Rossi");
    const QDomElement indirizzo = entry.firstChildElement("gd:structuredPostalAddress");
    EXPECT_FALSE(indirizzo.hasChildNodes());
    EXPECT_EQ(indirizzo.attribute("primary"), "true");
    EXPECT_EQ(indirizzo.attribute("rel"), Rel("home"));
}

TEST(RigaConverter, row_to_entry_and_back_keeps_the_synchronised_columns)
{
    RigaList gruppi;
    TipoRiga g;
    g.CampoDatiSetString(CD_BASE_ROW_ID, "Clienti");
    g.CampoDatiSetString(CD_GOOGLE_ID, "http://g/groups/1");
    gruppi.AppendRiga(g, true);

    struct Caso
    {
        int ncd;
        QString dentro;
        QString fuori; // the column's text after the round trip
        int altroNcd;  // where a value moved to, or 0
        QString altro;
    };
    const Caso casi[] = {
        {CD_NAME_PREFIX, "Dott.", "Dott.", 0, {}},
        {CD_NAME_FIRSTNAME, "Anna", "Anna", 0, {}},
        {CD_NAME_MIDDLENAME, "Maria", "Maria", 0, {}},
        {CD_NAME_FAMILYNAME, "Bianchi", "Bianchi", 0, {}},
        {CD_NAME_SUFFIX, "Jr", "Jr", 0, {}},
        {CD_NAME_NICKNAME, "Annie", "Annie", 0, {}},
        {CD_NAME_INITIALS, "A.M.B.", "A.M.B.", 0, {}},
        {CD_LETTER_START, "Cara Anna", "Cara Anna", 0, {}},
        {CD_BASE_ROW_ID, "AB1", "AB1", 0, {}},
        {CD_GROUPING_BELONGTO1, "Nord", "Nord", 0, {}},
        {CD_CONTACT_GENDER, "f", "f", 0, {}},
        {CD_CONTACT_PARTNER, "Luca", "Luca", 0, {}},
        {CD_CONTACT_PATERNITY, "Piero", "Piero", 0, {}},
        {CD_CONTACT_DATE_BIRTH, "19800517", "19800517", 0, {}},
        {CD_CONTACT_HOBBY, "Vela", "Vela", 0, {}},
        {CD_GENERAL_LANGUAGE, "it", "it", 0, {}},
        {CD_ORGANISATION_NAME, "Acme", "Acme", 0, {}},
        {CD_ORGANISATION_UNIT, "Vendite", "Vendite", 0, {}},
        {CD_ORGANISATION_TITLE, "Capo", "Capo", 0, {}},
        {CD_ORGANISATION_ROLE, "Agente", "Agente", 0, {}},
        {CD_BASE_NOTES, "Nota", "Nota", 0, {}},
        {CD_COMMUNICATION_PHONE_MAIN, "0101", "0101", 0, {}},
        {CD_COMMUNICATION_PHONE_HOME, " 0102 ;;0103", "0102;0103", 0, {}},
        {CD_COMMUNICATION_PHONE_WORK, "0104", "0104", 0, {}},
        {CD_COMMUNICATION_PHONE_MOBILE, "333", "333", 0, {}},
        {CD_COMMUNICATION_PHONE_OTHER, "0105;Casa al mare:0106", "0105;Casa al mare:0106", 0, {}},
        {CD_COMMUNICATION_FAX, "0107", "0107", 0, {}},
        {CD_COMMUNICATION_EMAIL_HOME,
         "a@casa.it;Privata:p@x.it",
         "a@casa.it",
         CD_COMMUNICATION_EMAIL_OTHER,
         "Privata:p@x.it;o@x.it"},
        {CD_COMMUNICATION_EMAIL_WORK, " b@lavoro.it ", "b@lavoro.it", 0, {}},
        {CD_COMMUNICATION_EMAIL_OTHER, "o@x.it", "Privata:p@x.it;o@x.it", 0, {}},
        {CD_COMMUNICATION_URL, "http://a.it;http://b.it", "http://a.it;http://b.it", 0, {}},
        {CD_COMMUNICATION_FACEBOOK, "fb/anna", "fb/anna", 0, {}},
        {CD_COMMUNICATION_TWITTER, "@anna", "@anna", 0, {}},
        {CD_ADDRESS_STREET, "Via Roma 1", "Via Roma 1", 0, {}},
        {CD_ADDRESS_EXTRA, "Centro", "Centro", 0, {}},
        {CD_ADDRESS_POBOX, "CP 5", "CP 5", 0, {}},
        {CD_ADDRESS_POSTALCODE, "6900", "6900", 0, {}},
        {CD_ADDRESS_LOCALITY, "Lugano", "Lugano", 0, {}},
        {CD_ADDRESS_REGION, "TI", "TI", 0, {}},
        {CD_ADDRESS_COUNTRY, "Svizzera", "Svizzera", 0, {}},
        {CD_ADDRESS_COUNTRY_CODE, "CH", "CH", 0, {}},
        {CD_JOIN_CONTACTS_GROUPS, "Clienti", "Clienti", 0, {}},
    };
    TipoRiga riga;
    for (const Caso &c : casi)
        riga.CampoDatiSetString(c.ncd, c.dentro);
    const QDomElement entry = RigaToEntry(riga, gruppi, false);
    const TipoRiga ritorno = EntryToRiga(entry, gruppi);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.ncd);
        EXPECT_EQ(ritorno.CampoDatiGetString(c.ncd), c.fuori);
        if (c.altroNcd) {
            EXPECT_EQ(ritorno.CampoDatiGetString(c.altroNcd), c.altro);
        }
    }
    // Every synchronised column took part; the stored entry is the one built.
    EXPECT_EQ(UsedIds().size(), 42);
    EXPECT_EQ(ritorno.CampoDatiGetString(CD_GOOGLE_SOURCE_XML), Serializza(entry));
}

TEST(RigaConverter, row_to_entry_cases)
{
    RigaList gruppi;
    TipoRiga g;
    g.CampoDatiSetString(CD_BASE_ROW_ID, "SenzaId");
    gruppi.AppendRiga(g, true);

    struct Caso
    {
        const char *nome;
        TipoRiga riga;
        const char *tag;
        int quanti;
        const char *attributo; // of the first such element, or null
        QString valore;
    };
    const Caso casi[] = {
        {"two e-mails with an empty part",
         Riga({{CD_COMMUNICATION_EMAIL_HOME, "a@x.it;;b@x.it"}}),
         "gd:email",
         2,
         "address",
         "a@x.it"},
        {"gender x writes none",
         Riga({{CD_CONTACT_GENDER, "x"}}),
         "gContact:gender",
         0,
         nullptr,
         {}},
        {"gender m", Riga({{CD_CONTACT_GENDER, "m"}}), "gContact:gender", 1, "value", "male"},
        {"group without a Google id",
         Riga({{CD_JOIN_CONTACTS_GROUPS, "SenzaId;Ignoto"}}),
         "gContact:groupMembershipInfo",
         0,
         nullptr,
         {}},
        {"street and locality",
         Riga({{CD_ADDRESS_STREET, "Via 1"}, {CD_ADDRESS_LOCALITY, "Roma"}}),
         "gd:formattedAddress",
         1,
         nullptr,
         "Via 1,,Roma"},
        {"country code alone",
         Riga({{CD_ADDRESS_COUNTRY_CODE, "IT"}}),
         "gd:country",
         1,
         "code",
         "IT"},
        {"labelled phone",
         Riga({{CD_COMMUNICATION_PHONE_WORK, "Ufficio:123"}}),
         "gd:phoneNumber",
         1,
         "label",
         "Ufficio"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QDomElement entry = RigaToEntry(c.riga, gruppi, false);
        const QDomNodeList trovati = entry.elementsByTagName(c.tag);
        ASSERT_EQ(trovati.count(), c.quanti);
        if (c.quanti == 0)
            continue;
        const QDomElement primo = trovati.at(0).toElement();
        EXPECT_EQ(c.attributo ? primo.attribute(c.attributo) : primo.text(), c.valore);
    }
}

TEST(RigaConverter, entry_to_row_cases)
{
    RigaList gruppi;
    const QString indirizzi = QStringLiteral(
        "<gd:structuredPostalAddress rel=\"%1\"><gd:city>Uno</gd:city></gd:structuredPostalAddress>"
        "<gd:structuredPostalAddress rel=\"%2\" primary=\"%3\"><gd:city>Due</gd:city>"
        "</gd:structuredPostalAddress>"
        "<gd:structuredPostalAddress "
        "rel=\"%4\"><gd:city>Tre</gd:city></gd:structuredPostalAddress>");
    struct Caso
    {
        const char *nome;
        QString figli;
        int ncd;
        QString atteso;
    };
    const Caso casi[] = {
        {"gender other", "<gContact:gender value=\"other\"/>", CD_CONTACT_GENDER, ""},
        {"gender female", "<gContact:gender value=\"female\"/>", CD_CONTACT_GENDER, "f"},
        {"primary address wins",
         indirizzi.arg(Rel("home"), Rel("work"), "true", Rel("home")),
         CD_ADDRESS_LOCALITY,
         "Due"},
        {"last home address",
         indirizzi.arg(Rel("home"), Rel("work"), "false", Rel("home")),
         CD_ADDRESS_LOCALITY,
         "Tre"},
        {"first address",
         indirizzi.arg(Rel("work"), Rel("work"), "false", Rel("other")),
         CD_ADDRESS_LOCALITY,
         "Uno"},
        {"unknown phone rel",
         QString("<gd:phoneNumber rel=\"%1\">555</gd:phoneNumber>").arg(Rel("pager")),
         CD_COMMUNICATION_PHONE_MAIN,
         "555"},
        {"nickname without a name",
         "<gContact:nickname>Bobo</gContact:nickname>",
         CD_NAME_NICKNAME,
         ""},
        {"nickname with a name",
         "<gd:name/><gContact:nickname>Bobo</gContact:nickname>",
         CD_NAME_NICKNAME,
         "Bobo"},
        {"own extended property after others",
         QString("<gd:extendedProperty "
                 "name=\"other.app\"><CD_ROW_ID>X</CD_ROW_ID></gd:extendedProperty>"
                 "<gd:extendedProperty name=\"%1\"><CD_ROW_ID>K7</CD_ROW_ID></gd:extendedProperty>")
             .arg(extendedPropertyName),
         CD_BASE_ROW_ID,
         "K7"},
        {"labelled e-mail",
         "<gd:email label=\"Club\" address=\"c@x.it\"/>",
         CD_COMMUNICATION_EMAIL_OTHER,
         "Club:c@x.it"},
        {"birthday", "<gContact:birthday when=\"1975-12-01\"/>", CD_CONTACT_DATE_BIRTH, "19751201"},
        {"birthday without a year",
         "<gContact:birthday when=\"--05-17\"/>",
         CD_CONTACT_DATE_BIRTH,
         ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QDomDocument doc;
        const TipoRiga riga =
            EntryToRiga(Elemento("<entry><id>i1</id>" + c.figli + "</entry>", doc), gruppi);
        EXPECT_EQ(riga.CampoDatiGetString(c.ncd), c.atteso);
    }
    const TipoRiga vuota = EntryToRiga(QDomElement(), gruppi);
    EXPECT_TRUE(vuota.campiDati.IsEmpty());
}

TEST(RigaConverter, stored_entry_elements_stay_and_year_less_birthday_is_kept)
{
    const RigaList gruppi;
    QDomDocument doc;
    const QDomElement memorizzata = Elemento(
        "<entry gd:etag=\"E1\"><id>i1</id><title>T</title><gContact:birthday when=\"--05-17\"/>"
        "<gd:im address=\"x\"/><gd:name><gd:familyName>Neri</gd:familyName></gd:name></entry>",
        doc);
    TipoRiga riga = EntryToRiga(memorizzata, gruppi);
    EXPECT_TRUE(ChangedIds(riga, gruppi).isEmpty());
    riga.CampoDatiSetString(CD_NAME_FIRSTNAME, "Ugo");
    EXPECT_EQ(ChangedIds(riga, gruppi), QList<int>({CD_NAME_FIRSTNAME}));

    const QDomElement entry = RigaToEntry(riga, gruppi, false);
    EXPECT_EQ(entry.attribute("gd:etag"), "E1");
    EXPECT_EQ(entry.firstChildElement("title").text(), "T");
    EXPECT_FALSE(entry.firstChildElement("gd:im").isNull());
    EXPECT_EQ(entry.firstChildElement("gContact:birthday").attribute("when"), "--05-17");
    // A date typed in replaces it.
    riga.CampoDatiSetString(CD_CONTACT_DATE_BIRTH, "19900517");
    EXPECT_EQ(
        RigaToEntry(riga, gruppi, false).firstChildElement("gContact:birthday").attribute("when"),
        "1990-05-17");
    // A full stored date cleared in the row is removed.
    riga.CampoDatiSetString(CD_CONTACT_DATE_BIRTH, QString());
    riga.CampoDatiSetString(CD_GOOGLE_SOURCE_XML,
                            "<entry><gContact:birthday when=\"1990-05-17\"/></entry>");
    EXPECT_TRUE(RigaToEntry(riga, gruppi, false).firstChildElement("gContact:birthday").isNull());
}

TEST(RigaConverter, batch_elements_by_operation)
{
    const RigaList gruppi;
    struct Caso
    {
        const char *operazione;
        QString batchId;
        QString tipo;
    };
    const Caso casi[] = {{"0", "12", "insert"},
                         {"1", "12", "update"},
                         {"2", "Delete_12", "delete"},
                         {"3", "Delete_12", "delete"},
                         {"9", "", ""}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.operazione);
        TipoRiga riga;
        riga.CampoDatiSetString(CD_NAME_FAMILYNAME, "Nuovo");
        riga.CampoDatiSetString(CD_GOOGLE_SOURCE_XML,
                                "<entry gd:etag=\"E\"><id>i</id><gd:name><gd:familyName>Vecchio"
                                "</gd:familyName></gd:name></entry>");
        riga.CampiSecondari().SetValore(ATTR_OPERAZIONE, c.operazione);
        SetIndiceBatch(riga, 12);
        const QDomElement entry = RigaToEntry(riga, gruppi, true);
        EXPECT_EQ(entry.firstChildElement("batch:id").text(), c.batchId);
        EXPECT_EQ(entry.firstChildElement("batch:operation").attribute("type"), c.tipo);
        const bool cancella = c.tipo == "delete";
        // A deletion sends the stored entry unchanged, with any etag.
        EXPECT_EQ(entry.attribute("gd:etag"), cancella ? "*" : "E");
        EXPECT_EQ(entry.firstChildElement("gd:name").text(), cancella ? "Vecchio" : "Nuovo");
    }
}

} // namespace
