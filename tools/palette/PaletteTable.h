// The readable table of Corvel's 64 colour palettes (tools/palette/palettes.txt) and the layout of
// the palette image made from it: palette i in pixel row i counted from the bottom, colour j
// (PRIMARY, PRIMARY_DARKER, SECONDARY, SECONDARY_DARKER) in column j.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palette {

inline constexpr int NumPalettes = 64;
inline constexpr int ColorsPerPalette = 4;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

using Table = std::array<std::array<Rgb, ColorsPerPalette>, NumPalettes>;

// Lines "INDEX #rrggbb #rrggbb #rrggbb #rrggbb"; '#' at a line's start and blank lines are comments.
// Every index 0..63 exactly once. On failure: nothing, and the reason (with the line number) in error.
std::optional<Table> ParseTable(std::string_view text, std::string& error);

// WCAG contrast ratio of two colours (1 to 21).
double Contrast(Rgb a, Rgb b);

// Readability problems of one palette (lines against both tile colours, white digits on tiles).
std::vector<std::string> CheckReadability(int index, const std::array<Rgb, ColorsPerPalette>& colors);

} // namespace palette
