// Palette cross-fades and the menu drift.
#include "board/ColorManager.h"

#include "board/ReducedMotion.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameRate.h"

#include <algorithm>
#include <cmath>

void ColorManager::Start() {
    // The menus start on palette 63 and drift from there; a palette chosen before the first frame
    // (a level opened straight from the command line, tests) is kept.
    if (_colorInstance) {
        return;
    }
    SetColorPalette(LastMenuPalette, 0);
    SetNewRandomPallete();
}

void ColorManager::SetColorPalette(int index, float duration) {
    if (!_colorInstance) {
        _colorInstance = std::make_unique<ColorPatternInstance>();
    }
    // A change mid-fade starts from the previous target, not from the colours on screen.
    _startPalette = _currentColorPalette;
    _targetPalette = _currentColorPalette = _colorInstance->GetColorPalette(index);
    _transition.Duration = duration;
    _transition.Start();
    _isTransitioningColors = true;
    _stopTransioningNextFrame = false;
    _isRandomisingColorPalette = false;
}

void ColorManager::RandomiseColorPalette() {
    if (!_isRandomisingColorPalette) {
        SetNewRandomPallete();
    }
}

void ColorManager::SetNewRandomPallete() {
    int index = _lastRandomPallete;
    while (index == _lastRandomPallete) {
        index = engine::Random::Range(FirstMenuPalette, LastMenuPalette + 1);
    }
    _lastRandomPallete = index;
    // With reduced motion the menus fade once to a menu palette and stay on it.
    SetColorPalette(index, ReducedMotion::On() ? 1.0f : MenuDriftTime);
    _isRandomisingColorPalette = true;
}

engine::Color ColorManager::GetColor(ColorType type) const {
    return _currentColorPalette->Colors[static_cast<size_t>(type) & 3u];
}

engine::Color ColorManager::GetTransitionalColor(ColorType type) const {
    return _transitionalPalette.Colors[static_cast<size_t>(type) & 3u];
}

void ColorManager::Update() {
    if (!_isTransitioningColors) {
        return;
    }
    // The menus' slow drift from palette to palette belongs to the background and may run at the
    // idle rate; a cross-fade to a chosen palette (a world, a level) is seen and asks for full rate.
    if (!_isRandomisingColorPalette) {
        engine::FrameRate::RequestFullRate();
    } else {
        RequestFrameAtNextLevel();
    }
    AdvanceTransition();
}

void ColorManager::RequestFrameAtNextLevel() const {
    float spread = 0;
    for (size_t i = 0; i < 4; ++i) {
        const engine::Color a = _startPalette->Colors[i], b = _targetPalette->Colors[i];
        spread = std::max({spread, std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
    }
    // At most ten steps a second: a few levels apart on a slow fade, unseen, at a third of the cost.
    constexpr float kShortestStep = 0.1f;
    if (spread > 0 && _transition.Duration > 0) {
        engine::FrameRate::RequestFrameIn(std::max(_transition.Duration / (spread * 255.0f), kShortestStep));
    }
}

void ColorManager::AdvanceTransition() {
    if (_stopTransioningNextFrame) {
        _isTransitioningColors = false;
        if (_isRandomisingColorPalette && !ReducedMotion::On()) {
            SetNewRandomPallete();
        }
        return;
    }
    const engine::Transition::Step step = _transition.Frame();
    _stopTransioningNextFrame = step.Ended;
    for (size_t i = 0; i < 4; ++i) {
        _transitionalPalette.Colors[i] =
            engine::Color::Lerp(_startPalette->Colors[i], _targetPalette->Colors[i], step.Progress);
    }
}
