// A change of language as the player makes it: the tables read again from disk, the new language's
// dictionary built, the choice stored and flushed, and every text of the game looked up once.
// Target: under 20 ms per switch.
#include "engine/base/Log.h"
#include "framework/zoLocalisationManager.h"
#include "support/TempFolders.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using testsupport::ReadFile;
using testsupport::TempDataFolder;
using testsupport::WriteFile;

namespace {

std::vector<std::string> Identifiers(const std::string& table) {
    std::vector<std::string> ids;
    size_t start = table.find('\n') + 1;
    while (start < table.size()) {
        size_t end = table.find('\n', start);
        if (end == std::string::npos)
            end = table.size();
        if (end > start)
            ids.push_back(table.substr(start, table.find('|', start) - start));
        start = end + 1;
    }
    return ids;
}

void BM_LanguageSwitch(benchmark::State& state) {
    TempDataFolder folder;
    engine::Log::SetConsoleEnabled(false);
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    texts->ResetForTests();
    texts->AssignTablesFromResources();
    if (!texts->Generic_TranslationXML || !texts->Specific_TranslationXML) {
        state.SkipWithError("translation tables not found");
        return;
    }
    std::vector<std::string> ids = Identifiers(*texts->Generic_TranslationXML);
    for (std::string& id : Identifiers(*texts->Specific_TranslationXML))
        ids.push_back(std::move(id));
    const Locale cycle[] = {Locale::DE, Locale::JA, Locale::RU, Locale::ZH_HANT};
    size_t next = 0;
    size_t characters = 0;
    for (auto _ : state) {
        texts->AssignTablesFromResources();
        texts->SetLanguage(cycle[next++ % std::size(cycle)]);
        for (const std::string& id : ids)
            characters += texts->GetString(id).size();
    }
    benchmark::DoNotOptimize(characters);
    state.counters["texts"] = static_cast<double>(ids.size());
    texts->ResetForTests();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

} // namespace
