// The rows-of-text notation every test writes its boards in: each character's meaning, the lattice
// form against the builders it stands for, and malformed rows failing loudly instead of guessing.
#include "support/BoardText.h"
#include "support/LevelBuilders.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace testsupport;
using namespace zoGlobal;

TEST(BoardText, EachTileCharacterGivesItsNumberAndVisibility) {
    struct Case {
        char c;
        int value;
        bool shown;
    };
    for (const Case& k : {Case{'0', 0, true}, Case{'4', 4, true}, Case{'7', 7, true}, Case{'a', 0, false},
                          Case{'c', 2, false}, Case{'e', 4, false}, Case{'.', 0, false}}) {
        SCOPED_TRACE(k.c);
        const GameGridData level = MakeLevel({std::string(1, k.c)});
        ASSERT_EQ(level.Cells.size(), 1u);
        EXPECT_EQ(level.Cells[0].TargetValue, k.value);
        EXPECT_EQ(level.Cells[0].NumberIsVisible, k.shown);
    }
    const GameGridData level = MakeLevel({"3.1", "b24"}, 2);
    EXPECT_EQ(level.Width, 3);
    EXPECT_EQ(level.Height, 2);
    EXPECT_EQ(level.NumPathsNeeded, 2);
    EXPECT_EQ(level.Cells[3].TargetValue, 1) << "rows run from the top, tiles from the left";
}

TEST(BoardText, LatticeFormIsTheShortFormWithDisabledCornersAndFixedSides) {
    GameGridData expected = MakeLevel({"3.", ".b"});
    DisableCorner(expected, 0, 0);
    DisableCorner(expected, 2, 2);
    SetPermanent(expected, 0, 0, Right); // '|' between the top tiles
    SetPermanent(expected, 1, 1, Up);    // '-' above the lower right tile
    SetPermanent(expected, 0, 1, Down);  // '-' on the bottom edge
    EXPECT_EQ(MakeLevel({"x + +", " 3|. ", "+ +-+", " . b ", "+-+ x"}), expected);
}

TEST(BoardText, MalformedRowsFailTheTest) {
    EXPECT_NONFATAL_FAILURE(MakeLevel({"3.", "3"}), "row 1 is 1 tiles wide, not 2");
    EXPECT_NONFATAL_FAILURE(MakeLevel({"3#"}), "unexpected '#'");
    EXPECT_NONFATAL_FAILURE(MakeLevel({"+ +", " 3 "}), "odd number of rows");
    EXPECT_NONFATAL_FAILURE(MakeLevel({"+ +", " 3 ", "+=+"}), "unexpected '='");
}

TEST(BoardText, RegionMaskSetsTheLoopAroundTheMarkedTiles) {
    const GameGridData level = WithSolution(MakeLevel({"...", "..."}), {"##.", "#.."});
    auto grid = MakeBoard(level);
    DrawSolution(*grid);
    EXPECT_TRUE(grid->IsSolved(false));
    // The boundary of the three-tile L: eight sides.
    EXPECT_EQ(StoredSolution(level).size(), 8u);
    EXPECT_FALSE(TileSide(*grid, 0, 0, Right)->IsFilled) << "inside the region";
    EXPECT_TRUE(TileSide(*grid, 1, 0, Down)->IsFilled);
}
