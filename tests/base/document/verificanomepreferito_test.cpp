/*
 * Checks which names VerificaNomePreferito accepts, given the names in use and one name that may
 * be kept. A table of names runs through one parameterized test that compares both the verdict and
 * the message; a last test leaves the message out.
 */
#include "base/document/verificanomepreferito.h"

#include "system/appmsg.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

struct NomeCase
{
    const char *nome;
    bool valido;
    const char *messaggio;
};

class VerificaNomePreferitoCasi : public ::testing::TestWithParam<NomeCase>
{};

TEST_P(VerificaNomePreferitoCasi, checks_names_against_those_in_use)
{
    const NomeCase &c = GetParam();
    // "Year" is in the list and is also the second argument, which frees it: "YEAR" passes while
    // "quarter" is refused, so names in use are compared without regard to case.
    const VerificaNomePreferito verifica({QStringLiteral("Quarter"), QStringLiteral("Year")},
                                         QStringLiteral("Year"));
    TextDef messaggio;
    EXPECT_EQ(verifica.IsNomeValido(QString::fromUtf8(c.nome), &messaggio), c.valido) << c.nome;
    EXPECT_EQ(messaggio.GetText(), QString::fromUtf8(c.messaggio)) << c.nome;
}

// The reserved name, unlike the names in use, is matched with its exact case. A name of spaces
// counts as empty.
constexpr NomeCase kNomeCases[] = {
    {"New", true, ""},
    {"YEAR", true, ""},
    {"quarter", false, "Name is already used."},
    {"", false, "Name can't be empty."},
    {"  ", false, "Name can't be empty."},
    {"__default__", false, "Name can't be a reserved name."},
    {"__DEFAULT__", true, ""},
};
INSTANTIATE_TEST_SUITE_P(Casi, VerificaNomePreferitoCasi, ::testing::ValuesIn(kNomeCases),
                         korvel::NomiCasi(&NomeCase::nome));

TEST(VerificaNomePreferito, message_is_optional)
{
    const VerificaNomePreferito verifica({}, QString());
    // With an empty second argument an empty name is accepted, while the reserved one is still
    // refused.
    EXPECT_TRUE(verifica.IsNomeValido(QString()));
    EXPECT_FALSE(verifica.IsNomeValido(QStringLiteral("__default__")));
}

} // namespace
