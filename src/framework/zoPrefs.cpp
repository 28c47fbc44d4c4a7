// Preferences: name tables and the thin mapping onto the settings store.
#include "framework/zoPrefs.h"

#include "engine/base/SettingsStore.h"
#include "framework/Utils.h"
#include "framework/zoFileNotices.h"

#include <array>

using engine::SettingsStore;

namespace {

// Turns typed preference identifiers into the text keys of the settings store and passes reads and
// writes on to it. Each enum value is used as a position in the name table of its type, so a table
// and its enum must keep the same order and length. The names are the stored keys: a changed
// spelling no longer finds values saved under the old one. Booleans travel as text, and Save turns
// a failed write into a notice for the player.
constexpr std::array<const char*, 11> kIntNames = {
    "NUM_PUZZLES_SOLVED",
    "NUM_UNIQUE_PUZZLES_SOLVED",
    "NUM_DAILY_PUZZLES_SOLVED",
    "NUM_PUZZLES_SOLVED_WHEN_LAST_ADVERT_WATCHED",
    "NUM_RANDOM_LEVELS_SOLVED",
    "LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX",
    "LAST_DAILY_LEVEL_COLOR_PALETTE_INDEX",
    "LAST_DAILY_PUZZLE_DAY_VALUE",
    "NUM_AREAS_COMPLETED",
    "ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN",
    "ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN",
};

constexpr std::array<const char*, 2> kFloatNames = {"SFX_VOLUME", "MUSIC_VOLUME"};

constexpr std::array<const char*, 12> kBoolNames = {
    "DAILY_PUZZLE_1_COMPLETE",
    "DAILY_PUZZLE_2_COMPLETE",
    "DAILY_PUZZLE_3_COMPLETE",
    "DAILY_PUZZLE_4_COMPLETE",
    "RATE_PROMPT_1_SHOWN",
    "RATE_PROMPT_2_SHOWN",
    "RATE_PROMPT_3_SHOWN",
    "ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN",
    "HAS_ATTEMPTED_GAME_SERVICE_LOGIN",
    "SHOW_MISTAKES",
    "REDUCE_MOTION",
    "EXPLAIN_HINTS",
};

constexpr std::array<const char*, 1> kStringNames = {"LOCALE"};

// Indexed by BoolEnum, so the order must follow that enum; these texts are also what the store
// holds for booleans.
constexpr std::array<const char*, 2> kBoolEnumNames = {"TRUE", "FALSE"};

// N is cast to int so that a negative index is compared as a signed number. An index outside the
// table gives "?" instead of reading past the array.
template <size_t N> const char* NameAt(const std::array<const char*, N>& names, int index) {
    return (index >= 0 && index < static_cast<int>(N)) ? names[static_cast<size_t>(index)] : "?";
}

// Setting and testing a boolean both take their text from here, so the two can't drift apart.
const char* TextOf(bool value) {
    return zoPrefs::BoolEnumName(value ? zoPrefs::BoolEnum::TRUE : zoPrefs::BoolEnum::FALSE);
}

} // namespace

const char* zoPrefs::KeyName(PrefType_Int pref) {
    return NameAt(kIntNames, pref);
}
const char* zoPrefs::KeyName(PrefType_Float pref) {
    return NameAt(kFloatNames, pref);
}
const char* zoPrefs::KeyName(PrefType_Bool pref) {
    return NameAt(kBoolNames, pref);
}
const char* zoPrefs::KeyName(PrefType_String pref) {
    return NameAt(kStringNames, pref);
}
const char* zoPrefs::BoolEnumName(BoolEnum value) {
    return NameAt(kBoolEnumNames, static_cast<int>(value));
}

int zoPrefs::GetInt(PrefType_Int pref) {
    return GetInt(pref, 0);
}
int zoPrefs::GetInt(PrefType_Int pref, int defaultValue) {
    return SettingsStore::GetInt(KeyName(pref), defaultValue);
}
void zoPrefs::SetInt(PrefType_Int pref, int value) {
    SettingsStore::SetInt(KeyName(pref), value);
}
void zoPrefs::IncrementIntPref(PrefType_Int prefName) {
    // A counter that was never stored counts from 0, so the first call stores 1. Nothing is saved
    // here; the caller decides when to call Save.
    SetInt(prefName, zo::Utils::SaturatingAdd(GetInt(prefName, 0), 1));
}

float zoPrefs::GetFloat(PrefType_Float pref) {
    return GetFloat(pref, 0.0f);
}
float zoPrefs::GetFloat(PrefType_Float pref, float defaultValue) {
    return SettingsStore::GetFloat(KeyName(pref), defaultValue);
}
void zoPrefs::SetFloat(PrefType_Float pref, float value) {
    SettingsStore::SetFloat(KeyName(pref), value);
}

// Only the exact text "TRUE" reads true, so a hand-edited "true" is false.
bool zoPrefs::GetBool(PrefType_Bool pref) {
    // A missing key reads as the empty string, which differs from "TRUE", and so gives false.
    return SettingsStore::GetString(KeyName(pref), "") == TextOf(true);
}
bool zoPrefs::GetBool(PrefType_Bool pref, bool defaultValue) {
    // The default is used as text, so a missing key compares equal only when the default is true.
    // A stored text other than "TRUE" gives false even with a true default.
    return SettingsStore::GetString(KeyName(pref), TextOf(defaultValue)) == TextOf(true);
}
void zoPrefs::SetBool(PrefType_Bool pref, bool value) {
    SettingsStore::SetString(KeyName(pref), TextOf(value));
}

std::string zoPrefs::GetString(PrefType_String pref) {
    return GetString(pref, "");
}
std::string zoPrefs::GetString(PrefType_String pref, const std::string& defaultValue) {
    return SettingsStore::GetString(KeyName(pref), defaultValue);
}
void zoPrefs::SetString(PrefType_String pref, const std::string& value) {
    SettingsStore::SetString(KeyName(pref), value);
}

void zoPrefs::Save() {
    std::string error;
    // The caller gets no result. Add refuses repeats of the same kind and file, so ten failed
    // saves in one run still give a single notice.
    if (!SettingsStore::Save(&error)) {
        zoFileNotices::CannotSave(SettingsStore::FilePath().string(), error);
    }
}
