// What the event system tells interested components about a pointer (mouse or finger): each
// interface is found on the hit element or the nearest ancestor that implements it.
#pragma once

#include "engine/base/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1; // -1: the mouse; else the finger id
    Vector2 position;   // screen pixels, bottom-left origin
    Vector2 delta;      // since the last event, pixels
    Vector2 pressPosition;
    Vector2 scrollDelta;
    GameObject* pressed = nullptr;
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterExitHandler {
  public:
    virtual ~IPointerEnterExitHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

} // namespace engine
