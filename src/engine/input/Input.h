// Mouse, touch and key state for the current frame, the same whether fed by SDL's events (the
// engine) or by ScriptedInput (tests). Positions are screen pixels, bottom-left origin, y up.
// "Down" and "Up" are true only in the frame of the change; a press and release within one frame
// (a touchpad tap) reports the press held in that frame and the release in the next, so that
// readers polling once per frame never miss a click. A touch that begins and ends within one frame reports
// Began in that frame and Ended in the next, so no begin is ever missed; a touch that moves in the frame
// it began reports Began at the press position and the move in the next frame.
//
// Frame protocol (the engine runs it): BeginFrame(), then the On... feeders, then the scene frame.
#pragma once

#include "engine/base/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
  public:
    static constexpr int kMouseButtons = 5;
    // Handheld on a desktop: the left mouse button acts as this finger, so the game can be tried
    // with a mouse (the other buttons, the wheel and the pointer keep working as a mouse).
    static constexpr int kMouseFingerId = -2000;

    static Vector3 mousePosition();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Where the pointer was when the button last went down: the pointer may move on within the same
    // frame, and a drag starts where the press was.
    static Vector2 mouseButtonDownPosition(int button);
    // Wheel movement this frame; y > 0 away from the user.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button went down this frame.
    static bool anyKeyDown();

    // Handheld: touches drive the game (as on a phone); desktop: the mouse does.
    static bool isHandheld();
    static void SetHandheld(bool handheld);

    // Frame loop side.
    static void Reset();
    static void BeginFrame();
    static void OnMouseMove(Vector2 position);
    static void OnMouseButton(int button, bool pressed);
    static void OnMouseWheel(Vector2 delta);
    static void OnKey(KeyCode key, bool pressed);
    // Began, Moved, Ended or Canceled for one finger at `position`.
    static void OnTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Focus lost: every held button and key goes up, every touch is cancelled.
    static void ReleaseAll();
};

} // namespace engine
