/*
 * Feeds markup to the converter and compares the resulting node tree, written on one line by
 * DumpChildren, with an expected string. Parameterised suites cover elements, document roots, px
 * values, the closing of empty elements and linked sheets; single tests cover default styles,
 * plain text, Qt rich text and null arguments. Most tests pass the converter no KorCartella, which
 * leaves placeholders as written and linked sheets unread. The HtmlToReportLink fixture supplies
 * one, along with a real folder tree on disk. Nodes go into the document while CSS rules gather in
 * a separate sheet, so the two are checked apart.
 */
#include "report/htmltoreport.h"

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/sectionnode.h"
#include "report/tablenode.h"
#include "report/virtualnode.h"
#include "tests/base/document/allegatitestsupport.h"
#include "tests/report/htmltreedump.h"
#include "tests/support/casename.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

using Report::CssStyleSheet;
using Report::DocumentNode;
using Report::HtmlToReport;

namespace {

// The fragment is pasted in unescaped, so it has to be well-formed once the converter has prepared
// the text. Both wrapping tags are lower case because an upper-case BODY is not found, as kRadici
// shows.
QString Body(const QString &body)
{
    return QStringLiteral("<html><head></head><body>") + body + QStringLiteral("</body></html>");
}

// One fragment and the tree it must give. In atteso a quoted text is a span node, square brackets
// hold the inline style sorted by attribute name, and a slash gives the column span, which is
// printed only above 1.
struct CasoElementi
{
    const char *nome;
    const char *body;
    const char *atteso;
};

class HtmlToReportElementi : public ::testing::TestWithParam<CasoElementi>
{};

TEST_P(HtmlToReportElementi, converts_the_body_into_nodes)
{
    const CasoElementi &caso = GetParam();
    DocumentNode document;
    CssStyleSheet sheet;
    // Without a document there are no scripts to run, so a script leaves an empty div and ${1+1}
    // stays as literal text.
    HtmlToReport convertitore(nullptr);
    ASSERT_TRUE(convertitore.Convert(Body(QString::fromUtf8(caso.body)), &document, &sheet));
    EXPECT_EQ(DumpChildren(document), QString::fromUtf8(caso.atteso));
}

// Since spans of 1 are not printed, td('a') is the proof that colspan 0 and abc both fall back to
// 1, while 70000 is cut to 1000. Font sizes become CSS keywords: 3 gives medium, 5 gives x-large,
// 9 is held at xx-large and a non-number counts as medium. A page break marker is removed from its
// text and becomes a div placed before the top-level ancestor: in a div with paragraphs a and b
// the break precedes the whole div, even though the marker stands in b.
const CasoElementi kElementi[] = {
    {"paragraph", "<p>Total</p>", "p('Total')"},
    {"bold_inside_paragraph",
     "<p>A<b>B</b></p>",
     "p('A' div[display:inline;font-weight:bold]('B'))"},
    {"strong_italic_underline_strike",
     "<p><strong>s</strong><i>i</i><u>u</u><strike>k</strike></p>",
     "p(div[display:inline;font-weight:bold]('s') div[display:inline;font-style:italic]('i') "
     "div[display:inline;text-decoration:underline]('u') div.strike[display:inline]('k'))"},
    {"span_is_the_text_run", "<p>a <span>x</span></p>", "p('a ' 'x')"},
    {"colspan_3", "<table><tr><td colspan=\"3\">c</td></tr></table>", "table(tr(td/3('c')))"},
    {"colspan_0_and_abc_leave_1",
     "<table><tr><td colspan=\"0\">a</td><th colspan=\"abc\">b</th></tr></table>",
     "table(tr(td('a') th('b')))"},
    {"colspan_is_capped",
     "<table><tr><td colspan=\"70000\">a</td></tr></table>",
     "table(tr(td/1000('a')))"},
    {"colspan_on_div_ignored", "<div colspan=\"3\"><p>x</p></div>", "div(p('x'))"},
    {"tbody_fills_the_table_body",
     "<table><tbody class=\"k\"><tr><td>1</td></tr></tbody><thead><tr><td>2</td></tr></thead>"
     "</table>",
     "table(tr(td('1')) tr(td('2')))"},
    {"tbody_inside_div_loses_its_rows", "<div><tbody><tr><td>1</td></tr></tbody></div>", "div"},
    {"columns_go_to_the_table",
     "<table><col width=\"3\"/><tr><td>1</td></tr></table>",
     "table(tr(td('1')))"},
    {"font_size_5_color_face",
     "<p><font size=\"5\" color=\"red\" face=\"Arial\">f</font></p>",
     "p(div[color:red;display:inline;font-family:Arial;font-size:x-large]('f'))"},
    {"font_size_3",
     "<p><font size=\"3\">f</font></p>",
     "p(div[display:inline;font-size:medium]('f'))"},
    {"font_size_9",
     "<p><font size=\"9\">f</font></p>",
     "p(div[display:inline;font-size:xx-large]('f'))"},
    {"font_size_not_a_number",
     "<p><font size=\"x\">f</font></p>",
     "p(div[display:inline;font-size:medium]('f'))"},
    {"align_and_class",
     "<p align=\" center \" class=\"a b\">x</p>",
     "p.a.b[text-align:center]('x')"},
    {"headings_and_lists",
     "<h1>T</h1><h6>U</h6><ul><li>a</li></ul><ol><li>b</li></ol>",
     "h1('T') h6('U') ul(li('a')) ol(li('b'))"},
    {"other_elements_are_sections", "<div><a href=\"x\">l</a><br/></div>", "div(div('l') div(''))"},
    {"style_element_skipped", "<style>p{color:red}</style><p>x</p>", "p('x')"},
    {"page_break_in_a_leaf",
     "<p>Before${PAGEBREAK}After</p>",
     "div.pagebreakbefore p('BeforeAfter')"},
    {"page_break_precedes_the_top_element",
     "<div><p>a</p><p>${PAGEBREAK}b</p></div>",
     "div.pagebreakbefore div(p('a') p('b'))"},
    {"placeholder_without_scripts_prints_as_written", "<p>${1+1}</p>", "p('${1+1}')"},
    {"html_placeholder_without_scripts", "<p>${HTML f()}</p>", "p('${HTML f()}')"},
    // The body would break the XML if it were not escaped; without scripts it prints nothing.
    {"script_body_escaped_without_scripts",
     "<p><script>s = \"a<b\" && c;</script>x</p>",
     "p(div.script[display:inline] 'x')"},
    {"self_closed_script_has_no_body",
     "<p><script src=\"a.js\"/>x<b>y</b></p>",
     "p(div.script[display:inline] 'x' div[display:inline;font-weight:bold]('y'))"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         HtmlToReportElementi,
                         ::testing::ValuesIn(kElementi),
                         korvel::NomiCasi(&CasoElementi::nome));

// risultato and atteso are separate because Convert can succeed and still yield no nodes, as it
// does when the root is accepted but no body is found.
struct CasoRadice
{
    const char *nome;
    const char *html;
    bool risultato;
    const char *atteso;
};

class HtmlToReportRadice : public ::testing::TestWithParam<CasoRadice>
{};

TEST_P(HtmlToReportRadice, checks_the_document_element)
{
    const CasoRadice &caso = GetParam();
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport convertitore(nullptr);
    // Filled before the conversion, so that the rule count at the end can show that a refused text
    // does not empty a sheet the caller had already prepared.
    convertitore.AddDefaultStyles(&sheet);
    EXPECT_EQ(convertitore.Convert(QString::fromUtf8(caso.html), &document, &sheet),
              caso.risultato);
    EXPECT_EQ(DumpChildren(document), QString::fromUtf8(caso.atteso));
    // The default rules stay whatever the result.
    EXPECT_EQ(sheet.AddedRules().size(), 3u);
}

// The root name is matched in any case but body only in lower case: HTML with BODY returns true
// with an empty tree, HTML with body gives the paragraph. A refused text leaves no partial nodes,
// even when the error comes after a paragraph has opened. The meta and br cases are not XML as
// written and pass only because the converter closes those tags before parsing.
const CasoRadice kRadici[] = {
    {"lower_case_html", "<html><body><p>x</p></body></html>", true, "p('x')"},
    {"upper_case_html_finds_no_lower_case_body", "<HTML><BODY><p>x</p></BODY></HTML>", true, ""},
    {"upper_case_html_with_body", "<HTML><body><p>x</p></body></HTML>", true, "p('x')"},
    {"body_root_refused", "<body><p>x</p></body>", false, ""},
    {"not_xml", "<html><body><p>x</body></html>", false, ""},
    {"empty", "", false, ""},
    {"meta_is_closed",
     "<html><head><meta charset=\"utf-8\"></head><body><p>x</p></body></html>",
     true,
     "p('x')"},
    {"br_is_closed", "<html><body><p>a<br>b</p></body></html>", true, "p('a' div('') 'b')"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         HtmlToReportRadice,
                         ::testing::ValuesIn(kRadici),
                         korvel::NomiCasi(&CasoRadice::nome));

// Looks into the table node itself, because the one-line dump shows neither the body's classes nor
// the columns.
TEST(HtmlToReport, table_sections_fill_the_body_and_columns_the_table)
{
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport convertitore(nullptr);
    ASSERT_TRUE(convertitore.Convert(
        Body("<table><col width=\"3\"/><tbody class=\"k\"><tr><td>1</td></tr></tbody>"
             "<tfoot><tr><td>2</td></tr></tfoot></table>"),
        &document,
        &sheet));
    ASSERT_EQ(document.GetChildren().size(), 1);
    // GetBody and GetColumn are reached through TableNode, so the child has to be cast; a null
    // result means the table element became some other kind of node.
    auto *tabella = dynamic_cast<Report::TableNode *>(document.GetChildren().at(0));
    ASSERT_NE(tabella, nullptr);
    // Both sections pour into the one body node, and their classes pile up there in document
    // order. The tfoot row is therefore the second child of the body and does not go to a table
    // footer.
    EXPECT_EQ(tabella->GetBody()->GetClasses(), QStringList({"tbody", "k", "tfoot"}));
    EXPECT_EQ(tabella->GetBody()->GetChildren().size(), 2);
    EXPECT_NE(tabella->GetColumn(0), nullptr);
}

// Uses the HTML that QTextDocument itself writes, which comes with its own head, style element and
// inline margins, instead of hand-written markup.
TEST(HtmlToReport, rich_text_of_qt_converts)
{
    QTextDocument testo;
    testo.setHtml(QStringLiteral("<p>A<b>B</b></p><p>${PAGEBREAK}</p>"
                                 "<table><tr><td>1</td></tr></table>"));
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport convertitore(nullptr);
    ASSERT_TRUE(convertitore.Convert(testo.toHtml(), &document, &sheet));
    QStringList tag;
    // Joins tag and text with a dot. The marker paragraph shows up as two entries, "div." for the
    // page break and "p." for the paragraph left empty once the marker is taken out.
    for (const Report::INode *child : document.GetChildren())
        tag << child->TagName() + QLatin1Char('.') + child->GetText();
    EXPECT_EQ(tag.join(QLatin1Char(' ')), "p.AB div. p. table.1");
    const Report::CssStyle *stile = document.GetChildren().at(0)->GetStyle();
    ASSERT_NE(stile, nullptr);
    // Qt gives the paragraph a top margin of 12px, and 12 * 0.75 = 9.
    EXPECT_DOUBLE_EQ(stile->GetMarginTop().Value(), 9.0);
    // AddDefaultStyles was not called, so this rule can only come from the style element in Qt's
    // head.
    EXPECT_EQ(sheet.AddedRules().size(), 1u);
}

// A missing target is a plain refusal and not a crash. ConvertPlainText and AddDefaultStyles
// return nothing, so for them the test can only show that the call comes back and that the
// document stays empty.
TEST(HtmlToReport, null_root_or_sheet_converts_nothing)
{
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport convertitore(nullptr);
    EXPECT_FALSE(convertitore.Convert(Body("<p>x</p>"), nullptr, &sheet));
    EXPECT_FALSE(convertitore.Convert(Body("<p>x</p>"), &document, nullptr));
    convertitore.ConvertPlainText(QStringLiteral("x"), &document, nullptr);
    convertitore.ConvertPlainText(QStringLiteral("x"), nullptr, &sheet);
    convertitore.AddDefaultStyles(nullptr);
    EXPECT_TRUE(document.GetChildren().isEmpty());
}

// Rewrites the added rules as text to compare them in one go. These are the three rules that the
// root tests count.
TEST(HtmlToReport, default_styles_set_page_margins_and_header_spacing)
{
    CssStyleSheet sheet;
    HtmlToReport(nullptr).AddDefaultStyles(&sheet);
    QStringList regole;
    for (const auto &regola : sheet.AddedRules()) {
        QStringList valori;
        for (int id : regola->GetAttributeIds())
            valori << Report::AttributeNameFromId(id) + QLatin1Char('=')
                          + regola->GetAttribute(id)->trimmed();
        // Attributes and rules are sorted before joining, so the comparison does not depend on the
        // order in which the sheet stores them.
        valori.sort();
        regole << regola->GetSelectorText().trimmed() + QLatin1Char(' ')
                      + valori.join(QLatin1Char(','));
    }
    regole.sort();
    EXPECT_EQ(regole.join(QLatin1Char('|')),
              "@page margin-bottom=20mm,margin-left=20mm,margin-right=20mm,margin-top=20mm|"
              "pfoot margin-top=10mm|phead margin-bottom=10mm");
}

// Follows px values along both routes, through style elements into the sheet and through a style
// attribute into the node. Both are scaled by 0.75: 8px becomes 6px and 12px becomes 9px.
TEST(HtmlToReport, style_elements_and_px_reach_the_sheet_and_the_inline_style)
{
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport convertitore(nullptr);
    ASSERT_TRUE(convertitore.Convert(
        QStringLiteral("<html><head><style>h1 { margin-top: 8px }</style></head><body>"
                       "<style>td { margin-left: 4px }</style>"
                       "<p style=\"font-size:12px; margin: 4px 8px\">x</p></body></html>"),
        &document,
        &sheet));
    // The style element in the body counts as well as the one in the head. The head comes first,
    // which is why index 0 below is the h1 rule.
    ASSERT_EQ(sheet.AddedRules().size(), 2u);
    EXPECT_EQ(*sheet.AddedRules().at(0)->GetAttribute(Report::AttributeIdFromName("margin-top")),
              "6px");
    ASSERT_EQ(document.GetChildren().size(), 1);
    const Report::CssStyle *stile = document.GetChildren().at(0)->GetStyle();
    ASSERT_NE(stile, nullptr);
    EXPECT_EQ(*stile->GetAttribute(Report::AttributeIdFromName("font-size")), "9px");
    // The shorthand 4px 8px is scaled to 3px 6px and spread over the sides, the first value to top
    // and bottom and the second to left and right.
    EXPECT_DOUBLE_EQ(stile->GetMarginTop().Value(), 3.0);
    EXPECT_DOUBLE_EQ(stile->GetMarginBottom().Value(), 3.0);
    EXPECT_DOUBLE_EQ(stile->GetMarginLeft().Value(), 6.0);
    EXPECT_DOUBLE_EQ(stile->GetMarginRight().Value(), 6.0);
}

// Input and expected output of a text-to-text function, shared by the ConvertPx and PrepareHtml
// suites.
struct CasoTesto
{
    const char *nome;
    const char *ingresso;
    const char *atteso;
};

class HtmlToReportConvertPx : public ::testing::TestWithParam<CasoTesto>
{};

TEST_P(HtmlToReportConvertPx, converts_every_px_value)
{
    EXPECT_EQ(HtmlToReport::ConvertPx(QString::fromUtf8(GetParam().ingresso)),
              QString::fromUtf8(GetParam().atteso));
}

// Every px number is multiplied by 0.75 and keeps its sign and fraction: 1.5px gives 1.125px and
// -4px gives -3px. A blank before the unit is dropped, so "10 px" becomes 7.5px. A number must not
// be the tail of a word, which keeps h1px whole, and mm and pt values pass unchanged.
const CasoTesto kPx[] = {
    {"font_size", "font-size:12px", "font-size:9px"},
    {"every_value_of_a_shorthand", "margin: 4px 8px", "margin: 3px 6px"},
    {"blank_before_unit", "width: 10 px", "width: 7.5px"},
    {"fraction", "width:1.5px", "width:1.125px"},
    {"negative", "text-indent:-4px", "text-indent:-3px"},
    {"other_units_stay", "margin: 4mm 2pt", "margin: 4mm 2pt"},
    {"digits_of_a_name_stay", "font-family: h1px", "font-family: h1px"},
    {"several_declarations", "a:4px;b:8px", "a:3px;b:6px"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         HtmlToReportConvertPx,
                         ::testing::ValuesIn(kPx),
                         korvel::NomiCasi(&CasoTesto::nome));

class HtmlToReportPrepare : public ::testing::TestWithParam<CasoTesto>
{};

TEST_P(HtmlToReportPrepare, closes_the_empty_elements)
{
    EXPECT_EQ(HtmlToReport::PrepareHtml(QString::fromUtf8(GetParam().ingresso)),
              QString::fromUtf8(GetParam().atteso));
}

// A tag is closed by putting a slash before its end. If a closing tag of the same name occurs in
// the text, the tags of that name are left alone, the unclosed one included, as the second meta
// case shows. Tags that already end in a slash do not get another, and the name has to match
// whole, otherwise col would also hit colgroup.
const CasoTesto kPrepare[] = {
    {"meta", "<meta charset=\"utf-8\">", "<meta charset=\"utf-8\"/>"},
    {"meta_left_alone_with_closing_tag",
     "<meta charset=\"utf-8\"><meta></meta>",
     "<meta charset=\"utf-8\"><meta></meta>"},
    {"already_closed_meta", "<meta charset=\"utf-8\" />", "<meta charset=\"utf-8\" />"},
    {"two_links", "<link rel=\"a\"><link rel=\"b\">", "<link rel=\"a\"/><link rel=\"b\"/>"},
    {"col_and_br", "<col width=\"2\"><br>", "<col width=\"2\"/><br/>"},
    {"colgroup_untouched", "<colgroup span=\"2\"></colgroup>", "<colgroup span=\"2\"></colgroup>"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         HtmlToReportPrepare,
                         ::testing::ValuesIn(kPrepare),
                         korvel::NomiCasi(&CasoTesto::nome));

// The title is turned into a heading in front of the body content, while the style element is
// handed back with its tags.
TEST(HtmlToReport, split_html_result_gives_title_body_and_style)
{
    QString body;
    QString style;
    HtmlToReport::SplitHtmlResult(
        QStringLiteral("<html><head><title>T</title><style>p{color:red}</style></head>"
                       "<body><p>x</p></body></html>"),
        body,
        style);
    EXPECT_EQ(body, "<h1>T</h1><div style='body'><p>x</p></div>");
    EXPECT_EQ(style, "<style>p{color:red}</style>");
    // body and style still hold the first result here, so the empty strings prove that the outputs
    // are reset when the text has none of these parts.
    HtmlToReport::SplitHtmlResult(QStringLiteral("plain"), body, style);
    EXPECT_EQ(body, "");
    EXPECT_EQ(style, "");
}

// Each line becomes a paragraph, and an empty line an empty one. A marker cuts its line in two
// with a page break between the halves, so the marker at the end of the last line still leaves an
// empty paragraph after the break.
TEST(HtmlToReport, plain_text_lines_and_page_breaks)
{
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport(nullptr).ConvertPlainText(
        QStringLiteral("Before${PAGEBREAK}After\n\nEnd${PAGEBREAK}"), &document, &sheet);
    EXPECT_EQ(
        DumpChildren(document),
        "p('Before') div.pagebreakbefore p('After') p('') p('End') div.pagebreakbefore p('')");
}

// The same marker under a SectionNode stays in the text: lines are split at page breaks only when
// the root is a document.
TEST(HtmlToReport, plain_text_under_a_non_document_root_keeps_the_marker)
{
    Report::SectionNode root;
    CssStyleSheet sheet;
    HtmlToReport(nullptr).ConvertPlainText(QStringLiteral("a${PAGEBREAK}b"), &root, &sheet);
    EXPECT_EQ(DumpChildren(root), "p('a${PAGEBREAK}b')");
}

// A saved-looking document whose folder holds style sheets, with a sibling folder outside.
class HtmlToReportLink : public ::testing::Test
{
protected:
    // Builds base/doc with two sheets as the document folder, and base/x.css beside it as a file
    // that exists but lies outside.
    HtmlToReportLink()
    {
        base = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("htmltoreport"));
        // Clears what an interrupted run may have left, since the destructor would not have run
        // then.
        QDir(base).removeRecursively();
        cartella = QDir(base).filePath(QStringLiteral("doc"));
        // mkpath creates the missing parents too, so this one call also makes base and cartella.
        QDir().mkpath(cartella + QStringLiteral("/sub"));
        Scrivi(cartella + QStringLiteral("/style.css"), "p { margin-top: 4px }");
        Scrivi(cartella + QStringLiteral("/sub/inner.css"), "h1 { margin-top: 4px }");
        Scrivi(base + QStringLiteral("/x.css"), "p { color: red }");
        // The link sits inside the document folder but its target does not, which tells a check on
        // the written path from a check on the resolved one.
        QFile::link(base + QStringLiteral("/x.css"), cartella + QStringLiteral("/link.css"));
        documento.SetCartellaDefault(cartella + QLatin1Char('/'));
    }
    ~HtmlToReportLink() override { QDir(base).removeRecursively(); }

    // A separate void function because ASSERT_TRUE returns from the function it is in and cannot
    // stand in a constructor. A failure ends only this call; the constructor goes on, with the
    // test marked as failed.
    static void Scrivi(const QString &nome, const char *testo)
    {
        ASSERT_TRUE(korvel::ScriviFile(nome, testo)) << nome.toStdString();
    }

    // tipo is a CampoMimeType code and decides whether a documents: link may use the attachment as
    // a sheet. As in Scrivi, a failed assertion leaves the helper and not the test that called it.
    void Allegato(const QString &nome, int tipo, const QString &testo)
    {
        ASSERT_TRUE(allegatitest::AggiungiAllegato(documento, nome, tipo, testo));
    }

    // The parent of the document folder; the whole tree under it is deleted after each test.
    QString base;
    QString cartella;
    KorCartella documento;
};

// letto is the expected return value and also tells whether any text may come back.
struct CasoLink
{
    const char *nome;
    const char *href;
    bool letto;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second Test base would make the class ambiguous.
class HtmlToReportLinkCasi : public HtmlToReportLink, public ::testing::WithParamInterface<CasoLink>
{};

TEST_P(HtmlToReportLinkCasi, reads_only_inside_the_document_folder_or_its_attachments)
{
    Allegato(QStringLiteral("print.css"), CampoMimeType::CT_TEXT_CSS, QStringLiteral("p{}"));
    Allegato(QStringLiteral("code.js"), CampoMimeType::CT_TEXT_JAVASCRIPT, QStringLiteral("1"));
    QString href = QString::fromUtf8(GetParam().href);
    // $DOC and $BASE stand for folders known only at run time, which the constant table cannot
    // contain.
    href.replace(QLatin1String("$DOC"), cartella);
    href.replace(QLatin1String("$BASE"), base);
    QString testo;
    EXPECT_EQ(HtmlToReport(&documento).LoadLinkedText(href, testo), GetParam().letto);
    // A refused link must leave the text empty as well as return false.
    EXPECT_EQ(testo.isEmpty(), !GetParam().letto);
}

// What counts is where the path ends up: sub/../style.css comes back into the folder and is read,
// while ../x.css and link.css both lead to the outer x.css and are not. Absolute paths are refused
// even when they point inside, with or without the file: prefix. An attachment is read only if its
// type is CSS, so code.js is refused although it is attached.
const CasoLink kLink[] = {
    {"relative_name", "style.css", true},
    {"file_scheme_dropped_only_when_present", "file:style.css", true},
    {"subfolder", "sub/inner.css", true},
    {"climbing_back_in", "sub/../style.css", true},
    {"climbing_out", "../x.css", false},
    {"link_pointing_out", "link.css", false},
    {"absolute_inside_refused", "$DOC/style.css", false},
    {"absolute_outside_refused", "$BASE/x.css", false},
    {"file_scheme_absolute_refused", "file:$BASE/x.css", false},
    {"missing_file", "none.css", false},
    {"folder", "sub", false},
    {"css_attachment", "documents:print.css", true},
    {"attachment_not_css", "documents:code.js", false},
    {"missing_attachment", "documents:none.css", false},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         HtmlToReportLinkCasi,
                         ::testing::ValuesIn(kLink),
                         korvel::NomiCasi(&CasoLink::nome));

TEST_F(HtmlToReportLink, without_a_document_nothing_is_read)
{
    QString testo;
    EXPECT_FALSE(
        HtmlToReport(nullptr).LoadLinkedText(QStringLiteral("documents:print.css"), testo));
    // Makes style.css reachable through the working directory, so the refusal shows that relative
    // names are not looked up there when no document is given.
    QDir::setCurrent(cartella);
    EXPECT_FALSE(HtmlToReport(nullptr).LoadLinkedText(QStringLiteral("style.css"), testo));
}

// Of the four links only the first two add rules. The third climbs out of the folder and the
// fourth is not a stylesheet by its rel; both are passed over without making Convert fail.
TEST_F(HtmlToReportLink, linked_sheets_and_documents_css_are_parsed)
{
    Allegato(QStringLiteral("print.css"),
             CampoMimeType::CT_TEXT_CSS,
             QStringLiteral("h2 { margin-left: 8px }"));
    DocumentNode document;
    CssStyleSheet sheet;
    HtmlToReport convertitore(&documento);
    ASSERT_TRUE(convertitore.Convert(
        QStringLiteral("<html><head>"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"documents:print.css\">"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"../x.css\">"
                       "<link rel=\"alternate\" type=\"text/css\" href=\"sub/inner.css\">"
                       "</head><body/></html>"),
        &document,
        &sheet));
    QStringList regole;
    for (const auto &regola : sheet.AddedRules()) {
        for (int id : regola->GetAttributeIds())
            regole << regola->GetSelectorText().trimmed() + QLatin1Char(' ')
                          + Report::AttributeNameFromId(id) + QLatin1Char('=')
                          + *regola->GetAttribute(id);
    }
    regole.sort();
    // Linked sheets go through the same px scaling as inline ones: 8px gives 6px and 4px gives
    // 3px. A rule from the other two links would show up here as an extra entry.
    EXPECT_EQ(regole.join(QLatin1Char('|')), "h2 margin-left=6px|p margin-top=3px");
    // The conversion gave back the use it held.
    EXPECT_EQ(documento.GetRef(), 0);
}

} // namespace
