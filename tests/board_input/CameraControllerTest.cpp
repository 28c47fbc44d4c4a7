// The board camera: fit, zoom and pan limits, controls, transitions; and the safe-area shares.
#include "BoardInputTestScene.h"

#include "board/CameraController.h"
#include "board/zoSafeAreaCalculator.h"
#include "engine/base/Log.h"

using namespace boardinputtest;

namespace {

// Checks how the camera turns a board size and a screen size into an orthographic size and
// position, then how zooming, panning, sliding and resizing change them. The scene wires a live
// controller to the drag scene's camera and records what it sends to the background; tests call
// the controller directly or script input and step frames, then compare the camera with figures
// worked out by hand. A fit covers the grid plus 1.5 units. Screen size, safe area and simulated
// device are global state, so tests set what they need and clear overrides afterwards.
class CameraScene : public DragScene {
  public:
    explicit CameraScene(int screenW = 1280, int screenH = 720, bool handheld = false)
        : DragScene(MakeLevel({"...", "..."}), handheld) {
        engine::Screen::SetSize(screenW, screenH);
        engine::GameObject* object = scene.CreateObject("CameraController");
        // The object stays inactive while it is wired, so the controller has its camera and
        // background callback before it goes live and runs its first frame in Step.
        object->SetActive(false);
        controller = object->AddComponent<CameraController>();
        controller->Cam = camera;
        // The lambda captures this, so a CameraScene must not be copied or moved while its
        // controller can still call back.
        controller->UpdateBackgroundPositionAndSize = [this](engine::Vector3 p, float size) {
            backgroundPosition = p;
            backgroundSize = size;
        };
        object->SetActive(true);
        Step();
    }
    // The override is global and would otherwise leak into the next test. The screen size needs no
    // reset here, since each new scene sets its own.
    ~CameraScene() { engine::Screen::SetSafeAreaOverride(std::nullopt); }

    float Size() const { return camera->orthographicSize; }
    engine::Vector3 Position() const { return camera->transform().position(); }

    CameraController* controller = nullptr;
    engine::Vector3 backgroundPosition;
    float backgroundSize = 0;
};

} // namespace

TEST(CameraController, FitsTheBoardAndItsMarginIntoTheScreenLeftByTheBars) {
    struct Row {
        const char* name;
        int screenW, screenH, gridW, gridH;
        // Tells which dimension decides the size: that one must fit exactly, while the other may
        // have room to spare.
        bool widthBound;
    };
    const Row rows[] = {
        {"square board on a wide screen", 1280, 720, 5, 5, false},
        {"long board on a wide screen", 1280, 720, 20, 5, true},
        {"wide board on a tall phone", 720, 1280, 10, 5, true},
        {"tall board on a tall phone", 720, 1280, 5, 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CameraScene s(row.screenW, row.screenH);
        s.controller->Init(row.gridW, row.gridH, true);
        // The orthographic size is half the view height, so twice the size is the full height, of
        // which only the share left by the bars counts. For 5 x 5 at 1280 x 720 with a share of
        // 0.781, the size is 6.5 / 0.781 / 2 = 4.16, and the width shown is about 14.8, well over
        // 6.5.
        const float visibleHeight = 2 * s.Size() * s.controller->GetPercentageHeightLeftAfterUI();
        const float visibleWidth = 2 * s.Size() * s.camera->aspect();
        if (row.widthBound) {
            EXPECT_NEAR(visibleWidth, row.gridW + 1.5f, 1e-3f);
            EXPECT_GE(visibleHeight, row.gridH + 1.5f - 1e-3f);
        } else {
            EXPECT_NEAR(visibleHeight, row.gridH + 1.5f, 1e-3f);
            EXPECT_GE(visibleWidth, row.gridW + 1.5f - 1e-3f);
        }
        EXPECT_FLOAT_EQ(s.controller->GetMaxSize(), s.Size());
        // Out of view to the right until the screen slides it in; centred at the end of the slide.
        EXPECT_NEAR(s.Position().x, (row.gridW - 1) * 0.5f - 2 * s.Size() * s.camera->aspect(), 1e-3f);
        // Transition 0 is the end of the slide. Tile centres lie at 0 to gridW - 1 and rows run
        // downwards, so a 5 x 5 board is centred at (2, -2).
        s.controller->UpdatePositionBasedOnTransition(0);
        EXPECT_NEAR(s.Position().x, (row.gridW - 1) * 0.5f, 1e-4f);
        EXPECT_NEAR(s.Position().y, (row.gridH - 1) * -0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(s.Position().z, -8.0f);
        EXPECT_FLOAT_EQ(s.backgroundSize, s.Size());
    }
}

// The pan limit on an axis is half of what the board and margin extend beyond the visible area,
// and zero when they fit. At size 2 the view is 4 high, of which 3.124 is usable, and 7.11 wide:
// 20 columns allow (21.5 - 7.11) / 2 = 7.19 sideways, while 5 columns need only 6.5 and allow
// none.
TEST(CameraController, ZoomStaysBetweenSizeTwoAndTheFittedSizeAndPanStaysWithinTheMargins) {
    struct Row {
        int gridW, gridH;
        float xLimitAtSizeTwo, yLimitAtSizeTwo;
    };
    // 1280 x 720: aspect 16/9; the bars leave 0.781 of the height.
    const Row rows[] = {
        {5, 5, 0.0f, (6.5f - 4 * 0.781f) * 0.5f},
        {20, 5, (21.5f - 4 * 16.0f / 9.0f) * 0.5f, (6.5f - 4 * 0.781f) * 0.5f},
        {5, 12, 0.0f, (13.5f - 4 * 0.781f) * 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gridW);
        CameraScene s;
        s.controller->ForceRefreshSizeFromGameplayMode(row.gridW, row.gridH);
        const float fitted = s.Size();
        const engine::Vector3 centre = s.Position();
        s.controller->Zoom(100);
        EXPECT_FLOAT_EQ(s.Size(), fitted);
        // At the fitted size the view cannot move.
        s.controller->Pan({50, 50});
        EXPECT_NEAR(s.Position().x, centre.x, 1e-4f);
        EXPECT_NEAR(s.Position().y, centre.y, 1e-4f);

        s.controller->Zoom(-100);
        EXPECT_FLOAT_EQ(s.Size(), 2.0f);
        s.controller->Pan({50, 50});
        EXPECT_NEAR(s.Position().x - centre.x, row.xLimitAtSizeTwo, 1e-3f);
        EXPECT_NEAR(s.Position().y - centre.y, row.yLimitAtSizeTwo, 1e-3f);
        // The view now stands at the positive limit, so the pan back has to be long enough to
        // cross the whole range and reach the opposite one.
        s.controller->Pan({-100, -100});
        EXPECT_NEAR(s.Position().x - centre.x, -row.xLimitAtSizeTwo, 1e-3f);
        EXPECT_NEAR(s.Position().y - centre.y, -row.yLimitAtSizeTwo, 1e-3f);
        // Zooming back out pulls the view back onto the board.
        s.controller->Zoom(100);
        EXPECT_NEAR(s.Position().x, centre.x, 1e-4f);
        EXPECT_NEAR(s.Position().y, centre.y, 1e-4f);
    }
}

TEST(CameraController, EditorBoardSitsLowerAndDesktopAndNoUiSharesChangeTheFit) {
    CameraScene s;
    s.controller->Init(5, 5, false);
    const float size = s.Size();
    EXPECT_NEAR(s.Position().y, -2.0f + 0.2f * size, 1e-4f);
    EXPECT_NEAR(s.Position().x, 2.0f, 1e-4f);
    s.controller->SetToDesktopUI();
    s.controller->Init(5, 5, true);
    EXPECT_NEAR(s.Size(), 6.5f / 0.88f * 0.5f, 1e-4f);
    s.controller->SetToNoUIAspect();
    s.controller->Init(5, 5, true);
    EXPECT_NEAR(s.Size(), 6.5f * 0.5f, 1e-4f);
}

TEST(CameraController, ALeftPanelKeepsTheBoardCentredInTheRestThroughZoomAndForTheBackground) {
    struct Row {
        const char* name;
        int gridW, gridH;
    };
    const Row rows[] = {{"height-bound board", 7, 7}, {"width-bound board", 16, 5}};
    constexpr float kPanel = 330.0f / 720.0f; // screen heights
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CameraScene s;
        s.controller->CoveredLeftWidthPerScreenHeight = kPanel;
        s.controller->Init(row.gridW, row.gridH, false);
        // The panel width is given in screen heights, so dividing by the aspect turns it into a
        // share of the width: 0.458 / 1.778 = 0.258. The middle of the remaining part is then at
        // 0.629 of the screen.
        const float covered = kPanel / s.camera->aspect();
        // Screen x of a board x, as a share of the width.
        auto screenX = [&](float x) {
            return (x - s.Position().x) / (2 * s.Size() * s.camera->aspect()) + 0.5f;
        };
        // The outer tile edge is half a unit beyond the tile centre and the margin adds 0.75, so
        // the span from -1.25 to gridW + 0.25 is the grid plus 1.5.
        const float left = screenX(-1.25f);
        const float right = screenX(row.gridW - 0.5f + 0.75f);
        EXPECT_GE(left, covered - 1e-4f);
        EXPECT_LE(right, 1 + 1e-4f);
        EXPECT_NEAR((left + right) / 2, covered + (1 - covered) / 2, 1e-4f);
        // The background covers the view the camera shows.
        EXPECT_NEAR(s.backgroundPosition.x, s.Position().x, 1e-4f);
        EXPECT_NEAR(s.backgroundSize, s.Size(), 1e-4f);
        // Zooming out all the way comes back to the same fit.
        const float fitted = s.Size();
        const engine::Vector3 centre = s.Position();
        // The sideways shift that clears the panel is kPanel times the size in world units, so it
        // has to follow each zoom. Leaving the fit and coming back shows that it does not add up.
        s.controller->Zoom(-1);
        s.controller->Zoom(100);
        EXPECT_FLOAT_EQ(s.Size(), fitted);
        EXPECT_NEAR(s.Position().x, centre.x, 1e-4f);
    }
}

TEST(CameraController, WheelZoomsMiddleButtonPansAndEveryMoveClearsDrags) {
    CameraScene s;
    s.controller->ForceRefreshSizeFromGameplayMode(8, 8);
    const float fitted = s.Size();
    const engine::Vector3 centre = s.Position();
    // Zooming in comes first because at the fitted size the view cannot pan, and the middle-button
    // check below would see no movement.
    s.script.ScrollWheel(s.Next(), {0, 3});
    s.Step();
    EXPECT_LT(s.Size(), fitted);

    // Starts a drag by hand, so that the pan has something to clear.
    s.drags->OnCornerTouchMoved(s.CornerAt(0, 0), TouchData::LeftMouseFingerId);
    // The pointer is in place before the button goes down, so the only movement during the pan is
    // the 40 pixels straight up that follow.
    s.script.MoveMouse(s.Next(), {600, 300});
    s.script.PressMouse(s.Next(), 2);
    s.Step();
    s.script.MoveMouse(s.Next(), {600, 340});
    s.Step();
    EXPECT_LT(s.Position().y, centre.y); // dragging up moves the view down: the board follows
    EXPECT_NEAR(s.Position().x, centre.x, 1e-4f);
    EXPECT_FALSE(s.drags->HasActiveDrags());
    s.script.ReleaseMouse(s.Next(), 2);

    // The arrows belong to the board's cursor now: they leave the view alone; + and - zoom.
    const engine::Vector3 before = s.Position();
    s.script.PressKey(s.Next(), engine::KeyCode::UpArrow);
    s.Steps(5);
    EXPECT_EQ(s.Position(), before);
    s.script.ReleaseKey(s.Next(), engine::KeyCode::UpArrow);
    s.Step();
    const float zoomed = s.Size();
    s.script.TapKey(s.Next(), engine::KeyCode::Minus);
    s.Steps(2);
    EXPECT_GT(s.Size(), zoomed);
    s.script.TapKey(s.Next(), engine::KeyCode::Equals);
    s.Steps(2);
    // Minus multiplies the size by 1.1 and plus by 0.9, so the pair ends at 0.99 of the start
    // rather than back on it. This holds only while 1.1 times the zoomed size stays below the
    // fitted size, where it would be clamped.
    EXPECT_NEAR(s.Size(), zoomed * 1.1f * 0.9f, 1e-3f);
}

TEST(CameraController, TwoFingersZoomAndPanAndStillFingersOnlyClearDrags) {
    CameraScene s(1280, 720, true);
    s.controller->ForceRefreshSizeFromGameplayMode(8, 8);
    const float fitted = s.Size();
    s.script.Touch(s.Next(), 1, engine::TouchPhase::Began, {500, 360});
    s.script.Touch(s.Next(), 2, engine::TouchPhase::Began, {780, 360});
    s.Step();
    // Finger 1 is still reported as touching, so the drag is not dropped merely for lack of its
    // touch.
    s.drags->OnCornerTouchMoved(s.CornerAt(0, 0), 1);
    s.script.Touch(s.Next(), 1, engine::TouchPhase::Stationary, {500, 360});
    s.script.Touch(s.Next(), 2, engine::TouchPhase::Stationary, {780, 360});
    s.Step();
    EXPECT_FLOAT_EQ(s.Size(), fitted);
    EXPECT_FALSE(s.drags->HasActiveDrags());

    // Spreading the fingers zooms in.
    s.script.Touch(s.Next(), 1, engine::TouchPhase::Moved, {400, 360});
    s.script.Touch(s.Next(), 2, engine::TouchPhase::Moved, {880, 360});
    s.Step();
    EXPECT_NEAR(s.Size(), fitted - 200.0f / 720.0f * 5, 1e-4f);
}

TEST(zoSafeAreaCalculator, SharesFollowTheSafeRectangle) {
    struct Row {
        const char* name;
        int w, h;
        engine::Rect safe;
        // Each offset is the inset divided by the screen's extent on that axis, and the signs
        // differ: a bottom inset gives a positive height offset, but a left inset gives a negative
        // width offset. For 80 pixels on the left of 2000 the share is 0.96 and the offset -0.04.
        float heightShare, heightOffset, widthShare, widthOffset, ratio;
    };
    const Row rows[] = {
        {"no insets", 1280, 720, {0, 0, 1280, 720}, 1, 0, 1, 0, 1280.0f / 720.0f},
        {"top inset of 100", 1000, 2000, {0, 0, 1000, 1900}, 0.95f, -0.05f, 1, 0, 1000.0f / 1900.0f},
        {"bottom inset of 100", 1000, 2000, {0, 100, 1000, 1900}, 0.95f, 0.05f, 1, 0, 1000.0f / 1900.0f},
        {"left inset of 80", 2000, 1000, {80, 0, 1920, 1000}, 1, 0, 0.96f, -0.04f, 1.92f},
        {"right inset of 80", 2000, 1000, {0, 0, 1920, 1000}, 1, 0, 0.96f, 0.04f, 1.92f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Screen::SetSize(row.w, row.h);
        engine::Screen::SetSafeAreaOverride(row.safe);
        EXPECT_NEAR(zoSafeAreaCalculator::GetSafeHeightPercentage(), row.heightShare, 1e-6f);
        EXPECT_NEAR(zoSafeAreaCalculator::GetSafeHeightOffsetPercentage(), row.heightOffset, 1e-6f);
        EXPECT_NEAR(zoSafeAreaCalculator::GetSafeWidthPercentage(), row.widthShare, 1e-6f);
        EXPECT_NEAR(zoSafeAreaCalculator::GetSafeWidthOffsetPercentage(), row.widthOffset, 1e-6f);
        EXPECT_NEAR(zoSafeAreaCalculator::GetSafeAreaScreenRatio(), row.ratio, 1e-5f);
    }
    // No CameraScene is involved here, so its destructor does not clear the override.
    engine::Screen::SetSafeAreaOverride(std::nullopt);
}

// Toggling changes the simulated device even outside an editor run, but the safe area remains the
// full screen until IsEditorRun is set. On a screen 2000 high the simulated area then starts at
// 83.7 and is 1807.9 high.
TEST(zoSafeAreaCalculator, SimulatedPhonesApplyOnlyInDevelopmentRuns) {
    engine::Screen::SetSize(1000, 2000);
    engine::Screen::SetSafeAreaOverride(std::nullopt);
    engine::LogCapture log;
    engine::Scene scene;
    auto* calculator = scene.CreateObject("SafeArea")->AddComponent<zoSafeAreaCalculator>();
    EXPECT_TRUE(calculator->HasBeenInited());
    calculator->ToggleSafeArea();
    EXPECT_EQ(zoSafeAreaCalculator::Sim, zoSafeAreaCalculator::iPhoneX);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Switched to sim device iPhoneX with debug key 'A'"));
    EXPECT_EQ(zoSafeAreaCalculator::GetSafeArea(), engine::Rect(0, 0, 1000, 2000));
    zoSafeAreaCalculator::IsEditorRun = true;
    const engine::Rect simulated = zoSafeAreaCalculator::GetSafeArea();
    EXPECT_NEAR(simulated.y, 0.04187192f * 2000, 1e-3f);
    EXPECT_NEAR(simulated.height, 0.9039409f * 2000, 1e-3f);
    // Three more toggles bring the cycle round to None, which also leaves the global Sim cleared
    // for later tests.
    for (int i = 0; i < 3; ++i) {
        calculator->ToggleSafeArea();
    }
    EXPECT_EQ(zoSafeAreaCalculator::Sim, zoSafeAreaCalculator::None);
    zoSafeAreaCalculator::IsEditorRun = false;
}

// The board is height-bound here, so losing 5 % of the height divides the size by 0.95. The middle
// of the free area drops 25 of 1000 pixels, which is 0.05 of the half height, so the camera rises
// by 0.05 times its size.
TEST(CameraController, SafeAreaShiftsTheBoardAwayFromTheInset) {
    CameraScene s(2000, 1000);
    s.controller->ForceRefreshSizeFromGameplayMode(5, 5);
    const engine::Vector3 plain = s.Position();
    const float plainSize = s.Size();
    // A top inset of 50 pixels: the board is fitted into the lower 95 % and moves down with it.
    engine::Screen::SetSafeAreaOverride(engine::Rect(0, 0, 2000, 950));
    s.controller->ForceRefreshSizeFromGameplayMode(5, 5);
    EXPECT_NEAR(s.Size(), plainSize / 0.95f, 1e-3f);
    EXPECT_NEAR(s.Position().y, plain.y + 0.05f * s.Size(), 1e-3f);
}

TEST(CameraController, AResizedWindowGetsTheWholeBoardFittedAgain) {
    // A board fitted in a landscape window, then the window is made portrait (400 x 700).
    struct Row {
        const char* name;
        float transition; // where the gameplay slide stands when the window changes
        bool zoomedIn;
    };
    const Row rows[] = {
        {"centred, fully zoomed out", 0, false},
        {"centred, zoomed in", 0, true},
        {"slid out of view", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CameraScene s;
        s.controller->SetToDesktopUI();
        s.controller->Init(10, 13, true);
        s.controller->UpdatePositionBasedOnTransition(row.transition);
        if (row.zoomedIn) {
            s.controller->Zoom(-2);
        }
        // The zoom is compared as a share of the maximum, because the maximum itself changes with
        // the window: 14.5 / 0.88 / 2 = 8.24 in landscape, bound by height, and 11.5 / (2 * 4 / 7)
        // = 10.06 in portrait, bound by width.
        const float zoomShare = s.Size() / s.controller->GetMaxSize();

        // Nothing asks the controller to refit; it has to notice the new screen size by itself
        // during the next frame.
        engine::Screen::SetSize(400, 700);
        s.Step();
        const float maxSize = s.controller->GetMaxSize();
        EXPECT_NEAR(s.Size() / maxSize, zoomShare, 1e-4f);
        // Width-bound in portrait: zoomed out, the board and its margins fill the width exactly.
        s.controller->Zoom(100);
        EXPECT_FLOAT_EQ(s.Size(), maxSize);
        EXPECT_NEAR(2 * maxSize * s.camera->aspect(), 10 + 1.5f, 1e-3f);
        // Height has room to spare in portrait: 20.1 * 0.88 = 17.7 against the 14.5 needed.
        EXPECT_GE(2 * maxSize * s.controller->GetPercentageHeightLeftAfterUI(), 13 + 1.5f - 1e-3f);
        // The slide keeps its place: centred stays centred, out of view stays out of view.
        EXPECT_NEAR(s.Position().x, 4.5f - row.transition * 2 * maxSize * s.camera->aspect(), 1e-3f);
        EXPECT_NEAR(s.Position().y, -6.0f, 1e-3f);
    }
}
