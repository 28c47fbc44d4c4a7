// The engine's seedable global random generator. Daily puzzles must be identical for every player on
// every build, so the algorithm is fixed here rather than left to the standard library:
//   state      xoshiro128** (four 32-bit words)
//   InitState  SplitMix64 run on the seed (sign-extended to 64 bits); two 64-bit outputs, each split
//              low word first, fill the four words
//   draws      every draw consumes exactly one 32-bit output x
//              Range(a, b)  (ints, b exclusive) = a + (int)(((uint64_t)x * (uint32_t)(b - a)) >> 32),
//                           or a when b <= a
//              value        = (x >> 8) * (1 / 16777215), in [0, 1] with both ends included
//              Range(a, b)  (floats) = a + (b - a) * value, in single precision
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Random {
  public:
    using State = std::array<uint32_t, 4>;

    static void InitState(int seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();

    // Raw 32-bit output; advances the state like every other draw.
    static uint32_t NextUInt();

    static State GetState();
    static void SetState(const State& state);

  private:
    static State _state;
};

// Saves the global generator's state and puts it back on destruction: for code that must draw
// privately without disturbing the game's sequence of draws.
class RandomStateScope {
  public:
    RandomStateScope() : _saved(Random::GetState()) {}
    ~RandomStateScope() { Random::SetState(_saved); }
    RandomStateScope(const RandomStateScope&) = delete;
    RandomStateScope& operator=(const RandomStateScope&) = delete;

  private:
    Random::State _saved;
};

} // namespace engine
