// A date-time that survives a JSON round trip exactly: a UTC file time (100 ns ticks since
// 1 January 1601, 00:00 UTC) stored as {"value": n}.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <ratio>

struct JsonDateTime {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    using TimePoint = std::chrono::sys_time<Ticks>;

    // File-time ticks between 1601-01-01 and the system clock's epoch, 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 116444736000000000;

    int64_t value = 0;

    JsonDateTime() = default;
    explicit JsonDateTime(int64_t fileTime) : value(fileTime) {}
    // System-clock times are UTC, so there is no local kind to convert.
    template <class Duration>
    JsonDateTime(std::chrono::sys_time<Duration> time) // NOLINT: implicit by design
        : value(std::chrono::floor<Ticks>(time).time_since_epoch().count() + UnixEpochTicks) {}

    TimePoint ToTimePoint() const { return TimePoint(Ticks(value - UnixEpochTicks)); }
    // Clamped to what the system clock can hold (about 1677 to 2262 with nanosecond ticks).
    operator std::chrono::system_clock::time_point() const;

    static JsonDateTime Now() { return JsonDateTime(std::chrono::system_clock::now()); }

    bool operator==(const JsonDateTime&) const = default;
    auto operator<=>(const JsonDateTime&) const = default;
};

template <class BasicJson> void to_json(BasicJson& json, const JsonDateTime& time) {
    json = BasicJson{{"value", time.value}};
}
template <class BasicJson> void from_json(const BasicJson& json, JsonDateTime& time) {
    json.at("value").get_to(time.value);
}
