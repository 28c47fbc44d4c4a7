// The numbers put into translated texts: "[%X]" a count, "[%H]" and "[%M]" hours and minutes,
// "[~X]" a percentage with one decimal in the language's decimal mark ("30.0", "30,0").
#pragma once

#include <string>
#include <string_view>

#include "framework/Locale.h"

namespace TextPlaceholders {

inline constexpr std::string_view Count = "[%X]";
inline constexpr std::string_view Hours = "[%H]";
inline constexpr std::string_view Minutes = "[%M]";
inline constexpr std::string_view Percent = "[~X]";

// Every occurrence of placeholder replaced by value.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);
// "[%X]" -> count.
std::string WithCount(std::string text, int count);
// "[%H]" -> hours, "[%M]" -> minutes, both whole numbers.
std::string WithHoursAndMinutes(std::string text, int hours, int minutes);
// "[~X]" -> percent with one decimal (rounded half away from zero).
std::string WithPercent(std::string text, float percent, Locale locale);
// percent with one decimal: 30 -> "30.0", 33.333 -> "33.3", in German "33,3".
std::string FormatOneDecimal(float value, Locale locale);

} // namespace TextPlaceholders
