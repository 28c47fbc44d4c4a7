// The house advert in the game's real scene (Google Play edition): while it is up, taps do not reach
// the board beneath it; its store button opens the Google Play page of the scene settings through
// the link opener.
#include "app/GameScene.h"
#include "app/SceneSettings.h"
#include "board/CameraController.h"
#include "board/TouchController.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameplayManager.h"
#include "puzzle/rules/GameGrid.h"
#include "services/HouseAdvertService.h"
#include "services/zoAdvertManager.h"
#include "ui/UI_HouseAdvert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs each test against a freshly built game scene in a headless 1280x720 engine with no sound.
// Input comes from script, and a link the game opens lands in the vector opened instead of a
// browser.
class HouseAdvertSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters in place, so it needs a
        // writable string, and _data can be taken from pattern only afterwards.
        std::string pattern = (fs::temp_directory_path() / "corvel-house-advert-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _data = pattern;
        engine::DataFolder::SetOverride(_data);
        engine::SettingsStore::ResetForTests();
        // Set ahead of the build so that the scene is put together with the Google Play identifier
        // already in force.
        engine::Application::SetIdentifier("com.corvel.googleplay");
        // The lambda holds this, so TearDown clears the opener before the fixture goes away.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Input::Reset();
        engine =
            engine::Engine::Create({.headless = true, .width = 1280, .height = 720, .audioDevice = false});
        ASSERT_NE(engine, nullptr);
        game = app::GameScene::Build(engine->scene(), {});
        // The engine is given the address of script, which is declared after it and so would be
        // destroyed first. TearDown therefore drops the engine while script still exists.
        engine->SetScriptedInput(&script);
        Step();
    }
    // Undoes SetUp in reverse: the game lives in the engine's scene and goes first. It also runs
    // after a fatal failure in SetUp, when either pointer may still be empty. The error_code form
    // of remove_all keeps a failed delete from throwing.
    void TearDown() override {
        game.reset();
        engine.reset();
        engine::Application::SetUrlOpener(nullptr);
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        fs::remove_all(_data, ec);
    }

    void Step() { engine->Step(kFrame); }
    void StepSeconds(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient of 2.9999 still gives 3 steps;
        // 1.1 seconds gives 66.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Step();
        }
    }
    // Scripted events are filed under a frame number. The current frame has already run, so the
    // earliest useful one is the next.
    int Next() const { return engine::Time::frameCount() + 1; }
    void ClickAt(engine::Vector2 screen) {
        script.Click(Next(), screen);
        StepSeconds(3 * kFrame);
    }
    void ClickBoard(engine::Vector3 world) {
        // Projected through the camera at the moment of the click, so the point stays right after
        // a pan or zoom.
        ClickAt(engine::Camera::main()->WorldToScreenPoint(world).xy());
    }
    void ClickWidget(const engine::Component* widget) {
        const auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->rect();
        // The centre goes from the widget's own space to canvas units, and the scale factor then
        // turns those into screen pixels.
        const engine::Vector2 centre = rect->canvasMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2});
        ClickAt(centre * rect->canvas()->scaleFactor());
    }
    // A cast to a reference throws if the service is of another type, so a wrong setup fails here.
    HouseAdvert& Advert() { return dynamic_cast<HouseAdvertService&>(game->adverts->Service()).Advert(); }
    // Permanently filled sides are passed over as well, since IsFilled must be able to change
    // under a click. The grid keeps ownership; the result is null when no side is open.
    Side* AnOpenSide() const {
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            if (!side->IsFilled && !side->IsPermanentlyFilled) {
                return side.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;
    engine::ScriptedInput script;
    std::vector<std::string> opened;

  private:
    fs::path _data;
};

} // namespace

TEST_F(HouseAdvertSceneTest, TapsStopAtTheAdvertAndItsButtonOpensTheStorePage) {
    ASSERT_TRUE(game->PlayLevel("dev", 0));
    StepSeconds(1.1f);
    Side* side = AnOpenSide();
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(game->adverts->IsInitialised());

    const auto* page = engine->scene().FindFirstActive<UI_HouseAdvert>();
    ASSERT_NE(page, nullptr);
    game->adverts->ShowRewardVideo();
    ASSERT_TRUE(Advert().IsShowing());
    // The page covers the board at once, before the next frame's input is dispatched.
    EXPECT_TRUE(page->Page()->activeSelf());
    EXPECT_TRUE(game->touch->TouchesAreDisabled());
    // The same click fills this side at the end of the test, which shows that it stays empty here
    // because of the advert and not because the click missed.
    ClickBoard(side->GetPosition());
    EXPECT_FALSE(side->IsFilled) << "the tap went through the advert";

    // Once the first moment is over: the store page of the scene settings, and the advert plays on.
    StepSeconds(HouseAdvert::SkipDelay);
    ASSERT_TRUE(page->StoreButton()->gameObject()->activeInHierarchy());
    ClickWidget(page->StoreButton());
    // Comparing the whole vector also catches a second opening from the same click.
    EXPECT_EQ(opened, std::vector<std::string>{game->settings.QuillhavenGooglePlayURL});
    EXPECT_TRUE(Advert().IsShowing());
    // Following the link must not lift the block on the board, so the tap is tried again.
    ClickBoard(side->GetPosition());
    EXPECT_FALSE(side->IsFilled);

    // Skipped, the board takes taps again.
    ClickWidget(page->SkipButton());
    EXPECT_FALSE(Advert().IsShowing());
    Step();
    ClickBoard(side->GetPosition());
    EXPECT_TRUE(side->IsFilled);
}

TEST_F(HouseAdvertSceneTest, UnderTheAdvertTheWheelCameraKeysAndUndoLeaveTheBoardAlone) {
    ASSERT_TRUE(game->PlayLevel("dev", 0));
    StepSeconds(1.1f);
    Side* side = AnOpenSide();
    ASSERT_NE(side, nullptr);
    // Undo needs a move to take back, so one side is filled before the advert comes up.
    ClickBoard(side->GetPosition());
    ASSERT_TRUE(side->IsFilled);
    const engine::Vector3 pan = game->cameraController->GetPanOffset();
    const float size = engine::Camera::main()->orthographicSize;

    game->adverts->ShowRewardVideo();
    ASSERT_TRUE(Advert().IsShowing());
    // The pointer rests in the middle of the window, so the wheel turns over the board.
    script.MoveMouse(Next(), {640, 360});
    script.ScrollWheel(Next(), {0, 1});
    StepSeconds(2 * kFrame);
    // No frame runs between these calls, so Next() is the same n in all of them: Ctrl and Z go
    // down at n and up at n+1, and the arrow is held from n+2 to n+10. The 12 frames stepped below
    // end at n+11, after the last release.
    script.PressKey(Next(), engine::KeyCode::LeftControl);
    script.PressKey(Next(), engine::KeyCode::Z);
    script.ReleaseKey(Next() + 1, engine::KeyCode::Z);
    script.ReleaseKey(Next() + 1, engine::KeyCode::LeftControl);
    script.PressKey(Next() + 2, engine::KeyCode::LeftArrow);
    script.ReleaseKey(Next() + 10, engine::KeyCode::LeftArrow);
    StepSeconds(12 * kFrame);
    EXPECT_TRUE(side->IsFilled) << "Ctrl+Z went through the advert";
    // Exact comparison of floats is meant here: a camera left alone keeps the very same values.
    EXPECT_EQ(engine::Camera::main()->orthographicSize, size) << "the wheel zoomed under the advert";
    EXPECT_EQ(game->cameraController->GetPanOffset(), pan) << "an arrow key panned under the advert";
}
