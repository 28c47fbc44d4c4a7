// Hints that teach: the board as the player has it (their correct lines and crosses count as known),
// the solution side that the weakest rule decides next, and the tiles and corners that rule read. A
// line the player drew that the solution does not have is pointed out first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/solver/RuleFamily.h"

class GameGrid;

struct HintExplanation {
    // The player's line at Side is not in the solution; nothing is hinted.
    bool WrongLine = false;
    // The board's side index: the side to mark as hinted, or the wrong line.
    int Side = -1;
    RuleFamily Family = RuleFamily::Search;
    // The board's tile and corner indices the rule read, to highlight.
    std::vector<int> Tiles;
    std::vector<int> Corners;
};

// Work allowed to one explained hint before it settles for naming a deeper search.
inline constexpr long long ExplainedHintWorkLimit = 3'000'000;

// Nothing when every solution side is drawn or hinted already and no drawn line is wrong.
std::optional<HintExplanation> FindExplainedHint(const GameGrid& grid);

// The translation keys of the rule's name and of its sentence ("STR_HINT_WRONG_LINE" for a wrong line,
// which has no name).
std::string HintNameKey(const HintExplanation& hint);
std::string HintTextKey(const HintExplanation& hint);
