// Board assembly: frame pieces that follow disabled corners, views parallel to the model, and the
// solved board's inside/outside picture.
#include "BoardViewsTestHelpers.h"

#include "board/BoardGlobals.h"
#include "board/GameGridBackgroundGenerator.h"
#include "board/GameGridViews.h"
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShapeRenderer.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

using namespace board_test;

namespace {
// One frame piece reduced to what the tests compare: its object's name, whether it uses the
// straight mesh or another one, its rotation in degrees and its position in the board plane.
struct Piece {
    std::string name;
    bool straight;
    float rotation;
    float x, y;
    // Rotations are compared as plain numbers, not modulo 360, so -180 and 180 count as different
    // even though they look the same.
    bool operator==(const Piece& o) const {
        return name == o.name && straight == o.straight && std::abs(rotation - o.rotation) < 1e-3f &&
               std::abs(x - o.x) < 1e-3f && std::abs(y - o.y) < 1e-3f;
    }
};

// Lets GoogleTest print readable pieces when a comparison fails. It has to stay in Piece's
// namespace to be found.
std::ostream& operator<<(std::ostream& out, const Piece& p) {
    return out << p.name << (p.straight ? " straight " : " bent ") << p.rotation << " at (" << p.x << ", "
               << p.y << ")";
}

// Returns the pieces in child order, which is the order the generator made them in; tests that
// compare whole lists depend on it.
std::vector<Piece> FramePieces(BoardSceneFixture& f) {
    const engine::Mesh* straight = engine::Mesh::Load("Meshes/Frame/Frame_Straight");
    std::vector<Piece> pieces;
    engine::GameObject* container = f.board.Creator->BackgroundContainer.Get();
    for (engine::GameObject* piece : container->children()) {
        const auto* renderer = piece->GetComponent<engine::ShapeRenderer>();
        const engine::Vector3 p = piece->transform().position();
        // Straight or bent is told by comparing mesh pointers, which works because Load gives the
        // same mesh object for the same path.
        pieces.push_back(
            {piece->name, renderer->material().mesh == straight, piece->transform().rotation(), p.x, p.y});
        // Checked here so that every test reading the frame also checks the draw order and colour
        // of each piece.
        EXPECT_EQ(renderer->sortingOrder, zoGlobal::RenderOrder_BoardBack);
        EXPECT_TRUE(Near(renderer->color(), f.Palette(ColorManager::PRIMARY)));
    }
    return pieces;
}

// Disables the lattice point (cx, cy) in every cell around it.
void DisableLatticeCorner(GameGridData& data, int cx, int cy) {
    // A lattice point is shared by up to four cells, and each knows it under another corner name:
    // for the cell up and to the left it is the bottom right one.
    const struct {
        int dx, dy, corner;
    } around[] = {{-1, -1, zoGlobal::BR}, {0, -1, zoGlobal::BL}, {-1, 0, zoGlobal::TR}, {0, 0, zoGlobal::TL}};
    for (const auto& a : around) {
        const int x = cx + a.dx, y = cy + a.dy;
        // Skips cells beyond the border. On a 4 by 1 board, point (1, 0) has no cells above it, so
        // only cell 0's TR and cell 1's TL are set.
        if (x >= 0 && y >= 0 && x < data.Width && y < data.Height) {
            data.Cells[static_cast<size_t>(y * data.Width + x)]
                .DisabledCorners[static_cast<size_t>(a.corner)] = true;
        }
    }
}
} // namespace

TEST(BoardFrame, OneByOneBoardGetsFourEdgesAndFourCorners) {
    BoardSceneFixture f;
    f.Build(MakeLevel({"2"}));
    // The single tile sits at the origin and the frame forms a ring one unit around it: four
    // straight edges first, then four bent corners.
    const std::vector<Piece> expected = {
        {"left_background", true, -90, -1, 0},      {"right_background", true, 90, 1, 0},
        {"top_background", true, -180, 0, 1},       {"bottom_background", true, 0, 0, -1},
        {"tl_corner_background", false, 90, -1, 1}, {"bl_corner_background", false, 180, -1, -1},
        {"tr_corner_background", false, 0, 1, 1},   {"br_corner_background", false, -90, 1, -1},
    };
    EXPECT_EQ(FramePieces(f), expected);
}

TEST(BoardFrame, BorderBendsAroundDisabledCornersAndStopsWhereBothAreCut) {
    BoardSceneFixture f;
    GameGridData data = MakeLevel({"...."});
    // Points 1, 3 and 4 of the top border are cut. Tile 0 loses its right top corner, tile 1 its
    // left one, tile 2 its right one and tile 3 both.
    DisableLatticeCorner(data, 1, 0);
    DisableLatticeCorner(data, 3, 0);
    DisableLatticeCorner(data, 4, 0);
    f.Build(data);
    std::vector<Piece> top, right, corners;
    for (const Piece& p : FramePieces(f)) {
        if (p.name == "top_background")
            top.push_back(p);
        if (p.name == "right_background")
            right.push_back(p);
        if (p.name.find("corner") != std::string::npos)
            corners.push_back(p);
    }
    // Every remaining top piece is bent, and its rotation tells the cut side: 0 for a cut on the
    // right (tiles 0 and 2), 90 for one on the left (tile 1).
    const std::vector<Piece> expectedTop = {{"top_background", false, 0, 0, 1},
                                            {"top_background", false, 90, 1, 1},
                                            {"top_background", false, 0, 2, 1}};
    EXPECT_EQ(top, expectedTop) << "tile 3 has both top corners cut: no piece";
    const std::vector<Piece> expectedRight = {{"right_background", false, 0, 4, 0}};
    EXPECT_EQ(right, expectedRight);
    for (const Piece& p : corners) {
        EXPECT_NE(p.name, "tr_corner_background") << "the board's top-right corner is cut";
    }
    // Four ring corners less the top-right one. The cuts at points 1 and 3 lie inside the top
    // border and cost no ring corner.
    EXPECT_EQ(corners.size(), 3u);
}

TEST(BoardFrame, RegeneratingRemovesEveryOldPieceFirst) {
    BoardSceneFixture f;
    GameGridData data = MakeLevel({"..", ".."});
    GameGrid& grid = f.Build(data);
    const size_t before = FramePieces(f).size();
    grid.GetCorners()[0]->IsDisabled = true; // the top-left board corner, as the editor's tool does
    f.board.Frame->LE_RegenerateBackground(grid.GetGridData(), grid.GetTiles());
    // Read without stepping a frame, so the old pieces must have left the container by the time
    // the call returns; otherwise both sets would be counted.
    const std::vector<Piece> after = FramePieces(f);
    // A 2 by 2 board has 8 edge pieces and 4 corners, 12 in all, so 11 are expected. The bent
    // edges replace straight ones and do not change the count.
    EXPECT_EQ(after.size(), before - 1) << "the top-left ring corner goes, the two edges there bend";
}

TEST(BoardAssembly, ViewsAreParallelToTheModelAndNamedByIndex) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"3.", ".1", "0."}));
    const GameGridViews& views = f.board.Creator->GetViews();
    ASSERT_EQ(views.TileGOs().size(), grid.GetTiles().size());
    ASSERT_EQ(views.SideGOs().size(), grid.GetSides().size());
    ASSERT_EQ(views.CornerGOs().size(), grid.GetCorners().size());
    // Entry i of the views must show entry i of the model, since the other tests here pair the two
    // by index alone.
    for (size_t i = 0; i < grid.GetSides().size(); ++i) {
        const SideGO* side = views.SideGOs()[i].Get();
        EXPECT_EQ(side->GetSide(), grid.GetSides()[i].get());
        EXPECT_EQ(side->gameObject()->name, "Side_" + std::to_string(i));
        const engine::Vector3 p = side->gameObject()->transform().position();
        EXPECT_EQ(p, grid.GetSides()[i]->GetPosition());
    }
    EXPECT_EQ(views.TileGOs()[4].Get()->gameObject()->name, "Tile_4");
    EXPECT_EQ(views.CornerGOs()[0].Get()->GetCorner(), grid.GetCorners()[0].get());

    // Rebuilding replaces every view.
    f.Build(MakeLevel({"1"}));
    // Destroyed objects stay in the tree until the frame ends, so the children are counted after a
    // step.
    f.Step();
    EXPECT_EQ(f.board.Creator->TileContainer.Get()->childCount(), 1);
    EXPECT_EQ(f.board.Creator->SideContainer.Get()->childCount(), 4);
}

TEST(BoardAssembly, MissingLevelResourceBuildsNothing) {
    BoardSceneFixture f;
    // Kept as a pointer to show that a failed load returns null and leaves the current board and
    // its views in place, instead of clearing them first.
    GameGrid* first = &f.Build(MakeLevel({"1"}));
    EXPECT_EQ(f.board.Creator->InitLevel(std::string("Data/Levels/dev/999")), nullptr);
    EXPECT_EQ(f.board.Creator->GetGrid(), first);
    EXPECT_EQ(f.board.Creator->TileContainer.Get()->childCount(), 1);
    GameGrid* dev = f.board.Creator->InitLevel(std::string("Data/Levels/dev/1"));
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetWidth(), 5);
}

// The history holds commands with raw pointers to sides, so it has to be emptied on every build,
// also on the path that creates no views.
TEST(BoardAssembly, EveryBuildStartsANewUndoHistoryEvenWithoutViewTemplates) {
    for (const bool withTemplates : {true, false}) {
        BoardSceneFixture f;
        if (!withTemplates) {
            // One empty template handle is enough to make the creator build the model without
            // views.
            f.board.Creator->TileTemplate = engine::Handle<engine::GameObject>();
        }
        GameGrid& first = f.Build(MakeLevel({"1."}));
        f.history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(first.GetSides()[0].get()));
        ASSERT_EQ(f.history->GetPastCommands().Count(), 1);
        // Starts after the first build, so only the second build's message can be found. That
        // build also frees the first board, after which the reference to it must not be used.
        engine::LogCapture log;
        f.Build(MakeLevel({"2"}));
        EXPECT_EQ(f.history->GetPastCommands().Count(), 0) << "old commands point into the freed board";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                               "GridCreator has no view templates; the board is built without views"),
                  !withTemplates);
    }
}

TEST(EndingPicture, ScanLineParitySplitsInsideFromOutside) {
    const std::vector<std::vector<std::string>> masks = {
        {"##.", "...", "..."},            // along the left border of the first row
        {"#.#", "#.#", "..."},            // two loops, a tile between them
        {"###", "#.#", "###"},            // a ring: the hole is outside
        {"...", ".#.", "..."},            // an island in the middle
        {"####", "#..#", "#.##", "##.."}, // a bent loop
    };
    for (const auto& mask : masks) {
        // A blank level of the mask's size: the result can only come from the drawn sides, not
        // from any digits.
        GameGridData data =
            MakeLevel(std::vector<std::string>(mask.size(), std::string(mask[0].size(), '.')));
        GameGrid grid;
        grid.InitGrid(data);
        DrawLoops(grid, mask);
        // Going along a row, each filled vertical side switches between outside and inside. In
        // "#.#" the first side leads in, the second out and the third in again, so the middle tile
        // is outside.
        const std::vector<bool> inside = GameGridViews::InsideTiles(grid);
        for (size_t i = 0; i < inside.size(); ++i) {
            const size_t w = mask[0].size();
            // The flags run row by row: with a width of 3, index 5 is row 1, column 2.
            EXPECT_EQ(inside[i], mask[i / w][i % w] == '#') << "mask row " << mask[0] << " tile " << i;
        }
    }
}

TEST(EndingPicture, SolvedBoardRecoloursFadesAndShrinks) {
    BoardSceneFixture f;
    const std::vector<std::string> mask = {"##.", "#..", "..."};
    GameGridData data = MakeLevel({"32.", "2..", "..0"});
    GameGrid& grid = f.Build(data);
    DrawLoops(grid, mask);
    // Gives the hint renderer of side 0 something to fade, which the last line of the test checks.
    grid.GetSides()[0]->IsHinted = true;
    f.StepFor(0.5f);
    f.board.Creator->StartEndingAnimation(grid);
    // Long enough for the whole animation, so the checks below compare final values and not ones
    // on the way.
    f.StepFor(1.4f);
    const GameGridViews& views = f.board.Creator->GetViews();
    for (size_t i = 0; i < grid.GetTiles().size(); ++i) {
        const TileGO& tile = *views.TileGOs()[i].Get();
        const bool inside = mask[i / 3][i % 3] == '#';
        EXPECT_TRUE(Near(tile.GetBackgroundColor(),
                         f.Palette(inside ? ColorManager::SECONDARY : ColorManager::PRIMARY)))
            << i;
        // A tile without a digit has a negative index and no renderer to look at, so it is left
        // out.
        if (const int digit = tile.GetActiveNumberRenderableIndex(); digit >= 0) {
            EXPECT_FLOAT_EQ(tile.NumbersRenderer[static_cast<size_t>(digit)]->color.a, 0) << i;
        }
    }
    for (size_t i = 0; i < grid.GetCorners().size(); ++i) {
        const CornerGO& corner = *views.CornerGOs()[i].Get();
        // Corners on the loop shrink to a quarter and the others vanish. The L-shaped loop passes
        // through 8 of the 16 corners, so both cases occur.
        const float expected = grid.GetCorners()[i]->GetNumFilledSides() > 0 ? 0.25f : 0.0f;
        EXPECT_FLOAT_EQ(corner.GetEndingScaleMultiplier(), expected) << i;
        // Checks the transform as well, so the multiplier must really have been applied to what is
        // drawn.
        EXPECT_NEAR(corner.CornerTransform->localScale.x, expected, 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(views.SideGOs()[0].Get()->HintRenderer->color().a, 0);
}
