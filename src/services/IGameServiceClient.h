// A game-service back end as the platform services call it: sign-in, reports, the screens' lists and
// the saved games. Our local back end is one; a real service's client is another. Every answer comes
// through a callback, which may run at once or on a later frame (Update), or report a failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/GameServiceEntries.h"
#include "services/IGameServiceUI.h"
#include "services/SavedGames.h"

class IGameServiceClient {
  public:
    virtual ~IGameServiceClient() = default;

    // Runs once a frame: a client that answers later delivers its answers here.
    virtual void Update() {}

    // The dialog and screens when the service draws none of its own (not owned).
    virtual void SetUI(IGameServiceUI* ui) = 0;

    using SignInCallback = std::function<void(bool success)>;
    // Silent: without any screen, as the player remembered from last time. Interactive: through the
    // service's sign-in dialog.
    virtual void Authenticate(bool silent, SignInCallback callback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerName() const = 0;

    // Reports; false when refused.
    virtual bool IncrementAchievement(const std::string& id, int steps) = 0;
    virtual bool UnlockAchievement(const std::string& id) = 0;
    virtual bool ReportProgress(const std::string& id, double percent) = 0;
    virtual bool ReportScore(const std::string& leaderboardId, int score) = 0;
    virtual void SetDefaultLeaderboard(const std::string& leaderboardId) = 0;

    // What the screens show.
    virtual std::vector<GameServiceAchievement> Achievements() const = 0;
    virtual std::vector<GameServiceLeaderboardEntry> Leaderboard(const std::string& leaderboardId) const = 0;
    virtual std::string DefaultLeaderboardId() const = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId = {}) = 0;

    // Saved games of the signed-in player. Writing a version that changed elsewhere since it was
    // opened or read asks the conflict callback given at opening.
    virtual void OpenSavedGame(const std::string& name, SavedGameConflictCallback onConflict,
                               SavedGameOpenedCallback onOpened) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback onRead) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes,
                                 SavedGameWrittenCallback onWritten) = 0;
    // An unreadable saved game is kept aside, never overwritten.
    virtual void SetSavedGameAside(const std::string& name, std::string_view why) = 0;
};
