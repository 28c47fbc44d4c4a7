// A named scene object: a place in the hierarchy (it owns its children), an own active flag, a
// transform and the components it owns. Made by Scene::CreateObject or Instantiate; removed by
// Destroy at the end of the frame. Inactive objects and everything below them get no hooks.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
  public:
    std::string name;
    std::string tag;
    // 0..31; cameras draw the objects whose layer bit is in their culling mask.
    int layer = 0;

    GameObject(Scene* scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    Scene* scene() const { return _scene; }

    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    bool IsBeingDestroyed() const { return _destroyRequested; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    GameObject* parent() const { return _parent; }
    // Moves this object (and its subtree) under `parent` (nullptr: to the scene root), at the end of
    // its children. With `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* child(int index) const { return _children[static_cast<size_t>(index)].get(); }
    // Iterable as GameObject* in sibling order.
    class ChildRange;
    ChildRange children() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // The first direct child with this name, or nullptr.
    GameObject* FindChild(const std::string& childName) const;

    template <class T, class... A> T* AddComponent(A&&... args);
    // Attaches an existing component (used by template copies).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    // On this object or below, depth first; inactive objects only with `includeInactive`.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* component(int index) const { return _components[static_cast<size_t>(index)].get(); }

    Handle<GameObject> handle() { return Handle<GameObject>(this); }

  private:
    friend class Scene;

    void RefreshActiveInHierarchy();
    template <class T> void CollectComponents(std::vector<T*>& out, bool includeInactive) const;

    Scene* _scene;
    GameObject* _parent = nullptr;
    Transform _transform{this};
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    // Placed in the scene's tree (a template copy is not until it is attached).
    bool _inTree = false;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

class GameObject::ChildRange {
  public:
    using Owners = std::vector<std::unique_ptr<GameObject>>;
    class Iterator {
      public:
        explicit Iterator(Owners::const_iterator it) : _it(it) {}
        GameObject* operator*() const { return _it->get(); }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return _it != o._it; }

      private:
        Owners::const_iterator _it;
    };
    explicit ChildRange(const Owners& owners) : _owners(owners) {}
    Iterator begin() const { return Iterator(_owners.begin()); }
    Iterator end() const { return Iterator(_owners.end()); }
    size_t size() const { return _owners.size(); }

  private:
    const Owners& _owners;
};

inline GameObject::ChildRange GameObject::children() const {
    return ChildRange(_children);
}

} // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T, class... A> T* GameObject::AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> void GameObject::CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
        }
    }
    for (const auto& child : _children) {
        child->CollectComponents(out, includeInactive);
    }
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectComponents(out, includeInactive);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectComponents(out, includeInactive);
}

} // namespace engine
