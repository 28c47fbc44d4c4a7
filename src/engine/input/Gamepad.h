// Game-controller state for the current frame, the same whether fed by SDL's game-controller layer
// (any controller SDL knows, a real one or the virtual one of play scripts) or by hand in tests.
// Every connected controller feeds one shared state: the game is for one player. The left stick
// past half way also acts as the d-pad, so readers of the d-pad get the stick for free. Axes are
// -1..1 with y up (sticks) and 0..1 (triggers). The frame protocol is Input's: Input::BeginFrame()
// starts a frame here too.
#pragma once

namespace engine {

// SDL's game-controller button order, so the engine can pass SDL's numbers straight through.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

class Gamepad {
  public:
    // The stick reads as a d-pad direction past this deflection and lets go below the lower one,
    // so a stick resting near the threshold does not chatter.
    static constexpr float StickPressAt = 0.5f;
    static constexpr float StickReleaseAt = 0.35f;
    // Smaller deflections read as 0 (worn sticks never rest at exactly 0).
    static constexpr float DeadZone = 0.2f;

    static bool GetButtonDown(PadButton button);
    static bool GetButton(PadButton button);
    static bool GetButtonUp(PadButton button);
    static float GetAxis(PadAxis axis);

    // Controllers connected now.
    static int connectedCount();
    // The player's last input came from a controller (and one is still connected): the bars show
    // its button glyphs. A key press, a mouse button or a mouse move ends it.
    static bool inUse();
    // A change of inUse() this frame (the bars redraw on it).
    static bool inUseChanged();

    // Frame loop side.
    static void Reset();
    static void BeginFrame();
    static void OnButton(PadButton button, bool pressed);
    // SDL's raw value scaled to -1..1 (sticks, y already flipped to up) or 0..1 (triggers).
    static void OnAxis(PadAxis axis, float value);
    static void OnConnected(int count);
    // Keyboard or mouse input: the controller is no longer the one in use.
    static void OnOtherDevice();
    // Focus lost: every button goes up, every axis rests.
    static void ReleaseAll();
};

} // namespace engine
