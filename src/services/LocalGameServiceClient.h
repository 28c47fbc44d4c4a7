// Our own game-service back end, one per service (the Google Play service, Game Center on iOS, Game
// Center on the Mac): local players who sign in silently (the player remembered from last time) or
// through the sign-in dialog, achievements by steps or by per cent, the leaderboard's best scores and
// the saved games. Each player's record is a JSON file in the data folder; saved games are files in
// the cloud folder (meant to be a folder synced between machines). Every file is written atomically,
// and every operation completes at once on the caller's thread, apart from the sign-in dialog.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/IGameServiceClient.h"
#include "services/IGameServiceUI.h"
#include "services/SavedGames.h"

class LocalGameServiceClient : public IGameServiceClient {
  public:
    struct AchievementDefinition {
        std::string Id;
        zoAchievements::AppAchievementIDs Achievement = zoAchievements::INVALID_ACHIEVMENT;
        // Above 0: an achievement unlocked by steps; 0: one unlocked at once or by per cent.
        int TotalSteps = 0;
    };
    struct Definition {
        // Folder name of the service's files: letters, digits and '_' only.
        std::string ServiceName;
        std::string LeaderboardId;
        std::vector<AchievementDefinition> Achievements;
    };

    static constexpr const char* FolderName = "game_services";
    static constexpr size_t MaxPlayerNameLength = 32;

    LocalGameServiceClient(Definition definition, std::filesystem::path dataFolder,
                           std::filesystem::path cloudFolder);
    ~LocalGameServiceClient() override;
    LocalGameServiceClient(const LocalGameServiceClient&) = delete;
    LocalGameServiceClient& operator=(const LocalGameServiceClient&) = delete;

    // A name as players write it, which is also a file name: letters of any script, digits, '_',
    // '-' and spaces between them, at most 32 bytes; no dot, slash, control or malformed byte.
    static bool IsValidPlayerName(std::string_view name);

    const Definition& GetDefinition() const { return _definition; }
    const std::filesystem::path& CloudFolder() const { return _cloudFolder; }

    // The dialog and screens; without them an interactive sign-in is cancelled and the screens are
    // only logged. Not owned.
    void SetUI(IGameServiceUI* ui) override { _ui = ui; }

    // --- Sign-in ---
    // Silent: as the remembered player, without any screen; fails when none is remembered.
    // Interactive: opens the sign-in dialog; completes when the player answers it.
    void Authenticate(bool silent, SignInCallback callback) override;
    // Forgets the remembered player too, so the next silent sign-in fails.
    void SignOut() override;
    bool IsAuthenticated() const override { return !_player.empty(); }
    std::string PlayerName() const override { return _player; }
    // Makes `name` the remembered player, as if they had signed in here before. False for a bad name.
    bool RememberPlayer(const std::string& name);
    // Players with a record on this installation, by name.
    std::vector<std::string> KnownPlayers() const;

    // --- Achievements and leaderboard (signed in only; false when refused) ---
    bool IncrementAchievement(const std::string& id, int steps) override;
    bool UnlockAchievement(const std::string& id) override;
    // Game Center style: per cent complete, 100 unlocks; a lower report never lowers the progress.
    bool ReportProgress(const std::string& id, double percent) override;
    // Keeps the player's best score.
    bool ReportScore(const std::string& leaderboardId, int score) override;
    void SetDefaultLeaderboard(const std::string& leaderboardId) override {
        _defaultLeaderboard = leaderboardId;
    }
    std::string DefaultLeaderboardId() const override { return _defaultLeaderboard; }

    // The signed-in player's achievements in definition order (all at 0 when signed out).
    std::vector<GameServiceAchievement> Achievements() const override;
    // Every local player's best score on the leaderboard, best first (ties by name).
    std::vector<GameServiceLeaderboardEntry> Leaderboard(const std::string& leaderboardId) const override;
    // The screens (signed in only).
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId = {}) override;

    // --- Saved games of the signed-in player ---
    void OpenSavedGame(const std::string& name, SavedGameConflictCallback onConflict,
                       SavedGameOpenedCallback onOpened) override;
    void ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback onRead) override;
    // Writes the bytes, unless the stored version changed since this installation last read or wrote
    // it: then the conflict callback chooses between the stored version and these bytes.
    void CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes,
                         SavedGameWrittenCallback onWritten) override;
    // Moves an unreadable saved game aside (kept for study, never overwritten).
    void SetSavedGameAside(const std::string& name, std::string_view why) override;
    std::filesystem::path SavedGamePath(const std::string& name) const;

    std::filesystem::path ServiceFolder() const;
    std::filesystem::path PlayerFilePath(const std::string& player) const;

  private:
    struct PlayerRecord;
    struct PendingSignIn;

    const AchievementDefinition* FindDefinition(const std::string& id) const;
    PlayerRecord LoadPlayer(const std::string& player) const;
    bool SavePlayer(const std::string& player, const PlayerRecord& record) const;
    std::optional<std::string> RememberedPlayer() const;
    void WriteSession(const std::string& player) const;
    void CompleteSignIn(const std::string& player);
    bool CanReport(std::string_view what) const;

    Definition _definition;
    std::filesystem::path _dataFolder;
    std::filesystem::path _cloudFolder;
    IGameServiceUI* _ui = nullptr;
    std::string _player;
    std::string _defaultLeaderboard;
    std::shared_ptr<SignInDialogRequest::State> _pendingDialog;
    SignInCallback _pendingCallback;
    // The conflict handler of each open saved game, by name.
    std::vector<std::pair<std::string, SavedGameConflictCallback>> _openGames;
};
