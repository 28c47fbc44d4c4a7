// How a scene object asks for the full frame rate. When nothing but the background drifts the frame
// loop draws at a reduced rate to spare the battery; a screen that animates (a transition, a
// count-up, a star flight) asks for full rate in every frame of it, or once for its known length.
// Running sequences and recent input count as animation without asking.
//
//   void Update() override { if (_sliding) engine::FrameRate::RequestFullRate(); }
//   engine::FrameRate::RequestFullRateFor(0.5f);   // a half-second transition starts now
#pragma once

namespace engine {

class FrameRate {
  public:
    // Full rate for the current frame (so the wait after it is short).
    static void RequestFullRate();
    // Full rate for this many real-time seconds from now.
    static void RequestFullRateFor(float seconds);

    // Frame loop side: whether a request covers the frame that just ran; forgets the per-frame
    // request.
    static bool TakeRequest();
    static void Reset();
};

} // namespace engine
