// The single source of the screen's safe rectangle (notches, rounded corners, system bars) and of
// the shares the board camera and the menu transitions fit their content with. In a development
// run it can simulate the safe rectangles of a few phones.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Rect.h"
#include "framework/zoSingleton.h"

#include <array>

class zoSafeAreaCalculator : public zoSingleton<zoSafeAreaCalculator> {
  public:
    enum SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, WIERD = 3, NUM_SIM_DEVICES = 4 };

    // Element 0 portrait, element 1 landscape; fractions of the screen.
    static constexpr std::array<engine::Rect, 2> NSA_iPhoneX{
        engine::Rect{0.f, 0.04187192f, 1.f, 0.9039409f},
        engine::Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}};
    static constexpr std::array<engine::Rect, 2> NSA_iPhoneXsMax{
        engine::Rect{0.f, 0.03794643f, 1.f, 0.9129464f},
        engine::Rect{0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};
    static constexpr std::array<engine::Rect, 2> NSA_WIERD{
        engine::Rect{0.3f, 0.3f, 0.5f, 0.5f}, engine::Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}};

    engine::KeyCode KeySafeArea = engine::KeyCode::A;
    static inline SimDevice Sim = None;
    static inline int SimIdx = 0;
    // Development runs only (the simulation never applies otherwise).
    static inline bool IsEditorRun = false;

    void Awake() override { Refresh(); }

    // Static, so the shares are available before (or without) the calculator object.
    static engine::Rect GetSafeArea();
    static float GetSafeHeightPercentage();
    static float GetSafeHeightOffsetPercentage();
    static float GetSafeWidthPercentage();
    static float GetSafeWidthOffsetPercentage();
    static float GetSafeAreaScreenRatio();

    void Refresh();
    void ToggleSafeArea();
    bool HasBeenInited() const { return _hasBeenInited; }

  private:
    static inline bool _hasBeenInitedStatic = false;
    bool _hasBeenInited = false;
};
