// The desktop bar: its layout by window shape, the fades between button sets and the hint count.
#include "ui/UI_DesktopButtonManager.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_BarLook.h"
#include "ui/UI_PaletteTint.h"

namespace kit = engine::kit;

namespace {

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
        slots[static_cast<size_t>(i)] = bar->AddSlot(cell, tint);
    }
    bar->AddSharedButtons({slots[0], BUTTON_BACK}, {slots[1], BUTTON_SETTINGS}, {slots[2], BUTTON_RESET},
                          {slots[3], BUTTON_HINT}, tint);
    // The exit button shares the back button's slot: one is shown on the main menu, the other
    // everywhere else.
    bar->AddButton(slots[0], BUTTON_EXIT, "Exit", "exit", tint, std::move(onExit));
    // The main menu leaves the play slots free for the edition's game service.
    bar->AddServiceButton(slots[2], BUTTON_SIGN_IN, "SignIn", "sign_in", tint, &UI_BarServices::SignIn);
    bar->AddServiceButton(slots[2], BUTTON_ACHIEVEMENTS, "Achievements", "achievements", tint,
                          &UI_BarServices::ShowAchievementsUI);
    bar->AddServiceButton(slots[3], BUTTON_LEADERBOARD, "Leaderboard", "leaderboard", tint,
                          &UI_BarServices::ShowLeaderboardUI);
    bar->TopStripBottom = overlayBottom;
    bar->FollowWindowShape();
    return bar;
}

void UI_DesktopButtonManager::Update() {
    FollowWindowShape();
    const int hints = NumHints();
    if (hints != _lastNumHints) {
        _lastNumHints = hints;
        if (NumHintsText != nullptr) {
            NumHintsText->SetLiteral(std::to_string(hints));
        }
        if (engine::Button* hint = HintButton()) {
            hint->interactable = hints != 0;
        }
    }
    FollowServiceState();
    FadeStep();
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
    if (!first) {
        // The same set again at once, with the service's buttons as they are now.
        ShowSetAgain();
    }
}

void UI_DesktopButtonManager::FollowWindowShape() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 size = rect->size();
    // A square window counts as wide.
    const bool wide = size.x >= size.y;
    // At 1920 by 1080 a slot is 1080 * 0.085 = 91.8. At 1080 by 1920 it is the smaller of 134.4
    // (by height) and 162 (by width). The width limit takes over once the window is taller than
    // 15/7 of its width, and keeps the four slots from crowding a very slim window.
    const float u = wide ? size.y * kSlotShareOfHeight
                         : std::min(size.y * kSlotShareOfHeightPortrait, size.x * kSlotShareOfWidthPortrait);
    const float m = u * kMargin;
    const float step = u * (1 + kGap);
    // Wide: one row from the left in the top strip, centred in its height. Narrow: back and
    // settings from the bottom-left corner, reset and hint from the bottom-right one, below the
    // board (which is fitted to the width there).
    const float topRowY = size.y * (1 - (1 - TopStripBottom) * 0.5f) - u * 0.5f;
    // At 1920 by 1080 with TopStripBottom 0.88 the strip's middle is at 1015.2, so the row's lower
    // edge is at 969.3 and the slots start at x = 22.95, 131.3, 239.6 and 347.9. In the narrow
    // layout slot 3 ends one margin from the right edge and slot 2 stands one step to its left.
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
            // The cells have their pivot in the lower-left corner, so the places are corners and
            // not centres.
            cell->anchoredPosition = places[static_cast<size_t>(i)];
        }
    }
}

bool UI_DesktopButtonManager::ShowsOwnButton(int type, zoMenuType state) const {
    const bool main = state == zoMenuType::MAIN_MENU;
    switch (static_cast<ButtonType>(type)) {
    case BUTTON_EXIT:
        return main;
    case BUTTON_SIGN_IN:
        return main && HasService() && !SignedIn();
    case BUTTON_ACHIEVEMENTS:
    case BUTTON_LEADERBOARD:
        return main && HasService() && SignedIn();
    default: // the shared buttons
        break;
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
