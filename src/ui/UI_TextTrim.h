// Identifiers typed into screens may carry stray spaces; the tables' identifiers never do.
#pragma once

#include <string>
#include <string_view>

inline std::string TrimmedTextID(std::string_view id) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const size_t first = id.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(id.substr(first, id.find_last_not_of(kWhiteSpace) - first + 1));
}
