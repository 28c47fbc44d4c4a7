// Connects the game to the platform's game service: sign-in, the points leaderboard, the world,
// puzzle-count and daily achievements, and the cloud save. Progress made while signed out is
// counted in the preferences and reported at the next sign-in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zoSingleton.h"
#include "game/ServiceInterfaces.h"
#include "services/IPlatformGameService.h"
#include "framework/SupportedPlatforms.h"

class GameServicesManager : public zoSingleton<GameServicesManager>, public IAchievementListener {
public:
    // Chooses the service for the platform (the desktop build is the Steam edition).
    explicit GameServicesManager(zoGlobal::SupportedPlatforms platform = zoGlobal::Platform_Standalone_Steam);
    // A given service, flagged as the Google Play or the iOS Game Center one (tests, other editions).
    GameServicesManager(std::unique_ptr<IPlatformGameService> service, bool isGPGS, bool isIOSGC);
    ~GameServicesManager() override;

    // The bottom button bar's OnGameServiceStatusChange, wired by the scene.
    std::function<void()> ButtonBar;

    void Start() override;
    void Update() override;

    bool IsGPGSEnabled() const { return _isGPGS; }
    bool IsIOSGCEnabled() const { return _isIOSGC; }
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

private:
    std::unique_ptr<IPlatformGameService> _gameService;
    bool _isGPGS = false;
    bool _isIOSGC = false;
};
