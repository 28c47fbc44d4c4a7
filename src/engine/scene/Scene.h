// The scene: owns every scene object, runs the frame's hooks, sequences and deferred destruction,
// and keeps the registries the engine walks each frame (cameras, renderers, overlays, colliders).
// One scene is current at a time (the most recently constructed one still alive).
//
//   engine::Scene scene;                              // or the Engine's scene
//   GameObject* board = scene.CreateObject("Board");
//   auto* view = board->AddComponent<TileView>();      // Awake runs here
//   GameObject* copy = engine::Instantiate(*templ, board, {1, -2, 0}, -45);
//   engine::Destroy(copy);                             // gone at the end of the frame
//   scene.Step(1 / 60.f);                              // one frame without the Engine (tests)
//
// Templates: keep them under TemplateRoot(), an inactive object, so their components never wake;
// their copies come out active when the template's own flag is on.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SequenceScheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Collider;
class Component;
class Overlay;
class Renderer;

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every object (OnDestroy runs) and hands "current" back to the previous scene.
    ~Scene();

    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of `templ` and its subtree with all components, under `parent` (nullptr: root), at
    // the world `position` and world rotation `rotationDegrees`; scale and names as the template's.
    GameObject* Instantiate(const GameObject& templ, GameObject* parent, Vector3 position,
                            float rotationDegrees);
    // Same, keeping the template's local position, rotation and scale.
    GameObject* Instantiate(const GameObject& templ, GameObject* parent);

    // Deferred to the end of the frame; the object stays usable until then. Repeats are harmless.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // The first component of class T on an active object, depth first from the roots in order.
    template <class T> T* FindFirstActive() const;
    // The first active object with this name, depth first.
    GameObject* Find(const std::string& name) const;

    // An inactive root that holds templates.
    GameObject* TemplateRoot();

    int rootCount() const { return static_cast<int>(_roots.size()); }
    GameObject* root(int index) const { return _roots[static_cast<size_t>(index)].get(); }

    // The frame's scene phases, in order; Step runs Time plus all four (the Engine runs input between).
    void RunStarts();
    void RunUpdates();
    // A component became live: the next RunStarts looks for components to start.
    void NoteComponentLive() { _startsPending = true; }
    void RunSequences();
    void FlushDestroyed();
    void UpdateFrame();
    void Step(float deltaTime);

    void SendApplicationPause(bool paused);

    SequenceScheduler& sequences() { return _sequences; }

    // Registries in registration order (dead entries leave at the end of the frame).
    const std::vector<Camera*>& cameras() const { return _cameras; }
    const std::vector<Renderer*>& renderers() const { return _renderers; }
    const std::vector<Overlay*>& overlays() const { return _overlays; }
    const std::vector<Collider*>& colliders() const { return _colliders; }
    int componentCount() const { return static_cast<int>(_components.size()); }

  private:
    friend class GameObject;
    friend class Component;

    void Register(Component* component);
    void Wake(GameObject* object);
    void Remove(GameObject* object);
    void MarkDying(GameObject* object);
    std::unique_ptr<GameObject> Copy(const GameObject& templ, CloneMap& map);
    void RemapSubtree(GameObject* copy, const CloneMap& map);
    template <class T> static T* FindIn(const GameObject* object);
    static GameObject* FindByName(const GameObject* object, const std::string& name);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* object);

    Scene* _previous;
    std::vector<std::unique_ptr<GameObject>> _roots;
    GameObject* _templateRoot = nullptr;
    SequenceScheduler _sequences;

    std::vector<Component*> _components;
    std::vector<Component*> _frameList;
    bool _startsPending = true;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<Overlay*> _overlays;
    std::vector<Collider*> _colliders;
    std::vector<Handle<GameObject>> _pendingObjects;
    std::vector<Handle<Component>> _pendingComponents;
    std::vector<Handle<GameObject>> _flushObjects;
    std::vector<Handle<Component>> _flushComponents;
    int _nextRenderOrder = 0;
};

// The same operations on the current scene.
GameObject* Instantiate(const GameObject& templ, GameObject* parent, Vector3 position, float rotationDegrees);
GameObject* Instantiate(const GameObject& templ, GameObject* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);

template <class T> T* Scene::FindIn(const GameObject* object) {
    if (!object->activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = object->GetComponent<T>()) {
        return own;
    }
    for (GameObject* child : object->children()) {
        if (T* found = FindIn<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Scene::FindFirstActive() const {
    for (const auto& root : _roots) {
        if (T* found = FindIn<T>(root.get())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
