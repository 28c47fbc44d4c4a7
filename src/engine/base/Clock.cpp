// The wall clock: the computer's local time, or a replacement source.
#include "engine/base/Clock.h"

#include <charconv>
#include <ctime>

namespace engine {

using namespace std::chrono;

// Tells the local date and time through one replaceable source that Now and Today share. The
// system source breaks the time into local calendar fields and rebuilds a local time point from
// them, so later arithmetic needs no time zone. SetSource swaps the source for later reads, and
// PlayAsIfOn does so with one shifted by whole days.
Clock::LocalTime Clock::SystemSource::Now() const {
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const local_days date =
        local_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                   day(static_cast<unsigned>(local.tm_mday)));
    // The tm fields stop at whole seconds; the milliseconds come from here, such as 250 for
    // 14:05:09.250.
    const auto sinceSecond = duration_cast<Duration>(now - system_clock::from_time_t(seconds));
    return LocalTime(date) + hours(local.tm_hour) + minutes(local.tm_min) +
           std::chrono::seconds(local.tm_sec) + sinceSecond;
}

std::shared_ptr<const Clock::Source>& Clock::Current() {
    static std::shared_ptr<const Source> source = std::make_shared<SystemSource>();
    return source;
}

Clock::LocalTime Clock::Now() {
    return Current()->Now();
}

year_month_day Clock::Today() {
    return year_month_day(floor<days>(Now()));
}

Clock::LocalTime Clock::StartOfDay(LocalTime time) {
    return LocalTime(floor<days>(time));
}

void Clock::SetSource(std::shared_ptr<const Source> source) {
    Current() = source ? std::move(source) : std::make_shared<SystemSource>();
}

void Clock::PlayAsIfOn(year_month_day date) {
    // The shift is measured from the computer's clock, not the current source, so a second call
    // replaces the first shift rather than adding to it.
    const days shift = local_days(date) - floor<days>(SystemSource().Now());
    SetSource(std::make_shared<ShiftedSource>(shift));
}

std::optional<year_month_day> Clock::ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // from_chars alone would take a minus sign or stop early at a stray character, so each
    // position must be a digit first.
    auto number = [&](size_t from, size_t length, int& value) {
        const char* first = text.data() + from;
        for (size_t i = 0; i < length; ++i) {
            if (first[i] < '0' || first[i] > '9') {
                return false;
            }
        }
        return std::from_chars(first, first + length, value).ec == std::errc();
    };
    int y = 0, m = 0, d = 0;
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d) || y < 1970) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

Clock::LocalTime Clock::At(year_month_day date, int hour, int minute, int second) {
    // The parts are added without a range check, so hour 24 gives 00:00 of the next day.
    return LocalTime(local_days(date)) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace engine
