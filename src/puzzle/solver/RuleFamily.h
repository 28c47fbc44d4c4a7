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
    // A 2, 3 or 4 with the corners that no line reaches yet: such a corner takes both of the number's
    // sides there or neither (a 3 in the board's corner, a 3 beside crossed sides).
    NumberCorners = 2,
    // Joining two line ends would, within a few counted sides, cut a number or other lines off from
    // the rest.
    NoCutOff = 3,
    // One number with all its corners, lines arriving included: its own sides and the sides just
    // outside its corners (a line entering a 1's or a 3's corner, a 2 in a corner of the board).
    CornerLines = 4,
    // Two sides that meet at a corner take at most one line, at least one or exactly one; what
    // numbers and corners say of such pairs, passed on from corner to tile and tile to corner (a
    // 3 diagonally beside another 3, or at the end of a diagonal of 2s).
    CornerPairs = 5,
    // Two numbers side by side or corner to corner, reasoned about together (two 3s, a 3 by a 0...).
    NumberPairs = 6,
    // Every row and column of the board is crossed by the loop an even number of times.
    EvenCrossings = 7,
    // Tiles are inside or outside the loop: a line parts two tiles, an empty side joins them.
    InsideOutside = 8,
    // Corners and numbers tie open sides in pairs, both or exactly one; followed across the board,
    // the ties decide sides.
    LinkedSides = 9,
    // The loop must stay one: a side whose other choice, after counting, would cut lines or a number
    // off from the rest.
    Reach = 10,
    // Suppose a side one way; the rules above run into a contradiction, so it is the other way.
    Trial = 11,
    // Nothing short of a longer search decides any side.
    Search = 12,
};

inline constexpr int NumRuleFamilies = 13;

// Lower-case key of a family ("counting", "no_early_loop", ...): the translation keys and the
// tools' output use it.
const char* RuleFamilyKey(RuleFamily family);
std::optional<RuleFamily> RuleFamilyFromKey(std::string_view key);
