// Tile, side and corner views: met/unmet colours and digit fades, the overshooting line animation,
// corner wrongness and swell, tap rules.
#include "BoardViewsTestHelpers.h"

#include "board/BoardGlobals.h"
#include "board/CornerGO.h"
#include "board/CornerPulseManager.h"
#include "board/GridCreator.h"
#include "board/SideGO.h"
#include "board/TileGO.h"
#include "board/TouchData.h"
#include "engine/render/Mesh.h"
#include "framework/zoSoundManager.h"
#include "puzzle/commands/Cmd_FillLine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace board_test;

namespace {
TileGO& TileView(BoardSceneFixture& f, int index) {
    return *f.board.Creator->GetViews().TileGOs()[static_cast<size_t>(index)].Get();
}
SideGO& SideView(BoardSceneFixture& f, int index) {
    return *f.board.Creator->GetViews().SideGOs()[static_cast<size_t>(index)].Get();
}
CornerGO& CornerView(BoardSceneFixture& f, int index) {
    return *f.board.Creator->GetViews().CornerGOs()[static_cast<size_t>(index)].Get();
}
int SideIndex(const GameGrid& grid, const Side* side) {
    return grid.GetSideIndex(side);
}
int CornerIndex(const GameGrid& grid, const Corner* corner) {
    return grid.GetCornerIndex(corner);
}
// Goes through the command history like a move of the player. A second call on the same side takes
// the line away again.
void Toggle(BoardSceneFixture& f, Side* side) {
    f.history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side));
}
} // namespace

TEST(OvershootCurves, MapEndsToZeroAndOneAndPeakAtTheirFactor) {
    struct Row {
        float (*curve)(float);
        float k, factor;
    };
    // The factors equal 1 / sin(pi * k): for k = 0.7 the sine is 0.8090 and the factor 1.2361. A
    // sine scaled that way passes 1 at the end and peaks earlier, at 1 / (2 * k) = 0.714.
    const Row rows[] = {{zoGlobal::LerpOvershoot_Tiny, 0.57f, 1.0246775f},
                        {zoGlobal::LerpOvershoot_Small, 0.6f, 1.0514623f},
                        {zoGlobal::LerpOvershoot_Medium, 0.65f, 1.1223263f},
                        {zoGlobal::LerpOvershoot_Large, 0.7f, 1.2360696f}};
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.curve(0), 0);
        EXPECT_NEAR(row.curve(1), 1, 1e-5f);
        EXPECT_NEAR(row.curve(1 / (2 * row.k)), row.factor, 1e-5f);
        // A point 0.05 before the peak has to lie lower, which tells a maximum from a value merely
        // passed on the way up.
        EXPECT_LT(row.curve(1 / (2 * row.k) - 0.05f), row.factor);
    }
}

TEST(TileView, UnmetNumberStartsDarkAndOpaqueAndAZeroFadesToAQuarter) {
    BoardSceneFixture f;
    // Tiles count along the rows: 0 holds the 2, 1 holds the zero, 2 and 3 have no number. With no
    // side drawn, the zero is met from the start and the 2 is not.
    GameGrid& grid = f.Build(MakeLevel({"20", ".."}));
    f.Step();
    TileGO& two = TileView(f, 0);
    TileGO& zero = TileView(f, 1);
    EXPECT_TRUE(Near(two.GetBackgroundColor(), f.Palette(ColorManager::PRIMARY_DARKER)));
    EXPECT_TRUE(Near(zero.GetBackgroundColor(), f.Palette(ColorManager::PRIMARY)));
    EXPECT_FLOAT_EQ(two.GetNumberCurrentAlpha(), 1.0f);
    // The background has its colour after one step, but the zero's digit needs time to fade to the
    // met opacity.
    f.StepFor(0.3f);
    EXPECT_FLOAT_EQ(zero.GetNumberCurrentAlpha(), TileGO::_correctNumberAlpha);
    EXPECT_FLOAT_EQ(two.GetNumberCurrentAlpha(), 1.0f);
    // The index is the digit itself, and -1 stands for no digit.
    EXPECT_EQ(two.GetActiveNumberRenderableIndex(), 2);
    EXPECT_EQ(TileView(f, 2).GetActiveNumberRenderableIndex(), -1)
        << "a tile without a number shows no digit";
    (void)grid;
}

TEST(TileView, ReachingTheTargetSoundsOnceBobsAndRecolours) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"1"}));
    // Lets the tile come to rest, so that the scale read next is the resting one and not a value
    // in motion.
    f.StepFor(0.5f);
    TileGO& tile = TileView(f, 0);
    const engine::Vector3 restScale = tile.NumbersTransforms[1]->localScale;
    // Drops requests made so far; the count at the end then covers the two toggles alone.
    zoSoundManager::ClearRecordedRequests();

    Toggle(f, grid.GetTiles()[0]->Sides[zoGlobal::Up]);
    f.Step(0.125f); // half the bob
    // The digit swells to 1.2 times its resting scale halfway through and then settles lower, so a
    // single reading at the end would miss the peak.
    EXPECT_NEAR(tile.NumbersTransforms[1]->localScale.x, restScale.x * 1.2f, 0.01f);
    f.StepFor(0.5f);
    EXPECT_TRUE(Near(tile.GetBackgroundColor(), f.Palette(ColorManager::PRIMARY)));
    EXPECT_NEAR(tile.NumbersTransforms[1]->localScale.x, restScale.x * 1.1f, 0.01f) << "the bob rests at 1.1";
    EXPECT_NEAR(tile.GetNumberCurrentAlpha(), TileGO::_correctNumberAlpha, 1e-4f);

    Toggle(f, grid.GetTiles()[0]->Sides[zoGlobal::Down]); // two sides: no longer met
    f.StepFor(0.5f);
    EXPECT_TRUE(Near(tile.GetBackgroundColor(), f.Palette(ColorManager::PRIMARY_DARKER)));
    int numberSounds = 0;
    for (const auto& request : zoSoundManager::RecordedRequests()) {
        // The comparison adds 1 for a match and 0 otherwise. One request is expected after two
        // changes: reaching the number sounds, going past it does not.
        numberSounds += request.sound == SND_NUMBER_CHANGED;
    }
    EXPECT_EQ(numberSounds, 1);
}

TEST(TileView, HiddenNumberShowsOnlyWhileASideAroundItIsDrawn) {
    BoardSceneFixture f;
    GameGridData data = MakeLevel({"3"});
    // Set for the level as a whole; building the grid passes it on to the tile, which the
    // assertion below confirms.
    data.HasHiddenTiles = true;
    GameGrid& grid = f.Build(data);
    ASSERT_TRUE(grid.GetTiles()[0]->NumberOnlyVisibleWithAdjacentSides);
    TileGO& tile = TileView(f, 0);
    f.StepFor(0.4f);
    EXPECT_FLOAT_EQ(tile.GetNumberCurrentAlpha(), 0.0f);
    Side* up = grid.GetTiles()[0]->Sides[zoGlobal::Up];
    Toggle(f, up);
    f.StepFor(0.4f);
    // Fully opaque because one side of three does not meet the number; a met number would have
    // faded to the lower opacity.
    EXPECT_FLOAT_EQ(tile.GetNumberCurrentAlpha(), 1.0f);
    Toggle(f, up);
    f.StepFor(0.4f);
    EXPECT_FLOAT_EQ(tile.GetNumberCurrentAlpha(), 0.0f);
}

TEST(TileView, BackgroundShapeFollowsTheEnabledCorners) {
    struct Row {
        std::vector<int> disabled; // CornerIDs of tile 0
        const char* material;
        float rotation;
    };
    // The mesh name counts the corners that remain. Disabling TL, BL and BR leaves TR; the
    // one-corner mesh has its corner at BL, so a turn of -180 puts it there. Leaving BL itself
    // needs no turn.
    const Row rows[] = {
        {{zoGlobal::TL, zoGlobal::BL, zoGlobal::BR}, "Tile_1_Corner", -180},
        {{zoGlobal::TR, zoGlobal::TL, zoGlobal::BR}, "Tile_1_Corner", 0},
        {{zoGlobal::BL, zoGlobal::BR}, "Tile_2_Corners", 0},
        {{zoGlobal::TR, zoGlobal::BL}, "Tile_2_Corners_Opposite", 0},
        {{zoGlobal::TR}, "Tile_3_Corners", -180},
    };
    for (const Row& row : rows) {
        BoardSceneFixture f;
        GameGridData data = MakeLevel({"2"});
        for (int c : row.disabled) {
            data.Cells[0].DisabledCorners[static_cast<size_t>(c)] = true;
        }
        f.Build(data);
        TileGO& tile = TileView(f, 0);
        EXPECT_NE(tile.TileRenderer->material().mesh, nullptr);
        // Compares pointers, so loading the same path twice has to return the same mesh object.
        EXPECT_EQ(tile.TileRenderer->material().mesh,
                  engine::Mesh::Load(std::string("Meshes/TileBacks/") + row.material))
            << row.material;
        EXPECT_FLOAT_EQ(tile.TileTransform->localRotation, row.rotation) << row.material;
        EXPECT_FALSE(tile.NumberShouldBeVisible()) << "a cut tile hides its number";
        EXPECT_EQ(tile.GetActiveNumberRenderableIndex(), -1);
    }
    BoardSceneFixture f;
    GameGridData data = MakeLevel({"."});
    // With no corner left there is no mesh to choose, so the renderer is switched off.
    data.Cells[0].DisabledCorners = {true, true, true, true};
    f.Build(data);
    EXPECT_FALSE(TileView(f, 0).TileRenderer->IsEnabled()) << "no enabled corner, nothing shown";
}

namespace {
// Looks for a triangle that holds the point by checking on which side of its three edges the point
// lies. Points on an edge count as covered, and either winding is accepted, so the meshes need no
// fixed vertex order. Returns false for a mesh without triangles.
bool MeshCovers(const engine::Mesh& mesh, engine::Vector2 p) {
    const auto cross = [](engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
        // Twice the signed area of a, b, c: positive when c lies to the left of the line from a to
        // b, zero when it lies on it.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const engine::Vector2 a = mesh.vertices[static_cast<size_t>(mesh.triangles[t])];
        const engine::Vector2 b = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 1])];
        const engine::Vector2 c = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 2])];
        const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        // Inside means that no two signs disagree. For the triangle (0,0), (1,0), (0,1) and the
        // point (0.25, 0.25) the values are 0.25, 0.5 and 0.25, so it is covered; at (1, 1) the
        // second one is -1 while the others are 1, so it is not.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            return true;
        }
    }
    return false;
}
} // namespace

// In each art's base orientation (one corner at BL, opposite corners at TL and BR), the board near an
// enabled corner ends where the neighbours' bites reach the tile edges; the bites of two cut corners
// that face each other across the tile must not leave a needle or a hairline of board between them.
TEST(TileView, CutTileBacksLeaveNoSliverBetweenTheBites) {
    // Points are measured from the tile's centre. Pairs of nearby points pin an outline from both
    // sides: the one-corner mesh covers (-0.3, -0.3) and must have ended by (-0.1, -0.1).
    const struct {
        const char* art;
        float x, y;
        bool covered;
    } rows[] = {
        {"Tile_1_Corner", -0.45f, -0.45f, true},
        {"Tile_1_Corner", -0.3f, -0.3f, true},
        {"Tile_1_Corner", -0.22f, -0.49f, true},
        {"Tile_1_Corner", -0.1f, -0.1f, false},
        {"Tile_1_Corner", 0.0f, 0.0f, false},
        {"Tile_2_Corners_Opposite", -0.4f, 0.4f, true},
        {"Tile_2_Corners_Opposite", 0.4f, -0.4f, true},
        {"Tile_2_Corners_Opposite", 0.0f, 0.0f, false},
        {"Tile_2_Corners_Opposite", -0.1f, 0.1f, false},
        {"Tile_2_Corners", 0.0f, 0.1f, true},
        {"Tile_3_Corners", 0.0f, 0.0f, true},
    };
    for (const auto& row : rows) {
        const engine::Mesh* mesh = engine::Mesh::Load(std::string("Meshes/TileBacks/") + row.art);
        ASSERT_NE(mesh, nullptr) << row.art;
        EXPECT_EQ(MeshCovers(*mesh, {row.x, row.y}), row.covered)
            << row.art << " at (" << row.x << ", " << row.y << ")";
    }
}

TEST(SideView, LineGrowsWithOvershootAndShrinksAway) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"."}));
    Side* side = grid.GetTiles()[0]->Sides[zoGlobal::Left];
    SideGO& view = SideView(f, SideIndex(grid, side));
    f.Step();
    // Has to be read before the first toggle: an undrawn line starts at full scale with its
    // renderer off, but a line that has shrunk away is left at scale 0.
    const float fullX = view.SideTransform->localScale.x;
    EXPECT_FALSE(view.SideRenderer->IsEnabled());

    struct Row {
        float elapsed, factor;
    };
    Toggle(f, side);
    // The parameter moves by 4 per second: t = 4 * elapsed.
    const Row grow[] = {{0.05f, zoGlobal::LerpOvershoot_Large(0.2f)},
                        {0.1785f, zoGlobal::LerpOvershoot_Large(0.714f)},
                        {0.2f, zoGlobal::LerpOvershoot_Large(0.8f)}};
    float elapsed = 0;
    for (const Row& row : grow) {
        // The rows hold total times, so each step covers the difference: 0.05, then 0.1285, then
        // 0.0215 seconds.
        f.Step(row.elapsed - elapsed);
        elapsed = row.elapsed;
        EXPECT_NEAR(view.SideTransform->localScale.x, fullX * row.factor, 1e-3f) << row.elapsed;
    }
    EXPECT_GT(view.SideTransform->localScale.x, fullX) << "overshooting at 0.2 s";
    // 0.3 seconds in total would put the parameter at 1.2; it has to stop at 1, where the curve
    // returns to full scale.
    f.Step(0.1f);
    EXPECT_FLOAT_EQ(view.SideTransform->localScale.x, fullX);
    EXPECT_FALSE(view.IsLineAnimating());

    Toggle(f, side);
    f.Step(0.05f); // t = 0.8
    // Shrinking runs the same curve backwards, from 1 to 1 - 4 * 0.05 = 0.8. The line therefore
    // swells beyond its full length before it gets shorter.
    EXPECT_NEAR(view.SideTransform->localScale.x, fullX * zoGlobal::LerpOvershoot_Large(0.8f), 1e-3f);
    // The renderer must stay on during the shrinking and go off once the scale has reached 0.
    EXPECT_TRUE(view.SideRenderer->IsEnabled());
    f.Step(0.25f);
    EXPECT_FLOAT_EQ(view.SideTransform->localScale.x, 0);
    EXPECT_FALSE(view.SideRenderer->IsEnabled());
}

TEST(SideView, ToggledTwiceQuicklyTheLineReversesWithoutAJump) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"."}));
    Side* side = grid.GetTiles()[0]->Sides[zoGlobal::Up];
    SideGO& view = SideView(f, SideIndex(grid, side));
    f.Step();
    Toggle(f, side);
    f.Step(0.1f);
    // About 4 * 0.1 = 0.4, well before the line is complete.
    const float t = view.GetSideScaleT();
    Toggle(f, side);
    f.Step(0.025f);
    // 4 * 0.025 = 0.1 back from where it was, so about 0.3. A shrink that started over from a full
    // line would read 0.9 and show as a jump.
    EXPECT_NEAR(view.GetSideScaleT(), t - 0.1f, 1e-4f);
    EXPECT_TRUE(view.IsLineAnimating());
}

TEST(SideView, VisualsTakeAbsoluteAnglesWhateverTheSideObjectsTurn) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"."}));
    f.Step();
    for (int s : {zoGlobal::Up, zoGlobal::Left}) {
        Side* side = grid.GetTiles()[0]->Sides[static_cast<size_t>(s)];
        SideGO& view = SideView(f, SideIndex(grid, side));
        // The side's object is turned by -45 degrees for both orientations; the visual below it
        // has to cancel that turn to stand at 0 or 90.
        EXPECT_FLOAT_EQ(view.gameObject()->transform().rotation(), -45);
        EXPECT_NEAR(view.SideTransform->rotation(), side->IsVertical ? 0 : 90, 1e-3f);
    }
}

TEST(SideView, TapTogglesOnlyPlayableSidesOnTheGameplayMenuWithoutPopups) {
    BoardSceneFixture f;
    GameGridData data = MakeLevel({"..", ".."});
    data.Cells[0].PermanentlyFilled[zoGlobal::Up] = true;
    // Cell 3 is the bottom right tile. Its lower side ends at the disabled corner, which makes
    // that side unplayable.
    data.Cells[3].DisabledCorners[zoGlobal::BR] = true;
    GameGrid& grid = f.Build(data);
    f.Step();
    // Calls the tap handler directly, so the tests cover its rules and not the search for the side
    // under a finger.
    auto tap = [&](Side* side) {
        TouchData touch;
        SideView(f, SideIndex(grid, side)).OnTap_Hit(touch);
    };
    Side* permanent = grid.GetTiles()[0]->Sides[zoGlobal::Up];
    Side* nextToDisabled = grid.GetTiles()[3]->Sides[zoGlobal::Down];
    Side* free = grid.GetTiles()[0]->Sides[zoGlobal::Left];

    tap(permanent);
    tap(nextToDisabled);
    EXPECT_FALSE(nextToDisabled->IsFilled);
    // An empty history shows that neither tap ran a command. This is what covers the permanent
    // side, whose fill state is not checked here.
    EXPECT_FALSE(f.history->CanUndo());

    // From here on the same free side is tapped, so only the menu state can explain the different
    // outcomes.
    f.menus.PopupOpen = true;
    tap(free);
    EXPECT_FALSE(free->IsFilled) << "popup open";
    f.menus.PopupOpen = false;
    f.menus.OnGameplayMenu = false;
    tap(free);
    EXPECT_FALSE(free->IsFilled) << "not on the gameplay menu";
    f.menus.OnGameplayMenu = true;
    tap(free);
    EXPECT_TRUE(free->IsFilled);
    tap(free);
    EXPECT_FALSE(free->IsFilled);
}

TEST(CornerView, OnlyCornersWithOneThreeOrFourLinesTurnWrong) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"..", ".."}));
    // The lower right corner of tile 0 is the middle of the 2 by 2 board, where four sides meet; a
    // corner on the rim could not reach four lines.
    Corner* centre = grid.GetTiles()[0]->Corners[zoGlobal::BR];
    CornerGO& view = CornerView(f, CornerIndex(grid, centre));
    f.Step();
    struct Row {
        int lines;
        bool wrong;
    };
    // Two lines pass through a corner and none leave it alone, so both are fine. Ending with 0
    // after 4 also checks that a wrong corner recovers.
    const Row rows[] = {{1, true}, {2, false}, {3, true}, {4, true}, {0, false}};
    for (const Row& row : rows) {
        for (size_t i = 0; i < centre->Sides.size(); ++i) {
            // Fills the first sides up to the row's count and clears the rest, so a row does not
            // depend on the one before.
            centre->Sides[i]->IsFilled = static_cast<int>(i) < row.lines;
        }
        // Long enough for the animation to run fully in either direction; the value must then rest
        // exactly on one of its two ends.
        f.StepFor(0.25f);
        EXPECT_FLOAT_EQ(view.GetIncorrectAnimationT(), row.wrong ? CornerGO::MaxIncorrectT : 0.0f)
            << row.lines;
        const engine::Color expected =
            row.wrong ? f.Palette(ColorManager::SECONDARY_DARKER) : f.Palette(ColorManager::SECONDARY);
        EXPECT_TRUE(Near(view.CornerRenderer->color(), expected)) << row.lines;
    }
}

TEST(CornerView, PulseThrobsInTheFirstSecondOfEveryFive) {
    BoardSceneFixture f;
    f.Build(MakeLevel({"."}));
    const CornerPulseManager& pulse = *f.board.Pulse;
    struct Row {
        float time, value;
    };
    // The pulse rises to 1 at half a second and falls back within the first second, then rests.
    // 5.5 is half a second into the second round of five, so it reads 1 again.
    const Row rows[] = {{0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {2.0f, 0.0f}, {5.5f, 1.0f}};
    float now = 0;
    for (const Row& row : rows) {
        // The times are absolute, so each step covers the gap to the row before. The last one
        // jumps 3.5 seconds across the end of a round, and the remainder has to be kept.
        f.Step(row.time - now);
        now = row.time;
        EXPECT_NEAR(pulse.GetPulseSinValue(), row.value, 1e-3f) << row.time;
    }
}

TEST(BoardChanges, EachReportedChangeSoundsAsTheBoardShowsIt) {
    using Kind = BoardChange::Kind;
    // A change holds its kind, its side, whether something was placed, and whether it was a line
    // or a cross. Lines and crosses share their sounds; for a reset, the third value decides
    // between the removal sound and a click.
    const struct {
        BoardChange change;
        Sounds sound;
    } rows[] = {
        {{Kind::Side, nullptr, true, true}, SND_LINE_PLACED},    // a line drawn
        {{Kind::Side, nullptr, false, true}, SND_LINE_REMOVED},  // a line removed
        {{Kind::Side, nullptr, true, false}, SND_LINE_PLACED},   // a cross placed
        {{Kind::Side, nullptr, false, false}, SND_LINE_REMOVED}, // a cross taken
        {{Kind::Reset, nullptr, true}, SND_LINE_REMOVED},
        {{Kind::Reset, nullptr, false}, SND_MENU_CLICK},
        {{Kind::Permanence, nullptr}, SND_STUB},
    };
    for (const auto& row : rows) {
        // Called without a board: the sound follows from the change alone, which is why the rows
        // can leave the side null.
        EXPECT_EQ(GridCreator::SoundFor(row.change), row.sound)
            << static_cast<int>(row.change.What) << " " << row.change.Placed << " " << row.change.LineChanged;
    }

    // On a built board the creator hears the commands and the reset.
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"."}));
    zoSoundManager::ClearRecordedRequests();
    Toggle(f, grid.GetTiles()[0]->Sides[zoGlobal::Up]);
    // The line drawn just before is still there, so this reset takes something away and sounds
    // like a removal.
    grid.ResetLevel();
    std::vector<Sounds> played;
    for (const auto& request : zoSoundManager::RecordedRequests()) {
        played.push_back(request.sound);
    }
    // Compares the whole list, so an additional sound, such as one for the cleared side on top of
    // the reset's own, would fail as well.
    EXPECT_EQ(played, (std::vector<Sounds>{SND_LINE_PLACED, SND_LINE_REMOVED}));
}

TEST(CornerView, LineChangeSwellsForwardLateAndInverseEarly) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"."}));
    Side* side = grid.GetTiles()[0]->Sides[zoGlobal::Up];
    // Either end of the side would have both neighbours in a one-tile board; the first one is
    // taken.
    CornerGO& view = CornerView(f, CornerIndex(grid, side->Ends[0]));
    f.Step();
    Toggle(f, side);
    f.Step(0.1f); // 40 %: not yet swelling
    // Adds an update without moving time, so the corner is read after a further pass at the same
    // point of the line's animation.
    f.Step(0.0f);
    EXPECT_FLOAT_EQ(view.GetTappedScaleMultiplier(), 1.0f);
    // 0.1785 of the line's 0.25 seconds is 71 %, a parameter of 0.714, where the large overshoot
    // curve peaks at 1.236.
    f.Step(0.0785f); // 71 %
    EXPECT_NEAR(view.GetTappedScaleMultiplier(), 1.236f, 2e-3f);
    // Takes the total past 0.25 seconds: the line is complete, and the corner must be back at its
    // normal size.
    f.Step(0.1f);
    f.Step(0.0f);
    EXPECT_FLOAT_EQ(view.GetTappedScaleMultiplier(), 1.0f);

    Toggle(f, side); // inverse: peaks at 29 %
    // 0.0715 of 0.25 seconds is 29 %. The parameter runs down from 1, so it stands at 1 - 0.286 =
    // 0.714, the same peak reached from the other end.
    f.Step(0.0715f);
    EXPECT_NEAR(view.GetTappedScaleMultiplier(), 1.236f, 2e-3f);
}
