// Frame time, game time, real time and the frame counter, advanced by the frame loop. In real-time
// mode the frame time is measured and clamped at 1/3 s (a stall must not make animations jump); in
// stepped mode (tests, headless runs) every frame has the given length and real time advances with it,
// so that time-based gestures are repeatable.
#pragma once

namespace engine {

class Time {
  public:
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    // Length of the current frame in seconds.
    static float deltaTime();
    // Game time since start, at the beginning of the current frame plus its length.
    static float time();
    // Real seconds since start (stepped mode: the sum of the steps).
    static float realtimeSinceStartup();
    // Number of the current frame: 1 in the first frame, 0 before any.
    static int frameCount();

    // Frame loop side.
    static void Reset();
    static void BeginSteppedFrame(float deltaTime);
    // `measuredSeconds` is the wall-clock time since the previous frame; clamped for deltaTime.
    static void BeginRealtimeFrame(float measuredSeconds);
    static float Clamp(float seconds);
};

} // namespace engine
