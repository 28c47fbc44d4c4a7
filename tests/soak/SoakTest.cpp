// The soak: thousands of headless frames of seeded random clicks, taps, drags, keys and screen
// calls through the game's real scene assembly and input path, on the desktop and the handheld
// layout. It passes when nothing crashed (and, under the sanitizers, nothing was reported or leaked)
// and the heap stayed flat after warm-up. Frames: CORVEL_SOAK_FRAMES, else the build's default
// (10,000 in sanitizer builds, a few thousand otherwise); CORVEL_SOAK_SEED, another seed. Two seeds
// a layout: four runs that go to different places, side by side on the machine's cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "MemoryFigure.h"
#include "SoakDriver.h"
#include "app/GameScene.h"
#include "app/LanguageStart.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "ui/zoMenuController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr size_t kMiB = 1024 * 1024;

int SoakFrames() {
    if (const char* value = std::getenv("CORVEL_SOAK_FRAMES")) {
        const int frames = std::atoi(value);
        if (frames > 0) {
            return frames;
        }
    }
    return CORVEL_SOAK_DEFAULT_FRAMES;
}

// CORVEL_SOAK_SEED plays another seed (to explore; a finding's seed and frame count replay it).
int SoakSeed(int usual) {
    const char* value = std::getenv("CORVEL_SOAK_SEED");
    return value != nullptr && *value != '\0' ? std::atoi(value) : usual;
}

struct SoakCase {
    const char* name;
    bool handheld;
    int width, height;
    int seed;
};

// How the test runner names a case.
void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << c.name << " layout at " << c.width << "x" << c.height << ", seed " << c.seed;
}

class Soak : public ::testing::TestWithParam<SoakCase> {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-soak-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _data = pattern;
        engine::DataFolder::SetOverride(_data);
        engine::SettingsStore::ResetForTests();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }

  private:
    std::filesystem::path _data;
};

bool Contains(const std::vector<zoMenuType>& list, zoMenuType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}
bool Contains(const std::vector<zoPopupType>& list, zoPopupType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

} // namespace

TEST_P(Soak, RandomPlayNeitherCrashesNorGrowsTheHeap) {
    const SoakCase& c = GetParam();
    const int frames = SoakFrames();
    const int seed = SoakSeed(c.seed);
    // The game's own draws (palettes, random puzzles) repeat with the seed too.
    engine::Random::InitState(seed);
    // Sanitizer builds draw a smaller target: the software rasterizer's pixel loops would otherwise
    // take most of the run, and every layout and drawing path is still taken.
    const int width = c.width / CORVEL_SOAK_PIXEL_DIVISOR;
    const int height = c.height / CORVEL_SOAK_PIXEL_DIVISOR;
    auto engine =
        engine::Engine::Create({.headless = true, .width = width, .height = height, .audioDevice = false});
    ASSERT_NE(engine, nullptr);
    app::GameSceneOptions options;
    options.handheld = c.handheld;
    auto game = app::GameScene::Build(engine->scene(), options);
    app::StartLanguage({});
    engine::ScriptedInput script;
    engine->SetScriptedInput(&script);
    soak::SoakDriver driver(*game, script, seed, c.handheld);

    // Heap samples every tenth of the run; the first quarter is the warm-up (fonts, texts, levels
    // and palettes loaded on first use).
    std::vector<soak::MemoryFigure> samples;
    const int sampleEvery = std::max(frames / 10, 1);
    int quits = 0;
    for (int i = 1; i <= frames; ++i) {
        driver.BeforeFrame(engine::Time::frameCount() + 1);
        engine->Step(kFrame);
        if (engine::Application::quitRequested()) {
            // Back on the main menu quits; the player starts the game again.
            ++quits;
            engine::Application::ResetQuit();
        }
        if (i % sampleEvery == 0) {
            samples.push_back(soak::MemoryFigure::Now());
        }
    }
    ASSERT_GE(samples.size(), 4u);

    const size_t warm = samples[samples.size() / 4 - 1].heapBytes;
    size_t peak = warm;
    for (size_t s = samples.size() / 4; s < samples.size(); ++s) {
        peak = std::max(peak, samples[s].heapBytes);
    }
    const size_t growth = peak > warm ? peak - warm : 0;
    const size_t allowed = std::max<size_t>(32 * kMiB, warm / 4);
    std::cout << "[soak " << c.name << "] " << frames << " frames at " << width << "x" << height << ", seed "
              << seed << ", quits " << quits << "\n"
              << "[soak " << c.name
              << "] memory after warm-up: " << samples[samples.size() / 4 - 1].Describe()
              << "; at the end: " << samples.back().Describe() << "; heap growth after warm-up "
              << growth / 1024 << " KiB (allowed " << allowed / kMiB << " MiB)\n"
              << "[soak " << c.name << "] actions: " << driver.DescribeCounts() << std::endl;
    std::cout << "[soak " << c.name << "] heap MiB at each tenth:";
    for (const soak::MemoryFigure& s : samples) {
        std::cout << " " << s.heapBytes / (kMiB / 10) / 10.0;
    }
    std::cout << std::endl;
    ::testing::Test::RecordProperty("heap_growth_kib", static_cast<int>(growth / 1024));
    EXPECT_LE(growth, allowed) << "the heap kept growing after warm-up";

    // A run of the usual length must have gone deep, or it tested little.
    if (frames >= 3000) {
        const zoMenuController& menus = *game->menus;
        EXPECT_TRUE(Contains(menus.ShownMenus, zoMenuType::LEVEL_SELECT));
        EXPECT_TRUE(Contains(menus.ShownMenus, zoMenuType::GAMEPLAY_MENU));
        EXPECT_TRUE(Contains(menus.ShownPopups, zoPopupType::PUZZLE_COMPLETE_POPUP));
    }

    engine->SetScriptedInput(nullptr);
    game.reset();
    engine.reset();
}

INSTANTIATE_TEST_SUITE_P(Layouts, Soak,
                         ::testing::Values(SoakCase{"desktop", false, 1280, 720, 1501},
                                           SoakCase{"handheld", true, 540, 960, 2702},
                                           SoakCase{"desktop_b", false, 1280, 720, 3917},
                                           SoakCase{"handheld_b", true, 540, 960, 4423}),
                         [](const ::testing::TestParamInfo<SoakCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });
