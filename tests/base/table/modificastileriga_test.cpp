#include "base/table/modificastileriga.h"

#include "base/table/stileriga.h"

#include <gtest/gtest.h>

namespace {
constexpr int B = StileRiga::Grassetto;
constexpr int I = StileRiga::Corsivo;

TEST(ModificaStileRiga, OnlyGivenPartsChange)
{
    ModificaStileRiga dimensione;
    dimensione.SetDimensione(120);
    EXPECT_EQ(dimensione.Applica(80 + B), 120 + B);
    EXPECT_EQ(dimensione.Applica(I), 120 + I);

    ModificaStileRiga nonGrassetto;
    nonGrassetto.SetGrassetto(false);
    EXPECT_EQ(nonGrassetto.Applica(B + I), I);
    EXPECT_EQ(nonGrassetto.Applica(140), 140);

    ModificaStileRiga corsivo;
    corsivo.SetCorsivo(true);
    EXPECT_EQ(corsivo.Applica(100 + B), 100 + B + I);

    EXPECT_EQ(ModificaStileRiga().Applica(80 + B), 80 + B);
}

TEST(ModificaStileRiga, StoredCodeReplacesTheCurrentOne)
{
    ModificaStileRiga modifica;
    modifica.SetStile(140 + I);
    modifica.SetGrassetto(true);
    EXPECT_TRUE(modifica.IsStileDato());
    EXPECT_EQ(modifica.Applica(80), 140 + B + I);

    // A stored 0 means none: the current code is the start.
    modifica.SetStile(0);
    EXPECT_EQ(modifica.Applica(80), 80 + B);
}

TEST(ModificaStileRiga, InvalidSizeClearsTheSize)
{
    ModificaStileRiga modifica;
    modifica.SetDimensione(90);
    EXPECT_EQ(modifica.Applica(120 + B), B);
}

TEST(ModificaStileRiga, ResetForgetsEverything)
{
    ModificaStileRiga modifica;
    modifica.SetDimensione(120);
    modifica.SetCorsivo(true);
    modifica.SetStile(B);
    modifica.Reset();
    EXPECT_FALSE(modifica.IsDimensioneData());
    EXPECT_FALSE(modifica.IsCorsivoDato());
    EXPECT_FALSE(modifica.IsGrassettoDato());
    EXPECT_FALSE(modifica.IsStileDato());
    EXPECT_EQ(modifica.Applica(80 + I), 80 + I);
}
} // namespace
