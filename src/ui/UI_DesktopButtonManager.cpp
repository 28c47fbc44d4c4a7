// The desktop bar: its layout by window shape, the fades between button sets and the hint count.
#include "ui/UI_DesktopButtonManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_BarLook.h"
#include "ui/UI_PaletteTint.h"

namespace kit = engine::kit;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A slot's side as a share of the safe area's height (or, in a narrow window, its width), and the
// room around and between slots as a share of a slot.
constexpr float kSlotShareOfHeight = 0.085f;
constexpr float kSlotShareOfWidthPortrait = 0.15f;
// In a narrow window the row stays within the bottom tenth that the menus leave free.
constexpr float kSlotShareOfHeightPortrait = 0.07f;
constexpr float kMargin = 0.25f;
constexpr float kGap = 0.18f;

} // namespace

UI_DesktopButtonManager* UI_DesktopButtonManager::Build(engine::GameObject* overlay, float overlayBottom,
                                                        std::function<void()> onExit) {
    // The bar's own rectangle is the whole safe area, so it can stand in the top strip in a wide
    // window and along the bottom in a narrow one; it lives under the overlay to share its life.
    auto root = kit::Panel(overlay, "DesktopBar")
                    .Anchors(0, -overlayBottom / (1 - overlayBottom), 1, 1)
                    .Color(engine::Color::Clear())
                    .CatchesPointer(false);
    UI_DesktopButtonManager* bar = root.Add<UI_DesktopButtonManager>();
    UI_PaletteTint& tint = *root.Add<UI_PaletteTint>();
    std::array<engine::GameObject*, NumSlots> slots{};
    for (int i = 0; i < NumSlots; ++i) {
        auto cell = kit::Panel(root, "Cell" + std::to_string(i))
                        .At(0, 0)
                        .Pivot(0, 0)
                        .Color(engine::Color::Clear())
                        .CatchesPointer(false);
        bar->_cells[static_cast<size_t>(i)] = cell.rect();
        auto slot = UI_BarLook::Slot(cell, "Slot" + std::to_string(i), tint);
        bar->ButtonContainers[static_cast<size_t>(i)] = slot.image();
        slots[static_cast<size_t>(i)] = slot;
    }
    auto button = [&](int slot, const char* name, const char* icon, std::function<void()> action,
                      engine::Image*& image, engine::Button*& control) {
        auto made = UI_BarLook::BarButton(slots[static_cast<size_t>(slot)], name, icon, tint);
        made.OnClick(std::move(action));
        image = made.image();
        control = made.button();
    };
    button(
        0, "Back", "back", [bar] { bar->OnBack(); }, bar->BackButtonImage, bar->BackButton);
    // The exit button shares the back button's slot: one is shown on the main menu, the other
    // everywhere else.
    button(0, "Exit", "exit", std::move(onExit), bar->ExitButtonImage, bar->ExitButton);
    button(
        1, "Settings", "settings", [bar] { bar->OnSettings(); }, bar->SettingsButtonImage,
        bar->SettingsButton);
    button(
        2, "Reset", "reset", [bar] { bar->OnReset(); }, bar->ResetButtonImage, bar->ResetButton);
    button(
        3, "Hint", "hint", [bar] { bar->OnHint(); }, bar->HintButtonImage, bar->HintButton);
    bar->NumHintsText = UI_BarLook::HintBadge(slots[3], "NumHints", tint);
    // The main menu leaves the play slots free for the edition's game service.
    auto service = [&](int slot, const char* name, const char* icon, UI_BarServices::Action what,
                       engine::Image*& image, engine::Button*& control) {
        auto made = UI_BarLook::BarButton(slots[static_cast<size_t>(slot)], name, icon, tint);
        made.OnClick([bar, what] { UI_BarServices::Tell(bar->Services.*what); });
        image = made.image();
        control = made.button();
    };
    service(2, "SignIn", "sign_in", &UI_BarServices::SignIn, bar->SignInButtonImage, bar->SignInButton);
    service(2, "Achievements", "achievements", &UI_BarServices::ShowAchievementsUI,
            bar->AchievementsButtonImage, bar->AchievementsButton);
    service(3, "Leaderboard", "leaderboard", &UI_BarServices::ShowLeaderboardUI, bar->LeaderboardButtonImage,
            bar->LeaderboardButton);
    bar->TopStripBottom = overlayBottom;
    bar->FollowWindowShape();
    return bar;
}

void UI_DesktopButtonManager::Awake() {
    TransitionMenus(zoMenuType::MAIN_MENU, 0);
}

void UI_DesktopButtonManager::Update() {
    FollowWindowShape();
    const int hints = NumHints();
    if (hints != _lastNumHints) {
        _lastNumHints = hints;
        if (NumHintsText != nullptr) {
            NumHintsText->SetLiteral(std::to_string(hints));
        }
        if (HintButton != nullptr) {
            HintButton->interactable = hints != 0;
        }
    }
    FollowServiceState();
    TransitionStep();
}

bool UI_DesktopButtonManager::HasService() const {
    return UI_BarServices::Ask(Services.HasGameService);
}

bool UI_DesktopButtonManager::SignedIn() const {
    return UI_BarServices::Ask(Services.IsLoggedIn);
}

void UI_DesktopButtonManager::FollowServiceState() {
    const int state = !HasService() ? 0 : SignedIn() ? 2 : 1;
    if (state == _lastServiceState) {
        return;
    }
    const bool first = _lastServiceState < 0;
    _lastServiceState = state;
    if (first || _isTransitioning) {
        // A fade under way reads the services every frame; only its halfway switch is done again.
        _hasUpdatedButtonInteractability = false;
        return;
    }
    // The same set again at once, with the service's buttons as they are now.
    TargetState = CurrentState;
    _transitionTimeCurrent = 0;
    _transitionTimeTotal = 0;
    _isTransitioning = true;
    _hasUpdatedButtonInteractability = false;
}

void UI_DesktopButtonManager::FollowWindowShape() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 size = rect->size();
    const bool wide = size.x >= size.y;
    const float u = wide ? size.y * kSlotShareOfHeight
                         : std::min(size.y * kSlotShareOfHeightPortrait, size.x * kSlotShareOfWidthPortrait);
    const float m = u * kMargin;
    const float step = u * (1 + kGap);
    // Wide: one row from the left in the top strip, centred in its height. Narrow: back and
    // settings from the bottom-left corner, reset and hint from the bottom-right one, below the
    // board (which is fitted to the width there).
    const float topRowY = size.y * (1 - (1 - TopStripBottom) * 0.5f) - u * 0.5f;
    const std::array<engine::Vector2, NumSlots> places =
        wide ? std::array<engine::Vector2, NumSlots>{engine::Vector2{m, topRowY},
                                                     {m + step, topRowY},
                                                     {m + 2 * step, topRowY},
                                                     {m + 3 * step, topRowY}}
             : std::array<engine::Vector2, NumSlots>{
                   engine::Vector2{m, m}, {m + step, m}, {size.x - m - u - step, m}, {size.x - m - u, m}};
    for (int i = 0; i < NumSlots; ++i) {
        engine::RectTransform* cell = _cells[static_cast<size_t>(i)];
        if (cell != nullptr) {
            cell->sizeDelta = {u, u};
            cell->anchoredPosition = places[static_cast<size_t>(i)];
        }
    }
}

void UI_DesktopButtonManager::TransitionMenus(zoMenuType target, float transitionTime) {
    // A request is dropped only when the bar already ends on that set. One that comes while a fade
    // is under way turns it: back to the set it left (a quick back) or on to another.
    if (_isTransitioning ? target == TargetState : target == CurrentState) {
        return;
    }
    if (_isTransitioning && _hasUpdatedButtonInteractability) {
        // Past halfway the new set is the one showing: fade from it.
        CurrentState = TargetState;
    }
    TargetState = target;
    _transitionTimeCurrent = 0;
    _transitionTimeTotal = transitionTime;
    _isTransitioning = true;
    _hasUpdatedButtonInteractability = false;
}

void UI_DesktopButtonManager::OnBack() {
    BackAction();
}
void UI_DesktopButtonManager::OnSettings() {
    SettingsAction();
}
void UI_DesktopButtonManager::OnReset() {
    ResetAction();
}
void UI_DesktopButtonManager::OnHint() {
    HintAction();
}

bool UI_DesktopButtonManager::NeedsButton(ButtonType type, zoMenuType state) const {
    const bool main = state == zoMenuType::MAIN_MENU;
    const bool menus = state == zoMenuType::WORLD_SELECT || state == zoMenuType::LEVEL_SELECT ||
                       state == zoMenuType::DAILY_PUZZLES_MENU;
    const bool play = state == zoMenuType::GAMEPLAY_MENU;
    switch (type) {
    case BUTTON_BACK:
        return menus || play;
    case BUTTON_SETTINGS:
        return main || menus || play;
    case BUTTON_RESET:
    case BUTTON_HINT:
        return play;
    case BUTTON_EXIT:
        return main;
    case BUTTON_SIGN_IN:
        return main && HasService() && !SignedIn();
    case BUTTON_ACHIEVEMENTS:
    case BUTTON_LEADERBOARD:
        return main && HasService() && SignedIn();
    }
    return false;
}

bool UI_DesktopButtonManager::SlotVisible(int slot, zoMenuType state) const {
    if (slot < 0 || slot >= NumSlots || state == zoMenuType::NONE) {
        return false;
    }
    if (state == zoMenuType::MAIN_MENU && slot >= 2) {
        // Sign-in alone, or achievements and the leaderboard.
        return HasService() && (slot == 2 || SignedIn());
    }
    return slot <= 1 || state == zoMenuType::GAMEPLAY_MENU;
}

void UI_DesktopButtonManager::TransitionStep() {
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
    for (ButtonType type : {BUTTON_BACK, BUTTON_SETTINGS, BUTTON_RESET, BUTTON_HINT, BUTTON_EXIT,
                            BUTTON_SIGN_IN, BUTTON_ACHIEVEMENTS, BUTTON_LEADERBOARD}) {
        UI_BarLook::SetButtonAlpha(ImageOf(type), FadeAlpha(NeedsButton(type, CurrentState),
                                                            NeedsButton(type, TargetState), fadeOut, fadeIn));
    }
    SetAlpha(NumHintsText, FadeAlpha(NeedsButton(BUTTON_HINT, CurrentState),
                                     NeedsButton(BUTTON_HINT, TargetState), fadeOut, fadeIn) *
                               0.8f);
    if (_transitionTimeCurrent < _transitionTimeTotal) {
        return;
    }
    _isTransitioning = false;
    CurrentState = TargetState;
    ApplyTouchTargets(CurrentState);
}

void UI_DesktopButtonManager::ApplyInteractability(zoMenuType target) {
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
    set(HintButton, play);
    set(ExitButton, main);
    set(SignInButton, NeedsButton(BUTTON_SIGN_IN, target));
    set(AchievementsButton, NeedsButton(BUTTON_ACHIEVEMENTS, target));
    set(LeaderboardButton, NeedsButton(BUTTON_LEADERBOARD, target));
}

void UI_DesktopButtonManager::ApplyTouchTargets(zoMenuType state) {
    auto touches = [](engine::Image* image, bool on) {
        if (image != nullptr) {
            image->raycastTarget = on;
        }
    };
    const bool play = state == zoMenuType::GAMEPLAY_MENU;
    const bool main = state == zoMenuType::MAIN_MENU;
    const bool menusOrPlay = state == zoMenuType::WORLD_SELECT || state == zoMenuType::LEVEL_SELECT ||
                             state == zoMenuType::DAILY_PUZZLES_MENU || play;
    touches(BackButtonImage, menusOrPlay);
    touches(SettingsButtonImage, menusOrPlay || main);
    touches(ResetButtonImage, play);
    touches(HintButtonImage, play);
    touches(ExitButtonImage, main);
    touches(SignInButtonImage, NeedsButton(BUTTON_SIGN_IN, state));
    touches(AchievementsButtonImage, NeedsButton(BUTTON_ACHIEVEMENTS, state));
    touches(LeaderboardButtonImage, NeedsButton(BUTTON_LEADERBOARD, state));
}

engine::Image* UI_DesktopButtonManager::ImageOf(ButtonType type) const {
    switch (type) {
    case BUTTON_BACK:
        return BackButtonImage;
    case BUTTON_SETTINGS:
        return SettingsButtonImage;
    case BUTTON_RESET:
        return ResetButtonImage;
    case BUTTON_HINT:
        return HintButtonImage;
    case BUTTON_EXIT:
        return ExitButtonImage;
    case BUTTON_SIGN_IN:
        return SignInButtonImage;
    case BUTTON_ACHIEVEMENTS:
        return AchievementsButtonImage;
    case BUTTON_LEADERBOARD:
        return LeaderboardButtonImage;
    }
    return nullptr;
}
