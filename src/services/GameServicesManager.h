// Connects the game to the platform's game service: sign-in, the points leaderboard, the world,
// puzzle-count and daily achievements, and the cloud save. Progress made while signed out is
// counted in the preferences and reported at the next sign-in.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SupportedPlatforms.h"
#include "framework/zoSingleton.h"
#include "game/ServiceInterfaces.h"
#include "services/GameServiceButtons.h"
#include "services/GameServiceEntries.h"
#include "services/GameServiceOptions.h"
#include "services/IGameServiceUI.h"
#include "services/IPlatformGameService.h"

class LocalGameServiceClient;

class GameServicesManager : public zoSingleton<GameServicesManager>, public IAchievementListener {
  public:
    static constexpr const char* CloudFolderSettingKey = "CLOUD_SAVE_FOLDER";
    // The setting's folder, else "cloud" in the data folder.
    static std::filesystem::path CloudFolderFromSettings();

    // Chooses the service for the platform (the desktop build is the Steam edition).
    explicit GameServicesManager(zoGlobal::SupportedPlatforms platform = zoGlobal::Platform_Standalone_Steam,
                                 const GameServiceOptions& options = {});
    // A given service, flagged as the Google Play or the iOS Game Center one (tests, other editions).
    GameServicesManager(std::unique_ptr<IPlatformGameService> service, bool isGPGS, bool isIOSGC);
    ~GameServicesManager() override;

    // The bottom button bar's OnGameServiceStatusChange, wired by the scene.
    std::function<void()> ButtonBar;
    // The messenger's RefreshAllMenus, wired by the scene: called after the cloud's totals were
    // taken over.
    std::function<void()> RefreshAllMenus;

    void Start() override;
    void Update() override;

    bool IsGPGSEnabled() const { return _isGPGS; }
    bool IsIOSGCEnabled() const { return _isIOSGC; }
    // The edition has a game service a player signs in to (Game Center on the mac, too).
    bool HasGameService() const { return _isGPGS || _isIOSGC || _hasService; }
    bool IsLoggedIn() const override;
    void SignIn();
    void SignOut();
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    void SaveToCloud();

    // The one automatic sign-in attempt per installation.
    void AttemptInitialPostTutorialLogin();
    // Submits the player's total points.
    void UpdateLeaderboardScore() override;
    void UpdatePuzzleSolvedAchievements(int numPuzzlesSolved) override;
    void UpdateDailyAchivement(int numPuzzlesSolved) override;
    void UpdateAreaAchievements(const std::string& areaName, int areaProgress, int areaTotal) override;
    // The service's status callback: refresh the bar and, once signed in, replay what was counted
    // while signed out.
    void OnLoginStatusChanged();

    IPlatformGameService& GameService() { return *_gameService; }

    // --- For the screens ---
    // The service's own sign-in dialog, achievements and leaderboard screens (not owned).
    void SetUI(IGameServiceUI* ui);
    GameServiceButtonState GetButtonState() const { return {_isGPGS, _isIOSGC, IsLoggedIn()}; }
    // Whether the bottom bar shows the button on the main menu now.
    bool NeedsButton(GameServiceButton button) const {
        return GameServiceButtons::NeedsButton(button, GetButtonState());
    }
    // The signed-in player's achievements (empty without a service).
    std::vector<GameServiceAchievement> GetAchievements() const;
    // The leaderboard of total points, best first (empty without a service).
    std::vector<GameServiceLeaderboardEntry> GetLeaderboard() const;
    // Empty when signed out.
    std::string GetPlayerName() const;
    // Our local back end, when the service runs over it (tools and tests look at its files); the game
    // itself goes through GameService() only.
    LocalGameServiceClient* LocalClient() const;

  private:
    std::unique_ptr<IPlatformGameService> _gameService;
    // A service a player signs in to, not the stand-in that reports nothing.
    bool _hasService = false;
    bool _isGPGS = false;
    bool _isIOSGC = false;
};
