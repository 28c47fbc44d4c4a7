// The popups that do one thing each: a one-line message (MESSAGE_POPUP), the question before
// quitting on the desktop (EXIT_TO_DESKTOP_POPUP), the hints after a reward video
// (VIDEO_REWARD_POPUP), the request to rate the game (RATE_APP_POPUP) and the maker's other game
// (OTHER_APPS_POPUP). Each closes through the back action.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_ScreenFrame.h"

class UI_MessageBox : public UI_PopupAnimator {
  public:
    engine::Handle<engine::Text> MessageText;
    static UI_MessageBox* Create(engine::GameObject* parent);

  protected:
    // The text of zoGameStateManager::StringIDForMessageBox.
    void OnShowCalled() override;
};

class UI_ExitToDesktop : public UI_PopupAnimator {
  public:
    // Quits the application.
    void OnYes();
    static UI_ExitToDesktop* Create(engine::GameObject* parent);
};

class UI_HintsRecieved : public UI_PopupAnimator {
  public:
    static constexpr float SoundDelay = 0.3f;
    engine::Handle<engine::Text> HintsRemainingText;
    static UI_HintsRecieved* Create(engine::GameObject* parent);

  protected:
    // The hint count in the text; the hint sound after the slide's start.
    void OnShowCalled() override;
};

class UI_RateAppPopup : public UI_PopupAnimator {
  public:
    // The rating page where the store cannot be told from the application's identifier; empty: none.
    std::string _rateURL;

    // The link the rate choice opens (formed at each opening).
    const std::string& RateLink() const { return _link; }
    void RateApp();
    void RemindMeToRateApp();
    void NeverRateApp();
    // Saves the preferences, then the back action.
    void OnBack();
    void Update() override;

    static UI_RateAppPopup* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    std::string _link;
    bool _dismissPending = false;
};

class UI_OtherApps : public UI_PopupAnimator {
  public:
    // The other game's pages per store, and its web site for the rest.
    std::string MacStoreURL = "https://quillhaven.example/mac";
    std::string IOSStoreURL = "https://quillhaven.example/ios";
    std::string GooglePlayURL = "https://quillhaven.example/android";
    std::string AmazonURL = "https://quillhaven.example/amazon";
    std::string WebSiteURL = "https://quillhaven.example/";

    // The page for this platform.
    std::string GetQuillhavenURL() const;
    void OnGetQuillhaven();
    static UI_OtherApps* Create(engine::GameObject* parent);
};
