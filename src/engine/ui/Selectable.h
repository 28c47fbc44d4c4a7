// Base of the interactive widgets: the interactable flag and the colour tint of the target graphic
// by state (normal, highlighted under the mouse, pressed, disabled).
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterExitHandler {
  public:
    bool interactable = true;
    // Shown as unavailable although a press still reaches it (a locked level that says what unlocks
    // it): like a disabled control, it may look faded.
    bool locked = false;
    // Not owned; nullptr: the graphic on the same object, if any.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // Whether the control an object belongs to (the nearest selectable on it or above it) is
    // disabled or shown locked; false when it belongs to none.
    static bool UnavailableAt(const GameObject* object);
    bool IsPressed() const { return _pressed; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

  protected:
    void ApplyTint();

    bool _pressed = false;
    bool _hovered = false;
};

} // namespace engine
