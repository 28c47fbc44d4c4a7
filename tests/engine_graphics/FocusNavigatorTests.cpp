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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/FocusNavigator.h"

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
