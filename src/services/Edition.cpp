// Edition names and their platforms.
#include "services/Edition.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

#include <string>

// Editions are converted here between their text, the enum and the platform. ParseEdition matches
// the whole text with its case, so "Steam" gives nothing, and EditionName is its inverse, so a new
// edition needs the same spelling in both. Steam, Mac and iOS each have a fixed platform, while
// Android is settled by searching the application identifier for a store name.
std::optional<Edition> ParseEdition(std::string_view text) {
    if (text == "steam") {
        return Edition::Steam;
    }
    if (text == "mac") {
        return Edition::Mac;
    }
    if (text == "ios") {
        return Edition::IOS;
    }
    if (text == "android") {
        return Edition::Android;
    }
    return std::nullopt;
}

const char* EditionName(Edition edition) {
    switch (edition) {
    case Edition::Steam:
        return "steam";
    case Edition::Mac:
        return "mac";
    case Edition::IOS:
        return "ios";
    case Edition::Android:
        return "android";
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // warn when a new edition has no case.
    return "steam";
}

zoGlobal::SupportedPlatforms PlatformForEdition(Edition edition) {
    switch (edition) {
    case Edition::Steam:
        return zoGlobal::Platform_Standalone_Steam;
    case Edition::Mac:
        return zoGlobal::Playform_Standalone_MacStore;
    case Edition::IOS:
        return zoGlobal::Platform_iOS;
    case Edition::Android:
        return zoGlobal::GetSupportedPlatform();
    }
    return zoGlobal::Platform_Standalone_Steam;
}

namespace zoGlobal {

SupportedPlatforms GetSupportedPlatform() {
    const std::string& id = engine::Application::identifier();
    // The store name may stand anywhere in the identifier; one that contains both names counts as
    // Google Play, which is tested first.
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
