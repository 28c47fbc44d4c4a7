// Pointer presses and clicks reaching the topmost catching element, through scripted mouse input.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::MouseFrame;

namespace {

// The button's listener holds the address of this object, so a scene must stay where it was built
// and not be copied or moved.
struct ClickScene {
    Scene scene;
    Canvas* canvas = nullptr;
    int clicks = 0;
    Button* button = nullptr;

    // Input and Screen are shared by all scenes in the process, so they are set afresh before
    // anything is built. A button or position left by an earlier test could otherwise count as a
    // press here.
    ClickScene() {
        Input::Reset();
        Input::SetHandheld(false);
        Screen::SetSize(400, 300);
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        // One canvas unit equals one pixel, so the numbers that place an element also serve as
        // mouse positions. The button covers x 60 to 140 and y 80 to 120.
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        button = AddElement("Button", {100, 100}, {80, 40})->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // An image of `size` centred at `center` (canvas units from the lower left).
    Image* AddElement(const char* name, Vector2 center, Vector2 size) {
        GameObject* o = scene.CreateObject(name, canvas->gameObject());
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors on the parent's lower left corner, the position is measured from there
        // and sizeDelta is the full size. Anchors set apart would make sizeDelta a difference from
        // the parent's size.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = center;
        rt->sizeDelta = size;
        return o->AddComponent<Image>();
    }
    // Press and release go in separate frames at the same point, so the event system sees the
    // button held before it is let go.
    void Click(Vector2 at) {
        MouseFrame(scene, at, +1);
        MouseFrame(scene, at, -1);
    }
};

} // namespace

TEST(EventSystem, ClickOnAButtonFiresOnClickOnce) {
    ClickScene ui;
    ui.Click({100, 100});
    EXPECT_EQ(ui.clicks, 1);
    ui.Click({300, 250}); // elsewhere
    EXPECT_EQ(ui.clicks, 1);
}

TEST(EventSystem, FullScreenCatcherBlocksEverythingBeneath) {
    ClickScene ui;
    // Created after the button under the same canvas, so it lies above it, and its size covers the
    // whole 400 x 300 screen.
    Image* catcher = ui.AddElement("Catcher", {200, 150}, {400, 300});
    ui.Click({100, 100});
    EXPECT_EQ(ui.clicks, 0);
    catcher->raycastTarget = false; // a graphic that does not catch lets the press through
    ui.Click({100, 100});
    EXPECT_EQ(ui.clicks, 1);
    catcher->raycastTarget = true;
    catcher->gameObject()->SetActive(false);
    ui.Click({100, 100});
    EXPECT_EQ(ui.clicks, 2);
}

TEST(EventSystem, ReleaseAwayFromThePressedButtonIsNoClick) {
    ClickScene ui;
    MouseFrame(ui.scene, {100, 100}, +1);
    EXPECT_TRUE(ui.button->IsPressed());
    MouseFrame(ui.scene, {300, 250}, -1);
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_FALSE(ui.button->IsPressed());
}

TEST(EventSystem, NonInteractableButtonIgnoresClicksAndShowsDisabledTint) {
    ClickScene ui;
    ui.button->interactable = false;
    ui.Click({100, 100});
    EXPECT_EQ(ui.clicks, 0);
    // The tint is read after the click's two frames, which give the button time to apply its
    // disabled colour.
    EXPECT_EQ(ui.button->GetComponent<Image>()->tint, ui.button->colors.disabledColor);
}

TEST(EventSystem, DisabledCanvasCatchesNothing) {
    ClickScene ui;
    ui.canvas->SetEnabled(false);
    ui.Click({100, 100});
    EXPECT_EQ(ui.clicks, 0);
}

TEST(EventSystem, ToggleAndSliderFollowThePointer) {
    ClickScene ui;
    auto* toggle = ui.AddElement("Toggle", {300, 50}, {40, 40})->gameObject()->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    ui.Click({300, 50});
    ui.Click({300, 50});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    auto* slider = ui.AddElement("Slider", {200, 250}, {200, 20})->gameObject()->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The slider spans x 100 to 300, so 150 gives 0.25 * 10 = 2.5, and whole numbers round the
    // half up to 3.
    ui.Click({150, 250}); // a quarter of the way across
    EXPECT_FLOAT_EQ(slider->value(), 3);
    MouseFrame(ui.scene, {110, 250}, +1);
    // The button is still held in this frame, so the slider follows the move: (290 - 100) / 200 *
    // 10 = 9.5, rounded to 10.
    MouseFrame(ui.scene, {290, 250});
    MouseFrame(ui.scene, {290, 250}, -1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST(EventSystem, DraggingAScrollAreaMovesItsContentWithinRange) {
    ClickScene ui;
    Image* view = ui.AddElement("View", {300, 150}, {100, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    GameObject* contentObject = ui.scene.CreateObject("Content", view->gameObject());
    auto* content = contentObject->AddComponent<RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    // The content hangs from the view's top edge by its own top, so anchoredPosition.y is the
    // distance scrolled.
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 500};
    scroll->content = content;
    // Without inertia the content stays where the pointer left it; a glide after release would
    // upset the exact positions below.
    scroll->inertia = false;
    MouseFrame(ui.scene, {300, 100}, +1);
    MouseFrame(ui.scene, {300, 150});
    // The pointer has moved 220 - 100 = 120 since the press, and the content follows by that full
    // distance.
    MouseFrame(ui.scene, {300, 220});
    MouseFrame(ui.scene, {300, 220}, -1);
    EXPECT_NEAR(content->anchoredPosition.y, 120, 1e-3f);
    // Each pass drags 230 upwards. The first would take the content from 120 to 350, so it already
    // meets the limit of 300, and the others push against it.
    for (int i = 0; i < 3; ++i) {
        MouseFrame(ui.scene, {300, 50}, +1);
        MouseFrame(ui.scene, {300, 280});
        MouseFrame(ui.scene, {300, 280}, -1);
    }
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3f); // 500 of content in a 200 view
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}
