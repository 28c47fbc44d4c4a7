// zo::Utils: dates, daily seeding and the non-template halves of the file helpers.
#include "framework/Utils.h"

#include "engine/base/Clock.h"
#include "framework/zoFileNotices.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace zo::Utils {

namespace {

// Turns calendar dates into day numbers, adds ints without overflow, and gives the JSON save and
// load templates their logging and file calls. TodayAsInt converts the clock's date through
// DayAsInt unless SetTodayForTests has stored a day in the shared optional, which then wins.
std::optional<int>& TodayOverride() {
    static std::optional<int> today;
    return today;
}

} // namespace

int SaturatingAdd(int a, int b) {
    // The sum is formed in long long because int overflow is undefined: INT_MAX + 1 becomes
    // 2147483648 here and is clamped back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int DayAsInt(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days epoch = 1988y / April / 29;
    const sys_days date = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                          std::chrono::day(static_cast<unsigned>(day));
    // 29 April 1988 itself gives 0, 1 May 1988 gives 2, and earlier dates come out negative.
    return static_cast<int>((date - epoch).count());
}

int TodayAsInt() {
    if (TodayOverride()) {
        return *TodayOverride();
    }
    const std::chrono::year_month_day today = engine::Clock::Today();
    return DayAsInt(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                    static_cast<int>(static_cast<unsigned>(today.day())));
}

void SetTodayForTests(std::optional<int> dayValue) {
    // An empty optional clears the pin, and TodayAsInt reads the clock again.
    TodayOverride() = dayValue;
}

namespace detail {

void LogSaveFailure(const std::string& filePath, const std::string& reason) {
    engine::Log::Error("Failed to save file + " + filePath);
    engine::Log::Info("Save failure reason: " + reason);
    zoFileNotices::CannotSave(filePath, reason);
}

void LogLoadFailure(const std::string& path) {
    engine::Log::Error("Failed to load file + " + path);
}

void SetAside(const std::string& path, const std::string& reason) {
    engine::AtomicFile::MoveAside(path, reason);
}

bool WriteTextFile(const std::string& filePath, const std::string& text, std::string& error) {
    return engine::AtomicFile::Write(filePath, text, &error);
}

} // namespace detail

} // namespace zo::Utils
