// The handheld bar: its layout, the fades between button sets, the hint count and the video bob.
#include "ui/UI_BottomBar.h"

#include "board/ReducedMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoSoundManager.h"
#include "ui/UI_BarLook.h"
#include "ui/UI_PaletteTint.h"

namespace kit = engine::kit;

namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

UI_BottomBar* UI_BottomBar::Build(engine::GameObject* parent) {
    // Five square slots across the bar's room along the bottom of the safe area.
    auto strip =
        kit::Panel(parent, "BottomBar").Anchors(0.03f, 0.06f, 0.97f, 0.94f).Color(engine::Color::Clear());
    strip.CatchesPointer(false);
    UI_BottomBar* bar = strip.Add<UI_BottomBar>();
    UI_PaletteTint& tint = *strip.Add<UI_PaletteTint>();
    std::array<engine::GameObject*, NumSlots> slots{};
    for (int i = 0; i < NumSlots; ++i) {
        const float x0 = static_cast<float>(i) / NumSlots;
        auto cell = kit::Panel(strip, "Cell" + std::to_string(i))
                        .Anchors(x0, 0, x0 + 1.0f / NumSlots, 1)
                        .Color(engine::Color::Clear())
                        .CatchesPointer(false);
        auto slot = UI_BarLook::Slot(cell, "Slot" + std::to_string(i), tint);
        bar->ButtonContainers[static_cast<size_t>(i)] = slot.image();
        slots[static_cast<size_t>(i)] = slot;
    }
    auto button = [&](int slot, const char* name, const char* icon, void (UI_BottomBar::*action)(),
                      engine::Image*& image, engine::Button*& control) {
        auto made = UI_BarLook::BarButton(slots[static_cast<size_t>(slot)], name, icon, tint);
        made.OnClick([bar, action] { (bar->*action)(); });
        image = made.image();
        control = made.button();
        return made;
    };
    button(0, "Back", "back", &UI_BottomBar::OnBack, bar->BackButtonImage, bar->BackButton);
    button(1, "Settings", "settings", &UI_BottomBar::OnSettings, bar->SettingsButtonImage,
           bar->SettingsButton);
    button(2, "Reset", "reset", &UI_BottomBar::OnReset, bar->ResetButtonImage, bar->ResetButton);
    auto video = button(3, "Video", "video", &UI_BottomBar::OnVideo, bar->VideoButtonImage, bar->VideoButton);
    bar->RewardVideoTransform = video.rect();
    button(4, "Hint", "hint", &UI_BottomBar::OnHint, bar->HintButtonImage, bar->HintButton);
    bar->NumHintsText = UI_BarLook::HintBadge(slots[4], "NumHints", tint);

    // The game-service buttons share the gameplay slots on the main menu.
    auto service = [&](int slot, const char* name, const char* icon, UI_BarServices::Action what,
                       engine::Image*& image, engine::Button*& control) {
        auto made = UI_BarLook::BarButton(slots[static_cast<size_t>(slot)], name, icon, tint);
        made.OnClick([bar, what] { UI_BarServices::Tell(bar->Services.*what); });
        image = made.image();
        control = made.button();
        return made;
    };
    service(4, "GPGS_Login", "sign_in", &UI_BarServices::SignIn, bar->gpgs_loginImage, bar->gpgs_loginButton);
    service(2, "GPGS_Logout", "sign_out", &UI_BarServices::SignOut, bar->gpgs_logoutImage,
            bar->gpgs_logoutButton);
    bar->gpgs_logoutText = UI_BarLook::Caption(slots[2], "GPGS_LogoutText", "STR_SIGN_OUT", tint);
    service(3, "GPGS_Achievements", "achievements", &UI_BarServices::ShowAchievementsUI,
            bar->gpgs_achievementsImage, bar->gpgs_achievementsButton);
    service(4, "GPGS_Leaderboards", "leaderboard", &UI_BarServices::ShowLeaderboardUI,
            bar->gpgs_leaderboardsImage, bar->gpgs_leaderboardsButton);
    service(4, "IOSGC_Login", "sign_in", &UI_BarServices::SignIn, bar->iosgc_loginImage,
            bar->iosgc_loginButton);
    service(3, "IOSGC_Achievements", "achievements", &UI_BarServices::ShowAchievementsUI,
            bar->iosgc_achievementsImage, bar->iosgc_achievementsButton);
    service(4, "IOSGC_Leaderboard", "leaderboard", &UI_BarServices::ShowLeaderboardUI,
            bar->iosgc_leaderboardImage, bar->iosgc_leaderboardButton);
    bar->_rewardVideoButtonDefaultAnchorOffset = bar->RewardVideoTransform->anchoredPosition;
    return bar;
}

void UI_BottomBar::Awake() {
    TransitionMenus(zoMenuType::MAIN_MENU, 0);
}

void UI_BottomBar::Update() {
    const int hints = NumHints();
    if (hints != _lastNumHints) {
        _lastNumHints = hints;
        if (NumHintsText != nullptr) {
            NumHintsText->SetLiteral(hints == 0 ? "+" : std::to_string(hints));
        }
    }
    TransitionStep();
}

void UI_BottomBar::TransitionMenus(zoMenuType target, float transitionTime) {
    if (_isTransitioning && target == TargetState) {
        return;
    }
    if (_isTransitioning && _hasUpdatedButtonInteractability) {
        // Past halfway the new set is the one showing: a turned fade starts from it.
        CurrentState = TargetState;
    }
    TargetState = target;
    _transitionTimeCurrent = 0;
    _transitionTimeTotal = transitionTime;
    _isTransitioning = true;
    _hasUpdatedButtonInteractability = false;
}

void UI_BottomBar::OnGameServiceStatusChange() {
    // A fade under way asks the services every frame and ends on its own target; only its halfway
    // switch of interactability may have read the old answers, so that is done again. Aiming it at
    // CurrentState instead would drop the pending change: a silent sign-in before the bar's first
    // frame turned the start's fade to the main menu into one to no menu at all.
    if (_isTransitioning) {
        _hasUpdatedButtonInteractability = false;
        return;
    }
    TargetState = CurrentState;
    _transitionTimeCurrent = 0;
    _transitionTimeTotal = 0;
    _isTransitioning = true;
    _hasUpdatedButtonInteractability = false;
}

void UI_BottomBar::OnBack() {
    BackAction();
}
void UI_BottomBar::OnSettings() {
    SettingsAction();
}
void UI_BottomBar::OnReset() {
    ResetAction();
}
void UI_BottomBar::OnHint() {
    HintAction();
}

void UI_BottomBar::OnVideo() {
    zoSoundManager::Instance()->Play(SND_MENU_CLICK);
    if (VideoButton != nullptr) {
        VideoButton->interactable = false;
    }
    SetAlpha(ButtonContainers[VideoSlot], 0.25f);
    if (UI_BarServices::Ask(Services.IsRewardVideoAvailable)) {
        UI_BarServices::Tell(Services.ShowRewardVideo);
    }
    StopBobbing();
}

bool UI_BottomBar::NeedsButton(ButtonType type, zoMenuType state) const {
    const bool menus = state == zoMenuType::WORLD_SELECT || state == zoMenuType::LEVEL_SELECT ||
                       state == zoMenuType::DAILY_PUZZLES_MENU;
    const bool main = state == zoMenuType::MAIN_MENU;
    const bool play = state == zoMenuType::GAMEPLAY_MENU;
    switch (type) {
    case BUTTON_BACK:
        return menus || play;
    case BUTTON_SETTINGS:
        return main || menus || play;
    case BUTTON_RESET:
    case BUTTON_HINT:
        return play;
    case BUTTON_VIDEO:
        return play && UI_BarServices::Ask(Services.IsAdvertInitialised);
    case BUTTON_GPGS_LOGIN:
        return main && UI_BarServices::Ask(Services.IsGPGSEnabled) &&
               !UI_BarServices::Ask(Services.IsLoggedIn);
    case BUTTON_GPGS_LOGOUT:
    case BUTTON_GPGS_ACHIEVMENTS:
    case BUTTON_GPGS_LEADERBOARDS:
        return main && UI_BarServices::Ask(Services.IsGPGSEnabled) &&
               UI_BarServices::Ask(Services.IsLoggedIn);
    case BUTTON_IOSGC_LOGIN:
        return main && UI_BarServices::Ask(Services.IsIOSGCEnabled) &&
               !UI_BarServices::Ask(Services.IsLoggedIn);
    case BUTTON_IOSGC_ACHIEVMENTS:
    case BUTTON_IOSGC_LEADERBOARDS:
        return main && UI_BarServices::Ask(Services.IsIOSGCEnabled) &&
               UI_BarServices::Ask(Services.IsLoggedIn);
    }
    return false;
}

bool UI_BottomBar::SlotVisible(int slot, zoMenuType state) const {
    if (slot < 0 || slot >= NumSlots) {
        return false;
    }
    switch (state) {
    case zoMenuType::MAIN_MENU: {
        // No back on the main menu, so no empty slot where it would stand.
        if (slot <= 1) {
            return slot == 1;
        }
        const bool gpgs = UI_BarServices::Ask(Services.IsGPGSEnabled);
        const bool iosgc = UI_BarServices::Ask(Services.IsIOSGCEnabled);
        const bool signedIn = UI_BarServices::Ask(Services.IsLoggedIn);
        if (gpgs) {
            return signedIn || slot == 4;
        }
        if (iosgc) {
            return signedIn ? slot >= 3 : slot == 4;
        }
        return false;
    }
    case zoMenuType::WORLD_SELECT:
    case zoMenuType::LEVEL_SELECT:
    case zoMenuType::DAILY_PUZZLES_MENU:
        return slot <= 1;
    case zoMenuType::GAMEPLAY_MENU:
        return slot != VideoSlot || UI_BarServices::Ask(Services.IsAdvertInitialised);
    case zoMenuType::NONE:
        return false;
    }
    return false;
}

void UI_BottomBar::TransitionStep() {
    if (!_isTransitioning) {
        return;
    }
    // The buttons fading over to the next menu's set.
    engine::FrameRate::RequestFullRate();
    _transitionTimeCurrent += engine::Time::deltaTime();
    const float p = _transitionTimeTotal > 0 ? Clamp01(_transitionTimeCurrent / _transitionTimeTotal) : 1.0f;
    if (!_hasUpdatedButtonInteractability && p >= 0.5f) {
        _hasUpdatedButtonInteractability = true;
        ApplyInteractability(TargetState);
    }
    const float fadeOut = Clamp01(1 - 2 * p);
    const float fadeIn = Clamp01(2 * (p - 0.5f));
    for (int i = 0; i < NumSlots; ++i) {
        SetAlpha(ButtonContainers[static_cast<size_t>(i)],
                 FadeAlpha(SlotVisible(i, CurrentState), SlotVisible(i, TargetState), fadeOut, fadeIn));
    }
    static constexpr ButtonType kOrder[] = {BUTTON_BACK,
                                            BUTTON_SETTINGS,
                                            BUTTON_RESET,
                                            BUTTON_VIDEO,
                                            BUTTON_HINT,
                                            BUTTON_GPGS_LOGIN,
                                            BUTTON_GPGS_LOGOUT,
                                            BUTTON_GPGS_ACHIEVMENTS,
                                            BUTTON_GPGS_LEADERBOARDS,
                                            BUTTON_IOSGC_LOGIN,
                                            BUTTON_IOSGC_ACHIEVMENTS,
                                            BUTTON_IOSGC_LEADERBOARDS};
    for (ButtonType type : kOrder) {
        UI_BarLook::SetButtonAlpha(ImageOf(type), FadeAlpha(NeedsButton(type, CurrentState),
                                                            NeedsButton(type, TargetState), fadeOut, fadeIn));
    }
    SetAlpha(NumHintsText, FadeAlpha(NeedsButton(BUTTON_HINT, CurrentState),
                                     NeedsButton(BUTTON_HINT, TargetState), fadeOut, fadeIn) *
                               0.8f);
    SetAlpha(gpgs_logoutText, FadeAlpha(NeedsButton(BUTTON_GPGS_LOGOUT, CurrentState),
                                        NeedsButton(BUTTON_GPGS_LOGOUT, TargetState), fadeOut, fadeIn) *
                                  0.8f);

    if (_transitionTimeCurrent < _transitionTimeTotal) {
        return;
    }
    _isTransitioning = false;
    CurrentState = TargetState;
    StopBobbing();
    if (CurrentState == zoMenuType::GAMEPLAY_MENU) {
        if (VideoButton != nullptr && VideoButton->interactable && !ReducedMotion::On() &&
            UI_BarServices::Ask(Services.ShouldBobRewardVideoOption)) {
            _videoBobSequence = StartSequence(VideoBob());
        }
    }
    ApplyTouchTargets(CurrentState);
}

void UI_BottomBar::ApplyInteractability(zoMenuType target) {
    if (target == zoMenuType::NONE) {
        return;
    }
    auto set = [](engine::Button* button, bool on) {
        if (button != nullptr) {
            button->interactable = on;
        }
    };
    const bool play = target == zoMenuType::GAMEPLAY_MENU;
    const bool main = target == zoMenuType::MAIN_MENU;
    set(BackButton, !main);
    set(SettingsButton, true);
    set(ResetButton, play);
    set(VideoButton, play && UI_BarServices::Ask(Services.IsRewardVideoAvailable));
    set(HintButton, play);
    for (engine::Button* b :
         {gpgs_loginButton, gpgs_logoutButton, gpgs_achievementsButton, gpgs_leaderboardsButton,
          iosgc_loginButton, iosgc_achievementsButton, iosgc_leaderboardButton}) {
        set(b, false);
    }
    if (!main) {
        return;
    }
    const bool signedIn = UI_BarServices::Ask(Services.IsLoggedIn);
    if (UI_BarServices::Ask(Services.IsGPGSEnabled)) {
        set(gpgs_logoutButton, signedIn);
        set(gpgs_achievementsButton, signedIn);
        set(gpgs_leaderboardsButton, signedIn);
        set(gpgs_loginButton, !signedIn);
    } else if (UI_BarServices::Ask(Services.IsIOSGCEnabled)) {
        set(iosgc_achievementsButton, signedIn);
        set(iosgc_leaderboardButton, signedIn);
        set(iosgc_loginButton, !signedIn);
    }
}

void UI_BottomBar::ApplyTouchTargets(zoMenuType state) {
    auto touches = [](engine::Image* image, bool on) {
        if (image != nullptr) {
            image->raycastTarget = on;
        }
    };
    const bool play = state == zoMenuType::GAMEPLAY_MENU;
    const bool menusOrPlay = state == zoMenuType::WORLD_SELECT || state == zoMenuType::LEVEL_SELECT ||
                             state == zoMenuType::DAILY_PUZZLES_MENU || play;
    touches(BackButtonImage, menusOrPlay);
    touches(SettingsButtonImage, menusOrPlay || state == zoMenuType::MAIN_MENU);
    touches(ResetButtonImage, play);
    touches(HintButtonImage, play);
    static constexpr ButtonType kByNeed[] = {BUTTON_VIDEO,
                                             BUTTON_GPGS_LOGIN,
                                             BUTTON_GPGS_LOGOUT,
                                             BUTTON_GPGS_ACHIEVMENTS,
                                             BUTTON_GPGS_LEADERBOARDS,
                                             BUTTON_IOSGC_LOGIN,
                                             BUTTON_IOSGC_ACHIEVMENTS,
                                             BUTTON_IOSGC_LEADERBOARDS};
    for (ButtonType type : kByNeed) {
        touches(ImageOf(type), NeedsButton(type, state));
    }
}

void UI_BottomBar::StopBobbing() {
    _videoBobSequence.Stop();
    _videoBobSequence = {};
    if (RewardVideoTransform != nullptr) {
        RewardVideoTransform->anchoredPosition = _rewardVideoButtonDefaultAnchorOffset;
    }
}

engine::Sequence UI_BottomBar::VideoBob() {
    co_await engine::WaitSeconds(1);
    for (int hop = 0; hop < 4; ++hop) {
        float elapsed = 0;
        while (elapsed < 1.5f) {
            elapsed += engine::Time::deltaTime();
            const float u = Clamp01(elapsed / 1.5f);
            // Three hops of falling height.
            const float lift = (1 - u) * std::fabs(std::sin(3 * kPi * u)) * BobHeight;
            if (RewardVideoTransform != nullptr) {
                RewardVideoTransform->anchoredPosition =
                    _rewardVideoButtonDefaultAnchorOffset + engine::Vector2{0, lift};
            }
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(0.2f);
    }
    if (RewardVideoTransform != nullptr) {
        RewardVideoTransform->anchoredPosition = _rewardVideoButtonDefaultAnchorOffset;
    }
}

engine::Image* UI_BottomBar::ImageOf(ButtonType type) const {
    switch (type) {
    case BUTTON_BACK:
        return BackButtonImage;
    case BUTTON_SETTINGS:
        return SettingsButtonImage;
    case BUTTON_RESET:
        return ResetButtonImage;
    case BUTTON_VIDEO:
        return VideoButtonImage;
    case BUTTON_HINT:
        return HintButtonImage;
    case BUTTON_GPGS_LOGIN:
        return gpgs_loginImage;
    case BUTTON_GPGS_LOGOUT:
        return gpgs_logoutImage;
    case BUTTON_GPGS_ACHIEVMENTS:
        return gpgs_achievementsImage;
    case BUTTON_GPGS_LEADERBOARDS:
        return gpgs_leaderboardsImage;
    case BUTTON_IOSGC_LOGIN:
        return iosgc_loginImage;
    case BUTTON_IOSGC_ACHIEVMENTS:
        return iosgc_achievementsImage;
    case BUTTON_IOSGC_LEADERBOARDS:
        return iosgc_leaderboardImage;
    }
    return nullptr;
}
