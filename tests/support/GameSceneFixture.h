// The game's real scene assembly on a headless engine, with a fresh data folder and stepped frames
// fed by ScriptedInput: what the player's game runs, driven by scripted input. Needs corvel_app.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "framework/zoSoundManager.h"
#include "game/GameplayManager.h"
#include "puzzle/rules/GameGrid.h"
#include "support/TempFolders.h"

namespace testsupport {

class GameSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        _data = std::make_unique<TempDataFolder>("board-input");
        ASSERT_FALSE(_data->Path().empty());
        engine::Input::Reset();
        engine =
            engine::Engine::Create({.headless = true, .width = 1280, .height = 720, .audioDevice = false});
        ASSERT_NE(engine, nullptr);
        game = app::GameScene::Build(engine->scene(), {});
        engine->SetScriptedInput(&script);
        Step();
        zoSoundManager::ClearRecordedRequests();
    }
    void TearDown() override {
        game.reset();
        engine.reset();
        _data.reset();
    }

    void Step() { engine->Step(kFrame); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }
    int Next() const { return engine::Time::frameCount() + 1; }
    GameGrid* Grid() const { return game->gameplay->GetGameGrid(); }
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        return engine::Camera::main()->WorldToScreenPoint(world).xy();
    }
    bool DataFileExists(const std::string& name) const {
        return std::filesystem::exists(_data->Path() / name);
    }

    // Press and release of one mouse button (0 left, 1 right) on a world point, and the frame after.
    void Click(engine::Vector3 world, int button = 0) {
        script.Click(Next(), ScreenOf(world), button);
        Steps(3);
    }
    // One button down on the first world point, one held frame, a frame on each further point, release.
    void MouseDrag(const std::vector<engine::Vector3>& points, int button = 0) {
        script.MoveMouse(Next(), ScreenOf(points.front()));
        script.PressMouse(Next(), button);
        Steps(2);
        for (size_t i = 1; i < points.size(); ++i) {
            script.MoveMouse(Next(), ScreenOf(points[i]));
            Step();
        }
        script.ReleaseMouse(Next(), button);
        Step();
    }
    // A finger put down on a world point in the next frame (it then rests there until lifted, or
    // moves by `screenOffset` pixels), and lifted.
    void TouchDown(int fingerId, engine::Vector3 world) {
        script.Touch(Next(), fingerId, engine::TouchPhase::Began, ScreenOf(world));
        Step();
    }
    void TouchMove(int fingerId, engine::Vector3 world, engine::Vector2 screenOffset) {
        script.Touch(Next(), fingerId, engine::TouchPhase::Moved, ScreenOf(world) + screenOffset);
        Step();
    }
    void TouchUp(int fingerId, engine::Vector3 world) {
        script.Touch(Next(), fingerId, engine::TouchPhase::Ended, ScreenOf(world));
        Step();
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;
    engine::ScriptedInput script;

  private:
    std::unique_ptr<TempDataFolder> _data;
};

} // namespace testsupport
