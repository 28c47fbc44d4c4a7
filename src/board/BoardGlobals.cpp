// The store edition from the package identifier.
#include "board/BoardGlobals.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace zoGlobal {

// Searches the package identifier for "googleplay" first and "amazon" second, so one holding both
// counts as Google Play. The match is case-sensitive, and each call that matches neither logs an
// error again.
SupportedPlatforms GetSupportedPlatform() {
    const std::string& id = engine::Application::identifier();
    if (id.find("googleplay") != std::string::npos) {
        return Platform_Android_Googleplay;
    }
    if (id.find("amazon") != std::string::npos) {
        return Platform_Android_Amazon;
    }
    engine::Log::Error("Unsuported version of android returned - defaulting to googleplay");
    return Platform_Android_Googleplay;
}

} // namespace zoGlobal
