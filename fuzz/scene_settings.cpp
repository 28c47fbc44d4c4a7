// The scene settings ("Data/SceneSettings"): any text gives settings (the defaults for a malformed
// text, and for a number out of its field's range) whose numbers are all finite.
#include "FuzzSupport.h"

#include "app/SceneSettings.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const SceneSettings settings = SceneSettings::Parse(std::string(fuzz::Text(data, size)), "fuzz");
    for (const float value : {settings.MenuTransitionTime, settings.PopupTransitionTime,
                              settings.PuzzleCompleteStartDelay, settings.LongPressTime}) {
        FUZZ_CHECK(std::isfinite(value));
    }
    // Through the defaults, a key the text lacks or got wrong is never a half-read value.
    const SceneSettings again = SceneSettings::Parse(std::string(fuzz::Text(data, size)), "fuzz");
    FUZZ_CHECK(again.UniquePuzzlesNeededToUnlockDaily == settings.UniquePuzzlesNeededToUnlockDaily);
    return 0;
}
