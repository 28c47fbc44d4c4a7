// Colour-vision checks of the palettes: the colour difference against published values, the
// dichromacy simulation on pairs it must merge, and every shipped palette's meaningful pairs.
#include "ColourVision.h"
#include "PaletteTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Tests the colour-vision tools from the bottom up: first the difference formula, then the
// simulated deficiencies, then the check that turns both into messages about a palette. Only after
// that is the check run on the shipped table, where each message becomes a test failure. Colours
// are written as 0xRRGGBB and split here into bytes by shifting and truncating, so 0xcc4444
// becomes 204, 68, 68.
palette::Rgb Hex(unsigned value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

} // namespace

TEST(ColourVision, DeltaE2000MatchesSharmaWuAndDalalsTestPairs) {
    struct Row {
        palette::Lab x, y;
        double expected;
    };
    // The row with {50, 0, 0} has a colour without chroma, for which a hue angle is undefined; the
    // formula needs a special case there.
    const Row rows[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(palette::DeltaE2000(row.x, row.y), row.expected, 1e-4);
        // The formula chooses between cases by the signed hue difference, so swapping the colours
        // can take another branch and has to end at the same value.
        EXPECT_NEAR(palette::DeltaE2000(row.y, row.x), row.expected, 1e-4) << "symmetric";
    }
}

TEST(ColourVision, SimulationKeepsGreysAndMergesEachDeficiencysConfusedColours) {
    for (const palette::Vision vision : palette::AllVisions) {
        for (const unsigned grey : {0x000000u, 0x777777u, 0xffffffu}) {
            EXPECT_LT(palette::Difference(Hex(grey), Hex(grey), vision), 1e-9);
            // A simulated grey may drift from the normal one by less than one unit of difference,
            // which leaves room for rounding in the simulation.
            EXPECT_LT(palette::DeltaE2000(palette::ToLab(Hex(grey), vision),
                                          palette::ToLab(Hex(grey), palette::Vision::Normal)),
                      1.0)
                << palette::VisionName(vision) << " keeps grey grey";
        }
    }
    struct Row {
        unsigned x, y;
        palette::Vision merged;
    };
    const Row rows[] = {
        {0xcc4444, 0x778833, palette::Vision::Deuteranopia}, // brick red and olive
        {0x4477cc, 0xaa66aa, palette::Vision::Protanopia},   // blue and violet
    };
    for (const Row& row : rows) {
        // The pair must first be far apart in normal vision; otherwise the small difference below
        // would say nothing about the simulation.
        EXPECT_GT(palette::Difference(Hex(row.x), Hex(row.y), palette::Vision::Normal), 25);
        EXPECT_LT(palette::Difference(Hex(row.x), Hex(row.y), row.merged), palette::ClearDifference)
            << palette::VisionName(row.merged);
    }
}

TEST(ColourVision, APaletteWhoseMeaningRestsOnHueAloneIsNamedPairByPair) {
    // Red lines on green tiles, an unmet tile hardly darker than a met one.
    const std::array<palette::Rgb, 4> colors{Hex(0x778833), Hex(0x748030), Hex(0xcc4444), Hex(0xf75d45)};
    // The 7 serves as the label that the messages carry; the colours come from the array, not from
    // the shipped table.
    const std::vector<std::string> problems = palette::CheckVision(7, colors);
    const auto has = [&](const std::string& meaning, palette::Vision vision) {
        for (const std::string& p : problems) {
            // rfind with position 0 matches only at the start, so this tests a prefix. Together
            // with the ending it fixes the pair and the vision, and leaves the measured number in
            // between open.
            if (p.rfind("palette 7: " + meaning + " differ by", 0) == 0 &&
                p.ends_with(std::string("with ") + palette::VisionName(vision))) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has("a drawn side against a met tile", palette::Vision::Deuteranopia));
    EXPECT_FALSE(has("a drawn side against a met tile", palette::Vision::Normal))
        << "red on green reads normally";
    // The two greens differ slightly in lightness and hardly in hue, so this pair has to be
    // reported for each vision, not just for a deficiency.
    for (const palette::Vision vision : palette::AllVisions) {
        EXPECT_TRUE(has("a met number's tile against an unmet one's", vision)) << palette::VisionName(vision);
    }
}

TEST(ColourVision, EveryShippedPaletteKeepsItsMeaningfulPairsApartForEveryVision) {
    std::ifstream in(std::string(CORVEL_SOURCE_ROOT) + "/tools/palette/palettes.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto table = palette::ParseTable(text.str(), error);
    ASSERT_TRUE(table) << error;
    for (int i = 0; i < palette::NumPalettes; ++i) {
        // An empty list means the palette passes. Failures are added without stopping, so one run
        // names the problems of the whole table.
        for (const std::string& problem : palette::CheckVision(i, (*table)[static_cast<size_t>(i)])) {
            ADD_FAILURE() << problem;
        }
    }
}
