#include "base/table/stileriga.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/contcampo.h"

#include <QFont>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
constexpr int B = StileRiga::Grassetto;
constexpr int I = StileRiga::Corsivo;

struct CodiceCase
{
    int codice;
    int dimensione;
    int punti;
    bool grassetto;
    bool corsivo;
    const char *testo;
};

class StileRigaCodice : public ::testing::TestWithParam<CodiceCase>
{};

TEST_P(StileRigaCodice, PartsOfTheCode)
{
    const CodiceCase &c = GetParam();
    EXPECT_EQ(StileRiga::GetDimensione(c.codice), c.dimensione) << c.codice;
    EXPECT_EQ(StileRiga::GetPunti(c.codice), c.punti) << c.codice;
    EXPECT_EQ(StileRiga::IsGrassetto(c.codice), c.grassetto) << c.codice;
    EXPECT_EQ(StileRiga::IsCorsivo(c.codice), c.corsivo) << c.codice;
    EXPECT_EQ(StileRiga::GetCodiceTesto(c.codice), QString::fromUtf8(c.testo)) << c.codice;
}

// clang-format off
const CodiceCase kCodici[] = {
    {0, 0, 10, false, false, ""},
    {80, 80, 8, false, false, "s8"},
    {100, 100, 10, false, false, "s10"},
    {120, 120, 12, false, false, "s12"},
    {140, 140, 14, false, false, "s14"},
    {90, 0, 10, false, false, ""},
    {120 + B, 120, 12, true, false, "s12b"},
    {80 + B + I, 80, 8, true, true, "s8bi"},
    {140 + I, 140, 14, false, true, "s14i"},
    {B, 0, 10, true, false, "s0b"},
    {I, 0, 10, false, true, "s0i"},
    {90 + B, 0, 10, true, false, "s0b"},
    // Bits outside size, bold and italic spoil the size.
    {4096 + 100, 0, 10, false, false, ""},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Codici,
                         StileRigaCodice,
                         ::testing::ValuesIn(kCodici),
                         [](const ::testing::TestParamInfo<CodiceCase> &info) {
                             return "codice" + std::to_string(info.param.codice);
                         });

TEST(StileRiga, BuildingACodeDropsAnInvalidSize)
{
    EXPECT_EQ(StileRiga::Componi(90, true, false), B);
    EXPECT_EQ(StileRiga::Componi(120, true, true), 120 + B + I);
    EXPECT_EQ(StileRiga::Componi(0, false, false), 0);
    EXPECT_EQ(StileRiga::BitGrassetto(), 1024);

    EXPECT_EQ(StileRiga::Normalizza(4096 + 120 + B), B);
    EXPECT_EQ(StileRiga::Normalizza(8192 + 140 + I), I);
    EXPECT_EQ(StileRiga::Normalizza(80 + B + I), 80 + B + I);
}

TEST(StileRiga, SettersReplaceOnePart)
{
    EXPECT_EQ(StileRiga::SetGrassetto(80 + I, true), 80 + B + I);
    EXPECT_EQ(StileRiga::SetGrassetto(80 + B + I, false), 80 + I);
    EXPECT_EQ(StileRiga::SetCorsivo(100 + B, true), 100 + B + I);
    EXPECT_EQ(StileRiga::SetCorsivo(100 + I, false), 100);
    EXPECT_EQ(StileRiga::SetDimensione(80 + B, 140), 140 + B);
    EXPECT_EQ(StileRiga::SetDimensione(80 + I, 110), I);
}

TEST(StileRiga, CombineTakesTheFirstValidSizeAndEitherMark)
{
    EXPECT_EQ(StileRiga::Combina(0, 120 + B), 120 + B);
    EXPECT_EQ(StileRiga::Combina(80 + I, 140 + B), 80 + B + I);
    EXPECT_EQ(StileRiga::Combina(90, 90), 0);
    EXPECT_EQ(StileRiga::Combina(I, 0), I);
}

struct FontCase
{
    int codice;
    int zoom;
    int punti;
};

class StileRigaFont : public ::testing::TestWithParam<FontCase>
{};

TEST_P(StileRigaFont, PointsFollowZoomWithTenAsFallback)
{
    const FontCase &c = GetParam();
    EXPECT_EQ(StileRiga::GetFont(c.codice, c.zoom).pointSize(), c.punti)
        << c.codice << " at " << c.zoom;
}

// clang-format off
const FontCase kFont[] = {
    {140, 50, 7},
    {80, 0, 10},
    {80, 100, 8},
    {120, 150, 18},
    {0, 200, 20},
    // 8 × 12 ÷ 100 is 0 in integers.
    {80, 12, 10},
    {100, -50, 10},
    {100, 119, 11},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Zoom,
                         StileRigaFont,
                         ::testing::ValuesIn(kFont),
                         [](const ::testing::TestParamInfo<FontCase> &info) {
                             return "codice" + std::to_string(info.param.codice) + "_zoom"
                                    + (info.param.zoom < 0 ? "meno" : "")
                                    + std::to_string(std::abs(info.param.zoom));
                         });

TEST(StileRiga, FontCarriesWeightItalicAndTheProgramFamily)
{
    ImpostazioniBase impostazioni;
    impostazioni.FontName = QStringLiteral("DejaVu Serif");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QFont grassetto = StileRiga::GetFont(100 + B, 100);
    const QFont corsivo = StileRiga::GetFont(100 + I, 100);
    impostazioni.FontName.clear();
    const QFont vuoto = StileRiga::GetFont(0, 100);
    ToolMgr::SetImpostazioniBase(nullptr);

    EXPECT_EQ(grassetto.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(grassetto.weight(), 75);
    EXPECT_FALSE(grassetto.italic());
    EXPECT_EQ(corsivo.weight(), 50);
    EXPECT_TRUE(corsivo.italic());
    EXPECT_EQ(vuoto.family(), QStringLiteral("Arial"));
    EXPECT_EQ(StileRiga::GetFont(0, 100).family(), QStringLiteral("Arial"));
}

TEST(StileRiga, ChoiceListHasFourEntriesPerSize)
{
    const QVector<ContCampo> conDefault = StileRiga::GetListaStili(true);
    ASSERT_EQ(conDefault.size(), 17);
    EXPECT_EQ(conDefault.at(0).GetInt(1), 0);
    EXPECT_EQ(conDefault.at(0).GetValore(3), QStringLiteral("Default style"));
    EXPECT_EQ(conDefault.at(1).GetInt(1), 80);
    EXPECT_EQ(conDefault.at(1).GetValore(3), QStringLiteral("8 points"));
    EXPECT_EQ(conDefault.at(6).GetInt(1), 100 + B);
    EXPECT_EQ(conDefault.at(6).GetValore(3), QStringLiteral("10 points bold"));
    EXPECT_EQ(conDefault.at(16).GetInt(1), 140 + B + I);
    EXPECT_EQ(conDefault.at(16).GetValore(3), QStringLiteral("14 points bold italic"));

    const QVector<ContCampo> senza = StileRiga::GetListaStili(false);
    ASSERT_EQ(senza.size(), 16);
    EXPECT_EQ(senza.at(2).GetInt(1), 80 + I);
    EXPECT_EQ(senza.at(2).GetValore(3), QStringLiteral("8 points italic"));
}
} // namespace
