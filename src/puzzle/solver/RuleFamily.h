// The families of rules a player learns, from the weakest to the strongest. Each deduction of the
// explaining reasoner names one; hints tell it to the player and grading names a puzzle after the
// weakest families that finish it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class RuleFamily : uint8_t {
    // One corner or one number by counting: a corner with two lines loses its other sides, a corner
    // with one line and one open side continues through it, a dead end is crossed; a number with all
    // its lines loses the rest, a number that needs every open side gets them.
    Counting = 0,
    // A side that would close a loop while lines remain outside it stays empty.
    NoEarlyLoop = 1,
    // One number together with its four corners: of the ways to draw its lines, only those that let
    // every corner end with none or two lines remain (3s and 1s in corners, lines entering a 1 or 3).
    NumberCorners = 2,
    // Two numbers side by side or corner to corner, reasoned about together (two 3s, a 3 by a 0...).
    NumberPairs = 3,
    // Every row and column of the board is crossed by the loop an even number of times.
    EvenCrossings = 4,
    // Tiles are inside or outside the loop: a line parts two tiles, an empty side joins them.
    InsideOutside = 5,
    // Suppose a side one way; the rules above run into a contradiction, so it is the other way.
    Trial = 6,
    // Nothing short of a longer search decides any side.
    Search = 7,
};

inline constexpr int NumRuleFamilies = 8;

// Lower-case key of a family ("counting", "no_early_loop", ...): the translation keys and the
// tools' output use it.
const char* RuleFamilyKey(RuleFamily family);
std::optional<RuleFamily> RuleFamilyFromKey(std::string_view key);
