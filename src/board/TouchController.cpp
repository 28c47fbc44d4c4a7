// Per-frame touch dispatch: tracking, ray casts through the ordered cameras, messages, clean-up.
#include "board/TouchController.h"

#include "board/Touchable.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "game/ScreenInterfaces.h"

#include <algorithm>
#include <string>

namespace {

// Input becomes records in _touchList, and Update then takes each record through the live cameras
// in order: messages to the receivers the ray hits, then messages to receivers wherever the touch
// is, and at the end the clean-up. A receiver may call ForceEndAllTouches from inside a message,
// which empties the list and leaves the TouchData reference in use dangling. That is why
// _touchesForcedToEndMidFrame is tested after each message, before the touch is used again.
// Blocking, disabling and covering menus stop a frame before any input is read.
const char* TouchStateName(TouchState state) {
    switch (state) {
    case TouchState::IN_GAME:
        return "IN_GAME";
    case TouchState::PAUSED:
        return "PAUSED";
    }
    return "UNKNOWN";
}

// A registration is served only while its receiver and object exist and are not on their way out.
bool IsAlive(const TouchableSceneObject& registration) {
    const Touchable* script = registration.touchScript.Get();
    const engine::GameObject* object = registration.gameObject.Get();
    return script != nullptr && object != nullptr && !script->IsBeingDestroyed() &&
           !object->IsBeingDestroyed();
}

} // namespace

// The three lists are static and outlive an instance, so a new controller must empty them.
// Receivers registered before this runs are dropped too. The reserved sizes are starting
// capacities, not limits.
void TouchController::Awake() {
    _touchList.clear();
    _touchableSceneObjects.clear();
    _deadObjects.clear();
    _touchList.reserve(8);
    _touchableSceneObjects.reserve(512);
    _hits.reserve(16);
    ValidateCamera();
}

// One live camera is enough. With none this only logs: touches are still tracked, but Update sends
// no messages for them.
void TouchController::ValidateCamera() {
    for (const auto& camera : _orderedSceneCameras) {
        if (camera.Get() != nullptr) {
            return;
        }
    }
    engine::Log::Error("NO CAMERAS ADDED TO TOUCH CONTROLLER IN EDITOR!");
}

// Duplicates are not filtered, so a receiver registered twice gets its messages twice. Growing the
// vector can move its elements, so the dispatch loops use no registration reference after calling
// a receiver.
void TouchController::AddTouchableSceneObject(TouchableSceneObject registration) {
    _touchableSceneObjects.push_back(std::move(registration));
}

// Setting the same state again only adds a warning. Touches under way are not ended; the new state
// filters receivers from the next message on.
void TouchController::SetTouchState(TouchState newTouchState) {
    if (newTouchState == _currentTouchState) {
        engine::Log::Warning(std::string("Tried to set touch state to the same value it already was : ") +
                             TouchStateName(newTouchState));
    }
    _currentTouchState = newTouchState;
    engine::Log::Info(std::string("TouchController entered \"") + TouchStateName(newTouchState) + "\" state");
}

void TouchController::DisableAllTouchesWhileActive(engine::GameObject* blockingObject,
                                                   bool replaceExistingBlockingObject) {
    // A blocker already held stays unless replacement is asked for; the touches are ended in both
    // cases.
    if (_touchBlockingObject.Get() == nullptr || replaceExistingBlockingObject) {
        _touchBlockingObject = engine::Handle<engine::GameObject>(blockingObject);
    }
    ForceEndAllTouches();
}

bool TouchController::IsBlocked() const {
    const engine::GameObject* blocker = _touchBlockingObject.Get();
    return blocker != nullptr && blocker->activeInHierarchy();
}

// The two causes are independent: EnableAllTouches clears the flag but does not lift a blocker
// that is still active.
bool TouchController::TouchesAreDisabled() const {
    return _touchesDisabled || IsBlocked();
}

void TouchController::DisableAllTouches() {
    _touchesDisabled = true;
    // Receivers must be told now, since Update returns early while touches are disabled and would
    // not deliver the end of a touch.
    ForceEndAllTouches();
}

void TouchController::ForceEndAllTouches() {
    for (size_t i = 0; i < _touchableSceneObjects.size(); ++i) {
        const TouchableSceneObject& registration = _touchableSceneObjects[i];
        // The touch state is not checked here, so a receiver that is not served in the current
        // state still lets go of its finger.
        if (IsAlive(registration) && registration.gameObject.Get()->activeInHierarchy()) {
            registration.touchScript.Get()->ForceEndTouch();
        }
    }
    // A finger or button still held down is not picked up again, because records are added only on
    // a new press.
    _touchList.clear();
    _touchesForcedToEndMidFrame = true;
}

// Movement is the length of the whole path, not the distance from start to end. On a screen 1080
// pixels high the limit is 108, so 60 pixels out and 60 back make 120 and are no tap.
bool TouchController::IsTapGesture(const TouchData& touch) {
    return touch.phase == engine::TouchPhase::Ended &&
           engine::Time::realtimeSinceStartup() - touch.startTime <= _tapTimeThreshold &&
           touch.totalMovementMagnitude <=
               static_cast<float>(engine::Screen::height()) * _tapMovementThreshold;
}

// The average halves with each report, so the last steps weigh most. At a height of 1080 the limit
// is 32.4 pixels: an average of 60, a step of 100 and a release without movement give 80, then 40,
// which is still a flick.
bool TouchController::IsFlickGesture(const TouchData& touch) {
    return touch.phase == engine::TouchPhase::Ended &&
           engine::Time::realtimeSinceStartup() - touch.startTime <= _flickGestureTimeThrehold &&
           touch.averageDelta.Length() >=
               static_cast<float>(engine::Screen::height()) * _flickGestureMagnitudeThrehold;
}

void TouchController::Update() {
    // A forced end between frames raises the flag too; left set, it would stop this frame after
    // its first message.
    _touchesForcedToEndMidFrame = false;
    if (TouchesAreDisabled()) {
        return;
    }
    // A blocker that has become inactive releases the block for good.
    _touchBlockingObject.Reset();
    // A popup or a sliding menu stands over the board: touches under way end once, none begin.
    if (const IMenuState* menus = IMenuState::Current(); menus != nullptr && menus->CoversBoard()) {
        // Remembers that the end was already sent, so it goes out on the first covered frame only.
        if (!_coveredByMenus) {
            _coveredByMenus = true;
            ForceEndAllTouches();
        }
        return;
    }
    _coveredByMenus = false;

    if (engine::Input::isHandheld()) {
        AddNewTouches();
    } else {
        HandleMouseTouches();
    }

    // Index loops: receivers may register new receivers while they handle a message, and a forced
    // end empties the touch list, after which nothing here may touch a record again.
    for (size_t t = 0; t < _touchList.size(); ++t) {
        for (size_t c = 0; c < _orderedSceneCameras.size(); ++c) {
            const engine::Camera* camera = _orderedSceneCameras[c].Get();
            if (camera == nullptr) {
                continue;
            }
            // Each live camera gets a full round of messages, so with two cameras a receiver can
            // be offered the same touch twice; cameraCurrent tells the rounds apart.
            TouchData& touch = _touchList[t];
            const auto& hits = GetSortedRaycastHits(touch, *camera);
            for (size_t h = 0; h < hits.size(); ++h) {
                // Receivers on the nearest object are served first, and hitData ends up holding
                // the farthest hit.
                touch.hitData = hits[h];
                SendTouchHitMessages(touch, hits[h]);
                if (_touchesForcedToEndMidFrame) {
                    return;
                }
            }
            // Sent even when the ray met nothing, so a drag that has left its object is still
            // reported.
            SendTouchAnyMessages(touch);
            if (_touchesForcedToEndMidFrame) {
                return;
            }
        }
    }
    CleanUpTouches();
}

void TouchController::HandleMouseTouches() {
    // Any button starts mouse play: a right click may well be the first thing a player does.
    if (!_isUsingMouse && !engine::Input::GetMouseButtonDown(0) && !engine::Input::GetMouseButtonDown(1)) {
        return;
    }
    // Never cleared here, so later frames follow the buttons without a new press, and the check on
    // missing fingers in CleanUpTouches no longer applies.
    _isUsingMouse = true;
    HandleMouseClick(0);
    HandleMouseClick(1);
}

void TouchController::HandleMouseClick(int mouseButtonID) {
    TouchData candidate;
    candidate.isOwned = false;
    candidate.isRightClick = mouseButtonID == 1;
    // Gives -1000 for button 0 and 500 - 1000 = -500 for button 1, matching the constants in
    // TouchData.
    candidate.fingerId = mouseButtonID * 500 - 1000;
    candidate.position = engine::Input::mousePosition().xy();
    candidate.deltaPosition = {0, 0};
    candidate.startTime = engine::Time::realtimeSinceStartup();
    candidate.totalMovementMagnitude = 0;

    if (engine::Input::GetMouseButtonDown(mouseButtonID)) {
        // The press, not the pointer at frame time: a pointer that moved on within this frame gives
        // the drag's first step in the next frame, instead of starting the drag past it.
        candidate.position = engine::Input::mouseButtonDownPosition(mouseButtonID);
        const bool tracked = std::any_of(_touchList.begin(), _touchList.end(), [&](const TouchData& t) {
            return t.fingerId == candidate.fingerId;
        });
        candidate.phase = engine::TouchPhase::Began;
        // The button must be right in the pushed record, because SetTouch does not copy
        // isRightClick later.
        if (!tracked) {
            _touchList.push_back(candidate);
        }
    } else if (engine::Input::GetMouseButton(mouseButtonID)) {
        // A held button reports Moved even while the pointer rests, then with a zero delta.
        candidate.phase = engine::TouchPhase::Moved;
    } else if (engine::Input::GetMouseButtonUp(mouseButtonID)) {
        candidate.phase = engine::TouchPhase::Ended;
    } else {
        // An idle button normally has no record; one left over is cancelled here and removed in
        // the clean-up.
        candidate.phase = engine::TouchPhase::Canceled;
    }

    for (TouchData& record : _touchList) {
        if (record.fingerId == candidate.fingerId && record.phase != engine::TouchPhase::Ended) {
            // The step must be taken before SetTouch overwrites the old position: from x = 100 to
            // x = 130 gives 30, which SetTouch also adds to the total movement.
            candidate.deltaPosition = candidate.position - record.position;
            record.SetTouch(candidate);
            break;
        }
    }
}

void TouchController::AddNewTouches() {
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            _touchList.emplace_back(touch);
        }
        UpdateTouchList(touch);
    }
}

// A finger without a record is ignored, as happens to one still down after a forced end.
void TouchController::UpdateTouchList(const engine::Touch& touch) {
    for (TouchData& record : _touchList) {
        if (record.fingerId == touch.fingerId) {
            record.SetTouch(touch);
            return;
        }
    }
}

// Also leaves the camera and ray on the touch for its receivers. The returned list is the shared
// _hits buffer and holds only until the next call.
const std::vector<engine::RaycastHit>& TouchController::GetSortedRaycastHits(TouchData& touch,
                                                                             const engine::Camera& camera) {
    touch.cameraCurrent = &camera;
    touch.ray = camera.ScreenPointToRay({touch.position.x, touch.position.y, 0});
    engine::Physics::RaycastAllNonAlloc(touch.ray, _hits);
    std::sort(_hits.begin(), _hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return a.distance < b.distance;
    });
    return _hits;
}

void TouchController::SendTouchHitMessages(TouchData& touch, const engine::RaycastHit& hit) {
    const bool isTap = IsTapGesture(touch);
    const engine::GameObject* hitObject = hit.gameObject;
    for (size_t i = 0; i < _touchableSceneObjects.size(); ++i) {
        const TouchableSceneObject& registration = _touchableSceneObjects[i];
        if (!IsAlive(registration)) {
            continue;
        }
        engine::GameObject* object = registration.gameObject.Get();
        // Several receivers may be registered for one object; the loop goes on after a match so
        // that each gets the hit.
        if (!object->activeSelf() || !registration.IsValidIn(_currentTouchState) || object != hitObject) {
            continue;
        }
        Touchable* script = registration.touchScript.Get();
        if (isTap) {
            // The tap comes before the Ended message of the same touch.
            script->TapGestureHitMessage(touch);
            if (_touchesForcedToEndMidFrame) {
                return;
            }
        }
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            script->ReceivedHitTouchBeganMessage(touch);
            break;
        case engine::TouchPhase::Moved:
            script->ReceivedHitTouchMovedMessage(touch);
            break;
        case engine::TouchPhase::Ended:
            script->ReceivedHitTouchEndedMessage(touch);
            break;
        // A cancelled touch sends no phase message.
        default:
            break;
        }
        if (_touchesForcedToEndMidFrame) {
            return;
        }
    }
}

void TouchController::SendTouchAnyMessages(TouchData& touch) {
    // One release can be both: at a height of 1080, a press followed by a release 70 pixels away
    // averages 35 and totals 70, within both limits if quick enough. The flick is sent first.
    const bool isFlick = IsFlickGesture(touch);
    const bool isTap = IsTapGesture(touch);
    for (size_t i = 0; i < _touchableSceneObjects.size(); ++i) {
        const TouchableSceneObject& registration = _touchableSceneObjects[i];
        if (!IsAlive(registration)) {
            continue;
        }
        if (!registration.gameObject.Get()->activeInHierarchy() ||
            !registration.IsValidIn(_currentTouchState)) {
            continue;
        }
        Touchable* script = registration.touchScript.Get();
        if (isFlick) {
            script->FlickGestureMessage(touch);
            if (_touchesForcedToEndMidFrame) {
                return;
            }
        }
        if (isTap) {
            script->TapGestureMessage(touch);
            if (_touchesForcedToEndMidFrame) {
                return;
            }
        }
        switch (touch.phase) {
        case engine::TouchPhase::Ended:
            script->ReceivedAnyTouchEndedMessage(touch);
            break;
        case engine::TouchPhase::Moved:
            script->ReceivedAnyTouchMovedMessage(touch);
            break;
        case engine::TouchPhase::Began:
            script->ReceivedAnyTouchBeganMessage(touch);
            break;
        default:
            break;
        }
        if (_touchesForcedToEndMidFrame) {
            return;
        }
    }
}

void TouchController::CleanUpTouches() {
    // Ended records go only after the full dispatch, so all cameras have had their turn with the
    // final phase.
    std::erase_if(_touchList, [](const TouchData& touch) { return touch.HasEnded(); });
    for (const auto& dead : _deadObjects) {
        const auto it = std::find_if(_touchableSceneObjects.begin(), _touchableSceneObjects.end(),
                                     [&](const TouchableSceneObject& r) { return r.gameObject == dead; });
        if (it != _touchableSceneObjects.end()) {
            _touchableSceneObjects.erase(it);
        }
    }
    _deadObjects.clear();
    // Receivers destroyed with their board leave the registry here, so it does not grow with every
    // rebuilt board.
    std::erase_if(_touchableSceneObjects,
                  [](const TouchableSceneObject& r) { return r.touchScript.Get() == nullptr; });
    // Without mouse play, records with no finger left on the screen would never receive an end, so
    // their receivers are released here.
    if (!_isUsingMouse && engine::Input::touchCount() == 0 && !_touchList.empty()) {
        ForceEndAllTouches();
    }
}
