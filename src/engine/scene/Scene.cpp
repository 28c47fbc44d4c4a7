// The scene's object tree, the frame phases and deferred destruction.
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Overlay.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Owns the object tree through unique pointers, with `_roots` at the top, while the registries
// hold raw pointers into it. A frame runs starts, updates, sequences and then the flush. Destroy
// only flags and queues; the flush runs the closing hooks, purges the registries and then frees
// memory, and that order keeps the raw pointers valid. Copies are built detached, attached,
// remapped and only then activated.
Scene* g_current = nullptr;
}

Scene::Scene() : _previous(g_current) {
    g_current = this;
}

Scene::~Scene() {
    // OnDestroy hooks may create objects; they go in the next round.
    for (int round = 0; round < 8 && !_roots.empty(); ++round) {
        // Destroy only marks and queues, so `_roots` does not change during this loop; the flush
        // after it does the erasing.
        for (const auto& root : _roots) {
            Destroy(root.get());
        }
        FlushDestroyed();
    }
    _sequences.StopAll();
    // Takes whatever is left if hooks kept creating objects through all eight rounds.
    _roots.clear();
    if (g_current == this) {
        g_current = _previous;
    }
}

Scene* Scene::Current() {
    return g_current;
}

// An object without a parent is owned by `_roots`, so code that removes an object needs no
// separate case for roots.
std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject* object) {
    return object->_parent != nullptr ? object->_parent->_children : _roots;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = object.get();
    raw->_parent = parent;
    raw->_inTree = true;
    (parent != nullptr ? parent->_children : _roots).push_back(std::move(object));
    // A child made under a parent that is already going inherits the flag. A later Destroy on it
    // then returns early, and it goes with the parent.
    if (parent != nullptr && parent->_destroyRequested) {
        raw->_destroyRequested = true;
    }
    raw->RefreshActiveInHierarchy();
    return raw;
}

GameObject* Scene::TemplateRoot() {
    if (_templateRoot == nullptr) {
        _templateRoot = CreateObject("Templates");
        // Switched off while still empty, so anything placed below it later starts under an
        // inactive parent.
        _templateRoot->SetActive(false);
    }
    return _templateRoot;
}

// One component can enter several lists. Renderers and overlays draw from one counter: a renderer,
// an overlay and another renderer registered in turn get 0, 1 and 2. The numbers rise within each
// list, which is what breaking ties needs.
void Scene::Register(Component* component) {
    _components.push_back(component);
    if (auto* camera = dynamic_cast<Camera*>(component)) {
        _cameras.push_back(camera);
    }
    if (auto* renderer = dynamic_cast<Renderer*>(component)) {
        renderer->_registrationOrder = _nextRenderOrder++;
        _renderers.push_back(renderer);
    }
    if (auto* overlay = dynamic_cast<Overlay*>(component)) {
        overlay->_registrationOrder = _nextRenderOrder++;
        _overlays.push_back(overlay);
    }
    if (auto* collider = dynamic_cast<Collider*>(component)) {
        _colliders.push_back(collider);
    }
}

// Copies depth first and records each original with its copy in `map`. The top copy comes back
// with no parent and not yet in the tree; Instantiate does both. References inside the clones are
// left to RemapSubtree.
std::unique_ptr<GameObject> Scene::Copy(const GameObject& templ, CloneMap& map) {
    auto copy = std::make_unique<GameObject>(this, templ.name);
    copy->tag = templ.tag;
    copy->layer = templ.layer;
    copy->_activeSelf = templ._activeSelf;
    copy->_transform.localPosition = templ._transform.localPosition;
    copy->_transform.localRotation = templ._transform.localRotation;
    copy->_transform.localScale = templ._transform.localScale;
    map.Add(&templ, copy.get());
    for (const auto& component : templ._components) {
        std::unique_ptr<Component> clone = component->Clone();
        if (clone == nullptr) {
            // A component whose Clone gives null is left out of the copy and has no entry in the
            // map.
            continue;
        }
        map.Add(component.get(), clone.get());
        clone->_gameObject = copy.get();
        Register(clone.get());
        copy->_components.push_back(std::move(clone));
    }
    for (const auto& child : templ._children) {
        std::unique_ptr<GameObject> childCopy = Copy(*child, map);
        childCopy->_parent = copy.get();
        childCopy->_inTree = true;
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

// Runs only after the whole subtree is copied. A component on the first child may refer to the
// second child, whose entry does not exist until that child has been copied too.
void Scene::RemapSubtree(GameObject* copy, const CloneMap& map) {
    for (const auto& component : copy->_components) {
        component->RemapReferences(map);
    }
    for (const auto& child : copy->_children) {
        RemapSubtree(child.get(), map);
    }
}

GameObject* Scene::Instantiate(const GameObject& templ, GameObject* parent) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = Copy(templ, map);
    GameObject* raw = copy.get();
    raw->_parent = parent;
    raw->_inTree = true;
    (parent != nullptr ? parent->_children : _roots).push_back(std::move(copy));
    RemapSubtree(raw, map);
    // Comes after remapping, so hooks that run on activation do not see references that have yet
    // to be remapped.
    raw->RefreshActiveInHierarchy();
    return raw;
}

GameObject* Scene::Instantiate(const GameObject& templ, GameObject* parent, Vector3 position,
                               float rotationDegrees) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = Copy(templ, map);
    GameObject* raw = copy.get();
    raw->_parent = parent;
    raw->_inTree = true;
    (parent != nullptr ? parent->_children : _roots).push_back(std::move(copy));
    // Placed before any Awake runs, so the copy wakes where it belongs.
    raw->_transform.SetPosition(position);
    // Position and rotation are world values, so they are set after the parent is known.
    raw->_transform.SetRotation(rotationDegrees);
    RemapSubtree(raw, map);
    raw->RefreshActiveInHierarchy();
    return raw;
}

// Flags the whole subtree but queues only its top, since freeing the top frees the rest.
// Destroying a child after its parent therefore does nothing. The queue holds handles because a
// target may be gone by the time it is reached.
void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object->_destroyRequested) {
        return;
    }
    struct Marker {
        static void Mark(GameObject* o) {
            o->_destroyRequested = true;
            for (const auto& component : o->_components) {
                // Makes the start and update passes skip these components at once, although the
                // object exists until the flush.
                component->_destroyRequested = true;
            }
            for (const auto& child : o->_children) {
                Mark(child.get());
            }
        }
    };
    Marker::Mark(object);
    _pendingObjects.push_back(object->handle());
}

void Scene::Destroy(Component* component) {
    if (component == nullptr || component->_destroyRequested) {
        return;
    }
    component->_destroyRequested = true;
    _pendingComponents.push_back(component->handle());
}

// An inactive object hides everything below it, so templates under the template root are not found
// by name.
GameObject* Scene::FindByName(const GameObject* object, const std::string& name) {
    if (!object->activeInHierarchy()) {
        return nullptr;
    }
    if (object->name == name) {
        return const_cast<GameObject*>(object);
    }
    for (GameObject* child : object->children()) {
        if (GameObject* found = FindByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& root : _roots) {
        if (GameObject* found = FindByName(root.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::RunStarts() {
    // Only a component gone live since the last pass can be waiting for its Start.
    if (!_startsPending) {
        return;
    }
    // Cleared before the hooks run, so a component that goes live during a Start sets it again for
    // the next pass.
    _startsPending = false;
    // Walks a snapshot because hooks may add components and reallocate `_components`. The buffer
    // is shared with the update and pause passes, so a hook must not start another of these
    // passes.
    _frameList.assign(_components.begin(), _components.end());
    for (Component* component : _frameList) {
        if (component->_live && !component->_started && !component->_destroyRequested) {
            component->_started = true;
            component->Start();
        }
    }
}

void Scene::RunUpdates() {
    _frameList.assign(_components.begin(), _components.end());
    for (Component* component : _frameList) {
        // A component first made live during this pass has not started, so it is skipped. Created
        // in an Update of frame 5, it gets Start and its first Update in frame 6.
        if (component->_live && component->_started && !component->_destroyRequested) {
            component->Update();
        }
    }
}

void Scene::RunSequences() {
    _sequences.RunFrame(Time::frameCount(), Time::deltaTime());
}

void Scene::MarkDying(GameObject* object) {
    // Indexes instead of iterators, because the hooks called below may append components or
    // children. Those added before the loop ends are handled too.
    for (size_t i = 0; i < object->_components.size(); ++i) {
        Component* component = object->_components[i].get();
        // Already handled by the component pass of the flush or an earlier visit, so its hooks do
        // not run twice.
        if (component->_dying) {
            continue;
        }
        component->_destroyRequested = true;
        // Read before any hook runs. A component that never woke, such as one on a template, gets
        // no OnDestroy.
        const bool wasAwake = component->_awoken;
        component->_dying = true;
        component->UpdateLive(); // OnDisable when it was live
        _sequences.StopAllOf(component);
        if (wasAwake) {
            component->OnDestroy();
        }
    }
    for (size_t i = 0; i < object->_children.size(); ++i) {
        MarkDying(object->_children[i].get());
    }
}

void Scene::FlushDestroyed() {
    auto& objects = _flushObjects;
    auto& components = _flushComponents;
    // Hooks run here may ask for more destruction; keep going until nothing is pending.
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        // The swap leaves the pending lists empty for requests made by hooks. If the OnDestroy of
        // one object destroys another, the second waits for the next round of this loop and still
        // goes within this call.
        objects.swap(_pendingObjects);
        components.swap(_pendingComponents);
        for (const auto& handle : components) {
            Component* component = handle.Get();
            if (component == nullptr || component->_dying) {
                continue;
            }
            const bool wasAwake = component->_awoken;
            component->_dying = true;
            component->UpdateLive();
            _sequences.StopAllOf(component);
            if (wasAwake) {
                component->OnDestroy();
            }
        }
        for (const auto& handle : objects) {
            if (GameObject* object = handle.Get()) {
                MarkDying(object);
            }
        }
        auto dying = [](const Component* c) { return c->_dying; };
        // Must precede the erasing below: the test reads each component through its raw pointer,
        // and no registry may keep one that is about to be freed.
        std::erase_if(_components, dying);
        std::erase_if(_cameras, dying);
        std::erase_if(_renderers, dying);
        std::erase_if(_overlays, dying);
        std::erase_if(_colliders, dying);
        for (const auto& handle : components) {
            Component* component = handle.Get();
            if (component == nullptr || component->_gameObject == nullptr) {
                continue;
            }
            auto& owned = component->_gameObject->_components;
            std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
        }
        for (const auto& handle : objects) {
            GameObject* object = handle.Get();
            if (object == nullptr) {
                continue; // went with an ancestor
            }
            if (object == _templateRoot) {
                _templateRoot = nullptr;
            }
            auto& siblings = SiblingsOf(object);
            // Erasing the owning pointer frees the object with its components and children.
            std::erase_if(siblings, [object](const auto& c) { return c.get() == object; });
        }
        objects.clear();
        components.clear();
    }
}

void Scene::UpdateFrame() {
    RunStarts();
    RunUpdates();
    RunSequences();
    FlushDestroyed();
}

void Scene::Step(float deltaTime) {
    // Time moves first because the phases read it; RunSequences passes on the frame count and
    // delta.
    Time::BeginSteppedFrame(deltaTime);
    UpdateFrame();
}

void Scene::SendApplicationPause(bool paused) {
    _frameList.assign(_components.begin(), _components.end());
    for (Component* component : _frameList) {
        // Does not ask for `_started`, so a live component can be told of a pause before its
        // Start.
        if (component->_live && !component->_destroyRequested) {
            component->OnApplicationPause(paused);
        }
    }
}

// Needs a current scene, unlike the Destroy functions below, which do nothing when there is none.
GameObject* Instantiate(const GameObject& templ, GameObject* parent, Vector3 position,
                        float rotationDegrees) {
    return Scene::Current()->Instantiate(templ, parent, position, rotationDegrees);
}

GameObject* Instantiate(const GameObject& templ, GameObject* parent) {
    return Scene::Current()->Instantiate(templ, parent);
}

void Destroy(GameObject* object) {
    if (Scene* scene = Scene::Current()) {
        scene->Destroy(object);
    }
}

void Destroy(Component* component) {
    if (Scene* scene = Scene::Current()) {
        scene->Destroy(component);
    }
}

} // namespace engine
