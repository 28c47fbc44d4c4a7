// The bars' shared fade between button sets, its turns, and the shared actions.
#include "ui/UI_ButtonBarCore.h"

#include <algorithm>
#include <string>

#include "engine/scene/FrameRate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "ui/UI_BarLook.h"
#include "ui/zoMenuMessenger.h"

namespace {

// Fades a button bar from one menu's set to another and carries out the actions the bars share.
// AddSlot, AddButton and AddCaption fill the lists while a bar is built; TransitionMenus or
// ShowSetAgain then starts _fade, and FadeStep must be called every frame to advance it. During a
// fade the opacities blend between CurrentState and TargetState, clicks switch to the new set
// halfway, and at the end CurrentState becomes TargetState. Derived bars supply the rules for
// their own buttons and slots.
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The bar's board actions work only on a board the player sees: the gameplay menu, no popup over it.
bool BoardIsShown() {
    const zoMenuMessenger* messenger = zoMenuMessenger::Instance();
    return messenger != nullptr && messenger->IsOnGameplayMenu() && !messenger->HasActivePopups();
}

} // namespace

void UI_ButtonBarCore::Awake() {
    // This only starts the fade; the main menu's set is applied by the FadeStep calls that follow.
    TransitionMenus(zoMenuType::MAIN_MENU, 0);
}

// With no fade running, a request for the set already shown is dropped unless _fadesToTheSetShown
// is true, as UI_BottomBar makes it. A request that matches the target of a running fade is
// dropped in either case.
void UI_ButtonBarCore::TransitionMenus(zoMenuType target, float transitionTime) {
    // A request is dropped only when the bar already ends on that set. One that comes while a fade
    // is under way turns it: back to the set it left (a quick back) or on to another.
    const bool endsThere =
        _fade.IsRunning() ? target == TargetState : !_fadesToTheSetShown && target == CurrentState;
    if (endsThere) {
        return;
    }
    // Take a fade from the main menu to play that is turned back. Past halfway, play becomes the
    // starting set and fades out; before halfway, the main menu is both start and target, so its
    // buttons return to full opacity.
    if (_fade.IsRunning() && _hasUpdatedButtonInteractability) {
        // Past halfway the new set is the one showing: a turned fade starts from it.
        CurrentState = TargetState;
    }
    TargetState = target;
    _fade.Duration = transitionTime;
    _fade.Start();
    // Cleared so that the new fade sets the clickable buttons again at its own halfway point.
    _hasUpdatedButtonInteractability = false;
}

void UI_ButtonBarCore::ShowSetAgain() {
    // Aiming a running fade at CurrentState instead would drop the pending change: a silent sign-in
    // before the bar's first frame turned the start's fade to the main menu into one to no menu.
    if (_fade.IsRunning()) {
        // The running fade goes on to its target, and clearing the flag makes it ask TakesClicks
        // again, so a changed sign-in is taken into account even past halfway.
        _hasUpdatedButtonInteractability = false;
        return;
    }
    TargetState = CurrentState;
    _fade.Duration = 0;
    _fade.Start();
    _hasUpdatedButtonInteractability = false;
}

engine::kit::Panel UI_ButtonBarCore::AddSlot(engine::GameObject* cell, UI_PaletteTint& tint) {
    // The slot's number is the list's size before the append, and ShowsSlot later receives that
    // same index.
    auto slot = UI_BarLook::Slot(cell, "Slot" + std::to_string(ButtonContainers.size()), tint);
    ButtonContainers.push_back(slot.image());
    return slot;
}

engine::kit::Button UI_ButtonBarCore::AddButton(engine::GameObject* slot, int type, std::string_view name,
                                                std::string_view icon, UI_PaletteTint& tint,
                                                std::function<void()> onClick) {
    auto made = UI_BarLook::BarButton(slot, name, icon, tint);
    made.OnClick(std::move(onClick));
    // The type is the key for the fade rules and for ImageOf and ButtonOf. Those two return the
    // first match, so a type should be added only once per bar.
    _buttons.push_back({type, made.image(), made.button()});
    return made;
}

engine::kit::Button UI_ButtonBarCore::AddServiceButton(engine::GameObject* slot, int type,
                                                       std::string_view name, std::string_view icon,
                                                       UI_PaletteTint& tint, UI_BarServices::Action what) {
    // The member of Services is looked up at the click, not here, so the services may be wired
    // after the bar is built. An unwired action does nothing.
    return AddButton(slot, type, name, icon, tint, [this, what] { UI_BarServices::Tell(Services.*what); });
}

engine::Image* UI_ButtonBarCore::ImageOf(int type) const {
    for (const BarButton& b : _buttons) {
        if (b.type == type) {
            return b.image;
        }
    }
    return nullptr;
}

engine::Button* UI_ButtonBarCore::ButtonOf(int type) const {
    for (const BarButton& b : _buttons) {
        if (b.type == type) {
            return b.button;
        }
    }
    return nullptr;
}

void UI_ButtonBarCore::AddSharedButtons(Place back, Place settings, Place reset, Place hint,
                                        UI_PaletteTint& tint) {
    // ShowsButton recognises the shared buttons by these stored types, since each bar numbers its
    // buttons itself.
    _backType = back.type;
    _settingsType = settings.type;
    _resetType = reset.type;
    _hintType = hint.type;
    AddButton(back.slot, back.type, "Back", "back", tint, [this] { OnBack(); });
    AddButton(settings.slot, settings.type, "Settings", "settings", tint, [this] { OnSettings(); });
    AddButton(reset.slot, reset.type, "Reset", "reset", tint, [this] { OnReset(); });
    AddButton(hint.slot, hint.type, "Hint", "hint", tint, [this] { OnHint(); });
    // Comes after the hint button, whose icon HintBadge has to find and move.
    NumHintsText = UI_BarLook::HintBadge(hint.slot, "NumHints", tint);
    AddCaption(hint.type, NumHintsText);
}

bool UI_ButtonBarCore::ShowsButton(int type, zoMenuType state) const {
    // Types other than the four shared ones are left to the derived bar.
    if (type != _backType && type != _settingsType && type != _resetType && type != _hintType) {
        return ShowsOwnButton(type, state);
    }
    // Back on the navigation menus and in play, settings on every menu, reset and hint in play.
    const bool play = state == zoMenuType::GAMEPLAY_MENU;
    const bool menus = state == zoMenuType::WORLD_SELECT || state == zoMenuType::LEVEL_SELECT ||
                       state == zoMenuType::DAILY_PUZZLES_MENU;
    if (type == _backType) {
        return menus || play;
    }
    if (type == _settingsType) {
        return state == zoMenuType::MAIN_MENU || menus || play;
    }
    return (type == _resetType || type == _hintType) && play;
}

void UI_ButtonBarCore::AddCaption(int type, engine::Graphic* caption) {
    _captions.push_back({type, caption});
}

// Something in both sets stays fully opaque for the whole fade, so a button common to two menus
// does not blink. Something in neither stays at 0.
float UI_ButtonBarCore::FadeAlpha(bool inCurrent, bool inTarget, float fadeOut, float fadeIn) {
    if (inCurrent && inTarget) {
        return 1;
    }
    if (inCurrent) {
        return fadeOut;
    }
    return inTarget ? fadeIn : 0;
}

void UI_ButtonBarCore::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) {
        graphic->color.a = alpha;
    }
}

void UI_ButtonBarCore::FadeStep() {
    if (!_fade.IsRunning()) {
        return;
    }
    // The buttons fading over to the next menu's set.
    engine::FrameRate::RequestFullRate();
    const engine::Transition::Step step = _fade.Frame();
    const float p = step.Progress;
    // The flag limits this to once per fade. As the check precedes the end of the step, a fade
    // that finishes within a single frame still updates the buttons.
    if (!_hasUpdatedButtonInteractability && p >= 0.5f) {
        _hasUpdatedButtonInteractability = true;
        ApplyInteractability(TargetState);
    }
    // The old set is gone before the new one appears: progress 0.25 gives 0.5 out and 0 in, 0.5
    // gives 0 for both, and 0.75 gives 0 out and 0.5 in.
    const float fadeOut = Clamp01(1 - 2 * p);
    const float fadeIn = Clamp01(2 * (p - 0.5f));
    for (size_t i = 0; i < ButtonContainers.size(); ++i) {
        const int slot = static_cast<int>(i);
        SetAlpha(ButtonContainers[i],
                 FadeAlpha(ShowsSlot(slot, CurrentState), ShowsSlot(slot, TargetState), fadeOut, fadeIn));
    }
    for (const BarButton& b : _buttons) {
        UI_BarLook::SetButtonAlpha(b.image, FadeAlpha(ShowsButton(b.type, CurrentState),
                                                      ShowsButton(b.type, TargetState), fadeOut, fadeIn));
    }
    // Captions follow their button's rule but reach at most 0.8 opacity.
    for (const Caption& c : _captions) {
        SetAlpha(c.graphic, FadeAlpha(ShowsButton(c.type, CurrentState), ShowsButton(c.type, TargetState),
                                      fadeOut, fadeIn) *
                                0.8f);
    }
    if (!step.Ended) {
        return;
    }
    // Must precede OnSetShown, because UI_BottomBar's version reads CurrentState to decide on the
    // bob.
    CurrentState = TargetState;
    OnSetShown();
    ApplyTouchTargets(CurrentState);
}

void UI_ButtonBarCore::ApplyInteractability(zoMenuType target) {
    // With no menu as the target, the buttons keep the interactability they had.
    if (target == zoMenuType::NONE) {
        return;
    }
    for (const BarButton& b : _buttons) {
        if (b.button != nullptr) {
            b.button->interactable = TakesClicks(b.type, target);
        }
    }
}

void UI_ButtonBarCore::ApplyTouchTargets(zoMenuType state) {
    for (const BarButton& b : _buttons) {
        if (b.image != nullptr) {
            // Buttons can share a slot, so a hidden one must stop catching the pointer or it could
            // take the click meant for the visible one. This changes only when a fade has ended,
            // unlike the interactability.
            b.image->raycastTarget = ShowsButton(b.type, state);
        }
    }
}

void UI_ButtonBarCore::OnBack() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnBack();
    }
}

void UI_ButtonBarCore::OnSettings() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnSettingsSelected();
    }
}

void UI_ButtonBarCore::OnReset() {
    if (!BoardIsShown()) {
        return;
    }
    if (GameplayManager* gameplay = GameplayManager::Instance()) {
        gameplay->ResetLevel();
    }
}

void UI_ButtonBarCore::OnHint() {
    GameDataManager* data = GameDataManager::Instance();
    // Without hints, or with the board hidden or under a popup, the click does nothing, not even a
    // sound.
    if (data == nullptr || data->GetNumHints() <= 0 || !BoardIsShown()) {
        return;
    }
    GameplayManager* gameplay = GameplayManager::Instance();
    // The hint is paid for only after ShowHint succeeds; when it fails the count stays as it was
    // and the plain click sound plays.
    if (gameplay != nullptr && gameplay->ShowHint()) {
        zoSoundManager::Instance()->Play(SND_USE_HINT);
        data->UseHint();
    } else {
        zoSoundManager::Instance()->Play(SND_MENU_CLICK);
    }
}

int UI_ButtonBarCore::NumHints() {
    GameDataManager* data = GameDataManager::Instance();
    // Without a data manager the count reads as 0, so callers need no null check.
    return data != nullptr ? data->GetNumHints() : 0;
}
