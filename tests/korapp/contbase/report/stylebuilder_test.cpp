#include "korapp/contbase/report/stylebuilder.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/marginipagina.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/report/reportsemplicetext.h"
#include "korapp/contbase/report/styletable.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

// The sheet keeps its rules in an order of its own: sorted selector texts.
QStringList Selettori(const Report::CssStyleSheet &sheet)
{
    QStringList selettori;
    for (const auto &regola : sheet.AddedRules())
        selettori.append(regola->GetSelectorText().trimmed());
    selettori.sort();
    return selettori;
}

const QString *Attributo(const Report::CssStyle &regola, const char *nome)
{
    for (int id = 1; id <= Report::CssAttributeCount; ++id)
        if (Report::AttributeNameFromId(id) == QLatin1String(nome))
            return regola.GetAttribute(id);
    return nullptr;
}

const QString *
Valore(const Report::CssStyleSheet &sheet, const QString &selettore, const char *nome)
{
    for (const auto &regola : sheet.AddedRules())
        if (regola->GetSelectorText().trimmed() == selettore)
            return Attributo(*regola, nome);
    return nullptr;
}

QString Testo(const QString *valore)
{
    return valore ? *valore : QStringLiteral("<unset>");
}

TEST(StyleBuilder, base_sheet_in_order_with_parameter_values)
{
    Report::CssStyleSheet sheet;
    StyleBuilder builder;
    builder.buildStyleSheet(&sheet);

    QStringList selettori = Selettori(sheet);
    ASSERT_EQ(selettori.size(), 46);
    EXPECT_EQ(selettori.removeDuplicates(), 0);
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral("body"), "font-family")),
              QStringLiteral("arial, helvetica, sans-serif"));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral(".header3"), "text-align")),
              QStringLiteral("left"));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral("div.cover-page"), "page-classes")),
              QStringLiteral("cover-page"));
}

struct CasoOpzioni
{
    const char *nome;
    const char *opzioni;
    bool trasparente;
};

class StyleBuilderOpzioni : public ::testing::TestWithParam<CasoOpzioni>
{};

TEST_P(StyleBuilderOpzioni, nobackground_is_matched_case_sensitively_anywhere)
{
    const CasoOpzioni &c = GetParam();
    Report::CssStyleSheet sheet;
    StyleBuilder builder;
    ASSERT_TRUE(builder.setParameterValue(StyleBuilder::OPTIONS, QString::fromUtf8(c.opzioni)));
    builder.buildStyleSheet(&sheet);
    EXPECT_EQ(Selettori(sheet).size(), c.trasparente ? 47 : 46);
}

const CasoOpzioni kOpzioni[] = {
    {"empty", "", false},
    {"after_other_words", "-a -b -nobackground", true},
    {"capitals", "-NOBACKGROUND", false},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StyleBuilderOpzioni,
                         ::testing::ValuesIn(kOpzioni),
                         korvel::NomiCasi(&CasoOpzioni::nome));

TEST(StyleBuilder, page_margins_are_written_in_millimetres_with_a_trailing_blank)
{
    Report::CssStyleSheet sheet;
    StyleBuilder builder;
    MarginiPagina margini(25.0, 25.0, 20.0, 20.0, 0.0);
    margini.SetMargineExtraSinistro(2.5);
    builder.buildPageStyle(&sheet, margini);
    ASSERT_EQ(Selettori(sheet), QStringList({"@page", "pfoot", "phead"}));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral("phead"), "margin-bottom")),
              QStringLiteral("10mm "));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral("pfoot"), "margin-top")), QStringLiteral("10mm "));
    EXPECT_EQ(StyleBuilder::Millimetri(27.5f), QStringLiteral("27.5mm "));
    EXPECT_EQ(StyleBuilder::Millimetri(25.0f), QStringLiteral("25mm "));
}

TEST(StyleBuilder, hiding_and_page_rules)
{
    Report::CssStyleSheet sheet;
    StyleBuilder builder;
    builder.hidePageHeader(&sheet);
    builder.hidePageFooter(&sheet);
    builder.hideTableHeaders(&sheet);
    builder.hideColumn(&sheet, QString());
    builder.hideColumn(&sheet, QStringLiteral("percentage"));
    builder.addPageRule(&sheet);
    builder.addPageRuleAlt(&sheet);
    EXPECT_EQ(Selettori(sheet),
              QStringList({".theader1",
                           ".theader2",
                           ".theader3",
                           "@page",
                           "@page",
                           "col.percentage",
                           "pfoot",
                           "phead"}));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral("col.percentage"), "display")),
              QStringLiteral("none"));
    QStringList pagine;
    for (const auto &regola : sheet.AddedRules())
        if (const QString *size = Attributo(*regola, "size"))
            pagine.append(*size);
    pagine.sort();
    EXPECT_EQ(pagine, QStringList({"landscape", "portrait"}));
}

struct CasoZoom
{
    const char *nome;
    int percento;
    double scala;
};

class StyleBuilderZoom : public ::testing::TestWithParam<CasoZoom>
{};

TEST_P(StyleBuilderZoom, scale_only_for_accepted_percentages)
{
    const CasoZoom &c = GetParam();
    Report::CssStyleSheet sheet;
    StyleBuilder builder;
    builder.setZoom(&sheet, c.percento);
    EXPECT_DOUBLE_EQ(sheet.GetScale(), c.scala);
}

const CasoZoom kZoom[] = {
    {"p150", 150, 1.5},
    {"p10_below_the_sheet_range", 10, 1.0},
    {"p1000_ignored", 1000, 1.0},
    {"p0_ignored", 0, 1.0},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StyleBuilderZoom,
                         ::testing::ValuesIn(kZoom),
                         korvel::NomiCasi(&CasoZoom::nome));

TEST(StyleBuilder, undeclared_parameters_are_refused)
{
    StyleBuilder builder;
    EXPECT_FALSE(builder.setParameterValue(999, QStringLiteral("x")));
    EXPECT_EQ(builder.parameterValue(999), QString());
    EXPECT_EQ(builder.parameterValue(StyleBuilder::REPORT_HEADER_ALIGNMENT),
              QStringLiteral("left"));
}

TEST(StyleTable, one_rule_per_style_key_from_its_first_row)
{
    KDTabDati tabella(nullptr, 100);
    RigaList righe;
    for (int stile : {120, 0, StileRiga::Grassetto + 100, 120}) {
        TipoRiga riga;
        riga.CampoDatiSetString(1012, QStringLiteral("x"));
        riga.stile = stile;
        righe.AppendRiga(riga, true);
    }
    tabella.SetRighe(righe);
    Report::CssStyleSheet sheet;
    StyleTable(&tabella).buildStyleSheet(&sheet);
    ASSERT_EQ(Selettori(sheet), QStringList({".rs1124", ".rs120"}));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral(".rs120"), "font-size")), QStringLiteral("120%"));
    EXPECT_EQ(Valore(sheet, QStringLiteral(".rs120"), "font-weight"), nullptr);
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral(".rs1124"), "font-size")), QStringLiteral("100%"));
    EXPECT_EQ(Testo(Valore(sheet, QStringLiteral(".rs1124"), "font-weight")),
              QStringLiteral("bold"));
}

TEST(DatiStileReport, selected_builder_by_key)
{
    DatiStileReport stile;
    EXPECT_EQ(stile.GetStyleBuilder(), nullptr);
    stile.ImpostaBuilder(0, std::make_shared<StyleBuilder>());
    EXPECT_NE(stile.GetStyleBuilder(), nullptr);
    stile.stileSelezionato = 2;
    EXPECT_EQ(stile.GetStyleBuilder(), nullptr);
    stile.ImpostaBuilder(2, std::make_shared<StyleBuilder>());
    EXPECT_EQ(stile.GetStyleBuilder(), stile.buildersList.at(2).get());
}

TEST(ReportSempliceText, estate_and_the_two_totals)
{
    const ReportSempliceText estate(ReportSempliceText::REP_NCD_TXT_CONTI_TIT);
    EXPECT_STREQ(estate.GetSource(), "Estate");
    EXPECT_STREQ(estate.GetKey(), "REP_NCD_TXT_CONTI_TIT");
    EXPECT_STREQ(estate.GetContext(), "ReportSempliceText");
    EXPECT_STREQ(ReportSempliceText(3).GetComment(), "Categories Total");
    EXPECT_STREQ(ReportSempliceText(8).GetComment(), "Accounts Total");
    EXPECT_EQ(ReportSempliceText(14).GetSource(), nullptr);
}

} // namespace
