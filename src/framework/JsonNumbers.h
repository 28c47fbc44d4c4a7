// Numbers read from JSON files, checked against the field they go into: a number too large or too
// small for its field (1e20 for an int, 1e300 for a float) is refused rather than converted, since
// such a conversion has no defined result.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace zo::json {

// The number as a T when it is a JSON number inside T's range, else nothing (also for a value that is
// not a number). An integer T takes a number with a fraction cut to its whole part.
template <class T> std::optional<T> NumberAs(const nlohmann::json& value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (n > static_cast<std::uint64_t>(Limits::max())) {
                return std::nullopt;
            }
        }
        return static_cast<T>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>) {
                if (n < static_cast<std::int64_t>(Limits::min()) ||
                    n > static_cast<std::int64_t>(Limits::max())) {
                    return std::nullopt;
                }
            } else if (n < 0 || static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Limits::max())) {
                return std::nullopt;
            }
        }
        return static_cast<T>(n);
    }
    if (!value.is_number_float()) {
        return std::nullopt;
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    if constexpr (std::is_integral_v<T>) {
        const double whole = std::trunc(d);
        // Limits::max() + 1 is a power of two, exact as a double, unlike Limits::max() itself.
        const double above = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
        if (whole < static_cast<double>(Limits::min()) || whole >= above) {
            return std::nullopt;
        }
        return static_cast<T>(whole);
    } else {
        if (d < -static_cast<double>(Limits::max()) || d > static_cast<double>(Limits::max())) {
            return std::nullopt;
        }
        return static_cast<T>(d);
    }
}

} // namespace zo::json
