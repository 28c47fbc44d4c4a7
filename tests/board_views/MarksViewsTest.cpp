// The player's aids as the views show them: the cross at a side's midpoint and over-counted numbers
// in the error colour, with the preference that turns that colour off.
#include "BoardViewsTestHelpers.h"

#include "board/BoardGlobals.h"
#include "board/SideGO.h"
#include "board/TileGO.h"
#include "framework/zoPrefs.h"
#include "puzzle/commands/Cmd_CrossLine.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;

using namespace board_test;

namespace {
// Builds small boards, changes the sides of a tile and reads from the side and tile views how
// crosses and over-counted numbers look. Crosses go through the command history or are set on the
// side beforehand; filled sides are written straight into the grid. In both cases the views catch
// up when the fixture is stepped, so a step has to come between a change and its check. Grid sides
// are matched to their views by index. The mistake tests also depend on a stored preference, hence
// their temporary data folder.
SideGO& SideView(BoardSceneFixture& f, const GameGrid& grid, const Side* side) {
    return *f.board.Creator->GetViews().SideGOs()[static_cast<size_t>(grid.GetSideIndex(side))].Get();
}
TileGO& TileView(BoardSceneFixture& f, int index) {
    return *f.board.Creator->GetViews().TileGOs()[static_cast<size_t>(index)].Get();
}
// Works as a toggle: running the command a second time on the same side takes the cross off again.
void Cross(BoardSceneFixture& f, Side* side) {
    f.history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(side));
}
} // namespace

TEST(CrossView, FadedLineColouredCrossPopsInAtTheMidpointAndGoesAtOnce) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({".."}));
    f.Step();
    const engine::Color line = f.Palette(ColorManager::SECONDARY);
    // Up is a horizontal side and Right a vertical one, so both orientations are covered.
    for (int direction : {zoGlobal::Up, zoGlobal::Right}) {
        Side* side = grid.GetTiles()[0]->Sides[static_cast<size_t>(direction)];
        SCOPED_TRACE(side->IsVertical ? "vertical side" : "horizontal side");
        SideGO& view = SideView(f, grid, side);
        ASSERT_NE(view.CrossTransform, nullptr);
        EXPECT_FALSE(view.IsCrossShown());
        // Read while the cross is still hidden: hiding leaves the scale at its full size, which
        // makes it the reference for the pop.
        const engine::Vector3 fullScale = view.CrossTransform->localScale;

        Cross(f, side);
        f.Step(0.05f); // the pop's parameter moves by 4 per second
        EXPECT_TRUE(view.IsCrossShown());
        // 4 * 0.05 = 0.2 is the parameter here, and the curve's value at 0.2 multiplies the full
        // scale.
        EXPECT_NEAR(view.CrossTransform->localScale.x, fullScale.x * zoGlobal::LerpOvershoot_Large(0.2f),
                    1e-3f);
        // Brings the total to about 0.3 seconds, where 4 * 0.3 = 1.2 is past the end, so the scale
        // has to rest at exactly its full size.
        f.StepFor(0.25f);
        EXPECT_FLOAT_EQ(view.CrossTransform->localScale.x, fullScale.x);

        const engine::Vector3 at = view.CrossTransform->position();
        EXPECT_NEAR(at.x, side->GetPosition().x, 1e-4f);
        EXPECT_NEAR(at.y, side->GetPosition().y, 1e-4f);
        // These are absolute angles, the same for both orientations: the cross does not turn with
        // its side.
        EXPECT_NEAR(view.CrossStrokes[0]->transform().rotation(), 45, 1e-3f);
        EXPECT_NEAR(view.CrossStrokes[1]->transform().rotation(), -45, 1e-3f);
        for (const engine::ShapeRenderer* stroke : view.CrossStrokes) {
            EXPECT_TRUE(stroke->IsEnabled());
            EXPECT_TRUE(
                Near(stroke->color(), engine::Color(line.r, line.g, line.b, line.a * SideGO::CrossAlpha)));
            // The cross sorts between the hint and the side's own line.
            EXPECT_GT(stroke->sortingOrder, zoGlobal::RenderOrder_Hint);
            EXPECT_LT(stroke->sortingOrder, zoGlobal::RenderOrder_Side);
        }

        Cross(f, side);
        // A single step is enough because removal has no shrinking phase, unlike the pop.
        f.Step();
        EXPECT_FALSE(view.IsCrossShown());
        EXPECT_FALSE(view.CrossStrokes[1]->IsEnabled());
    }
}

TEST(CrossView, ACrossFadesOutWithTheSolvedBoard) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"."}));
    Side* side = grid.GetTiles()[0]->Sides[zoGlobal::Left];
    side->IsCrossed = true; // as a loaded save leaves it
    f.Step();
    SideGO& view = SideView(f, grid, side);
    ASSERT_TRUE(view.IsCrossShown());
    // The fade lasts 0.5 seconds, so the 0.25 stepped next should leave half of the cross's usual
    // opacity. The tolerance of 0.03 leaves room for a frame that does not land exactly on the
    // halfway point.
    view.StartEndingAnimation(0.5f);
    f.StepFor(0.25f);
    EXPECT_NEAR(view.CrossStrokes[0]->color().a, SideGO::CrossAlpha * 0.5f, 0.03f);
    // About 0.6 seconds in total, beyond the fade's end: the opacity must stop at 0 and not go
    // negative.
    f.StepFor(0.35f);
    for (const engine::ShapeRenderer* stroke : view.CrossStrokes) {
        EXPECT_FLOAT_EQ(stroke->color().a, 0.0f);
    }
}

TEST(MistakeColour, OnlyShownNumbersWithTooManySidesTakeTheErrorColour) {
    TempDataFolder data;
    struct Row {
        const char* name;
        const char* tile;
        bool hiddenNumbers;
        int drawn; // sides of the tile drawn, in side order
        bool wrong;
    };
    // A number is wrong when the drawn sides exceed it: 2 against 1 and 4 against 3 are, 1 against
    // 3 is merely unfinished. Zero is wrong from the first side on.
    const Row rows[] = {
        {"one over", "1", false, 2, true},
        {"met", "1", false, 1, false},
        {"too few", "3", false, 1, false},
        {"a zero with a side", "0", false, 1, true},
        {"all four around a three", "3", false, 4, true},
        {"hidden number, shown by its sides", "1", true, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoardSceneFixture f;
        GameGridData level = MakeLevel({row.tile});
        level.HasHiddenTiles = row.hiddenNumbers;
        GameGrid& grid = f.Build(level);
        for (int s = 0; s < row.drawn; ++s) {
            // Written straight into the grid without a command, so the view has to notice the
            // count while it is stepped.
            grid.GetTiles()[0]->Sides[static_cast<size_t>(s)]->IsFilled = true;
        }
        f.StepFor(0.5f);
        TileGO& tile = TileView(f, 0);
        EXPECT_FLOAT_EQ(tile.GetMistakeT(), row.wrong ? 1.0f : 0.0f);
        const engine::Color expected =
            row.wrong ? f.Palette(ColorManager::SECONDARY_DARKER) : engine::Color::White();
        const engine::Color digit = tile.GetDigitColor();
        // Opacity is set to 1 on both sides to compare the hue alone; the digit's own opacity is
        // checked next.
        EXPECT_TRUE(Near(engine::Color(digit.r, digit.g, digit.b, 1),
                         engine::Color(expected.r, expected.g, expected.b, 1)));
        // The condition holds for the "met" row alone. The zero with one side also has one side
        // drawn, but it is over-counted and stays opaque.
        EXPECT_FLOAT_EQ(digit.a, row.drawn == 1 && row.tile[0] == '1' ? TileGO::_correctNumberAlpha : 1.0f);
        // The shape that carries the mistake without colour: an underline in the digit's colour.
        ASSERT_NE(tile.MistakeMark, nullptr);
        EXPECT_EQ(tile.MistakeMark->IsEnabled(), row.wrong);
        if (row.wrong) {
            EXPECT_TRUE(Near(tile.MistakeMark->color(), digit));
            EXPECT_FLOAT_EQ(tile.MistakeMark->transform().localScale.x, 1.0f);
        }
    }
}

TEST(MistakeColour, FollowsTheShowMistakesPreferenceLive) {
    TempDataFolder data;
    BoardSceneFixture f;
    GameGrid& grid = f.Build(MakeLevel({"1"}));
    // Four sides around a 1, so the number stays over-counted while the preference is switched off
    // and on.
    for (Side* side : grid.GetTiles()[0]->Sides) {
        side->IsFilled = true;
    }
    f.StepFor(0.2f);
    TileGO& tile = TileView(f, 0);
    EXPECT_FLOAT_EQ(tile.GetMistakeT(), 1.0f) << "on without a stored preference";

    // Nothing tells the view about the change; it has to pick up the new value within the next 0.2
    // seconds of frames.
    zoPrefs::SetBool(zoPrefs::SHOW_MISTAKES, false);
    f.StepFor(0.2f);
    EXPECT_FLOAT_EQ(tile.GetMistakeT(), 0.0f);
    // Opaque white, not the faded white of a met number: with the preference off, four sides
    // around a 1 still do not meet it.
    EXPECT_TRUE(Near(tile.GetDigitColor(), engine::Color::White()));
    zoPrefs::SetBool(zoPrefs::SHOW_MISTAKES, true);
    f.StepFor(0.2f);
    EXPECT_FLOAT_EQ(tile.GetMistakeT(), 1.0f);

    // Back to the number: white again, at the met opacity.
    for (int s = 1; s < 4; ++s) {
        grid.GetTiles()[0]->Sides[static_cast<size_t>(s)]->IsFilled = false;
    }
    f.StepFor(0.5f);
    EXPECT_TRUE(Near(tile.GetDigitColor(), engine::Color(1, 1, 1, TileGO::_correctNumberAlpha)));
}
