// In-place shuffle for the rules code (hints, generator): position by position, swap with a uniform
// draw from the rest. Seeded puzzles depend on this exact order of draws, and on its matching
// zo::Utils::Shuffle, which the rules cannot include.
#pragma once

#include "engine/base/Random.h"

#include <utility>

template <class Container> void PuzzleShuffle(Container& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        const int j = engine::Random::Range(i, n);
        using std::swap;
        swap(items[i], items[j]);
    }
}
