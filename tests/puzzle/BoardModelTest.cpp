// Board topology: element counts, the stored index order, shared elements, positions, registration
// order at corners and applying level cells.
#include "support/LevelBuilders.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace zoGlobal;
using namespace testsupport;
using engine::LogLevel;

namespace {

// These overloads turn an element back into its place in the stored order, so that expectations
// can be written as plain numbers.
int IndexOf(const GameGrid& grid, const Side* side) {
    return grid.GetSideIndex(side);
}
int IndexOf(const GameGrid& grid, const Corner* corner) {
    return grid.GetCornerIndex(corner);
}

// Builds a board from its size alone, with every cell left at its defaults.
std::unique_ptr<GameGrid> EmptyBoard(int w, int h) {
    return MakeBoard(GameGridData(w, h));
}

} // namespace

TEST(BoardModel, ElementCounts) {
    struct Row {
        int w, h, tiles, corners, sides;
    };
    // A w by h board has w*h tiles, (w+1)*(h+1) corners and w*(h+1) + h*(w+1) sides. For 3 by 2
    // that is 6 tiles, 4*3 = 12 corners and 9 + 8 = 17 sides.
    for (const Row& r :
         {Row{1, 1, 1, 4, 4}, Row{5, 5, 25, 36, 60}, Row{2, 1, 2, 6, 7}, Row{3, 2, 6, 12, 17}}) {
        auto grid = EmptyBoard(r.w, r.h);
        EXPECT_EQ(static_cast<int>(grid->GetTiles().size()), r.tiles) << r.w << "x" << r.h;
        EXPECT_EQ(static_cast<int>(grid->GetCorners().size()), r.corners) << r.w << "x" << r.h;
        EXPECT_EQ(static_cast<int>(grid->GetSides().size()), r.sides) << r.w << "x" << r.h;
    }
}

TEST(BoardModel, TileSideAndCornerIndices) {
    struct Row {
        int w, h, x, y;
        int up, down, left, right, tl, tr, bl, br;
    };
    // Horizontal sides are stored first, row by row, then the vertical ones. On 5 by 5, tile 4,4
    // has its upper side at 4 + 4*5 = 24 and the lower one 5 further on. The 30 horizontal sides
    // come before its left side, at 30 + 4 + 4*6 = 58. Corners run in rows of six, so its top-left
    // is 4 + 4*6 = 28.
    const Row rows[] = {
        {1, 1, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3},   {5, 5, 4, 4, 24, 29, 58, 59, 28, 29, 34, 35},
        {5, 5, 0, 0, 0, 5, 30, 31, 0, 1, 6, 7}, {2, 1, 0, 0, 0, 2, 4, 5, 0, 1, 3, 4},
        {2, 1, 1, 0, 1, 3, 5, 6, 1, 2, 4, 5},   {3, 2, 2, 1, 5, 8, 15, 16, 6, 7, 10, 11},
    };
    for (const Row& r : rows) {
        auto grid = EmptyBoard(r.w, r.h);
        // Tiles are stored row by row, so the row is multiplied by the board's width.
        const Tile& tile = *grid->GetTiles()[r.x + r.y * r.w];
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " tile " + std::to_string(r.x) + "," +
                     std::to_string(r.y));
        EXPECT_EQ(IndexOf(*grid, tile.Sides[Up]), r.up);
        EXPECT_EQ(IndexOf(*grid, tile.Sides[Down]), r.down);
        EXPECT_EQ(IndexOf(*grid, tile.Sides[Left]), r.left);
        EXPECT_EQ(IndexOf(*grid, tile.Sides[Right]), r.right);
        EXPECT_EQ(IndexOf(*grid, tile.Corners[TL]), r.tl);
        EXPECT_EQ(IndexOf(*grid, tile.Corners[TR]), r.tr);
        EXPECT_EQ(IndexOf(*grid, tile.Corners[BL]), r.bl);
        EXPECT_EQ(IndexOf(*grid, tile.Corners[BR]), r.br);
    }
}

TEST(BoardModel, NeighboursShareOneSideAndCornerObject) {
    auto grid = EmptyBoard(2, 2);
    const auto& t = grid->GetTiles();
    // Pointers are compared and not contents: drawing the side from one tile must show in the
    // other.
    EXPECT_EQ(t[0]->Sides[Right], t[1]->Sides[Left]);
    // Six horizontal sides take 0 to 5, and the left edge of the first row takes 6, so the side
    // between the tiles is 7.
    EXPECT_EQ(IndexOf(*grid, t[0]->Sides[Right]), 7);
    EXPECT_EQ(t[0]->Sides[Down], t[2]->Sides[Up]);
    EXPECT_EQ(t[0]->Corners[BR], t[3]->Corners[TL]);
    EXPECT_EQ(t[0]->AdjacentTiles[Right], t[1].get());
    EXPECT_EQ(t[1]->AdjacentTiles[Left], t[0].get());
    EXPECT_EQ(t[0]->AdjacentTiles[Down], t[2].get());
    EXPECT_EQ(t[2]->AdjacentTiles[Up], t[0].get());
    // At the edge of the board the neighbour is null, so callers have to check before following
    // it.
    EXPECT_EQ(t[0]->AdjacentTiles[Up], nullptr);
    EXPECT_EQ(t[0]->AdjacentTiles[Left], nullptr);

    auto wide = EmptyBoard(2, 1);
    // With one row there are four horizontal sides, and the shared side moves to 5.
    EXPECT_EQ(IndexOf(*wide, wide->GetTiles()[0]->Sides[Right]), 5);
    EXPECT_EQ(wide->GetTiles()[0]->Sides[Right], wide->GetTiles()[1]->Sides[Left]);
}

TEST(BoardModel, SideEndsAndCornerNeighbours) {
    auto grid = EmptyBoard(2, 2);
    // The bottom-right tile of the four, so its BR corner lies at the corner of the board and has
    // no neighbour to the right.
    const Tile& tile = *grid->GetTiles()[3];
    const auto& c = tile.Corners;
    // Ends are stored in a fixed order: left before right on horizontal sides, top before bottom
    // on vertical ones.
    EXPECT_EQ(tile.Sides[Up]->Ends, (std::array<Corner*, 2>{c[TL], c[TR]}));
    EXPECT_EQ(tile.Sides[Down]->Ends, (std::array<Corner*, 2>{c[BL], c[BR]}));
    EXPECT_EQ(tile.Sides[Left]->Ends, (std::array<Corner*, 2>{c[TL], c[BL]}));
    EXPECT_EQ(tile.Sides[Right]->Ends, (std::array<Corner*, 2>{c[TR], c[BR]}));
    EXPECT_EQ(c[TL]->AdjacentCorners[Right], c[TR]);
    EXPECT_EQ(c[TR]->AdjacentCorners[Left], c[TL]);
    EXPECT_EQ(c[TL]->AdjacentCorners[Down], c[BL]);
    EXPECT_EQ(c[BR]->AdjacentCorners[Up], c[TR]);
    EXPECT_EQ(c[BR]->AdjacentCorners[Right], nullptr);
    EXPECT_EQ(c[TL]->GetLinkingSide(c[BL]), tile.Sides[Left]);
    // Diagonal corners are not joined by a side, so there is none to return.
    EXPECT_EQ(c[TL]->GetLinkingSide(c[BR]), nullptr);
    EXPECT_EQ(tile.Sides[Up]->GetOtherEnd(c[TL]), c[TR]);
    EXPECT_TRUE(tile.Sides[Up]->IsLinkedCorner(c[TR]));
    EXPECT_FALSE(tile.Sides[Up]->IsLinkedCorner(c[BL]));

    engine::LogCapture log;
    // A corner that is not one of the ends gives null as well as an error, so the result can't be
    // used unchecked.
    EXPECT_EQ(tile.Sides[Up]->GetOtherEnd(c[BL]), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Asked for other end but past in corner that wasn't one of the two ends"));
}

TEST(BoardModel, PositionsAndOrientation) {
    auto grid = EmptyBoard(4, 5);
    // Column 2, row 3 on a board four wide.
    const Tile& tile = *grid->GetTiles()[2 + 3 * 4];
    // Tiles are one unit apart and rows go down, so row 3 lies at y = -3. Corners are half a unit
    // off in both directions, sides in one.
    EXPECT_EQ(tile.GetPosition(), engine::Vector3(2, -3, 0));
    EXPECT_EQ(tile.Corners[BR]->GetPosition(), engine::Vector3(2.5f, -3.5f, 0));
    EXPECT_EQ(tile.Corners[TL]->GetPosition(), engine::Vector3(1.5f, -2.5f, 0));
    EXPECT_EQ(tile.Sides[Up]->GetPosition(), engine::Vector3(2, -2.5f, 0));
    EXPECT_EQ(tile.Sides[Left]->GetPosition(), engine::Vector3(1.5f, -3, 0));
    EXPECT_FALSE(tile.Sides[Up]->IsVertical);
    EXPECT_FALSE(tile.Sides[Down]->IsVertical);
    EXPECT_TRUE(tile.Sides[Left]->IsVertical);
    EXPECT_TRUE(tile.Sides[Right]->IsVertical);
}

// The direction in which a side leaves a corner, from the positions of its two ends.
static int DirectionFrom(const Corner* corner, const Side* side) {
    // Sides lie along an axis, so one of x and y is zero and testing x first is enough. Rows go
    // towards negative y, which makes a positive y mean up.
    const engine::Vector3 d = side->GetOtherEnd(corner)->GetPosition() - corner->GetPosition();
    if (d.x > 0)
        return Right;
    if (d.x < 0)
        return Left;
    return d.y > 0 ? Up : Down;
}

TEST(BoardModel, RegistrationOrderAtCorners) {
    struct Row {
        const char* where;
        int c, r;
        std::vector<int> order;
    };
    // The order matches tiles registering row by row, each giving its horizontal sides before its
    // vertical ones, with shared sides counted once. At the interior corner the tile up and to the
    // left gives Left and Up, the next one Right, and the tile below gives Down.
    const Row rows[] = {
        {"top-left", 0, 0, {Right, Down}},           {"top edge", 1, 0, {Left, Down, Right}},
        {"top-right", 3, 0, {Left, Down}},           {"left edge", 0, 1, {Right, Up, Down}},
        {"interior", 1, 1, {Left, Up, Right, Down}}, {"right edge", 3, 1, {Left, Up, Down}},
        {"bottom-left", 0, 2, {Right, Up}},          {"bottom edge", 2, 2, {Left, Up, Right}},
        {"bottom-right", 3, 2, {Left, Up}},
    };
    auto grid = EmptyBoard(3, 2);
    for (const Row& row : rows) {
        // Three tiles across make four corners across, hence the 4.
        const Corner* corner = grid->GetCorners()[row.c + row.r * 4].get();
        std::vector<int> order;
        for (const Side* side : corner->GetSides()) {
            order.push_back(DirectionFrom(corner, side));
        }
        EXPECT_EQ(order, row.order) << row.where;
    }
    auto single = EmptyBoard(1, 1);
    for (const auto& corner : single->GetCorners()) {
        // With a single tile each corner joins one horizontal and one vertical side.
        EXPECT_EQ(corner->GetSides().size(), 2u);
    }
}

TEST(BoardModel, CellsSetTargetsVisibilityPermanenceAndDisabledCorners) {
    // The "b" gives the third tile a target of 1 with its number hidden, unlike the plain "1"
    // beside it.
    GameGridData data = MakeLevel({"3.", "b1"});
    data.HasHiddenTiles = true;
    // The shared side is marked in both cells, because the later tile's copy would otherwise
    // overwrite the first one's.
    data.Cells[0].PermanentlyFilled[Right] = true;
    data.Cells[1].PermanentlyFilled[Left] = true;
    data.Cells[1].SideShouldBeFilled[Left] = true;
    data.Cells[0].SideShouldBeFilled[Right] = true;
    // This corner touches one tile only, so a single mark is enough.
    data.Cells[3].DisabledCorners[BR] = true;
    auto grid = MakeBoard(data);
    const auto& t = grid->GetTiles();
    EXPECT_EQ(t[0]->GetTargetNumber(), 3);
    EXPECT_EQ(t[2]->GetTargetNumber(), 1);
    EXPECT_FALSE(t[2]->NumberIsVisible);
    EXPECT_TRUE(t[0]->NumberOnlyVisibleWithAdjacentSides);
    // The visible numbers are 3 and 1, so two tiles with a sum of 4. The hidden 1 is left out of
    // both.
    EXPECT_EQ(grid->GetNumVisibleTiles(), 2);
    EXPECT_EQ(grid->GetValueOfVisibleTiles(), 4);
    Side* shared = t[0]->Sides[Right];
    EXPECT_TRUE(shared->IsFilled) << "a permanent side is drawn from the start";
    EXPECT_TRUE(shared->IsPermanentlyFilled);
    EXPECT_TRUE(shared->ShouldBeFilled);
    EXPECT_TRUE(t[3]->Corners[BR]->IsDisabled);
    EXPECT_FALSE(t[3]->Corners[TL]->IsDisabled);
}

// Tiles are applied in index order, each writing its own copy over the shared element, whether
// that copy is true or false. Whoever changes one cell must therefore change its neighbours'
// copies too.
TEST(BoardModel, LaterTileWinsWhereCellCopiesDisagree) {
    GameGridData data(2, 2);
    data.Cells[0].SideShouldBeFilled[Right] = true; // the right tile's Left copy says no
    data.Cells[0].SideShouldBeFilled[Down] = false;
    data.Cells[2].SideShouldBeFilled[Up] = true;
    data.Cells[0].DisabledCorners[BR] = true; // tile 3's TL copy says no
    auto grid = MakeBoard(data);
    const auto& t = grid->GetTiles();
    EXPECT_FALSE(t[0]->Sides[Right]->ShouldBeFilled);
    // The same rule the other way round: the lower tile's true replaces the upper tile's false.
    EXPECT_TRUE(t[0]->Sides[Down]->ShouldBeFilled);
    // Four tiles share this corner and tile 3 comes last, so its default clears the mark.
    EXPECT_FALSE(t[0]->Corners[BR]->IsDisabled);
}

TEST(BoardModel, CellCountMismatchIsLoggedAndBuiltAsFarAsBothReach) {
    GameGridData data = MakeLevel({"12", "34"});
    // Leaves three cells for a board that needs four.
    data.Cells.resize(3);
    engine::LogCapture log;
    auto grid = MakeBoard(data);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid grid created - should never happen"));
    ASSERT_EQ(grid->GetTiles().size(), 4u);
    EXPECT_EQ(grid->GetTiles()[2]->GetTargetNumber(), 3);
    // The fourth tile is still built, with no number and not counted as visible, so the tile count
    // keeps matching the size.
    EXPECT_EQ(grid->GetTiles()[3]->GetTargetNumber(), 0);
    EXPECT_EQ(grid->GetNumVisibleTiles(), 3);
}

TEST(BoardModel, OversizedOrNegativeDataBuildsNoBoard) {
    // One bad dimension is enough to refuse the board, whichever of the two error cases it falls
    // under.
    for (auto [w, h] : {std::pair{-1, 3}, std::pair{65, 1}}) {
        GameGridData data;
        // The size is set on the fields directly, without going through the constructor that takes
        // one.
        data.Width = w;
        data.Height = h;
        engine::LogCapture log;
        auto grid = MakeBoard(data);
        EXPECT_TRUE(grid->GetTiles().empty());
        EXPECT_TRUE(grid->GetSides().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "Invalid grid size " + std::to_string(w) + " x " + std::to_string(h)));
        // A board without tiles has no unmet number, but it must not count as solved for that.
        EXPECT_FALSE(grid->IsSolved(false));
    }
}

TEST(BoardModel, OpositeSide) {
    EXPECT_EQ(OpositeSide(Up), Down);
    EXPECT_EQ(OpositeSide(Down), Up);
    EXPECT_EQ(OpositeSide(Left), Right);
    EXPECT_EQ(OpositeSide(Right), Left);
    engine::LogCapture log;
    // Invalid directions give 0 after logging, one error for each of the two calls.
    EXPECT_EQ(OpositeSide(4), 0);
    EXPECT_EQ(OpositeSide(-1), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid direction encountered"));
}
