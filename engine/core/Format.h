#pragma once
// The game's number and date texts, kept in one place so every screen writes them alike.
//   "{0}" of a number ........ Plain        1.5f -> "1.5", 2.0f -> "2", 0.1f -> "0.1", 1e10f -> "1E+10"
//   "{0:F2}" ................. Fixed(v, 2)  3.5 -> "3.50", 2.675f -> "2.68"
//   "{0:0,0}" ................ Grouped      7 -> "07", 1234567 -> "1,234,567"
//   "{0:000}", "{0:D2}" ...... ZeroPadded   (7, 3) -> "007", (-5, 2) -> "-05"
//   date-time format "O" ..... RoundTrip    "2026-12-23T01:02:03.0000000Z", local with "+01:00"
//   packed 64-bit date-time .. ToBinary / FromBinary (ticks in the low 62 bits, the kind in the top two)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace eng {

class Format {
public:
    // Shortest text that reads back as the same value; scientific ("1E+10", "1E-05") past 7 significant
    // places of a float (15 of a double) or below 0.0001. "NaN", "Infinity", "-Infinity".
    static std::string Plain(float value);
    static std::string Plain(double value);
    static std::string Plain(int64_t value) { return std::to_string(value); }
    static std::string Plain(int value) { return std::to_string(value); }

    // Fixed decimals. The value is first taken as its shortest decimal text (what the player would call it),
    // then rounded half away from zero: 2.675f is "2.675" and shows as "2.68". A result of zero has no sign.
    static std::string Fixed(float value, int decimals);
    static std::string Fixed(double value, int decimals);

    // At least two digits, thousands separated by commas.
    static std::string Grouped(int64_t value);
    // At least `digits` digits, zero-padded; the minus sign comes before the zeros.
    static std::string ZeroPadded(int64_t value, int digits);

    // A signed 64-bit decimal integer; blanks around it and a leading + or - are accepted. Nothing else is:
    // empty text, inner blanks, decimals, separators or values out of range answer nullopt.
    static std::optional<int64_t> ParseInt64(std::string_view text);

    // Round-trip format "O": "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" (UTC), "+hh:mm" (local) or nothing.
    static std::string RoundTrip(const DateTime& moment);
    // Reads what RoundTrip writes (1 to 7 fraction digits). A text with an offset becomes local time,
    // "Z" stays UTC, no suffix is unspecified. Anything else answers nullopt.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // The packed 64-bit form. Local moments are packed as UTC ticks with the local flag and unpacked into the
    // zone in force then, so a packed local time survives a change of time zone as the same instant.
    static int64_t ToBinary(const DateTime& moment);
    static std::optional<DateTime> FromBinary(int64_t packed);
};

}  // namespace eng
