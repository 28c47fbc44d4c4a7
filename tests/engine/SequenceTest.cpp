// Timed sequences at frame boundaries: the frame of the request, waits counted frame by frame,
// waiting on another sequence, stopping, and ending with the owner.
#include "engine/base/Log.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Frame times that add up exactly in binary, so boundaries are not blurred by rounding.
constexpr float kFrame = 0.125f;

class Runner : public Cloneable<Runner> {
  public:
    std::vector<std::string> log;

    // Prefixes the current frame number, so an entry such as "3:act" checks both what ran and in
    // which frame.
    void Note(const std::string& what) { log.push_back(std::to_string(Time::frameCount()) + ":" + what); }

    // "elapsed starts at 0; each frame while elapsed < delay: elapsed += frame time, wait a frame;
    // then act": the frame of the request counts as the first frame.
    Sequence Delayed(float delay) {
        float elapsed = 0;
        while (elapsed < delay) {
            // The frame time is added before the wait. With a delay of 0.25, frame 1 gives 0.125
            // and frame 2 gives 0.25, and the loop ends on resumption in frame 3.
            elapsed += Time::deltaTime();
            co_await NextFrame();
        }
        Note("act");
    }
    Sequence Waiting(float seconds) {
        Note("wait");
        co_await WaitSeconds(seconds);
        Note("resumed");
    }
    // Frames(2) ticks in two frames and notes "done" in the third. Frames(0) never waits, so it
    // finishes inside the StartSequence call.
    Sequence Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Note("tick");
            co_await NextFrame();
        }
        Note("done");
    }
    Sequence Outer(int innerFrames) {
        // The inner sequence runs up to its first wait inside this call, so its first entry comes
        // before anything Outer logs.
        SequenceHandle inner = StartSequence(Frames(innerFrames));
        co_await WaitFor(inner);
        Note("outer");
    }
};

class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Time is static and outlives each test's scene. After the reset, the first Step makes
        // frame 1 current, which the expected entries rely on.
        Time::Reset();
        object = scene.CreateObject("o");
        runner = object->AddComponent<Runner>();
    }
    // Runs frames until `frame` is the current frame number.
    void StepTo(int frame) {
        // Does nothing if that frame is already current or past, so a test can only move forward
        // without another Time::Reset.
        while (Time::frameCount() < frame) {
            scene.Step(kFrame);
        }
    }
    Scene scene;
    GameObject* object = nullptr;
    Runner* runner = nullptr;
};

TEST_F(SequenceTest, DelayActsAtTheFirstResumptionWithElapsedReachingIt) {
    struct Row {
        float delay;
        std::string expected;
    };
    // Requested in frame 1; frames 1, 2, ... each add 0.125 before their wait.
    const Row rows[] = {
        {0.0f, "1:act"},   // no wait at all
        {0.125f, "2:act"}, // frame 1 alone reaches it
        {0.25f, "3:act"},  // frames 1 and 2
        {0.3f, "4:act"},   // 0.375 after frame 3
    };
    for (const Row& row : rows) {
        // Restarting the count lets every row begin in frame 1. The previous row's sequence has
        // ended by then, since the latest expected action is in frame 4 and each row runs to frame
        // 6.
        Time::Reset();
        runner->log.clear();
        scene.Step(kFrame);
        runner->StartSequence(runner->Delayed(row.delay));
        StepTo(6);
        EXPECT_EQ(runner->log, std::vector<std::string>{row.expected}) << "delay " << row.delay;
    }
}

TEST_F(SequenceTest, WaitSecondsCountsOnlyTheFramesAfterTheWait) {
    struct Row {
        float seconds;
        int resumedInFrame;
    };
    // The frame of the request adds nothing. For 0.26, frame 2 brings 0.125, frame 3 brings 0.25,
    // which is still short, and frame 4 brings 0.375. Even a wait of 0 gives up the rest of frame
    // 1 and resumes in frame 2.
    const Row rows[] = {{0.0f, 2}, {0.125f, 2}, {0.25f, 3}, {0.26f, 4}};
    for (const Row& row : rows) {
        Time::Reset();
        runner->log.clear();
        scene.Step(kFrame);
        runner->StartSequence(runner->Waiting(row.seconds));
        StepTo(6);
        EXPECT_EQ(runner->log,
                  (std::vector<std::string>{"1:wait", std::to_string(row.resumedInFrame) + ":resumed"}))
            << "seconds " << row.seconds;
    }
}

TEST_F(SequenceTest, RunsAtOnceUpToTheFirstWaitThenOncePerFrame) {
    scene.Step(kFrame);
    SequenceHandle handle = runner->StartSequence(runner->Frames(2));
    // Checked before any further Step, so the first tick must have run inside StartSequence
    // itself.
    EXPECT_EQ(runner->log, std::vector<std::string>{"1:tick"});
    EXPECT_TRUE(handle.IsRunning());
    StepTo(4);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"1:tick", "2:tick", "3:done"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, WaitForResumesInTheFrameTheOtherEnds) {
    scene.Step(kFrame);
    runner->StartSequence(runner->Outer(2));
    StepTo(5);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"1:tick", "2:tick", "3:done", "3:outer"}));

    runner->log.clear();
    // Frame 5 is still current and no Step follows. The inner sequence ends while being started,
    // so WaitFor must let Outer carry on within the same call.
    runner->StartSequence(runner->Outer(0));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"5:done", "5:outer"}))
        << "an ended sequence is not waited for";
}

TEST_F(SequenceTest, StoppedSequenceNeverResumesAndReleasesItsWaiters) {
    scene.Step(kFrame);
    SequenceHandle frames = runner->StartSequence(runner->Frames(10));
    struct Waiter {
        // The runner and the handle are passed as parameters because a coroutine copies its
        // parameters into its own frame, where they last across the wait.
        static Sequence Run(Runner* r, SequenceHandle target) {
            co_await WaitFor(target);
            r->Note("released");
        }
    };
    runner->StartSequence(Waiter::Run(runner, frames));
    scene.Step(kFrame);
    // Stopped after the second tick, while frame 2 is current. The waiter must be released in that
    // frame too, hence "2:released" and not an entry in frame 3.
    frames.Stop();
    EXPECT_FALSE(frames.IsRunning());
    StepTo(4);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"1:tick", "2:tick", "2:released"}));
}

TEST_F(SequenceTest, SequencesEndWithTheirObject) {
    scene.Step(kFrame);
    SequenceHandle a = runner->StartSequence(runner->Frames(10));
    object->SetActive(false);
    EXPECT_FALSE(a.IsRunning()) << "deactivation stops sequences";
    // The object has to be active again before the next start, as an inactive one refuses
    // sequences.
    object->SetActive(true);
    // Writes outside the component, which is gone after the frame.
    struct Ticker {
        static Sequence Run(std::vector<int>* frames) {
            for (;;) {
                frames->push_back(Time::frameCount());
                co_await NextFrame();
            }
        }
    };
    std::vector<int> frames;
    SequenceHandle b = runner->StartSequence(Ticker::Run(&frames));
    // Destroyed while the ticker is waiting, having recorded frame 1. If the next Step still
    // resumed it, the list would also hold 2.
    Destroy(object);
    scene.Step(kFrame);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(frames, std::vector<int>{1}) << "no resumption after Destroy";
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    LogCapture log;
    SequenceHandle handle = runner->StartSequence(runner->Frames(3));
    EXPECT_FALSE(handle.IsRunning());
    // Not even the first tick is logged: calling Frames only creates the sequence, and its body
    // waits for a StartSequence that accepts it.
    EXPECT_TRUE(runner->log.empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "A sequence of Runner could not start: its object \"o\" is inactive"));
}

TEST_F(SequenceTest, SequenceStartedByAnotherRunsOnlyOncePerFrame) {
    struct Chain {
        static Sequence Parent(Runner* r) {
            co_await NextFrame();
            // Starts a sequence while the sequences of frame 2 are being resumed. The new one
            // ticks at once and must not be resumed again in that same frame, which would log
            // "2:tick" twice.
            r->StartSequence(r->Frames(2));
        }
    };
    scene.Step(kFrame);
    runner->StartSequence(Chain::Parent(runner));
    StepTo(4);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"2:tick", "3:tick", "4:done"}));
}

} // namespace
