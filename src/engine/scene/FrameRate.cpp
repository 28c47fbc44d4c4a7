// The full-rate requests of the frame loop.
#include "engine/scene/FrameRate.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

namespace {

// Holds one shared record of full-rate requests: a flag that TakeRequest clears on reading, and a
// deadline that it leaves to run out.
struct Requests {
    bool thisFrame = false;
    float until = -1; // real time
};

Requests& State() {
    static Requests requests;
    return requests;
}

} // namespace

void FrameRate::RequestFullRate() {
    State().thisFrame = true;
}

void FrameRate::RequestFullRateFor(float seconds) {
    Requests& r = State();
    // The later deadline wins: at time 9, asking for 0.5 seconds leaves a deadline of 10
    // untouched.
    r.until = std::max(r.until, Time::realtimeSinceStartup() + seconds);
}

bool FrameRate::TakeRequest() {
    Requests& r = State();
    const bool wanted = r.thisFrame || Time::realtimeSinceStartup() < r.until;
    r.thisFrame = false;
    return wanted;
}

void FrameRate::Reset() {
    State() = Requests{};
}

} // namespace engine
