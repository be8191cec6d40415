#include "base/table/statisticscolumns.h"

#include "base/table/tipocolonna.h"
#include "tests/base/table/columncatalogue.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

const ParametriColonne kDocumento(CArrotonda(2, CArrotonda::ARROT_HALF_UP));

constexpr int L = TipoColonna::SINISTRA;
constexpr int T = TipoDefCampo::TESTO;

// clang-format off
const ColonnaAttesa kAttese[] = {
    // id, name, header, description, type, width, alignment, visible, system protected, word wrap
    {1000, "SectionText", "Section", "", T, 400, L, false, true, false},
    {1001, "Id", "Id", "", T, 400, L, false, true, false},
    {1002, "SectionXml", "Section Xml", "", T, 400, L, false, true, false},
    {1003, "IdXml", "ID Xml", "", T, 400, L, false, true, false},
    {1004, "Description", "Description", "", T, 800, L, true, true, false},
    {1005, "Value", "Value", "", T, 900, L, true, true, true},
    {1006, "ValueXml", "Value Xml", "", T, 400, L, false, true, true},
    {1008, "ValueType", "Type", "Value Type", T, 400, L, false, false, false},
};
// clang-format on

} // namespace

TEST(StatisticsColumns, EveryEntryGivesItsColumn)
{
    QVector<int> ids;
    for (const ColonnaAttesa &atteso : kAttese) {
        ids.append(atteso.id);
        VerificaColonna(StatisticsColumns::createStatisticsColumn(atteso.id, kDocumento), atteso);
    }
    EXPECT_EQ(ids, StatisticsColumns::ElencoId());
    EXPECT_EQ(StatisticsColumns(1008).GetHelpId(), U("StatisticsColumns::CD_STAT_VALUE_TYPE"));
}

TEST(StatisticsColumns, WidthZeroKeepsTheEntryOrTypeWidth)
{
    EXPECT_EQ(StatisticsColumns::createStatisticsColumn(1005, kDocumento, 0, 0).GetLarghezza(),
              900);
    EXPECT_EQ(StatisticsColumns::createStatisticsColumn(1000, kDocumento, 0, 0).GetLarghezza(),
              400);
    EXPECT_EQ(StatisticsColumns::createStatisticsColumn(1005, kDocumento, 0, 150).GetLarghezza(),
              150);
}

TEST(StatisticsColumns, UnknownIdsGiveADefaultColumn)
{
    for (int id : {999, 1007, 1009, 100}) {
        EXPECT_EQ(StatisticsColumns(id).GetNrCampoDati(), -1) << id;
        EXPECT_EQ(StatisticsColumns::createStatisticsColumn(id, kDocumento), TipoColonna()) << id;
    }
}
