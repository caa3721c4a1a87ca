/*
 * Runs typed names through the name filter and compares both the kept text and the verdict on it,
 * then probes the edges of the digit table. The rule test asks Accepted about the filter's result
 * rather than the typed text, so a name is judged after its unwanted characters have gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/NameFilter.h"

using golf::NameFilter;

namespace {

// Appends whole strings, so a character of several bytes is never cut: 14 two-byte digits make 28
// bytes.
std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

struct FilterRow {
    // Printed with a failed check to tell which row it was.
    const char* what;
    std::string typed;
    std::string kept;
    bool accepted;
};

class NameFilterRule : public ::testing::TestWithParam<FilterRow> {};

TEST_P(NameFilterRule, KeepsLettersDigitsBlanksAndDashesAndCountsCharacters) {
    const FilterRow& row = GetParam();
    const std::string kept = NameFilter::Filter(row.typed);
    EXPECT_EQ(kept, row.kept) << row.what;
    EXPECT_EQ(NameFilter::Accepted(kept), row.accepted) << row.what;
}

// Blanks are merged in the typed text, not in the result: in "a ! b" the mark separates two
// blanks, both stay, and two remain once it is gone. The limit is 14 characters whatever their
// bytes, so 28 bytes of two-byte digits pass and 15 such digits fail. A result that is empty or a
// lone blank is refused.
INSTANTIATE_TEST_SUITE_P(
    Names, NameFilterRule,
    ::testing::Values(FilterRow{"two blanks and a mark", "Ann  Lee!", "Ann Lee", true},
                      FilterRow{"tabs and new lines are one blank", "a\t\n b", "a b", true},
                      FilterRow{"a removed mark splits a run", "a ! b", "a  b", true},
                      FilterRow{"underscore and dash stay", "_x-1_", "_x-1_", true},
                      FilterRow{"an accented e disappears", "Ren\u00e9e", "Rene", true},
                      FilterRow{"Arabic-Indic digits stay", "\u0663\u0664", "\u0663\u0664", true},
                      FilterRow{"Devanagari and full-width digits stay", "\u0967\uff12", "\u0967\uff12", true},
                      FilterRow{"digits beyond the first plane stay", "\U000104a1", "\U000104a1", true},
                      FilterRow{"a letter of another script goes", "\u0416an", "an", true},
                      FilterRow{"an emoji goes", "Jo\U0001f600", "Jo", true},
                      FilterRow{"a no-break space is white space", "a\u00a0\u3000b", "a b", true},
                      FilterRow{"broken UTF-8 bytes go", "a\xff\xc3z", "az", true},
                      FilterRow{"fourteen characters", "abcdefghijklmn", "abcdefghijklmn", true},
                      FilterRow{"fifteen characters", "abcdefghijklmno", "abcdefghijklmno", false},
                      FilterRow{"fourteen two-byte digits", Repeat("\u0663", 14), Repeat("\u0663", 14), true},
                      FilterRow{"fifteen two-byte digits", Repeat("\u0663", 15), Repeat("\u0663", 15), false},
                      FilterRow{"nothing left", "!!?", "", false}, FilterRow{"only a blank", " !", " ", false}));

TEST(NameFilter, DigitTableCoversTheWholeOfEachScriptsTenDigits) {
    // Each value is the zero of a script whose ten digits have consecutive code points, so zero +
    // 9 is the last one tried.
    for (char32_t zero : {U'0', U'\u0660', U'\u0e50', U'\uff10', U'\U0001e950'})
        for (char32_t d = zero; d < zero + 10; ++d) EXPECT_TRUE(NameFilter::IsDecimalDigit(d)) << uint32_t(d);
    // The first four lie directly beside a range, such as U+065F and U+066A around U+0660 to
    // U+0669. The last two, a superscript and a circled number, look like digits but are not
    // decimal ones.
    for (char32_t c : {U'/', U':', U'\u065f', U'\u066a', U'\u00b2', U'\u2460'})
        EXPECT_FALSE(NameFilter::IsDecimalDigit(c)) << uint32_t(c);
}

}  // namespace
