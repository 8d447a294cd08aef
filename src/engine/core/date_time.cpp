/*
 * Keeps dates as ticks counted from the start of the year 1 and converts them to and from calendar
 * fields, Unix seconds and ISO 8601 text. Calendar arithmetic is done in seconds from 1970, so
 * conversions shift by kUnixEpochSeconds. ParseIso8601 lets a Scanner run over the whole text and
 * judges it once at the end, then builds the instant through FromUtc. Additions and conversions
 * from seconds are clamped, not allowed to overflow.
 */
#include "engine/core/date_time.h"

#include <ctime>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace fw {
namespace {

constexpr int64_t kTicks = TimeSpan::kTicksPerSecond;
constexpr int64_t kUnixEpochSeconds = 62'135'596'800;        // from the year 1 to 1970
constexpr int64_t kMaxTicks = 315'537'897'600 * kTicks - 1;  // the end of the year 9999

int64_t LocalOffsetSeconds(int64_t unixSeconds) {
    // The offset is looked up for this very instant, because daylight saving changes it over the
    // year. It is 0 if the lookup fails.
    const std::time_t time = unixSeconds;
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

date::year_month_day DayOf(const CalendarTime& time) {
    return date::year{time.year} / time.month / time.day;
}

/// Reads a date's fields from left to right, and remembers whether any was malformed.
struct Scanner {
    std::string_view rest;
    bool ok = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Accept(char wanted) {
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char wanted) { ok &= Accept(wanted); }

    int Number(int digits, int highest) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        // Exactly the requested number of digits must be there: "7-" read as two digits leaves one
        // over and clears ok.
        ok &= digits == 0 && value <= highest;
        return value;
    }

    TimeSpan Fraction() {
        ok &= AtDigit();
        TimeSpan fraction;
        // Each digit is worth a tenth of the one before. Digits finer than a tick are worth 0, so
        // they are consumed without effect.
        for (int64_t worth = kTicks / 10; AtDigit(); worth /= 10) fraction.ticks += Number(1, 9) * worth;
        return fraction;
    }

    std::optional<TimeSpan> ZoneOffset() {
        if (Accept('Z')) return TimeSpan{};
        const int sign = Accept('+') ? 1 : (Accept('-') ? -1 : 0);
        // No zone at all is not an error, and differs from 'Z', which gives an offset of zero.
        if (sign == 0) return std::nullopt;
        const int hours = Number(2, 23);
        // Minutes are optional, as is their colon: "+02" gives 120 minutes, "+0230" and "+02:30"
        // give 150.
        const int minutes = Accept(':') || AtDigit() ? Number(2, 59) : 0;
        return TimeSpan::Minutes(sign * (hours * 60 + minutes));
    }
};

}  // namespace

TimeSpan TimeSpan::Seconds(double seconds) {
    if (std::isnan(seconds)) return {};
    // Clamped while still a double, because rounding a value too large for the integer has no
    // defined result.
    return {std::llround(Clamp<double>(seconds * kTicks, -double(kMaxTicks), double(kMaxTicks)))};
}

DateTime DateTime::Max() {
    return {kMaxTicks, DateKind::Unspecified};
}
DateTime DateTime::UtcNow() {
    return WallClock().UtcNow();
}
DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::FromUtc(const CalendarTime& time) {
    const int64_t days = date::sys_days(DayOf(time)).time_since_epoch().count();
    // One hour into 2 January 1970 gives (1 * 24 + 1) * 3600 = 90000.
    return FromUnixSeconds(((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Limits the seconds before they are multiplied into ticks, so the product cannot overflow.
    seconds = Clamp(seconds, -kUnixEpochSeconds, kMaxTicks / kTicks - kUnixEpochSeconds);
    return {(seconds + kUnixEpochSeconds) * kTicks, DateKind::Utc};
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Scanner scanner{Trim(text)};
    CalendarTime time;
    time.year = scanner.Number(4, 9999);
    scanner.Expect('-');
    time.month = scanner.Number(2, 12);
    scanner.Expect('-');
    time.day = scanner.Number(2, 31);

    TimeSpan fraction;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time.hour = scanner.Number(2, 23);
        scanner.Expect(':');
        time.minute = scanner.Number(2, 59);
        if (scanner.Accept(':')) time.second = scanner.Number(2, 59);
        if (scanner.Accept('.')) fraction = scanner.Fraction();
    }
    const std::optional<TimeSpan> offset = scanner.ZoneOffset();
    // Number allows day 31 in every month, so the calendar check is what refuses 30 February. It
    // must come before FromUtc, which expects a real date.
    if (!scanner.ok || !scanner.rest.empty() || time.year < 1 || !DayOf(time).ok()) return std::nullopt;

    // Subtracting the offset leads to UTC: 12:00+02:00 becomes 10:00. Without a zone the time
    // stays as written and is marked Unspecified.
    const DateTime instant = FromUtc(time) + fraction - offset.value_or(TimeSpan{});
    return DateTime{instant.ticks, offset ? DateKind::Utc : DateKind::Unspecified};
}

int64_t DateTime::UnixSeconds() const {
    return ticks / kTicks - kUnixEpochSeconds;
}

CalendarTime DateTime::Calendar() const {
    int64_t seconds = UnixSeconds();
    // Tick 0 is not shifted, since a zone behind UTC would push it out of the year 1.
    if (kind == DateKind::Local && ticks != 0) seconds += LocalOffsetSeconds(seconds);

    const date::sys_seconds instant{std::chrono::seconds{seconds}};
    // Rounds towards the earlier midnight, so one second before 1970 falls on 31 December 1969 at
    // 23:59:59.
    const date::sys_days midnight = date::floor<date::days>(instant);
    const date::year_month_day day{midnight};
    const date::hh_mm_ss time{instant - midnight};
    return {int(day.year()),
            int(unsigned(day.month())),
            int(unsigned(day.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(date::weekday{midnight}.c_encoding())};
}

std::string DateTime::ToIso8601() const {
    const CalendarTime time = ToUtc().Calendar();
    const int64_t fraction = ticks % kTicks;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", time.year, time.month, time.day, time.hour,
                       time.minute, time.second, fraction == 0 ? "" : fmt::format(".{:07}", fraction));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is limited before the addition, so the sum stays between 0 and kMaxTicks: adding a
    // second to Max() gives Max() again.
    return {ticks + Clamp(span.ticks, -ticks, kMaxTicks - ticks), kind};
}

}  // namespace fw
