#include "base/table/strurigheestrai.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

struct CondizioneCase
{
    int codice;
    bool numerico;
    bool ignoraMaiuscole;
    bool parola;
    const char *confronto;
    const char *valore;
    bool atteso;
};

class StruRigheEstraiCondizione : public ::testing::TestWithParam<CondizioneCase>
{};

TEST_P(StruRigheEstraiCondizione, TestsTheValue)
{
    const CondizioneCase &c = GetParam();
    StruRigheEstrai s;
    s.tipoConfronto = c.codice;
    s.confrontoNumerico = c.numerico;
    s.findCaseInsenstive = c.ignoraMaiuscole;
    s.findWord = c.parola;
    s.testoConfronto = QString::fromUtf8(c.confronto);
    const QString valore = QString::fromUtf8(c.valore);
    EXPECT_EQ(s.CondizioneVera(valore), c.atteso)
        << "code " << c.codice << " value '" << c.valore << "' text '" << c.confronto << "'";
    s.invertResult = true;
    EXPECT_EQ(s.CondizioneVera(valore), !c.atteso) << "inverted, code " << c.codice;
}

constexpr CondizioneCase kCondizioni[] = {
    // Numeric comparisons: empty, "0" and "0.00" are all zero; text that is no number too.
    {1, true, false, false, "0", "", true},
    {1, true, false, false, "0", "0", true},
    {1, true, false, false, "0", "0.00", true},
    {1, true, false, false, "0", "-12", false},
    {1, true, false, false, "0", "0.01", false},
    {1, true, false, false, "0", "abc", true},
    {1, true, false, false, "10", "10.00", true},
    {3, true, false, false, "0", "0.01", true},
    {3, true, false, false, "0", "10", true},
    {3, true, false, false, "0", "", false},
    {3, true, false, false, "0", "-12", false},
    {6, true, false, false, "0", "-12", true},
    {6, true, false, false, "0", "", true},
    {6, true, false, false, "0", "0.01", false},
    {9, true, false, false, "", "0.00", true},
    {9, true, false, false, "", "", true},
    {9, true, false, false, "", "0.01", false},
    {10, true, false, false, "", "0.01", true},
    // Text comparisons: digit runs compare by value.
    {1, false, false, false, "10", "10", true},
    {1, false, false, false, "10", "10.0", false},
    {4, false, false, false, "20chf", "2chf", true},
    {3, false, false, false, "a9", "a10", true},
    {2, false, false, false, "abc", "ABC", true},
    {1, false, true, false, "abc", "ABC", true},
    {5, false, false, false, "b", "b", true},
    {9, false, false, false, "", "", true},
    {9, false, false, false, "", " ", false},
    {9, false, false, false, "", "xxx", false},
    {10, false, false, false, "", " ", true},
    {7, false, false, false, "tax", "sales taxes", true},
    {7, false, false, true, "tax", "sales taxes", false},
    {7, false, false, true, "tax", "sales\ttax due", true},
    {7, false, false, false, "TAX", "tax", false},
    {7, false, true, false, "TAX", "tax", true},
    {8, false, false, false, "tax", "vat", true},
    {11, false, false, false, "Inv", "Invoice", true},
    {11, false, false, false, "inv", "Invoice", false},
    {11, false, true, false, "inv", "Invoice", true},
    {12, false, true, false, "ICE", "Invoice", true},
    {12, false, false, false, "x", "Invoice", false},
    // 0 and unknown codes are false, 13 true, for every value.
    {0, false, false, false, "", "", false},
    {0, false, false, false, "", "x", false},
    {14, false, false, false, "", "x", false},
    {13, false, false, false, "", "", true},
    {13, true, false, false, "", "x", true},
};
INSTANTIATE_TEST_SUITE_P(Codici, StruRigheEstraiCondizione, ::testing::ValuesIn(kCondizioni),
                         korvel::NomiCasi(&CondizioneCase::confronto));

TEST(StruRigheEstrai, DefaultsAndTexts)
{
    const StruRigheEstrai s;
    EXPECT_EQ(s.campoChiave, 0);
    EXPECT_EQ(s.tipoConfronto, 0);
    EXPECT_FALSE(s.invertResult || s.findCaseInsenstive || s.findWord || s.confrontoNumerico
                 || s.flagAggiuntivo || s.tutteLeRighe || s.copiaSelezione);
    EXPECT_EQ(StruRigheEstrai::GetTestoConfronto(10), QStringLiteral("Not Empty"));
    EXPECT_EQ(StruRigheEstrai::GetTestoConfronto(1), QStringLiteral("= Equal"));
    EXPECT_TRUE(StruRigheEstrai::GetTestoConfronto(13).isEmpty());
    EXPECT_TRUE(StruRigheEstrai::GetTestoConfronto(0).isEmpty());
    EXPECT_EQ(StruRigheEstrai::GetTestoOperatore(0), QStringLiteral("And"));
    EXPECT_EQ(StruRigheEstrai::GetTestoOperatore(2), QStringLiteral("Not"));
    EXPECT_TRUE(StruRigheEstrai::GetTestoOperatore(3).isEmpty());
}

} // namespace
