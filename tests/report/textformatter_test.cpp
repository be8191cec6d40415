/*
 * Runs TextFormatter over a table of cases, each pairing a colon-separated format and an input
 * with the expected text and the link and symbol flags. One parameterized test builds a fresh
 * formatter for each row. A separate test covers the formatter made without a format.
 */
#include "report/textformatter.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char *nome;
    const char *formato;
    const char *testo;
    const char *atteso;
    bool link;
    bool symbol;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// FormatCase; without it a failing row would print as raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.nome;
}

class TextFormatterFormat : public ::testing::TestWithParam<FormatCase>
{};

TEST_P(TextFormatterFormat, FormatsTheStoredText)
{
    const FormatCase &c = GetParam();
    const TextFormatter formatter(QString::fromUtf8(c.formato));
    EXPECT_TRUE(formatter.IsValid());
    EXPECT_EQ(formatter.IsLink(), c.link);
    EXPECT_EQ(formatter.ShowSymbol(), c.symbol);
    EXPECT_EQ(formatter.Format(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso))
        << c.formato << " on " << c.testo;
}

constexpr const char *kPercorso = "C:/Documenti/test.pdf";

// A positive number keeps characters from the start, a negative one from the end, and 0 cuts
// nothing. The ellipsis takes its three dots out of that length: 6 on the path keeps C:/Doc, whose
// last three characters then become dots. A length of 1 still yields all three dots.
const FormatCase kCases[] = {
    {"link_symbol", ":link:symbol:", "C:/test", ">>", true, true},
    {"symbol_without_link", ":symbol:", "C:/test", "C:/test", false, true},
    {"file_last_five", ":file:-5:", kPercorso, "t.pdf", false, false},
    {"first_six_ellipsis", ":6:ellipsis:", kPercorso, "C:/...", false, false},
    {"last_seven_ellipsis", ":-7:ellipsis:", kPercorso, "....pdf", false, false},
    {"link_file_seven_ellipsis", "::link:file:7:ellipsis:", kPercorso, "test...", true, false},
    {"one_ellipsis_short_text", ":1:ellipsis:", "aaa", "...", false, false},
    {"empty_text", ":6:ellipsis:", "", "", false, false},
    // The file name fits whole: nothing is cut, so no ellipsis.
    {"file_name_fits_from_the_end", ":file:-8:ellipsis:", kPercorso, "test.pdf", false, false},
    {"file_name_cut_from_the_end", ":file:-6:ellipsis:", kPercorso, "...pdf", false, false},
    {"file_name_fits_from_the_start", ":file:8:ellipsis:", kPercorso, "test.pdf", false, false},
    {"length_longer_than_text", ":-40:ellipsis:", "abc", "abc", false, false},
    {"backslash_path", ":file:", "C:\\Dati\\fattura.pdf", "fattura.pdf", false, false},
    {"last_number_wins_blanks_trimmed", " 3 : -2 ", "abcdef", "ef", false, false},
    {"unknown_words_ignored", "bold:zero:0", "abcdef", "abcdef", false, false},
    {"empty_format", "", "abcdef", "abcdef", false, false},
};

INSTANTIATE_TEST_SUITE_P(Formati,
                         TextFormatterFormat,
                         ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormatCase> &info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold just letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

TEST(TextFormatter, DefaultIsValidAndKeepsTheText)
{
    const TextFormatter formatter;
    EXPECT_TRUE(formatter.IsValid());
    EXPECT_FALSE(formatter.IsLink());
    EXPECT_EQ(formatter.Format(QStringLiteral("C:/a/b.pdf")), QStringLiteral("C:/a/b.pdf"));
}

} // namespace
