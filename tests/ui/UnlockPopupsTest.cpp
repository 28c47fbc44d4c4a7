// The unlock popups on the real scene: a world unlocked with exactly its price in stars and the star
// flight that follows, the refusal for want of one star, a flight's arc near the window's edge, and
// the daily/random requirement.
#include "PlayScreensFixture.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/zoPrefs.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_UnlockDailyOrRandomPopup.h"
#include "ui/UI_UnlockWorld.h"
#include "ui/UI_UnlockWorldAnimation.h"
#include "ui/UI_UnlockWorldStar.h"
#include "ui/zoMenuContainer.h"

using namespace playtest;

namespace {

// The tests hold no pointers of their own: popup, flight and price are looked up through the
// running game on every call, so a helper reflects the scene as it is at that moment. Time moves
// in the tests through explicit steps, which is why the order of clicks, steps and checks matters.
class UnlockPopupsTest : public PlayScene {
  protected:
    static constexpr const char* kWorld = "normal_4_1";

    // The cast is unchecked. The container's slot for this popup must hold a UI_UnlockWorld, or
    // every helper built on this one reads the wrong object.
    UI_UnlockWorld& Popup() const {
        return *static_cast<UI_UnlockWorld*>(game->screens.container->unlock_world_popup.Get());
    }
    UI_UnlockWorldAnimation& Flight() const { return *Popup().UnlockWorldAnimation.Get(); }
    int Cost() const { return game->gameData->GetWorldUnlockCost(kWorld); }
    // Counts the flight's direct children that are active and carry the star component. The
    // activity check matters because the star template is itself an inactive child with that
    // component and would add one to the count.
    int FlyingStars() const {
        int n = 0;
        for (engine::GameObject* child : Flight().gameObject()->children()) {
            n += child->activeSelf() && child->GetComponent<UI_UnlockWorldStar>() != nullptr ? 1 : 0;
        }
        return n;
    }
    // The world list, then the locked world's popup with its button at `button` (window pixels).
    void OpenUnlockPopup(int stars, engine::Vector3 button = {900, 300, 0}) {
        Progress().NumStars = stars;
        Messenger().RefreshAllMenus();
        Messenger().OnPlaySelected();
        StepSeconds(0.6f);
        Messenger().OnLockedWorldSelected(kWorld, button);
        StepSeconds(0.4f);
        ASSERT_TRUE(Popup().IsShown());
    }
    // Takes the last button in child order, so a button added after it in the popup's hierarchy
    // would be clicked instead.
    engine::Button* UnlockButton() const {
        return Popup().gameObject()->GetComponentsInChildren<engine::Button>().back();
    }
};

TEST_F(UnlockPopupsTest, ExactlyThePriceUnlocksTheWorldAndTheStarsFlyToItsButton) {
    // A price of zero would make the count of flying stars hold trivially and leave no number
    // between zero and the price for the midway check.
    ASSERT_GT(Cost(), 0);
    OpenUnlockPopup(Cost());
    EXPECT_EQ(Popup().UnlockAmountText->text, std::to_string(Cost()));
    EXPECT_EQ(Popup().CurrentStarAmountText->text, std::to_string(Cost()));
    // Forgets sounds requested while the popup was opening, so the count of one below belongs to
    // the unlock itself.
    zoSoundManager::ClearRecordedRequests();

    Click(UnlockButton());
    // Spent and saved at once; the popup closes; the counter still shows the old count.
    EXPECT_TRUE(Progress().IsWorldUnlocked(kWorld));
    EXPECT_EQ(Progress().NumStars, 0);
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_TRUE(Flight().TouchBlocker->activeSelf()) << "the window ignores input while the stars fly";
    UI_ScoreDisplayer* score = game->screens.bars.Score.Get();
    EXPECT_EQ(score->StarsDisplay->text, std::to_string(Cost()));

    StepSeconds(0.3f);
    EXPECT_EQ(FlyingStars(), Cost()) << "one star per star spent, spawned after 0.3 s";
    EXPECT_EQ(Played(SND_WORLD_UNLOCKED), 1);
    // The clock now stands at 0.3 + 0.4 = 0.7 s, inside the countdown from 0.3 s to 1.0 s, so the
    // counter must be strictly between its two end values.
    StepSeconds(0.4f);
    const int midway = std::stoi(score->StarsDisplay->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, Cost()) << "the counter counts down between 0.3 s and 1.0 s";
    // Brings the total to 1.35 s, just past the last landing at 1.3 s.
    StepSeconds(0.65f);
    EXPECT_EQ(FlyingStars(), 0) << "every star lands by 1.3 s and removes itself";
    EXPECT_EQ(score->StarsDisplay->text, "0");
    EXPECT_FALSE(Flight().TouchBlocker->activeSelf());
    EXPECT_FALSE(Flight().IsRunning());
}

TEST_F(UnlockPopupsTest, OneStarTooFewOpensTheMessageOverThePopupAndSpendsNothing) {
    OpenUnlockPopup(Cost() - 1);
    Click(UnlockButton());
    // Must be fatal on failure, since the next two lines index into the list. The older popup
    // comes first and the message on top of it second.
    ASSERT_EQ(Menus().ActivePopupTypes.size(), 2u);
    EXPECT_EQ(Menus().ActivePopupTypes[0], zoPopupType::UNLOCK_WORLD_POPUP);
    EXPECT_EQ(Menus().ActivePopupTypes[1], zoPopupType::MESSAGE_POPUP);
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_NOT_ENOUGH_STARS");
    auto* message = static_cast<UI_PopupAnimator*>(game->screens.container->message_popup.Get());
    EXPECT_FLOAT_EQ(message->GetUnderlayAlphaMultiplier(), 0.7f);
    EXPECT_EQ(Progress().NumStars, Cost() - 1);
    EXPECT_FALSE(Progress().IsWorldUnlocked(kWorld));
    EXPECT_FALSE(Flight().IsRunning());
}

TEST_F(UnlockPopupsTest, WithTooFewStarsTheUnlockButtonLooksDisabledAndTheMissingStarsAreCounted) {
    // The rows sit on both sides of the limit: one star short fails, the exact price passes.
    const struct {
        int stars;
        bool enough;
    } rows[] = {{0, false}, {Cost() - 1, false}, {Cost(), true}, {Cost() + 5, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stars);
        OpenUnlockPopup(row.stars);
        const float alpha = row.enough ? 1.0f : UI_UnlockWorld::DisabledAlpha;
        EXPECT_FLOAT_EQ(Popup().UnlockButtonImage->color.a, alpha);
        EXPECT_FLOAT_EQ(Popup().UnlockButtonLabel->color.a, alpha);
        // Checks the whole parent chain, so the text also counts as hidden when a parent of it is
        // switched off.
        EXPECT_EQ(Popup().StarsMissingText->gameObject()->activeInHierarchy(), !row.enough);
        if (!row.enough) {
            EXPECT_EQ(Popup().StarsMissingText->text,
                      "Stars still needed: " + std::to_string(Cost() - row.stars));
        }
        // The first step back closes the popup and the second leaves the world list, so the next
        // row opens everything from the same starting screen.
        Menus().OnBack();
        StepSeconds(0.4f);
        Menus().OnBack();
        StepSeconds(0.6f);
    }
    // Disabled in look only: a press still says why.
    OpenUnlockPopup(0);
    Click(UnlockButton());
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_NOT_ENOUGH_STARS");
}

TEST_F(UnlockPopupsTest, AStarsArcStaysInsideTheWindowAndIsFlatNearItsEdge) {
    // Positions from the middle of a window 1280 x 720 canvas units wide and tall.
    const float halfWidth = 640;
    struct Row {
        engine::Vector3 start, end;
        float room; // the most the arc may bulge sideways
    };
    // The room is the smaller distance from either end to the side edge. In the first row the
    // start leaves 640 - 500 = 140 and the end leaves 540, giving 140; in the second the end
    // leaves 640 - 636 = 4.
    const Row rows[] = {
        {{500, 300, 0}, {-100, -200, 0}, 140},
        {{500, 300, 0}, {636, -200, 0}, 4},
    };
    // Starts the flight with no stars of its own, so the stars counted at the end are those made
    // below.
    Flight().StartAnimation(0, {});
    for (const Row& row : rows) {
        // Twenty stars per row, so a bulge that differs from star to star is tested on more than
        // one sample.
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* star =
                game->scene->Instantiate(*Flight().StarTemplate.Get(), Flight().gameObject());
            // The copy comes from an inactive template and has to be switched on.
            star->SetActive(true);
            auto* flight = star->GetComponent<UI_UnlockWorldStar>();
            flight->Init(row.start, row.end, 1, 0.3f, halfWidth);
            // The bulge may go to either side, hence the absolute value.
            EXPECT_LE(std::fabs(flight->GetOffsetMagnitude()), row.room + 1e-3f);
            EXPECT_FLOAT_EQ(flight->GetTravelTime(), 0.7f) << "every star lands when the window ends";
        }
    }
    StepSeconds(1.1f);
    EXPECT_EQ(FlyingStars(), 0);
}

TEST_F(UnlockPopupsTest, AWorldCostingNothingFliesNoStarsButStillBurstsAndRefreshes) {
    Flight().StartAnimation(0, {640, 360, 0});
    // Waits past the 0.3 s spawn delay, so a count of zero means no stars were made and not that
    // it is too early.
    StepSeconds(0.4f);
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_TRUE(Flight().TouchBlocker->activeSelf());
    StepSeconds(1.0f);
    EXPECT_FALSE(Flight().TouchBlocker->activeSelf());
    EXPECT_FALSE(Flight().IsRunning());
}

TEST_F(UnlockPopupsTest, WithTheStarCounterGoneTheStarsFlyFromTheMiddleOfTheWindow) {
    // The counter lives on the menus' canvas, the flight on its own: the one may go before the other.
    ASSERT_TRUE(Flight().MobileStarStartTransform.IsAlive());
    engine::Destroy(Flight().MobileStarStartTransform->gameObject());
    // The step lets the destruction take effect before the handle is asked again.
    Step();
    ASSERT_FALSE(Flight().MobileStarStartTransform.IsAlive());

    Flight().StartAnimation(3, {900, 300, 0});
    StepSeconds(UI_UnlockWorldAnimation::SpawnDelay + 0.05f);
    ASSERT_EQ(FlyingStars(), 3);
    for (engine::GameObject* child : Flight().gameObject()->children()) {
        auto* star = child->GetComponent<UI_UnlockWorldStar>();
        // At this point 0.05 s have passed since spawning. A star with a start delay of 0.1 s or
        // more is still waiting at its starting point, which is what the position check needs.
        if (!child->activeSelf() || star == nullptr || star->GetStartDelay() < 0.1f) {
            continue; // the template, or a star already on its way
        }
        const engine::Vector2 at = child->GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_NEAR(at.x, 0, 1e-3f);
        EXPECT_NEAR(at.y, 0, 1e-3f);
    }
    StepSeconds(1.2f);
    EXPECT_FALSE(Flight().IsRunning());
}

TEST_F(UnlockPopupsTest, TheDailyPopupShowsTheCountNeededAndTheCountSolved) {
    // The solved count comes from the saved preferences and the needed count from the message, so
    // the preference is set before the popup opens.
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 42);
    Messenger().OnLockedDailyOrRandomSelected(100);
    StepSeconds(0.4f);
    auto* popup = static_cast<UI_UnlockDailyOrRandomPopup*>(
        game->screens.container->unlock_daily_or_random_popup.Get());
    EXPECT_EQ(popup->puzzlesNeededToUnlock, 100);
    EXPECT_EQ(popup->UnlockAmountNeededText->text, "Solve 100 different puzzles to unlock this.");
    EXPECT_EQ(popup->PuzzlesSolvedCountText->text, "Solved so far: 42");
    Messenger().OnBack();
    EXPECT_FALSE(Menus().HasActivePopups());
}

} // namespace
