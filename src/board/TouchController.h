// The one dispatcher of board input: each frame it turns the platform's touches (handheld) or the
// mouse buttons (desktop) into tracked TouchData records, casts each through the ordered cameras and
// sends hit, any, tap and flick messages to the registered Touchable receivers.
#pragma once

#include "board/TouchData.h"
#include "board/TouchableSceneObject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"

#include <vector>

// Holds the touch records and the receiver registry as static lists, so receivers can register
// without an instance, while blocking, menu cover and touch state belong to the instance. Update
// is the only place that dispatches; the public calls around it change what it may serve or end
// touches at once. Code that handles a message must expect the touch to be gone after
// ForceEndAllTouches.
class TouchController : public zoSingleton<TouchController> {
  public:
    using TouchState = ::TouchState;

    // A fraction of the screen height, as is the flick magnitude; the time limits are in seconds.
    static constexpr float _tapMovementThreshold = 0.1f;
    static constexpr float _tapTimeThreshold = 0.6f;
    static constexpr float _flickGestureTimeThrehold = 0.3f;
    static constexpr float _flickGestureMagnitudeThrehold = 0.03f;

    // Scene setting: rays are cast through these in order.
    std::vector<engine::Handle<engine::Camera>> _orderedSceneCameras;

    void Awake() override;
    void Update() override;

    static void AddTouchableSceneObject(TouchableSceneObject registration);
    void SetTouchState(TouchState newTouchState);
    TouchState GetTouchState() const { return _currentTouchState; }

    // The block lasts while the object is active in the hierarchy and needs no call to lift it.
    void DisableAllTouchesWhileActive(engine::GameObject* blockingObject, bool replaceExistingBlockingObject);
    bool TouchesAreDisabled() const;
    void DisableAllTouches();
    void EnableAllTouches() { _touchesDisabled = false; }
    void ForceEndAllTouches();

    static bool IsTapGesture(const TouchData& touch);
    static bool IsFlickGesture(const TouchData& touch);

    // The reference shows live data that changes during dispatch, so don't keep pointers to its
    // elements.
    static const std::vector<TouchData>& GetTouchList() { return _touchList; }
    static const std::vector<TouchableSceneObject>& GetRegistry() { return _touchableSceneObjects; }
    bool IsUsingMouse() const { return _isUsingMouse; }

  private:
    void ValidateCamera();
    void HandleMouseTouches();
    void HandleMouseClick(int mouseButtonID);
    void AddNewTouches();
    void UpdateTouchList(const engine::Touch& touch);
    const std::vector<engine::RaycastHit>& GetSortedRaycastHits(TouchData& touch,
                                                                const engine::Camera& camera);
    void SendTouchHitMessages(TouchData& touch, const engine::RaycastHit& hit);
    void SendTouchAnyMessages(TouchData& touch);
    void CleanUpTouches();
    bool IsBlocked() const;

    static inline std::vector<TouchData> _touchList;
    static inline std::vector<TouchableSceneObject> _touchableSceneObjects;
    static inline std::vector<engine::Handle<engine::GameObject>> _deadObjects;

    bool _isUsingMouse = false;
    TouchState _currentTouchState = TouchState::IN_GAME;
    // A weak handle: a destroyed blocker stops blocking by itself.
    engine::Handle<engine::GameObject> _touchBlockingObject;
    bool _touchesDisabled = false;
    bool _touchesForcedToEndMidFrame = false;
    bool _coveredByMenus = false;
    // Reused for each ray cast to avoid allocating every time.
    std::vector<engine::RaycastHit> _hits;
};
