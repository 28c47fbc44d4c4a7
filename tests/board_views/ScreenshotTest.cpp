// The board on screen: a development level rendered headless at its start and after the automatic
// solve and the ending picture, checked for the palette's tile and line colours where the board is.
#include "BoardViewsTestHelpers.h"

#include "board/CameraController.h"
#include "board/DragLineManager.h"
#include "board/LoopAnimator.h"
#include "engine/core/Engine.h"
#include "engine/resources/Texture.h"
#include "puzzle/commands/Cmd_FillLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <unistd.h>

using namespace board_test;

namespace {
constexpr int kWidth = 1280, kHeight = 720;

struct ScreenBoard {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<BoardSetup> setup;
    CameraController* camera = nullptr;
    GameGrid* grid = nullptr;

    explicit ScreenBoard(const std::string& level, int palette) {
        engine = engine::Engine::Create(
            {.headless = true, .width = kWidth, .height = kHeight, .audioDevice = false});
        if (!engine)
            return;
        setup = std::make_unique<BoardSetup>(engine->scene(), palette);
        camera = setup->camera->gameObject()->AddComponent<CameraController>();
        camera->SetToNoUIAspect();
        BoardSceneBuilder::ConnectCamera(setup->board, *camera);
        engine->Step(1 / 60.f);
        grid = setup->board.Creator->InitLevel(level);
        if (grid)
            camera->ForceRefreshSizeFromGameplayMode(grid->GetWidth(), grid->GetHeight());
    }
    void StepFor(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f)
            engine->Step(1 / 60.f);
    }
    engine::Color PaletteColor(ColorManager::ColorType type) const {
        return setup->board.Colors->GetColor(type);
    }

    // Saves the frame and reads back the pixel under a world point.
    engine::Color PixelAt(const std::string& file, engine::Vector3 world) {
        const engine::Vector3 screen = setup->camera->WorldToScreenPoint(world);
        auto shot = engine::Texture::FromFile(file, "shot");
        return shot ? shot->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y))
                    : engine::Color::Clear();
    }
};

bool CloseTo(engine::Color a, engine::Color b) {
    return Near(a, b, 3.0f / 255);
}

// Screenshots stay in the temporary folder for a person to look at, named per process so that
// test runs side by side never read each other's frames.
std::string Shot(const std::string& name) {
    return ::testing::TempDir() + "corvel_" + std::to_string(::getpid()) + "_" + name;
}
} // namespace

TEST(BoardScreenshot, StartShowsTileColoursAndTheAutoSolveEndsInTheInsidePicture) {
    ScreenBoard s("Data/Levels/dev/1", 7);
    ASSERT_TRUE(s.engine);
    ASSERT_NE(s.grid, nullptr);
    s.StepFor(1.0f);
    const std::string start = Shot("board_start.png");
    ASSERT_TRUE(s.engine->SaveScreenshot(start));
    const auto& tiles = s.grid->GetTiles();
    for (const auto& tile : tiles) {
        // Tile centres away from any digit stroke: a quarter tile off the centre, towards a corner.
        const engine::Vector3 probe = tile->GetPosition() + engine::Vector3{0.3f, 0.3f, 0};
        const bool unmet = tile->NumberIsVisible && tile->GetCurrentNumber() != tile->TargetNumSides;
        const engine::Color expected =
            s.PaletteColor(unmet ? ColorManager::PRIMARY_DARKER : ColorManager::PRIMARY);
        EXPECT_TRUE(CloseTo(s.PixelAt(start, probe), expected))
            << "tile at " << tile->GetPosition().x << "," << tile->GetPosition().y;
    }
    // A corner dot in the line colour.
    EXPECT_TRUE(CloseTo(s.PixelAt(start, s.grid->GetCorners()[7]->GetPosition()),
                        s.PaletteColor(ColorManager::SECONDARY)));

    s.setup->board.Loop->AutoSolvePuzzleForVideo(*s.grid, 2.0f);
    s.StepFor(1.3f);
    ASSERT_TRUE(s.engine->SaveScreenshot(Shot("board_playing.png"))); // mid-solve, trail running
    s.StepFor(0.9f);
    ASSERT_TRUE(s.grid->IsSolved(false));
    s.setup->board.Creator->StartEndingAnimation(*s.grid);
    s.StepFor(1.6f);
    const std::string end = Shot("board_end.png");
    ASSERT_TRUE(s.engine->SaveScreenshot(end));
    const std::vector<bool> inside = GameGridViews::InsideTiles(*s.grid);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const engine::Vector3 probe = tiles[i]->GetPosition() + engine::Vector3{0.3f, 0.3f, 0};
        const engine::Color expected =
            s.PaletteColor(inside[i] ? ColorManager::SECONDARY : ColorManager::PRIMARY);
        EXPECT_TRUE(CloseTo(s.PixelAt(end, probe), expected)) << "tile " << i;
    }
}

TEST(BoardScreenshot, DisabledCornersAndPermanentSidesRender) {
    for (const char* level : {"Data/Levels/dev/4", "Data/Levels/dev/3", "Data/Levels/dev/2"}) {
        ScreenBoard s(level, 21);
        ASSERT_TRUE(s.engine);
        ASSERT_NE(s.grid, nullptr) << level;
        s.StepFor(0.6f);
        const std::string file = Shot("board_" + std::string(level).substr(16) + ".png");
        ASSERT_TRUE(s.engine->SaveScreenshot(file));
        for (const auto& side : s.grid->GetSides()) {
            if (side->IsPermanentlyFilled) {
                EXPECT_TRUE(
                    CloseTo(s.PixelAt(file, side->GetPosition()), s.PaletteColor(ColorManager::SECONDARY)))
                    << level;
            }
        }
    }
}

// Where two sides of the solved loop meet in a straight line, the line keeps its full width across
// the corner once the corner dot has shrunk: no notch of the tile colour cuts into it.
TEST(BoardScreenshot, TheEndingLoopKeepsItsWidthWhereStraightSidesMeet) {
    ScreenBoard s("Data/Levels/dev/1", 7);
    ASSERT_TRUE(s.engine);
    ASSERT_NE(s.grid, nullptr);
    s.setup->board.Loop->AutoSolvePuzzleForVideo(*s.grid, 1.0f);
    s.StepFor(1.2f);
    ASSERT_TRUE(s.grid->IsSolved(false));
    s.setup->board.Creator->StartEndingAnimation(*s.grid);
    s.StepFor(1.6f);
    s.camera->SetEnabled(false);
    // Close up: one board unit is 720 / (2 * 0.4) = 900 pixels, the notch would be about 8 deep.
    s.setup->camera->orthographicSize = 0.4f;
    const engine::Color line = s.PaletteColor(ColorManager::SECONDARY);
    int joints = 0;
    for (const auto& corner : s.grid->GetCorners()) {
        std::vector<engine::Vector3> filled;
        for (const Side* side : corner->GetSides()) {
            if (side->IsFilled)
                filled.push_back(side->GetPosition() - corner->GetPosition());
        }
        if (filled.size() != 2 || std::abs(filled[0].x + filled[1].x) > 1e-3f ||
            std::abs(filled[0].y + filled[1].y) > 1e-3f) {
            continue;
        }
        ++joints;
        const engine::Vector3 at = corner->GetPosition();
        s.setup->camera->transform().SetPosition({at.x, at.y, -10});
        s.engine->Step(1 / 60.f);
        const std::string file = Shot("board_joint.png");
        ASSERT_TRUE(s.engine->SaveScreenshot(file));
        // Across the line, just inside its half width (0.065), on both sides of the loop.
        const engine::Vector3 across =
            std::abs(filled[0].x) > 0.1f ? engine::Vector3{0, 1, 0} : engine::Vector3{1, 0, 0};
        for (const float sign : {1.0f, -1.0f}) {
            EXPECT_TRUE(CloseTo(s.PixelAt(file, at + across * (0.058f * sign)), line))
                << "corner at " << at.x << "," << at.y << " side " << sign;
        }
    }
    EXPECT_GT(joints, 3) << "the level's loop has straight runs";
}
