// Start-up and save costs of the persistence layer: the progress document (XML, 40 worlds), an
// in-level save (JSON) and a full settings flush.
#include "XmlRecords.h"

#include "engine/base/SettingsStore.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "framework/zoSaveGameSystemXML.h"
#include "support/TempFolders.h"

#include <benchmark/benchmark.h>

namespace {

// Forty entries under distinct keys, normal_0 to normal_39, with the flag and the number varying
// so that the records are not all alike.
UserGameData FortyWorlds() {
    UserGameData data;
    for (int i = 0; i < 40; ++i) {
        data.WorldProgressContainer.Add("normal_" + std::to_string(i), WorldProgress{i % 2 == 0, i});
    }
    return data;
}

struct LevelSave {
    std::vector<int> FilledSideIndexes;
    std::vector<int> HintedSideIndexes;
};
// Must stay in the same namespace as LevelSave, where the JSON library finds the generated
// functions by argument type. The member names become the JSON keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelSave, FilledSideIndexes, HintedSideIndexes)

void BM_ProgressXmlSaveAndLoad(benchmark::State& state) {
    testsupport::TempDataFolder folder;
    const UserGameData data = FortyWorlds();
    for (auto _ : state) {
        // Saving and loading use the same name, so each load reads what this iteration has just
        // written.
        zoSaveGameSystemXML::SaveGame(data, "user_progress_data");
        benchmark::DoNotOptimize(zoSaveGameSystemXML::LoadGame<UserGameData>("user_progress_data"));
    }
}
BENCHMARK(BM_ProgressXmlSaveAndLoad);

void BM_ProgressXmlParseOnly(benchmark::State& state) {
    // The document is written once, outside the loop, so only parsing from memory is timed,
    // without any file access.
    const std::string text = zo::xml::WriteDocument(FortyWorlds());
    for (auto _ : state) {
        benchmark::DoNotOptimize(zo::xml::ReadDocument<UserGameData>(text));
    }
}
BENCHMARK(BM_ProgressXmlParseOnly);

void BM_LevelSaveJson(benchmark::State& state) {
    testsupport::TempDataFolder folder;
    LevelSave save;
    // Every second index from 0 to 238, 120 filled sides in all; the hinted list stays empty.
    for (int i = 0; i < 240; i += 2) {
        save.FilledSideIndexes.push_back(i);
    }
    for (auto _ : state) {
        zoSaveGameSystemJSON::SaveGame(save, "Data/Levels/normal_10_11/3");
        benchmark::DoNotOptimize(zoSaveGameSystemJSON::LoadGame<LevelSave>("Data/Levels/normal_10_11/3"));
    }
}
BENCHMARK(BM_LevelSaveJson);

void BM_PrefsSave(benchmark::State& state) {
    testsupport::TempDataFolder folder;
    // Walks the enum by number from 0 up to the named entry; an entry added after that one would
    // be left out.
    for (int i = 0; i <= zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN; ++i) {
        zoPrefs::SetInt(static_cast<zoPrefs::PrefType_Int>(i), i * 7);
    }
    zoPrefs::SetString(zoPrefs::LOCALE, "PT_BR");
    for (auto _ : state) {
        zoPrefs::Save();
    }
}
BENCHMARK(BM_PrefsSave);

} // namespace
