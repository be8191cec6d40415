// The real program run with one command and no display, over a double-entry
// file written by the document writer: answers on standard output, errors
// on standard error, exports read back by outside readers.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/app/processokorvel.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/strumentiprogramma.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const char *const kDtdStrict =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd";

// Opening 50.00, debit 100.00, credit 21.60.
const char *const kSaldo1000 = "128.40";

void Aggiungi(KorCartella *documento, int idTabella, std::initializer_list<std::pair<int, const char *>> campi)
{
    KDTabDati *tabella = documento->GetDataUnit(idTabella);
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
}

class ComandiProcesso : public KorvelProcesso
{
protected:
    void SetUp() override
    {
        documento = cartella.filePath(QStringLiteral("t.ac2"));
        ContDoppia::Registra();
        korvel::StrumentiProgramma<> strumenti;
        ParametriNuovaCartella parametri(TipoFileApp(100, 100, TipoFileApp::VERSIONE_CORRENTE));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(nuovo, nullptr);
        KDTabDati *conti = nuovo->GetDataUnit(ContBase::ID_TAB_CONTI);
        const int apertura = conti->TrovaNcdDaNomeXml(QStringLiteral("Opening"));
        ASSERT_GT(apertura, 0);
        const QByteArray testoApertura = QByteArray::number(apertura);
        TipoRiga cassa;
        cassa.CampoDatiSetString(1011, QStringLiteral("1000"));
        cassa.CampoDatiSetString(1012, QStringLiteral("Cash & <coins>"));
        cassa.CampoDatiSetString(1013, QStringLiteral("1"));
        cassa.CampoDatiSetString(apertura, QStringLiteral("50.00"));
        conti->GetRigaList(RigaList::IdListaBase).AppendRiga(cassa, true);
        Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "4000"}, {1012, "Rent"}, {1013, "3"}});
        Aggiungi(nuovo,
                 ContBase::ID_TAB_MOVIMENTI,
                 {{1010, "20240115"}, {1012, "Sale"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}});
        Aggiungi(nuovo,
                 ContBase::ID_TAB_MOVIMENTI,
                 {{1010, "20240120"}, {1012, "Rent"}, {1350, "4000"}, {1351, "1000"}, {1352, "21.60"}});
        nuovo->GetApplicazione()->Ricalcola();
        righeConti = conti->GetNumeroRighe();
        ASSERT_TRUE(nuovo->SalvaFile(documento, false, false));
        strumenti.mgr.RilasciaCartella(nuovo, false);
    }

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
        QStringList argomenti = {QStringLiteral("-cmd=export"),
                                 QStringLiteral("-cmd_p2=") + QLatin1String(formato),
                                 QStringLiteral("-cmd_p1=") + file};
        if (tabella)
            argomenti.append(QStringLiteral("-cmd_table=Accounts"));
        return Comando(argomenti);
    }

    QString documento;
    int righeConti = 0; // a new file's own rows and the three accounts
};

TEST_F(ComandiProcesso, get_cell_writes_exactly_the_value_to_standard_output)
{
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
    EXPECT_EQ(campi.size(), righe.at(1).mid(11).toInt() + 2) << linea.uscita.toStdString();
    EXPECT_TRUE(campi.contains(QStringLiteral("Account\t1000")));
    EXPECT_TRUE(campi.contains(QStringLiteral("Balance\t") + QLatin1String(kSaldo1000)));
}

// Account 1000's balance as each format's outside reader finds it.
QString SaldoLetto(const QString &formato, const QString &file)
{
    static const char *const kXml =
        "import sys, xml.etree.ElementTree as ET\n"
        "for t in ET.parse(sys.argv[1]).getroot().iter('Table'):\n"
        "    if t.get('ID') == 'Accounts':\n"
        "        for r in t.find('RowList').findall('Row'):\n"
        "            if r.findtext('Account') == '1000':\n"
        "                print(r.findtext('Balance'), end='')\n";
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
    const char *script = formato == QLatin1String("xml") ? kXml
                         : formato == QLatin1String("html") ? kHtml
                                                            : kJCsv;
    return korvel::Python(QString::fromUtf8(script), {file});
}

TEST_F(ComandiProcesso, exports_whole_and_of_one_table_are_read_back_by_outside_readers)
{
    for (const char *formato : {"xml", "html", "jcsv"}) {
        for (const bool tabella : {false, true}) {
            const QString nome = QStringLiteral("%1-%2.%3")
                                     .arg(QLatin1String(tabella ? "accounts" : "whole"),
                                          QLatin1String(formato), QLatin1String(formato));
            const QString file = cartella.filePath(nome);
            const Esito esito = Esporta(formato, tabella, file);
            ASSERT_EQ(esito.codice, 0) << nome.toStdString() << " " << esito.errori.toStdString();
            if (QLatin1String(formato) == QLatin1String("xml")) {
                EXPECT_EQ(korvel::ErroriXml(file), QString()) << nome.toStdString();
            } else if (QLatin1String(formato) == QLatin1String("html")) {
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
            EXPECT_TRUE(esito.uscita.isEmpty()) << esito.uscita.toStdString();
            if (!pdf) {
                EXPECT_EQ(korvel::ErroriXml(file), QString()) << nome.toStdString();
                EXPECT_EQ(korvel::Python(QString::fromUtf8(kSaldoExcel), {file}), QLatin1String(kSaldo1000))
                    << nome.toStdString();
                continue;
            }
            const korvel::EsitoProcesso controllo =
                korvel::Esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
            EXPECT_EQ(controllo.codice, 0) << nome.toStdString() << controllo.uscita.toStdString();
            const QString info = korvel::Esegui(QStringLiteral("pdfinfo"), {file}).uscita;
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[1-9]"))))
                << info.toStdString();
            // Narrow columns wrap their texts over lines.
            const QString testo =
                korvel::Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).uscita.simplified();
            for (const QString &atteso : {QStringLiteral("Cash & <coins>"), QString::fromLatin1(kSaldo1000)})
                EXPECT_TRUE(testo.contains(atteso))
                    << nome.toStdString() << ": " << atteso.toStdString() << "\n" << testo.toStdString();
        }
    }
}

TEST_F(ComandiProcesso, errors_lead_with_their_code_and_end_with_1)
{
    QFile piano(cartella.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(piano.open(QIODevice::WriteOnly));
    piano.close();
    const QString esistente = cartella.filePath(QStringLiteral("kept.xls"));
    {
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
        EXPECT_TRUE(esito.uscita.isEmpty());
    }
    QFile file(esistente);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));

    const Esito mancante = Avvia(KORVEL_EXE,
                                 {QStringLiteral("-cmd=get_cell"),
                                  QStringLiteral("-cmd_file=") + cartella.filePath(QStringLiteral("none.ac2")),
                                  QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(mancante.codice, 1);
    EXPECT_TRUE(mancante.errori.startsWith(QStringLiteral("005: COMMAND ERROR:File not found: ")))
        << mancante.errori.toStdString();
    EXPECT_FALSE(mancante.errori.contains(QStringLiteral("display")));
}

TEST_F(ComandiProcesso, the_last_cmd_counts_and_a_password_may_come_on_standard_input)
{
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
    EXPECT_EQ(ingresso.codice, 0) << ingresso.errori.toStdString();
    EXPECT_EQ(ingresso.uscita, QStringLiteral("1000"));
}

// Foreign files exported whole from the command line: a camt.053.001.08
// statement whose entries carry no dates and whose balances no indicator
// (the export failed with no reason), and a CSV file with control
// characters in a cell (written raw, the XML not well formed).
TEST_F(ComandiProcesso, foreign_files_export_to_well_formed_xml)
{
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
        EXPECT_EQ(korvel::ErroriXml(uscita), QString()) << c.nome;
        QFile letto(uscita);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly)) << c.nome;
        EXPECT_TRUE(letto.readAll().contains(c.atteso)) << c.nome;
    }
}

} // namespace
