/*
 * Checks how a selected period is stored, read back, numbered in a series, rounded, described and
 * derived from a document. Dates travel as eight-digit year-month-day text, and an empty text
 * stands for an open side. Where behaviour depends on several inputs, a struct holds one case, a
 * table lists the cases and a parameterised test runs its body once for each row. The later tests
 * build a document, add transactions to it and compare the period read from them. The last two add
 * rows while a hold object is alive, so there the order of asking, adding and releasing matters.
 */
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Sets the fields directly instead of calling ImpostaPeriodo, so a test can start from a
// combination of dates and switch that the setters would not leave behind, such as dates present
// while the period is switched off. The other fields keep their defaults.
DatiSelezionaPeriodo Periodo(const char *inizio, const char *fine, bool specificato = true)
{
    DatiSelezionaPeriodo p;
    p.csPeriodo_DataInizio = QLatin1String(inizio);
    p.csPeriodo_DataFine = QLatin1String(fine);
    p.periodoSpecificato = specificato;
    return p;
}

TEST(DatiSelezionaPeriodo, xml_round_trip_keeps_every_field)
{
    DatiSelezionaPeriodo p = Periodo("20100701", "20100930");
    p.csPeriodID = QStringLiteral("3");
    p.intFrequency = -7;
    p.ncdCampoPerSort = 1011;
    p.lastPage = 4;
    // Neither lastPage nor this description has a child element of its own in the list checked
    // below, so the checks after reading are what prove that they survive the trip.
    p.csDescrizioneParametri = QStringLiteral("Q3");
    const QDomElement xml = p.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("DatiSelezionaPeriodo"));
    QStringList figli;
    for (QDomElement e = xml.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli.append(e.tagName());
    // Comparing whole lists fixes the order of the elements as well as their names; an added,
    // dropped or moved element fails here.
    EXPECT_EQ(figli,
              QStringList({QStringLiteral("intFrequency"),
                           QStringLiteral("csPeriodID"),
                           QStringLiteral("csPeriodo_DataFine"),
                           QStringLiteral("csPeriodo_DataInizio"),
                           QStringLiteral("ncdCampoPerSort"),
                           QStringLiteral("periodoSpecificato"),
                           QStringLiteral("ParametriDlgCC_default")}));

    DatiSelezionaPeriodo letto;
    letto.LeggiXml(xml);
    EXPECT_EQ(letto, p);
    // Equality leaves out the series number and the frequency, so both need their own check after
    // the comparison above.
    EXPECT_EQ(letto.csPeriodID, p.csPeriodID);
    EXPECT_EQ(letto.intFrequency, p.intFrequency);
    EXPECT_EQ(letto.lastPage, 4);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Q3"));
}

TEST(DatiSelezionaPeriodo, xml_switch_is_true_for_any_text_and_missing_elements_keep_values)
{
    QDomDocument doc;
    // The fields sit one level below the element handed to LeggiXml, while the round trip hands
    // over the DatiSelezionaPeriodo element itself. Both forms have to be read.
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<r><DatiSelezionaPeriodo><periodoSpecificato>0</periodoSpecificato>"
        "<csPeriodo_DataInizio>20240101</csPeriodo_DataInizio></DatiSelezionaPeriodo></r>")));
    DatiSelezionaPeriodo p = Periodo("", "20241231", false);
    p.LeggiXml(doc.documentElement());
    // The text "0" still switches the period on, because what counts is that the element has text,
    // not its value. The end date has no element here and stays 20241231.
    EXPECT_TRUE(p.periodoSpecificato);
    EXPECT_EQ(p.GetDataInizio(), QStringLiteral("20240101"));
    EXPECT_EQ(p.GetDataFine(), QStringLiteral("20241231"));

    // Here the switch stands directly under the root and is empty, which turns the period off. The
    // start date has no element and is not overwritten, yet GetDataInizio answers with an empty
    // text, since the getter hides the dates while the switch is off.
    ASSERT_TRUE(doc.setContent(QStringLiteral("<r><periodoSpecificato/></r>")));
    p.LeggiXml(doc.documentElement());
    EXPECT_FALSE(p.periodoSpecificato);
    EXPECT_TRUE(p.GetDataInizio().isEmpty());
}

TEST(DatiSelezionaPeriodo, numbered_store_removes_empty_fields_and_keeps_a_zero_sort_field)
{
    DatiSelezionaPeriodo p = Periodo("20240101", "");
    p.ncdCampoPerSort = 0;
    ContCampo campi;
    // Number 121 is where the end date goes when the base is 100. The end date is empty, so the
    // store has to remove this old value; if it were left, reading back would give "stale" as the
    // end of the period.
    campi.SetValore(121, QStringLiteral("stale"));
    p.ScriviInContCampo(campi, 100);
    EXPECT_EQ(campi.GetValore(120), QStringLiteral("20240101"));
    EXPECT_FALSE(campi.HasValore(121));
    EXPECT_EQ(campi.GetValore(122), QStringLiteral("1"));
    // Nothing is stored at 123 for a sort field of zero, and the reading below still brings back
    // 0, so absence and zero mean the same here.
    EXPECT_FALSE(campi.HasValore(123));

    DatiSelezionaPeriodo letto;
    letto.LeggiDaContCampo(campi, 100);
    EXPECT_EQ(letto, p);
    EXPECT_EQ(letto.ncdCampoPerSort, 0);
}

// One set of command arguments with the dates and the switch expected after they have been applied
// to the whole year 2023.
struct ComandoCase
{
    QMap<QString, QString> argomenti;
    const char *inizio;
    const char *fine;
    bool specificato;
    const char *nome;
};

class DatiSelezionaPeriodoComando : public ::testing::TestWithParam<ComandoCase>
{};

TEST_P(DatiSelezionaPeriodoComando, command_arguments)
{
    const ComandoCase &c = GetParam();
    // The starting dates are filled in so that an argument that is ignored shows up as an
    // unchanged date rather than as an empty one.
    DatiSelezionaPeriodo p = Periodo("20230101", "20231231", true);
    p.LeggiParametriComando(c.argomenti);
    EXPECT_EQ(p.csPeriodo_DataInizio, QLatin1String(c.inizio));
    EXPECT_EQ(p.csPeriodo_DataFine, QLatin1String(c.fine));
    EXPECT_EQ(p.periodoSpecificato, c.specificato);
}

// These keys are copied into kComandi while that table is being initialised. Objects at namespace
// scope are initialised in the order of their definitions, so the keys must stay above the table.
const QString kInizio = QStringLiteral("period_begin");
const QString kFine = QStringLiteral("period_end");
const QString kTutto = QStringLiteral("period_all");

// Dates arrive with hyphens and are kept without them: 2024-02-01 becomes 20240201. The argument
// for everything switches the period off but leaves 20230101 and 20231231 in place. Given together
// with an end date it has no effect: the end becomes 20240630 and the period stays on. Arguments
// with an empty value change nothing.
const ComandoCase kComandi[] = {
    {{}, "20230101", "20231231", true, "nessuno"},
    {{{kInizio, QStringLiteral("2024-02-01")}}, "20240201", "20231231", true, "solo_inizio"},
    {{{kTutto, QString()}}, "20230101", "20231231", false, "tutto_tiene_le_date"},
    {{{kTutto, QString()}, {kFine, QStringLiteral("2024-06-30")}},
     "20230101",
     "20240630",
     true,
     "tutto_con_fine_ignorato"},
    {{{kInizio, QString()}, {kFine, QString()}}, "20230101", "20231231", true, "valori_vuoti"},
};
// The last argument makes the test names out of the nome member. The test library needs them to be
// different within one table, so a new row needs a new name.
INSTANTIATE_TEST_SUITE_P(Argomenti,
                         DatiSelezionaPeriodoComando,
                         ::testing::ValuesIn(kComandi),
                         korvel::NomiCasi(&ComandoCase::nome));

// A period, a date to look for in it and the expected answer.
struct NelPeriodoCase
{
    const char *inizio;
    const char *fine;
    bool specificato;
    const char *data;
    bool atteso;
    const char *nome;
};

class DatiSelezionaPeriodoNel : public ::testing::TestWithParam<NelPeriodoCase>
{};

TEST_P(DatiSelezionaPeriodoNel, date_in_period)
{
    const NelPeriodoCase &c = GetParam();
    EXPECT_EQ(Periodo(c.inizio, c.fine, c.specificato).IsNelPeriodo(QLatin1String(c.data)),
              c.atteso);
}

// While the switch is off, any date belongs to the period, even 20300101 or an empty one. When it
// is on, both ends are included. An empty date counts as earlier than any start: it fails against
// 20240101 but passes when only the end 20241231 is set.
const NelPeriodoCase kNelPeriodo[] = {
    {"20240101", "20241231", false, "", true, "spento_vuota"},
    {"20240101", "20241231", false, "20300101", true, "spento_fuori"},
    {"20240101", "20241231", true, "20240101", true, "inizio_incluso"},
    {"20240101", "20241231", true, "20241231", true, "fine_inclusa"},
    {"20240101", "20241231", true, "20231231", false, "prima"},
    {"20240101", "20241231", true, "20250101", false, "dopo"},
    {"20240101", "", true, "", false, "vuota_con_inizio"},
    {"", "20241231", true, "", true, "vuota_solo_fine"},
};
INSTANTIATE_TEST_SUITE_P(Date,
                         DatiSelezionaPeriodoNel,
                         ::testing::ValuesIn(kNelPeriodo),
                         korvel::NomiCasi(&NelPeriodoCase::nome));

// Two periods are equal when they select the same thing, however the dates were found. A differing
// series number and frequency leave them equal, a differing sort field does not.
TEST(DatiSelezionaPeriodo, equality_ignores_series_number_and_frequency)
{
    DatiSelezionaPeriodo a = Periodo("20240101", "20240331");
    DatiSelezionaPeriodo b = a;
    b.csPeriodID = QStringLiteral("2");
    b.intFrequency = 3;
    EXPECT_EQ(a, b);
    b.ncdCampoPerSort = 1011;
    EXPECT_NE(a, b);

    a.ImpostaPeriodo(QStringLiteral("20240101"), QString());
    a.csPeriodID = QStringLiteral("1");
    a.Inizializza();
    EXPECT_EQ(a, DatiSelezionaPeriodo());
    // The comparison with a fresh object cannot notice a leftover series number, because equality
    // ignores it, so it is checked by itself.
    EXPECT_TRUE(a.csPeriodID.isEmpty());
}

// The start of a series, the length of its periods, the number of the wanted period counted from
// 1, and the dates expected for it. A positive frequency counts months; zero and negative ones
// count days.
struct SerieCase
{
    const char *data;
    int frequenza;
    int numero;
    const char *inizio;
    const char *fine;
    const char *nome;
};

class DatiSelezionaPeriodoSerie : public ::testing::TestWithParam<SerieCase>
{};

// Besides the dates, the call has to record the number and the frequency it was given, since later
// calls such as ScriviInCampi write them out.
TEST_P(DatiSelezionaPeriodoSerie, series_period)
{
    const SerieCase &c = GetParam();
    DatiSelezionaPeriodo p;
    p.SetDateDaPeriodoNumero(QLatin1String(c.data), c.frequenza, c.numero);
    EXPECT_TRUE(p.periodoSpecificato);
    EXPECT_EQ(p.GetDataInizio(), QLatin1String(c.inizio));
    EXPECT_EQ(p.GetDataFine(), QLatin1String(c.fine));
    EXPECT_EQ(p.GetIdPeriodo(), QString::number(c.numero));
    EXPECT_EQ(p.intFrequency, c.frequenza);
}

// Periods in months follow the calendar, and only the first begins on the given date: quarter 1
// from 20080103 ends on 20080331, and quarter 4 is 20081001 to 20081231. Longer ones follow blocks
// of years, so the first two-year period from 20080603 ends on 20091231. Periods in days are
// counted from the start without alignment: week 10 begins 9 times 7, or 63, days after 20080103,
// on 20080306. Zero means single days, so number 365 lies 364 days later, on 20090101, as 2008 is
// a leap year.
const SerieCase kSerie[] = {
    {"20080103", 1, 1, "20080103", "20080131", "mese_1_dalla_data"},
    {"20080103", 1, 2, "20080201", "20080229", "mese_2"},
    {"20080103", 3, 1, "20080103", "20080331", "trimestre_1_dalla_data"},
    {"20080103", 3, 4, "20081001", "20081231", "trimestre_4"},
    {"20080103", 6, 4, "20090701", "20091231", "semestre_4"},
    {"20080103", 12, 1, "20080103", "20081231", "anno_1"},
    {"20080603", 12, 11, "20180101", "20181231", "anno_11"},
    {"20080603", 24, 1, "20080603", "20091231", "biennio_1_anno_pari"},
    {"20080603", 24, 2, "20100101", "20111231", "biennio_2"},
    {"20080603", 60, 2, "20100101", "20141231", "lustro_2"},
    {"20080603", 120, 2, "20100101", "20191231", "decennio_2"},
    {"20080103", 0, 1, "20080103", "20080103", "giorno_1"},
    {"20080103", 0, 365, "20090101", "20090101", "giorno_365"},
    {"20080103", -7, 10, "20080306", "20080312", "settimana_10_non_allineata"},
    {"20080103", -10, 3, "20080123", "20080201", "dieci_giorni_3"},
};
INSTANTIATE_TEST_SUITE_P(Esempi,
                         DatiSelezionaPeriodoSerie,
                         ::testing::ValuesIn(kSerie),
                         korvel::NomiCasi(&SerieCase::nome));

TEST(DatiSelezionaPeriodo, series_number_zero_keeps_dates_and_base_cuts_the_last_period)
{
    DatiSelezionaPeriodo p = Periodo("20240101", "20240331", false);
    p.csPeriodID = QStringLiteral("4");
    p.intFrequency = 3;
    // There is no period with the number -2, so the dates stay as they were. The call still
    // switches the period on and clears the old number and frequency, which would otherwise claim
    // that the kept dates belong to a series.
    p.SetDateDaPeriodoNumero(QStringLiteral("20080103"), 1, -2);
    EXPECT_TRUE(p.periodoSpecificato);
    EXPECT_EQ(p.csPeriodo_DataInizio, QStringLiteral("20240101"));
    EXPECT_EQ(p.csPeriodo_DataFine, QStringLiteral("20240331"));
    EXPECT_TRUE(p.csPeriodID.isEmpty());
    EXPECT_EQ(p.intFrequency, 0);

    const DatiSelezionaPeriodo base = Periodo("20080103", "20080815");
    // The third quarter of the series would run to 20080930, but the base ends on 20080815 and
    // cuts it there. The second quarter ends on 20080630, before the end of the base, and stays
    // whole.
    p.ImpostaPeriodoNumero(base, 3, 3);
    EXPECT_EQ(p.GetDataInizio(), QStringLiteral("20080701"));
    EXPECT_EQ(p.GetDataFine(), QStringLiteral("20080815"));
    EXPECT_EQ(p.GetIdPeriodo(), QStringLiteral("3"));
    p.ImpostaPeriodoNumero(base, 3, 2);
    EXPECT_EQ(p.GetDataFine(), QStringLiteral("20080630"));

    // Dates set by hand belong to no series, so the number and the frequency left by the calls
    // above have to go.
    p.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
    EXPECT_TRUE(p.csPeriodID.isEmpty());
    EXPECT_EQ(p.intFrequency, 0);
}

// A span, the period length to round it to, the highest number of periods allowed and the dates
// expected.
struct ArrotondaCase
{
    const char *inizio;
    const char *fine;
    int frequenza;
    int maxPeriodi;
    const char *attesoInizio;
    const char *attesoFine;
    const char *nome;
};

class DatiSelezionaPeriodoArrotonda : public ::testing::TestWithParam<ArrotondaCase>
{};

TEST_P(DatiSelezionaPeriodoArrotonda, rounded_span)
{
    const ArrotondaCase &c = GetParam();
    // The source is switched off on purpose: the rounded copy has to come back switched on in
    // every case, even where its dates do not change.
    const DatiSelezionaPeriodo p = Periodo(c.inizio, c.fine, false);
    const DatiSelezionaPeriodo r = p.ArrotondaAPeriodi(c.frequenza, c.maxPeriodi);
    EXPECT_TRUE(r.periodoSpecificato);
    EXPECT_EQ(r.csPeriodo_DataInizio, QLatin1String(c.attesoInizio));
    EXPECT_EQ(r.csPeriodo_DataFine, QLatin1String(c.attesoFine));
}

// The end moves to the last day of the period it falls in: 20080510 lies in the second quarter,
// which gives 20080630. With at most 4 quarters, an end in 2010 is brought back to 20081231. Weeks
// run from the start date, so 20080120 falls in the third one, 20080117 to 20080123. An open end
// gives one single period, and a maximum of zero leaves both dates alone.
const ArrotondaCase kArrotonda[] = {
    {"20080103", "20080510", 3, 12, "20080103", "20080630", "fine_al_trimestre"},
    {"20080103", "20080630", 3, 12, "20080103", "20080630", "fine_gia_allineata"},
    {"20080103", "20101231", 3, 4, "20080103", "20081231", "tagliato_a_max"},
    {"20080103", "20080120", -7, 10, "20080103", "20080123", "settimane"},
    {"20080103", "", 1, 10, "20080103", "20080131", "fine_aperta_un_periodo"},
    {"20080103", "20080510", 3, 0, "20080103", "20080510", "max_zero_tiene_le_date"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         DatiSelezionaPeriodoArrotonda,
                         ::testing::ValuesIn(kArrotonda),
                         korvel::NomiCasi(&ArrotondaCase::nome));

// The period to complete, the other one it may draw from, the whole-years option, the expected
// return value in atteso, and the state expected afterwards.
struct CompletaCase
{
    const char *inizio;
    const char *fine;
    bool specificato;
    const char *altroInizio;
    const char *altroFine;
    bool altroSpecificato;
    bool anniInteri;
    bool atteso;
    const char *attesoInizio;
    const char *attesoFine;
    bool attesoSpecificato;
    const char *nome;
};

class DatiSelezionaPeriodoCompleta : public ::testing::TestWithParam<CompletaCase>
{};

TEST_P(DatiSelezionaPeriodoCompleta, complete_from_other)
{
    const CompletaCase &c = GetParam();
    DatiSelezionaPeriodo p = Periodo(c.inizio, c.fine, c.specificato);
    const DatiSelezionaPeriodo altro = Periodo(c.altroInizio, c.altroFine, c.altroSpecificato);
    EXPECT_EQ(p.ImpostaDaPeriodo(altro, c.anniInteri), c.atteso);
    EXPECT_EQ(p.csPeriodo_DataInizio, QLatin1String(c.attesoInizio));
    EXPECT_EQ(p.csPeriodo_DataFine, QLatin1String(c.attesoFine));
    EXPECT_EQ(p.periodoSpecificato, c.attesoSpecificato);
}

// A period that is switched off takes over the other one if that is on, widened to whole years on
// request: 20240105 to 20251130 becomes 20240101 to 20251231. If the end taken over is empty,
// nothing is widened and the result is false, although the start has been taken and the period is
// on. A period of its own is kept, unless whole years are asked for and the other has dates. With
// both switched off, nothing changes and the result is false.
const CompletaCase kCompleta[] = {
    {"20240301",
     "20240331",
     false,
     "20240105",
     "20241130",
     false,
     true,
     false,
     "20240301",
     "20240331",
     false,
     "nessuno_dei_due"},
    {"",
     "",
     false,
     "20240105",
     "20251130",
     true,
     false,
     true,
     "20240105",
     "20251130",
     true,
     "preso"},
    {"",
     "",
     false,
     "20240105",
     "20251130",
     true,
     true,
     true,
     "20240101",
     "20251231",
     true,
     "preso_anni_interi"},
    {"",
     "",
     false,
     "20240105",
     "",
     true,
     true,
     false,
     "20240105",
     "",
     true,
     "preso_con_fine_vuota"},
    {"20240301",
     "20240331",
     true,
     "20230105",
     "20251130",
     true,
     false,
     true,
     "20240301",
     "20240331",
     true,
     "proprio_tenuto"},
    {"20240301",
     "20240331",
     true,
     "20230105",
     "20251130",
     true,
     true,
     true,
     "20230101",
     "20251231",
     true,
     "anni_dall_altro"},
    {"20240301",
     "20240331",
     true,
     "",
     "",
     false,
     true,
     true,
     "20240301",
     "20240331",
     true,
     "altro_senza_date_non_apre"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         DatiSelezionaPeriodoCompleta,
                         ::testing::ValuesIn(kCompleta),
                         korvel::NomiCasi(&CompletaCase::nome));

// A pair of dates with the abbreviation and the long and short descriptions expected for it; empty
// texts mean that the dates form no nameable period.
struct AbbrevCase
{
    const char *inizio;
    const char *fine;
    const char *abbreviazione;
    const char *descrizione;
    const char *descrizioneBreve;
    const char *nome;
};

class DatiSelezionaPeriodoAbbrev : public ::testing::TestWithParam<AbbrevCase>
{};

TEST_P(DatiSelezionaPeriodoAbbrev, abbreviation_and_description)
{
    const AbbrevCase &c = GetParam();
    const DatiSelezionaPeriodo p = Periodo(c.inizio, c.fine);
    EXPECT_EQ(p.AbbrevPeriodo_Get(), QLatin1String(c.abbreviazione));
    EXPECT_EQ(p.DescrizionePeriodo(false), QLatin1String(c.descrizione));
    EXPECT_EQ(p.DescrizionePeriodo(true), QLatin1String(c.descrizioneBreve));
}

// An abbreviation is the year, a letter and two digits. It needs a start on the first day and an
// end on the last day of a year, half-year, quarter or month: 20100701 to 20100930 is the third
// quarter, so 2010Q03. February must end on the 29th in a leap year. Spans over two years, a start
// on the 5th, an open end or a date of seven digits give empty texts.
const AbbrevCase kAbbrev[] = {
    {"20100101", "20101231", "2010Y01", "2010", "2010", "anno"},
    {"20100701", "20101231", "2010S02", "2. Semester 2010", "2.Sem 2010", "semestre_2"},
    {"20100101", "20100630", "2010S01", "1. Semester 2010", "1.Sem 2010", "semestre_1"},
    {"20100701", "20100930", "2010Q03", "3. Quarter 2010", "3.Quart 2010", "trimestre_3"},
    {"20100901", "20100930", "2010M09", "September 2010", "Sep 2010", "settembre"},
    {"20100101", "20100131", "2010M01", "January 2010", "Jan 2010", "gennaio_mese"},
    {"20080201", "20080229", "2008M02", "February 2008", "Feb 2008", "febbraio_bisestile"},
    {"20101101", "20110131", "", "", "", "due_anni"},
    {"20100905", "20100930", "", "", "", "dal_cinque"},
    {"20100101", "", "", "", "", "fine_aperta"},
    {"2010010", "20101231", "", "", "", "data_corta"},
};
INSTANTIATE_TEST_SUITE_P(Periodi,
                         DatiSelezionaPeriodoAbbrev,
                         ::testing::ValuesIn(kAbbrev),
                         korvel::NomiCasi(&AbbrevCase::nome));

TEST(DatiSelezionaPeriodo, abbreviation_and_description_are_empty_while_switched_off)
{
    // The same dates give 2010Y01 in the table above when the period is on, so the empty results
    // here come from the switch alone.
    const DatiSelezionaPeriodo p = Periodo("20100101", "20101231", false);
    EXPECT_TRUE(p.AbbrevPeriodo_Get().isEmpty());
    EXPECT_TRUE(p.DescrizionePeriodo(false).isEmpty());
    EXPECT_TRUE(p.GetTestoPeriodo().isEmpty());
}

struct PrecedenteCase
{
    const char *abbreviazione;
    const char *periodoPrecedente;
    const char *annoPrecedente;
    const char *nome;
};

class DatiSelezionaPeriodoPrecedente : public ::testing::TestWithParam<PrecedenteCase>
{};

TEST_P(DatiSelezionaPeriodoPrecedente, previous_period_and_year)
{
    const PrecedenteCase &c = GetParam();
    const QString a = QLatin1String(c.abbreviazione);
    // Both functions are static and work on the text alone, so no dates or switch play a part.
    EXPECT_EQ(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod(a),
              QLatin1String(c.periodoPrecedente));
    EXPECT_EQ(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousYear(a),
              QLatin1String(c.annoPrecedente));
}

// The first period of a year steps back to the last one of the year before, which depends on the
// letter: S02, Q04, M12 or Y01. An unknown letter has no known last period, so 2010X01 gives
// nothing while 2010X05 still becomes 2010X04. The previous year changes only the first four
// characters and works with any letter. Digits that cannot be read count as zero, so 2010Mab steps
// back to 2009M12. A text that is not seven characters long gives empty results.
const PrecedenteCase kPrecedenti[] = {
    {"2010S01", "2009S02", "2009S01", "S01"},
    {"2010S02", "2010S01", "2009S02", "S02"},
    {"2010Q01", "2009Q04", "2009Q01", "Q01"},
    {"2010Q04", "2010Q03", "2009Q04", "Q04"},
    {"2010M01", "2009M12", "2009M01", "M01"},
    {"2010M06", "2010M05", "2009M06", "M06"},
    {"2010M12", "2010M11", "2009M12", "M12"},
    {"2010Y01", "2009Y01", "2009Y01", "Y01"},
    {"2010X01", "", "2009X01", "X01_vuoto"},
    {"2010X05", "2010X04", "2009X05", "X05_scala"},
    {"2010Mab", "2009M12", "2009Mab", "numero_non_numerico_vale_zero"},
    {"2010M1", "", "", "sei_caratteri"},
    {"2010M011", "", "", "otto_caratteri"},
    {"", "", "", "vuoto"},
};
INSTANTIATE_TEST_SUITE_P(Abbreviazioni,
                         DatiSelezionaPeriodoPrecedente,
                         ::testing::ValuesIn(kPrecedenti),
                         korvel::NomiCasi(&PrecedenteCase::nome));

struct FrequenzaCase
{
    int frequenza;
    const char *codice;
    const char *descrizione;
};

class DatiSelezionaPeriodoFrequenza : public ::testing::TestWithParam<FrequenzaCase>
{};

TEST_P(DatiSelezionaPeriodoFrequenza, frequency_code_and_name)
{
    const FrequenzaCase &c = GetParam();
    DatiSelezionaPeriodo p;
    p.intFrequency = c.frequenza;
    EXPECT_EQ(p.GetCodiceFrequenza(), QLatin1String(c.codice));
    EXPECT_EQ(p.DescrizioneFrequenza(), QLatin1String(c.descrizione));
}

// Negative values are days and positive ones months. Whole years above one are written in years,
// so 24 gives 2Y and 60 gives 5Y, but 12 stays 12M. Common lengths have a name of their own,
// others are a number and a unit, and zero has a code but no name.
const FrequenzaCase kFrequenze[] = {
    {-7, "7D", "Week"},
    {-1, "1D", "Day"},
    {-10, "10D", "10 Days"},
    {0, "0M", ""},
    {1, "1M", "Month"},
    {2, "2M", "2 Months"},
    {3, "3M", "Quarter"},
    {6, "6M", "Semester"},
    {12, "12M", "Year"},
    {24, "2Y", "2 Years"},
    {60, "5Y", "5 Years"},
};
// The test names are made from the frequency itself, so a frequency can stand only once in the
// table.
INSTANTIATE_TEST_SUITE_P(Frequenze,
                         DatiSelezionaPeriodoFrequenza,
                         ::testing::ValuesIn(kFrequenze),
                         korvel::NomiCasi(&FrequenzaCase::frequenza));

TEST(DatiSelezionaPeriodo, writes_period_into_unit_properties)
{
    DatiSelezionaPeriodo p;
    p.SetDateDaPeriodoNumero(QStringLiteral("20080103"), 3, 2);
    KDTabDati tabella(nullptr, 151);
    // An old value at the place of the end date shows that the call replaces what is there.
    tabella.SetProprieta(5, QStringLiteral("stale"));
    p.ScriviInCampi(&tabella);
    EXPECT_EQ(tabella.GetProprieta(4), QStringLiteral("20080401"));
    EXPECT_EQ(tabella.GetProprieta(5), QStringLiteral("20080630"));
    EXPECT_EQ(tabella.GetProprieta(6), QStringLiteral("3M"));
    EXPECT_EQ(tabella.GetProprieta(1), QStringLiteral("2"));
    // The expected text goes through the same date conversion as the tested one, so the check
    // holds for whatever display format the conversion gives. Only the backslash between the two
    // dates is fixed here.
    EXPECT_EQ(tabella.GetProprieta(8),
              CStringNumero::ConvSNumToDate(QStringLiteral("20080401")) + QLatin1Char('\\')
                  + CStringNumero::ConvSNumToDate(QStringLiteral("20080630")));

    // An open end has to empty property 5 again and show dots in the displayed text. Property 1 is
    // emptied too, because ImpostaPeriodo drops the series number 2 set above.
    p.ImpostaPeriodo(QStringLiteral("20080103"), QString());
    p.ScriviInCampi(&tabella);
    EXPECT_TRUE(tabella.GetProprieta(5).isEmpty());
    EXPECT_TRUE(tabella.GetProprieta(1).isEmpty());
    EXPECT_EQ(tabella.GetProprieta(8),
              CStringNumero::ConvSNumToDate(QStringLiteral("20080103")) + QStringLiteral("\\..."));
    // A null table has to be accepted without a crash; there is nothing else to check.
    p.ScriviInCampi(nullptr);
}

// The start moves to 1 January of its year and the end to 31 December of its own, so 20080603 to
// 20090215 covers two full years. With the end open, the start is not moved either.
TEST(DatiSelezionaPeriodo, whole_years_need_both_dates)
{
    const DatiSelezionaPeriodo p = Periodo("20080603", "20090215");
    const DatiSelezionaPeriodo anni = p.GetPeriodoAnniInteri();
    EXPECT_EQ(anni.csPeriodo_DataInizio, QStringLiteral("20080101"));
    EXPECT_EQ(anni.csPeriodo_DataFine, QStringLiteral("20091231"));
    const DatiSelezionaPeriodo aperto = Periodo("20080603", "").GetPeriodoAnniInteri();
    EXPECT_EQ(aperto.csPeriodo_DataInizio, QStringLiteral("20080603"));
}

} // namespace

namespace {

// The accounting dates of a document, its transactions, the option to count only rows with dates,
// and the period expected. The test name comes first here, unlike in the other case structs.
struct CasoDocumento
{
    const char *nome;
    const char *inizioConta;
    const char *fineConta;
    std::vector<const char *> date; // one transaction each; "" a row without date
    bool soloConDate;
    const char *inizio;
    const char *fine;
};

class DatiSelezionaPeriodoDocumento : public ::testing::TestWithParam<CasoDocumento>
{};

TEST_P(DatiSelezionaPeriodoDocumento, default_period_of_a_document)
{
    const CasoDocumento &c = GetParam();
    contbasetest::DocumentoProva doc(contbasetest::T(100, 100), {ContBase::ID_TAB_MOVIMENTI});
    doc.app->datiBaseConta.dataInizio = QLatin1String(c.inizioConta);
    doc.app->datiBaseConta.dataFine = QLatin1String(c.fineConta);
    // Field 1010 holds the date. The text in 1012 keeps the row from being empty when the date is,
    // so that it counts as a transaction without a date.
    for (const char *data : c.date)
        contbasetest::Aggiungi(doc.cartella.get(),
                               ContBase::ID_TAB_MOVIMENTI,
                               contbasetest::Riga({{1010, data}, {1012, "row"}}));
    // A row with no fields at all is not a transaction. If it counted as an undated one, the case
    // without accounting dates would lose its start 20170301.
    contbasetest::Aggiungi(doc.cartella.get(), ContBase::ID_TAB_MOVIMENTI, TipoRiga());

    const DatiSelezionaPeriodo periodo =
        DatiSelezionaPeriodo::CreaDaDocumento(doc.app, c.soloConDate);
    EXPECT_TRUE(periodo.periodoSpecificato);
    EXPECT_EQ(periodo.csPeriodo_DataInizio, QLatin1String(c.inizio));
    EXPECT_EQ(periodo.csPeriodo_DataFine, QLatin1String(c.fine));
}

// The accounting dates are the starting point and transactions only widen them: 20161215 and
// 20180105 move both ends of 2017 outwards. Undated rows leave the accounting start as it is,
// except when only dated rows count and there are none, which clears the start but not the end. If
// the end would be empty, it is raised to the start, so 20170101 alone gives a period of one day.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    DatiSelezionaPeriodoDocumento,
    ::testing::Values(
        CasoDocumento{"inside_the_accounting_year",
                      "20170101", "20171231", {"20170315", "20170420"}, false,
                      "20170101", "20171231"},
        CasoDocumento{"transactions_outside_widen_it",
                      "20170101", "20171231", {"20161215", "20180105"}, false,
                      "20161215", "20180105"},
        CasoDocumento{"without_accounting_dates_the_transactions",
                      "", "", {"20170910", "20170301"}, false, "20170301", "20170910"},
        CasoDocumento{"an_undated_row_takes_the_accounting_start",
                      "20170101", "20171231", {"", "20170420"}, false,
                      "20170101", "20171231"},
        CasoDocumento{"no_transactions_end_never_before_start",
                      "20170101", "", {}, false, "20170101", "20170101"},
        CasoDocumento{"only_undated_rows_with_dates_required_clear_the_start",
                      "20170101", "20171231", {""}, true, "", "20171231"},
        CasoDocumento{"only_undated_rows_keep_the_start_otherwise",
                      "20170101", "20171231", {""}, false, "20170101", "20171231"}),
    korvel::NomiCasi(&CasoDocumento::nome));

// Many rows of every kind of field map, read in ranges side by side with
// each row's fields asked for ahead: the extremes wherever they stand, at the
// ends and at the edges of the ranges, against a plain reading of the rows.
TEST(DatiSelezionaPeriodoDocumento, extremes_of_many_rows_match_a_plain_reading)
{
    constexpr int kParte = 8192;
    struct Caso
    {
        int righe;
        int posMinimo;
        int posMassimo;
        bool senzaData; // a row with data but no date in the middle
    };
    // Extremes are placed at either end, side by side and in reverse order, in small and large
    // documents. With one row both positions are 0, and the loop tests the minimum first, so
    // 20160110 becomes both start and end.
    const std::vector<Caso> casi = {
        {1, 0, 0, false},
        {2, 1, 0, false},
        {9, 8, 0, false},
        {30, 0, 29, true},
        {2 * kParte + 17, kParte - 1, kParte, false},
        {2 * kParte + 17, kParte, 2 * kParte + 16, false},
        {2 * kParte + 17, 2 * kParte + 16, kParte - 1, true},
        {3 * kParte, 3 * kParte - 8, 3 * kParte - 1, false},
    };
    // These days lie between 20160110 and 20191231, so the chosen positions hold the only
    // extremes. Five days against four kinds of row means that within twenty rows each day meets
    // each kind.
    const char *giorni[] = {"20170301", "20170615", "20170420", "20170901", "20170102"};
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.righe << " rows, min " << c.posMinimo << ", max "
                                        << c.posMassimo << (c.senzaData ? ", undated" : ""));
        contbasetest::DocumentoProva doc(contbasetest::T(100, 100), {ContBase::ID_TAB_MOVIMENTI});
        QString minimo;
        QString massimo;
        bool primo = true;
        // The expected extremes are gathered by plain text comparison while the rows are added. An
        // undated row takes part as an empty text, which sorts before any date: with 30 rows, row
        // 15 has none and the expected start becomes empty. No accounting start is set here that
        // could replace it.
        for (int i = 0; i < c.righe; ++i) {
            const char *data = giorni[i % 5];
            if (i == c.posMinimo)
                data = "20160110";
            else if (i == c.posMassimo)
                data = "20191231";
            else if (c.senzaData && i == c.righe / 2)
                data = "";
            TipoRiga riga = contbasetest::Riga({{1010, data}, {1012, "row"}});
            switch (i % 4) {
            case 1: // fields resting on another row's
                riga.campiDati = ContCampo::SuBase(riga.campiDati);
                break;
            case 2: // a tight block
                riga.campiDati.Compatta();
                break;
            case 3: // an empty row between
                if (i != c.posMinimo && i != c.posMassimo && data[0] != '\0')
                    contbasetest::Aggiungi(doc.cartella.get(), ContBase::ID_TAB_MOVIMENTI, TipoRiga());
                break;
            }
            contbasetest::Aggiungi(doc.cartella.get(), ContBase::ID_TAB_MOVIMENTI, riga);
            const QString testo = QLatin1String(data);
            // The first row has to be taken without comparing, because minimo starts out empty and
            // no date would ever sort before it.
            if (primo || testo < minimo)
                minimo = testo;
            if (primo || testo > massimo)
                massimo = testo;
            primo = false;
        }
        const DatiSelezionaPeriodo periodo = DatiSelezionaPeriodo::CreaDaDocumento(doc.app);
        EXPECT_EQ(periodo.csPeriodo_DataInizio, minimo);
        EXPECT_EQ(periodo.csPeriodo_DataFine, massimo);
    }
}

TEST(DatiSelezionaPeriodo, default_period_without_document_is_switched_off)
{
    // Without a document there are no dates to take, and the switch is the sign of that for the
    // caller.
    EXPECT_FALSE(DatiSelezionaPeriodo::CreaDaDocumento(nullptr).periodoSpecificato);
}

} // namespace

namespace {

// A document of the accounting year 2017 whose only transaction has no date.
struct DocumentoSenzaDate
{
    DocumentoSenzaDate()
        : doc(contbasetest::T(100, 100), {ContBase::ID_TAB_MOVIMENTI})
    {
        doc.app->datiBaseConta.dataInizio = QStringLiteral("20170101");
        doc.app->datiBaseConta.dataFine = QStringLiteral("20171231");
        // One undated row makes the two kinds of reading differ: 20170101-20171231 normally and
        // -20171231 when only dated rows count. The tests below need that to tell which answer
        // they were given.
        AggiungiData("");
    }
    // Adding a dated row changes what a fresh reading gives. After 20180105 both kinds answer
    // 20170101-20180105, since the end is widened and a dated row now exists.
    void AggiungiData(const char *data)
    {
        contbasetest::Aggiungi(doc.cartella.get(),
                               ContBase::ID_TAB_MOVIMENTI,
                               contbasetest::Riga({{1010, data}, {1012, "row"}}));
    }
    // Asks CreaDaDocumento again at each call and joins both dates, so one comparison covers the
    // pair. A cleared start leaves the text beginning with the hyphen.
    QString Periodo(bool soloConDate = false) const
    {
        const DatiSelezionaPeriodo p = DatiSelezionaPeriodo::CreaDaDocumento(doc.app, soloConDate);
        return p.csPeriodo_DataInizio + QLatin1Char('-') + p.csPeriodo_DataFine;
    }

    contbasetest::DocumentoProva doc;
};

TEST(DatiSelezionaPeriodoTenuto, held_period_answers_each_kind_and_document_apart)
{
    DocumentoSenzaDate tenuto;
    // A second document with the same content that is never held, to show that the hold concerns
    // only the one it was made for.
    DocumentoSenzaDate altro;
    {
        const DatiSelezionaPeriodo::TieniPeriodoDocumento tieni(tenuto.doc.app);
        EXPECT_EQ(tenuto.Periodo(), QStringLiteral("20170101-20171231"));
        // Read after the other kind: its own reading, not the one held.
        EXPECT_EQ(tenuto.Periodo(true), QStringLiteral("-20171231"));
        // Both kinds have been asked for before this row is added. From here on, a held answer and
        // a fresh one differ, so the checks below can tell them apart.
        tenuto.AggiungiData("20180105");
        altro.AggiungiData("20180105");
        EXPECT_EQ(tenuto.Periodo(), QStringLiteral("20170101-20171231"));
        EXPECT_EQ(tenuto.Periodo(true), QStringLiteral("-20171231"));
        // A document not held is read as it is now.
        EXPECT_EQ(altro.Periodo(), QStringLiteral("20170101-20180105"));
        EXPECT_EQ(altro.Periodo(true), QStringLiteral("20170101-20180105"));
    }
    // Released, the document is read again.
    EXPECT_EQ(tenuto.Periodo(), QStringLiteral("20170101-20180105"));
    EXPECT_EQ(tenuto.Periodo(true), QStringLiteral("20170101-20180105"));
}

TEST(DatiSelezionaPeriodoTenuto, nested_holds_keep_the_period_until_the_outer_ends)
{
    DocumentoSenzaDate documento;
    // Kept by pointer so that the outer hold can be ended at a chosen point, after the inner one
    // has gone and the row has been added.
    auto esterno = std::make_unique<DatiSelezionaPeriodo::TieniPeriodoDocumento>(documento.doc.app);
    {
        const DatiSelezionaPeriodo::TieniPeriodoDocumento interno(documento.doc.app);
        EXPECT_EQ(documento.Periodo(), QStringLiteral("20170101-20171231"));
    }
    // The inner hold has ended, but the outer one is still alive. If the end of the inner hold
    // released the document, the next call would read this row and give 20180105 as the end.
    documento.AggiungiData("20180105");
    EXPECT_EQ(documento.Periodo(), QStringLiteral("20170101-20171231"));
    // Ending the last hold lets the document be read again, and the added row shows.
    esterno.reset();
    EXPECT_EQ(documento.Periodo(), QStringLiteral("20170101-20180105"));
}

} // namespace
