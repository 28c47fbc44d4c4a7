// Game Center in the desktop Mac edition.
#pragma once

#include "services/PlatformGameService_GameCenter.h"

// Fixes the shared Game Center service to the identifiers ending in "_mac", by passing true to
// both the constructor and the client definition, which must agree.
class PlatformGameService_MacGC : public PlatformGameService_GameCenter {
  public:
    explicit PlatformGameService_MacGC(std::unique_ptr<IGameServiceClient> client)
        : PlatformGameService_GameCenter(std::move(client), true) {}
    static LocalGameServiceClient::Definition ClientDefinition() {
        return PlatformGameService_GameCenter::ClientDefinition(true);
    }
    void SignOut_Manual() override;
};
