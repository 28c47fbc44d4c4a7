// Base of every touch receiver of the board (tiles, sides, corners, the drag-end catcher): filters
// the touch controller's messages by camera, finger ownership and a disabled flag and turns them
// into the empty On... hooks that the views override. Copyable, so views can live in templates:
//   class SideGO : public engine::Cloneable<SideGO, Touchable> { void OnTap_Hit(TouchData&) override; };
#pragma once

#include "board/TouchData.h"
#include "board/TouchableSceneObject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

#include <functional>

class Touchable : public engine::Cloneable<Touchable> {
  public:
    static constexpr int INVALID_TOUCH = -1;

    using TouchBeganDelegate = std::function<void(engine::GameObject*)>;

    // Scene settings.
    bool _activeWhenPaused = false;
    bool _claimTouchOwnership = true;

    // Registers with the touch controller. Subclasses that extend it call Touchable::Start() first.
    void Start() override;

    virtual void ReceivedHitTouchBeganMessage(TouchData& touch);
    virtual void ReceivedHitTouchMovedMessage(TouchData& touch);
    virtual void ReceivedHitTouchEndedMessage(TouchData& touch);
    virtual void ReceivedAnyTouchBeganMessage(TouchData& touch);
    virtual void ReceivedAnyTouchMovedMessage(TouchData& touch);
    virtual void ReceivedAnyTouchEndedMessage(TouchData& touch);
    virtual void FlickGestureMessage(TouchData& touch);
    virtual void TapGestureHitMessage(TouchData& touch);
    virtual void TapGestureMessage(TouchData& touch);

    virtual void OnTouchBegan_Hit(TouchData&) {}
    virtual void OnTouchBegan_Owned(TouchData&) {}
    virtual void OnTouchBegan_Unowned(TouchData&) {}
    virtual void OnTouchBegan_Any(TouchData&) {}
    virtual void OnTouchMoved_Hit(TouchData&) {}
    virtual void OnTouchMoved_Owned(TouchData&) {}
    virtual void OnTouchMoved_Any(TouchData&) {}
    virtual void OnTouchEnded_Hit(TouchData&) {}
    virtual void OnTouchEnded_Owned(TouchData&) {}
    virtual void OnTouchEnded_Any(TouchData&) {}
    virtual void OnFlick_Owned(TouchData&) {}
    virtual void OnFlick_Any(TouchData&) {}
    virtual void OnTap_Hit(TouchData&) {}
    virtual void OnTap_Owned(TouchData&) {}
    virtual void OnTap_Any(TouchData&) {}

    virtual bool ShouldIgnoreTouch(const TouchData& touch) const;
    virtual void ForceEndTouch();
    virtual void EnableTouch();
    virtual void DisableTouch();

    bool IsBeingTouched() const { return _ownedFingerID != INVALID_TOUCH; }
    // A missing package becomes this receiver's own object.
    void SetOnTouchBeganDelegate(TouchBeganDelegate callback, engine::GameObject* package = nullptr);
    void SetAssociatedCamera(engine::Camera* camera) {
        _associatedCamera = engine::Handle<engine::Camera>(camera);
    }
    engine::Camera* GetAssociatedCamera() const { return _associatedCamera.Get(); }
    bool OwnsTouch(const TouchData& touch) const;

    int GetOwnedFingerID() const { return _ownedFingerID; }
    bool IsTouchDisabled() const { return _touchDisabled; }

  protected:
    engine::Handle<engine::Camera> _associatedCamera;
    TouchBeganDelegate _onTouchBeganDelegate;
    engine::Handle<engine::GameObject> _touchBeganDelegatePackage;
    int _ownedFingerID = INVALID_TOUCH;
    bool _touchDisabled = false;
};
