// The handle table behind Object: slots are reused, generations are not, so stale handles stay dead.
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

Object::Object() {
    HandleTable& table = Table();
    if (table.freeSlots.empty()) {
        _slot = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    } else {
        _slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    Slot& slot = table.slots[_slot];
    slot.object = this;
    _generation = slot.generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    HandleTable& table = Table();
    Slot& slot = table.slots[_slot];
    slot.object = nullptr;
    // Generation 0 marks an empty handle, so it is skipped on wrap-around.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    table.freeSlots.push_back(_slot);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const HandleTable& table = Table();
    if (generation == 0 || slot >= table.slots.size()) {
        return nullptr;
    }
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

} // namespace engine
