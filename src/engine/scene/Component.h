// Base of all behaviour attached to a scene object. The scene calls the hooks:
//   Awake        once, when the component exists on an object active in the hierarchy (at once on
//                AddComponent or template copy, else at the object's first activation)
//   OnEnable / OnDisable   whenever it becomes / stops being enabled and active in the hierarchy
//   Start        once, at the start of the first frame in which it is enabled and active
//   Update       every frame while enabled and active (not after Destroy was asked for)
//   OnApplicationPause(bool)   when the window is minimised or loses focus, and once before quitting
//   OnDestroy    at the end of the frame in which it (or its object) was destroyed
// Copying: derive from Cloneable<YourClass> (Cloneable.h) to get Clone() from the copy constructor;
// override RemapReferences to point references into the template's subtree at the copies.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"

#include <memory>
#include <string>

namespace engine {

class CloneMap;
class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    // A copy keeps the settings (enabled flag, fields) but none of the life state: it is unattached,
    // not awake, not started.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // A fresh copy for template copies; nullptr (logged) for components that cannot be copied.
    virtual std::unique_ptr<Component> Clone() const;
    virtual void RemapReferences(const CloneMap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return _live; }
    // Destroy was asked for this component or its object; it goes at the end of the frame.
    bool IsBeingDestroyed() const { return _destroyRequested; }

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    template <class T> T* GetComponent() const;

    // Runs `sequence` at once up to its first wait, then once per frame after the Update hooks.
    // Refused (logged, empty handle) when this component's object is inactive.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    Handle<Component> handle() { return Handle<Component>(this); }

    // Readable class name (demangled, without namespaces), for logs.
    std::string TypeName() const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class SequenceScheduler;

    void UpdateLive();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroyRequested = false;
    bool _dying = false;
    int _runningSequences = 0;
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const {
    return _gameObject != nullptr ? _gameObject->GetComponent<T>() : nullptr;
}
} // namespace engine
