// A new window fits the display's usable area, keeping its shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/WindowFit.h"

namespace {

using engine::FitWindowToArea;
using engine::WindowSize;

TEST(WindowFit, ShrinksToTheUsableAreaKeepingTheShape) {
    const struct {
        WindowSize asked, area, expected;
    } rows[] = {
        {{1280, 720}, {1920, 1050}, {1280, 720}},  // fits: as asked
        {{540, 960}, {1600, 870}, {489, 870}},     // the upright layout on a 900-pixel display
        {{1920, 1080}, {1280, 1000}, {1280, 720}}, // too wide
        {{540, 960}, {540, 960}, {540, 960}},      // exactly the area
        {{540, 960}, {0, 0}, {540, 960}},          // no area known
    };
    for (const auto& row : rows) {
        const WindowSize fitted = FitWindowToArea(row.asked, row.area);
        EXPECT_EQ(fitted, row.expected) << row.asked.width << "x" << row.asked.height << " in "
                                        << row.area.width << "x" << row.area.height;
        EXPECT_LE(fitted.width, std::max(row.area.width, row.asked.width));
    }
}

} // namespace
