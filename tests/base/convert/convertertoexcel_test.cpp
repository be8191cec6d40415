/*
 * Builds small tables in memory, exports them through the converters and checks what comes out,
 * mainly Excel XML and OpenDocument spreadsheets. CreaTabella adds a table to a document,
 * Parametri prepares the options, and Esporta takes the table through the converter into a byte
 * array. The helpers then parse those bytes again into maps or rows of cells, so most checks name
 * a cell by its place. The last tests compare whole outputs, with stored files and between two
 * ways of writing the same rows.
 */
#include "base/convert/convertertoexcel.h"

#include "base/convert/convertertojcsv.h"
#include "base/convert/convertertoods.h"
#include "base/convert/convertertotxt.h"
#include "base/convert/convertertoxml.h"
#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"
#include "tests/support/casename.h"
#include "tests/support/processoproprio.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using P = ConvertTo_Parametri;

// The numbers are consecutive and follow the order in which CreaTabella adds the columns.
// data_cell_by_field_type relies on this when it turns a field number into a sheet column, so a
// new field belongs at the end.
constexpr int kDescrizione = 10;
constexpr int kData = 11;
constexpr int kImporto = 12;
constexpr int kOra = 13;
constexpr int kVero = 14;

// The name serves as three of the four column texts. The width shows up in the output: 100 becomes
// 30.00 in the Excel file and 1cm in the OpenDocument one, and 250 becomes 75.00 and 2.5cm.
TipoColonna Colonna(const char *nome, int ncd, int tipo, int larghezza = 100)
{
    const QString testo = QLatin1String(nome);
    TipoColonna colonna(ColumnTexts(testo, testo, testo, QString()), ncd, TipoDefCampo(tipo));
    colonna.SetVisible(true);
    colonna.SetLarghezza(larghezza);
    return colonna;
}

// "Items": text, date, amount and time columns (and a true/false one when
// asked), the given rows with a text and an amount.
KDTabDati *CreaTabella(KorCartella &documento, int righe, bool conVero = false)
{
    // The table is filled completely before it joins the document at the end. The pointer returned
    // is the same table, so a test can still change its rows before exporting.
    auto *tabella = new KDTabDati(&documento, 103);
    tabella->SetNome(QStringLiteral("Items"));
    tabella->SetNomeXml(QStringLiteral("Items"));
    Vista campi;
    campi.AggiungiColonna(Colonna("Description", kDescrizione, TipoDefCampo::TESTO, 250));
    campi.AggiungiColonna(Colonna("Date", kData, TipoDefCampo::DATA));
    campi.AggiungiColonna(Colonna("Amount", kImporto, TipoDefCampo::IMPORTO));
    campi.AggiungiColonna(Colonna("Time", kOra, TipoDefCampo::ORA));
    if (conVero)
        campi.AggiungiColonna(Colonna("Paid", kVero, TipoDefCampo::VEROFALSO));
    ListaViste viste;
    viste.SetCampi(campi);
    tabella->SetListaViste(viste);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe; ++i) {
        TipoRiga riga;
        // Row i gets "row i" and the amount i.50, so row 0 holds 0.50. Date, time and true/false
        // stay unset, and a test that needs them sets them itself.
        riga.CampoDatiSetString(kDescrizione, QStringLiteral("row %1").arg(i));
        riga.CampoDatiSetString(kImporto, QStringLiteral("%1.50").arg(i));
        lista.AppendRiga(riga, true);
    }
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

// Runs the export in its two stages. AggiungiTabella writes the table as text into blocco,
// AggiungiBlocco hands that text back to the converter, and Converti writes the complete file to
// the buffer. The result of the first stage goes to riuscito if the caller passes one; a failure
// of the last stage fails the test here.
QByteArray Esporta(ConverterToBase &convertitore, KDTabDati *tabella, bool *riuscito = nullptr)
{
    QString blocco;
    QTextStream stream(&blocco);
    const bool esito = convertitore.AggiungiTabella(stream, tabella, 0);
    stream.flush();
    if (riuscito)
        *riuscito = esito;
    convertitore.AggiungiBlocco(blocco);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(convertitore.Converti(buffer, tabella ? tabella->GetDocumento() : nullptr));
    return buffer.data();
}

// The file is closed on return, so an outside tool can read it at the path given back. A second
// call with the same name replaces the content.
QString ScriviTemp(const QString &nome, const QByteArray &dati)
{
    const QString percorso = QDir(TestEnvironment::TempFolder()).filePath(nome);
    QFile file(percorso);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(dati);
    return percorso;
}

// Malformed XML fails the test with the parser's message. The document returned is then of no use,
// and the lookups made on it find nothing.
QDomDocument Documento(const QByteArray &xml)
{
    QDomDocument doc;
    QString errore;
    EXPECT_TRUE(doc.setContent(xml, &errore)) << errore.toStdString();
    return doc;
}

// The Excel sheet as "row,column" -> "type:value".
QMap<QString, QString> CelleExcel(const QDomDocument &doc)
{
    // Rows and columns are the one-based ss:Index values, so the amount of the first data row is
    // found under "12,8" as "Number:0.50". A cell that was not written has no key, and value()
    // then gives an empty string. The rows are collected over the whole workbook, so a second
    // sheet would overwrite equal keys.
    QMap<QString, QString> celle;
    const QDomNodeList righe = doc.elementsByTagName(QStringLiteral("Row"));
    for (int i = 0; i < righe.size(); ++i) {
        const QDomElement riga = righe.at(i).toElement();
        const QDomNodeList elenco = riga.elementsByTagName(QStringLiteral("Cell"));
        for (int j = 0; j < elenco.size(); ++j) {
            const QDomElement cella = elenco.at(j).toElement();
            const QDomElement dati = cella.firstChildElement(QStringLiteral("Data"));
            // The XML is parsed without namespace processing, so the ss: prefix is part of the
            // attribute names looked up here.
            celle.insert(riga.attribute(QStringLiteral("ss:Index")) + QLatin1Char(',')
                             + cella.attribute(QStringLiteral("ss:Index")),
                         dati.attribute(QStringLiteral("ss:Type")) + QLatin1Char(':') + dati.text());
        }
    }
    return celle;
}

// Maps each defined name to the range it refers to, in row and column notation such as
// 'Items'!R3C8.
QMap<QString, QString> Nomi(const QDomDocument &doc)
{
    QMap<QString, QString> nomi;
    const QDomNodeList elenco = doc.elementsByTagName(QStringLiteral("NamedRange"));
    for (int i = 0; i < elenco.size(); ++i) {
        const QDomElement nome = elenco.at(i).toElement();
        nomi.insert(nome.attribute(QStringLiteral("ss:Name")),
                    nome.attribute(QStringLiteral("ss:RefersTo")));
    }
    return nomi;
}

P Parametri(int formato, KorCartella &documento)
{
    P parametri(formato, &documento);
    // Inizializza() comes first, and the tests change single options on the object returned, so
    // their choices are the last ones applied.
    parametri.Inizializza();
    return parametri;
}

TEST(ConverterToExcel, three_rows_four_columns_at_their_places_with_the_table_name)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 3);
    P parametri = Parametri(P::FORMATO_EXCEL, documento);
    parametri.creaNomiTabelle = true;
    parametri.creaNomiCelle = false;
    parametri.includiFieldList = true;
    ConverterToExcel convertitore(parametri);
    const QByteArray xml = Esporta(convertitore, tabella);
    EXPECT_EQ(korvel::ErroriXml(ScriviTemp(QStringLiteral("tre.xls"), xml)), QString());
    EXPECT_TRUE(xml.endsWith("</Workbook>"));

    const QDomDocument doc = Documento(xml);
    const QMap<QString, QString> celle = CelleExcel(doc);
    // The two numbers agree with the last column and the last row that are filled: four fields
    // from column 6 end at 9, and eleven header rows plus three data rows end at 14.
    EXPECT_EQ(celle.value(QStringLiteral("3,1")), QStringLiteral("Number:9"));
    EXPECT_EQ(celle.value(QStringLiteral("4,1")), QStringLiteral("Number:14"));
    EXPECT_EQ(celle.value(QStringLiteral("1,1")), QStringLiteral("String:TableInfo"));
    EXPECT_EQ(celle.value(QStringLiteral("6,6")), QStringLiteral("String:Description"));
    EXPECT_EQ(celle.value(QStringLiteral("11,8")), QStringLiteral("String:Number"));
    // Data begins at sheet row 12, below eleven header rows. Column 2 counts the rows from 1,
    // column 6 holds the text and column 8 the amount. Row 13, for example, holds 2, "row 1" and
    // 1.50.
    for (int r = 12; r <= 14; ++r) {
        EXPECT_EQ(celle.value(QStringLiteral("%1,2").arg(r)), QStringLiteral("Number:%1").arg(r - 11));
        EXPECT_EQ(celle.value(QStringLiteral("%1,6").arg(r)), QStringLiteral("String:row %1").arg(r - 12));
        EXPECT_EQ(celle.value(QStringLiteral("%1,8").arg(r)), QStringLiteral("Number:%1.50").arg(r - 12));
    }
    EXPECT_FALSE(celle.contains(QStringLiteral("15,2")));
    // Column 9 is the last field, Time, so no cell may lie to the right of it.
    for (const QString &chiave : celle.keys())
        EXPECT_LE(chiave.section(QLatin1Char(','), 1).toInt(), 9) << chiave.toStdString();

    const QMap<QString, QString> nomi = Nomi(doc);
    ASSERT_EQ(nomi.size(), 1);
    // The named range reaches one row and one column past the last cell, which is at row 14 and
    // column 9.
    EXPECT_EQ(nomi.value(QStringLiteral("DB_Items")), QStringLiteral("'Items'!R1C2:R15C10"));

    // Widths × 0.3; field 1 or 2 hidden; a row without style has an empty style id.
    EXPECT_TRUE(xml.contains("<Column ss:Index=\"6\" ss:Width=\"75.00\"/>"));
    EXPECT_TRUE(xml.contains("<Column ss:Index=\"8\" ss:StyleID=\"sAmount\" ss:Width=\"30.00\"/>"));
    EXPECT_TRUE(xml.contains("<Row ss:Index=\"12\" ss:StyleID=\"\">"));
}

// One table field with a value and the cell it has to become. nome also gives the test instance
// its name, so it has to be unique and made of characters that gtest accepts in a name.
struct CasoCella
{
    const char *nome;
    int ncd;
    // The stored form: a date as year, month and day without separators, a time as hours, minutes,
    // seconds and milliseconds. 083005120 is 08:30:05.120.
    const char *valore;
    const char *atteso; // "type:value", empty for no cell
};

class ConverterToExcelCelle : public ::testing::TestWithParam<CasoCella>
{};

TEST_P(ConverterToExcelCelle, data_cell_by_field_type)
{
    const CasoCella &caso = GetParam();
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    // Overwrites one field of the only row. For description and amount this replaces the value
    // that CreaTabella put there.
    tabella->GetRigaList(RigaList::IdListaBase).At(0).CampoDatiSetString(caso.ncd,
                                                                      QString::fromUtf8(caso.valore));
    ConverterToExcel convertitore(Parametri(P::FORMATO_EXCEL, documento));
    const QMap<QString, QString> celle = CelleExcel(Documento(Esporta(convertitore, tabella)));
    // For the amount this gives 12 - 10 + kColonnaDati, which is the column 8 where the first test
    // finds amounts.
    const int colonna = caso.ncd - kDescrizione + ConverterToExcel::kColonnaDati;
    // value() gives an empty string for a cell that is not in the map, so an empty atteso means
    // that no cell may be written.
    EXPECT_EQ(celle.value(QStringLiteral("12,%1").arg(colonna)), QString::fromUtf8(caso.atteso));
}

// The cases cover the edges of the types. A date before 1900 is written as text, and a time
// without a date is placed on 1899-12-31. An amount with a tab keeps the type Number although its
// value then holds a space. Entities are resolved again by the parser, so the escaped text is
// expected in its plain form.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ConverterToExcelCelle,
    ::testing::Values(
        CasoCella{"date", kData, "20240315", "DateTime:2024-03-15T00:00:00.000"},
        CasoCella{"date_before_1900_kept_as_text", kData, "18990501", "String:1899-05-01"},
        CasoCella{"time_on_the_last_day_of_1899", kOra, "083005120", "DateTime:1899-12-31T08:30:05.120"},
        CasoCella{"tab_in_amount_becomes_a_space", kImporto, "1\t234.50", "Number:1 234.50"},
        CasoCella{"text_escaped", kDescrizione, "a<b & \"c\"", "String:a<b & \"c\""},
        CasoCella{"empty_amount_no_cell", kImporto, "", ""}),
    korvel::NomiCasi(&CasoCella::nome));

TEST(ConverterToExcel, field_names_in_the_format_form)
{
    KorCartella documento;
    ConverterToExcel convertitore(Parametri(P::FORMATO_EXCEL, documento));
    // The first letter becomes a capital. "_." turns into "_CC1_", "_," into "_CC2_" and "_;" into
    // "_CC3_", while "=" turns into a plain underscore. So "a_,b_;c" gives "A_CC2_b_CC3_c", where
    // the later letters keep their case.
    EXPECT_EQ(convertitore.ConvertiNomeCampo(QStringLiteral("a_.b")), QStringLiteral("A_CC1_b"));
    EXPECT_EQ(convertitore.ConvertiNomeCampo(QStringLiteral("a_,b_;c")), QStringLiteral("A_CC2_b_CC3_c"));
    EXPECT_EQ(convertitore.ConvertiNomeCampo(QStringLiteral("x=y")), QStringLiteral("X_y"));
}

TEST(ConverterToExcel, cell_names_and_escaped_attributes)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 2);
    tabella->SetProprieta(10, QStringLiteral("u'<1"));
    tabella->SetNcdChiave1(kDescrizione); // rows named after their description
    // campi and prima are copies. The changed column has to go back into campi, and campi into the
    // table through a new list of views, or the export would still see the old column.
    Vista campi = tabella->GetListaViste().GetCampi();
    TipoColonna prima = campi.GetColonna(0);
    // A quote and a "<" in a column attribute. They have to arrive escaped in ss:Hidden, as the
    // last check of the loop expects.
    prima.SetAttributo(200, QStringLiteral("1\"<"));
    campi.SetColonna(prima, false);
    ListaViste viste;
    viste.SetCampi(campi);
    tabella->SetListaViste(viste);

    // Both passes export the same table, so the second one also depends on the first having left
    // the table unchanged.
    for (const bool nomiXml : {true, false}) {
        SCOPED_TRACE(nomiXml);
        P parametri = Parametri(P::FORMATO_EXCEL, documento);
        parametri.creaNomiCelle = true;
        parametri.includiFieldList = true;
        parametri.usaNomiXML = nomiXml;
        ConverterToExcel convertitore(parametri);
        const QByteArray xml = Esporta(convertitore, tabella);
        EXPECT_EQ(korvel::ErroriXml(ScriviTemp(QStringLiteral("nomi.xls"), xml)), QString());
        const QDomDocument doc = Documento(xml);
        const QMap<QString, QString> nomi = Nomi(doc);
        // Header cells by label, data cells by row name, each at its cell.
        const QString tabellaNome = convertitore.GetNomeEsportazione(tabella, nomiXml);
        const QString foglio = QLatin1Char('\'') + tabellaNome + QLatin1String("'!");
        // Amount is the third field, which puts it in column 8, and its first header label is in
        // row 3.
        EXPECT_EQ(nomi.value(tabellaNome + QLatin1String("_Amount_Header1")),
                  foglio + QLatin1String("R3C8"));
        EXPECT_EQ(nomi.value(tabellaNome + QLatin1String("_Description_PeriodFrequency")),
                  foglio + QLatin1String("R10C6"));
        // The row name is the description "row 1" without its space. That is the second data row,
        // so sheet row 13, and Time is in column 9.
        EXPECT_EQ(nomi.value(tabellaNome + QLatin1String("_row1_Time")), foglio + QLatin1String("R13C9"))
            << QStringList(nomi.keys()).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(doc.elementsByTagName(QStringLiteral("Worksheet"))
                      .at(0)
                      .toElement()
                      .attribute(QStringLiteral("ss:Name")),
                  tabellaNome);
        EXPECT_TRUE(xml.contains("ss:Hidden=\"1&quot;&lt;\""));
    }
    // The document is left as it was: field 1 holds no row names.
    EXPECT_TRUE(tabella->GetRighe().At(0).CampoDatiGetString(1).isEmpty());
}

TEST(ConverterToExcel, rows_past_the_sheet_end_are_counted_in_a_message)
{
    // Created before the export because its message manager is where the text about the missing
    // rows is read from at the end.
    korvel::StrumentiProgramma strumenti;
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 70001);
    P parametri = Parametri(P::FORMATO_EXCEL, documento);
    parametri.creaNomiTabelle = false;
    ConverterToExcel convertitore(parametri);
    const QByteArray xml = Esporta(convertitore, tabella);
    // Data starts at row 12, so the last row written, 65547, is 12 + 65535. That makes 65536 rows,
    // "row 0" to "row 65535", and leaves 70001 - 65536 = 4465 for the message.
    EXPECT_TRUE(xml.contains("<Row ss:Index=\"65547\""));
    EXPECT_FALSE(xml.contains("<Row ss:Index=\"65548\""));
    EXPECT_FALSE(xml.contains("row 65536<"));
    EXPECT_FALSE(xml.contains("<Names>")) << "neither name option";
    EXPECT_TRUE(strumenti.msgMgr.GetTestoMessaggi().contains(QStringLiteral("4465 rows")))
        << strumenti.msgMgr.GetTestoMessaggi().toStdString();
}

TEST(ConverterToExcel, rows_past_the_limit_of_a_range)
{
    // The first two arguments are the first and last row index, both included, and the third is
    // the number of rows. Index 65535 is the last that fits. An end past the table is cut to its
    // last row, so 99999999 with 70001 rows counts 65536 to 70000, which is 4465. A range that
    // starts past the limit counts in full: 70000 to 70010 gives 11.
    EXPECT_EQ(ConverterToExcel::RigheOltreLimite(0, 65535, 100000), 0);
    EXPECT_EQ(ConverterToExcel::RigheOltreLimite(0, 70000, 100000), 70000 - 65535);
    EXPECT_EQ(ConverterToExcel::RigheOltreLimite(0, 99999999, 70001), 70001 - 65536);
    EXPECT_EQ(ConverterToExcel::RigheOltreLimite(70000, 70010, 100000), 11);
}

// ---- OpenDocument spreadsheet ----

QString ContenutoOds(const QByteArray &pacchetto, const QString &nome)
{
    const QString file = ScriviTemp(nome, pacchetto);
    // The script checks the package before it returns the content. The OpenDocument format wants
    // mimetype as the first entry and uncompressed, so that the type can be read at a fixed place
    // in the file. The manifest and the content also have to be well-formed XML. A failed assert
    // ends the script before the content is printed.
    return korvel::Python(QStringLiteral(R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
first = z.infolist()[0]
assert first.filename == 'mimetype', first.filename
assert first.compress_type == zipfile.ZIP_STORED
assert z.read('mimetype') == b'application/vnd.oasis.opendocument.spreadsheet'
import xml.etree.ElementTree as ET
ET.fromstring(z.read('META-INF/manifest.xml'))
ET.fromstring(z.read('content.xml'))
sys.stdout.write(z.read('content.xml').decode('utf-8'))
)"),
                          {file});
}

// One cell as the tests see it: its value type, the machine-readable value, the style name and the
// text shown to a reader.
struct CellaOds
{
    QString tipo;
    QString valore;
    QString stile;
    QString testo;
};

// The cells of the first table, row by row.
QVector<QVector<CellaOds>> CelleOds(const QString &contenuto)
{
    QVector<QVector<CellaOds>> righe;
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(contenuto));
    const QDomNodeList elenco = doc.elementsByTagName(QStringLiteral("table:table-row"));
    for (int i = 0; i < elenco.size(); ++i) {
        QVector<CellaOds> riga;
        for (QDomElement c = elenco.at(i).firstChildElement(QStringLiteral("table:table-cell"));
             !c.isNull();
             c = c.nextSiblingElement(QStringLiteral("table:table-cell"))) {
            // The attribute that holds the value depends on the type of the cell, so the four are
            // tried in turn. A cell with none of them, such as a string or an empty one, keeps an
            // empty valore and is judged by its type and text.
            QString valore;
            for (const char *a : {"office:value", "office:date-value", "office:time-value",
                                  "office:boolean-value"})
                if (c.hasAttribute(QLatin1String(a)))
                    valore = c.attribute(QLatin1String(a));
            riga.append({c.attribute(QStringLiteral("office:value-type")),
                         valore,
                         c.attribute(QStringLiteral("table:style-name")),
                         c.firstChildElement(QStringLiteral("text:p")).text()});
        }
        righe.append(riga);
    }
    return righe;
}

// The forms machines read hold ASCII digits, '.' and ISO dates under every
// locale the program may start under (the shared international settings
// from the system locale, as at the program's start); the delimited text
// keeps its display forms, with ASCII digits.
TEST(ConverterToExcel, machine_forms_are_the_same_under_every_locale)
{
    // The first run has no KORVEL_TEST_CHILD. It hands over to EseguiSottoOgniLocale and returns,
    // and only a run with the variable set goes on to the checks. The name passed has to stay
    // equal to the suite and test name, since it is how the test is found again.
    if (!qEnvironmentVariableIsSet("KORVEL_TEST_CHILD")) {
        korvel::EseguiSottoOgniLocale("ConverterToExcel.machine_forms_are_the_same_under_every_locale");
        return;
    }
    InitSystemGlobals();
    // The guard frees the shared settings also when the fatal assertion near the end returns
    // early.
    const auto libera = qScopeGuard([] { FreeSystemGlobals(); });
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    lista.At(0).CampoDatiSetString(kData, QStringLiteral("20240304"));
    lista.At(0).CampoDatiSetString(kImporto, QStringLiteral("98765.43"));
    lista.At(0).CampoDatiSetString(kOra, QStringLiteral("083000000"));
    // The parameter is an rvalue reference, so a temporary converter can be passed in. Inside the
    // lambda it has a name and is therefore an lvalue, which is what Esporta takes.
    const auto testo = [&](ConverterToBase &&convertitore) {
        return QString::fromUtf8(Esporta(convertitore, tabella));
    };
    const QString excel = testo(ConverterToExcel(Parametri(P::FORMATO_EXCEL, documento)));
    EXPECT_TRUE(excel.contains(
        QStringLiteral("<Data ss:Type=\"DateTime\">2024-03-04T00:00:00.000</Data>")))
        << excel.toStdString();
    EXPECT_TRUE(excel.contains(QStringLiteral("<Data ss:Type=\"Number\">98765.43</Data>")))
        << excel.toStdString();
    ConverterToOds convertitoreOds(Parametri(P::FORMATO_ODS, documento));
    // The OpenDocument output is a zip package, so it goes through ContenutoOds and not through
    // the lambda, which would decode the bytes as text.
    const QString ods = ContenutoOds(Esporta(convertitoreOds, tabella), QStringLiteral("l.ods"));
    EXPECT_TRUE(ods.contains(QStringLiteral("office:date-value=\"2024-03-04\""))) << ods.toStdString();
    EXPECT_TRUE(ods.contains(QStringLiteral("office:value=\"98765.43\""))) << ods.toStdString();
    for (const QString &macchina : {testo(ConverterToXml(Parametri(P::FORMATO_XML, documento))),
                                    testo(ConverterToJCsv(Parametri(P::FORMATO_JCSV, documento)))}) {
        EXPECT_TRUE(macchina.contains(QStringLiteral("2024-03-04"))) << macchina.toStdString();
        EXPECT_TRUE(macchina.contains(QStringLiteral("98765.43"))) << macchina.toStdString();
        EXPECT_TRUE(macchina.contains(QStringLiteral("08:30"))) << macchina.toStdString();
    }
    const QString delimitato =
        testo(ConverterToTxt(Parametri(P::FORMATO_TESTO, documento), DefStrutDatiExport::FORMATO_CSV));
    // A round trip through the local date form must give back the stored form, whatever order and
    // separators the locale uses.
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(CStringNumero::ConvSNumToDateEx(QStringLiteral("20240304"))),
              QStringLiteral("20240304"));
    for (const QChar c : delimitato)
        ASSERT_FALSE(c.isDigit() && c.unicode() > 0x7F) << delimitato.toStdString();
    // Only the digits before the decimal sign are searched for, because the sign itself may follow
    // the locale. For the same reason only the year of the date is checked.
    EXPECT_TRUE(delimitato.contains(QStringLiteral("98765"))) << delimitato.toStdString();
    EXPECT_TRUE(delimitato.contains(QStringLiteral("2024"))) << delimitato.toStdString();
}

TEST(ConverterToOds, package_rows_and_values_with_their_types)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 2, true);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    lista.At(0).CampoDatiSetString(kOra, QStringLiteral("083000000"));
    lista.At(0).CampoDatiSetString(kData, QStringLiteral("20240315"));
    lista.At(0).CampoDatiSetString(kDescrizione, QStringLiteral("a<b&c"));
    // The second row loses its amount, which gives the numeric cell without a value that is
    // checked at the end.
    lista.At(1).CampoDatiRemove(kImporto);
    tabella->SetProprieta(4, QStringLiteral("20240101"));
    P parametri = Parametri(P::FORMATO_ODS, documento);
    parametri.includiFieldList = true;
    parametri.proteggiTabelle = true;
    ConverterToOds convertitore(parametri);
    const QString contenuto = ContenutoOds(Esporta(convertitore, tabella), QStringLiteral("a.ods"));
    ASSERT_FALSE(contenuto.startsWith(QLatin1String("ERROR:"))) << contenuto.toStdString();

    EXPECT_TRUE(contenuto.contains(QStringLiteral("table:protected=\"true\"")));
    EXPECT_TRUE(contenuto.contains(QStringLiteral("style:column-width=\"2.5cm\"")));
    EXPECT_TRUE(contenuto.contains(QStringLiteral("style:column-width=\"1cm\"")));
    EXPECT_TRUE(contenuto.contains(QStringLiteral("style:name=\"sHeaderDate\"")));

    const QVector<QVector<CellaOds>> righe = CelleOds(contenuto);
    // Eleven header rows and two data rows. The fatal checks on both sizes come first because the
    // lines below index directly. The indexes count from zero, so righe[11] is the first data row
    // and cell 5 is the description, the places numbered 12 and 6 in the Excel tests.
    ASSERT_EQ(righe.size(), 13);
    for (const QVector<CellaOds> &riga : righe)
        ASSERT_EQ(riga.size(), 10);
    EXPECT_EQ(righe[7][0].tipo, QStringLiteral("date"));
    // The value set as property 4 above, 20240101, written as an ISO date in the first column of
    // the header.
    EXPECT_EQ(righe[7][0].valore, QStringLiteral("2024-01-01"));
    EXPECT_EQ(righe[7][0].stile, QStringLiteral("sHeaderDate"));
    // The last header row names the type of each column. For the amount it is "float" here, where
    // the Excel sheet has "Number".
    EXPECT_EQ(righe[10][7].testo, QStringLiteral("float"));

    const QVector<CellaOds> &prima = righe[11];
    EXPECT_EQ(prima[1].valore, QStringLiteral("1"));
    EXPECT_EQ(prima[2].tipo, QStringLiteral("void")) << "error code 0 is an empty cell";
    EXPECT_EQ(prima[4].tipo, QStringLiteral("void")) << "no base row";
    EXPECT_EQ(prima[5].tipo, QStringLiteral("string"));
    EXPECT_EQ(prima[5].testo, QStringLiteral("a<b&c"));
    EXPECT_EQ(prima[5].stile, QStringLiteral("Items_Description"));
    EXPECT_EQ(prima[6].tipo, QStringLiteral("date"));
    EXPECT_EQ(prima[6].valore, QStringLiteral("2024-03-15"));
    EXPECT_EQ(prima[7].tipo, QStringLiteral("float"));
    EXPECT_EQ(prima[7].valore, QStringLiteral("0.50"));
    EXPECT_EQ(prima[8].tipo, QStringLiteral("time"));
    // 083000000 written as a duration, with a comma before the milliseconds. The text of the cell
    // is the same string as its value.
    EXPECT_EQ(prima[8].valore, QStringLiteral("PT08H30M00,000S"));
    EXPECT_EQ(prima[8].testo, QStringLiteral("PT08H30M00,000S"));
    EXPECT_EQ(prima[9].tipo, QStringLiteral("boolean"));
    // The field was not set for this row, and a true/false column still gets a typed cell with
    // false.
    EXPECT_EQ(prima[9].valore, QStringLiteral("false"));

    const QVector<CellaOds> &seconda = righe[12];
    EXPECT_TRUE(seconda[7].tipo.isEmpty()) << "an empty number carries only its style";
    EXPECT_EQ(seconda[7].stile, QStringLiteral("Items_Amount"));
}

TEST(ConverterToOds, one_column_gets_no_column_list_and_styles_cover_every_table)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    auto *altra = new KDTabDati(&documento, 104);
    altra->SetNome(QStringLiteral("Other"));
    altra->SetNomeXml(QStringLiteral("Other"));
    Vista campi;
    campi.AggiungiColonna(Colonna("Only", kDescrizione, TipoDefCampo::TESTO));
    ListaViste viste;
    viste.SetCampi(campi);
    altra->SetListaViste(viste);
    documento.AggiungiDataUnit(altra);

    P parametri = Parametri(P::FORMATO_ODS, documento);
    parametri.includiFieldList = true;
    ConverterToOds convertitore(parametri);
    // Only the second table, with one column and no rows, is exported. The first is in the
    // document just to show that the styles of its columns are written too.
    const QString contenuto = ContenutoOds(Esporta(convertitore, altra), QStringLiteral("b.ods"));
    EXPECT_TRUE(contenuto.contains(QStringLiteral("style:name=\"Items_Amount\""))) << "not exported";
    EXPECT_TRUE(contenuto.contains(QStringLiteral("style:name=\"TS_Other_Only\"")));
    EXPECT_FALSE(contenuto.contains(QStringLiteral("<table:table-column")));
    // The eleven header rows alone, since the table has no rows.
    EXPECT_EQ(CelleOds(contenuto).size(), 11);
    (void)tabella;
}

TEST(ConverterToOds, no_table_writes_an_empty_content_part)
{
    KorCartella documento;
    ConverterToOds convertitore(Parametri(P::FORMATO_ODS, documento));
    QString testo;
    QTextStream stream(&testo);
    // A null table counts as success and may add only white space, which trimmed() removes before
    // the comparison.
    EXPECT_TRUE(convertitore.AggiungiTabella(stream, nullptr, 0));
    EXPECT_TRUE(convertitore.ScriviFine(stream));
    stream.flush();
    EXPECT_EQ(testo.trimmed(), QString());
}

// ---- Whole output against the files written by the first version ----

QByteArray LeggiFile(const QString &percorso)
{
    QFile file(percorso);
    // A file that cannot be opened reads as empty, which the golden test reports as a failure of
    // its own before it compares.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ScriviFileGolden(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(dati);
}

// Text, date, amount, time and true/false columns over rows with escaped
// characters, a tab, non-Latin text, empty cells and a period, in two
// tables; every option that changes the output turned on.
KDTabDati *CreaTabellaCompleta(KorCartella &documento)
{
    KDTabDati *tabella = CreaTabella(documento, 4, true);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    lista.At(0).CampoDatiSetString(kDescrizione, QStringLiteral("a<b & \"c\" 'd' >"));
    lista.At(0).CampoDatiSetString(kData, QStringLiteral("20240315"));
    lista.At(0).CampoDatiSetString(kOra, QStringLiteral("083005120"));
    lista.At(0).CampoDatiSetString(kVero, QStringLiteral("1"));
    // The bytes are UTF-8 for an accented letter and the euro sign, followed by a tab.
    lista.At(1).CampoDatiSetString(kDescrizione, QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac\tx"));
    lista.At(1).CampoDatiSetString(kData, QStringLiteral("18990501"));
    lista.At(1).CampoDatiSetString(kImporto, QStringLiteral("-1\t234.50"));
    lista.At(2).CampoDatiRemove(kDescrizione);
    lista.At(2).CampoDatiRemove(kImporto);
    // A zero amount, next to the row above whose amount was removed, so the output shows both a
    // zero and an empty cell.
    lista.At(3).CampoDatiSetString(kImporto, QStringLiteral("0.00"));
    tabella->SetProprieta(4, QStringLiteral("20240101"));
    tabella->SetProprieta(5, QStringLiteral("20241231"));
    // The table's name now holds characters that need escaping while its XML name stays "Items",
    // so the two settings of usaNomiXML give different files.
    tabella->SetNome(QStringLiteral("Items & \"co\""));
    // The second table is not exported by the callers, but an OpenDocument content part also
    // carries the column styles of the document's other tables.
    CreaTabella(documento, 1)->SetNomeXml(QStringLiteral("Second_list"));
    return tabella;
}

// Reaches the rows through the stream writer, as they were written before.
class OdsRigheConWriter : public ConverterToOds
{
public:
    using ConverterToOds::ConverterToOds;
    using ConverterToOds::SetRigheConWriter;
};

// Writes only the content part, without the zip package: AggiungiTabella first, then ScriviFine to
// complete it. righeConWriter chooses between the two ways of writing the rows, and the default
// leaves the stream writer off.
QByteArray ContenutoOdsDiretto(KDTabDati *tabella, const P &parametri, bool righeConWriter = false)
{
    OdsRigheConWriter convertitore(parametri);
    convertitore.SetRigheConWriter(righeConWriter);
    QString testo;
    QTextStream stream(&testo);
    EXPECT_TRUE(convertitore.AggiungiTabella(stream, tabella, 0));
    EXPECT_TRUE(convertitore.ScriviFine(stream));
    stream.flush();
    return testo.toUtf8();
}

TEST(ConverterToSpreadsheets, whole_output_matches_the_golden_files)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabellaCompleta(documento);
    const struct
    {
        const char *file;
        int formato;
        bool nomiXml;
    } casi[] = {
        {"foglio_nomixml.xls.golden", P::FORMATO_EXCEL, true},
        {"foglio_nomi.xls.golden", P::FORMATO_EXCEL, false},
        {"contenuto_nomixml.ods.golden", P::FORMATO_ODS, true},
        {"contenuto_nomi.ods.golden", P::FORMATO_ODS, false},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.file);
        P parametri = Parametri(caso.formato, documento);
        parametri.includiFieldList = true;
        parametri.proteggiTabelle = true;
        parametri.creaNomiTabelle = true;
        parametri.creaNomiCelle = true;
        parametri.usaNomiXML = caso.nomiXml;
        QByteArray uscita;
        if (caso.formato == P::FORMATO_EXCEL) {
            ConverterToExcel convertitore(parametri);
            uscita = Esporta(convertitore, tabella);
        } else {
            // The content is produced twice, directly and through the complete package, each time
            // by a converter of its own. Both have to be identical, so the golden file holds just
            // the XML and does not depend on the zip format.
            uscita = ContenutoOdsDiretto(tabella, parametri);
            ConverterToOds convertitore(parametri);
            const QString pacchetto = ContenutoOds(Esporta(convertitore, tabella),
                                                   QStringLiteral("golden.ods"));
            EXPECT_EQ(pacchetto.toUtf8(), uscita) << "the package holds what the stream gets";
        }
        const QString golden = QStringLiteral(KORVEL_CONVERT_TEST_DIR "/") + QLatin1String(caso.file);
        // KORVEL_UPDATE_GOLDEN=1 rewrites the files; only from a version known to be right.
        if (qEnvironmentVariableIsSet("KORVEL_UPDATE_GOLDEN"))
            ScriviFileGolden(golden, uscita);
        // Read after a possible rewrite, so a run that updates the files compares the output with
        // what it has just written.
        const QByteArray atteso = LeggiFile(golden);
        EXPECT_FALSE(atteso.isEmpty());
        // On a difference the output is left next to the temporary files for a diff.
        if (uscita != atteso)
            ADD_FAILURE() << "differs; written to "
                          << ScriviTemp(QLatin1String(caso.file), uscita).toStdString();
    }
}

// The rows put together as text against the rows through the stream
// writer: the same bytes, for plain rows, rows with entities and rows with
// characters the writer treats apart, across several pieces of text.
TEST(ConverterToOds, rows_as_text_match_the_stream_writer)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 600, true);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    const QString testi[] = {
        QStringLiteral("a<b & \"c\" 'd' >"),
        QStringLiteral("tab\there"),
        QStringLiteral("two\nlines\r"),
        QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"),
        QString(QChar(0x01)) + QStringLiteral("control"),
        QString(QChar(0xFFFE)) + QString(QChar(0xFFFD)),
        QString(),
    };
    // The texts repeat every 7 rows, while the other fields change with periods of 2, 3, 4 and 5,
    // so empty and filled fields meet in many combinations over the 600 rows.
    const int n = int(sizeof(testi) / sizeof(testi[0]));
    for (int i = 0; i < lista.Count(); ++i) {
        TipoRiga &riga = lista.At(i);
        // Every third row has the id 0 and the others i + 7, so row 1 gets 8 and row 3 gets 0.
        riga.id = i % 3 == 0 ? 0 : i + 7;
        riga.CampoDatiSetString(kDescrizione, testi[i % n]);
        riga.CampoDatiSetString(
            kData,
            i % 5 == 0 ? QString()
                       : QStringLiteral("202403%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(
            kOra,
            i % 4 == 0 ? QString()
                       : QStringLiteral("0830%1000").arg(i % 60, 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(kVero, i % 2 ? QStringLiteral("1") : QString());
        if (i % 7 == 0)
            riga.CampoDatiRemove(kImporto);
    }
    for (const bool nomiXml : {true, false}) {
        P parametri = Parametri(P::FORMATO_ODS, documento);
        parametri.includiFieldList = true;
        parametri.usaNomiXML = nomiXml;
        // The stream writer gives the reference, and the default way of writing has to match it
        // byte for byte.
        const QByteArray attesa = ContenutoOdsDiretto(tabella, parametri, true);
        // Guards the test itself: with a shorter output the joins between the pieces of text would
        // no longer be exercised.
        EXPECT_GT(attesa.size(), 200000) << "more than one piece of rows";
        EXPECT_EQ(ContenutoOdsDiretto(tabella, parametri), attesa);
    }
}

} // namespace
