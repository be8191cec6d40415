/*
 * Checks the two overloads of MaxValoreCampo against the same expected numbers. For a given case
 * the texts become rows of a RigaList, which is queried directly and then loaded into a KDTabDati
 * and queried again. A null table is tested apart.
 */
#include "base/table/valoricampo.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kNumero = 1001;

struct CasoMax
{
    const char *nome;
    std::vector<const char *> valori;
    int atteso;
};

class MaxValore : public ::testing::TestWithParam<CasoMax>
{};

TEST_P(MaxValore, highest_integer_of_the_field)
{
    const CasoMax &c = GetParam();
    RigaList righe;
    for (const char *valore : c.valori) {
        TipoRiga riga;
        riga.CampoDatiSetString(kNumero, QString::fromUtf8(valore));
        righe.AppendRiga(riga, true);
    }
    EXPECT_EQ(MaxValoreCampo(righe, kNumero), c.atteso);

    KorCartella documento;
    KDTabDati tabella(&documento, 100);
    tabella.SetRighe(righe);
    EXPECT_EQ(MaxValoreCampo(&tabella, kNumero), c.atteso);
}

// Zero stands for no rows, yet it is not a floor: -5 and -2 give -2. An empty or non-numeric text
// counts as 0, so -5 with an empty text gives 0.
const CasoMax kCasi[] = {
    {"no_rows", {}, 0},
    {"numbers", {"3", "12", "7"}, 12},
    {"only_negative", {"-5", "-2"}, -2},
    {"negative_and_empty", {"-5", ""}, 0},
    {"text_reads_as_zero", {"abc", "-1"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         MaxValore,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CasoMax::nome));

TEST(MaxValoreCampo, null_table_gives_zero)
{
    EXPECT_EQ(MaxValoreCampo(static_cast<const KDTabDati *>(nullptr), kNumero), 0);
}

} // namespace
