// Other-apps popup: layout and the store page by platform.
#include "ui/UI_OtherApps.h"

#include "ui/zoMenuMessenger.h"

#include "engine/platform/Application.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

// Builds the popup for the other game and opens its page. Create stacks the title, emblem, name,
// message and button in a column whose weights share out the height, and binds the button to the
// popup. A press picks the link for the Platform setting and passes it to the messenger.
UI_OtherApps* UI_OtherApps::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "OtherAppsPopup", 0.5f, 0.6f);
    UI_OtherApps* popup = AttachPopup<UI_OtherApps>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.04f);
    UI_PopupParts::Title(column, "STR_OTHER_APPS").Weight(0.9f);
    UI_PopupParts::Emblem(column, "quill").Weight(1.1f);
    kit::Label(column, "Name").Literal("Quillhaven").Color(UI_Style::Ink).Fit(12, 40).Weight(0.7f);
    UI_PopupParts::Message(column, "Message", "STR_OTHER_APPS_MESSAGE").Weight(1);
    UI_PopupParts::Choice(column, "Get", "STR_GET_GAME", true,
                          kit::Guarded(popup, &UI_OtherApps::OnGetQuillhaven))
        .Weight(0.8f);
    UI_PopupParts::CloseButton(frame.card);
    return popup;
}

// Editions without a case of their own, including the default Steam one, get the web link. The
// link is returned as set, even if it is empty.
std::string UI_OtherApps::GetQuillhavenURL() const {
    switch (Platform) {
    case zoGlobal::Playform_Standalone_MacStore:
        return Links.MacStore;
    case zoGlobal::Platform_iOS:
        return Links.IOS;
    case zoGlobal::Platform_Android_Googleplay:
        return Links.GooglePlay;
    case zoGlobal::Platform_Android_Amazon:
        return Links.Amazon;
    default:
        return Links.Web;
    }
}

void UI_OtherApps::OnGetQuillhaven() {
    // Without a messenger the press does nothing.
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OpenLinkOrShowIt(GetQuillhavenURL());
    }
}
