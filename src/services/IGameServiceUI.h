// The screens a game service draws itself: its sign-in dialog, its achievements screen and its
// leaderboard screen. Our local service has none of its own, so the menus implement this and the
// scene hands it to the game-service manager.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/GameServiceEntries.h"

// An open sign-in dialog's question. Accept signs in as the named local player (false, and the
// dialog stays open, for a name the service refuses); Cancel gives up. Either ends the request;
// later calls do nothing.
class SignInDialogRequest {
  public:
    struct State {
        std::function<bool(const std::string&)> accept;
        std::function<void()> cancel;
        bool open = true;
    };

    SignInDialogRequest() = default;
    SignInDialogRequest(std::vector<std::string> knownPlayers, std::shared_ptr<State> state)
        : KnownPlayers(std::move(knownPlayers)), _state(std::move(state)) {}

    // Players who signed in on this installation before, by name.
    std::vector<std::string> KnownPlayers;

    bool IsOpen() const { return _state && _state->open; }
    bool Accept(const std::string& playerName) const {
        return IsOpen() && _state->accept && _state->accept(playerName);
    }
    void Cancel() const {
        if (IsOpen() && _state->cancel) {
            _state->cancel();
        }
    }

  private:
    std::shared_ptr<State> _state;
};

class IGameServiceUI {
  public:
    virtual ~IGameServiceUI() = default;
    virtual void ShowSignInDialog(const SignInDialogRequest& request) = 0;
    virtual void ShowAchievements(const std::vector<GameServiceAchievement>& achievements) = 0;
    virtual void ShowLeaderboard(const std::vector<GameServiceLeaderboardEntry>& entries) = 0;
};
