// A timed change from 0 to 1 that its owner advances once a frame: an optional start delay, then the
// duration. The slides of menus and popups, the bars' fades and the palette cross-fades all run on
// it, so that each only says what its progress moves. A duration of 0 ends in its first frame at
// progress 1.
//
//   _fade.Start();                                  // (again) from the beginning
//   const engine::Transition::Step step = _fade.Frame();
//   if (step.Moving) Apply(step.Progress);
//   if (step.Ended) OnFaded();
#pragma once

#include "engine/scene/Time.h"

namespace engine {

class Transition {
  public:
    Transition() = default;
    Transition(float delay, float duration) : Delay(delay), Duration(duration) {}

    // What one frame of the transition did.
    struct Step {
        bool Moving = false; // past the start delay: Progress is valid
        float Progress = 0;  // 0 to 1 through the duration
        bool Ended = false;  // this frame finished it
    };

    // Starts from the beginning (also while running).
    void Start() {
        _elapsed = 0;
        _running = true;
    }
    // Stops where it is; no further steps.
    void Stop() { _running = false; }
    // The next frame ends it at progress 1, whatever is left of the delay and the duration.
    void Finish() {
        if (_running) {
            _elapsed = Delay + Duration;
        }
    }

    // One frame of dt seconds; nothing while not running.
    Step Advance(float dt) {
        Step step;
        if (!_running) {
            return step;
        }
        _elapsed += dt;
        if (_elapsed < Delay) {
            return step;
        }
        const float moved = _elapsed - Delay;
        step.Moving = true;
        step.Progress = Duration > 0 ? (moved >= Duration ? 1.0f : moved / Duration) : 1.0f;
        if (moved >= Duration) {
            _running = false;
            step.Ended = true;
        }
        return step;
    }
    // One frame of the engine's frame time.
    Step Frame() { return Advance(Time::deltaTime()); }

    bool IsRunning() const { return _running; }
    // Seconds since the start, the delay included.
    float Elapsed() const { return _elapsed; }

    float Delay = 0;    // seconds before the progress moves
    float Duration = 0; // seconds from progress 0 to 1

  private:
    float _elapsed = 0;
    bool _running = false;
};

} // namespace engine
