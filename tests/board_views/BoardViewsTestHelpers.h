// Fixtures of the board-view tests: boards from rows of text and a scene holding the board's
// managers and templates, stepped frame by frame without a window.
#pragma once

#include "board/BoardSceneBuilder.h"
#include "board/ColorManager.h"
#include "board/GridCreator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "puzzle/GameGrid.h"
#include "puzzle/GameGridData.h"
#include "puzzle/GridCommandController.h"
#include "puzzle/zoGlobal.h"
#include "game/ScreenInterfaces.h"

#include <cmath>
#include <string>
#include <vector>

namespace board_test {

// Rows of tiles: a digit is a shown number, '.' a tile without one.
inline GameGridData MakeData(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    GameGridData data(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            GameGridDataCell& cell = data.Cells[static_cast<size_t>(y * width + x)];
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            cell.NumberIsVisible = c >= '0' && c <= '4';
            cell.TargetValue = cell.NumberIsVisible ? c - '0' : 0;
        }
    }
    return data;
}

// Rows marking tiles with '#': every side between a marked and an unmarked tile (or the board's
// edge) is set, so the loops run around the marked regions.
inline void ForEachLoopSide(const GameGrid& grid, const std::vector<std::string>& mask, auto&& apply) {
    const int w = grid.GetWidth();
    auto marked = [&](int x, int y) {
        return x >= 0 && y >= 0 && y < static_cast<int>(mask.size()) && x < w &&
               mask[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
    };
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < w; ++x) {
            Tile& tile = *grid.GetTiles()[static_cast<size_t>(y * w + x)];
            const bool in = marked(x, y);
            if (in != marked(x, y - 1)) apply(*tile.Sides[zoGlobal::Up]);
            if (in != marked(x, y + 1)) apply(*tile.Sides[zoGlobal::Down]);
            if (in != marked(x - 1, y)) apply(*tile.Sides[zoGlobal::Left]);
            if (in != marked(x + 1, y)) apply(*tile.Sides[zoGlobal::Right]);
        }
    }
}

inline void DrawLoops(GameGrid& grid, const std::vector<std::string>& mask) {
    ForEachLoopSide(grid, mask, [](Side& side) { side.IsFilled = true; });
}

// Level data whose solution runs around the marked regions.
inline GameGridData WithSolution(GameGridData data, const std::vector<std::string>& mask) {
    GameGrid probe;
    probe.InitGrid(data);
    ForEachLoopSide(probe, mask, [](Side& side) { side.ShouldBeFilled = true; });
    for (size_t i = 0; i < data.Cells.size(); ++i) {
        for (int s = 0; s < 4; ++s) {
            data.Cells[i].SideShouldBeFilled[static_cast<size_t>(s)] =
                probe.GetTiles()[i]->Sides[static_cast<size_t>(s)]->ShouldBeFilled;
        }
    }
    return data;
}

// The menus as the board sees them: on the gameplay menu with no popup unless a test says otherwise.
struct FakeMenuState : IMenuState {
    bool OnGameplayMenu = true;
    bool PopupOpen = false;
    bool IsOnGameplayMenu() const override { return OnGameplayMenu; }
    bool HasActivePopups() const override { return PopupOpen; }
};

// The board's managers in a scene, with the undo history and the menus on the gameplay menu.
struct BoardSetup {
    engine::Camera* camera = nullptr;
    GridCommandController* history = nullptr;
    FakeMenuState menus;
    BoardScene board;

    BoardSetup(engine::Scene& scene, int palette) {
        engine::GameObject* cameraObject = scene.CreateObject("MainCamera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* managers = scene.CreateObject("Managers");
        history = managers->AddComponent<GridCommandController>();
        IMenuState::Register(&menus);
        board = BoardSceneBuilder::Create(scene, camera);
        board.Colors->SetColorPalette(palette, 0);
    }
};

struct OwnScene {
    OwnScene() { engine::Time::Reset(); }
    engine::Scene scene;
};

// A scene of its own (constructed before the board is set up in it), stepped without a window.
class BoardSceneFixture : public OwnScene, public BoardSetup {
public:
    explicit BoardSceneFixture(int palette = 7) : OwnScene(), BoardSetup(scene, palette) {}

    GameGrid& Build(const GameGridData& data) { return *board.Creator->InitLevel(data); }
    void Step(float dt = 1.0f / 60.0f) { scene.Step(dt); }
    void StepFor(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Step(dt);
        }
    }
    engine::Color Palette(ColorManager::ColorType type) const { return board.Colors->GetColor(type); }
};

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.01f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

} // namespace board_test
