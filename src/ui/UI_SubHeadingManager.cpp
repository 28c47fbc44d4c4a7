// Heading texts per menu and their cross-fade.
#include "ui/UI_SubHeadingManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Time.h"
#include "framework/zoLocalisationManager.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_TextTrim.h"

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
float Blend(float from, float to, float t) {
    return from + (to - from) * t;
}

std::string Localised(const std::string& id) {
    return zoLocalisationManager::Instance()->GetString(id);
}

} // namespace

void UI_SubHeadingManager::Awake() {
    _currentHeading = TextComponent[0];
    _previousHeading = TextComponent[1];
    SwitchDisplay(zoMenuType::MAIN_MENU, 0, "");
}

std::string UI_SubHeadingManager::HeadingFor(zoMenuType menu, const std::string& stringID) {
    if (menu != zoMenuType::GAMEPLAY_MENU) {
        return Localised(TrimmedTextID(stringID));
    }
    const zoGameStateManager* state = zoGameStateManager::Instance();
    if (state == nullptr) {
        return "";
    }
    const PuzzleSetUp& puzzle = state->NextPuzzle;
    if (puzzle.IsDaily) {
        return Localised("STR_MENU_DAILY");
    }
    return Localised(puzzle.WorldName) + " - " + std::to_string(puzzle.Index + 1);
}

void UI_SubHeadingManager::SwitchDisplay(zoMenuType newMenuState, float transitionTime,
                                         const std::string& /*overrideTextID*/) {
    SwapDisplays();
    // NONE leaves the heading as it is: the new text repeats the last menu's.
    if (newMenuState != zoMenuType::NONE) {
        _currentHeadingMenuState = newMenuState;
    }
    switch (newMenuState) {
    case zoMenuType::MAIN_MENU:
        _currentStringID = "STR_MAIN_MENU";
        break;
    case zoMenuType::WORLD_SELECT:
        _currentStringID = "STR_LEVEL_SELECT";
        break;
    case zoMenuType::LEVEL_SELECT:
        if (const zoGameStateManager* state = zoGameStateManager::Instance()) {
            _currentStringID = state->CurrentWorldName;
        }
        break;
    case zoMenuType::DAILY_PUZZLES_MENU:
        _currentStringID = "STR_MENU_DAILY";
        break;
    case zoMenuType::GAMEPLAY_MENU:
    case zoMenuType::NONE:
        break;
    }
    UpdateText();

    // A new fade starts from wherever the running one has brought both texts.
    _transitionSequence = CrossFade{true, 0, transitionTime, OpacityOf(_currentHeading.Get()),
                                    OpacityOf(_previousHeading.Get())};
    StepFade(0);
}

void UI_SubHeadingManager::UpdateText() {
    engine::Text* heading = _currentHeading.Get();
    if (heading == nullptr || _currentHeadingMenuState == zoMenuType::NONE) {
        return;
    }
    heading->SetLiteral(HeadingFor(_currentHeadingMenuState, _currentStringID));
}

void UI_SubHeadingManager::SwapDisplays() {
    std::swap(_currentHeading, _previousHeading);
}

void UI_SubHeadingManager::Update() {
    const Locale locale = zoLocalisationManager::Instance()->GetCurrentLocale();
    if (locale != _lastLocale) {
        _lastLocale = locale;
        UpdateText();
    }
    StepFade(engine::Time::deltaTime());
}

void UI_SubHeadingManager::StepFade(float deltaTime) {
    CrossFade& fade = _transitionSequence;
    if (!fade.running) {
        return;
    }
    fade.elapsed += deltaTime;
    if (fade.elapsed >= fade.duration) {
        fade.running = false;
        SetOpacity(_currentHeading.Get(), ShownOpacity);
        SetOpacity(_previousHeading.Get(), 0);
        return;
    }
    const float p = Clamp01(fade.elapsed / fade.duration);
    SetOpacity(_previousHeading.Get(), Blend(fade.outStart, 0, Clamp01(2 * p)));
    SetOpacity(_currentHeading.Get(), Blend(fade.inStart, ShownOpacity, Clamp01(2 * (p - 0.5f))));
}

void UI_SubHeadingManager::SetOpacity(engine::Text* text, float opacity) {
    if (text != nullptr) {
        text->color.a = opacity;
    }
}

float UI_SubHeadingManager::OpacityOf(const engine::Text* text) {
    return text != nullptr ? text->color.a : 0;
}
