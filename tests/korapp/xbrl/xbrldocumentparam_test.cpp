/*
 * Checks how XbrlDocumentParam writes itself to XML and reads itself back. One object is filled
 * and written by ScriviXml, the element is placed in a second document, and LeggiXml fills another
 * object from there. That second object is then reused for a partial document, Inizializza and a
 * null node, so each later check depends on the values left by the steps before it.
 */
#include "korapp/xbrl/xbrldocumentparam.h"

#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

TEST(XbrlDocumentParam, RoundTripKeepsTheSixTextsAndLeavesTheSubdivision)
{
    XbrlDocumentParam scritto;
    scritto.schema_path = QStringLiteral("/tax/entry.xsd");
    scritto.schema_prefix = QStringLiteral("t");
    scritto.schema_namespace = QStringLiteral("http://example.com/t");
    scritto.schema2_path = QStringLiteral("http://127.0.0.1/second.xsd");
    scritto.schema2_prefix = QStringLiteral("s");
    scritto.schema2_namespace = QStringLiteral("http://example.com/s");
    scritto.csDescrizioneParametri = QStringLiteral("Load");
    scritto.subdivision.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;

    // The children are compared as an ordered list, so a renamed, added, dropped or moved child
    // fails here even if the reader would still cope with it.
    const QDomElement elemento = scritto.ScriviXml();
    EXPECT_EQ(elemento.tagName(), QStringLiteral("XbrlDocumentParam"));
    QStringList figli;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli.append(e.tagName());
    EXPECT_EQ(figli,
              (QStringList{QStringLiteral("schema_path"),
                           QStringLiteral("schema_prefix"),
                           QStringLiteral("schema_namespace"),
                           QStringLiteral("schema2_path"),
                           QStringLiteral("schema2_prefix"),
                           QStringLiteral("schema2_namespace"),
                           QStringLiteral("ParametriDlgCC_default")}));

    // Read back from a document holding the element below another one.
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("root"));
    doc.appendChild(radice);
    // A DOM node belongs to the document that created it, so the element is copied with importNode
    // before it is appended; true takes its children along.
    radice.appendChild(doc.importNode(elemento, true));
    XbrlDocumentParam letto;
    // Set to a value other than the written SuddivisioneSegmenti, so the check below can tell a
    // subdivision left alone from one that was read.
    letto.subdivision.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    letto.LeggiXml(radice);
    EXPECT_EQ(letto.schema_path, scritto.schema_path);
    EXPECT_EQ(letto.schema_prefix, scritto.schema_prefix);
    EXPECT_EQ(letto.schema_namespace, scritto.schema_namespace);
    EXPECT_EQ(letto.schema2_path, scritto.schema2_path);
    EXPECT_EQ(letto.schema2_prefix, scritto.schema2_prefix);
    EXPECT_EQ(letto.schema2_namespace, scritto.schema2_namespace);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Load"));
    EXPECT_EQ(letto.subdivision.tipoSuddivisione, CreaListaSerie_Parametri::SuddivisionePeriodi);

    // A missing child keeps the previous value; Inizializza keeps the texts.
    QDomDocument parziale;
    parziale.setContent(QStringLiteral("<XbrlDocumentParam><schema_path>/other.xsd</schema_path>"
                                       "</XbrlDocumentParam>"));
    // Here the node passed is the XbrlDocumentParam element itself, while the first read got its
    // parent; the reader accepts both.
    letto.LeggiXml(parziale.documentElement());
    EXPECT_EQ(letto.schema_path, QStringLiteral("/other.xsd"));
    EXPECT_EQ(letto.schema2_path, scritto.schema2_path);
    letto.Inizializza();
    EXPECT_EQ(letto.schema_path, QStringLiteral("/other.xsd"));
    // A null node is valid input and changes nothing.
    letto.LeggiXml(QDomNode());
    EXPECT_EQ(letto.schema_path, QStringLiteral("/other.xsd"));
}

} // namespace
