// The handheld button bar along the bottom of the screen: back, settings, reset, reward video and
// hint, and on the main menu the game-service buttons (sign in, sign out, achievements,
// leaderboard). Five background slots behind the buttons fade with the set in use.
#pragma once

#include <array>

#include "engine/base/Vector.h"
#include "engine/scene/Sequence.h"
#include "ui/UI_ButtonBarCore.h"

class UI_BottomBar : public UI_ButtonBarCore {
  public:
    enum ButtonType {
        BUTTON_BACK = 0,
        BUTTON_SETTINGS = 1,
        BUTTON_RESET = 3,
        BUTTON_VIDEO = 4,
        BUTTON_HINT = 5,
        BUTTON_GPGS_LOGIN = 6,
        BUTTON_GPGS_LOGOUT = 7,
        BUTTON_GPGS_ACHIEVMENTS = 8,
        BUTTON_GPGS_LEADERBOARDS = 9,
        BUTTON_IOSGC_LOGIN = 10,
        BUTTON_IOSGC_ACHIEVMENTS = 11,
        BUTTON_IOSGC_LEADERBOARDS = 12,
    };
    static constexpr int NumSlots = 5;
    // The reward-video slot during play.
    static constexpr int VideoSlot = 3;
    static constexpr float BobHeight = 19.2f;

    // Builds the bar (its slots and buttons) into `parent`, the bar's room along the bottom.
    static UI_BottomBar* Build(engine::GameObject* parent);

    // Scene references; the game-service buttons are found by their type (ImageOf, ButtonOf).
    engine::Text* gpgs_logoutText = nullptr;
    engine::RectTransform* RewardVideoTransform = nullptr;

    UI_BottomBar() { _fadesToTheSetShown = true; }

    void Update() override;

    engine::Image* VideoButtonImage() const { return ImageOf(BUTTON_VIDEO); }
    engine::Button* VideoButton() const { return ButtonOf(BUTTON_VIDEO); }
    void OnVideo();
    // Sign-in changed: the next frame re-applies the current state at once.
    void OnGameServiceStatusChange();
    bool NeedsButton(ButtonType type, zoMenuType state) const { return ShowsButton(type, state); }
    // Whether background slot `slot` shows in `state` (the slot table).
    bool SlotVisible(int slot, zoMenuType state) const;

    bool IsBobbing() const { return _videoBobSequence.IsRunning(); }

  protected:
    bool ShowsOwnButton(int type, zoMenuType state) const override;
    bool ShowsSlot(int slot, zoMenuType state) const override { return SlotVisible(slot, state); }
    bool TakesClicks(int type, zoMenuType target) const override;
    // In play, the reward video's button bobs while a video is offered.
    void OnSetShown() override;

  private:
    void StopBobbing();
    engine::Sequence VideoBob();

    int _lastNumHints = -1;
    engine::Vector2 _rewardVideoButtonDefaultAnchorOffset;
    engine::SequenceHandle _videoBobSequence;
};
