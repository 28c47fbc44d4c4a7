// How a scene object asks for the full frame rate. At rest the frame loop only ticks a few times a
// second (drawing only what changed) to spare the battery; a screen that animates (a transition, a
// count-up, a star flight) asks for full rate in every frame of it, or once for its known length.
// Running sequences and recent input count as animation without asking. Something that changes
// slowly (a drift, a colour cycle) asks for one frame at the time its next visible change is due.
//
//   void Update() override { if (_sliding) engine::FrameRate::RequestFullRate(); }
//   engine::FrameRate::RequestFullRateFor(0.5f);   // a half-second transition starts now
//   engine::FrameRate::RequestFrameIn(0.07f);       // the gradient moves a colour level by then
#pragma once

namespace engine {

class FrameRate {
  public:
    // Full rate for the current frame (so the wait after it is short).
    static void RequestFullRate();
    // Full rate for this many real-time seconds from now.
    static void RequestFullRateFor(float seconds);
    // One frame no later than this many real-time seconds from now.
    static void RequestFrameIn(float seconds);

    // Frame loop side: whether a request covers the frame that just ran; forgets the per-frame
    // request.
    static bool TakeRequest();
    // Frame loop side: real seconds from now to the earliest frame asked for by RequestFrameIn (a
    // large number when none); forgets the requests.
    static float TakeNextFrameIn();
    static void Reset();
};

} // namespace engine
