// The scripted-input queue, kept sorted by frame (stable, so queue order holds within a frame).
#include "engine/input/ScriptedInput.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

namespace engine {

// Holds a timeline of input events and plays it into Input and Gamepad frame by frame. The public
// methods pack their arguments into one common Event, with fillers in the fields that its kind
// ignores, and insert it behind all events of the same or an earlier frame: with frames 3, 5, 5
// queued, a new 5 goes last and a new 4 goes second. Apply() relies on that order, as the due
// events are then the front of the list. It should run after Input::BeginFrame(), which would
// otherwise clear the flags it raises.
void ScriptedInput::Queue(const Event& event) {
    auto at = std::upper_bound(_events.begin(), _events.end(), event.frame,
                               [](int frame, const Event& e) { return frame < e.frame; });
    _events.insert(at, event);
}

void ScriptedInput::MoveMouse(int frame, Vector2 position) {
    Queue({frame, Kind::MouseMove, 0, false, position, TouchPhase::Began, KeyCode::None});
}

// Carries no position: Input takes the press to be wherever the pointer is by then.
void ScriptedInput::PressMouse(int frame, int button) {
    Queue({frame, Kind::MouseButton, button, true, {}, TouchPhase::Began, KeyCode::None});
}

void ScriptedInput::ReleaseMouse(int frame, int button) {
    Queue({frame, Kind::MouseButton, button, false, {}, TouchPhase::Began, KeyCode::None});
}

// The move must be queued before the press, because Input records the pointer's place at the
// moment of the press.
void ScriptedInput::Click(int frame, Vector2 position, int button) {
    MoveMouse(frame, position);
    PressMouse(frame, button);
    ReleaseMouse(frame + 1, button);
}

// The wheel delta travels in the position field, and Apply() reads it from there.
void ScriptedInput::ScrollWheel(int frame, Vector2 delta) {
    Queue({frame, Kind::Wheel, 0, false, delta, TouchPhase::Began, KeyCode::None});
}

void ScriptedInput::Touch(int frame, int fingerId, TouchPhase phase, Vector2 position) {
    Queue({frame, Kind::Touch, fingerId, false, position, phase, KeyCode::None});
}

void ScriptedInput::PressKey(int frame, KeyCode key) {
    Queue({frame, Kind::Key, 0, true, {}, TouchPhase::Began, key});
}

void ScriptedInput::ReleaseKey(int frame, KeyCode key) {
    Queue({frame, Kind::Key, 0, false, {}, TouchPhase::Began, key});
}

// The release waits a frame because Input does not defer key releases; in the same frame GetKey()
// would never be true.
void ScriptedInput::TapKey(int frame, KeyCode key) {
    PressKey(frame, key);
    ReleaseKey(frame + 1, key);
}

// The button travels as a number in id and is cast back in Apply().
void ScriptedInput::PressPad(int frame, PadButton button) {
    Queue({frame, Kind::Pad, static_cast<int>(button), true, {}, TouchPhase::Began, KeyCode::None});
}

void ScriptedInput::ReleasePad(int frame, PadButton button) {
    Queue({frame, Kind::Pad, static_cast<int>(button), false, {}, TouchPhase::Began, KeyCode::None});
}

void ScriptedInput::TapPad(int frame, PadButton button) {
    PressPad(frame, button);
    ReleasePad(frame + 1, button);
}

// With events at frames 4, 5, 5 and 7, Apply(5) warns about the first, feeds the next two and
// leaves the last. Frames should be passed in rising order, since a skipped frame's events are
// dropped.
void ScriptedInput::Apply(int frame) {
    size_t used = 0;
    for (; used < _events.size() && _events[used].frame <= frame; ++used) {
        const Event& e = _events[used];
        if (e.frame < frame) {
            // Queued for a frame that has already run: a test asking for the past gets told.
            Log::Warning("Scripted input for frame " + std::to_string(e.frame) + " came too late, at frame " +
                         std::to_string(frame) + "; dropped");
            continue;
        }
        switch (e.kind) {
        case Kind::MouseMove:
            Input::OnMouseMove(e.position);
            break;
        case Kind::MouseButton:
            Input::OnMouseButton(e.id, e.pressed);
            break;
        case Kind::Wheel:
            Input::OnMouseWheel(e.position);
            break;
        case Kind::Touch:
            Input::OnTouch(e.id, e.phase, e.position);
            break;
        case Kind::Key:
            Input::OnKey(e.key, e.pressed);
            break;
        case Kind::Pad:
            if (padSink) {
                padSink(static_cast<PadButton>(e.id), e.pressed);
            } else {
                Gamepad::OnButton(static_cast<PadButton>(e.id), e.pressed);
            }
            break;
        }
    }
    // Erased in one go after the loop, so indices and references stay valid while events are fed.
    // Late events are counted in used too and go with the rest.
    _events.erase(_events.begin(), _events.begin() + static_cast<long>(used));
}

} // namespace engine
