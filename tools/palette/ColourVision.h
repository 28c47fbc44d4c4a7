// How far apart two colours look, for normal colour vision and for the three dichromacies, so that
// every pair of palette colours that carries meaning on the board stays told apart by everyone.
// Dichromacy is simulated with the matrices of Machado, Oliveira and Fernandes, "A Physiologically-
// based Model for Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009 (severity 1.0),
// applied to linear sRGB; differences are CIEDE2000 (Sharma, Wu and Dalal, 2005) in CIELAB (D65).
#pragma once

#include "PaletteTable.h"

#include <array>
#include <string>
#include <vector>

namespace palette {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> AllVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                  Vision::Tritanopia};
const char* VisionName(Vision vision);

struct Lab {
    double L = 0, a = 0, b = 0;
};

// The colour as seen with that vision, in CIELAB.
Lab ToLab(Rgb colour, Vision vision);
double DeltaE2000(const Lab& x, const Lab& y);
// How far apart two colours look with that vision.
double Difference(Rgb x, Rgb y, Vision vision);
// `over` drawn with `alpha` on `under` (sRGB values blended as the renderer blends them).
Rgb Blend(Rgb over, Rgb under, double alpha);

// The smallest CIEDE2000 difference that reads at a glance on a small board mark.
inline constexpr double ClearDifference = 10.0;

// The meaningful pairs of one palette that some vision cannot tell apart clearly.
std::vector<std::string> CheckVision(int index, const std::array<Rgb, ColorsPerPalette>& colors);

} // namespace palette
