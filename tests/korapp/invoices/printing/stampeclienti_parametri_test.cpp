// The print-job records: invoice-number selections expanded and written
// back, the reset and the XML read of a bare base element.
#include "korapp/invoices/printing/stampeclienti_parametri.h"

#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Exercises the conversions between the text csNumeriFatture and a list of invoice numbers, and
// what the records keep through reset and XML. GetListaNumeriFatture expands the stored text and
// SetListaNumeriFatture replaces it, so the second test feeds one into the other. Expansion is
// compared as a list, with order and empty entries, the way back as a set. The record tests then
// separate the fields of the common base from those of the derived records.
TEST(NumeriFatture, selection_texts_expand_into_invoice_numbers)
{
    struct Caso
    {
        // A part becomes a range only if both ends share the prefix and the numbers rise;
        // otherwise it stays one entry. Braces keep a dash inside a number from being taken as the
        // range dash: {2024-1}-{2024-3} counts from 1 to 3 behind the prefix 2024-.
        const char *testo;
        // An empty part between commas stays as an empty entry, but a wholly empty text gives an
        // empty list.
        QStringList numeri;
    } const casi[] = {
        {"", {}},
        {"1,3,5-7", {"1", "3", "5", "6", "7"}},
        {"5-12", {"5", "6", "7", "8", "9", "10", "11", "12"}},
        {"12-5", {"12-5"}}, // falling: kept whole
        {"9-9", {"9-9"}},
        {"B-A", {"B-A"}}, // not numbers: both read 0
        {"1, 3", {"1", "3"}}, // blanks around a part dropped
        {" 4 ,, 2 ", {"4", "", "2"}},
        {"A01-A03", {"A01", "A02", "A03"}}, // the first number's width kept
        {"A08-A10", {"A08", "A09", "A10"}},
        {"A1-A10", {"A1-A10"}}, // prefix A1: both ends read 0
        {"R007-R009", {"R007", "R008", "R009"}},
        {"{R-1}-{R-3}", {"R-1", "R-2", "R-3"}},
        {"{2024-1}-{2024-3}", {"2024-1", "2024-2", "2024-3"}},
        {"1,,2", {"1", "", "2"}},
        {"R-", {"R-"}},
        {"1-99999999999", {"1-99999999999"}}, // too long to be meant
    };
    for (const Caso &caso : casi) {
        StampaFatture_Parametri record;
        record.csNumeriFatture = QLatin1String(caso.testo);
        EXPECT_EQ(record.GetListaNumeriFatture(), caso.numeri) << caso.testo;
    }
}

TEST(NumeriFatture, lists_are_written_as_ranges_and_entries)
{
    struct Caso
    {
        // Consecutive numbers with one prefix become a single range, whatever their order. One
        // entry that does not fit turns the whole list into single entries: R-4, R-5, X gets no
        // partial range.
        QStringList numeri;
        // Numbers that contain a dash are put in braces so that they can be read back whole.
        const char *testo;
    } const casi[] = {
        {{}, ""},
        {{"4"}, "4"},
        {{"R-4"}, "{R-4}"},
        {{"4", "5", "6"}, "4-6"},
        {{"6", "4", "5"}, "4-6"},
        {{"4", "6", "X"}, "4,6,X"},
        {{"R-4", "R-5"}, "{R-4}-{R-5}"},
        {{"R-4", "R-5", "X"}, "{R-4},{R-5},X"},
        {{"F1", "F2", "F3"}, "F1-F3"},
        {{"F1", "G7"}, "F1,G7"},
    };
    for (const Caso &caso : casi) {
        StampaFatture_Parametri record;
        // Old text that must vanish, also for the empty list, which writes an empty text.
        record.csNumeriFatture = QStringLiteral("stale");
        record.SetListaNumeriFatture(caso.numeri);
        EXPECT_EQ(record.csNumeriFatture, QLatin1String(caso.testo)) << caso.testo;
        // What is written reads back as the same numbers.
        const QStringList letti = record.GetListaNumeriFatture();
        // Compared as sets, because a range comes back in rising order: 6, 4, 5 returns as 4, 5,
        // 6.
        EXPECT_EQ(QSet<QString>(letti.begin(), letti.end()),
                  QSet<QString>(caso.numeri.begin(), caso.numeri.end()))
            << caso.testo;
    }
}

TEST(StampeClientiRecord, reset_clears_only_the_script_and_the_customer_filter)
{
    StampaEstratti_Parametri record;
    record.scriptFile = QStringLiteral("/apps/statement.js");
    record.filtraSingoloCliente = true;
    record.csSingoloCliente = QStringLiteral("C1");
    record.csGiorniFattureScadute = QStringLiteral("30");
    record.includiSoloFattureScadute = true;
    // The qualified name runs the base version alone, even if the derived record overrides it. The
    // days and the overdue flag set above therefore stay.
    record.StampeClienti_Parametri::Inizializza();
    EXPECT_EQ(record.scriptFile, QString());
    EXPECT_FALSE(record.filtraSingoloCliente);
    EXPECT_EQ(record.csSingoloCliente, QString());
    EXPECT_EQ(record.csGiorniFattureScadute, QStringLiteral("30"));
    EXPECT_TRUE(record.includiSoloFattureScadute);
    EXPECT_EQ(record.GetId(), QStringLiteral("StampaEstratti_Parametri"));
    EXPECT_EQ(StampaFatture_Parametri().GetTitolo(), QStringLiteral("StampaFatture_Parametri"));
}

TEST(StampeClientiRecord, a_bare_base_element_fills_only_the_common_fields)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<StampeClienti><scriptFile>/a/b.js</scriptFile>"
                                  "<filtraSingoloCliente>true</filtraSingoloCliente>"
                                  "<csSingoloCliente>C2</csSingoloCliente></StampeClienti>"));
    StampaFatture_Parametri fatture;
    // Set beforehand, so that a read which reset or overwrote these fields would show.
    fatture.tipoSelezione = 3;
    fatture.aggiornaColonnaStampato = true;
    fatture.LeggiXml(doc.documentElement());
    EXPECT_EQ(fatture.scriptFile, QStringLiteral("/a/b.js"));
    EXPECT_EQ(fatture.csSingoloCliente, QStringLiteral("C2"));
    EXPECT_EQ(fatture.tipoSelezione, 3);
    EXPECT_TRUE(fatture.aggiornaColonnaStampato);

    // Written and read back; the number text is not stored.
    fatture.csNumeriFatture = QStringLiteral("F1");
    QDomDocument scritto;
    // A DOM node belongs to the document that made it, so the element is copied in with its
    // children before it is appended.
    scritto.appendChild(scritto.importNode(fatture.ScriviXml(), true));
    // A fresh record: its values can come only from the XML or from its defaults.
    StampaFatture_Parametri letto;
    letto.LeggiXml(scritto.documentElement());
    EXPECT_EQ(letto.scriptFile, QStringLiteral("/a/b.js"));
    EXPECT_TRUE(letto.filtraSingoloCliente);
    EXPECT_EQ(letto.tipoSelezione, 3);
    EXPECT_TRUE(letto.aggiornaColonnaStampato);
    EXPECT_EQ(letto.csNumeriFatture, QString());
}

} // namespace
