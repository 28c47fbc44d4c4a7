// The settings file: any bytes load (or are set aside) without harm, and what the store then saves,
// with one more float and text set from the input's tail, reads back to itself: the values are
// there after a reload, and saving again writes the same file.
#include "FuzzSupport.h"

#include "engine/base/SettingsStore.h"
#include "framework/zoPrefs.h"

#include <cmath>
#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    const std::filesystem::path path = engine::SettingsStore::FilePath();
    fuzz::WriteFile(path, fuzz::Text(data, size));

    engine::SettingsStore::ResetForTests();
    // Reads as the game makes them at start.
    zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED);
    zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME);
    zoPrefs::GetBool(zoPrefs::DAILY_PUZZLE_1_COMPLETE);
    zoPrefs::GetString(zoPrefs::LOCALE);
    // Whatever the game stores (a volume from a slider, a name) must survive the file.
    float value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data + size - sizeof value, sizeof value);
    }
    const std::string text(fuzz::Text(data, size).substr(size > 16 ? size - 16 : 0));
    engine::SettingsStore::SetFloat("FUZZ_FLOAT", value);
    engine::SettingsStore::SetString("FUZZ_TEXT", text);
    FUZZ_CHECK(engine::SettingsStore::Save());
    const std::string saved = fuzz::ReadFile(path);

    engine::SettingsStore::ResetForTests();
    // A value that is not a number may be refused, but never at the cost of the other settings.
    if (std::isfinite(value)) {
        FUZZ_CHECK(engine::SettingsStore::GetFloat("FUZZ_FLOAT", -1) == value);
    }
    FUZZ_CHECK(engine::SettingsStore::GetString("FUZZ_TEXT") == text);
    FUZZ_CHECK(engine::SettingsStore::Save());
    FUZZ_CHECK(fuzz::ReadFile(path) == saved);
    engine::SettingsStore::ResetForTests();
    return 0;
}
