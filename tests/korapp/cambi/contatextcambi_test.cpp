#include "korapp/cambi/contatextcambi.h"

#include "korapp/contbase/contatext.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

// The exchange-rate table's copies of the accounting texts must stay the
// accounting table's entries, so that one translation serves both.
TEST(ContaTextCambi, EqualsTheAccountingEntries)
{
    for (int id = ContaTextCambi::CAMBI_NOMETAB; id <= ContaTextCambi::EURO_SIGLA; ++id) {
        const ContaTextCambi copia(id);
        const ContaText voce(id);
        SCOPED_TRACE(id);
        ASSERT_FALSE(copia.IsEmpty());
        EXPECT_STREQ(copia.GetContext(), voce.GetContext());
        EXPECT_STREQ(copia.GetSource(), voce.GetSource());
        EXPECT_STREQ(copia.GetKey(), voce.GetKey());
        EXPECT_EQ(copia.GetComment(), voce.GetComment());
        EXPECT_EQ(copia.IsErrore(), voce.IsErrore());
        EXPECT_EQ(copia.GetHelpId(), voce.GetHelpId());
    }
    EXPECT_EQ(int(ContaTextCambi::CAMBI_NOMETAB), int(ContaText::CAMBI_NOMETAB));
    EXPECT_EQ(int(ContaTextCambi::CD_CAMBI_NAZIONE), int(ContaText::CD_CAMBI_NAZIONE));
    EXPECT_EQ(int(ContaTextCambi::EURO_SIGLA), int(ContaText::EURO_SIGLA));
}

TEST(ContaTextCambi, OtherIdsAreEmpty)
{
    for (int id : {0, 250, 267, 424}) {
        const ContaTextCambi copia(id);
        EXPECT_TRUE(copia.IsEmpty()) << id;
        EXPECT_STREQ(copia.GetContext(), "ContaText") << id;
    }
}
