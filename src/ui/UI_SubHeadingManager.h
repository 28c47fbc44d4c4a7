// The heading under the top bar: names the current screen and cross-fades between two texts when
// the menu changes; rewrites itself in the next frame after a change of language.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"
#include "framework/Locale.h"
#include "ui/zoMenuType.h"

class UI_SubHeadingManager : public engine::Component {
  public:
    static constexpr float HeadingAlpha = 0.7f;

    std::array<engine::Handle<engine::Text>, 2> TextComponent;
    std::array<engine::Handle<engine::Text>, 2> DesktopTextComponent;

    void Awake() override;
    void Update() override;

    // overrideTextID is not used.
    void SwitchDisplay(zoMenuType newMenuState, float transitionTime, const std::string& overrideTextID);
    void UpdateText();
    void SwapDisplays();

    // The text the current heading shows; for tests.
    std::string CurrentText() const;
    zoMenuType CurrentMenuState() const { return _currentHeadingMenuState; }

  private:
    void ApplyFade(float p);

    engine::Handle<engine::Text> _currentHeading;
    engine::Handle<engine::Text> _previousHeading;
    Locale _lastLocale = Locale::INVALID;
    std::string _currentStringID;
    zoMenuType _currentHeadingMenuState = zoMenuType::MAIN_MENU;
    // The cross-fade, and the two headings' opacities when it began.
    engine::Transition _fade;
    float _inStartAlpha = 0;
    float _outStartAlpha = 0;
};
