// Game Center on iOS: the platform keeps the player signed in; the game cannot sign out.
#include "services/PlatformGameService_IOSGC.h"

#include "engine/base/Log.h"

void PlatformGameService_IOSGC::SignOut_Manual() {
    engine::Log::Info("can't do this on iOS");
}
