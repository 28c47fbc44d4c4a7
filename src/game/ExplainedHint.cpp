// Builds the reasoner's view of the player's board and asks it for the next step.
#include "game/ExplainedHint.h"

#include <algorithm>
#include <cctype>

#include "puzzle/rules/GameGrid.h"
#include "puzzle/solver/Reasoner.h"

namespace {

// The tiles holding a side, and its two corners, as board indices.
void AddSidePlaces(const GameGrid& grid, const Side* side, HintExplanation& hint) {
    // Sides are matched by pointer, so a side shared by two neighbouring tiles adds both, and one
    // on the board's edge adds a single tile.
    const auto& tiles = grid.GetTiles();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto& tileSides = tiles[i]->Sides;
        if (std::find(tileSides.begin(), tileSides.end(), side) != tileSides.end())
            hint.Tiles.push_back(static_cast<int>(i));
    }
    for (const Corner* corner : side->Ends) {
        const int index = grid.GetCornerIndex(corner);
        if (index >= 0)
            hint.Corners.push_back(index);
    }
}

std::string Upper(const char* key) {
    std::string text = key;
    // The cast to unsigned char is required: toupper is undefined for negative char values.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Tries three sources in order: a wrong line of the player's, a step the reasoner can explain,
// then the first solution side still open. Mistakes come first, and they are left out of what the
// reasoner is told.
std::optional<HintExplanation> FindExplainedHint(const GameGrid& grid) {
    const auto& sides = grid.GetSides();
    for (size_t i = 0; i < sides.size(); ++i) {
        const Side& side = *sides[i];
        if (side.IsFilled && !side.ShouldBeFilled && !side.IsPermanentlyFilled) {
            HintExplanation hint;
            hint.WrongLine = true;
            hint.Side = static_cast<int>(i);
            AddSidePlaces(grid, &side, hint);
            return hint;
        }
    }

    const SolverBoard board(grid.GetGridData());
    const auto& tiles = grid.GetTiles();
    // Cells are paired by number, so the smaller count keeps both arrays in range.
    const int numCells = std::min<int>(board.NumCells(), static_cast<int>(tiles.size()));
    // The reasoner's sides and corners as the board's indices, through the tiles both share.
    std::vector<int> sideOf(board.NumSides(), -1);
    std::vector<int> cornerOf(board.NumCorners(), -1);
    for (int cell = 0; cell < numCells; ++cell) {
        for (int d = 0; d < 4; ++d) {
            // Position d must mean the same edge and corner in both models. A shared side is
            // written once from each tile, with the same index.
            sideOf[board.CellSides(cell)[d]] = grid.GetSideIndex(tiles[cell]->Sides[d]);
            cornerOf[board.CellCorners(cell)[d]] = grid.GetCornerIndex(tiles[cell]->Corners[d]);
        }
    }
    std::vector<uint8_t> known(board.NumSides(), SIDE_UNKNOWN);
    for (int s = 0; s < board.NumSides(); ++s) {
        if (sideOf[s] < 0)
            continue;
        const Side& side = *sides[sideOf[s]];
        // Only marks that agree with the solution are passed on. A cross on a solution side stays
        // unknown, so that side can still be hinted, and an empty side without a cross is unknown
        // too.
        if (side.ShouldBeFilled && (side.IsFilled || side.IsHinted || side.IsPermanentlyFilled))
            known[s] = SIDE_ON;
        else if (!side.ShouldBeFilled && side.IsCrossed)
            known[s] = SIDE_OFF;
    }
    // A hint must point at a solution side that exists on the board and is not yet drawn, hinted
    // or permanent.
    const auto usable = [&](int s) {
        return s >= 0 && sideOf[s] >= 0 && sides[sideOf[s]]->ShouldBeFilled && known[s] == SIDE_UNKNOWN;
    };

    Reasoner reasoner(board);
    // Bounds the time a hint may take; when no step is found the loop further down answers
    // instead.
    reasoner.SetWorkLimit(ExplainedHintWorkLimit);
    ReasonState state;
    if (reasoner.Load(state, known)) {
        const auto step = reasoner.NextStep(state, RuleFamily::Trial, SIDE_ON);
        // The step is checked against the stored solution, so a deduction that disagrees with it
        // is never shown.
        if (step && usable(step->Side)) {
            HintExplanation hint;
            hint.Side = sideOf[step->Side];
            hint.Family = step->Family;
            hint.Tiles = step->Tiles;
            // Corners need translating to board indices, while the step's tiles are used as they
            // are because cells share their numbers.
            for (int corner : step->Corners) {
                if (cornerOf[corner] >= 0)
                    hint.Corners.push_back(cornerOf[corner]);
            }
            // A step that names no places would highlight nothing, so the side's own tiles and
            // corners stand in.
            if (hint.Tiles.empty() && hint.Corners.empty())
                AddSidePlaces(grid, sides[hint.Side].get(), hint);
            return hint;
        }
    }
    // Nothing short of search (or a level the reasoning cannot read): the first solution side left.
    for (int s = 0; s < board.NumSides(); ++s) {
        if (!usable(s))
            continue;
        HintExplanation hint;
        hint.Side = sideOf[s];
        AddSidePlaces(grid, sides[hint.Side].get(), hint);
        return hint;
    }
    // Reached when no wrong line was found and no solution side is left to hint.
    return std::nullopt;
}

std::string HintNameKey(const HintExplanation& hint) {
    // A wrong line has no rule, hence the empty name. Otherwise a family key "abc" would give
    // STR_RULE_ABC.
    return hint.WrongLine ? std::string() : "STR_RULE_" + Upper(RuleFamilyKey(hint.Family));
}

std::string HintTextKey(const HintExplanation& hint) {
    // The wrong line is handled first because its empty name would leave just "_TEXT" as the key.
    return hint.WrongLine ? "STR_HINT_WRONG_LINE" : HintNameKey(hint) + "_TEXT";
}
