// The focus ring of the menus: which widgets it reaches, reading order, arrows, Tab, presses, a
// slider, and the pointer taking over again.
#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/FocusNavigator.h"
#include "support/Offscreen.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A 400 x 300 screen with a grid of buttons:  A B   (top row)
//                                              C D E (middle row, E a little lower)
// and a slider and a toggle in the bottom row.
struct FocusScene {
    Scene scene;
    Canvas* canvas = nullptr;
    FocusNavigator* navigator = nullptr;
    std::vector<std::string> clicks;
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;

    FocusScene() {
        Input::Reset();
        Input::SetHandheld(false);
        FocusNavigator::SetSuspended(false);
        Screen::SetSize(400, 300);
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        navigator = scene.CreateObject("Focus")->AddComponent<FocusNavigator>();
        canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        AddButton("A", {100, 250});
        AddButton("B", {300, 250});
        AddButton("C", {60, 150});
        AddButton("D", {200, 150});
        AddButton("E", {340, 140});
        slider = Element("Slider", {100, 50})->AddComponent<Slider>();
        slider->wholeNumbers = true;
        slider->minValue = 0;
        slider->maxValue = 5;
        slider->SetValue(2, false);
        toggle = Element("Toggle", {300, 50})->AddComponent<Toggle>();
        Frame();
    }

    GameObject* Element(const std::string& name, Vector2 center, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent != nullptr ? parent : canvas->gameObject());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = center;
        rt->sizeDelta = {80, 40};
        o->AddComponent<Image>();
        return o;
    }
    Button* AddButton(const std::string& name, Vector2 center) {
        auto* button = Element(name, center)->AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    void Frame() {
        Input::BeginFrame();
        scene.Step(1.0f / 60.0f);
    }
    void Key(KeyCode key, bool shift = false) {
        Input::BeginFrame();
        if (shift) {
            Input::OnKey(KeyCode::LeftShift, true);
        }
        Input::OnKey(key, true);
        scene.Step(1.0f / 60.0f);
        Input::BeginFrame();
        Input::OnKey(key, false);
        if (shift) {
            Input::OnKey(KeyCode::LeftShift, false);
        }
        scene.Step(1.0f / 60.0f);
    }
    std::string Focused() const {
        return navigator->ringShown() ? navigator->focused()->gameObject()->name : "(hidden)";
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (Selectable* s : navigator->Reachable()) {
            names.push_back(s->gameObject()->name);
        }
        return names;
    }
};

} // namespace

TEST(FocusNavigator, ReachesShownUncoveredWidgetsInReadingOrder) {
    FocusScene ui;
    EXPECT_EQ(ui.Order(), (std::vector<std::string>{"A", "B", "C", "D", "E", "Slider", "Toggle"}))
        << "E sits a little lower but in the middle row";

    // A popup's blocker over the right half hides B, E and the toggle; a disabled widget and a
    // hidden one are left out too.
    ui.scene.Find("C")->GetComponent<Button>()->interactable = false;
    ui.scene.Find("A")->SetActive(false);
    GameObject* popup = ui.scene.CreateObject("Popup");
    auto* popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    popupCanvas->sortingOrder = 10;
    GameObject* blocker = ui.Element("Blocker", {310, 150}, popup);
    blocker->GetComponent<RectTransform>()->sizeDelta = {200, 300};
    ui.Frame();
    EXPECT_EQ(ui.Order(), (std::vector<std::string>{"D", "Slider"}));
}

TEST(FocusNavigator, FirstKeyShowsTheRingArrowsMoveTabCyclesAndThePointerHidesIt) {
    FocusScene ui;
    EXPECT_EQ(ui.Focused(), "(hidden)");
    ui.Key(KeyCode::DownArrow);
    EXPECT_EQ(ui.Focused(), "C") << "the first key skips the bar strip at the top and only shows the ring";

    struct Row {
        KeyCode key;
        bool shift;
        const char* focused;
    };
    const Row rows[] = {
        {KeyCode::RightArrow, false, "D"}, {KeyCode::RightArrow, false, "E"},
        {KeyCode::RightArrow, false, "E"}, // nothing further right: it stays
        {KeyCode::UpArrow, false, "B"},    {KeyCode::LeftArrow, false, "A"},
        {KeyCode::DownArrow, false, "C"},  {KeyCode::DownArrow, false, "Slider"},
        {KeyCode::Tab, false, "Toggle"},   {KeyCode::Tab, false, "A"}, // wraps round
        {KeyCode::Tab, true, "Toggle"},    {KeyCode::Tab, true, "Slider"},
    };
    for (const Row& row : rows) {
        ui.Key(row.key, row.shift);
        EXPECT_EQ(ui.Focused(), row.focused) << static_cast<int>(row.key);
    }

    Input::BeginFrame();
    Input::OnMouseMove({10, 10});
    ui.scene.Step(1.0f / 60.0f);
    EXPECT_EQ(ui.Focused(), "(hidden)");
    ui.Key(KeyCode::Tab);
    EXPECT_EQ(ui.Focused(), "Slider") << "the ring comes back where it was";
}

TEST(FocusNavigator, EnterSpaceAndTheControllersAPressWhatIsFocused) {
    FocusScene ui;
    ui.Key(KeyCode::Return);
    EXPECT_TRUE(ui.clicks.empty()) << "a press before the ring shows only shows it";
    ui.Key(KeyCode::Return);
    ui.Key(KeyCode::RightArrow);
    ui.Key(KeyCode::Space);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"C", "D"}));

    Gamepad::OnConnected(1);
    Input::BeginFrame();
    Gamepad::OnButton(PadButton::A, true);
    ui.scene.Step(1.0f / 60.0f);
    Input::BeginFrame();
    Gamepad::OnButton(PadButton::A, false);
    ui.scene.Step(1.0f / 60.0f);
    EXPECT_EQ(ui.clicks.back(), "D");
    EXPECT_EQ(ui.clicks.size(), 3u);

    // Suspended (the board has the keys): nothing is shown or pressed.
    FocusNavigator::SetSuspended(true);
    ui.Key(KeyCode::Return);
    EXPECT_EQ(ui.Focused(), "(hidden)");
    EXPECT_EQ(ui.clicks.size(), 3u);
    FocusNavigator::SetSuspended(false);
}

TEST(FocusNavigator, LeftAndRightMoveAFocusedSliderAndEnterFlipsAToggle) {
    FocusScene ui;
    ui.navigator->Focus(ui.slider);
    ui.Key(KeyCode::RightArrow);
    ui.Key(KeyCode::RightArrow);
    EXPECT_EQ(ui.slider->value(), 4.0f);
    for (int i = 0; i < 6; ++i) {
        ui.Key(KeyCode::LeftArrow);
    }
    EXPECT_EQ(ui.slider->value(), 0.0f) << "held at its end";
    EXPECT_EQ(ui.Focused(), "Slider") << "the arrows moved the slider, not the focus";

    ui.navigator->Focus(ui.toggle);
    ui.Key(KeyCode::Space);
    EXPECT_TRUE(ui.toggle->isOn());
    ui.Key(KeyCode::Return);
    EXPECT_FALSE(ui.toggle->isOn());
}

TEST(FocusNavigator, ScrollsAListToTheWidgetItFocusesAndBack) {
    FocusScene ui;
    for (const char* name : {"A", "B", "C", "D", "E", "Slider", "Toggle"}) {
        ui.scene.Find(name)->SetActive(false);
    }
    // A 120 unit high view over six buttons 50 apart: three show at a time.
    GameObject* view = ui.Element("List", {200, 150});
    view->GetComponent<RectTransform>()->sizeDelta = {100, 120};
    view->AddComponent<RectMask2D>();
    auto* list = view->AddComponent<ScrollRect>();
    list->inertia = false;
    auto* content = ui.scene.CreateObject("Content", view)->AddComponent<RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 300};
    list->content = content;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Item" + std::to_string(i);
        GameObject* item = ui.scene.CreateObject(name, content->gameObject());
        auto* rt = item->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->anchoredPosition = {0, -25.0f - 50.0f * static_cast<float>(i)};
        rt->sizeDelta = {80, 40};
        item->AddComponent<Image>();
        item->AddComponent<Button>()->onClick.AddListener([&ui, name] { ui.clicks.push_back(name); });
    }
    ui.Frame();
    EXPECT_EQ(ui.Order().size(), 6u) << "the hidden items are reachable through their list";

    const Rect viewRect{150, 90, 100, 120};
    ui.Key(KeyCode::DownArrow);
    for (int i = 1; i < 6; ++i) {
        ui.Key(KeyCode::DownArrow);
        ui.Frame();
        ASSERT_EQ(ui.Focused(), "Item" + std::to_string(i));
        const Rect ring = ui.navigator->ringRect();
        EXPECT_GE(ring.y, viewRect.y) << "item " << i << " scrolled into view";
        EXPECT_LE(ring.yMax(), viewRect.yMax()) << i;
    }
    EXPECT_NEAR(content->anchoredPosition.y, 180, 1.0f) << "scrolled down to the end";
    ui.Key(KeyCode::Return);
    EXPECT_EQ(ui.clicks, std::vector<std::string>{"Item5"});
    for (int i = 0; i < 5; ++i) {
        ui.Key(KeyCode::UpArrow);
    }
    EXPECT_EQ(ui.Focused(), "Item0");
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1.0f);
}

TEST(FocusNavigator, TheRingIsDrawnRoundTheFocusedWidgetOnlyWhereItIsNow) {
    testsupport::Offscreen target(400, 300);
    FocusScene ui;
    const auto drawn = [&](int x, int screenY) {
        target.Clear();
        target.Draw(ui.scene);
        return target.Pixel(x, 300 - screenY);
    };
    ui.navigator->Focus(ui.scene.Find("A")->GetComponent<Button>());
    ui.Frame();
    // The top edge of the ring: the widget's edge plus the gap, in the middle of the line.
    const int ringAboveA = 250 + 20 + static_cast<int>(FocusNavigator::RingGap) + 1;
    const testsupport::Rgba onA = drawn(100, ringAboveA);
    EXPECT_GT(onA.b, 150) << "the accent ring";
    EXPECT_GT(onA.b, onA.r);

    ui.navigator->Focus(ui.scene.Find("E")->GetComponent<Button>());
    ui.Frame();
    const int ringAboveE = 140 + 20 + static_cast<int>(FocusNavigator::RingGap) + 1;
    EXPECT_GT(drawn(340, ringAboveE).b, 150);
    const testsupport::Rgba oldPlace = drawn(100, ringAboveA);
    EXPECT_LT(oldPlace.b, 20) << "nothing is left where the ring was";
    const testsupport::Rgba between = drawn(220, 205);
    EXPECT_LT(between.b, 20);

    ui.navigator->Hide();
    EXPECT_LT(drawn(340, ringAboveE).b, 20) << "a hidden ring draws nothing";
}

TEST(FocusNavigator, DownFromAWideWidgetReachesTheNarrowOneJustBelowItBeforeOneFarBelow) {
    // A settings card: a wide check box, a narrow drop-down to the right under it, a wide button
    // at the bottom.
    FocusScene ui;
    for (const char* name : {"A", "B", "C", "D", "E", "Slider", "Toggle"}) {
        ui.scene.Find(name)->SetActive(false);
    }
    const auto add = [&](const char* name, Vector2 centre, float width) {
        Button* button = ui.AddButton(name, centre);
        button->GetComponent<RectTransform>()->sizeDelta = {width, 40};
    };
    add("Wide", {200, 200}, 300);
    add("Narrow", {300, 140}, 80);
    add("Bottom", {200, 40}, 300);
    ui.Frame();
    ui.navigator->Focus(ui.scene.Find("Wide")->GetComponent<Button>());
    ui.Key(KeyCode::DownArrow);
    EXPECT_EQ(ui.Focused(), "Narrow");
    ui.Key(KeyCode::DownArrow);
    EXPECT_EQ(ui.Focused(), "Bottom");
    ui.Key(KeyCode::UpArrow);
    EXPECT_EQ(ui.Focused(), "Narrow");
}
