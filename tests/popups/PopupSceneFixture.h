// The game scene with helpers to reach a popup's buttons by name and to settle its slides.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/zoLocalisationManager.h"
#include "support/GameSceneFixture.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace popupstest {

// Extends the game scene fixture for popup tests: it starts the scene in English with the shipped
// texts, then offers helpers to open a popup, press its buttons by name, send Escape and read
// which popup is on top. The helpers step the scene themselves, so a test can check the result
// right after the call. The base SetUp must run first, and its TearDown last, after the shared
// localisation manager is reset.
class PopupSceneTest : public testsupport::GameSceneTest {
  protected:
    void SetUp() override {
        testsupport::GameSceneTest::SetUp();
        zoLocalisationManager* texts = zoLocalisationManager::Instance();
        texts->AssignTablesFromResources();
        texts->SetRunLanguage(Locale::EN);
        texts->InitLanguage();
        Step();
    }
    void TearDown() override {
        zoLocalisationManager::Instance()->ResetForTests();
        testsupport::GameSceneTest::TearDown();
    }
    // Depth first, each child before its own descendants, and the first match wins, so a name used
    // twice gives the earlier branch. The root's own name is not compared, and a null root gives
    // null.
    static engine::GameObject* FindBelow(engine::GameObject* root, const std::string& name) {
        if (root == nullptr) {
            return nullptr;
        }
        for (engine::GameObject* child : root->children()) {
            if (child->name == name) {
                return child;
            }
            if (engine::GameObject* found = FindBelow(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // Presses the named button of a popup object; false when it has none.
    bool Press(engine::GameObject* popup, const std::string& button) {
        engine::GameObject* object = FindBelow(popup, button);
        auto* control = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        // Covers both a name that is not found and an object of that name without a Button.
        if (control == nullptr) {
            return false;
        }
        // Fires the click event directly, so the press depends on neither the pointer nor where
        // the button is on screen.
        control->onClick.Invoke();
        Step();
        return true;
    }
    void Open(zoPopupType type) {
        game->menus->ShowPopup(type);
        // Half a second is 30 frames at 60 a second, longer than the 18 frames for which a popup
        // slide is expected to move.
        StepSeconds(0.5f);
    }
    zoPopupType Top() const {
        const auto& types = game->menus->ActivePopupTypes;
        // The list grows at its end, so the last entry is the popup on top; NONE stands for an
        // empty list.
        return types.empty() ? zoPopupType::NONE : types.back();
    }
    void PressEscape() {
        // The tap is scripted for the next frame, so it takes effect only with the step that
        // follows.
        script.TapKey(Next(), engine::KeyCode::Escape);
        Step();
    }
};

} // namespace popupstest
