/*
 * Checks page margins that are given in millimetres but stored as whole tenths in numbered fields.
 * The tests write through the millimetre setters or constructors and look at the stored tenths,
 * because that is where the rounding shows. Page margins round up, while header, footer and the
 * extra left margin are cut off, and a value read and written again has to keep its tenths.
 */
#include "base/table/marginipagina.h"

#include <gtest/gtest.h>

namespace {
// 250 tenths read back as 25.0 mm. The extra left margin is not stored at first and reads as 0.
TEST(MarginiPagina, Defaults)
{
    const MarginiPagina margini;
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSopra), 250);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSotto), 200);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSinistro), 250);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoDestro), 200);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoIntestazione), 100);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoPiePagina), 100);
    EXPECT_FALSE(margini.HasValore(MarginiPagina::CampoExtraSinistro));
    EXPECT_TRUE(margini.IsOpzione11());

    EXPECT_FLOAT_EQ(margini.GetSopra(), 25.0f);
    EXPECT_FLOAT_EQ(margini.GetDestro(), 20.0f);
    EXPECT_FLOAT_EQ(margini.GetIntestazione(), 10.0f);
    EXPECT_FLOAT_EQ(margini.GetMargineExtraSinistro(), 0.0f);
    // QMarginsF takes left, top, right, bottom.
    EXPECT_EQ(margini.GetMargini(), QMarginsF(25, 25, 20, 20));
}

TEST(MarginiPagina, MarginsRoundUpWhileHeaderFooterAndExtraAreCut)
{
    MarginiPagina margini;
    // 12.34 mm is 123.4 tenths: a page margin becomes 124, the header below becomes 123.
    margini.SetSopra(12.34);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSopra), 124);
    EXPECT_FLOAT_EQ(margini.GetSopra(), 12.4f);

    margini.SetIntestazione(12.34);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoIntestazione), 123);
    margini.SetPiePagina(7.99);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoPiePagina), 79);
    margini.SetMargineExtraSinistro(3.05);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoExtraSinistro), 30);

    // Even a tiny margin takes a full tenth: 0.1 rounds up to 1.
    margini.SetSotto(0.01);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSotto), 1);
    // Zero removes the field instead of storing a 0; reading it still gives 0.
    margini.SetDestro(0);
    EXPECT_FALSE(margini.HasValore(MarginiPagina::CampoDestro));
    EXPECT_FLOAT_EQ(margini.GetDestro(), 0.0f);
}

// A margin read back in millimetres and written again must not creep up by a
// tenth through binary noise (12.3 × 10 is 123.00000000000001 in doubles).
TEST(MarginiPagina, ValueReadBackStoresTheSameTenths)
{
    MarginiPagina margini;
    // Covers 0 to 500 mm in steps of a tenth, once for a field that rounds up and once for one
    // that is cut. Noise above the true value would raise the first, noise below it would lower
    // the second.
    for (int decimi = 0; decimi <= 5000; ++decimi) {
        margini.SetInt(MarginiPagina::CampoSinistro, decimi);
        margini.SetInt(MarginiPagina::CampoIntestazione, decimi);
        margini.SetSinistro(margini.GetSinistro());
        margini.SetIntestazione(margini.GetIntestazione());
        ASSERT_EQ(margini.GetInt(MarginiPagina::CampoSinistro), decimi);
        ASSERT_EQ(margini.GetInt(MarginiPagina::CampoIntestazione), decimi);
    }
    margini.SetSopra(12.3);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSopra), 123);
    // In doubles 0.3 * 3 lies just below 0.9, and it still has to give 9 tenths.
    margini.SetSopra(0.3 * 3);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSopra), 9);
}

// The same rounding applies in the constructors: left 10.01 becomes 101, extra 4.56 becomes 45.
// Header and footer are not passed and keep their default of 100.
TEST(MarginiPagina, MadeFromMarginsHasOption11Off)
{
    const MarginiPagina margini(QMarginsF(10.01, 15, 20.5, 12.34), 4.56);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSinistro), 101);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSopra), 150);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoDestro), 205);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSotto), 124);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoIntestazione), 100);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoPiePagina), 100);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoExtraSinistro), 45);
    EXPECT_FALSE(margini.IsOpzione11());
    EXPECT_FALSE(margini.HasValore(MarginiPagina::CampoOpzione11));

    // The plain numbers come in the order left, top, right, bottom, extra.
    const MarginiPagina daValori(10.01, 15, 20.5, 12.34, 4.56);
    EXPECT_EQ(daValori, margini);
}

TEST(MarginiPagina, SetMarginiMapsSidesToFields)
{
    MarginiPagina margini;
    // Four different values, so that two swapped sides cannot go unnoticed.
    margini.SetMargini(QMarginsF(1, 2, 3, 4));
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSinistro), 10);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSopra), 20);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoDestro), 30);
    EXPECT_EQ(margini.GetInt(MarginiPagina::CampoSotto), 40);
    EXPECT_EQ(margini.GetMargini(), QMarginsF(1, 2, 3, 4));

    margini.SetOpzione11(false);
    EXPECT_FALSE(margini.IsOpzione11());
    margini.SetOpzione11(true);
    EXPECT_TRUE(margini.IsOpzione11());
}
} // namespace
