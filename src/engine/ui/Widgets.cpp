// Selectable tinting and the small widgets built on it: Button, Toggle, Slider.
#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The nearest Selectable at or above the object decides alone: the walk stops there, so an outer
// control is not consulted. With none up to the root, the object counts as available.
bool Selectable::UnavailableAt(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (const auto* control = o->GetComponent<Selectable>()) {
            return !control->IsInteractable() || control->locked;
        }
    }
    return false;
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

// The pointer handlers retint at once; this catches a change of IsInteractable that comes without
// a pointer event.
void Selectable::Update() {
    ApplyTint();
}

void Selectable::RemapReferences(const CloneMap& map) {
    targetGraphic = map.Remap(targetGraphic);
}

// The first state that holds wins: disabled, then pressed, then hovered. A widget both pressed and
// hovered takes pressedColor.
void Selectable::ApplyTint() {
    if (!targetGraphic)
        return;
    Color c = colors.normalColor;
    if (!IsInteractable()) {
        c = colors.disabledColor;
    } else if (_pressed) {
        c = colors.pressedColor;
    } else if (_hovered) {
        c = colors.highlightedColor;
    }
    targetGraphic->tint = c;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _hovered = true;
    ApplyTint();
}

// Leaves _pressed alone, so a press held while the pointer slides off keeps its colour until the
// pointer comes up.
void Selectable::OnPointerExit(const PointerEventData&) {
    _hovered = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        onClick.Invoke();
}

// SetIsOn returns early on an unchanged state, so the check mark is matched to the initial state
// here.
void Toggle::Start() {
    ShowGraphic();
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic = map.Remap(graphic);
}

void Toggle::ShowGraphic() {
    if (graphic)
        graphic->SetEnabled(_isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on)
        return;
    // State and check mark change before the listeners run, so a listener that reads isOn() sees
    // the new value.
    _isOn = on;
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
}

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0 instead of dividing by it. In 2..10, the value 4 gives 2
    // / 8 = 0.25.
    return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    // Compared after clamping and rounding: with wholeNumbers, a drag from 3.2 to 3.4 stays at 3
    // and fires nothing.
    if (v == _value)
        return;
    _value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = t;
    }
    if (handleRect) {
        handleRect->anchorMin.x = t;
        handleRect->anchorMax.x = t;
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable())
        return;
    const Rect r = rt->rect();
    if (r.width <= 0)
        return;
    // With r.x = -100 and a width of 200, a local x of 50 gives 0.75; positions past either end
    // stick to 0 or 1.
    const float t = std::clamp((rt->ScreenToLocal(screen).x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnBeginDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

} // namespace engine
