// Edition names and their platforms.
#include "services/Edition.h"

#include "board/BoardGlobals.h"

// Translates between edition names, editions and platforms. ParseEdition and EditionName use the
// same four lower-case words, so a name survives the round trip; matching is exact, and "Steam"
// gives nothing.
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
    // Reached only by a value outside the four enumerators; PlatformForEdition falls back to Steam
    // as well, so the two agree.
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
        // The one edition whose platform is not fixed here but looked up at run time.
        return zoGlobal::GetSupportedPlatform();
    }
    return zoGlobal::Platform_Standalone_Steam;
}
