// The cloud record: any text either is not JSON or reads to totals that write and read back to
// themselves.
#include "FuzzSupport.h"

#include "game/zoCloudSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const nlohmann::json json = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    const zoCloudSave record = json.get<zoCloudSave>();
    const zoCloudSave again = nlohmann::json(record).get<zoCloudSave>();
    FUZZ_CHECK(again.HighScore == record.HighScore && again.NumStars == record.NumStars &&
               again.NumHints == record.NumHints);
    return 0;
}
