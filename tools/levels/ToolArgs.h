// Small argument helpers shared by the corvel-levels subcommands: strict number parsing and usage
// errors.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace toolargs {

// The whole text as a number, or nothing (trailing junk, overflow, NaN are refused).
std::optional<int> ParseInt(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);

bool IsHelp(const std::vector<std::string>& args);

// Prints "corvel-levels <command>: <message>" and the usage to stderr; returns 2.
int UsageError(const std::string& command, const std::string& message, const char* usage);

} // namespace toolargs
