#include "base/table/datacolumns.h"

#include "base/table/tipocolonna.h"
#include "system/langmodule.h"
#include "tests/base/table/columncatalogue.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

const ParametriColonne kDocumento(CArrotonda(2, CArrotonda::ARROT_HALF_UP));

// clang-format off
const ColonnaAttesa kAttese[] = {
    // id, name, header, description, type, width, alignment, visible, system protected, word wrap
    {510, "SimpleText", "Simple Text", "", TipoDefCampo::TESTO, 400, TipoColonna::CENTRO, true, false, true},
    {511, "FormattedText", "Formatted Text", "", TipoDefCampo::HTML, 400, TipoColonna::CENTRO, true, false, false},
};
// clang-format on

} // namespace

TEST(DataColumns, EveryEntryGivesItsColumn)
{
    QVector<int> ids;
    for (const ColonnaAttesa &atteso : kAttese) {
        ids.append(atteso.id);
        VerificaColonna(DataColumns::createDataColumn(atteso.id, kDocumento), atteso);
    }
    EXPECT_EQ(ids, DataColumns::ElencoId());
    EXPECT_EQ(DataColumns(511).GetHelpId(), U("StatisticsColumns::CD_HTML_TEXT"));
}

TEST(DataColumns, ExtraFlagsWidthAndArgument)
{
    const TipoColonna colonna = DataColumns::createDataColumn(
        DataColumns::CD_TXT_TEXT, kDocumento, 0x80000 | 0x20, 700, U("%1 (EUR)"));
    EXPECT_EQ(colonna.GetIntestazione1(), U("Simple Text (EUR)"));
    EXPECT_EQ(colonna.GetLarghezza(), 700);
    EXPECT_EQ(colonna.GetAllineamento(), TipoColonna::SINISTRA);
    EXPECT_FALSE(colonna.IsVisible());
    EXPECT_TRUE(colonna.IsWordWrap());
}

TEST(DataColumns, UnknownIdsGiveADefaultColumn)
{
    for (int id : {0, 3, 100, 509, 512}) {
        EXPECT_EQ(DataColumns(id).GetNrCampoDati(), -1) << id;
        EXPECT_EQ(DataColumns::createDataColumn(id, kDocumento), TipoColonna()) << id;
    }
}

TEST(DataColumns, TranslatesInTheStatisticsContext)
{
    const LangModule tedesco(
        new CatalogueTranslator(
            {{U("StatisticsColumns|SimpleText;Simple Text"), U("EinfacherText;Einfacher Text")},
             {U("DataColumns|FormattedText;Formatted Text"), U("Wrong;Wrong")}}),
        U("test_de.qm"));
    const ParametriColonne documento(CArrotonda(2, CArrotonda::ARROT_HALF_UP), &tedesco);

    const TipoColonna testo = DataColumns::createDataColumn(510, documento);
    EXPECT_EQ(testo.GetNomeCampo(), U("EinfacherText"));
    EXPECT_EQ(testo.GetNomeCampoXML(), U("SimpleText"));
    EXPECT_EQ(testo.GetIntestazione1(), U("Einfacher Text"));

    EXPECT_EQ(DataColumns::createDataColumn(511, documento).GetIntestazione1(),
              U("Formatted Text"));
}
