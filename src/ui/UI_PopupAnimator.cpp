// Popup drops: the one-time measure, the eased drop and the underlay fade.
#include "ui/UI_PopupAnimator.h"

#include <algorithm>

#include "board/BoardGlobals.h"
#include "board/zoSafeAreaCalculator.h"
#include "framework/zoSoundManager.h"

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

void UI_PopupAnimator::Show(int numActivePopups) {
    OnShowCalled();
    // The first call switches the underlay off at its end, so this has to come before the underlay
    // is activated below.
    InitOffset();
    _underlayAlphaMultiplier = numActivePopups <= 0 ? 1.0f : StackedUnderlayAlpha;
    zoSoundManager::Instance()->Play(SND_TRANSITION_FAST, _transition.Delay());
    _transition.BeginShow();
    if (engine::GameObject* underlay = DarkeningUnderlay.Get()) {
        underlay->SetActive(true);
    }
    // The newest popup draws over the ones beneath it.
    if (engine::GameObject* parent = gameObject()->parent()) {
        gameObject()->SetSiblingIndex(parent->childCount() - 1);
    }
}

void UI_PopupAnimator::Hide() {
    OnHideCalled();
    zoSoundManager::Instance()->Play(SND_TRANSITION_FAST, 0);
    _transition.BeginHide();
}

// Runs once, on the first Show: it notes the panel's resting position and the drop height, then
// leaves the panel raised by that height and the underlay clear and switched off.
void UI_PopupAnimator::InitOffset() {
    if (IsCanvasInited) {
        return;
    }
    IsCanvasInited = true;
    gameObject()->SetActive(true);
    engine::GameObject* underlay = DarkeningUnderlay.Get();
    if (underlay != nullptr) {
        if (auto* rect = underlay->GetComponent<engine::RectTransform>()) {
            if (engine::Canvas* canvas = rect->canvas()) {
                // The drop height is read from the underlay's rectangle, so the layout is brought
                // up to date first.
                canvas->rootCanvas()->UpdateLayout();
            }
            const float safeHeight = zoSafeAreaCalculator::GetSafeHeightPercentage();
            // A rectangle 900 high with a safe share of 0.9 gives a drop of 1000. A share of zero
            // or less counts as 1.
            _totalHeight = rect->PixelAdjustedRect().height / (safeHeight > 0 ? safeHeight : 1);
        }
        _underlayImage = underlay->GetComponent<engine::Image>();
    }
    if (engine::RectTransform* panel = PopupContainer.Get()) {
        _mainDefaultAnchorPos = panel->anchoredPosition;
        panel->anchoredPosition = _mainDefaultAnchorPos + engine::Vector2{0, _totalHeight};
    }
    if (_underlayImage != nullptr) {
        _underlayImage->color = {UnderlayColor.r, UnderlayColor.g, UnderlayColor.b, 0};
    }
    if (underlay != nullptr) {
        underlay->SetActive(false);
    }
}

void UI_PopupAnimator::EnableCanvas() {
    if (engine::Canvas* canvas = PopupCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    _canvasWasEnabledBefore = true;
}

float UI_PopupAnimator::GetUnderlayOpacity() const {
    // The stacked multiplier is part of the result: a popup resting over others reports 0.7, not
    // 1.
    return _underlayImage != nullptr && UnderlayColor.a > 0 ? _underlayImage->color.a / UnderlayColor.a : 0;
}

bool UI_PopupAnimator::IsShown() const {
    const engine::Canvas* canvas = PopupCanvas.Get();
    return !_transition.IsRunning() && !_transition.IsHiding() && canvas != nullptr && canvas->IsEnabled() &&
           gameObject()->activeInHierarchy();
}

void UI_PopupAnimator::Update() {
    const UI_Transition::Step step = _transition.Frame(_canvasWasEnabledBefore);
    if (step.EnableCanvas) {
        EnableCanvas();
    }
    if (!step.Moving) {
        return;
    }
    TransitionUnderlay(step.Progress);
    // TransitionUpdate takes 1 for raised and 0 for at rest, so a show passes its progress
    // reversed.
    TransitionUpdate(_transition.IsHiding() ? step.Progress : 1 - step.Progress);
    if (!step.Ended) {
        return;
    }
    if (!_transition.IsHiding()) {
        OnTrasitionInEnd();
        return;
    }
    // The hook runs while the canvas is still enabled; the underlay and the canvas go off after
    // it.
    OnTrasitionOutEnd();
    if (engine::GameObject* underlay = DarkeningUnderlay.Get()) {
        underlay->SetActive(false);
    }
    if (engine::Canvas* canvas = PopupCanvas.Get()) {
        canvas->SetEnabled(false);
    }
}

void UI_PopupAnimator::TransitionUpdate(float transitionT) {
    if (engine::RectTransform* panel = PopupContainer.Get()) {
        // Where the curve returns 1 the panel is at rest. Above 1 it dips below its place: 1.05
        // with a height of 1000 puts it 50 units lower, which is the bounce.
        panel->anchoredPosition = {_mainDefaultAnchorPos.x,
                                   _mainDefaultAnchorPos.y +
                                       (1 - zoGlobal::LerpOvershoot_Small(1 - transitionT)) * _totalHeight};
    }
}

void UI_PopupAnimator::TransitionUnderlay(float transitionT) {
    if (_underlayImage != nullptr) {
        // Doubling before the clamp makes a show reach full darkness at half its progress. A hide
        // stays dark for its first half and then fades: progress 0.75 gives 2 * 0.25 = 0.5.
        const float a =
            Clamp01(2 * (_transition.IsHiding() ? 1 - transitionT : transitionT)) * _underlayAlphaMultiplier;
        _underlayImage->color = {UnderlayColor.r, UnderlayColor.g, UnderlayColor.b, UnderlayColor.a * a};
    }
}
