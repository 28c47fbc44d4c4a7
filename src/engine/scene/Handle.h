// A weak handle to a scene object or component: Get() returns nullptr once the target is destroyed.
// Registries that outlive their entries (touch receivers, callbacks, cached singletons) hold these.
#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T> class Handle {
  public:
    Handle() = default;
    Handle(T* target) {
        if (target != nullptr) {
            _slot = target->handleSlot();
            _generation = target->handleGeneration();
        }
    }
    // Handles convert like the pointers they stand for (derived to base).
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const {
        Object* object = Object::Resolve(_slot, _generation);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True for a handle made from nullptr or default-constructed (not for one whose target died).
    bool IsEmpty() const { return _generation == 0; }
    void Reset() { _slot = 0, _generation = 0; }

    bool operator==(const Handle& other) const {
        return _slot == other._slot && _generation == other._generation;
    }
    // Against nullptr a handle compares by its target, so `handle != nullptr` is false once the target
    // is gone (comparing with an empty handle would say "not empty" and let a caller use a dead one).
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

} // namespace engine
