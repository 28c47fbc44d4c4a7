// Message filtering of touch receivers.
#include "board/Touchable.h"

#include "board/TouchController.h"

// A receiver registers itself on start and from then on remembers in _ownedFingerID the finger
// that began on it. A hit that begins a touch nobody owns yet records that finger, and later
// messages are compared with it to decide which hooks run. Ownership has two halves: isOwned on
// the shared touch tells other receivers that it is taken, while the finger ID kept here tells
// which touch this receiver took.
void Touchable::Start() {
    _ownedFingerID = INVALID_TOUCH;
    TouchableSceneObject registration;
    registration.touchScript = engine::Handle<Touchable>(this);
    registration.gameObject = engine::Handle<engine::GameObject>(gameObject());
    registration.validTouchStates.push_back(TouchState::IN_GAME);
    if (_activeWhenPaused) {
        registration.validTouchStates.push_back(TouchState::PAUSED);
    }
    TouchController::AddTouchableSceneObject(std::move(registration));
}

void Touchable::ReceivedHitTouchBeganMessage(TouchData& touch) {
    if (ShouldIgnoreTouch(touch)) {
        return;
    }
    // The hit hook runs even when an earlier receiver has claimed the touch; only the steps after
    // the check need an unowned one.
    OnTouchBegan_Hit(touch);
    if (touch.isOwned) {
        return;
    }
    _ownedFingerID = touch.fingerId;
    if (_claimTouchOwnership) {
        touch.isOwned = true;
        OnTouchBegan_Owned(touch);
    } else {
        OnTouchBegan_Unowned(touch);
    }
    if (_onTouchBeganDelegate) {
        _onTouchBeganDelegate(_touchBeganDelegatePackage.Get());
    }
}

void Touchable::ReceivedHitTouchMovedMessage(TouchData& touch) {
    if (!ShouldIgnoreTouch(touch)) {
        OnTouchMoved_Hit(touch);
    }
}

void Touchable::ReceivedHitTouchEndedMessage(TouchData& touch) {
    if (!ShouldIgnoreTouch(touch)) {
        OnTouchEnded_Hit(touch);
    }
}

void Touchable::ReceivedAnyTouchBeganMessage(TouchData& touch) {
    if (!ShouldIgnoreTouch(touch)) {
        OnTouchBegan_Any(touch);
    }
}

// The Any hook runs without the ignore filter, so a disabled receiver, or one following another
// finger, still hears of movement; only the Owned hook is guarded.
void Touchable::ReceivedAnyTouchMovedMessage(TouchData& touch) {
    OnTouchMoved_Any(touch);
    if (OwnsTouch(touch)) {
        OnTouchMoved_Owned(touch);
    }
}

void Touchable::ReceivedAnyTouchEndedMessage(TouchData& touch) {
    OnTouchEnded_Any(touch);
    if (OwnsTouch(touch)) {
        // Cleared after the ownership test but before the hook, so IsBeingTouched() is already
        // false inside OnTouchEnded_Owned.
        _ownedFingerID = INVALID_TOUCH;
        OnTouchEnded_Owned(touch);
    }
}

void Touchable::FlickGestureMessage(TouchData& touch) {
    if (ShouldIgnoreTouch(touch)) {
        return;
    }
    OnFlick_Any(touch);
    if (OwnsTouch(touch)) {
        OnFlick_Owned(touch);
    }
}

void Touchable::TapGestureHitMessage(TouchData& touch) {
    if (!ShouldIgnoreTouch(touch)) {
        OnTap_Hit(touch);
    }
}

void Touchable::TapGestureMessage(TouchData& touch) {
    if (ShouldIgnoreTouch(touch)) {
        return;
    }
    OnTap_Any(touch);
    if (OwnsTouch(touch)) {
        OnTap_Owned(touch);
    }
}

// With no finger recorded, any finger on the associated camera passes. Once finger 2 is recorded,
// a touch of finger 0 is ignored until the record is cleared.
bool Touchable::ShouldIgnoreTouch(const TouchData& touch) const {
    return _touchDisabled || touch.cameraCurrent != _associatedCamera.Get() ||
           (_ownedFingerID != INVALID_TOUCH && _ownedFingerID != touch.fingerId);
}

void Touchable::ForceEndTouch() {
    _ownedFingerID = INVALID_TOUCH;
}

void Touchable::EnableTouch() {
    _touchDisabled = false;
    _ownedFingerID = INVALID_TOUCH;
}

// Forgetting the finger makes OwnsTouch() fail for the rest of a running touch, so its Owned
// hooks, the end included, no longer run.
void Touchable::DisableTouch() {
    _touchDisabled = true;
    _ownedFingerID = INVALID_TOUCH;
}

void Touchable::SetOnTouchBeganDelegate(TouchBeganDelegate callback, engine::GameObject* package) {
    _onTouchBeganDelegate = std::move(callback);
    _touchBeganDelegatePackage =
        engine::Handle<engine::GameObject>(package != nullptr ? package : gameObject());
}

bool Touchable::OwnsTouch(const TouchData& touch) const {
    return touch.isOwned && touch.fingerId == _ownedFingerID &&
           touch.cameraCurrent == _associatedCamera.Get();
}
