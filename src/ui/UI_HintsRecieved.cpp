// Hints-received popup: layout and the count.
#include "ui/UI_HintsRecieved.h"

#include "engine/ui/kit/Kit.h"
#include "framework/TextPlaceholders.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

// Builds the popup that confirms a received hint and brings its count up to date at every show.
// Create gives the count label no text and only keeps a handle to it; OnShowCalled then reads the
// number from GameDataManager, puts it into the translated sentence and requests the sound with
// its delay.
UI_HintsRecieved* UI_HintsRecieved::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "VideoRewardPopup", 0.46f, 0.56f);
    UI_HintsRecieved* popup = AttachPopup<UI_HintsRecieved>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.045f);
    UI_PopupParts::Title(column, "STR_FREE_HINT").Weight(0.9f);
    UI_PopupParts::Emblem(column, "bulb").Weight(1);
    UI_PopupParts::Message(column, "Message", "STR_HINT_RECEIVED").Weight(1.4f);
    auto count = kit::Label(column, "HintsRemaining").Color(UI_Style::Ink).Fit(10, 34).Weight(0.7f);
    UI_PopupParts::Choice(column, "OK", "STR_OK", true, UI_PopupParts::Back).Weight(0.8f);
    popup->HintsRemainingText = count.text();
    return popup;
}

void UI_HintsRecieved::OnShowCalled() {
    GameDataManager* data = GameDataManager::Instance();
    // Without game data the count falls back to 0, so the sentence can still be filled in.
    const int hints = data != nullptr ? data->GetNumHints() : 0;
    if (engine::Text* text = HintsRemainingText.Get()) {
        // The sentence is already translated and holds the number, so it is set as literal text
        // rather than by identifier. Composing it at each show picks up a changed count or
        // language.
        text->SetLiteral(TextPlaceholders::WithCount(
            zoLocalisationManager::Instance()->GetString("STR_HINTS_REMAINING"), hints));
    }
    zoSoundManager::Instance()->Play(SND_HINT_RECIEVED, SoundDelay);
}
