// Menus and popups without a pointer: a focus ring over the interactive widgets shown and not
// covered (a popup's blocker hides what lies beneath it), moved by the arrow keys, the d-pad and the
// left stick to the nearest widget in that direction, and by Tab / Shift+Tab in reading order.
// Enter, Space or a controller's A press the focused widget as a click would (buttons, toggles,
// drop-downs); Left and Right move a focused slider. The ring appears on the first navigation key
// and hides when the pointer moves. A widget in a scrolling list is reached even when scrolled out of
// view: the list scrolls to it. While the board takes the arrows (SetSuspended) it rests.
#pragma once

#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Overlay.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollRect;

class FocusNavigator : public Cloneable<FocusNavigator, Overlay> {
  public:
    // Drawn over every canvas.
    static constexpr int RingSortingOrder = 30000;
    // Ring line width and its gap outside the widget, in points.
    static constexpr float RingWidth = 3.0f;
    static constexpr float RingGap = 4.0f;
    // Corner radius of the ring as a share of its shorter side.
    static constexpr float RingRounding = 0.3f;
    // A focused slider moves by this share of its range per press (whole-number sliders by 1).
    static constexpr float SliderStep = 0.1f;
    // The share of the screen's height at its top that the first key skips when it places the ring.
    static constexpr float BarStrip = 0.2f;

    enum class Direction { Up, Down, Left, Right };

    FocusNavigator() { sortingOrder = RingSortingOrder; }

    static FocusNavigator* current();
    // Another part of the game takes the arrows and the controller's buttons (the board's cursor).
    static void SetSuspended(bool suspended);
    static bool suspended();

    Selectable* focused() const { return _focused.Get(); }
    bool ringShown() const { return _shown && _focused.IsAlive(); }
    // The ring's rectangle in screen pixels (bottom-left origin), valid while shown.
    Rect ringRect() const { return _ringRect; }

    // The widgets the focus can reach now, in reading order (rows from the top, left to right).
    std::vector<Selectable*> Reachable() const;
    // Actions the keys take; they show the ring.
    void Focus(Selectable* selectable);
    void Move(Direction direction);
    void Next(bool backwards);
    // Presses the focused widget as a click would.
    void Press();
    // Clicks a widget as the pointer would at its centre (also for keys bound to one button).
    static void Click(Selectable& selectable);
    void Hide();

    void Update() override;
    void DrawOverlay(DrawContext& context) override;

  private:
    // A widget's (or any element's) rectangle on the screen, in pixels.
    static bool ScreenRect(const Selectable& selectable, Rect& rect);
    static bool ScreenRect(const GameObject* object, Rect& rect);
    // The scrolling list the widget is in, or nullptr.
    static ScrollRect* ListOf(const Selectable& selectable);
    // Scrolls its list so the widget and its ring show whole.
    static void ScrollIntoView(const Selectable& selectable);
    // Shown, on the screen and not covered at its centre.
    static bool IsReachable(const Selectable& selectable);
    // The first key shows the ring where it was (if still reachable) or on the screen's first widget.
    bool ShowRing();
    void SetRing(Selectable* selectable);

    Handle<Selectable> _focused;
    bool _shown = false;
    Rect _ringRect;
    Vector2 _lastMouse;
    // The ring's outline, kept between frames so that drawing it allocates nothing.
    std::vector<Vector2> _outline;
    bool _mouseKnown = false;
};

} // namespace engine
