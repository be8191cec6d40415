// The schema reader: concepts, role types, linkbase references and the text
// conversions, over small schemas written by the tests.
#include "korapp/xbrl/xbrlschema.h"

#include "tests/korapp/xbrl/xbrltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

// Builds a whole schema document around corpo, which goes in unescaped and so has to be
// well-formed XML itself. The prefisso is bound to the same address as targetNamespace, which is
// what gives the reader a prefix to build names like t:B. Prefixes such as xbrli or nonnum are not
// declared here; the tests use them only inside attribute values, where XML does not check them.
QByteArray Schema(const QByteArray &corpo, const QByteArray &prefisso = "t")
{
    return "<?xml version=\"1.0\"?>\n"
           "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
           " xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
           " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
           " xmlns:"
           + prefisso
           + "=\"http://example.com/t\""
             " targetNamespace=\"http://example.com/t\">\n"
           + corpo + "</xs:schema>\n";
}

TEST(XbrlSchemaConcepts, AttributesAndClassification)
{
    // The last three numbers are the enum values the reader must give. For balance and periodType,
    // 2 stands for missing or unknown text; for substitutionGroup a missing attribute gives 0 and
    // an unknown one 4.
    struct Caso
    {
        const char *elemento;
        int itemType;
        const char *classificazione;
        int balance;
        int periodType;
        int substitutionGroup;
    };
    // A missing type counts as 16, Monetary, but an unknown one becomes 64: other:monetaryItemType
    // fails although its local name is known, so the prefix takes part in the match. Text is
    // compared with its case, so DEBIT and Instant both end as 2. For the classification the
    // substitution group comes before the name ending, and the ending before the item type:
    // SegmentMember is an Axis with xbrldt:dimensionItem and a Member without it.
    const Caso casi[] = {
        {"<xs:element id=\"t_A\" name=\"A\"/>", 16, "Monetary", 2, 2, 0},
        {"<xs:element id=\"t_A\" name=\"A\" type=\"xbrli:monetaryItemType\" balance=\"debit\""
         " periodType=\"instant\" substitutionGroup=\"xbrli:item\"/>",
         16,
         "Monetary",
         0,
         0,
         0},
        {"<xs:element id=\"t_A\" name=\"A\" type=\"nonnum:textBlockItemType\" balance=\"credit\""
         " periodType=\"duration\"/>",
         47,
         "TextBlock",
         1,
         1,
         0},
        {"<xs:element id=\"t_A\" name=\"A\" type=\"xs:string\"/>", 64, "NOT SUPPORTED", 2, 2, 0},
        {"<xs:element id=\"t_A\" name=\"A\" type=\"xbrli:stringItemType\" balance=\"DEBIT\""
         " periodType=\"Instant\"/>",
         20,
         "String",
         2,
         2,
         0},
        {"<xs:element id=\"t_A\" name=\"SegmentMember\" type=\"nonnum:domainItemType\""
         " substitutionGroup=\"xbrldt:dimensionItem\"/>",
         46,
         "Axis",
         2,
         2,
         2},
        {"<xs:element id=\"t_A\" name=\"SegmentMember\" type=\"nonnum:domainItemType\"/>",
         46,
         "Member",
         2,
         2,
         0},
        {"<xs:element id=\"t_A\" name=\"ProductDomain\"/>", 16, "Domain", 2, 2, 0},
        {"<xs:element id=\"t_A\" name=\"StatementLineItems\"/>", 16, "LineItems", 2, 2, 0},
        {"<xs:element id=\"t_A\" name=\"SegmentsDomain\" "
         "substitutionGroup=\"xbrldt:hypercubeItem\"/>",
         16,
         "Table",
         2,
         2,
         3},
        {"<xs:element id=\"t_A\" name=\"A\" substitutionGroup=\"my:group\""
         " type=\"other:monetaryItemType\"/>",
         64,
         "NOT SUPPORTED",
         2,
         2,
         4},
    };
    for (const Caso &c : casi) {
        const XbrlSchema schema(QStringLiteral("/tax/s.xsd"), Schema(c.elemento));
        const QList<XbrlConcept> concetti = schema.GetElements();
        // The check has to stop the test here, because first() must not be called on an empty
        // list.
        ASSERT_EQ(concetti.size(), 1) << c.elemento;
        const XbrlConcept &k = concetti.first();
        EXPECT_EQ(k.itemType, c.itemType) << c.elemento;
        EXPECT_EQ(k.classification, QLatin1String(c.classificazione)) << c.elemento;
        EXPECT_EQ(int(k.balance), c.balance) << c.elemento;
        EXPECT_EQ(int(k.periodType), c.periodType) << c.elemento;
        EXPECT_EQ(int(k.substitutionGroup), c.substitutionGroup) << c.elemento;
        // Unknown types and groups are ordinary values for the reader, so even the NOT SUPPORTED
        // cases leave no message.
        EXPECT_TRUE(schema.GetMessages().isEmpty()) << c.elemento;
    }
}

TEST(XbrlSchemaConcepts, IdsPrefixesAndFlags)
{
    // Of the three elements, the one without an id is dropped. The one nested in a complexType is
    // kept, so depth does not matter, and it follows t_B in document order.
    const XbrlSchema schema(
        QStringLiteral("/tax/s.xsd"),
        Schema("<xs:element name=\"NoId\"/>\n"
               "<xs:element id=\"t_B\" name=\"B\" abstract=\"true\" nillable=\"TRUE\"/>\n"
               "<xs:complexType><xs:sequence><xs:element id=\"t_Local\" name=\"Local\"/>"
               "</xs:sequence></xs:complexType>\n"));
    const QList<XbrlConcept> concetti = schema.GetElements();
    ASSERT_EQ(concetti.size(), 2);
    // The prefixed name joins the target namespace's prefix and the name with a colon; the id
    // keeps its underscore form, t_B.
    EXPECT_EQ(concetti[0].prefixedName, QStringLiteral("t:B"));
    EXPECT_TRUE(concetti[0].abstract);
    // Only the lower-case true of abstract counts; TRUE in nillable reads as false.
    EXPECT_FALSE(concetti[0].nillable);
    EXPECT_EQ(concetti[1].id, QStringLiteral("t_Local"));
    EXPECT_EQ(schema.GetPrefix(QStringLiteral("http://example.com/t")), QStringLiteral("t"));
    EXPECT_EQ(schema.GetPrefix(QString()), QString());
    EXPECT_EQ(schema.GetTargetNamespace(), QStringLiteral("http://example.com/t"));

    // Without a prefix for the target namespace the prefixed names stay empty.
    const XbrlSchema senza(QStringLiteral("/tax/d.xsd"),
                           "<schema xmlns=\"http://www.w3.org/2001/XMLSchema\""
                           " targetNamespace=\"http://example.com/d\">"
                           "<element id=\"d_A\" name=\"A\"/></schema>");
    // The concept is still read when the schema elements carry no prefix of their own: they are
    // recognised through the default namespace, and only prefixedName suffers.
    ASSERT_EQ(senza.GetElements().size(), 1);
    EXPECT_TRUE(senza.GetElements().first().prefixedName.isEmpty());
}

TEST(XbrlSchemaTexts, Conversions)
{
    // The item type numbers are positions that other code may hold as plain ints, so both lookups
    // here pin the number itself and not just a round trip. The prefix is part of the text looked
    // up.
    EXPECT_EQ(XbrlItemTypeFromText(QStringLiteral("xbrli:decimalItemType")), 0);
    EXPECT_EQ(XbrlItemTypeFromText(
                  QStringLiteral("us-types:fundingImprovementAndRehabilitationPlanItemType")),
              63);
    // 64 is the number that unknown types receive, and both text functions turn it into the same
    // words.
    EXPECT_EQ(XbrlItemTypeToText(64), QStringLiteral("NOT SUPPORTED"));
    EXPECT_EQ(XbrlItemTypeShortName(16), QStringLiteral("Monetary"));
    EXPECT_EQ(XbrlItemTypeShortName(25), QStringLiteral("QName"));
    EXPECT_EQ(XbrlItemTypeShortName(64), QStringLiteral("NOT SUPPORTED"));
    // The round trip shows what happens to a near miss: Credit with a capital is not credit, so it
    // falls to the unspecified value and comes back as NOT SPECIFIED.
    EXPECT_EQ(XbrlBalanceToText(XbrlBalanceFromText(QStringLiteral("Credit"))),
              QStringLiteral("NOT SPECIFIED"));
    EXPECT_EQ(XbrlPeriodTypeToText(XbrlPeriodTypeFromText(QStringLiteral("duration"))),
              QStringLiteral("duration"));
    EXPECT_EQ(XbrlSubstitutionGroupToText(
                  XbrlSubstitutionGroupFromText(QStringLiteral("xbrldt:hypercubeItem"))),
              QStringLiteral("xbrldt:hypercubeItem"));
    // An unknown group keeps a value of its own instead of falling back to xbrli:item, as a
    // missing attribute does.
    EXPECT_EQ(XbrlSubstitutionGroupToText(XbrlSubstitutionGroupFromText(QStringLiteral("x"))),
              QStringLiteral("NOT SUPPORTED"));
}

class XbrlSchemaLinks : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so each one starts with an empty folder
    // and the files of one test cannot reach the next.
    xbrltest::Cartella cartella{QStringLiteral("xbrlschema")};
};

TEST_F(XbrlSchemaLinks, LinkbaseRefsRoleTypesAndArcQueries)
{
    // The linkbase files have to be on disk before the schema is built, since the reader finds
    // them through their paths. This one holds a single label, counted below.
    cartella.Scrivi(QStringLiteral("a-lab.xml"),
                    "<link:linkbase xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
                    " xmlns:xlink=\"http://www.w3.org/1999/xlink\"><link:labelLink>"
                    "<link:label xlink:label=\"x\" xml:lang=\"en\">X</link:label>"
                    "</link:labelLink></link:linkbase>");
    // Two calculation links with one arc each, but only the BS role is declared by a roleRef. That
    // difference drives the arc queries at the end.
    cartella.Scrivi(QStringLiteral("a-cal.xml"),
                    "<link:linkbase xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
                    " xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                    "<link:roleRef roleURI=\"http://x/role/BS\"/>"
                    "<link:calculationLink xlink:role=\"http://x/role/BS\">"
                    "<link:calculationArc xlink:from=\"a\" xlink:to=\"b\"/></link:calculationLink>"
                    "<link:calculationLink xlink:role=\"http://x/role/IS\">"
                    "<link:calculationArc xlink:from=\"c\" xlink:to=\"d\"/></link:calculationLink>"
                    "</link:linkbase>");
    const QString ruolo = QStringLiteral("http://www.xbrl.org/2003/role/");
    // The text mixes references that count with two that do not: before.xml stands outside
    // appinfo, and ignored.xml has no role to say which kind of linkbase it is. BS and BS2 differ
    // in id and roleURI but share the definition Same.
    const QByteArray schemaTesto =
        Schema("<link:linkbaseRef xlink:href=\"before.xml\" xlink:role=\"" + ruolo.toUtf8()
               + "labelLinkbaseRef\"/>\n"
                 "<xs:annotation><xs:appinfo>\n"
                 "<link:roleType id=\"BS\" "
                 "roleURI=\"http://x/role/BS\"><link:definition>Same</link:definition>"
                 "<link:usedOn>link:calculationLink</"
                 "link:usedOn><link:usedOn>link:presentationLink</link:usedOn>"
                 "</link:roleType>\n"
                 "<link:roleType id=\"BS2\" "
                 "roleURI=\"http://x/role/BS2\"><link:definition>Same</link:definition>"
                 "</link:roleType>\n"
                 "<link:linkbaseRef xlink:href=\"a-lab.xml\" xlink:role=\""
               + ruolo.toUtf8()
               + "labelLinkbaseRef\"/>\n"
                 "<link:linkbaseRef xlink:href=\"a-cal.xml\" xlink:role=\""
               + ruolo.toUtf8()
               + "calculationLinkbaseRef\"/>\n"
                 "<link:linkbaseRef xlink:href=\"ignored.xml\"/>\n"
                 "</xs:appinfo></xs:annotation>\n");
    const QString percorso = cartella.Scrivi(QStringLiteral("s.xsd"), schemaTesto);
    // The text is passed in directly, yet the path still matters: a-lab.xml and a-cal.xml are
    // resolved against the folder of s.xsd.
    const XbrlSchema schema(percorso, schemaTesto);

    ASSERT_EQ(schema.GetLinkbases().size(), 1);
    const XbrlLinkbases linkbases = schema.GetLinkbases().first();
    EXPECT_EQ(linkbases.baseDir, cartella.Percorso() + QLatin1Char('/'));
    ASSERT_EQ(linkbases.labelLinks.size(), 1); // the one before appinfo is not seen
    EXPECT_EQ(linkbases.labelLinks.first().GetPath(),
              cartella.Percorso(QStringLiteral("a-lab.xml")));
    // The one label comes from a-lab.xml, so the file was opened and parsed and not merely listed.
    EXPECT_EQ(schema.GetLabels().size(), 1);

    // Equal definitions: the later role type wins.
    const QMap<QString, RoleType> ruoli = schema.GetRoleTypes();
    // The map ends with one entry for two role types because they share a definition; the
    // different roleURI values do not keep them apart.
    ASSERT_EQ(ruoli.size(), 1);
    EXPECT_EQ(ruoli.first().id, QStringLiteral("BS2"));

    // An empty role means no filter, so the arcs of both links come back: a to b and c to d.
    EXPECT_EQ(schema.GetCalculationArcs(QString()).size(), 2);
    EXPECT_EQ(schema.GetCalculationArcs(QStringLiteral("http://x/role/BS")).size(), 1);
    // IS has arcs but no roleRef declares it.
    EXPECT_TRUE(schema.GetCalculationArcs(QStringLiteral("http://x/role/IS")).isEmpty());
    // Neither before.xml nor ignored.xml was written to the folder, and their absence causes no
    // message.
    EXPECT_TRUE(schema.GetMessages().isEmpty());
}

TEST_F(XbrlSchemaLinks, BaseDirectories)
{
    // A local folder keeps its closing slash while a web address loses it. Code that joins a file
    // name to the result has to allow for both forms.
    EXPECT_EQ(XbrlSchema::BaseDir(QStringLiteral("C:/tax/s.xsd")), QStringLiteral("C:/tax/"));
    EXPECT_EQ(XbrlSchema::BaseDir(QStringLiteral("http://h/tax/s.xsd")),
              QStringLiteral("http://h/tax"));
    EXPECT_EQ(XbrlSchema::BaseDir(QString()), QString());

    // A label reference in C:/tax/s.xsd names C:/tax/a-lab.xml.
    const XbrlSchema schema(
        QStringLiteral("C:/tax/s.xsd"),
        Schema("<xs:annotation><xs:appinfo><link:linkbaseRef xlink:href=\"a-lab.xml\""
               " xlink:role=\"http://www.xbrl.org/2003/role/labelLinkbaseRef\"/>"
               "</xs:appinfo></xs:annotation>"));
    // value(0) gives a default object when the list is empty, so a missing linkbase fails this
    // check instead of reading past the end.
    ASSERT_EQ(schema.GetLinkbases().value(0).labelLinks.size(), 1);
    EXPECT_EQ(schema.GetLinkbases().first().labelLinks.first().GetPath(),
              QStringLiteral("C:/tax/a-lab.xml"));
    // The test writes no such file. The reference is kept with its resolved path all the same, and
    // the failed read is reported with that path in brackets at the front.
    ASSERT_FALSE(schema.GetMessages().isEmpty());
    EXPECT_TRUE(
        schema.GetMessages().first().messaggio.startsWith(QStringLiteral("[C:/tax/a-lab.xml] ")));
}

TEST(XbrlSchemaBadInput, TruncatedAndDoctype)
{
    const QByteArray intero = Schema("<xs:element id=\"t_A\" name=\"A\"/>\n"
                                     "<xs:element id=\"t_B\" name=\"B\"/>\n"
                                     "<xs:element id=\"t_C\" name=\"C\"/>\n");
    // The cut falls ten bytes before t_C, inside the tag of the third element, so the text ends in
    // <xs:el. A and B are complete by then.
    const QByteArray troncato = intero.left(intero.indexOf("t_C") - 10);
    const XbrlSchema schema(QStringLiteral("/tax/s.xsd"), troncato);
    // Concepts read before the break are kept; an XML error does not empty the list.
    EXPECT_EQ(schema.GetElements().size(), 2);
    const QList<InfoMessaggio> messaggi = schema.GetMessages();
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_TRUE(
        messaggi.first().messaggio.startsWith(QStringLiteral("[XbrlSchema::ReadElements] ")));
    // The message has -1 as its riga, not the place in the text where reading stopped.
    EXPECT_EQ(messaggi.first().riga, -1);
    EXPECT_EQ(messaggi.first().tipo, 1);

    // Both attributes depend on entities, one defined inside the document and one pointing to a
    // file. If &n; were expanded, the element would have the id Expanded and count as a concept;
    // the test wants no concept and a message instead.
    const XbrlSchema dtd(QStringLiteral("/tax/e.xsd"),
                         "<?xml version=\"1.0\"?>\n"
                         "<!DOCTYPE xs:schema [<!ENTITY n \"Expanded\">"
                         "<!ENTITY ext SYSTEM \"file:///etc/hostname\">]>\n"
                         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                         "<xs:element id=\"&n;\" name=\"&ext;\"/></xs:schema>");
    EXPECT_TRUE(dtd.GetElements().isEmpty());
    EXPECT_FALSE(dtd.GetMessages().isEmpty());

    // Empty input is not an error, unlike truncated input: nothing is read and nothing is
    // reported.
    const XbrlSchema vuoto(QStringLiteral("/tax/v.xsd"), QByteArray());
    EXPECT_TRUE(vuoto.GetMessages().isEmpty());
    EXPECT_TRUE(vuoto.GetLinkbases().isEmpty());
}

} // namespace
