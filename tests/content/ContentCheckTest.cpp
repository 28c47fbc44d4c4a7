// The content check catches the faults it exists for: missing, repeated, unreadable or off-recipe
// levels, and a catalogue out of form. Runs on a small content built into a temporary folder.
#include "ContentBuild.h"
#include "ContentCatalogue.h"
#include "ContentRecipe.h"
#include "engine/base/Log.h"
#include "puzzle/rules/LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds a two-world content into a folder named after the process, harms one thing at a time and
// looks for the expected words among the reported problems. SetUp parses TinyRecipes and writes
// the files, and Check reads them back as they stand at that moment, so a test damages first and
// checks after. The level test damages a loaded GameGridData in memory, while the catalogue and
// recipe tests edit text with Replace and parse the result. The tables pair each damage with a
// part of its message, so rewording a message breaks its row.
const std::string TinyRecipes = R"({
  "unlock_cost": {"base": 8, "per_position": 1.5},
  "worlds": [
    {"identifier": "tutorial", "kind": "tutorial", "size_class": 3, "sizes": [[3, 3], [4, 4], [5, 5]],
     "count": 11, "grades": ["easy", "normal"], "numbers": "hand", "levels_dir": "tutorial"},
    {"identifier": "normal_3_1", "kind": "normal", "size_class": 3, "sizes": [[5, 5]], "count": 3,
     "grades": ["easy", "easy"], "numbers": "minimal", "growth": [0.4, 0.6], "seed": 77}
  ]
})";

// A file that cannot be opened reads as an empty string, with no error raised. Binary mode hands
// over the bytes untranslated, which the rebuild comparison and the CR row depend on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The folder must exist already, because ofstream does not create it. The
// stream closes on return, so a following Check sees the full text.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Changes each occurrence and goes on behind the inserted text, so turning "\n" into "\r\n" does
// not find its own "\n" again. The pattern must not be empty, as it would match at each position
// and the loop would not end. A pattern that is not found returns the text unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The members are public because the damage lambdas reach them through a ContentCheckTest&, which
// protected access from a test's derived class would not permit.
class ContentCheckTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The recipe text is TinyRecipes, but the folder passed along is that of the recipes file
        // named by CORVEL_CONTENT_RECIPES.
        auto parsed =
            ParseContentRecipes(TinyRecipes, fs::path(CORVEL_CONTENT_RECIPES).parent_path().string());
        ASSERT_TRUE(parsed.has_value());
        recipes = *parsed;
        dir = fs::temp_directory_path() / ("corvel-content-check-" + std::to_string(::getpid()));
        // Clears what an earlier call left, since DamagedContentIsReported calls SetUp again for
        // the same folder. The process number keeps test processes running side by side out of
        // each other's files.
        fs::remove_all(dir);
        ContentReport report;
        ASSERT_TRUE(BuildContent(recipes, dir.string(), 1, report));
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Check() {
        ContentReport report;
        return CheckContent(recipes, dir.string(), report);
    }
    // File names count from 1, so the recipe's count of 3 gives 1.json to 3.json.
    fs::path Level(int n) const { return dir / "Levels" / "normal_3_1" / (std::to_string(n) + ".json"); }

    ContentRecipes recipes;
    fs::path dir;
};

} // namespace

TEST_F(ContentCheckTest, FreshBuildPassesAndRebuildsIdentically) {
    EXPECT_TRUE(Check().empty());
    const std::string first = ReadFile(Level(2));
    const fs::path again = dir.string() + "-again";
    ContentReport report;
    // SetUp passed 1 where this passes 2, and the compared files must still match byte for byte.
    ASSERT_TRUE(BuildContent(recipes, again.string(), 2, report));
    EXPECT_EQ(ReadFile(again / "Levels" / "normal_3_1" / "2.json"), first);
    EXPECT_EQ(ReadFile(again / "GameData.xml"), ReadFile(dir / "GameData.xml"));
    fs::remove_all(again);
}

TEST_F(ContentCheckTest, MissingLevelIsReportedWithTheMaintenanceLine) {
    fs::remove(Level(2));
    // The capture has to exist before Check runs, because the line is looked up in it afterwards.
    engine::LogCapture log;
    EXPECT_TRUE(AnyContains(Check(), "level 2 is missing"));
    // The problem text counts levels from 1 and the log line from 0, so the missing 2.json is
    // "level 2" in one and "Level: 1" in the other.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing LEVEL!!!! : World: normal_3_1  Level: 1"));
}

TEST_F(ContentCheckTest, DamagedContentIsReported) {
    struct Row {
        const char* what;
        std::function<void(ContentCheckTest&)> damage;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"repeated level",
         [](ContentCheckTest& t) {
             // Without overwrite_existing, copy_file would throw, because 3.json is already there.
             // Level 3 is the later of the two equal files, so it is the one reported as a repeat.
             fs::copy_file(t.Level(1), t.Level(3), fs::copy_options::overwrite_existing);
         },
         "repeats an earlier level"},
        {"not a level", [](ContentCheckTest& t) { WriteFile(t.Level(3), "{\"HH\":0"); },
         "is not a level file"},
        {"time limit",
         [](ContentCheckTest& t) {
             WriteFile(t.Level(1), Replace(ReadFile(t.Level(1)), "\"T\":-1.0", "\"T\":30.0"));
         },
         "time limit is not -1"},
        {"hidden numbers",
         [](ContentCheckTest& t) {
             WriteFile(t.Level(1), Replace(ReadFile(t.Level(1)), "\"HH\":0", "\"HH\":1"));
         },
         "numbers are hidden"},
        {"no numbers",
         [](ContentCheckTest& t) {
             WriteFile(t.Level(1), Replace(ReadFile(t.Level(1)), "\"N\":1,", "\"N\":0,"));
         },
         "no number is shown"},
        {"count in catalogue",
         [](ContentCheckTest& t) {
             const fs::path xml = t.dir / "GameData.xml";
             // The brackets in the pattern pin it to the value 3, leaving the tutorial's 11 alone.
             // The catalogue then promises four levels while the folder holds three, so level 4 is
             // the missing one.
             WriteFile(xml, Replace(ReadFile(xml), "<NumberOfLevels>3<", "<NumberOfLevels>4<"));
         },
         "level 4 is missing"},
        {"unlock cost",
         [](ContentCheckTest& t) {
             const fs::path xml = t.dir / "GameData.xml";
             WriteFile(xml, Replace(ReadFile(xml), "<UnlockCost>9<", "<UnlockCost>99<"));
         },
         "costs more stars than an in-order player has"},
        {"CR line ends",
         [](ContentCheckTest& t) {
             const fs::path xml = t.dir / "GameData.xml";
             WriteFile(xml, Replace(ReadFile(xml), "\n", "\r\n"));
         },
         "CR line ends"},
    };
    for (const Row& row : rows) {
        // Rebuilds the content so that damage from one row does not carry into the next. A row
        // whose pattern is no longer found leaves the content whole and fails below with "no
        // problem".
        SetUp();
        row.damage(*this);
        engine::LogCapture quiet;
        const auto problems = Check();
        // One damage may cause several problems, so the expected words may stand in any of them.
        EXPECT_TRUE(AnyContains(problems, row.expected))
            << row.what << ": " << (problems.empty() ? "no problem" : problems.front());
    }
}

TEST_F(ContentCheckTest, LevelFaultsAgainstTheRecipe) {
    const auto good = LoadLevelFile(Level(1).string());
    ASSERT_TRUE(good.has_value());
    // The world must stay in TinyRecipes under this name, as the result of Find is dereferenced
    // here.
    const WorldRecipe& recipe = *recipes.Find("normal_3_1");
    // The undamaged level must pass first, or a problem found below could not be put down to the
    // row's damage.
    ASSERT_TRUE(CheckLevel(recipe, *good, nullptr).empty());
    struct Row {
        const char* what;
        std::function<void(GameGridData&)> damage;
        const char* expected;
    };
    // The wrong target is set on cell 12, the middle of the 5 by 5 board (2 + 2 * 5). Adding 1
    // modulo 5 gives another number that stays within 0 to 4, with 4 becoming 0.
    const std::vector<Row> rows = {
        {"one number only",
         [](GameGridData& l) {
             // Keeps the first shown 3 and hides all other numbers: shown 2, 3, 3 becomes hidden,
             // 3, hidden. A lone 3 fits more than one loop, so the level is no longer unique.
             bool kept = false;
             for (auto& c : l.Cells) {
                 c.NumberIsVisible = c.NumberIsVisible && !kept && c.TargetValue == 3;
                 kept = kept || c.NumberIsVisible;
             }
         },
         "2 solutions"},
        {"wrong target", [](GameGridData& l) { l.Cells[12].TargetValue = (l.Cells[12].TargetValue + 1) % 5; },
         "has target"},
        {"copies disagree",
         [](GameGridData& l) { l.Cells[0].SideShouldBeFilled[1] = !l.Cells[0].SideShouldBeFilled[1]; },
         "copies of a shared side or corner disagree"},
        {"fixed side",
         [](GameGridData& l) {
             // Fixing the same sides in all cells keeps the copies of shared sides in agreement,
             // so the row does not rest on a mismatch between neighbours.
             for (auto& c : l.Cells) {
                 c.PermanentlyFilled = c.SideShouldBeFilled;
             }
         },
         "fixed sides in a world without them"},
        {"corner cut", [](GameGridData& l) { l.Cells[0].DisabledCorners[0] = true; },
         "not one of the world's shapes"},
        {"other size",
         [](GameGridData& l) {
             // 1 by 25 still matches the 25 cells, so the list keeps its proper length and the
             // shape alone is off.
             l.Width = 1;
             l.Height = static_cast<int>(l.Cells.size());
         },
         "is not one of the world's sizes"},
        {"two loops needed", [](GameGridData& l) { l.NumPathsNeeded = 2; }, "number of loops"},
    };
    for (const Row& row : rows) {
        GameGridData level = *good;
        row.damage(level);
        engine::LogCapture quiet;
        const auto problems = CheckLevel(recipe, level, nullptr);
        EXPECT_TRUE(AnyContains(problems, row.expected))
            << row.what << ": " << (problems.empty() ? "no problem" : problems.front());
    }
}

TEST(ContentCatalogue, WritesAndReadsTheElementForm) {
    const std::vector<CatalogueWorld> worlds = {{"tutorial", "tutorial", "size_very_small", 11, 0},
                                                {"normal_3_1", "normal", "size_very_small", 30, 9}};
    const std::string xml = CatalogueToXml(worlds);
    // With a start position of 0, rfind can match at the very beginning only, so this tests the
    // prefix.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PermanentGameData>\n  <Worlds>\n", 0),
              0u);
    std::vector<std::string> problems;
    EXPECT_EQ(ParseCatalogueXml(xml, problems), worlds);

    struct Row {
        std::string from, to, expected;
    };
    // The first row's pattern sits in both the opening and the closing tag, so the text stays
    // well-formed XML with another root name. The row that swaps two elements also matches the
    // line break and indent between them, so it depends on the layout CatalogueToXml writes.
    const std::vector<Row> rows = {
        {"PermanentGameData>", "GameData>", "not <PermanentGameData>"},
        {"<NumberOfLevels>30<", "<NumberOfLevels>thirty<", "is not an integer"},
        {"<UnlockCost>9</UnlockCost>", "", "expected <UnlockCost>"},
        {"<PuzzleSize>size_very_small</PuzzleSize>\n      <NumberOfLevels>11</NumberOfLevels>",
         "<NumberOfLevels>11</NumberOfLevels>\n      <PuzzleSize>size_very_small</PuzzleSize>",
         "expected <PuzzleSize>"},
        {"<UnlockCost>0</UnlockCost>", "<UnlockCost>0</UnlockCost><Extra/>", "unexpected <Extra>"},
        {"</Worlds>", "", "not XML"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> found;
        EXPECT_FALSE(ParseCatalogueXml(Replace(xml, row.from, row.to), found).has_value()) << row.expected;
        EXPECT_TRUE(AnyContains(found, row.expected))
            << row.expected << ": " << (found.empty() ? "none" : found.front());
    }
}

TEST(ContentRecipes, RefusesRecipesTheBuildCannotHonour) {
    struct Row {
        std::string from, to, expected;
    };
    // Patterns match TinyRecipes letter for letter, spaces included. "[[5, 5]]" hits just the
    // normal world, since the tutorial's list opens with [3, 3]. The "seed" patterns take in the
    // closing brace so that added keys land inside the same world.
    const std::vector<Row> rows = {
        {"\"kind\": \"normal\"", "\"kind\": \"strange\"", "unknown kind"},
        {"\"size_class\": 3, \"sizes\": [[5, 5]]", "\"size_class\": 9, \"sizes\": [[5, 5]]",
         "size_class must be 3 to 8"},
        {"[[5, 5]]", "[[13, 5]]", "within 12 x 15"},
        {"[\"easy\", \"easy\"]", "[\"hard\", \"easy\"]", "lowest above highest"},
        {"\"numbers\": \"minimal\"", "\"numbers\": \"full\"", "full worlds, and only they"},
        {"\"identifier\": \"tutorial\"", "\"identifier\": \"intro\"", "the first world must be \"tutorial\""},
        {"\"seed\": 77}", "\"seed\": 77, \"shapes\": [\"blob\"], \"shape_share\": 0.5}", "unknown shape"},
        {"\"seed\": 77}", "\"seed\": 77, \"fixed_sides\": 0.1}", "hidden worlds, and only they"},
        {"\"worlds\"", "\"levels\"", "no list of worlds"},
    };
    for (const Row& row : rows) {
        engine::LogCapture log;
        const std::string text = Replace(TinyRecipes, row.from, row.to);
        // Stops when a pattern no longer occurs in TinyRecipes, because the row would then test
        // the unharmed recipe.
        ASSERT_NE(text, TinyRecipes) << row.expected;
        EXPECT_FALSE(ParseContentRecipes(text, ".").has_value()) << row.expected;
        // The returned optional carries no reason, so the reason is looked for in the captured
        // log.
        bool found = false;
        for (const auto& line : log.Lines()) {
            found = found || line.text.find(row.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << row.expected;
    }
}
