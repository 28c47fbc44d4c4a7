// Localised texts and drop-down options on a scene: filled at start, refilled on the frame after a
// change of language, with the language's font.
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/zoLocalisationManager.h"
#include "support/TempFolders.h"
#include "ui/UI_LanguageFont.h"
#include "ui/UI_TextLocaliser.h"
#include "ui/UI_TextLocaliser_Dropdown.h"

using namespace testsupport;

namespace {

// Runs the localiser components on a small real scene, with two short tables in place of the
// shipped ones. A test creates texts or a drop-down, registers identifiers for them and steps the
// scene: the first step fills them, and after SetLanguage the old texts stay until the next step.
// The fixture sets both tables before it chooses English, so each language change finds its column
// already there. The manager is shared by the process and is reset before and after each test.
const char* kGeneric = "UNIQUE_ENUM|en|de|ja\n"
                       "STR_OK|OK|OK|OK\n"
                       "STR_QUALITY_LOW|Low|Niedrig|低\n"
                       "STR_QUALITY_HIGH|High|Hoch|高\n";
const char* kSpecific = "UNIQUE_ENUM|en|de|ja\n"
                        "STR_PLAY|Play|Spielen|プレイ\n"
                        "STR_MENU|Menu|Menü|メニュー\n";

class TextLocaliserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texts = zoLocalisationManager::Instance();
        texts->ResetForTests();
        texts->Generic_TranslationXML = kGeneric;
        texts->Specific_TranslationXML = kSpecific;
        texts->SetLanguage(Locale::EN);
    }
    void TearDown() override { texts->ResetForTests(); }

    engine::Text* AddText(const char* name) { return scene.CreateObject(name)->AddComponent<engine::Text>(); }

    // Declared first, so it is built before the other members and destroyed after them, and what
    // they log on the way is captured too.
    engine::LogCapture quiet; // the fixture's tables hold three languages only
    TempDataFolder folder;
    zoLocalisationManager* texts = nullptr;
    // Declared last, so the scene and its components are destroyed before the data folder and the
    // log capture.
    engine::Scene scene;
};

TEST_F(TextLocaliserTest, TextsFollowTheLanguageOnTheNextFrame) {
    engine::Text* play = AddText("play");
    engine::Text* menu = AddText("menu");
    engine::Text* gone = AddText("gone");
    auto* localiser = scene.CreateObject("screen")->AddComponent<UI_TextLocaliser>();
    localiser->Add("  STR_PLAY ", play);
    // An empty entry between two real ones: it must be skipped without stopping the entries after
    // it.
    localiser->_translationPairs.push_back(std::nullopt);
    localiser->Add("STR_MENU", menu);
    localiser->Add("STR_OK", gone);
    // A null text, and below a text whose object is destroyed before the first step, must not
    // disturb the others. The pointer to the destroyed text is not read again.
    localiser->Add("STR_MENU", nullptr);
    scene.Destroy(gone->gameObject());
    scene.Step(0.016f);
    EXPECT_EQ(play->text, "Play") << "identifiers are trimmed";
    EXPECT_EQ(menu->text, "Menu");

    texts->SetLanguage(Locale::DE);
    EXPECT_EQ(play->text, "Play") << "nothing changes until the next frame";
    scene.Step(0.016f);
    EXPECT_EQ(play->text, "Spielen");
    EXPECT_EQ(menu->text, "Menü");

    texts->SetLanguage(Locale::JA);
    scene.Step(0.016f);
    EXPECT_EQ(menu->text, "メニュー");
    // The font has to change in the same refill as the text, or the Japanese line would be drawn
    // with the English font.
    EXPECT_EQ(menu->font, UI_LanguageFont::ForLocale(Locale::JA));
    EXPECT_NE(menu->font, UI_LanguageFont::ForLocale(Locale::EN)) << "Japanese has a font of its own";
}

TEST_F(TextLocaliserTest, DropDownOptionsAreFilledInOrderAndLiteralsKept) {
    auto* dropdown = scene.CreateObject("quality")->AddComponent<engine::Dropdown>();
    dropdown->options = {"a", "b", "c"};
    dropdown->captionText = AddText("caption");
    // Selects the third option before the texts exist, so the caption must later show whatever the
    // refill puts at index 2, "High" and then "Hoch".
    dropdown->SetValue(2, false);
    auto* localiser = dropdown->gameObject()->AddComponent<UI_TextLocaliser_Dropdown>();
    localiser->DropdownComponent = dropdown;
    // Five entries for three options: LOW goes to index 0, the empty entry takes none, "4x" goes
    // to 1 and HIGH to 2, which leaves none for STR_MENU. The flag false marks "4x" as a literal,
    // so it stays the same in German.
    localiser->TranslationPairs = {
        TranslationForDowpdown{"STR_QUALITY_LOW", true}, std::nullopt, TranslationForDowpdown{"4x", false},
        TranslationForDowpdown{" STR_QUALITY_HIGH", true}, TranslationForDowpdown{"STR_MENU", true}};
    scene.Step(0.016f);
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"Low", "4x", "High"}))
        << "a missing entry uses no option; the entry beyond the last option is ignored";
    EXPECT_EQ(dropdown->captionText->text, "High");

    texts->SetLanguage(Locale::DE);
    scene.Step(0.016f);
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"Niedrig", "4x", "Hoch"}));
    EXPECT_EQ(dropdown->captionText->text, "Hoch") << "the shown value is redrawn after the refill";
}

TEST_F(TextLocaliserTest, CopiesOfATemplateFillTheirOwnTexts) {
    // Placed under the template root, so the step below must leave this object alone and fill only
    // its copy.
    engine::GameObject* templ = scene.CreateObject("button", scene.TemplateRoot());
    engine::Text* label = scene.CreateObject("label", templ)->AddComponent<engine::Text>();
    templ->AddComponent<UI_TextLocaliser>()->Add("STR_PLAY", label);
    // The localiser was given the template's own label. The copy's localiser has to point at the
    // copy's label instead, otherwise the text would land in the template.
    engine::GameObject* copy = scene.Instantiate(*templ, nullptr);
    scene.Step(0.016f);
    // The label is the button's only child, so the copied one is found at index 0.
    const auto* copiedLabel = copy->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->text, "Play");
    EXPECT_EQ(label->text, "") << "the template's own text is left alone";
}

} // namespace
