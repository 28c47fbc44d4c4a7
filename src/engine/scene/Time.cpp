// Time state of the frame loop.
#include "engine/scene/Time.h"

#include <chrono>

namespace engine {

namespace {

// One shared state holds the frame clock, which the frame loop advances with one Begin call per
// frame and the getters read. The Begin call also picks the source of real time: the sum of the
// steps in stepped mode, the steady clock in real-time mode. Sums are kept in double so that many
// small steps add up with little rounding loss, and are narrowed to float when read.
struct TimeState {
    float deltaTime = 0;
    double time = 0;
    double realTime = 0;
    int frameCount = 0;
    bool realtimeClock = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::time() {
    return static_cast<float>(State().time);
}
int Time::frameCount() {
    return State().frameCount;
}

float Time::realtimeSinceStartup() {
    const TimeState& s = State();
    if (s.realtimeClock) {
        return std::chrono::duration<float>(std::chrono::steady_clock::now() - s.start).count();
    }
    return static_cast<float>(s.realTime);
}

void Time::Reset() {
    // The fresh state also takes a new start point, so real time counts from here.
    State() = TimeState{};
}

float Time::Clamp(float seconds) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(seconds > 0)) {
        return 0;
    }
    return seconds > kMaxDeltaTime ? kMaxDeltaTime : seconds;
}

void Time::BeginSteppedFrame(float deltaTime) {
    TimeState& s = State();
    s.realtimeClock = false;
    s.deltaTime = deltaTime > 0 ? deltaTime : 0;
    s.time += s.deltaTime;
    s.realTime += s.deltaTime;
    ++s.frameCount;
}

void Time::BeginRealtimeFrame(float measuredSeconds) {
    TimeState& s = State();
    s.realtimeClock = true;
    s.deltaTime = Clamp(measuredSeconds);
    s.time += s.deltaTime;
    ++s.frameCount;
}

} // namespace engine
