/*
 * Exercises the steps that turn delimited text into table rows, and the storage of the export
 * settings. The steps are tried one by one: guessing the separator, mapping header names to field
 * numbers, building rows from records, and converting each value to the stored form of its column.
 * RigheTesto supplies a table with one column per value type and a message manager whose list
 * shows what was reported. The settings are written to numbered fields, read back, and then loaded
 * from command parameters.
 */
#include "base/file/defstrutdatiexport.h"

#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <gtest/gtest.h>

namespace {

struct SeparatoreCase
{
    const char *nome;
    const char *testo;
    char atteso; // 0 for none
};

class IndovinaSeparatoreCasi : public ::testing::TestWithParam<SeparatoreCase>
{};

// For a zero atteso the expected value is QChar(0), so "no separator found" is compared like any
// other result.
TEST_P(IndovinaSeparatoreCasi, first_candidate_outside_quotes)
{
    EXPECT_EQ(IndovinaSeparatore(QString::fromUtf8(GetParam().testo)),
              QChar(QLatin1Char(GetParam().atteso)));
}

// A tab is preferred even after a semicolon, as in "a;b\tc". Doubled quotes and backslash quotes
// do not end a quoted part, so a tab behind them stays text. Ten lines are searched, empty ones
// included, and "\r\n" counts as one break: with "a;b" on line ten and "c,d" on line eleven the
// answer is the semicolon.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    IndovinaSeparatoreCasi,
    ::testing::Values(
        SeparatoreCase{"tab_wins", "a;b\tc", '\t'},
        SeparatoreCase{"tab_only_in_quotes", "\"a\tb\",c\r\n\"x\"\"\t\",y", ','},
        SeparatoreCase{"escaped_quote_keeps_quoting", "\"a\\\"\tb\";c", ';'},
        SeparatoreCase{"semicolons", "a;b;c\nd;e;f", ';'},
        SeparatoreCase{"none", "abc\ndef", 0},
        SeparatoreCase{"after_ten_lines_ignored", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\na,b", 0},
        SeparatoreCase{"tenth_line_counts", "1\n2\n3\n4\n5\n6\n7\n8\n9\na;b\nc,d", ';'},
        SeparatoreCase{"crlf_pairs_are_one_break",
                       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\na;b\r\nc,d",
                       ';'},
        SeparatoreCase{"empty_lines_count", "\n\n\n\n\n\n\n\n\n\na,b", 0},
        SeparatoreCase{"last_line_without_break", "a\nb,c", ','}),
    korvel::NomiCasi(&SeparatoreCase::nome));

constexpr int kTesto = 10;
constexpr int kData = 11;
constexpr int kImporto = 12;
constexpr int kOra = 13;
constexpr int kSiNo = 14;
constexpr int kProtetto = 15;

class RigheTesto : public ::testing::Test
{
protected:
    RigheTesto()
    {
        tabella = new KDTabDati(&documento, 103);
        Vista campi;
        // The same text fills the first three column texts, so a header name matches whichever of
        // them is compared. The lambda holds campi by reference, so all columns must be added
        // before campi is handed to viste.
        const auto colonna = [&campi](const char *nome, int ncd, int tipo, bool protetto = false) {
            const QString testo = QLatin1String(nome);
            TipoColonna c(ColumnTexts(testo, testo, testo, QString()), ncd, TipoDefCampo(tipo));
            c.SetDiSistemaProtetto(protetto);
            // Two decimals on the amount column explain why "1.2.3", read up to its second point,
            // is expected as "1.20" and not "1.2".
            if (tipo == TipoDefCampo::IMPORTO) {
                TipoDefCampo def = c.GetDefCampo();
                def.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
                c.SetDefCampo(def);
            }
            campi.AggiungiColonna(c);
        };
        colonna("Description", kTesto, TipoDefCampo::TESTO);
        colonna("Date", kData, TipoDefCampo::DATA);
        colonna("Amount", kImporto, TipoDefCampo::IMPORTO);
        colonna("Time", kOra, TipoDefCampo::ORA);
        colonna("Done", kSiNo, TipoDefCampo::VEROFALSO);
        colonna("SysLocked", kProtetto, TipoDefCampo::TESTO, true);
        ListaViste viste;
        viste.SetCampi(campi);
        tabella->SetListaViste(viste);
        documento.AggiungiDataUnit(tabella);
    }

    // Declared before the document, so it is built first and destroyed last, and the program tools
    // exist for the document's whole life.
    korvel::StrumentiProgramma<> strumenti;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
};

struct ValoreCase
{
    const char *nome;
    int ncd;
    int modo;
    const char *testo;
    const char *atteso; // empty: the field is dropped
};

// Combines the fixture with the parameter interface, since TestWithParam would bring in a second
// ::testing::Test base.
class ConvertiValori : public RigheTesto, public ::testing::WithParamInterface<ValoreCase>
{};

TEST_P(ConvertiValori, stored_form_by_type_and_mode)
{
    const ValoreCase &c = GetParam();
    TipoRiga riga;
    riga.CampoDatiSetString(c.ncd, QString::fromUtf8(c.testo));
    ConvertiValoriRiga(tabella, c.modo, riga);
    EXPECT_EQ(riga.CampoDatiGetString(c.ncd), QString::fromUtf8(c.atteso));
    // An absent field also reads as an empty string, so the count is what shows that the field was
    // dropped and not stored empty.
    EXPECT_EQ(riga.campiDati.Count(), *c.atteso ? 1 : 0);
}

// Numbers are read up to the first character that does not fit, so "-12.50x" keeps -12.50.
// "15.3.24" is dropped for its two-digit year, while dashed dates work in both modes. A typed
// "08:30" is stored padded to nine digits. Text for a protected column or for a field the table
// does not have leaves nothing in the row.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ConvertiValori,
    ::testing::Values(ValoreCase{"number_cut_at_letter", kImporto, 0, "-12.50x", "-12.50"},
                      ValoreCase{"number_second_point", kImporto, 0, "1.2.3", "1.20"},
                      ValoreCase{"date_dashes_mode0", kData, 0, "2024-03-15", "20240315"},
                      ValoreCase{"date_dashes_mode1", kData, 1, "2024-03-15", "20240315"},
                      ValoreCase{"date_short_year_dropped", kData, 0, "15.3.24", ""},
                      ValoreCase{"time_typed_mode1", kOra, 1, "08:30", "083000000"},
                      ValoreCase{"bool_any_text", kSiNo, 0, "x", "1"},
                      ValoreCase{"control_chars_removed", kTesto, 0, "a\x01" "b", "ab"},
                      ValoreCase{"protected_column", kProtetto, 0, "x", ""},
                      ValoreCase{"unknown_field", 99, 0, "x", ""}),
    korvel::NomiCasi(&ValoreCase::nome));

TEST_F(RigheTesto, header_maps_names_skips_marks_and_reports_the_unknown)
{
    // Three records: the header, one with four values, and an empty one made by the last line
    // break pair.
    ListaContCampo record;
    record.ImportaTestoDelimitato(QStringLiteral("Description;Nope;$$$;Amount\r\nx;y;z;1\r\n\r\n"),
                                  QLatin1Char(';'),
                                  true);
    ContCampo mappa;
    LeggiIntestazione(tabella, record, mappa);
    // The map is keyed by column position from 1, and 0 means that the column has no field. "Nope"
    // and "$$$" both map to 0, but the single message shows that one of them passes without a
    // report.
    EXPECT_EQ(mappa.GetInt(1), kTesto);
    EXPECT_EQ(mappa.GetInt(2), 0);
    EXPECT_EQ(mappa.GetInt(3), 0);
    EXPECT_EQ(mappa.GetInt(4), kImporto);
    EXPECT_EQ(strumenti.msgMgr.GetListaMessaggi().size(), 1);

    RigaList righe;
    RecordInRighe(record, mappa, righe);
    // The header record yields no row. Of the values x, y, z and 1, the two in unmapped columns
    // are left out, so the first row holds two fields.
    ASSERT_EQ(righe.Count(), 2);
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kTesto), QStringLiteral("x"));
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kImporto), QStringLiteral("1"));
    EXPECT_EQ(righe.At(0).campiDati.Count(), 2);
    EXPECT_TRUE(righe.At(1).campiDati.IsEmpty()) << "an empty record is still a row";
    EXPECT_LT(righe.At(0).id, righe.At(1).id);
}

TEST_F(RigheTesto, a_missing_file_reads_nothing)
{
    DefStrutDatiExport struttura;
    ListaContCampo record;
    EXPECT_FALSE(LeggiTestoDelimitato(struttura, record)) << "empty name";
    struttura.nomeFile = QStringLiteral("/nonexistent/rows.txt");
    EXPECT_FALSE(LeggiTestoDelimitato(struttura, record));
    // One message for the two failed reads together, so they do not both report.
    EXPECT_EQ(strumenti.msgMgr.GetListaMessaggi().size(), 1);
}

TEST(DefStrutDatiExport, stored_numbers_and_command_keys)
{
    DefStrutDatiExport scritto;
    scritto.nomeFile = QStringLiteral("rows.csv");
    scritto.formato = DefStrutDatiExport::FORMATO_CSV;
    scritto.utf8 = false;
    scritto.apriDopoEsportazione = true;
    ContCampo campi;
    // With 100 as the second argument the file name lands under key 1101. Reading must use the
    // same number to find it.
    scritto.ScriviInContCampo(campi, 100);
    EXPECT_EQ(campi.GetValore(1101), QStringLiteral("rows.csv"));
    DefStrutDatiExport letto;
    letto.LeggiDaContCampo(campi, 100);
    EXPECT_EQ(letto.formato, DefStrutDatiExport::FORMATO_CSV);
    EXPECT_FALSE(letto.utf8);
    // Not set on the written object, so this checks that the default value, true, survives the
    // round trip.
    EXPECT_TRUE(letto.conIntestazione);
    EXPECT_TRUE(letto.apriDopoEsportazione);

    letto.LeggiParametriComando({{QStringLiteral("cmd_op"), QStringLiteral("A")}});
    EXPECT_TRUE(letto.notificaApplicazione);
    // The earlier name "rows.csv" is gone: a parameter list without a file name clears it instead
    // of keeping the old one.
    EXPECT_TRUE(letto.nomeFile.isEmpty());
    EXPECT_EQ(SeparatoreTesto(DefStrutDatiExport::FORMATO_ASCII), QChar(QLatin1Char(',')));
    EXPECT_EQ(SeparatoreTesto(7), QChar(QLatin1Char('\t')));
}

} // namespace
