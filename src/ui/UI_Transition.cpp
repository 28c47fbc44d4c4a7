// The slide timer's frame: the canvas's frame and the engine's transition.
#include "ui/UI_Transition.h"

#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"

// Runs a slide one frame at a time: Frame asks for the full frame rate and passes the engine's
// frame time to Advance, which moves the timer and decides when the canvas is switched on.
UI_Transition::Step UI_Transition::Frame(bool canvasWasEnabledBefore) {
    if (!_timer.IsRunning()) {
        return {};
    }
    engine::FrameRate::RequestFullRate();
    return Advance(engine::Time::deltaTime(), canvasWasEnabledBefore);
}

UI_Transition::Step UI_Transition::Advance(float dt, bool canvasWasEnabledBefore) {
    Step step;
    if (!_timer.IsRunning()) {
        return step;
    }
    ++_frames;
    // Frames count during the start delay too, so the canvas can come on before anything moves.
    step.EnableCanvas = (_frames == 1 && canvasWasEnabledBefore) || (_frames == 2 && !canvasWasEnabledBefore);
    const engine::Transition::Step timed = _timer.Advance(dt);
    step.Moving = timed.Moving;
    step.Progress = timed.Progress;
    step.Ended = timed.Ended;
    return step;
}
