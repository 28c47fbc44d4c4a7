// When the real-time frame loop starts its next frame. Animating (a full-rate request, a running
// sequence, input in the last second) runs at the display's rate: vsync holds it when it works, and
// the pacer when it does not. Idle, it draws at most 30 frames a second and sleeps between them.
// Minimised, frames run at 10 a second without drawing, so timers and callbacks still advance.
#pragma once

namespace engine {

class FramePacer {
  public:
    static constexpr double kIdleInterval = 1.0 / 30.0;
    static constexpr double kMinimisedInterval = 0.1;
    static constexpr double kInputGrace = 1.0;

    // Frames per second of the display when animating (60 when unknown).
    void SetDisplayRate(int hertz) { _fullInterval = 1.0 / (hertz > 0 ? hertz : 60); }
    void OnInput(double now) { _lastInput = now; }
    bool Animating(double now, bool requested) const { return requested || now - _lastInput < kInputGrace; }

    // The time the frame after one that began at frameStart may begin.
    double NextFrameAt(double frameStart, double now, bool requested, bool minimised) const {
        if (minimised)
            return frameStart + kMinimisedInterval;
        return frameStart + (Animating(now, requested) ? _fullInterval : kIdleInterval);
    }

  private:
    double _fullInterval = 1.0 / 60.0;
    double _lastInput = -1e9;
};

} // namespace engine
