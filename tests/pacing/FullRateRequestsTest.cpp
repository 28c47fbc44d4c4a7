// The frame loop draws at the idle rate unless something asks for full rate (or a sequence runs).
// On the real scene: menu and popup slides, the palette cross-fade of the level selection, the
// camera slide of a level opening, a side drawn without input (undo, hint, the loop trail solving), and the
// loop trail ask for full rate in every frame they move; the main menu and a puzzle at rest ask for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "board/ReducedMotion.h"
#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameRate.h"
#include "framework/sound/zoSoundManagerComponent.h"
#include "game/GameplayManager.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FullRateRequestsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-pacing-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _data = pattern;
        engine::DataFolder::SetOverride(_data);
        engine::SettingsStore::ResetForTests();
        engine::Input::Reset();
        engine =
            engine::Engine::Create({.headless = true, .width = 640, .height = 360, .audioDevice = false});
        ASSERT_NE(engine, nullptr);
        game = app::GameScene::Build(engine->scene(), {});
        // The music changes track every 12 to 18 s with a one-second cross-fade run as a sequence,
        // which the loop counts as animation; without tracks it stays out of these counts.
        game->sound->MusicClips.clear();
        Settle();
    }
    void TearDown() override {
        ReducedMotion::Set(false);
        game.reset();
        engine.reset();
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }

    // One frame; whether the frame loop would run the next one at full rate, as Engine::Run asks.
    bool StepAnimating() {
        engine->Step(kFrame);
        const bool requested = engine::FrameRate::TakeRequest();
        return requested || engine->scene().sequences().runningCount() > 0;
    }
    // Frames at full rate among the next n.
    int AnimatingFrames(int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            count += StepAnimating() ? 1 : 0;
        }
        return count;
    }
    // Long enough for every slide, fade and ending to have finished.
    void Settle() { AnimatingFrames(240); }
    // Frames drawn over `seconds` at rest, ticking as the real-time loop does when idle (the pacer's
    // wait, sooner when something asked for a frame), each drawn only if the screen changed.
    int DrawnAtRest(double seconds) {
        engine::FramePacer pacer;
        engine->DrawIfChanged();
        int drawn = 0;
        for (double now = 0; now < seconds;) {
            const double wanted = now + engine::FrameRate::TakeNextFrameIn();
            const double next = pacer.NextFrameAt(now, now, false, false, wanted);
            engine->scene().Step(static_cast<float>(next - now));
            now = next;
            drawn += engine->DrawIfChanged() ? 1 : 0;
        }
        return drawn;
    }

    void OpenDevLevel() {
        ASSERT_TRUE(game->PlayLevel("dev", 0));
        Settle();
        ASSERT_NE(game->gameplay->GetGameGrid(), nullptr);
    }
    Side* SideToDraw() const {
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            if (!side->IsPermanentlyFilled && !side->IsFilled && side->ShouldBeFilled) {
                return side.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;

  private:
    std::filesystem::path _data;
};

TEST_F(FullRateRequestsTest, ScreensAtRestLetTheLoopSlowDown) {
    // The main menu: only the background and the menus' palette drift move.
    EXPECT_EQ(AnimatingFrames(120), 0);
    game->messenger->OnPlaySelected();
    Settle();
    EXPECT_EQ(AnimatingFrames(120), 0) << "the worlds";
    game->messenger->OnWorldSelected("tutorial");
    Settle();
    EXPECT_EQ(AnimatingFrames(120), 0) << "a world's levels";
    // A puzzle left on screen.
    OpenDevLevel();
    EXPECT_EQ(AnimatingFrames(120), 0) << "a puzzle";
}

TEST_F(FullRateRequestsTest, EverythingThatMovesAsksForFullRateWhileItMoves) {
    struct Case {
        const char* what;
        bool onLevel;
        std::function<void(app::GameScene&)> start;
        int frames; // how long it visibly moves, in frames at 60 a second
    };
    const Case cases[] = {
        {"menu slide", false, [](app::GameScene& g) { g.messenger->OnPlaySelected(); }, 30},
        {"popup slide", false, [](app::GameScene& g) { g.messenger->OnSettingsSelected(); }, 18},
        {"popup slide out", false,
         [](app::GameScene& g) {
             g.messenger->OnSettingsSelected();
             g.menus->DismissPopup();
         },
         18},
        // The level selection cross-fades to its world's palette in a second.
        {"palette cross-fade", false, [](app::GameScene& g) { g.messenger->OnWorldSelected("tutorial"); },
         60},
        // The camera slides the board in with the gameplay screen.
        {"level opening", false, [](app::GameScene& g) { g.PlayLevel("dev", 0); }, 30},
        {"a side drawn by a command", true,
         [this](app::GameScene& g) {
             g.history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(SideToDraw()));
         },
         8},
        {"a hint", true, [](app::GameScene& g) { g.gameplay->ShowHint(); }, 8},
        {"the loop trail", true, [](app::GameScene& g) { g.gameplay->InitLoopAnimator(); }, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.onLevel && !game->menus->IsOnGameplayMenu()) {
            OpenDevLevel();
        }
        Settle();
        ASSERT_EQ(AnimatingFrames(5), 0) << "already moving before it starts";
        c.start(*game);
        EXPECT_EQ(AnimatingFrames(c.frames), c.frames);
    }
    // The trail circles for as long as the level shows.
    EXPECT_EQ(AnimatingFrames(240), 240);
}

TEST_F(FullRateRequestsTest, AtRestOnlyTheSlowDriftIsDrawnAsItChangesAndWithReducedMotionNothing) {
    // Ten seconds of a menu and of a puzzle at rest: the background and the menus' palette drift
    // change the picture a few colour levels at a time, far less often than every frame.
    const int menu = DrawnAtRest(10);
    EXPECT_GT(menu, 0) << "the menus still drift";
    EXPECT_LT(menu, 200) << "the palette drift steps at most ten times a second, the background as it moves";
    OpenDevLevel();
    const int level = DrawnAtRest(10);
    EXPECT_GT(level, 0);
    EXPECT_LE(level, 60) << "drawn as the drift moves a colour level";

    ReducedMotion::Set(true);
    game->menus->ShowMenu(zoMenuType::MAIN_MENU);
    Settle();
    Settle(); // the palette's last fade
    engine::FrameRate::TakeNextFrameIn();
    EXPECT_EQ(DrawnAtRest(10), 0) << "the main menu";
    EXPECT_GT(engine::FrameRate::TakeNextFrameIn(), 1000) << "nothing asks for a later frame either";
    OpenDevLevel();
    EXPECT_EQ(DrawnAtRest(10), 0) << "a puzzle";
}

} // namespace
