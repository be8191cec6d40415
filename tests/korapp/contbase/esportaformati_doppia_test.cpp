// Spreadsheet and PDF exports of a saved double-entry file, checked by
// xmllint, Python's readers and the PDF tools.
#include "base/convert/converttofilecompleto.h"
#include "base/convert/converttosingolatabella.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/koraction.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "report/convertertopdf.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using journaltest::AmbienteFile;

// Exports a small double-entry file to Excel, PDF and ODS and lets outside programs judge the
// result. The fixture writes a document, saves it and opens it again, so the exports work on data
// read back from disk. From there a test goes one of two ways: the whole file through an export
// command or a runner for complete files, or the transactions table through the single-table
// runner. Derived fixtures change the document by overriding its kind or its rows, while the
// saving, reopening and releasing stay the same. What comes out is read with Python, gnumeric,
// qpdf or pdftotext and compared with the rows put in.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    // A file that cannot be opened gives the same empty array as an empty file, so comparisons
    // should expect some content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the reopened document for one test. Derived classes override Tipo and Riempi; both are
// called from SetUp, when the object is fully built, so the overrides take effect.
class EsportaFormatiDoppia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The converter is registered before any test body runs, since some tests export to PDF.
        RegistraConvertitorePdf();
        KorCartella *nuovo = amb.Nuovo(Tipo());
        ASSERT_NE(nuovo, nullptr);
        Riempi(nuovo);
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("books.ac2")));
        // The new document is released before the file is opened again, so documento is a separate
        // document filled from books.ac2 and not the one still in memory.
        amb.mgr.RilasciaCartella(nuovo, false);
        documento = amb.Apri(QStringLiteral("books.ac2"));
        // A failed assertion here or above ends SetUp with documento still null, which TearDown
        // allows for.
        ASSERT_NE(documento, nullptr);
    }
    // The default kind has no VAT; EsportaFormatiIva replaces it to get the VAT tables and
    // reports.
    virtual TipoFileApp Tipo() const { return contbasetest::T(100, 100); }
    // The accounts and transactions of the saved file.
    virtual void Riempi(KorCartella *nuovo)
    {
        // The ampersand and angle brackets would break the XML formats if written unescaped, and
        // must come out as plain text in the PDF.
        AmbienteFile::Aggiungi(
            nuovo, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash & <Bank>"}, {1013, "1"}});
        AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        // Three rows: the first has both kinds of quotes and 21.60, the other two are equal, "Sale
        // B" with 7.25. Tests look for the first one by its place, so the order matters.
        for (int i = 0; i < 3; ++i)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, "20240115"},
                                    {1012, i == 0 ? "Sale \"A\" 'quoted'" : "Sale B"},
                                    {1350, "1000"},
                                    {1351, "3000"},
                                    {1352, i == 0 ? "21.60" : "7.25"}});
    }
    void TearDown() override
    {
        // Null when SetUp stopped early, or when it could not open the saved file.
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
    }

    // Runs the export the way a command line does: the caller gives the format as cmd_p2 and the
    // target path as cmd_p1, and the export action is put in front. The path is quoted by the
    // callers.
    bool Esporta(const QString &argomenti)
    {
        CmdExecute_param comando(documento, nullptr);
        comando.LeggiDaStringa(QStringLiteral("-cmd=export ") + argomenti);
        return documento->GetApplicazione()->EsportaFile(comando);
    }

    // One table through the single-table runner, as the command with a table does; the options
    // as changed.
    bool EsportaTabella(int formato,
                        const QString &percorso,
                        const std::function<void(ConvertTo_Parametri &)> &opzioni = {})
    {
        ConvertToSingolaTabella runner(documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), formato);
        // The parameters have to be loaded before the options are applied; loading them afterwards
        // could overwrite what the caller changed.
        if (!runner.CaricaParametriUsati())
            return false;
        if (opzioni)
            opzioni(*runner.GetParametri());
        QSaveFile file(percorso);
        // The steps stop at the first failure. QSaveFile writes to a temporary file and puts it in
        // place only on commit, so a failed run leaves no half-written file at the path.
        return file.open(QIODevice::WriteOnly) && runner.Esegui(file) && file.commit();
    }

    // The table's XML name, which the Python scripts use as the beginning of the sheet name to
    // find the transactions among the sheets.
    QString Movimenti() const
    {
        return documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNomeXml();
    }

    AmbienteFile amb;
    KorCartella *documento = nullptr;
};

// The whole workbook is checked for XML errors only; the cell positions are read from the workbook
// of the single table, where the rows are known.
TEST_F(EsportaFormatiDoppia, excel_workbook_cells_and_names_at_their_places)
{
    const QString intero = amb.Percorso(QStringLiteral("books.excel.xls"));
    ASSERT_TRUE(Esporta(QStringLiteral("-cmd_p2=excel -cmd_p1=\"%1\"").arg(intero)));
    EXPECT_EQ(korvel::ErroriXml(intero), QString());
    const QString file = amb.Percorso(QStringLiteral("transactions.excel.xls"));
    ASSERT_TRUE(EsportaTabella(ConvertTo_Parametri::FORMATO_EXCEL, file));
    EXPECT_EQ(korvel::ErroriXml(file), QString());
    // The script maps (sheet, row, column) to text using the explicit Index attributes, takes the
    // column names from row 6, and collects workbook names that do not parse or that point to a
    // single cell on a sheet without cells. A name covering an area is checked for its form alone.
    const QString uscita = korvel::Python(QStringLiteral(R"(
import sys, re, xml.etree.ElementTree as ET
ns = {'ss': 'urn:schemas-microsoft-com:office:spreadsheet'}
S = '{urn:schemas-microsoft-com:office:spreadsheet}'
root = ET.parse(sys.argv[1]).getroot()
cells = {}
for ws in root.findall('ss:Worksheet', ns):
    name = ws.get(S + 'Name')
    for row in ws.find('ss:Table', ns).findall('ss:Row', ns):
        r = int(row.get(S + 'Index'))
        for c in row.findall('ss:Cell', ns):
            d = c.find('ss:Data', ns)
            cells[(name, r, int(c.get(S + 'Index')))] = d.text or ''
sheets = sorted({k[0] for k in cells})
bad = []
for nr in root.iter(S + 'NamedRange'):
    m = re.match(r"'(.*)'!R(\d+)C(\d+)(:R(\d+)C(\d+))?$", nr.get(S + 'RefersTo'))
    if not m:
        bad.append(nr.get(S + 'RefersTo'))
    elif not m.group(4) and m.group(1) not in sheets:
        bad.append(nr.get(S + 'RefersTo'))
tr = [s for s in sheets if s.startswith(sys.argv[2])][0]
col = {cells[k]: k[2] for k in cells if k[0] == tr and k[1] == 6}
# Row 12 is the table's empty first row.
print(cells[(tr, 1, 1)], cells[(tr, 12, 2)], cells[(tr, 15, 2)],
      cells[(tr, 13, col['Description'])], cells[(tr, 13, col['Amount'])],
      cells[(tr, 13, col['Date'])], len(bad), len(list(root.iter(S + 'NamedRange'))) > 0)
)"),
                                          {file, Movimenti()});
    // Column 2 numbers the rows from the empty one: row 12 gives 1, so row 15, the third
    // transaction, gives 4. Row 13 is the first transaction, with its date in ISO form. The final
    // 0 and True say that no name was bad and that there was at least one, so the check was not
    // passed by an empty list.
    EXPECT_EQ(uscita.trimmed(),
              QStringLiteral("TableInfo 1 4 Sale \"A\" 'quoted' 21.60 2024-01-15T00:00:00.000 0 True"));
}

// A file with VAT: the whole file holds the VAT report and the VAT report of each quarter.
class EsportaFormatiIva : public EsportaFormatiDoppia
{
protected:
    TipoFileApp Tipo() const override { return contbasetest::T(100, 110); }
};

// gnumeric reads both Excel files back: the dates of the table as dates, also without the style
// and column lists, every worksheet of the whole file under a name of its own, and the workbook
// names refer to those sheets.
TEST_F(EsportaFormatiIva, excel_read_by_gnumeric_dates_as_dates_and_every_sheet)
{
    const QString mancante = korvel::StrumentoMancante({QStringLiteral("ssconvert")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is not installed (tools/install-deps.sh)";
    const QString file = amb.Percorso(QStringLiteral("transactions.excel.xls"));
    // Style and column lists are switched off so that the dates have to be recognised from the
    // table's own cells and not from those extra parts.
    ASSERT_TRUE(EsportaTabella(ConvertTo_Parametri::FORMATO_EXCEL, file, [](ConvertTo_Parametri &p) {
        p.includiStyleList = false;
        p.includiFieldList = false;
    }));
    const QString csv = amb.Percorso(QStringLiteral("transactions.csv"));
    const korvel::EsitoProcesso letto =
        korvel::Esegui(QStringLiteral("ssconvert"), {file, csv});
    ASSERT_EQ(letto.codice, 0) << letto.errori.toStdString();
    // Lists in Python count from 0: rows[5] is row 6 with the column names, and rows[11:] starts
    // at row 12. The empty first row has no date and is filtered out.
    const QString date = korvel::Python(QStringLiteral(R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
col = rows[5].index('Date')
print([r[col] for r in rows[11:] if len(r) > col and r[col]])
)"),
                                        {csv});
    // 45306 is the day number of 15 January 2024 in a spreadsheet (45292 is 1 January, plus 14).
    // Seeing it would mean that the cell was read as a plain number.
    EXPECT_FALSE(date.contains(QStringLiteral("45306"))) << date.toStdString();
    // One year for each of the three transactions, in whatever date layout gnumeric chooses.
    EXPECT_EQ(date.count(QStringLiteral("2024")), 3) << date.toStdString();

    const QString intero = amb.Percorso(QStringLiteral("books.excel.xls"));
    ASSERT_TRUE(Esporta(QStringLiteral("-cmd_p2=excel -cmd_p1=\"%1\"").arg(intero)));
    const QString fogli = amb.Percorso(QStringLiteral("sheets"));
    // ssconvert writes into this folder, so it has to exist first.
    ASSERT_TRUE(QDir().mkpath(fogli));
    // With -S every sheet goes to a file of its own and %s stands for the sheet's name, so the
    // file names tell which sheets gnumeric saw.
    const korvel::EsitoProcesso divisi = korvel::Esegui(
        QStringLiteral("ssconvert"),
        {QStringLiteral("-S"), intero, QDir(fogli).filePath(QStringLiteral("%s.csv"))});
    ASSERT_EQ(divisi.codice, 0) << divisi.errori.toStdString();
    // Prints five values: the number of sheets, the number of names that differ when case is
    // ignored, whether gnumeric's sheets are the same ones, the names' references to unknown
    // sheets, and the sheet names Excel would refuse (over 31 characters or with a reserved
    // character).
    const QString confronto = korvel::Python(QStringLiteral(R"(
import os, re, sys, xml.etree.ElementTree as ET
S = '{urn:schemas-microsoft-com:office:spreadsheet}'
root = ET.parse(sys.argv[1]).getroot()
names = [ws.get(S + 'Name') for ws in root.iter(S + 'Worksheet')]
read = sorted(f[:-4] for f in os.listdir(sys.argv[2]))
refs = {re.match(r"'(.*)'!", nr.get(S + 'RefersTo')).group(1) for nr in root.iter(S + 'NamedRange')}
bad = [n for n in names if len(n) > 31 or re.search(r'[:\\/?*\[\]]', n)]
print(len(names), len(set(n.lower() for n in names)), read == sorted(names), sorted(refs - set(names)), bad)
)"),
                                              {intero, fogli});
    const QStringList campi = confronto.trimmed().split(QLatin1Char(' '));
    // Splitting at spaces works for the expected answer, because an empty list prints as []
    // without a space. A longer list can give more parts, and the whole output is then shown.
    ASSERT_EQ(campi.size(), 5) << confronto.toStdString();
    // Excel treats sheet names that differ only in case as the same, hence the count of lower-case
    // names.
    EXPECT_EQ(campi.at(0), campi.at(1)) << confronto.toStdString();
    // Makes sure the file really holds many sheets, reports included; with a few sheets the
    // uniqueness check would prove little.
    EXPECT_GT(campi.at(0).toInt(), 10) << confronto.toStdString();
    EXPECT_EQ(confronto.trimmed().section(QLatin1Char(' '), 2),
              QStringLiteral("True [] []"))
        << confronto.toStdString();
}

// Both ways of exporting must give a PDF that is sound in structure and whose text can be
// extracted, not merely drawn.
TEST_F(EsportaFormatiDoppia, pdf_whole_and_one_table_readable)
{
    const QString intero = amb.Percorso(QStringLiteral("books.pdf"));
    ASSERT_TRUE(Esporta(QStringLiteral("-cmd_p2=pdf -cmd_p1=\"%1\"").arg(intero)));
    const QString tabella = amb.Percorso(QStringLiteral("transactions.pdf"));
    ASSERT_TRUE(EsportaTabella(ConvertTo_Parametri::FORMATO_PDF, tabella));
    for (const QString &file : {intero, tabella}) {
        SCOPED_TRACE(file.toStdString());
        // qpdf --check examines the file's structure and ends with 0 when it finds neither errors
        // nor warnings.
        EXPECT_EQ(korvel::Esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}).codice, 0);
        // The dash makes pdftotext write to standard output instead of to a file beside the PDF.
        const QString testo =
            korvel::Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).uscita;
        EXPECT_TRUE(testo.contains(QStringLiteral("Sale B"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("'quoted'")));
        EXPECT_TRUE(testo.contains(QStringLiteral("21.60")));
    }
    const QString testoIntero =
        korvel::Esegui(QStringLiteral("pdftotext"), {intero, QStringLiteral("-")}).uscita;
    // Checked in the whole file alone, since the description belongs to the accounts table and not
    // to the transactions. The characters must appear as typed, not as escaped markup.
    EXPECT_TRUE(testoIntero.contains(QStringLiteral("Cash & <Bank>")));
}

// Drives the complete-file runner directly instead of going through a command, so the parameters
// are set here.
TEST_F(EsportaFormatiDoppia, ods_package_through_the_whole_file_runner)
{
    const QString file = amb.Percorso(QStringLiteral("books.ods"));
    ConvertToFileCompleto runner(documento, ConvertTo_Parametri::FORMATO_ODS);
    runner.GetParametri()->Inizializza();
    // Set after Inizializza, which would otherwise have the last word on it. The document is
    // exported as it was loaded, without a full recalculation.
    runner.GetParametri()->ricalcolaTutto = false;
    {
        // The inner block ends the life of the QSaveFile before Python opens the package; the file
        // is at its path once commit has succeeded.
        QSaveFile uscita(file);
        ASSERT_TRUE(uscita.open(QIODevice::WriteOnly));
        ASSERT_TRUE(runner.Esegui(uscita));
        ASSERT_TRUE(uscita.commit());
    }
    // An OpenDocument package must begin with an uncompressed mimetype entry. A failing assert
    // ends the script, so its output no longer matches the expected text. Counting from 0, rows[5]
    // holds the column names and rows[12] the first transaction.
    const QString uscita = korvel::Python(QStringLiteral(R"(
import sys, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
i = z.infolist()[0]
assert i.filename == 'mimetype' and i.compress_type == zipfile.ZIP_STORED
assert z.read('mimetype') == b'application/vnd.oasis.opendocument.spreadsheet'
ET.fromstring(z.read('META-INF/manifest.xml'))
T = '{urn:oasis:names:tc:opendocument:xmlns:table:1.0}'
O = '{urn:oasis:names:tc:opendocument:xmlns:office:1.0}'
X = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'
root = ET.fromstring(z.read('content.xml'))
for t in root.iter(T + 'table'):
    if not t.get(T + 'name').startswith(sys.argv[2]):
        continue
    rows = t.findall(T + 'table-row')
    names = [(c.findtext(X + 'p') or '') for c in rows[5].findall(T + 'table-cell')]
    data = rows[12].findall(T + 'table-cell')  # row 12 is the empty first row
    for field in ('Date', 'Description', 'Amount'):
        c = data[names.index(field)]
        print(field, c.get(O + 'value-type'), c.findtext(X + 'p'))
)"),
                                          {file, Movimenti()});
    // The cell type matters as much as the text: a date or amount stored as a string would show
    // the same but could not be calculated with.
    EXPECT_EQ(uscita,
              QStringLiteral("Date date 2024-01-15\nDescription string Sale \"A\" 'quoted'\n"
                             "Amount float 21.60\n"));
}

TEST_F(EsportaFormatiDoppia, cancelled_pdf_layout_leaves_the_old_file)
{
    const QString file = amb.Percorso(QStringLiteral("old.pdf"));
    {
        // The block closes the file, so that the old content is on disk before the export starts.
        QFile vecchio(file);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("old content");
    }
    WaitTool attesa;
    // The tool is a local object made available to the whole program, so it has to be taken out
    // again before this function ends.
    WaitTool::SetInstance(&attesa);
    qint64 adesso = 0;
    // Every reading of the clock moves it on by 1000, so a progress display that waits for time to
    // pass appears without any real waiting.
    attesa.SetOrologio([&adesso] { return adesso += 1000; });
    // Cancelled as soon as a layout level shows its progress.
    QObject::connect(&attesa, &WaitTool::stateChanged, &attesa, [&attesa] {
        // At two or more nested levels the work is already inside the export, so the cancel
        // arrives in the middle of it and not before it begins.
        if (attesa.GetLivelli() >= 2)
            attesa.Cancel();
    });
    const bool riuscito = Esporta(QStringLiteral("-cmd_p2=pdf -cmd_p1=\"%1\"").arg(file));
    // Taken out before the checks, so nothing can reach the local tool after it is gone.
    WaitTool::SetInstance(nullptr);
    EXPECT_FALSE(riuscito);
    // A cancelled export must report failure and also leave the earlier file byte for byte as it
    // was.
    EXPECT_EQ(Contenuto(file), QByteArray("old content"));
}

// The file's texts in many scripts: Latin letters beyond Latin-1, Greek, Cyrillic, Japanese,
// Arabic and the euro sign.
const char *const kScritture[] = {
    "Łódź Gdańsk",      // Polish
    "Příliš žluťoučký", // Czech
    "İstanbul ğüşç",    // Turkish
    "Őrült űrhajó",     // Hungarian
    "Ελληνικά",
    "Кириллица",
    "東京の日本語",
    "العربية",
    "Toner € 5",
};
// Kept apart from the transaction texts because it belongs to the account, so finding it shows
// that account data was printed too.
const char *const kContoScritture = "Kasa Łódź €";

// Replaces the rows of the base fixture with one transaction for each text of kScritture, all on
// the account named kContoScritture.
class EsportaScritture : public EsportaFormatiDoppia
{
protected:
    void Riempi(KorCartella *nuovo) override
    {
        AmbienteFile::Aggiungi(nuovo,
                               ContBase::ID_TAB_CONTI,
                               {{1011, "1000"}, {1012, kContoScritture}, {1013, "1"}});
        AmbienteFile::Aggiungi(
            nuovo, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        // The amount is above one thousand so that a group separator has to appear in the printed
        // figure.
        for (const char *testo : kScritture)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, "20240115"},
                                    {1012, testo},
                                    {1350, "1000"},
                                    {1351, "3000"},
                                    {1352, "1420.40"}});
    }
};

// The table report of the transactions and the whole file with its account cards, figures
// grouped as in France (a narrow no-break space, a decimal comma): poppler reads every text
// back, and says nothing about the files.
TEST_F(EsportaScritture, pdf_holds_every_character_of_the_texts)
{
    const QString mancante = korvel::StrumentoMancante({QStringLiteral("pdftotext")});
    if (!mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is not installed (tools/install-deps.sh)";
    InternationalSettingsScope impostazioni;
    // Set before the exports, which format the amounts while they run. U+202F is the narrow
    // no-break space, a character the PDF font must also be able to show.
    impostazioni.Settings().SetGroupSeparator(QChar(0x202F));
    impostazioni.Settings().SetDecimalPoint(QLatin1Char(','));

    const QString intero = amb.Percorso(QStringLiteral("books.pdf"));
    ASSERT_TRUE(Esporta(QStringLiteral("-cmd_p2=pdf -cmd_p1=\"%1\"").arg(intero)));
    const QString tabella = amb.Percorso(QStringLiteral("transactions.pdf"));
    ASSERT_TRUE(EsportaTabella(ConvertTo_Parametri::FORMATO_PDF, tabella));
    // 1420.40 is expected as 1 420,40. The gap may be read back as an ordinary, a no-break or a
    // narrow no-break space, so all three are accepted.
    const QRegularExpression raggruppato(QStringLiteral("1[ \\x{00A0}\\x{202F}]420,40"));
    for (const QString &file : {intero, tabella}) {
        SCOPED_TRACE(file.toStdString());
        const korvel::EsitoProcesso testo =
            korvel::Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        EXPECT_EQ(testo.codice, 0);
        // pdftotext can complain about a damaged font or object on its error output and still
        // extract text, so silence is checked as well as the exit code.
        EXPECT_EQ(testo.errori, QString());
        for (const char *atteso : kScritture)
            EXPECT_TRUE(testo.uscita.contains(QString::fromUtf8(atteso)))
                << atteso << "\n"
                << testo.uscita.toStdString();
        EXPECT_TRUE(testo.uscita.contains(raggruppato)) << testo.uscita.toStdString();
    }
    // The account card's title holds the account's description.
    const QString testoIntero =
        korvel::Esegui(QStringLiteral("pdftotext"), {intero, QStringLiteral("-")}).uscita;
    EXPECT_TRUE(testoIntero.contains(QString::fromUtf8(kContoScritture)));
    // A character without a font is reported as a message, as the next test shows; an empty list
    // means that every text found its characters.
    EXPECT_EQ(amb.Messaggi(), QStringList());
}

// A transaction holding a character no font at hand has (Linear B).
class EsportaSenzaCarattere : public EsportaFormatiDoppia
{
protected:
    void Riempi(KorCartella *nuovo) override
    {
        AmbienteFile::Aggiungi(
            nuovo, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}});
        // The four bytes are the UTF-8 form of U+10000, which lies beyond the 16-bit range and
        // takes two units in a QString. Words stand on both sides of it, to show whether the text
        // goes on after the gap.
        AmbienteFile::Aggiungi(nuovo,
                               ContBase::ID_TAB_MOVIMENTI,
                               {{1010, "20240115"}, {1012, "Tablet \xF0\x90\x80\x80 found"}, {1350, "1000"}});
    }
};

// The character is named once in the messages; the rest of the text is in the file.
TEST_F(EsportaSenzaCarattere, pdf_names_the_character_no_font_holds_once)
{
    const QString tabella = amb.Percorso(QStringLiteral("transactions.pdf"));
    ASSERT_TRUE(EsportaTabella(ConvertTo_Parametri::FORMATO_PDF, tabella));
    const QStringList messaggi = amb.Messaggi();
    // Exactly one message, however many times the character is met during layout and drawing.
    ASSERT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messaggi.first().contains(QString::fromUtf8("\xF0\x90\x80\x80")))
        << messaggi.first().toStdString();
    const QString testo =
        korvel::Esegui(QStringLiteral("pdftotext"), {tabella, QStringLiteral("-")}).uscita;
    // This word comes after the character, so the line was not cut off at the point where the font
    // failed.
    EXPECT_TRUE(testo.contains(QStringLiteral("found"))) << testo.toStdString();
}

} // namespace
