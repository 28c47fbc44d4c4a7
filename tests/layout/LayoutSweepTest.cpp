// The layout check over every registered screen: each one opened the way the player meets it, in
// each language and window size, then read back as laid out. A failure names the screen, the
// language, the size and the boxes involved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/LanguageStart.h"
#include "app/ScreenRegistry.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/FontManager.h"
#include "framework/Locale.h"
#include "framework/zoLocalisationManager.h"
#include "layout/LayoutCheck.h"
#include "support/TempFolders.h"
#include "ui/zoMenuController.h"
#include "ui/zoPopupItem.h"

namespace {

struct WindowSize {
    int width, height;
    bool handheld;
};

constexpr WindowSize kDesktop{1280, 720, false};
constexpr WindowSize kLargeDesktop{1920, 1080, false};
constexpr WindowSize kHandheld{540, 960, true};

std::string SizeName(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height) +
           (size.handheld ? " handheld" : "");
}

// The faults of one screen in one language at one size.
std::vector<std::string> CheckScreen(const std::string& screen, Locale locale, const WindowSize& size) {
    testsupport::TempDataFolder folder;
    engine::SettingsStore::ResetForTests();
    engine::Input::Reset();
    engine::Application::ResetQuit();
    engine::LogCapture quiet;
    auto engine = engine::Engine::Create(
        {.headless = true, .width = size.width, .height = size.height, .audioDevice = false});
    if (engine == nullptr)
        return {"no engine"};
    app::GameSceneOptions options;
    options.handheld = size.handheld;
    auto game = app::GameScene::Build(engine->scene(), options);
    app::CommandLine run;
    run.lang = LocaleColumnHeading(locale);
    app::StartLanguage(run);
    constexpr float kStep = 1.0f / 60.0f;
    engine->Step(kStep);
    std::string argument;
    const app::ScreenEntry* entry = app::ScreenRegistry::Instance().Find(screen, argument);
    if (entry == nullptr || !entry->open(*game, argument))
        return {"the screen does not open"};
    const int frames = static_cast<int>(std::ceil(entry->settleSeconds / kStep)) + 2;
    // Only the last frame is drawn: drawing lays the canvases out.
    for (int i = 0; i < frames; ++i)
        engine->Step(kStep, i + 1 == frames);
    // A popup covers what lies beneath it: only the top one is read.
    std::vector<engine::GameObject*> roots;
    if (!game->menus->ActivePopups.empty()) {
        roots.push_back(game->menus->ActivePopups.back()->gameObject());
    } else {
        for (int r = 0; r < engine->scene().rootCount(); ++r)
            roots.push_back(engine->scene().root(r));
    }
    std::vector<std::string> faults =
        layoutcheck::CheckLayout(roots, engine->pixelWidth(), engine->pixelHeight());
    game.reset();
    engine.reset();
    engine::Application::ResetQuit();
    engine::SettingsStore::ResetForTests();
    zoLocalisationManager::Instance()->ResetForTests();
    // A thousand scenes open the faces at many sizes: each is closed again, not kept for the next.
    engine::FontManager::Instance().CloseAll();
    return faults;
}

void Sweep(const std::vector<Locale>& locales, const std::vector<WindowSize>& sizes) {
    const std::vector<std::string> screens = app::ScreenRegistry::Instance().ExampleNames();
    int failures = 0;
    for (const WindowSize& size : sizes) {
        for (const std::string& screen : screens) {
            for (Locale locale : locales) {
                for (const std::string& fault : CheckScreen(screen, locale, size)) {
                    ADD_FAILURE() << screen << ", " << LocaleColumnHeading(locale) << ", " << SizeName(size)
                                  << ": " << fault;
                    ++failures;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

std::vector<Locale> AllLanguages() {
    std::vector<Locale> all;
    for (int i = 0; i < kNumLocales; ++i)
        all.push_back(static_cast<Locale>(i));
    return all;
}

} // namespace

// The languages whose texts run longest or break differently, at the two layouts' usual sizes.
TEST(LayoutSweep, EveryScreenFitsInTheLongestAndTheEastAsianLanguages) {
    Sweep({Locale::EN, Locale::DE, Locale::RU, Locale::JA, Locale::KO}, {kDesktop, kHandheld});
}

// Every language at every size.
TEST(LayoutSweep, EveryScreenFitsInEveryLanguageAtEverySize) {
    Sweep(AllLanguages(), {kDesktop, kLargeDesktop, kHandheld});
}
