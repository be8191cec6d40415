// The options of the enhanced balance sheet and their older version-6 form,
// on double-entry files saved with the file writer and read back.
#include "korapp/contbase/report/reportbilancioopzioni.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilancioopzioni2_versione6.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/xmltestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Lookups run over ids 0 to 24, which have entries, and over 25 and -1, which do not. A miss is
// not an error: the object still exists and still reports its context, and only its texts are
// absent.
TEST(ReportBilancioText, items_by_id_and_outside_the_table)
{
    const ReportBilancioText zero = ReportBilancioText::GetTesto(13);
    EXPECT_STREQ(zero.GetSource(), "-.-");
    EXPECT_STREQ(zero.GetKey(), "REP_NCD_TXT_IMPORTOZERO");
    EXPECT_STREQ(zero.GetContext(), "ReportBilancioText");
    EXPECT_STREQ(ReportBilancioText(0).GetSource(), "Enhanced balance sheet");
    EXPECT_STREQ(ReportBilancioText(24).GetKey(), "REP_NCD_TXT_FUORIBILANCIO_PASSIVI_TOT");
    // The first id past the last entry gives a null source, not an empty string, so a caller has
    // to test the pointer before building a string from it.
    EXPECT_EQ(ReportBilancioText(25).GetSource(), nullptr);
    // With an id outside the table, the second constructor argument comes back as the number.
    EXPECT_EQ(ReportBilancioText(-1, 3).GetNumber(), 3);
    EXPECT_STREQ(ReportBilancioText(-1, 3).GetContext(), "ReportBilancioText");
}

// Each options object built in these tests depends on the settings installed here. Crea hands out
// documents that were written to a file and opened again, so the expectations cover what survives
// saving and not just what was set in memory.
class BilancioOpzioniProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The font has to be in place before an options object is constructed, since the
        // constructor takes csFontName from these settings, even when it gets no document.
        impostazioni.FontName = QStringLiteral("Liberation Sans");
        ToolMgr::SetImpostazioniBase(&impostazioni);
    }
    // The documents are released while the settings are still installed. The settings pointer is
    // then withdrawn because it refers to a member of this fixture, which is destroyed after each
    // test.
    void TearDown() override
    {
        for (KorCartella *c : aperti)
            amb.mgr.RilasciaCartella(c, false);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // A double-entry file of 2017 with two header texts, changed by modifica,
    // saved and read back.
    KorCartella *Crea(const QString &nome, const std::function<void(ContDoppia *)> &modifica = {})
    {
        KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 100));
        if (nuovo == nullptr)
            return nullptr;
        ContDoppia *app = journaltest::AmbienteFile::App(nuovo);
        app->datiBaseConta.dataInizio = QStringLiteral("20170101");
        app->datiBaseConta.dataFine = QStringLiteral("20171231");
        nuovo->GetParametri().Intestazione1 = QStringLiteral("Korvel Shop");
        nuovo->GetParametri().Intestazione2 = QStringLiteral("Balance 2017");
        // The callback runs after the defaults are set and before saving, so it can override them,
        // as the round-trip test does with an end date of 20181231. An empty std::function tests
        // as false and is skipped.
        if (modifica)
            modifica(app);
        const bool salvato = amb.Salva(nuovo, nome);
        // The written document is released before the result of the save is examined, so a failed
        // save does not leave it open. The file is then opened as a new document.
        amb.mgr.RilasciaCartella(nuovo, false);
        if (!salvato)
            return nullptr;
        KorCartella *letto = amb.Apri(nome);
        // Only the reopened document is recorded, since the written one has already been released.
        // A failed open returns null, which callers must check before using the document.
        if (letto)
            aperti.append(letto);
        return letto;
    }

    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    // Documents handed out by Crea and still open; the tests borrow them and must not release
    // them, because TearDown does.
    QList<KorCartella *> aperti;
};

TEST_F(BilancioOpzioniProva, defaults_of_a_file_of_2017)
{
    KorCartella *doc = Crea(QStringLiteral("a.ac2"));
    ASSERT_NE(doc, nullptr);
    ReportBilancioOpzioni o(doc);
    // The current balance heading is the end date of the file and the previous one is its start
    // date. The expected values go through the same conversion, so the check does not depend on
    // how dates are displayed.
    EXPECT_EQ(o.csInt_CurrentBil, CStringNumero::ConvSNumToDate(QStringLiteral("20171231")));
    EXPECT_EQ(o.csInt_PrecBil, CStringNumero::ConvSNumToDate(QStringLiteral("20170101")));
    EXPECT_EQ(o.csInt_CurrentCE, QStringLiteral("2017"));
    // The previous income heading is the year before the current one: a file running from 20170101
    // to 20171231 gives 2017 and 2016.
    EXPECT_EQ(o.csInt_PrecCE, QStringLiteral("2016"));
    EXPECT_EQ(o.csIntestazione1, QStringLiteral("Korvel Shop"));
    EXPECT_EQ(o.csIntestazione2, QStringLiteral("Balance 2017"));
    EXPECT_EQ(o.csFontName, QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(o.stampaAttivi && o.stampaPassivi && o.stampaCosti && o.stampaRicavi);
    EXPECT_TRUE(o.perditaNeiPassivi && o.conMovimentoConto && o.conPercentuali
                && o.conImportiInDivisa);
    // The options are joined with "or", so a single one that is on by default makes this fail. The
    // group above is joined with "and" and fails if one is off.
    EXPECT_FALSE(o.stampaFuoriBilancioAttivi || o.conNumeriConto || o.conSaldoPrecedente
                 || o.conPaginaIniziale || o.conSaldiAZero || o.dueClassiPerPagina || o.conData
                 || o.conNumeriPagina);
    EXPECT_EQ(o.GetTesto(ReportBilancioOpzioni::TXT_ATTIVI), QStringLiteral("ASSETS"));
    EXPECT_EQ(o.GetTesto(ReportBilancioOpzioni::TXT_IMPORTOZERO), QStringLiteral("-.-"));
    // These numbers belong to the options' own text list and are not ReportBilancioText ids: 13 is
    // the off-balance heading here, while id 13 in that table is the zero amount text "-.-".
    EXPECT_EQ(o.GetTesto(13), QStringLiteral("Classes off balance sheet"));
    EXPECT_EQ(o.GetTesto(18), QStringLiteral("Budget"));
    EXPECT_EQ(o.GetTesto(20), QStringLiteral("Profit & Loss Statement"));
    EXPECT_EQ(o.ccTestiOri.GetValore(9), QStringLiteral("Profit"));
    EXPECT_EQ(o.parametriStile.stileSelezionato, 2);
    EXPECT_EQ(o.parametriStile.buildersList.size(), 6u);

    // Without a document: no texts, but font and styles.
    ReportBilancioOpzioni vuoto;
    EXPECT_TRUE(vuoto.csInt_CurrentBil.isEmpty());
    EXPECT_TRUE(vuoto.GetTesto(1).isEmpty());
    EXPECT_EQ(vuoto.csFontName, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(vuoto.parametriStile.buildersList.size(), 6u);
}

// The old report settings of the file: texts and numbered options.
struct CasoVersione
{
    // Set on the reopened document before the options are constructed; it decides which source the
    // constructor reads.
    const char *versione;
    // True when the old settings are expected to win. The test also uses it negated, for a switch
    // that is on by default but absent from the old settings.
    bool ripreso;
};

class BilancioOpzioniVersione : public BilancioOpzioniProva,
                                public ::testing::WithParamInterface<CasoVersione>
{};

TEST_P(BilancioOpzioniVersione, files_before_6_take_over_their_report_settings)
{
    const CasoVersione &c = GetParam();
    KorCartella *doc = Crea(QStringLiteral("v.ac2"), [](ContDoppia *app) {
        // Text 1 replaces the assets heading, variable 14 the current balance heading, and
        // variable 30 turns on the account numbers. The values differ from the defaults, so each
        // check can tell which source was used.
        app->testiReport.SetValore(1, QStringLiteral("Old assets"));
        app->variabiliReport.SetValore(14, QStringLiteral("Old end"));
        app->variabiliReport.SetValore(30, QStringLiteral("1"));
        app->variabiliReport.SetValore(1100 + 1, QStringLiteral("3"));
    });
    ASSERT_NE(doc, nullptr);
    // The version is changed on the open document and not before saving, so all the cases start
    // from a file written in the same way.
    doc->SetVersioneMassimaSalvataggio(QLatin1String(c.versione));
    ReportBilancioOpzioni o(doc);
    EXPECT_EQ(o.GetTesto(1), c.ripreso ? QStringLiteral("Old assets") : QStringLiteral("ASSETS"));
    // Comparing the result of the equality with the flag covers both directions: the old text must
    // appear in files before 6 and must not appear from 6 on.
    EXPECT_EQ(o.csInt_CurrentBil == QStringLiteral("Old end"), c.ripreso);
    EXPECT_EQ(o.conNumeriConto, c.ripreso);
    // Switches missing from the old settings read as off.
    EXPECT_EQ(o.stampaAttivi, !c.ripreso);
    // The original texts follow whichever source was used, so a text taken over from the old
    // settings counts as original too, not as a change to the default.
    EXPECT_EQ(o.ccTestiOri.GetValore(1), o.GetTesto(1));
}

// An empty version counts as older than 6. The value 6.0.0 is the boundary and already uses the
// new defaults.
const CasoVersione kVersioni[] = {{"5.9.0", true}, {"", true}, {"6.0.0", false}, {"9.1.2", false}};

INSTANTIATE_TEST_SUITE_P(Casi, BilancioOpzioniVersione, ::testing::ValuesIn(kVersioni));

TEST_F(BilancioOpzioniProva, numbered_store_fields_and_what_stays_out)
{
    ReportBilancioOpzioni o;
    o.stampaAttivi = false;
    o.dueClassiPerPagina = true;
    o.conData = true;
    o.csIntestazione4Periodo = QStringLiteral("Q1");
    o.csInt_CurrentCEPeriodo = QStringLiteral("Jan-Mar");
    o.periodo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20170331"));
    ContCampo campi;
    // The second argument is a base added to each field's own number: the fourth header's period
    // text has number 50 and lands in 250, and the current income period text has number 19 and
    // lands in 219.
    o.ScriviInContCampo(campi, 200);
    // A switch that is off leaves no value in its field, not a "0", while one that is on is
    // written as "1".
    EXPECT_FALSE(campi.HasAnyValore(220, 0, 0));
    EXPECT_EQ(campi.GetValore(221), QStringLiteral("1"));
    EXPECT_EQ(campi.GetValore(237), QStringLiteral("1"));
    EXPECT_EQ(campi.GetValore(250), QStringLiteral("Q1"));
    EXPECT_EQ(campi.GetValore(219), QStringLiteral("Jan-Mar"));

    ReportBilancioOpzioni letto;
    // Set to the opposite of the written object, so the value would change if the store carried
    // this option.
    letto.conData = false;
    letto.LeggiDaContCampo(campi, 200);
    EXPECT_FALSE(letto.stampaAttivi);
    EXPECT_TRUE(letto.dueClassiPerPagina);
    EXPECT_FALSE(letto.conData); // not in the store
    EXPECT_EQ(letto.csIntestazione4Periodo, QStringLiteral("Q1"));
    EXPECT_EQ(letto.periodo, o.periodo);
    // Writing the reread options again and comparing the whole stores also covers fields that have
    // no check of their own. The stores match although conData differs, because it is not written.
    ContCampo ancora;
    letto.ScriviInContCampo(ancora, 200);
    EXPECT_TRUE(ancora == campi);
}

TEST_F(BilancioOpzioniProva, xml_round_trip_into_another_documents_record)
{
    KorCartella *primo = Crea(QStringLiteral("p.ac2"));
    ASSERT_NE(primo, nullptr);
    // The different end date gives the second document another default for the current balance
    // heading. Its later equality with the first can therefore only come from the XML.
    KorCartella *secondo = Crea(QStringLiteral("s.ac2"), [](ContDoppia *app) {
        app->datiBaseConta.dataFine = QStringLiteral("20181231");
    });
    ASSERT_NE(secondo, nullptr);
    ReportBilancioOpzioni o(primo);
    o.stampaFuoriBilancioPassivi = true;
    o.perditaNeiPassivi = false;
    o.conPercentuali = false;
    o.conData = true;
    o.conNumeriPagina = true;
    o.csIntestazione3 = QStringLiteral("Third");
    o.csInt_CurrentBilPeriodo = QStringLiteral("Period end");
    o.csFontName = QStringLiteral("Serif");
    o.ccMargini.SetSinistro(12.5);
    o.ccTesti.SetValore(9, QStringLiteral("Gain"));
    o.periodo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20170630"));
    o.parametriStile.stileSelezionato = 4;
    o.parametriReport.SetParametri(QStringLiteral("XA;M0"));
    o.mapAllegati = QStringList({"notes", "logo"});
    const QDomElement e = o.ScriviXml();
    EXPECT_EQ(e.tagName(), QStringLiteral("ReportBilancioOpzioni"));
    // The first element is conData although other options were assigned before it, so the order of
    // assignment does not determine the order of the elements.
    EXPECT_EQ(e.firstChildElement().tagName(), QStringLiteral("conData"));

    ReportBilancioOpzioni letto(secondo);
    letto.LeggiXml(e);
    // Comparing the full text of both elements catches any written field that is lost or changed
    // on reading, including those without a check below.
    EXPECT_EQ(xmltest::Testo(letto.ScriviXml()), xmltest::Testo(e));
    EXPECT_TRUE(letto.stampaFuoriBilancioPassivi);
    EXPECT_FALSE(letto.perditaNeiPassivi);
    EXPECT_EQ(letto.csInt_CurrentBil, o.csInt_CurrentBil);
    // 12.5 has an exact binary form, so the margin can be compared for equality after passing
    // through text and float.
    EXPECT_EQ(letto.ccMargini.GetSinistro(), 12.5f);
    EXPECT_EQ(letto.GetTesto(9), QStringLiteral("Gain"));
    EXPECT_EQ(letto.periodo, o.periodo);
    EXPECT_EQ(letto.parametriStile.stileSelezionato, 4);
    EXPECT_EQ(letto.parametriReport.GetFlags(), o.parametriReport.GetFlags());
    EXPECT_EQ(letto.mapAllegati, QStringList({"notes", "logo"}));

    // No attachments: no element, and reading it empties the list.
    o.mapAllegati.clear();
    const QDomElement senza = o.ScriviXml();
    EXPECT_TRUE(senza.firstChildElement(QStringLiteral("mapAllegati")).isNull());
    // The target still holds two attachments from the first read, so an empty list afterwards
    // shows that the missing element cleared them.
    letto.LeggiXml(senza);
    EXPECT_TRUE(letto.mapAllegati.isEmpty());

    // Missing elements keep what the record holds; a null node changes nothing.
    QDomDocument doc;
    doc.setContent(QStringLiteral("<ReportBilancioOpzioni><conData/></ReportBilancioOpzioni>"));
    // An element that is present but empty differs from one that is missing: the empty conData
    // turns the option off, while csIntestazione3 has no element and keeps "Third". The attachment
    // list is the exception, since its absence means empty.
    letto.LeggiXml(doc.documentElement());
    EXPECT_FALSE(letto.conData);
    EXPECT_EQ(letto.csIntestazione3, QStringLiteral("Third"));
    EXPECT_EQ(letto.parametriReport.GetFlags(), o.parametriReport.GetFlags());
    letto.LeggiXml(QDomNode());
    EXPECT_EQ(letto.csIntestazione3, QStringLiteral("Third"));
}

TEST_F(BilancioOpzioniProva, older_options_record_as_constructed_and_as_read)
{
    KorCartella *doc = Crea(QStringLiteral("6.ac2"));
    ASSERT_NE(doc, nullptr);
    ReportBilancioOpzioni2_Versione6 o(doc);
    const QDomElement e = o.ScriviXml();
    EXPECT_EQ(e.tagName(), QStringLiteral("ReportBilancioOpzioni2"));
    for (const char *acceso : {"conMovimentoConto", "conPercentuali", "conImportiInDivisa"})
        EXPECT_EQ(e.firstChildElement(QLatin1String(acceso)).text(), QStringLiteral("1")) << acceso;
    // QDom returns an empty text for an element that is missing as well as for one without
    // content, so this accepts either form for a switch that is off.
    for (const char *spento : {"conBudget",
                               "conData",
                               "conNumeriConto",
                               "conNumeriPagina",
                               "conPaginaIniziale",
                               "conSaldiAZero",
                               "conSaldoPrecedente"})
        EXPECT_TRUE(e.firstChildElement(QLatin1String(spento)).text().isEmpty()) << spento;
    const QStringList testi = {"Profit", "Loss", "Profit and Loss", "-.-", "Budget"};
    // The record numbers its texts from 1 and the list from 0, hence n - 1: text 4 is "-.-" at
    // index 3.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(o.ccTesti.GetValore(n), testi.at(n - 1));
    EXPECT_TRUE(o.ccTesti.GetValore(6).isEmpty());
    EXPECT_EQ(o.csIntestazione1, QStringLiteral("Korvel Shop"));
    EXPECT_EQ(o.ccTestiOri.GetValore(5), QStringLiteral("Budget"));

    // Read from a saved set: no codes without "parametriReport", the row
    // customisations written back as read, and a reset keeps everything.
    QDomDocument salvato;
    const QString lista = QStringLiteral(
        "<customRigaList><riga><tabId>100</tabId><opzioni>XL</opzioni></riga></customRigaList>");
    salvato.setContent(QStringLiteral("<ReportBilancioOpzioni2><conBudget>1</conBudget>"
                                      "<csIntestazione3>Old</csIntestazione3>")
                       + lista + QStringLiteral("</ReportBilancioOpzioni2>"));
    ReportBilancioOpzioni2_Versione6 letto(doc);
    // The whole document node is passed here and not its root element, so reading has to find the
    // root by itself.
    letto.LeggiXml(salvato);
    // The reset comes before all the checks, so they show that it keeps values that were read,
    // such as conBudget, as well as constructor values the set does not mention, such as
    // conMovimentoConto.
    letto.Inizializza();
    EXPECT_TRUE(letto.conBudget);
    EXPECT_TRUE(letto.IsBudgetVisibile());
    EXPECT_TRUE(letto.conMovimentoConto);
    EXPECT_EQ(letto.csIntestazione3, QStringLiteral("Old"));
    EXPECT_TRUE(letto.parametriReport.GetFlags().isEmpty());
    const QDomElement scritto = letto.ScriviXml();
    // The list is compared as text with the one that was read, so its rows, their order and their
    // contents must all be preserved.
    EXPECT_EQ(xmltest::Testo(scritto.firstChildElement(QStringLiteral("customRigaList"))),
              xmltest::Testo(
                  salvato.documentElement().firstChildElement(QStringLiteral("customRigaList"))));

    // Without a document, the texts and headers stay empty, but the font still comes from the
    // installed settings, as with the newer options.
    ReportBilancioOpzioni2_Versione6 senzaDocumento;
    EXPECT_TRUE(senzaDocumento.ccTesti.GetValore(1).isEmpty());
    EXPECT_TRUE(senzaDocumento.csIntestazione1.isEmpty());
    EXPECT_EQ(senzaDocumento.csFontName, QStringLiteral("Liberation Sans"));
}

} // namespace
