// Scripted-input helpers for tests (see ScriptedInputs.h).
#include "support/ScriptedInputs.h"

#include "engine/input/Input.h"

namespace testsupport {

// Queues whole mouse and key gestures on a script for later frames, or plays one mouse frame at
// once on a scene. The queueing helpers step nothing; the caller steps as many frames as they
// return, which is 0 for a drag without points.
int ScriptMouseDrag(engine::ScriptedInput& script, int frame, const std::vector<engine::Vector2>& points,
                    bool release) {
    if (points.empty())
        return 0;
    script.MoveMouse(frame, points[0]);
    script.PressMouse(frame, 0);
    int last = frame + 1; // the held frame
    for (size_t i = 1; i < points.size(); ++i) {
        script.MoveMouse(++last, points[i]);
    }
    if (release) {
        script.ReleaseMouse(++last, 0);
    }
    // Both ends count: three points from frame 10 with release use frames 10 to 14, giving 5.
    return last - frame + 1;
}

int ScriptKeyChord(engine::ScriptedInput& script, int frame, std::initializer_list<engine::KeyCode> modifiers,
                   engine::KeyCode key) {
    for (engine::KeyCode m : modifiers) {
        script.PressKey(frame, m);
    }
    script.TapKey(frame, key);
    for (engine::KeyCode m : modifiers) {
        script.ReleaseKey(frame + 1, m);
    }
    return 2;
}

void MouseFrame(engine::Scene& scene, engine::Vector2 position, int press) {
    // The new input frame opens before the events and the scene steps after them, so the scene
    // sees them in this frame.
    engine::Input::BeginFrame();
    engine::Input::OnMouseMove(position);
    if (press > 0)
        engine::Input::OnMouseButton(0, true);
    if (press < 0)
        engine::Input::OnMouseButton(0, false);
    scene.Step(1.0f / 60.0f);
}

} // namespace testsupport
