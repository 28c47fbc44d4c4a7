// The recipes of the game's sounds: the fourteen effect clips and the ambient music tracks, each a
// function of fixed seeds only.
#pragma once

#include "Synth.h"

#include <string>
#include <vector>

namespace sounds {

struct SoundRecipe {
    std::string resourcePath; // e.g. "Sounds/Sfx/menu_click", written as resourcePath + ".wav"
    Buffer (*make)();
};

constexpr int EffectRate = 44100;
constexpr int MusicRate = 32000;
// Every clip peaks at or below this level, clear of the -1 dBFS ceiling after dither.
constexpr float LoudestPeakDb = -3.0f;

const std::vector<SoundRecipe>& Recipes();

} // namespace sounds
