/*
 * Checks that ParametriVisteXML stores the views of a table as an XML element marked with the
 * table id and can put them back later. The fixture builds a document with two tables and a root
 * element that the parameter object and the test share, so what a save writes can be counted from
 * the root.
 */
#include "base/document/parametrivistexml.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void AggiungiCampo(KDTabDati &tabella, const char *nome, int ncd)
{
    tabella.AggiungiCampo(TipoColonna(S(nome), ncd, TipoDefCampo(TipoDefCampo::TESTO)));
}

class ParametriVisteXMLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        radice = doc.createElement(S("viste"));
        doc.appendChild(radice);
        parametri.LeggiXml(radice);
        documento.AggiungiDataUnit(prima);
        documento.AggiungiDataUnit(seconda);
        AggiungiCampo(*prima, "Account", 100);
        AggiungiCampo(*seconda, "Date", 200);
    }

    QDomDocument doc;
    QDomElement radice;
    ParametriVisteXML parametri;
    KorCartella documento;
    // The initialisers take the address of documento, so it has to stay declared above the tables.
    KDTabDati *prima = new KDTabDati(&documento, 20000);
    KDTabDati *seconda = new KDTabDati(&documento, 20001);
};

TEST_F(ParametriVisteXMLTest, saved_views_are_applied_back_per_table)
{
    parametri.SalvaDaTabella(prima);
    parametri.SalvaDaTabella(seconda);
    const ListaViste salvata = prima->GetListaViste();
    // The stored node is shared: the caller's document holds the elements.
    EXPECT_EQ(radice.elementsByTagName(S("ParametriVisteXML")).count(), 2);

    AggiungiCampo(*prima, "Extra", 101);
    // Makes sure the added field really changed the views; otherwise the comparison after
    // ApplicaAllaTabella would pass even if that call did nothing.
    ASSERT_NE(prima->GetListaViste(), salvata);
    parametri.ApplicaAllaTabella(prima);
    EXPECT_EQ(prima->GetListaViste(), salvata);
}

TEST_F(ParametriVisteXMLTest, saving_a_table_again_replaces_its_element)
{
    parametri.SalvaDaTabella(prima);
    AggiungiCampo(*prima, "Extra", 101);
    parametri.SalvaDaTabella(prima);
    EXPECT_EQ(radice.elementsByTagName(S("ParametriVisteXML")).count(), 1);
    EXPECT_EQ(parametri.TrovaNodoTabella(20000).attribute(S("tabId")), S("20000"));
    EXPECT_TRUE(parametri.TrovaNodoTabella(20001).isNull());
}

TEST_F(ParametriVisteXMLTest, unknown_table_or_missing_storage_changes_nothing)
{
    // The views before the calls, not to be confused with the table member prima.
    const ListaViste prima_ = seconda->GetListaViste();
    parametri.ApplicaAllaTabella(seconda);
    parametri.ApplicaAllaTabella(nullptr);
    parametri.SalvaDaTabella(nullptr);
    EXPECT_EQ(seconda->GetListaViste(), prima_);

    // This object never got a node through LeggiXml, so the save has nowhere to write and leaves
    // no element behind.
    ParametriVisteXML vuoto;
    vuoto.SalvaDaTabella(prima);
    EXPECT_TRUE(vuoto.TrovaNodoTabella(20000).isNull());
    EXPECT_TRUE(vuoto.ScriviXml().isNull());
}

TEST_F(ParametriVisteXMLTest, elements_are_found_one_level_down_too)
{
    parametri.SalvaDaTabella(prima);
    QDomDocument esterno;
    QDomElement contenitore = esterno.createElement(S("contenitore"));
    esterno.appendChild(contenitore);
    // A node belongs to its own QDomDocument, hence the import; true copies the children too. The
    // table element now lies below "viste" inside contenitore, not directly under the node that is
    // read.
    contenitore.appendChild(esterno.importNode(radice, true));

    ParametriVisteXML letto;
    letto.LeggiXml(contenitore);
    EXPECT_FALSE(letto.TrovaNodoTabella(20000).isNull());
    letto.Inizializza();
    EXPECT_TRUE(letto.node.isNull());
    EXPECT_TRUE(letto.TrovaNodoTabella(20000).isNull());
}

TEST(ParametriVisteXML, node_text_is_written_in_a_document_named_xml)
{
    QDomDocument doc;
    QDomElement elemento = doc.createElement(S("a"));
    elemento.setAttribute(S("tabId"), S("5"));
    elemento.appendChild(doc.createElement(S("b")));
    // The element was never appended to doc, yet the text is a whole document: a DOCTYPE line, one
    // space of indent per level and a closing line break.
    EXPECT_EQ(ParametriVisteXML::NodoToString(elemento),
              S("<!DOCTYPE xml>\n<a tabId=\"5\">\n <b/>\n</a>\n"));
}

} // namespace
