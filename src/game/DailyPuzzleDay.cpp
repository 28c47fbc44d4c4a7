// The daily puzzles' day change and countdown.
#include "game/DailyPuzzleDay.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/Utils.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "game/GeneratedPuzzles.h"
#include "game/PuzzleId.h"
#include "puzzle/rules/LevelFile.h"

namespace DailyPuzzleDay {

using namespace std::chrono;

// Any index outside 1 to 3 lands on the first puzzle's flag, so callers check the range
// themselves.
zoPrefs::PrefType_Bool CompleteFlag(int index) {
    switch (index) {
    case 1:
        return zoPrefs::DAILY_PUZZLE_2_COMPLETE;
    case 2:
        return zoPrefs::DAILY_PUZZLE_3_COMPLETE;
    case 3:
        return zoPrefs::DAILY_PUZZLE_4_COMPLETE;
    default:
        return zoPrefs::DAILY_PUZZLE_1_COMPLETE;
    }
}

bool IsComplete(int index) {
    // Without this check an index such as 7 would report the first puzzle's state through
    // CompleteFlag's default.
    if (index < 0 || index >= GeneratedPuzzles::NumDailyPuzzles) {
        return false;
    }
    return zoPrefs::GetBool(CompleteFlag(index), false);
}

// Counts from the start of the day, so 00:00:30 leads to 00:01 of the following day, not to the
// one thirty seconds away; the countdown then reads 24 hours 0 minutes.
engine::Clock::LocalTime NextSetTime(engine::Clock::LocalTime now) {
    return engine::Clock::StartOfDay(now) + days(1) + minutes(1);
}

Countdown CountdownAt(engine::Clock::LocalTime now) {
    const engine::Clock::Duration left = NextSetTime(now) - now;
    Countdown countdown;
    // Seconds are dropped: at 22:30:30 there is 1:30:30 left, shown as 1 hour 30 minutes, and the
    // last minute shows 0 and 0.
    countdown.Hours = static_cast<int>(floor<hours>(left).count());
    countdown.Minutes = static_cast<int>(floor<minutes>(left - floor<hours>(left)).count());
    return countdown;
}

void DeleteDailyPuzzleFiles() {
    for (int i = 0; i < GeneratedPuzzles::NumDailyPuzzles; ++i) {
        const PuzzleId daily = PuzzleId::Daily(i);
        // With an error code exists() reports failure as false instead of throwing, so a path that
        // cannot be examined is passed over.
        std::error_code error;
        if (std::filesystem::exists(daily.PuzzleFilePath(), error)) {
            daily.DeletePuzzleFile();
        }
        if (zoSaveGameSystemJSON::DoesSaveGameExist(daily.LevelName())) {
            zoSaveGameSystemJSON::DeleteSaveGame(daily.LevelName());
        }
    }
}

void CreateTodaysDailyPuzzleFiles() {
    // Must live until the loop ends, because generating puzzles draws random numbers and the
    // game's sequence has to continue unchanged afterwards.
    const engine::RandomStateScope keepGameDraws;
    for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
        const PuzzleId daily = PuzzleId::Daily(size);
        std::error_code error;
        // A file already present is kept, so a repeated call fills only the gaps.
        if (std::filesystem::exists(daily.PuzzleFilePath(), error)) {
            continue;
        }
        SaveLevelFile(GeneratedPuzzles::GenerateDailyPuzzleForDay(zo::Utils::TodayAsInt(), size),
                      daily.PuzzleFilePath());
    }
}

void ResetDailyPuzzles() {
    DeleteDailyPuzzleFiles();
    for (int i = 0; i < GeneratedPuzzles::NumDailyPuzzles; ++i) {
        zoPrefs::SetBool(CompleteFlag(i), false);
    }
    zoPrefs::Save();
}

bool StartNewDayIfNeeded(bool makePuzzles) {
    const int today = zo::Utils::TodayAsInt();
    const int last = zoPrefs::GetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, 0);
    // Tests for a different day, not a later one: setting the clock back also starts a new day.
    if (last == today) {
        return false;
    }
    engine::Log::Info("Daily puzzles: a new day (" + std::to_string(last) + " -> " + std::to_string(today) +
                      ")");
    // Comes before the new puzzles are made, since CreateTodaysDailyPuzzleFiles would keep the old
    // files it found.
    ResetDailyPuzzles();
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, today);
    if (makePuzzles) {
        CreateTodaysDailyPuzzleFiles();
    }
    // The save inside ResetDailyPuzzles came before the day number was set, so this one stores it.
    // If the run ends earlier, the stored day still differs and the next check repeats the change.
    zoPrefs::Save();
    return true;
}

Countdown UpdateTimer(engine::Clock::LocalTime now) {
    // The day check takes today's number from Utils; `now` affects only the countdown.
    StartNewDayIfNeeded(true);
    return CountdownAt(now);
}

} // namespace DailyPuzzleDay
