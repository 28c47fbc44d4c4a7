// Analytics events as JSON lines in the data folder.
#include "services/zoAnalytics.h"

#include <array>

#include "framework/zoPrefs.h"
#include "game/GameplayManager.h"
#include "services/AnalyticsEventFile.h"

namespace {

// Turns game happenings into named events with parameters and hands them to a replaceable backend,
// by default the event file. All the reporting methods go through SendEvent, the single place that
// touches the backend. World events are chosen by words inside the world's identifier, puzzle
// events by the kind of level being played. These are the solve counts that earn an event of their
// own.
constexpr std::array<int, 10> kSolvedMilestones{10, 20, 50, 100, 150, 200, 400, 800, 1600, 2500};

// Gives the index both as text and as a number: 7 becomes "index_7" and 7.
zoAnalytics::Parameters IndexParameters(int index) {
    return {{"index_string", "index_" + std::to_string(index)}, {"index_num", index}};
}

} // namespace

std::filesystem::path zoAnalytics::EventFilePath() {
    return AnalyticsEventFile::FilePath();
}

zoAnalytics::zoAnalytics() : _backend(std::make_unique<AnalyticsEventFile>()) {}

zoAnalytics::~zoAnalytics() = default;

void zoAnalytics::SetBackend(std::unique_ptr<IAnalyticsBackend> backend) {
    // Passing nullptr brings back the event file, so _backend is never null when SendEvent uses
    // it.
    _backend = backend ? std::move(backend) : std::make_unique<AnalyticsEventFile>();
}

void zoAnalytics::SendEvent(std::string_view name) {
    SendEvent(name, {});
}

void zoAnalytics::SendEvent(std::string_view name, const Parameters& parameters) {
    _backend->Send(name, parameters);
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
    // The first matching word wins, so the order decides for an identifier holding two of them.
    // "normal_3_1" sends area_complete_normal and then area_complete_any. An identifier with none
    // of the words sends only the latter.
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
    // The count is read from the preferences, so this solve is included only if it was stored
    // there before the call. The default of -1 matches no milestone.
    const int solved = zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, -1);
    for (const int milestone : kSolvedMilestones) {
        // Only an exact hit counts: 50 sends the event, 51 does not.
        if (solved == milestone) {
            SendEvent("num_puzzles_solved",
                      {{"num_string", "num = " + std::to_string(solved)}, {"num_num", solved}});
            break;
        }
    }
    GameplayManager* gameplay = GameplayManager::Instance();
    // Exactly one of the solved events below is sent per call, with random tested before daily.
    // Without a GameplayManager the puzzle counts as a standard one, reported by its world and not
    // by its index.
    if (gameplay != nullptr && gameplay->IsRandomLevel()) {
        SendEvent("solved_random_puzzle", IndexParameters(puzzleIndex));
    } else if (gameplay != nullptr && gameplay->IsDailyLevel()) {
        SendEvent("solved_daily_puzzle", IndexParameters(puzzleIndex));
    } else {
        SendEvent(starWasAwarded ? "solved_standard" : "solved_standard_repeat", {{"worldID", worldID}});
    }
}
