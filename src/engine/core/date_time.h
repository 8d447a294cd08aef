#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// A length of time in ticks of 100 ns, which is wide enough to span the whole calendar.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static TimeSpan Seconds(double seconds);
    static TimeSpan Minutes(double minutes) { return Seconds(minutes * 60); }
    static TimeSpan Hours(double hours) { return Seconds(hours * 3600); }
    static TimeSpan Days(double days) { return Seconds(days * 86400); }

    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    /// Truncated towards zero.
    int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified, Utc, Local };

/// What a calendar and a clock show.
struct CalendarTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 1;  // 0 is Sunday; ignored when making a date
};

/// An instant, and the zone to show it in. Only the instant is compared, so changing zone is always exact.
class DateTime {
public:
    /// The earliest date, 1 January of the year 1.
    constexpr DateTime() = default;
    static constexpr DateTime Min() { return {}; }
    static DateTime Max();

    /// Both read the wall clock (clock.h).
    static DateTime UtcNow();
    static DateTime Now();

    static DateTime FromUtc(const CalendarTime& time);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads a date with an optional time, fraction and zone. Without a zone it is taken as UTC, of unspecified kind.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    DateKind Kind() const { return kind; }
    DateTime ToUtc() const { return {ticks, DateKind::Utc}; }
    DateTime ToLocal() const { return {ticks, DateKind::Local}; }

    /// Ticks since the earliest date.
    int64_t Ticks() const { return ticks; }
    int64_t UnixSeconds() const;
    /// In the machine's zone for a local date, else in UTC.
    CalendarTime Calendar() const;
    /// "2026-03-01T12:00:00Z", always in UTC, with seven fraction digits where there is a fraction.
    std::string ToIso8601() const;
    DateTime WithoutFraction() const { return {ticks - ticks % TimeSpan::kTicksPerSecond, kind}; }

    /// Sums stop at the ends of the calendar.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    constexpr DateTime(int64_t ticks, DateKind kind) : ticks(ticks), kind(kind) {}

    int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

}  // namespace fw
