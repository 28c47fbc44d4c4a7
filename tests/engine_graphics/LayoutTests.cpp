// Rectangle layout, canvas scaling and the vertical and grid layout groups.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/Offscreen.h"

using namespace engine;

namespace {

// A scene with one root canvas at constant pixel size. While the scale factor is untouched, the
// default 800 x 600 screen gives an 800 x 600 canvas, so the tests can write expected rectangles
// in plain pixel numbers.
struct UiScene {
    Scene scene;
    Canvas* canvas = nullptr;
    // The screen size does not belong to this scene, so each new UiScene sets it again before it
    // creates its canvas.
    explicit UiScene(int w = 800, int h = 600) {
        Screen::SetSize(w, h);
        GameObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    }
    // Without a parent the element hangs directly under the canvas, so its anchors are fractions
    // of the canvas rectangle.
    RectTransform* Add(const char* name, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent ? parent : canvas->gameObject());
        return o->AddComponent<RectTransform>();
    }
};

// The element's rectangle in canvas units: left, bottom, width, height.
Rect CanvasRect(const RectTransform& rt) {
    // Only the lower-left corner goes through the matrix, while width and height are copied
    // unchanged. The result therefore holds only for elements that are neither scaled nor rotated
    // against the canvas.
    const Rect r = rt.rect();
    const Vector2 lo = rt.canvasMatrix().Apply({r.x, r.y});
    return {lo.x, lo.y, r.width, r.height};
}

// A 600-wide content area anchored to the top of the canvas, as scroll lists use.
RectTransform* MakeContent(UiScene& ui) {
    RectTransform* content = ui.Add("Content");
    content->anchorMin = {0, 1};
    content->anchorMax = {0, 1};
    // With anchor and pivot both at the top left, the offset (100, -50) places the top-left corner
    // at x 100, y 550 on a 600-high canvas. A layout group that changes the height then moves only
    // the bottom edge.
    content->pivot = {0, 1};
    content->anchoredPosition = {100, -50};
    content->sizeDelta = {600, 500};
    return content;
}

} // namespace

TEST(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Row {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected; // in canvas units of an 800 x 600 canvas
    };
    // Where the anchors coincide, sizeDelta is the size itself; where they are apart, it is added
    // to the distance between them. Third row: 800 - 40 = 760 and 600 - 20 = 580, centred on (400,
    // 300), so the corner is at (20, 10). Fifth row: the right edge is at 800 - 5 = 795, so the
    // left one is at 765.
    const Row rows[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 760, 580}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}, {10, 490, 200, 100}},
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30}, {765, 5, 30, 30}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 480, 800, 120}},
    };
    UiScene ui;
    // The layout pass runs before any element exists and is not repeated, so each rectangle must
    // follow from the fields as they stand when it is read.
    ui.canvas->UpdateLayout();
    for (const Row& row : rows) {
        RectTransform* rt = ui.Add("Element");
        rt->anchorMin = row.anchorMin;
        rt->anchorMax = row.anchorMax;
        rt->pivot = row.pivot;
        rt->anchoredPosition = row.anchored;
        rt->sizeDelta = row.sizeDelta;
        const Rect got = CanvasRect(*rt);
        EXPECT_EQ(got, row.expected) << got.x << " " << got.y << " " << got.width << " " << got.height;
    }
}

TEST(RectLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Row {
        int w, h;
        float match, scale;
    };
    // The scale blends the ratios of screen to reference width and height. For 800 x 1200 these
    // are 1 and 2, and a match of 0 takes the width, 1 the height. For 1600 x 600 they are 2 and
    // 1, and a match of 0.5 gives the square root of 2; a plain average would give 1.5.
    const Row rows[] = {
        {1600, 1200, 0.5f, 2}, {800, 1200, 0, 1}, {800, 1200, 1, 2}, {1600, 600, 0.5f, 1.41421356f}};
    for (const Row& row : rows) {
        UiScene ui(row.w, row.h);
        ui.canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
        ui.canvas->referenceResolution = {800, 600};
        ui.canvas->matchWidthOrHeight = row.match;
        ui.canvas->UpdateLayout();
        EXPECT_NEAR(ui.canvas->scaleFactor(), row.scale, 1e-4f);
        // The canvas size in its own units times the scale must give back the screen: at 1600 x
        // 600 it is about 1131.4 units wide, and 1131.4 x 1.414 is 1600.
        EXPECT_NEAR(ui.canvas->GetComponent<RectTransform>()->size().x * row.scale, static_cast<float>(row.w),
                    0.01f);
    }
}

TEST(RectLayout, PixelAdjustedRectSnapsToWholePixels) {
    UiScene ui;
    ui.canvas->SetScaleFactor(1.5f);
    RectTransform* rt = ui.Add("Panel");
    rt->sizeDelta = {100.3f, 40};
    ui.canvas->UpdateLayout();
    const Rect snapped = rt->PixelAdjustedRect();
    // Snapping is judged in screen pixels, not canvas units: 100.3 x 1.5 = 150.45 is no whole
    // number, so an unsnapped width would fail. Rounding to 150 pixels gives 100 units, well
    // within the tolerance of one unit.
    const float pixels = snapped.width * 1.5f;
    EXPECT_NEAR(pixels, std::round(pixels), 1e-3f);
    EXPECT_NEAR(snapped.width, 100.3f, 1.0f);
    RectTransform* content = MakeContent(ui);
    // At scale 1 the content already lies on whole pixels, so snapping must leave its width at
    // exactly 600. The group tests below derive their margins and cells from that width.
    ui.canvas->SetScaleFactor(1);
    ui.canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(content->PixelAdjustedRect().width, 600);
}

TEST(LayoutGroups, WorldListOfAContentWidthOf600) {
    UiScene ui;
    RectTransform* content = MakeContent(ui);
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    const float width = content->PixelAdjustedRect().width;
    // All sizes follow from the width: a side margin of 60, a top and bottom padding of 0.4 x 60 =
    // 24, and a button height of (600 - 120) x 0.25 = 120.
    const float margin = 0.1f * width;
    group->padding = {static_cast<int>(margin), static_cast<int>(margin), static_cast<int>(0.4f * margin),
                      static_cast<int>(0.4f * margin)};
    // The fitted height replaces the 500 set by MakeContent: 24 + 3 x 120 + 24 = 408.
    group->fitHeightToContent = true;
    std::vector<RectTransform*> buttons;
    for (int i = 0; i < 3; ++i) {
        RectTransform* b = ui.Add("World", content->gameObject());
        b->gameObject()->AddComponent<LayoutElement>()->preferredHeight = (width - 2 * margin) * 0.25f;
        buttons.push_back(b);
    }
    ui.canvas->UpdateLayout();
    // The casts to int cut off the fraction, so a product landing just under 60 or 24 would lose a
    // whole unit and shift the buttons.
    EXPECT_EQ(group->padding.left, 60);
    EXPECT_EQ(group->padding.top, 24);
    const Rect c = CanvasRect(*content);
    for (int i = 0; i < 3; ++i) {
        const Rect r = CanvasRect(*buttons[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(r.height, 120);
        // No button was given a width; the group stretches each to the inner width, 600 - 2 x 60.
        EXPECT_FLOAT_EQ(r.width, 480);
        EXPECT_FLOAT_EQ(r.x - c.x, 60);
        // The y axis points up, so distances from the top are differences of yMax. The buttons
        // touch, with their tops 24, 144 and 264 below the content's top.
        EXPECT_FLOAT_EQ(c.yMax() - r.yMax(), 24 + 120.0f * i);
    }
    EXPECT_FLOAT_EQ(c.height, 24 + 3 * 120 + 24);
}

TEST(LayoutGroups, LevelGridOfAContentWidthOf600) {
    UiScene ui;
    RectTransform* content = MakeContent(ui);
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    const float w = content->PixelAdjustedRect().width;
    // Here a is 100 and b is 80, so cells are 80 x 96 with gaps of 20, and one column step is 100
    // again.
    const float a = w / 6, b = 0.8f * a;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->cellSize = {b, 1.2f * b};
    grid->spacing = {a - b, a - b};
    grid->padding.top = grid->padding.bottom = static_cast<int>(0.04f * w);
    // Five cells and four gaps take 5 x 80 + 4 x 20 = 480 of the 600 units, so centring leaves 60
    // on either side.
    grid->childAlignment = ChildAlignment::UpperCenter;
    grid->fitHeightToContent = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 12; ++i)
        cells.push_back(ui.Add("Level", content->gameObject()));
    ui.canvas->UpdateLayout();
    EXPECT_EQ(grid->padding.top, 24);
    struct Row {
        int index;
        float x, yFromTop; // relative to the content's top-left corner
    };
    // Cell 11 is in the third row, second column: x = 60 + 100 and y = 24 + 2 x (96 + 20) = 256.
    // That row holds only two cells, yet it starts at the same left edge as the full rows; centred
    // by itself, it would put this cell at 310.
    const Row rows[] = {{0, 60, 24}, {1, 160, 24}, {4, 460, 24}, {5, 60, 140}, {11, 160, 256}};
    const Rect c = CanvasRect(*content);
    for (const Row& row : rows) {
        const Rect r = CanvasRect(*cells[static_cast<size_t>(row.index)]);
        EXPECT_NEAR(r.width, 80, 1e-3f);
        EXPECT_NEAR(r.height, 96, 1e-3f);
        EXPECT_NEAR(r.x - c.x, row.x, 1e-3f) << row.index;
        EXPECT_NEAR(c.yMax() - r.yMax(), row.yFromTop, 1e-3f) << row.index;
    }
    EXPECT_NEAR(c.height, 24 + 3 * 96 + 2 * 20 + 24, 1e-3f);
}

TEST(LayoutGroups, InactiveAndIgnoredChildrenTakeNoSpace) {
    UiScene ui;
    RectTransform* content = MakeContent(ui);
    content->gameObject()->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    RectTransform* first = ui.Add("A", content->gameObject());
    RectTransform* hidden = ui.Add("B", content->gameObject());
    RectTransform* ignored = ui.Add("C", content->gameObject());
    RectTransform* last = ui.Add("D", content->gameObject());
    // B is left out because it is inactive, while C stays active and is left out only by its
    // ignoreLayout flag, so two separate conditions are covered.
    hidden->gameObject()->SetActive(false);
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    for (RectTransform* rt : {first, last})
        rt->sizeDelta = {50, 30};
    ui.canvas->UpdateLayout();
    // One height of 30 plus one spacing of 10. If B or C were skipped in size but still counted
    // for spacing, the distance would be 50 or more.
    EXPECT_FLOAT_EQ(CanvasRect(*first).y - CanvasRect(*last).y, 40);
}
