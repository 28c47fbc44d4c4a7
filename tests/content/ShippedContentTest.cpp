// The committed catalogue and levels: complete, unique, as their recipes ask, in the catalogue's
// element form, and rebuilt byte for byte from the recipes.
#include "ContentBuild.h"
#include "ContentCatalogue.h"
#include "ContentRecipe.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string DataDir = std::string(CORVEL_SOURCE_DATA) + "/Data";

// Binary mode keeps line ends as they are on disk, which the search for '\r' and the byte
// comparison rely on. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ContentRecipes ShippedRecipes() {
    auto recipes = LoadContentRecipes(CORVEL_CONTENT_RECIPES);
    // ASSERT_ macros need a function returning void, so a failed load is recorded here and the
    // caller goes on with empty recipes.
    EXPECT_TRUE(recipes.has_value());
    return recipes.value_or(ContentRecipes{});
}

} // namespace

TEST(ShippedContent, EveryLevelIsPresentUniqueAndAsItsRecipeAsks) {
    const ContentRecipes recipes = ShippedRecipes();
    // Has to exist before CheckContent runs, because the search for the missing-level line below
    // looks through what it captured.
    engine::LogCapture log;
    ContentReport report;
    const auto problems = CheckContent(recipes, DataDir, report);
    for (const std::string& p : problems) {
        // Not fatal, so one run lists all the problems.
        ADD_FAILURE() << p;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Missing LEVEL!!!!"));
    // Fatal, because the loop reads both lists with the same index.
    ASSERT_EQ(report.Worlds.size(), recipes.Worlds.size());
    for (size_t i = 0; i < recipes.Worlds.size(); ++i) {
        EXPECT_EQ(report.Worlds[i].Levels, recipes.Worlds[i].Count) << recipes.Worlds[i].Identifier;
    }
}

TEST(ShippedContent, CatalogueListsTheNamedWorldsInElementForm) {
    const std::string text = ReadFile(fs::path(DataDir) / "GameData.xml");
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this header.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PermanentGameData>\n  <Worlds>\n"
                         "    <PermanentWorldData>\n      <Identifier>tutorial</Identifier>\n      "
                         "<PuzzleType>tutorial</PuzzleType>\n",
                         0),
              0u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::vector<std::string> problems;
    const auto worlds = ParseCatalogueXml(text, problems);
    ASSERT_TRUE(worlds.has_value()) << (problems.empty() ? "" : problems.front());
    std::vector<std::string> names;
    for (const CatalogueWorld& w : *worlds) {
        names.push_back(w.Identifier);
    }
    std::vector<std::string> expected = {"tutorial"};
    for (const char* n :
         {"normal_3_1", "normal_3_2", "normal_4_1", "normal_4_2", "normal_5_1", "normal_5_2", "normal_5_3",
          "normal_5_4", "normal_6_1", "normal_6_2", "normal_6_3", "normal_6_4", "normal_7_1", "normal_7_2",
          "normal_7_3", "normal_7_4", "normal_8_1", "normal_8_2", "normal_8_3", "full_4_1",   "full_5_1",
          "full_5_2",   "full_6_1",   "full_6_2",   "full_7_1",   "full_7_2",   "full_8_1",   "full_8_2",
          "hidden_5",   "hidden_6",   "hidden_7",   "hidden_8"}) {
        expected.push_back(n);
    }
    // Checked before the sort, which loses the catalogue's order. After it the comparison ignores
    // order but still catches a missing, extra or repeated world.
    EXPECT_EQ(names.front(), "tutorial");
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Only the copied names were sorted, so front() is still the first world of the catalogue, the
    // tutorial.
    EXPECT_EQ(worlds->front().UnlockCost, 0);
}

TEST(ShippedContent, RebuildingWorldsGivesTheCommittedBytes) {
    const ContentRecipes shipped = ShippedRecipes();
    ContentRecipes some = shipped;
    // The tutorial, a small generated world and a shaped one keep the test quick.
    some.Worlds.clear();
    // Looked up in shipped, since the list in some has just been emptied. The recipes keep the
    // order given here.
    for (const char* name : {"tutorial", "normal_3_1", "full_5_2", "hidden_5"}) {
        ASSERT_NE(shipped.Find(name), nullptr) << name;
        some.Worlds.push_back(*shipped.Find(name));
    }
    // The process id keeps test runs going on at the same time out of each other's folder. Ids are
    // reused, so anything left under this name is removed first.
    const fs::path out = fs::temp_directory_path() / ("corvel-content-rebuild-" + std::to_string(::getpid()));
    fs::remove_all(out);
    ContentReport report;
    ASSERT_TRUE(BuildContent(some, out.string(), 2, report));
    for (const WorldRecipe& w : some.Worlds) {
        // Level files are numbered from 1 up to and including Count: a world of three has 1.json,
        // 2.json and 3.json.
        for (int n = 1; n <= w.Count; ++n) {
            const std::string file = "Levels/" + w.Identifier + "/" + std::to_string(n) + ".json";
            EXPECT_EQ(ReadFile(out / file), ReadFile(fs::path(DataDir) / file)) << file;
        }
    }
    fs::remove_all(out);
}
