// The safe-area panel setters apply a changed rectangle in the next frame and nothing otherwise.
#include <gtest/gtest.h>

#include "board/UI_SafeAreaCanvasSetter.h"
#include "board/UI_SafeAreaHeightSetter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

TEST(UI_SafeAreaSetters, AnchorsAndHeightFollowTheSafeRectangle) {
    engine::Screen::SetSize(1000, 2000);
    engine::Screen::SetSafeAreaOverride(engine::Rect(0, 100, 1000, 1800));
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("Panel");
    // Kept inactive while the components are added, because the setters apply the rectangle on
    // activation. The checks below run without a frame in between.
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {300, 400};
    auto* safe = object->AddComponent<UI_SafeAreaCanvasSetter>();
    auto* top = scene.CreateObject("Top")->AddComponent<engine::RectTransform>();
    top->gameObject()->SetActive(false);
    auto* topSetter = top->gameObject()->AddComponent<UI_SafeAreaCanvasSetter>();
    topSetter->IsReverseTop = true;
    auto* height = object->AddComponent<UI_SafeAreaHeightSetter>();
    object->SetActive(true);
    top->gameObject()->SetActive(true);
    // The anchors are fractions of the screen: 100 / 2000 = 0.05 at the bottom and (100 + 1800) /
    // 2000 = 0.95 at the top.
    EXPECT_EQ(rect->anchorMin, engine::Vector2(0, 0.05f));
    EXPECT_EQ(rect->anchorMax, engine::Vector2(1, 0.95f));
    // With IsReverseTop the panel fills the strip above the safe area instead, from 0.95 to 1.
    EXPECT_EQ(top->anchorMin, engine::Vector2(0, 0.95f));
    EXPECT_EQ(top->anchorMax, engine::Vector2(1, 1));
    // The height is scaled by the safe share of the screen, 1800 / 2000 = 0.9, so 400 becomes 360.
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 400 * 0.9f);

    // Unchanged: nothing is applied again.
    rect->anchorMin = {0.5f, 0.5f};
    scene.Step(1 / 60.f);
    EXPECT_EQ(rect->anchorMin, engine::Vector2(0.5f, 0.5f));
    // Rotated: applied in the next frame.
    engine::Screen::SetSize(2000, 1000);
    engine::Screen::SetSafeAreaOverride(engine::Rect(100, 0, 1800, 1000));
    scene.Step(1 / 60.f);
    EXPECT_EQ(safe->LastSafeArea, engine::Rect(100, 0, 1800, 1000));
    // Now the inset is horizontal: 100 / 2000 = 0.05.
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(height->LastSafeArea.height, 1000);
    // The override is static and would otherwise carry over into later tests.
    engine::Screen::SetSafeAreaOverride(std::nullopt);
}

TEST(UI_SafeAreaSetters, PanelWithoutRectangleIsReportedAndRemoved) {
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("NoPanel");
    object->AddComponent<UI_SafeAreaCanvasSetter>();
    scene.Step(1 / 60.f);
    // The whole object is removed, not just the setter.
    EXPECT_EQ(scene.Find("NoPanel"), nullptr);
}
