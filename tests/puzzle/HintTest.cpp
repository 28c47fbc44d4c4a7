// Hints: the order of passes over shown and all tiles, and the side chosen on a tile.
#include "support/LevelBuilders.h"

#include "engine/base/Random.h"
#include "puzzle/rules/PuzzleShuffle.h"

#include <gtest/gtest.h>

using namespace zoGlobal;
using namespace testsupport;

namespace {

std::vector<int> HintedSides(const GameGrid& grid) {
    std::vector<int> hinted;
    for (int i = 0; i < static_cast<int>(grid.GetSides().size()); ++i) {
        if (grid.GetSides()[i]->IsHinted) {
            hinted.push_back(i);
        }
    }
    return hinted;
}

// A two-tile vertical loop in a 3 x 3 board; only the upper loop tile shows its number (3: Up,
// Left and Right are in the solution).
std::unique_ptr<GameGrid> ThreeTileBoard() {
    GameGridData data = MakeLevel({"bbb", "d3d", "bcb"});
    SetSolutionFromRegion(data, {"...", ".#.", ".#."});
    data.Cells[0].TargetValue = 0;
    data.Cells[2].TargetValue = 0;
    data.Cells[1].TargetValue = 1;
    data.Cells[3].TargetValue = 1;
    data.Cells[5].TargetValue = 1;
    data.Cells[6].TargetValue = 1;
    data.Cells[7].TargetValue = 3;
    data.Cells[8].TargetValue = 1;
    return MakeBoard(data);
}

} // namespace

TEST(Hint, ShownTileGetsItsSolutionSidesInSideOrderThenTheOtherTiles) {
    auto grid = ThreeTileBoard();
    Tile& three = *grid->GetTiles()[4];
    EXPECT_TRUE(grid->ShowHint());
    EXPECT_TRUE(three.Sides[Up]->IsHinted);
    EXPECT_TRUE(grid->ShowHint());
    EXPECT_TRUE(three.Sides[Left]->IsHinted);
    EXPECT_TRUE(grid->ShowHint());
    EXPECT_TRUE(three.Sides[Right]->IsHinted);
    EXPECT_EQ(HintedSides(*grid).size(), 3u);
    // Nothing left on the shown tile: the pass over all tiles reaches (0, 2), whose Right is unhinted.
    EXPECT_TRUE(grid->ShowHint());
    EXPECT_TRUE(TileSide(*grid, 0, 2, Right)->IsHinted);
    for (const auto& side : grid->GetSides()) {
        EXPECT_FALSE(side->IsFilled) << "a hint never draws";
    }
}

TEST(Hint, WrongSideTileGetsItsFirstDrawnSolutionSide) {
    auto grid = ThreeTileBoard();
    Tile& three = *grid->GetTiles()[4];
    for (int d : {Up, Left, Right, Down}) {
        three.Sides[d]->IsFilled = true; // every solution side plus the wrong Down side
    }
    three.Sides[Up]->IsPermanentlyFilled = true;
    EXPECT_TRUE(grid->ShowHint());
    EXPECT_EQ(HintedSides(*grid), std::vector<int>{grid->GetSideIndex(three.Sides[Left])});
}

TEST(Hint, NothingToHintWhenEverySolutionSideIsHintedOrPermanent) {
    auto grid = ThreeTileBoard();
    for (const auto& side : grid->GetSides()) {
        if (side->ShouldBeFilled) {
            side->IsHinted = true;
        }
    }
    Side* up = grid->GetTiles()[4]->Sides[Up];
    up->IsHinted = false;
    up->IsPermanentlyFilled = true;
    up->IsFilled = true;
    const std::vector<int> before = HintedSides(*grid);
    EXPECT_FALSE(grid->ShowHint());
    EXPECT_EQ(HintedSides(*grid), before);
}

TEST(Hint, DoesNotTouchTheSolveCache) {
    auto grid = MakeBoard({"4.", ".."});
    DrawRegion(*grid, {"#.", ".."});
    ASSERT_TRUE(grid->IsSolved(false));
    grid->GetSides()[0]->IsFilled = false; // unseen: the cache must still answer
    grid->GetTiles()[0]->Sides[Up]->ShouldBeFilled = true;
    grid->ShowHint();
    EXPECT_TRUE(grid->IsSolved(false));
}

TEST(Hint, ShownTilesAreReshuffledByEachHint) {
    auto grid = MakeBoard({"1111", "1111"});
    engine::Random::InitState(21);
    std::vector<Tile*> expected = grid->GetVisibleTiles();
    PuzzleShuffle(expected);
    engine::Random::InitState(21);
    grid->ShowHint();
    EXPECT_EQ(grid->GetVisibleTiles(), expected);
}

TEST(Hint, ShuffleDrawsFromEachPositionToTheEnd) {
    std::vector<int> items{0, 1, 2, 3, 4, 5};
    engine::Random::InitState(99);
    std::vector<int> expected = items;
    for (int i = 0; i < 6; ++i) {
        std::swap(expected[i], expected[engine::Random::Range(i, 6)]);
    }
    engine::Random::InitState(99);
    PuzzleShuffle(items);
    EXPECT_EQ(items, expected);
}
