/*
 * Checks the XML and delimited text exports, together with the block writing and the small element
 * writers of ConverterToBase that they build on. Most tests take a table from CreaTabella, alter a
 * few cells or parameters, and pass it to Esporta, which collects the table as a block and has the
 * converter write the finished text to a buffer. XML is then read back with QDomDocument, and some
 * of it also goes through an outside checker by way of a temporary file. Delimited text is read
 * back by the program's own reader and by Python, so that quoting is judged by two independent
 * readers.
 */
#include "base/convert/convertertoxml.h"

#include "base/convert/convertertotxt.h"
#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using P = ConvertTo_Parametri;

constexpr int kDescrizione = 10;
constexpr int kData = 11;
constexpr int kImporto = 12;
constexpr int kOra = 13;

// The same text fills three of the four column texts and the last is left empty. Tests can
// therefore use one name, such as "Description", both as the XML element to look for and as the
// title in the text export.
TipoColonna Colonna(const char *nome, int ncd, int tipo)
{
    const QString testo = QLatin1String(nome);
    TipoColonna colonna(ColumnTexts(testo, testo, testo, QString()), ncd, TipoDefCampo(tipo));
    colonna.SetVisible(true);
    return colonna;
}

// A table "Items" with a text, a date, an amount and a time column, one view.
KDTabDati *CreaTabella(KorCartella &documento, int righe)
{
    auto *tabella = new KDTabDati(&documento, 103);
    tabella->SetNome(QStringLiteral("Items"));
    tabella->SetNomeXml(QStringLiteral("Items"));
    Vista campi;
    campi.AggiungiColonna(Colonna("Description", kDescrizione, TipoDefCampo::TESTO));
    campi.AggiungiColonna(Colonna("Date", kData, TipoDefCampo::DATA));
    campi.AggiungiColonna(Colonna("Amount", kImporto, TipoDefCampo::IMPORTO));
    campi.AggiungiColonna(Colonna("Time", kOra, TipoDefCampo::ORA));
    // The columns are set twice: once as the full list of fields and once, copied, as view number
    // 1, which is made the current one. Tests that hide columns work on view 1.
    ListaViste viste;
    viste.SetCampi(campi);
    Vista base = campi;
    base.SetNrVista(1);
    base.SetNomeVista(QStringLiteral("Base"), true);
    viste.AggiungiVista(base);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Row i gets "row i" and the amount "i.50", so row 0 has 0.50. Date and time stay empty, and a
    // test that needs them fills them in.
    for (int i = 0; i < righe; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(kDescrizione, QStringLiteral("row %1").arg(i));
        riga.CampoDatiSetString(kImporto, QStringLiteral("%1.50").arg(i));
        lista.AppendRiga(riga, true);
    }
    // The table is handed to the document here, and no test deletes the pointer it gets back.
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

// Runs the steps of an export in their order: the table is written to a string, the string is
// added as a block, and Converti writes the blocks with whatever surrounds them. A caller that
// wants the outcome of AggiungiTabella passes riuscito; the others look only at the text.
QString Esporta(ConverterToBase &convertitore, KDTabDati *tabella, bool *riuscito = nullptr)
{
    QString blocco;
    QTextStream stream(&blocco);
    const bool esito = convertitore.AggiungiTabella(stream, tabella, 0);
    stream.flush();
    if (riuscito)
        *riuscito = esito;
    // The block is added even when the table was refused, so that a test can look at what a
    // cancelled export leaves behind.
    convertitore.AggiungiBlocco(blocco);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    convertitore.Converti(buffer, tabella ? tabella->GetDocumento() : nullptr);
    return QString::fromUtf8(buffer.data());
}

// The file is closed when the function returns, so its content is complete on disk before another
// program opens the path. A file of the same name is overwritten, which is why tests that run with
// several parameters put the parameter in the name.
QString ScriviTemp(const QString &nome, const QString &testo)
{
    const QString percorso = QDir(TestEnvironment::TempFolder()).filePath(nome);
    QFile file(percorso);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(testo.toUtf8());
    return percorso;
}

QDomElement Radice(const QString &xml)
{
    QDomDocument doc;
    QString errore;
    // EXPECT is used because ASSERT cannot be used in a function that returns a value. After a
    // parse error the message is reported and the comparisons of the caller go on with the element
    // found in the failed document.
    EXPECT_TRUE(doc.setContent(xml, &errore)) << errore.toStdString();
    return doc.documentElement();
}

QStringList IdRighe(const QDomElement &radice)
{
    QStringList id;
    const QDomNodeList righe = radice.elementsByTagName(QStringLiteral("Row"));
    for (int i = 0; i < righe.size(); ++i)
        id << righe.at(i).toElement().attribute(QStringLiteral("ID"));
    return id;
}

TEST(ConverterToXml, values_in_xml_form_escaped_and_the_file_well_formed)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 2);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Ampersand, angle brackets and double quotes have to be escaped, while the apostrophe is
    // expected unchanged. The raw text is checked for this, since a parser would give the same
    // value for either form.
    lista.At(0).CampoDatiSetString(kDescrizione, QStringLiteral("Smith & <Sons> \"ltd\" 'x'"));
    lista.At(0).CampoDatiSetString(kData, QStringLiteral("20240315"));
    lista.At(0).CampoDatiSetString(kOra, QStringLiteral("083005120"));
    lista.At(1).CampoDatiRemove(kImporto);
    // Properties 1 and 10 come out as the attributes Period and Unit of the table element. The
    // quote and the angle bracket in the first would break the attribute if they were written as
    // they are.
    tabella->SetProprieta(1, QStringLiteral("P\"1<"));
    tabella->SetProprieta(10, QStringLiteral("u&1"));

    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    parametri.includiViewList = true;
    ConverterToXml convertitore(parametri);
    const QString xml = Esporta(convertitore, tabella);

    EXPECT_TRUE(xml.endsWith(QStringLiteral("</AC2>"))) << "no line break after the root";
    EXPECT_TRUE(xml.contains(QStringLiteral("Smith &amp; &lt;Sons&gt; &quot;ltd&quot; 'x'")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Period=\"P&quot;1&lt;\"")));
    EXPECT_EQ(korvel::ErroriXml(ScriviTemp(QStringLiteral("valori.xml"), xml)), QString());

    const QDomElement radice = Radice(xml);
    EXPECT_EQ(radice.tagName(), QStringLiteral("AC2"));
    const QDomElement t = radice.firstChildElement(QStringLiteral("Table"));
    EXPECT_EQ(t.attribute(QStringLiteral("Period")), QStringLiteral("P\"1<"));
    EXPECT_EQ(t.attribute(QStringLiteral("Unit")), QStringLiteral("u&1"));
    EXPECT_EQ(radice.elementsByTagName(QStringLiteral("Style")).size() >= 20, true);
    EXPECT_EQ(radice.firstChildElement(QStringLiteral("Styles"))
                  .firstChildElement(QStringLiteral("Style"))
                  .attribute(QStringLiteral("ID")),
              QStringLiteral("Default"));
    EXPECT_FALSE(t.firstChildElement(QStringLiteral("FieldList")).isNull());
    EXPECT_FALSE(t.firstChildElement(QStringLiteral("ViewList")).isNull());
    const QDomElement riga0 =
        t.firstChildElement(QStringLiteral("RowList")).firstChildElement(QStringLiteral("Row"));
    EXPECT_EQ(riga0.firstChildElement(QStringLiteral("Description")).text(),
              QStringLiteral("Smith & <Sons> \"ltd\" 'x'"));
    // Stored digits are turned into the XML forms of date and time: 20240315 becomes 2024-03-15,
    // and 083005120 becomes 08:30:05.120 with the last three digits as milliseconds.
    EXPECT_EQ(riga0.firstChildElement(QStringLiteral("Date")).text(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(riga0.firstChildElement(QStringLiteral("Time")).text(), QStringLiteral("08:30:05.120"));
    EXPECT_EQ(riga0.firstChildElement(QStringLiteral("Amount")).text(), QStringLiteral("0.50"));
    const QDomElement riga1 = riga0.nextSiblingElement(QStringLiteral("Row"));
    // A field without a value has no element at all, whether it was removed, like this amount, or
    // never set, like the date.
    EXPECT_TRUE(riga1.firstChildElement(QStringLiteral("Amount")).isNull()) << "empty field written";
    EXPECT_TRUE(riga1.firstChildElement(QStringLiteral("Date")).isNull());
}

// Characters XML 1.0 has no form for (controls other than tab, line feed and
// carriage return, U+FFFE, unpaired surrogates) are dropped from cells and
// attributes; the file stays well formed and the rest of the text is kept.
TEST(ConverterToXml, characters_xml_forbids_are_dropped)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    // The forbidden characters stand between letters, so a neighbour lost with them would show.
    // 0xD800 is followed by "f" and is therefore unpaired, while 0xD83D and 0xDE00 form a valid
    // pair that has to survive. The expected cell is "abc", tab, "d", line feed, "ef" and that
    // pair.
    QString testo = QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(1) + QChar(0x1b)
                    + QStringLiteral("c\td\ne") + QChar(0xFFFE) + QChar(0xD800)
                    + QStringLiteral("f") + QChar(0xD83D) + QChar(0xDE00);
    tabella->GetRigaList(RigaList::IdListaBase).At(0).CampoDatiSetString(kDescrizione, testo);
    tabella->SetProprieta(1, QStringLiteral("p") + QChar(2) + QStringLiteral("q"));
    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    ConverterToXml convertitore(parametri);
    const QString xml = Esporta(convertitore, tabella);
    EXPECT_EQ(korvel::ErroriXml(ScriviTemp(QStringLiteral("controlli.xml"), xml)), QString());
    const QDomElement t = Radice(xml).firstChildElement(QStringLiteral("Table"));
    EXPECT_EQ(t.attribute(QStringLiteral("Period")), QStringLiteral("pq"));
    EXPECT_EQ(t.firstChildElement(QStringLiteral("RowList"))
                  .firstChildElement(QStringLiteral("Row"))
                  .firstChildElement(QStringLiteral("Description"))
                  .text(),
              QStringLiteral("abc\td\nef") + QChar(0xD83D) + QChar(0xDE00));
}

TEST(ConverterToXml, selection_rows_keep_their_table_ids)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 10);
    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    parametri.soloSelezione = true;
    // The bounds count rows from zero and both are included, whereas the ID attribute counts from
    // one. Rows 5 to 7 therefore carry the IDs 6, 7 and 8 and are not numbered again from 1.
    parametri.primaRiga = 5;
    parametri.ultimaRiga = 7;
    ConverterToXml convertitore(parametri);
    EXPECT_EQ(IdRighe(Radice(Esporta(convertitore, tabella))),
              QStringList({QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}));
}

// The row a row was derived from is written only for a positive index.
TEST(ConverterToXml, base_row_only_when_positive)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 3);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Covers both sides of the limit: -1 and 0 give no BaseRow element, and 4 is written as it is,
    // with no shift by one.
    const int basi[] = {-1, 0, 4};
    for (int i = 0; i < 3; ++i)
        lista.At(i).SetRigaOrigine(basi[i]);
    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    ConverterToXml convertitore(parametri);
    const QDomNodeList righe =
        Radice(Esporta(convertitore, tabella)).elementsByTagName(QStringLiteral("Row"));
    ASSERT_EQ(righe.size(), 3);
    QStringList scritte;
    for (int i = 0; i < righe.size(); ++i) {
        const QDomNodeList base = righe.at(i).toElement().elementsByTagName(QStringLiteral("BaseRow"));
        // A dash stands for a row without the element, so the list keeps one entry per row and
        // shows which row differs.
        scritte << (base.isEmpty() ? QStringLiteral("-") : base.at(0).toElement().text());
    }
    EXPECT_EQ(scritte, QStringList({QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("4")}));
}

// A table larger than one written piece: every row once, in order, with
// its own values.
TEST(ConverterToXml, a_large_table_keeps_every_row_in_order)
{
    constexpr int kRighe = 3000;
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, kRighe);
    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    ConverterToXml convertitore(parametri);
    const QDomNodeList righe =
        Radice(Esporta(convertitore, tabella)).elementsByTagName(QStringLiteral("Row"));
    ASSERT_EQ(righe.size(), kRighe);
    // Samples rows 0, 997, 1994 and 2991 to keep the test short. Row 997 must have ID 998 and the
    // text "row 997"; together with the exact count above, a row lost or doubled between the
    // samples shows up as a shift.
    for (int i = 0; i < kRighe; i += 997) {
        const QDomElement riga = righe.at(i).toElement();
        EXPECT_EQ(riga.attribute(QStringLiteral("ID")), QString::number(i + 1));
        EXPECT_EQ(riga.firstChildElement(QStringLiteral("Description")).text(),
                  QStringLiteral("row %1").arg(i));
    }
}

// A block is written in pieces; a character outside the basic plane on the
// boundary of a piece still comes out whole.
TEST(ConverterToBase, blocks_written_whole_across_pieces)
{
    KorCartella documento;
    P parametri(P::FORMATO_TESTO, &documento);
    ConverterToBase convertitore(parametri);
    // The emoji takes two UTF-16 units, at index 65535 and 65536, so a cut after 65536 units falls
    // between its two halves. Halves encoded separately would not give the character back. The "z"
    // and the second block show that writing goes on correctly after the boundary.
    const QString blocco = QString(65535, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("z");
    convertitore.AggiungiBlocco(blocco);
    convertitore.AggiungiBlocco(QStringLiteral("end"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(convertitore.Converti(buffer, &documento));
    EXPECT_EQ(QString::fromUtf8(buffer.data()), blocco + QStringLiteral("end"));
}

TEST(ConverterToXml, as_data_only_tables_with_their_rows)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    // With this flag the root contains nothing but tables, and a table nothing but its row list:
    // styles, field list and view list are left out.
    parametri.esportaComeDati = true;
    ConverterToXml convertitore(parametri);
    const QDomElement radice = Radice(Esporta(convertitore, tabella));
    QStringList figli;
    for (QDomElement e = radice.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli << e.tagName();
    EXPECT_EQ(figli, QStringList({QStringLiteral("Table")}));
    const QDomElement t = radice.firstChildElement();
    EXPECT_EQ(t.firstChildElement().tagName(), QStringLiteral("RowList"));
    EXPECT_TRUE(t.firstChildElement().nextSiblingElement().isNull());

    // No table at all: the empty root.
    ConverterToXml vuoto(parametri);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(vuoto.Converti(buffer, &documento));
    EXPECT_EQ(buffer.data(), QByteArray("<?xml version=\"1.0\"?>\n<AC2 version=\"1.0\">\n</AC2>"));
}

TEST(ConverterToXml, one_column_gets_neither_field_nor_view_list)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    parametri.soloColonneVisibili = true;
    parametri.includiViewList = true;
    // List and view are changed in local variables and put back from the inside out, the view into
    // the list and then the list into the table. With date, amount and time hidden, Description is
    // the only column left to export.
    ListaViste viste = tabella->GetListaViste();
    Vista vista = viste.GetVista(1);
    for (const int ncd : {kData, kImporto, kOra})
        vista.SetColonnaVisibile(ncd, false);
    viste.SetVista(vista);
    tabella->SetListaViste(viste);
    ConverterToXml convertitore(parametri);
    const QDomElement t = Radice(Esporta(convertitore, tabella)).firstChildElement(QStringLiteral("Table"));
    // The view list is missing although includiViewList asks for it: with one exported column that
    // rule wins over the parameter.
    EXPECT_TRUE(t.firstChildElement(QStringLiteral("FieldList")).isNull());
    EXPECT_TRUE(t.firstChildElement(QStringLiteral("ViewList")).isNull());
}

TEST(ConverterToXml, field_one_comes_back_and_the_document_stays_unmodified)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 3);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Field 1 is not among the columns of the table. Row 0 gets a value there and the other rows
    // none, so the checks after the export cover both a value that must be kept and a field that
    // must not appear.
    lista.At(0).CampoDatiSetString(1, QStringLiteral("kept"));
    tabella->SetNcdChiave1(kDescrizione);
    // The flags are cleared after the whole setup, so a flag found set at the end can only come
    // from the export.
    tabella->SetModificato(false);
    documento.SetModificata(false);

    P parametri(P::FORMATO_XML, &documento);
    parametri.Inizializza();
    ConverterToXml convertitore(parametri);
    Esporta(convertitore, tabella);
    EXPECT_EQ(lista.At(0).CampoDatiGetString(1), QStringLiteral("kept"));
    EXPECT_FALSE(lista.At(1).campiDati.HasValore(1));
    EXPECT_FALSE(lista.At(2).campiDati.HasValore(1));
    EXPECT_FALSE(tabella->IsModificato());
    EXPECT_FALSE(documento.IsModificata());
}

TEST(ConverterToXml, a_cancelled_table_is_closed_and_refused)
{
    // The tool lives on the stack and is registered globally for this test only. The inner block
    // ends the guard, the converter and the document while the tool is still registered; it is
    // unregistered afterwards, so that no pointer to a dead object is left for later tests.
    WaitTool tool;
    WaitTool::SetInstance(&tool);
    {
        KorCartella documento;
        KDTabDati *tabella = CreaTabella(documento, 5);
        P parametri(P::FORMATO_XML, &documento);
        parametri.Inizializza();
        ConverterToXml convertitore(parametri);
        WaitToolGuard esterno(QStringLiteral("export"), 2);
        // Cancelled after the outer guard is open and before the export starts, so the table is
        // already cancelled when the converter begins with it.
        tool.Cancel();
        // Starts as true, so the false expected below has to come from the converter.
        bool riuscito = true;
        const QString xml = Esporta(convertitore, tabella, &riuscito);
        EXPECT_FALSE(riuscito);
        // The refused table must still close its elements, because its text goes into the output
        // like any other.
        EXPECT_EQ(korvel::ErroriXml(ScriviTemp(QStringLiteral("annullato.xml"), xml)), QString());
    }
    WaitTool::SetInstance(nullptr);
}

// One path and the reference expected for it. The name labels the case in the test output, and the
// expected text includes the double quotes that UrlFile puts around its result.
struct UrlCase
{
    const char *nome;
    const char *file;
    const char *atteso;
};

class UrlFileCasi : public ::testing::TestWithParam<UrlCase>
{};

TEST_P(UrlFileCasi, quoted_reference)
{
    EXPECT_EQ(ConverterToBase::UrlFile(QString::fromUtf8(GetParam().file)),
              QString::fromUtf8(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    UrlFileCasi,
    ::testing::Values(UrlCase{"drive", "C:\\css\\a.xsl", "\"file:///C:/css/a.xsl\""},
                      UrlCase{"relative", "css\\a.xsl", "\"css/a.xsl\""},
                      UrlCase{"url", "http://x.org\\a.xsl", "\"http://x.org/a.xsl\""}),
    korvel::NomiCasi(&UrlCase::nome));

TEST(ConverterToBase, element_writers_leave_out_what_is_empty)
{
    QString testo;
    QTextStream stream(&testo);
    // The last argument asks for the element even when the value is empty. A is empty and not
    // asked for, so nothing is written; an element without a name is left out even when asked for;
    // B becomes <B/>. For numbers, zero counts as empty: D is left out and E is written as 0.
    ConverterToBase::ScriviElemento(stream, QStringLiteral("A"), QString(), false);
    ConverterToBase::ScriviElemento(stream, QString(), QStringLiteral("x"), true);
    ConverterToBase::ScriviElemento(stream, QStringLiteral("B"), QString(), true);
    ConverterToBase::ScriviElemento(stream, QStringLiteral("C"), QStringLiteral("a<b"), false);
    ConverterToBase::ScriviElementoNumero(stream, QStringLiteral("D"), 0, false);
    ConverterToBase::ScriviElementoNumero(stream, QStringLiteral("E"), 0, true);
    stream.flush();
    EXPECT_EQ(testo, QStringLiteral("<B/>\n<C>a&lt;b</C>\n<E>0</E>\n"));
}

// Text export: the value with a comma is quoted only where the comma separates.
TEST(ConverterToTxt, a_comma_is_quoted_only_in_the_comma_format)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 1);
    tabella->GetRigaList(RigaList::IdListaBase)
        .At(0)
        .CampoDatiSetString(kDescrizione, QStringLiteral("a,b"));
    P parametri(P::FORMATO_TESTO, &documento);
    parametri.Inizializza();
    parametri.conTitoliColonne = false;
    ConverterToTxt testo(parametri, DefStrutDatiExport::FORMATO_TESTO);
    ConverterToTxt ascii(parametri, DefStrutDatiExport::FORMATO_ASCII);
    // Date and time are empty but keep their separators, so a row always has four fields. The row
    // ends in CR LF, and a single line feed closes the table.
    EXPECT_EQ(Esporta(testo, tabella), QStringLiteral("a,b\t\t0.50\t\r\n\n"));
    EXPECT_EQ(Esporta(ascii, tabella), QStringLiteral("\"a,b\",,0.50,\r\n\n"));

    KorCartella senzaRighe;
    // Without the data-only flag the name of the table comes first, on a line ended by a line feed
    // alone, followed by the column titles. A table with no rows still gets both lines.
    parametri.esportaComeDati = false;
    parametri.conTitoliColonne = true;
    ConverterToTxt intestazione(parametri, DefStrutDatiExport::FORMATO_TESTO);
    EXPECT_EQ(Esporta(intestazione, CreaTabella(senzaRighe, 0)),
              QStringLiteral("Items\nDescription\tDate\tAmount\tTime\r\n\n"));
}

// The parameter is the export format, which decides the separator used for writing and for both
// ways of reading.
class TestoDelimitato : public ::testing::TestWithParam<int>
{};

// Cells with separators, quotes, line breaks and blanks come back from the file, by Python's csv
// reader as they were, by the program's reader with each line break as a blank and the blanks
// around a value dropped, as it reads every value.
TEST_P(TestoDelimitato, cells_come_back_from_the_file)
{
    const int formato = GetParam();
    // Each cell aims at a rule of quoting: the separators of several formats, quotes at the start,
    // in the middle and alone, apostrophes that must not be taken for quotes, outer blanks, and
    // both kinds of line break.
    const QStringList celle = {QStringLiteral("plain"),
                               QStringLiteral("tab\there"),
                               QStringLiteral("comma, and; semicolon"),
                               QStringLiteral("say \"hi\""),
                               QStringLiteral("Credit note \"toner\""),
                               QStringLiteral("\"quoted\" start; and 'single' ones"),
                               QStringLiteral("it's 'single'"),
                               QStringLiteral("\""),
                               QStringLiteral("  blanks around  "),
                               QStringLiteral("two\r\nlines"),
                               QStringLiteral("lf\nonly")};
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, celle.size());
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < celle.size(); ++i) {
        lista.At(i).CampoDatiSetString(kDescrizione, celle.at(i));
        lista.At(i).CampoDatiSetString(kData, QStringLiteral("20240101"));
    }
    P parametri(P::FORMATO_TESTO, &documento);
    parametri.Inizializza();
    ConverterToTxt convertitore(parametri, formato);
    const QString percorso =
        ScriviTemp(QStringLiteral("celle%1.txt").arg(formato), Esporta(convertitore, tabella));

    DefStrutDatiExport struttura;
    struttura.nomeFile = percorso;
    // The reader is told the separator that belongs to the format; a different one would split the
    // records in the wrong places.
    struttura.separatore = SeparatoreTesto(formato);
    ListaContCampo record;
    ASSERT_TRUE(LeggiTestoDelimitato(struttura, record));
    ContCampo mappa;
    // The heading record gives the map from positions in the file to fields of the table, so it
    // has to be read before the records can be turned into rows. The rows go into a list of their
    // own, and the table stays as it was exported.
    LeggiIntestazione(tabella, record, mappa);
    RigaList righe;
    RecordInRighe(record, mappa, righe);
    // The blank line after the table gives one empty row at the end.
    ASSERT_EQ(righe.Count(), celle.size() + 1);
    EXPECT_TRUE(righe.At(celle.size()).campiDati.IsEmpty());
    for (int i = 0; i < celle.size(); ++i) {
        QString attesa = celle.at(i);
        // CR LF is replaced before the single line feed, so that "two\r\nlines" gives one blank,
        // "two lines". In the other order the carriage return would stay behind.
        attesa.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_EQ(righe.At(i).CampoDatiGetString(kDescrizione), attesa.trimmed());
        if (formato == DefStrutDatiExport::FORMATO_TESTO) {
            EXPECT_EQ(righe.At(i).CampoDatiGetString(kImporto), QStringLiteral("%1.50").arg(i));
        }
    }

    // With newline='' Python leaves line breaks alone, so CR LF inside a quoted cell comes back as
    // CR LF. Empty records, such as the blank line after the table, are dropped, and rows[1:]
    // skips the headings. The first column is printed as JSON so that quotes and line breaks get
    // through standard output intact.
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    rows = list(csv.reader(f, delimiter=sys.argv[2]))\n"
        "rows = [r for r in rows if r]\n"
        "print(json.dumps([r[0] for r in rows[1:]]))\n");
    const QString uscita = korvel::Python(script, {percorso, QString(SeparatoreTesto(formato))});
    QStringList python;
    for (const QJsonValue &v : QJsonDocument::fromJson(uscita.toUtf8()).array())
        python << v.toString();
    // Compared with the original cells without any adjustment: blanks and line breaks that the
    // program's own reader changes must be present in the file.
    EXPECT_EQ(python, celle) << uscita.toStdString();
}

// Runs the same cells through the three formats, each with its own temporary file, since the
// format is part of the file name.
INSTANTIATE_TEST_SUITE_P(Formati,
                         TestoDelimitato,
                         ::testing::Values(DefStrutDatiExport::FORMATO_TESTO,
                                           DefStrutDatiExport::FORMATO_ASCII,
                                           DefStrutDatiExport::FORMATO_CSV));

} // namespace
