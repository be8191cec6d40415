#include "base/table/parametridlgxml.h"

#include "system/contcampo.h"
#include "system/xmlserialiser.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The element alone, as a document of its own writes it.
QString Testo(const QDomElement &elemento)
{
    QDomDocument doc;
    doc.appendChild(doc.importNode(elemento, true));
    return doc.toString(1);
}

QDomElement Parse(const char *xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QByteArray(xml)));
    return doc.documentElement();
}

// A derived record as the other subsystems write them: its own keys, an
// embedded record under a role element, the base element last.
class RecordProva : public ParametriDlgXML
{
public:
    void Inizializza() override
    {
        ParametriDlgXML::Inizializza();
        colonne = 1;
        filtro.Inizializza();
    }
    void LeggiXml(const QDomNode &node) override
    {
        const QDomNode elemento = TrovaElementoRecord(node, S("RecordProva"));
        ParametriDlgXML::LeggiXml(elemento);
        XmlSerialiser::XmlToi(elemento, S("colonne"), colonne);
        filtro.LeggiXml(elemento.firstChildElement(S("filtro")));
    }
    QDomElement ScriviXml() const override
    {
        QDomDocument doc;
        QDomElement elemento = CreaElementoRecord(doc, S("RecordProva"));
        XmlSerialiser::liToXml(S("colonne"), colonne, elemento);
        QDomElement ruolo = doc.createElement(S("filtro"));
        ruolo.appendChild(doc.importNode(filtro.ScriviXml(), true));
        elemento.appendChild(ruolo);
        AggiungiElementoBase(elemento);
        return elemento;
    }

    int colonne = 1;
    ParametriDlgXML filtro;
};

TEST(ParametriDlgXML, fresh_record_writes_the_base_element_in_order)
{
    const ParametriDlgXML record;
    EXPECT_EQ(Testo(record.ScriviXml()),
              S("<ParametriDlgCC_default>\n"
                " <lastPage>0</lastPage>\n"
                " <csDescrizioneParametri/>\n"
                " <apriDialogoImpostazioni>1</apriDialogoImpostazioni>\n"
                " <soloLettura/>\n"
                " <visualizzaNelMenu>1</visualizzaNelMenu>\n"
                " <aggiungiAiPreferiti/>\n"
                "</ParametriDlgCC_default>\n"));
}

TEST(ParametriDlgXML, xml_round_trip_of_changed_values)
{
    ParametriDlgXML record;
    record.lastPage = 3;
    record.csDescrizioneParametri = S("Year & \"quarter\" <é>");
    record.apriDialogoImpostazioni = false;
    record.soloLettura = true;
    record.visualizzaNelMenu = false;
    record.aggiungiAiPreferiti = true;

    ParametriDlgXML letto;
    letto.LeggiXml(record.ScriviXml());
    EXPECT_EQ(letto.lastPage, 3);
    EXPECT_EQ(letto.csDescrizioneParametri, record.csDescrizioneParametri);
    EXPECT_FALSE(letto.apriDialogoImpostazioni);
    EXPECT_TRUE(letto.soloLettura);
    EXPECT_FALSE(letto.visualizzaNelMenu);
    EXPECT_TRUE(letto.aggiungiAiPreferiti);

    letto.Inizializza();
    EXPECT_EQ(Testo(letto.ScriviXml()), Testo(ParametriDlgXML().ScriviXml()));
}

TEST(ParametriDlgXML, reading_keys_directly_under_the_record_element)
{
    ParametriDlgXML record;
    record.csDescrizioneParametri = S("kept");
    record.LeggiXml(
        Parse("<Qualsiasi><lastPage>3</lastPage><soloLettura>0</soloLettura></Qualsiasi>"));
    EXPECT_EQ(record.lastPage, 3);
    // Any text counts as true, "0" too.
    EXPECT_TRUE(record.soloLettura);
    EXPECT_EQ(record.csDescrizioneParametri, S("kept"));
}

TEST(ParametriDlgXML, missing_keys_and_null_nodes_keep_values)
{
    ParametriDlgXML record;
    record.lastPage = 6;
    record.apriDialogoImpostazioni = false;
    record.LeggiXml(Parse("<Qualsiasi><altro>1</altro></Qualsiasi>"));
    record.LeggiXml(QDomNode());
    EXPECT_EQ(record.lastPage, 6);
    EXPECT_FALSE(record.apriDialogoImpostazioni);

    // An empty bool element reads false; an unreadable number reads 0.
    record.LeggiXml(Parse("<R><ParametriDlgCC_default><lastPage>x</lastPage>"
                          "<visualizzaNelMenu/></ParametriDlgCC_default></R>"));
    EXPECT_EQ(record.lastPage, 0);
    EXPECT_FALSE(record.visualizzaNelMenu);
}

TEST(ParametriDlgXML, xml_only_values_stay_out_of_the_field_container)
{
    ParametriDlgXML record;
    record.lastPage = 2;
    record.csDescrizioneParametri = S("text");
    record.soloLettura = true;
    ContCampo campi;
    record.ScriviInContCampo(campi, 0);
    EXPECT_EQ(campi.Count(), 1);
    EXPECT_EQ(campi.GetValore(1), S("2"));
}

TEST(ParametriDlgXML, derived_record_writes_own_keys_then_the_base_element)
{
    RecordProva record;
    record.colonne = 4;
    record.filtro.lastPage = 2;
    EXPECT_EQ(Testo(record.ScriviXml()),
              S("<RecordProva>\n"
                " <colonne>4</colonne>\n"
                " <filtro>\n"
                "  <ParametriDlgCC_default>\n"
                "   <lastPage>2</lastPage>\n"
                "   <csDescrizioneParametri/>\n"
                "   <apriDialogoImpostazioni>1</apriDialogoImpostazioni>\n"
                "   <soloLettura/>\n"
                "   <visualizzaNelMenu>1</visualizzaNelMenu>\n"
                "   <aggiungiAiPreferiti/>\n"
                "  </ParametriDlgCC_default>\n"
                " </filtro>\n"
                " <ParametriDlgCC_default>\n"
                "  <lastPage>0</lastPage>\n"
                "  <csDescrizioneParametri/>\n"
                "  <apriDialogoImpostazioni>1</apriDialogoImpostazioni>\n"
                "  <soloLettura/>\n"
                "  <visualizzaNelMenu>1</visualizzaNelMenu>\n"
                "  <aggiungiAiPreferiti/>\n"
                " </ParametriDlgCC_default>\n"
                "</RecordProva>\n"));
}

TEST(ParametriDlgXML, derived_record_round_trip_inside_a_parent_document)
{
    RecordProva record;
    record.lastPage = 1;
    record.soloLettura = true;
    record.colonne = 9;
    record.filtro.lastPage = 5;
    record.filtro.csDescrizioneParametri = S("inner");

    // Embedded in another document and read back from its text.
    QDomDocument contenitore;
    QDomElement radice = contenitore.createElement(S("parametri"));
    contenitore.appendChild(radice);
    radice.appendChild(contenitore.importNode(record.ScriviXml(), true));
    QDomDocument riletto;
    ASSERT_TRUE(riletto.setContent(XmlSerialiser::WriteDoc(contenitore)));

    RecordProva letto;
    letto.LeggiXml(riletto.documentElement());
    EXPECT_EQ(letto.lastPage, 1);
    EXPECT_TRUE(letto.soloLettura);
    EXPECT_EQ(letto.colonne, 9);
    EXPECT_EQ(letto.filtro.lastPage, 5);
    EXPECT_EQ(letto.filtro.csDescrizioneParametri, S("inner"));
    // The inner base element does not leak into the outer record.
    EXPECT_TRUE(letto.csDescrizioneParametri.isEmpty());
}

} // namespace
