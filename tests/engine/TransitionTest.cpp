// The engine's timed transition: the start delay, progress through the duration, the end in exactly
// one frame, an instant transition, a restart and a finish asked for early.
#include "engine/scene/Transition.h"

#include <gtest/gtest.h>

namespace {

using engine::Transition;

TEST(Transition, WaitsOutTheDelayThenMovesThroughTheDurationAndEndsOnce) {
    Transition fade{0.25f, 0.5f};
    fade.Start();
    struct Row {
        bool moving;
        float progress;
        bool ended;
    };
    // Frames of 0.125 s: two within the delay (the second lands on its end), then a quarter each.
    const Row rows[] = {{false, 0, false},   {true, 0, false},     {true, 0.25f, false},
                        {true, 0.5f, false}, {true, 0.75f, false}, {true, 1, true}};
    int frame = 0;
    for (const Row& row : rows) {
        ++frame;
        const Transition::Step step = fade.Advance(0.125f);
        EXPECT_EQ(step.Moving, row.moving) << frame;
        EXPECT_FLOAT_EQ(step.Progress, row.progress) << frame;
        EXPECT_EQ(step.Ended, row.ended) << frame;
    }
    EXPECT_FALSE(fade.IsRunning());
    const Transition::Step after = fade.Advance(0.125f);
    EXPECT_FALSE(after.Moving || after.Ended) << "a finished transition does nothing more";
}

TEST(Transition, InstantLongFramesRestartsAndEarlyFinishes) {
    struct Case {
        const char* name;
        float delay, duration;
        // What happens before the frame that is checked.
        void (*before)(Transition&);
        float dt;
        bool moving;
        float progress;
        bool ended;
    };
    const Case cases[] = {
        {"a duration of 0 ends in its first frame", 0, 0, [](Transition&) {}, 0.016f, true, 1, true},
        {"a long frame ends exactly at 1", 0, 0.5f, [](Transition&) {}, 2.0f, true, 1, true},
        {"a restart begins again from 0", 0, 0.5f,
         [](Transition& t) {
             t.Advance(0.25f);
             t.Start();
         },
         0.125f, true, 0.25f, false},
        {"a finish skips the rest of the delay and the duration", 1.8f, 0.3f,
         [](Transition& t) {
             t.Advance(0.1f);
             t.Finish();
         },
         0.016f, true, 1, true},
        {"a stop ends it where it is", 0, 0.5f,
         [](Transition& t) {
             t.Advance(0.1f);
             t.Stop();
         },
         0.1f, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transition t{c.delay, c.duration};
        t.Start();
        c.before(t);
        const Transition::Step step = t.Advance(c.dt);
        EXPECT_EQ(step.Moving, c.moving);
        EXPECT_FLOAT_EQ(step.Progress, c.progress);
        EXPECT_EQ(step.Ended, c.ended);
    }
    Transition never{0, 0.5f};
    EXPECT_FALSE(never.Advance(1).Moving) << "nothing before a start";
    never.Finish();
    EXPECT_FALSE(never.IsRunning()) << "finishing one that never started starts nothing";
}

} // namespace
