// Rating popup: layout, the link and the three choices.
#include "ui/UI_RateAppPopup.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

// Builds the card from top to bottom: title, star emblem, message, the main choice, then the two
// quieter choices side by side. The component is attached before the buttons are made because each
// handler is bound to that popup instance.
UI_RateAppPopup* UI_RateAppPopup::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "RateAppPopup", 0.5f, 0.66f);
    UI_RateAppPopup* popup = AttachPopup<UI_RateAppPopup>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.035f);
    UI_PopupParts::Title(column, "STR_RATE_TITLE").Weight(0.9f);
    UI_PopupParts::Emblem(column, "star").Weight(0.9f);
    UI_PopupParts::Message(column, "Message", "STR_RATE_MESSAGE").Weight(1.2f);
    UI_PopupParts::Choice(column, "Rate", "STR_RATE_NOW", true,
                          kit::Guarded(popup, &UI_RateAppPopup::RateApp))
        .Weight(0.75f);
    auto others = kit::Row(column, "Others").Gap(0.05f).Weight(0.75f);
    UI_PopupParts::Choice(others, "Later", "STR_RATE_LATER", false,
                          kit::Guarded(popup, &UI_RateAppPopup::RemindMeToRateApp));
    UI_PopupParts::Choice(others, "Never", "STR_RATE_NEVER", false,
                          kit::Guarded(popup, &UI_RateAppPopup::NeverRateApp));
    return popup;
}

// The marker may stand anywhere in the identifier and is matched in lower case only. The whole
// identifier, marker included, goes into the link: "com.example.googleplay" gives a Google Play
// link ending in "id=com.example.googleplay". An identifier with neither marker gets the
// configured link, which may be empty.
std::string UI_RateAppPopup::RateLinkFor(const std::string& applicationIdentifier,
                                         const std::string& configured) {
    if (applicationIdentifier.find("googleplay") != std::string::npos) {
        return "https://play.google.com/store/apps/details?id=" + applicationIdentifier;
    }
    if (applicationIdentifier.find("amazon") != std::string::npos) {
        return "https://www.amazon.com/gp/mas/dl/android?p=" + applicationIdentifier;
    }
    return configured;
}

void UI_RateAppPopup::OnShowCalled() {
    _rateLink = RateLinkFor(engine::Application::identifier(), _rateURL);
    // An empty link leaves nothing for the rate button to open, so the opening is marked for
    // dismissal and Update carries it out.
    _dismissWhenOnTop = _rateLink.empty();
    if (_dismissWhenOnTop) {
        engine::Log::Error("Invalid platform - dialog should not have veen called");
    }
}

void UI_RateAppPopup::Update() {
    UI_PopupAnimator::Update();
    if (!_dismissWhenOnTop) {
        return;
    }
    // The controller puts the popup on its stack after showing it: dismiss it from there, and only
    // it, as soon as it is the top one (a popup opened over it in the same frame closes first).
    zoMenuMessenger* messenger = zoMenuMessenger::Instance();
    // Without a messenger or controller the flag stays set, so the check runs again on the next
    // update.
    zoMenuController* controller = messenger != nullptr ? messenger->Controller.Get() : nullptr;
    if (controller != nullptr && !controller->ActivePopupTypes.empty() &&
        controller->ActivePopupTypes.back() == zoPopupType::RATE_APP_POPUP) {
        // Cleared before the call, so one opening asks for a single dismissal; the next
        // OnShowCalled decides afresh.
        _dismissWhenOnTop = false;
        controller->DismissPopup();
    }
}

void UI_RateAppPopup::RateApp() {
    engine::Application::OpenURL(_rateLink);
    OnBack();
}

void UI_RateAppPopup::RemindMeToRateApp() {
    OnBack();
}

void UI_RateAppPopup::NeverRateApp() {
    OnBack();
}

// The shared end of all three choices: preferences are saved first, then the popup goes back.
void UI_RateAppPopup::OnBack() {
    zoPrefs::Save();
    UI_PopupParts::Back();
}
