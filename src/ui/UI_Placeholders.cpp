// Placeholder menus and popups.
#include "engine/ui/kit/Kit.h"
#include "ui/UI_PlaceholderMenu.h"
#include "ui/UI_PlaceholderPopup.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

// Builds simple working screens from a frame, a title and, for the popup, a close button. Each
// Create makes the frame first, fills it, and attaches the component that it returns. The menu
// leads back through the BackMenu value stored in it, while the popup leaves the way back to the
// messenger.
UI_PlaceholderMenu* UI_PlaceholderMenu::Create(engine::GameObject* parent, std::string_view name,
                                               const std::string& titleID, zoMenuType backMenu) {
    const UI_MenuFrame frame = MakeMenuFrame(parent, name, false);
    auto card = kit::Panel(frame.body->gameObject(), "Card").Anchors(0.25f, 0.35f, 0.75f, 0.65f);
    card.Rounded(UI_Style::CardRounding).Color(UI_Style::Card);
    kit::Label(card, "Title").Inset(0.08f, 0.2f).Text(titleID).Color(UI_Style::Ink);
    UI_PlaceholderMenu* menu = AttachMenu<UI_PlaceholderMenu>(frame);
    menu->BackMenu = backMenu;
    return menu;
}

UI_PlaceholderPopup* UI_PlaceholderPopup::Create(engine::GameObject* parent, std::string_view name,
                                                 const std::string& titleID) {
    const UI_PopupFrame frame = MakePopupFrame(parent, name, 0.5f, 0.4f);
    auto column = kit::Column(frame.card, "Items").Padding(0.1f).Gap(0.08f);
    kit::Label(column, "Title").Text(titleID).Color(UI_Style::Ink).Wrap(true).Weight(1.4f);
    // The messenger is looked up at the press, not when the popup is built, and a press without
    // one does nothing.
    kit::Button(column, "Close").Text("STR_CLOSE").Weight(1).OnClick([] {
        if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
            messenger->OnBack();
        }
    });
    return AttachPopup<UI_PlaceholderPopup>(frame);
}
