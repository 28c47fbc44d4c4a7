// Message popup: layout and text.
#include "ui/UI_MessageBox.h"

#include "engine/ui/kit/Kit.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

// Builds the message popup once and fills its two texts at each show. OnShowCalled takes the
// message's identifier from the state manager and the detail from what SetDetailForNextShow
// stored, so both have to be set before the popup is shown.
UI_MessageBox* UI_MessageBox::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "MessagePopup", 0.5f, 0.5f);
    UI_MessageBox* popup = AttachPopup<UI_MessageBox>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.05f);
    UI_PopupParts::Emblem(column, "notice").Weight(0.8f);
    auto message = kit::Label(column, "Message").Color(UI_Style::Ink).Wrap(true).Fit(10, 34).Weight(1.6f);
    auto detail = kit::Label(column, "Detail").Color(UI_Style::InkSoft).Wrap(true).Fit(8, 22).Weight(0.5f);
    UI_PopupParts::Choice(column, "OK", "STR_OK", true, UI_PopupParts::Back).Weight(0.8f);
    popup->MessageText = message.text();
    popup->DetailText = detail.text();
    return popup;
}

void UI_MessageBox::OnShowCalled() {
    const zoGameStateManager* state = zoGameStateManager::Instance();
    if (engine::Text* text = MessageText.Get()) {
        // By identifier, so it follows a change of language while it shows.
        text->SetTextId(state != nullptr ? state->StringIDForMessageBox : "");
    }
    if (engine::Text* detail = DetailText.Get()) {
        detail->SetLiteral(std::move(_nextDetail));
        // Without a detail the whole line is switched off, not just left blank.
        detail->gameObject()->SetActive(!detail->text.empty());
    }
    // A moved-from string has no guaranteed content, and without a detail text nothing was moved;
    // clearing keeps an old detail out of the next show.
    _nextDetail.clear();
}
