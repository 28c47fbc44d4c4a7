// Test scene for the platform services over their local back ends: one or more installations (each
// its own data folder, the settings store reloaded from it) sharing one cloud folder, each with the
// progress manager, the game-service manager of a chosen platform, the remote settings and the
// advert manager. A sign-in dialog stand-in answers interactive sign-ins as the test says.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/SettingsStore.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "framework/zoPrefs.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "services/GameServicesManager.h"
#include "services/LocalGameServiceClient.h"
#include "services/PlatformGameService_GPGS.h"
#include "services/RemoteSettingsService.h"
#include "services/zoAdvertManager.h"
#include "support/GameFlowTestScene.h"

namespace servicestest {

using testsupport::MakeTempFolder;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Answers the sign-in dialog with `answer` (empty: cancel), or leaves it open when `keepOpen`.
class FakeServiceUI : public IGameServiceUI {
  public:
    void ShowSignInDialog(const SignInDialogRequest& request) override {
        ++dialogs;
        lastRequest = request;
        if (keepOpen) {
            return;
        }
        if (answer.empty()) {
            request.Cancel();
        } else {
            request.Accept(answer);
        }
    }
    void ShowAchievements(const std::vector<GameServiceAchievement>& list) override { achievements = list; }
    void ShowLeaderboard(const std::vector<GameServiceLeaderboardEntry>& entries) override {
        leaderboard = entries;
    }

    std::string answer;
    bool keepOpen = false;
    int dialogs = 0;
    SignInDialogRequest lastRequest;
    std::vector<GameServiceAchievement> achievements;
    std::vector<GameServiceLeaderboardEntry> leaderboard;
};

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _root = MakeTempFolder("services");
        _resources = _root / "resources";
        WriteFile(_resources / "Data" / "GameData.xml", gameflowtest::CatalogueXml());
        engine::Resources::SetRoot(_resources);
        cloud = _root / "cloud";
    }

    void TearDown() override {
        _scene.reset();
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        engine::Resources::ResetRoots();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    // Starts (or restarts) the game on installation `name` as the given platform; `player` signs in
    // silently at start, as --player does.
    // Wraps the local back end's client of a Google Play run into another client (one that answers
    // later, or fails).
    using ClientWrapper =
        std::function<std::unique_ptr<IGameServiceClient>(std::unique_ptr<LocalGameServiceClient>)>;

    void Run(const std::string& name, zoGlobal::SupportedPlatforms platform, const std::string& player = {},
             const std::string& appId = "com.corvel.googleplay", const ClientWrapper& wrap = {}) {
        _scene.reset();
        engine::DataFolder::SetOverride(_root / name);
        engine::SettingsStore::ResetForTests();
        engine::Application::SetIdentifier(appId);
        _scene = std::make_unique<engine::Scene>();
        engine::GameObject* root = _scene->CreateObject("Managers");
        root->SetActive(false);
        gameData = root->AddComponent<GameDataManager>();
        GameServiceOptions options;
        options.Player = player;
        options.CloudFolder = cloud;
        if (wrap) {
            auto local = std::make_unique<LocalGameServiceClient>(
                PlatformGameService_GPGS::ClientDefinition(), _root / name, cloud);
            if (!player.empty()) {
                local->RememberPlayer(player);
            }
            auto gpgs = std::make_unique<PlatformGameService_GPGS>(wrap(std::move(local)));
            gpgs->RefreshAllMenus = [this] { ++menuRefreshes; };
            googlePlay = gpgs.get();
            services = root->AddComponent<GameServicesManager>(std::move(gpgs), true, false);
        } else {
            googlePlay = nullptr;
            services = root->AddComponent<GameServicesManager>(platform, options);
        }
        services->SetUI(&ui);
        services->ButtonBar = [this] { ++barRefreshes; };
        services->RefreshAllMenus = [this] { ++menuRefreshes; };
        remote = root->AddComponent<RemoteSettingsService>();
        adverts = root->AddComponent<zoAdvertManager>();
        adverts->RemoteSettings = remote;
        adverts->OnRewardVideoWatched = [this] { gameData->AddHints(1); };
        root->SetActive(true);
        _scene->Step(1.0f / 60.0f); // Start hooks
    }

    void Step(float seconds, float frame = 0.125f) {
        for (float t = 0; t < seconds; t += frame) {
            _scene->Step(frame);
        }
    }

    // The device's totals, set and saved as the progress manager would after solves.
    void SetTotals(int points, int stars, int hints) {
        UserGameData& user = gameData->GetUserGameData();
        user.NumPoints = points;
        user.NumStars = stars;
        user.NumHints = hints;
        gameData->SaveUserGameData();
    }
    struct Totals {
        int points, stars, hints;
        bool operator==(const Totals&) const = default;
    };
    Totals GetTotals() {
        const UserGameData& user = gameData->GetUserGameData();
        return {user.NumPoints, user.NumStars, user.NumHints};
    }

    LocalGameServiceClient& Client() { return *services->LocalClient(); }
    std::filesystem::path DataPath(const std::string& name) const { return _root / name; }
    std::filesystem::path CloudRecordPath(const std::string& player) const {
        return cloud / "google_play" / player / "corvelCloudSave";
    }

    std::filesystem::path cloud;
    FakeServiceUI ui;
    int barRefreshes = 0;
    int menuRefreshes = 0;
    GameDataManager* gameData = nullptr;
    GameServicesManager* services = nullptr;
    PlatformGameService_GPGS* googlePlay = nullptr; // set by a run with a wrapped client
    RemoteSettingsService* remote = nullptr;
    zoAdvertManager* adverts = nullptr;

  private:
    // Expected warnings stay out of the test output.
    engine::LogCapture _quiet;
    std::filesystem::path _root;
    std::filesystem::path _resources;
    std::unique_ptr<engine::Scene> _scene;
};

} // namespace servicestest
