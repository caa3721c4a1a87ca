/*
 * Cleans and judges player names in UTF-8. Filter decodes one code point at a time, folds white
 * space and copies the bytes of kept characters; Accepted then checks the length and looks for a
 * non-blank. kDigits must stay sorted and free of overlaps, because IsDecimalDigit uses a binary
 * search.
 */
#include "game/ui/NameFilter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace golf {
namespace {

// Unicode 15's decimal digits (category Nd): ten per script, fifty mathematical ones.
constexpr std::array<std::pair<char32_t, char32_t>, 64> kDigits{{
    {0x30, 0x39},       {0x660, 0x669},     {0x6F0, 0x6F9},     {0x7C0, 0x7C9},     {0x966, 0x96F},
    {0x9E6, 0x9EF},     {0xA66, 0xA6F},     {0xAE6, 0xAEF},     {0xB66, 0xB6F},     {0xBE6, 0xBEF},
    {0xC66, 0xC6F},     {0xCE6, 0xCEF},     {0xD66, 0xD6F},     {0xDE6, 0xDEF},     {0xE50, 0xE59},
    {0xED0, 0xED9},     {0xF20, 0xF29},     {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},   {0xA620, 0xA629},
    {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},
    {0xABF0, 0xABF9},   {0xFF10, 0xFF19},   {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F},
    {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9}, {0x11450, 0x11459},
    {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x11739}, {0x118E0, 0x118E9},
    {0x11950, 0x11959}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9}, {0x11F50, 0x11F59},
    {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9}, {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149},
    {0x1E2F0, 0x1E2F9}, {0x1E4F0, 0x1E4F9}, {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
}};

// One code point from the front of the text; false (consuming one byte) on a malformed sequence.
bool Decode(std::string_view& s, char32_t& out) {
    // The text must not be empty here; Filter's loop condition sees to that.
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The lead byte's high bits give the length: 0xC3 starts with 110, so 2 bytes, while a stray
    // continuation byte such as 0x80 gives 0.
    const int n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || s.size() < size_t(n)) {
        s.remove_prefix(1);
        return false;
    }
    // The mask drops the length bits: 0xC3 & 0x1F is 3, and a following 0xA9 makes (3 << 6) | 0x29
    // = 0xE9.
    char32_t c = n == 1 ? b0 : b0 & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b >> 6) != 0x2) {
            s.remove_prefix(1);
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Indexed by length, this refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that
    // two bytes need.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = c >= kSmallest[n] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    s.remove_prefix(valid ? n : 1);
    out = c;
    return valid;
}

bool Kept(char32_t c) {
    const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return asciiLetter || c == '_' || c == '-' || NameFilter::IsWhiteSpace(c) || NameFilter::IsDecimalDigit(c);
}

}  // namespace

bool NameFilter::IsWhiteSpace(char32_t c) {
    return (c >= 0x9 && c <= 0xD) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool NameFilter::IsDecimalDigit(char32_t c) {
    // Finds the first range starting after c, so only the one before it can hold c. For 0x41 that
    // is 0x30 to 0x39, whose end is too low.
    auto it = std::upper_bound(kDigits.begin(), kDigits.end(), c,
                               [](char32_t v, const std::pair<char32_t, char32_t>& r) { return v < r.first; });
    return it != kDigits.begin() && c <= std::prev(it)->second;
}

std::string NameFilter::Filter(std::string_view utf8) {
    std::string out;
    bool inBlankRun = false;
    while (!utf8.empty()) {
        std::string_view rest = utf8;
        char32_t c = 0;
        // The failed decode has already consumed a byte, so the loop still ends.
        if (!Decode(utf8, c)) continue;
        if (IsWhiteSpace(c)) {
            if (!inBlankRun) out += ' ';
            inBlankRun = true;
            continue;
        }
        // A refused character also ends the run, so "a ! b" becomes "a", two blanks and "b".
        inBlankRun = false;
        // The difference in size is the number of bytes Decode consumed.
        if (Kept(c)) out.append(rest.substr(0, rest.size() - utf8.size()));
    }
    return out;
}

size_t NameFilter::Length(std::string_view utf8) {
    // Counts each byte that is not a continuation byte (10xxxxxx), which is one per character in
    // valid UTF-8.
    return size_t(std::count_if(utf8.begin(), utf8.end(), [](char b) { return (b & 0xC0) != 0x80; }));
}

bool NameFilter::Accepted(std::string_view filtered) {
    const size_t n = Length(filtered);
    return n >= 1 && n <= kMaxLength && filtered.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace golf
