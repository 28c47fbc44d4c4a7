// Message, exit, hints, rating and other-game popups.
#include "ui/UI_SmallPopups.h"

#include "board/BoardGlobals.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// Builds five small popups and runs their actions. Each Create makes a frame, fills a column on
// its card, attaches the component and hands the buttons their callbacks. Texts that depend on the
// game's state are written at each showing, not at creation. Closing goes through this function to
// the menu messenger, except when the rating popup finds no link and has the controller dismiss it
// from Update.
void Back() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnBack();
    }
}

// A card of a message and a row of buttons under it.
engine::Text* Message(engine::GameObject* column, std::string_view textID) {
    // Wraps and fits its size between 12 and 40, so long translations have room. The text is
    // returned for callers that change it later.
    auto label = kit::Label(column, "Message").Text(textID).Color(UI_Style::Ink).Wrap(true).Fit(12, 40);
    label.Weight(1.6f);
    return label.text();
}

} // namespace

UI_MessageBox* UI_MessageBox::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "MessagePopup", 0.5f, 0.42f);
    auto column = kit::Column(frame.card, "Items").Padding(0.1f).Gap(0.08f);
    engine::Text* text = Message(column, "");
    kit::Button(column, "OK").Text("STR_OK").Weight(1).OnClick(Back);
    UI_MessageBox* popup = AttachPopup<UI_MessageBox>(frame);
    // Kept for OnShowCalled, which writes the message; at creation there is none to show yet.
    popup->MessageText = text;
    return popup;
}

void UI_MessageBox::OnShowCalled() {
    const zoGameStateManager* state = zoGameStateManager::Instance();
    // StringIDForMessageBox must be set before the popup is shown, as it is read once per showing.
    // If the text or the state manager is missing, the old text stays.
    if (engine::Text* text = MessageText.Get(); text != nullptr && state != nullptr) {
        text->SetTextId(state->StringIDForMessageBox);
    }
}

void UI_ExitToDesktop::OnYes() {
    engine::Application::Quit();
}

UI_ExitToDesktop* UI_ExitToDesktop::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "ExitPopup", 0.5f, 0.42f);
    auto column = kit::Column(frame.card, "Items").Padding(0.1f).Gap(0.08f);
    Message(column, "STR_EXIT_TO_DESKTOP");
    auto row = kit::Row(column, "Answers").Gap(0.06f).Weight(1);
    UI_ExitToDesktop* popup = AttachPopup<UI_ExitToDesktop>(frame);
    // Held by the Yes callback in place of a plain pointer, so the tap does nothing if the popup
    // no longer exists. No needs no popup and calls Back directly.
    engine::Handle<UI_ExitToDesktop> self(popup);
    kit::Button(row, "No").Text("STR_NO").Color(UI_Style::CardSoftInk).TextColor(UI_Style::Ink).OnClick(Back);
    kit::Button(row, "Yes").Text("STR_YES").OnClick([self] {
        if (UI_ExitToDesktop* p = self.Get()) {
            p->OnYes();
        }
    });
    return popup;
}

UI_HintsRecieved* UI_HintsRecieved::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "VideoRewardPopup", 0.5f, 0.5f);
    auto column = kit::Column(frame.card, "Items").Padding(0.1f).Gap(0.06f);
    kit::Label(column, "Title").Text("STR_FREE_HINT").Color(UI_Style::Ink).Weight(1.2f);
    Message(column, "STR_HINT_RECEIVED");
    auto remaining = kit::Label(column, "Remaining").Literal("").Color(UI_Style::InkSoft).Weight(0.9f);
    kit::Button(column, "OK").Text("STR_OK").Weight(1).OnClick(Back);
    UI_HintsRecieved* popup = AttachPopup<UI_HintsRecieved>(frame);
    // The count changes between showings, so the label is kept and filled in by OnShowCalled.
    popup->HintsRemainingText = remaining.text();
    return popup;
}

void UI_HintsRecieved::OnShowCalled() {
    GameDataManager* data = GameDataManager::Instance();
    if (engine::Text* text = HintsRemainingText.Get(); text != nullptr && data != nullptr) {
        // The count replaces the [%X] mark in the translated text: with 3 hints left, "3" goes in.
        // Hints just earned must be added before the showing to be counted.
        text->SetTextId("STR_HINTS_REMAINING", {{"[%X]", std::to_string(data->GetNumHints())}});
    }
    // Stands outside the check above, so the sound plays even when the count cannot be written.
    zoSoundManager::Instance()->Play(SND_HINT_RECIEVED, SoundDelay);
}

UI_RateAppPopup* UI_RateAppPopup::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "RateAppPopup", 0.56f, 0.56f);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.05f);
    kit::Label(column, "Title").Text("STR_RATE_TITLE").Color(UI_Style::Ink).Weight(1.1f);
    Message(column, "STR_RATE_MESSAGE");
    UI_RateAppPopup* popup = AttachPopup<UI_RateAppPopup>(frame);
    // Shared by the three choices below. Each goes through a method of the popup that ends in
    // OnBack, so the preferences are saved whichever is tapped.
    engine::Handle<UI_RateAppPopup> self(popup);
    kit::Button(column, "Rate").Text("STR_RATE_NOW").Weight(0.9f).OnClick([self] {
        if (UI_RateAppPopup* p = self.Get()) {
            p->RateApp();
        }
    });
    auto row = kit::Row(column, "Other").Gap(0.05f).Weight(0.9f);
    kit::Button(row, "Later")
        .Text("STR_RATE_LATER")
        .Color(UI_Style::CardSoftInk)
        .TextColor(UI_Style::Ink)
        .OnClick([self] {
            if (UI_RateAppPopup* p = self.Get()) {
                p->RemindMeToRateApp();
            }
        });
    kit::Button(row, "Never")
        .Text("STR_RATE_NEVER")
        .Color(UI_Style::CardSoftInk)
        .TextColor(UI_Style::Ink)
        .OnClick([self] {
            if (UI_RateAppPopup* p = self.Get()) {
                p->NeverRateApp();
            }
        });
    return popup;
}

// Picks the link anew at each showing, from the application's identifier. The identifier doubles
// as the store's product id, so it is appended whole to the address.
void UI_RateAppPopup::OnShowCalled() {
    const std::string& id = engine::Application::identifier();
    // Looks for the word anywhere in the identifier. The order matters: an identifier with both
    // words counts as Google Play.
    if (id.find("googleplay") != std::string::npos) {
        _link = "https://play.google.com/store/apps/details?id=" + id;
    } else if (id.find("amazon") != std::string::npos) {
        _link = "https://www.amazon.com/gp/mas/dl/android?p=" + id;
    } else {
        // Neither store was recognised, so the configured page is used; if that is empty too, the
        // popup closes itself.
        _link = _rateURL;
    }
    if (_link.empty()) {
        engine::Log::Error("Invalid platform - dialog should not have veen called");
        // The controller puts this popup on its stack after Show returns: close it in the next frame.
        _dismissPending = true;
    }
}

void UI_RateAppPopup::Update() {
    // This override replaces the base class's Update, so the base has to be called, and before the
    // early return below.
    UI_PopupAnimator::Update();
    if (!_dismissPending) {
        return;
    }
    // Cleared before the checks, so one failed opening leads to one attempt at closing, not one
    // per frame.
    _dismissPending = false;
    zoMenuMessenger* messenger = zoMenuMessenger::Instance();
    zoMenuController* controller = messenger != nullptr ? messenger->Controller.Get() : nullptr;
    // DismissPopup names no popup, so this first makes sure that the rating popup is the last on
    // the stack; otherwise another could be closed in its place. The empty test must come first,
    // because back() on an empty list is undefined.
    if (controller != nullptr && !controller->ActivePopupTypes.empty() &&
        controller->ActivePopupTypes.back() == zoPopupType::RATE_APP_POPUP) {
        controller->DismissPopup();
    }
}

void UI_RateAppPopup::RateApp() {
    // With no link nothing is opened, but the popup still closes.
    if (!_link.empty()) {
        engine::Application::OpenURL(_link);
    }
    OnBack();
}

void UI_RateAppPopup::RemindMeToRateApp() {
    OnBack();
}

void UI_RateAppPopup::NeverRateApp() {
    OnBack();
}

void UI_RateAppPopup::OnBack() {
    // Saved before the back action, so the write does not depend on what closing the popup sets
    // off.
    zoPrefs::Save();
    Back();
}

// Chooses by the platform reported at the moment of the call. Platforms without a case of their
// own get the web site, so a new store needs a case here and a field for its address.
std::string UI_OtherApps::GetQuillhavenURL() const {
    switch (zoGlobal::GetSupportedPlatform()) {
    case zoGlobal::Playform_Standalone_MacStore:
        return MacStoreURL;
    case zoGlobal::Platform_iOS:
        return IOSStoreURL;
    case zoGlobal::Platform_Android_Googleplay:
        return GooglePlayURL;
    case zoGlobal::Platform_Android_Amazon:
        return AmazonURL;
    default:
        return WebSiteURL;
    }
}

void UI_OtherApps::OnGetQuillhaven() {
    // Opens the page and leaves the popup up; the player closes it with the other button.
    engine::Application::OpenURL(GetQuillhavenURL());
}

UI_OtherApps* UI_OtherApps::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "OtherAppsPopup", 0.5f, 0.46f);
    auto column = kit::Column(frame.card, "Items").Padding(0.1f).Gap(0.06f);
    kit::Label(column, "Title").Text("STR_OTHER_APPS").Color(UI_Style::Ink).Weight(1.1f);
    Message(column, "STR_OTHER_APPS_MESSAGE");
    UI_OtherApps* popup = AttachPopup<UI_OtherApps>(frame);
    // The Get callback goes through the popup because the addresses are its fields, which may be
    // changed after creation.
    engine::Handle<UI_OtherApps> self(popup);
    auto row = kit::Row(column, "Buttons").Gap(0.06f).Weight(1);
    kit::Button(row, "Close")
        .Text("STR_CLOSE")
        .Color(UI_Style::CardSoftInk)
        .TextColor(UI_Style::Ink)
        .OnClick(Back);
    kit::Button(row, "Get").Text("STR_GET_GAME").OnClick([self] {
        if (UI_OtherApps* p = self.Get()) {
            p->OnGetQuillhaven();
        }
    });
    return popup;
}
