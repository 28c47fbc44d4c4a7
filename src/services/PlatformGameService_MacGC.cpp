// Game Center on the Mac: the platform keeps the player signed in; the game cannot sign out.
#include "services/PlatformGameService_MacGC.h"

#include "engine/base/Log.h"

void PlatformGameService_MacGC::SignOut_Manual() {
    engine::Log::Info("can't do this for Game Center");
}
