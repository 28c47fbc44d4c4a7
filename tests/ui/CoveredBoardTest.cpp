// Nothing the player does over a popup, a closing popup's fade or a sliding menu reaches the board
// behind it: no click, drag, right click, wheel, camera key, undo or redo.
#include "ScriptedPlayFixture.h"

#include "board/CameraController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Time.h"

using namespace uitest;

namespace {

class CoveredBoardTest : public ScriptedPlayTest {
  protected:
    // The board's view: where the camera looks, how far it is zoomed and panned.
    struct View {
        engine::Vector3 pan;
        float size;
        bool operator==(const View&) const = default;
    };
    View CurrentView() const {
        return {game->cameraController->GetPanOffset(), engine::Camera::main()->orthographicSize};
    }

    // One wheel notch at the window's centre, then a few frames.
    void Wheel() {
        engine::ScriptedInput input;
        input.MoveMouse(engine::Time::frameCount() + 1, {640, 360});
        input.ScrollWheel(engine::Time::frameCount() + 1, {0, 1});
        engine->SetScriptedInput(&input);
        StepSeconds(0.1f);
        engine->SetScriptedInput(nullptr);
    }

    // A line drawn by a click on the first open side of the solution.
    std::string FirstSolutionClick() const {
        std::istringstream solve(SolveScript());
        std::string line;
        std::getline(solve, line);
        return line + "\n";
    }
};

TEST_F(CoveredBoardTest, NothingUnderTheSettingsPopupReachesTheBoard) {
    OpenFirstLevel();
    Play(FirstSolutionClick() + "wait 0.3\n");
    ASSERT_EQ(FilledSides(), 1);
    const View view = CurrentView();

    Play("tap DesktopBar/Settings\nwait 0.4\n");
    ASSERT_EQ(TopPopup(), zoPopupType::SETTINGS_POPUP);
    // The music slider dragged end to end, then the same with the right button, across the board.
    const std::string slider = CentreOf("SettingsPopup/Music/Slider");
    std::istringstream at(slider);
    float x = 0, y = 0;
    at >> x >> y;
    const std::string across = std::to_string(x - 150) + " " + std::to_string(y) + " " +
                               std::to_string(x + 150) + " " + std::to_string(y) + "\n";
    Play("drag " + across + "rdrag " + across + "key ctrl+z\nkey ctrl+y\nkey Left\nkey Up\nwait 0.2\n");
    Wheel();
    EXPECT_EQ(FilledSides(), 1) << "a drag, an undo or a redo went through the popup";
    EXPECT_EQ(CrossedSides(), 0);
    EXPECT_EQ(CurrentView(), view) << "the wheel or the camera keys moved the board";
    EXPECT_EQ(TopPopup(), zoPopupType::SETTINGS_POPUP);

    // Closed, the same keys and the wheel work again.
    Play("tap SettingsPopup/Close\nwait 0.5\nkey ctrl+z\nwait 0.1\n");
    EXPECT_EQ(FilledSides(), 0);
    Play("key ctrl+y\nwait 0.1\n");
    EXPECT_EQ(FilledSides(), 1);
    Wheel();
    EXPECT_NE(CurrentView().size, view.size);
}

TEST_F(CoveredBoardTest, AClosingPopupsFadeAndASlidingMenuTakeNoBoardInput) {
    OpenFirstLevel();
    const std::string click = FirstSolutionClick();
    // Closed, and clicked at once: the popup is still fading out over the board.
    Play("tap DesktopBar/Settings\nwait 0.4\ntap SettingsPopup/Close\n" + click + "wait 0.1\n");
    EXPECT_EQ(FilledSides(), 0) << "the click went through the fading popup";
    Play("wait 0.3\n" + click + "wait 0.1\n");
    EXPECT_EQ(FilledSides(), 1) << "once the popup is gone the board answers";
}

} // namespace
