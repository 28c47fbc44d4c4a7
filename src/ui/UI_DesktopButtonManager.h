// The desktop button bar: back, settings, reset, hint and exit. In a landscape window it stands in
// the top strip from the left, in a portrait one along the bottom; four background slots
// behind the buttons fade with the set in use.
#pragma once

#include <array>
#include <functional>

#include "ui/UI_ButtonManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UI_DesktopButtonManager : public UI_ButtonManager {
  public:
    enum ButtonType {
        BUTTON_BACK = 0,
        BUTTON_SETTINGS = 1,
        BUTTON_RESET = 2,
        BUTTON_HINT = 3,
        BUTTON_EXIT = 4,
        // The edition's game service, on the main menu: sign-in, then achievements and leaderboard.
        BUTTON_SIGN_IN = 5,
        BUTTON_ACHIEVEMENTS = 6,
        BUTTON_LEADERBOARD = 7
    };
    static constexpr int NumSlots = 4;

    // Builds the bar under the desktop overlay, the top strip of the safe area from `overlayBottom`
    // (a share of its height) up. `onExit` is the exit button's action (the exit popup).
    static UI_DesktopButtonManager* Build(engine::GameObject* overlay, float overlayBottom,
                                          std::function<void()> onExit);
    // Where the top strip starts, as a share of the safe area's height.
    float TopStripBottom = 0.88f;

    // Scene references.
    std::array<engine::Image*, NumSlots> ButtonContainers{};
    engine::Image* BackButtonImage = nullptr;
    engine::Image* SettingsButtonImage = nullptr;
    engine::Image* ResetButtonImage = nullptr;
    engine::Image* HintButtonImage = nullptr;
    engine::Image* ExitButtonImage = nullptr;
    engine::Button* BackButton = nullptr;
    engine::Button* SettingsButton = nullptr;
    engine::Button* ResetButton = nullptr;
    engine::Button* HintButton = nullptr;
    engine::Button* ExitButton = nullptr;
    engine::Image* SignInButtonImage = nullptr;
    engine::Image* AchievementsButtonImage = nullptr;
    engine::Image* LeaderboardButtonImage = nullptr;
    engine::Button* SignInButton = nullptr;
    engine::Button* AchievementsButton = nullptr;
    engine::Button* LeaderboardButton = nullptr;
    engine::Text* NumHintsText = nullptr;

    zoMenuType CurrentState = zoMenuType::NONE;
    zoMenuType TargetState = zoMenuType::NONE;

    void Awake() override;
    void Update() override;

    void TransitionMenus(zoMenuType target, float transitionTime) override;
    void OnBack();
    void OnSettings();
    void OnReset();
    void OnHint();
    bool NeedsButton(ButtonType type, zoMenuType state) const;
    bool SlotVisible(int slot, zoMenuType state) const;

    bool IsTransitioning() const { return _isTransitioning; }

  private:
    void TransitionStep();
    void ApplyInteractability(zoMenuType target);
    void ApplyTouchTargets(zoMenuType state);
    // Column or row, by the shape of the window.
    void FollowWindowShape();
    engine::Image* ImageOf(ButtonType type) const;

    bool _isTransitioning = false;
    float _transitionTimeCurrent = 0;
    float _transitionTimeTotal = 0.5f;
    bool _hasUpdatedButtonInteractability = false;
    int _lastNumHints = -1;
    // The game service's state last shown: none, signed out, signed in.
    int _lastServiceState = -1;
    bool HasService() const;
    bool SignedIn() const;
    // A sign-in or sign-out: the main menu's set is shown again with the service's buttons.
    void FollowServiceState();
    std::array<engine::RectTransform*, NumSlots> _cells{};
};
