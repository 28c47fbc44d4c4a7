// A popup's card is opaque, whatever it is shown over: only the underlay lets the screen beneath
// show through, dimmed.
#include "MenuSceneFixture.h"

#include "app/LanguageStart.h"
#include "engine/ui/Image.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/zoMenuContainer.h"

using namespace uitest;

namespace {

// Opens six popup types, first alone and then over the settings popup, and checks that the alpha
// of each card's own colour is exactly 1. After each popup is shown and stepped, TopCard searches
// the newest popup's object tree for its card. Every round has to end with no popup open, because
// the next one counts on its popup being the last in the active list.
class PopupCardsTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        app::StartLanguage({});
        StepSeconds(0.6f);
    }
    // The card of the popup on top: the first object named "Card" below it.
    const engine::Image* TopCard() const {
        // Needs at least one open popup, since back() on an empty list is undefined.
        const zoPopupItem* top = Menus().ActivePopups.back();
        const auto* popup = dynamic_cast<const UI_PopupAnimator*>(top);
        if (popup == nullptr) {
            return nullptr;
        }
        // Depth-first with an explicit stack: children are pushed in order and popped from the
        // end, so a later sibling's subtree is searched before an earlier one's.
        std::vector<const engine::GameObject*> open{popup->gameObject()};
        while (!open.empty()) {
            const engine::GameObject* object = open.back();
            open.pop_back();
            if (object->name == "Card") {
                return object->GetComponent<engine::Image>();
            }
            for (const engine::GameObject* child : object->children()) {
                open.push_back(child);
            }
        }
        return nullptr;
    }
};

TEST_F(PopupCardsTest, EveryCardIsOpaqueAloneAndOverAnotherPopup) {
    const zoPopupType types[] = {zoPopupType::SETTINGS_POPUP,          zoPopupType::LANGUAGES_POPUP,
                                 zoPopupType::OTHER_APPS_POPUP,        zoPopupType::MESSAGE_POPUP,
                                 zoPopupType::GRAPHICS_SETTINGS_POPUP, zoPopupType::EXIT_TO_DESKTOP_POPUP};
    for (const bool overSettings : {false, true}) {
        for (const zoPopupType type : types) {
            SCOPED_TRACE(std::string(zoPopupTypeName(type)) + (overSettings ? " over the settings" : ""));
            if (overSettings) {
                Menus().ShowPopup(zoPopupType::SETTINGS_POPUP);
                StepSeconds(0.4f);
            }
            Menus().ShowPopup(type);
            StepSeconds(0.4f);
            // Null also stands for a popup of another class or a card without an Image.
            const engine::Image* card = TopCard();
            ASSERT_NE(card, nullptr);
            EXPECT_FLOAT_EQ(card->color.a, 1.0f) << "the screen beneath shows through the card";
            // Over the settings two popups are open, so one dismissal would not be enough.
            while (Menus().HasActivePopups()) {
                Menus().DismissPopup();
            }
            StepSeconds(0.4f);
        }
    }
}

} // namespace
