// Argument helpers for corvel-levels.
#include "ToolArgs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace toolargs {

// Converts argument text to numbers, returning an empty optional unless the whole text was used,
// and handles help and usage errors for the subcommands; "12px" fails because parsing stops at the
// p.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // On overflow strtof returns infinity, and it also accepts the words "inf" and "nan", so the
    // finite check is needed besides the end check.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool IsHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            return true;
        }
    }
    return false;
}

int UsageError(const std::string& command, const std::string& message, const char* usage) {
    std::fprintf(stderr, "corvel-levels %s: %s\n%s", command.c_str(), message.c_str(), usage);
    return 2;
}

} // namespace toolargs
