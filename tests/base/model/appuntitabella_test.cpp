/*
 * Takes blocks of cells through each clipboard form that AppuntiTabella writes (tab-separated
 * text, HTML, an internal table form, RTF and JSON) and reads the first three back with their
 * parsers. Blocco builds a block from plain strings, and CelleDifficili supplies text that is hard
 * to carry, so a round trip has to return the input. Further tests fix the escaping rules cell by
 * cell, the order in which ContenutoAppunti picks a format, and the equality of the one-pass block
 * writers with the single-cell writers.
 */
#include "base/model/appuntitabella.h"

#include "base/table/tipodefcampo.h"
#include "system/cdate.h"
#include "system/ctime.h"
#include "tests/support/costocrescita.h"
#include "tests/support/qstringprinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

using Righe = QList<QStringList>;

QString S(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Puts the same text in the display, edit and value fields. The formats draw on different fields,
// so one expected result then fits them all. The name C1, C2 and so on becomes the JSON key.
AppuntiTabella::Cella Testo(const QString &testo, int ncd = 1)
{
    AppuntiTabella::Cella cella;
    cella.ncd = ncd;
    cella.testoVisualizzato = testo;
    cella.testoModifica = testo;
    cella.valore = testo;
    cella.nomeXml = QStringLiteral("C%1").arg(ncd);
    return cella;
}

// Cells that every text format has to carry through unchanged.
const Righe &CelleDifficili()
{
    // Covers tabs, line feeds, quotes at the start and inside, markup characters, empty cells and
    // non-ASCII text. Each row ends in a filled cell on purpose: parseTabText takes a final tab as
    // the end of the row, so an empty last cell would not come back.
    static const Righe righe = {
        {S("plain"), S("tab\there"), S("two\nlines"), S("say \"hi\"")},
        {S("\"quoted at start\""), S(""), S("a & b <c>"), S("end \" quote\t\n")},
        {S("caf\u00e9 \u20ac"), S("x"), S(""), S("last")},
    };
    return righe;
}

// Rows get the ids 1, 2, 3 and cells are numbered from 1 within their row. AggiungiCella takes no
// row, so IniziaRiga has to come before the cells that belong to it.
AppuntiTabella Blocco(const Righe &righe)
{
    AppuntiTabella blocco;
    int id = 1;
    for (const QStringList &riga : righe) {
        blocco.IniziaRiga(id++);
        int ncd = 1;
        for (const QString &testo : riga)
            blocco.AggiungiCella(Testo(testo, ncd++));
    }
    return blocco;
}

// One input for parseTabText with the rows it must give; nome also labels the test instance.
struct TabCase
{
    const char *nome;
    const char *testo;
    Righe attese;
};

class ParseTabText : public ::testing::TestWithParam<TabCase>
{};

TEST_P(ParseTabText, SplitsCellsAndRows)
{
    const TabCase &c = GetParam();
    EXPECT_EQ(AppuntiTabella::parseTabText(S(c.testo)), c.attese) << c.nome;
}

// A tab or line feed at the very end closes the row and adds no empty cell, while one between two
// tabs does count. A quote matters only at the start of a cell and only if it is closed: then tabs
// and line feeds inside are text and a doubled quote stands for one. In the unclosed case the
// quote stays in the text and the tab separates again, giving "abc and def.
const TabCase kTabCases[] = {
    {"empty", "", {}},
    {"two cells", "a\tb", {{S("a"), S("b")}}},
    {"final tab ends the row", "a\tb\t", {{S("a"), S("b")}}},
    {"final line feed ends the row", "a\tb\n", {{S("a"), S("b")}}},
    {"empty cell inside", "a\t\tb", {{S("a"), S(""), S("b")}}},
    {"two rows", "a\tb\nc\td", {{S("a"), S("b")}, {S("c"), S("d")}}},
    {"carriage return line feed", "a\tb\r\nc", {{S("a"), S("b")}, {S("c")}}},
    {"quoted tab and line feed", "\"x\ty\nz\"\tw", {{S("x\ty\nz"), S("w")}}},
    {"doubled quotes", "\"say \"\"hi\"\"\"", {{S("say \"hi\"")}}},
    {"quote inside a cell is literal", "5\" wide\tb", {{S("5\" wide"), S("b")}}},
    {"unclosed quote is literal", "\"abc\tdef", {{S("\"abc"), S("def")}}},
    {"quoted last cell of a row", "\"a\nb\"\nc", {{S("a\nb")}, {S("c")}}},
};

INSTANTIATE_TEST_SUITE_P(Testi, ParseTabText, ::testing::ValuesIn(kTabCases),
                         korvel::NomiCasi(&TabCase::nome));

TEST(AppuntiTabella, TextHtmlAndInternalFormsGiveBackTheCopiedCells)
{
    const AppuntiTabella blocco = Blocco(CelleDifficili());

    EXPECT_EQ(AppuntiTabella::parseTabText(blocco.GetTesto()), CelleDifficili());
    // Line feeds stand between rows and none follows the last one.
    EXPECT_FALSE(blocco.GetTesto().endsWith(QLatin1Char('\n')));

    QString html = blocco.GetHtml();
    // The source cells hold no non-breaking space, so any &nbsp; in the HTML was added by the
    // writer. It is dropped before comparing, as the paste path does with HTML.
    html.remove(QLatin1String("&nbsp;"));
    EXPECT_EQ(AppuntiTabella::parseHtmlTable(html), CelleDifficili());

    const QString interno = blocco.GetInterno();
    // The cells do contain line feeds and tabs, so the internal form must encode them; the parser
    // below turns them back.
    EXPECT_FALSE(interno.contains(QLatin1Char('\n')));
    EXPECT_FALSE(interno.contains(QLatin1Char('\t')));
    EXPECT_EQ(AppuntiTabella::parseInterno(interno), CelleDifficili());
}

TEST(AppuntiTabella, InternalFormKeepsBlanksAndEntityLookingText)
{
    // Unlike pasted HTML, the internal form must not lose blanks. Runs of blanks, a real U+00A0
    // and the literal text &nbsp; are three different things here, and the last survives only if
    // its ampersand is escaped when written.
    const Righe righe = {{S("  two leading"), S("a  b "), S("&nbsp; literal"), S("\u00a0nbsp")}};
    EXPECT_EQ(AppuntiTabella::parseInterno(Blocco(righe).GetInterno()), righe);
    // The number after x: is the cell's ncd.
    EXPECT_EQ(Blocco({{S("a<b")}}).GetInterno(), S("<tr><td x:1>a&lt;b</td></tr>"));
}

// Clipboard data can come from any program: ampersands without a closing
// semicolon must not make the decoder look ahead over the whole cell each time.
TEST(AppuntiTabella, EntityDecodingStaysLinearOnLoneAmpersands)
{
    // Many ampersands and a single semicolon at the far end are the worst case: a search for the
    // semicolon from each ampersand would cross the rest of the cell each time.
    const auto cellaDi = [](int n) { return QString(n, QLatin1Char('&')) + QLatin1Char(';'); };
    const auto leggi = [&](int n) {
        return AppuntiTabella::parseInterno(S("<tr><td x:1>") + cellaDi(n) + S("</td></tr>"));
    };
    // Ten times the text, in CPU time: linear is 10, a look-ahead per ampersand 100.
    EXPECT_LT(korvel::RapportoCosti([&] { leggi(40000); }, [&] { leggi(400000); }),
              korvel::LimiteLineare);
    const QString cella = cellaDi(400000);
    const Righe righe = leggi(400000);
    // first() on an empty list is undefined, so the sizes are asserted before the cell is
    // compared.
    ASSERT_EQ(righe.size(), 1);
    ASSERT_EQ(righe.first().size(), 1);
    EXPECT_EQ(righe.first().first(), cella);
    // The first ampersand stands alone and stays, &amp; gives an ampersand, &#65; gives A, and &;
    // names no entity and is kept as text.
    EXPECT_EQ(AppuntiTabella::DecodificaEntita(S("&&amp;&#65;&;")), S("&&A&;"));
}

TEST(AppuntiTabella, TextFormQuotesOnlyCellsThatNeedIt)
{
    // The flag marks an amount. For amounts the non-breaking space between digit groups becomes an
    // ordinary blank, so 1 234.50 can be read as typed; in other cells U+00A0 is content and
    // stays. A cell that needs quotes has its own quotes doubled, as in a"b.
    EXPECT_EQ(AppuntiTabella::CellaTesto(S("plain text"), false), S("plain text"));
    EXPECT_EQ(AppuntiTabella::CellaTesto(S("a\"b"), false), S("\"a\"\"b\""));
    EXPECT_EQ(AppuntiTabella::CellaTesto(S("a\tb"), false), S("\"a\tb\""));
    EXPECT_EQ(AppuntiTabella::CellaTesto(S("a\nb"), false), S("\"a\nb\""));
    EXPECT_EQ(AppuntiTabella::CellaTesto(S("1\u00a0234.50"), true), S("1 234.50"));
    EXPECT_EQ(AppuntiTabella::CellaTesto(S("1\u00a0234.50"), false), S("1\u00a0234.50"));
}

TEST(AppuntiTabella, RtfEscapesItsControlCharacters)
{
    EXPECT_EQ(AppuntiTabella::TestoRtf(S("a{b}c\\d")), S("a\\{b\\}c\\\\d"));
    EXPECT_EQ(AppuntiTabella::TestoRtf(S("\u00e9\u20ac")), S("\u00e9\\u8364?"));
    // RTF takes the code as a signed 16-bit number, so values above 32767 turn negative: U+FF01 is
    // 65281, and 65281 - 65536 = -255.
    EXPECT_EQ(AppuntiTabella::TestoRtf(S("\uff01")), S("\\u-255?"));
    // A carriage return and line feed together make one \line, not two.
    EXPECT_EQ(AppuntiTabella::TestoRtf(S("a\tb\r\nc")), S("a\\tab b\\line c"));

    QFont grassetto(QStringLiteral("Sans"));
    grassetto.setPointSize(10);
    grassetto.setBold(true);
    // RTF counts font sizes in half points, so 10 points are written as \fs20. Bold is closed
    // again with \b0 before \cell, otherwise it would run on into the next cell.
    EXPECT_EQ(AppuntiTabella::CellaRtf(S("{x}"), grassetto),
              S("\\intbl \\fs20 \\b \\{x\\} \\b0 \\cell \n"));
    // An empty cell keeps its \cell mark, which holds the column in place, but carries no font
    // commands.
    EXPECT_EQ(AppuntiTabella::CellaRtf(QString(), grassetto), S("\\intbl \\cell \n"));

    const QByteArray rtf = Blocco({{S("a}")}}).GetRtf(QStringLiteral("Arial"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1 \\ansi {\\fonttbl {\\f0 Arial;}}\n\\trowd \n"));
    EXPECT_TRUE(rtf.endsWith("\\row \n}"));
    // The brace from the cell is escaped; left bare it would close the RTF group early.
    EXPECT_TRUE(rtf.contains("a\\} "));
}

TEST(AppuntiTabella, HtmlCellCarriesTheFont)
{
    QFont font(QStringLiteral("Serif"));
    font.setPointSize(12);
    font.setItalic(true);
    EXPECT_EQ(AppuntiTabella::CellaHtml(S("a<b"), false, font),
              S("<td style='font-family:Serif;font-size:12pt;font-style:italic;'>a&lt;b</td>"));
    const QString html = Blocco({{S("x")}}).GetHtml();
    EXPECT_TRUE(html.startsWith(S("<html><body><table><tr><td")));
    EXPECT_TRUE(html.endsWith(S("</td></tr></table></body></html>")));
    // A block without rows gives an empty string, not an empty table.
    EXPECT_TRUE(AppuntiTabella().GetHtml().isEmpty());
}

TEST(AppuntiTabella, ForeignHtmlRowsAndLooseCells)
{
    // HTML from other programs may mix upper and lower case tags, carry attributes and have line
    // breaks between cells. None of that may reach the cell text, and an empty td still counts as
    // a cell.
    EXPECT_EQ(
        AppuntiTabella::parseHtmlTable(S("<TABLE><TR class=r>\n<TD>a</TD>\n<td x=1>b &amp; c</td>"
                                         "</tr><tr><td></td><td>d</td></tr></table>")),
        Righe({{S("a"), S("b & c")}, {S(""), S("d")}}));
    // Cells outside any tr are gathered into one row.
    EXPECT_EQ(AppuntiTabella::parseHtmlTable(S("<td>a</td><td>b</td>")), Righe({{S("a"), S("b")}}));
    EXPECT_TRUE(AppuntiTabella::parseHtmlTable(S("no table")).isEmpty());
}

TEST(AppuntiTabella, JsonWritesTypedValuesAndTheRowId)
{
    // Each type has its own JSON form: the date 20240131 becomes 2024-01-31, the flag 1 becomes
    // true, and the amount stays the string 12.50, which keeps its last zero. An empty cell is
    // left out, so its key is missing and not blank.
    AppuntiTabella blocco;
    blocco.IniziaRiga(7);
    auto data = Testo(S("20240131"), 3);
    data.tipoCampo = TipoDefCampo::DATA;
    data.nomeXml = QStringLiteral("Date");
    auto flag = Testo(S("1"), 4);
    flag.tipoCampo = TipoDefCampo::VEROFALSO;
    flag.nomeXml = QStringLiteral("Flag");
    auto vuota = Testo(QString(), 5);
    vuota.nomeXml = QStringLiteral("Empty");
    auto importo = Testo(S("12.50"), 6);
    importo.tipoCampo = TipoDefCampo::IMPORTO;
    importo.nomeXml = QStringLiteral("Amount");
    for (const auto &cella : {data, flag, vuota, importo})
        blocco.AggiungiCella(cella);

    const QJsonArray righe = QJsonDocument::fromJson(blocco.GetJson()).array();
    ASSERT_EQ(righe.size(), 1);
    const QJsonObject riga = righe.at(0).toObject();
    EXPECT_EQ(riga.value(QStringLiteral("_id")).toInt(), 7);
    EXPECT_EQ(riga.value(QStringLiteral("Date")).toString(), S("2024-01-31"));
    EXPECT_EQ(riga.value(QStringLiteral("Flag")), QJsonValue(true));
    EXPECT_EQ(riga.value(QStringLiteral("Amount")).toString(), S("12.50"));
    EXPECT_FALSE(riga.contains(QStringLiteral("Empty")));
}

TEST(AppuntiTabella, ClipboardCarriesEveryFormatAndTheSource)
{
    QClipboard *appunti = QGuiApplication::clipboard();
    // The clipboard takes ownership of the QMimeData. 42 is the table id and true marks whole
    // columns; both are read back below.
    appunti->setMimeData(Blocco(CelleDifficili()).CreaMimeData(QStringLiteral("Sans"), 42, true));

    const QMimeData *dati = appunti->mimeData();
    ASSERT_NE(dati, nullptr);
    for (const QString &formato : {AppuntiTabella::FormatoInterno(),
                                   AppuntiTabella::FormatoRtf(),
                                   AppuntiTabella::FormatoJson(),
                                   AppuntiTabella::FormatoApplicazione(),
                                   AppuntiTabella::FormatoPid(),
                                   AppuntiTabella::FormatoTabella(),
                                   AppuntiTabella::FormatoColonneIntere()})
        EXPECT_TRUE(dati->hasFormat(formato)) << formato.toStdString();
    EXPECT_TRUE(dati->hasText());
    EXPECT_TRUE(dati->hasHtml());

    const ContenutoAppunti contenuto = ContenutoAppunti::Leggi(dati);
    EXPECT_FALSE(contenuto.vuoto);
    // Both flags are true because the same test process writes and reads the clipboard.
    EXPECT_TRUE(contenuto.stessaApplicazione);
    EXPECT_TRUE(contenuto.stessoProcesso);
    EXPECT_TRUE(contenuto.colonneIntere);
    EXPECT_EQ(contenuto.idTabella, S("42"));
    EXPECT_EQ(contenuto.righe, CelleDifficili());
}

TEST(AppuntiTabella, PasteFallsBackToHtmlThenText)
{
    auto *html = new QMimeData;
    // When both are offered the HTML wins over the plain text, and its &nbsp; is removed, so
    // a&nbsp;b is read as ab.
    html->setHtml(S("<table><tr><td>a&nbsp;b</td></tr></table>"));
    html->setText(S("ignored"));
    QGuiApplication::clipboard()->setMimeData(html);
    ContenutoAppunti contenuto = ContenutoAppunti::Leggi(QGuiApplication::clipboard()->mimeData());
    EXPECT_FALSE(contenuto.stessaApplicazione);
    EXPECT_FALSE(contenuto.colonneIntere);
    EXPECT_EQ(contenuto.righe, Righe({{S("ab")}}));

    auto *testo = new QMimeData;
    testo->setText(S("x\ty"));
    QGuiApplication::clipboard()->setMimeData(testo);
    contenuto = ContenutoAppunti::Leggi(QGuiApplication::clipboard()->mimeData());
    EXPECT_EQ(contenuto.righe, Righe({{S("x"), S("y")}}));

    // A QMimeData without formats must be reported as empty, not as one blank cell.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    EXPECT_TRUE(ContenutoAppunti::Leggi(QGuiApplication::clipboard()->mimeData()).vuoto);
}

// The block's writers against the cell writers composed one cell at a time
// and the JSON as QJsonDocument writes it: a whole table is written in one
// pass, with shortcuts for plain text, and must come out byte for byte the
// same.
TEST(AppuntiTabella, BlockWritersEqualTheCellWritersAndQtJson)
{
    // The four fonts differ in weight, slant, family and size, so a writer that reuses the
    // formatting of the previous cell is caught when the next one changes.
    QFont normale(QStringLiteral("Sans"), 10);
    QFont grassetto = normale;
    grassetto.setBold(true);
    QFont corsivo(QStringLiteral("Serif"), 12);
    corsivo.setItalic(true);
    QFont piccolo(QStringLiteral("Sans"), 8);

    // One cell with what the writers depend on: text, field type, JSON key and font.
    struct Caso
    {
        QString testo;
        int tipo;
        QString nome;
        QFont font;
    };
    // Half of a surrogate pair is not valid Unicode, and the emoji takes two UTF-16 units. The
    // JSON writer has to treat both as Qt does.
    const QString loneSurrogate = QString(QChar(0xD800)) + QLatin1String("x");
    const QString emoji = QString::fromUcs4(U"\U0001F600 ok");
    // Beyond typed and plain cells, the rows probe leading, trailing and double blanks, control
    // characters, lone carriage returns and C1 codes. Some keys are awkward on purpose: one equals
    // _id, Same occurs twice, Description and description differ only in case, and one is empty.
    const std::vector<std::vector<Caso>> tabella = {
        {{S("plain"), TipoDefCampo::TESTO, S("Description"), normale},
         {S("1234.50"), TipoDefCampo::IMPORTO, S("Amount"), normale},
         {S("20240305"), TipoDefCampo::DATA, S("Date"), normale},
         {S("1"), TipoDefCampo::VEROFALSO, S("Flag"), grassetto}},
        {{S(" lead"), TipoDefCampo::TESTO, S("Description"), corsivo},
         {S("trail "), TipoDefCampo::TESTO, S("_id"), normale},
         {S("two  blanks"), TipoDefCampo::TESTO, S("Zeta"), piccolo},
         {S("1\u00a0234.50"), TipoDefCampo::IMPORTO, S("Amount"), normale}},
        {{S("a & b <c> {d} \\e"), TipoDefCampo::TESTO, S("Description"), normale},
         {S("tab\there\r\nline\rcr"), TipoDefCampo::TESTO, S("description"), grassetto},
         {S("quote \" and \u0001\u001f\u007f"), TipoDefCampo::TESTO, S("Same"), normale},
         {S("second of the name"), TipoDefCampo::TESTO, S("Same"), normale}},
        {{S("caf\u00e9 \u20ac \u0142\u00f3d\u017a \u65e5\u672c"), TipoDefCampo::TESTO, S("\u00c9t\u00e9"), normale},
         {emoji, TipoDefCampo::TESTO, S("Emoji"), normale},
         {loneSurrogate, TipoDefCampo::TESTO, S("Odd"), normale},
         {S("\u0085\u2003wide"), TipoDefCampo::TESTO, S("Space"), normale}},
        {{QString(), TipoDefCampo::TESTO, S("Description"), normale},
         {S("123000"), TipoDefCampo::ORA, S("Time"), normale},
         {S("\u0080\u009f"), TipoDefCampo::TESTO, S("C1"), grassetto},
         {S("x"), TipoDefCampo::TESTO, QString(), normale}},
    };

    AppuntiTabella blocco;
    QStringList testi;
    QString html;
    QString rtf;
    QString interno;
    QJsonArray json;
    int id = 40;
    for (const auto &riga : tabella) {
        blocco.IniziaRiga(id);
        QStringList celle;
        QString htmlRiga;
        QString rtfRiga;
        QString internoRiga;
        QJsonObject oggetto;
        // QJsonObject keeps its keys sorted, and insert replaces an existing key. In the second
        // row the cell named _id therefore overwrites the row id 41 with its text, and the later
        // of the two Same cells wins. The block writer has to give the same order and the same
        // winners.
        oggetto.insert(QStringLiteral("_id"), id);
        int ncd = 1;
        for (const Caso &caso : riga) {
            AppuntiTabella::Cella cella;
            cella.ncd = ncd++;
            cella.testoVisualizzato = caso.testo;
            cella.testoModifica = caso.testo;
            cella.valore = caso.testo;
            cella.font = caso.font;
            cella.tipoCampo = caso.tipo;
            cella.nomeXml = caso.nome;
            blocco.AggiungiCella(cella);

            // CellaRtf takes no amount flag, so the non-breaking space in an amount is left to the
            // text, HTML and internal writers.
            const bool importo = caso.tipo == TipoDefCampo::IMPORTO;
            celle.append(AppuntiTabella::CellaTesto(caso.testo, importo));
            htmlRiga += AppuntiTabella::CellaHtml(caso.testo, importo, caso.font);
            rtfRiga += AppuntiTabella::CellaRtf(caso.testo, caso.font);
            internoRiga += AppuntiTabella::CellaInterno(cella.ncd, caso.testo, importo);
            // Only the JSON leaves out empty cells. The skip comes after the four appends above
            // because the other formats need the cell to keep their columns aligned.
            if (caso.testo.isEmpty())
                continue;
            // The only flag cell in the table holds 1, so a constant true is enough as the
            // expected value.
            if (caso.tipo == TipoDefCampo::DATA)
                oggetto.insert(caso.nome, CDate::ToIsoDate(caso.testo));
            else if (caso.tipo == TipoDefCampo::ORA)
                oggetto.insert(caso.nome, CTime::ToIsoTime(caso.testo));
            else if (caso.tipo == TipoDefCampo::VEROFALSO)
                oggetto.insert(caso.nome, true);
            else
                oggetto.insert(caso.nome, caso.testo);
        }
        testi.append(celle.join(QLatin1Char('\t')));
        html += QLatin1String("<tr>") + htmlRiga + QLatin1String("</tr>");
        rtf += QLatin1String("\\trowd \n") + rtfRiga + QLatin1String("\\row \n");
        interno += QLatin1String("<tr>") + internoRiga + QLatin1String("</tr>");
        json.append(oggetto);
        ++id;
    }

    EXPECT_EQ(blocco.GetTesto(), testi.join(QLatin1Char('\n')));
    EXPECT_EQ(blocco.GetHtml(),
              QLatin1String("<html><body><table>") + html + QLatin1String("</table></body></html>"));
    // The braces in the family name check that the font table is escaped too, not just the cells.
    const QString famiglia = S("Font {x}");
    EXPECT_EQ(blocco.GetRtf(famiglia),
              (QLatin1String("{\\rtf1 \\ansi {\\fonttbl {\\f0 ") + AppuntiTabella::TestoRtf(famiglia)
               + QLatin1String(";}}\n") + rtf + QLatin1Char('}'))
                  .toLatin1());
    EXPECT_EQ(blocco.GetInterno(), interno);
    EXPECT_EQ(QString::fromUtf8(blocco.GetJson()),
              QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)));

    const AppuntiTabella vuoto;
    // For an empty block the JSON is still a valid document, an empty array, while the other forms
    // are empty strings.
    EXPECT_EQ(vuoto.GetJson(), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));
    EXPECT_TRUE(vuoto.GetHtml().isEmpty());
    EXPECT_TRUE(vuoto.GetRtf(famiglia).isEmpty());
    EXPECT_TRUE(vuoto.GetTesto().isEmpty());
}

} // namespace
