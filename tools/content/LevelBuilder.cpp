// Level construction from recipes. All draws come from engine::Random, seeded once per attempt.
#include "LevelBuilder.h"

#include "MaskedLoopGrower.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns one recipe and attempt number into a finished level, or into nothing when a step misses
// the recipe. BuildLevelAttempt seeds the generator, draws a size, a shape and a growth share,
// lets the grower make the region, and has LevelFromRegion write it into cells. Fixed sides come
// next, then the choice of shown numbers, and the grade last because it judges the level as it
// will be shown. Each draw moves the generator on, so adding, dropping or reordering one changes
// the levels that existing seeds give.
template <class T> void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        // The upper bound is exclusive, so j may equal i and an item can stay where it is.
        const int j = engine::Random::Range(0, i + 1);
        std::swap(items[i], items[j]);
    }
}

// Marks sides permanent in every cell copy that holds them.
void MarkPermanent(GameGridData& level, int side) {
    const int w = level.Width;
    const int h = level.Height;
    // Side numbers run through the horizontal sides row by row, then the vertical ones. On a 4 by
    // 5 board the first 24 are horizontal: side 9 is x 1, r 2, the bottom of cell 5 and the top of
    // cell 9. Side 30 is vertical with c 1, y 1, between cells 4 and 5.
    const int horizontal = w * (h + 1);
    if (side < horizontal) {
        const int x = side % w;
        const int r = side / w;
        if (r > 0) {
            level.Cells[x + (r - 1) * w].PermanentlyFilled[1] = true;
        }
        if (r < h) {
            level.Cells[x + r * w].PermanentlyFilled[0] = true;
        }
    } else {
        const int v = side - horizontal;
        const int c = v % (w + 1);
        const int y = v / (w + 1);
        if (c > 0) {
            level.Cells[c - 1 + y * w].PermanentlyFilled[3] = true;
        }
        if (c < w) {
            level.Cells[c + y * w].PermanentlyFilled[2] = true;
        }
    }
}

} // namespace

int LevelSeed(int worldSeed, int generationIndex, int attempt) {
    // World 7, index 3, attempt 12 gives 703012. Seeds stay distinct only while attempts stay
    // below 1000 and indexes below 100; attempt 1000 of index 3 equals attempt 0 of index 4.
    return worldSeed * 100000 + generationIndex * 1000 + attempt;
}

GameGridData LevelFromRegion(const PlayArea& area, const std::vector<bool>& inside) {
    const int w = area.Width;
    const int h = area.Height;
    GameGridData level(w, h);
    // Tiles off the board count as outside, so an inside tile at the edge gets a side there.
    auto in = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && inside[x + y * w]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            GameGridDataCell& cell = level.Cells[x + y * w];
            const bool self = in(x, y);
            // The order is top, bottom, left, right, which MarkPermanent relies on. A lone inside
            // tile gets four sides and target 4; the tile to its right gets only its left side and
            // target 1.
            cell.SideShouldBeFilled = {in(x, y - 1) != self, in(x, y + 1) != self, in(x - 1, y) != self,
                                       in(x + 1, y) != self};
            cell.TargetValue = static_cast<int>(
                std::count(cell.SideShouldBeFilled.begin(), cell.SideShouldBeFilled.end(), true));
            cell.DisabledCorners = {
                area.CornerDisabled[x + y * (w + 1)], area.CornerDisabled[x + 1 + y * (w + 1)],
                area.CornerDisabled[x + (y + 1) * (w + 1)], area.CornerDisabled[x + 1 + (y + 1) * (w + 1)]};
            cell.NumberIsVisible = area.Allowed[x + y * w];
        }
    }
    return level;
}

std::optional<BuiltLevel> BuildLevelAttempt(const WorldRecipe& recipe, int generationIndex, int attempt) {
    engine::Random::InitState(LevelSeed(recipe.Seed, generationIndex, attempt));
    const auto [w, h] = recipe.Sizes[engine::Random::Range(0, static_cast<int>(recipe.Sizes.size()))];
    std::string shape = "rect";
    // With no shapes listed the share is not drawn either, so giving a recipe its first shape
    // shifts the later draws.
    if (!recipe.Shapes.empty() && engine::Random::value() < recipe.ShapeShare) {
        shape = recipe.Shapes[engine::Random::Range(0, static_cast<int>(recipe.Shapes.size()))];
    }
    PlayArea area = MakePlayArea(shape, w, h);
    if (area.Width == 0) {
        // The name is reset too, so that built.Shape tells the shape really used.
        shape = "rect";
        area = MakePlayArea(shape, w, h);
    }
    const int playable = area.AllowedCount();
    const float share = engine::Random::Range(recipe.GrowthMin, recipe.GrowthMax);
    MaskedLoopGrower grower(area);
    // The share is cut to whole steps: 0.5 of 31 tiles asks for 15 steps, and the starting tile
    // comes on top.
    if (grower.Grow(static_cast<int>(share * static_cast<float>(playable)), 1) != 1) {
        return std::nullopt;
    }
    // Growth can stall early; a loop much smaller than asked for makes a dull level.
    if (static_cast<float>(grower.InsideCount()) < 0.8f * recipe.GrowthMin * static_cast<float>(playable)) {
        return std::nullopt;
    }
    std::vector<bool> inside(w * h);
    for (int t = 0; t < w * h; ++t) {
        inside[t] = grower.IsInside(t);
    }
    BuiltLevel built;
    built.Shape = shape;
    built.PlayableTiles = playable;
    built.Level = LevelFromRegion(area, inside);
    GameGridData& level = built.Level;
    level.HasHiddenTiles = recipe.HasHiddenTiles();

    if (recipe.FixedSides > 0) {
        std::vector<int> drawn;
        const int numSides = w * (h + 1) + h * (w + 1);
        for (int s = 0; s < numSides; ++s) {
            if (grower.SideIsDrawn(s)) {
                drawn.push_back(s);
            }
        }
        Shuffle(drawn);
        // At least one side is fixed even when the share rounds down to zero. A region with a tile
        // in it always has a boundary, so the upper bound never falls below 1.
        const int k = std::clamp(static_cast<int>(static_cast<float>(drawn.size()) * recipe.FixedSides), 1,
                                 static_cast<int>(drawn.size()));
        for (int i = 0; i < k; ++i) {
            MarkPermanent(level, drawn[i]);
        }
    }

    std::vector<int> candidates;
    for (int t = 0; t < w * h; ++t) {
        if (area.Allowed[t]) {
            candidates.push_back(t);
        }
    }
    if (recipe.Numbers == "minimal") {
        // Tested with the numbers still shown, because hiding one only removes clues and cannot
        // make an ambiguous level unique.
        if (!IsUniqueWithinGrade(level, recipe.MaxGrade)) {
            return std::nullopt;
        }
        Shuffle(candidates);
        std::vector<int> hidden;
        // One greedy pass: a number stays hidden only if the level still passes without it and
        // without those hidden earlier. The shuffled order therefore decides which numbers
        // survive.
        for (int t : candidates) {
            level.Cells[t].NumberIsVisible = false;
            if (IsUniqueWithinGrade(level, recipe.MaxGrade)) {
                hidden.push_back(t);
            } else {
                level.Cells[t].NumberIsVisible = true;
            }
        }
        // A share of 0.25 with 11 hidden numbers brings back 2. ExtraShown must not exceed 1, or
        // the loop would run past the end of hidden.
        const int extra = static_cast<int>(static_cast<float>(hidden.size()) * recipe.ExtraShown);
        Shuffle(hidden);
        for (int i = 0; i < extra; ++i) {
            level.Cells[hidden[i]].NumberIsVisible = true;
        }
    }
    // This is also the uniqueness test for the other number policies, since a level without
    // exactly one solution has no grade.
    const auto grade = GradeLevel(level);
    if (!grade || *grade < recipe.MinGrade || *grade > recipe.MaxGrade) {
        return std::nullopt;
    }
    built.Grade = *grade;
    for (const GameGridDataCell& cell : level.Cells) {
        built.ShownNumbers += cell.NumberIsVisible;
    }
    if (built.ShownNumbers == 0) {
        return std::nullopt;
    }
    return built;
}
