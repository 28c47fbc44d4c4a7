// Fixtures of the board-view tests: a scene holding the board's managers and templates, stepped
// frame by frame without a window (boards come from the shared rows-of-text notation).
#pragma once

#include "board/BoardSceneBuilder.h"
#include "board/ColorManager.h"
#include "board/GridCreator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ScreenInterfaces.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/zoGlobal.h"
#include "support/LevelBuilders.h"

#include <cmath>
#include <string>
#include <vector>

namespace board_test {

using namespace testsupport;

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
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace board_test
