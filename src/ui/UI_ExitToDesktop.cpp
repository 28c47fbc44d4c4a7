// Exit popup: layout and the quit.
#include "ui/UI_ExitToDesktop.h"

#include "engine/platform/Application.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"

namespace kit = engine::kit;

// Builds the quit question as a card with an emblem, the message and a row of two answers. No uses
// the shared Back action, while Yes runs OnYes, which writes the preferences and then asks the
// application to quit.
UI_ExitToDesktop* UI_ExitToDesktop::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "ExitPopup", 0.46f, 0.46f);
    UI_ExitToDesktop* popup = AttachPopup<UI_ExitToDesktop>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.06f);
    UI_PopupParts::Emblem(column, "door").Weight(0.9f);
    UI_PopupParts::Message(column, "Question", "STR_EXIT_TO_DESKTOP").Weight(1.3f);
    auto answers = kit::Row(column, "Answers").Gap(0.06f).Weight(0.8f);
    UI_PopupParts::Choice(answers, "No", "STR_NO", false, UI_PopupParts::Back);
    UI_PopupParts::Choice(answers, "Yes", "STR_YES", true, kit::Guarded(popup, &UI_ExitToDesktop::OnYes));
    return popup;
}

// Runs from the Yes button. The save stands before Quit so that the preferences are written while
// the game is still running normally.
void UI_ExitToDesktop::OnYes() {
    // The frame loop's last pause saves the puzzle; the preferences go now.
    zoPrefs::Save();
    engine::Application::Quit();
}
