/*
 * Checks DatiSelezionaPeriodo, a date period with an on/off switch, through its three ways in and
 * out: XML, numbered fields of a ContCampo and command arguments. It also fixes the rules for
 * testing a date against the period, for equality and for resetting. Dates are held as eight-digit
 * text such as "20240101", and an empty one stands for an open end. Equality leaves some fields
 * out, so the tests compare those separately.
 */
#include "korapp/contbase/datiselezionaperiodo.h"

#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Sets the three fields directly, so a test can combine dates with a switch that is off.
// Everything else keeps its constructed value.
DatiSelezionaPeriodo Periodo(const char *inizio, const char *fine, bool specificato = true)
{
    DatiSelezionaPeriodo p;
    p.csPeriodo_DataInizio = QLatin1String(inizio);
    p.csPeriodo_DataFine = QLatin1String(fine);
    p.periodoSpecificato = specificato;
    return p;
}

// The order of the child elements is part of the format. Neither lastPage nor
// csDescrizioneParametri has a child of its own name, yet both must come back.
TEST(DatiSelezionaPeriodo, xml_round_trip_keeps_every_field)
{
    DatiSelezionaPeriodo p = Periodo("20100701", "20100930");
    p.csPeriodID = QStringLiteral("3");
    p.intFrequency = -7;
    p.ncdCampoPerSort = 1011;
    p.lastPage = 4;
    p.csDescrizioneParametri = QStringLiteral("Q3");
    const QDomElement xml = p.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("DatiSelezionaPeriodo"));
    QStringList figli;
    for (QDomElement e = xml.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli.append(e.tagName());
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
    // Needed besides the comparison above, because operator== ignores the series number and the
    // frequency and would not notice their loss.
    EXPECT_EQ(letto.csPeriodID, p.csPeriodID);
    EXPECT_EQ(letto.intFrequency, p.intFrequency);
    EXPECT_EQ(letto.lastPage, 4);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Q3"));
}

// The reader takes the period element itself, as in the round trip, or a parent that contains it,
// as here. The switch is on for any non-empty text, even "0".
TEST(DatiSelezionaPeriodo, xml_switch_is_true_for_any_text_and_missing_elements_keep_values)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<r><DatiSelezionaPeriodo><periodoSpecificato>0</periodoSpecificato>"
        "<csPeriodo_DataInizio>20240101</csPeriodo_DataInizio></DatiSelezionaPeriodo></r>")));
    // Starts with the switch off and no start date, so both must come from the document. The end
    // date is absent there and has to survive.
    DatiSelezionaPeriodo p = Periodo("", "20241231", false);
    p.LeggiXml(doc.documentElement());
    EXPECT_TRUE(p.periodoSpecificato);
    EXPECT_EQ(p.GetDataInizio(), QStringLiteral("20240101"));
    EXPECT_EQ(p.GetDataFine(), QStringLiteral("20241231"));

    // An empty element turns the switch off, and with it off GetDataInizio must return empty text.
    ASSERT_TRUE(doc.setContent(QStringLiteral("<r><periodoSpecificato/></r>")));
    p.LeggiXml(doc.documentElement());
    EXPECT_FALSE(p.periodoSpecificato);
    EXPECT_TRUE(p.GetDataInizio().isEmpty());
}

// With base 100 the start date lands in 120, the end date in 121, the switch in 122 and the sort
// field in 123.
TEST(DatiSelezionaPeriodo, numbered_store_removes_empty_fields_and_keeps_a_zero_sort_field)
{
    DatiSelezionaPeriodo p = Periodo("20240101", "");
    p.ncdCampoPerSort = 0;
    ContCampo campi;
    // Leftover text from an earlier write. The end date is empty, so writing must remove this
    // field; otherwise the next read would pick up "stale".
    campi.SetValore(121, QStringLiteral("stale"));
    p.ScriviInContCampo(campi, 100);
    EXPECT_EQ(campi.GetValore(120), QStringLiteral("20240101"));
    EXPECT_FALSE(campi.HasValore(121));
    EXPECT_EQ(campi.GetValore(122), QStringLiteral("1"));
    EXPECT_FALSE(campi.HasValore(123));

    DatiSelezionaPeriodo letto;
    letto.LeggiDaContCampo(campi, 100);
    EXPECT_EQ(letto, p);
    EXPECT_EQ(letto.ncdCampoPerSort, 0);
}

// Holds the arguments and the state expected afterwards; the state before is the same for every
// case and is set in the test body.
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
    DatiSelezionaPeriodo p = Periodo("20230101", "20231231", true);
    p.LeggiParametriComando(c.argomenti);
    EXPECT_EQ(p.csPeriodo_DataInizio, QLatin1String(c.inizio));
    EXPECT_EQ(p.csPeriodo_DataFine, QLatin1String(c.fine));
    EXPECT_EQ(p.periodoSpecificato, c.specificato);
}

// Defined ahead of the case table because objects in one source file are initialised in order, and
// the table copies these strings.
const QString kInizio = QStringLiteral("period_begin");
const QString kFine = QStringLiteral("period_end");
const QString kTutto = QStringLiteral("period_all");

// "2024-02-01" is stored as "20240201" and leaves the other end alone. The "all" argument counts
// by presence, even with an empty value: alone it switches the period off but keeps both dates. A
// non-empty end date beside it wins and the switch stays on. Empty dates change nothing.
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
INSTANTIATE_TEST_SUITE_P(Argomenti,
                         DatiSelezionaPeriodoComando,
                         ::testing::ValuesIn(kComandi),
                         korvel::NomiCasi(&ComandoCase::nome));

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

// Both ends belong to the period, and a switched-off period accepts everything. An empty date
// behaves as if it came before every other: it fails against a start date but passes when only an
// end is set.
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

TEST(DatiSelezionaPeriodo, equality_ignores_series_number_and_frequency)
{
    DatiSelezionaPeriodo a = Periodo("20240101", "20240331");
    DatiSelezionaPeriodo b = a;
    b.csPeriodID = QStringLiteral("2");
    b.intFrequency = 3;
    EXPECT_EQ(a, b);
    // Unlike the two fields above, the sort field does take part in equality.
    b.ncdCampoPerSort = 1011;
    EXPECT_NE(a, b);

    a.ImpostaPeriodo(QStringLiteral("20240101"), QString());
    a.csPeriodID = QStringLiteral("1");
    a.Inizializza();
    EXPECT_EQ(a, DatiSelezionaPeriodo());
    // Checked on its own, since the comparison with a fresh object would pass even if the reset
    // left "1" here.
    EXPECT_TRUE(a.csPeriodID.isEmpty());
}

} // namespace
