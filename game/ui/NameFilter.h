#pragma once
// The player-name rule. Every run of white space becomes one blank ("\s+" -> " "), then each character is kept
// only when it is an ASCII letter, a decimal digit of any script, white space, "_" or "-" (a character that
// matches "^(?!.*[A-Za-z\d\s_-]).+$" on its own is removed). A name is accepted with 1 to 14 characters, counted
// as code points, and at least one of them not a blank.
#include <cstddef>
#include <string>
#include <string_view>

namespace golf {

struct NameFilter {
    static constexpr size_t kMaxLength = 14;

    // Invalid UTF-8 bytes are dropped like any other refused character.
    static std::string Filter(std::string_view utf8);
    static size_t Length(std::string_view utf8);
    static bool Accepted(std::string_view filtered);

    static bool IsWhiteSpace(char32_t c);
    static bool IsDecimalDigit(char32_t c);
};

}  // namespace golf
