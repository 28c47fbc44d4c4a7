// Menu slides: the canvas enabling, the eased slide and the queued show.
#include "ui/UI_MenuAnimator.h"

#include <algorithm>

#include "board/BoardGlobals.h"
#include "board/zoSafeAreaCalculator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "framework/zoSoundManager.h"

// Runs a menu's slide from flags: Show and Hide only set up a transition, and Update moves the
// body until the time is spent. A show requested during a transition is queued, and Update starts
// it once a hide has ended. A hide is not queued: it restarts the clock at once. Update also
// switches the canvas on early in a show and off after a hide, so the menu moves only while Update
// is being called.
void UI_MenuAnimator::Show(int direction) {
    zoSoundManager::Instance()->Play(SND_TRANSITION, 0);
    if (_isTransitioning) {
        // One request is remembered, so a second one just replaces the direction.
        _hasPendingShow = true;
        _pendingShowDirection = direction;
        return;
    }
    OnShowCalled();
    transitionUpdateCount = 0;
    InitCanvas();
    if (engine::RectTransform* body = MainBodyContainer.Get()) {
        _mainDefaultAnchorPos = body->anchoredPosition;
    }
    _isHiding = false;
    _currentTransitionTime = 0;
    _panDirection = static_cast<float>(direction);
    _isTransitioning = true;
}

void UI_MenuAnimator::Hide(int direction) {
    OnHideCalled();
    _currentTransitionTime = 0;
    _isHiding = true;
    _panDirection = static_cast<float>(direction);
    _isTransitioning = true;
}

// Scales the body's width up to the full width: a body of 900 with a safe share of 0.9 gives 1000.
// A share of zero or less counts as 1, which avoids the division by zero.
void UI_MenuAnimator::MeasureWidth() {
    engine::RectTransform* body = MainBodyContainer.Get();
    if (body == nullptr) {
        return;
    }
    if (engine::Canvas* canvas = body->canvas()) {
        canvas->rootCanvas()->UpdateLayout();
    }
    const float safeWidth = zoSafeAreaCalculator::GetSafeWidthPercentage();
    _totalWidth = body->PixelAdjustedRect().width / (safeWidth > 0 ? safeWidth : 1);
}

void UI_MenuAnimator::InitCanvas() {
    if (IsCanvasInited) {
        return;
    }
    IsCanvasInited = true;
    // Activated before measuring, so that the layout pass includes this menu.
    gameObject()->SetActive(true);
    MeasureWidth();
}

void UI_MenuAnimator::Refresh() {
    MeasureWidth();
}

void UI_MenuAnimator::EnableCanvas() {
    if (engine::Canvas* canvas = MenuCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    _canvasWasEnabledBefore = true;
}

bool UI_MenuAnimator::IsShown() const {
    const engine::Canvas* canvas = MenuCanvas.Get();
    return !_isTransitioning && canvas != nullptr && canvas->IsEnabled() && gameObject()->activeInHierarchy();
}

void UI_MenuAnimator::Update() {
    if (!_isTransitioning) {
        return;
    }
    ++transitionUpdateCount;
    // The very first show enables the canvas one update later than the following ones.
    if ((transitionUpdateCount == 1 && _canvasWasEnabledBefore) ||
        (transitionUpdateCount == 2 && !_canvasWasEnabledBefore)) {
        EnableCanvas();
    }
    _currentTransitionTime += engine::Time::deltaTime();
    if (_currentTransitionTime < _startDelay) {
        return;
    }
    const float p = std::clamp((_currentTransitionTime - _startDelay) / _totalTransitionTime, 0.0f, 1.0f);
    // 1 is off screen and 0 is at rest. With 0.125 of 0.5 seconds gone p is 0.25, so a hide passes
    // 0.25 and a show 0.75.
    TransitionUpdate(_isHiding ? p : 1 - p);
    if (_currentTransitionTime - _startDelay >= _totalTransitionTime) {
        // Cleared before the queued Show below, which would otherwise only queue itself again.
        _isTransitioning = false;
        if (!_isHiding) {
            OnTransitionInEnded();
        } else {
            OnTransitionOutEnded();
            if (engine::Canvas* canvas = MenuCanvas.Get()) {
                canvas->SetEnabled(false);
            }
            if (_hasPendingShow) {
                _hasPendingShow = false;
                Show(_pendingShowDirection);
            }
        }
    }
}

// Both ways run the same curve over the elapsed share p: a hide gives curve(p) and a show 1 -
// curve(p).
float UI_MenuAnimator::EasedValue(float transitionT) const {
    return _isHiding ? zoGlobal::LerpOvershoot_Tiny(transitionT)
                     : 1 - zoGlobal::LerpOvershoot_Tiny(1 - transitionT);
}

void UI_MenuAnimator::TransitionUpdate(float transitionT) {
    if (engine::RectTransform* body = MainBodyContainer.Get()) {
        // Only the saved y is used; x is always computed from 0, the resting place.
        body->anchoredPosition = {EasedValue(transitionT) * _totalWidth * _panDirection,
                                  _mainDefaultAnchorPos.y};
    }
}
