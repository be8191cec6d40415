// The linkbase readers over small linkbases written by the tests.
#include "korapp/xbrl/xbrllinks.h"

#include "tests/korapp/xbrl/xbrltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

// Declares only the link and xlink prefixes; a test that uses another prefix has to declare it in
// its own body.
QByteArray Linkbase(const QByteArray &corpo)
{
    return "<?xml version=\"1.0\"?>\n"
           "<link:linkbase xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
           " xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
           + corpo + "</link:linkbase>\n";
}

// Keeps just the texts, in the order they were reported, so tests can compare whole lists and
// notice an extra message as well as a missing one.
QStringList Testi(const QList<InfoMessaggio> &messaggi)
{
    QStringList testi;
    for (const InfoMessaggio &m : messaggi)
        testi.append(m.messaggio);
    return testi;
}

// GoogleTest builds a new fixture object for each test, so each one writes through its own
// Cartella.
class Links : public ::testing::Test
{
protected:
    xbrltest::Cartella cartella{QStringLiteral("xbrllinks")};
};

TEST_F(Links, CalculationArcsResolveTheirLocatorsWithinTheirOwnRole)
{
    // The file holds the awkward cases together: in BS the label Cash stands on two locators, one
    // href has no "#", and one arc starts from a label that does not exist. IS reuses the label
    // Assets for another element and points to Cash, which it does not define itself.
    const QString file = cartella.Scrivi(
        QStringLiteral("c-cal.xml"),
        Linkbase(
            "<link:roleRef roleURI=\"http://x/role/BS\" xlink:href=\"s.xsd#BS\"/>\n"
            "<link:calculationLink xlink:type=\"extended\" xlink:role=\"http://x/role/BS\">\n"
            " <link:loc xlink:type=\"locator\" xlink:href=\"s.xsd#t_Assets\" "
            "xlink:label=\"Assets\"/>\n"
            " <link:loc xlink:type=\"locator\" xlink:href=\"s.xsd#t_Cash\" xlink:label=\"Cash\"/>\n"
            " <link:loc xlink:type=\"locator\" xlink:href=\"other.xsd#t_Cash2\" "
            "xlink:label=\"Cash\"/>\n"
            " <link:loc xlink:type=\"locator\" xlink:href=\"nohash.xsd\" xlink:label=\"Bare\"/>\n"
            " <link:calculationArc xlink:type=\"arc\" xlink:from=\"Assets\" xlink:to=\"Cash\""
            " order=\"2\" weight=\"1.0\"/>\n"
            " <link:calculationArc xlink:from=\"Nobody\" xlink:to=\"Bare\" order=\"3\" "
            "weight=\"-1\"/>\n"
            "</link:calculationLink>\n"
            "<link:calculationLink xlink:type=\"extended\" xlink:role=\"http://x/role/IS\">\n"
            " <link:loc xlink:href=\"s.xsd#t_Income\" xlink:label=\"Assets\"/>\n"
            " <link:calculationArc xlink:from=\"Assets\" xlink:to=\"Cash\" order=\"1\" "
            "weight=\"1\"/>\n"
            "</link:calculationLink>\n"));

    const CalculationLink link(file);
    // The roles come from the roleRef elements, not from the links: IS has a calculationLink with
    // an arc but no roleRef, and is not listed.
    EXPECT_EQ(link.GetRoleURIs(), QStringList{QStringLiteral("http://x/role/BS")});
    const QList<CalculationArc> arcs = link.GetArcs();
    ASSERT_EQ(arcs.size(), 3);

    // The first of two matching to-locators is taken, the second reported.
    EXPECT_EQ(arcs[0].fromLocator.fragment, QStringLiteral("t_Assets"));
    ASSERT_EQ(arcs[0].toLocators.size(), 1);
    EXPECT_EQ(arcs[0].toLocators[0].fragment, QStringLiteral("t_Cash"));
    EXPECT_EQ(arcs[0].order, QStringLiteral("2"));
    EXPECT_EQ(arcs[0].weight, QStringLiteral("1.0"));
    // The whole list is compared, so the repeated locator must be the only message. The unknown
    // label Nobody, and the label Cash missing from IS, leave their arcs unresolved without being
    // reported.
    EXPECT_EQ(Testi(link.GetMessages()),
              QStringList{QStringLiteral(
                  "[CalculationLink::ResolveLocators] Locator: Cash role: http://x/role/BS"
                  " href other.xsd#t_Cash2 already added.")});

    // An unknown from label keeps the arc with an empty from-locator; a
    // locator without "#" has no file and no fragment.
    EXPECT_EQ(arcs[1].fromLocator, Locator());
    ASSERT_EQ(arcs[1].toLocators.size(), 1);
    EXPECT_TRUE(arcs[1].toLocators[0].file.isEmpty());
    EXPECT_TRUE(arcs[1].toLocators[0].fragment.isEmpty());

    // The locator with the same label in the other link is that link's only.
    EXPECT_EQ(arcs[2].fromLocator.fragment, QStringLiteral("t_Income"));
    // Cash exists in BS only. Finding it from here would mean that locators were looked up across
    // roles.
    EXPECT_TRUE(arcs[2].toLocators.isEmpty());

    EXPECT_EQ(link.GetArcs(QStringLiteral("http://x/role/IS")).size(), 1);
    // An empty role means no filter: the two arcs of BS and the one of IS.
    EXPECT_EQ(link.GetArcs(QString()).size(), 3);
    // The lookup by label and role follows the same rule as the arcs: of the two locators called
    // Cash the first wins.
    EXPECT_EQ(link.FindLocator(QStringLiteral("Cash"), QStringLiteral("http://x/role/BS")).href,
              QStringLiteral("s.xsd#t_Cash"));
}

TEST_F(Links, DefinitionArcroleNames)
{
    struct Caso
    {
        const char *arcrole;
        const char *nome;
        bool dimensionale;
    };
    // The name is shortened only when something follows the dimension prefix: ".../arcrole/all"
    // gives "all". The bare prefix would shorten to nothing, so it comes back whole, yet still
    // counts as a dimension arcrole. Other arcroles and the empty one come back unchanged and do
    // not count.
    const Caso casi[] = {
        {"http://xbrl.org/int/dim/arcrole/all", "all", true},
        {"http://xbrl.org/int/dim/arcrole/dimension-domain", "dimension-domain", true},
        {"http://xbrl.org/int/dim/arcrole/", "http://xbrl.org/int/dim/arcrole/", true},
        {"http://www.xbrl.org/2003/arcrole/general-special",
         "http://www.xbrl.org/2003/arcrole/general-special",
         false},
        {"", "", false},
    };
    for (const Caso &c : casi) {
        DefinitionArc arc;
        arc.arcrole = QLatin1String(c.arcrole);
        // The arcrole is streamed into the failure text, since otherwise the loop would not show
        // which case failed.
        EXPECT_EQ(arc.GetArcroleName(), QLatin1String(c.nome)) << c.arcrole;
        EXPECT_EQ(arc.IsDimensionArcrole(), c.dimensionale) << c.arcrole;
    }
}

TEST_F(Links, DefinitionLinkReadsTheDimensionAttributes)
{
    // The xbrldt prefix is declared on the arc itself, after the attributes that use it. XML
    // allows this, as a namespace declaration holds for its whole element whatever the order of
    // the attributes.
    const QString file = cartella.Scrivi(
        QStringLiteral("d-def.xml"),
        Linkbase("<link:definitionLink xlink:role=\"http://x/role/D\">\n"
                 " <link:loc xlink:href=\"s.xsd#t_Line\" xlink:label=\"L\"/>\n"
                 " <link:loc xlink:href=\"s.xsd#t_Table\" xlink:label=\"T\"/>\n"
                 " <link:definitionArc xlink:arcrole=\"http://xbrl.org/int/dim/arcrole/all\""
                 " xlink:from=\"L\" xlink:to=\"T\" order=\"1\" xbrldt:closed=\"true\""
                 " xbrldt:contextElement=\"segment\" xbrldt:usable=\"false\""
                 " xmlns:xbrldt=\"http://xbrl.org/2005/xbrldt\"/>\n"
                 "</link:definitionLink>\n"));
    const QList<DefinitionArc> arcs = DefinitionLink(file).GetArcs();
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_EQ(arcs[0].GetArcroleName(), QStringLiteral("all"));
    // The attributes are kept as the text found in the file, so "true" and "false" are compared as
    // strings.
    EXPECT_EQ(arcs[0].closed, QStringLiteral("true"));
    EXPECT_EQ(arcs[0].usable, QStringLiteral("false"));
    EXPECT_EQ(arcs[0].contextElement, QStringLiteral("segment"));
    // The arc element has no role of its own; the value is that of the definitionLink around it.
    EXPECT_EQ(arcs[0].role, QStringLiteral("http://x/role/D"));
    // value(0) gives a default locator when the list is empty, so an unresolved arc fails the
    // comparison and does not read past the end.
    EXPECT_EQ(arcs[0].toLocators.value(0).fragment, QStringLiteral("t_Table"));
}

TEST_F(Links, LabelLinkTakesTheLaterLocatorOfALabelWhateverItsRole)
{
    // Two links of different roles both define the label C, and the only arc stands in the second.
    // The second label resource, C_lbl2, is not the target of any arc, and its role is not a known
    // one.
    const QString file = cartella.Scrivi(
        QStringLiteral("l-lab.xml"),
        Linkbase("<link:labelLink xlink:role=\"http://www.xbrl.org/2003/role/link\">\n"
                 " <link:loc xlink:href=\"s.xsd#t_First\" xlink:label=\"C\"/>\n"
                 "</link:labelLink>\n"
                 "<link:labelLink xlink:role=\"http://other/role\">\n"
                 " <link:loc xlink:href=\"s.xsd#t_Second\" xlink:label=\"C\"/>\n"
                 " <link:label xlink:label=\"C_lbl\" id=\"lbl1\" xml:lang=\"de\""
                 " xlink:role=\"http://www.xbrl.org/2003/role/totalLabel\">Total</link:label>\n"
                 " <link:label xlink:label=\"C_lbl2\" xml:lang=\"en\""
                 " xlink:role=\"http://unknown/role\">Plain</link:label>\n"
                 " <link:labelArc xlink:from=\"C\" xlink:to=\"C_lbl\"/>\n"
                 "</link:labelLink>\n"));
    const LabelLink link(file);
    const QList<LabelArc> arcs = link.GetLabelArcs();
    ASSERT_EQ(arcs.size(), 1);
    // The later locator is the one that counts here, where CalculationLink keeps the first of two
    // with the same label in a role.
    EXPECT_EQ(arcs[0].fromLocator.fragment, QStringLiteral("t_Second"));
    const QList<LabelResource> labels = link.GetLabels();
    // Labels are collected on their own, not through the arcs, so C_lbl2 is listed although
    // nothing points to it.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0].id, QStringLiteral("lbl1"));
    EXPECT_EQ(labels[0].lang, QStringLiteral("de"));
    EXPECT_EQ(labels[0].text, QStringLiteral("Total"));
    EXPECT_EQ(labels[0].role, XbrlLabelRole_TotalLabel);
    // An unknown role is not an error: the label is kept and treated as a standard label.
    EXPECT_EQ(labels[1].role, XbrlLabelRole_Label);
    // The repeated locator label passes without a message.
    EXPECT_TRUE(link.GetMessages().isEmpty());
}

TEST_F(Links, BrokenInputBecomesTaggedMessagesAndKeepsWhatWasRead)
{
    // A missing file: a file message first, the readers find no document.
    const QString mancante = cartella.Percorso(QStringLiteral("missing-pre.xml"));
    const PresentationLink vuoto(mancante);
    const QStringList testi = Testi(vuoto.GetMessages());
    // Must stop the test when it fails, because first() on an empty list is not allowed.
    ASSERT_FALSE(testi.isEmpty());
    // The message starts with the path in brackets, where the reader messages further down start
    // with the name of the reader.
    EXPECT_TRUE(testi.first().startsWith(QStringLiteral("[") + mancante + QStringLiteral("] ")));
    EXPECT_TRUE(vuoto.GetArcs().isEmpty());
    EXPECT_TRUE(vuoto.GetLocators().isEmpty());
    EXPECT_TRUE(LabelLink(mancante).GetLabels().isEmpty());

    // A truncated file keeps the records before the break.
    const QString troncato = cartella.Scrivi(
        QStringLiteral("p-pre.xml"),
        Linkbase("<link:presentationLink xlink:role=\"http://x/role/P\">\n"
                 " <link:loc xlink:href=\"s.xsd#t_A\" xlink:label=\"A\"/>\n"
                 " <link:loc xlink:href=\"s.xsd#t_B\" xlink:label=\"B\"/>\n"
                 " <link:presentationArc xlink:from=\"A\" xlink:to=\"B\" order=\"1\""
                 " preferredLabel=\"http://www.xbrl.org/2003/role/terseLabel\"/>\n")
            .left(330));
    // The cut is made on the complete document, root included. The root start and the link take
    // 181 bytes and the two locators 52 each, which makes 285, so byte 330 falls inside the arc's
    // start tag: both locators are complete and the arc is not.
    const PresentationLink link(troncato);
    EXPECT_GE(link.GetLocators().size(), 1);
    const QStringList errori = Testi(link.GetMessages());
    // One break gives two messages, because locators and arcs are read by separate readers and
    // each of them meets it. The locator reader reports first.
    ASSERT_EQ(errori.size(), 2);
    EXPECT_TRUE(errori[0].startsWith(QStringLiteral("[PresentationLink::ReadChildLocators] ")));
    EXPECT_TRUE(
        errori[1].startsWith(QStringLiteral("[PresentationLink::ReadChildPresentationArcs] ")));

    // A label with a child element stops the label reader.
    const QString figlio = cartella.Scrivi(
        QStringLiteral("x-lab.xml"),
        Linkbase("<link:labelLink>\n"
                 " <link:label xlink:label=\"a\" xml:lang=\"en\">One</link:label>\n"
                 " <link:label xlink:label=\"b\" xml:lang=\"en\">T<b>wo</b></link:label>\n"
                 " <link:label xlink:label=\"c\" xml:lang=\"en\">Three</link:label>\n"
                 "</link:labelLink>\n"));
    const LabelLink etichette(figlio);
    // Label a is complete before the break. Label b has a child element, which ends the reading,
    // so c is missing as well although it is well formed.
    EXPECT_EQ(etichette.GetLabels().size(), 1);
    EXPECT_TRUE(Testi(etichette.GetMessages())
                    .value(0)
                    .startsWith(QStringLiteral("[LabelLink::ReadChildLabels] ")));
}

TEST_F(Links, ADocumentTypeDeclarationExpandsNothing)
{
    // The entities are used in both places a reader takes text from, an attribute (the href of the
    // locator) and the content of a label. One of them is defined in the document itself and the
    // other refers to a file.
    const QString file = cartella.Scrivi(
        QStringLiteral("e-ref.xml"),
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE link:linkbase [<!ENTITY secret SYSTEM \"file:///etc/passwd\">"
        "<!ENTITY word \"EXPANDED\">]>\n"
        "<link:linkbase xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
        " xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
        "<link:labelLink><link:loc xlink:href=\"s.xsd#&word;\" xlink:label=\"a\"/>\n"
        "<link:label xlink:label=\"a\">&secret;&word;</link:label></link:labelLink>\n"
        "</link:linkbase>\n");
    const LabelLink link(file);
    // Neither record may appear, not even with part of its text, so expanded entity text cannot
    // reach the results.
    EXPECT_TRUE(link.GetLabels().isEmpty());
    EXPECT_TRUE(link.GetLocators().isEmpty());
    // The refusal is visible to the caller: empty lists come with at least one message, which sets
    // them apart from a linkbase that is merely empty.
    EXPECT_FALSE(link.GetMessages().isEmpty());
    // The same file goes through a second kind of reader, to show that the behaviour is not
    // special to LabelLink.
    const ReferenceLink riferimenti(file);
    EXPECT_TRUE(riferimenti.GetLocators().isEmpty());
}

} // namespace
