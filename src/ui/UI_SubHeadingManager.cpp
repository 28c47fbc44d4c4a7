// The heading's texts per menu and its cross-fade.
#include "ui/UI_SubHeadingManager.h"

#include <algorithm>

#include "engine/scene/FrameRate.h"
#include "framework/zoLocalisationManager.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_TextTrim.h"

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

void SetAlpha(engine::Text* text, float alpha) {
    if (text != nullptr) {
        text->color.a = alpha;
    }
}

float AlphaOf(const engine::Text* text) {
    return text != nullptr ? text->color.a : 0;
}

} // namespace

// Both slots of TextComponent are read here once, so they must be filled before this runs.
// SwitchDisplay swaps first, so the main menu heading ends up in slot 1, and slot 0 becomes the
// first one to be written at the next switch.
void UI_SubHeadingManager::Awake() {
    _currentHeading = TextComponent[0];
    _previousHeading = TextComponent[1];
    SwitchDisplay(zoMenuType::MAIN_MENU, 0, "");
}

void UI_SubHeadingManager::SwapDisplays() {
    std::swap(_currentHeading, _previousHeading);
}

// Swaps the two texts first, so the old heading keeps its words while it fades out and the new
// words go into the other text. NONE keeps the last menu, which makes the same heading fade over
// to itself.
void UI_SubHeadingManager::SwitchDisplay(zoMenuType newMenuState, float transitionTime, const std::string&) {
    SwapDisplays();
    if (newMenuState != zoMenuType::NONE) {
        _currentHeadingMenuState = newMenuState;
    }
    UpdateText();
    // The opacities are read from the texts rather than assumed, so a switch in the middle of a
    // fade starts from what is on screen.
    _inStartAlpha = AlphaOf(_currentHeading.Get());
    _outStartAlpha = AlphaOf(_previousHeading.Get());
    _fade.Duration = transitionTime;
    _fade.Start();
    // Without a transition time the end state is set at once, and the fade is stopped so that
    // Update does not run it.
    if (transitionTime <= 0) {
        ApplyFade(1);
        _fade.Stop();
    }
}

void UI_SubHeadingManager::UpdateText() {
    zoGameStateManager* state =
        zoGameStateManager::InstanceExists() ? zoGameStateManager::Instance() : nullptr;
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    if (!texts->AreStringsLoaded()) {
        return; // the first frame after the language is chosen writes it
    }
    std::string heading;
    switch (_currentHeadingMenuState) {
    case zoMenuType::MAIN_MENU:
        _currentStringID = "STR_MAIN_MENU";
        break;
    case zoMenuType::WORLD_SELECT:
        _currentStringID = "STR_LEVEL_SELECT";
        break;
    case zoMenuType::LEVEL_SELECT:
        // The world's name is itself a text ID, looked up below; without a game state the heading
        // stays empty.
        _currentStringID = state != nullptr ? state->CurrentWorldName : "";
        break;
    case zoMenuType::DAILY_PUZZLES_MENU:
        _currentStringID = "STR_MENU_DAILY";
        break;
    case zoMenuType::GAMEPLAY_MENU:
        _currentStringID = state != nullptr ? state->NextPuzzle.WorldName : "";
        break;
    case zoMenuType::NONE:
        break;
    }
    if (_currentHeadingMenuState == zoMenuType::GAMEPLAY_MENU) {
        heading = _currentStringID.empty() ? "" : texts->GetString(_currentStringID);
        // Index counts from zero, so Index 4 adds " - 5". A daily puzzle shows its name alone.
        if (state != nullptr && !state->NextPuzzle.IsDaily) {
            heading += " - " + std::to_string(state->NextPuzzle.Index + 1);
        }
    } else {
        const std::string id = TrimmedTextID(_currentStringID);
        heading = id.empty() ? "" : texts->GetString(id);
    }
    if (engine::Text* text = _currentHeading.Get()) {
        text->SetLiteral(heading);
    }
}

std::string UI_SubHeadingManager::CurrentText() const {
    const engine::Text* text = _currentHeading.Get();
    return text != nullptr ? text->text : "";
}

void UI_SubHeadingManager::ApplyFade(float p) {
    // The fades follow one another. At p = 0.25 the old text is at half its starting opacity and
    // the new one unchanged; at 0.5 the old one is gone; at 0.75 a new text that began at 0 has
    // reached 0.35 of its final 0.7.
    SetAlpha(_previousHeading.Get(), _outStartAlpha + (0 - _outStartAlpha) * Clamp01(2 * p));
    SetAlpha(_currentHeading.Get(), _inStartAlpha + (HeadingAlpha - _inStartAlpha) * Clamp01(2 * (p - 0.5f)));
}

void UI_SubHeadingManager::Update() {
    const Locale locale = zoLocalisationManager::Instance()->GetCurrentLocale();
    // Only the current heading is rewritten; a text that is fading out keeps its old language.
    if (locale != _lastLocale) {
        _lastLocale = locale;
        UpdateText();
    }
    if (!_fade.IsRunning()) {
        return;
    }
    engine::FrameRate::RequestFullRate();
    ApplyFade(_fade.Frame().Progress);
}
