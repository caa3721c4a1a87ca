/*
 * Turns numbers and moments into text or packed integers and back. Shortest reduces a
 * floating-point value to decimal digits and a point position, which PlainText writes out in full
 * or with an exponent and FixedText rounds to a number of places; NaN and infinities are answered
 * before that as words. Integers go through unsigned magnitudes so that the smallest int64 works
 * as well. The parsers and FromBinary answer nullopt for input they cannot represent.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

// A finite value as its shortest decimal digits: value = 0.digits x 10^point, with a sign.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; "0" for zero
    // Counted from before the first digit: 123.4 is digits 1234 with point 3, and 0.05 is digit 5
    // with point -1.
    int point = 0;
};

// Works in the value's own type, so the float 0.1 yields the single digit 1 and not the longer
// digits it would have once widened to double.
template <typename T>
Decimal Shortest(T value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    std::string_view s(text, size_t(result.ptr - text));  // "-d.ddde+XX"
    Decimal d;
    if (s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    // Scientific text has one digit before its point while Decimal has none, hence the 1 added:
    // 1.5e+02 becomes 0.15 x 10^3.
    d.point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
    if (d.digits == "0") d.point = 1;
    return d;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

std::string PlainText(const Decimal& d, int maxPoint) {
    // Negative zero also ends here and loses its sign.
    if (d.digits == "0") return "0";
    std::string out = d.negative ? "-" : "";
    int n = int(d.digits.size());
    // With maxPoint 7, 1234567 stays plain and 12345678 becomes 1.2345678E+07; at the small end
    // 0.0001 stays plain and 0.00001 becomes 1E-05.
    if (d.point > maxPoint || d.point < -3) {
        out += d.digits[0];
        if (n > 1) out += "." + d.digits.substr(1);
        int exponent = d.point - 1;
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    // The three layouts by example: 0.05 needs one zero after the point, 1200 (digits 12, point 4)
    // needs two zeros at the end, and 12.5 is split after its second digit.
    if (d.point <= 0) return out + "0." + std::string(size_t(-d.point), '0') + d.digits;
    if (d.point >= n) return out + d.digits + std::string(size_t(d.point - n), '0');
    return out + d.digits.substr(0, size_t(d.point)) + "." + d.digits.substr(size_t(d.point));
}

// Rounds half away from zero on the shortest decimal digits, not on the binary value: 1.005 to two
// places has keep 3, the digit there is 5, and the result is 1.01 although the stored double lies
// slightly below 1.005.
std::string FixedText(Decimal d, int decimals) {
    decimals = std::max(0, decimals);
    int keep = d.point + decimals;  // digits that stay
    // The value is too small for rounding to reach the last place: 0.004 to one place has point -2
    // and keep -1. With keep 0 it still can, as 0.06 to one place gives 0.1.
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
    } else if (keep < int(d.digits.size())) {
        bool up = d.digits[size_t(keep)] >= '5';  // the digits are exact, so this is "half or more"
        d.digits.resize(size_t(keep));
        for (int i = keep - 1; up && i >= 0; --i) {
            if (d.digits[size_t(i)] == '9') {
                d.digits[size_t(i)] = '0';
            } else {
                ++d.digits[size_t(i)];
                up = false;
            }
        }
        // The carry ran past the first digit: 9.96 to one place goes from 99 to 00, then to 100
        // with point 2, which reads 10.0.
        if (up) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Lay the digits out on a grid of `point` integer places and `decimals` fraction places.
    std::string whole, fraction;
    for (int i = 0; i < d.point; ++i) whole += i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
    for (int i = 0; i < decimals; ++i) {
        // Negative for places before the first digit: 0.05 has point -1, so its first decimal
        // place is filled with a zero.
        int index = d.point + i;
        fraction += index >= 0 && index < int(d.digits.size()) ? d.digits[size_t(index)] : '0';
    }
    // A value below 1 has no integer digits, so the empty whole part becomes 0.
    size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    // Prevents a signed zero: -0.004 to two places is written 0.00.
    bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !zero ? "-" : "";
    out += whole;
    if (decimals > 0) out += "." + fraction;
    return out;
}

std::string Magnitude(int64_t value) {
    // Unsigned negation wraps, so INT64_MIN gives 9223372036854775808 without signed overflow.
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    return std::to_string(magnitude);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

constexpr uint64_t kLocalFlag = 1ull << 63;
constexpr uint64_t kUtcFlag = 1ull << 62;
// MaxTicks is below 2^62, so valid ticks leave the two flag bits free.
constexpr uint64_t kTicksMask = kUtcFlag - 1;
constexpr int64_t kTicksCeiling = int64_t(kUtcFlag);

}  // namespace

std::string Format::Plain(float value) {
    if (auto text = NonFinite(value)) return *text;
    return PlainText(Shortest(value), 7);
}

std::string Format::Plain(double value) {
    if (auto text = NonFinite(value)) return *text;
    return PlainText(Shortest(value), 15);
}

std::string Format::Fixed(float value, int decimals) {
    if (auto text = NonFinite(value)) return *text;
    return FixedText(Shortest(value), decimals);
}

std::string Format::Fixed(double value, int decimals) {
    if (auto text = NonFinite(value)) return *text;
    return FixedText(Shortest(value), decimals);
}

std::string Format::Grouped(int64_t value) {
    std::string digits = Magnitude(value);
    // At least two digits are written: 5 becomes 05.
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before index 1 and one before index 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string Format::ZeroPadded(int64_t value, int digits) {
    std::string text = Magnitude(value);
    // The sign does not count towards the width: -5 with three digits is -005.
    if (int(text.size()) < digits) text.insert(0, size_t(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::optional<int64_t> Format::ParseInt64(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The negative range reaches one further than the positive one.
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        uint64_t digit = uint64_t(c - '0');
        // Tested before multiplying so that nothing overflows: after 922337203685477580 a positive
        // number may still take a 7, but not an 8.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

std::string Format::RoundTrip(const DateTime& moment) {
    CivilTime c = moment.Civil();
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, c.hour,
                          c.minute, c.second, static_cast<long long>(c.fractionTicks));
    std::string out(text, size_t(n));
    if (moment.Kind() == DateTimeKind::Utc) return out + "Z";
    if (moment.Kind() == DateTimeKind::Unspecified) return out;
    // The sign is written separately from the absolute hours and minutes, so -210 minutes comes
    // out as -03:30.
    int64_t minutes = DateTime::LocalOffsetAtLocal(moment.Ticks()) / DateTime::TicksPerMinute;
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', int(std::abs(minutes) / 60),
                  int(std::abs(minutes) % 60));
    return out + text;
}

std::optional<DateTime> Format::ParseRoundTrip(std::string_view text) {
    // Both helpers below advance this position only on success, so a failed optional literal
    // leaves the text in place for the next attempt.
    size_t at = 0;
    auto number = [&](size_t width, int& out) {
        if (at + width > text.size()) return false;
        out = 0;
        for (size_t i = 0; i < width; ++i) {
            char c = text[at + i];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        at += width;
        return true;
    };
    auto literal = [&](char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    CivilTime c;
    if (!(number(4, c.year) && literal('-') && number(2, c.month) && literal('-') && number(2, c.day) && literal('T') &&
          number(2, c.hour) && literal(':') && number(2, c.minute) && literal(':') && number(2, c.second)))
        return std::nullopt;
    if (literal('.')) {
        int places = 0;
        // One to seven digits are scaled to ticks, so .5 becomes 5,000,000. An eighth digit stays
        // unread and fails the sign test further down.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && places < 7) {
            c.fractionTicks = c.fractionTicks * 10 + (text[at++] - '0');
            ++places;
        }
        if (places == 0) return std::nullopt;
        for (; places < 7; ++places) c.fractionTicks *= 10;
    }
    if (at == text.size()) return DateTime::FromCivil(c, DateTimeKind::Unspecified);
    if (literal('Z')) {
        if (at != text.size()) return std::nullopt;
        return DateTime::FromCivil(c, DateTimeKind::Utc);
    }
    char sign = text[at];
    if (sign != '+' && sign != '-') return std::nullopt;
    ++at;
    int hours = 0, minutes = 0;
    if (!(number(2, hours) && literal(':') && number(2, minutes)) || at != text.size() || hours > 14 || minutes > 59)
        return std::nullopt;
    auto wall = DateTime::FromCivil(c, DateTimeKind::Unspecified);
    if (!wall) return std::nullopt;
    int64_t offset = (hours * DateTime::TicksPerHour + minutes * DateTime::TicksPerMinute) * (sign == '-' ? -1 : 1);
    // 12:00 at +02:00 is 10:00 UTC. The result is that moment in the process's own zone; the
    // written offset is not kept.
    int64_t utc = wall->Ticks() - offset;
    // Checked here because the DateTime constructor would clamp silently instead of failing.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

int64_t Format::ToBinary(const DateTime& moment) {
    if (moment.Kind() == DateTimeKind::Local) {
        // Local moments are stored as UTC ticks, so reading them back in another zone gives the
        // same moment in that zone's time.
        int64_t stored = moment.Ticks() - DateTime::LocalOffsetAtLocal(moment.Ticks());
        if (stored < 0) stored += kTicksCeiling;  // just after year 1 in a zone east of UTC
        return int64_t(uint64_t(stored) | kLocalFlag);
    }
    uint64_t kind = moment.Kind() == DateTimeKind::Utc ? kUtcFlag : 0;
    return int64_t(uint64_t(moment.Ticks()) | kind);
}

std::optional<DateTime> Format::FromBinary(int64_t packed) {
    uint64_t bits = uint64_t(packed);
    int64_t ticks = int64_t(bits & kTicksMask);
    if (bits & kLocalFlag) {
        // Values within a day of 2^62 are negative UTC ticks that ToBinary wrapped upwards, so the
        // wrap is undone.
        if (ticks > kTicksCeiling - DateTime::TicksPerDay) ticks -= kTicksCeiling;
        // Only the lookup uses clamped ticks; the offset is added to the real value, which may
        // still be negative.
        int64_t offset = DateTime::LocalOffsetAtUtc(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks));
        ticks += offset;
        if (ticks < 0) ticks += DateTime::TicksPerDay;
        if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Local);
    }
    if (ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime(ticks, bits & kUtcFlag ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace eng
