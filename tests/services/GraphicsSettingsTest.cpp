// The desktop graphics record: read from the display, applied to it, stored in and reread from
// "GraphicsSettings.xml", a bad file refused and kept aside; and the screenshot key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/QualitySettings.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "framework/zoFileNotices.h"
#include "services/ScreenshotTaker.h"
#include "services/zoGraphicsSettings.h"
#include "support/GameFlowTestScene.h"

using engine::Resolution;
using testsupport::MakeTempFolder;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// A display that does what it is told and remembers it.
class FakeDisplay : public engine::ScreenBackend {
  public:
    std::vector<Resolution> modes;
    // A 60 Hz start matters: SetResolution below changes only width, height and full screen, so
    // the 60 expected after Apply is this one carried over.
    Resolution current{1280, 720, 60};
    bool full = false;
    // Counts the calls, so a test can tell a size that was left alone from one that was set again
    // to the same values.
    int resolutionChanges = 0;

    std::vector<Resolution> resolutions() const override { return modes; }
    Resolution currentResolution() const override { return current; }
    bool fullScreen() const override { return full; }
    // Does not count as a resolution change. Apply can switch full screen without touching the
    // size, and the test of an index that is not offered relies on telling the two apart.
    void SetFullScreen(bool fullScreen) override { full = fullScreen; }
    void SetResolution(int width, int height, bool fullScreen) override {
        current.width = width;
        current.height = height;
        full = fullScreen;
        ++resolutionChanges;
    }
};

// The data folder, display backend, file notices and quality settings are all global to the
// process. SetUp puts each into a known state, so the tests do not depend on the order they run
// in.
class GraphicsSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DataFolder::SetOverride(MakeTempFolder("gfx"));
        // The screen gets the address of a member of this fixture, so it must be taken back before
        // the fixture is destroyed; TearDown does that first.
        engine::Screen::SetBackend(&display);
        zoFileNotices::ResetForTests();
        // TearDown does not restore the two quality values. Each test starts from 0 and 4 because
        // they are set here, whatever the test before it left behind.
        engine::QualitySettings::SetMasterTextureLimit(0);
        engine::QualitySettings::SetAntiAliasing(4);
    }
    void TearDown() override {
        engine::Screen::SetBackend(nullptr);
        engine::DataFolder::SetOverride({});
        zoFileNotices::ResetForTests();
    }
    FakeDisplay display;
};

} // namespace

// The search goes from strict to loose: size with refresh rate, then size alone, then index 0. The
// result is therefore an index into the list even when the display's mode is not in it.
TEST_F(GraphicsSettingsTest, ResolutionIndexFollowsTheDisplaysModeAndRefreshRate) {
    // The two 1280x720 modes differ only in refresh rate. At 75 Hz neither matches fully and both
    // match by size, so the later one, index 2, is taken.
    const std::vector<Resolution> modes{{800, 600, 60}, {1280, 720, 50}, {1280, 720, 60}, {1920, 1080, 60}};
    struct Row {
        Resolution current;
        int expected;
    };
    const Row rows[] = {
        {{1280, 720, 60}, 2}, // size and refresh rate
        {{1280, 720, 50}, 1}, // the other mode of the same size
        {{1280, 720, 75}, 2}, // size only: the last of that size
        {{1000, 700, 60}, 0}, // a size not offered: the first entry
    };
    for (const Row& row : rows) {
        display.current = row.current;
        // A new record for each row, so an index found for one row cannot pass for the result of
        // the next.
        zoGraphicsSettings settings;
        settings.InitToDefaults(modes);
        EXPECT_EQ(settings.ResolutionIndex, row.expected) << row.current.ToString();
    }
}

// Texture quality and texture reduction run in opposite directions: quality 2 means reduction 0,
// and quality 0 means reduction 2. The loop checks that each of the three levels survives the way
// there and back.
TEST_F(GraphicsSettingsTest, QualityValuesConvertBothWays) {
    for (int quality = 0; quality <= 2; ++quality) {
        EXPECT_EQ(zoGraphicsSettings::TextureQualityFor(zoGraphicsSettings::TextureReductionFor(quality)),
                  quality);
        EXPECT_EQ(zoGraphicsSettings::AntiAliasingFor(zoGraphicsSettings::SamplesFor(quality)), quality);
    }
    EXPECT_EQ(zoGraphicsSettings::SamplesFor(2), 4);
    // The way back is not one to one: 8 samples have no level of their own and count as the
    // highest, 2. Saving and applying a record read at 8 samples would therefore set 4.
    EXPECT_EQ(zoGraphicsSettings::AntiAliasingFor(8), 2);
    EXPECT_EQ(zoGraphicsSettings::AntiAliasingFor(0), 0);
    // A quality outside 0 to 2 gives no reduction.
    EXPECT_EQ(zoGraphicsSettings::TextureReductionFor(7), 0);

    engine::QualitySettings::SetAntiAliasing(8);
    engine::QualitySettings::SetMasterTextureLimit(1);
    display.full = true;
    zoGraphicsSettings settings;
    // The quality values come from the engine's settings and the full-screen flag from the
    // display, so an empty list of modes does not get in their way.
    settings.InitToDefaults({});
    EXPECT_EQ(settings.AntiAliasing, 2);
    EXPECT_EQ(settings.TextureQuality, 1);
    EXPECT_TRUE(settings.IsFullscreen);
}

TEST_F(GraphicsSettingsTest, StoredValuesAreWrittenByNameAndReadBack) {
    zoGraphicsSettings settings;
    settings.IsFullscreen = true;
    settings.TextureQuality = 2;
    settings.AntiAliasing = 1;
    settings.ResolutionIndex = 3;
    // An assertion that stops the test, since everything after it reads the file written here.
    ASSERT_TRUE(settings.SaveOutValues());

    const std::string text = ReadFile(zoGraphicsSettings::FilePath());
    // Searched without the closing bracket, so the root element may carry attributes.
    EXPECT_NE(text.find("<zoGraphicsSettings"), std::string::npos);
    EXPECT_NE(text.find("<IsFullscreen>true</IsFullscreen>"), std::string::npos);
    EXPECT_NE(text.find("<TextureQuality>2</TextureQuality>"), std::string::npos);
    EXPECT_NE(text.find("<AntiAliasing>1</AntiAliasing>"), std::string::npos);
    EXPECT_NE(text.find("<ResolutionIndex>3</ResolutionIndex>"), std::string::npos);
    // find gives the first position of each name, so this fixes the order in the file: the
    // full-screen element stands before the resolution index.
    EXPECT_LT(text.find("IsFullscreen"), text.find("ResolutionIndex"));

    const auto reread = zoGraphicsSettings::ReadSavedValues();
    ASSERT_TRUE(reread);
    // Compares the complete record, so a field that is written but not read back, or the reverse,
    // shows up here.
    EXPECT_EQ(*reread, settings);
}

// Apply turns the stored levels into the engine's units: texture quality 0 becomes a reduction of
// 2, and anti-aliasing level 1 becomes 2 samples. The resolution index is looked up in the list
// passed in, so it has a meaning only together with that list.
TEST_F(GraphicsSettingsTest, ApplyPutsEveryChoiceOnTheDisplay) {
    const std::vector<Resolution> modes{{800, 600, 60}, {1024, 768, 60}};
    zoGraphicsSettings settings;
    settings.IsFullscreen = true;
    settings.ResolutionIndex = 1;
    settings.TextureQuality = 0;
    settings.AntiAliasing = 1;
    settings.Apply(modes);
    EXPECT_EQ(display.current, (Resolution{1024, 768, 60}));
    EXPECT_TRUE(display.full);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 2);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 2);

    // A mode this display does not offer leaves its size alone; the rest still applies.
    settings.ResolutionIndex = 9;
    // Index 9 lies outside the list of two. Changing full screen in the same call shows that the
    // display still gets that choice without a new size.
    settings.IsFullscreen = false;
    const int changes = display.resolutionChanges;
    settings.Apply(modes);
    EXPECT_EQ(display.resolutionChanges, changes);
    EXPECT_FALSE(display.full);
}

TEST_F(GraphicsSettingsTest, ABadFileGivesNothingAndIsKeptAsideWithANotice) {
    // Each text fails for its own reason: XML cut off in the middle, a word where a number
    // belongs, a level above 2, a negative index, and a different root element. One bad field
    // refuses the whole file; no partly filled record is returned.
    const std::string bad[] = {
        "<zoGraphicsSettings><IsFullscreen>tru",
        "<zoGraphicsSettings><TextureQuality>high</TextureQuality></zoGraphicsSettings>",
        "<zoGraphicsSettings><AntiAliasing>5</AntiAliasing></zoGraphicsSettings>",
        "<zoGraphicsSettings><ResolutionIndex>-2</ResolutionIndex></zoGraphicsSettings>",
        "<SomethingElse/>",
    };
    for (const std::string& text : bad) {
        const std::filesystem::path path = zoGraphicsSettings::FilePath();
        WriteFile(path, text);
        EXPECT_FALSE(zoGraphicsSettings::ReadSavedValues()) << text;
        // The file is moved out of the way, so the next read finds no file instead of the same bad
        // one.
        EXPECT_FALSE(std::filesystem::exists(path)) << text;

        const auto notices = zoFileNotices::TakePending();
        // Must stop the test on failure, because notices[0] is read next.
        ASSERT_EQ(notices.size(), 1u) << text;
        EXPECT_EQ(notices[0].File, path.string());
        // The kept copy has the original content unchanged, so the player's file can still be
        // looked at.
        EXPECT_EQ(ReadFile(notices[0].KeptAs), text);
        zoFileNotices::ResetForTests(); // the same file again is a new problem here
    }
    // No file at all is no problem.
    EXPECT_FALSE(zoGraphicsSettings::ReadSavedValues());
    // An absent file gives no record either, so callers tell the two cases apart by the notice,
    // not by the return value.
    EXPECT_FALSE(zoFileNotices::HasPending());
}

TEST(ScreenshotTool, KeyNamesFromTheSceneSettings) {
    using engine::KeyCode;
    EXPECT_EQ(ScreenshotTaker::KeyFromName("F12"), KeyCode::F12);
    EXPECT_EQ(ScreenshotTaker::KeyFromName("F1"), KeyCode::F1);
    EXPECT_EQ(ScreenshotTaker::KeyFromName("K"), KeyCode::K);
    // Names must match exactly: function keys run from F1 to F12, case counts, and a letter stands
    // alone. Everything else gives None instead of falling back to some default key.
    for (const char* bad : {"", "F13", "F0", "f12", "Print", "KK"}) {
        EXPECT_EQ(ScreenshotTaker::KeyFromName(bad), KeyCode::None) << bad;
    }
}

TEST(ScreenshotTool, TheKeyWritesReadablePngsNumberedOnFromTheFolder) {
    const std::filesystem::path data = MakeTempFolder("shots");
    engine::DataFolder::SetOverride(data);
    // A shot of an earlier run: the new ones number on from it.
    WriteFile(data / "Screenshots" / "corvel_screenshot_0004.png", "old");
    {
        // Headless, so the test needs no window; the 320 by 180 asked for here is the size the
        // saved pictures must have.
        auto engine =
            engine::Engine::Create({.headless = true, .width = 320, .height = 180, .audioDevice = false});
        ASSERT_TRUE(engine);
        auto* taker = engine->scene().CreateObject("Screenshots")->AddComponent<ScreenshotTaker>();
        engine::ScriptedInput script;
        engine->SetScriptedInput(&script);
        // One frame passes before the key, so the new component is already running when the press
        // arrives.
        engine->Step(1 / 60.f);

        // Input is scheduled by frame number, and the next Step runs the frame after the current
        // count. Scheduling for the current number would miss it.
        script.TapKey(engine::Time::frameCount() + 1, engine::KeyCode::F12);
        engine->Step(1 / 60.f);
        EXPECT_EQ(taker->LastSaved(), (data / "Screenshots" / "corvel_screenshot_0005.png").string());
        // A frame without the key separates the two presses, so the second tap counts as a new
        // one.
        engine->Step(1 / 60.f);

        // With Shift: a further shot of the same number.
        const int next = engine::Time::frameCount() + 1;
        // Shift goes down in the same frame as F12 and already counts for it. The number then
        // stays at 5 and a suffix is added, where a plain press would have gone on to the next
        // number.
        script.PressKey(next, engine::KeyCode::LeftShift);
        script.TapKey(next, engine::KeyCode::F12);
        engine->Step(1 / 60.f);
        EXPECT_EQ(taker->LastSaved(), (data / "Screenshots" / "corvel_screenshot_0005_1.png").string());
        // The script is declared after the engine and so is destroyed before it; the engine must
        // let go of the pointer first.
        engine->SetScriptedInput(nullptr);
    }
    for (const char* name : {"corvel_screenshot_0005.png", "corvel_screenshot_0005_1.png"}) {
        // Loading the files as textures proves that they are complete pictures, not only that
        // files with these names exist.
        auto shot = engine::Texture::FromFile((data / "Screenshots" / name).string(), name);
        ASSERT_TRUE(shot) << name;
        EXPECT_EQ(shot->width(), 320);
        EXPECT_EQ(shot->height(), 180);
    }
    // This test has no fixture to undo the global folder override, so it does it itself.
    engine::DataFolder::SetOverride({});
}
