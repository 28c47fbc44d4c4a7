// Input queued for given frames (Time::frameCount() numbers), for tests and demonstrations:
//   ScriptedInput script;
//   script.Click(Time::frameCount() + 1, {640, 360});    // press next frame, release the one after
//   engine.SetScriptedInput(&script);                    // or script.Apply(frame) by hand
// Events of a frame are fed after the platform's, in the order they were queued.
#pragma once

#include "engine/base/Vector.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace engine {

class ScriptedInput {
  public:
    void MoveMouse(int frame, Vector2 position);
    void PressMouse(int frame, int button = 0);
    void ReleaseMouse(int frame, int button = 0);
    // Move and press in `frame`, release in `frame + 1`.
    void Click(int frame, Vector2 position, int button = 0);
    void ScrollWheel(int frame, Vector2 delta);
    void Touch(int frame, int fingerId, TouchPhase phase, Vector2 position);
    void PressKey(int frame, KeyCode key);
    void ReleaseKey(int frame, KeyCode key);
    // Press in `frame`, release in `frame + 1`.
    void TapKey(int frame, KeyCode key);
    // A controller button; press in `frame`, release in `frame + 1` for TapPad.
    void PressPad(int frame, PadButton button);
    void ReleasePad(int frame, PadButton button);
    void TapPad(int frame, PadButton button);

    // Where controller buttons go: by default straight into Gamepad; the engine sends them through a
    // virtual controller instead, so they take the same path as a real one's.
    std::function<void(PadButton, bool)> padSink;

    // Feeds Input with every event queued for `frame` and forgets them (and any older ones).
    void Apply(int frame);
    bool empty() const { return _events.empty(); }
    void Clear() { _events.clear(); }

  private:
    enum class Kind { MouseMove, MouseButton, Wheel, Touch, Key, Pad };
    struct Event {
        int frame;
        Kind kind;
        int id;
        bool pressed;
        Vector2 position;
        TouchPhase phase;
        KeyCode key;
    };
    void Queue(const Event& event);

    std::vector<Event> _events;
};

} // namespace engine
