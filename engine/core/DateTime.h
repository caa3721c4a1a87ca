#pragma once
// A moment as the game stores it: 100 ns ticks since 0001-01-01 00:00 plus a kind saying whether the ticks
// count local time, UTC, or neither. The local time zone is the process's (TZ), as on a phone.
#include <cstdint>
#include <functional>
#include <optional>

namespace eng {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;  // 0 .. 9,999,999
};

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped.
    DateTime(int64_t ticks, DateTimeKind kind);
    static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);

    static DateTime UtcNow();
    static DateTime Now();  // local
    // Tests pin the clock; nullptr gives the system clock back. The function answers UTC ticks.
    static void SetClock(std::function<int64_t()> utcTicks);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    CivilTime Civil() const;

    // Unspecified counts as local when going to UTC and as UTC when going to local, as .NET does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The local zone's offset from UTC at a UTC moment, in ticks.
    static int64_t LocalOffsetAtUtc(int64_t utcTicks);
    static int64_t LocalOffsetAtLocal(int64_t localTicks);

    DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }

    // Differences and comparisons look at the ticks only, whatever the kinds (as .NET's DateTime does).
    friend int64_t operator-(const DateTime& a, const DateTime& b) { return a.ticks_ - b.ticks_; }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
    bool SameAs(const DateTime& other) const { return ticks_ == other.ticks_ && kind_ == other.kind_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng
