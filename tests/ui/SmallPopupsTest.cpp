// The small popups: the message's text, the exit question, the hints after a video, the settings'
// example sound and the rating popup without a link.
#include "MenuSceneFixture.h"

#include <algorithm>

#include "engine/base/TextResolver.h"
#include "engine/ui/Slider.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "ui/UI_ExitToDesktop.h"
#include "ui/UI_HintsRecieved.h"
#include "ui/UI_MessageBox.h"
#include "ui/UI_RateAppPopup.h"
#include "ui/UI_SettingsMenu.h"
#include "ui/zoMenuContainer.h"

using namespace uitest;

namespace {

// Drives small popups through the menu messenger and reads the result from the popup objects, the
// stack of active popup types, the recorded sound requests and the log. Each test triggers a menu
// event, fetches the popup from its field in the menu container and, where timing matters, steps
// the scene before checking. The recorded sounds and the text resolver are not held by the
// fixture, so tests that use them clear or reset them.
class SmallPopupsTest : public MenuSceneTest {
  protected:
    // The caller picks the popup by pointer to member, and T has to be its real class, since the
    // dynamic_cast gives null for a mismatch.
    template <class T> T* Popup(engine::Handle<zoPopupItem> zoMenuContainer::*field) const {
        return dynamic_cast<T*>((game->screens.container->*field).Get());
    }
    // Counts since the last ClearRecordedRequests, so successive expectations in one test are
    // running totals.
    int Count(Sounds sound) const {
        const auto& sounds = zoSoundManager::RecordedRequests();
        return static_cast<int>(
            std::count_if(sounds.begin(), sounds.end(), [sound](const auto& r) { return r.sound == sound; }));
    }
};

TEST_F(SmallPopupsTest, TheMessageShowsItsIdentifiersTextAndTheExitQuestionQuitsOnYes) {
    Messenger().ShowMessageBox("STR_NOT_ENOUGH_STARS");
    auto* message = Popup<UI_MessageBox>(&zoMenuContainer::message_popup);
    EXPECT_EQ(message->MessageText->textId(), "STR_NOT_ENOUGH_STARS");
    Messenger().OnBack();
    Messenger().ShowExitToDesktopDialog();
    Popup<UI_ExitToDesktop>(&zoMenuContainer::desktop_exit_popup)->OnYes();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(SmallPopupsTest, AWatchedVideoAddsAHintAndSaysHowManyThereAre) {
    // Texts resolved through the English table, as in the game.
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    texts->ResetForTests();
    texts->AssignTablesFromResources();
    texts->SetRunLanguage(Locale::EN);
    texts->InitLanguage();
    engine::SetTextResolver(&zoLocalisationManager::ResolveText);
    // Read before the reward, so the checks hold for whatever number of hints the game starts
    // with.
    const int hints = game->gameData->GetNumHints();
    zoSoundManager::ClearRecordedRequests();
    Messenger().OnRewardVideoWatched();
    EXPECT_EQ(game->gameData->GetNumHints(), hints + 1);
    auto* popup = Popup<UI_HintsRecieved>(&zoMenuContainer::video_reward_popup);
    // Brings the text up to date before it is read, so the check below does not depend on a frame
    // having passed.
    popup->HintsRemainingText->SyncText();
    EXPECT_NE(popup->HintsRemainingText->text.find(std::to_string(hints + 1)), std::string::npos)
        << popup->HintsRemainingText->text;
    const auto& sounds = zoSoundManager::RecordedRequests();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), zoSoundManager::Request{SND_HINT_RECIEVED, 0.3f}),
              sounds.end());
    // The resolver outlives this test, so it is emptied before the tables it reads from are reset.
    engine::SetTextResolver({});
    texts->ResetForTests();
}

TEST_F(SmallPopupsTest, TheEffectsSliderPlaysAnExampleAtMostEveryHalfSecond) {
    Messenger().OnSettingsSelected();
    auto* settings = Popup<UI_SettingsMenu>(&zoMenuContainer::settings_popup);
    zoSoundManager::ClearRecordedRequests();
    settings->OnSfxVolumeChanged(0.2f);
    EXPECT_EQ(Count(SND_STUB), 0) << "not in the first half second";
    // Just past the half second, so the change to 0.3 plays the example and the change to 0.4,
    // with no time between them, does not: the total is 1.
    StepSeconds(0.55f);
    settings->OnSfxVolumeChanged(0.3f);
    settings->OnSfxVolumeChanged(0.4f);
    EXPECT_EQ(Count(SND_STUB), 1);
    StepSeconds(0.55f);
    settings->OnSfxVolumeChanged(0.5f);
    EXPECT_EQ(Count(SND_STUB), 2);
    EXPECT_FLOAT_EQ(zoSoundManager::Instance()->GetSfxVolume(), 0.5f);
    // Reopening makes the slider take its value from the stored volume again; the handler was
    // called directly above, without moving the slider.
    Messenger().OnBack();
    Messenger().OnSettingsSelected();
    EXPECT_FLOAT_EQ(settings->SfxVolumeSlider->value(), 0.5f) << "the slider shows the stored volume";
}

TEST_F(SmallPopupsTest, TheRatingPopupWithoutALinkLogsAndClosesItself) {
    engine::LogCapture log;
    Messenger().OnSettingsSelected();
    Messenger().ShowRateAppDialog();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Invalid platform - dialog should not have veen called"));
    // The error is already logged when the show call returns, while the closing is checked one
    // frame later.
    Step();
    EXPECT_EQ(Menus().ActivePopupTypes, std::vector<zoPopupType>{zoPopupType::SETTINGS_POPUP})
        << "only the rating popup closes";
}

TEST_F(SmallPopupsTest, TheRatingPopupWithoutALinkClosesOnceAPopupOpenedOverItHasClosed) {
    // Both in one frame: the rating popup lies beneath until the settings close.
    Messenger().ShowRateAppDialog();
    // No step between the two calls, so the settings lie on top before the rating popup has had a
    // frame in which to close.
    Messenger().OnSettingsSelected();
    Step();
    EXPECT_EQ(Menus().ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::RATE_APP_POPUP, zoPopupType::SETTINGS_POPUP}));
    Messenger().OnBack();
    Step();
    EXPECT_TRUE(Menus().ActivePopupTypes.empty()) << "a rating popup without a link stayed open";
}

} // namespace
