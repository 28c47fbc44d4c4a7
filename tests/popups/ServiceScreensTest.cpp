// The graphics popup applying and storing its choices, the heading following the menus, the file
// notices shown once, and the game service's screens answering the service.
#include "PopupSceneFixture.h"

#include <fstream>
#include <memory>

#include "engine/base/DataFolder.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "framework/TextPlaceholders.h"
#include "framework/zoFileNotices.h"
#include "framework/zoLocalisationManager.h"
#include "game/zoGameStateManager.h"
#include "services/LocalGameServiceClient.h"
#include "services/zoGraphicsSettings.h"
#include "ui/UI_AchievementsPopup.h"
#include "ui/UI_GameServiceScreens.h"
#include "ui/UI_GraphicsSettings.h"
#include "ui/UI_LeaderboardPopup.h"
#include "ui/UI_MessageBox.h"
#include "ui/UI_SignInDialog.h"
#include "ui/UI_SubHeadingManager.h"
#include "ui/UI_TopBar.h"

using namespace popupstest;

namespace {
// Drives the popups and the heading through the assembled scene and checks both what they show and
// what they leave behind: quality settings, a stored file, or answers to the service. Time moves
// only when a test steps it, so each wait lets a slide, a fade or a queued notice come through
// before the next check. The quality settings, the file notices and the current language outlive a
// single test, so the tests that change them set them again before they end.
std::string Text(const char* id) {
    return zoLocalisationManager::Instance()->GetString(id);
}
} // namespace

// Follows one choice through its three places: the dropdown, the live quality setting and the
// stored file. Changing a dropdown reaches the setting at once, while the file appears only when
// the popup closes.
TEST_F(PopupSceneTest, GraphicsChoicesApplyAtOnceAndAreStoredOnClosing) {
    UI_GraphicsSettings* graphics = game->screens.graphics;
    // Known display values before opening, since with nothing stored the dropdowns take their
    // selection from them.
    engine::QualitySettings::SetMasterTextureLimit(0);
    engine::QualitySettings::SetAntiAliasing(8);
    Open(zoPopupType::GRAPHICS_SETTINGS_POPUP);
    // Read from the display: full texture size is high quality, eight samples the last option.
    EXPECT_EQ(graphics->TextureQualityDropdown.Get()->value(), 2);
    EXPECT_EQ(graphics->AntiAliasingDropdown.Get()->value(), 2);
    EXPECT_EQ(graphics->ResolutionDropdown.Get()->options.size(), engine::Screen::resolutions().size());

    graphics->TextureQualityDropdown.Get()->SetValue(0);
    graphics->AntiAliasingDropdown.Get()->SetValue(1);
    // The texture option runs against the limit: option 2 stood for limit 0 above, and option 0
    // now gives limit 2. Antialiasing option 1 stands for 2 samples, so an option index is not a
    // sample count.
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 2);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 2);
    EXPECT_FALSE(std::filesystem::exists(zoGraphicsSettings::FilePath()));

    PressEscape();
    const auto stored = zoGraphicsSettings::ReadSavedValues();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TextureQuality, 0);
    EXPECT_EQ(stored->AntiAliasing, 1);
    // The resolution was never touched, yet it is stored too: closing writes the whole record, not
    // just the changed choices.
    EXPECT_EQ(stored->ResolutionIndex, 0);

    // A later showing keeps the record as last changed.
    StepSeconds(0.5f);
    // Makes display and record disagree. Eight samples would select option 2, as on the first
    // opening, so finding option 1 shows that the stored record wins.
    engine::QualitySettings::SetAntiAliasing(8);
    Open(zoPopupType::GRAPHICS_SETTINGS_POPUP);
    EXPECT_EQ(graphics->AntiAliasingDropdown.Get()->value(), 1);
    // The quality settings are static, so the test's own choices must not stay in force for
    // whatever runs next.
    engine::QualitySettings::SetMasterTextureLimit(0);
    engine::QualitySettings::SetAntiAliasing(4);
}

TEST_F(PopupSceneTest, TheHeadingNamesEachMenuAndCrossFades) {
    UI_SubHeadingManager* heading = game->screens.bars.Heading.Get();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->CurrentText(), Text("STR_MAIN_MENU"));
    game->messenger->OnPlaySelected();
    Step();
    // One frame is enough for the new text to be reported, although the cross-fade is still
    // running; the wait below lets it finish before the next change.
    EXPECT_EQ(heading->CurrentText(), Text("STR_LEVEL_SELECT"));
    StepSeconds(0.6f);
    game->messenger->OnWorldSelected("normal_3_1");
    StepSeconds(0.6f);
    // The world's identifier is also the key of its display name, so the same string selects the
    // world and looks up its heading.
    EXPECT_EQ(heading->CurrentText(), Text("normal_3_1"));
    EXPECT_EQ(heading->CurrentMenuState(), zoMenuType::LEVEL_SELECT);

    ASSERT_TRUE(game->PlayLevel("normal_3_1", 4));
    StepSeconds(0.6f);
    // Levels are counted from 0 in code and from 1 on screen: index 4 is shown as 5.
    EXPECT_EQ(heading->CurrentText(), Text("normal_3_1") + " - 5");
}

// Two notices are filed before any frame runs, one for an unreadable settings file and one for a
// failed save. They must come as two message boxes, one after the other, in the order they were
// filed.
TEST_F(PopupSceneTest, AFileSetAsideIsToldOnceNamingTheCopy) {
    zoFileNotices::ResetForTests();
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before the read below. The XML breaks off inside an element, which makes the read
    // fail and the file get set aside.
    std::ofstream(zoGraphicsSettings::FilePath()) << "<zoGraphicsSettings><IsFullscreen>maybe";
    EXPECT_FALSE(zoGraphicsSettings::ReadSavedValues());
    zoFileNotices::CannotSave("/nowhere/user_progress_data.xmlsav", "read-only");

    StepSeconds(0.7f);
    ASSERT_EQ(Top(), zoPopupType::MESSAGE_POPUP);
    UI_MessageBox* box = game->screens.messageBox;
    EXPECT_EQ(box->MessageText.Get()->textId(), "STR_FILE_KEPT_ASIDE");
    const std::string detail = box->DetailText.Get()->text;
    EXPECT_NE(detail.find(Text("STR_COPY_KEPT_AS")), std::string::npos);
    // Only the fixed beginning of the copy's name is checked; what follows the dash is left open.
    EXPECT_NE(detail.find("GraphicsSettings.xml.corrupt-"), std::string::npos) << detail;

    // The next notice waits for the first to be closed, then comes alone.
    PressEscape();
    StepSeconds(0.7f);
    ASSERT_EQ(Top(), zoPopupType::MESSAGE_POPUP);
    EXPECT_EQ(box->MessageText.Get()->textId(), "STR_SAVE_FAILED");
    // The box is reused, so the detail line of the first notice has to be hidden and not left
    // standing under the second.
    EXPECT_FALSE(box->DetailText.Get()->gameObject()->activeSelf());
    PressEscape();

    // Filed again in the same run: nothing more to tell.
    zoFileNotices::CannotSave("/nowhere/user_progress_data.xmlsav", "read-only");
    StepSeconds(1.5f);
    EXPECT_FALSE(game->menus->HasActivePopups());
    zoFileNotices::ResetForTests();
}

// The dialog talks to the service only through the two callbacks in the shared state. Picking a
// name must call accept and nothing else, and backing out must call cancel, each exactly once.
TEST_F(PopupSceneTest, TheSignInDialogAnswersTheServiceOnce) {
    auto state = std::make_shared<SignInDialogRequest::State>();
    std::vector<std::string> accepted;
    int cancelled = 0;
    // The state is captured by reference. A copy of the shared pointer inside a function that the
    // state itself holds would be a cycle, and the state would never be freed.
    state->accept = [&](const std::string& name) {
        accepted.push_back(name);
        state->open = false;
        return true;
    };
    state->cancel = [&] {
        ++cancelled;
        state->open = false;
    };
    UI_GameServiceScreens* screens = game->screens.gameServiceScreens;
    screens->ShowSignInDialog(SignInDialogRequest({"ann", "bob"}, state));
    StepSeconds(0.5f);
    ASSERT_EQ(Top(), zoPopupType::GAME_SERVICE_SIGN_IN_POPUP);
    engine::GameObject* dialog = game->screens.signIn->gameObject();
    // Of the two rows, the search finds the first player's, hence "ann" below.
    ASSERT_TRUE(Press(FindBelow(dialog, "Players"), "Player"));
    EXPECT_EQ(accepted, std::vector<std::string>{"ann"});
    EXPECT_FALSE(game->menus->HasActivePopups());
    // Closing after a choice must not count as backing out as well, or the service would get two
    // answers to one request.
    EXPECT_EQ(cancelled, 0);
    StepSeconds(0.5f);

    // A new player gets the next free name; the back action cancels.
    state->open = true;
    screens->ShowSignInDialog(SignInDialogRequest({"ann", "bob"}, state));
    StepSeconds(0.5f);
    // Two players are known already, so the offered name carries the number 3.
    EXPECT_EQ(game->screens.signIn->NewPlayerName(), TextPlaceholders::WithCount(Text("STR_PLAYER_NAME"), 3));
    PressEscape();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(game->menus->HasActivePopups());
}

// The name offered for a new player is one the game service takes, in every language: a name it
// refused would leave the button doing nothing.
TEST_F(PopupSceneTest, TheNewPlayersNameIsOneTheServiceTakesInEveryLanguage) {
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    for (int i = 0; i < kNumLocales; ++i) {
        texts->SetLanguage(static_cast<Locale>(i));
        // The name is made from the current language's text, so it is asked for again after each
        // switch. A refused name does not stop the loop, and every failing language gets reported.
        const std::string name = game->screens.signIn->NewPlayerName();
        EXPECT_TRUE(LocalGameServiceClient::IsValidPlayerName(name))
            << LocaleName(static_cast<Locale>(i)) << ": " << name;
    }
    // The manager is a singleton, so the language would otherwise stay at the last one of the
    // loop.
    texts->SetLanguage(Locale::EN);
}

// The popups are fed directly with made-up service data, one achievement half done and one
// unlocked, so no real service takes part.
TEST_F(PopupSceneTest, AchievementsAndLeaderboardShowWhatTheServiceGives) {
    UI_GameServiceScreens* screens = game->screens.gameServiceScreens;
    GameServiceAchievement fan;
    fan.Achievement = zoAchievements::ach_corvel_fan;
    fan.Name = "corvel_fan";
    fan.Progress = 0.5;
    GameServiceAchievement world;
    world.Achievement = zoAchievements::ach_normal_3_1;
    world.Name = "normal_3_1";
    world.Unlocked = true;
    screens->ShowAchievements({fan, world});
    StepSeconds(0.5f);
    ASSERT_EQ(Top(), zoPopupType::GAME_SERVICE_ACHIEVEMENTS_POPUP);
    EXPECT_EQ(UI_AchievementsPopup::TextsFor(fan).goalCount, 100);
    EXPECT_EQ(UI_AchievementsPopup::TextsFor(world).nameID, "normal_3_1");
    engine::GameObject* list = FindBelow(game->screens.achievements->gameObject(), "Content");
    int rows = 0;
    for (engine::GameObject* child : list->children()) {
        // Only active children count as rows, so an object kept switched off in the list does not
        // raise the number.
        rows += child->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(rows, 2);

    // Asked for again, the screen replaces itself rather than stacking.
    screens->ShowLeaderboard({{1, "ann", 900, true}});
    // Shown again with no entries before a frame has passed. The second call must take the place
    // of the first, leaving one leaderboard above the achievements and the empty notice in place
    // of ann's row.
    screens->ShowLeaderboard({});
    StepSeconds(0.5f);
    EXPECT_EQ(game->menus->ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::GAME_SERVICE_ACHIEVEMENTS_POPUP,
                                        zoPopupType::GAME_SERVICE_LEADERBOARD_POPUP}));
    EXPECT_TRUE(FindBelow(game->screens.leaderboard->gameObject(), "Empty")->activeSelf());
    ASSERT_TRUE(Press(game->screens.leaderboard->gameObject(), "Close"));
    // The button closed just the leaderboard; the back action then closes the achievements that
    // were beneath it.
    PressEscape();
    EXPECT_FALSE(game->menus->HasActivePopups());
}
