// The handheld bar: its layout, the fades between button sets, the hint count and the video bob.
#include "ui/UI_BottomBar.h"

#include "board/ReducedMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// Lays out the handheld bar, decides which slots and buttons belong to each menu, and animates the
// reward-video button. Build creates everything; after that Update refreshes the hint count and
// runs the base class's FadeStep, which calls back into ShowsOwnButton, SlotVisible and
// TakesClicks for its answers. When a fade ends, the base calls OnSetShown, which may start the
// bob. Several buttons share one slot, so the slot table and the button rules have to be changed
// together.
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
        // With five slots each cell is 0.2 wide, so cell 3 spans 0.6 to 0.8 of the strip.
        const float x0 = static_cast<float>(i) / NumSlots;
        auto cell = kit::Panel(strip, "Cell" + std::to_string(i))
                        .Anchors(x0, 0, x0 + 1.0f / NumSlots, 1)
                        .Color(engine::Color::Clear())
                        .CatchesPointer(false);
        // AddSlot appends to ButtonContainers, so the order of this loop fixes the slot numbers
        // that SlotVisible and VideoSlot rely on.
        slots[static_cast<size_t>(i)] = bar->AddSlot(cell, tint);
    }
    // The shared buttons go in before the game-service ones: the hint badge shifts the icons it
    // finds in slot 4, and the sign-in and leaderboard icons added there later must stay centred.
    bar->AddSharedButtons({slots[0], BUTTON_BACK}, {slots[1], BUTTON_SETTINGS}, {slots[2], BUTTON_RESET},
                          {slots[4], BUTTON_HINT}, tint);
    auto video = bar->AddButton(slots[3], BUTTON_VIDEO, "Video", "video", tint, [bar] { bar->OnVideo(); });
    bar->RewardVideoTransform = video.rect();

    // The game-service buttons share the gameplay slots on the main menu.
    const auto service = [&](int slot, ButtonType type, const char* name, const char* icon,
                             UI_BarServices::Action what) {
        bar->AddServiceButton(slots[static_cast<size_t>(slot)], type, name, icon, tint, what);
    };
    service(4, BUTTON_GPGS_LOGIN, "GPGS_Login", "sign_in", &UI_BarServices::SignIn);
    service(2, BUTTON_GPGS_LOGOUT, "GPGS_Logout", "sign_out", &UI_BarServices::SignOut);
    bar->gpgs_logoutText = UI_BarLook::Caption(slots[2], "GPGS_LogoutText", "STR_SIGN_OUT", tint);
    // Registered under the sign-out type, so the caption shows and fades by the same rule as that
    // button.
    bar->AddCaption(BUTTON_GPGS_LOGOUT, bar->gpgs_logoutText);
    service(3, BUTTON_GPGS_ACHIEVMENTS, "GPGS_Achievements", "achievements",
            &UI_BarServices::ShowAchievementsUI);
    service(4, BUTTON_GPGS_LEADERBOARDS, "GPGS_Leaderboards", "leaderboard",
            &UI_BarServices::ShowLeaderboardUI);
    service(4, BUTTON_IOSGC_LOGIN, "IOSGC_Login", "sign_in", &UI_BarServices::SignIn);
    service(3, BUTTON_IOSGC_ACHIEVMENTS, "IOSGC_Achievements", "achievements",
            &UI_BarServices::ShowAchievementsUI);
    service(4, BUTTON_IOSGC_LEADERBOARDS, "IOSGC_Leaderboard", "leaderboard",
            &UI_BarServices::ShowLeaderboardUI);
    // The resting position is taken here, before any bob can run. VideoBob adds its lift to it and
    // StopBobbing returns to it.
    bar->_rewardVideoButtonDefaultAnchorOffset = bar->RewardVideoTransform->anchoredPosition;
    return bar;
}

void UI_BottomBar::Update() {
    const int hints = NumHints();
    // _lastNumHints starts at -1, so a first count of 0 or more differs and the label is written
    // on the first frame. Later frames touch the text only when the count changes.
    if (hints != _lastNumHints) {
        _lastNumHints = hints;
        if (NumHintsText != nullptr) {
            // With no hints left the badge shows a plus sign instead of 0.
            NumHintsText->SetLiteral(hints == 0 ? "+" : std::to_string(hints));
        }
    }
    FadeStep();
}

void UI_BottomBar::OnGameServiceStatusChange() {
    ShowSetAgain();
}

void UI_BottomBar::OnVideo() {
    zoSoundManager::Instance()->Play(SND_MENU_CLICK);
    // The button is disabled before the video is asked for, so a second click cannot request
    // another. It stays so until a later fade reaches ApplyInteractability.
    if (engine::Button* video = VideoButton()) {
        video->interactable = false;
    }
    SetAlpha(ButtonContainers[VideoSlot], 0.25f);
    if (UI_BarServices::Ask(Services.IsRewardVideoAvailable)) {
        UI_BarServices::Tell(Services.ShowRewardVideo);
    }
    StopBobbing();
}

bool UI_BottomBar::ShowsOwnButton(int type, zoMenuType state) const {
    const bool main = state == zoMenuType::MAIN_MENU;
    // The base class handles types as plain numbers, hence the cast. For each game service,
    // sign-in and the signed-in buttons exclude each other through IsLoggedIn: on the main menu
    // with IsGPGSEnabled true and nobody signed in, only the login button of that group shows.
    switch (static_cast<ButtonType>(type)) {
    case BUTTON_VIDEO:
        return state == zoMenuType::GAMEPLAY_MENU && UI_BarServices::Ask(Services.IsAdvertInitialised);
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
    default: // the shared buttons
        break;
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
        // Slots 0 and 1 are settled above, so signed in this means slots 2, 3 and 4 (sign out,
        // achievements, leaderboard), and signed out only slot 4 with the sign-in button.
        if (gpgs) {
            return signedIn || slot == 4;
        }
        if (iosgc) {
            // This service has no sign-out button, so slot 2 stays hidden even when signed in.
            return signedIn ? slot >= 3 : slot == 4;
        }
        return false;
    }
    case zoMenuType::WORLD_SELECT:
    case zoMenuType::LEVEL_SELECT:
    case zoMenuType::DAILY_PUZZLES_MENU:
        // These menus use only back and settings, which stand in slots 0 and 1.
        return slot <= 1;
    case zoMenuType::GAMEPLAY_MENU:
        return slot != VideoSlot || UI_BarServices::Ask(Services.IsAdvertInitialised);
    case zoMenuType::NONE:
        return false;
    }
    return false;
}

// Being shown and taking clicks differ for the video: the button shows once adverts are
// initialised, but can be pressed only while a video is available.
bool UI_BottomBar::TakesClicks(int type, zoMenuType target) const {
    switch (static_cast<ButtonType>(type)) {
    case BUTTON_VIDEO:
        // Offered in play only while a video is ready.
        return target == zoMenuType::GAMEPLAY_MENU && UI_BarServices::Ask(Services.IsRewardVideoAvailable);
    case BUTTON_IOSGC_LOGIN:
    case BUTTON_IOSGC_ACHIEVMENTS:
    case BUTTON_IOSGC_LEADERBOARDS:
        // One game service's buttons at a time: Google Play's first.
        return NeedsButton(static_cast<ButtonType>(type), target) &&
               !UI_BarServices::Ask(Services.IsGPGSEnabled);
    default:
        return NeedsButton(static_cast<ButtonType>(type), target);
    }
}

void UI_BottomBar::OnSetShown() {
    // Stopping first keeps a set that is shown again from running two bobs on the same button.
    StopBobbing();
    if (CurrentState == zoMenuType::GAMEPLAY_MENU) {
        const engine::Button* video = VideoButton();
        // FadeStep has already applied the new set's interactability by now, so this flag tells
        // whether a video was available at that moment.
        if (video != nullptr && video->interactable && !ReducedMotion::On() &&
            UI_BarServices::Ask(Services.ShouldBobRewardVideoOption)) {
            _videoBobSequence = StartSequence(VideoBob());
        }
    }
}

void UI_BottomBar::StopBobbing() {
    _videoBobSequence.Stop();
    // Stopping in mid-hop would leave the button raised, so it is also put back to its resting
    // position.
    _videoBobSequence = {};
    if (RewardVideoTransform != nullptr) {
        RewardVideoTransform->anchoredPosition = _rewardVideoButtonDefaultAnchorOffset;
    }
}

// Waits one second, then plays four rounds of 1.5 seconds, each followed by a 0.2 second pause,
// about 7.8 seconds in all. It ends by itself if StopBobbing does not end it sooner.
engine::Sequence UI_BottomBar::VideoBob() {
    co_await engine::WaitSeconds(1);
    for (int hop = 0; hop < 4; ++hop) {
        float elapsed = 0;
        while (elapsed < 1.5f) {
            elapsed += engine::Time::deltaTime();
            // The clamp makes a long last frame land on u = 1, where the lift is 0. The peaks fall
            // as u grows: u = 1/6 lifts by 5/6 of BobHeight, 16 units, u = 1/2 by 9.6 and u = 5/6
            // by 3.2.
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
