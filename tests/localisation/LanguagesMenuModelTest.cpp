// The language popup's model: sixteen entries named once, the chosen one, and a button press.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoSoundManager.h"
#include "support/TempFolders.h"
#include "ui/UI_LanguagesMenuModel.h"

using namespace testsupport;

namespace {

// Drives the language popup's model without a scene, against the shipped translation tables. Each
// test starts in English with no recorded sounds, so a change of locale, a new strings revision or
// a recorded click can only come from the presses it makes. The manager and the sound record are
// shared by the process, which is why SetUp resets them and TearDown resets the manager again.
class LanguagesMenuModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texts = zoLocalisationManager::Instance();
        texts->ResetForTests();
        texts->AssignTablesFromResources();
        texts->SetLanguage(Locale::EN);
        zoSoundManager::ClearRecordedRequests();
    }
    void TearDown() override { texts->ResetForTests(); }

    TempDataFolder folder;
    zoLocalisationManager* texts = nullptr;
};

TEST_F(LanguagesMenuModelTest, ListsTheSixteenLanguagesInOrderNamedAtTheFirstShowing) {
    UI_LanguagesMenuModel menu;
    menu.PopulateMenu();
    ASSERT_EQ(menu.Entries().size(), static_cast<size_t>(kNumLocales));
    EXPECT_EQ(menu.Entries()[0].locale, Locale::EN);
    EXPECT_EQ(menu.Entries()[5].name, "Português (Brasil)");
    EXPECT_EQ(menu.Entries()[15].locale, Locale::CS);
    EXPECT_TRUE(menu.IsSelected(0));

    // The choice is changed through the model and the menu filled again: the entries must not
    // double to 32, and the selection must follow the manager's locale.
    menu.OnLanguageButtonPressed(static_cast<int>(Locale::JA));
    menu.PopulateMenu();
    EXPECT_EQ(menu.Entries().size(), static_cast<size_t>(kNumLocales)) << "populated once";
    EXPECT_TRUE(menu.IsSelected(static_cast<int>(Locale::JA)));
    EXPECT_FALSE(menu.IsSelected(0));
}

TEST_F(LanguagesMenuModelTest, PressingTheCurrentLanguageOnlyClicks) {
    UI_LanguagesMenuModel menu;
    menu.PopulateMenu();
    // The revision shows whether the strings were reloaded. Pressing the current language must
    // leave it as it was, return false and still play the click.
    const int revision = texts->GetStringsRevision();
    EXPECT_FALSE(menu.OnLanguageButtonPressed(0));
    EXPECT_EQ(texts->GetStringsRevision(), revision);
    ASSERT_EQ(zoSoundManager::RecordedRequests().size(), 1u);
    EXPECT_EQ(zoSoundManager::RecordedRequests()[0].sound, SND_MENU_CLICK);

    EXPECT_TRUE(menu.OnLanguageButtonPressed(static_cast<int>(Locale::DE)));
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::DE);
    EXPECT_EQ(zoSoundManager::RecordedRequests().size(), 2u);

    // The capture starts only now, so the single error belongs to the press below.
    engine::LogCapture log;
    // The valid indices are 0 to 15, so 16 is the first one out of range. It must be refused with
    // the locale left at German.
    EXPECT_FALSE(menu.OnLanguageButtonPressed(16));
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::DE);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

} // namespace
