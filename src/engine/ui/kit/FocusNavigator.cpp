// Keyboard and controller focus over the widgets of every canvas, and its ring.
#include "engine/ui/kit/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Painter.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/TextField.h"
#include "engine/ui/kit/Theme.h"

namespace engine {

namespace {

// One flag for the whole program, not one per navigator: it stays set when a scene brings another
// navigator, until SetSuspended(false).
bool g_suspended = false;

// The object counts as being under itself, which lets a hit on a widget's own graphic pass. A null
// object gives false.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

bool ShiftHeld() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

} // namespace

FocusNavigator* FocusNavigator::current() {
    Scene* scene = Scene::Current();
    return scene != nullptr ? scene->FindFirstActive<FocusNavigator>() : nullptr;
}

void FocusNavigator::SetSuspended(bool suspended) {
    g_suspended = suspended;
}
bool FocusNavigator::suspended() {
    return g_suspended;
}

bool FocusNavigator::ScreenRect(const Selectable& selectable, Rect& rect) {
    return ScreenRect(selectable.gameObject(), rect);
}

// Takes the box around the transformed corners, so a rotated element yields its enclosing upright
// rectangle. Returns false without a RectTransform or a root canvas, leaving rect untouched, and
// also for a rectangle with no area.
bool FocusNavigator::ScreenRect(const GameObject* object, Rect& rect) {
    const RectTransform* rt = object->GetComponent<RectTransform>();
    // The root canvas scales canvas units to pixels; canvases nested in it draw in its units.
    const Canvas* canvas = nullptr;
    // The walk goes on after a match, so the outermost root canvas supplies the scale.
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c != nullptr && c->IsRoot()) {
            canvas = c;
        }
    }
    if (rt == nullptr || canvas == nullptr) {
        return false;
    }
    const Affine2D m = rt->canvasMatrix();
    const Rect local = rt->rect();
    const float scale = canvas->scaleFactor();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are needed: under a rotation, the transformed min and max no longer bound
    // the shape.
    for (const Vector2 corner :
         {local.min(), local.max(), Vector2{local.x, local.yMax()}, Vector2{local.xMax(), local.y}}) {
        const Vector2 p = m.Apply(corner) * scale;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    rect = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    return rect.width > 0 && rect.height > 0;
}

// Tests run from cheap to costly: state, rectangle, then a raycast. Callers repeat this whenever
// they need it, since a popup or a layout change can alter the answer from one frame to the next.
bool FocusNavigator::IsReachable(const Selectable& selectable) {
    if (!selectable.IsInteractable() || !selectable.gameObject()->activeInHierarchy()) {
        return false;
    }
    Rect rect;
    if (!ScreenRect(selectable, rect)) {
        return false;
    }
    // In a scrolling list, a widget scrolled out of view is reachable while the list itself is: the
    // list scrolls to it when it takes the focus.
    if (const ScrollRect* list = ListOf(selectable)) {
        Rect view;
        const GameObject* viewport =
            list->viewport != nullptr ? list->viewport->gameObject() : list->gameObject();
        if (ScreenRect(viewport, view) && !view.Contains(rect.center())) {
            // The raycast goes to the viewport's centre because the widget itself cannot be hit
            // out there. A popup over the list returns a graphic of its own, which makes the
            // scrolled-out widgets unreachable too.
            const Graphic* hit = EventSystem::RaycastAll(view.center());
            return hit != nullptr && IsUnder(hit->gameObject(), list->gameObject());
        }
    }
    const Vector2 centre = rect.center();
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(Screen::width()) ||
        centre.y > static_cast<float>(Screen::height())) {
        return false;
    }
    // What a click at its centre would reach: it, or a part of it, and nothing laid over it.
    const Graphic* hit = EventSystem::RaycastAll(centre);
    return hit != nullptr && IsUnder(hit->gameObject(), selectable.gameObject());
}

ScrollRect* FocusNavigator::ListOf(const Selectable& selectable) {
    // Starts at the parent, so a ScrollRect on the widget itself does not count. A disabled one is
    // passed over in favour of the next above.
    for (GameObject* o = selectable.gameObject()->parent(); o != nullptr; o = o->parent()) {
        if (auto* list = o->GetComponent<ScrollRect>(); list != nullptr && list->IsEnabled()) {
            return list;
        }
    }
    return nullptr;
}

void FocusNavigator::ScrollIntoView(const Selectable& selectable) {
    ScrollRect* list = ListOf(selectable);
    Rect item, view;
    if (list == nullptr || !ScreenRect(selectable, item) ||
        !ScreenRect(list->viewport != nullptr ? list->viewport->gameObject() : list->gameObject(), view)) {
        return;
    }
    // A margin the size of the ring's gap, so the ring shows whole.
    const float margin = RingGap * 2.0f + RingWidth * 2.0f;
    // Screen y grows upwards, so y is the lower edge. With a margin of 14, a view starting at 100
    // and an item at 80, the distance is 100 + 14 - 80 = 34; past the top edge it is negative. An
    // item too tall for the view is aligned by its lower edge first.
    if (item.y < view.y + margin) {
        list->ScrollByPixels(view.y + margin - item.y);
    } else if (item.yMax() > view.yMax() - margin) {
        list->ScrollByPixels(view.yMax() - margin - item.yMax());
    }
}

std::vector<Selectable*> FocusNavigator::Reachable() const {
    std::vector<Selectable*> all;
    const Scene* scene = gameObject()->scene();
    for (Overlay* overlay : scene->overlays()) {
        auto* canvas = dynamic_cast<Canvas*>(overlay);
        if (canvas != nullptr && canvas->isActiveAndEnabled() && canvas->IsRoot()) {
            // The layout must be current before any rectangle is read below, or the order and the
            // raycasts would use old positions.
            canvas->UpdateLayout();
            const std::vector<Selectable*> mine = canvas->gameObject()->GetComponentsInChildren<Selectable>();
            all.insert(all.end(), mine.begin(), mine.end());
        }
    }
    std::vector<std::pair<Rect, Selectable*>> shown;
    for (Selectable* s : all) {
        Rect rect;
        if (IsReachable(*s) && ScreenRect(*s, rect)) {
            shown.emplace_back(rect, s);
        }
    }
    // Reading order: rows from the top (widgets whose centres lie within half the smaller height
    // share a row), each row from the left.
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a.first.center().y > b.first.center().y; });
    std::vector<Selectable*> ordered;
    // Each widget is compared with the row's first, not its neighbour, so a staircase of widgets
    // cannot merge into one row. With a first centre at 500 and a smaller height of 30, a centre
    // at 490 joins (10 < 15) and one at 480 starts a new row.
    for (size_t start = 0; start < shown.size();) {
        size_t end = start + 1;
        const Rect& first = shown[start].first;
        while (end < shown.size() && first.center().y - shown[end].first.center().y <
                                         0.5f * std::min(first.height, shown[end].first.height)) {
            ++end;
        }
        // Sorting by x waits until the row's end is known: `first` refers into this same range,
        // and the sort may put another widget there.
        std::sort(shown.begin() + static_cast<long>(start), shown.begin() + static_cast<long>(end),
                  [](const auto& a, const auto& b) { return a.first.center().x < b.first.center().x; });
        for (size_t i = start; i < end; ++i) {
            ordered.push_back(shown[i].second);
        }
        start = end;
    }
    return ordered;
}

void FocusNavigator::SetRing(Selectable* selectable) {
    // Compared before the fields below are overwritten, so a full-rate frame is requested only
    // when the ring moves or appears.
    if (selectable != _focused.Get() || !_shown) {
        FrameRate::RequestFullRate();
    }
    _focused = Handle<Selectable>(selectable);
    _shown = selectable != nullptr;
    if (selectable != nullptr) {
        ScrollIntoView(*selectable);
    }
}

void FocusNavigator::Focus(Selectable* selectable) {
    SetRing(selectable);
}

// Returns true when the key was used up on bringing the ring back, even if nothing was reachable;
// Move, Next and Press then stop. False means the ring already stands on a reachable widget and
// the key may act.
bool FocusNavigator::ShowRing() {
    if (_shown && _focused.IsAlive() && IsReachable(*_focused.Get())) {
        return false;
    }
    if (_focused.IsAlive() && IsReachable(*_focused.Get())) {
        SetRing(_focused.Get());
        return true;
    }
    // The first in reading order below the strip at the top where the bars stand, so a screen
    // starts on its content rather than on the back button.
    const std::vector<Selectable*> reachable = Reachable();
    // The fallback when every reachable widget lies in the top strip. On a screen 1000 pixels
    // high, the loop looks for the first centre below 800.
    Selectable* best = reachable.empty() ? nullptr : reachable.front();
    for (Selectable* s : reachable) {
        Rect rect;
        if (ScreenRect(*s, rect) &&
            rect.center().y < static_cast<float>(Screen::height()) * (1.0f - BarStrip)) {
            best = s;
            break;
        }
    }
    SetRing(best);
    return true;
}

void FocusNavigator::Move(Direction direction) {
    if (ShowRing()) {
        return;
    }
    Rect from;
    if (!_focused.IsAlive() || !ScreenRect(*_focused.Get(), from)) {
        return;
    }
    const Vector2 axis = direction == Direction::Up     ? Vector2{0, 1}
                         : direction == Direction::Down ? Vector2{0, -1}
                         : direction == Direction::Left ? Vector2{-1, 0}
                                                        : Vector2{1, 0};
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : Reachable()) {
        Rect to;
        if (s == _focused.Get() || !ScreenRect(*s, to)) {
            continue;
        }
        const Vector2 d = to.center() - from.center();
        // The projection of the offset on the direction. Widgets behind, level with, or at most
        // one pixel ahead of the focused one are dropped.
        const float along = d.x * axis.x + d.y * axis.y;
        if (along <= 1.0f) {
            continue;
        }
        // Straight ahead wins over nearer widgets off to the side: the sideways distance counts
        // only where the two rectangles do not overlap across the direction (a wide check box over
        // a narrow drop-down still leads down to it).
        const bool vertical = axis.x == 0;
        const float gap = vertical ? std::max({0.0f, to.x - from.xMax(), from.x - to.xMax()})
                                   : std::max({0.0f, to.y - from.yMax(), from.y - to.yMax()});
        // A widget 100 ahead with a sideways gap of 30 scores 160 and loses to one 150 straight
        // ahead. The lowest score wins, and on a tie the earlier in reading order stays.
        const float score = along + 2.0f * gap;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    // With nothing in that direction the focus stays put; unlike Next, Move does not wrap round.
    if (best != nullptr) {
        SetRing(best);
    }
}

void FocusNavigator::Next(bool backwards) {
    if (ShowRing()) {
        return;
    }
    const std::vector<Selectable*> order = Reachable();
    if (order.empty()) {
        return;
    }
    const auto at = std::find(order.begin(), order.end(), _focused.Get());
    const long n = static_cast<long>(order.size());
    // A focus missing from the list starts just outside it: forwards -1 + 1 gives the first
    // widget, backwards 0 - 1 wraps to the last. The remainder of a negative number is negative in
    // C++, hence the added n: with five widgets, -1 becomes 4.
    const long index = at == order.end() ? (backwards ? 0 : -1) : at - order.begin();
    SetRing(order[static_cast<size_t>(((index + (backwards ? -1 : 1)) % n + n) % n)]);
}

void FocusNavigator::Press() {
    if (ShowRing()) {
        return;
    }
    if (Selectable* s = _focused.Get()) {
        Click(*s);
    }
}

// Hands the click straight to the handler, with no pointer down or up events, so the widget never
// shows its pressed colour. Needs neither a ring nor a focus.
void FocusNavigator::Click(Selectable& selectable) {
    if (!selectable.IsInteractable()) {
        return;
    }
    Rect rect;
    ScreenRect(selectable, rect);
    PointerEventData e;
    e.position = e.pressPosition = rect.center();
    e.pressed = selectable.gameObject();
    if (auto* click = FindHandler<IPointerClickHandler>(selectable.gameObject())) {
        click->OnPointerClick(e);
    }
    FrameRate::RequestFullRate();
}

// Keeps _focused, so the next navigation key can bring the ring back to the same widget.
void FocusNavigator::Hide() {
    if (_shown) {
        FrameRate::RequestFullRate();
    }
    _shown = false;
}

void FocusNavigator::Update() {
    const Vector2 mouse = Input::mousePosition().xy();
    // The first update only records the position; otherwise the jump from the initial value would
    // count as a mouse move.
    if (_mouseKnown && !(mouse == _lastMouse)) {
        Hide();
    }
    // Recorded before the early return below, so movement during a suspension is not mistaken for
    // a new one afterwards.
    _lastMouse = mouse;
    _mouseKnown = true;
    if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) {
        Hide();
    }
    if (g_suspended || TextField::Focused() != nullptr) {
        Hide();
        return;
    }
    // A focused widget that went away (its screen closed, a popup covered it) takes the ring along.
    if (_shown && (!_focused.IsAlive() || !IsReachable(*_focused.Get()))) {
        // Only the ring goes; the handle stays, so ShowRing can return to this widget once a popup
        // over it closes.
        _shown = false;
        FrameRate::RequestFullRate();
    }
    auto* slider = dynamic_cast<Slider*>(_focused.Get());
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow) || Gamepad::GetButtonDown(PadButton::DpadLeft);
    const bool right = Input::GetKeyDown(KeyCode::RightArrow) || Gamepad::GetButtonDown(PadButton::DpadRight);
    // While the ring is hidden, Left and Right go to Move even for a slider, so the first key
    // shows the ring without changing the value.
    if (ringShown() && slider != nullptr && (left || right)) {
        // A range of 0 to 50 moves by 5 per press; from 48, Right is clamped to 50.
        const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) * SliderStep;
        const float value =
            std::clamp(slider->value() + (right ? step : -step), slider->minValue, slider->maxValue);
        slider->SetValue(value);
        FrameRate::RequestFullRate();
    } else if (left) {
        Move(Direction::Left);
    } else if (right) {
        Move(Direction::Right);
    }
    if (Input::GetKeyDown(KeyCode::UpArrow) || Gamepad::GetButtonDown(PadButton::DpadUp)) {
        Move(Direction::Up);
    }
    if (Input::GetKeyDown(KeyCode::DownArrow) || Gamepad::GetButtonDown(PadButton::DpadDown)) {
        Move(Direction::Down);
    }
    if (Input::GetKeyDown(KeyCode::Tab)) {
        Next(ShiftHeld());
    }
    // Alt blocks only Enter: Space and the controller's button press regardless.
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if ((Input::GetKeyDown(KeyCode::Return) && !alt) || Input::GetKeyDown(KeyCode::Space) ||
        Gamepad::GetButtonDown(PadButton::A)) {
        Press();
    }
    Rect rect;
    // Runs after the keys, so a focus moved in this update already has its new rectangle when
    // drawn. An unchanged rectangle requests nothing, which lets an idle screen keep its lower
    // rate.
    if (ringShown() && ScreenRect(*_focused.Get(), rect) && !(rect == _ringRect)) {
        // The widget moves (a slide, a layout): the ring follows, frame by frame.
        _ringRect = rect;
        FrameRate::RequestFullRate();
    }
}

void FocusNavigator::DrawOverlay(DrawContext& context) {
    if (!ringShown()) {
        return;
    }
    Painter& painter = GraphicsContext::For(context).painter();
    // The outline is worked out in target pixels already, so no further transform may apply.
    painter.SetTransform(Affine2D{});
    const float density = context.pixelDensity;
    const float gap = RingGap * density;
    // In target pixels (y down): the widget's rectangle grown by the gap, its corners rounded like
    // the game's buttons.
    const Vector2 lo = context.ScreenToPixel({_ringRect.x - gap, _ringRect.yMax() + gap});
    // The gap counts on both sides: at density 2 it is 8 pixels, and a widget 100 wide gets a ring
    // 116 wide.
    const float w = _ringRect.width + 2 * gap, h = _ringRect.height + 2 * gap;
    _outline.clear();
    Painter::RoundedRectOutline(_outline, lo.x, lo.y, w, h, std::min(w, h) * RingRounding, 6);
    // The kit's accent on a white halo, so the ring reads on the light cards and on dark screens.
    const Color halo{1, 1, 1, 0.9f};
    const Color accent = kit::CurrentTheme().accent;
    // The halo comes first so the accent lies on top: 6.6 under 3 points leaves 1.8 of white on
    // either side.
    for (const auto& [width, color] : {std::pair{RingWidth * 2.2f, halo}, std::pair{RingWidth, accent}}) {
        for (size_t i = 0; i < _outline.size(); ++i) {
            // The remainder joins the last point to the first, closing the ring.
            painter.Line(_outline[i], _outline[(i + 1) % _outline.size()], width * density, color, color,
                         true);
        }
    }
    painter.End();
}

} // namespace engine
