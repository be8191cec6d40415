/*
 * Runs CSV texts through ImportaFileCSV and checks what it detects and what it stores. Leggi takes
 * a text through the reader's steps one by one: splitting into records, header detection, column
 * types, date format, number separators and conversion of the cells. The steps share
 * lettore.parametri, the row list and the view, and the outcome is flattened into a Lettura for
 * comparison. The table cases and the tests of separators and quotes go through Leggi, while the
 * missing-file test calls LeggiTesto directly.
 */
#include "base/file/importafilecsv.h"

#include "base/services/msgmgr.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one reading of a text found, in the calling order of the file reader.
struct Lettura
{
    QChar delimiter;
    bool header = false;
    QString tipi; // one letter per column: T text, N number, D date, H time
    // Stays empty without dates, and also when day and month cannot be told apart, as in
    // 01.02.2017 and 03.04.2018.
    QString dateFormat;
    QChar decimalPoint;
    QChar groupSeparator;
    QStringList valori; // data rows, cells joined by "|"
};

// Field codes are 4095 plus the column number counted from 1, so column 1 is 4096. Filling the
// rows, building the view and reading the cells back must all use the same offset.
Lettura Leggi(const QString &testo)
{
    ImportaFileCSV lettore;
    ListaContCampo record;
    lettore.DividiRighe(testo, record);
    lettore.RilevaIntestazione(record);
    RigaList righe;
    int colonne = 0;
    // A detected header is record 0 and is left out, so titles are neither typed nor converted as
    // data.
    for (int r = lettore.parametri.header ? 1 : 0; r < record.Count(); ++r) {
        TipoRiga riga;
        for (const ContCampo::Voce &voce : record.At(r).Voci())
            riga.CampoDatiSetString(4095 + voce.colonna, voce.testo);
        // Rows may be of different lengths; the widest data row sets the number of columns.
        colonne = std::max(colonne, record.At(r).GetUltimaColonna());
        righe.AppendRiga(riga, true);
    }
    Vista vista;
    for (int n = 1; n <= colonne; ++n)
        vista.AggiungiColonna(TipoColonna(QStringLiteral("C%1").arg(n),
                                          4095 + n,
                                          TipoDefCampo(ImportaFileCSV::TIPO_INDETERMINATO)));
    // Columns enter as TIPO_INDETERMINATO and get their type here, before the format and separator
    // steps work on the same view.
    lettore.RilevaTipiColonne(righe, vista);
    lettore.RilevaFormatoData(righe, vista);
    lettore.RilevaSeparatoriNumero(righe, vista);
    // Rewrites the cells of righe in place, which is why the values are collected afterwards:
    // 30.05.2017, read as dd-mm-yyyy, becomes 20170530.
    lettore.ConvertiValori(righe, vista);

    Lettura l;
    l.delimiter = lettore.parametri.delimiter;
    l.header = lettore.parametri.header;
    l.dateFormat = lettore.parametri.dateFormat;
    l.decimalPoint = lettore.parametri.decimalPoint;
    l.groupSeparator = lettore.parametri.groupSeparator;
    for (const TipoColonna &colonna : vista.GetColonne()) {
        switch (colonna.GetTipoCampo()) {
        case TipoDefCampo::TESTO:
            l.tipi += QLatin1Char('T');
            break;
        case TipoDefCampo::NUMERO:
            l.tipi += QLatin1Char('N');
            break;
        case TipoDefCampo::DATA:
            l.tipi += QLatin1Char('D');
            break;
        case TipoDefCampo::ORA:
            l.tipi += QLatin1Char('H');
            break;
        default:
            // An unexpected type still yields a letter, so tipi keeps one per column and the
            // mismatch shows in the comparison.
            l.tipi += QLatin1Char('?');
            break;
        }
    }
    for (int r = 0; r < righe.Count(); ++r) {
        QStringList celle;
        // Goes over the full column count, so a cell absent from a row keeps its empty place: a;;c
        // gives a||c.
        for (int n = 1; n <= colonne; ++n)
            celle.append(righe.At(r).CampoDatiGetString(4095 + n));
        l.valori.append(celle.join(QLatin1Char('|')));
    }
    return l;
}

struct CasoTesto
{
    const char *nome;
    const char *testo;
    bool header;
    const char *tipi;
    const char *dateFormat;
    const char *valori; // rows joined by "/"
};

class ImportaFileCSVLettura : public ::testing::TestWithParam<CasoTesto>
{};

TEST_P(ImportaFileCSVLettura, header_types_and_stored_values)
{
    const CasoTesto &c = GetParam();
    const Lettura l = Leggi(QString::fromUtf8(c.testo));
    EXPECT_EQ(l.header, c.header);
    EXPECT_EQ(l.tipi, QLatin1String(c.tipi));
    EXPECT_EQ(l.dateFormat, QLatin1String(c.dateFormat));
    // A null valori leaves the stored values unchecked; an empty dateFormat is still compared and
    // demands that no format was found.
    if (c.valori) {
        EXPECT_EQ(l.valori.join(QLatin1Char('/')), QString::fromUtf8(c.valori));
    }
}

// Stored forms differ from the text: 12:30 becomes 123000000, and -.5 becomes -0.50 beside values
// with two decimals. Eight plain digits stay a number even when they could be a date, times of
// mixed length fall back to a number, and a column with no values is typed as a date.
const CasoTesto kTesti[] = {
    // The third line decides the header.
    {"numbers_under_titles", "a;b\n1;2\n3;4\n", true, "NN", "", "1|2/3|4"},
    // The first collected row takes no part: nothing contradicts.
    {"one_row_under_titles", "x;y\n1;2\n", true, "NN", "", "1|2"},
    {"two_empty_titles", ";;c\n1;2;3\n4;5;6\n", false, "NNT", "", nullptr},
    {"title_after_an_empty_one", "a;;c;d\n1;2;3;4\n5;6;7;8\n", false, "TNTT", "", nullptr},
    {"numbers_only", "1;2\n3;4\n5;6\n", false, "NN", "", "1|2/3|4/5|6"},
    {"times", "t\n12:30\n08:15\n", true, "H", "", "123000000/081500000"},
    {"mixed_time_lengths", "t\n12:30\n12:30:15\n", true, "N", "", nullptr},
    {"dotted_dates", "d\n30.05.2017\n01.12.2018\n", true, "D", "dd-mm-yyyy", "20170530/20181201"},
    {"iso_dates", "d\n2017-05-30\n2018-01-02\n", true, "D", "yyyy-mm-dd", "20170530/20180102"},
    {"days_and_months_up_to_12", "d\n01.02.2017\n03.04.2018\n", true, "D", "", nullptr},
    {"eight_digits", "d\n20170530\n20180102\n", true, "N", "", "20170530/20180102"},
    {"empty_column", "a;b\nx;\ny;\n", true, "TD", "", "x|/y|"},
    {"text_and_signed", "name;amount\nRent;-1200\nFood;35\n", true, "TN", "", "Rent|-1200/Food|35"},
    // Values repeated from the row above, then changed, each converted.
    {"repeated_values",
     "d;t;n\n2017-05-30;12:30;1.50\n2017-05-30;12:30;1.50\n2017-05-31;12:30;-.5\n2017-05-30;08:15;"
     "1.50\n",
     true,
     "DHN",
     "yyyy-mm-dd",
     "20170530|123000000|1.50/20170530|123000000|1.50/20170531|123000000|-0.50/"
     "20170530|081500000|1.50"},
    {"sparse_rows_repeat", "x;y;z\na;;c\na;b;c\n;b;c\n", true, "TTT", "", "a||c/a|b|c/|b|c"},
};

INSTANTIATE_TEST_SUITE_P(Testi,
                         ImportaFileCSVLettura,
                         ::testing::ValuesIn(kTesti),
                         korvel::NomiCasi(&CasoTesto::nome));

TEST(ImportaFileCSV, grouped_numbers_with_decimal_comma)
{
    // The semicolon delimiter leaves both punctuation marks inside the cells. 1.234,50 is stored
    // as 1234.50, and 12,5 gains a zero to match its two decimals.
    const Lettura l = Leggi(QStringLiteral("n;t\n1.234,50;a\n12,5;b\n"));
    EXPECT_EQ(l.delimiter, QLatin1Char(';'));
    EXPECT_EQ(l.decimalPoint, QLatin1Char(','));
    EXPECT_EQ(l.groupSeparator, QLatin1Char('.'));
    EXPECT_EQ(l.valori, QStringList({QStringLiteral("1234.50|a"), QStringLiteral("12.50|b")}));

    // With no other row to match, 12,5 keeps its single decimal, and one comma is enough to settle
    // the decimal point.
    const Lettura sola = Leggi(QStringLiteral("n;m\n12,5;1\n"));
    EXPECT_EQ(sola.decimalPoint, QLatin1Char(','));
    EXPECT_EQ(sola.valori, QStringList({QStringLiteral("12.5|1")}));
}

TEST(ImportaFileCSV, quoted_separators_line_breaks_and_quotes)
{
    // In the text itself the inner quotes are preceded by a backslash, which is dropped from the
    // stored value. The quoted semicolon does not split its cell, and the quoted line break
    // becomes a space.
    const Lettura l =
        Leggi(QStringLiteral("a;b\n\"x;y\";\"line\nbreak\"\n\"say \\\"hi\\\"\";\"2\"\n"));
    EXPECT_EQ(l.delimiter, QLatin1Char(';'));
    EXPECT_EQ(l.tipi, QStringLiteral("TT"));
    EXPECT_EQ(l.valori,
              QStringList({QStringLiteral("x;y|line break"), QStringLiteral("say \"hi\"|2")}));
}

TEST(ImportaFileCSV, missing_file_is_reported)
{
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    ImportaFileCSV lettore;
    // Starts with old content to show that a failed read empties the caller's string.
    QString testo = QStringLiteral("old");
    const QString nome = cartella.filePath(QStringLiteral("none.csv"));
    EXPECT_FALSE(lettore.LeggiTesto(nome, testo));
    EXPECT_TRUE(testo.isEmpty());
    ASSERT_EQ(strumenti.msgMgr.GetListaMessaggi().size(), 1);
    const MsgItem msg = strumenti.msgMgr.GetMessaggio(strumenti.msgMgr.GetListaMessaggi().first());
    EXPECT_EQ(msg.testo, QStringLiteral("File not found"));
    EXPECT_EQ(msg.testoExtra, nome);
    // An empty file name must fail as well; only the return value is checked here.
    EXPECT_FALSE(lettore.LeggiTesto(QString(), testo));
}

} // namespace
