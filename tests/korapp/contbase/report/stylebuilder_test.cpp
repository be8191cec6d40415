/*
 * Tests the builders that turn style parameters, page margins and row formats into style sheet
 * rules. Most tests let a builder write into a FoglioRegistrato, then compare the recorded
 * selectors in order and single declarations of chosen rules. kRegoleBase is the common yardstick:
 * the option tests expect extra rules inserted into it, and the predefined styles must add theirs
 * after it. The parameter tests follow values through setters, XML and clones. The StyleTable
 * tests derive selectors from the style code and mark id of table rows.
 */
#include "korapp/contbase/report/stylebuilder.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/marginipagina.h"
#include "base/table/marksdefinition.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/styleclassic1.h"
#include "korapp/contbase/report/stylecolor1.h"
#include "korapp/contbase/report/stylecolor2.h"
#include "korapp/contbase/report/stylecolor3.h"
#include "korapp/contbase/report/stylecolor4.h"
#include "korapp/contbase/report/styledefault.h"
#include "korapp/contbase/report/styletable.h"
#include "tests/korapp/contbase/report/stylesheettestsupport.h"
#include "tests/support/xmltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using styletest::FoglioRegistrato;
using styletest::Valore;

// The unconditional rules of the plain style, in the order they are added.
const QStringList kRegoleBase = {"body",
                                 ".watermark",
                                 "div.cover-page",
                                 "@page.cover-page phead",
                                 "@page.cover-page pfoot",
                                 "phead",
                                 "pfoot .leftbox",
                                 "pfoot .printdate",
                                 "pfoot .pagenr",
                                 "@page div.title",
                                 "div.title .header1",
                                 "div.title .header2",
                                 "div.title .header3",
                                 "div.title .header4",
                                 ".header1",
                                 ".header2",
                                 ".header3",
                                 ".header4",
                                 ".sec-header",
                                 "div .sectionAddSpaces",
                                 "div.section-title",
                                 "div.section-title p",
                                 "div.section-note",
                                 "div.section-note .header",
                                 "div.section-note p",
                                 "p.empty",
                                 "table",
                                 "table.sectionBalance",
                                 "table.sectionProfitLoss",
                                 ".theader1",
                                 ".theader2",
                                 ".theader3",
                                 "thead td",
                                 "thead td.description",
                                 "thead td.percentage",
                                 "td",
                                 "td.accountnr",
                                 "td.amount",
                                 "div.foreign",
                                 "td.percentage",
                                 "td.red",
                                 ".group-header",
                                 ".page-break",
                                 "col.amount",
                                 "thead td.period",
                                 "col.description"};
// Index in kRegoleBase of the first of the four rules that must stay last (42 to 45). Rules from
// the inline style and the options are expected just before it, so a base rule added further up
// shifts this number.
constexpr int kPrimaFinale = 42; // ".page-break"

TEST(StyleBuilder, base_sheet_in_order_with_parameter_values)
{
    FoglioRegistrato sheet;
    StyleBuilder builder;
    builder.buildStyleSheet(&sheet);

    // The tests of the predefined styles use 46 as the index of the first rule after the base
    // ones, so a change in the length of the list has to be carried over to them.
    ASSERT_EQ(kRegoleBase.size(), 46);
    EXPECT_EQ(sheet.Selettori(), kRegoleBase);
    EXPECT_EQ(Valore(sheet.Regola("body"), "font-family"), "arial, helvetica, sans-serif");
    EXPECT_EQ(Valore(sheet.Regola("body"), "font-size"), "10pt");
    for (const char *h : {".header1", ".header2", ".header3", ".header4"})
        EXPECT_EQ(Valore(sheet.Regola(QLatin1String(h)), "text-align"), "left") << h;
    EXPECT_EQ(Valore(sheet.Regola("div.cover-page"), "page-classes"), "cover-page");
    // Empty colour parameters leave the group header without colours.
    EXPECT_EQ(Valore(sheet.Regola(".group-header"), "color"), "<unset>");

    // A changed value reaches the next build only.
    ASSERT_TRUE(builder.setParameterValue(StyleBuilder::REPORT_HEADER_ALIGNMENT, "center"));
    ASSERT_TRUE(builder.setParameterValue(StyleBuilder::GROUPS_HEADERS_COLOR_TEXT, "#123456"));
    // A second recorder keeps the first build readable, which lets the last expectation show that
    // .header2 is still aligned left there.
    FoglioRegistrato altro;
    builder.buildStyleSheet(&altro);
    EXPECT_EQ(Valore(altro.Regola(".header2"), "text-align"), "center");
    EXPECT_EQ(Valore(altro.Regola(".group-header"), "color"), "#123456");
    EXPECT_EQ(Valore(sheet.Regola(".header2"), "text-align"), "left");
}

// One pair of option words and inline CSS, with the selectors that the pair must add to the base
// sheet.
struct CasoOpzioni
{
    const char *nome;
    const char *opzioni;
    const char *inlineStyle;
    QStringList inseriti; // between ".group-header" and ".page-break"
};

class StyleBuilderOpzioni : public ::testing::TestWithParam<CasoOpzioni>
{};

TEST_P(StyleBuilderOpzioni, inline_rules_and_nobackground_stand_before_the_final_rules)
{
    const CasoOpzioni &c = GetParam();
    FoglioRegistrato sheet;
    StyleBuilder builder;
    // Asserted, because a refused id would leave the default in place and the case would then test
    // the plain sheet.
    ASSERT_TRUE(builder.setParameterValue(StyleBuilder::OPTIONS, QString::fromUtf8(c.opzioni)));
    ASSERT_TRUE(
        builder.setParameterValue(StyleBuilder::INLINE_STYLE, QString::fromUtf8(c.inlineStyle)));
    builder.buildStyleSheet(&sheet);

    QStringList atteso = kRegoleBase;
    // Adding i keeps the inserted rules in their own order. With td.x and * !important they land
    // at 42 and 43, and .page-break moves to 44.
    for (int i = 0; i < c.inseriti.size(); ++i)
        atteso.insert(kPrimaFinale + i, c.inseriti.at(i));
    EXPECT_EQ(sheet.Selettori(), atteso);
    if (c.inseriti.contains("* !important")) {
        EXPECT_EQ(Valore(sheet.Regola("* !important"), "background-color"), "transparent");
    }
}

// The option is found among other words but only in lower case. Inline rules keep the order of
// their text and come before the rule of the option.
const CasoOpzioni kOpzioni[] = {
    {"nothing", "", "", {}},
    {"nobackground_after_other_words", "-a -b -nobackground", "", {"* !important"}},
    {"nobackground_in_capitals_is_not_the_option", "-NOBACKGROUND", "", {}},
    {"inline_rules", "", "td.x { color: red; } .y { font-weight: bold; }", {"td.x", ".y"}},
    {"inline_then_nobackground", "-nobackground", "td.x { color: red; }", {"td.x", "* !important"}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StyleBuilderOpzioni,
                         ::testing::ValuesIn(kOpzioni),
                         korvel::NomiCasi(&CasoOpzioni::nome));

TEST(StyleBuilder, page_margins_are_written_in_millimetres_with_a_trailing_blank)
{
    FoglioRegistrato sheet;
    StyleBuilder builder;
    // A default MarginiPagina supplies the expected numbers: 25 for top and left, 20 for right and
    // bottom, 10 for the distance to header and footer.
    builder.buildPageStyle(&sheet, MarginiPagina());
    ASSERT_EQ(sheet.Selettori(), QStringList({"@page", "phead", "pfoot"}));
    EXPECT_EQ(Valore(sheet.Regola("phead"), "margin-bottom"), "10mm ");
    EXPECT_EQ(Valore(sheet.Regola("pfoot"), "margin-top"), "10mm ");
    // The sheet splits the page margin; each side keeps its "mm".
    for (const char *lato : {"margin-top", "margin-right", "margin-bottom", "margin-left"})
        EXPECT_TRUE(Valore(sheet.Regola("@page"), lato)
                        .startsWith(QLatin1String(QByteArray(lato) == "margin-right"
                                                          || QByteArray(lato) == "margin-bottom"
                                                      ? "20mm"
                                                      : "25mm")))
            << lato << " " << Valore(sheet.Regola("@page"), lato).toStdString();
    // The left addition goes to the left margin only.
    MarginiPagina margini;
    // The extra is added to the default left margin: 25 + 2.5 gives 27.5.
    margini.SetMargineExtraSinistro(2.5);
    FoglioRegistrato spostato;
    builder.buildPageStyle(&spostato, margini);
    EXPECT_TRUE(Valore(spostato.Regola("@page"), "margin-left").startsWith("27.5mm"));
    // A whole number is written without decimals. Both inputs are exact in float, so the text
    // shows no rounding digits.
    EXPECT_EQ(StyleBuilder::Millimetri(25.0f), QStringLiteral("25mm "));
    EXPECT_EQ(StyleBuilder::Millimetri(12.5f), QStringLiteral("12.5mm "));
}

// Each call appends to the same sheet, so the selector list below follows the order of the calls.
TEST(StyleBuilder, hiding_and_page_rules)
{
    FoglioRegistrato sheet;
    StyleBuilder builder;
    builder.hideEmptyRows(&sheet);
    builder.hidePageHeader(&sheet);
    builder.hidePageFooter(&sheet);
    builder.hideTableHeaders(&sheet);
    // An empty column name adds no rule: the expected list goes from .theader3 straight to
    // col.percentage.
    builder.hideColumn(&sheet, QString());
    builder.hideColumn(&sheet, QStringLiteral("percentage"));
    builder.addPageRule(&sheet);
    builder.addPageRuleAlt(&sheet);
    EXPECT_EQ(sheet.Selettori(),
              QStringList({".empty",
                           "phead",
                           "pfoot",
                           ".theader1",
                           ".theader2",
                           ".theader3",
                           "col.percentage",
                           "@page",
                           "@page"}));
    // The first seven rules are those of the hide calls; hideTableHeaders alone accounts for three
    // of them.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Valore(sheet.ordine[size_t(i)], "display"), "none") << i;
    // The last two rules share the selector @page, so they are told apart by position instead of
    // being looked up by selector. addPageRule gives landscape and addPageRuleAlt portrait.
    EXPECT_EQ(Valore(sheet.ordine[7], "size"), "landscape");
    EXPECT_EQ(Valore(sheet.ordine[8], "size"), "portrait");
}

struct CasoZoom
{
    const char *nome;
    // The zoom in percent; an accepted one is divided by 100, so 150 becomes a scale of 1.5.
    int percento;
    double scala;
};

class StyleBuilderZoom : public ::testing::TestWithParam<CasoZoom>
{};

TEST_P(StyleBuilderZoom, scale_only_for_accepted_percentages)
{
    const CasoZoom &c = GetParam();
    // Uses the report's own sheet class instead of the recorder, because the result is its scale
    // and not a rule.
    Report::CssStyleSheet sheet;
    StyleBuilder builder;
    builder.setZoom(&sheet, c.percento);
    EXPECT_DOUBLE_EQ(sheet.GetScale(), c.scala);
}

// A value that is not taken leaves the scale of a new sheet at 1.0. So 10 gives 1.0 and not 0.1,
// while 11 and 999 are the smallest and largest values here that take effect.
const CasoZoom kZoom[] = {
    {"p150", 150, 1.5},
    {"p10_below_the_sheet_range", 10, 1.0},
    {"p11", 11, 0.11},
    {"p999", 999, 9.99},
    {"p1000_ignored", 1000, 1.0},
    {"p0_ignored", 0, 1.0},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StyleBuilderZoom,
                         ::testing::ValuesIn(kZoom),
                         korvel::NomiCasi(&CasoZoom::nome));

TEST(StyleBuilder, parameters_by_id_with_their_names_and_undeclared_ids_refused)
{
    StyleBuilder builder;
    // An undeclared id is refused and not added. Reading it gives an empty string, and since
    // QString compares null and empty as equal, the check does not tell which of the two it is.
    EXPECT_FALSE(builder.setParameterValue(999, QStringLiteral("x")));
    EXPECT_EQ(builder.parameterValue(999), QString());
    const auto parametri = builder.parameters();
    std::vector<int> ids;
    for (const auto &voce : parametri)
        ids.push_back(voce.first);
    // Iteration yields the ids in ascending order. These six belong to the plain builder; the
    // predefined styles are counted against them further down.
    EXPECT_EQ(ids, std::vector<int>({20, 21, 50, 100, 500, 700}));
    EXPECT_EQ(parametri.at(50)->name, QStringLiteral("Report: Header: Alignment"));
    EXPECT_EQ(parametri.at(50)->type, 7);
    EXPECT_EQ(parametri.at(100)->defaultValue, QStringLiteral("arial, helvetica, sans-serif"));
    // The records are the builder's own.
    parametri.at(500)->value = QStringLiteral("-nobackground");
    // 500 is the id of OPTIONS. The write went through the pointer in the returned collection, so
    // a change made there reaches the builder without setParameterValue.
    EXPECT_EQ(builder.parameterValue(StyleBuilder::OPTIONS), QStringLiteral("-nobackground"));
    EXPECT_EQ(builder.styleName(), QStringLiteral("No style"));
}

// Flattens each record to one line with id, name, value, type and default. Two builders can then
// be compared with one list comparison, and a failure shows which field differs.
QStringList Parametri(const IStyleBuilder &builder)
{
    QStringList testi;
    for (const auto &voce : builder.parameters())
        testi.append(QStringLiteral("%1 %2=%3 (%4, %5)")
                         .arg(voce.first)
                         .arg(voce.second->name, voce.second->value)
                         .arg(voce.second->type)
                         .arg(voce.second->defaultValue));
    return testi;
}

TEST(StyleBuilder, parameters_written_and_read_back)
{
    StyleColor4 scritto;
    // One changed value belongs to StyleColor4 itself and the other to the plain builder, so both
    // kinds must survive the round trip.
    ASSERT_TRUE(scritto.setParameterValue(StyleColor4::COLUMN_AMOUNT_COLOR_BACKGROUND, "#FF0000"));
    // The leading blanks and the line break are deliberate test data: they must come back
    // unchanged after the XML is parsed.
    ASSERT_TRUE(scritto.setParameterValue(StyleBuilder::INLINE_STYLE, "  td { color: red; }\n"));
    const QDomElement e = scritto.writeParameters();
    EXPECT_EQ(e.tagName(), QStringLiteral("styleBuilder"));
    QStringList ids;
    for (QDomElement s = e.firstChildElement("style"); !s.isNull();
         s = s.nextSiblingElement("style"))
        ids.append(s.firstChildElement("id").text());
    // Records are written in ascending numeric order, not in text order, which would put 100
    // before 2. Against the plain builder, StyleColor4 adds 1 to 5 and 200.
    EXPECT_EQ(ids,
              QStringList({"1", "2", "3", "4", "5", "20", "21", "50", "100", "200", "500", "700"}));
    // Looks at the first record only, to pin the names and the order of the elements inside
    // paramStyle.
    const QDomElement primo = e.firstChildElement("style").firstChildElement("parameter");
    QStringList figli;
    for (QDomElement f = primo.firstChildElement("paramStyle").firstChildElement(); !f.isNull();
         f = f.nextSiblingElement())
        figli.append(f.tagName());
    EXPECT_EQ(figli, QStringList({"name", "value", "type", "defaultValue"}));

    // Through the text of a document, as stored.
    QDomDocument doc;
    // Here styleBuilder is the root element and the document itself is passed to readParameters.
    // The next test passes an element that contains styleBuilder, so in both cases the argument is
    // its parent node.
    ASSERT_TRUE(doc.setContent(xmltest::Testo(e)));
    // Starts from the defaults, so the two changed values can only match if they were read from
    // the document.
    StyleColor4 letto;
    letto.readParameters(doc);
    EXPECT_EQ(Parametri(letto), Parametri(scritto));
}

TEST(StyleBuilder, reading_replaces_whole_records_adds_new_ids_and_skips_incomplete_ones)
{
    QDomDocument doc;
    // Four entries: 50 is stored without a default, 999 is an unknown id with its value directly
    // under parameter, 100 has no parameter element and the last has no id.
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<x><styleBuilder>"
        "<style><id>50</id><parameter><paramStyle><name>Stored</name><value>right</value>"
        "<type>4</type></paramStyle></parameter></style>"
        "<style><id>999</id><parameter><value>extra</value></parameter></style>"
        "<style><id>100</id></style>"
        "<style><parameter><paramStyle><value>lost</value></paramStyle></parameter></style>"
        "</styleBuilder></x>")));
    StyleBuilder builder;
    builder.readParameters(doc.documentElement());
    const auto parametri = builder.parameters();
    // The six records of the builder plus the new 999. The entry without id adds none.
    ASSERT_EQ(parametri.size(), 7u);
    EXPECT_EQ(parametri.at(50)->name, QStringLiteral("Stored"));
    EXPECT_EQ(parametri.at(50)->value, QStringLiteral("right"));
    EXPECT_EQ(parametri.at(50)->type, 4);
    // The stored record replaces the old one as a whole. A default missing from the XML ends up
    // empty and is not kept from the builder.
    EXPECT_EQ(parametri.at(50)->defaultValue, QString());
    EXPECT_EQ(parametri.at(999)->value, QStringLiteral("extra"));
    // With no parameter element to read, the built-in record stays as it was.
    EXPECT_EQ(parametri.at(100)->value, QStringLiteral("arial, helvetica, sans-serif"));
    EXPECT_EQ(parametri.at(0 + 20)->value, QString());
    // The added id is written back.
    EXPECT_TRUE(xmltest::Testo(builder.writeParameters()).contains(
        QStringLiteral("<id>999</id>")));
    // A null node changes nothing: the count stays at seven, with the id added by the earlier read
    // still included.
    builder.readParameters(QDomNode());
    EXPECT_EQ(builder.parameters().size(), 7u);
}

// The rules each predefined style adds after the base rules, as they are added.
struct CasoStile
{
    const char *nome;
    // A factory and not an instance, so that each test works on a new builder with untouched
    // defaults.
    std::function<std::unique_ptr<IStyleBuilder>()> crea;
    const char *styleName;
    QStringList regole;
    // Number of parameters including the six of the plain builder: 6 means that the style has none
    // of its own, 12 that it has six more.
    int parametri;
};

class StiliPredefiniti : public ::testing::TestWithParam<CasoStile>
{};

TEST_P(StiliPredefiniti, base_rules_then_the_style_rules)
{
    const CasoStile &c = GetParam();
    std::unique_ptr<IStyleBuilder> stile = c.crea();
    FoglioRegistrato sheet;
    stile->buildStyleSheet(&sheet);
    // The base rules must come first and unchanged. In CSS a later rule wins over an earlier one
    // of equal specificity, which is how a style's own thead td overrides the base one.
    EXPECT_EQ(sheet.Selettori(0).mid(0, 46), kRegoleBase);
    // The argument is the index to start from, so this list holds just the rules added by the
    // style.
    EXPECT_EQ(sheet.Selettori(46), c.regole);
    EXPECT_EQ(stile->styleName(), QString::fromUtf8(c.styleName));
    EXPECT_EQ(int(stile->parameters().size()), c.parametri);
    // Every parameter starts at its default.
    for (const auto &voce : stile->parameters())
        EXPECT_EQ(voce.second->value, voce.second->defaultValue) << voce.first;
    // A clone has the class and the values of the original, and records of its own.
    std::unique_ptr<IStyleBuilder> copia = stile->clone();
    // typeid on the dereferenced pointers compares the dynamic classes. A clone of the wrong class
    // could still carry equal parameters and pass the next line.
    EXPECT_EQ(typeid(*copia), typeid(*stile));
    EXPECT_EQ(Parametri(*copia), Parametri(*stile));
    // Changing the copy must leave the original empty; this would fail if both pointed to the same
    // records.
    copia->setParameterValue(StyleBuilder::OPTIONS, QStringLiteral("-x"));
    EXPECT_EQ(stile->parameterValue(StyleBuilder::OPTIONS), QString());
}

// Gives every style class a creator with the same signature, so that &Crea<T> can be stored in the
// tables as plain data.
template<typename T>
std::unique_ptr<IStyleBuilder> Crea()
{
    return std::make_unique<T>();
}

// The selector lists are in the order in which the rules are added, and a selector may repeat a
// base one. Reordering the rules in a style class therefore fails here even if the declarations
// stay the same.
const CasoStile kStili[] = {
    {"StyleDefault",
     &Crea<StyleDefault>,
     "Shangai (Black & White)",
     {"phead",
      "pfoot",
      "thead td",
      "td.amount",
      "tr.group td",
      "tr.group.first td",
      "tr.group td.percentage",
      "tr.group.level1 td",
      "tr.group.level1 td.percentage",
      "tr.group.level1 td.previous",
      ".profit td",
      ".profit td.percentage"},
     6},
    {"StyleClassic1",
     &Crea<StyleClassic1>,
     "London (Double underlined totals)",
     {"thead td",
      "tr.group.has-childs td",
      "tr.group.has-childs td.amount",
      "tr.level1 td.description",
      "tr.account.level1 td.description",
      "tr.group.level1 td.description",
      "tr.group.level1 td.amount"},
     10},
    {"StyleColor1",
     &Crea<StyleColor1>,
     "New York (Highlighted headers)",
     {".header1",
      ".header2",
      ".header3",
      ".header4",
      "thead td",
      "td",
      "tr.account td",
      "tr.group td",
      "tr.group.has-childs td",
      "tr.group.level1 td"},
     10},
    {"StyleColor2",
     &Crea<StyleColor2>,
     "Verlanza (Highlighted groups)",
     {".header1",
      ".header2",
      ".header3",
      ".header4",
      "phead",
      "pfoot",
      "thead td",
      "thead td.thead-firstrow",
      "td",
      "tr.account td",
      "tr.group td",
      "tr.group.has-childs td",
      "tr.group.level1 td"},
     8},
    {"StyleColor3",
     &Crea<StyleColor3>,
     "Paris (Box & Grid)",
     {"table",
      "thead td",
      "col.balance",
      "td",
      "div.foreign",
      "tr.group",
      "tr.group td",
      "tr.level3 td.description",
      "tr.level4 td.description",
      "tr.level5 td.description",
      "tr.level6 td.description",
      "tr.level7 td.description",
      "tr.level8 td.description",
      "tr.level9 td.description",
      "tr.group.level1 td",
      "tr.group.level1 td.balance",
      "tr.group.level1 td.previous",
      "tr.group.level1 td.budget"},
     8},
    {"StyleColor4",
     &Crea<StyleColor4>,
     "Berlin (Coloured columns)",
     {"thead td",
      "thead td.accountnr",
      "thead td.description",
      "col.actual-amount",
      "col.actual-perc",
      "col.budget-amount",
      "col.budget-perc",
      "td",
      "td.amount",
      "col.actual",
      "col.percentage",
      "tr.account td.amount",
      "tr.group.profit td.amount",
      "tr.group.level1 td",
      "tr.group.has-childs td"},
     12},
};

INSTANTIATE_TEST_SUITE_P(Stili,
                         StiliPredefiniti,
                         ::testing::ValuesIn(kStili),
                         korvel::NomiCasi(&CasoStile::nome));

// Values that join parameters, with the defaults: the sheet splits the
// shorthands into their parts.
struct CasoValore
{
    const char *nome;
    std::function<std::unique_ptr<IStyleBuilder>()> crea;
    const char *selettore;
    // A longhand name such as border-bottom-width, even where the style sets a shorthand, because
    // the sheet stores the parts.
    const char *attributo;
    const char *valore;
};

class ValoriStili : public ::testing::TestWithParam<CasoValore>
{};

// The lookup starts at index 46. For StyleColor1 the selector td exists both at base index 35 and
// among the style's rules, and only the second one is meant.
TEST_P(ValoriStili, value_from_the_defaults)
{
    const CasoValore &c = GetParam();
    std::unique_ptr<IStyleBuilder> stile = c.crea();
    FoglioRegistrato sheet;
    stile->buildStyleSheet(&sheet);
    // The style's own rule, not the base one of the same selector.
    EXPECT_EQ(Valore(sheet.Regola(QLatin1String(c.selettore), 46), c.attributo),
              QString::fromUtf8(c.valore));
}

// The classic1 entries take one rule apart: a solid top border 1px wide and a double black bottom
// border. In color2 the first header row has a border width of 0px and no colour, hence <unset>.
const CasoValore kValori[] = {
    {"default_level1_underlined",
     &Crea<StyleDefault>,
     "tr.group.level1 td",
     "text-decoration",
     "underline"},
    {"default_level1_percentage_not",
     &Crea<StyleDefault>,
     "tr.group.level1 td.percentage",
     "text-decoration",
     "none"},
    {"classic1_total_double_bottom",
     &Crea<StyleClassic1>,
     "tr.group.level1 td.amount",
     "border-bottom-style",
     "double"},
    {"classic1_total_black_bottom",
     &Crea<StyleClassic1>,
     "tr.group.level1 td.amount",
     "border-bottom-color",
     "black"},
    {"classic1_total_top_width",
     &Crea<StyleClassic1>,
     "tr.group.level1 td.amount",
     "border-top-width",
     "1px"},
    {"classic1_total_top_style",
     &Crea<StyleClassic1>,
     "tr.group.level1 td.amount",
     "border-top-style",
     "solid"},
    {"color1_td_bottom_width", &Crea<StyleColor1>, "td", "border-bottom-width", "1px"},
    {"color1_td_bottom_colour", &Crea<StyleColor1>, "td", "border-bottom-color", "#DDDDDD"},
    {"color1_level1_bottom_width",
     &Crea<StyleColor1>,
     "tr.group.level1 td",
     "border-bottom-width",
     "2px"},
    {"color1_level1_bottom_colour",
     &Crea<StyleColor1>,
     "tr.group.level1 td",
     "border-bottom-color",
     "#DDDDDD"},
    {"color1_header_background", &Crea<StyleColor1>, "thead td", "background-color", "#E0EFF6"},
    {"color2_first_header_row_no_border",
     &Crea<StyleColor2>,
     "thead td.thead-firstrow",
     "border-bottom-width",
     "0px"},
    {"color2_first_header_row_no_border_colour",
     &Crea<StyleColor2>,
     "thead td.thead-firstrow",
     "border-bottom-color",
     "<unset>"},
    {"color2_header_border_colour",
     &Crea<StyleColor2>,
     "thead td",
     "border-bottom-color",
     "#0066CC"},
    {"color2_total_background",
     &Crea<StyleColor2>,
     "tr.group.level1 td",
     "background-color",
     "#E0EFF6"},
    {"color3_header_background", &Crea<StyleColor3>, "thead td", "background-color", "#D5DDF3"},
    {"color3_balance_column", &Crea<StyleColor3>, "col.balance", "background-color", "#CCCCCC"},
    {"color3_level9_indent", &Crea<StyleColor3>, "tr.level9 td.description", "padding-left", "7em"},
    {"color4_level1_background",
     &Crea<StyleColor4>,
     "tr.group.level1 td",
     "background-color",
     "#E3DDC3"},
    {"color4_groups_background",
     &Crea<StyleColor4>,
     "tr.group.has-childs td",
     "background-color",
     "#E0EFF6"},
    {"color4_amount_background", &Crea<StyleColor4>, "td.amount", "background-color", "#FFFFCC"},
    {"color4_td_border_colour", &Crea<StyleColor4>, "td", "border-bottom-color", "#DDDDDD"},
};

INSTANTIATE_TEST_SUITE_P(Valori,
                         ValoriStili,
                         ::testing::ValuesIn(kValori),
                         korvel::NomiCasi(&CasoValore::nome));

// A plain test beside the fixture of the same name. The parameterised tests are registered under
// the prefix Stili/, so the two suites do not collide.
TEST(StiliPredefiniti, an_empty_colour_leaves_the_declaration_unset_but_the_rule_added)
{
    StyleColor4 stile;
    ASSERT_TRUE(stile.setParameterValue(StyleColor4::COLUMN_AMOUNT_COLOR_BACKGROUND, QString()));
    FoglioRegistrato sheet;
    stile.buildStyleSheet(&sheet);
    // 15 is the length of the StyleColor4 list in kStili, so clearing the colour has not removed a
    // rule.
    EXPECT_EQ(sheet.Selettori(46).size(), 15);
    EXPECT_EQ(Valore(sheet.Regola("td.amount", 46), "background-color"), "<unset>");
}

// Rows of a table with their style codes and mark ids.
struct CasoTabella
{
    const char *nome;
    std::vector<std::pair<int, int>> righe; // style code, mark id
    QStringList selettori;
};

class StyleTableRighe : public ::testing::TestWithParam<CasoTabella>
{};

TEST_P(StyleTableRighe, one_rule_per_style_key_from_its_first_row)
{
    const CasoTabella &c = GetParam();
    // Declared before the table, which holds a pointer to it; locals are destroyed in reverse
    // order, so the folder outlives the table.
    KorCartella cartella;
    KDTabDati tabella(&cartella, 100);
    RigaList righe;
    for (const auto &r : c.righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(1012, QStringLiteral("x"));
        // The style code and the mark id together form the key of the row, and the key becomes the
        // number in the selector.
        riga.stile = r.first;
        riga.SetMarkId(r.second);
        righe.AppendRiga(riga, true);
    }
    tabella.SetRighe(righe);
    FoglioRegistrato sheet;
    // The rows must be in the table before buildStyleSheet runs, since the rules are derived from
    // them.
    StyleTable stile(&tabella);
    stile.buildStyleSheet(&sheet);
    // The comparison covers the whole sheet: unlike the other builders, StyleTable writes none of
    // the base rules.
    EXPECT_EQ(sheet.Selettori(), c.selettori);
    EXPECT_EQ(stile.styleName(), QStringLiteral("No style"));
}

// The key is the style code plus the mark id shifted left by 16 bits, so mark 2 with code 0 gives
// 2 * 65536 = 131072. Key 0 yields no rule, and a repeated key yields one, at the place of its
// first row. Grassetto contributes 1024, so with 100 it gives .rs1124.
const CasoTabella kTabelle[] = {
    {"no_rows", {}, {}},
    {"only_key_zero", {{0, 0}, {0, 0}}, {}},
    {"repeated_keys_once",
     {{120, 0}, {0, 0}, {StileRiga::Grassetto + 100, 0}, {120, 0}},
     {".rs120", ".rs1124"}},
    {"mark_without_style", {{0, 2}}, {".rs131072"}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StyleTableRighe,
                         ::testing::ValuesIn(kTabelle),
                         korvel::NomiCasi(&CasoTabella::nome));

TEST(StyleTable, sizes_weights_and_mark_colours)
{
    KorCartella cartella;
    MarksDefinition marcatori;
    // Ids are given out from 1 in the order of the calls. They are asserted because the rows below
    // refer to the second mark by its number.
    ASSERT_EQ(marcatori.addMark(MarksDetails(QColor(Qt::red), QColor(), QStringLiteral("open"))), 1);
    ASSERT_EQ(marcatori.addMark(
                  MarksDetails(QColor("#1A2B3C"), QColor("#E0EFF6"), QStringLiteral("checked"))),
              2);
    // The marks belong to the folder, and the table is linked to them only through the pointer
    // passed to its constructor.
    ASSERT_TRUE(cartella.SetMarksDefinition(marcatori));
    KDTabDati tabella(&cartella, 100);
    RigaList righe;
    for (const auto &r : std::vector<std::pair<int, int>>{{120, 0},
                                                          {StileRiga::Grassetto + 100, 0},
                                                          {StileRiga::Corsivo + 80, 0},
                                                          {0, 2},
                                                          {0, 77}}) {
        TipoRiga riga;
        riga.stile = r.first;
        riga.SetMarkId(r.second);
        righe.AppendRiga(riga, true);
    }
    tabella.SetRighe(righe);
    FoglioRegistrato sheet;
    StyleTable(&tabella).buildStyleSheet(&sheet);
    EXPECT_EQ(Valore(sheet.Regola(".rs120"), "font-size"), "120%");
    // The code 120 carries only a size, so no weight is declared at all, not even a normal one.
    EXPECT_EQ(Valore(sheet.Regola(".rs120"), "font-weight"), "<unset>");
    EXPECT_EQ(Valore(sheet.Regola(".rs1124"), "font-size"), "100%");
    EXPECT_EQ(Valore(sheet.Regola(".rs1124"), "font-weight"), "bold");
    // Corsivo contributes 2048, and 2048 + 80 gives the key 2128: the lower part is the size in
    // percent, the higher bit the italic.
    EXPECT_EQ(Valore(sheet.Regola(".rs2128"), "font-size"), "80%");
    EXPECT_EQ(Valore(sheet.Regola(".rs2128"), "font-style"), "italic");
    // The style code of this row is 0, so no size is given, and the rule falls back to 100%.
    EXPECT_EQ(Valore(sheet.Regola(".rs131072"), "font-size"), "100%");
    // The mark's colours, six lower-case hexadecimal digits.
    EXPECT_EQ(Valore(sheet.Regola(".rs131072"), "background-color"), "#e0eff6");
    EXPECT_EQ(Valore(sheet.Regola(".rs131072"), "color"), "#1a2b3c");
    // A mark without a definition gives no colours.
    const QString rs77 = QStringLiteral(".rs") + QString::number(77 << 16);
    // The id 77 was never added to the definition, yet it still enters the key: 77 * 65536 =
    // 5046272. Only the colours stay unset.
    EXPECT_EQ(Valore(sheet.Regola(rs77), "background-color"), "<unset>");
    EXPECT_EQ(Valore(sheet.Regola(rs77), "color"), "<unset>");
}

} // namespace
