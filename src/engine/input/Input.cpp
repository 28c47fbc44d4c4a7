// Per-frame input state. Touches live in a fixed-capacity list so steady play allocates nothing.
#include "engine/input/Input.h"

#include "engine/input/Gamepad.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {

// Turns a stream of input events into a picture that stays steady for one frame. The On... feeders
// write into one shared state, the getters read it, and BeginFrame() ages it by dropping the
// one-frame flags and finished touches. What comes too early to show is parked in pending fields
// and delivered by the next BeginFrame(), so feeding events before BeginFrame() would lose their
// down and up flags. Presses and real mouse moves also tell Gamepad that another device is in use.
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Wraps the Touch that readers get with bookkeeping they never see. lastChangeTime is the start
// point for the next deltaTime.
struct TrackedTouch {
    Touch touch;
    float lastChangeTime = 0;
    // Ended or cancelled in the frame it began: reported in the next frame.
    bool endPending = false;
    TouchPhase pendingPhase = TouchPhase::Ended;
    // Moved in the frame it began: the began frame keeps the press position, the move comes next.
    bool movePending = false;
    Vector2 pendingPosition;
};

struct InputState {
    Vector2 mouse;
    std::array<bool, Input::kMouseButtons> held{}, down{}, up{};
    std::array<Vector2, Input::kMouseButtons> pressedAt{};
    // A release that arrives in the frame of its press waits for the next frame.
    std::array<bool, Input::kMouseButtons> releasePending{};
    Vector2 wheel;
    std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};
    std::vector<TrackedTouch> touches;
    // A mode rather than input, so Reset() keeps it.
    bool handheld = false;
    // The left button is down as the handheld's mouse finger.
    bool mouseFinger = false;
    // Reserving is not a limit: a seventeenth entry is still stored, but the list allocates to
    // hold it. Finished touches take up room until the next BeginFrame().
    InputState() { touches.reserve(16); }
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}
int KeyIndex(KeyCode key) {
    return static_cast<int>(key);
}
// Index 0 is refused as well as anything from Count up, which is why ReleaseAll() counts its keys
// from 1.
bool ValidKey(KeyCode key) {
    return KeyIndex(key) > 0 && KeyIndex(key) < kKeyCount;
}

// A tracked finger reports where it went since the last frame and how long its last step took.
void MoveTrackedTouch(TrackedTouch& tracked, Vector2 position, float now) {
    // Adds rather than assigns, because a finger can move several times in a frame: from x 10 to
    // 15 to 18 gives a delta of 8, while deltaTime covers only the step from 15 to 18.
    // BeginFrame() sets the delta back to zero.
    tracked.touch.deltaPosition += position - tracked.touch.position;
    tracked.touch.position = position;
    tracked.touch.deltaTime = now - tracked.lastChangeTime;
    tracked.lastChangeTime = now;
}

// Finished touches are skipped because a finger that lifts and lands again within a frame is in
// the list twice, and only the live entry may change. The pointer goes into the vector, so it must
// not be used after a push_back.
TrackedTouch* FindTouch(int fingerId) {
    for (TrackedTouch& t : State().touches) {
        if (t.touch.fingerId == fingerId && t.touch.phase != TouchPhase::Ended &&
            t.touch.phase != TouchPhase::Canceled) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

Vector3 Input::mousePosition() {
    return Vector3(State().mouse);
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().down[button];
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().held[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().up[button];
}
// Keeps its value after the release, until the next reported press or Reset().
Vector2 Input::mouseButtonDownPosition(int button) {
    return ValidButton(button) ? State().pressedAt[button] : Vector2{};
}
Vector2 Input::mouseScrollDelta() {
    return State().wheel;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

// An index out of range gives a default Touch, whose phase is Began, so callers should stay below
// touchCount().
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return Touch{};
    }
    return touches[static_cast<size_t>(index)].touch;
}

bool Input::touchSupported() {
    return State().handheld;
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keyDown[KeyIndex(key)];
}
bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keyHeld[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keyUp[KeyIndex(key)];
}

bool Input::anyKeyDown() {
    const InputState& s = State();
    return std::find(s.keyDown.begin(), s.keyDown.end(), true) != s.keyDown.end() ||
           std::find(s.down.begin(), s.down.end(), true) != s.down.end();
}

bool Input::isHandheld() {
    return State().handheld;
}
void Input::SetHandheld(bool handheld) {
    State().handheld = handheld;
}

void Input::Reset() {
    InputState& s = State();
    const bool handheld = s.handheld;
    s.mouse = {};
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.pressedAt.fill({});
    s.releasePending.fill(false);
    s.wheel = {};
    s.keyHeld.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    // clear() keeps the reserved capacity, so play after a reset still does not allocate.
    s.touches.clear();
    s.mouseFinger = false;
    s.handheld = handheld;
    Gamepad::Reset();
}

void Input::BeginFrame() {
    Gamepad::BeginFrame();
    InputState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    // Has to follow the clearing of the up flags above, or the deferred release would be wiped
    // before a reader saw it.
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        if (s.releasePending[b]) {
            s.releasePending[b] = false;
            s.held[b] = false;
            s.up[b] = true;
        }
    }
    s.wheel = {};
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    // Finished touches have been visible for one frame by now. A touch with a pending end still
    // has the phase Began, so it survives this pass, becomes Ended or Canceled below and is
    // removed one frame later: a tap in frame 10 shows Began in 10, Ended in 11 and is gone in 12.
    std::erase_if(s.touches, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    const float now = Time::realtimeSinceStartup();
    for (TrackedTouch& t : s.touches) {
        t.touch.deltaPosition = {};
        const bool moved = t.movePending;
        if (moved) {
            MoveTrackedTouch(t, t.pendingPosition, now);
            t.movePending = false;
        }
        // A pending end wins over a pending move, but the move has already been applied, so the
        // final phase carries the last position and delta.
        if (t.endPending) {
            t.touch.phase = t.pendingPhase;
            t.endPending = false;
        } else {
            t.touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
    }
}

void Input::OnMouseMove(Vector2 position) {
    InputState& s = State();
    // An event that repeats the old position is not a real move and must not take the player off
    // the controller.
    if (!(position == s.mouse)) {
        Gamepad::OnOtherDevice();
    }
    s.mouse = position;
    if (s.mouseFinger) {
        OnTouch(kMouseFingerId, TouchPhase::Moved, position);
    }
}

void Input::OnMouseButton(int button, bool pressed) {
    InputState& s = State();
    if (!ValidButton(button)) {
        return;
    }
    if (pressed) {
        Gamepad::OnOtherDevice();
    }
    // Runs before the button's own early returns, since OnTouch() does its own deferring for quick
    // taps. Comparing with mouseFinger drops repeated presses and releases.
    if (button == 0 && s.handheld && pressed != s.mouseFinger) {
        s.mouseFinger = pressed;
        OnTouch(kMouseFingerId, pressed ? TouchPhase::Began : TouchPhase::Ended, s.mouse);
    }
    if (pressed && s.releasePending[button]) {
        // Pressed again before the deferred release was seen: the button simply stays held.
        s.releasePending[button] = false;
        // No second press is reported, so pressedAt keeps the place of the first one.
        return;
    }
    // Repeated events stop here, so a flag is raised only on a real change.
    if (s.held[button] == pressed) {
        return;
    }
    if (!pressed && s.down[button]) {
        // A click faster than a frame (a touchpad tap): keep the button held for this frame so
        // that per-frame readers see the press, and report the release next frame.
        s.releasePending[button] = true;
        return;
    }
    // A release followed by a new press in the same frame leaves both up and down set, with the
    // button held.
    s.held[button] = pressed;
    (pressed ? s.down : s.up)[button] = true;
    if (pressed) {
        s.pressedAt[button] = s.mouse;
    }
}

void Input::OnMouseWheel(Vector2 delta) {
    State().wheel += delta;
}

// Keys have no deferred release: pressed and let go within one frame, a key reports down and up
// together while GetKey() is already false. The held check also drops the repeats a keyboard sends
// for a key kept down.
void Input::OnKey(KeyCode key, bool pressed) {
    InputState& s = State();
    if (!ValidKey(key) || s.keyHeld[KeyIndex(key)] == pressed) {
        return;
    }
    s.keyHeld[KeyIndex(key)] = pressed;
    (pressed ? s.keyDown : s.keyUp)[KeyIndex(key)] = true;
    if (pressed) {
        Gamepad::OnOtherDevice();
    }
}

void Input::OnTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputState& s = State();
    const float now = Time::realtimeSinceStartup();
    TrackedTouch* tracked = FindTouch(fingerId);
    switch (phase) {
    case TouchPhase::Began:
        if (tracked != nullptr) {
            // A repeated began (lost end) restarts the finger.
            tracked->touch.phase = TouchPhase::Canceled;
        }
        s.touches.push_back(TrackedTouch{
            Touch{fingerId, TouchPhase::Began, position, {}, 0}, now, false, TouchPhase::Ended, false, {}});
        return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (tracked == nullptr || tracked->endPending) {
            return;
        }
        // Only the latest position is kept. Began at x 100, then moves to 110 and 130, reads as
        // Began at 100 now and as Moved at 130 with a delta of 30 in the next frame.
        if (tracked->touch.phase == TouchPhase::Began) {
            tracked->movePending = true;
            tracked->pendingPosition = position;
            return;
        }
        MoveTrackedTouch(*tracked, position, now);
        tracked->touch.phase = TouchPhase::Moved;
        return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (tracked == nullptr || tracked->endPending) {
            return;
        }
        // The lifting position is parked along with the end, so a flick shorter than a frame still
        // reports its distance.
        if (tracked->touch.phase == TouchPhase::Began) {
            tracked->movePending = true;
            tracked->pendingPosition = position;
            tracked->endPending = true;
            tracked->pendingPhase = phase;
        } else {
            MoveTrackedTouch(*tracked, position, now);
            tracked->touch.phase = phase;
        }
        return;
    }
}

void Input::ReleaseAll() {
    InputState& s = State();
    // The mouse finger is cancelled with the other touches below, not lifted.
    s.mouseFinger = false;
    // Goes through the normal feeder, so a button pressed in this very frame still shows as held
    // and goes up in the next one.
    for (int b = 0; b < kMouseButtons; ++b) {
        OnMouseButton(b, false);
    }
    for (int k = 1; k < kKeyCount; ++k) {
        OnKey(static_cast<KeyCode>(k), false);
    }
    Gamepad::ReleaseAll();
    // A touch that began this frame keeps its Began and is cancelled in the next, even if an
    // ordinary end was already pending. One that has already Ended stays so.
    for (TrackedTouch& t : s.touches) {
        if (t.touch.phase == TouchPhase::Began) {
            t.endPending = true;
            t.pendingPhase = TouchPhase::Canceled;
        } else if (t.touch.phase != TouchPhase::Ended) {
            t.touch.phase = TouchPhase::Canceled;
        }
    }
}

} // namespace engine
