/*
 * Converts between ticks and calendar fields, reads the clock and shifts moments between UTC and
 * the local zone. Calendar work goes through day numbers counted from 1970. The clock is shared by
 * the whole process: a function set with SetClock supplies UtcNow, and through it Now.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {
namespace {

std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years start in March here, so January and February become months 10 and 11 of the year
    // before and the leap day falls at the year's end.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so the last day of a leap year does not
    // spill into the next year.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Rounds down where / rounds towards zero: -1 by 10 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(std::clamp<int64_t>(ticks, 0, MaxTicks)), kind_(kind) {}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
    // The month is checked before the day because DaysInMonth uses it as a table index.
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59 || c.fractionTicks < 0 || c.fractionTicks >= TicksPerSecond)
        return std::nullopt;
    int64_t days = DaysFromCivil(c.year, c.month, c.day);
    int64_t seconds = ((days * 24 + c.hour) * 60 + c.minute) * 60 + c.second;
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond + c.fractionTicks, kind);
}

CivilTime DateTime::Civil() const {
    CivilTime c;
    int64_t sinceEpoch = ticks_ - UnixEpochTicks;
    int64_t days = FloorDiv(sinceEpoch, TicksPerDay);
    // Not negative even before 1970: one tick earlier than the epoch is day -1 with TicksPerDay -
    // 1 left, which reads 23:59:59.9999999.
    int64_t inDay = sinceEpoch - days * TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = int(inDay / TicksPerHour);
    c.minute = int(inDay / TicksPerMinute % 60);
    c.second = int(inDay / TicksPerSecond % 60);
    c.fractionTicks = inDay % TicksPerSecond;
    return c;
}

void DateTime::SetClock(std::function<int64_t()> utcTicks) { Clock() = std::move(utcTicks); }

DateTime DateTime::UtcNow() {
    if (Clock()) return DateTime(Clock()(), DateTimeKind::Utc);
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(since);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int64_t DateTime::LocalOffsetAtUtc(int64_t utcTicks) {
    std::time_t seconds = std::time_t(FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond));
    std::tm parts{};
    // If the zone lookup fails, local time is treated as UTC.
    if (!localtime_r(&seconds, &parts)) return 0;
    return int64_t(parts.tm_gmtoff) * TicksPerSecond;
}

int64_t DateTime::LocalOffsetAtLocal(int64_t localTicks) {
    // The offset in force at the UTC moment this local time most likely names.
    int64_t guess = LocalOffsetAtUtc(localTicks);
    // The guess read local ticks as if they were UTC and may fall on the wrong side of a clock
    // change, so the offset is looked up again at the corrected moment.
    return LocalOffsetAtUtc(localTicks - guess);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ticks_ - LocalOffsetAtLocal(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetAtUtc(ticks_), DateTimeKind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(int64_t(std::llround(seconds * double(TicksPerSecond))));
}

}  // namespace eng
