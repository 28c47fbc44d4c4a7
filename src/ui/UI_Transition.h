// The timer a menu's or popup's slide runs on: the engine's transition (an optional start delay,
// then the slide's duration) with the direction of the slide and the frame in which the screen's
// canvas is switched on: the slide's first frame when the canvas was on before the show, its second
// when it was not, so that a screen shown for the first time is laid out once before it is drawn.
#pragma once

#include "engine/scene/Transition.h"

class UI_Transition {
  public:
    UI_Transition(float delay, float duration) : _timer(delay, duration) {}

    // What one frame of the slide does.
    struct Step {
        bool EnableCanvas = false; // switch the canvas on now
        bool Moving = false;       // past the start delay: Progress is valid
        float Progress = 0;        // 0 to 1 through the slide
        bool Ended = false;        // this frame finished the slide
    };

    // Begins a show (counting frames anew for the canvas) or a hide, from the beginning.
    void BeginShow() {
        _frames = 0;
        _hiding = false;
        _timer.Start();
    }
    void BeginHide() {
        _hiding = true;
        _timer.Start();
    }
    // A running show ends in its next frame, whatever is left of its delay and slide.
    void FinishShow() {
        if (!_hiding) {
            _timer.Finish();
        }
    }

    // One frame of the running slide: asks the engine for the full frame rate (a slide drawn at the
    // idle rate judders) and advances by the frame's time. Nothing while no slide runs.
    Step Frame(bool canvasWasEnabledBefore);
    // One frame of dt seconds.
    Step Advance(float dt, bool canvasWasEnabledBefore);

    bool IsRunning() const { return _timer.IsRunning(); }
    bool IsHiding() const { return _hiding; }

    float Delay() const { return _timer.Delay; }
    void SetDelay(float seconds) { _timer.Delay = seconds; }
    float Duration() const { return _timer.Duration; }
    void SetDuration(float seconds) { _timer.Duration = seconds; }

  private:
    engine::Transition _timer;
    int _frames = 0;
    bool _hiding = false;
};
