// Touch dispatch: mouse fingers, gestures, ownership, blocking and dead registrations.
#include "BoardInputTestScene.h"

#include "engine/base/Log.h"

using namespace boardinputtest;
using engine::TouchPhase;

// The two presses fall in different frames, so the list order is settled: the left button's finger
// is entry 0 and the right button's is entry 1.
TEST(TouchController, MouseButtonsAreFingersMinus1000AndMinus500) {
    InputScene s;
    auto* receiver = s.AddReceiver("Target", {0, 0, 0});
    const engine::Vector2 at = s.ScreenOf({0, 0, 0});
    s.script.MoveMouse(s.Next(), at);
    s.script.PressMouse(s.Next(), 0);
    s.Step();
    s.script.PressMouse(s.Next(), 1);
    s.Step();
    // Stops the test if a finger is missing, because the lines below index entries 0 and 1 without
    // a check.
    ASSERT_EQ(TouchController::GetTouchList().size(), 2u);
    EXPECT_EQ(TouchController::GetTouchList()[0].fingerId, -1000);
    EXPECT_FALSE(TouchController::GetTouchList()[0].isRightClick);
    EXPECT_EQ(TouchController::GetTouchList()[1].fingerId, -500);
    EXPECT_TRUE(TouchController::GetTouchList()[1].isRightClick);
    // The left button took the receiver; the right one is another finger and is ignored by it.
    EXPECT_EQ(receiver->GetOwnedFingerID(), -1000);
    // Five messages from two frames: began_hit, began_owned and began_any in the first, then
    // moved_hit and moved_owned in the second. A -500 here would mean that the right button had
    // reached a receiver already owned by the left one.
    EXPECT_EQ(receiver->fingers, (std::vector<int>{-1000, -1000, -1000, -1000, -1000}));
}

TEST(TouchController, TheFirstButtonOfARunMayBeTheRightOne) {
    // A mouse is no touch screen: nothing has to be left-clicked before the right button works.
    InputScene s;
    // The receiver lies under the pointer, so the right press also has to be delivered, not just
    // listed.
    auto* receiver = s.AddReceiver("Target", {0, 0, 0});
    s.script.MoveMouse(s.Next(), s.ScreenOf({0, 0, 0}));
    s.script.PressMouse(s.Next(), 1);
    s.Steps(3);
    ASSERT_EQ(TouchController::GetTouchList().size(), 1u);
    EXPECT_TRUE(TouchController::GetTouchList()[0].isRightClick);
    EXPECT_TRUE(s.touch->IsUsingMouse());
    // Guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(receiver->events.empty());
    EXPECT_EQ(receiver->events.front(), "began_hit");
}

TEST(TouchController, HeldButtonReportsMovedEveryFrameAndAClickFasterThanAFrameIsATap) {
    InputScene s;
    auto* receiver = s.AddReceiver("Target", {0, 0, 0});
    s.script.MoveMouse(s.Next(), s.ScreenOf({0, 0, 0}));
    s.script.PressMouse(s.Next(), 0);
    s.Steps(3);
    // The pointer stays where it is after the press, yet each held frame still reports a move.
    // Three frames give 3 + 2 + 2 = 7 messages; began_any comes once, and no moved_any is
    // expected.
    EXPECT_EQ(receiver->events,
              (std::vector<std::string>{"began_hit", "began_owned", "began_any", "moved_hit", "moved_owned",
                                        "moved_hit", "moved_owned"}));
    // Ends the long hold and drops its messages, so that the second half compares the quick click
    // alone.
    s.script.ReleaseMouse(s.Next(), 0);
    s.Step();
    receiver->events.clear();

    // Press and release within one frame (a touchpad tap): a began frame, then an ended one that
    // counts as a tap, so a quick click is never lost.
    s.script.PressMouse(s.Next(), 0);
    s.script.ReleaseMouse(s.Next(), 0);
    // Two steps are needed: the began messages come in the first frame and the tap and ended ones
    // in the second, although both button events carry earlier script frames.
    s.Steps(2);
    EXPECT_EQ(receiver->events,
              (std::vector<std::string>{"began_hit", "began_owned", "began_any", "tap_hit", "ended_hit",
                                        "tap_any", "ended_any", "ended_owned"}));
    EXPECT_TRUE(TouchController::GetTouchList().empty());
}

struct GestureRow {
    const char* name;
    // The row names match sixty frames a second: 42 frames are 0.7 s and 33 are 0.55 s. A value of
    // 1 puts the end in the frame right after began.
    int framesHeld;     // frames between began and the frame of the end
    // The whole path is framesHeld times this value. The slow drift covers 20 * 4 = 80 pixels,
    // over the 72 allowed for a tap, while the small flick covers 1 * 50 and stays a tap.
    float movePerFrame; // pixels, along x, each frame after began (the ending frame included)
    bool tap;
    bool flick;
};

// Tap and flick are judged separately, so one gesture can be both, as the small flick is. The last
// two rows move equally fast, 40 pixels a frame; only the longer one is refused as a flick, so
// speed alone does not decide it.
TEST(TouchController, TapAndFlickThresholds) {
    // 720 pixels high: a tap moves at most 72 pixels in all, a flick's smoothed movement is >= 21.6.
    const GestureRow rows[] = {
        {"still quick release", 5, 0, true, false},
        {"held 0.7 s", 42, 0, false, false},
        {"held 0.55 s", 33, 0, true, false},
        {"slow drift beyond a tenth of the screen", 20, 4, false, false},
        {"quick small flick", 1, 50, true, true},
        {"fast swipe", 3, 40, false, true},
        {"swipe held 0.4 s", 24, 40, false, false},
    };
    for (const GestureRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new scene, so no finger, recorded message or smoothed movement carries
        // over from the row before.
        InputScene s(true);
        auto* receiver = s.AddReceiver("Target", {0, 0, 0});
        engine::Vector2 p = s.ScreenOf({0, 0, 0});
        s.script.Touch(s.Next(), 7, TouchPhase::Began, p);
        s.Step();
        // Counts from 1 because the ending frame below makes the last move. With framesHeld at 1
        // the loop is skipped and the whole movement arrives together with Ended.
        for (int f = 1; f < row.framesHeld; ++f) {
            p.x += row.movePerFrame;
            s.script.Touch(s.Next(), 7, TouchPhase::Moved, p);
            s.Step();
        }
        p.x += row.movePerFrame;
        s.script.Touch(s.Next(), 7, TouchPhase::Ended, p);
        s.Step();
        EXPECT_EQ(receiver->Got("tap_any"), row.tap);
        EXPECT_EQ(receiver->Got("flick_any"), row.flick);
        EXPECT_TRUE(receiver->Got("ended_any"));
        EXPECT_TRUE(TouchController::GetTouchList().empty());
    }
}

// Being hit and owning the finger are separate things. Both objects lie under the finger and both
// get began_hit, but only the one at z = -1 gets began_owned and keeps the finger's id.
TEST(TouchController, NearestReceiverTakesTheFingerAndBothOnOneObjectAreServed) {
    InputScene s(true);
    auto* near = s.AddReceiver("Near", {0, 0, -1});
    auto* far = s.AddReceiver("Far", {0, 0, 1});
    // Added straight to the near object instead of through AddReceiver, so that two receivers
    // share one object; its camera therefore has to be set by hand.
    auto* second = near->gameObject()->AddComponent<RecordingReceiver>();
    second->SetAssociatedCamera(s.camera);
    s.script.Touch(s.Next(), 3, TouchPhase::Began, s.ScreenOf({0, 0, 0}));
    s.Step();
    EXPECT_TRUE(near->Got("began_owned"));
    EXPECT_TRUE(second->Got("began_hit"));
    EXPECT_TRUE(far->Got("began_hit"));
    EXPECT_FALSE(far->Got("began_owned"));
    EXPECT_EQ(near->GetOwnedFingerID(), 3);
    EXPECT_EQ(far->GetOwnedFingerID(), Touchable::INVALID_TOUCH);
}

TEST(TouchController, ReceiverOfAnotherCameraIsServedOnlyInItsPass) {
    InputScene s(true);
    engine::GameObject* uiCameraObject = s.scene.CreateObject("UI Camera");
    auto* uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    // Set 100 units to the side, so the same screen point falls on the Ui receiver through this
    // camera and on the Board receiver through the first one.
    uiCameraObject->transform().SetPosition({100, 0, -10});
    // Appended at the end, which makes the UI pass the second one. With the finger already taken
    // there, Ui gets began_hit but no began_owned.
    s.touch->_orderedSceneCameras.emplace_back(uiCamera);
    auto* board = s.AddReceiver("Board", {0, 0, 0});
    auto* ui = s.AddReceiver("Ui", {100, 0, 0});
    ui->SetAssociatedCamera(uiCamera);
    s.script.Touch(s.Next(), 1, TouchPhase::Began, s.ScreenOf({0, 0, 0}));
    s.Step();
    // One any message each, in its own camera's pass; the board took the finger in the first pass.
    EXPECT_EQ(board->events, (std::vector<std::string>{"began_hit", "began_owned", "began_any"}));
    EXPECT_EQ(ui->events, (std::vector<std::string>{"began_hit", "began_any"}));
}

// Counts its messages outside itself, so the count outlives the receiver.
class CountingReceiver : public engine::Cloneable<CountingReceiver, Touchable> {
  public:
    // Must be set before the first touch arrives, since the handlers write through it without a
    // null check. The int it points to has to outlive the receiver.
    int* counter = nullptr;
    void OnTouchBegan_Hit(TouchData&) override { ++*counter; }
    void OnTouchBegan_Any(TouchData&) override { ++*counter; }
    void OnTouchEnded_Any(TouchData&) override { ++*counter; }
};

// Covers both ways for a receiver to go: with its whole object, and as a component whose object
// stays. The survivor at the same spot shows that the touch itself was delivered.
TEST(TouchController, DestroyedReceiverIsNeverServed) {
    InputScene s(true);
    int doomedMessages = 0;
    auto* doomedObject = s.AddReceiver<CountingReceiver>("DoomedObject", {0, 0, 0});
    auto* doomedScript = s.AddReceiver<CountingReceiver>("DoomedScript", {0, 0, 0});
    doomedObject->counter = &doomedMessages;
    doomedScript->counter = &doomedMessages;
    auto* survivor = s.AddReceiver("Survivor", {0, 0, 0});
    s.Step();
    // Fixes the starting count, so that the final 1 means exactly the two destroyed receivers have
    // left.
    ASSERT_EQ(TouchController::GetRegistry().size(), 3u);

    // Destroyed before the frame: still in the tree until the frame ends, but never served.
    engine::Destroy(doomedObject->gameObject());
    engine::Destroy(static_cast<engine::Component*>(doomedScript));
    s.script.Touch(s.Next(), 1, TouchPhase::Began, s.ScreenOf({0, 0, 0}));
    s.Step();
    EXPECT_TRUE(survivor->Got("began_hit"));
    s.script.Touch(s.Next(), 1, TouchPhase::Ended, s.ScreenOf({0, 0, 0}));
    s.Step();
    EXPECT_TRUE(survivor->Got("ended_any"));
    EXPECT_EQ(doomedMessages, 0);
    // Gone from the registry once the scene has removed them.
    EXPECT_EQ(TouchController::GetRegistry().size(), 1u);
}

TEST(TouchController, FingerDownWhileDisabledIsNeverTracked) {
    InputScene s(true);
    auto* receiver = s.AddReceiver("Target", {0, 0, 0});
    s.touch->DisableAllTouches();
    s.script.Touch(s.Next(), 1, TouchPhase::Began, s.ScreenOf({0, 0, 0}));
    s.Step();
    s.touch->EnableAllTouches();
    // The finger is still down and moves after input is back, but its Began was missed. A Moved
    // does not start tracking, so neither the list nor the receiver learns of it.
    s.script.Touch(s.Next(), 1, TouchPhase::Moved, s.ScreenOf({0.1f, 0, 0}));
    s.Steps(2);
    EXPECT_TRUE(receiver->events.empty());
    EXPECT_TRUE(TouchController::GetTouchList().empty());

    // A blocking object stops input while it is active and releases it for good once inactive.
    engine::GameObject* popup = s.scene.CreateObject("Popup");
    s.touch->DisableAllTouchesWhileActive(popup, false);
    EXPECT_TRUE(s.touch->TouchesAreDisabled());
    popup->SetActive(false);
    EXPECT_FALSE(s.touch->TouchesAreDisabled());
    s.Step();
    popup->SetActive(true);
    EXPECT_FALSE(s.touch->TouchesAreDisabled());
}

TEST(TouchController, ForcedEndInsideAMessageStopsTheDispatch) {
    class Ender : public engine::Cloneable<Ender, RecordingReceiver> {
      public:
        // Ends all touches while the controller is still delivering this one, so the dispatch has
        // to cope with its touch list being emptied underneath it. Replacing the handler also
        // means began_owned is not recorded here.
        void OnTouchBegan_Owned(TouchData&) override { TouchController::Instance()->ForceEndAllTouches(); }
    };
    InputScene s(true);
    auto* ender = s.AddReceiver<Ender>("Ender", {0, 0, -1});
    auto* behind = s.AddReceiver("Behind", {0, 0, 1});
    s.script.Touch(s.Next(), 1, TouchPhase::Began, s.ScreenOf({0, 0, 0}));
    s.Step();
    // A receiver further back would normally get began_hit, as in the nearest-receiver test; an
    // empty record shows that the dispatch stopped at once.
    EXPECT_TRUE(behind->events.empty());
    EXPECT_EQ(ender->GetOwnedFingerID(), Touchable::INVALID_TOUCH);
    EXPECT_TRUE(TouchController::GetTouchList().empty());
}

TEST(TouchController, PausedStateServesOnlyReceiversActiveWhenPaused) {
    InputScene s(true);
    engine::LogCapture log;
    engine::GameObject* object = s.scene.CreateObject("Pausable");
    // Kept inactive while it is put together, so the pause flag and the camera are in place before
    // the receiver first becomes active.
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider2D>();
    auto* pausable = object->AddComponent<RecordingReceiver>();
    pausable->_activeWhenPaused = true;
    pausable->SetAssociatedCamera(s.camera);
    object->SetActive(true);
    auto* normal = s.AddReceiver("Normal", {0, 0, 0});
    s.touch->SetTouchState(TouchState::PAUSED);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TouchController entered \"PAUSED\" state"));
    // Setting the same state again is allowed but logs a warning instead of a second "entered"
    // message.
    s.touch->SetTouchState(TouchState::PAUSED);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Tried to set touch state to the same value it already was : PAUSED"));
    s.script.Touch(s.Next(), 1, TouchPhase::Began, s.ScreenOf({0, 0, 0}));
    s.Step();
    EXPECT_TRUE(pausable->Got("began_hit"));
    EXPECT_TRUE(normal->events.empty());
}
