// A horizontal value picker from minValue to maxValue: pressing or dragging on it sets the value
// from the pointer's position across its rectangle. The fill's right anchor and the handle's
// anchors follow the value.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;   // not owned
    RectTransform* handleRect = nullptr; // not owned
    UIEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;

    void Start() override;
    void RemapReferences(const CloneMap& map) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override {}

  private:
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();
    float _value = 0;
};

} // namespace engine
