// xoshiro128** with SplitMix64 seeding; see Random.h for the exact contract.
#include "engine/base/Random.h"

namespace engine {

namespace {

// Advances x by a fixed odd step before mixing, so two calls on the same variable give different
// outputs.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
constexpr uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

Random::State SeededState(int seed) {
    uint64_t x = static_cast<uint64_t>(static_cast<int64_t>(seed));
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    return {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
}

} // namespace

// An unseeded game still gets a fixed, valid (non-zero) state.
Random::State Random::_state = SeededState(0);

void Random::InitState(int seed) {
    _state = SeededState(seed);
}

uint32_t Random::NextUInt() {
    State& s = _state;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Saved before s[1] changes. The updates below are order-dependent too: s[1] takes in the s[2]
    // already changed two lines earlier.
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Drawn before the range is checked, so an empty range still uses up one output and later
    // draws stay in step.
    const uint32_t x = NextUInt();
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Unsigned subtraction keeps wide ranges from overflowing int. Range(1, 7) with x = 0x80000000
    // has span 6, the high word of the product is 3, and the result is 4.
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int>(static_cast<uint32_t>(minInclusive) +
                            static_cast<uint32_t>((static_cast<uint64_t>(x) * span) >> 32));
}

float Random::value() {
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random::State Random::GetState() {
    return _state;
}

void Random::SetState(const State& state) {
    _state = state;
}

} // namespace engine
