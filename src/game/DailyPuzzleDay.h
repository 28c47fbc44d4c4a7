// The day of the daily puzzles: noticing that a new day has begun (the flags cleared, the old
// puzzles' files and saves deleted, the new day's four puzzles made) and the countdown to the next
// set, tomorrow at 00:01 local time. The daily puzzles menu asks it every time it refreshes, and the
// gameplay controller before it opens a daily; it knows nothing of either.
#pragma once

#include "engine/base/Clock.h"
#include "framework/zoPrefs.h"

namespace DailyPuzzleDay {

struct Countdown {
    // Whole hours until the next set, and the minutes beyond them (0 to 59).
    int Hours = 0;
    int Minutes = 0;
    bool operator==(const Countdown&) const = default;
};

// DAILY_PUZZLE_1_COMPLETE .. DAILY_PUZZLE_4_COMPLETE for 0 .. 3.
zoPrefs::PrefType_Bool CompleteFlag(int index);
// Whether daily puzzle `index` (0 to 3) was solved today; false for any other index.
bool IsComplete(int index);

// Tomorrow at 00:01 of the local day of `now`.
engine::Clock::LocalTime NextSetTime(engine::Clock::LocalTime now);
Countdown CountdownAt(engine::Clock::LocalTime now);

// Deletes the four daily puzzle files and their in-level saves (the day changed).
void DeleteDailyPuzzleFiles();
// Writes today's four daily puzzle files that are missing (each one's palette follows from the date
// and size). The game's own sequence of draws is left as it was.
void CreateTodaysDailyPuzzleFiles();

// Deletes the four daily puzzle files and their in-level saves, clears the four flags and makes the
// preferences durable.
void ResetDailyPuzzles();

// When LAST_DAILY_PUZZLE_DAY_VALUE is not today's number: ResetDailyPuzzles, store today's number
// and, if `makePuzzles`, write today's four puzzle files. True when the day had changed.
bool StartNewDayIfNeeded(bool makePuzzles);

// What the menu's timer does: the day check (making the new day's puzzles) and the countdown at
// `now`. Today's solved flags and puzzles stay until the day has changed, to the last second.
Countdown UpdateTimer(engine::Clock::LocalTime now);

} // namespace DailyPuzzleDay
