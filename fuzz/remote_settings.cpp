// "remote_settings.json": any bytes keep the current values (logged) or give values of which every
// key the advert policy reads comes back as its kind or as the default.
#include "FuzzSupport.h"

#include "services/RemoteSettingsFile.h"
#include "services/RemoteSettingsService.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    fuzz::WriteFile(RemoteSettingsFile::FilePath(), fuzz::Text(data, size));
    RemoteSettingsService remote;
    remote.CheckForChanges();
    for (const char* key :
         {"_ad_minPuzzlesBeforeFirstInteruptAd", "_ad_minPuzzlesSinceLastAdBeforeInteruptAd",
          "_ad_minMinutesSinceLastAdBeforeInteruptAd", "_ad_numPuzzlesCompletedBeforeFirstPrompt",
          "_ad_maxHintsRemainingToAllowPrompting"}) {
        const int value = remote.GetInt(key, INT_MIN);
        (void)value;
    }
    const bool enabled = remote.GetBool("_ad_interuptAdsAreEnabled", true);
    (void)enabled;
    // The same bytes again: nothing new to apply.
    FUZZ_CHECK(!remote.CheckForChanges());
    return 0;
}
