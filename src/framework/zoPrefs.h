// Typed preferences over the settings store: small values that outlive a run (counters, daily flags,
// volumes, language). Each key is the exact name of its enumerator; booleans are kept as the texts
// "TRUE" and "FALSE". Values change at once and become durable on Save().
#pragma once

#include <string>
#include <string_view>

class zoPrefs {
  public:
    enum class BoolEnum : int { TRUE = 0, FALSE = 1 };

    enum PrefType_Int : int {
        NUM_PUZZLES_SOLVED,
        NUM_UNIQUE_PUZZLES_SOLVED,
        NUM_DAILY_PUZZLES_SOLVED,
        NUM_PUZZLES_SOLVED_WHEN_LAST_ADVERT_WATCHED,
        NUM_RANDOM_LEVELS_SOLVED,
        LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX,
        LAST_DAILY_LEVEL_COLOR_PALETTE_INDEX,
        LAST_DAILY_PUZZLE_DAY_VALUE,
        NUM_AREAS_COMPLETED,
        ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN,
        ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN,
    };

    enum PrefType_Float : int {
        SFX_VOLUME,
        MUSIC_VOLUME,
    };

    enum PrefType_Bool : int {
        DAILY_PUZZLE_1_COMPLETE,
        DAILY_PUZZLE_2_COMPLETE,
        DAILY_PUZZLE_3_COMPLETE,
        DAILY_PUZZLE_4_COMPLETE,
        RATE_PROMPT_1_SHOWN,
        RATE_PROMPT_2_SHOWN,
        RATE_PROMPT_3_SHOWN,
        ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN,
        HAS_ATTEMPTED_GAME_SERVICE_LOGIN,
        // Over-counted numbers show the error colour; on unless the player turned it off.
        SHOW_MISTAKES,
        // The background's drift, the menus' palette drift and bobbing buttons stop; off by default.
        REDUCE_MOTION,
        // A hint names the rule that decides its side; on unless the player turned it off.
        EXPLAIN_HINTS,
    };

    enum PrefType_String : int {
        LOCALE,
    };

    static int GetInt(PrefType_Int pref);
    static int GetInt(PrefType_Int pref, int defaultValue);
    static void SetInt(PrefType_Int pref, int value);
    static void IncrementIntPref(PrefType_Int prefName);

    static float GetFloat(PrefType_Float pref);
    static float GetFloat(PrefType_Float pref, float defaultValue);
    static void SetFloat(PrefType_Float pref, float value);

    static bool GetBool(PrefType_Bool pref);
    static bool GetBool(PrefType_Bool pref, bool defaultValue);
    static void SetBool(PrefType_Bool pref, bool value);

    static std::string GetString(PrefType_String pref);
    static std::string GetString(PrefType_String pref, const std::string& defaultValue);
    static void SetString(PrefType_String pref, const std::string& value);

    static void Save();

    // Storage keys: the enumerators' names ("?" for a value outside an enumeration).
    static const char* KeyName(PrefType_Int pref);
    static const char* KeyName(PrefType_Float pref);
    static const char* KeyName(PrefType_Bool pref);
    static const char* KeyName(PrefType_String pref);
    static const char* BoolEnumName(BoolEnum value);
};
