// Writes a synthesised buffer as a 16-bit PCM WAV file, with triangular dither so quiet tails fade
// smoothly instead of stepping.
#pragma once

#include "Synth.h"

#include <filesystem>

namespace sounds {

// False when the file cannot be written. The file is written beside the target and renamed into
// place, so a build interrupted midway never leaves a truncated clip behind.
bool WriteWav16(const std::filesystem::path& file, const Buffer& buffer, int ditherSeed);

} // namespace sounds
