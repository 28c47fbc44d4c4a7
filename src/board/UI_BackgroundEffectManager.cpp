// The cycling menu gradient.
#include "board/UI_BackgroundEffectManager.h"

#include "board/ColorHSV.h"
#include "engine/scene/Time.h"

#include <algorithm>

// Each frame advances a timer, blends the base colour between two neighbours in the list and
// passes two hue-shifted variants of it to the material. An empty list leaves everything
// untouched.
void UI_BackgroundEffectManager::Update() {
    if (BackgroundColors.empty()) {
        return;
    }
    const int count = static_cast<int>(BackgroundColors.size());
    _colorTransitionTimeCurrent += engine::Time::deltaTime();
    if (_colorTransitionTimeCurrent > _colorTranisitonTimeTotal) {
        // Subtracting keeps the overshoot, so 5.02 seconds carries 0.02 into the next blend. With
        // three colours the pairs run 0-1, 1-2, 2-0.
        _colorTransitionTimeCurrent -= _colorTranisitonTimeTotal;
        _previousColorIndex = _nextColorIndex;
        _nextColorIndex = (_nextColorIndex + 1) % count;
    }
    // A list shorter than the initial indices assume (one colour) stays on its only colour.
    const engine::Color from = BackgroundColors[static_cast<size_t>(_previousColorIndex % count)];
    const engine::Color to = BackgroundColors[static_cast<size_t>(_nextColorIndex % count)];
    // One frame advances at most one colour; if more than a full period is left over, the clamp
    // holds the blend at its target.
    _baseColor = engine::Color::Lerp(
        from, to, std::clamp(_colorTransitionTimeCurrent / _colorTranisitonTimeTotal, 0.0f, 1.0f));
    SetColors(ColorHSV::ShiftHue(_baseColor, -0.1f), ColorHSV::ShiftHue(_baseColor, 0.1f));
}

void UI_BackgroundEffectManager::SetColors(engine::Color topCol, engine::Color bottomCol) {
    if (mat != nullptr) {
        mat->SetColor("_TopColor", topCol);
        mat->SetColor("_BottomColor", bottomCol);
    }
}
