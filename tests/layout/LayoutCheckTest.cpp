// The layout check on small scenes that hold one fault each, and on one that holds none; and the
// shared size of a group of labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Kit.h"
#include "layout/LayoutCheck.h"

namespace kit = engine::kit;

namespace {

// Builds tiny scenes on a fixed 400x300 window and matches the fault strings the layout check
// returns for them. Each scene gets its own fixture in its own block, so one scene's widgets never
// count against the next. Check lays the canvas out first and reads it afterwards, because the
// boxes in the faults are results of that layout. Constant pixel size keeps one canvas unit at one
// pixel, which lets the tests spell out expected boxes as numbers.
struct Fixture {
    engine::Scene scene;
    kit::Canvas root;
    Fixture() : root(scene, "Canvas") {
        engine::Input::Reset();
        engine::Screen::SetSize(400, 300);
        root.canvas()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    }
    std::vector<std::string> Check() {
        root.canvas()->UpdateLayout();
        return layoutcheck::CheckLayout({root.object()}, 400, 300);
    }
};

bool AnyContains(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& fault : faults) {
        // A part of the message is enough, so a test can pin the box or the names without fixing
        // the rest of the wording.
        if (fault.find(part) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

TEST(LayoutCheck, NamesEachKindOfFaultWithItsBoxes) {
    {
        // The buttons span x 40 to 160 and 240 to 360, and the title lies well above them, so
        // nothing touches. The whole list is compared, so a single false alarm fails here.
        Fixture clean;
        kit::Button(clean.root, "Ok").Literal("OK").Anchors(0.1f, 0.1f, 0.4f, 0.3f);
        kit::Button(clean.root, "Cancel").Literal("Cancel").Anchors(0.6f, 0.1f, 0.9f, 0.3f);
        kit::Label(clean.root, "Title").Literal("Title").Anchors(0.1f, 0.7f, 0.9f, 0.9f);
        EXPECT_EQ(clean.Check(), std::vector<std::string>{});
    }
    {
        // Anchors count from the bottom left, boxes in the messages from the top left. Here x is
        // 0.4 * 400 = 160, the top is 300 - 0.5 * 300 = 150, and the size is 80x30.
        Fixture overflow;
        kit::Label(overflow.root, "Body")
            .Literal("A sentence far too long for its box")
            .FontSize(30)
            .Anchors(0.4f, 0.4f, 0.6f, 0.5f);
        const auto faults = overflow.Check();
        EXPECT_TRUE(AnyContains(faults, "(Body) at [")) << ::testing::PrintToString(faults);
        EXPECT_TRUE(AnyContains(faults, "runs out of its box [160,150 80x30]"))
            << ::testing::PrintToString(faults);
    }
    {
        // Left ends at x 200 and Right begins at 160, so they share a strip 40 pixels wide over
        // their full height.
        Fixture overlap;
        kit::Button(overlap.root, "Left").Literal("Left").Anchors(0.1f, 0.1f, 0.5f, 0.3f);
        kit::Button(overlap.root, "Right").Literal("Right").Anchors(0.4f, 0.1f, 0.9f, 0.3f);
        // The heading's box runs from y 150 to 240 and the buttons begin at 210, so it reaches 30
        // pixels into them.
        kit::Label(overlap.root, "Title").Literal("Heading").Anchors(0.1f, 0.2f, 0.9f, 0.5f);
        const auto faults = overlap.Check();
        EXPECT_TRUE(
            AnyContains(faults, "control Left [40,210 160x60] overlaps control Right [160,210 200x60]"))
            << ::testing::PrintToString(faults);
        EXPECT_TRUE(AnyContains(faults, "text \"Heading\" (Title)")) << ::testing::PrintToString(faults);
    }
    {
        Fixture shrunk;
        kit::Button(shrunk.root, "Long")
            .Literal("A label much too long to keep its size")
            .Anchors(0.3f, 0.4f, 0.7f, 0.6f);
        const auto faults = shrunk.Check();
        EXPECT_TRUE(AnyContains(faults, "below 75 % of")) << ::testing::PrintToString(faults);
    }
    {
        Fixture sizes;
        auto row = kit::Row(sizes.root, "Row").Anchors(0.05f, 0.4f, 0.95f, 0.6f).Gap(0.05f);
        kit::Button(row, "Short").Literal("Go");
        kit::Button(row, "Long").Literal("Go somewhere");
        const auto faults = sizes.Check();
        EXPECT_TRUE(AnyContains(faults, "the labels of Row are drawn at several sizes: \"Go somewhere\" at"))
            << ::testing::PrintToString(faults);
        // Checks the same scene again with only the sharing added, so the fault's disappearance
        // can have no other cause.
        engine::TextSizeGroup::ShareBelow(row);
        EXPECT_FALSE(AnyContains(sizes.Check(), "several sizes")) << "one size for the row mends it";
    }
}

TEST(LayoutCheck, LabelsOfAGroupShareTheSizeTheirLongestFits) {
    Fixture f;
    auto row = kit::Row(f.root, "Row").Anchors(0.05f, 0.4f, 0.95f, 0.6f).Gap(0.05f);
    auto shortOne = kit::Button(row, "Short").Literal("Go");
    auto longOne = kit::Button(row, "Long").Literal("Go somewhere else");
    engine::TextSizeGroup::ShareBelow(row);
    f.root.canvas()->UpdateLayout();
    // Sizes are read only after the layout pass, since the fit depends on the boxes the row gives
    // its buttons.
    const int shared = shortOne.label()->SizeFor(1);
    EXPECT_EQ(shared, longOne.label()->SizeFor(1));
    EXPECT_EQ(shared, longOne.label()->BestFitSize(1)) << "the longest label sets the size";
    // Without this the test would also pass if both labels happened to fit at the same size and
    // nothing had been shared.
    EXPECT_LT(shared, shortOne.label()->BestFitSize(1));
}
