// The desktop button bar: back, settings, reset, hint and exit. In a landscape window it stands in
// the top strip from the left, in a portrait one along the bottom; four background slots
// behind the buttons fade with the set in use.
#pragma once

#include <array>
#include <functional>

#include "ui/UI_ButtonBarCore.h"

class UI_DesktopButtonManager : public UI_ButtonBarCore {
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

    // Scene references; the game-service buttons are found by their type (ImageOf, ButtonOf).

    engine::Image* ExitButtonImage() const { return ImageOf(BUTTON_EXIT); }
    engine::Button* ExitButton() const { return ButtonOf(BUTTON_EXIT); }

    void Update() override;

    bool NeedsButton(ButtonType type, zoMenuType state) const { return ShowsButton(type, state); }
    bool SlotVisible(int slot, zoMenuType state) const;

  protected:
    bool ShowsOwnButton(int type, zoMenuType state) const override;
    bool ShowsSlot(int slot, zoMenuType state) const override { return SlotVisible(slot, state); }

  private:
    // Column or row, by the shape of the window.
    void FollowWindowShape();

    int _lastNumHints = -1;
    // The game service's state last shown: none, signed out, signed in.
    int _lastServiceState = -1;
    bool HasService() const;
    bool SignedIn() const;
    // A sign-in or sign-out: the main menu's set is shown again with the service's buttons.
    void FollowServiceState();
    std::array<engine::RectTransform*, NumSlots> _cells{};
};
