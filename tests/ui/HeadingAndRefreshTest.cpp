// The heading names each screen and follows a change of language in the next frame; a change of the
// safe area (a rotation, a resized window) re-measures every menu and refits the board.
#include "MenuSceneFixture.h"

#include "engine/scene/Screen.h"
#include "framework/zoLocalisationManager.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_SubHeadingManager.h"
#include "ui/UI_WorldSelectMenu.h"
#include "ui/zoMenuContainer.h"

using namespace uitest;

namespace {

// Runs the real scene with the localisation tables loaded and checks that visible text and
// measured sizes catch up after a change. Expected texts are looked up by id in the same manager
// the scene uses, so they move with the language. That manager and the safe-area override are
// global state, which is why the fixture resets both around a test. The tests change one of them
// while a screen is open, run a frame or two and compare the result with the values from before.
class HeadingAndRefreshTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        zoLocalisationManager* texts = zoLocalisationManager::Instance();
        texts->ResetForTests();
        texts->AssignTablesFromResources();
        texts->SetRunLanguage(Locale::EN);
        texts->InitLanguage();
        Step();
    }
    void TearDown() override {
        zoLocalisationManager::Instance()->ResetForTests();
        engine::Screen::SetSafeAreaOverride(std::nullopt);
        MenuSceneTest::TearDown();
    }
    std::string Heading() const { return game->screens.bars.Heading->CurrentText(); }
    std::string Text(const char* id) const { return zoLocalisationManager::Instance()->GetString(id); }
};

TEST_F(HeadingAndRefreshTest, TheHeadingNamesEachScreenAndFollowsTheLanguage) {
    EXPECT_EQ(Heading(), Text("STR_MAIN_MENU"));
    Messenger().OnPlaySelected();
    // Read without a step in between: the heading changes with the request, not at the end of the
    // slide.
    EXPECT_EQ(Heading(), Text("STR_LEVEL_SELECT"));
    StepSeconds(0.6f);
    Messenger().OnWorldSelected("normal_3_1");
    EXPECT_EQ(Heading(), Text("normal_3_1"));
    StepSeconds(0.6f);
    Messenger().OnLevelSelected("normal_3_1", 4);
    EXPECT_EQ(Heading(), Text("normal_3_1") + " - 5") << "a level shows its number counted from 1";

    zoLocalisationManager::Instance()->SetLanguage(Locale::DE);
    const std::string german = Text("normal_3_1") + " - 5";
    // Guards the next check: if the German name equalled the English one, a heading that never
    // changed would pass.
    ASSERT_NE(german, "Classic 1 - 5");
    Step();
    EXPECT_EQ(Heading(), german);
    // The cross-fade ends with the new heading at 0.7 and the old one gone.
    StepSeconds(0.6f);
    const auto& texts = game->screens.bars.Heading->TextComponent;
    // The heading fades between two text components and either may hold the current text, so the
    // larger and the smaller alpha are compared, not fixed slots.
    const float a = texts[0]->color.a, b = texts[1]->color.a;
    EXPECT_FLOAT_EQ(std::max(a, b), 0.7f);
    EXPECT_FLOAT_EQ(std::min(a, b), 0.0f);
}

TEST_F(HeadingAndRefreshTest, RandomPuzzlesAreNumberedFromOne) {
    // A thousand different solves unlock the random puzzle; with fewer the request below would not
    // be a fair test of the heading.
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 1000);
    // The number shown is the count of solved random levels plus one: 0 solved gives 1, and 4
    // solved gives 5.
    for (const auto& [solved, heading] : {std::pair{0, " - 1"}, std::pair{4, " - 5"}}) {
        SCOPED_TRACE(solved);
        zoPrefs::SetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, solved);
        Messenger().OnPlayRandomLevel();
        EXPECT_EQ(Heading(), Text("random") + heading);
        StepSeconds(0.6f);
        Menus().OnBack();
        StepSeconds(0.6f);
        // The next round starts from the main menu, so a failed return stops the test here.
        ASSERT_EQ(Current(), zoMenuType::MAIN_MENU);
    }
}

TEST_F(HeadingAndRefreshTest, ANewSafeAreaRemeasuresTheMenus) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    UI_WorldSelectMenu* worlds = game->screens.worldSelect;
    const float wide = worlds->GetTotalWidth();
    ASSERT_GT(wide, 0);
    // A notch takes a tenth of the width on the left: the slide still crosses the whole screen, and
    // the list's buttons follow the narrower content.
    const float before = worlds->WorldButtons[0]->ObjectLayoutElement->preferredHeight;
    // The popup is opened and closed once so that it has a measured height before the safe area
    // changes.
    Messenger().OnSettingsSelected();
    StepSeconds(0.4f);
    auto* settings = dynamic_cast<UI_PopupAnimator*>(game->screens.container->settings_popup.Get());
    const float height = settings->GetTotalHeight();
    ASSERT_GT(height, 0);
    Messenger().OnBack();
    StepSeconds(0.4f);
    // The area starts at x 128 and is 1152 wide, 1280 in all, so a tenth of the width is lost on
    // the left.
    engine::Screen::SetSafeAreaOverride(engine::Rect{128, 0, 1152, 720});
    Step();
    Step();
    // The slide distance may differ by one percent at most, although the content beside the notch
    // has become narrower.
    EXPECT_NEAR(worlds->GetTotalWidth(), wide, wide * 0.01f);
    EXPECT_LT(worlds->WorldButtons[0]->ObjectLayoutElement->preferredHeight, before);
    EXPECT_FLOAT_EQ(settings->GetTotalHeight(), height) << "a popup keeps the height of its first show";
}

} // namespace

namespace {

TEST_F(HeadingAndRefreshTest, WorldNamesFollowTheLanguageInTheNextFrame) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    // Entry 1 is the first world after the tutorial. The pointer is kept across the language
    // change, so the same button must renew its own text.
    UI_WorldButton* first = game->screens.worldSelect->WorldButtons[1].Get();
    const std::string english = first->WorldNameText->text;
    EXPECT_EQ(english, Text("normal_3_1"));
    zoLocalisationManager::Instance()->SetLanguage(Locale::JA);
    Step();
    EXPECT_EQ(first->WorldNameText->text, Text("normal_3_1"));
    // Together with the line above this shows that the label really changed, and not that both
    // languages share one name.
    EXPECT_NE(first->WorldNameText->text, english);
}

} // namespace
