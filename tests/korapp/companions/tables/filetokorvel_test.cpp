// Foreign files opened through the document manager as simple tables: JSON,
// delimited text and JCsv.
#include "base/file/filetokorvel.h"

#include "base/convert/convertto_parametri.h"
#include "base/convert/converttofilecompleto.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/koraction.h"
#include "base/table/stileriga.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "system/cdecimal.h"
#include "system/cstringtesto.h"
#include "tests/korapp/companions/tables/fileesternitestsupport.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"

#include <QFile>
#include <QFontMetricsF>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace {

using fileesternitest::Ambiente;
using fileesternitest::Celle;
using fileesternitest::Istantanea;
using fileesternitest::Nomi;
using fileesternitest::Tipi;

// Kept as plain ints because the expected types are lists of int that are compared with the result
// of Tipi. The two numeric types are not interchangeable in the cases below: numbers from
// delimited text give kNumero, numbers from JSON and JCsv give kImporto, so a case naming the
// wrong one fails even when its cells are right.
constexpr int kTesto = TipoDefCampo::TESTO;
constexpr int kNumero = TipoDefCampo::NUMERO;
constexpr int kImporto = TipoDefCampo::IMPORTO;
constexpr int kData = TipoDefCampo::DATA;
constexpr int kOra = TipoDefCampo::ORA;
constexpr int kVeroFalso = TipoDefCampo::VEROFALSO;

// A null document gives a null table, so the helper can be called before the document is checked.
// The id also finds the first table of a JCsv file, which the JCsv tests using this helper rely
// on; a second table of such a file has to be looked up through the list of tables, as Tabelle
// does.
KDTabDati *Dati(const KorCartella *documento)
{
    return documento ? documento->GetDataUnit(FileToKorvel::ID_TABELLA_DATI) : nullptr;
}

// Builds an expected column name with the program's own conversion, for paths that are no valid
// field name as they stand: one with a dot such as "address.city", or the empty path of an array
// of plain numbers.
QString Id(const char *percorso)
{
    return CStringTesto::GetValidIdName(QString::fromUtf8(percorso));
}

// The table read from a file holding the text, the messages, and the same
// document after saving and reopening.
struct CasoFile
{
    // Becomes the name of the test instance, so it has to be unique within the array and made of
    // letters, digits and underscores, as GoogleTest demands of parameter names.
    const char *nome;
    // The extension takes part in choosing the reader, and the whole name, extension included, is
    // expected as the name of the table.
    const char *file;
    // Turned into bytes as a C string, so the text ends at its first NUL. A case that needs a NUL
    // inside the file cannot go in this table and has its own test further down.
    const char *contenuto;
    // In the order of the columns in the table, which for JSON is alphabetical and not that of the
    // file: an object with "name" before "age" gives Age, Name.
    QStringList colonne;
    QList<int> tipi;
    // One string per row, its cells joined with a vertical bar in column order. An empty cell
    // leaves nothing between the bars, so "2.5||" is a row of three cells with the last two empty.
    QStringList celle;
    // Only the text of each message; the test appends a bar and the path of the file. An empty
    // list means that opening must report nothing at all.
    QStringList messaggi;
};

// Carries no state: each instance builds its own Ambiente inside the test body, so files, messages
// and open documents of one case cannot reach another.
class FileEsterno : public ::testing::TestWithParam<CasoFile>
{};

// Runs one case from writing the file to reopening the saved document. Fatal assertions guard the
// pointers that later lines dereference, and the remaining checks go on after a failure so that
// one run shows names, types and cells together.
TEST_P(FileEsterno, opens_as_a_simple_table_and_survives_saving)
{
    const CasoFile &c = GetParam();
    Ambiente amb;
    const QString percorso = amb.Scrivi(QString::fromUtf8(c.file), QByteArray(c.contenuto));
    KorCartella *documento = amb.Apri(percorso);
    ASSERT_NE(documento, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    const KDTabDati *tabella = Dati(documento);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetNome(), QString::fromUtf8(c.file));
    EXPECT_EQ(Nomi(tabella), c.colonne);
    EXPECT_EQ(Tipi(tabella), c.tipi);
    EXPECT_EQ(Celle(tabella), c.celle);
    // The whole list is compared, so an extra, missing or reordered message fails the case. For
    // object.txt the single expected entry is "Invalid file format", a bar and the path, even
    // though the file does open in the end.
    QStringList attesi;
    for (const QString &m : c.messaggi)
        attesi.append(m + QLatin1Char('|') + percorso);
    EXPECT_EQ(amb.Messaggi(), attesi);

    // Exactly the views Base (current) and System, with the same columns.
    const ListaViste &viste = tabella->GetListaViste();
    // Fatal, because the lines below ask for views 1 and 4. Those are view numbers and not
    // positions: the list holds just two views.
    ASSERT_EQ(viste.Count(), 2);
    EXPECT_EQ(viste.GetNrVistaCorrente(), 1);
    EXPECT_EQ(viste.GetVista(1).GetNomeVista(), QStringLiteral("Base"));
    EXPECT_EQ(viste.GetVista(4).GetNomeVista(), QStringLiteral("System"));
    EXPECT_EQ(viste.GetVista(1).GetColonne(), viste.GetVista(4).GetColonne());

    // Taken before saving and held as strings, so the comparison after reopening does not depend
    // on the first document any more. Whatever the stored form loses or changes in the snapshot
    // shows up as a difference.
    const QStringList prima = Istantanea(documento);
    KorCartella *riaperto = amb.SalvaERiapri(documento, QStringLiteral("saved.ac2"));
    ASSERT_NE(riaperto, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Istantanea(riaperto), prima);
}

const CasoFile kFile[] = {
    {"txt_json_array",
     "people.txt",
     R"([{"name":"Ann","age":31},{"name":"Bob","age":4.50}])",
     {"Age", "Name"},
     {kImporto, kTesto},
     {"31|Ann", "4.5|Bob"},
     {}},
    {"txt_semicolon_lines",
     "lines.txt",
     "item;price\nPen;1.20\nInk;12.5\n",
     {"Item", "Price"},
     {kTesto, kNumero},
     {"Pen|1.20", "Ink|12.50"},
     {}},
    // Tried as JSON first: no array, so "Invalid file format", then as text.
    {"txt_json_object_without_array",
     "object.txt",
     "{\"a\": 1}\n",
     {"Column1"},
     {kTesto},
     // The quotes inside the unquoted field stay.
     {"{\"a\": 1}"},
     {"Invalid file format"}},
    {"json_address_objects",
     "addresses.json",
     R"([{"name":"Ann","address":{"city":"Bern","zip":"3000"}},
         {"name":"Bob","address":{"city":"Thun"}}])",
     {Id("address.city"), Id("address.zip"), "Name"},
     {kTesto, kTesto, kTesto},
     {"Bern|3000|Ann", "Thun||Bob"},
     {}},
    // false and 0 store nothing; 2.50 is 2.5; the type is the first value's.
    {"json_false_zero_and_decimals",
     "flags.json",
     R"({"title":"x","rows":[{"f":false,"n":0,"a":2.50},{"f":true,"n":3,"a":"text"}]})",
     {"A", "F", "N"},
     {kImporto, kVeroFalso, kImporto},
     {"2.5||", "text|1|3"},
     {}},
    {"json_plain_numbers",
     "numbers.json",
     "[1, 2.25, 0]",
     {Id("")},
     {kImporto},
     {"1", "2.25", ""},
     {}},
    {"csv_repeated_titles",
     "data.csv",
     "Amount;Amount;Amount\n1;2;3\n",
     {"Amount", "Amount2", "Amount3"},
     {kNumero, kNumero, kNumero},
     {"1|2|3"},
     {}},
    {"csv_without_titles",
     "plain.tsv",
     "1\t2\n3\t4\n5\t6\n",
     {"Column1", "Column2"},
     {kNumero, kNumero},
     {"1|2", "3|4", "5|6"},
     {}},
    // Exponents as written: every zero kept, small numbers not rounded away.
    {"json_exponents",
     "exp.json",
     "[{\"a\":1e-7},{\"a\":1.5e3},{\"a\":-2.5e-3},{\"a\":1e20}]",
     {"A"},
     {kImporto},
     {"0.0000001", "1500", "-0.0025", "100000000000000000000"},
     {}},
    // A value that is no number or date keeps the column as text: the
    // dates are not rewritten as numbers.
    {"csv_stray_value_among_dates",
     "days.csv",
     "Day;N\n2024-01-05;1\n99991231;2\n2024-03-07;3\n",
     {"Day", "N"},
     {kTesto, kNumero},
     {"2024-01-05|1", "99991231|2", "2024-03-07|3"},
     {}},
    {"csv_dates_times_and_grouped_numbers",
     "typed.csv",
     "Day;At;Total\n30.05.2017;12:30;1.234,50\n01.06.2017;08:15;12,5\n",
     {"Day", "At", "Total"},
     {kData, kOra, kNumero},
     {"20170530|123000000|1234.50", "20170601|081500000|12.50"},
     {}},
};

// Makes one separately named test of each array entry, so a failing case can be run alone by the
// text in its nome field.
INSTANTIATE_TEST_SUITE_P(Files,
                         FileEsterno,
                         ::testing::ValuesIn(kFile),
                         korvel::NomiCasi(&CasoFile::nome));

// Checks both ends of the width rule with one file: a column whose title is its widest text, and
// one whose value is far beyond the upper limit.
TEST(FileToKorvel, column_widths_follow_the_longest_text_up_to_1200)
{
    Ambiente amb;
    // Two thousand characters are wider than the limit of 1200, so the second column must come out
    // at exactly that limit.
    const QByteArray lungo(2000, 'x');
    KorCartella *documento =
        amb.Apri(amb.Scrivi(QStringLiteral("wide.csv"), "Short;Long\nab;" + lungo + "\ncd;y\n"));
    ASSERT_NE(documento, nullptr);
    const Vista vista = Dati(documento)->GetListaViste().GetVista(0);
    ASSERT_EQ(vista.Count(), 2);
    // The expected width is computed with metrics of this font and compared for equality, so it
    // must be the font the reader measures with. A change of the default font on one side only
    // breaks the test.
    const QFontMetricsF metriche(StileRiga::GetFont(0, 100));
    // The title is longer than the values of the first column.
    EXPECT_EQ(vista.GetColonna(0).GetLarghezza(),
              FileToKorvel::LarghezzaColonna(metriche, "Short"));
    EXPECT_EQ(vista.GetColonna(1).GetLarghezza(), 1200);
    // Keeps the check of the first column meaningful: if "Short" and "ab" had the same width, for
    // instance through a minimum width, that check would pass even if the title were never
    // measured.
    EXPECT_GT(FileToKorvel::LarghezzaColonna(metriche, "Short"),
              FileToKorvel::LarghezzaColonna(metriche, "ab"));
}

// A CSV written by Python's csv module, with the delimiter, quotes and a
// line break inside quoted fields: its usual form (quotes doubled) and the
// one with a backslash before a quote.
TEST(FileToKorvel, csv_written_by_python_gives_the_same_cells_typed)
{
    // Both forms must lead to the same expected names, types and cells. A new Ambiente for each
    // form lets them share the file name without meeting each other's document or messages.
    for (const char *forma : {"doubled", "backslash"}) {
        Ambiente amb;
        const QString percorso = amb.Percorso(QStringLiteral("python.csv"));
        // The script receives the path and the form as its two arguments. It opens the file with
        // newline="" so that Python does not translate the line ends the csv module writes, and
        // prints "ok" only after the with block has closed the file; any failure before that
        // leaves another output, which the next assertion shows.
        const QString esito = korvel::Python(QStringLiteral(R"(
import csv, sys
rows = [["Name", "Amount", "Date", "Note"],
        ["Smith; John", "1234.50", "2024-01-31", 'He said "hi"'],
        ["O'Neil", "12.5", "2024-02-29", "two\nlines"],
        ["Ann", "-3", "2024-03-01", ""]]
options = {"doubled": {}, "backslash": {"doublequote": False, "escapechar": "\\"}}[sys.argv[2]]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    csv.writer(f, delimiter=";", **options).writerows(rows)
print("ok")
)"),
                                             {percorso, QLatin1String(forma)});
        ASSERT_EQ(esito.trimmed(), QStringLiteral("ok")) << forma << " " << esito.toStdString();
        KorCartella *documento = amb.Apri(percorso);
        ASSERT_NE(documento, nullptr) << forma;
        const KDTabDati *tabella = Dati(documento);
        EXPECT_EQ(Nomi(tabella), QStringList({"Name", "Amount", "Date", "Note"})) << forma;
        // Amount is numeric although its values have two, one and no decimals; the longest sets
        // the form, so -3 is expected as "-3.00". Name and Note stay text, and the dates are
        // stored without hyphens, 2024-01-31 as 20240131.
        EXPECT_EQ(Tipi(tabella), QList<int>({kTesto, kNumero, kData, kTesto})) << forma;
        // A line break inside quotes reads as a blank.
        EXPECT_EQ(Celle(tabella),
                  QStringList({"Smith; John|1234.50|20240131|He said \"hi\"",
                               "O'Neil|12.50|20240229|two lines",
                               "Ann|-3.00|20240301|"}))
            << forma;
    }
}

// Bad input leaves the document manager as it was.
TEST(FileToKorvel, refused_files_leave_no_document)
{
    // One environment serves all cases on purpose of the count below: a document left behind by
    // one refused file would still be there when the next is checked.
    Ambiente amb;
    struct
    {
        const char *file;
        const char *contenuto;
        // Null means that the refusal must be silent, which is expected here for the broken JSON,
        // the empty file and the picture. Only the object without an array has a message.
        const char *messaggio;
    } casi[] = {
        {"broken.json", "[{\"a\": 1", nullptr},
        {"object.json", "{\"a\": {\"b\": 1}}", "Invalid file format"},
        {"empty.csv", "", nullptr},
        {"picture.png", "\x89PNG", nullptr},
    };
    for (const auto &c : casi) {
        // Messages pile up in the shared list, so it is emptied first; otherwise the message of
        // object.json would also be counted for empty.csv.
        amb.msgMgr.ClearList();
        const QString percorso = amb.Scrivi(QString::fromUtf8(c.file), QByteArray(c.contenuto));
        EXPECT_EQ(amb.Apri(percorso), nullptr) << c.file;
        EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 0) << c.file;
        EXPECT_EQ(amb.Messaggi(),
                  c.messaggio
                      ? QStringList{QLatin1String(c.messaggio) + QLatin1Char('|') + percorso}
                      : QStringList())
            << c.file;
    }

    // Calls the reader itself and not the document manager, with paths that were never written.
    // Both the delimited and the JCsv name must give the same single message, and a null result.
    for (const char *nome : {"missing.csv", "missing.jcsv"}) {
        amb.msgMgr.ClearList();
        FileToKorvel lettore;
        const QString percorso = amb.Percorso(QString::fromUtf8(nome));
        EXPECT_EQ(lettore.LeggiFileEsterno(percorso), nullptr);
        EXPECT_EQ(amb.Messaggi(), QStringList{QStringLiteral("File not found|") + percorso});
        EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 0);
    }
}

// More distinct paths than free field numbers: the paths left out are named.
TEST(FileToKorvel, json_paths_beyond_the_free_fields_are_reported)
{
    Ambiente amb;
    QByteArray json = "[{";
    // Makes 4100 member names, 100000 to 104099. They all have six digits, so alphabetical and
    // numeric order agree and the names beyond the limit are known: with 4096 columns kept, 100000
    // to 104095 have a place and the last four do not.
    for (int i = 0; i < 4100; ++i)
        json += (i ? ",\"" : "\"") + QByteArray::number(100000 + i) + "\":\"v\"";
    json += "}]";
    KorCartella *documento = amb.Apri(amb.Scrivi(QStringLiteral("wide.json"), json));
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(Dati(documento)->GetListaViste().GetVista(0).Count(), 4096);
    const QStringList messaggi = amb.Messaggi();
    // One message has to name all the paths left out, rather than one message for each path.
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).contains(QStringLiteral("104096, 104097, 104098, 104099")))
        << messaggi.at(0).toStdString();
}

// Numbers the decimal type cannot hold refuse the file naming row and column;
// data cut by a limit is reported with the counts.
TEST(FileToKorvel, values_that_cannot_be_stored_are_reported)
{
    QByteArray lungo(200, '7');
    QByteArray larga;
    // Joins the numbers 0 to 4099 with semicolons, 4100 columns in one line. Against the limit of
    // 4096 that leaves the 4 columns the message counts.
    for (int i = 0; i < 4100; ++i)
        larga += (i ? ";" : "") + QByteArray::number(i);
    // Row numbers count differently by format. In big.json the bad value is in the second object
    // of the array and is called row 2; in big.csv and big.jcsv the line of titles counts as row
    // 1, so the second line of data is row 3. The column is given by name for JSON and delimited
    // text, by position for JCsv.
    const struct
    {
        const char *file;
        QByteArray contenuto;
        // Separates two outcomes: a number that cannot be held refuses the file, while lines,
        // columns or dates left out still give a document.
        bool aperto;
        // Only the start of the text after the path and ": ", so that the rest of the message may
        // change freely.
        const char *messaggio;
    } casi[] = {
        {"big.json", "[{\"a\":1},{\"a\":1e300}]", false, "row 2, column a: the number has more"},
        {"big.csv", "A;B\nx;1\ny;" + lungo + "\n", false, "row 3, column B: the number has more"},
        {"big.jcsv",
         "{\"column-names\":[\"A\",\"B\"]}\n[1,2]\n[3,1e300]\n",
         false,
         "row 3, column 2: the number has more"},
        {"refused.jcsv",
         "{\"column-names\":[\"A\"]}\n[1]\n[2,]\n[3]\n",
         true,
         "1 lines are not valid JSON and were not read: lines 3"},
        {"cut.jcsv",
         "{\"column-names\":[\"A\"]}\n[1]\n[2\n{\"row-attributes\":\n[3]\n",
         true,
         "2 lines are not valid JSON and were not read: lines 3, 4"},
        {"tiny.jcsv",
         "{\"column-names\":[\"A\"]}\n[1.5e-40]\n",
         false,
         "row 2, column 1: the number has more"},
        {"wide.csv",
         larga + "\n" + larga + "\n",
         true,
         "more than 4096 columns, 4 columns were not read"},
        {"feb.csv",
         "Day;N\n2024-02-29;1\n2024-02-30;2\n",
         true,
         "1 cells are no valid date and were left empty (row/column: text): 3/1: 2024-02-30"},
    };
    for (const auto &c : casi) {
        Ambiente amb;
        const QString percorso = amb.Scrivi(QString::fromUtf8(c.file), c.contenuto);
        KorCartella *documento = amb.Apri(percorso);
        EXPECT_EQ(documento != nullptr, c.aperto) << c.file;
        const QStringList messaggi = amb.Messaggi();
        // Exactly one message is required even when the file opens, so a loss of data is neither
        // silent nor reported twice. It is fatal because the next line reads the first entry.
        ASSERT_EQ(messaggi.size(), 1)
            << c.file << ": " << messaggi.join(QLatin1Char('\n')).toStdString();
        // These messages begin with the path, unlike those of the refused files above, where the
        // path follows a bar.
        EXPECT_TRUE(
            messaggi.at(0).startsWith(percorso + QStringLiteral(": ") + QLatin1String(c.messaggio)))
            << c.file << ": " << messaggi.at(0).toStdString();
    }
}

// Numbers are stored from the digits the file wrote, not through a double,
// and a column keeps every value it holds: one whose numbers do not fit the
// decimal type together (a long whole number beside many decimals) is text.
TEST(FileToKorvel, numbers_keep_every_written_digit)
{
    // The decimal limit shows in the cases of column N: 23 whole digits beside 12 decimals need 35
    // digits and the column falls back to text, while 22 and 12 need 34 and fit. In long.json a
    // value of 24 digits and one of 19 decimals share a numeric column, because JSON cells are not
    // filled up to common decimals. In nested.json the escaped key is the same as "yA", so both
    // objects feed the same two columns, one for each array position.
    const struct
    {
        const char *file;
        const char *contenuto;
        QList<int> tipi;
        QStringList celle;
        const char *messaggio; // the start after "<path>: ", or none
    } casi[] = {
        {"long.json",
         "[{\"a\":12345678901234567},{\"a\":123456789012345678901234},"
         "{\"a\":-0.1234567890123456789},{\"a\":2.5e3}]",
         {kImporto},
         {"12345678901234567", "123456789012345678901234", "-0.1234567890123456789", "2500"},
         nullptr},
        {"nested.json",
         "{\"list\":[{\"x\":{\"y\\u0041\":[98765432109876543210,1]}},{\"x\":{\"yA\":[1,7e20]}}]}",
         {kImporto, kImporto},
         {"98765432109876543210|1", "1|700000000000000000000"},
         nullptr},
        {"exponent.jcsv",
         "{\"column-names\":[\"A\"]}\n[1.2345678901234567e18]\n[2.5E-3]\n[-12E+2]\n",
         {kImporto},
         {"1234567890123456700.0000", "0.0025", "-1200.0000"},
         nullptr},
        {"mixed.jcsv",
         "{\"column-names\":[\"N\",\"M\"]}\n[12345678901234567890123,1.5]\n[0.123456789012,2]\n",
         {kTesto, kImporto},
         {"12345678901234567890123|1.50", "0.123456789012|2.00"},
         "the numbers of the columns N do not fit"},
        {"mixed.csv",
         "Name;N\nx;12345678901234567890123\ny;0.123456789012\n",
         {kTesto, kTesto},
         {"x|12345678901234567890123", "y|0.123456789012"},
         "the numbers of the columns N do not fit"},
        // Twenty-two whole digits and twelve decimals fit together.
        {"fits.csv",
         "Name;N\nx;1234567890123456789012\ny;0.123456789012\n",
         {kTesto, kNumero},
         {"x|1234567890123456789012.000000000000", "y|0.123456789012"},
         nullptr},
    };
    for (const auto &c : casi) {
        Ambiente amb;
        const QString percorso = amb.Scrivi(QString::fromUtf8(c.file), QByteArray(c.contenuto));
        KorCartella *documento = amb.Apri(percorso);
        ASSERT_NE(documento, nullptr) << c.file << ": " << amb.Messaggi().join('\n').toStdString();
        EXPECT_EQ(Tipi(Dati(documento)), c.tipi) << c.file;
        EXPECT_EQ(Celle(Dati(documento)), c.celle) << c.file;
        // Copied before the document is saved and reopened, so that messages from those steps
        // cannot mix with those of the first reading.
        const QStringList messaggi = amb.Messaggi();
        KorCartella *riaperto = amb.SalvaERiapri(documento, QStringLiteral("digits.ac2"));
        ASSERT_NE(riaperto, nullptr) << c.file;
        // The digits must also survive the stored form: a pass through a double while writing or
        // reading would already alter 12345678901234567.
        EXPECT_EQ(Celle(Dati(riaperto)), c.celle) << c.file << " saved and reopened";
        amb.mgr.RilasciaCartella(riaperto, false);
        // A null text means no message is expected. The loop goes on here, as the lines below
        // build a string from that pointer.
        if (!c.messaggio) {
            EXPECT_EQ(messaggi, QStringList()) << c.file;
            continue;
        }
        ASSERT_EQ(messaggi.size(), 1) << c.file << ": " << messaggi.join('\n').toStdString();
        EXPECT_TRUE(messaggi.at(0).startsWith(percorso + QStringLiteral(": ")
                                              + QLatin1String(c.messaggio)))
            << messaggi.at(0).toStdString();
    }
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
qint64 StatoKb(const char *chiave)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so the content is read to the end in one go and
    // then split. For a line such as "VmRSS:" followed by a tab, blanks and "1234 kB", the key and
    // the character after it are skipped, the blanks trimmed, and the text before the next blank
    // gives 1234.
    for (const QByteArray &riga : file.readAll().split('\n'))
        if (riga.startsWith(chiave))
            return riga.mid(int(qstrlen(chiave)) + 1).trimmed().split(' ').value(0).toLongLong();
    // A key that is not found gives the same -1 as a file that cannot be opened.
    return -1;
}

// One field of 20 MB: the reading's peak stays within a few times the file
// (it was 36 times, the column width measured over the whole text).
TEST(FileToKorvel, a_large_field_is_read_within_a_few_times_its_size)
{
    Ambiente amb;
    const int dimensione = 20 * 1024 * 1024;
    const QString percorso =
        amb.Scrivi(QStringLiteral("field.csv"), "A;B\n" + QByteArray(dimensione, 'x') + ";1\n");
    // Writing 5 to this Linux file sets the peak of resident memory back to the present use. It
    // happens after the test file is written, so neither the array built for it nor an earlier
    // test counts in the peak.
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    if (!azzera.open(QIODevice::WriteOnly) || azzera.write("5") != 1)
        GTEST_SKIP() << "the peak memory cannot be reset here";
    azzera.close();
    // The starting point of the measurement, read after the reset and right before the opening;
    // only the growth above it is judged.
    const qint64 prima = StatoKb("VmRSS:");
    KorCartella *documento = amb.Apri(percorso);
    // Read at once after opening, before the checks below fetch the 20 MB cell and could raise the
    // peak themselves.
    const qint64 picco = StatoKb("VmHWM:");
    ASSERT_NE(documento, nullptr);
    // The full length must be there, otherwise a reader that cut the text would pass the memory
    // limit easily.
    EXPECT_EQ(Dati(documento)->GetRighe().At(0).CampoDatiGetString(Vista::NcdUtenteMin).size(),
              dimensione);
    // The status file counts in kilobytes, hence the factor 1024. Ten times 20 MB allows a growth
    // of just under 204800 kB.
    EXPECT_LT((picco - prima) * 1024, qint64(dimensione) * 10)
        << picco - prima << " kB above the start";
}

// A NUL byte ends no text file: the rows after it are read.
TEST(FileToKorvel, csv_with_a_nul_byte_reads_every_row)
{
    // The length 17 is given by hand because the text has a NUL in it: 7 bytes for the titles, 6
    // for the first row and 4 for the second. Without it the array would end after the "x". The
    // NUL is expected to stay in the cell as a character, so the expected text is put together
    // around QChar(0).
    Ambiente amb;
    KorCartella *documento =
        amb.Apri(amb.Scrivi(QStringLiteral("nul.csv"), QByteArray("Name;N\nx\0y;1\nz;2\n", 17)));
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(Celle(Dati(documento)),
              (QStringList{QStringLiteral("x") + QChar(0) + QStringLiteral("y|1"),
                           QStringLiteral("z|2")}));
}

// --- JCsv ---

struct CasoJCsv
{
    const char *nome;
    // Each line is a JSON value of its own. An object names a table, its columns, types or row
    // attributes for what follows; an array is a row of the table being filled.
    const char *contenuto;
    // Per table: "name: col1,col2 = cells/cells"
    QStringList tabelle;
};

// Writes each table as one line, so that a case can state ids, names, columns, types and cells of
// several tables in a short list. The types appear as their numbers: in the cases below 0 is text,
// 2 an amount, 3 a date, 4 a time and 5 true or false.
QStringList Tabelle(const KorCartella *documento)
{
    QStringList testo;
    for (const KDTabDati *t : documento->GetListaDataUnit(false, true)) {
        // Passes over the tables with ids below the user range, so only the tables made from the
        // file are compared. Their ids run on from 20000 in the order of the file.
        if (t->GetId() < KorCartella::IdPrimaTabellaUtente)
            continue;
        QStringList tipi;
        for (int tipo : Tipi(t))
            tipi.append(QString::number(tipo));
        // The texts go in through one call with four arguments, which replaces their places in a
        // single pass. With chained calls, a cell holding something like "%3" would itself be
        // taken as a place to fill.
        testo.append(QStringLiteral("%1 %2: %3 (%4) = %5")
                         .arg(t->GetId())
                         .arg(t->GetNome(),
                              Nomi(t).join(QLatin1Char(',')),
                              tipi.join(QLatin1Char(',')),
                              Celle(t).join(QLatin1Char('/'))));
    }
    return testo;
}

class JCsvFile : public ::testing::TestWithParam<CasoJCsv>
{};

// All cases must open without a message, also those with type lines that come too late or rows
// that match no columns, and the whole snapshot must be the same after saving and reopening.
TEST_P(JCsvFile, tables_columns_and_rows)
{
    const CasoJCsv &c = GetParam();
    Ambiente amb;
    KorCartella *documento =
        amb.Apri(amb.Scrivi(QStringLiteral("file.jcsv"), QByteArray(c.contenuto)));
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(Tabelle(documento), c.tabelle);
    EXPECT_EQ(amb.Messaggi(), QStringList());
    const QStringList prima = Istantanea(documento);
    KorCartella *riaperto = amb.SalvaERiapri(documento, QStringLiteral("saved.ac2"));
    ASSERT_NE(riaperto, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Istantanea(riaperto), prima);
}

// Without a line of column names the table gets five standard columns, so rows of two and one
// values match nothing and are dropped. Repeated names get _1 and _2. Decimals are filled up per
// column: 12.30 makes the 1 below it "1.00". A lone date stays text when its type has to be found
// from the values, but becomes a date when a type line before the row says so.
const CasoJCsv kJCsv[] = {
    // Rows only count when they match the columns of the current view.
    {"data_rows_only",
     "[1,2]\n[\"a\"]\n",
     {"20000 Table1: Index,SysCod,Section,RowId,Description (0,0,0,0,0) = "}},
    {"two_tables",
     "{\"jcsv\" : {\"version\" : \"1.0\"}}\n"
     "{\"table\":\"First\"}\n{\"column-names\":[\"A\",\"B\"]}\n[1,\"x\"]\n"
     "{\"table\":\"Second\"}\n{\"column-names\":[\"C\"]}\n[true]\n[false]\n",
     {"20000 First: A,B (2,0) = 1|x", "20001 Second: C (5) = 1/0"}},
    {"second_column_names_line",
     "{\"column-names\":[\"A\"]}\n[\"x\"]\n{\"column-names\":[\"B\",\"C\"]}\n[\"y\",\"z\"]\n",
     {"20000 Table1: A (0) = x", "20001 Table2: B,C (0,0) = y|z"}},
    // Type lines after the first row change nothing; types come from the values.
    {"late_type_lines",
     "{\"column-names\":[\"A\",\"B\"]}\n[\"2024-01-31\",1.5]\n"
     "{\"column-datatypes\":[\"numeric\",\"date\"]}\n"
     "{\"columns\":[{\"name\":\"A\",\"datatype\":\"number\"}]}\n[\"2024-02-01\",2.25]\n[\"2024-02-"
     "02\",3]\n",
     {"20000 Table1: A,B (3,2) = 20240131|1.50/20240201|2.25/20240202|3.00"}},
    {"repeated_names_and_decimals",
     "{\"column-names\":[\"Amount\",\"Amount\",\"Amount\"]}\n[1,1.5,12.30]\n[2,3,1]\n",
     {"20000 Table1: Amount,Amount_1,Amount_2 (2,2,2) = 1|1.50|12.30/2|3.00|1.00"}},
    // One date row only: it stays text.
    {"single_date_row",
     "{\"column-names\":[\"D\",\"T\"]}\n[\"2024-01-31\",\"08:30:00\"]\n",
     {"20000 Table1: D,T (0,0) = 2024-01-31|08:30:00"}},
    // CR LF line ends, and a carriage return between values, as a text read drops them.
    {"carriage_returns",
     "{\"column-names\":[\"A\",\"B\"]}\r\n[1,\r\"x\"]\r\n[2,\"y\"]\r\n",
     {"20000 Table1: A,B (2,0) = 1|x/2|y"}},
    {"repeated_dates",
     "{\"column-names\":[\"D\"]}\n[\"2024-01-31\"]\n[\"2024-01-31\"]\n[\"2024-02-01\"]\n[\"2024-01-"
     "31\"]\n",
     {"20000 Table1: D (3) = 20240131/20240131/20240201/20240131"}},
    // More digits than a double holds: read as decimal text.
    {"long_numbers",
     "{\"column-names\":[\"N\",\"S\"]}\n[12345678901234567.25,\"a,]\\\"b\"]\n",
     {"20000 Table1: N,S (2,0) = 12345678901234567.25|a,]\"b"}},
    // Line ends of CR alone, as the other readers take them.
    {"cr_only_line_ends",
     "{\"column-names\":[\"A\",\"B\"]}\r[1,\"x\"]\r[2,\"y\"]\r",
     {"20000 Table1: A,B (2,0) = 1|x/2|y"}},
    {"type_lines",
     "{\"column-names\":[\"D\",\"B\",\"N\",\"T\",\"X\"]}\n"
     "{\"column-datatypes\":[\"date\",\"boolean\",\"numeric\",\"time\",\"other\"]}\n"
     "[\"2024-01-31\",true,1.25,\"08:30:00.000\",\"x\"]\n",
     {"20000 Table1: D,B,N,T,X (3,5,2,4,0) = 20240131|1|1.25|083000000|x"}},
};

INSTANTIATE_TEST_SUITE_P(Files,
                         JCsvFile,
                         ::testing::ValuesIn(kJCsv),
                         korvel::NomiCasi(&CasoJCsv::nome));

// The attribute line waits for the next row and is then used up: "a" gets style 3 and "b" is back
// at 0. A reader that kept the attributes would give 3 to both.
TEST(FileToKorvel, jcsv_row_attributes_apply_to_the_next_row_only)
{
    Ambiente amb;
    KorCartella *documento = amb.Apri(amb.Scrivi(QStringLiteral("styles.jcsv"),
                                                 "{\"column-names\":[\"A\"]}\n{\"row-attributes\":{"
                                                 "\"styleNumber\":3}}\n[\"a\"]\n[\"b\"]\n"));
    ASSERT_NE(documento, nullptr);
    const RigaList &righe = Dati(documento)->GetRighe();
    ASSERT_EQ(righe.Count(), 2);
    EXPECT_EQ(righe.At(0).stile, 3);
    EXPECT_EQ(righe.At(1).stile, 0);
}

// The definitions line describes columns that the line of names has already made. They are matched
// to Code and Price, and the third one, Other, has no column and must add no cell, as the single
// expected row at the end shows. A list of titles fills both headings, a single title the first
// one only.
TEST(FileToKorvel, jcsv_columns_line_gives_the_column_definitions)
{
    Ambiente amb;
    KorCartella *documento = amb.Apri(amb.Scrivi(
        QStringLiteral("defs.jcsv"),
        "{\"column-names\":[\"Code\",\"Price\"]}\n"
        "{\"columns\":[{\"name\":\"Code\",\"datatype\":{\"base\":\"string\",\"maxLength\":8,"
        "\"minLength\":2,\"format\":\"X\"},\"titles\":[\"Code\",\"Second\"],\"dc:description\":"
        "\"The code\"},"
        "{\"name\":\"Price\",\"datatype\":{\"base\":\"number\",\"scale\":3,\"minimum\":\"-5\","
        "\"maximum\":\"100\"},\"titles\":\"Unit "
        "price\"},{\"name\":\"Other\",\"datatype\":\"date\"}]}\n"
        "[\"AB\",1.5]\n"));
    ASSERT_NE(documento, nullptr);
    const Vista vista = Dati(documento)->GetListaViste().GetVista(0);
    const TipoColonna codice = vista.GetColonna(0);
    EXPECT_EQ(codice.GetTipoCampo(), kTesto);
    EXPECT_EQ(codice.GetDefCampo().lunghezzaMax, 8);
    EXPECT_EQ(codice.GetDefCampo().lunghezzaMinima, 2);
    EXPECT_EQ(codice.GetFormato(), QStringLiteral("X"));
    EXPECT_EQ(codice.GetIntestazione1(), QStringLiteral("Code"));
    EXPECT_EQ(codice.GetIntestazione2(), QStringLiteral("Second"));
    EXPECT_EQ(codice.GetDescrizione(), QStringLiteral("The code"));
    const TipoColonna prezzo = vista.GetColonna(1);
    EXPECT_EQ(prezzo.GetTipoCampo(), kImporto);
    EXPECT_EQ(prezzo.GetAllineamento(), 1);
    // The scale also decides how values are written: with 3 decimals the 1.5 of the file is
    // expected as "1.500" in the cells below.
    EXPECT_EQ(prezzo.GetDefCampo().arrotondamento.GetDecimals(), 3);
    EXPECT_EQ(prezzo.GetDefCampo().valoreMin, QStringLiteral("-5"));
    EXPECT_EQ(prezzo.GetDefCampo().valoreMax, QStringLiteral("100"));
    EXPECT_EQ(prezzo.GetIntestazione1(), QStringLiteral("Unit price"));
    EXPECT_EQ(Celle(Dati(documento)), QStringList{QStringLiteral("AB|1.500")});
}

// A double-entry file exported as JCsv with its column definitions opens
// with the same tables, column names, types and values.
TEST(FileToKorvel, jcsv_export_of_a_double_entry_file_reads_back)
{
    Ambiente amb;
    ParametriNuovaCartella parametri(contbasetest::T(100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *doppia = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(doppia, nullptr);
    using contbasetest::Aggiungi;
    using contbasetest::Riga;
    // Quotes in a description, and a semicolon in the transactions below, have to come back
    // unchanged from the exported text.
    Aggiungi(
        doppia, ContBase::ID_TAB_CONTI, Riga({{1011, "1000"}, {1012, "Cash \"A\""}, {1013, "1"}}));
    Aggiungi(doppia, ContBase::ID_TAB_CONTI, Riga({{1011, "3000"}, {1012, "Sales"}, {1013, "4"}}));
    // Amounts with two decimals, with a thousand and with none, so that the comparison meets
    // different written forms of numbers.
    for (const char *importo : {"21.60", "1234.05", "7"})
        Aggiungi(doppia,
                 ContBase::ID_TAB_MOVIMENTI,
                 Riga({{1010, "20240115"},
                       {1012, "Sale; B"},
                       {1350, "1000"},
                       {1351, "3000"},
                       {1352, importo}}));
    // Recalculated before the export, so that the exported values and those read from this
    // document for the comparison belong to the same state.
    doppia->GetApplicazione()->Ricalcola();

    const QString percorso = amb.Percorso(QStringLiteral("books.jcsv"));
    {
        // The inner block ends the converter and the file object before the file is read back.
        ConvertToFileCompleto runner(doppia, ConvertTo_Parametri::FORMATO_JCSV);
        ASSERT_TRUE(runner.CaricaParametriUsati());
        // Set after the used parameters are loaded, since loading first and changing afterwards
        // keeps this choice from being overwritten.
        runner.GetParametri()->includiFieldList = true;
        QSaveFile file(percorso);
        // QSaveFile writes to a temporary file and puts it in place on commit, so nothing is found
        // under the path unless all three steps succeed, in this order.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && runner.Esegui(file) && file.commit());
    }
    KorCartella *letto = amb.Apri(percorso);
    ASSERT_NE(letto, nullptr);

    // The same kind of value: numbers of either numeric type are amounts,
    // types the format has no name for come back as text.
    const auto genere = [](const TipoDefCampo &def) {
        // Has to come before the switch: neither numeric type is listed there, and the default
        // would turn amounts into text.
        if (def.IsNumerico())
            return kImporto;
        switch (def.tipo) {
        case kData:
        case kOra:
        case kVeroFalso:
            return def.tipo;
        default:
            return kTesto;
        }
    };
    // Counts the tables really compared. If the file gave no user table, the loop would check
    // nothing and pass; the accounts and the transactions make at least two.
    int confrontate = 0;
    for (const KDTabDati *tabella : letto->GetListaDataUnit(false, true)) {
        if (tabella->GetId() < KorCartella::IdPrimaTabellaUtente)
            continue;
        // Tables are paired by name, because the ids of the tables read are new ones.
        const KDTabDati *origine =
            qobject_cast<KDTabDati *>(doppia->TrovaDataUnit(tabella->GetNome(), false));
        ASSERT_NE(origine, nullptr) << tabella->GetNome().toStdString();
        const Vista vista = tabella->GetListaViste().GetVista(0);
        const Vista vistaOrigine = origine->GetListaViste().GetVista(0);
        // Columns, and then rows, are paired by position, so equal counts are a precondition for
        // the loops below and a difference ends the test.
        ASSERT_EQ(vista.Count(), vistaOrigine.Count()) << tabella->GetNome().toStdString();
        ASSERT_EQ(tabella->GetRighe().Count(), origine->GetRighe().Count());
        for (int c = 0; c < vista.Count(); ++c) {
            const TipoColonna colonna = vista.GetColonna(c);
            const TipoColonna colonnaOrigine = vistaOrigine.GetColonna(c);
            const std::string dove =
                (tabella->GetNome() + QLatin1Char('.') + colonna.GetNomeCampoXML()).toStdString();
            EXPECT_EQ(colonna.GetNomeCampoXML(), colonnaOrigine.GetNomeCampoXML()) << dove;
            EXPECT_EQ(colonna.GetTipoCampo(), genere(colonnaOrigine.GetDefCampo())) << dove;
            for (int r = 0; r < origine->GetRighe().Count(); ++r) {
                // Each side is asked with the field number of its own column; the table read from
                // the file has its own numbering, so one number must not be used for both.
                QString atteso =
                    origine->GetRighe().At(r).CampoDatiGetString(colonnaOrigine.GetNrCampoDati());
                QString valore =
                    tabella->GetRighe().At(r).CampoDatiGetString(colonna.GetNrCampoDati());
                // A false cell is empty in the file's table, "0" when read.
                if (colonna.GetTipoCampo() == kVeroFalso && valore == QLatin1String("0"))
                    valore.clear();
                // Types without a name in the format were exported in their text form, so the
                // expected value goes through the same conversion. Real text columns are left out,
                // as their value is already the text.
                if (genere(colonnaOrigine.GetDefCampo()) == kTesto
                    && colonnaOrigine.GetTipoCampo() != kTesto)
                    atteso = colonnaOrigine.GetDefCampo().ValoreInTestoXml(atteso);
                // Numbers are compared by value, so "7" and "7.00" agree.
                if (colonna.GetDefCampo().IsNumerico()) {
                    EXPECT_EQ(CDecimal(valore), CDecimal(atteso)) << dove << " row " << r;
                    // Tells an empty cell from one that holds zero, whatever the decimal
                    // comparison makes of an empty text.
                    EXPECT_EQ(valore.isEmpty(), atteso.isEmpty()) << dove << " row " << r;
                } else {
                    EXPECT_EQ(valore, atteso) << dove << " row " << r;
                }
            }
        }
        ++confrontate;
    }
    EXPECT_GE(confrontate, 2);
    const QStringList prima = Istantanea(letto);
    KorCartella *riaperto = amb.SalvaERiapri(letto, QStringLiteral("books-read.ac2"));
    ASSERT_NE(riaperto, nullptr);
    EXPECT_EQ(Istantanea(riaperto), prima);
}

} // namespace
