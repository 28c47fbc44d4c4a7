// The last advert time ("lastAdvertTime.jsonsav", {"value": file-time ticks}): any bytes are refused
// (and kept aside) or read to a time of the years 1601 to 9999 that saves and reads back to itself.
#include "FuzzSupport.h"

#include "framework/JsonDateTime.h"
#include "framework/zoSaveGameSystemJSON.h"

#include <chrono>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    fuzz::WriteFile(zoSaveGameSystemJSON::GetSavePath("lastAdvertTime"), fuzz::Text(data, size));
    const std::optional<JsonDateTime> time = zoSaveGameSystemJSON::LoadGame<JsonDateTime>("lastAdvertTime");
    if (!time) {
        return 0;
    }
    FUZZ_CHECK(time->value >= JsonDateTime::MinTicks && time->value <= JsonDateTime::MaxTicks);
    // What the advert policy does with it: minutes since then.
    const auto minutes =
        std::chrono::floor<std::chrono::minutes>(JsonDateTime::Now().ToTimePoint() - time->ToTimePoint());
    (void)minutes;
    (void)static_cast<std::chrono::system_clock::time_point>(*time);
    FUZZ_CHECK(zoSaveGameSystemJSON::SaveGame(*time, "lastAdvertTime"));
    FUZZ_CHECK(zoSaveGameSystemJSON::LoadGame<JsonDateTime>("lastAdvertTime") == time);
    return 0;
}
