// Base of the game-service variants that run over a back-end client (ours, or a real service's):
// owns the client and answers the screens' part of the interface from it.
#pragma once

#include <memory>

#include "services/IGameServiceClient.h"
#include "services/IPlatformGameService.h"

class LocalPlatformGameService : public IPlatformGameService {
  public:
    explicit LocalPlatformGameService(std::unique_ptr<IGameServiceClient> client)
        : _client(std::move(client)) {}

    IGameServiceClient& Client() { return *_client; }
    const IGameServiceClient& Client() const { return *_client; }

    void SetUI(IGameServiceUI* ui) override { _client->SetUI(ui); }
    void ShowAchievementsUI() override { _client->ShowAchievementsUI(); }
    std::vector<GameServiceAchievement> GetAchievements() const override { return _client->Achievements(); }
    std::vector<GameServiceLeaderboardEntry> GetLeaderboard() const override {
        return _client->Leaderboard(_client->DefaultLeaderboardId());
    }
    std::string GetPlayerName() const override {
        return IsLoggedIn() ? _client->PlayerName() : std::string();
    }

  protected:
    std::unique_ptr<IGameServiceClient> _client;
};
