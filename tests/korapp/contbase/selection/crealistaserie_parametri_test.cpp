/*
 * Checks the parameter record CreaListaSerie_Parametri along each way its contents travel:
 * defaults and reset, XML, command arguments and the numbered fields of a ContCampo. Each way
 * carries a different subset of the members, so the tests first give a record distinctive values,
 * pass it through and then check both what arrived and what stayed untouched. RecordModificato
 * supplies the changed record for most of them, while tables of cases cover XML input and the
 * table argument.
 */
#include "korapp/contbase/selection/crealistaserie_parametri.h"

#include "base/table/listacontcampo.h"
#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Segmenti = std::set<CreaListaSerie_Parametri::Segmento>;
using SelezionaTutti = std::map<int, bool>;

// The level comes first and is text, not a number, so an empty level can be told from "0".
CreaListaSerie_Parametri::Segmento Seg(const char *livello, const char *nome)
{
    return {QString::fromUtf8(livello), QString::fromUtf8(nome)};
}

QDomElement Elemento(QDomDocument &doc, const QString &testo)
{
    // A parse error is recorded as a failure but does not end the calling test, which goes on with
    // whatever root element the document has.
    EXPECT_TRUE(doc.setContent(testo));
    return doc.documentElement();
}

// Lists direct child elements only, in document order, and skips text nodes between them. A null
// element gives an empty list.
QStringList NomiFigli(const QDomElement &elemento)
{
    QStringList nomi;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi.append(e.tagName());
    return nomi;
}

// Every stored field away from its default.
CreaListaSerie_Parametri RecordModificato()
{
    // idTabella and contatoreSerie are not set here, because the XML does not store them. Tests
    // that depend on them assign their own values.
    CreaListaSerie_Parametri p;
    p.lastPage = 3;
    p.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;
    p.contiPeriodiNrMesi = -7;
    p.periodiAnnoCompleto = false;
    p.maxNrPeriodi = 12;
    p.colonnaTotalePeriodi = false;
    p.csSegmentoPeriodi = QStringLiteral(":NORD");
    p.nrLivelloSegmento = 2;
    p.listaSegmenti = {Seg("1", "NORD"), Seg("2", "X&Y")};
    p.colonnaTotaleSegmenti = false;
    // Level 2 is present with the value false, which is not the same as a level missing from the
    // map; the round trip has to keep that entry.
    p.listaSelezionaTuttiSegmenti = {{1, true}, {2, false}};
    p.intestazioneSegmenti = 2;
    p.periodo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20171231"));
    p.periodoComplessivo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20170630"));
    p.periodoComplessivo.intFrequency = 3;
    return p;
}

TEST(CreaListaSerie_Parametri, new_record_holds_the_defaults)
{
    const CreaListaSerie_Parametri p;
    EXPECT_EQ(p.tipoSuddivisione, 0);
    EXPECT_EQ(p.contiPeriodiNrMesi, 3);
    EXPECT_TRUE(p.periodiAnnoCompleto);
    EXPECT_EQ(p.idTabella, 0);
    EXPECT_EQ(p.maxNrPeriodi, 36);
    EXPECT_TRUE(p.colonnaTotalePeriodi);
    EXPECT_EQ(p.nrLivelloSegmento, 1);
    EXPECT_TRUE(p.colonnaTotaleSegmenti);
    EXPECT_EQ(p.intestazioneSegmenti, 0);
    EXPECT_EQ(p.contatoreSerie, 0);
    EXPECT_TRUE(p.listaSegmenti.empty());
    EXPECT_TRUE(p.listaSelezionaTuttiSegmenti.empty());
    EXPECT_FALSE(p.periodo.periodoSpecificato);
}

TEST(CreaListaSerie_Parametri, inizializza_keeps_the_chosen_segments_and_select_all_flags)
{
    CreaListaSerie_Parametri p = RecordModificato();
    // RecordModificato leaves these two at their default of 0, so they need other values first.
    // Otherwise the checks for 0 after Inizializza would hold even without a reset.
    p.idTabella = 101;
    p.contatoreSerie = 5;
    p.Inizializza();

    // The two segment containers are the exception to the reset: they still hold what
    // RecordModificato put in, while the page, the table, the counter and the periods go back to
    // their defaults.
    EXPECT_EQ(p.listaSegmenti, (Segmenti{Seg("1", "NORD"), Seg("2", "X&Y")}));
    EXPECT_EQ(p.listaSelezionaTuttiSegmenti, (SelezionaTutti{{1, true}, {2, false}}));
    EXPECT_EQ(p.tipoSuddivisione, 0);
    EXPECT_EQ(p.maxNrPeriodi, 36);
    EXPECT_EQ(p.idTabella, 0);
    EXPECT_EQ(p.contatoreSerie, 0);
    EXPECT_EQ(p.lastPage, 0);
    EXPECT_TRUE(p.csSegmentoPeriodi.isEmpty());
    EXPECT_FALSE(p.periodo.periodoSpecificato);
    EXPECT_TRUE(p.periodoComplessivo.csPeriodo_DataInizio.isEmpty());
}

TEST(CreaListaSerie_Parametri, xml_children_are_written_in_their_order)
{
    CreaListaSerie_Parametri p = RecordModificato();
    const QDomElement xml = p.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("SuddivisioneSerie_Parametri"));
    // Compares names and order together. A field added to ScriviXml, or moved within it, has to be
    // added or moved at the same place in this list.
    EXPECT_EQ(NomiFigli(xml),
              QStringList({QStringLiteral("colonnaTotalePeriodi"),
                           QStringLiteral("colonnaTotaleSegmenti"),
                           QStringLiteral("lastPage"),
                           QStringLiteral("contiPeriodiNrMesi"),
                           QStringLiteral("csSegmentoPeriodi"),
                           QStringLiteral("maxNrPeriodi"),
                           QStringLiteral("nrLivelloSegmento"),
                           QStringLiteral("periodiAnnoCompleto"),
                           QStringLiteral("tipoSuddivisione"),
                           QStringLiteral("intestazioneSegmenti"),
                           QStringLiteral("listaSegmenti"),
                           QStringLiteral("listaSelezionaTuttiSegmenti"),
                           QStringLiteral("periodo"),
                           QStringLiteral("periodoComplessivo")}));
    // The segments are a sorted set, so the first child is the pair "1", "NORD".
    const QDomElement segmento =
        xml.firstChildElement(QStringLiteral("listaSegmenti")).firstChildElement();
    EXPECT_EQ(NomiFigli(segmento),
              QStringList({QStringLiteral("nrLivello"), QStringLiteral("nome")}));
    const QDomElement livello =
        xml.firstChildElement(QStringLiteral("listaSelezionaTuttiSegmenti")).firstChildElement();
    // The map is sorted by level, so the first entry is level 1, whose true flag is written as
    // "1".
    EXPECT_EQ(livello.firstChildElement(QStringLiteral("nr")).text(), QStringLiteral("1"));
    EXPECT_EQ(livello.firstChildElement(QStringLiteral("selezionaTutti")).text(),
              QStringLiteral("1"));
    // False is written as an element with empty text. A missing element would give an empty text
    // here too; that the element exists is shown by the list of names above.
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("colonnaTotalePeriodi")).text(), QString());

    // Both lists are written even when empty.
    const CreaListaSerie_Parametri vuoto;
    const QDomElement xmlVuoto = vuoto.ScriviXml();
    EXPECT_FALSE(xmlVuoto.firstChildElement(QStringLiteral("listaSegmenti")).isNull());
    EXPECT_FALSE(
        xmlVuoto.firstChildElement(QStringLiteral("listaSelezionaTuttiSegmenti")).isNull());
}

TEST(CreaListaSerie_Parametri, xml_round_trip_restores_the_stored_fields_only)
{
    CreaListaSerie_Parametri scritto = RecordModificato();
    // The writer gets values for members that the XML leaves out, and the reader below gets
    // different ones. If one of them did travel through the XML, the reader's value would change
    // and the checks at the end would fail.
    scritto.idTabella = 100;
    scritto.contatoreSerie = 4;
    scritto.csDescrizioneParametri = QStringLiteral("Quarters");
    scritto.soloLettura = true;
    const QDomElement xml = scritto.ScriviXml();

    CreaListaSerie_Parametri letto;
    letto.idTabella = 101;
    letto.contatoreSerie = 9;
    letto.csDescrizioneParametri = QStringLiteral("Reader");
    letto.visualizzaNelMenu = false;
    // The element is handed over as a DOM tree, without being turned into text and parsed again.
    letto.LeggiXml(xml);

    EXPECT_EQ(letto.lastPage, 3);
    // 2 is the value of SuddivisioneSegmenti, set by RecordModificato.
    EXPECT_EQ(letto.tipoSuddivisione, 2);
    EXPECT_EQ(letto.contiPeriodiNrMesi, -7);
    EXPECT_FALSE(letto.periodiAnnoCompleto);
    EXPECT_EQ(letto.maxNrPeriodi, 12);
    EXPECT_FALSE(letto.colonnaTotalePeriodi);
    EXPECT_EQ(letto.csSegmentoPeriodi, QStringLiteral(":NORD"));
    EXPECT_EQ(letto.nrLivelloSegmento, 2);
    EXPECT_FALSE(letto.colonnaTotaleSegmenti);
    EXPECT_EQ(letto.intestazioneSegmenti, 2);
    EXPECT_EQ(letto.listaSegmenti, scritto.listaSegmenti);
    EXPECT_EQ(letto.listaSelezionaTuttiSegmenti, scritto.listaSelezionaTuttiSegmenti);
    EXPECT_EQ(letto.periodo, scritto.periodo);
    EXPECT_EQ(letto.periodoComplessivo, scritto.periodoComplessivo);
    // Checked on its own, so that the result does not depend on which members the comparison of
    // periods takes into account.
    EXPECT_EQ(letto.periodoComplessivo.intFrequency, 3);
    // Not in the XML: the reader keeps its own values.
    EXPECT_EQ(letto.idTabella, 101);
    EXPECT_EQ(letto.contatoreSerie, 9);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Reader"));
    EXPECT_FALSE(letto.visualizzaNelMenu);
    EXPECT_FALSE(letto.soloLettura);

    // A copy carries everything, the series counter included.
    const CreaListaSerie_Parametri copia(scritto);
    EXPECT_EQ(copia.contatoreSerie, 4);
    EXPECT_EQ(copia.idTabella, 100);
    EXPECT_EQ(copia.listaSegmenti, scritto.listaSegmenti);
    EXPECT_EQ(copia.periodoComplessivo, scritto.periodoComplessivo);
}

struct CasoXml
{
    const char *nome;
    // Replaces %1 inside the root element, so a case lists only the children that matter to it.
    const char *figli; // children of the record's element
    // Expected after reading. Reading starts at the first element named segmento and goes on
    // through its siblings whatever their name, so a leading "altro" is passed over but a later
    // "voce" counts. Both nrLivello and nome must exist, though either may be empty, and equal
    // pairs collapse into one.
    Segmenti segmenti;
    // Expected after reading. An entry needs both nr and selezionaTutti. An empty nr reads as
    // level 0, an empty flag as false, and a negative level is skipped. When a level occurs twice
    // the later entry wins: 1 with "1" and then 1 with an empty flag ends as {1, false}.
    SelezionaTutti selezionaTutti;
    // Expected after reading: a missing element keeps the 24 set beforehand, while an element that
    // is present but empty gives 0.
    int maxNrPeriodi;
};

class CreaListaSerie_ParametriXml : public ::testing::TestWithParam<CasoXml>
{};

// The reading record starts with one segment, one select-all flag and 24 periods.
TEST_P(CreaListaSerie_ParametriXml, containers_are_replaced_and_missing_values_kept)
{
    const CasoXml &caso = GetParam();
    CreaListaSerie_Parametri p;
    p.listaSegmenti = {Seg("9", "OLD")};
    p.listaSelezionaTuttiSegmenti = {{9, true}};
    p.maxNrPeriodi = 24;

    QDomDocument doc;
    p.LeggiXml(
        Elemento(doc,
                 QStringLiteral("<SuddivisioneSerie_Parametri>%1</SuddivisioneSerie_Parametri>")
                     .arg(QString::fromUtf8(caso.figli))));

    // The old pair "9", "OLD" and the flag of level 9 must be gone in every case, even when the
    // XML has no list at all. Only the single value is kept when its element is missing.
    EXPECT_EQ(p.listaSegmenti, caso.segmenti);
    EXPECT_EQ(p.listaSelezionaTuttiSegmenti, caso.selezionaTutti);
    EXPECT_EQ(p.maxNrPeriodi, caso.maxNrPeriodi);
}

// In the first case only tipoSuddivisione is present: both containers end empty and the maximum
// stays 24. Cases that fill one list expect the other one empty for the same reason, since the
// reader clears both before it fills them.
const CasoXml kCasiXml[] = {
    {"no_lists_empty_both_and_keep_max", "<tipoSuddivisione>2</tipoSuddivisione>", {}, {}, 24},
    {"max_read_when_present", "<maxNrPeriodi>6</maxNrPeriodi>", {}, {}, 6},
    {"empty_max_reads_zero", "<maxNrPeriodi/>", {}, {}, 0},
    {"same_pair_twice_gives_one",
     "<listaSegmenti><segmento><nrLivello>1</nrLivello><nome>A</nome></segmento>"
     "<segmento><nrLivello>1</nrLivello><nome>A</nome></segmento>"
     "<segmento><nrLivello>1</nrLivello><nome>B</nome></segmento></listaSegmenti>",
     {Seg("1", "A"), Seg("1", "B")},
     {},
     24},
    {"segment_without_nome_skipped",
     "<listaSegmenti><segmento><nrLivello>1</nrLivello></segmento>"
     "<segmento><nome>B</nome></segmento>"
     "<segmento><nrLivello>2</nrLivello><nome>C</nome></segmento></listaSegmenti>",
     {Seg("2", "C")},
     {},
     24},
    {"siblings_after_the_first_segment_count_whatever_their_name",
     "<listaSegmenti><altro><nrLivello>1</nrLivello><nome>A</nome></altro>"
     "<segmento><nrLivello>1</nrLivello><nome>B</nome></segmento>"
     "<voce><nrLivello>2</nrLivello><nome>C</nome></voce></listaSegmenti>",
     {Seg("1", "B"), Seg("2", "C")},
     {},
     24},
    {"empty_texts_kept_as_a_pair",
     "<listaSegmenti><segmento><nrLivello/><nome/></segmento></listaSegmenti>",
     {Seg("", "")},
     {},
     24},
    {"empty_nr_is_level_zero",
     "<listaSelezionaTuttiSegmenti><livello><nr/><selezionaTutti>1</selezionaTutti></livello>"
     "</listaSelezionaTuttiSegmenti>",
     {},
     {{0, true}},
     24},
    {"level_without_nr_or_flag_skipped",
     "<listaSelezionaTuttiSegmenti><livello><selezionaTutti>1</selezionaTutti></livello>"
     "<livello><nr>3</nr></livello>"
     "<livello><nr>2</nr><selezionaTutti/></livello></listaSelezionaTuttiSegmenti>",
     {},
     {{2, false}},
     24},
    {"negative_level_skipped_last_entry_wins",
     "<listaSelezionaTuttiSegmenti><livello><nr>-1</nr><selezionaTutti>1</selezionaTutti></livello>"
     "<livello><nr>1</nr><selezionaTutti>1</selezionaTutti></livello>"
     "<livello><nr>1</nr><selezionaTutti/></livello></listaSelezionaTuttiSegmenti>",
     {},
     {{1, false}},
     24},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         CreaListaSerie_ParametriXml,
                         ::testing::ValuesIn(kCasiXml),
                         korvel::NomiCasi(&CasoXml::nome));

TEST(CreaListaSerie_Parametri, xml_is_found_inside_a_wrapper_and_a_null_node_changes_nothing)
{
    QDomDocument doc;
    const QDomElement wrapper = Elemento(
        doc,
        QStringLiteral("<paramContiPeriodo><SuddivisioneSerie_Parametri><tipoSuddivisione>1"
                       "</tipoSuddivisione><periodo><DatiSelezionaPeriodo><csPeriodo_DataInizio>"
                       "20180101</csPeriodo_DataInizio><periodoSpecificato>1</periodoSpecificato>"
                       "</DatiSelezionaPeriodo></periodo></SuddivisioneSerie_Parametri>"
                       "</paramContiPeriodo>"));
    CreaListaSerie_Parametri daWrapper;
    // The node may be the record's own element or a parent that contains it. Both calls read the
    // same XML and must give the same record.
    daWrapper.LeggiXml(wrapper);
    CreaListaSerie_Parametri daElemento;
    daElemento.LeggiXml(wrapper.firstChildElement());
    for (const CreaListaSerie_Parametri *p : {&daWrapper, &daElemento}) {
        EXPECT_EQ(p->tipoSuddivisione, 1);
        EXPECT_EQ(p->periodo.csPeriodo_DataInizio, QStringLiteral("20180101"));
        EXPECT_TRUE(p->periodo.periodoSpecificato);
        // The XML has no periodoComplessivo, so that period stays unspecified and does not pick up
        // the dates of periodo.
        EXPECT_FALSE(p->periodoComplessivo.periodoSpecificato);
    }

    CreaListaSerie_Parametri p = RecordModificato();
    // A null node leaves the record as it is, lists included. This differs from an element without
    // lists, which empties them.
    p.LeggiXml(QDomNode());
    EXPECT_EQ(p.listaSegmenti.size(), 2u);
    EXPECT_EQ(p.tipoSuddivisione, 2);
}

struct CasoComando
{
    const char *nome;
    QMap<QString, QString> argomenti;
    // 7 is neither the default 0 nor one of the two table numbers, so an ignored argument can be
    // told from a reset and from a match.
    int idTabella; // starting from 7
};

class CreaListaSerie_ParametriComando : public ::testing::TestWithParam<CasoComando>
{};

TEST_P(CreaListaSerie_ParametriComando, cmd_p1_chooses_the_table_exactly)
{
    CreaListaSerie_Parametri p;
    p.idTabella = 7;
    p.LeggiParametriComando(GetParam().argomenti);
    EXPECT_EQ(p.idTabella, GetParam().idTabella);
}

// The text must match exactly, including case and spaces: "Accounts" gives 100 and "Categories"
// 101, while "accounts" and "Accounts " with a trailing space leave the 7 in place.
const CasoComando kCasiComando[] = {
    {"accounts", {{QStringLiteral("cmd_p1"), QStringLiteral("Accounts")}}, 100},
    {"categories", {{QStringLiteral("cmd_p1"), QStringLiteral("Categories")}}, 101},
    {"other_case_ignored", {{QStringLiteral("cmd_p1"), QStringLiteral("accounts")}}, 7},
    {"other_text_ignored", {{QStringLiteral("cmd_p1"), QStringLiteral("Accounts ")}}, 7},
    {"empty_ignored", {{QStringLiteral("cmd_p1"), QString()}}, 7},
    {"absent_ignored", {}, 7},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         CreaListaSerie_ParametriComando,
                         ::testing::ValuesIn(kCasiComando),
                         korvel::NomiCasi(&CasoComando::nome));

TEST(CreaListaSerie_Parametri, command_period_goes_to_the_requested_period_only)
{
    CreaListaSerie_Parametri p;
    // The dates arrive with dashes and are stored without them: "2019-04-01" becomes "20190401".
    // Giving both dates also marks the period as specified.
    p.LeggiParametriComando({{QStringLiteral("cmd_p1"), QStringLiteral("Accounts")},
                             {QStringLiteral("period_begin"), QStringLiteral("2019-04-01")},
                             {QStringLiteral("period_end"), QStringLiteral("2019-06-30")}});
    EXPECT_EQ(p.idTabella, 100);
    EXPECT_TRUE(p.periodo.periodoSpecificato);
    EXPECT_EQ(p.periodo.csPeriodo_DataInizio, QStringLiteral("20190401"));
    EXPECT_EQ(p.periodo.csPeriodo_DataFine, QStringLiteral("20190630"));
    EXPECT_FALSE(p.periodoComplessivo.periodoSpecificato);
    EXPECT_TRUE(p.periodoComplessivo.csPeriodo_DataInizio.isEmpty());
}

TEST(CreaListaSerie_Parametri, numbered_store_holds_last_page_table_and_period_only)
{
    constexpr int kBase = 4000;
    CreaListaSerie_Parametri p = RecordModificato();
    p.idTabella = 101;
    ContCampo campi;
    // Each field is stored at the base plus a fixed offset. With base 4000 the last page goes to
    // 4001, the table to 5001 and the start and end of the period to 5120 and 5121.
    p.ScriviInContCampo(campi, kBase);

    EXPECT_EQ(campi.GetValore(kBase + 1), QStringLiteral("3"));
    EXPECT_EQ(campi.GetValore(kBase + 1001), QStringLiteral("101"));
    EXPECT_EQ(campi.GetValore(kBase + 1120), QStringLiteral("20170101"));
    EXPECT_EQ(campi.GetValore(kBase + 1121), QStringLiteral("20171231"));
    // Goes through all stored fields, so a further member written by ScriviInContCampo fails here
    // with its offset printed. Offsets 1120 to 1123 belong to the period.
    for (const ContCampo::Voce &v : campi.Voci()) {
        const int n = v.colonna - kBase;
        EXPECT_TRUE(n == 1 || n == 1001 || (n >= 1120 && n <= 1123)) << n;
    }

    CreaListaSerie_Parametri letto;
    letto.LeggiDaContCampo(campi, kBase);
    EXPECT_EQ(letto.lastPage, 3);
    EXPECT_EQ(letto.idTabella, 101);
    EXPECT_EQ(letto.periodo, p.periodo);
    // The written record had 2. It is not among the stored fields, so the new record still shows
    // its default.
    EXPECT_EQ(letto.tipoSuddivisione, 0);

    // A zero table removes its field; a missing one reads as 0.
    p.idTabella = 0;
    // The container is reused and still holds 101 from the first write. Leaving the field alone
    // would bring the old table back on the next read, so it has to be removed.
    p.ScriviInContCampo(campi, kBase);
    EXPECT_FALSE(campi.HasValore(kBase + 1001));
    // The reading record still has 101 as well, so the 0 shows that a missing table field
    // overwrites the old value, unlike a missing maxNrPeriodi in the XML.
    letto.LeggiDaContCampo(campi, kBase);
    EXPECT_EQ(letto.idTabella, 0);
}

TEST(CreaListaSerie_Parametri, frequencies_are_offered_in_order_with_their_names)
{
    const ListaContCampo lista = CreaListaSerie_Parametri::ListaFrequenze();
    const QStringList valori = {"-1", "1", "2", "3", "4", "6", "12", "24", "60", "120"};
    // Has to stop the test on a mismatch, because the loop below runs to the length of the list
    // and indexes valori with the same counter.
    ASSERT_EQ(lista.Count(), valori.size());
    for (int i = 0; i < lista.Count(); ++i)
        EXPECT_EQ(lista.At(i).GetValore(1), valori.at(i));
    // Field 1 of an entry is its value and field 3 its name. Apart from -1 for daily, the values
    // count months: 3 is a quarter and 120 is 10 years.
    EXPECT_EQ(lista.At(0).GetValore(3), QStringLiteral("Daily"));
    EXPECT_EQ(lista.At(3).GetValore(3), QStringLiteral("3 Months (Quarter)"));
    EXPECT_EQ(lista.At(9).GetValore(3), QStringLiteral("10 Years"));
}

} // namespace
