// EventSystem: per-pointer press / drag / release / hover bookkeeping over the canvases.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Turns mouse and finger input into press, drag, click, hover and scroll calls on interface
// elements. Update passes each pointer's record to Press, Move and Release; targets come from a
// ray cast or the stored press, and FindHandler climbs from there to the nearest enabled component
// of the wanted kind. The records refer to elements by handle, because an element may be destroyed
// between frames. This list is scratch space that RaycastAll refills on each call, keeping its
// capacity.
std::vector<Canvas*> g_roots;
} // namespace

EventSystem* EventSystem::current() {
    Scene* scene = Scene::Current();
    return scene ? scene->FindFirstActive<EventSystem>() : nullptr;
}

Graphic* EventSystem::RaycastAll(Vector2 screen) {
    Scene* scene = Scene::Current();
    if (!scene)
        return nullptr;
    g_roots.clear();
    for (Overlay* o : scene->overlays()) {
        auto* c = dynamic_cast<Canvas*>(o);
        if (c && c->isActiveAndEnabled() && !c->IsBeingDestroyed() && c->IsRoot())
            g_roots.push_back(c);
    }
    // Topmost first. An insertion sort: stable like std::stable_sort but without its buffer, so
    // hovering allocates nothing in a steady frame (there are only a few root canvases).
    auto above = [](const Canvas* a, const Canvas* b) {
        // Equal orders fall back to registration, later first: orders 0, 5, 5 registered as 1, 2,
        // 3 come out as 3, 2, 1.
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder > b->sortingOrder;
        return a->registrationOrder() > b->registrationOrder();
    };
    for (size_t i = 1; i < g_roots.size(); ++i) {
        for (size_t j = i; j > 0 && above(g_roots[j], g_roots[j - 1]); --j)
            std::swap(g_roots[j], g_roots[j - 1]);
    }
    for (Canvas* c : g_roots) {
        // Rectangles may have changed since the last draw, so the hit test needs a fresh layout.
        // Canvases below the first hit are not visited.
        c->UpdateLayout();
        if (Graphic* hit = c->Raycast(screen))
            return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Pointer& p : _pointers) {
        if (p.id == pointerId)
            return p.overElement;
    }
    return false;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : _pointers) {
        if (p.id == id)
            return p;
    }
    // Growing the vector can move its records, so a reference from an earlier call must not be
    // used after this.
    _pointers.push_back({});
    _pointers.back().id = id;
    return _pointers.back();
}

PointerEventData EventSystem::EventOf(const Pointer& p, Vector2 delta) const {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.pressed = p.pressed.Get();
    e.dragging = p.dragging.IsAlive();
    return e;
}

void EventSystem::Press(Pointer& p, Vector2 position) {
    p.down = true;
    p.position = p.pressPosition = position;
    p.dragging.Reset();
    Graphic* hit = RaycastAll(position);
    GameObject* hitObject = hit ? hit->gameObject() : nullptr;
    p.pressHit = Handle<GameObject>(hitObject);
    GameObject* downOwner = nullptr;
    GameObject* clickOwner = nullptr;
    IPointerDownHandler* down = hitObject ? FindHandler<IPointerDownHandler>(hitObject, &downOwner) : nullptr;
    if (hitObject)
        FindHandler<IPointerClickHandler>(hitObject, &clickOwner);
    // The click owner wins because Release compares its own click owner with this object; a press
    // on a button's label is thus stored as the button. It is set before OnPointerDown so that the
    // event carries it.
    p.pressed = Handle<GameObject>(clickOwner ? clickOwner : downOwner);
    p.eligibleForClick = true;
    if (down)
        down->OnPointerDown(EventOf(p, {0, 0}));
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    const Vector2 delta = position - p.position;
    p.position = position;
    if (!p.down)
        return;
    // Distance is taken from the press point, not the last move: three steps of 4 pixels in one
    // direction start a drag at 12 with the default threshold of 10.
    if (!p.dragging && (position - p.pressPosition).Length() >= dragThreshold) {
        GameObject* dragOwner = nullptr;
        IDragHandler* drag = p.pressHit ? FindHandler<IDragHandler>(p.pressHit.Get(), &dragOwner) : nullptr;
        if (drag) {
            p.dragging = Handle<GameObject>(dragOwner);
            // A drag handler on another object, such as a list around a button, takes the pointer
            // over: the pressed element gets its OnPointerUp now and can no longer be clicked.
            if (p.pressed && p.pressed.Get() != dragOwner) {
                p.eligibleForClick = false;
                if (auto* up = FindHandler<IPointerUpHandler>(p.pressed.Get()))
                    up->OnPointerUp(EventOf(p, delta));
                p.pressed.Reset();
            }
            drag->OnBeginDrag(EventOf(p, delta));
        }
    }
    if (p.dragging) {
        if (auto* drag = FindHandler<IDragHandler>(p.dragging.Get()))
            drag->OnDrag(EventOf(p, delta));
    }
}

void EventSystem::Release(Pointer& p, Vector2 position) {
    if (!p.down)
        return;
    // This last step must come before down is cleared, since Move does no drag work for a raised
    // pointer; it can still start or continue a drag.
    if (position != p.position)
        Move(p, position);
    p.down = false;
    const PointerEventData e = EventOf(p, {0, 0});
    if (GameObject* pressed = p.pressed.Get()) {
        if (auto* up = FindHandler<IPointerUpHandler>(pressed))
            up->OnPointerUp(e);
        if (p.eligibleForClick) {
            Graphic* hit = RaycastAll(position);
            GameObject* owner = nullptr;
            IPointerClickHandler* click =
                hit ? FindHandler<IPointerClickHandler>(hit->gameObject(), &owner) : nullptr;
            // Comparing click owners rather than graphics lets a press on a button's label and a
            // release on its background count as a click.
            if (click && owner == pressed)
                click->OnPointerClick(e);
        }
    }
    if (GameObject* dragged = p.dragging.Get()) {
        if (auto* drag = FindHandler<IDragHandler>(dragged))
            drag->OnEndDrag(e);
    }
    p.pressed.Reset();
    p.pressHit.Reset();
    p.dragging.Reset();
    p.eligibleForClick = false;
}

void EventSystem::Hover(Pointer& p, Vector2 position) {
    Graphic* hit = RaycastAll(position);
    p.overElement = hit != nullptr;
    GameObject* owner = nullptr;
    if (hit)
        FindHandler<IPointerEnterExitHandler>(hit->gameObject(), &owner);
    // Owners are compared, so sliding between two graphics of one element sends no exit or enter.
    if (owner == p.hovered.Get())
        return;
    const PointerEventData e = EventOf(p, {0, 0});
    if (GameObject* old = p.hovered.Get()) {
        if (auto* h = FindHandler<IPointerEnterExitHandler>(old))
            h->OnPointerExit(e);
    }
    p.hovered = Handle<GameObject>(owner);
    if (owner) {
        if (auto* h = FindHandler<IPointerEnterExitHandler>(owner))
            h->OnPointerEnter(e);
    }
}

void EventSystem::Update() {
    if (!Input::isHandheld()) {
        Pointer& m = PointerFor(-1);
        const Vector2 pos = Input::mousePosition().xy();
        if (Input::GetMouseButtonDown(0)) {
            // A second press with no release in between ends the old one first, so that its
            // element still gets OnPointerUp.
            if (m.down)
                Release(m, pos);
            Press(m, pos);
        } else if (pos != m.position) {
            Move(m, pos);
        }
        if (Input::GetMouseButtonUp(0))
            Release(m, pos);
        Hover(m, pos);
        const Vector2 wheel = Input::mouseScrollDelta();
        if (wheel.x != 0 || wheel.y != 0) {
            if (Graphic* hit = RaycastAll(pos)) {
                if (auto* s = FindHandler<IScrollHandler>(hit->gameObject())) {
                    PointerEventData e = EventOf(m, {0, 0});
                    e.scrollDelta = wheel;
                    s->OnScroll(e);
                }
            }
        }
        return;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        Pointer& p = PointerFor(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began:
            Press(p, t.position);
            // Hover is not run for fingers, so the flag is taken from the press.
            p.overElement = p.pressHit.IsAlive();
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(p, t.position);
            break;
        case TouchPhase::Ended:
            Release(p, t.position);
            break;
        case TouchPhase::Canceled:
            // Release still sends OnPointerUp and OnEndDrag, but the cleared flag holds back the
            // click.
            p.eligibleForClick = false;
            Release(p, t.position);
            break;
        }
    }
}

} // namespace engine
