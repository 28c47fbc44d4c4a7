// Frame pacing: full rate while something animates or the player acts, a slow tick (4 a second,
// sooner when a frame is asked for) when idle, a slow undrawn pace while minimised; and the requests screens
// make for full rate.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

using engine::FramePacer;
using engine::FrameRate;

// Checks the timing rules with made-up clock values, so no test has to wait. The pacer and the
// statistics are plain objects that are handed their times. FrameRate instead keeps its requests
// in static state measured against the engine's time, so two of its tests reset both first, and
// taking a request also uses it up. The engine test shows where the parts meet: creation drops old
// requests, and a component's Update makes new ones.
TEST(FramePacer, WaitsByWhatTheFrameShowed) {
    struct Case {
        const char* what;
        double lastInput; // seconds before now; negative: none
        bool requested;
        bool minimised;
        double interval;
        double frameWantedIn = 1e30; // from the frame's start
    };
    // Minimised wins over animation, input and requested frames. Otherwise a request or recent
    // input gives the display's rate, and an idle frame waits for the tick or the frame asked for,
    // whichever is sooner, but no less than 1/120 s.
    const Case cases[] = {
        {"idle", -1, false, false, 0.25},
        {"a screen animates", -1, true, false, 1.0 / 120},
        {"input half a second ago", 0.5, false, false, 1.0 / 120},
        {"input two seconds ago", 2.0, false, false, 0.25},
        {"minimised, even while animating", 0.1, true, true, 0.1},
        {"idle, a frame asked for in 0.1 s", -1, false, false, 0.1, 0.1},
        {"idle, a frame asked for later than the tick", -1, false, false, 0.25, 3.0},
        {"idle, a frame asked for at once: no faster than full rate", -1, false, false, 1.0 / 120, 0},
        {"minimised, a frame asked for", -1, false, true, 0.1, 0.01},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.SetDisplayRate(120);
        // The frame took 4 ms, yet the expected time counts from its start, so the work is part of
        // the interval and not added to it.
        const double now = 100, start = now - 0.004;
        if (c.lastInput >= 0)
            pacer.OnInput(now - c.lastInput);
        EXPECT_NEAR(pacer.NextFrameAt(start, now, c.requested, c.minimised, start + c.frameWantedIn),
                    start + c.interval, 1e-9)
            << c.what;
    }
    FramePacer unknownDisplay;
    // A rate of 0 means the display's rate is not known, and the pacer falls back to 60.
    unknownDisplay.SetDisplayRate(0);
    EXPECT_NEAR(unknownDisplay.NextFrameAt(0, 0, true, false), 1.0 / 60, 1e-9);
}

TEST(FrameRate, AFrameAskedForComesByTheEarliestTimeAskedOnce) {
    engine::Time::Reset();
    FrameRate::Reset();
    EXPECT_GT(FrameRate::TakeNextFrameIn(), 1000) << "nothing asked";
    FrameRate::RequestFrameIn(0.5f);
    FrameRate::RequestFrameIn(0.2f);
    FrameRate::RequestFrameIn(0.9f);
    // Of 0.5, 0.2 and 0.9 the smallest wins, whatever the order of asking.
    EXPECT_NEAR(FrameRate::TakeNextFrameIn(), 0.2f, 1e-4f);
    EXPECT_GT(FrameRate::TakeNextFrameIn(), 1000) << "taken";
    FrameRate::RequestFrameIn(-1);
    // A negative delay is raised to 0, meaning at once.
    EXPECT_EQ(FrameRate::TakeNextFrameIn(), 0) << "never in the past";
    EXPECT_FALSE(FrameRate::TakeRequest()) << "a frame asked for is no full-rate request";
    FrameRate::Reset();
}

TEST(FrameRate, RequestsLastTheirFrameOrTheirTime) {
    engine::Time::Reset();
    FrameRate::Reset();
    EXPECT_FALSE(FrameRate::TakeRequest());
    FrameRate::RequestFullRate();
    EXPECT_TRUE(FrameRate::TakeRequest());
    EXPECT_FALSE(FrameRate::TakeRequest()) << "a per-frame request is asked again every frame";

    FrameRate::RequestFullRateFor(0.5f);
    FrameRate::RequestFullRateFor(0.2f); // a shorter one does not cut the longer short
    // 29 frames of 1/60 s reach 0.483 s, past the shorter request but still inside the longer one.
    for (int frame = 0; frame < 29; ++frame) {
        engine::Time::BeginSteppedFrame(1.0f / 60);
        EXPECT_TRUE(FrameRate::TakeRequest()) << frame;
    }
    // A double step goes to 0.517 s. A single one would land on 0.5 s, where rounding would decide
    // the result.
    engine::Time::BeginSteppedFrame(1.0f / 30);
    EXPECT_FALSE(FrameRate::TakeRequest());
    FrameRate::Reset();
}

namespace {

// Asks for full rate in every frame, as a screen's transition would.
class Animating : public engine::Cloneable<Animating> {
  public:
    void Update() override { FrameRate::RequestFullRate(); }
};

} // namespace

TEST(FrameRate, AnEngineStartsWithoutEarlierRequests) {
    // Long enough that it would still be running below if creating the engine did not drop it.
    FrameRate::RequestFullRateFor(1000);
    auto engine = engine::Engine::Create({.headless = true, .width = 32, .height = 32});
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(FrameRate::TakeRequest());
    engine->scene().CreateObject("transition")->AddComponent<Animating>();
    engine->Step(1.0f / 60);
    // Step leaves the request made in Update to be taken afterwards, which is how the pace of the
    // next frame can depend on it.
    EXPECT_TRUE(FrameRate::TakeRequest());
    EXPECT_EQ(engine->framesDrawn(), 1);
}

TEST(FrameStats, LogsEachSecondsDrawnFramesTheirMedianAndWorstTime) {
    engine::LogCapture log;
    engine::FrameStats stats;
    // A second of 20 frames at 20 a second: every other one drawn, taking 2, 3, ... 11 ms.
    double start = 100;
    for (int i = 0; i < 20; ++i, start += 0.05) {
        const bool drawn = i % 2 == 0;
        // Undrawn frames take 0.5 ms; counted in, they would pull the median down.
        stats.OnFrame(start, drawn ? (2 + i / 2) / 1000.0 : 0.0005, drawn);
    }
    EXPECT_TRUE(log.Lines().empty()) << "not a second yet";
    // This frame starts a full second after the first, and that is what triggers the line.
    stats.OnFrame(start, 0.0005, false);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    // The ten drawn times are 2 to 11 ms; of the middle two, 6 and 7, the upper is reported. The
    // CPU figure varies from run to run, so only the text before it and the percent sign are
    // compared.
    EXPECT_EQ(line.rfind("Stats: 10 frames drawn, frame time median 7.0 ms, worst 11.0 ms, CPU ", 0), 0u)
        << line;
    EXPECT_EQ(line.substr(line.size() - 2), " %");
}
