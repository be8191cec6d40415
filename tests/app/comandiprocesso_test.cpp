// The real program run with one command and no display, over a double-entry
// file written by the document writer: answers on standard output, errors
// on standard error, exports read back by outside readers.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/tipofile.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/app/processokorvel.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The HTML exports are validated against this local copy of the XHTML 1.0 Strict DTD, so the tests
// that run xmllint with it need the file at this path.
const char *const kDtdStrict =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd";

// Opening 50.00, debit 100.00, credit 21.60.
const char *const kSaldo1000 = "128.40";

// Adds one row to the base list of a table; each pair is a column id and its UTF-8 text, so {1011,
// "3000"} sets the account number. The table must exist in the document, as its pointer is used
// straight away. Nothing is recalculated here: ScriviDocumento does that once, after its last row.
void Aggiungi(KorCartella *documento, int idTabella, std::initializer_list<std::pair<int, const char *>> campi)
{
    KDTabDati *tabella = documento->GetDataUnit(idTabella);
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
}

// A double-entry file of the kind (100 plain, 110 with VAT): three accounts
// (account 1000 described as given) and two transactions; the number of
// account rows, or -1 when it could not be written.
int ScriviDocumento(const QString &percorso, int tipo, const char *descrizione1000 = "Cash & <coins>")
{
    // Comes before the manager is asked for a new file, whose type below names this application.
    ContDoppia::Registra();
    // The tools, and the manager that creates and releases the document, live only as long as this
    // function, so the document is released before the return.
    korvel::StrumentiProgramma<> strumenti;
    ParametriNuovaCartella parametri(TipoFileApp(100, tipo, TipoFileApp::VERSIONE_CORRENTE));
    // The language is fixed, so that the new file does not follow the locale of the machine that
    // runs the tests.
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *nuovo = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
    if (!nuovo)
        return -1;
    KDTabDati *conti = nuovo->GetDataUnit(ContBase::ID_TAB_CONTI);
    // The opening column is found by its XML name, while the other columns are given by id. An id
    // of 0 or less counts as not found and ends the function with -1, before anything is written.
    const int apertura = conti->TrovaNcdDaNomeXml(QStringLiteral("Opening"));
    if (apertura <= 0)
        return -1;
    // Account 1000 is the one the tests look up. Its description is the caller's, so that two
    // files written here can be told apart, and its opening of 50.00 is the first part of the
    // balance in kSaldo1000.
    TipoRiga cassa;
    cassa.CampoDatiSetString(1011, QStringLiteral("1000"));
    cassa.CampoDatiSetString(1012, QString::fromUtf8(descrizione1000));
    cassa.CampoDatiSetString(1013, QStringLiteral("1"));
    cassa.CampoDatiSetString(apertura, QStringLiteral("50.00"));
    conti->GetRigaList(RigaList::IdListaBase).AppendRiga(cassa, true);
    Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
    Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "4000"}, {1012, "Rent"}, {1013, "3"}});
    // This transaction has account 1000 in column 1350 and raises its balance by 100.00; the next
    // has it in column 1351 and lowers it by 21.60. With the opening that makes 50.00 + 100.00 -
    // 21.60 = 128.40, the value the export tests expect. A change to any of these amounts needs a
    // change to kSaldo1000.
    Aggiungi(nuovo,
             ContBase::ID_TAB_MOVIMENTI,
             {{1010, "20240115"}, {1012, "Sale of goods"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}});
    Aggiungi(nuovo,
             ContBase::ID_TAB_MOVIMENTI,
             {{1010, "20240120"}, {1012, "Rent for January"}, {1350, "4000"}, {1351, "1000"}, {1352, "21.60"}});
    // The accounting period: the VAT report by periods needs one.
    if (auto *conta = qobject_cast<ContBase *>(nuovo->GetApplicazione())) {
        // The whole of 2024, so both January transactions fall within the period.
        conta->datiBaseConta.dataInizio = QStringLiteral("20240101");
        conta->datiBaseConta.dataFine = QStringLiteral("20241231");
    }
    // Runs once the rows and the period are all in place and before the save, so that the balances
    // written to the file take every one of them into account.
    nuovo->GetApplicazione()->Ricalcola();
    // Taken while the document is still held, as the table belongs to it. The three accounts were
    // appended last, so with n rows account 1000 is row n - 2, 3000 is row n - 1 and 4000 is row
    // n; several tests count on this order.
    const int righe = conti->GetNumeroRighe();
    const bool salvato = nuovo->SalvaFile(percorso, false, false);
    // The document is released whether or not the save went well; only then is the outcome turned
    // into a row count or -1.
    strumenti.mgr.RilasciaCartella(nuovo, false);
    return salvato ? righe : -1;
}

// The raw bytes of a file, with no line end conversion, so that two readings can be compared byte
// for byte. A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file or replaces its content, and is true only when every byte was taken. The file
// is closed on return, so a program started afterwards finds the data on disk.
bool Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// The text of the "file in use" message.
const char *const kInUso = "File is open by another user";

// Each test gets a folder with a freshly written document and then runs the program as a process
// of its own. What it can judge is therefore what a user of the command line sees: the exit code,
// standard output, standard error and the files left behind. Comando and Esporta work on the
// fixture's document; tests that need another file or other arguments call Avvia themselves.
class ComandiProcesso : public KorvelProcesso
{
protected:
    // A fatal failure here keeps the test body from running, so no test starts without its
    // document. Both -1 (not written) and 0 rows stop it.
    void SetUp() override
    {
        documento = cartella.filePath(QStringLiteral("t.ac2"));
        righeConti = ScriviDocumento(documento, 100);
        ASSERT_GT(righeConti, 0);
    }

    // The description of account 1000 in the file, read by the program.
    QString Descrizione1000(const QString &file)
    {
        // Only the output is handed back. A run that fails shows up in the caller's comparison,
        // because the text then differs from the description expected.
        return Avvia(KORVEL_EXE,
                     {QStringLiteral("-cmd_file=") + file, QStringLiteral("-cmd_exit=1"),
                      QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_table=Accounts"),
                      QStringLiteral("-cmd_column=Description"), QStringLiteral("-cmd_row=Account=1000")})
            .uscita;
    }

    // Puts the document and -cmd_exit=1 ahead of the test's own arguments; ingresso is what the
    // program finds on its standard input. The document path is read at each call, so a test can
    // point it at another file first.
    Esito Comando(const QStringList &argomenti, const QByteArray &ingresso = {})
    {
        return Avvia(KORVEL_EXE,
                     QStringList{QStringLiteral("-cmd_file=") + documento, QStringLiteral("-cmd_exit=1")}
                         + argomenti,
                     ingresso);
    }

    // -cmd=export in the format to the file, of Accounts only when tabella is set.
    Esito Esporta(const char *formato, bool tabella, const QString &file)
    {
        // The file name is passed on as it is, which lets a test give a relative one and see which
        // folder it is taken from.
        QStringList argomenti = {QStringLiteral("-cmd=export"),
                                 QStringLiteral("-cmd_p2=") + QLatin1String(formato),
                                 QStringLiteral("-cmd_p1=") + file};
        if (tabella)
            argomenti.append(QStringLiteral("-cmd_table=Accounts"));
        return Comando(argomenti);
    }

    // The file that Comando and Esporta open. The VAT test replaces it with a document of its own;
    // righeConti then still describes the one written in SetUp.
    QString documento;
    int righeConti = 0; // a new file's own rows and the three accounts
};

// The comparison is exact: no line end follows the value, and the & and the angle brackets come
// out as typed, not escaped as they would be in XML or HTML.
TEST_F(ComandiProcesso, get_cell_writes_exactly_the_value_to_standard_output)
{
    // A row can be named by a column and its value, as here, or by its number, as in the test of
    // the last -cmd.
    const Esito esito = Comando({QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_table=Accounts"),
                                 QStringLiteral("-cmd_column=Description"),
                                 QStringLiteral("-cmd_row=Account=1000")});
    EXPECT_EQ(esito.codice, 0) << esito.errori.toStdString();
    EXPECT_EQ(esito.uscita, QStringLiteral("Cash & <coins>"));
    EXPECT_TRUE(esito.errori.isEmpty()) << esito.errori.toStdString();
}

TEST_F(ComandiProcesso, table_information_and_lines_are_crlf_lines)
{
    const Esito info = Comando({QStringLiteral("-cmd=get_tableinfo"), QStringLiteral("-cmd_table=Accounts")});
    EXPECT_EQ(info.codice, 0) << info.errori.toStdString();
    const QStringList righe = info.uscita.split(QStringLiteral("\r\n"));
    // Five lines, each ended by CRLF, split into six pieces: the last is the empty text after the
    // final CRLF, checked below. A missing final line end would give five.
    ASSERT_EQ(righe.size(), 6) << info.uscita.toStdString();
    EXPECT_EQ(righe.at(0), QStringLiteral("LineCount\t%1").arg(righeConti));
    EXPECT_TRUE(righe.at(1).startsWith(QStringLiteral("FieldCount\t")));
    EXPECT_EQ(righe.at(2), QStringLiteral("TableNameXml\tAccounts"));
    EXPECT_TRUE(righe.at(3).startsWith(QStringLiteral("TableName\t")));
    EXPECT_TRUE(righe.at(4).startsWith(QStringLiteral("TableHeader\t")));
    EXPECT_EQ(righe.at(5), QString());

    const Esito linea = Comando({QStringLiteral("-cmd=get_line"), QStringLiteral("-cmd_table=Accounts"),
                                 QStringLiteral("-cmd_row=Account=1000")});
    EXPECT_EQ(linea.codice, 0) << linea.errori.toStdString();
    const QStringList campi = linea.uscita.split(QStringLiteral("\r\n"));
    EXPECT_EQ(campi.first(), QStringLiteral("LineNum\t%1").arg(righeConti - 2));
    // mid(11) skips "FieldCount" and its tab, leaving the number. The line has one piece per
    // field, plus the LineNum line and the empty piece after the last CRLF: 30 fields give 32
    // pieces.
    EXPECT_EQ(campi.size(), righe.at(1).mid(11).toInt() + 2) << linea.uscita.toStdString();
    EXPECT_TRUE(campi.contains(QStringLiteral("Account\t1000")));
    EXPECT_TRUE(campi.contains(QStringLiteral("Balance\t") + QLatin1String(kSaldo1000)));
}

// Account 1000's balance as each format's outside reader finds it.
QString SaldoLetto(const QString &formato, const QString &file)
{
    // The three scripts print the balance with no line end, so the output can be compared with
    // kSaldo1000 directly. An account that is not found prints nothing, and one found twice prints
    // two values run together; both fail the comparison.
    static const char *const kXml =
        "import sys, xml.etree.ElementTree as ET\n"
        "for t in ET.parse(sys.argv[1]).getroot().iter('Table'):\n"
        "    if t.get('ID') == 'Accounts':\n"
        "        for r in t.find('RowList').findall('Row'):\n"
        "            if r.findtext('Account') == '1000':\n"
        "                print(r.findtext('Balance'), end='')\n";
    // Columns are found by the class of their heading cells, not by position, so the script stands
    // a change in column order. Entities are turned into characters by the parser, and no-break
    // spaces are removed from the cells before comparing. Rows of class SHeading are not counted
    // as data.
    static const char *const kHtml =
        "import sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(convert_charrefs=True)\n"
        "        self.tables = []\n"
        "        self.cell = None\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        a = dict(attrs)\n"
        "        if tag == 'table':\n"
        "            self.tables.append({'id': a.get('id'), 'head': [], 'rows': []})\n"
        "        elif tag == 'th':\n"
        "            self.tables[-1]['head'].append(a.get('class'))\n"
        "        elif tag == 'tr' and a.get('class') != 'SHeading':\n"
        "            self.tables[-1]['rows'].append([])\n"
        "        elif tag == 'td':\n"
        "            self.cell = ''\n"
        "    def handle_endtag(self, tag):\n"
        "        if tag == 'td':\n"
        "            self.tables[-1]['rows'][-1].append(self.cell.strip().replace('\\xa0', ''))\n"
        "            self.cell = None\n"
        "    def handle_data(self, data):\n"
        "        if self.cell is not None:\n"
        "            self.cell += data\n"
        "p = P()\n"
        "p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
        "for t in p.tables:\n"
        "    if t['id'] == 'Table_Accounts':\n"
        "        for r in t['rows']:\n"
        "            if r[t['head'].index('Account')] == '1000':\n"
        "                print(r[t['head'].index('Balance')], end='')\n";
    // Here each line is a JSON value by itself: an object with "table" opens a table, one with
    // "column-names" names its columns, and an array is a row matched to those names. The
    // assertion refuses a line end that is not CRLF and a file without a final one. The balance is
    // a JSON number, so 128.4 is printed with two decimals to give 128.40.
    static const char *const kJCsv =
        "import json, sys\n"
        "data = open(sys.argv[1], 'rb').read().decode('utf-8')\n"
        "assert data.endswith('\\r\\n') and '\\n' not in data.replace('\\r\\n', '')\n"
        "table = names = None\n"
        "for line in data.split('\\r\\n')[:-1]:\n"
        "    v = json.loads(line)\n"
        "    if isinstance(v, dict) and 'table' in v:\n"
        "        table = v['table']\n"
        "    elif isinstance(v, dict) and 'column-names' in v:\n"
        "        names = v['column-names']\n"
        "    elif isinstance(v, list) and table == 'Accounts':\n"
        "        row = dict(zip(names, v))\n"
        "        if row['Account'] == '1000':\n"
        "            print('%.2f' % row['Balance'], end='')\n";
    // Any format other than xml and html is read as jcsv.
    const char *script = formato == QLatin1String("xml") ? kXml
                         : formato == QLatin1String("html") ? kHtml
                                                            : kJCsv;
    return korvel::Python(QString::fromUtf8(script), {file});
}

// Three formats, each for the whole document and for the Accounts table alone, make six exports.
// Each is read by a parser that shares no code with the program, and must show the same
// recalculated balance.
TEST_F(ComandiProcesso, exports_whole_and_of_one_table_are_read_back_by_outside_readers)
{
    for (const char *formato : {"xml", "html", "jcsv"}) {
        for (const bool tabella : {false, true}) {
            const QString nome = QStringLiteral("%1-%2.%3")
                                     .arg(QLatin1String(tabella ? "accounts" : "whole"),
                                          QLatin1String(formato), QLatin1String(formato));
            const QString file = cartella.filePath(nome);
            const Esito esito = Esporta(formato, tabella, file);
            // Stops the test at a failed export, since the readers below would have no file to
            // work on.
            ASSERT_EQ(esito.codice, 0) << nome.toStdString() << " " << esito.errori.toStdString();
            if (QLatin1String(formato) == QLatin1String("xml")) {
                EXPECT_EQ(korvel::ErroriXml(file), QString()) << nome.toStdString();
            } else if (QLatin1String(formato) == QLatin1String("html")) {
                // HTML must be more than parsable: it is validated against the strict DTD, and
                // --noout keeps the document itself out of the output. The jcsv export has no such
                // step, as its reading script checks the line structure itself.
                const korvel::EsitoProcesso controllo = korvel::Esegui(
                    QStringLiteral("xmllint"),
                    {QStringLiteral("--noout"), QStringLiteral("--dtdvalid"), QLatin1String(kDtdStrict), file});
                EXPECT_EQ(controllo.codice, 0) << nome.toStdString() << controllo.errori.toStdString();
            }
            EXPECT_EQ(SaldoLetto(QLatin1String(formato), file), QLatin1String(kSaldo1000))
                << nome.toStdString();
        }
    }
}

// Account 1000's balance in a spreadsheet export: the first sheet of the
// Accounts table, its column names row, the row of account 1000.
const char *const kSaldoExcel = R"(
import sys, xml.etree.ElementTree as ET
S = '{urn:schemas-microsoft-com:office:spreadsheet}'
root = ET.parse(sys.argv[1]).getroot()
for ws in root.iter(S + 'Worksheet'):
    if not ws.get(S + 'Name').startswith('Accounts'):
        continue
    head = None
    for row in ws.iter(S + 'Row'):
        cells = {}
        for c in row.findall(S + 'Cell'):
            d = c.find(S + 'Data')
            cells[int(c.get(S + 'Index'))] = (d.text or '') if d is not None else ''
        names = {v: k for k, v in cells.items()}
        if head is None and 'Account' in names and 'Balance' in names:
            head = names
        elif head is not None and cells.get(head['Account']) == '1000':
            print('%.2f' % float(cells[head['Balance']]), end='')
            sys.exit(0)
    break
)";

// The same four combinations of format and scope are checked by other means: the spreadsheet is an
// XML file despite its xls suffix, so the XML tools read it, while the PDF goes through qpdf,
// pdfinfo and pdftotext. All of these must be installed.
TEST_F(ComandiProcesso, spreadsheet_and_pdf_exports_whole_and_of_one_table_are_read_back)
{
    for (const char *formato : {"excel", "pdf"}) {
        for (const bool tabella : {false, true}) {
            const bool pdf = QLatin1String(formato) == QLatin1String("pdf");
            const QString nome = QStringLiteral("%1.%2").arg(QLatin1String(tabella ? "accounts" : "whole"),
                                                             QLatin1String(pdf ? "pdf" : "xls"));
            const QString file = cartella.filePath(nome);
            const Esito esito = Esporta(formato, tabella, file);
            ASSERT_EQ(esito.codice, 0) << nome.toStdString() << " " << esito.errori.toStdString();
            // The export goes to the file alone. Anything on standard output would mix with the
            // answers a calling script reads there.
            EXPECT_TRUE(esito.uscita.isEmpty()) << esito.uscita.toStdString();
            if (!pdf) {
                EXPECT_EQ(korvel::ErroriXml(file), QString()) << nome.toStdString();
                // The script formats the cell with two decimals, so a number stored as 128.4 still
                // compares equal to 128.40.
                EXPECT_EQ(korvel::Python(QString::fromUtf8(kSaldoExcel), {file}), QLatin1String(kSaldo1000))
                    << nome.toStdString();
                continue;
            }
            const korvel::EsitoProcesso controllo =
                korvel::Esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
            // qpdf ends with 0 only when it has neither errors nor warnings to report, so a
            // damaged structure that viewers would tolerate fails here too.
            EXPECT_EQ(controllo.codice, 0) << nome.toStdString() << controllo.uscita.toStdString();
            const QString info = korvel::Esegui(QStringLiteral("pdfinfo"), {file}).uscita;
            // The first digit must be 1 to 9, so a file with 0 pages does not pass.
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[1-9]"))))
                << info.toStdString();
            // Narrow columns wrap their texts over lines.
            const QString testo =
                korvel::Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).uscita.simplified();
            // simplified() above turned each run of white space into one space, so "Cash &" and
            // "<coins>" on two lines are found as one text.
            for (const QString &atteso : {QStringLiteral("Cash & <coins>"), QString::fromLatin1(kSaldo1000)})
                EXPECT_TRUE(testo.contains(atteso))
                    << nome.toStdString() << ": " << atteso.toStdString() << "\n" << testo.toStdString();
        }
    }
}

// Each error starts with a three-digit code that calling scripts can rely on, and ends the program
// with 1. Only the start of the message is compared, because paths of the test's own folder may
// follow it.
TEST_F(ComandiProcesso, errors_lead_with_their_code_and_end_with_1)
{
    // An ordinary file that one case below uses as if it were a folder, so that nothing can be
    // created at plain/a.html.
    QFile piano(cartella.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(piano.open(QIODevice::WriteOnly));
    piano.close();
    const QString esistente = cartella.filePath(QStringLiteral("kept.xls"));
    {
        // The block closes the file, so "old" is on disk before the program runs.
        QFile file(esistente);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const struct
    {
        QStringList argomenti;
        const char *inizio;
    } casi[] = {
        {{QStringLiteral("-cmd=nosuch")}, "002: COMMAND ERROR:Command not valid: nosuch"},
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=foo"), QStringLiteral("-cmd_p1=x.foo")},
         "004: COMMAND ERROR:Parameter not valid: foo"},
        // The OpenDocument and LaTeX writers have no command name.
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=ods"), QStringLiteral("-cmd_p1=x.ods")},
         "004: COMMAND ERROR:Parameter not valid: ods"},
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=latex"), QStringLiteral("-cmd_table=Accounts"),
          QStringLiteral("-cmd_p1=x.tex")},
         "004: COMMAND ERROR:Parameter not valid: latex"},
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=html"),
          QStringLiteral("-cmd_p1=") + cartella.filePath(QStringLiteral("plain/a.html"))},
         "011: COMMAND ERROR:Command failed: "},
        // The writer cannot write under a plain file: the file stays as it was.
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=excel"), QStringLiteral("-cmd_table=Accounts"),
          QStringLiteral("-cmd_p1=") + esistente + QStringLiteral("/a.xls")},
         "011: COMMAND ERROR:Command failed: "},
    };
    for (const auto &c : casi) {
        const Esito esito = Comando(c.argomenti);
        EXPECT_EQ(esito.codice, 1) << c.inizio;
        EXPECT_TRUE(esito.errori.startsWith(QLatin1String(c.inizio))) << esito.errori.toStdString();
        // A failed command leaves standard output empty, so a script cannot take an error text for
        // an answer.
        EXPECT_TRUE(esito.uscita.isEmpty());
    }
    // The path below this file could not be written, and the attempt must not have replaced or
    // emptied the file that stood in the way.
    QFile file(esistente);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));

    // Run without Comando, which would name the existing document. The command comes before the
    // file here, so the outcome must not depend on that order.
    const Esito mancante = Avvia(KORVEL_EXE,
                                 {QStringLiteral("-cmd=get_cell"),
                                  QStringLiteral("-cmd_file=") + cartella.filePath(QStringLiteral("none.ac2")),
                                  QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(mancante.codice, 1);
    EXPECT_TRUE(mancante.errori.startsWith(QStringLiteral("005: COMMAND ERROR:File not found: ")))
        << mancante.errori.toStdString();
    // The reason given is the missing file, not the missing display of the machine that runs the
    // test.
    EXPECT_FALSE(mancante.errori.contains(QStringLiteral("display")));
}

TEST_F(ComandiProcesso, the_last_cmd_counts_and_a_password_may_come_on_standard_input)
{
    // Had the first -cmd counted, the run would have ended with 1 and "Command not valid". The row
    // is given by number this time: righeConti - 1 is the second of the three added accounts,
    // 3000.
    const Esito ultimo = Comando({QStringLiteral("-cmd=nosuch"), QStringLiteral("-cmd=get_cell"),
                                  QStringLiteral("-cmd_table=Accounts"), QStringLiteral("-cmd_column=Account"),
                                  QStringLiteral("-cmd_row=%1").arg(righeConti - 1)});
    EXPECT_EQ(ultimo.codice, 0) << ultimo.errori.toStdString();
    EXPECT_EQ(ultimo.uscita, QStringLiteral("3000"));

    // A document without a password takes only the empty one.
    const Esito ingresso = Comando({QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_table=Accounts"),
                                    QStringLiteral("-cmd_column=Account"),
                                    QStringLiteral("-cmd_row=Account=1000"), QStringLiteral("-cmd_pw=-")},
                                   "\n");
    // With -cmd_pw=- the password is read from standard input. The single line end sent there
    // stands for the empty password and is not itself part of it.
    EXPECT_EQ(ingresso.codice, 0) << ingresso.errori.toStdString();
    EXPECT_EQ(ingresso.uscita, QStringLiteral("1000"));
}

// Leaving out -cmd_exit=1 where there is no display still runs the command and returns its status.
// In both cases, the successful one included, standard error also mentions the option, so here an
// exit code of 0 does not mean that standard error is empty.
TEST_F(ComandiProcesso, without_cmd_exit_and_a_display_the_commands_run_and_give_the_status)
{
    const struct
    {
        QStringList argomenti;
        int codice;
        const char *uscita;
        const char *errore;
    } casi[] = {
        {{QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_table=Accounts"),
          QStringLiteral("-cmd_column=Description"), QStringLiteral("-cmd_row=Account=1000")},
         0, "Cash & <coins>", ""},
        {{QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_table=Nosuch")},
         1, "", "006: COMMAND ERROR:Table not found: Nosuch"},
    };
    for (const auto &c : casi) {
        const Esito esito =
            Avvia(KORVEL_EXE, QStringList{QStringLiteral("-cmd_file=") + documento} + c.argomenti);
        EXPECT_EQ(esito.codice, c.codice) << esito.errori.toStdString();
        EXPECT_EQ(esito.uscita, QString::fromUtf8(c.uscita));
        EXPECT_TRUE(esito.errori.startsWith(QLatin1String(c.errore))) << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.contains(QStringLiteral("-cmd_exit=1"))) << esito.errori.toStdString();
    }
}

TEST_F(ComandiProcesso, fileinfo_prints_the_file_information)
{
    const Esito esito = Comando({QStringLiteral("-cmd=fileinfo")});
    EXPECT_EQ(esito.codice, 0) << esito.errori.toStdString();
    // The empty piece after the last CRLF is dropped, so that the tab count below applies to real
    // lines only.
    const QStringList righe = esito.uscita.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(righe.size(), 5) << esito.uscita.toStdString();
    // Three tabs mean four columns on every line, which is what lets a script split the output
    // without special cases.
    for (const QString &riga : righe)
        EXPECT_EQ(riga.count(QLatin1Char('\t')), 3) << riga.toStdString();
    // The tab before and the CRLF after show that the path stands whole, as the last column of its
    // line.
    EXPECT_TRUE(esito.uscita.contains(QLatin1Char('\t') + documento + QStringLiteral("\r\n")))
        << esito.uscita.toStdString();
}

TEST_F(ComandiProcesso, a_relative_cmd_p1_is_taken_from_the_working_folder)
{
    // The program is started in a folder other than the one that holds the document. The two
    // possible bases for a relative path thus differ, and the loop below can tell which one was
    // used.
    cartellaLavoro = Cartella("lavoro");
    const Esito esportato = Esporta("xml", false, QStringLiteral("out.xml"));
    EXPECT_EQ(esportato.codice, 0) << esportato.errori.toStdString();
    const Esito salvato = Comando({QStringLiteral("-cmd=file_saveas"), QStringLiteral("-cmd_p1=copy.ac2")});
    EXPECT_EQ(salvato.codice, 0) << salvato.errori.toStdString();
    // Each file must be in the working folder and must not be beside the document.
    for (const char *nome : {"out.xml", "copy.ac2"}) {
        EXPECT_TRUE(QFileInfo::exists(QDir(cartellaLavoro).filePath(QLatin1String(nome)))) << nome;
        EXPECT_FALSE(QFileInfo::exists(cartella.filePath(QLatin1String(nome)))) << nome;
    }
    // Opening the copy with the program shows that it is a complete document and not just a file
    // of that name.
    EXPECT_EQ(Descrizione1000(QDir(cartellaLavoro).filePath(QStringLiteral("copy.ac2"))),
              QStringLiteral("Cash & <coins>"));
}

// The ids of the tables of an export whose text holds the transaction's description.
const char *const kTabelleConTesto = R"(
import sys, xml.etree.ElementTree as ET
for t in ET.parse(sys.argv[1]).getroot().iter('Table'):
    if any(sys.argv[2] in (e.text or '') for e in t.iter()):
        print(t.get('ID'))
)";

// Follows one transaction text into three kinds of export. In XML the ids of the tables that hold
// the text are listed; in HTML and PDF the text is searched for directly.
TEST_F(ComandiProcesso, the_whole_export_of_an_accounting_file_holds_the_journal)
{
    const QString transazione = QStringLiteral("Rent for January");
    for (const char *formato : {"xml", "html", "pdf"}) {
        const QString file = cartella.filePath(QStringLiteral("whole.") + QLatin1String(formato));
        const Esito esito = Esporta(formato, false, file);
        ASSERT_EQ(esito.codice, 0) << formato << " " << esito.errori.toStdString();
        QString testo;
        if (QLatin1String(formato) == QLatin1String("xml")) {
            // Only the journal holds the transactions: the transactions table is not exported.
            testo = korvel::Python(QString::fromUtf8(kTabelleConTesto), {file, transazione});
            EXPECT_TRUE(testo.split(QLatin1Char('\n')).contains(QStringLiteral("Journal"))) << testo.toStdString();
        } else if (QLatin1String(formato) == QLatin1String("html")) {
            testo = QString::fromUtf8(Contenuto(file));
            EXPECT_TRUE(testo.contains(QStringLiteral("id=\"Table_Journal\""))) << formato;
        } else {
            testo = korvel::Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).uscita.simplified();
            EXPECT_TRUE(testo.contains(QStringLiteral("Journal"))) << formato;
        }
        // For XML testo holds table ids, not the exported texts, so the search applies to HTML and
        // PDF only; XML was checked above by the Journal id.
        for (const QString &atteso : {transazione, QStringLiteral("Sale of goods")})
            EXPECT_TRUE(testo.contains(atteso) || QLatin1String(formato) == QLatin1String("xml"))
                << formato << ": " << atteso.toStdString() << "\n" << testo.toStdString();
    }
    // "c" leaves the journal out.
    const QString senza = cartella.filePath(QStringLiteral("without.xml"));
    // The same export with -export_include=c: the transaction's text may still turn up in other
    // tables, so it is the Journal id that must be gone from the list.
    const Esito esito = Comando({QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=xml"),
                                 QStringLiteral("-cmd_p1=") + senza, QStringLiteral("-export_include=c")});
    ASSERT_EQ(esito.codice, 0) << esito.errori.toStdString();
    const QString tabelle = korvel::Python(QString::fromUtf8(kTabelleConTesto), {senza, transazione});
    EXPECT_FALSE(tabelle.split(QLatin1Char('\n')).contains(QStringLiteral("Journal"))) << tabelle.toStdString();
}

// The ids of the file's tables, one a line, and then "unique" or "repeated".
const char *const kIdTabelle = R"(
import sys, xml.etree.ElementTree as ET
ids = [t.get('ID') for t in ET.parse(sys.argv[1]).getroot().iter('Table')]
print('\n'.join(ids))
print('unique' if len(ids) == len(set(ids)) else 'repeated')
)";

TEST_F(ComandiProcesso, every_exported_table_has_an_id_of_its_own)
{
    const QString iva = cartella.filePath(QStringLiteral("vat.ac2"));
    // Kind 110 adds VAT, and with it a report per period. Several tables then come from one name,
    // which is the case where ids could clash.
    ASSERT_GT(ScriviDocumento(iva, 110), 0);
    documento = iva;
    const QString xml = cartella.filePath(QStringLiteral("vat.xml"));
    const Esito esportato = Esporta("xml", false, xml);
    ASSERT_EQ(esportato.codice, 0) << esportato.errori.toStdString();
    // trimmed() removes the final line end, so the last entry is the script's verdict and the ones
    // before it are the ids, as in "Accounts", "VatReport", "unique".
    const QStringList ids =
        korvel::Python(QString::fromUtf8(kIdTabelle), {xml}).trimmed().split(QLatin1Char('\n'));
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(ids.last(), QStringLiteral("unique")) << ids.join(QLatin1Char(' ')).toStdString();
    // The first one keeps its name; the VAT report of each period gets a suffix.
    for (const char *id : {"VatReport", "VatReport_2", "VatReport_5", "AccountCard", "AccountCard_2"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id << ": " << ids.join(QLatin1Char(' ')).toStdString();

    const QString html = cartella.filePath(QStringLiteral("vat.html"));
    ASSERT_EQ(Esporta("html", false, html).codice, 0);
    // In this DTD id is of type ID, so a value used twice in the page is a validation error. This
    // checks in HTML what the script checked in XML.
    const korvel::EsitoProcesso controllo = korvel::Esegui(
        QStringLiteral("xmllint"),
        {QStringLiteral("--noout"), QStringLiteral("--valid"), QStringLiteral("--dtdvalid"),
         QLatin1String(kDtdStrict), html});
    EXPECT_EQ(controllo.codice, 0) << controllo.errori.toStdString();
    EXPECT_TRUE(QString::fromUtf8(Contenuto(html)).contains(QStringLiteral("id=\"Table_VatReport_2\"")));
}

// Four files that exist but cannot be opened as documents: one cut short, a pipe, a link to a
// device and one that is too large. Each must be reported with its path and its own reason, not as
// a file that was not found.
TEST_F(ComandiProcesso, a_file_that_is_there_but_refused_says_why)
{
    const QByteArray intero = Contenuto(documento);
    // Half of a valid document: it begins as it should, but its end is missing.
    const QString tronco = cartella.filePath(QStringLiteral("cut.ac2"));
    ASSERT_TRUE(Scrivi(tronco, intero.left(intero.size() / 2)));
    const QString tubo = cartella.filePath(QStringLiteral("pipe.ac2"));
    // Nothing writes to this pipe, so a program that simply opened it for reading would wait
    // without end. The link to /dev/zero below is the opposite case: its data has no end.
    ASSERT_EQ(korvel::Esegui(QStringLiteral("mkfifo"), {tubo}).codice, 0);
    const QString zeri = cartella.filePath(QStringLiteral("zero.csv"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeri));
    // Sparse: past what the readers of other programs' files can hold, no disk used.
    const QString grande = cartella.filePath(QStringLiteral("big.csv"));
    {
        QFile file(grande);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Setting the size without writing gives 2^30 + 1 = 1073741825 bytes, one more than 1 GiB.
        ASSERT_TRUE(file.resize((qint64(1) << 30) + 1));
    }
    const struct
    {
        QString file;
        const char *motivo;
    } casi[] = {
        {tronco, "Invalid file format"},
        {tubo, "not a regular file"},
        {zeri, "not a regular file"},
        {grande, "file too large"},
    };
    for (const auto &c : casi) {
        const Esito esito = Avvia(KORVEL_EXE,
                                  {QStringLiteral("-cmd_file=") + c.file, QStringLiteral("-cmd_exit=1"),
                                   QStringLiteral("-cmd=get_tableinfo"), QStringLiteral("-cmd_table=Accounts")},
                                  {},
                                  30000);
        EXPECT_EQ(esito.codice, 1) << c.motivo << " " << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.startsWith(QStringLiteral("011: COMMAND ERROR:Command failed: ") + c.file))
            << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.contains(QLatin1String(c.motivo))) << esito.errori.toStdString();
        EXPECT_FALSE(esito.errori.contains(QStringLiteral("File not found"))) << esito.errori.toStdString();
    }
}

TEST_F(ComandiProcesso, file_save_of_a_document_from_the_temporary_folder_says_why)
{
    // The folder is made in the system's temporary folder on purpose: a document opened from there
    // counts as one without a file name. It is deleted when the test ends.
    QTemporaryDir temporanea(QDir::temp().filePath(QStringLiteral("korvel-save-XXXXXX")));
    ASSERT_TRUE(temporanea.isValid());
    const QString file = temporanea.filePath(QStringLiteral("t.ac2"));
    ASSERT_TRUE(QFile::copy(documento, file));
    const Esito esito = Avvia(KORVEL_EXE, {QStringLiteral("-cmd_file=") + file, QStringLiteral("-cmd_exit=1"),
                                           QStringLiteral("-cmd=file_save")});
    EXPECT_EQ(esito.codice, 1);
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("the document has no file name yet: use file_saveas")))
        << esito.errori.toStdString();
}

// A save onto a full disk fails with a non-zero status, says why on standard
// error and leaves the file as it was. The full disk is a small file system
// of its own, which only root can mount.
TEST_F(ComandiProcesso, a_save_onto_a_full_disk_says_why_and_keeps_the_file)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString punto = cartella.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkpath(punto));
    // Mounting can be refused even to root, for example inside a container; the test is then
    // skipped, not failed.
    if (korvel::Esegui(QStringLiteral("mount"),
                       {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=1m"), QStringLiteral("tmpfs"), punto})
            .codice
        != 0)
        GTEST_SKIP() << "no small file system could be mounted";
    // Set up only after the mount has worked, and run however the test is left, a failed ASSERT
    // included. Otherwise the mounted file system would remain and the test folder could not be
    // removed.
    const auto smonta = qScopeGuard([&punto] { korvel::Esegui(QStringLiteral("umount"), {punto}); });
    const QString file = QDir(punto).filePath(QStringLiteral("t.ac2"));
    // Copied while there is still room; the space is used up only afterwards.
    ASSERT_TRUE(QFile::copy(documento, file));
    {
        QFile riempi(QDir(punto).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(riempi.open(QIODevice::WriteOnly));
        const QByteArray blocco(512, 'x');
        // Each block is flushed, because a write that only reaches QFile's buffer succeeds even on
        // a full disk. The loop ends at the first block that does not fit.
        while (riempi.write(blocco) == blocco.size() && riempi.flush()) {
        }
    }
    const QByteArray prima = Contenuto(file);
    const Esito esito = Avvia(KORVEL_EXE, {QStringLiteral("-cmd_file=") + file, QStringLiteral("-cmd_exit=1"),
                                           QStringLiteral("-cmd=file_save")});
    EXPECT_EQ(esito.codice, 1) << esito.errori.toStdString();
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("No space left on device"))) << esito.errori.toStdString();
    EXPECT_FALSE(esito.errori.contains(file + QLatin1Char(')'))) << esito.errori.toStdString();
    EXPECT_EQ(Contenuto(file), prima);
    // The failed save must also clear up after itself: only the two files the test made are left.
    EXPECT_EQ(QDir(punto).entryList(QDir::Files), (QStringList{QStringLiteral("filler"), QStringLiteral("t.ac2")}));
}

// The cases cover export of the whole document, export of one table and file_saveas, as each must
// refuse such a target.
TEST_F(ComandiProcesso, outputs_are_never_written_through_a_link_or_onto_a_special_file)
{
    const QString tenuto = cartella.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(Scrivi(tenuto, "kept"));
    const QString collegamento = cartella.filePath(QStringLiteral("link.xml"));
    ASSERT_TRUE(QFile::link(tenuto, collegamento));
    const QString tubo = cartella.filePath(QStringLiteral("pipe.xml"));
    ASSERT_EQ(korvel::Esegui(QStringLiteral("mkfifo"), {tubo}).codice, 0);
    const struct
    {
        QStringList argomenti;
        const char *motivo;
    } casi[] = {
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=xml"), QStringLiteral("-cmd_p1=") + collegamento},
         "symbolic link"},
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=xml"), QStringLiteral("-cmd_table=Accounts"),
          QStringLiteral("-cmd_p1=") + collegamento},
         "symbolic link"},
        {{QStringLiteral("-cmd=file_saveas"), QStringLiteral("-cmd_p1=") + collegamento}, "symbolic link"},
        {{QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=html"), QStringLiteral("-cmd_p1=") + tubo},
         "not a regular file"},
        {{QStringLiteral("-cmd=file_saveas"), QStringLiteral("-cmd_p1=") + tubo}, "not a regular file"},
    };
    for (const auto &c : casi) {
        const Esito esito = Comando(c.argomenti);
        EXPECT_EQ(esito.codice, 1) << c.argomenti.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(esito.errori.startsWith(QStringLiteral("011: COMMAND ERROR:Command failed: ")))
            << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.contains(QLatin1String(c.motivo))) << esito.errori.toStdString();
    }
    // Both ways of going wrong are checked: writing through the link would change kept.txt, while
    // replacing the link with a new file would leave a regular file in its place.
    EXPECT_EQ(Contenuto(tenuto), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo(collegamento).isSymLink());
    // The pipe, too, must not have been replaced by a regular file.
    EXPECT_FALSE(QFileInfo(tubo).isFile());
}

TEST_F(ComandiProcesso, a_file_a_window_holds_open_is_neither_exported_onto_nor_saved_over)
{
    // The test process itself plays the window: it opens the document and keeps it open while the
    // commands run as separate processes.
    korvel::StrumentiProgramma<> finestra;
    KorCartella *aperto = finestra.mgr.LeggiDaFile(documento, QString(), true);
    ASSERT_NE(aperto, nullptr);
    // Without the lock the commands below would have nothing to respect, so the test stops here if
    // it was not taken.
    ASSERT_TRUE(aperto->GetTipoFile().IsBloccato());
    const QByteArray prima = Contenuto(documento);
    // The commands work from a copy, so that the only locked file they meet is their target and a
    // refusal can come from nothing else.
    const QString altro = cartella.filePath(QStringLiteral("other.ac2"));
    ASSERT_TRUE(QFile::copy(documento, altro));
    const QList<QStringList> comandi = {
        {QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=xml"), QStringLiteral("-cmd_p1=") + documento},
        {QStringLiteral("-cmd=export"), QStringLiteral("-cmd_p2=jcsv"), QStringLiteral("-cmd_table=Accounts"),
         QStringLiteral("-cmd_p1=") + documento},
        {QStringLiteral("-cmd=file_saveas"), QStringLiteral("-cmd_p1=") + documento},
    };
    for (const QStringList &argomenti : comandi) {
        const Esito esito = Avvia(KORVEL_EXE, QStringList{QStringLiteral("-cmd_file=") + altro,
                                                          QStringLiteral("-cmd_exit=1")}
                                                  + argomenti);
        EXPECT_EQ(esito.codice, 1) << argomenti.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(esito.errori.contains(QLatin1String(kInUso))) << esito.errori.toStdString();
    }
    EXPECT_EQ(Contenuto(documento), prima);
    // Released last, so that the lock is held through every command and the final comparison.
    finestra.mgr.RilasciaCartella(aperto, false);
}

// Two processes save different documents under one name at the same time. Whichever is first must
// win completely, and the other must be refused, with no mixture of the two and no silent
// overwriting.
TEST_F(ComandiProcesso, of_two_overlapping_saves_of_one_file_one_succeeds_and_one_is_refused)
{
    const QString a = cartella.filePath(QStringLiteral("a.ac2"));
    const QString b = cartella.filePath(QStringLiteral("b.ac2"));
    // The descriptions differ, so the one read back from the target tells which process wrote it.
    ASSERT_GT(ScriviDocumento(a, 100, "from a"), 0);
    ASSERT_GT(ScriviDocumento(b, 100, "from b"), 0);
    QProcessEnvironment attesa;
    // Each write holds its target's lock this long before its commit.
    attesa.insert(QStringLiteral("KORVEL_PROVA_ATTESA_COMMIT"), QStringLiteral("1500"));
    // Rounds 0 and 2 save onto an existing file and rounds 1 and 3 onto a new name. Each round has
    // its own target, so nothing left by one can affect the next.
    for (int giro = 0; giro < 4; ++giro) {
        // An existing target, then a new name: neither lets both writers win.
        const bool esiste = giro % 2 == 0;
        const QString destinazione = cartella.filePath(QStringLiteral("target%1.ac2").arg(giro));
        if (esiste) {
            ASSERT_TRUE(QFile::copy(documento, destinazione));
        }
        std::unique_ptr<QProcess> processi[2];
        const QString sorgenti[2] = {a, b};
        // Both processes are started before either is waited for; waiting inside this loop would
        // run them one after the other, and the saves would not overlap.
        for (int i = 0; i < 2; ++i)
            processi[i] = AvviaInFondo(KORVEL_PROVA_EXE,
                                       {QStringLiteral("-cmd_file=") + sorgenti[i], QStringLiteral("-cmd_exit=1"),
                                        QStringLiteral("-cmd=file_saveas"), QStringLiteral("-cmd_p1=") + destinazione},
                                       {},
                                       attesa);
        const Esito esiti[2] = {Attendi(*processi[0]), Attendi(*processi[1])};
        // Either process may win. If both succeed, the first counts as the winner and the second
        // fails the check for code 1; if both fail, the second counts as the winner and fails the
        // check for code 0. So only one success and one refusal pass.
        const int vincitore = esiti[0].codice == 0 ? 0 : 1;
        const int perdente = 1 - vincitore;
        EXPECT_EQ(esiti[vincitore].codice, 0) << giro << esiti[vincitore].errori.toStdString();
        EXPECT_EQ(esiti[perdente].codice, 1) << giro << " both saved";
        EXPECT_TRUE(esiti[perdente].errori.contains(QLatin1String(kInUso)))
            << giro << esiti[perdente].errori.toStdString();
        EXPECT_EQ(Descrizione1000(destinazione), vincitore == 0 ? QStringLiteral("from a") : QStringLiteral("from b"))
            << giro;
        // Nothing of the refused write stays beside the target.
        EXPECT_EQ(QDir(cartella.path()).entryList({QStringLiteral("target%1.ac2.*").arg(giro)}, QDir::Files),
                  QStringList());
    }
}

// The window saves in this process, and a command tries to save another document onto the same
// file in the middle of it. The window must keep its lock through the save, so that its edit
// reaches the disk and the command is turned away.
TEST_F(ComandiProcesso, a_window_saving_while_a_command_saves_the_same_file_keeps_its_edit)
{
    const QString altro = cartella.filePath(QStringLiteral("other.ac2"));
    ASSERT_GT(ScriviDocumento(altro, 100, "from the command"), 0);
    korvel::StrumentiProgramma<> finestra;
    // Opened as the window opens a file: with its lock.
    KorCartella *aperto = finestra.mgr.LeggiDaFile(documento, QString(), true);
    ASSERT_NE(aperto, nullptr);
    for (int giro = 0; giro < 3; ++giro) {
        // Accounts 5000, 5001 and 5002, one per round, so the row read back can only come from
        // this round's save.
        const QByteArray conto = QByteArray::number(5000 + giro);
        Aggiungi(aperto, ContBase::ID_TAB_CONTI, {{1011, conto.constData()}, {1012, "Window edit"}, {1013, "3"}});
        // The command saves onto the file while the window's save is under way.
        Esito comando;
        // Called within SalvaFile, before the new content is put in place. The command runs to its
        // end inside the call, so its result is there once SalvaFile returns.
        TipoFile::SetAttesaPrimaDelCommit([&](const QString &) {
            comando = Avvia(KORVEL_EXE, {QStringLiteral("-cmd_file=") + altro, QStringLiteral("-cmd_exit=1"),
                                         QStringLiteral("-cmd=file_saveas"), QStringLiteral("-cmd_p1=") + documento});
        });
        const bool salvato = aperto->SalvaFile(documento, true, true);
        // The function refers to variables of this round, so it is removed before they go out of
        // scope and before any later save could call it.
        TipoFile::SetAttesaPrimaDelCommit(nullptr);
        EXPECT_TRUE(salvato) << giro;
        EXPECT_EQ(comando.codice, 1) << giro << " both saved";
        EXPECT_TRUE(comando.errori.contains(QLatin1String(kInUso))) << comando.errori.toStdString();
        // The save must not give up the lock the window took on opening; the next round depends on
        // it as well.
        EXPECT_TRUE(aperto->GetTipoFile().IsBloccato()) << giro;
        const Esito letto = Avvia(KORVEL_EXE, {QStringLiteral("-cmd_file=") + documento, QStringLiteral("-cmd_exit=1"),
                                               QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_table=Accounts"),
                                               QStringLiteral("-cmd_column=Description"),
                                               QStringLiteral("-cmd_row=Account=") + QString::fromLatin1(conto)});
        EXPECT_EQ(letto.uscita, QStringLiteral("Window edit")) << giro << letto.errori.toStdString();
        // The command's document has "from the command" here, so this would show if it had
        // replaced the file after all.
        EXPECT_EQ(Descrizione1000(documento), QStringLiteral("Cash & <coins>")) << giro;
    }
    finestra.mgr.RilasciaCartella(aperto, false);
}

// Foreign files exported whole from the command line: a camt.053.001.08
// statement whose entries carry no dates and whose balances no indicator
// (the export failed with no reason), and a CSV file with control
// characters in a cell (written raw, the XML not well formed).
TEST_F(ComandiProcesso, foreign_files_export_to_well_formed_xml)
{
    // The CSV data contains a zero byte, so its length is given: 7 bytes of heading line and 10 of
    // data line make 17. Without it the array would end at the zero. The literal is split after
    // \x01 and \x1b because the letters B and C are hexadecimal digits and would otherwise be read
    // as part of the escapes.
    const struct
    {
        const char *nome;
        QByteArray dati;
        const char *atteso; // text in the export
    } casi[] = {
        {"statement.xml",
         "<?xml version=\"1.0\"?>\n<Document "
         "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\">"
         "<BkToCstmrStmt><GrpHdr><MsgId>M1</MsgId><CreDtTm>2024-03-05T10:00:00</CreDtTm></"
         "GrpHdr><Stmt>"
         "<Acct><Id><IBAN>CH9300762011623852957</IBAN></Id><Ccy>CHF</Ccy></Acct>"
         "<Bal><Tp><CdOrPrtry><Cd>PRCD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">100.00</Amt>"
         "<Dt><Dt>2024-03-04</Dt></Dt></Bal>"
         "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">150.00</Amt>"
         "<Dt><Dt>2024-03-05</Dt></Dt></Bal>"
         "<Ntry><Amt Ccy=\"CHF\">50.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><AddtlNtryInf>Payment"
         "</AddtlNtryInf></Ntry></Stmt></BkToCstmrStmt></Document>\n",
         "<Date>2024-03-05</Date>"},
        {"controls.csv",
         QByteArray("Name;N\nA\x01"
                    "B\x1b"
                    "C\0D;1\n",
                    17),
         "<Name>ABCD</Name>"},
    };
    for (const auto &c : casi) {
        const QString sorgente = cartella.filePath(QLatin1String(c.nome));
        QFile file(sorgente);
        // Written and then closed, so that the program, a separate process, finds the whole
        // content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.dati) == c.dati.size());
        file.close();
        const QString uscita = sorgente + QStringLiteral(".out.xml");
        const Esito esito = Avvia(KORVEL_EXE,
                                  {QStringLiteral("-cmd_file=") + sorgente,
                                   QStringLiteral("-cmd_exit=1"),
                                   QStringLiteral("-cmd=export"),
                                   QStringLiteral("-cmd_p2=xml"),
                                   QStringLiteral("-cmd_p1=") + uscita});
        ASSERT_EQ(esito.codice, 0) << c.nome << " " << esito.errori.toStdString();
        // An empty text from ErroriXml means that the export is well formed. The exit code alone
        // would not show a control character written into the XML.
        EXPECT_EQ(korvel::ErroriXml(uscita), QString()) << c.nome;
        QFile letto(uscita);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly)) << c.nome;
        // Being well formed is not enough, the content must be right too: for the CSV file the
        // three control characters are gone and the letters around them remain, giving ABCD.
        EXPECT_TRUE(letto.readAll().contains(c.atteso)) << c.nome;
    }
}

} // namespace
