// Component life state and its link to the scene's sequence scheduler.
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

namespace engine {

Component::~Component() = default;

// Reached only by classes that do not override Clone, as Cloneable does; callers must be ready for
// the null result.
std::unique_ptr<Component> Component::Clone() const {
    Log::Error("Component " + TypeName() + " cannot be copied; the copy of " +
               (_gameObject != nullptr ? _gameObject->name : std::string("an object")) + " goes without it");
    return nullptr;
}

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    UpdateLive();
}

// Recomputes liveness from all its conditions and fires a hook only when the result flips, so
// repeated calls are harmless: enabling a component on an inactive object goes false to false and
// runs nothing.
void Component::UpdateLive() {
    const bool live =
        _awoken && _enabled && !_dying && _gameObject != nullptr && _gameObject->activeInHierarchy();
    if (live == _live) {
        return;
    }
    // Stored before the hook runs, so an OnEnable that calls SetEnabled(false) sees itself live
    // and gets its OnDisable from the nested call.
    _live = live;
    if (live) {
        if (Scene* scene = _gameObject->scene()) {
            scene->NoteComponentLive();
        }
        OnEnable();
    } else {
        OnDisable();
    }
}

// Checks the object's activity but not the component's own enabled flag, so a disabled component
// on an active object can still start one.
SequenceHandle Component::StartSequence(Sequence sequence) {
    if (_dying) {
        // A sequence stopped because its object is going away may still ask for its next step:
        // nothing is left to run it.
        return {};
    }
    if (_gameObject == nullptr || !_gameObject->activeInHierarchy()) {
        Log::Error("A sequence of " + TypeName() + " could not start: its object " +
                   (_gameObject != nullptr ? "\"" + _gameObject->name + "\" is inactive"
                                           : std::string("is missing")));
        return {};
    }
    return _gameObject->scene()->sequences().Start(this, std::move(sequence));
}

void Component::StopAllSequences() {
    if (_gameObject != nullptr) {
        _gameObject->scene()->sequences().StopAllOf(this);
    }
}

std::string Component::TypeName() const {
    // Dereferencing makes typeid yield the most derived class, not Component.
    return ReadableTypeName(typeid(*this));
}

} // namespace engine
