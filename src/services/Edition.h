// The edition a build stands for (the store it ships in), chosen at start, and the platform it maps
// to: on Android the application identifier tells the Google Play and Amazon stores apart.
#pragma once

#include <optional>
#include <string_view>

#include "framework/SupportedPlatforms.h"

enum class Edition { Steam, Mac, IOS, Android };

// "steam", "mac", "ios" or "android"; nothing for any other text.
std::optional<Edition> ParseEdition(std::string_view text);
const char* EditionName(Edition edition);

// Steam, the Mac store and iOS map directly; Android asks the application identifier.
zoGlobal::SupportedPlatforms PlatformForEdition(Edition edition);

namespace zoGlobal {
// The Android store edition from the package identifier; anything else logs and means Google Play.
SupportedPlatforms GetSupportedPlatform();
} // namespace zoGlobal
