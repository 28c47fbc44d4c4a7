// The tutorial on the game's scene and the shipped tutorial levels: the guidance of the first seven,
// the demonstration trail on the first five, and the hint overlay of the seventh with its timing.
#include "MenuSceneFixture.h"

#include "app/LanguageStart.h"
#include "board/LoopAnimator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/kit/Kit.h"
#include "game/GameDataManager.h"
#include "puzzle/rules/GameGrid.h"
#include "ui/UI_DesktopButtonManager.h"
#include "ui/UI_TutorialManager.h"

using namespace uitest;

namespace {

using State = UI_TutorialManager::OverlayState;

// Plays tutorial levels in the game's scene and compares the guidance, demonstration trail and
// hint overlay with what each level should show. A level is started directly or through the
// messenger, frames are stepped to let slides and fades pass, and then the tutorial manager and
// loop animator are read. Both are shared instances that keep their state from one level to the
// next, so tests that look at the trail reset the animator before starting a level. The overlay
// runs through a delay, a fade up, an active state, a fade down and an end, and the tests time
// their steps to land inside these.
class TutorialTest : public MenuSceneTest {
  protected:
    // The scene has to exist before the language is started and the instances are looked up. A
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        MenuSceneTest::SetUp();
        app::StartLanguage({});
        tutorial = UI_TutorialManager::Instance();
        ASSERT_NE(tutorial, nullptr);
        loop = LoopAnimator::InstanceIfPresent();
        ASSERT_NE(loop, nullptr);
    }
    // The extra step gives the scene one frame with the new level. A failed assertion leaves this
    // helper but not the calling test.
    void Play(const std::string& world, int index) {
        ASSERT_TRUE(game->PlayLevel(world, index)) << world << " " << index;
        Step();
    }
    float Darkening() const { return tutorial->HintDarkeningOverlay->color.a; }
    float Arrow() const { return tutorial->HintArrowOverlay->color.a; }
    // Takes the parents into account: an object that is itself switched on counts as hidden below
    // a parent that is off.
    bool Shown(const engine::Handle<engine::GameObject>& object) const { return object->activeInHierarchy(); }

    UI_TutorialManager* tutorial = nullptr;
    LoopAnimator* loop = nullptr;
};

TEST_F(TutorialTest, TheFirstSevenTutorialLevelsGuideAndTheFirstFiveDemonstrate) {
    const struct {
        int index;
        const char* text;
        float anchorY;
        // The number of the one side image to show; 0 matches none of the three, so all must be
        // hidden.
        int sideImage;
        bool trail, hintOverlay;
    } rows[] = {
        {0, "Click between two dots to draw a line. Join the lines into one closed loop.", 0.05f, 0, true,
         false},
        {1, "Each number shows how many of its four sides belong to the loop.", 0.05f, 0, true, false},
        {2, "A 0 has no loop lines around it. Click a line again to remove it.", 0.47f, 1, true, false},
        {3, "The loop never crosses or branches: every dot has two lines or none.", 0.47f, 2, true, false},
        {4, "Drag across the dots to draw several lines at once.", 0.47f, 3, true, false},
        {5, "Made a mistake? Undo it, or reset the board to start over.", 0.05f, 0, false, false},
        {6, "Stuck? A hint marks one side that belongs to the loop. Try it now!", 0.05f, 0, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        // Clears the trail of the row before, so that IsInited tells about this level; without it
        // rows 5 and 6 could see the trail left by row 4.
        loop->Reset();
        Play("tutorial", row.index);
        StepSeconds(0.6f);
        EXPECT_TRUE(tutorial->IsActive());
        EXPECT_TRUE(Shown(tutorial->TutorialOverlay));
        EXPECT_EQ(tutorial->TutorialText->text, row.text);
        EXPECT_FLOAT_EQ(tutorial->TextRect->anchorMin.x, 0.05f);
        EXPECT_FLOAT_EQ(tutorial->TextRect->anchorMin.y, row.anchorY);
        EXPECT_EQ(Shown(tutorial->SideImage1), row.sideImage == 1);
        EXPECT_EQ(Shown(tutorial->SideImage2), row.sideImage == 2);
        EXPECT_EQ(Shown(tutorial->SideImage3), row.sideImage == 3);
        // An animator that is solving the board is also inited, so that case is ruled out before
        // it counts as a demonstration.
        EXPECT_EQ(loop->IsInited() && !loop->IsAutoSolving(), row.trail);
        EXPECT_EQ(tutorial->IsHintOverlayActive(), row.hintOverlay);
    }
}

TEST_F(TutorialTest, WhereTouchAndMouseDifferEachHasItsOwnWords) {
    // The same levels on a touch screen: a tap, not a click.
    engine::Input::SetHandheld(true);
    const std::pair<int, const char*> rows[] = {
        {0, "Tap between two dots to draw a line. Join the lines into one closed loop."},
        {2, "A 0 has no loop lines around it. Tap a line again to remove it."},
        {6, "Stuck? A hint marks one side that belongs to the loop. Try it now!"},
    };
    for (const auto& [index, text] : rows) {
        SCOPED_TRACE(index);
        Play("tutorial", index);
        StepSeconds(0.6f);
        EXPECT_EQ(tutorial->TutorialText->text, text);
    }
    // The setting is not tied to the fixture, so it is put back for the tests that follow.
    engine::Input::SetHandheld(false);
}

TEST_F(TutorialTest, NoGuidanceBeyondTheSeventhLevelNorOnOtherPuzzles) {
    // Index 6 of the other world shares its number with the hint level, which shows that the world
    // counts as well as the index.
    for (const auto& [world, index] :
         std::vector<std::pair<std::string, int>>{{"tutorial", 7}, {"normal_3_1", 0}, {"normal_3_1", 6}}) {
        SCOPED_TRACE(world + " " + std::to_string(index));
        // Guidance is switched on first, so the checks below prove that the next level turns it
        // off and not merely that it was never on.
        Play("tutorial", 0);
        StepSeconds(0.6f);
        ASSERT_TRUE(tutorial->IsActive());
        loop->Reset();
        Play(world, index);
        StepSeconds(0.6f);
        EXPECT_FALSE(tutorial->IsActive());
        EXPECT_FALSE(Shown(tutorial->TutorialOverlay));
        EXPECT_FALSE(loop->IsInited());
    }
    Play("tutorial", 0);
    StepSeconds(0.6f);
    Messenger().OnBack();
    StepSeconds(0.6f);
    Messenger().OnPlayDailyPuzzle(0);
    StepSeconds(0.6f);
    EXPECT_TRUE(game->gameplay->IsDailyLevel());
    EXPECT_FALSE(tutorial->IsActive());
}

TEST_F(TutorialTest, TheHintOverlayDarkensAfterItsDelayAndFadesWhenAHintIsUsed) {
    // Makes sure there is a hint to spend further down.
    game->gameData->AddHints(3);
    Play("tutorial", 6);
    // The level starts as the gameplay screen begins to slide in.
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::InitialTransitionDelay);
    EXPECT_FLOAT_EQ(Darkening(), 0);
    EXPECT_FLOAT_EQ(Arrow(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::InitialTransitionDelay);
    StepSeconds(0.3f); // 0.25 s into the fade
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::FadeUp);
    // The fade takes half a second, so halfway the darkening has 0.25 of its 0.5 and the arrow 0.5
    // of its 1. The arrow changes twice as fast, hence twice the tolerance.
    EXPECT_NEAR(Darkening(), 0.25f, 0.03f);
    EXPECT_NEAR(Arrow(), 0.5f, 0.06f);
    StepSeconds(0.4f);
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::Active);
    EXPECT_FLOAT_EQ(Darkening(), 0.5f);
    EXPECT_FLOAT_EQ(Arrow(), 1);

    // The arrow bobs up to 76.8 units above its rest, over its 2-second cycle.
    float lowest = 1e9f, highest = -1e9f;
    // 120 steps span the full cycle, so both the lowest and the highest point are met wherever the
    // bob starts.
    for (int i = 0; i < 120; ++i) {
        Step();
        const float y = tutorial->HintArrowTransform->anchoredPosition.y - tutorial->ArrowRestingPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(lowest, 0, 0.5f);
    EXPECT_NEAR(highest, 76.8f, 0.5f);

    // As the hint button does.
    ASSERT_TRUE(game->gameplay->ShowHint());
    // Showing the hint and spending it are separate calls, and the overlay's state is checked
    // after both and one frame.
    game->gameData->UseHint();
    Step();
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::FadeDown);
    StepSeconds(0.3f);
    EXPECT_FALSE(tutorial->IsHintOverlayActive());
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::Done);
    EXPECT_FLOAT_EQ(Darkening(), 0);
    EXPECT_FLOAT_EQ(Arrow(), 0);
    EXPECT_EQ(tutorial->HintArrowTransform->anchoredPosition, tutorial->ArrowRestingPosition());
    // The guidance stays while the level is played.
    EXPECT_TRUE(tutorial->IsActive());
}

TEST_F(TutorialTest, SolvingOrLeavingTheSeventhLevelFadesTheOverlayAndAReplayStartsItAgain) {
    Play("tutorial", 6);
    StepSeconds(1.0f);
    ASSERT_EQ(tutorial->CurrentHintOverlayState, State::Active);
    // Solves the board by writing the sides directly, leaving the permanently filled ones alone.
    // No input is involved, so the gameplay has to be told afterwards that the state changed.
    for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
        if (side->IsFilled != side->ShouldBeFilled && !side->IsPermanentlyFilled) {
            side->IsFilled = side->ShouldBeFilled;
        }
    }
    game->gameplay->GameStateWasAltered();
    StepSeconds(0.9f);
    ASSERT_TRUE(game->gameplay->HasBeenSolved());
    EXPECT_FALSE(tutorial->IsHintOverlayActive());
    EXPECT_FLOAT_EQ(Darkening(), 0);

    // Replayed: from the start again, then left with the back action while fading up.
    Messenger().OnBack();
    StepSeconds(0.6f);
    ASSERT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    Messenger().OnLevelSelected("tutorial", 6);
    StepSeconds(0.05f);
    EXPECT_EQ(tutorial->CurrentHintOverlayState, State::InitialTransitionDelay);
    // About 0.55 s after the start: past the delay of roughly 0.35 s and some 0.2 s into the
    // half-second fade, so the back action interrupts it midway.
    StepSeconds(0.5f);
    ASSERT_EQ(tutorial->CurrentHintOverlayState, State::FadeUp);
    Messenger().OnBack();
    StepSeconds(0.8f);
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_FALSE(tutorial->IsHintOverlayActive());
    EXPECT_FLOAT_EQ(Darkening(), 0);
    EXPECT_FLOAT_EQ(Arrow(), 0);
}

// The arrow over the real bar's hint button, in a wide and in an upright desktop window (where the
// bar's row runs along the bottom): it stands in line with the button, its tip toward it, and its
// bob stops just short of it. The bar's row stays out of the darkening.
class TutorialArrowTest : public TutorialTest, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    std::pair<int, int> ScreenSize() const override { return GetParam(); }
};

TEST_P(TutorialArrowTest, TheArrowStandsBesideTheBarsHintButtonAndBobsShortOfIt) {
    Play("tutorial", 6);
    StepSeconds(1.0f);
    ASSERT_EQ(tutorial->CurrentHintOverlayState, State::Active);

    // Maps a fraction of a rectangle to canvas coordinates, so that objects under different
    // parents can be compared. With x -100 and width 200, an fx of 0.5 gives the local x 0, which
    // the matrix then places on the canvas.
    auto at = [](const engine::RectTransform* rect, float fx, float fy) {
        const engine::Rect r = rect->rect();
        return rect->canvasMatrix().Apply({r.x + r.width * fx, r.y + r.height * fy});
    };
    const auto* hint =
        game->screens.desktopBar->HintButton()->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(hint, nullptr);
    const engine::Vector2 button = at(hint, 0.5f, 0.5f);
    // Measured between the mapped edges, so any scaling above the button is included.
    const float halfHeight = (at(hint, 0.5f, 1).y - at(hint, 0.5f, 0).y) / 2;
    float nearest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        Step();
        const engine::Vector2 tip = at(tutorial->HintArrowTransform.Get(), 0.5f, 1);
        const engine::Vector2 tail = at(tutorial->HintArrowTransform.Get(), 0.5f, 0);
        ASSERT_NEAR(tip.x, button.x, 1.0f) << "frame " << i;
        // Distances instead of signs, so the check holds whether the button lies above or below
        // the arrow.
        ASSERT_LT(std::abs(tip.y - button.y), std::abs(tail.y - button.y)) << "the tip is toward the button";
        // From the tip to the button's near edge: a tip 100 units from the centre of a button 80
        // high leaves 60. Zero or less would mean the arrow touches the button.
        const float gap = std::abs(tip.y - button.y) - halfHeight;
        ASSERT_GT(gap, 0) << "frame " << i;
        nearest = std::min(nearest, gap);
    }
    // The upper bound keeps the arrow from passing by standing far away, since the loop checks
    // only that it does not reach the button.
    EXPECT_LT(nearest, 40);

    // The darkening covers the board but not the row of buttons.
    const auto* darkening = tutorial->HintDarkeningOverlayGO->GetComponent<engine::RectTransform>();
    const float darkLow = at(darkening, 0.5f, 0).y, darkHigh = at(darkening, 0.5f, 1).y;
    // The button must lie wholly above or wholly below the darkening, with half a unit allowed for
    // rounding where the edges meet.
    EXPECT_TRUE(button.y - halfHeight >= darkHigh - 0.5f || button.y + halfHeight <= darkLow + 0.5f)
        << "button " << button.y << " darkening " << darkLow << ".." << darkHigh;
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TutorialArrowTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1080, 1920}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined with an x, as in 1280x720.
                             return std::to_string(param.param.first) + "x" +
                                    std::to_string(param.param.second);
                         });

} // namespace
