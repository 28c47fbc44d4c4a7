// Base of the game-service variants that run over our local back end: owns the back end's client, so
// the manager can hand it the screens and ask it for the achievement list and the leaderboard.
#pragma once

#include <memory>

#include "services/IPlatformGameService.h"
#include "services/LocalGameServiceClient.h"

class LocalPlatformGameService : public IPlatformGameService {
  public:
    explicit LocalPlatformGameService(std::unique_ptr<LocalGameServiceClient> client)
        : _client(std::move(client)) {}

    LocalGameServiceClient& Client() { return *_client; }
    const LocalGameServiceClient& Client() const { return *_client; }

  protected:
    std::unique_ptr<LocalGameServiceClient> _client;
};
