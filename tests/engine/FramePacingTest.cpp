// Frame pacing: full rate while something animates or the player acts, at most 30 frames a second
// when idle, a slow undrawn pace while minimised; and the requests screens make for full rate.
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

using engine::FramePacer;
using engine::FrameRate;

TEST(FramePacer, WaitsByWhatTheFrameShowed) {
    struct Case {
        const char* what;
        double lastInput; // seconds before now; negative: none
        bool requested;
        bool minimised;
        double interval;
    };
    const Case cases[] = {
        {"idle", -1, false, false, 1.0 / 30},
        {"a screen animates", -1, true, false, 1.0 / 120},
        {"input half a second ago", 0.5, false, false, 1.0 / 120},
        {"input two seconds ago", 2.0, false, false, 1.0 / 30},
        {"minimised, even while animating", 0.1, true, true, 0.1},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.SetDisplayRate(120);
        const double now = 100;
        if (c.lastInput >= 0)
            pacer.OnInput(now - c.lastInput);
        EXPECT_NEAR(pacer.NextFrameAt(now - 0.004, now, c.requested, c.minimised), now - 0.004 + c.interval,
                    1e-9)
            << c.what;
    }
    FramePacer unknownDisplay;
    unknownDisplay.SetDisplayRate(0);
    EXPECT_NEAR(unknownDisplay.NextFrameAt(0, 0, true, false), 1.0 / 60, 1e-9);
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
    for (int frame = 0; frame < 29; ++frame) {
        engine::Time::BeginSteppedFrame(1.0f / 60);
        EXPECT_TRUE(FrameRate::TakeRequest()) << frame;
    }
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
    FrameRate::RequestFullRateFor(1000);
    auto engine = engine::Engine::Create({.headless = true, .width = 32, .height = 32});
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(FrameRate::TakeRequest());
    engine->scene().CreateObject("transition")->AddComponent<Animating>();
    engine->Step(1.0f / 60);
    EXPECT_TRUE(FrameRate::TakeRequest());
    EXPECT_EQ(engine->framesDrawn(), 1);
}
