// Palette table parsing and the readability rules the palettes are held to.
#include "PaletteTable.h"

#include <cmath>
#include <sstream>

namespace palette {
namespace {
// Turns the text table into colours and measures how well they can be told apart. The parser works
// line by line, stops at the first mistake, and hands out a table only when all 64 palettes are
// present. The readability check is separate and works on one palette: colour channels become
// linear light, then luminance, then contrast ratios compared with fixed minimums.
bool ParseHex(const std::string& word, Rgb& out) {
    if (word.size() != 7 || word[0] != '#') {
        return false;
    }
    unsigned value = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = word[i];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * 16 + digit;
    }
    // The digits sit in 24 bits with red highest: #1a2b3c splits into 0x1a = 26, 0x2b = 43 and
    // 0x3c = 60.
    out = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>((value >> 8) & 0xff),
           static_cast<std::uint8_t>(value & 0xff)};
    return true;
}

// Undoes the sRGB curve, because luminance must be summed in linear light. Channels 0 to 10 fall
// on the straight part near black, as 10 / 255 is about 0.039.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(Rgb c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
} // namespace

std::optional<Table> ParseTable(std::string_view text, std::string& error) {
    Table table{};
    // Tracks which indices were read. An unset row in the table is black, which is also a valid
    // colour, so the table itself cannot show a gap.
    std::array<bool, NumPalettes> seen{};
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        int index = -1;
        try {
            size_t used = 0;
            index = std::stoi(first, &used);
            // stoi stops quietly at the first character it cannot use, so "7x" would pass as 7
            // without this length check.
            if (used != first.size()) {
                index = -1;
            }
        } catch (const std::exception&) {
            index = -1;
        }
        if (index < 0 || index >= NumPalettes) {
            error = where + "palette index must be 0 to 63, got \"" + first + "\"";
            return std::nullopt;
        }
        if (seen[static_cast<size_t>(index)]) {
            error = where + "palette " + std::to_string(index) + " is listed twice";
            return std::nullopt;
        }
        for (int j = 0; j < ColorsPerPalette; ++j) {
            std::string word;
            if (!(words >> word) ||
                !ParseHex(word, table[static_cast<size_t>(index)][static_cast<size_t>(j)])) {
                error = where + "expected four colours as #rrggbb";
                return std::nullopt;
            }
        }
        std::string extra;
        // Comments are only recognised at the start of a line, so a note after the colours is
        // refused too.
        if (words >> extra) {
            error = where + "unexpected \"" + extra + "\" after the four colours";
            return std::nullopt;
        }
        seen[static_cast<size_t>(index)] = true;
    }
    for (int i = 0; i < NumPalettes; ++i) {
        if (!seen[static_cast<size_t>(i)]) {
            error = "palette " + std::to_string(i) + " is missing";
            return std::nullopt;
        }
    }
    return table;
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The larger luminance goes on top, so argument order does not matter. Black and white give
    // 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> CheckReadability(int index, const std::array<Rgb, ColorsPerPalette>& colors) {
    // Lines must stand out from both tile colours by brightness alone (weak colour vision), and the
    // white digits must read on the tile colour.
    std::vector<std::string> problems;
    const std::string name = "palette " + std::to_string(index) + ": ";
    const Rgb primary = colors[0], primaryDarker = colors[1], secondary = colors[2];
    if (Contrast(secondary, primary) < 3.0) {
        problems.push_back(name + "lines too close to the tiles (contrast below 3)");
    }
    if (Contrast(secondary, primaryDarker) < 3.0) {
        problems.push_back(name + "lines too close to the unmet tiles (contrast below 3)");
    }
    // White has luminance 1, so this asks for 1.05 / (L + 0.05) of at least 3.5, which means a
    // tile luminance L of at most 0.25.
    if (Contrast(Rgb{255, 255, 255}, primary) < 3.5) {
        problems.push_back(name + "white digits too faint on the tiles (contrast below 3.5)");
    }
    if (Contrast(primary, primaryDarker) < 1.3) {
        problems.push_back(name + "unmet tiles hardly darker than met ones (contrast below 1.3)");
    }
    return problems;
}

} // namespace palette
