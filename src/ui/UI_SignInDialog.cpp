// Sign-in dialog: layout, the player buttons and the answer.
#include "ui/UI_SignInDialog.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/TextPlaceholders.h"
#include "framework/zoLocalisationManager.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

// Builds the card from top to bottom and leaves the player column empty, because OnShowCalled
// fills it from the request at each showing; SetRequest therefore has to come before the show. A
// listed player and the new-player button both end in OnPlayerChosen.
UI_SignInDialog* UI_SignInDialog::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "SignInPopup", 0.5f, 0.72f);
    UI_SignInDialog* popup = AttachPopup<UI_SignInDialog>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.08f).Gap(0.035f);
    UI_PopupParts::Title(column, "STR_SIGN_IN").Weight(0.8f);
    UI_PopupParts::Emblem(column, "person").Weight(0.8f);
    UI_PopupParts::Message(column, "Message", "STR_SIGN_IN_CHOOSE").Weight(0.7f);
    popup->_players = kit::Column(column, "Players").Gap(0.06f).Weight(2).object();
    auto answers = kit::Row(column, "Answers").Gap(0.05f).Weight(0.7f);
    UI_PopupParts::Choice(answers, "Cancel", "STR_CANCEL", false, UI_PopupParts::Back);
    UI_PopupParts::Choice(answers, "NewPlayer", "STR_NEW_PLAYER", true,
                          kit::Guarded(popup, &UI_SignInDialog::OnNewPlayer));
    engine::TextSizeGroup::ShareAcrossChildren(answers);
    return popup;
}

std::string UI_SignInDialog::NewPlayerName() const {
    const std::string pattern = zoLocalisationManager::Instance()->GetString("STR_PLAYER_NAME");
    // Starts one past the number of known players and counts on while the name is taken. With
    // "Player 1" and "Player 3" known, n starts at 3, finds that name in use and returns "Player
    // 4".
    for (int n = static_cast<int>(_request.KnownPlayers.size()) + 1;; ++n) {
        std::string name = TextPlaceholders::WithCount(pattern, n);
        const auto& known = _request.KnownPlayers;
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            return name;
        }
    }
}

void UI_SignInDialog::OnShowCalled() {
    engine::GameObject* players = _players.Get();
    if (players == nullptr) {
        return;
    }
    // Clears the buttons of the last showing. Going from the last child down keeps the remaining
    // indexes valid even if a child leaves the list at once.
    for (int i = players->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = players->child(i);
        old->SetActive(false);
        players->scene()->Destroy(old);
    }
    // With six known players only the first four get a button; NewPlayerName still checks against
    // all six.
    const int listed = std::min(static_cast<int>(_request.KnownPlayers.size()), MaxListedPlayers);
    for (int i = 0; i < listed; ++i) {
        const std::string name = _request.KnownPlayers[static_cast<size_t>(i)];
        auto button = UI_PopupParts::Choice(players, "Player", "", false,
                                            kit::Guarded(this, &UI_SignInDialog::OnPlayerChosen, name));
        button.Literal(name).Icon("person");
    }
    // The buttons are made anew at each showing, so this has to follow the loop.
    UI_LanguageFontFollower::ApplyBelow(players);
}

void UI_SignInDialog::OnHideCalled() {
    // Closing without a choice gives up; after an accepted choice the request is already closed.
    _request.Cancel();
}

void UI_SignInDialog::OnPlayerChosen(const std::string& player) {
    // Accept comes before Back because closing leads to OnHideCalled, whose Cancel must find the
    // request already answered.
    if (_request.Accept(player)) {
        UI_PopupParts::Back();
    }
}

void UI_SignInDialog::OnNewPlayer() {
    OnPlayerChosen(NewPlayerName());
}
