// Input state per frame and scripted input.
#include "engine/input/Input.h"
#include "engine/input/Gamepad.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives the static input state through stepped frames and checks what per-frame readers see of
// the mouse, touches, keys and a controller. Tests queue events by frame number in the script, and
// Frame() advances the clock, opens the input frame and plays the events due. Handlers called
// directly after Frame() act on the current frame. SetUp resets the clock and Input because both
// are static, so frame numbers start from 1 in every test.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
    }
    // One frame of the engine's input phase.
    void Frame() {
        // The clock must advance before Apply reads the frame number: the first call after a reset
        // plays what is scripted for frame 1.
        Time::BeginSteppedFrame(0.1f);
        Input::BeginFrame();
        script.Apply(Time::frameCount());
    }
    ScriptedInput script;
};

TEST_F(InputTest, ScriptedClickGoesDownHeldAndUpInItsFrames) {
    // The click presses in frame 2 and releases in frame 3, so the down edge and the up edge land
    // in different frames and frame 4 has neither.
    script.Click(2, {100, 50});
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(script.empty());
}

TEST_F(InputTest, ClickFasterThanAFrameIsHeldForOneFrameThenReleased) {
    // A touchpad tap delivers press and release together; per-frame readers must still see it.
    script.PressMouse(1, 1);
    // Both events fall in frame 1, but the release is held back: frame 1 reads down and held,
    // frame 2 reads up, and frame 3 shows no edge.
    script.ReleaseMouse(1, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

TEST_F(InputTest, TouchPhasesFollowTheFingerFrameByFrame) {
    script.Touch(1, 7, TouchPhase::Began, {10, 10});
    script.Touch(3, 7, TouchPhase::Moved, {14, 13});
    script.Touch(4, 7, TouchPhase::Ended, {14, 13});
    // Nothing is scripted for frame 2, so the finger reads Stationary there. A lifted finger stays
    // listed for its Ended frame and is gone in frame 5.
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                   TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Frame();
        // An assert, not an expect, because GetTouch(0) needs a touch to read.
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase) << "frame " << Time::frameCount();
        EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    }
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, OnAHandheldTheLeftMouseButtonIsOneFinger) {
    Input::SetHandheld(true);
    script.MoveMouse(1, {5, 5});
    script.PressMouse(2);
    script.MoveMouse(3, {20, 30});
    script.ReleaseMouse(4);
    script.Click(6, {40, 40}, 1); // the right button is no finger
    script.Click(8, {50, 60});    // down and up within two frames: still a whole touch
    // One entry for each of the frames 1 to 9: the left button is held from 2 to 4, the right
    // click covers 6 and 7, and the left click covers 8 and 9. Where the count is 0 the phase is
    // not compared.
    const std::pair<int, TouchPhase> expected[] = {
        {0, {}}, {1, TouchPhase::Began}, {1, TouchPhase::Moved}, {1, TouchPhase::Ended}, {0, {}}, {0, {}},
        {0, {}}, {1, TouchPhase::Began}, {1, TouchPhase::Ended}};
    for (const auto& [count, phase] : expected) {
        Frame();
        ASSERT_EQ(Input::touchCount(), count) << "frame " << Time::frameCount();
        if (count == 1) {
            EXPECT_EQ(Input::GetTouch(0).phase, phase) << "frame " << Time::frameCount();
            EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
        }
    }
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the mouse itself still reports its button";

    // A held finger is cancelled, not lifted, when the window loses focus; a desktop has no finger.
    script.PressMouse(Time::frameCount() + 1);
    Frame();
    // This runs after the frame that pressed the button, so the finger is down when it is
    // cancelled; the next Frame() reports the phase.
    Input::ReleaseAll();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Input::SetHandheld(false);
    script.Click(Time::frameCount() + 1, {1, 1});
    Frame();
    // The second frame is the click's release frame, in which a finger would still be listed as
    // Ended, so a count of 0 shows that none was made.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MovementAndOwnTimeStepOfATouch) {
    script.Touch(1, 0, TouchPhase::Began, {0, 0});
    script.Touch(3, 0, TouchPhase::Moved, {3, 4});
    Frame();
    Frame();
    Frame();
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.deltaPosition, Vector2(3, 4));
    // The touch changed in frames 1 and 3, at 0.1 s a frame, so its own step is 0.2 s and not the
    // 0.1 s of the last frame.
    EXPECT_NEAR(touch.deltaTime, 0.2f, 1e-5) << "two frames since the touch last changed";
}

TEST_F(InputTest, TouchThatBeginsAndEndsInOneFrameStillReportsItsBegin) {
    script.Touch(1, 3, TouchPhase::Began, {5, 5});
    // The end is held back one frame, otherwise a reader that polls once per frame would miss the
    // press.
    script.Touch(1, 3, TouchPhase::Ended, {5, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, ATouchThatMovesInTheFrameItBeganReportsThePressThenTheMove) {
    script.Touch(1, 3, TouchPhase::Began, {5, 5});
    // The move waits for frame 2, so frame 1 still gives the position of the press. The delta is
    // then (9, 8) - (5, 5) = (4, 3).
    script.Touch(1, 3, TouchPhase::Moved, {9, 8});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 8));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, AMouseButtonRemembersWhereItWentDown) {
    script.MoveMouse(1, {10, 20});
    script.PressMouse(1, 0);
    // Events of one frame apply in the order they were scripted: the press is recorded at (10,
    // 20), and the later move changes the current position alone.
    script.MoveMouse(1, {30, 40});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mouseButtonDownPosition(0), Vector2(10, 20));
    EXPECT_EQ(Input::mousePosition().xy(), Vector2(30, 40));
}

TEST_F(InputTest, KeysAndFocusLoss) {
    script.PressKey(1, KeyCode::LeftArrow);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    // No Frame() follows, because the release must show at once, with its up edge in the current
    // frame.
    Input::ReleaseAll();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
}

} // namespace

TEST_F(InputTest, TheLeftStickActsAsTheDpadWithHysteresisAndButtonsAndStickShareIt) {
    Gamepad::OnConnected(1);
    struct Row {
        PadAxis axis;
        float value;
        PadButton button;
        bool held, down, up;
    };
    // The rows build on each other, since the stick keeps its state between frames. From rest 0.45
    // does not press, but after 0.6 has pressed, 0.4 still holds and 0.3 lets go. Going from 0.7
    // to -0.7 on LeftY swaps up for down in a single step.
    const Row rows[] = {
        {PadAxis::LeftX, 0.45f, PadButton::DpadRight, false, false, false}, // not far enough
        {PadAxis::LeftX, 0.6f, PadButton::DpadRight, true, true, false},
        {PadAxis::LeftX, 0.4f, PadButton::DpadRight, true, false, false}, // above the release point
        {PadAxis::LeftX, 0.3f, PadButton::DpadRight, false, false, true},
        {PadAxis::LeftY, 0.7f, PadButton::DpadUp, true, true, false}, // y up
        {PadAxis::LeftY, -0.7f, PadButton::DpadDown, true, true, false},
        {PadAxis::LeftY, -0.7f, PadButton::DpadUp, false, false, false},
    };
    for (const Row& row : rows) {
        Frame();
        Gamepad::OnAxis(row.axis, row.value);
        EXPECT_EQ(Gamepad::GetButton(row.button), row.held) << row.value;
        EXPECT_EQ(Gamepad::GetButtonDown(row.button), row.down) << row.value;
        EXPECT_EQ(Gamepad::GetButtonUp(row.button), row.up) << row.value;
    }

    // The button and the stick hold the same direction: it lets go when both have.
    Frame();
    // The last rows left the stick at -0.7, so DpadDown is already held and the button adds no
    // second down edge.
    Gamepad::OnButton(PadButton::DpadDown, true);
    EXPECT_FALSE(Gamepad::GetButtonDown(PadButton::DpadDown)) << "already held by the stick";
    Frame();
    // Centring the stick leaves the button holding the direction; the up edge comes with the
    // second release.
    Gamepad::OnAxis(PadAxis::LeftY, 0);
    EXPECT_TRUE(Gamepad::GetButton(PadButton::DpadDown));
    Gamepad::OnButton(PadButton::DpadDown, false);
    EXPECT_TRUE(Gamepad::GetButtonUp(PadButton::DpadDown));

    EXPECT_EQ(Gamepad::GetAxis(PadAxis::RightX), 0.0f);
    Gamepad::OnAxis(PadAxis::RightX, 0.1f);
    EXPECT_EQ(Gamepad::GetAxis(PadAxis::RightX), 0.0f) << "inside the dead zone";
    // A value beyond the range is clamped, so 7 reads as 1.
    Gamepad::OnAxis(PadAxis::TriggerLeft, 7.0f);
    EXPECT_EQ(Gamepad::GetAxis(PadAxis::TriggerLeft), 1.0f);
}

TEST_F(InputTest, TheControllerIsInUseFromItsLastInputUntilAKeyTheMouseOrItsUnplugging) {
    Gamepad::OnConnected(1);
    // Connecting a controller does not count as using it; it takes an input.
    EXPECT_FALSE(Gamepad::inUse());
    Frame();
    script.PressPad(Time::frameCount() + 1, PadButton::A);
    Frame();
    EXPECT_TRUE(Gamepad::GetButtonDown(PadButton::A)) << "scripted buttons reach the controller state";
    EXPECT_TRUE(Gamepad::inUse());
    EXPECT_TRUE(Gamepad::inUseChanged());
    Frame();
    // The change flag lasts for the frame of the switch, while inUse() stays set.
    EXPECT_FALSE(Gamepad::inUseChanged());
    Input::OnKey(KeyCode::Space, true);
    EXPECT_FALSE(Gamepad::inUse());
    Gamepad::OnButton(PadButton::B, true);
    EXPECT_TRUE(Gamepad::inUse());
    Input::OnMouseMove({3, 4});
    EXPECT_FALSE(Gamepad::inUse());
    // The mouse has just taken over, so this press puts the controller back in use and leaves X
    // held for the disconnect below to clear.
    Gamepad::OnButton(PadButton::X, true);
    Gamepad::OnConnected(0);
    EXPECT_FALSE(Gamepad::inUse());
    EXPECT_FALSE(Gamepad::GetButton(PadButton::X)) << "unplugged: everything lets go";
}
