#include "korapp/cambi/contatextcambi.h"

#include "korapp/contbase/contatext.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

// The accounting text table hands out the exchange-rate table's entries for
// their ids and its own rows around them; context and keys stay those of the
// accounting table, so translations and help ids do not change.
TEST(ContaTextCambi, AccountingTableHandsOutTheEntriesWithItsContext)
{
    const struct
    {
        int id;
        bool cambi;
        const char *chiave;
        const char *testo;
    } casi[] = {
        {250,
         false,
         "CD_IVACOD_PERCNONDED",
         "VatPercentNonDeductible;%NonDed.;Percent non deductible"},
        {251, true, "CAMBI_NOMETAB", "ExchangeRates;Exchange rates"},
        {264, true, "CD_CAMBI_DATA", "Date;Date"},
        {266, true, "EURO_SIGLA", "EUR"},
        {267, false, "TXT_SALDOINIZIALE", "Initial balance"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.id);
        const ContaText voce(c.id, 3);
        EXPECT_STREQ(voce.GetContext(), "ContaText");
        EXPECT_STREQ(voce.GetKey(), c.chiave);
        EXPECT_STREQ(voce.GetSource(), c.testo);
        EXPECT_EQ(voce.GetNumber(), 3);
        EXPECT_FALSE(voce.IsErrore());
        EXPECT_EQ(voce.GetHelpId(), QStringLiteral("ContaText::") + QLatin1String(c.chiave));
        const ContaTextCambi copia(c.id);
        EXPECT_EQ(copia.IsEmpty(), !c.cambi);
        if (c.cambi) {
            EXPECT_STREQ(copia.GetKey(), c.chiave);
            EXPECT_STREQ(copia.GetSource(), c.testo);
        }
    }
}

TEST(ContaTextCambi, OtherIdsAreEmpty)
{
    for (int id : {0, 250, 267, 424}) {
        const ContaTextCambi copia(id);
        EXPECT_TRUE(copia.IsEmpty()) << id;
        EXPECT_STREQ(copia.GetContext(), "ContaText") << id;
    }
}
