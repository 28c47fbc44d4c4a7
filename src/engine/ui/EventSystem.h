// Delivers pointer input to the user interface each frame: the topmost graphic that catches
// pointers under a press (canvases by sorting order, elements in reverse drawing order) receives
// it, through the nearest element implementing each handler. A release over the pressed element
// is a click; moving past the drag threshold starts a drag instead (no click then). The mouse
// drives it on desktop, every finger on handheld. Anything that catches pointers blocks all beneath.
#pragma once

#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class EventSystem : public Cloneable<EventSystem> {
  public:
    float dragThreshold = 10; // pixels

    static EventSystem* current();

    // The topmost pointer-catching graphic at a screen point over every canvas, or nullptr.
    static Graphic* RaycastAll(Vector2 screen);
    // Whether the pointer (-1 mouse, else finger) is over a catching element now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void Update() override;

  private:
    struct Pointer {
        int id = -1;
        bool down = false;
        Vector2 position, pressPosition;
        Handle<GameObject> pressed;  // element that took the press
        Handle<GameObject> pressHit; // object hit at the press
        Handle<GameObject> dragging; // drag handler's object
        Handle<GameObject> hovered;
        bool eligibleForClick = false;
        bool overElement = false;
    };
    Pointer& PointerFor(int id);
    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position);
    void Hover(Pointer& p, Vector2 position);
    PointerEventData EventOf(const Pointer& p, Vector2 delta) const;

    std::vector<Pointer> _pointers;
};

// The nearest component of the handler type on `object` or above it, and its object.
template <class H> H* FindHandler(GameObject* object, GameObject** owner = nullptr);

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class H> H* FindHandler(GameObject* object, GameObject** owner) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            if (!c->IsEnabled())
                continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                if (owner)
                    *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}
} // namespace engine
