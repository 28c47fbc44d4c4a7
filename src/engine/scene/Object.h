// Identity of everything a weak handle can point at (scene objects and components). Each live object
// owns a slot in a table of (pointer, generation); a handle remembers the pair and finds the object
// again only while the generation still matches, so a destroyed object is never served.
#pragma once

#include <cstdint>

namespace engine {

class Object {
  public:
    Object();
    // A copy is a new object with its own identity: handles to the original never reach the copy.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t handleSlot() const { return _slot; }
    uint32_t handleGeneration() const { return _generation; }

    // The live object behind (slot, generation), or nullptr once it is gone.
    static Object* Resolve(uint32_t slot, uint32_t generation);

  private:
    uint32_t _slot;
    uint32_t _generation;
};

} // namespace engine
