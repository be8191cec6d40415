/*
 * Checks the options of a simple report: default values and labels, reset, copying, and two ways
 * of storing them, as XML and as numbered fields. The storage tests share one pattern: Modifica
 * moves the members off their defaults, the object is written, a new object reads the result, and
 * writing that one again must give the same output. Tests on the options run in a fixture that
 * installs base settings first, because a new options object takes its font name from them. The
 * first test needs no settings, as it only looks up texts by id.
 */
#include "korapp/contbase/report/reportsempliceopzioni.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/report/reportsemplicetext.h"
#include "korapp/contbase/report/stylecolor2.h"
#include "tests/support/xmltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// Two entries share the source "Total", so only the comment tells them apart: 3 belongs to the
// categories and 8 to the accounts. These text ids are a different numbering from the label ids
// used by GetTesto, where "Budget" is 14 instead of 12.
TEST(ReportSempliceText, label_texts_and_the_two_totals)
{
    const ReportSempliceText estate(ReportSempliceText::REP_NCD_TXT_CONTI_TIT);
    EXPECT_STREQ(estate.GetSource(), "Estate");
    EXPECT_STREQ(estate.GetKey(), "REP_NCD_TXT_CONTI_TIT");
    EXPECT_STREQ(estate.GetContext(), "ReportSempliceText");
    EXPECT_STREQ(ReportSempliceText(3).GetSource(), "Total");
    EXPECT_STREQ(ReportSempliceText(3).GetComment(), "Categories Total");
    EXPECT_STREQ(ReportSempliceText(8).GetComment(), "Accounts Total");
    EXPECT_STREQ(ReportSempliceText(12).GetSource(), "Budget");
    EXPECT_STREQ(ReportSempliceText(13).GetSource(), "-.-");
    EXPECT_STREQ(ReportSempliceText(13).GetKey(), "REP_NCD_TXT_IMPORTOZERO");
    // An id past the last text yields a null source, not an empty string. The optional second
    // argument is still kept and comes back from GetNumber.
    EXPECT_EQ(ReportSempliceText(14).GetSource(), nullptr);
    EXPECT_EQ(ReportSempliceText(14, 5).GetNumber(), 5);
}

class OpzioniProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be in place before a test body builds its options object, since the tests expect
        // "Liberation Sans" as the default csFontName.
        impostazioni.FontName = QStringLiteral("Liberation Sans");
        ToolMgr::SetImpostazioniBase(&impostazioni);
    }
    // ToolMgr was handed the address of a fixture member, and googletest destroys the fixture
    // after each test. Clearing the pointer here keeps it from outliving the object.
    void TearDown() override { ToolMgr::SetImpostazioniBase(nullptr); }

    ImpostazioniBase impostazioni;
};

TEST_F(OpzioniProva, labels_by_label_id_and_the_defaults)
{
    ReportSempliceOpzioni o;
    // Listed in label id order. Ids start at 1, so label 5, "Profit", sits at index 4. A new label
    // needs a new entry here, or the loop below reads past the end of the array.
    const char *attesi[] = {"Operating result",
                            "Income",
                            "Expenses",
                            "Total",
                            "Profit",
                            "Loss",
                            "Estate",
                            "Total",
                            "Estate increase",
                            "Estate decrease",
                            "%",
                            "-.-",
                            "Difference (Error)",
                            "Budget"};
    for (int id = 1; id <= ReportSempliceOpzioni::NumeroEtichette; ++id)
        EXPECT_EQ(o.GetTesto(id), QString::fromUtf8(attesi[id - 1])) << id;
    EXPECT_EQ(o.ccTesti.Count(), 14);
    EXPECT_EQ(o.ccTestiOri, o.ccTesti);
    // Label id and text id have no fixed offset: label 4 maps to text 3, while label 8 maps to
    // text 8. Ids outside 1 to 14 give -1.
    EXPECT_EQ(ReportSempliceOpzioni::IdTestoEtichetta(4), 3);
    EXPECT_EQ(ReportSempliceOpzioni::IdTestoEtichetta(8), 8);
    EXPECT_EQ(ReportSempliceOpzioni::IdTestoEtichetta(0), -1);
    EXPECT_EQ(ReportSempliceOpzioni::IdTestoEtichetta(15), -1);
    EXPECT_EQ(o.csFontName, QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(o.stampaConti);
    EXPECT_TRUE(o.stampaCategorie);
    EXPECT_EQ(o.parametriStile.stileSelezionato, 2);
    EXPECT_EQ(o.parametriStile.buildersList.size(), 6u);
}

TEST_F(OpzioniProva, reset_keeps_headers_and_titles_and_restores_the_rest)
{
    // The first four assignments are user wording that a reset must leave alone. Everything
    // changed after them, from stampaConti to the top margin, has to return to its default.
    ReportSempliceOpzioni o;
    o.csIntestazione1 = QStringLiteral("Club");
    o.csIntestazione4Periodo = QStringLiteral("Q1");
    o.csInt_Conti_Importo1 = QStringLiteral("Opening");
    o.csInt_Cat_Prec = QStringLiteral("2025");
    o.stampaConti = false;
    o.conBudget = true;
    o.conPercentuali = true;
    o.ccTesti.SetValore(ReportSempliceOpzioni::TXT_CAT_UTILE, QStringLiteral("Surplus"));
    o.parametriStile.stileSelezionato = 4;
    o.parametriStile.CancellaBuilders();
    o.periodo.ImpostaPeriodo(QStringLiteral("20260101"), QStringLiteral("20260331"));
    o.ccMargini.SetSopra(40);

    o.Inizializza();
    EXPECT_EQ(o.csIntestazione1, QStringLiteral("Club"));
    EXPECT_EQ(o.csIntestazione4Periodo, QStringLiteral("Q1"));
    EXPECT_EQ(o.csInt_Conti_Importo1, QStringLiteral("Opening"));
    EXPECT_EQ(o.csInt_Cat_Prec, QStringLiteral("2025"));
    EXPECT_TRUE(o.stampaConti);
    EXPECT_FALSE(o.conBudget);
    EXPECT_FALSE(o.conPercentuali);
    // Custom label wording does not count as a header or title, so "Surplus" is dropped.
    EXPECT_EQ(o.GetTesto(ReportSempliceOpzioni::TXT_CAT_UTILE), QStringLiteral("Profit"));
    EXPECT_EQ(o.parametriStile.stileSelezionato, 2);
    EXPECT_EQ(o.parametriStile.buildersList.size(), 6u);
    EXPECT_FALSE(o.IsPeriodoSpecificato());
    EXPECT_FLOAT_EQ(o.ccMargini.GetSopra(), 25.0f);
}

// Every member set away from its default.
void Modifica(ReportSempliceOpzioni &o)
{
    // Numbers each string so that no two members hold the same text and a swap on reading shows
    // up. The order matters: the numbered field test relies on csIntestazione1 being "text 2",
    // csIntestazione4Periodo "text 6" and csInt_Cat_Prec "text 11".
    int n = 0;
    for (QString *t : {&o.csFontName,
                       &o.csIntestazione1,
                       &o.csIntestazione2,
                       &o.csIntestazione3,
                       &o.csIntestazione4,
                       &o.csIntestazione4Periodo,
                       &o.csInt_Conti_Importo1,
                       &o.csInt_Conti_Importo2,
                       &o.csInt_Conti_Importo1Periodo,
                       &o.csInt_Conti_Importo2Periodo,
                       &o.csInt_Cat_Prec})
        *t = QStringLiteral("text %1").arg(++n);
    // These two flags are on by default, so they are switched off, while the ten below go the
    // other way.
    for (bool *f : {&o.stampaConti, &o.stampaCategorie})
        *f = false;
    for (bool *f : {&o.finePaginaDopoConti,
                    &o.conNumeriConto,
                    &o.conSaldiAZero,
                    &o.conMovimentoConto,
                    &o.conSaldoPrecedente,
                    &o.conPercentuali,
                    &o.conPaginaIniziale,
                    &o.conBudget,
                    &o.conData,
                    &o.conNumeriPagina})
        *f = true;
    o.ccTesti.SetValore(ReportSempliceOpzioni::TXT_CONTI_TIT, QStringLiteral("Assets"));
    // ccTesti and ccTestiOri start out equal. Changing a different label in each makes them
    // differ, so a reader that filled both from one list would be caught.
    o.ccTestiOri.SetValore(ReportSempliceOpzioni::TXT_PERC_TIT, QStringLiteral("pct"));
    o.ccMargini.SetSinistro(30);
    o.ccMargini.SetOpzione11(false);
    o.periodo.ImpostaPeriodo(QStringLiteral("20260101"), QStringLiteral("20260630"));
    o.parametriStile.nZoom = 90;
    o.parametriStile.buildersList.at(2)->setParameterValue(2, QStringLiteral("#FF0000"));
    o.csDescrizioneParametri = QStringLiteral("Half year");
    o.lastPage = 3;
}

TEST_F(OpzioniProva, xml_restores_every_member_from_the_element_or_its_parent)
{
    ReportSempliceOpzioni scritto;
    Modifica(scritto);
    const QDomElement e = scritto.ScriviXml();
    ASSERT_EQ(e.tagName(), QStringLiteral("ReportSempliceOpzioni"));
    EXPECT_EQ(e.firstChildElement().tagName(), QStringLiteral("conBudget"));
    EXPECT_EQ(e.lastChildElement().tagName(), QStringLiteral("ParametriDlgCC_default"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(xmltest::Testo(e)));

    // LeggiXml accepts either the element itself or the node that contains it, so the same content
    // is read through both.
    for (const QDomNode &nodo : {QDomNode(doc), QDomNode(doc.documentElement())}) {
        ReportSempliceOpzioni letto;
        letto.LeggiXml(nodo);
        // Comparing the rewritten text covers whatever ScriviXml emits. The direct checks that
        // follow look at the members themselves, because a value left out of the XML would leave
        // both texts equal.
        EXPECT_EQ(xmltest::Testo(letto.ScriviXml()), xmltest::Testo(e));
        // The two period titles go back each to its own member.
        EXPECT_EQ(letto.csInt_Conti_Importo1Periodo, scritto.csInt_Conti_Importo1Periodo);
        EXPECT_EQ(letto.csInt_Conti_Importo2Periodo, scritto.csInt_Conti_Importo2Periodo);
        EXPECT_NE(letto.csInt_Conti_Importo1Periodo, letto.csInt_Conti_Importo2Periodo);
        EXPECT_FALSE(letto.ccMargini.IsOpzione11());
        EXPECT_EQ(letto.GetTesto(ReportSempliceOpzioni::TXT_CONTI_TIT), QStringLiteral("Assets"));
        EXPECT_EQ(letto.parametriStile.buildersList.at(2)->parameterValue(2),
                  QStringLiteral("#FF0000"));
        EXPECT_TRUE(letto.IsPeriodoSpecificato());
        EXPECT_EQ(letto.lastPage, 3);
    }
}

// LeggiXml changes only what the XML mentions and does not reset first: the empty conBudget
// element turns its flag off, while conData, which is absent, stays on. The 14 labels also survive
// XML that has none.
TEST_F(OpzioniProva, an_empty_flag_clears_it_and_a_missing_one_keeps_it)
{
    ReportSempliceOpzioni o;
    o.conBudget = true;
    o.conData = true;
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<ReportSempliceOpzioni><conBudget/></ReportSempliceOpzioni>")));
    o.LeggiXml(doc);
    EXPECT_FALSE(o.conBudget);
    EXPECT_TRUE(o.conData);
    EXPECT_EQ(o.ccTesti.Count(), 14);
}

TEST_F(OpzioniProva, numbered_fields_round_trip_without_labels_margins_or_style)
{
    ReportSempliceOpzioni scritto;
    Modifica(scritto);
    ContCampo campi;
    // The second argument is the base that field numbers are counted from, so lastPage, expected
    // in field 201, is at base plus 1.
    scritto.ScriviInContCampo(campi, 200);
    EXPECT_EQ(campi.GetValore(210), QStringLiteral("text 2"));
    EXPECT_EQ(campi.GetValore(217), QStringLiteral("text 6"));
    EXPECT_EQ(campi.GetValore(216), QStringLiteral("text 11"));
    EXPECT_EQ(campi.GetValore(237), QStringLiteral("1"));
    EXPECT_FALSE(campi.HasValore(220)); // stampaConti off is removed
    EXPECT_EQ(campi.GetValore(201), QStringLiteral("3"));
    // Nothing between the flags and the period.
    for (int n = 240; n < 1300; ++n)
        EXPECT_FALSE(campi.HasValore(n)) << "field " << n;

    ReportSempliceOpzioni letto;
    letto.LeggiDaContCampo(campi, 200);
    ContCampo riscritto;
    letto.ScriviInContCampo(riscritto, 200);
    // Equality also shows that a missing flag field is read as off, unlike in XML: stampaConti
    // starts on in the new object, yet field 220 must still be absent after rewriting.
    EXPECT_EQ(riscritto, campi);
    EXPECT_TRUE(letto.IsPeriodoSpecificato());
    // Labels, font name and zoom are not carried by the fields, so the reader shows its own
    // defaults instead of "Assets", "text 1" and 90.
    EXPECT_EQ(letto.GetTesto(ReportSempliceOpzioni::TXT_CONTI_TIT), QStringLiteral("Estate"));
    EXPECT_EQ(letto.csFontName, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(letto.parametriStile.nZoom, 100);
}

TEST_F(OpzioniProva, previous_year_only_without_a_period)
{
    ReportSempliceOpzioni o;
    o.conSaldoPrecedente = true;
    EXPECT_TRUE(o.IsSaldoPrecedenteVisibile());
    o.periodo.ImpostaPeriodo(QStringLiteral("20260101"), QStringLiteral("20260331"));
    ASSERT_TRUE(o.IsPeriodoSpecificato());
    EXPECT_FALSE(o.IsSaldoPrecedenteVisibile());
    o.conSaldoPrecedente = false;
    // The period is removed again so that the false result below can come only from the flag being
    // off.
    o.periodo.Inizializza();
    EXPECT_FALSE(o.IsSaldoPrecedenteVisibile());
}

TEST_F(OpzioniProva, a_copy_edits_its_own_styles)
{
    ReportSempliceOpzioni o;
    ReportSempliceOpzioni copia(o);
    // Builders are reached through pointers, so copying just the pointers would let this edit show
    // up in the source object too.
    copia.parametriStile.buildersList.at(2)->setParameterValue(1, QStringLiteral("#FF0000"));
    EXPECT_EQ(o.parametriStile.buildersList.at(2)->parameterValue(1), QStringLiteral("#0066CC"));
    // Applied to a dereferenced pointer to a polymorphic class, typeid gives the dynamic type, so
    // this confirms that the copied builder is still a StyleColor2 and was not reduced to a base
    // class.
    EXPECT_EQ(typeid(*copia.parametriStile.GetStyleBuilder()), typeid(StyleColor2));
}

} // namespace
