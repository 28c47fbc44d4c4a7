// The game's scene assembly on a headless engine with a fresh data folder and stepped frames, at the
// main menu: the screens as the player meets them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "framework/zoPrefs.h"
#include "game/GameplayManager.h"
#include "game/zoGameStateManager.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace uitest {

// Gives a test a running game: SetUp makes a temporary data folder, clears the settings, input and
// quit state shared by the whole process, creates a headless engine and builds the game on its
// scene. Time moves when a test steps it, so a test acts through Menus or Messenger, steps the
// frames the change needs and then reads the result. The game is built on the engine's scene,
// which is why TearDown releases the game first.
class MenuSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-ui-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, so the folder's name can
        // be taken from the pattern only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _data = pattern;
        engine::DataFolder::SetOverride(_data);
        engine::SettingsStore::ResetForTests();
        engine::Input::Reset();
        engine::Application::ResetQuit();
        // Asked for here and not in a constructor, so the override of a derived fixture is the one
        // that answers.
        const auto [width, height] = ScreenSize();
        engine = engine::Engine::Create(
            {.headless = true, .width = width, .height = height, .audioDevice = false});
        ASSERT_NE(engine, nullptr);
        game = app::GameScene::Build(engine->scene(), {});
        Step();
    }
    void TearDown() override {
        game.reset();
        engine.reset();
        engine::Application::ResetQuit();
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }

    // The window's size in pixels.
    virtual std::pair<int, int> ScreenSize() const { return {1280, 720}; }
    void Step() { engine->Step(kFrame); }
    void StepSeconds(float seconds) {
        // Rounds to the nearest whole frame: 0.6 s gives 36 steps and 1.1 s gives 66.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Step();
        }
    }
    zoMenuController& Menus() const { return *game->menus; }
    zoMenuMessenger& Messenger() const { return *game->messenger; }
    zoMenuType Current() const { return game->menus->CurrentMenu; }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;

  private:
    std::filesystem::path _data;
};

} // namespace uitest
