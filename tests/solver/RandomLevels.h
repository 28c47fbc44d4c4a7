// Random small levels for checking reasoning against a brute-force count.
#pragma once

#include "engine/base/Random.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/LoopGrower.h"

// A random small level: either numbers from a grown loop (shown at random) or arbitrary numbers,
// with the odd disabled corner, permanent side and two-loop requirement.
inline GameGridData RandomSmallLevel(int seed) {
    engine::Random::InitState(seed);
    const int width = engine::Random::Range(1, 5);
    const int height = engine::Random::Range(1, 5);
    const int numPaths = engine::Random::Range(0, 4) == 0 ? 2 : 1;
    GameGridData level;
    if (engine::Random::Range(0, 2) == 0) {
        LoopGrower grower(width, height);
        grower.Grow(static_cast<float>(engine::Random::Range(0, width * height)), numPaths);
        level = grower.ToLevel();
        level.NumPathsNeeded = numPaths;
        for (auto& cell : level.Cells)
            cell.NumberIsVisible = engine::Random::Range(0, 3) > 0;
    } else {
        level = GameGridData(width, height);
        level.NumPathsNeeded = numPaths;
        for (auto& cell : level.Cells) {
            cell.TargetValue = engine::Random::Range(0, 4);
            cell.NumberIsVisible = engine::Random::Range(0, 3) == 0;
        }
    }
    for (auto& cell : level.Cells) {
        for (int k = 0; k < 4; ++k) {
            cell.DisabledCorners[k] = engine::Random::Range(0, 60) == 0;
            cell.PermanentlyFilled[k] = engine::Random::Range(0, 40) == 0;
        }
    }
    return level;
}
