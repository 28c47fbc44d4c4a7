// "GraphicsSettings.xml": any bytes are refused (and kept aside), or read to a record within its
// bounds that saves and reads back to itself.
#include "FuzzSupport.h"

#include "services/zoGraphicsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    fuzz::WriteFile(zoGraphicsSettings::FilePath(), fuzz::Text(data, size));
    const std::optional<zoGraphicsSettings> read = zoGraphicsSettings::ReadSavedValues();
    if (!read) {
        return 0;
    }
    FUZZ_CHECK(read->TextureQuality >= 0 && read->TextureQuality <= 2);
    FUZZ_CHECK(read->AntiAliasing >= 0 && read->ResolutionIndex >= 0);
    zoGraphicsSettings::TextureReductionFor(read->TextureQuality);
    zoGraphicsSettings::SamplesFor(read->AntiAliasing);
    FUZZ_CHECK(read->SaveOutValues());
    const std::optional<zoGraphicsSettings> again = zoGraphicsSettings::ReadSavedValues();
    FUZZ_CHECK(again.has_value() && *again == *read);
    return 0;
}
