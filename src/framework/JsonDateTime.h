// A date-time that survives a JSON round trip exactly: a UTC file time (100 ns ticks since
// 1 January 1601, 00:00 UTC) stored as {"value": n}.
#pragma once

#include <nlohmann/json.hpp>

#include "framework/JsonNumbers.h"

#include <algorithm>
#include <optional>
#include <string>

#include <chrono>
#include <cstdint>
#include <ratio>

struct JsonDateTime {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    using TimePoint = std::chrono::sys_time<Ticks>;

    // File-time ticks between 1601-01-01 and the system clock's epoch, 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 116444736000000000;
    // The times a file may hold: 1601-01-01 to the last tick of 9999-12-31 (UTC). Arithmetic on them
    // never overflows the 64-bit ticks.
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 2650467743999999999;

    int64_t value = 0;

    JsonDateTime() = default;
    explicit JsonDateTime(int64_t fileTime) : value(fileTime) {}
    // System-clock times are UTC, so there is no local kind to convert.
    template <class Duration>
    JsonDateTime(std::chrono::sys_time<Duration> time) // NOLINT: implicit by design
        : value(std::chrono::floor<Ticks>(time).time_since_epoch().count() + UnixEpochTicks) {}

    // A value outside the file range counts as its nearest end.
    TimePoint ToTimePoint() const {
        return TimePoint(Ticks(std::clamp(value, MinTicks, MaxTicks) - UnixEpochTicks));
    }
    // Clamped to what the system clock can hold (about 1677 to 2262 with nanosecond ticks).
    operator std::chrono::system_clock::time_point() const;

    static JsonDateTime Now() { return JsonDateTime(std::chrono::system_clock::now()); }
    static void LogOutOfRange(const std::string& stored);

    bool operator==(const JsonDateTime&) const = default;
    auto operator<=>(const JsonDateTime&) const = default;
};

template <class BasicJson> void to_json(BasicJson& json, const JsonDateTime& time) {
    json = BasicJson{{"value", time.value}};
}
// A value that is not a time of the file range reads as the earliest time, with one log line.
template <class BasicJson> void from_json(const BasicJson& json, JsonDateTime& time) {
    const BasicJson& stored = json.at("value");
    if (!stored.is_number()) {
        throw nlohmann::json::type_error::create(302, "the time is not a number", &json);
    }
    const std::optional<int64_t> ticks = zo::json::NumberAs<int64_t>(stored);
    if (ticks && *ticks >= JsonDateTime::MinTicks && *ticks <= JsonDateTime::MaxTicks) {
        time.value = *ticks;
        return;
    }
    JsonDateTime::LogOutOfRange(stored.dump());
    time.value = JsonDateTime::MinTicks;
}
