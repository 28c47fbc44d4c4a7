// Analytics events as JSON lines in the data folder.
#include "services/zoAnalytics.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "framework/zoPrefs.h"
#include "game/GameplayManager.h"

namespace {

// Turns play events into JSON lines appended to a local file. The public event methods choose an
// event name and its parameters, and all of them end in the two-argument SendEvent, which adds the
// time, serialises the line and writes it. The file is opened anew for each event, so no stream or
// buffer is kept between calls. A failed write is logged and the event is dropped; the caller is
// not told.
constexpr std::array<int, 10> kSolvedMilestones{10, 20, 50, 100, 150, 200, 400, 800, 1600, 2500};

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The calendar fields below stop at whole seconds, so the milliseconds are taken separately:
    // 1500 ms after the epoch leaves 500 here and gives "1970-01-01T00:00:01.500Z".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // The reentrant form fills the local `utc` instead of a buffer shared by the whole process.
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

zoAnalytics::Parameters IndexParameters(int index) {
    return {{"index_string", "index_" + std::to_string(index)}, {"index_num", index}};
}

} // namespace

std::filesystem::path zoAnalytics::EventFilePath() {
    return engine::DataFolder::Path() / EventFileName;
}

void zoAnalytics::SendEvent(std::string_view name) {
    SendEvent(name, {});
}

void zoAnalytics::SendEvent(std::string_view name, const Parameters& parameters) {
    // The ordered type keeps insertion order, so a line reads name, parameters, time.
    nlohmann::ordered_json line;
    line["name"] = name;
    // Created as an explicit object so that an event without parameters writes {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        if (const std::string* text = std::get_if<std::string>(&value)) {
            values[key] = *text;
        } else {
            values[key] = std::get<int>(value);
        }
    }
    line["parameters"] = std::move(values);
    line["time"] = UtcNow();
    // Indent -1 keeps the event on a single line, and the replace handler substitutes invalid
    // UTF-8 where the default handler would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    const std::filesystem::path path = EventFilePath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // Catches a failed open as well as a failed write or flush, since each leaves the stream in a
    // failed state.
    if (!out) {
        engine::Log::Error("Failed to write analytics event " + std::string(name) + " to " + path.string());
    }
}

void zoAnalytics::InitialLanguageSet(std::string_view appLanguage, std::string_view deviceLanguage) {
    SendEvent("language_initial",
              {{"app_language", std::string(appLanguage)}, {"device_language", std::string(deviceLanguage)}});
}

void zoAnalytics::LanguageChanged(std::string_view oldLanguage, std::string_view newLanguage) {
    SendEvent("language_changed",
              {{"new_language", std::string(newLanguage)}, {"old_language", std::string(oldLanguage)}});
}

void zoAnalytics::AreaCompleted(const std::string& worldID) {
    const Parameters world{{"worldID", worldID}};
    // The first match wins, so the order of the tests matters for an ID that contains several of
    // these words. An ID with "normal" in it sends area_complete_normal and then
    // area_complete_any; an ID with none of them sends only the latter.
    if (worldID.find("tutorial") != std::string::npos) {
        SendEvent("tutorial_complete");
    } else if (worldID.find("normal") != std::string::npos) {
        SendEvent("area_complete_normal", world);
    } else if (worldID.find("hidden") != std::string::npos) {
        SendEvent("area_complete_hidden", world);
    } else if (worldID.find("full") != std::string::npos) {
        SendEvent("area_complete_revealed", world);
    }
    SendEvent("area_complete_any", world);
}

void zoAnalytics::PuzzleCompleted(const std::string& worldID, int puzzleIndex, bool starWasAwarded) {
    // The default of -1 equals no milestone, so a missing count sends no milestone event.
    const int solved = zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, -1);
    for (const int milestone : kSolvedMilestones) {
        if (solved == milestone) {
            SendEvent("num_puzzles_solved",
                      {{"num_string", "num = " + std::to_string(solved)}, {"num_num", solved}});
            break;
        }
    }
    GameplayManager* gameplay = GameplayManager::Instance();
    // The random test comes before the daily one. With no GameplayManager the solve is reported as
    // a standard puzzle.
    if (gameplay != nullptr && gameplay->IsRandomLevel()) {
        SendEvent("solved_random_puzzle", IndexParameters(puzzleIndex));
    } else if (gameplay != nullptr && gameplay->IsDailyLevel()) {
        SendEvent("solved_daily_puzzle", IndexParameters(puzzleIndex));
    } else {
        SendEvent(starWasAwarded ? "solved_standard" : "solved_standard_repeat", {{"worldID", worldID}});
    }
}
