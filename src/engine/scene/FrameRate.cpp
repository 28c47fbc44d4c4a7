// The full-rate requests of the frame loop.
#include "engine/scene/FrameRate.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

namespace {

// Keeps pending requests in one function-local static that callers write and the frame loop
// drains. Overlapping requests merge, so the latest end of a full-rate span and the earliest
// single frame win. Taking a request clears it, except the timed span, which simply runs out.
struct Requests {
    bool thisFrame = false;
    float until = -1;      // real time
    float frameAt = kNone; // real time
    static constexpr float kNone = 1e30f;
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
    r.until = std::max(r.until, Time::realtimeSinceStartup() + seconds);
}

void FrameRate::RequestFrameIn(float seconds) {
    Requests& r = State();
    // A negative delay counts as now. Asking for 0.5 s and then 0.07 s at the same moment keeps
    // 0.07 s.
    r.frameAt = std::min(r.frameAt, Time::realtimeSinceStartup() + std::max(seconds, 0.0f));
}

float FrameRate::TakeNextFrameIn() {
    Requests& r = State();
    const float at = r.frameAt;
    r.frameAt = Requests::kNone;
    return at >= Requests::kNone ? Requests::kNone : std::max(at - Time::realtimeSinceStartup(), 0.0f);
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
