// Hierarchy, activation and component attachment of scene objects.
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

// Keeps the object tree and drives component hooks from changes of activation. Each object is
// owned by its parent's child list or the scene's root list, and moving it hands that ownership
// over. SetActive and SetParent both end in RefreshActiveInHierarchy, which handles the object's
// own components before its children. Hooks can re-enter these methods, so state is read again
// after they run.
GameObject::GameObject(Scene* scene, std::string name_) : name(std::move(name_)), _scene(scene) {}

GameObject::~GameObject() {
    // Children first, then own components, mirroring construction.
    _children.clear();
    _components.clear();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's stored flag, so a parent must be refreshed before its children. An object
    // outside the tree stays inactive whatever its own flag says.
    const bool active = _activeSelf && _inTree && (_parent == nullptr || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    if (active) {
        // Awake may add components, deactivate or destroy the object: walk by index and re-check.
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            Component* component = _components[i].get();
            if (!component->_awoken && !component->_dying) {
                // Set before the call, so that an Awake that switches the object off and on again
                // is not run a second time.
                component->_awoken = true;
                component->Awake();
            }
            if (_activeInHierarchy) {
                component->UpdateLive();
            }
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* component = _components[i].get();
            component->UpdateLive();
            // Stopped even where UpdateLive changed nothing: a disabled component on an active
            // object can still have sequences running.
            _scene->_sequences.StopAllOf(component);
        }
    }
    if (_activeInHierarchy != active) {
        return; // a hook changed it again and already refreshed the subtree
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshActiveInHierarchy();
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == _parent) {
        return;
    }
    // Climbs from the new parent to the root; meeting this object on the way means the move would
    // close a loop.
    for (GameObject* p = newParent; p != nullptr; p = p->_parent) {
        if (p == this) {
            Log::Error("Cannot put \"" + name + "\" under its own descendant \"" + newParent->name + "\"");
            return;
        }
    }
    if (newParent != nullptr && newParent->_scene != _scene) {
        Log::Error("Cannot move \"" + name + "\" into another scene");
        return;
    }
    // Taken while the old parent is still linked, because the move changes what the local values
    // are relative to.
    const Vector3 worldPosition = _transform.position();
    const float worldRotation = _transform.rotation();
    const Vector3 worldScale = _transform.lossyScale();

    auto& from = _scene->SiblingsOf(this);
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
    // Holds ownership across the erase, which would otherwise destroy the object and its subtree.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    _parent = newParent;
    (newParent != nullptr ? newParent->_children : _scene->_roots).push_back(std::move(self));

    if (worldPositionStays) {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
        const Vector3 parentScale =
            newParent != nullptr ? newParent->_transform.lossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3; a zero parent scale keeps
        // the world value instead of dividing.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        _transform.localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                 divide(worldScale.z, parentScale.z)};
    }
    // Comes last so that hooks run by a changed active state see the final parent and transform.
    RefreshActiveInHierarchy();
}

int GameObject::siblingIndex() const {
    const auto& siblings = _scene->SiblingsOf(const_cast<GameObject*>(this));
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _scene->SiblingsOf(this);
    const int current = siblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    if (current < 0 || current == index) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C, then
    // inserts at the end.
    siblings.insert(siblings.begin() + index, std::move(self));
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& child : _children) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        return nullptr;
    }
    Component* raw = component.get();
    // Linked before Awake runs, since hooks reach the object and its transform through this
    // pointer.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _scene->Register(raw);
    // A component added to an object already due for destruction shares its fate.
    if (_destroyRequested) {
        raw->_destroyRequested = true;
    }
    // On an inactive object Awake waits for the first activation, in RefreshActiveInHierarchy.
    if (_activeInHierarchy) {
        raw->_awoken = true;
        raw->Awake();
        raw->UpdateLive();
    }
    return raw;
}

} // namespace engine
