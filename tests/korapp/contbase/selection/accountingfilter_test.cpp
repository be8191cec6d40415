/*
 * Checks how AccountingFilter matches a text against the values and patterns of a numbered slot. A
 * table of cases fills one slot and queries the same slot with the same case flag; a separate test
 * fills two slots and looks at how their contents are stored and kept apart.
 */
#include "korapp/contbase/selection/accountingfilter.h"

#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FiltroCase
{
    const char *nome;
    std::vector<const char *> valori; // added to the slot
    // Used both for adding and for matching. With -1 and 11, outside the range, the added "A" has
    // no effect and "B" still matches.
    int slot;
    bool caseSensitive;
    const char *testo;
    bool atteso;
};

// A slot without conditions accepts any text; otherwise one value or pattern must fit the whole
// text. So 10* takes 1010 but not 2100, and 10?0 takes 1010 but not 10100. Other regular
// expression characters are literal: 1.0* takes 1.05 and refuses 1000. An empty text needs {} or a
// pattern such as * that can match nothing.
const FiltroCase kFiltri[] = {
    {"no_condition_matches_anything", {}, 0, false, "1000", true},
    {"exact_value", {"1000"}, 0, false, "1000", true},
    {"other_value", {"1000"}, 0, false, "1010", false},
    {"value_is_trimmed", {" 1000 "}, 0, false, "1000", true},
    {"star_pattern", {"10*"}, 0, false, "1010", true},
    {"star_pattern_whole_text", {"10*"}, 0, false, "2100", false},
    {"question_mark_one_character", {"10?0"}, 0, false, "1010", true},
    {"question_mark_not_two", {"10?0"}, 0, false, "10100", false},
    {"bracket_set", {"10[12]0"}, 0, false, "1020", true},
    {"bracket_set_outside", {"10[12]0"}, 0, false, "1030", false},
    {"lower_case_pattern_upper_text", {"abc*"}, 0, false, "ABC1", true},
    {"lower_case_pattern_lower_text", {"abc*"}, 0, false, "abc1", true},
    {"case_sensitive_pattern", {"abc*"}, 0, true, "ABC1", false},
    {"case_sensitive_value", {"abc1"}, 0, true, "abc1", true},
    {"braces_match_empty", {"{}"}, 0, false, "", true},
    {"braces_do_not_match_text", {"{}"}, 0, false, "P1", false},
    {"empty_text_without_braces", {"P1"}, 0, false, "", false},
    {"pattern_matching_empty", {"*"}, 0, false, "", true},
    {"regex_characters_are_literal", {"1.0*"}, 0, false, "1000", false},
    {"regex_characters_literal_match", {"1.0*"}, 0, false, "1.05", true},
    {"plus_is_literal", {"10+"}, 0, false, "100", false},
    {"star_crosses_slash", {"*INVOICE*"}, 0, false, "[VAT/Sales tax] Invoice 1", true},
    {"question_mark_is_slash", {"A?B"}, 0, false, "A/B", true},
    {"slash_is_literal", {"A/*"}, 0, false, "A/B/C", true},
    {"slash_in_pattern_must_match", {"A/*"}, 0, false, "AB", false},
    {"segment_slot", {"A"}, 3, false, "a", true},
    {"slot_outside_range", {"A"}, 11, false, "B", true},
    {"negative_slot", {"A"}, -1, false, "B", true},
};

class AccountingFilterMatches : public ::testing::TestWithParam<FiltroCase>
{};

TEST_P(AccountingFilterMatches, value_against_slot)
{
    const FiltroCase &c = GetParam();
    AccountingFilter filtro;
    for (const char *valore : c.valori)
        filtro.addValue(QString::fromUtf8(valore), c.slot, c.caseSensitive);
    EXPECT_EQ(filtro.matches(QString::fromUtf8(c.testo), c.slot, c.caseSensitive), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingFilterMatches,
                         ::testing::ValuesIn(kFiltri),
                         korvel::NomiCasi(&FiltroCase::nome));

TEST(AccountingFilter, values_and_patterns_go_to_their_slot)
{
    AccountingFilter filtro;
    filtro.addValue(QStringLiteral("ab"), 0, false);
    filtro.addValue(QStringLiteral("c*"), 2, false);
    // Added as "ab" but found as "AB": without case sensitivity the value is stored in upper case.
    EXPECT_TRUE(filtro.values[0].contains(QStringLiteral("AB")));
    EXPECT_TRUE(filtro.patterns[0].isEmpty());
    // The star sends "c*" to the patterns alone, so the exact values of slot 2 stay empty.
    EXPECT_TRUE(filtro.values[2].isEmpty());
    EXPECT_EQ(filtro.patterns[2].size(), 1);
    EXPECT_FALSE(filtro.isEmpty(0));
    EXPECT_TRUE(filtro.isEmpty(1));
    EXPECT_FALSE(filtro.isEmpty(2));
    // A slot outside the range reports itself empty, in line with matches, which accepts any text
    // there.
    EXPECT_TRUE(filtro.isEmpty(11));
    // Both slots at once: the other slot's values do not count.
    EXPECT_FALSE(filtro.matches(QStringLiteral("c1"), 0, false));
    EXPECT_TRUE(filtro.matches(QStringLiteral("c1"), 2, false));
}

} // namespace
