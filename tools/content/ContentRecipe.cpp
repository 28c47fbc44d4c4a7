// Recipe parsing with validation: a recipe the builder could not honour is refused up front.
#include "ContentRecipe.h"

#include "PlayArea.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Turns recipe JSON into a ContentRecipes value, or logs one reason and yields nothing.
// LoadContentRecipes reads the file and hands its text to ParseContentRecipes, which checks the
// unlock rule, passes each world entry to ReadWorld, and then checks the list as a whole.
// ReadWorld stops at the first broken rule through Fail, whose constant false result lets a check
// log and return in one statement. Values of the wrong JSON type are not tested everywhere: the
// library throws, and the catch in ParseContentRecipes turns that into the same failure.
bool Fail(const std::string& text) {
    engine::Log::Error("Invalid recipes: " + text);
    return false;
}

bool ReadWorld(const nlohmann::json& j, WorldRecipe& w) {
    if (!j.is_object()) {
        return Fail("a world entry is not an object");
    }
    // The identifier is read first because every later message is prefixed with it.
    w.Identifier = j.value("identifier", "");
    const std::string where = "world \"" + w.Identifier + "\": ";
    if (w.Identifier.empty()) {
        return Fail("a world has no identifier");
    }
    w.Kind = j.value("kind", "");
    if (w.Kind != "tutorial" && w.Kind != "normal" && w.Kind != "full" && w.Kind != "hidden") {
        return Fail(where + "unknown kind \"" + w.Kind + "\"");
    }
    w.SizeClass = j.value("size_class", 0);
    // An empty name from PuzzleSizeName is the range test, so a new size class only has to be
    // added there.
    if (PuzzleSizeName(w.SizeClass).empty()) {
        return Fail(where + "size_class must be 3 to 8");
    }
    for (const auto& s : j.value("sizes", nlohmann::json::array())) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer()) {
            return Fail(where + "a size is not [width, height]");
        }
        const int width = s[0].get<int>();
        const int height = s[1].get<int>();
        // The limits are not symmetric: [12, 15] passes, while [15, 12] is refused for its width.
        if (width < 1 || height < 1 || width > 12 || height > 15) {
            return Fail(where + "sizes must lie within 12 x 15");
        }
        w.Sizes.emplace_back(width, height);
    }
    if (w.Sizes.empty()) {
        return Fail(where + "no sizes");
    }
    w.Count = j.value("count", 0);
    if (w.Count < 1 || w.Count > 200) {
        return Fail(where + "count must be 1 to 200");
    }
    const auto grades = j.value("grades", nlohmann::json::array());
    if (grades.size() != 2 || !grades[0].is_string() || !grades[1].is_string()) {
        return Fail(where + "grades must be [lowest, highest]");
    }
    const auto lo = LevelGradeFromName(grades[0].get<std::string>());
    const auto hi = LevelGradeFromName(grades[1].get<std::string>());
    // Both names must resolve before either optional is dereferenced. Equal grades are allowed and
    // give a range of one grade.
    if (!lo || !hi || *lo > *hi) {
        return Fail(where + "unknown grades or lowest above highest");
    }
    w.MinGrade = *lo;
    w.MaxGrade = *hi;
    w.Numbers = j.value("numbers", "");
    const bool handMade = w.Kind == "tutorial";
    if (handMade ? w.Numbers != "hand" : (w.Numbers != "minimal" && w.Numbers != "full")) {
        return Fail(where + "numbers must be \"hand\" for the tutorial, \"minimal\" or \"full\" otherwise");
    }
    // Together with the check before it, this leaves one number policy per kind: "hand" for
    // tutorial, "full" for full, and "minimal" for normal and hidden.
    if ((w.Kind == "full") != (w.Numbers == "full")) {
        return Fail(where + "full worlds, and only they, show every number");
    }
    w.ExtraShown = j.value("extra_shown", 0.0f);
    w.FixedSides = j.value("fixed_sides", 0.0f);
    // Written as a negated range so that a NaN, for which every comparison is false, is refused as
    // well.
    if (!(w.ExtraShown >= 0 && w.ExtraShown <= 1) || !(w.FixedSides >= 0 && w.FixedSides <= 0.5f)) {
        return Fail(where + "extra_shown must be 0..1 and fixed_sides 0..0.5");
    }
    // Comparing two booleans with != refuses both mismatches: a normal world with fixed_sides 0.1,
    // and a hidden world with 0.
    if ((w.Kind == "hidden") != (w.FixedSides > 0)) {
        return Fail(where + "hidden worlds, and only they, start with fixed sides");
    }
    for (const auto& s : j.value("shapes", nlohmann::json::array())) {
        const std::string name = s.is_string() ? s.get<std::string>() : "";
        const auto& names = PlayAreaShapeNames();
        // "rect" is refused even if it is a known name, because Shapes holds only the alternatives
        // to the rectangle.
        if (name == "rect" || std::find(names.begin(), names.end(), name) == names.end()) {
            return Fail(where + "unknown shape \"" + name + "\"");
        }
        w.Shapes.push_back(name);
    }
    w.ShapeShare = j.value("shape_share", 0.0f);
    // A share of 0.3 without shapes is refused, and so are listed shapes with a share of 0, which
    // could never be drawn.
    if (!(w.ShapeShare >= 0 && w.ShapeShare <= 1) || (w.ShapeShare > 0) != !w.Shapes.empty()) {
        return Fail(where + "shape_share must be 0..1, above 0 exactly when shapes are listed");
    }
    const auto growth = j.value("growth", nlohmann::json::array({0.4, 0.6}));
    if (growth.size() != 2 || !growth[0].is_number() || !growth[1].is_number()) {
        return Fail(where + "growth must be [lowest, highest] share");
    }
    w.GrowthMin = growth[0].get<float>();
    w.GrowthMax = growth[1].get<float>();
    // Equal bounds are accepted and fix the share, but a lowest share of 0 is not.
    if (!(w.GrowthMin > 0 && w.GrowthMin <= w.GrowthMax && w.GrowthMax <= 1)) {
        return Fail(where + "growth shares must satisfy 0 < lowest <= highest <= 1");
    }
    w.Seed = j.value("seed", 0);
    w.HandDir = j.value("levels_dir", "");
    if (handMade && w.HandDir.empty()) {
        return Fail(where + "the tutorial needs levels_dir");
    }
    return true;
}

} // namespace

// Returns a pointer into Worlds, which stays valid only until that vector is changed or destroyed.
const WorldRecipe* ContentRecipes::Find(const std::string& identifier) const {
    for (const WorldRecipe& w : Worlds) {
        if (w.Identifier == identifier) {
            return &w;
        }
    }
    return nullptr;
}

int ContentRecipes::UnlockCost(int position) const {
    if (position <= 0) {
        return 0;
    }
    // With the default rule, position 1 costs 8 + floor(1.5) = 9, position 2 costs 11 and position
    // 3 costs 8 + floor(4.5) = 12.
    return UnlockBase + static_cast<int>(std::floor(static_cast<float>(position) * UnlockPerPosition));
}

std::string PuzzleSizeName(int sizeClass) {
    switch (sizeClass) {
    case 3:
        return "size_very_small";
    case 4:
        return "size_small";
    case 5:
        return "size_medium";
    case 6:
        return "size_large";
    case 7:
        return "size_very_large";
    case 8:
        return "size_huge";
    default:
        return "";
    }
}

std::optional<ContentRecipes> ParseContentRecipes(const std::string& text, const std::string& baseDir) {
    ContentRecipes recipes;
    recipes.BaseDir = baseDir;
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        // The key must be known to exist before j["worlds"] is read, since operator[] on a const
        // object does not handle a missing key.
        if (!j.is_object() || !j.contains("worlds") || !j["worlds"].is_array()) {
            Fail("no list of worlds");
            return std::nullopt;
        }
        const auto rule = j.value("unlock_cost", nlohmann::json::object());
        // These fallbacks repeat the member defaults in ContentRecipes, so the two places have to
        // be changed together.
        recipes.UnlockBase = rule.value("base", 8);
        recipes.UnlockPerPosition = rule.value("per_position", 1.5f);
        if (recipes.UnlockBase < 0 || !(recipes.UnlockPerPosition >= 0)) {
            Fail("unlock_cost must not be negative");
            return std::nullopt;
        }
        std::set<std::string> seen;
        for (const auto& world : j["worlds"]) {
            WorldRecipe w;
            if (!ReadWorld(world, w)) {
                return std::nullopt;
            }
            // Find returns the first match, so a second world with the same identifier could never
            // be reached by name.
            if (!seen.insert(w.Identifier).second) {
                Fail("world \"" + w.Identifier + "\" is listed twice");
                return std::nullopt;
            }
            recipes.Worlds.push_back(std::move(w));
        }
        if (recipes.Worlds.empty() || recipes.Worlds.front().Identifier != "tutorial") {
            Fail("the first world must be \"tutorial\"");
            return std::nullopt;
        }
        // Runs after the worlds are stored, because Find searches them. An entry that is not a
        // string becomes an empty name, which ReadWorld never accepts as an identifier, so it
        // fails here too.
        for (const auto& v : j.value("video_worlds", nlohmann::json::array())) {
            const std::string name = v.is_string() ? v.get<std::string>() : "";
            if (!recipes.Find(name)) {
                Fail("video world \"" + name + "\" is not a world");
                return std::nullopt;
            }
            recipes.VideoWorlds.push_back(name);
        }
    } catch (const std::exception& e) {
        Fail(std::string("not readable (") + e.what() + ")");
        return std::nullopt;
    }
    return recipes;
}

std::optional<ContentRecipes> LoadContentRecipes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("cannot open " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The folder of the file becomes BaseDir: "content/recipes.json" gives "content".
    return ParseContentRecipes(text.str(), std::filesystem::path(path).parent_path().string());
}
