/*
 * Checks the HTML that ConverterToHtml writes, from its small static helpers up to whole pages.
 * Most tests build an in-memory table, change a few export parameters, run a new converter and
 * search the page for exact fragments that must or must not occur. Some pages also go through
 * external programs: xmllint judges them against the XHTML 1.0 Strict DTD, and a Python parser
 * reads the cells back. Where a test drives the converter itself, the order is to add tables and
 * group headings, hand over the text block, then call Converti. The last test compares that path
 * with direct streaming.
 */
#include "base/convert/convertertohtml.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/base/convert/tabellaprovaexport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace tabellaprova;
using P = ConvertTo_Parametri;

// A local copy of the DTD that xmllint validates against. The validating tests need it at exactly
// this path, and xmllint on the machine.
const char *const kDtdStrict =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd";

// Gives a test its own initialised parameter object, so it sets just the options it is about and
// changes to them do not reach other tests.
P Parametri()
{
    P p(P::FORMATO_HTML, nullptr);
    p.Inizializza();
    return p;
}

// Builds a new converter on each call. A converter gathers index entries and groups as it goes, so
// reusing one would carry entries from one page into the next. The output is decoded as UTF-8 so
// that tests can search it as text.
QString Pagina(const P &p, std::initializer_list<KDTabDati *> tabelle)
{
    ConverterToHtml convertitore(p);
    return QString::fromUtf8(Scrivi(convertitore, tabelle));
}

// An unreadable file gives an empty array instead of an error. For the style sheet the comparison
// then fails, because the text held against it starts with "<style" and so cannot be empty.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// xmllint's verdict on a page against the XHTML 1.0 Strict DTD: empty when valid.
QString ErroriXhtml(const QString &pagina)
{
    // The directory and the page in it are removed when this object goes out of scope, so it has
    // to outlive the xmllint run below.
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("page.html"));
    QFile uscita(file);
    // A failure to write also returns text, so callers that expect an empty result fail instead of
    // taking an unchecked page for a valid one.
    if (!uscita.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + file;
    uscita.write(pagina.toUtf8());
    // QFile buffers its writes. Without closing first, xmllint could read a page that is cut
    // short.
    uscita.close();
    const korvel::EsitoProcesso controllo = korvel::Esegui(
        QStringLiteral("xmllint"),
        {QStringLiteral("--noout"), QStringLiteral("--dtdvalid"), QLatin1String(kDtdStrict), file});
    // The exit code decides, not the error text. Since the code is put in front, a failed run
    // gives a non-empty result even if xmllint printed nothing.
    return controllo.codice == 0 ? QString()
                                 : QString::number(controllo.codice) + QLatin1Char(' ')
                                       + controllo.errori;
}

TEST(ConverterToHtml, style_classes_of_a_style_code)
{
    // The low part of a code is a size and the bits 1024 and 2048 add bold and italic, so 3072
    // gives both. Size 120 or 140 yields its class alone, 80 and 100 keep SDefault beside it, and
    // 110 has no class and falls back to SDefault. Without a size class the result starts with a
    // space, which the expected strings keep.
    const struct
    {
        int codice;
        const char *classi;
    } casi[] = {
        {0, " SDefault"},
        {1024, " SDefault SBold"},
        {3072, " SDefault SBold SItalic"},
        {120, "Style120"},
        {140 | 2048, "Style140 SItalic"},
        {80, "Style80 SDefault"},
        {100 | 1024, "Style100 SDefault SBold"},
        {110, " SDefault"},
        {120 + (3 << 16), " SDefault"}, // a mark id in the key is no size
    };
    for (const auto &c : casi)
        EXPECT_EQ(ConverterToHtml::ClassiStile(c.codice), QLatin1String(c.classi)) << c.codice;
}

TEST(ConverterToHtml, language_attribute_is_two_lower_case_letters)
{
    // A three-letter code is cut to two letters and lowered, so "ENG" becomes "en". A code already
    // in that form passes unchanged, and an empty one stays empty.
    EXPECT_EQ(ConverterToHtml::CodiceLingua(QStringLiteral("ENG")), QStringLiteral("en"));
    EXPECT_EQ(ConverterToHtml::CodiceLingua(QStringLiteral("de")), QStringLiteral("de"));
    EXPECT_EQ(ConverterToHtml::CodiceLingua(QString()), QString());
}

TEST(ConverterToHtml, predefined_style_sheet_and_page_end_match_the_golden_files)
{
    ConverterToHtml convertitore(Parametri());
    QString testo;
    QTextStream stream(&testo);
    // Only the page start is written here, with no table and a null second argument. The golden
    // file covers just the style element, so the rest of the start can change without touching it.
    ASSERT_TRUE(convertitore.ScriviInizio(stream, nullptr));
    stream.flush();
    const int inizio = testo.indexOf(QLatin1String("<style"));
    const QLatin1String chiusura("</style>\n");
    const int fine = testo.indexOf(chiusura);
    // Both positions must be proven before the slice below: indexOf gives -1 for text not found,
    // and mid would then cut a different range.
    ASSERT_GE(inizio, 0);
    ASSERT_GT(fine, inizio);
    // The slice includes the closing tag and its newline, hence the added size of chiusura.
    // KORVEL_CONVERT_TEST_DIR must expand to a string literal, as it is joined to the file name at
    // compile time.
    EXPECT_EQ(testo.mid(inizio, fine + chiusura.size() - inizio).toUtf8(),
              Leggi(QStringLiteral(KORVEL_CONVERT_TEST_DIR "/stileinterno.golden")));

    QString coda;
    QTextStream streamCoda(&coda);
    ASSERT_TRUE(convertitore.ScriviFine(streamCoda));
    streamCoda.flush();
    EXPECT_EQ(coda.toUtf8(), Leggi(QStringLiteral(KORVEL_CONVERT_TEST_DIR "/finepagina.golden")));
}

TEST(ConverterToHtml, without_headings_the_title_is_empty_and_no_table_has_a_caption)
{
    KorCartella documento;
    KDTabDati *tabella = Tabella(documento, ColonneBase(), {Riga({{kTesto, "a"}})});
    const QString pagina = Pagina(Parametri(), {tabella});
    // Title and h1 are still written when there is no heading; they are merely empty.
    EXPECT_TRUE(pagina.contains(QLatin1String("<title></title>\n")));
    EXPECT_TRUE(pagina.contains(QLatin1String("<h1>\n</h1>\n")));
    // The page embeds its style sheet, where a class name could also stand as a selector.
    // Including the closing quote and bracket in the search limits it to use in an attribute.
    EXPECT_FALSE(pagina.contains(QLatin1String("STable_caption\">")));
    EXPECT_FALSE(pagina.contains(QLatin1String("h_tableheader")));
    EXPECT_TRUE(pagina.contains(QLatin1String("<style type=\"text/css\">")));
}

TEST(ConverterToHtml, as_data_the_page_keeps_only_tables_columns_and_header_rows)
{
    KorCartella documento;
    KDTabDati *tabella = Tabella(documento, ColonneBase(), {Riga({{kTesto, "a"}})});
    P p = Parametri();
    p.esportaComeDati = true;
    // Index and heading are requested on purpose: exporting as data must override both. The index
    // disappears, and of the heading only the page title remains.
    p.conIndice = true;
    p.csIntestazione1 = QStringLiteral("Heading");
    const QString pagina = Pagina(p, {tabella});
    for (const char *atteso : {"<!DOCTYPE html PUBLIC", "<meta content=\"text/html; charset=UTF-8\"",
                               "<title>Heading</title>", "<div id=\"mainContent\">",
                               "<colgroup>", "<thead>", "<tbody>"})
        EXPECT_TRUE(pagina.contains(QLatin1String(atteso))) << atteso;
    for (const char *assente : {"<style", "id=\"header\"", "<h2>", "class=\"top\"", "STable_caption"})
        EXPECT_FALSE(pagina.contains(QLatin1String(assente))) << assente;
}

TEST(ConverterToHtml, headings_titles_table_names_and_extra_headers_are_escaped)
{
    KorCartella documento;
    QVector<TipoColonna> colonne = ColonneBase();
    // The text of attribute 101 is appended to the column title, so the header cell reads
    // "Description" followed by the escaped markup.
    colonne[0].SetAttributo(101, QStringLiteral("<i>x</i>"));
    KDTabDati *tabella = Tabella(documento, colonne, {Riga({{kTesto, "R&D <ok>"}})});
    tabella->SetIntestazione(QStringLiteral("Cash & \"Bank\""));
    P p = Parametri();
    p.csIntestazione1 = QStringLiteral("A & B");
    p.conIndice = true;
    const QString pagina = Pagina(p, {tabella});
    EXPECT_TRUE(pagina.contains(QLatin1String("<title>A &amp; B</title>")));
    EXPECT_TRUE(pagina.contains(QLatin1String("<span class=\"heading1\">A &amp; B</span>")));
    // Quotes are escaped inside the summary attribute but stay plain in the link text of the
    // index. The summary joins the page heading and the table heading with a space.
    EXPECT_TRUE(pagina.contains(
        QLatin1String("summary=\"A &amp; B Cash &amp; &quot;Bank&quot;\"")));
    EXPECT_TRUE(pagina.contains(QLatin1String("<a href=\"#Ledger\">Cash &amp; \"Bank\"</a>")));
    EXPECT_TRUE(pagina.contains(QLatin1String(">Description&lt;i&gt;x&lt;/i&gt;</th>")));
    EXPECT_TRUE(pagina.contains(QLatin1String(">R&amp;D &lt;ok&gt;</div></td>")));

    // csTitolo takes precedence over csIntestazione1 for the title element, and is escaped the
    // same way.
    p.csTitolo = QStringLiteral("<script>x</script>");
    EXPECT_TRUE(
        Pagina(p, {tabella}).contains(QLatin1String("<title>&lt;script&gt;x&lt;/script&gt;</title>")));
}

TEST(ConverterToHtml, cells_by_type_sign_style_and_emptiness)
{
    KorCartella documento;
    QVector<TipoColonna> colonne = ColonneBase();
    // Styles are set per column here, while the rows have none, so the classes expected below come
    // from the columns: 1024 is bold, 3072 bold and italic, 120 a size class.
    colonne[0].SetStileNr(1024);
    colonne[1].SetStileNr(3072);
    colonne[1].SetAllineamento(TipoColonna::DESTRA);
    colonne[2].SetStileNr(120);
    colonne[3].SetStileNr(120);
    colonne[3].SetWordWrap(true);
    KDTabDati *tabella = Tabella(documento,
                                 colonne,
                                 {Riga({{kTesto, "-abc"}, {kImporto, "-5.00"}, {kData, "20240131"}, {kVeroFalso, "1"}}),
                                  Riga({{kImporto, "7"}})});
    const QString pagina = Pagina(Parametri(), {tabella});
    // SMinus depends on the type and not just on a leading minus: "-5.00" in the amount column
    // gets it, "-abc" in the text column does not. The second row fills only the amount, so its
    // other cells hold a non-breaking space and carry the column class on the td, without a div.
    // The date entry stops before the cell text, which leaves the date format open.
    const char *const attesi[] = {
        "<td> <div class=\"Description   SDefault SBold STText SALeft SNoWrap\">-abc</div></td>\n",
        "<td> <div class=\"Amount   SDefault SBold SItalic STAmount SARight SMinus\">-5.00</div></td>\n",
        "<td> <div class=\"Date  Style120 STDate SARight\">",
        "<td class=\"Description\">&nbsp;</td>\n",
        "<td class=\"Paid\">&nbsp;</td>\n",
        "<td> <div class=\"Amount   SDefault SBold SItalic STAmount SARight\">7</div></td>\n",
        "<td> <div class=\"Paid  Style120 STBool SARight\">Yes</div></td>\n",
    };
    for (const char *atteso : attesi)
        EXPECT_TRUE(pagina.contains(QLatin1String(atteso))) << atteso << "\n" << pagina.toStdString();
}

TEST(ConverterToHtml, column_widths_in_percent_and_zero_when_no_column_has_a_width)
{
    KorCartella documento;
    KDTabDati *larghe = Tabella(documento,
                                {Colonna("A", kTesto, TipoDefCampo::TESTO, 100),
                                 Colonna("B", kImporto, TipoDefCampo::IMPORTO, 200)},
                                {Riga({{kTesto, "x"}})});
    const QString pagina = Pagina(Parametri(), {larghe});
    // Shares are whole percentages, rounded down: 100 of 300 gives 33 and 200 of 300 gives 66, so
    // they need not add up to 100.
    EXPECT_TRUE(pagina.contains(QLatin1String("<col class=\"A SNoWrap\" width=\"33%\"/>")))
        << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QLatin1String("<col class=\"B SNoWrap\" width=\"66%\"/>")));

    KorCartella altro;
    QVector<TipoColonna> zero = {Colonna("A", kTesto, TipoDefCampo::TESTO),
                                 Colonna("B", kImporto, TipoDefCampo::IMPORTO)};
    // With a total width of zero there is nothing to divide by, and both columns must come out as
    // 0%.
    for (TipoColonna &colonna : zero)
        colonna.SetLarghezza(0);
    const QString vuote = Pagina(Parametri(), {Tabella(altro, zero, {Riga({{kTesto, "x"}})})});
    EXPECT_EQ(vuote.count(QLatin1String("width=\"0%\"")), 2) << vuote.toStdString();
}

// A page with headings, index, captions and page breaks, read as XHTML 1.0
// Strict by xmllint and cell by cell by Python's HTML parser.
TEST(ConverterToHtml, page_breaks_make_valid_xhtml_parts_with_ids_of_their_own)
{
    KorCartella documento;
    // A page break can come from the row's own flag, as here, or from a SECTION_HEADER row when
    // conSaltoPagina is set.
    TipoRiga interruzione = Riga({{kTesto, "after break"}, {kImporto, "1"}});
    interruzione.interruzionePagina = true;
    KDTabDati *tabella = Tabella(documento,
                                 ColonneBase(),
                                 {Riga({{kSistema, "SECTION_HEADER"}, {kTesto, "one"}}),
                                  Riga({{kTesto, "a & b"}, {kImporto, "-5.5"}}, 1024),
                                  Riga({{kSistema, "SECTION_HEADER"}, {kTesto, "two"}}),
                                  Riga({{kSistema, "SECTION_HEADER"}, {kTesto, "three"}}, 120),
                                  interruzione});
    tabella->SetIntestazione(QStringLiteral("Ledger & co"));
    P p = Parametri();
    p.csIntestazione1 = QStringLiteral("Books 2024");
    p.csIntestazione2 = QStringLiteral("  two blanks");
    p.conIndice = true;
    p.conSaltoPagina = true;
    const QString pagina = Pagina(p, {tabella});
    // The first section header opens the table and causes no break. The headers "two" and "three"
    // and the flagged row each cause one, which makes three rules and four table parts. The first
    // part keeps the plain id and the later ones get _1 to _3, because an id may occur only once
    // in a page.
    EXPECT_EQ(pagina.count(QLatin1String("<hr/>")), 3);
    EXPECT_EQ(pagina.count(QLatin1String("<tbody>")), 4);
    EXPECT_EQ(pagina.count(QLatin1String("</tbody>")), 4);
    for (const char *id : {"id=\"Ledger\"", "id=\"Ledger_1\"", "id=\"Ledger_2\"", "id=\"Ledger_3\""})
        EXPECT_TRUE(pagina.contains(QLatin1String(id))) << id;

    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("page.html"));
    {
        // The inner scope destroys the QFile, which flushes and closes it before the two external
        // programs read the page.
        QFile uscita(file);
        ASSERT_TRUE(uscita.open(QIODevice::WriteOnly));
        uscita.write(pagina.toUtf8());
    }
    const korvel::EsitoProcesso controllo = korvel::Esegui(
        QStringLiteral("xmllint"),
        {QStringLiteral("--noout"), QStringLiteral("--dtdvalid"), QLatin1String(kDtdStrict), file});
    EXPECT_EQ(controllo.codice, 0) << controllo.errori.toStdString();

    // The parser turns character references into text, so an empty cell arrives as a non-breaking
    // space and is reduced to an empty string. Text is appended piece by piece because handle_data
    // may be called several times for one cell. The doubled backslashes let the escape reach
    // Python instead of being resolved in C++.
    const QString celle = korvel::Python(QStringLiteral(
        "import json, sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(convert_charrefs=True)\n"
        "        self.cells = []\n"
        "        self.inside = False\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        if tag == 'td':\n"
        "            self.inside = True\n"
        "            self.cells.append('')\n"
        "    def handle_endtag(self, tag):\n"
        "        if tag == 'td':\n"
        "            self.inside = False\n"
        "    def handle_data(self, data):\n"
        "        if self.inside:\n"
        "            self.cells[-1] += data\n"
        "p = P()\n"
        "p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
        "print(json.dumps([c.strip().replace('\\xa0', '') for c in p.cells]))\n"),
        {file});
    const QJsonArray lette = QJsonDocument::fromJson(celle.toUtf8()).array();
    // Five rows of four columns give 20 cells, numbered row by row: index 5 is row 1, column 1,
    // and index 16 is row 4, column 0. The size must hold before cells are read by index.
    ASSERT_EQ(lette.size(), 5 * 4) << celle.toStdString();
    EXPECT_EQ(lette.at(0).toString(), QStringLiteral("one"));
    EXPECT_EQ(lette.at(4).toString(), QStringLiteral("a & b"));
    EXPECT_EQ(lette.at(5).toString(), QStringLiteral("-5.5"));
    EXPECT_EQ(lette.at(16).toString(), QStringLiteral("after break"));
}

TEST(ConverterToHtml, index_lists_the_added_tables_in_order_with_group_headings)
{
    KorCartella documento;
    KDTabDati *prima = Tabella(documento, ColonneBase(), {Riga({{kTesto, "a"}})});
    KDTabDati *seconda = Tabella(documento, ColonneBase(), {Riga({{kTesto, "b"}})});
    seconda->SetNomeXml(QStringLiteral("Second"));
    seconda->SetNome(QStringLiteral("Second table"));
    // Properties 10 and 1 both enter the element id, in that order: "Second", "CHF" and "2024"
    // give Second_CHF_2024. They keep apart tables that share an XML name.
    seconda->SetProprieta(1, QStringLiteral("2024"));
    seconda->SetProprieta(10, QStringLiteral("CHF"));
    P p = Parametri();
    p.conIndice = true;
    ConverterToHtml convertitore(p);
    QString blocco;
    QTextStream stream(&blocco);
    convertitore.AggiungiTabella(stream, prima, 0);
    // The group starts between the two tables, so it closes the list opened for the first and
    // begins another for the second.
    convertitore.IniziaGruppo(QStringLiteral("Group"));
    convertitore.AggiungiTabella(stream, seconda, 0);
    // A null table counts as success and leaves no entry in the index expected below.
    EXPECT_TRUE(convertitore.AggiungiTabella(stream, nullptr, 0));
    stream.flush();
    convertitore.AggiungiBlocco(blocco);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    convertitore.Converti(buffer, &documento);
    const QString pagina = QString::fromUtf8(buffer.data());
    EXPECT_TRUE(pagina.contains(QLatin1String(
        "<h2>Index</h2><ul><li><a href=\"#Ledger\">Ledger</a></li>\n"
        "</ul><h2>Group</h2><ul>\n"
        "<li><a href=\"#Second_CHF_2024\">Second table</a></li>\n"
        "</ul>\n")))
        << pagina.toStdString();
    // The link back to the top comes before the second table's div, whose id has to equal the
    // target used in the index.
    EXPECT_TRUE(pagina.contains(QLatin1String("<div class=\"top\"><a href=\"#gototop\">^</a></div>"
                                              "<div id=\"Second_CHF_2024\">\n\n\n")));
}

TEST(ConverterToHtml, external_style_sheet_linked_closed_or_reported_missing)
{
    KorCartella documento;
    KDTabDati *tabella = Tabella(documento, ColonneBase(), {Riga({{kTesto, "a"}})});
    P p = Parametri();
    p.useInternalStyleSheet = false;
    p.csFileNameStyleSheet = QStringLiteral("C:\\styles\\my.css");
    EXPECT_TRUE(Pagina(p, {tabella}).contains(QLatin1String(
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"file:///C:/styles/my.css\"/>\n")));

    MsgMgr messaggi;
    // An empty function replaces the beep, as the message expected below is produced on purpose.
    messaggi.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&messaggi);
    p.embedStyleSheet = true;
    // Embedding a style sheet that cannot be read must not stop the export: the page is written
    // without a style element, and the message names the file.
    p.csFileNameStyleSheet = QDir::temp().filePath(QStringLiteral("no-such-style.css"));
    const QString pagina = Pagina(p, {tabella});
    // ToolMgr holds a pointer to a local object, so it is reset before messaggi is destroyed;
    // later tests would otherwise reach a dead object.
    ToolMgr::SetMsgMgr(nullptr);
    EXPECT_FALSE(pagina.contains(QLatin1String("<style")));
    EXPECT_TRUE(pagina.contains(QLatin1String("</table>")));
    EXPECT_TRUE(messaggi.GetTestoMessaggi().contains(p.csFileNameStyleSheet))
        << messaggi.GetTestoMessaggi().toStdString();
}

} // namespace

namespace {

TEST(ConverterToHtml, element_ids_are_xml_names_and_valid_ones_stay_as_they_are)
{
    // An XML name cannot be empty or start with a digit, so those cases get the prefix "T_", while
    // a leading underscore or a letter such as Ü is allowed. The literal with Ü is split in two
    // because a hex escape takes in every hex digit that follows, and the "b" would become part of
    // it.
    const struct
    {
        const char *id;
        const char *atteso;
    } casi[] = {
        {"Ledger", "Ledger"},
        {"Second_CHF_2024", "Second_CHF_2024"},
        {"_x", "_x"},
        {"\xc3\x9c" "bersicht_1", "\xc3\x9c" "bersicht_1"},
        {"2024", "T_2024"},
        {"1000_CHF", "T_1000_CHF"},
        {"", "T_"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ConverterToHtml::IdXhtml(QString::fromUtf8(c.id)), QString::fromUtf8(c.atteso))
            << c.id;
}

// Pages that once broke XHTML: each is valid and shows what it should.
TEST(ConverterToHtml, pages_without_index_entries_rows_or_a_named_id_are_valid_xhtml)
{
    // Each case builds its page in a function that runs only in the loop below. Table documents
    // are local to those functions, and the returned string no longer depends on them.
    const struct
    {
        const char *caso;
        std::function<QString()> pagina;
        std::vector<const char *> presenti;
        std::vector<const char *> assenti;
    } casi[] = {
        {"index without tables",
         [] {
             P p = Parametri();
             p.conIndice = true;
             // XHTML Strict does not allow a list without items, so an index without entries must
             // consist of its heading alone.
             return Pagina(p, {});
         },
         {"<h2>Index</h2>\n"},
         {"<ul>"}},
        {"index of group headings only",
         [] {
             P p = Parametri();
             p.conIndice = true;
             ConverterToHtml convertitore(p);
             convertitore.IniziaGruppo(QStringLiteral("First"));
             convertitore.IniziaGruppo(QStringLiteral("Second"));
             return QString::fromUtf8(Scrivi(convertitore, {}));
         },
         {"<h2>Index</h2><h2>First</h2><h2>Second</h2>\n"},
         {"<ul>"}},
        {"group heading before the first table, empty group at the end",
         [] {
             KorCartella documento;
             KDTabDati *tabella = Tabella(documento, ColonneBase(), {Riga({{kTesto, "a"}})});
             P p = Parametri();
             p.conIndice = true;
             ConverterToHtml convertitore(p);
             // Here the group comes before any table, so no list may be opened ahead of it. The
             // group added after the last table has no entries and must leave just its heading.
             convertitore.IniziaGruppo(QStringLiteral("Group"));
             QString blocco;
             QTextStream stream(&blocco);
             convertitore.AggiungiTabella(stream, tabella, 0);
             stream.flush();
             convertitore.AggiungiBlocco(blocco);
             convertitore.IniziaGruppo(QStringLiteral("Empty"));
             QBuffer buffer;
             buffer.open(QIODevice::WriteOnly);
             convertitore.Converti(buffer, &documento);
             return QString::fromUtf8(buffer.data());
         },
         {"<h2>Index</h2><h2>Group</h2><ul>\n<li><a href=\"#Ledger\">Ledger</a></li>\n</ul><h2>Empty</h2>\n"},
         {"<ul></ul>"}},
        {"table without rows",
         [] {
             KorCartella documento;
             // A tbody needs at least one row in XHTML Strict. A filler row with one empty cell
             // across the four columns keeps the table valid.
             return Pagina(Parametri(), {Tabella(documento, ColonneBase(), {})});
         },
         {"<th scope=\"col\" class=\"Description\">", "<tbody>\n<tr><td colspan=\"4\"></td></tr>\n</tbody>"},
         {"<tr class=\" SDefault\""}},
        {"a selection past the rows, with page breaks",
         [] {
             KorCartella documento;
             KDTabDati *tabella = Tabella(documento,
                                          ColonneBase(),
                                          {Riga({{kSistema, "SECTION_HEADER"}, {kTesto, "a"}}),
                                           Riga({{kSistema, "SECTION_HEADER"}, {kTesto, "b"}})});
             P p = Parametri();
             p.conSaltoPagina = true;
             p.soloSelezione = true;
             // The table has only rows 0 and 1, so a selection of 5 to 6 writes none of them. The
             // section headers must then cause no page break either, and the filler row takes
             // their place.
             p.primaRiga = 5;
             p.ultimaRiga = 6;
             return Pagina(p, {tabella});
         },
         {"<tbody>\n<tr><td colspan=\"4\"></td></tr>\n</tbody>"},
         {"<hr/>", ">a</div>"}},
        {"no visible column and no row",
         [] {
             KorCartella documento;
             QVector<TipoColonna> colonne = ColonneBase();
             // With every column hidden the header is dropped, and the filler cell spans 1, since
             // a span of 0 columns would not do for an empty table.
             for (TipoColonna &colonna : colonne)
                 colonna.SetVisible(false);
             return Pagina(Parametri(), {Tabella(documento, colonne, {})});
         },
         {"<colgroup>\n</colgroup>\n<tbody>\n<tr><td colspan=\"1\"></td></tr>"},
         {"<thead>"}},
        {"control characters in cells and headings",
         [] {
             KorCartella documento;
             // XML 1.0 permits the tab but not the characters 0x07, 0x0b and 0x01, not even as
             // references. They have to be removed, while the tab stays.
             KDTabDati *tabella =
                 Tabella(documento, ColonneBase(), {Riga({{kTesto, "tab\tbell\x07 vt\x0b & ok"}})});
             P p = Parametri();
             p.csIntestazione1 = QStringLiteral("Books\x01");
             return Pagina(p, {tabella});
         },
         {">tab\tbell vt &amp; ok</div>", "<title>Books</title>"},
         {"\x07", "\x0b", "\x01"}},
        {"table name of digits, in the index and across page breaks",
         [] {
             KorCartella documento;
             TipoRiga interruzione = Riga({{kTesto, "b"}});
             interruzione.interruzionePagina = true;
             KDTabDati *tabella =
                 Tabella(documento, ColonneBase(), {Riga({{kTesto, "a"}}), interruzione});
             // The prefix given to a name of digits must be used in every place alike: the index
             // link, the div, the table id, and the numbered ids after a page break. Otherwise the
             // link would lead nowhere.
             tabella->SetNomeXml(QStringLiteral("2024"));
             P p = Parametri();
             p.conIndice = true;
             p.conSaltoPagina = true;
             return Pagina(p, {tabella});
         },
         {"<a href=\"#T_2024\">", "<div id=\"T_2024\">", "id=\"Table_T_2024\"",
          "<div id=\"T_2024_1\">", "id=\"Table_T_2024_1\""},
         {"id=\"2024"}},
    };
    for (const auto &c : casi) {
        const QString pagina = c.pagina();
        // Validity is checked for each case besides its fragments, and the case name goes into the
        // failure text, since the cases share one test.
        EXPECT_EQ(ErroriXhtml(pagina), QString()) << c.caso << "\n" << pagina.toStdString();
        for (const char *atteso : c.presenti)
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(atteso)))
                << c.caso << ": " << atteso << "\n" << pagina.toStdString();
        for (const char *assente : c.assenti)
            EXPECT_FALSE(pagina.contains(QString::fromUtf8(assente))) << c.caso << ": " << assente;
    }
}

} // namespace

// A table exported alone goes to the device as it is written; the page must
// be the one the block path gives, index, page breaks and headings included.
TEST(ConverterToHtml, a_table_streamed_alone_is_the_page_of_the_block_path)
{
    // The test stands outside the unnamed namespaces but can use their names, as these are visible
    // in the enclosing scope.
    KorCartella documento;
    TipoRiga interruzione = Riga({{kTesto, "after break"}, {kImporto, "1"}});
    interruzione.interruzionePagina = true;
    // The rows mix a section header, styles, escaped text and a flagged break. The accented
    // letters and the emoji take two and four bytes in UTF-8, and the emoji takes two units in a
    // QString, so encoding is compared as well.
    KDTabDati *tabella =
        Tabella(documento,
                ColonneBase(),
                {Riga({{kSistema, "SECTION_HEADER"}, {kTesto, "one"}}),
                 Riga({{kTesto, "a & b"}, {kImporto, "-5.5"}, {kData, "20240131"}}, 1024),
                 Riga({{kTesto, "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"}, {kVeroFalso, "1"}}, 120),
                 interruzione});
    tabella->SetIntestazione(QStringLiteral("Ledger & co"));
    for (const bool conIndice : {true, false}) {
        P p = Parametri();
        p.csIntestazione1 = QStringLiteral("Books 2024");
        p.conIndice = conIndice;
        p.conSaltoPagina = true;
        ConverterToHtml blocchi(p);
        const QByteArray attesa = Scrivi(blocchi, {tabella});

        // A second converter is needed, because the first has already collected its index entry
        // for this table.
        ConverterToHtml diretto(p);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(diretto.ConvertiTabella(buffer, &documento, tabella, 0));
        // Whole pages are compared byte by byte, so any difference in order, whitespace or
        // encoding between the two paths shows up.
        EXPECT_EQ(buffer.data(), attesa) << "index " << conIndice;
        // Equal pages could both lack the index, so its link is checked separately against the
        // option.
        EXPECT_EQ(attesa.contains("<li><a href=\"#Ledger\">"), conIndice);
    }
}
