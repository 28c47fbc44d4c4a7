// Every text a player reads stands out from what is behind it: at least 4.5 to 1, 3 to 1 from 24
// pixels up, disabled and locked controls excepted. Each screen of `--screen` is opened in the
// game's real scene, as the game opens it, left to settle, and one frame is drawn while every text's
// glyphs are compared with the pixels behind them. The normal run takes a sample of screens in both
// layouts and several languages; the sweep (label slow) takes every screen in four languages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/LanguageStart.h"
#include "app/ScreenRegistry.h"
#include "board/ColorManager.h"
#include "board/ColorPatternInstance.h"
#include "engine/base/Contrast.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/TextSightings.h"
#include "support/TempFolders.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Look {
    std::string screen;
    std::string lang;
    bool handheld;
};

std::string Describe(const Look& look) {
    return look.screen + " [" + look.lang + ", " + (look.handheld ? "handheld" : "desktop") + "]";
}

std::string Hex(engine::Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return out;
}

struct Measured {
    // The texts the frame drew (disabled ones included).
    int texts = 0;
    // One line for each text that reads too faintly.
    std::vector<std::string> faint;
};

// The game's scene at one screen, opened as `corvel --headless --screen NAME --lang LANG` opens it
// and left to settle.
class OpenScreen {
  public:
    explicit OpenScreen(const Look& look) : _data("contrast") {
        engine::Input::Reset();
        engine::Application::ResetQuit();
        engine::Random::InitState(20270102);
        engine = engine::Engine::Create({.headless = true,
                                         .width = look.handheld ? 540 : 1280,
                                         .height = look.handheld ? 960 : 720,
                                         .audioDevice = false});
        if (!engine) {
            ADD_FAILURE() << "no headless engine";
            return;
        }
        app::GameSceneOptions options;
        options.handheld = look.handheld;
        game = app::GameScene::Build(engine->scene(), options);
        app::CommandLine run;
        run.lang = look.lang;
        app::StartLanguage(run);
        engine->Step(kStep);
        game->LoadDeferred();
        std::string argument;
        const app::ScreenEntry* entry = app::ScreenRegistry::Instance().Find(look.screen, argument);
        if (entry == nullptr || !entry->open(*game, argument)) {
            ADD_FAILURE() << "the screen " << look.screen << " does not open";
            return;
        }
        const int settle = static_cast<int>(std::ceil(entry->settleSeconds / kStep)) + 2;
        for (int i = 0; i < settle; ++i) {
            engine->Step(kStep);
        }
        opened = true;
    }
    ~OpenScreen() {
        game.reset();
        engine.reset();
    }
    OpenScreen(const OpenScreen&) = delete;
    OpenScreen& operator=(const OpenScreen&) = delete;

    // Draws one more frame and measures every text on it.
    Measured Measure() {
        Measured result;
        engine::TextSightings sightings;
        engine->Step(kStep);
        for (const engine::TextSighting& seen : sightings.seen()) {
            ++result.texts;
            const double needed = engine::RequiredTextContrast(seen.pixelSize);
            if (seen.disabled || seen.contrast >= needed) {
                continue;
            }
            char line[160];
            std::snprintf(line, sizeof line,
                          "%.2f:1 (needs %.1f), %s at %.0f%% over %s, %.0f px, at %d,%d: ", seen.contrast,
                          needed, Hex(seen.color).c_str(), seen.color.a * 100, Hex(seen.background).c_str(),
                          seen.pixelSize, seen.x, seen.y);
            result.faint.push_back(line + ("\"" + seen.shown + "\" " + seen.path));
        }
        return result;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;
    bool opened = false;

  private:
    testsupport::TempDataFolder _data;
};

void ExpectNoneFaint(const Measured& measured) {
    // A frame whose texts went unseen would pass for the wrong reason.
    EXPECT_GT(measured.texts, 0);
    std::string lines;
    for (const std::string& line : measured.faint) {
        lines += "\n  " + line;
    }
    EXPECT_TRUE(measured.faint.empty()) << measured.faint.size() << " faint texts:" << lines;
}

void ExpectLegible(const std::vector<Look>& looks) {
    for (const Look& look : looks) {
        SCOPED_TRACE(Describe(look));
        OpenScreen screen(look);
        if (screen.opened) {
            ExpectNoneFaint(screen.Measure());
        }
    }
}

// The screens players meet most and those whose colours change as they animate (the counters of the
// solved popup fade once added), each in a layout and a language that stretch it.
TEST(ScreenContrast, SampleOfScreensReadsInBothLayouts) {
    ExpectLegible({
        {"complete", "en", false},
        {"complete", "ja", true},
        {"main", "de", false},
        {"levels:normal_5_2", "ru", true},
        {"settings", "en", true},
        {"unlock_world:normal_4_1", "de", false},
    });
}

// A screen shows one palette at a time: the menus drift through theirs, each world has its own and
// the generated puzzles draw theirs at random. A board, the solved popup and a level selection take
// every one.
TEST(ScreenContrast, BoardSolvedPopupAndLevelSelectionReadOnEveryPalette) {
    for (const Look& look : {Look{"gameplay:Data/Levels/tutorial/1", "en", false},
                             Look{"complete", "en", false}, Look{"levels:tutorial", "en", true}}) {
        SCOPED_TRACE(Describe(look));
        OpenScreen screen(look);
        ASSERT_TRUE(screen.opened);
        for (int palette = 0; palette < ColorPatternInstance::NumPalettes; ++palette) {
            SCOPED_TRACE("palette " + std::to_string(palette));
            ColorManager::Instance()->SetColorPalette(palette, 0);
            screen.engine->Step(kStep);
            ExpectNoneFaint(screen.Measure());
        }
    }
}

TEST(ScreenContrastSweep, EveryScreenReadsInFourLanguagesAndBothLayouts) {
    std::vector<Look> looks;
    for (const std::string& screen : app::ScreenRegistry::Instance().ExampleNames()) {
        for (const char* lang : {"en", "de", "ru", "ja"}) {
            for (const bool handheld : {false, true}) {
                looks.push_back({screen, lang, handheld});
            }
        }
    }
    ExpectLegible(looks);
}

} // namespace
