// Building and checking the shipped content: the catalogue "Data/GameData" and every level file
// "Data/Levels/<world>/<n>", made from the recipes and checked against them.
#pragma once

#include "ContentRecipe.h"
#include "LevelGrade.h"
#include "puzzle/rules/GameGridData.h"

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

struct WorldReport {
    std::string Identifier;
    std::string Kind;
    int SizeClass = 0;
    std::vector<std::pair<int, int>> Sizes; // distinct board sizes in level order
    int Levels = 0;
    std::array<int, 4> GradeCounts{}; // easy, normal, hard, expert
    double AverageShown = 0;
    int ShapedLevels = 0;
    int PermanentSides = 0;
    int UnlockCost = 0;
    int CrossChecked = -1; // check only: levels whose uniqueness the independent count confirmed
    double Seconds = 0;
};

struct ContentReport {
    std::vector<WorldReport> Worlds;
    double Seconds = 0;
};

// Adds one level to a world's table row; FinishReport turns the sums into averages.
void AddToReport(WorldReport& report, const GameGridData& level, LevelGrade grade, bool shaped);
void FinishReport(WorldReport& report);
bool HasDisabledCorner(const GameGridData& level);

// Rebuilds DIR/GameData.xml and DIR/Levels/<world>/<n>.json for every world of the recipes; stale
// numbered files beyond a world's count are removed, other folders are left alone. With jobs > 1
// the worlds are built in that many child processes; the output is the same either way.
bool BuildContent(const ContentRecipes& recipes, const std::string& outDir, int jobs, ContentReport& report);

// Checks the catalogue and every level against the recipes; one line per problem. An empty list
// means the content is complete, unique and as the recipes ask.
std::vector<std::string> CheckContent(const ContentRecipes& recipes, const std::string& dataDir,
                                      ContentReport& report);

// The problems of one level against its world's recipe (empty when it is fine); grade receives the
// level's grade when it is uniquely solvable, crossChecked whether the independent count settled.
std::vector<std::string> CheckLevel(const WorldRecipe& recipe, const GameGridData& level, LevelGrade* grade,
                                    bool* crossChecked = nullptr);

void PrintContentReport(const ContentReport& report, std::ostream& out);
