// JSON save store: naming, round trip, silent absence, and quarantine of unreadable saves.
#include "framework/zoSaveGameSystemJSON.h"

#include "engine/base/Log.h"
#include "framework/JsonDateTime.h"
#include "framework/zoSaveGame.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testsupport;

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Writes small records through the JSON save store into a temporary data folder and reads them
// back, checking results, file names, exact text and log lines. A save name is flattened into one
// file name, SaveGame writes there, and LoadGame answers with an optional that is empty when
// nothing usable is found. The path-based utilities are tried on their own, and so is a time type
// that is stored as one tick count. A test sets up its TempDataFolder before it first touches a
// file, because the static functions find their folder through shared state.
struct ProgressSave : zoSaveGame {
    std::vector<int> FilledSideIndexes;
    std::vector<int> HintedSideIndexes;
    // The defaulted comparison takes in the base as well as both vectors. An empty optional never
    // equals a record, so comparing a load result with the saved record also proves that the load
    // succeeded.
    bool operator==(const ProgressSave&) const = default;
};
// The macro has to stand in the struct's own namespace, or argument-dependent lookup misses the
// functions it generates. Its reader demands both keys, so a file lacking one fails to load. A new
// field must be added here too, or it is silently left out of the file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProgressSave, FilledSideIndexes, HintedSideIndexes)

// A record that only knows the plain json type still saves and loads.
struct PlainRecord {
    int Value = 0;
};
void to_json(nlohmann::json& j, const PlainRecord& r) {
    j = {{"Value", r.Value}};
}
void from_json(const nlohmann::json& j, PlainRecord& r) {
    j.at("Value").get_to(r.Value);
}

} // namespace

TEST(zoSaveGameSystemJSON, NamesMapToOneFileInTheDataFolder) {
    struct Row {
        const char* name;
        char separator;
        const char* file;
    };
    // A slash is replaced under either separator: with '\\' passed in, a\b/c loses both kinds and
    // becomes a_b_c.
    const Row rows[] = {
        {"a/b", '/', "a_b.jsonsav"},
        {"a/b/c", '/', "a_b_c.jsonsav"},
        {"a\\b", '\\', "a_b.jsonsav"},
        {"a\\b/c", '\\', "a_b_c.jsonsav"},
        {"Data/Levels/normal_5_2/1", '/', "Data_Levels_normal_5_2_1.jsonsav"},
        {"random_4", '/', "random_4.jsonsav"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(zoSaveGameSystemJSON::SaveFileName(r.name, ".jsonsav", r.separator), r.file) << r.name;
    }
    TempDataFolder folder;
    EXPECT_EQ(zoSaveGameSystemJSON::GetSavePath("daily_puzzle_2_1"),
              (folder.Path() / "daily_puzzle_2_1.jsonsav").string());
    // The dots stay but the slash becomes an underscore, so the name remains one file inside the
    // folder instead of climbing to its parent.
    EXPECT_EQ(zoSaveGameSystemJSON::GetSavePath("../escape"), (folder.Path() / ".._escape.jsonsav").string());
}

TEST(zoSaveGameSystemJSON, RecordRoundTripsWithFieldsInDeclarationOrder) {
    TempDataFolder folder;
    ProgressSave save;
    save.FilledSideIndexes = {1, 5, 9};
    save.HintedSideIndexes = {5};
    ASSERT_TRUE(zoSaveGameSystemJSON::SaveGame(save, "Data/Levels/tutorial/1"));
    EXPECT_TRUE(zoSaveGameSystemJSON::DoesSaveGameExist("Data/Levels/tutorial/1"));
    EXPECT_EQ(ReadFile(folder.Path() / "Data_Levels_tutorial_1.jsonsav"),
              R"({"FilledSideIndexes":[1,5,9],"HintedSideIndexes":[5]})");
    EXPECT_EQ(zoSaveGameSystemJSON::LoadGame<ProgressSave>("Data/Levels/tutorial/1"), save);

    PlainRecord plain;
    plain.Value = 8;
    ASSERT_TRUE(zoSaveGameSystemJSON::SaveGame(plain, "plain"));
    EXPECT_EQ(zoSaveGameSystemJSON::LoadGame<PlainRecord>("plain")->Value, 8);
}

TEST(zoSaveGameSystemJSON, MissingSaveIsAbsentWithoutALogLine) {
    TempDataFolder folder;
    LogCapture log;
    EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist("nothing"));
    EXPECT_FALSE(zoSaveGameSystemJSON::LoadGame<ProgressSave>("nothing").has_value());
    // Deleting a save that is not there counts as success, so a caller needs no existence check
    // first.
    EXPECT_TRUE(zoSaveGameSystemJSON::DeleteSaveGame("nothing"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(zoSaveGameSystemJSON, UnreadableSaveIsReportedAbsentAndKeptAside) {
    // The first two bodies fail while being parsed. The other two are valid JSON and fail later,
    // in the conversion: a string where a list belongs, and an array where an object belongs.
    const char* bodies[] = {"", "{\"FilledSideIndexes\":[1,",
                            "{\"FilledSideIndexes\":\"x\",\"HintedSideIndexes\":[]}", "[1,2]"};
    for (const char* body : bodies) {
        TempDataFolder folder;
        const auto path = folder.Path() / "lvl.jsonsav";
        WriteFile(path, body);
        LogCapture log;
        EXPECT_FALSE(zoSaveGameSystemJSON::LoadGame<ProgressSave>("lvl").has_value()) << body;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load file + " + path.string())) << body;
        EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist("lvl"));
        const auto names = folder.FileNames();
        // One file left means the bad save was renamed, not copied. The assertion also guards the
        // names[0] accesses that follow.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("lvl.jsonsav.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(ReadFile(folder.Path() / names[0]), body);
    }
}

TEST(zoSaveGameSystemJSON, DeleteRemovesTheFile) {
    TempDataFolder folder;
    ASSERT_TRUE(zoSaveGameSystemJSON::SaveGame(ProgressSave{}, "x"));
    EXPECT_TRUE(zoSaveGameSystemJSON::DeleteSaveGame("x"));
    EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist("x"));
}

TEST(UtilsJSON, LoadOfAMissingPathLogsItsText) {
    TempDataFolder folder;
    // A directory exists under the name but cannot be read as a file, which is a different failure
    // from a path that is absent.
    std::filesystem::create_directory(folder.Path() / "folder.json");
    for (const char* name : {"absent.json", "folder.json"}) {
        LogCapture log;
        const std::string path = (folder.Path() / name).string();
        EXPECT_FALSE(zo::Utils::LoadJSON<ProgressSave>(path).has_value()) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load file + " + path)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "folder.json")) << "nothing to move aside";
}

TEST(UtilsJSON, SaveFailureLogsItsText) {
    TempDataFolder folder;
    const auto blocker = folder.Path() / "file";
    WriteFile(blocker, "x");
    // A path whose parent is a regular file cannot be created whatever rights the user running the
    // test has, so the failure is dependable.
    const std::string path = (blocker / "under-a-file.json").string();
    LogCapture log;
    EXPECT_FALSE(zo::Utils::SaveJSON(ProgressSave{}, path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to save file + " + path));
}

TEST(UtilsJSON, ResourcesLoadFromTheRootAndSaveBackToIt) {
    TempDataFolder folder;
    engine::Resources::SetRoot(folder.Path());
    ProgressSave save;
    save.FilledSideIndexes = {2};
    ASSERT_TRUE(zo::Utils::SaveResourceJSON(save, "Data/Levels/w/1"));
    // Resource names keep their slashes as real folders and gain ".json", unlike save names, which
    // are flattened with underscores.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Data/Levels/w/1.json"));
    EXPECT_EQ(zo::Utils::LoadResourceJSON<ProgressSave>("Data/Levels/w/1"), save);
    EXPECT_FALSE(zo::Utils::LoadResourceJSON<ProgressSave>("Data/Levels/w/2").has_value());
    // The root is process-wide, so it is put back for the tests that run afterwards.
    engine::Resources::ResetRoots();
}

TEST(JsonDateTime, HoldsUtcFileTime) {
    using namespace std::chrono;
    EXPECT_EQ(JsonDateTime(sys_days(1601y / January / 1)).value, 0);
    // The count is in 100 ns steps from 1601: 134774 days of 86400 s are 11644473600 s, times
    // 10000000 gives this number.
    EXPECT_EQ(JsonDateTime(sys_days(1970y / January / 1)).value, 116444736000000000);
    EXPECT_EQ(JsonDateTime(system_clock::time_point{}).value, 116444736000000000);
    const sys_time<milliseconds> moment = sys_days(2024y / March / 5) + 13h + 7min + 250ms;
    const JsonDateTime time(moment);
    EXPECT_EQ(time.ToTimePoint(), moment);
    EXPECT_EQ(static_cast<system_clock::time_point>(time), moment);
    // Too early for the nanosecond system clock: clamped, not wrapped.
    EXPECT_EQ(static_cast<system_clock::time_point>(JsonDateTime(int64_t{0})),
              system_clock::time_point::min());
}

TEST(JsonDateTime, JsonFormIsAValueMember) {
    TempDataFolder folder;
    const JsonDateTime time(int64_t{133538400000000000});
    EXPECT_EQ(zo::Utils::ToJsonText(time), R"({"value":133538400000000000})");
    ASSERT_TRUE(zoSaveGameSystemJSON::SaveGame(time, "lastAdvertTime"));
    EXPECT_EQ(zoSaveGameSystemJSON::LoadGame<JsonDateTime>("lastAdvertTime"), time);
}

TEST(JsonDateTime, AStoredTimeOutsideTheYearsAFileHoldsReadsAsTheEarliestWithOneLine) {
    TempDataFolder folder;
    // Two numbers are floats far beyond int64_t, two are the ends of int64_t, one is the largest
    // uint64_t, -1 lies just before the start, and the last is the first tick of the year 10000.
    for (const char* text : {R"({"value":1e300})", R"({"value":-1e300})", R"({"value":-9223372036854775808})",
                             R"({"value":9223372036854775807})", R"({"value":18446744073709551615})",
                             R"({"value":-1})", R"({"value":2650467744000000000})"}) {
        SCOPED_TRACE(text);
        WriteFile(zoSaveGameSystemJSON::GetSavePath("lastAdvertTime"), text);
        engine::LogCapture log;
        const std::optional<JsonDateTime> time =
            zoSaveGameSystemJSON::LoadGame<JsonDateTime>("lastAdvertTime");
        ASSERT_TRUE(time.has_value()) << "the file is kept: only its number was out of range";
        EXPECT_EQ(time->value, JsonDateTime::MinTicks);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(time->ToTimePoint(), JsonDateTime(int64_t{0}).ToTimePoint());
    }
    // The ends of the range themselves are times, and arithmetic between them does not overflow.
    const JsonDateTime last(JsonDateTime::MaxTicks);
    const JsonDateTime first(JsonDateTime::MinTicks);
    EXPECT_GT(last.ToTimePoint() - first.ToTimePoint(), JsonDateTime::Ticks::zero());
    // A count set in code rather than read from a file is held to the range when it is converted.
    EXPECT_EQ(JsonDateTime(std::numeric_limits<int64_t>::min()).ToTimePoint(), first.ToTimePoint());
}
