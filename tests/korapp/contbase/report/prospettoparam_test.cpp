/*
 * Checks a report record from its defaults through reset and copying, and through its three ways
 * in or out: command arguments, a numbered field store and XML. Most tests fill a record with
 * RecordModificato, send it through one of these ways and compare what arrives in a second record.
 * The ways do not carry the same fields: the numbered store leaves out the subdivision and the
 * views, and neither it nor the XML carries csParametro2. Where a reader should leave a field
 * alone, the test first gives that field a value other than its default, so that keeping it and
 * resetting it look different.
 */
#include "korapp/contbase/report/prospettoparam.h"

#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A base other than zero shows that field numbers are relative: field 1001 lies at 3001.
constexpr int kBase = 2000;

QDomElement Elemento(QDomDocument &doc, const QString &testo)
{
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a parse failure the function still returns.
    EXPECT_TRUE(doc.setContent(testo));
    return doc.documentElement();
}

QStringList NomiFigli(const QDomElement &elemento)
{
    QStringList nomi;
    // Walks direct children only and skips text and comment nodes; a null element ends the walk.
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi.append(e.tagName());
    return nomi;
}

// The five options as "1"/"0" in the order A to E of "cmd_op".
std::string Opzioni(const ProspettoParam &p)
{
    // The order of this list is the meaning of the text: "00010" says that only
    // opzioneSegnalaMancaRagr is on. Changing it would invalidate the expected strings throughout
    // the tests.
    std::string s;
    for (bool b : {p.opzioneSaldoZero,
                   p.opzioneConMovimento,
                   p.opzioneSoloTotali,
                   p.opzioneSegnalaMancaRagr,
                   p.opzioneEscludiGruppiSenzaConti})
        s += b ? '1' : '0';
    return s;
}

// Every field away from its default, with saved views.
ProspettoParam RecordModificato()
{
    ProspettoParam p;
    p.lastPage = 4;
    p.csDescrizioneParametri = QStringLiteral("Statement 2018");
    p.apriDialogoImpostazioni = false;
    p.aggiungiAiPreferiti = true;
    p.csIndex = QStringLiteral("IDX-1");
    p.csFileProsp = QStringLiteral("report.prosp");
    // A recognisable text that the storage tests later use to show that this field is not written.
    p.csParametro2 = QStringLiteral("Gr1");
    p.ncdGRConti = 1015;
    p.opzioneConMovimento = true;
    p.opzioneSaldoZero = true;
    p.opzioneEscludiGruppiSenzaConti = true;
    p.opzioneSoloTotali = true;
    // This option is on in a new record, so false is its changed value. The record as a whole
    // therefore reads "11101".
    p.opzioneSegnalaMancaRagr = false;
    p.tipoProspetto = ProspettoParam::ProspettoDaFile;
    p.tabIdVisibile = 101;
    p.paramContiPeriodo.tipoSuddivisione = 1;
    p.paramContiPeriodo.listaSegmenti = {{QStringLiteral("1"), QStringLiteral("NORD")}};
    p.paramContiPeriodo.periodo.ImpostaPeriodo(QStringLiteral("20180101"),
                                               QStringLiteral("20181231"));
    QDomDocument doc;
    // The views are filled by reading an element, as in normal use; the tabId 151 is the mark by
    // which later tests recognise them.
    p.parametriViste.LeggiXml(
        Elemento(doc,
                 QStringLiteral("<ParametriVisteXML tabId=\"151\"><tipoVisteList><v>1</v>"
                                "</tipoVisteList></ParametriVisteXML>")));
    return p;
}

TEST(ProspettoParam, new_record_holds_the_defaults)
{
    const ProspettoParam p;
    EXPECT_EQ(Opzioni(p), "00010");
    EXPECT_EQ(p.tabIdVisibile, 100);
    EXPECT_EQ(p.tipoProspetto, 0);
    EXPECT_EQ(p.ncdGRConti, 0);
    EXPECT_TRUE(p.csIndex.isEmpty());
    EXPECT_TRUE(p.csFileProsp.isEmpty());
    // A null element is how a record without saved views answers.
    EXPECT_TRUE(p.parametriViste.ScriviXml().isNull());
    EXPECT_EQ(p.paramContiPeriodo.maxNrPeriodi, 36);
    EXPECT_TRUE(p.apriDialogoImpostazioni);
    EXPECT_FALSE(p.aggiungiAiPreferiti);
}

TEST(ProspettoParam, inizializza_resets_every_field_and_drops_the_views)
{
    ProspettoParam p = RecordModificato();
    p.Inizializza();
    // The reset goes back to the defaults and not to all false, so the fourth option must be on
    // again after RecordModificato had turned it off.
    EXPECT_EQ(Opzioni(p), "00010");
    EXPECT_EQ(p.lastPage, 0);
    EXPECT_TRUE(p.csDescrizioneParametri.isEmpty());
    EXPECT_TRUE(p.apriDialogoImpostazioni);
    EXPECT_TRUE(p.csIndex.isEmpty());
    EXPECT_TRUE(p.csFileProsp.isEmpty());
    EXPECT_TRUE(p.csParametro2.isEmpty());
    EXPECT_EQ(p.ncdGRConti, 0);
    EXPECT_EQ(p.tipoProspetto, 0);
    EXPECT_EQ(p.tabIdVisibile, 100);
    EXPECT_EQ(p.paramContiPeriodo.tipoSuddivisione, 0);
    EXPECT_FALSE(p.paramContiPeriodo.periodo.periodoSpecificato);
    EXPECT_TRUE(p.parametriViste.ScriviXml().isNull());
    // The record's own XML must also omit the element, not write an empty one.
    EXPECT_TRUE(p.ScriviXml().firstChildElement(QStringLiteral("ParametriVisteXML")).isNull());
}

struct CasoOpzioni
{
    const char *nome;
    const char *cmdOp; // nullptr: no "cmd_op" argument
    // Expected options in the form Opzioni gives, one digit per letter from A to E.
    std::string atteso;
};

class ProspettoParamOpzioni : public ::testing::TestWithParam<CasoOpzioni>
{};

// Options start as "11000": A and B on.
TEST_P(ProspettoParamOpzioni, letters_set_and_clear_options)
{
    const CasoOpzioni &caso = GetParam();
    ProspettoParam p;
    p.opzioneSaldoZero = true;
    p.opzioneConMovimento = true;
    p.opzioneSegnalaMancaRagr = false;
    QMap<QString, QString> argomenti;
    // A null pointer leaves the key out, while "" inserts it with an empty value; both cases must
    // keep "11000".
    if (caso.cmdOp)
        argomenti.insert(QStringLiteral("cmd_op"), QString::fromUtf8(caso.cmdOp));
    p.LeggiParametriComando(argomenti);
    EXPECT_EQ(Opzioni(p), caso.atteso);
}

// An upper-case letter turns its option on and a lower-case one turns it off. From "11000", "DCb"
// turns D and C on and B off and leaves A alone, giving "10110". When both cases of a letter
// occur, the clearing one wins in either order, so "Aa" and "aA" both give "01000".
const CasoOpzioni kCasiOpzioni[] = {
    {"upper_A_lower_b_upper_E", "AbE", "10001"},
    {"both_cases_of_a_clear", "Aa", "01000"},
    {"lower_before_upper_clears_too", "aA", "01000"},
    {"all_upper", "ABCDE", "11111"},
    {"all_lower", "abcde", "00000"},
    {"order_of_letters_is_free", "DCb", "10110"},
    {"other_letters_change_nothing", "FXz", "11000"},
    {"empty_value", "", "11000"},
    {"no_argument", nullptr, "11000"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ProspettoParamOpzioni,
                         ::testing::ValuesIn(kCasiOpzioni),
                         korvel::NomiCasi(&CasoOpzioni::nome));

struct CasoTesti
{
    const char *nome;
    // The arguments as the command reader receives them; a key that is missing differs from a key
    // with an empty value.
    QMap<QString, QString> argomenti;
    const char *fileProsp;  // starts as "old.prosp"
    const char *parametro2; // starts as "oldp2"
};

class ProspettoParamTesti : public ::testing::TestWithParam<CasoTesti>
{};

TEST_P(ProspettoParamTesti, present_keys_set_the_texts_and_nothing_reaches_the_subdivision)
{
    const CasoTesti &caso = GetParam();
    ProspettoParam p;
    p.csFileProsp = QStringLiteral("old.prosp");
    p.csParametro2 = QStringLiteral("oldp2");
    p.LeggiParametriComando(caso.argomenti);
    EXPECT_EQ(p.csFileProsp, QString::fromUtf8(caso.fileProsp));
    EXPECT_EQ(p.csParametro2, QString::fromUtf8(caso.parametro2));
    // The subdivision must keep its defaults even in the case that passes "Accounts" and a
    // period_begin argument.
    EXPECT_EQ(p.paramContiPeriodo.idTabella, 0);
    EXPECT_FALSE(p.paramContiPeriodo.periodo.periodoSpecificato);
}

// Presence of the key decides: a null cmd_p1 still empties the file name, whereas without the key
// "old.prosp" stays. Each key touches its own text only.
const CasoTesti kCasiTesti[] = {
    {"no_arguments_keep_both", {}, "old.prosp", "oldp2"},
    {"empty_cmd_p1_empties_the_file", {{QStringLiteral("cmd_p1"), QString()}}, "", "oldp2"},
    {"cmd_p1_sets_the_file",
     {{QStringLiteral("cmd_p1"), QStringLiteral("new.prosp")}},
     "new.prosp",
     "oldp2"},
    {"cmd_p2_sets_the_second_text",
     {{QStringLiteral("cmd_p2"), QStringLiteral("Gr2")}},
     "old.prosp",
     "Gr2"},
    {"subdivision_arguments_are_not_passed_on",
     {{QStringLiteral("cmd_p1"), QStringLiteral("Accounts")},
      {QStringLiteral("period_begin"), QStringLiteral("2018-01-01")}},
     "Accounts",
     "oldp2"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ProspettoParamTesti,
                         ::testing::ValuesIn(kCasiTesti),
                         korvel::NomiCasi(&CasoTesti::nome));

TEST(ProspettoParam, numbered_store_uses_fields_1001_to_1011)
{
    const ProspettoParam p = RecordModificato();
    ContCampo campi;
    p.ScriviInContCampo(campi, kBase);

    // Offsets from kBase with their stored texts. The last page, 4, appears twice, under 1 and
    // under 1011. Number 1006 is absent because its option, opzioneSegnalaMancaRagr, is false in
    // this record.
    const std::pair<int, const char *> attesi[] = {
        {1, "4"},
        {1001, "IDX-1"},
        {1002, "1015"},
        {1003, "1"},
        {1004, "1"},
        {1005, "1"},
        {1007, "1"},
        {1008, "report.prosp"},
        {1009, "2"},
        {1010, "101"},
        {1011, "4"},
    };
    for (const auto &a : attesi)
        EXPECT_EQ(campi.GetValore(kBase + a.first), QString::fromUtf8(a.second)) << a.first;
    // A false option is removed, and nothing else is stored: not the
    // subdivision, the views or the second text.
    EXPECT_EQ(campi.Count(), int(std::size(attesi)));

    ProspettoParam letto;
    // The reader must not touch this field, since the store has no number for it.
    letto.csParametro2 = QStringLiteral("keep");
    letto.LeggiDaContCampo(campi, kBase);
    EXPECT_EQ(letto.lastPage, 4);
    EXPECT_EQ(letto.csIndex, QStringLiteral("IDX-1"));
    EXPECT_EQ(letto.ncdGRConti, 1015);
    // The fourth option starts true in a new record and has no stored field, so the reader has to
    // take a missing option field as false. This is the opposite of the XML reader, where a
    // missing element keeps the value.
    EXPECT_EQ(Opzioni(letto), "11101");
    EXPECT_EQ(letto.csFileProsp, QStringLiteral("report.prosp"));
    EXPECT_EQ(letto.tipoProspetto, 2);
    EXPECT_EQ(letto.tabIdVisibile, 101);
    EXPECT_EQ(letto.csParametro2, QStringLiteral("keep"));
    // The written record had 1 here; the default shows that the store does not carry the
    // subdivision.
    EXPECT_EQ(letto.paramContiPeriodo.tipoSuddivisione, 0);

    // Defaults: only the set option and the shown table remain.
    ContCampo predefiniti;
    ProspettoParam().ScriviInContCampo(predefiniti, kBase);
    // Zero numbers, empty texts and false options take no field, which leaves just 1006 and 1010.
    EXPECT_EQ(predefiniti.Count(), 2);
    EXPECT_EQ(predefiniti.GetValore(kBase + 1006), QStringLiteral("1"));
    EXPECT_EQ(predefiniti.GetValore(kBase + 1010), QStringLiteral("100"));
}

TEST(ProspettoParam, numbered_store_takes_last_page_from_its_own_field_last)
{
    ContCampo campi;
    campi.SetInt(kBase + 1, 2);
    campi.SetInt(kBase + 1011, 5);
    ProspettoParam p;
    // The two fields for the last page disagree here, 2 against 5, and 1011 must win. Reading them
    // in the other order would give 2.
    p.LeggiDaContCampo(campi, kBase);
    EXPECT_EQ(p.lastPage, 5);
}

TEST(ProspettoParam, xml_children_are_written_in_their_order)
{
    const ProspettoParam p = RecordModificato();
    const QDomElement xml = p.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("ProspettoParam"));
    // Compares the whole list, so an added, lost or moved child fails the test. The five options
    // keep the order of Opzioni, and csParametro2 has no element.
    EXPECT_EQ(NomiFigli(xml),
              QStringList({QStringLiteral("tipoProspetto"),
                           QStringLiteral("tabIdVisibile"),
                           QStringLiteral("csIndex"),
                           QStringLiteral("ncdGRConti"),
                           QStringLiteral("opzioneSaldoZero"),
                           QStringLiteral("opzioneConMovimento"),
                           QStringLiteral("opzioneSoloTotali"),
                           QStringLiteral("opzioneSegnalaMancaRagr"),
                           QStringLiteral("opzioneEscludiGruppiSenzaConti"),
                           QStringLiteral("csFileProsp"),
                           QStringLiteral("paramContiPeriodo"),
                           QStringLiteral("ParametriDlgCC_default"),
                           QStringLiteral("ParametriVisteXML")}));
    // The subdivision writes an element of its own name, nested inside the one named after the
    // field.
    EXPECT_EQ(
        xml.firstChildElement(QStringLiteral("paramContiPeriodo")).firstChildElement().tagName(),
        QStringLiteral("SuddivisioneSerie_Parametri"));
    // The element is in the list above although the option is false; just its text is empty.
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("opzioneSegnalaMancaRagr")).text(), QString());
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("ParametriVisteXML"))
                  .attribute(QStringLiteral("tabId")),
              QStringLiteral("151"));
    // text() gathers the text of nested elements too, so this finds the second text at any depth.
    EXPECT_FALSE(xml.text().contains(QStringLiteral("Gr1")));
}

TEST(ProspettoParam, xml_round_trip_restores_every_field_but_the_second_text)
{
    const ProspettoParam scritto = RecordModificato();
    ProspettoParam letto;
    // Set before reading, because a value left at its default could not show whether the reader
    // had overwritten it.
    letto.csParametro2 = QStringLiteral("before");
    letto.LeggiXml(scritto.ScriviXml());

    EXPECT_EQ(Opzioni(letto), Opzioni(scritto));
    EXPECT_EQ(letto.lastPage, 4);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Statement 2018"));
    EXPECT_FALSE(letto.apriDialogoImpostazioni);
    EXPECT_TRUE(letto.aggiungiAiPreferiti);
    EXPECT_EQ(letto.csIndex, scritto.csIndex);
    EXPECT_EQ(letto.csFileProsp, scritto.csFileProsp);
    EXPECT_EQ(letto.ncdGRConti, 1015);
    EXPECT_EQ(letto.tipoProspetto, 2);
    EXPECT_EQ(letto.tabIdVisibile, 101);
    EXPECT_EQ(letto.paramContiPeriodo.tipoSuddivisione, 1);
    EXPECT_EQ(letto.paramContiPeriodo.listaSegmenti, scritto.paramContiPeriodo.listaSegmenti);
    EXPECT_EQ(letto.paramContiPeriodo.periodo, scritto.paramContiPeriodo.periodo);
    // Compared as text, since == on QDomNode asks whether both refer to the same node and not
    // whether the contents agree.
    EXPECT_EQ(ParametriVisteXML::NodoToString(letto.parametriViste.node),
              ParametriVisteXML::NodoToString(scritto.parametriViste.node));
    EXPECT_EQ(letto.csParametro2, QStringLiteral("before"));
}

TEST(ProspettoParam, xml_read_from_the_element_or_its_parent_gives_the_same_record)
{
    QDomDocument doc;
    const QDomElement genitore = Elemento(
        doc,
        QStringLiteral("<AccountingReport><ProspettoParam><tipoProspetto>1</tipoProspetto>"
                       "<csIndex>I</csIndex><opzioneSoloTotali>1</opzioneSoloTotali>"
                       "<paramContiPeriodo><SuddivisioneSerie_Parametri><maxNrPeriodi>6"
                       "</maxNrPeriodi></SuddivisioneSerie_Parametri></paramContiPeriodo>"
                       "<ParametriDlgCC_default><lastPage>3</lastPage></ParametriDlgCC_default>"
                       "<ParametriVisteXML><v>1</v></ParametriVisteXML></ProspettoParam>"
                       "</AccountingReport>"));
    ProspettoParam daGenitore;
    // The reader accepts an enclosing element and finds the record below it; the second record is
    // given the ProspettoParam element directly.
    daGenitore.LeggiXml(genitore);
    ProspettoParam daElemento;
    daElemento.LeggiXml(genitore.firstChildElement());
    for (const ProspettoParam *p : {&daGenitore, &daElemento}) {
        EXPECT_EQ(p->tipoProspetto, 1);
        EXPECT_EQ(p->csIndex, QStringLiteral("I"));
        // Only the third option is in the XML; the fourth is on because its absent element leaves
        // the default in place.
        EXPECT_EQ(Opzioni(*p), "00110");
        EXPECT_EQ(p->paramContiPeriodo.maxNrPeriodi, 6);
        EXPECT_EQ(p->lastPage, 3);
        EXPECT_EQ(p->parametriViste.ScriviXml().tagName(), QStringLiteral("ParametriVisteXML"));
    }
    EXPECT_EQ(Opzioni(daGenitore), Opzioni(daElemento));
    // Comparing the full output also covers the written fields that the loop does not look at.
    EXPECT_EQ(xmltest::Testo(daGenitore.ScriviXml()),
              xmltest::Testo(daElemento.ScriviXml()));

    ProspettoParam nullo = RecordModificato();
    // A null node must leave the record as it was: the type is still 2 and not back at 0.
    nullo.LeggiXml(QDomNode());
    EXPECT_EQ(nullo.tipoProspetto, 2);
}

struct CasoValoreXml
{
    const char *nome;
    // Raw XML placed between the record's tags, so one case can hold several children or an empty
    // one.
    const char *figli;
    bool saldoZero;    // starts true
    int tipoProspetto; // starts 2
    int tabIdVisibile; // starts 101
};

class ProspettoParamValoriXml : public ::testing::TestWithParam<CasoValoreXml>
{};

TEST_P(ProspettoParamValoriXml, empty_absent_and_bad_values)
{
    const CasoValoreXml &caso = GetParam();
    ProspettoParam p;
    // The three starting values differ from the defaults false, 0 and 100, so a kept value cannot
    // be mistaken for a reset one.
    p.opzioneSaldoZero = true;
    p.tipoProspetto = 2;
    p.tabIdVisibile = 101;
    QDomDocument doc;
    p.LeggiXml(Elemento(
        doc,
        QStringLiteral("<ProspettoParam>%1</ProspettoParam>").arg(QString::fromUtf8(caso.figli))));
    EXPECT_EQ(p.opzioneSaldoZero, caso.saldoZero);
    EXPECT_EQ(p.tipoProspetto, caso.tipoProspetto);
    EXPECT_EQ(p.tabIdVisibile, caso.tabIdVisibile);
}

// An option is true when its element has text, whatever the text, so even "0" reads as true. An
// integer without a readable number becomes 0: "abc" takes tabIdVisibile from 101 to 0. An absent
// element changes nothing.
const CasoValoreXml kCasiValoriXml[] = {
    {"absent_elements_keep_values", "<csIndex>x</csIndex>", true, 2, 101},
    {"empty_option_reads_false", "<opzioneSaldoZero/>", false, 2, 101},
    {"any_option_text_reads_true", "<opzioneSaldoZero>0</opzioneSaldoZero>", true, 2, 101},
    {"empty_integer_reads_zero", "<tipoProspetto/>", true, 0, 101},
    {"non_numeric_integer_reads_zero", "<tabIdVisibile>abc</tabIdVisibile>", true, 2, 0},
    {"unknown_elements_ignored", "<altro>1</altro><tipoProspetto>1</tipoProspetto>", true, 1, 101},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ProspettoParamValoriXml,
                         ::testing::ValuesIn(kCasiValoriXml),
                         korvel::NomiCasi(&CasoValoreXml::nome));

TEST(ProspettoParam, written_false_option_is_an_empty_element_and_reads_back_false)
{
    ProspettoParam scritto;
    scritto.opzioneSaldoZero = false;
    const QDomElement xml = scritto.ScriviXml();
    const QDomElement elemento = xml.firstChildElement(QStringLiteral("opzioneSaldoZero"));
    // Needed before the next check, because a null element has no child nodes either and would
    // pass it.
    ASSERT_FALSE(elemento.isNull());
    EXPECT_FALSE(elemento.hasChildNodes());

    ProspettoParam letto;
    // Starts true because a reader keeps the value when the element is absent. Writing the empty
    // element is what lets a false option overwrite an earlier true one.
    letto.opzioneSaldoZero = true;
    letto.LeggiXml(xml);
    EXPECT_FALSE(letto.opzioneSaldoZero);
}

TEST(ProspettoParam, copies_do_not_share_the_saved_views)
{
    ProspettoParam originale = RecordModificato();
    // Both the copy constructor and the assignment are covered, as either could pass on the shared
    // node.
    const ProspettoParam copia(originale);
    ProspettoParam assegnato;
    assegnato = originale;

    // QDom nodes are handles to shared data, so a plain member-wise copy would show this attribute
    // in all three records. The record has to clone the node when it is copied.
    originale.parametriViste.node.firstChildElement().setAttribute(QStringLiteral("changed"),
                                                                   QStringLiteral("1"));
    originale.paramContiPeriodo.listaSegmenti.clear();
    // The cast gives both pointers the same const type, which the braced list needs to deduce its
    // element type.
    for (const ProspettoParam *p : {&copia, static_cast<const ProspettoParam *>(&assegnato)}) {
        EXPECT_FALSE(
            p->parametriViste.node.firstChildElement().hasAttribute(QStringLiteral("changed")));
        EXPECT_EQ(p->parametriViste.ScriviXml().attribute(QStringLiteral("tabId")),
                  QStringLiteral("151"));
        EXPECT_EQ(p->paramContiPeriodo.listaSegmenti.size(), 1u);
        // Copying in memory does carry the second text, unlike the numbered store and the XML.
        EXPECT_EQ(p->csParametro2, QStringLiteral("Gr1"));
    }

    // The record keeps its own copy of the element it read.
    QDomDocument doc;
    QDomElement radice = Elemento(
        doc, QStringLiteral("<ProspettoParam><ParametriVisteXML tabId=\"1\"/></ProspettoParam>"));
    ProspettoParam letto;
    letto.LeggiXml(radice);
    // Changes the source document after the read; the record must still give 1, which a mere
    // handle to the source element would not.
    radice.firstChildElement().setAttribute(QStringLiteral("tabId"), QStringLiteral("9"));
    EXPECT_EQ(letto.parametriViste.ScriviXml().attribute(QStringLiteral("tabId")),
              QStringLiteral("1"));
}

} // namespace
