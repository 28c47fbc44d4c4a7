// JsonDateTime conversion to the system clock.
#include "framework/JsonDateTime.h"

#include "engine/base/Log.h"

#include <limits>

// Reports stored times that from_json turns down, and converts a JsonDateTime to the system clock,
// clamping at both ends.
void JsonDateTime::LogOutOfRange(const std::string& stored) {
    engine::Log::Error("A stored time " + stored +
                       " lies outside the years 1601 to 9999; the earliest is used");
}

JsonDateTime::operator std::chrono::system_clock::time_point() const {
    using Clock = std::chrono::system_clock;
    const TimePoint time = ToTimePoint();
    // The limits are compared in 100 ns ticks, since turning a year 9999 time into 64-bit
    // nanoseconds before the check would overflow.
    const auto lowest = std::chrono::floor<Ticks>(Clock::time_point::min());
    const auto highest = std::chrono::floor<Ticks>(Clock::time_point::max());
    if (time <= lowest) {
        return Clock::time_point::min();
    }
    if (time >= highest) {
        return Clock::time_point::max();
    }
    return std::chrono::time_point_cast<Clock::duration>(time);
}
