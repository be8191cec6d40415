/*
 * Checks how the settings record of the VAT report gets its values: from its defaults, from
 * command parameters and from XML. Two helpers carry the tests: Flag packs the eight switches into
 * one list that a single assertion can compare, and RecordModificato supplies a record whose
 * switches are all the opposite of the defaults, so a reset or a lost value shows up. Command
 * parameters and XML both act as partial updates: what the input leaves out keeps its earlier
 * value.
 */
#include "korapp/contbase/report/riassuntoiva_parametri.h"

#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QMap>

#include <gtest/gtest.h>

#include <vector>

namespace {

using P = RiassuntoIva_Parametri;

// The eight flags in the order of the option letters A to H.
std::vector<bool> Flag(const P &p)
{
    // B is includiConti and C is includiCodici, while ScriviXml writes includiCodici before
    // includiConti. A reordering here would shift the expected lists of the option cases.
    return {p.includiMov,
            p.includiConti,
            p.includiCodici,
            p.includiPerc,
            p.gruppiUtente,
            p.singoloCodice,
            p.singoloGruppo,
            p.tieniGruppiVuoti};
}

// Every field away from its default.
P RecordModificato()
{
    // Through Flag this record reads false, true, false, false, true, true, true, true, the exact
    // complement of a new record.
    P p;
    p.lastPage = 3;
    p.csDescrizioneParametri = QStringLiteral("VAT Q1");
    p.soloLettura = true;
    p.includiMov = false;
    p.includiCodici = false;
    p.includiConti = true;
    p.includiPerc = false;
    p.gruppiUtente = true;
    p.singoloCodice = true;
    p.singoloGruppo = true;
    p.tieniGruppiVuoti = true;
    p.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    p.csSingoloCodice = QStringLiteral("V77;I77");
    p.csSingoloGruppo = QStringLiteral("G1");
    p.csColonnaOrdinamento = QStringLiteral("Doc");
    return p;
}

TEST(RiassuntoIva_Parametri, new_record_holds_the_defaults)
{
    const P p;
    EXPECT_EQ(Flag(p), (std::vector<bool>{true, false, true, true, false, false, false, false}));
    EXPECT_TRUE(p.apriDialogoImpostazioni);
    EXPECT_TRUE(p.visualizzaNelMenu);
    EXPECT_FALSE(p.periodo.periodoSpecificato);
    EXPECT_TRUE(p.csSingoloCodice.isEmpty());
    EXPECT_TRUE(p.csSingoloGruppo.isEmpty());
    EXPECT_TRUE(p.csColonnaOrdinamento.isEmpty());
}

TEST(RiassuntoIva_Parametri, inizializza_resets_flags_and_period_and_keeps_the_texts)
{
    P p = RecordModificato();
    // Replaces the V77;I77 of the record, so the V25 expected below shows that a text taken from
    // the command survives Inizializza as well.
    p.LeggiParametriComando({{QStringLiteral("vat_text"), QStringLiteral("V25")}});
    p.Inizializza();
    EXPECT_EQ(Flag(p), Flag(P()));
    EXPECT_EQ(p.lastPage, 0);
    EXPECT_TRUE(p.csDescrizioneParametri.isEmpty());
    EXPECT_FALSE(p.soloLettura);
    EXPECT_FALSE(p.periodo.periodoSpecificato);
    EXPECT_EQ(p.csSingoloCodice, QStringLiteral("V25"));
    EXPECT_EQ(p.csSingoloGruppo, QStringLiteral("G1"));
    EXPECT_EQ(p.csColonnaOrdinamento, QStringLiteral("Doc"));
}

struct OpzioniCase
{
    const char *nome;
    const char *opzioni;
    // Compared as a whole with Flag, so a letter that also changed a neighbouring switch would
    // fail the case.
    std::vector<bool> attesi; // A to H
};

// From the defaults: A on, B off, C on, D on, E to H off.
const OpzioniCase kOpzioni[] = {
    {"none_keeps_every_flag", "", {true, false, true, true, false, false, false, false}},
    {"lower_a_upper_B", "aB", {false, true, true, true, false, false, false, false}},
    {"both_A_and_a_clear", "Aa", {false, false, true, true, false, false, false, false}},
    {"upper_E_to_H", "EFGH", {true, false, true, true, true, true, true, true}},
    {"lower_c_d", "cd", {true, false, false, false, false, false, false, false}},
    {"other_letters_ignored", "XYZ", {true, false, true, true, false, false, false, false}},
};

class RiassuntoIvaParametriOpzioni : public ::testing::TestWithParam<OpzioniCase>
{};

TEST_P(RiassuntoIvaParametriOpzioni, letters_of_vat_op)
{
    const OpzioniCase &c = GetParam();
    P p;
    // A capital switches its flag on and a small letter switches it off; a letter that is absent
    // leaves the flag alone. With "aB" the list goes from true, false to false, true in its first
    // two places. With "Aa" the small letter wins and includiMov ends false.
    p.LeggiParametriComando({{QStringLiteral("vat_op"), QString::fromUtf8(c.opzioni)}});
    EXPECT_EQ(Flag(p), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         RiassuntoIvaParametriOpzioni,
                         ::testing::ValuesIn(kOpzioni),
                         korvel::NomiCasi(&OpzioniCase::nome));

TEST(RiassuntoIva_Parametri, command_texts_replace_only_when_present)
{
    P p = RecordModificato();
    // Presence of the key decides, not its content: vat_text is there with a null string and so
    // clears V77;I77, while group_text is absent and G1 stays.
    p.LeggiParametriComando({{QStringLiteral("vat_text"), QString()},
                             {QStringLiteral("vat_sort"), QStringLiteral("DocInvoice")}});
    EXPECT_TRUE(p.csSingoloCodice.isEmpty());
    EXPECT_EQ(p.csSingoloGruppo, QStringLiteral("G1"));
    EXPECT_EQ(p.csColonnaOrdinamento, QStringLiteral("DocInvoice"));
    // A second command on the same record adds to the first one: only the group changes, and the
    // sort column set before is still there.
    p.LeggiParametriComando({{QStringLiteral("group_text"), QStringLiteral("G2;G3")}});
    EXPECT_EQ(p.csSingoloGruppo, QStringLiteral("G2;G3"));
    EXPECT_EQ(p.csColonnaOrdinamento, QStringLiteral("DocInvoice"));
}

TEST(RiassuntoIva_Parametri, command_reads_the_period)
{
    P p;
    // The command gives dates with hyphens, the period returns them without: 2024-04-01 comes back
    // as 20240401. Giving the dates is enough to mark the period as specified.
    p.LeggiParametriComando({{QStringLiteral("period_begin"), QStringLiteral("2024-04-01")},
                             {QStringLiteral("period_end"), QStringLiteral("2024-06-30")}});
    EXPECT_TRUE(p.periodo.periodoSpecificato);
    EXPECT_EQ(p.periodo.GetDataInizio(), QStringLiteral("20240401"));
    EXPECT_EQ(p.periodo.GetDataFine(), QStringLiteral("20240630"));
}

TEST(RiassuntoIva_Parametri, numbered_store_is_not_used)
{
    const P p = RecordModificato();
    ContCampo campi;
    // Starting from a filled record matters: an empty container after writing cannot be the result
    // of empty fields.
    p.ScriviInContCampo(campi, 0);
    EXPECT_TRUE(campi.IsEmpty());
    // With a value now in the container, reading must still leave lastPage at its default 0
    // instead of picking up the 4.
    campi.SetValore(1, QStringLiteral("4"));
    P letto;
    letto.LeggiDaContCampo(campi, 0);
    EXPECT_EQ(letto.lastPage, 0);
}

TEST(RiassuntoIva_Parametri, xml_children_in_order)
{
    const P p = RecordModificato();
    const QDomElement e = p.ScriviXml();
    EXPECT_EQ(e.tagName(), QStringLiteral("RiassuntoIvaParametri"));
    QStringList nomi;
    // Collects the direct children only, so the content of periodo does not appear in the list.
    // The sort column has no element among them, which is why the round trip below comes back
    // without it.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        nomi.append(c.tagName());
    EXPECT_EQ(nomi,
              (QStringList{"includiMov",
                           "includiCodici",
                           "includiConti",
                           "includiPerc",
                           "singoloCodice",
                           "singoloGruppo",
                           "gruppiUtente",
                           "csSingoloCodice",
                           "csSingoloGruppo",
                           "tieniGruppiVuoti",
                           "periodo",
                           "ParametriDlgCC_default"}));
    // A false flag is written as an element without text and a true one as "1"; the element itself
    // is present in both cases.
    EXPECT_TRUE(e.firstChildElement(QStringLiteral("includiMov")).text().isEmpty());
    EXPECT_EQ(e.firstChildElement(QStringLiteral("includiConti")).text(), QStringLiteral("1"));
    EXPECT_FALSE(e.firstChildElement(QStringLiteral("periodo"))
                     .firstChildElement(QStringLiteral("DatiSelezionaPeriodo"))
                     .isNull());
}

TEST(RiassuntoIva_Parametri, xml_round_trip_loses_only_the_sort_column)
{
    const P p = RecordModificato();
    // Starts from the defaults, which differ from p in every switch, so equal flags afterwards
    // must have come through the XML.
    P letto;
    letto.LeggiXml(p.ScriviXml());
    EXPECT_EQ(Flag(letto), Flag(p));
    EXPECT_EQ(letto.lastPage, 3);
    EXPECT_EQ(letto.csDescrizioneParametri, p.csDescrizioneParametri);
    EXPECT_TRUE(letto.soloLettura);
    EXPECT_EQ(letto.periodo, p.periodo);
    EXPECT_EQ(letto.csSingoloCodice, p.csSingoloCodice);
    EXPECT_EQ(letto.csSingoloGruppo, p.csSingoloGruppo);
    EXPECT_TRUE(letto.csColonnaOrdinamento.isEmpty());
}

TEST(RiassuntoIva_Parametri, xml_reads_child_element_or_the_node_itself)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<root><RiassuntoIvaParametri><includiConti>x</includiConti>"
                                  "<includiMov/></RiassuntoIvaParametri></root>"));
    P p;
    // Set away from its default so that a kept value can be told from a reset one. includiCodici
    // below covers the other direction: it is true by default and must not turn false because its
    // element is missing.
    p.tieniGruppiVuoti = true;
    // The node passed in is the parent; the values are found in its RiassuntoIvaParametri child.
    p.LeggiXml(doc.documentElement());
    EXPECT_TRUE(p.includiConti); // any text is true
    EXPECT_FALSE(p.includiMov);
    // Missing elements keep their values.
    EXPECT_TRUE(p.tieniGruppiVuoti);
    EXPECT_TRUE(p.includiCodici);

    QDomDocument senza;
    // There is no RiassuntoIvaParametri child here, so the fields are read from the node itself,
    // whatever its tag name. The text "0" counts as true, since only an empty element means false.
    senza.setContent(QStringLiteral("<x><gruppiUtente>0</gruppiUtente></x>"));
    P q;
    q.LeggiXml(senza.documentElement());
    EXPECT_TRUE(q.gruppiUtente);

    P r = RecordModificato();
    // A null node is accepted and leaves the switches as they were, without falling back to the
    // defaults.
    r.LeggiXml(QDomNode());
    EXPECT_EQ(Flag(r), Flag(RecordModificato()));
}

} // namespace
