// The heading under the top bar: names the current screen and cross-fades to the next name on every
// menu change (the old text is gone by half time, the new one rises to 0.7 opacity after it), and
// rewrites itself when the language changes.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/Locale.h"
#include "ui/zoMenuType.h"

class UI_SubHeadingManager : public engine::Component {
  public:
    static constexpr float ShownOpacity = 0.7f;

    // Assigned in the scene: the two texts that take turns.
    std::array<engine::Handle<engine::Text>, 2> TextComponent;
    std::array<engine::Handle<engine::Text>, 2> DesktopTextComponent;

    void Awake() override;
    void Update() override;

    // Called by the menu controller on every menu change. overrideTextID is not used.
    void SwitchDisplay(zoMenuType newMenuState, float transitionTime, const std::string& overrideTextID);
    void UpdateText();
    void SwapDisplays();

    // The heading a menu shows now (the table of menus and headings), for the screens and tests.
    static std::string HeadingFor(zoMenuType menu, const std::string& stringID);
    engine::Text* CurrentHeading() const { return _currentHeading.Get(); }
    engine::Text* PreviousHeading() const { return _previousHeading.Get(); }
    zoMenuType CurrentMenu() const { return _currentHeadingMenuState; }
    bool IsFading() const { return _transitionSequence.running; }

  private:
    struct CrossFade {
        bool running = false;
        float elapsed = 0;
        float duration = 0;
        float inStart = 0;
        float outStart = 0;
    };
    void StepFade(float deltaTime);
    static void SetOpacity(engine::Text* text, float opacity);
    static float OpacityOf(const engine::Text* text);

    engine::Handle<engine::Text> _currentHeading;
    engine::Handle<engine::Text> _previousHeading;
    Locale _lastLocale = static_cast<Locale>(-1);
    std::string _currentStringID;
    zoMenuType _currentHeadingMenuState = zoMenuType::NONE;
    CrossFade _transitionSequence;
};
