// The local game service's sign-in dialog: the players who signed in here before, a new player, and
// cancel. Closing it any other way (the back action) cancels the request too.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "services/IGameServiceUI.h"
#include "ui/UI_PopupAnimator.h"

class UI_SignInDialog : public UI_PopupAnimator {
  public:
    static constexpr int MaxListedPlayers = 4;

    // The question to answer at the next showing.
    void SetRequest(SignInDialogRequest request) { _request = std::move(request); }
    const SignInDialogRequest& Request() const { return _request; }

    // Signs in as that player and closes; stays open when the service refuses the name.
    void OnPlayerChosen(const std::string& player);
    void OnNewPlayer();
    // The name offered for a new player: "Player N" in the current language, N one more than the
    // players known.
    std::string NewPlayerName() const;

    static UI_SignInDialog* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override;

  private:
    engine::Handle<engine::GameObject> _players;
    SignInDialogRequest _request;
};
