// The game's real scene assembly on a headless engine, with a fresh data folder and stepped frames
// fed by ScriptedInput: what the player's game runs, driven by scripted input. Needs corvel_app.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "framework/zoSoundManager.h"
#include "game/GameplayManager.h"
#include "puzzle/GameGrid.h"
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

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;
    engine::ScriptedInput script;

  private:
    std::unique_ptr<TempDataFolder> _data;
};

} // namespace testsupport
