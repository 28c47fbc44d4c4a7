// Placeholder replacement and the one-decimal number format.
#include "framework/TextPlaceholders.h"

#include <cmath>
#include <cstdio>

namespace TextPlaceholders {

// Fills values into a text by replacing each placeholder in a copy, which is returned; the With
// functions only format their number and delegate here.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty())
        return text;
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // expanded again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string WithCount(std::string text, int count) {
    return Replace(std::move(text), Count, std::to_string(count));
}

std::string WithHoursAndMinutes(std::string text, int hours, int minutes) {
    return Replace(Replace(std::move(text), Hours, std::to_string(hours)), Minutes, std::to_string(minutes));
}

std::string FormatOneDecimal(float value, Locale locale) {
    if (!std::isfinite(value))
        value = 0;
    // Rounding here sends halves away from zero: 0.25 becomes 2.5, then 3, and prints "0.3", where
    // %.1f alone would give "0.2".
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    std::string text(buffer);
    // A small negative such as -0.04 rounds to negative zero, which prints with its sign.
    if (text == "-0.0")
        text = "0.0";
    if (LocaleUsesDecimalComma(locale)) {
        if (const size_t dot = text.find('.'); dot != std::string::npos)
            text[dot] = ',';
    }
    return text;
}

std::string WithPercent(std::string text, float percent, Locale locale) {
    return Replace(std::move(text), Percent, FormatOneDecimal(percent, locale));
}

} // namespace TextPlaceholders
