// Corner view: line-change swell, wrongness pulse and colour, ending shrink, drag hand-over.
#include "board/CornerGO.h"

#include "board/BoardGlobals.h"
#include "board/ColorManager.h"
#include "board/CornerPulseManager.h"
#include "board/DragLineManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "puzzle/rules/Corner.h"

#include <algorithm>
#include <cmath>

// Two coroutines, one for line changes and one for the ending, each write their own scale
// multiplier; Update multiplies these with the wrongness pulse and the hint glow, then writes the
// dot's scale and colour. Init has to come first, because Update returns while there is no corner
// data and scales from the size that Init recorded. A copy takes over the scene settings alone, so
// it stays idle until its own Init. Touches go another way: a press or move is passed with its
// finger id to DragLineManager, while a tap acts in the level editor alone.
CornerGO::CornerGO(const CornerGO& other)
    : engine::Cloneable<CornerGO, Touchable>(other), CornerRenderer(other.CornerRenderer),
      CornerTransform(other.CornerTransform), IsLevelEditorMode(other.IsLevelEditorMode),
      LevelEditorTapFunctionality(other.LevelEditorTapFunctionality) {}

void CornerGO::RemapReferences(const engine::CloneMap& map) {
    Touchable::RemapReferences(map);
    CornerRenderer = map.Remap(CornerRenderer);
    if (CornerTransform != nullptr) {
        // A transform is remapped by way of its game object: the map finds the copied object,
        // which then supplies its own transform.
        CornerTransform = &map.Remap(CornerTransform->gameObject())->transform();
    }
}

void CornerGO::Init(Corner* data, engine::Camera* touchCamera, engine::Color cornerColor) {
    _data = data;
    SetAssociatedCamera(touchCamera);
    _cornerColor = cornerColor;
    if (CornerRenderer != nullptr) {
        CornerRenderer->SetColor(cornerColor);
    }
    if (CornerTransform != nullptr) {
        // The rest size that Update multiplies, so Init has to run while the dot is not scaled by
        // an animation.
        _defaultScale = CornerTransform->localScale;
    }
    if (_data != nullptr && _data->IsDisabled && CornerRenderer != nullptr) {
        CornerRenderer->SetEnabled(false);
    }
}

void CornerGO::Start() {
    Touchable::Start();
    if (CornerRenderer != nullptr) {
        CornerRenderer->sortingOrder = zoGlobal::RenderOrder_Corner;
    }
}

void CornerGO::StartLineChangeAnimation(bool lineWent) {
    // Started by the next Update, so that its first step is that frame's.
    _lineChangePending = true;
    _lineChangeWent = lineWent;
}

void CornerGO::Update() {
    if (_data == nullptr) {
        return;
    }
    if (_lineChangePending) {
        _lineChangePending = false;
        // Two running sequences would both write the tapped multiplier, so the old one ends first.
        _lineChangeSequence.Stop();
        _lineChangeSequence = StartSequence(LineChangeSequence(_lineChangeWent));
    }
    const int filled = _data->GetNumFilledSides();
    const float dt = engine::Time::deltaTime();
    // No filled side or exactly two fit a loop; one, three or four count as wrong. The clamp to
    // 0.2 makes the turn take 0.2 seconds in either direction.
    _incorrectAnimationT += (filled != 0 && filled != 2) ? dt : -dt;
    _incorrectAnimationT = std::clamp(_incorrectAnimationT, 0.0f, MaxIncorrectT);

    const CornerPulseManager* pulse = CornerPulseManager::InstanceIfPresent();
    const float pulseValue = pulse != nullptr ? pulse->GetPulseSinValue() : 0.0f;
    // Read before the countdown, so the frame in which the timer reaches zero still repaints the
    // colour.
    const bool highlighted = _highlightRemaining > 0;
    _highlightRemaining = std::max(0.0f, _highlightRemaining - dt);
    const float glow = HintHighlight::Weight(_highlightRemaining);
    // Each term is 1 at rest. With the wrongness at its full 0.2, a pulse value of 1 and no glow,
    // the dot grows to 1.2 times its size.
    const float factor = _endingAnimationScaleMultiplier * _tappedAnimationScaleMultiplier *
                         (_incorrectAnimationT * pulseValue + 1) * (1 + 0.9f * glow);
    if (factor != _lastScaleMultiplier) {
        _lastScaleMultiplier = factor;
        if (CornerTransform != nullptr) {
            CornerTransform->localScale = {_defaultScale.x * factor, _defaultScale.y * factor,
                                           _defaultScale.z * factor};
        }
    }

    if (highlighted) {
        engine::FrameRate::RequestFullRate();
        _lastIncorrectT = -1; // the colour below is written again every frame of the glow
    }
    // The clamped value is never negative, so the initial -1 forces the first Update to paint.
    if (_incorrectAnimationT != _lastIncorrectT) {
        // The turn to or from the error colour; the slow pulse after it belongs to the idle rate.
        engine::FrameRate::RequestFullRate();
        _lastIncorrectT = _incorrectAnimationT;
        const ColorManager* colors = ColorManager::InstanceIfPresent();
        const engine::Color wrong =
            colors != nullptr ? colors->GetColor(ColorManager::SECONDARY_DARKER) : _cornerColor;
        if (CornerRenderer != nullptr) {
            // Times 5 stretches the range 0 to 0.2 to a full blend: 0.1 gives 0.5, halfway to the
            // error colour.
            const engine::Color own = engine::Color::Lerp(_cornerColor, wrong, _incorrectAnimationT * 5);
            CornerRenderer->SetColor(engine::Color::Lerp(own, HintHighlight::Glow, glow));
        }
    }

    if (IsLevelEditorMode && CornerRenderer != nullptr) {
        CornerRenderer->SetEnabled(!_data->IsDisabled);
    }
}

engine::Sequence CornerGO::LineChangeSequence(bool inverse) {
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float p = std::clamp(elapsed / LineChangeTime, 0.0f, 1.0f);
        // The floor of 1 keeps the dot from dropping below its rest size, so just the part of the
        // curve above 1 shows. A removed line plays the curve backwards: at 0.1 of 0.25 seconds it
        // samples 0.6 instead of 0.4.
        _tappedAnimationScaleMultiplier = std::max(zoGlobal::LerpOvershoot_Large(inverse ? 1 - p : p), 1.0f);
        co_await engine::NextFrame();
        if (elapsed >= LineChangeTime) {
            _tappedAnimationScaleMultiplier = 1;
            co_return;
        }
    }
}

void CornerGO::StartEndingScaleAnimation(float scaleTime, float scaleTarget) {
    _endingSequence.Stop();
    _endingSequence = StartSequence(EndingSequence(scaleTime, scaleTarget));
}

engine::Sequence CornerGO::EndingSequence(float scaleTime, float scaleTarget) {
    constexpr float pi = 3.1415927f;
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float eased = std::sin(std::clamp(elapsed / scaleTime, 0.0f, 1.0f) * 0.5f * pi);
        // A sine ease-out from 1 to the target, quick at first: with target 0 the multiplier is
        // about 0.29 at half time. It stays at the target afterwards.
        _endingAnimationScaleMultiplier = 1 + (scaleTarget - 1) * eased;
        co_await engine::NextFrame();
        if (elapsed >= scaleTime) {
            _endingAnimationScaleMultiplier = scaleTarget;
            co_return;
        }
    }
}

void CornerGO::OnTap_Hit(TouchData&) {
    if (IsLevelEditorMode && LevelEditorTapFunctionality == LevelEditor::tap_Disable_Corners) {
        if (const auto& disable = LevelEditorHooks::Current().DisableCorner) {
            disable(_data);
        }
    }
}

// A drag starts at the corner of the press, so that a pointer already past it by the next frame
// still draws the first side.
void CornerGO::OnTouchBegan_Hit(TouchData& touch) {
    OnTouchMoved_Hit(touch);
}

void CornerGO::OnTouchMoved_Hit(TouchData& touch) {
    if (_data == nullptr || _data->IsDisabled) {
        return;
    }
    if (DragLineManager* drags = DragLineManager::InstanceIfPresent()) {
        drags->OnCornerTouchMoved(_data, touch.fingerId);
    }
}
