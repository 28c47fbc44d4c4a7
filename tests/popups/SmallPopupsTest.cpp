// The small popups in the assembled scene: each opened and closed by its buttons and by the back
// action; the settings' volumes and sample sound; the exit popup's quit; the rating link and its
// choices; the other game's page per store; the hint count.
#include "PopupSceneFixture.h"

#include <vector>

#include "board/ReducedMotion.h"
#include "engine/base/SettingsStore.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/TextPlaceholders.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "ui/UI_ExitToDesktop.h"
#include "ui/UI_GraphicsSettings.h"
#include "ui/UI_HintsRecieved.h"
#include "ui/UI_MessageBox.h"
#include "ui/UI_OtherApps.h"
#include "ui/UI_RateAppPopup.h"
#include "ui/UI_SettingsMenu.h"

using namespace popupstest;

namespace {

// Adds to the popup scene what the small popups need to be watched from outside: a URL opener that
// records addresses instead of opening them, and a count of the sounds requested. The tests open a
// popup, press its buttons or the back action, and then look at the menus, the preferences, the
// recorded addresses or the quit flag. The opener and the quit flag belong to the application and
// not to a test, so both are set up after the base scene and cleared before it goes. Preferences
// are checked by dropping the loaded store and reading it again, which tells a saved value from
// one that was merely set.
class SmallPopupsTest : public PopupSceneTest {
  protected:
    void SetUp() override {
        // The base builds the game, and the rating address below is written into one of its
        // popups, so this has to come first.
        PopupSceneTest::SetUp();
        // Returning true reports the page as opened, so the popups carry on as they would with a
        // real browser.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Application::ResetQuit();
        // The desktop edition has no rating page of its own; these tests give it one.
        game->screens.rateApp->_rateURL = "https://rate.example/corvel";
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, which is about to be destroyed, so it must
        // not stay registered.
        engine::Application::SetUrlOpener(nullptr);
        engine::Application::ResetQuit();
        PopupSceneTest::TearDown();
    }
    engine::GameObject* ObjectOf(zoPopupType type) const {
        zoPopupItem* item = game->screens.container->GetPopup(type);
        return item != nullptr ? item->gameObject() : nullptr;
    }
    // Counts since the recorded requests were last cleared, so a test that needs an exact number
    // clears them first.
    int SoundsOf(Sounds sound) const {
        int n = 0;
        for (const auto& request : zoSoundManager::RecordedRequests()) {
            n += request.sound == sound ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> opened;
};

} // namespace

// A popup with several closing buttons has a row for each. Every row opens its popup twice, once
// for the button and once for the back action, so each way out is tried from a fresh opening.
TEST_F(SmallPopupsTest, EveryPopupClosesByItsButtonsAndByTheBackAction) {
    struct Row {
        zoPopupType type;
        const char* button;
    };
    const Row rows[] = {
        {zoPopupType::SETTINGS_POPUP, "Done"},
        {zoPopupType::SETTINGS_POPUP, "Close"},
        {zoPopupType::MESSAGE_POPUP, "OK"},
        {zoPopupType::EXIT_TO_DESKTOP_POPUP, "No"},
        {zoPopupType::OTHER_APPS_POPUP, "Close"},
        {zoPopupType::RATE_APP_POPUP, "Later"},
        {zoPopupType::RATE_APP_POPUP, "Never"},
        {zoPopupType::RATE_APP_POPUP, "Rate"},
        {zoPopupType::VIDEO_REWARD_POPUP, "OK"},
        {zoPopupType::GRAPHICS_SETTINGS_POPUP, "Done"},
        {zoPopupType::GRAPHICS_SETTINGS_POPUP, "Close"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(zoPopupTypeName(row.type)) + " " + row.button);
        Open(row.type);
        ASSERT_EQ(Top(), row.type);
        ASSERT_TRUE(Press(ObjectOf(row.type), row.button));
        EXPECT_FALSE(game->menus->HasActivePopups());
        // The popup leaves the active list at once, but its slide out still takes some frames; the
        // next opening waits until that is over.
        StepSeconds(0.5f);

        Open(row.type);
        ASSERT_EQ(Top(), row.type);
        PressEscape();
        EXPECT_FALSE(game->menus->HasActivePopups());
        StepSeconds(0.5f);
    }
    // Backing out of the exit question and pressing No were both among the rows, and neither may
    // ask for a quit.
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(SmallPopupsTest, EscapeOnTheMainMenuAsksBeforeQuittingAndYesQuits) {
    PressEscape();
    ASSERT_EQ(Top(), zoPopupType::EXIT_TO_DESKTOP_POPUP);
    EXPECT_FALSE(engine::Application::quitRequested());
    StepSeconds(0.5f);
    // The back action has two meanings here: with no popup open on the main menu it asks the
    // question, and with the question open it withdraws it. Holding on to the key can therefore
    // never quit.
    PressEscape(); // back again only closes the question
    EXPECT_FALSE(game->menus->HasActivePopups());
    EXPECT_FALSE(engine::Application::quitRequested());
    StepSeconds(0.5f);

    PressEscape();
    StepSeconds(0.5f);
    ASSERT_TRUE(Press(ObjectOf(zoPopupType::EXIT_TO_DESKTOP_POPUP), "Yes"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A volume passes through three stages: the slider, the sound manager at once, and the stored
// preferences on closing. The sample sound is held back in time, but the volume itself never is.
TEST_F(SmallPopupsTest, VolumesAreAppliedStoredAndTheSampleSoundIsRateLimited) {
    UI_SettingsMenu* settings = game->screens.settingsPopup;
    zoSoundManager* sound = zoSoundManager::Instance();
    // Two different values, so sliders wired to each other's volume would show up.
    sound->SetMusicVolume(0.2f);
    sound->SetSfxVolume(0.4f);
    Open(zoPopupType::SETTINGS_POPUP);
    // Opening sets the sliders without a sound.
    EXPECT_FLOAT_EQ(settings->MusicVolumeSlider.Get()->value(), 0.2f);
    EXPECT_FLOAT_EQ(settings->SfxVolumeSlider.Get()->value(), 0.4f);
    EXPECT_EQ(SoundsOf(SND_STUB), 0);

    settings->MusicVolumeSlider.Get()->SetValue(0.7f);
    EXPECT_FLOAT_EQ(sound->GetMusicVolume(), 0.7f);

    // 0.5 s after opening: the first change plays the sample, one right after it does not.
    StepSeconds(0.2f);
    zoSoundManager::ClearRecordedRequests();
    settings->SfxVolumeSlider.Get()->SetValue(0.9f);
    settings->SfxVolumeSlider.Get()->SetValue(0.8f);
    // The second change came too soon for a sample, yet its volume counts: only the sound is
    // limited.
    EXPECT_FLOAT_EQ(sound->GetSfxVolume(), 0.8f);
    EXPECT_EQ(SoundsOf(SND_STUB), 1);
    // Long enough for the sample to be allowed again. The requests are not cleared in between, so
    // the count goes on from 1 to 2.
    StepSeconds(0.6f);
    settings->SfxVolumeSlider.Get()->SetValue(0.6f);
    EXPECT_EQ(SoundsOf(SND_STUB), 2);

    // Closing writes the preferences, so a fresh read of the store has the volumes.
    ASSERT_TRUE(Press(settings->gameObject(), "Done"));
    // Drops the values held in memory, so the reads below can only come from what closing the
    // popup wrote.
    engine::SettingsStore::ResetForTests();
    EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME), 0.7f);
    EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME), 0.6f);
}

TEST_F(SmallPopupsTest, ShowMistakesFollowsThePreference) {
    UI_SettingsMenu* settings = game->screens.settingsPopup;
    // Set before opening, because the toggle takes its state from the preference when the popup is
    // shown.
    zoPrefs::SetBool(zoPrefs::SHOW_MISTAKES, false);
    Open(zoPopupType::SETTINGS_POPUP);
    engine::Toggle* toggle = settings->ShowMistakesToggle.Get();
    EXPECT_FALSE(toggle->isOn());
    toggle->SetIsOn(true);
    // The fallback is false, so a preference that was never written cannot pass for true.
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::SHOW_MISTAKES, false));
}

TEST_F(SmallPopupsTest, ReduceMotionFollowsThePreferenceAndTakesEffectAtOnce) {
    UI_SettingsMenu* settings = game->screens.settingsPopup;
    zoPrefs::SetBool(zoPrefs::REDUCE_MOTION, true);
    Open(zoPopupType::SETTINGS_POPUP);
    engine::Toggle* toggle = settings->ReduceMotionToggle.Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    // The toggle starts on, so each value in this list differs from the one before and every step
    // is a real change.
    for (const bool on : {false, true, false}) {
        toggle->SetIsOn(on);
        // The fallback is the opposite of the expected value, so a missing preference fails in
        // both directions.
        EXPECT_EQ(zoPrefs::GetBool(zoPrefs::REDUCE_MOTION, !on), on);
        EXPECT_EQ(ReducedMotion::On(), on);
    }
    // The flag is static and would slow or stop the motion of later tests if it stayed on.
    ReducedMotion::Set(false);
}

TEST_F(SmallPopupsTest, PrivacyPolicyAndOtherGameOpenTheirPagesPerStore) {
    Open(zoPopupType::SETTINGS_POPUP);
    ASSERT_TRUE(Press(game->screens.settingsPopup->gameObject(), "PrivacyPolicy"));
    // Asserted, not just expected, because the next line reads the first element and must not run
    // on an empty list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], game->settings.PrivacyPolicyURL);

    UI_OtherApps* apps = game->screens.otherApps;
    // Filled by position: Mac, iOS, Google Play, Amazon, web. Six platforms share these five
    // addresses, as Steam and an unsupported platform both fall back to the web page.
    apps->Links = {"https://mac", "https://ios", "https://play", "https://amazon", "https://web"};
    const std::pair<zoGlobal::SupportedPlatforms, const char*> rows[] = {
        {zoGlobal::Playform_Standalone_MacStore, "https://mac"},
        {zoGlobal::Platform_iOS, "https://ios"},
        {zoGlobal::Platform_Android_Googleplay, "https://play"},
        {zoGlobal::Platform_Android_Amazon, "https://amazon"},
        {zoGlobal::Platform_Standalone_Steam, "https://web"},
        {zoGlobal::Platform_Unsuported, "https://web"},
    };
    for (const auto& [platform, url] : rows) {
        apps->Platform = platform;
        EXPECT_EQ(apps->GetQuillhavenURL(), url);
    }
    // The loop ended on the web address; a platform with a page of its own shows that the button
    // follows the current platform.
    apps->Platform = zoGlobal::Platform_iOS;
    Open(zoPopupType::OTHER_APPS_POPUP);
    // The privacy page is still in the list from the first half of the test.
    opened.clear();
    ASSERT_TRUE(Press(apps->gameObject(), "Get"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://ios"});
}

// The store is told from the application identifier: the two Android ones build a store address
// that contains the identifier, and any other gets the address handed in.
TEST_F(SmallPopupsTest, RatingLinkByStoreAndOnlyRateOpensIt) {
    EXPECT_EQ(UI_RateAppPopup::RateLinkFor("com.corvel.googleplay", "https://x"),
              "https://play.google.com/store/apps/details?id=com.corvel.googleplay");
    EXPECT_EQ(UI_RateAppPopup::RateLinkFor("com.corvel.amazon", "https://x"),
              "https://www.amazon.com/gp/mas/dl/android?p=com.corvel.amazon");
    EXPECT_EQ(UI_RateAppPopup::RateLinkFor("com.corvel.desktop", "https://x"), "https://x");

    UI_RateAppPopup* rate = game->screens.rateApp;
    for (const char* choice : {"Later", "Never", "Rate"}) {
        Open(zoPopupType::RATE_APP_POPUP);
        // Used as a marker: the value is set but not saved, so finding 7 after the store is read
        // afresh proves that the pressed choice saved the preferences.
        zoPrefs::SetInt(zoPrefs::NUM_AREAS_COMPLETED, 7); // written only by a save
        ASSERT_TRUE(Press(rate->gameObject(), choice));
        EXPECT_FALSE(game->menus->HasActivePopups()) << choice;
        engine::SettingsStore::ResetForTests();
        EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_AREAS_COMPLETED, 0), 7) << choice;
        // Puts the marker back to 0 on disk as well. Otherwise the 7 saved by one choice would let
        // the next one pass without saving anything.
        zoPrefs::SetInt(zoPrefs::NUM_AREAS_COMPLETED, 0);
        zoPrefs::Save();
        StepSeconds(0.5f);
    }
    // All three choices were pressed and the list was never cleared, so a single entry means that
    // Later and Never opened nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://rate.example/corvel"});
}

TEST_F(SmallPopupsTest, ARatingPopupWithoutALinkClosesAtOnceAndAloneLeavingTheOneBelow) {
    game->screens.rateApp->_rateURL = "";
    Open(zoPopupType::SETTINGS_POPUP);
    game->menus->ShowPopup(zoPopupType::RATE_APP_POPUP);
    Steps(2);
    // The whole stack is compared: a rating popup that stayed would leave two entries, and one
    // that dismissed more than itself would leave none.
    EXPECT_EQ(game->menus->ActivePopupTypes, std::vector<zoPopupType>{zoPopupType::SETTINGS_POPUP});
}

TEST_F(SmallPopupsTest, MessageAndHintsShowTheirTexts) {
    game->messenger->ShowMessageBox("STR_NO_HINTS");
    StepSeconds(0.5f);
    EXPECT_EQ(game->screens.messageBox->MessageText.Get()->textId(), "STR_NO_HINTS");
    // This message came without a detail, so the second line is switched off.
    EXPECT_FALSE(game->screens.messageBox->DetailText.Get()->gameObject()->activeSelf());
    PressEscape();

    // Read before the reward arrives, since the popup is expected to show the count after it, one
    // higher.
    const int hints = game->gameData->GetNumHints();
    zoSoundManager::ClearRecordedRequests();
    game->messenger->OnRewardVideoWatched();
    Step();
    const std::string expected = TextPlaceholders::WithCount(
        zoLocalisationManager::Instance()->GetString("STR_HINTS_REMAINING"), hints + 1);
    EXPECT_EQ(game->screens.hintsReceived->HintsRemainingText.Get()->text, expected);
    // The search compares sound and delay together, so the right sound at the wrong moment is not
    // found. Clearing the requests above rules out a match from an earlier popup.
    EXPECT_NE(std::find(zoSoundManager::RecordedRequests().begin(), zoSoundManager::RecordedRequests().end(),
                        zoSoundManager::Request{SND_HINT_RECIEVED, UI_HintsRecieved::SoundDelay}),
              zoSoundManager::RecordedRequests().end());
}

TEST_F(SmallPopupsTest, StartingAPuzzleAtTheCountOfSolvesAsksForARatingOnce) {
    // Sets the number of solved puzzles directly, so the prompt becomes due without playing
    // through them.
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 25);
    ASSERT_TRUE(game->PlayLevel("tutorial", 0));
    StepSeconds(0.8f); // the gameplay menu's slide, then the prompt
    ASSERT_EQ(Top(), zoPopupType::RATE_APP_POPUP);
    ASSERT_TRUE(Press(ObjectOf(zoPopupType::RATE_APP_POPUP), "Later"));
    StepSeconds(0.5f);

    // Nothing was solved in between, so the count is the same as at the first start; only the fact
    // that the question has been asked can keep it away.
    ASSERT_TRUE(game->PlayLevel("tutorial", 1));
    // Twice the time the first prompt was given, so a late one would still be seen.
    StepSeconds(1.6f);
    EXPECT_FALSE(game->menus->HasActivePopups());
}
