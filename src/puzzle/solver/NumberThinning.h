// Hiding numbers down to a wanted count rather than to the fewest: the level keeps about as many
// numbers as a player expects to see, and most checks on the way are the cheap weaker reasoning.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Difficulty.h"

// The weakest grade up to upTo whose reasoning finishes the level, Expert when only search does and
// the level is unique, nothing otherwise. Reasoning stops at the first grade that finishes, so a
// level full of numbers costs one pass of the corner and tile rules.
std::optional<Difficulty> GradeUpTo(const GameGridData& level, Difficulty upTo);

// Hides numbers of an acceptable level (unique, no harder than target) in the given tile order while
// it stays acceptable, until it has the target grade and at most `wanted` numbers shown; then shows
// numbers it hid again, the earliest hidden first, while the grade holds, until `wanted` are shown.
// Without a target any grade is acceptable. False, with the level left as it stands, when the target
// grade was never reached.
bool ThinNumbers(GameGridData& level, const std::vector<int>& order, std::optional<Difficulty> target,
                 int wanted);
