// When the real-time frame loop starts its next frame. Animating (a full-rate request, a running
// sequence, input in the last second) runs at the display's rate: vsync holds it when it works, and
// the pacer when it does not. Idle, frames tick 4 times a second (timers, a clock's text) or when
// something asked for a frame at a given time (the background's next visible change), each drawn
// only if the screen changed, and the loop sleeps between them.
// Minimised, frames run at 10 a second without drawing, so timers and callbacks still advance.
#pragma once

#include <algorithm>

namespace engine {

class FramePacer {
  public:
    static constexpr double kIdleInterval = 0.25;
    static constexpr double kMinimisedInterval = 0.1;
    static constexpr double kInputGrace = 1.0;

    // Frames per second of the display when animating (60 when unknown).
    void SetDisplayRate(int hertz) { _fullInterval = 1.0 / (hertz > 0 ? hertz : 60); }
    void OnInput(double now) { _lastInput = now; }
    bool Animating(double now, bool requested) const { return requested || now - _lastInput < kInputGrace; }

    // The time the frame after one that began at frameStart may begin; frameWanted: the time a
    // frame was asked for (idle ticks come no later than it, and no sooner than the full rate).
    double NextFrameAt(double frameStart, double now, bool requested, bool minimised,
                       double frameWanted = 1e30) const {
        if (minimised)
            return frameStart + kMinimisedInterval;
        if (Animating(now, requested))
            return frameStart + _fullInterval;
        return std::max(std::min(frameStart + kIdleInterval, frameWanted), frameStart + _fullInterval);
    }

  private:
    double _fullInterval = 1.0 / 60.0;
    double _lastInput = -1e9;
};

} // namespace engine
