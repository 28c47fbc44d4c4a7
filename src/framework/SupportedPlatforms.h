// The editions Corvel ships in; the game-service variant is chosen by it. The desktop build is the
// Steam edition.
#pragma once

namespace zoGlobal {

enum SupportedPlatforms {
    Platform_Standalone_Steam = 0,
    Playform_Standalone_MacStore = 1,
    Platform_iOS = 2,
    Platform_Android_Googleplay = 3,
    Platform_Android_Amazon = 4,
    Platform_Unsuported = 5,
};

} // namespace zoGlobal
