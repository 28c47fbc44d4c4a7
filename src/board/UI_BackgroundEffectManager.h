// A self-contained two-colour gradient for the menus' background that cycles through a list of
// colours, five seconds each, with hue-shifted top and bottom.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Material.h"
#include "framework/zoSingleton.h"

#include <vector>

class UI_BackgroundEffectManager : public zoSingleton<UI_BackgroundEffectManager> {
  public:
    static constexpr float ColorTransitionTime = 5.0f;

    // Scene settings: the gradient material (not owned; its renderer keeps it) and the colours.
    engine::Material* mat = nullptr;
    std::vector<engine::Color> BackgroundColors;

    void Update() override;
    void SetColors(engine::Color topCol, engine::Color bottomCol);

    engine::Color GetBaseColor() const { return _baseColor; }

  private:
    engine::Color _baseColor = engine::Color::White();
    int _previousColorIndex = 0;
    int _nextColorIndex = 1;
    float _colorTransitionTimeCurrent = 0;
    float _colorTranisitonTimeTotal = ColorTransitionTime;
};
