// The originals-to-copies table of one template copy, handed to each copied component so that
// references into the template's own subtree can be pointed at the copy's counterparts.
#pragma once

#include "engine/scene/Handle.h"

#include <unordered_map>

namespace engine {

class Object;

class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }

    // The copy of `original` when it lies inside the copied subtree; otherwise `original` itself
    // (a reference to something outside the template stays as it is).
    template <class T> T* Remap(T* original) const {
        if (original == nullptr) {
            return nullptr;
        }
        auto found = _map.find(static_cast<const Object*>(original));
        return found == _map.end() ? original : static_cast<T*>(found->second);
    }
    template <class T> Handle<T> Remap(const Handle<T>& original) const {
        return Handle<T>(Remap(original.Get()));
    }

  private:
    std::unordered_map<const Object*, Object*> _map;
};

} // namespace engine
