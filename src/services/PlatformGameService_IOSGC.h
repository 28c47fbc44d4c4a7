// Game Center on iOS.
#pragma once

#include "services/PlatformGameService_GameCenter.h"

// Fixes the shared Game Center service to the identifiers without "_mac", by passing false to both
// the constructor and the client definition, which must agree.
class PlatformGameService_IOSGC : public PlatformGameService_GameCenter {
  public:
    explicit PlatformGameService_IOSGC(std::unique_ptr<IGameServiceClient> client)
        : PlatformGameService_GameCenter(std::move(client), false) {}
    static LocalGameServiceClient::Definition ClientDefinition() {
        return PlatformGameService_GameCenter::ClientDefinition(false);
    }
    void SignOut_Manual() override;
};
