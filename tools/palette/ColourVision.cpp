// Dichromacy simulation and CIEDE2000 for the palette checks.
#include "ColourVision.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace palette {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, for linear RGB.
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row gives one output channel and sums to about 1, so white and greys come through almost
// unchanged.
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB encoding, because the matrices and the Lab conversion work on linear light.
// Channel 10 (0.039) takes the straight segment near black, 11 (0.043) the power curve.
double ToLinear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// X and Z are divided by the white point, and the weights for Y already sum to 1. White therefore
// gives f = 1 three times, which is L = 100 with a and b at about 0.
Lab LinearToLab(const std::array<double, 3>& rgb) {
    // sRGB primaries, D65 white.
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        constexpr double epsilon = 216.0 / 24389.0;
        constexpr double kappa = 24389.0 / 27.0;
        // The straight piece replaces the cube root near zero, where the root is too steep. They
        // meet at epsilon: kappa * epsilon is 8, and (8 + 16) / 116 equals the cube root, 6/29.
        return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

} // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Normal:
        break;
    }
    // Placed after the switch so that a value matching no case still gets a string.
    return "normal vision";
}

Lab ToLab(Rgb colour, Vision vision) {
    std::array<double, 3> rgb{ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    const Matrix* m = vision == Vision::Protanopia     ? &kProtanopia
                      : vision == Vision::Deuteranopia ? &kDeuteranopia
                      : vision == Vision::Tritanopia   ? &kTritanopia
                                                       : nullptr;
    if (m != nullptr) {
        std::array<double, 3> seen{};
        for (size_t i = 0; i < 3; ++i) {
            // Collected in a separate array, since each row needs all three original channels. The
            // clamp matters for strong colours: pure green under protanopia gives red 1.052583,
            // cut to 1, and pure blue gives -0.204868, raised to 0.
            seen[i] = Clamp01((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2]);
        }
        rgb = seen;
    }
    return LinearToLab(rgb);
}

// Splits the difference into lightness, chroma and hue, scales each by how sensitive the eye is in
// that region, and joins them with a term that ties chroma to hue. Equal colours give 0.
double DeltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double meanC7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for colours near grey: g approaches 0.5 at zero chroma, making a 1.5
    // times as large, and fades to 0 as chroma grows.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
    const double c1p = std::hypot(a1, x.b), c2p = std::hypot(a2, y.b);
    const auto hue = [](double b, double a) {
        // A pure grey has no hue; 0 stands in, and the chroma product tests below keep it from
        // counting as a real angle.
        if (a == 0 && b == 0) {
            return 0.0;
        }
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.L - x.L;
    const double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 degrees the raw -340 becomes 20.
        dh = dh > 180 ? dh - 360 : (dh < -180 ? dh + 360 : dh);
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));
    const double meanL = (x.L + y.L) / 2.0;
    const double meanCp = (c1p + c2p) / 2.0;
    double meanH = h1 + h2;
    if (c1p * c2p != 0) {
        // The mean must also lie on the short arc. Hues 10 and 300 sum to 310 and average to 335;
        // 350 and 10 sum to 360 and average to 0. When one colour is grey its hue is 0, so the
        // plain sum is the other's hue.
        meanH = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2.0
                : (h1 + h2 < 360)         ? (h1 + h2 + 360) / 2.0
                                          : (h1 + h2 - 360) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                     0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    // Peaks at 30 degrees around hue 275, in the blues, and dies off quickly, so the rotation term
    // rt is practically zero for other hues.
    const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanCp7 = std::pow(meanCp, 7.0);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7.0)));
    // Is 1 at a mean lightness of 50 and grows to about 1.75 at 0 or 100, so the same step in L
    // counts for less near black and white.
    const double sl = 1.0 + 0.015 * std::pow(meanL - 50, 2.0) / std::sqrt(20.0 + std::pow(meanL - 50, 2.0));
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double Difference(Rgb x, Rgb y, Vision vision) {
    return DeltaE2000(ToLab(x, vision), ToLab(y, vision));
}

// Mixes the encoded channel values directly, not linear light. Alpha must be within 0 to 1 for the
// result to fit a byte; at 0.5, 255 over 0 gives 127.5, rounded to 128.
Rgb Blend(Rgb over, Rgb under, double alpha) {
    const auto mix = [alpha](std::uint8_t o, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(o * alpha + u * (1.0 - alpha)));
    };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

// Tests each colour pair under each vision in AllVisions and returns one message per failure, so
// an empty list means the palette passes. The order of the four colours matters, as they are
// picked by index.
std::vector<std::string> CheckVision(int index, const std::array<Rgb, ColorsPerPalette>& colors) {
    const Rgb primary = colors[0], primaryDarker = colors[1], secondary = colors[2],
              secondaryDarker = colors[3];
    const Rgb white{255, 255, 255};
    // A cross is the line colour at half strength on the tile; a hint marks a side in the line
    // colour on the tile too.
    const Rgb cross = Blend(secondary, primary, 0.5);
    struct Pair {
        const char* meaning;
        Rgb x, y;
    };
    // The first and sixth entries compare the same two colours, so if those are too close, both
    // meanings are reported.
    const Pair pairs[] = {
        {"a drawn side against a met tile", secondary, primary},
        {"a drawn side against an unmet tile", secondary, primaryDarker},
        {"a met number's tile against an unmet one's", primary, primaryDarker},
        {"the error colour against a normal number", secondaryDarker, white},
        {"an error number against its unmet tile", secondaryDarker, primaryDarker},
        {"inside against outside in the ending picture", secondary, primary},
        {"a crossed or hinted mark against its side's tile", cross, primary},
    };
    std::vector<std::string> problems;
    for (const Pair& pair : pairs) {
        for (const Vision vision : AllVisions) {
            const double difference = Difference(pair.x, pair.y, vision);
            if (difference < ClearDifference) {
                char line[200];
                // Bounded by the buffer, so a longer text would be cut, not overrun it.
                std::snprintf(line, sizeof line, "palette %d: %s differ by %.1f (below %.0f) with %s", index,
                              pair.meaning, difference, ClearDifference, VisionName(vision));
                problems.push_back(line);
            }
        }
    }
    return problems;
}

} // namespace palette
