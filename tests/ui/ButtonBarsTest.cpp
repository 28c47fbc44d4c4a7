// The button bars on the real scene: each menu's set of buttons and the fade between sets, hint and
// reset during play, the hint count, and the handheld bar's game-service buttons.
#include "PlayScreensFixture.h"

#include "engine/input/Gamepad.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UI_BottomBar.h"
#include "ui/UI_DesktopButtonManager.h"

using namespace playtest;

namespace {

// Drives the real play scene through menu changes, clicks, keys and controller buttons, then reads
// back what the button bar in use shows and accepts. A fixture's constructor argument picks the
// desktop or the handheld bar, and the parameterised fixtures also set the platform and player
// before the test body runs. Each test changes the menu or the service state, steps frames so that
// the bar can follow, and then compares opacity, raycast target, interactable flag and slot
// containers. The number of frames stepped matters: some checks sample the middle of a fade,
// others need it finished because they compare exact values.
class DesktopBarTest : public PlayScene {
  protected:
    UI_DesktopButtonManager& Bar() const { return *game->screens.desktopBar; }
};

class HandheldBarTest : public PlayScene {
  protected:
    // `true` asks the base fixture for the handheld bar; the desktop fixture above relies on the
    // default argument.
    HandheldBarTest() : PlayScene(true) {}
    UI_BottomBar& Bar() const { return *game->screens.bottomBar; }
};

// One scene walks through all four menus without restarting, so each row also checks that the
// buttons of the menu before it have gone.
TEST_F(DesktopBarTest, EachMenuShowsItsButtonsAndOnlyTheyTakeClicks) {
    EXPECT_EQ(UI_ButtonManager::Find(), &Bar()) << "the desktop bar is the one in use";
    // One menu's expectations. `slots` counts the lit containers from the left: with 2, containers
    // 0 and 1 must be at opacity 1 and the rest at 0.
    struct Row {
        const char* menu;
        std::function<void()> go;
        bool back, settings, reset, hint, exit;
        int slots;
    };
    // The rows run in this order on the same scene, each `go` starting from the menu the previous
    // row reached. The first does nothing because the scene already stands on the main menu.
    const Row rows[] = {
        {"main", [] {}, false, true, false, false, true, 2},
        {"worlds", [this] { Messenger().OnPlaySelected(); }, true, true, false, false, false, 2},
        {"levels", [this] { Messenger().OnWorldSelected("tutorial"); }, true, true, false, false, false, 2},
        {"gameplay", [this] { Play("tutorial", 0); }, true, true, true, true, false, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.menu);
        row.go();
        // Longer than the half-second fade, so the exact comparisons below see end values and not
        // a frame in between.
        StepSeconds(0.6f);
        const std::pair<engine::Image*, bool> buttons[] = {{Bar().BackButtonImage(), row.back},
                                                           {Bar().SettingsButtonImage(), row.settings},
                                                           {Bar().ResetButtonImage(), row.reset},
                                                           {Bar().HintButtonImage(), row.hint},
                                                           {Bar().ExitButtonImage(), row.exit}};
        // Opacity and raycast target are checked together, since a fully transparent image could
        // still catch clicks meant for whatever lies under it.
        for (const auto& [image, shown] : buttons) {
            SCOPED_TRACE(image->gameObject()->name);
            EXPECT_FLOAT_EQ(image->color.a, shown ? 1.0f : 0.0f);
            EXPECT_EQ(image->raycastTarget, shown);
        }
        for (int i = 0; i < UI_DesktopButtonManager::NumSlots; ++i) {
            EXPECT_FLOAT_EQ(Bar().ButtonContainers[static_cast<size_t>(i)]->color.a,
                            i < row.slots ? 1.0f : 0.0f)
                << "slot " << i;
        }
    }
}

// Samples one fade from the main menu to the world list at two moments, one on each side of
// halfway, where the bar changes from the old set of buttons to the new one.
TEST_F(DesktopBarTest, LeavingButtonsFadeOutInTheFirstHalfAndArrivingOnesInTheSecond) {
    Messenger().OnPlaySelected();
    // p = frames / 30 of the half-second fade.
    StepSeconds(6 * kFrame);
    // Six frames give p = 6 / 30 = 0.2, and a leaving button has opacity 1 - 2p = 0.6. The
    // tolerance absorbs rounding in the summed frame times.
    EXPECT_NEAR(Bar().ExitButtonImage()->color.a, 1 - 2 * 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(Bar().BackButtonImage()->color.a, 0);
    // Settings belongs to both menus, so it neither leaves nor arrives and must not dip during the
    // fade.
    EXPECT_FLOAT_EQ(Bar().SettingsButtonImage()->color.a, 1);
    EXPECT_TRUE(Bar().ExitButton()->interactable) << "the exit button works until halfway";
    // The steps add up: 6 + 18 = 24 frames, so p = 0.8. Exit reached 0 at halfway, while Back has
    // risen to 2 * (0.8 - 0.5) = 0.6.
    StepSeconds(18 * kFrame);
    EXPECT_FLOAT_EQ(Bar().ExitButtonImage()->color.a, 0);
    EXPECT_NEAR(Bar().BackButtonImage()->color.a, 2 * (0.8f - 0.5f), 1e-4f);
    // Interactivity changes hands at halfway, not at the end of the fade: Back already answers
    // although it is only partly opaque.
    EXPECT_FALSE(Bar().ExitButton()->interactable);
    EXPECT_TRUE(Bar().BackButton()->interactable);
}

TEST_F(DesktopBarTest, HintAndResetWorkFromTheBar) {
    Play("tutorial", 2);
    ASSERT_EQ(HintedSides(), 0);
    EXPECT_EQ(Bar().NumHintsText->text, "25");

    // The stored count and the revealed side are checked straight after the click; the label is
    // read after one more frame, which gives the bar time to rewrite its text.
    Click(Bar().HintButton());
    EXPECT_EQ(HintedSides(), 1) << "a hint reveals one correct side";
    EXPECT_EQ(game->gameData->GetNumHints(), 24);
    EXPECT_EQ(Played(SND_USE_HINT), 1);
    Step();
    EXPECT_EQ(Bar().NumHintsText->text, "24");

    // Fills a side directly in the board's data, without drawing input, so that the reset has
    // something to clear.
    game->gameplay->GetGameGrid()->GetSides().front()->IsFilled = true;
    Click(Bar().ResetButton());
    EXPECT_EQ(DrawnSides(), 0) << "reset clears the board";
    EXPECT_EQ(HintedSides(), 1) << "a paid hint stays revealed";

    // Without hints the count shows 0, the button is off and a click changes nothing.
    Progress().NumHints = 0;
    // The count was changed behind the bar's back; a frame lets it update both the label and the
    // button's interactable flag.
    Step();
    EXPECT_EQ(Bar().NumHintsText->text, "0");
    EXPECT_FALSE(Bar().HintButton()->interactable);
    // Forgets the sound of the paid hint above. With the record empty, a sum of 0 below proves
    // that neither the hint sound nor the menu click was requested.
    zoSoundManager::ClearRecordedRequests();
    Click(Bar().HintButton());
    EXPECT_EQ(HintedSides(), 1);
    EXPECT_EQ(game->gameData->GetNumHints(), 0);
    EXPECT_EQ(Played(SND_USE_HINT) + Played(SND_MENU_CLICK), 0);
}

// Follows one session from keyboard to controller and back, so the hint counts build up across the
// steps: one hint from the key and one from the pad take 25 down to 23.
TEST_F(DesktopBarTest, KeysAndControllerButtonsPressTheBarsButtonsAndItsGlyphsShowWhileItIsInUse) {
    Play("tutorial", 2);
    // Queues the key for the next frame, because the current frame has already been played. The
    // 0.05 s is three frames at 60 a second, enough to play the press and let the bar react.
    const auto tapKey = [this](engine::KeyCode key) {
        script.TapKey(engine::Time::frameCount() + 1, key);
        StepSeconds(0.05f);
    };
    const auto tapPad = [this](engine::PadButton button) {
        script.TapPad(engine::Time::frameCount() + 1, button);
        StepSeconds(0.05f);
    };
    // A button without a glyph child counts as not showing one. The hierarchy check also covers a
    // glyph that is active itself but sits under an inactive parent.
    const auto glyphShown = [](const engine::Button* button) {
        const engine::GameObject* glyph = button->gameObject()->FindChild("PadGlyph");
        return glyph != nullptr && glyph->activeInHierarchy();
    };
    EXPECT_FALSE(glyphShown(Bar().HintButton())) << "no controller used yet";

    tapKey(engine::KeyCode::H);
    EXPECT_EQ(HintedSides(), 1);
    tapPad(engine::PadButton::Y);
    EXPECT_EQ(HintedSides(), 2);
    EXPECT_EQ(game->gameData->GetNumHints(), 23);
    // Every bar button in play gets its glyph once the pad is used, not just the one that was
    // pressed.
    for (const engine::Button* button :
         {Bar().BackButton(), Bar().SettingsButton(), Bar().ResetButton(), Bar().HintButton()}) {
        EXPECT_TRUE(glyphShown(button)) << button->gameObject()->name;
    }

    game->gameplay->GetGameGrid()->GetSides().front()->IsFilled = true;
    tapKey(engine::KeyCode::R);
    EXPECT_EQ(DrawnSides(), 0);
    EXPECT_FALSE(glyphShown(Bar().HintButton())) << "the keyboard took over";
    // The keyboard reset emptied the board, so a side is filled again; otherwise the controller's
    // Back button would pass with nothing to clear.
    game->gameplay->GetGameGrid()->GetSides().front()->IsFilled = true;
    tapPad(engine::PadButton::Back);
    EXPECT_EQ(DrawnSides(), 0);

    // Start opens the settings; under them the hint key reaches nothing.
    tapPad(engine::PadButton::Start);
    // Lets the popup open. The assertion after it matters, because the blocked hint key would
    // prove nothing without a popup on top.
    StepSeconds(0.5f);
    ASSERT_TRUE(game->menus->HasActivePopups());
    tapKey(engine::KeyCode::H);
    EXPECT_EQ(HintedSides(), 2);
}

// Covers a hint that is affordable but impossible: the count must stay at 25, with the click sound
// standing in for the hint sound.
TEST_F(DesktopBarTest, AHintTheBoardCannotGivePlaysAClickAndKeepsTheHint) {
    Play("tutorial", 2);
    // Every side of the solution revealed already: nothing is left to give.
    for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
        side->IsHinted = side->ShouldBeFilled;
    }
    zoSoundManager::ClearRecordedRequests();
    // Calls the handler itself, so the outcome does not depend on whether the button would accept
    // a click at this moment.
    Bar().OnHint();
    EXPECT_EQ(game->gameData->GetNumHints(), 25);
    EXPECT_EQ(Played(SND_MENU_CLICK), 1);
    EXPECT_EQ(Played(SND_USE_HINT), 0);
}

// Covers the desktop half of the difference; the handheld test below makes the same move from
// puzzle to puzzle and expects a transition.
TEST_F(DesktopBarTest, TheNextPuzzleKeepsTheDesktopBarStillButFadesTheHandheldOne) {
    Play("tutorial", 0);
    ASSERT_TRUE(game->PlayLevel("tutorial", 1));
    // One frame is enough to tell: after the same single step the handheld bar already reports a
    // transition.
    Step();
    EXPECT_FALSE(Bar().IsTransitioning()) << "the desktop bar ignores a change to its own menu";
}

// Gameplay to gameplay keeps the same buttons, so the handheld bar runs its transition while Reset
// and Hint hold full opacity in every frame.
TEST_F(HandheldBarTest, TheNextPuzzleRunsAFullFadeWithTheButtonsAtFullOpacity) {
    EXPECT_EQ(UI_ButtonManager::Find(), &Bar()) << "the handheld bar is the one in use";
    Play("tutorial", 0);
    ASSERT_TRUE(game->PlayLevel("tutorial", 1));
    Step();
    EXPECT_TRUE(Bar().IsTransitioning());
    // Checks frame by frame, since a short dip would be invisible at the end. Forty frames also
    // outlast the transition, as the last line confirms. ASSERT stops at the first bad frame
    // instead of reporting dozens.
    for (int i = 0; i < 40; ++i) {
        Step();
        ASSERT_FLOAT_EQ(Bar().ResetButtonImage()->color.a, 1) << "frame " << i;
        ASSERT_FLOAT_EQ(Bar().HintButtonImage()->color.a, 1) << "frame " << i;
    }
    EXPECT_FALSE(Bar().IsTransitioning());
}

// An empty hint count reads "+" here, where the desktop bar shows "0".
TEST_F(HandheldBarTest, NoHintsShowAPlusAndNoAdvertsHideTheVideoSlot) {
    Play("tutorial", 0);
    Progress().NumHints = 0;
    Step();
    EXPECT_EQ(Bar().NumHintsText->text, "+");
    // Expected opacity per container, from index 0. Index 3 is the one gap, and the containers
    // around it keep their places instead of closing up.
    const float slots[] = {1, 1, 1, 0, 1};
    for (int i = 0; i < UI_BottomBar::NumSlots; ++i) {
        EXPECT_FLOAT_EQ(Bar().ButtonContainers[static_cast<size_t>(i)]->color.a, slots[i]) << "slot " << i;
    }
    EXPECT_FLOAT_EQ(Bar().VideoButtonImage()->color.a, 0);
    EXPECT_FALSE(Bar().VideoButtonImage()->raycastTarget);
}

// Replaces the bar's service callbacks with stubs before play begins, so that the bar enters the
// gameplay menu with a reward video on offer.
TEST_F(HandheldBarTest, TheRewardVideoButtonBobsUntilTappedAndThenWaitsDimmed) {
    int videosShown = 0;
    Bar().Services.IsAdvertInitialised = [] { return true; };
    Bar().Services.IsRewardVideoAvailable = [] { return true; };
    Bar().Services.ShouldBobRewardVideoOption = [] { return true; };
    Bar().Services.ShowRewardVideo = [&videosShown] { ++videosShown; };
    Play("tutorial", 0);
    ASSERT_TRUE(Bar().IsBobbing());
    EXPECT_FLOAT_EQ(Bar().ButtonContainers[UI_BottomBar::VideoSlot]->color.a, 1);
    // The height to measure hops from. It is read while the button is still in its opening rest,
    // which the first 45 frames of the loop confirm.
    const float rest = Bar().RewardVideoTransform->anchoredPosition.y;
    // A second of rest, then hops of falling height: at most 19.2 units up, back at rest between.
    float highest = 0;
    // 150 frames are 2.5 s at 60 a second: the one-second rest and then time for hops. `highest`
    // starts at 0, so a position below rest would not count.
    for (int i = 0; i < 150; ++i) {
        Step();
        highest = std::max(highest, Bar().RewardVideoTransform->anchoredPosition.y - rest);
        // The rest lasts 60 frames, of which up to 0.2 s, or 12 frames, may have passed already.
        // That leaves at least 48, and 45 keeps a small margin.
        if (i < 45) { // the bob began when the slide ended, within the last 0.2 s
            ASSERT_FLOAT_EQ(Bar().RewardVideoTransform->anchoredPosition.y, rest) << "frame " << i;
        }
    }
    // The lower bound proves that a real hop was seen and not just jitter; the upper one holds it
    // to the bar's own height limit.
    EXPECT_GT(highest, 10);
    EXPECT_LE(highest, UI_BottomBar::BobHeight);

    Click(Bar().VideoButton());
    EXPECT_EQ(videosShown, 1);
    EXPECT_FALSE(Bar().IsBobbing());
    // The tap may land in the middle of a hop, so the button must return to its exact rest height
    // and not freeze where it was.
    EXPECT_FLOAT_EQ(Bar().RewardVideoTransform->anchoredPosition.y, rest);
    EXPECT_FALSE(Bar().VideoButton()->interactable);
    EXPECT_FLOAT_EQ(Bar().ButtonContainers[UI_BottomBar::VideoSlot]->color.a, 0.25f);
}

TEST_F(HandheldBarTest, SigningInOrOutSwapsTheGameServiceButtonsWithinAFrame) {
    // No service: only the two first slots and none of the service buttons.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Bar().ButtonContainers[2]->color.a, 0);
    EXPECT_FLOAT_EQ(Bar().ImageOf(UI_BottomBar::BUTTON_GPGS_LOGIN)->color.a, 0);

    // The stub captures this variable by reference, so assigning to it changes what the bar reads
    // at its next query.
    bool signedIn = true;
    Bar().Services.IsGPGSEnabled = [] { return true; };
    Bar().Services.IsLoggedIn = [&signedIn] { return signedIn; };
    struct Row {
        bool signedIn;
        float slots[5];
        float login, logout, achievements, leaderboards;
    };
    // No back on the main menu: its slot stays empty and unseen.
    for (const Row& row : {Row{true, {0, 1, 1, 1, 1}, 0, 1, 1, 1}, Row{false, {0, 1, 0, 0, 1}, 1, 0, 0, 0}}) {
        SCOPED_TRACE(row.signedIn);
        signedIn = row.signedIn;
        // Changing the variable alone tells the bar nothing; this call reports the change, and the
        // single frame after it must be enough, without a fade.
        Bar().OnGameServiceStatusChange();
        Step();
        for (int i = 0; i < UI_BottomBar::NumSlots; ++i) {
            EXPECT_FLOAT_EQ(Bar().ButtonContainers[static_cast<size_t>(i)]->color.a, row.slots[i])
                << "slot " << i;
        }
        EXPECT_FLOAT_EQ(Bar().ImageOf(UI_BottomBar::BUTTON_GPGS_LOGIN)->color.a, row.login);
        EXPECT_FLOAT_EQ(Bar().ImageOf(UI_BottomBar::BUTTON_GPGS_LOGOUT)->color.a, row.logout);
        EXPECT_FLOAT_EQ(Bar().ImageOf(UI_BottomBar::BUTTON_GPGS_ACHIEVMENTS)->color.a, row.achievements);
        EXPECT_FLOAT_EQ(Bar().ImageOf(UI_BottomBar::BUTTON_GPGS_LEADERBOARDS)->color.a, row.leaderboards);
        // Login and logout are opposites: exactly one of them accepts clicks in either state.
        EXPECT_EQ(Bar().ButtonOf(UI_BottomBar::BUTTON_GPGS_LOGIN)->interactable, !row.signedIn);
        EXPECT_EQ(Bar().ButtonOf(UI_BottomBar::BUTTON_GPGS_LOGOUT)->interactable, row.signedIn);
        EXPECT_FLOAT_EQ(Bar().BackButtonImage()->color.a, 0) << "no back button on the main menu";
    }
}

// A status change refreshes the buttons while a menu fade is under way. The refresh must not pull
// the bar back to the main menu it is leaving.
TEST_F(HandheldBarTest, ASignInChangeDuringAMenuFadeLetsTheFadeReachItsMenu) {
    bool signedIn = false;
    Bar().Services.IsGPGSEnabled = [] { return true; };
    Bar().Services.IsLoggedIn = [&signedIn] { return signedIn; };
    Bar().OnGameServiceStatusChange();
    Step();
    Messenger().OnPlaySelected();
    // Short enough to be still inside the fade, so the sign-in below arrives in the middle of it.
    StepSeconds(0.2f);
    signedIn = true;
    Bar().OnGameServiceStatusChange();
    StepSeconds(0.5f);
    EXPECT_EQ(Bar().CurrentState, zoMenuType::WORLD_SELECT);
    EXPECT_FLOAT_EQ(Bar().BackButtonImage()->color.a, 1);
    EXPECT_TRUE(Bar().BackButton()->interactable);
    // The player is signed in by now, so it is the menu, not the sign-in state, that keeps logout
    // hidden.
    EXPECT_FLOAT_EQ(Bar().ImageOf(UI_BottomBar::BUTTON_GPGS_LOGOUT)->color.a, 0)
        << "no game-service buttons beside the world list";
    EXPECT_FALSE(Bar().ButtonOf(UI_BottomBar::BUTTON_GPGS_LOGOUT)->interactable);
}

// The bar in use as the game starts, per edition: a player signed in silently at start must not
// leave the main menu without its bar.
struct StartCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    bool handheld;
    zoGlobal::SupportedPlatforms platform;
    const char* player;
    // Settings, sign-in, sign-out, achievements and leaderboard (Google Play's or Game Center's);
    // on the desktop bar the last one stands for exit.
    bool settings, login, logout, achievements, leaderboards;
    // Expected container opacities from index 0. Each loop stops at its own bar's NumSlots, so the
    // last entry of a desktop row is mere padding.
    float slots[5];
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// StartCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class BarAtStartTest : public PlayScene, public ::testing::WithParamInterface<StartCase> {
  protected:
    // The options are set in the constructor because GoogleTest runs it before SetUp and the test
    // body; the parameter is already available here.
    BarAtStartTest() : PlayScene(GetParam().handheld) {
        sceneOptions.platform = GetParam().platform;
        sceneOptions.services.Player = GetParam().player;
    }
};

TEST_P(BarAtStartTest, TheMainMenuShowsItsBarFromTheFirstFrames) {
    const StartCase& c = GetParam();
    // A single frame, with no wait for a fade: the bar has to be complete as the game starts.
    Step();
    ASSERT_EQ(Current(), zoMenuType::MAIN_MENU);
    // An ASSERT inside a lambda leaves only the lambda, so a null image fails the test but the
    // later buttons are still checked.
    auto expectShown = [](engine::Image* image, bool shown) {
        ASSERT_NE(image, nullptr);
        SCOPED_TRACE(image->gameObject()->name);
        EXPECT_FLOAT_EQ(image->color.a, shown ? 1.0f : 0.0f);
        EXPECT_EQ(image->raycastTarget, shown);
    };
    if (!c.handheld) {
        UI_DesktopButtonManager& bar = *game->screens.desktopBar;
        ASSERT_EQ(UI_ButtonManager::Find(), &bar);
        EXPECT_EQ(bar.CurrentState, zoMenuType::MAIN_MENU);
        expectShown(bar.SettingsButtonImage(), c.settings);
        expectShown(bar.ExitButtonImage(), c.leaderboards);
        expectShown(bar.BackButtonImage(), false);
        EXPECT_TRUE(bar.ExitButton()->interactable);
        for (int i = 0; i < UI_DesktopButtonManager::NumSlots; ++i) {
            EXPECT_FLOAT_EQ(bar.ButtonContainers[static_cast<size_t>(i)]->color.a, c.slots[i])
                << "slot " << i;
        }
        // The checks below are about the handheld bar's own buttons; DesktopServiceBarTest covers
        // the service buttons on the desktop bar.
        return;
    }
    UI_BottomBar& bar = *game->screens.bottomBar;
    ASSERT_EQ(UI_ButtonManager::Find(), &bar);
    EXPECT_EQ(bar.CurrentState, zoMenuType::MAIN_MENU);
    // Every platform but Google Play takes the Game Center buttons below. The handheld row without
    // a service therefore checks that those stay hidden.
    const bool google = c.platform == zoGlobal::Platform_Android_Googleplay;
    expectShown(bar.SettingsButtonImage(), c.settings);
    expectShown(bar.BackButtonImage(), false);
    expectShown(google ? bar.ImageOf(UI_BottomBar::BUTTON_GPGS_LOGIN)
                       : bar.ImageOf(UI_BottomBar::BUTTON_IOSGC_LOGIN),
                c.login);
    // Logout is looked up as the Google Play button in every row. Signed in, Google Play lights
    // four containers and Game Center three, and logout accounts for the difference.
    expectShown(bar.ImageOf(UI_BottomBar::BUTTON_GPGS_LOGOUT), c.logout);
    expectShown(google ? bar.ImageOf(UI_BottomBar::BUTTON_GPGS_ACHIEVMENTS)
                       : bar.ImageOf(UI_BottomBar::BUTTON_IOSGC_ACHIEVMENTS),
                c.achievements);
    expectShown(google ? bar.ImageOf(UI_BottomBar::BUTTON_GPGS_LEADERBOARDS)
                       : bar.ImageOf(UI_BottomBar::BUTTON_IOSGC_LEADERBOARDS),
                c.leaderboards);
    EXPECT_TRUE(bar.SettingsButton()->interactable);
    EXPECT_EQ((google ? bar.ButtonOf(UI_BottomBar::BUTTON_GPGS_ACHIEVMENTS)
                      : bar.ButtonOf(UI_BottomBar::BUTTON_IOSGC_ACHIEVMENTS))
                  ->interactable,
              c.achievements);
    for (int i = 0; i < UI_BottomBar::NumSlots; ++i) {
        EXPECT_FLOAT_EQ(bar.ButtonContainers[static_cast<size_t>(i)]->color.a, c.slots[i]) << "slot " << i;
    }
}

// clang-format off
const StartCase kStartCases[] = {
    // name                          handheld platform                              player settings login  logout achiev leader/exit slots
    {"DesktopSteam",                 false, zoGlobal::Platform_Standalone_Steam,   "",    true,  false, false, false, true,  {1, 1, 0, 0, 0}},
    {"DesktopGooglePlaySignedIn",    false, zoGlobal::Platform_Android_Googleplay, "ann", true,  false, false, false, true,  {1, 1, 1, 1, 0}},
    // The handheld main menu has no back button, so no empty slot at its place.
    {"HandheldNoService",            true,  zoGlobal::Platform_Standalone_Steam,   "",    true,  false, false, false, false, {0, 1, 0, 0, 0}},
    {"HandheldGooglePlaySignedIn",   true,  zoGlobal::Platform_Android_Googleplay, "ann", true,  false, true,  true,  true,  {0, 1, 1, 1, 1}},
    {"HandheldGooglePlaySignedOut",  true,  zoGlobal::Platform_Android_Googleplay, "",    true,  true,  false, false, false, {0, 1, 0, 0, 1}},
    {"HandheldGameCenterSignedIn",   true,  zoGlobal::Platform_iOS,                "ann", true,  false, false, true,  true,  {0, 1, 0, 1, 1}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Editions, BarAtStartTest, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace

// Goes back before a menu change has settled, first from a puzzle and then from the world list.
// The bar must end with the buttons of the menu on screen, not those of the menu it was heading
// for.
TEST_F(HandheldBarTest, AQuickBackEndsWithTheButtonsOfTheMenuShown) {
    Messenger().OnWorldSelected("tutorial");
    StepSeconds(0.6f);
    ASSERT_TRUE(game->PlayLevel("tutorial", 0));
    // Shorter than the 0.6 s allowed for settling elsewhere, so the step back interrupts the
    // change to gameplay.
    StepSeconds(0.35f);
    Menus().OnBack();
    StepSeconds(0.8f);
    ASSERT_EQ(Menus().CurrentMenu, zoMenuType::LEVEL_SELECT);
    EXPECT_FLOAT_EQ(Bar().ResetButtonImage()->color.a, 0);
    EXPECT_FLOAT_EQ(Bar().HintButtonImage()->color.a, 0);
    EXPECT_FLOAT_EQ(Bar().BackButtonImage()->color.a, 1);
    const int hints = game->gameData->GetNumHints();
    // Calls the handler directly because the hint button is hidden here. The level was started, so
    // a board may exist, yet no hint may be charged for it.
    Bar().OnHint();
    EXPECT_EQ(game->gameData->GetNumHints(), hints) << "a hint spent on a board nobody sees";

    Menus().OnBack();
    StepSeconds(0.6f);
    Messenger().OnPlaySelected();
    StepSeconds(0.35f);
    Menus().OnBack();
    StepSeconds(0.8f);
    ASSERT_EQ(Menus().CurrentMenu, zoMenuType::MAIN_MENU);
    EXPECT_FLOAT_EQ(Bar().BackButtonImage()->color.a, 0);
    EXPECT_FLOAT_EQ(Bar().SettingsButtonImage()->color.a, 1);
}

namespace {

struct DesktopServiceCase {
    const char* name;
    zoGlobal::SupportedPlatforms platform;
    const char* player;
    bool signIn, achievements, leaderboard;
    // Expected container opacities, one per desktop slot. Settings and exit light two in every
    // row; each service button adds one, so MacSignedOut has three and MacSignedIn four.
    float slots[4];
};

void PrintTo(const DesktopServiceCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopServiceBarTest : public PlayScene, public ::testing::WithParamInterface<DesktopServiceCase> {
  protected:
    DesktopServiceBarTest() : PlayScene(false) {
        sceneOptions.platform = GetParam().platform;
        sceneOptions.services.Player = GetParam().player;
    }
};

TEST_P(DesktopServiceBarTest, TheMainMenuOffersTheEditionsGameService) {
    const DesktopServiceCase& c = GetParam();
    StepSeconds(0.1f);
    UI_DesktopButtonManager& bar = *game->screens.desktopBar;
    // Exit and Settings are expected in every edition, so a service button must join them and not
    // take their place.
    const std::pair<engine::Image*, bool> buttons[] = {
        {bar.ImageOf(UI_DesktopButtonManager::BUTTON_SIGN_IN), c.signIn},
        {bar.ImageOf(UI_DesktopButtonManager::BUTTON_ACHIEVEMENTS), c.achievements},
        {bar.ImageOf(UI_DesktopButtonManager::BUTTON_LEADERBOARD), c.leaderboard},
        {bar.ExitButtonImage(), true},
        {bar.SettingsButtonImage(), true}};
    for (const auto& [image, shown] : buttons) {
        SCOPED_TRACE(image->gameObject()->name);
        EXPECT_FLOAT_EQ(image->color.a, shown ? 1.0f : 0.0f);
        EXPECT_EQ(image->raycastTarget, shown);
    }
    for (int i = 0; i < UI_DesktopButtonManager::NumSlots; ++i) {
        EXPECT_FLOAT_EQ(bar.ButtonContainers[static_cast<size_t>(i)]->color.a, c.slots[i]) << "slot " << i;
    }
    // Runs for the signed-out Mac row alone, the one row that offers sign-in.
    if (c.signIn) {
        // Signing in by hand: the service's own sign-in screen.
        Click(bar.ButtonOf(UI_DesktopButtonManager::BUTTON_SIGN_IN));
        StepSeconds(0.4f);
        // Must hold before the next line, since back() on an empty container is undefined
        // behaviour.
        ASSERT_FALSE(Menus().ActivePopupTypes.empty());
        EXPECT_EQ(Menus().ActivePopupTypes.back(), zoPopupType::GAME_SERVICE_SIGN_IN_POPUP);
        // Closes the sign-in screen and lets it go, so that play below starts without a popup on
        // top.
        Menus().DismissPopup();
        StepSeconds(0.4f);
    }
    // In play the slots are the board's again.
    Play("tutorial", 0);
    // Reset and hint need the containers that the service buttons lit on the main menu, so those
    // buttons must be gone before the board's can show there.
    EXPECT_FLOAT_EQ(bar.ImageOf(UI_DesktopButtonManager::BUTTON_SIGN_IN)->color.a, 0);
    EXPECT_FLOAT_EQ(bar.ImageOf(UI_DesktopButtonManager::BUTTON_ACHIEVEMENTS)->color.a, 0);
    EXPECT_FLOAT_EQ(bar.HintButtonImage()->color.a, 1);
}

// clang-format off
const DesktopServiceCase kDesktopServiceCases[] = {
    // name                 platform                                player  sign-in achiev leader  slots
    {"Steam",               zoGlobal::Platform_Standalone_Steam,    "",     false,  false, false, {1, 1, 0, 0}},
    {"MacSignedOut",        zoGlobal::Playform_Standalone_MacStore, "",     true,   false, false, {1, 1, 1, 0}},
    {"MacSignedIn",         zoGlobal::Playform_Standalone_MacStore, "ann",  false,  true,  true,  {1, 1, 1, 1}},
    {"GooglePlaySignedIn",  zoGlobal::Platform_Android_Googleplay,  "ann",  false,  true,  true,  {1, 1, 1, 1}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Editions, DesktopServiceBarTest, ::testing::ValuesIn(kDesktopServiceCases),
                         [](const ::testing::TestParamInfo<DesktopServiceCase>& param) {
                             // Gives each run a readable name, such as
                             // Editions/DesktopServiceBarTest.TheMainMenuOffersTheEditionsGameService/MacSignedIn,
                             // in place of a bare index.
                             return std::string(param.param.name);
                         });

} // namespace
