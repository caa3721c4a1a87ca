/*
 * Pins down the text and number forms that Format and DateTime produce and accept: plain and fixed
 * decimals, grouped and padded integers, calendar times and the two stored forms of a moment. Most
 * tests run a table of values through one function, and where a reader exists the result is read
 * back and compared with the start value. Parsers answer bad input with an empty optional. The
 * zone and the clock are shared state, so tests that depend on them set them before they build a
 * local moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "tests/support/ZoneGuard.h"

namespace eng {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DateTime; a failed comparison then prints readable text.
void PrintTo(const DateTime& moment, std::ostream* out) { *out << Format::RoundTrip(moment); }
}  // namespace eng

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::Format;

// The switch to exponent form depends on the type: a float keeps plain digits for 1234567 and
// changes at 1e7, a double keeps them for 1e14 and changes at 1e15. At the small end 0.0001 stays
// plain and 0.00001 does not.
TEST(FormatPlain, FloatsAndDoublesUseTheShortestRoundTripText) {
    struct {
        float value;
        const char* text;
    } floats[] = {
        {1.5f, "1.5"},
        {2.0f, "2"},
        {0.1f, "0.1"},
        {-3.25f, "-3.25"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.6777216E+07"},
        {0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(Format::Plain(c.value), c.text) << c.text;
        // NaN compares unequal even to itself, so only finite values are checked by reading them
        // back.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::strtof(Format::Plain(c.value).c_str(), nullptr), c.value);
        }
    }
    struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1 + 0.2, "0.30000000000000004"}, {1e14, "100000000000000"}, {1e15, "1E+15"}, {2.5, "2.5"}, {-0.5, "-0.5"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Format::Plain(c.value), c.text) << c.text;
    EXPECT_EQ(Format::Plain(int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Format::Plain(150), "150");
}

// Rounding works on the decimal text, not the binary value: 1.005 is stored slightly below 1.005,
// yet gives 1.01. A carry may lengthen the number (9.995 to 10.00), and a negative value that
// rounds to zero loses its sign.
TEST(FormatFixed, RoundsTheDecimalValueHalfAwayFromZero) {
    struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.5, 2, "3.50"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1.005, 2, "1.01"},
        {9.995, 2, "10.00"},
        {0.004, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {0.0, 2, "0.00"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {123456.789, 2, "123456.79"},
        {1e20, 2, "100000000000000000000.00"},
        {0.0000001, 2, "0.00"},
        {12.3456, 3, "12.346"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.text;
    // A float is taken at its own shortest text, not at the double nearest to it.
    EXPECT_EQ(Format::Fixed(2.675f, 2), "2.68");
    EXPECT_EQ(Format::Fixed(3.5f, 2) + "ft", "3.50ft");
    EXPECT_EQ(Format::Fixed(0.1f, 2), "0.10");
}

// Grouped writes at least two digits and the sign does not count, so -7 becomes -07. The padding
// width is likewise a minimum: 1234 at width 3 is not cut. INT64_MIN is in the table because its
// magnitude does not fit a positive int64_t.
TEST(FormatIntegers, GroupedAndZeroPadded) {
    struct {
        int64_t value;
        const char* text;
    } grouped[] = {
        {0, "00"},
        {7, "07"},
        {10, "10"},
        {999, "999"},
        {1000, "1,000"},
        {10000, "10,000"},
        {1234567, "1,234,567"},
        {-7, "-07"},
        {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : grouped) EXPECT_EQ(Format::Grouped(c.value), c.text) << c.text;
    struct {
        int64_t value;
        int digits;
        const char* text;
    } padded[] = {
        {7, 3, "007"}, {42, 3, "042"}, {152, 3, "152"}, {1234, 3, "1234"},
        {0, 2, "00"},  {5, 2, "05"},   {-5, 2, "-05"},  {59, 2, "59"},
    };
    for (const auto& c : padded) EXPECT_EQ(Format::ZeroPadded(c.value, c.digits), c.text) << c.text;
}

TEST(FormatParseInt64, AcceptsBlanksAndSignsAndRejectsEverythingElse) {
    struct {
        const char* text;
        int64_t value;
    } good[] = {
        {" 150", 150},
        {"150 ", 150},
        {"\t-42\n", -42},
        {"+7", 7},
        {"0", 0},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& c : good) EXPECT_EQ(Format::ParseInt64(c.text), c.value) << c.text;
    // One past either end of the range must fail rather than wrap or clamp, and blanks are
    // accepted only around the number, not inside it.
    const char* bad[] = {"",
                         "   ",
                         "9223372036854775808",
                         "-9223372036854775809",
                         "1 000",
                         "1,000",
                         "12.5",
                         "abc",
                         "+",
                         "--1",
                         "0x10",
                         "1e3",
                         "\xd9\xa1"};
    for (const char* text : bad) EXPECT_EQ(Format::ParseInt64(text), std::nullopt) << text;
}

TEST(DateTimeCivil, TicksMatchTheCalendar) {
    // 2024-02-29 is 8825 days after 2000-01-01: 24 years with six leap days make 8766, and January
    // plus 28 days of February add 59. The twelve hours come on top.
    struct {
        eng::CivilTime civil;
        int64_t ticks;
    } cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0, 0}, DateTime::UnixEpochTicks},
        {{2000, 1, 1, 0, 0, 0, 0}, 630822816000000000},
        {{2024, 2, 29, 12, 0, 0, 0}, 630822816000000000 + (8825 * 24 + 12) * DateTime::TicksPerHour},
        {{9999, 12, 31, 23, 59, 59, 9999999}, DateTime::MaxTicks},
    };
    for (const auto& c : cases) {
        auto moment = DateTime::FromCivil(c.civil, DateTimeKind::Utc);
        ASSERT_TRUE(moment);
        EXPECT_EQ(moment->Ticks(), c.ticks);
        auto back = moment->Civil();
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second, back.fractionTicks),
                  std::tie(c.civil.year, c.civil.month, c.civil.day, c.civil.hour, c.civil.minute, c.civil.second,
                           c.civil.fractionTicks));
    }
    // Each entry breaks one field: a leap day in a common year, month 13, year 0, 31 April and
    // hour 24.
    eng::CivilTime invalid[] = {{2023, 2, 29}, {2026, 13, 1}, {0, 1, 1}, {2026, 4, 31}, {2026, 1, 1, 24}};
    for (const auto& c : invalid) EXPECT_FALSE(DateTime::FromCivil(c, DateTimeKind::Utc)) << c.year << "-" << c.month;
}

TEST(DateTimeClock, TestsCanPinTheClockAndLocalFollowsTheZone) {
    // In this POSIX notation the sign is reversed: UTC-2 lies two hours east, so local time is UTC
    // plus two hours.
    testing_support::ZoneGuard zone("UTC-2");
    auto pinned = *DateTime::FromCivil({2026, 12, 23, 1, 2, 3, 0}, DateTimeKind::Utc);
    DateTime::SetClock([&] { return pinned.Ticks(); });
    EXPECT_EQ(DateTime::UtcNow(), pinned);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now() - pinned, 2 * DateTime::TicksPerHour);
    EXPECT_TRUE(DateTime::Now().ToUniversalTime().SameAs(pinned));
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local)) << "equality ignores the kind";
    // The clock function refers to a local variable, so it must be removed before the test ends.
    DateTime::SetClock(nullptr);
    EXPECT_GT(DateTime::UtcNow().Civil().year, 2020);
}

TEST(FormatRoundTrip, WritesAndReadsTheOFormat) {
    testing_support::ZoneGuard zone("UTC-2");
    auto civil = eng::CivilTime{2026, 12, 23, 1, 2, 3, 0};
    struct {
        const char* zone;
        DateTimeKind kind;
        int64_t fraction;
        const char* text;
    } cases[] = {
        {"UTC-2", DateTimeKind::Utc, 0, "2026-12-23T01:02:03.0000000Z"},
        {"UTC-2", DateTimeKind::Utc, 1234567, "2026-12-23T01:02:03.1234567Z"},
        {"UTC-2", DateTimeKind::Unspecified, 50, "2026-12-23T01:02:03.0000050"},
        {"UTC-2", DateTimeKind::Local, 0, "2026-12-23T01:02:03.0000000+02:00"},
        {"UTC+5", DateTimeKind::Local, 0, "2026-12-23T01:02:03.0000000-05:00"},
        {"UTC-5:30", DateTimeKind::Local, 0, "2026-12-23T01:02:03.0000000+05:30"},
    };
    for (const auto& c : cases) {
        // The zone has to be set before the local moment is made and written, because the offset
        // in the text comes from the zone then in force. Utc ends in Z, and Unspecified has no
        // suffix.
        zone.Set(c.zone);
        civil.fractionTicks = c.fraction;
        auto moment = *DateTime::FromCivil(civil, c.kind);
        EXPECT_EQ(Format::RoundTrip(moment), c.text);
        auto parsed = Format::ParseRoundTrip(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_TRUE(parsed->SameAs(moment)) << c.text << " read back as " << Format::RoundTrip(*parsed);
    }
}

TEST(FormatRoundTrip, AnOffsetIsReadIntoTheLocalZone) {
    testing_support::ZoneGuard zone("UTC-2");
    auto parsed = Format::ParseRoundTrip("2026-12-23T01:02:03.0000000+01:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    // 01:02:03 at +01:00 is 00:02:03 UTC, which is 02:02:03 in the zone two hours east.
    EXPECT_EQ(parsed->Civil().hour, 2);
    EXPECT_EQ(parsed->ToUniversalTime(), *DateTime::FromCivil({2026, 12, 23, 0, 2, 3, 0}, DateTimeKind::Utc));
    auto shortFraction = Format::ParseRoundTrip("2026-12-23T01:02:03.5Z");
    ASSERT_TRUE(shortFraction);
    // Fraction digits fill from the left: .5 is half a second, 5000000 of the 10000000 ticks in a
    // second.
    EXPECT_EQ(shortFraction->Civil().fractionTicks, 5000000);

    // The last text is well formed, but taking off its offset would lead to a moment before tick
    // 0. Eight fraction digits are refused because a tick is the seventh.
    const char* bad[] = {"",
                         "2026-12-23",
                         "2026-13-01T00:00:00Z",
                         "2026-02-30T00:00:00Z",
                         "2026-12-23 01:02:03Z",
                         "2026-12-23T01:02:03.Z",
                         "2026-12-23T01:02:03.0000000+1:00",
                         "2026-12-23T01:02:03Zjunk",
                         "2026-12-23T01:02:03.00000001Z",
                         "2026-12-23T01:02:03+15:00",
                         "0001-01-01T00:00:00+01:00"};
    for (const char* text : bad) EXPECT_EQ(Format::ParseRoundTrip(text), std::nullopt) << text;
}

// Ticks take the lower 62 bits and the kind the top two: none set for Unspecified, bit 62 for Utc,
// bit 63 for Local.
TEST(FormatBinary, PacksTicksAndKindIntoSigned64Bits) {
    testing_support::ZoneGuard zone("UTC-2");
    constexpr int64_t y2k = 630822816000000000;  // 2000-01-01T00:00
    struct {
        DateTimeKind kind;
        int64_t packed;
    } cases[] = {
        {DateTimeKind::Unspecified, y2k},
        {DateTimeKind::Utc, y2k + (int64_t(1) << 62)},
        // local: the UTC ticks (two hours earlier) with the top bit set, so the number is negative
        {DateTimeKind::Local, int64_t(uint64_t(y2k - 2 * DateTime::TicksPerHour) | (uint64_t(1) << 63))},
    };
    for (const auto& c : cases) {
        DateTime moment(y2k, c.kind);
        EXPECT_EQ(Format::ToBinary(moment), c.packed);
        auto unpacked = Format::FromBinary(c.packed);
        ASSERT_TRUE(unpacked);
        EXPECT_TRUE(unpacked->SameAs(moment)) << Format::RoundTrip(*unpacked);
    }
    EXPECT_LT(cases[2].packed, 0);

    // A packed local time is an instant: read in another zone it shows that zone's wall clock.
    zone.Set("UTC+5");
    auto elsewhere = Format::FromBinary(cases[2].packed);
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->Kind(), DateTimeKind::Local);
    // The packed instant is 1999-12-31T22:00 UTC; five hours west of that it is 17:00 on the 31st.
    EXPECT_EQ(elsewhere->Civil().day, 31);
    EXPECT_EQ(elsewhere->Civil().hour, 17);

    // Ticks past 9999-12-31 do not name a moment.
    EXPECT_EQ(Format::FromBinary(DateTime::MaxTicks + 1), std::nullopt);
    // The same excess ticks with the Utc bit set: the range must hold for the ticks once the kind
    // is split off.
    EXPECT_EQ(Format::FromBinary(int64_t(uint64_t(DateTime::MaxTicks + 1) | (uint64_t(1) << 62))), std::nullopt);
    // Decimal text is how the free-reward timer keeps it.
    auto text = Format::Plain(Format::ToBinary(DateTime(y2k, DateTimeKind::Local)));
    auto unpacked = Format::FromBinary(*Format::ParseInt64(text));
    ASSERT_TRUE(unpacked);
    EXPECT_TRUE(unpacked->SameAs(DateTime(y2k, DateTimeKind::Local)));
}

}  // namespace
