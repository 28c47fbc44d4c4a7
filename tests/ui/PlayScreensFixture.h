// The game's real scene, headless, for the play flow's screens: the button bars, the gameplay menu,
// the puzzle-complete popup and the unlock popups. Clicks go through the engine's input path at the
// centre of a control, as a mouse would; puzzles are solved by the loop trail.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/LanguageStart.h"
#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"
#include "engine/base/TextResolver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/zoGameStateManager.h"
#include "puzzle/rules/GameGrid.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace playtest {

class PlayScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit PlayScene(bool handheld = false) : _handheld(handheld) { sceneOptions.handheld = handheld; }

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-play-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _data = pattern;
        engine::DataFolder::SetOverride(_data);
        engine::SettingsStore::ResetForTests();
        engine::Input::Reset();
        engine::Application::ResetQuit();
        engine = engine::Engine::Create({.headless = true,
                                         .width = _handheld ? 720 : 1280,
                                         .height = _handheld ? 1280 : 720,
                                         .audioDevice = false});
        ASSERT_NE(engine, nullptr);
        engine->SetScriptedInput(&script);
        // The shipped texts in English, as a player would read them.
        app::CommandLine options;
        options.lang = "en";
        app::StartLanguage(options);
        game = app::GameScene::Build(engine->scene(), sceneOptions);
        Step();
        zoSoundManager::ClearRecordedRequests();
    }
    void TearDown() override {
        game.reset();
        engine.reset();
        engine::SetTextResolver({});
        engine::Input::Reset();
        engine::Application::ResetQuit();
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }

    void Step() { engine->Step(kFrame); }
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Step();
        }
    }

    // The centre of a control in window pixels (y up).
    static engine::Vector2 CentreOf(const engine::RectTransform& rect) {
        const engine::Rect r = rect.rect();
        const engine::Vector2 centre = rect.canvasMatrix().Apply(r.center());
        const engine::Canvas* canvas = rect.canvas();
        const float scale =
            canvas != nullptr ? const_cast<engine::Canvas*>(canvas)->rootCanvas()->scaleFactor() : 1;
        return centre * scale;
    }
    // A left click (on the handheld a tap) at the control's centre: down in the next frame, up in
    // the one after.
    void Click(const engine::Component* control) {
        ASSERT_NE(control, nullptr);
        const auto* rect = control->gameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const int frame = engine::Time::frameCount() + 1;
        if (_handheld) {
            // One finger, as on a phone.
            script.Touch(frame, 0, engine::TouchPhase::Began, CentreOf(*rect));
            script.Touch(frame + 1, 0, engine::TouchPhase::Ended, CentreOf(*rect));
        } else {
            script.Click(frame, CentreOf(*rect));
        }
        Step();
        Step();
    }

    // Opens a world level as the level menu would, and lets the gameplay menu slide in.
    void Play(const std::string& world, int index) {
        game->gameData->UnlockWorld(world);
        ASSERT_TRUE(game->PlayLevel(world, index));
        StepSeconds(0.6f);
    }
    // The loop trail draws the solution; the popup opens as after any solve.
    void SolveByTrail() { game->gameplay->AutoSolvePuzzleForVideo(0.1f); }

    int DrawnSides() const {
        int drawn = 0;
        if (const GameGrid* grid = game->gameplay->GetGameGrid()) {
            for (const auto& side : grid->GetSides()) {
                drawn += side->IsFilled ? 1 : 0;
            }
        }
        return drawn;
    }
    int HintedSides() const {
        int hinted = 0;
        if (const GameGrid* grid = game->gameplay->GetGameGrid()) {
            for (const auto& side : grid->GetSides()) {
                hinted += side->IsHinted ? 1 : 0;
            }
        }
        return hinted;
    }
    static int Played(Sounds sound) {
        int n = 0;
        for (const auto& request : zoSoundManager::RecordedRequests()) {
            n += request.sound == sound ? 1 : 0;
        }
        return n;
    }

    zoMenuController& Menus() const { return *game->menus; }
    zoMenuMessenger& Messenger() const { return *game->messenger; }
    zoMenuType Current() const { return game->menus->CurrentMenu; }
    UserGameData& Progress() const { return game->gameData->GetUserGameData(); }

    // What the scene is built with; a derived constructor may choose the edition and its player.
    app::GameSceneOptions sceneOptions;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;
    engine::ScriptedInput script;

  private:
    bool _handheld;
    std::filesystem::path _data;
};

} // namespace playtest
