// Runs the timed sequences of one scene: keeps their coroutines, resumes them once per frame by what
// they wait for, and ends them with their component. Owned by the Scene.
#pragma once

#include "engine/scene/Sequence.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

class SequenceScheduler {
  public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(uint32_t slot, uint32_t generation);
    bool IsRunning(uint32_t slot, uint32_t generation) const;
    void StopAllOf(Component* owner);
    void StopAll();

    // One frame (`frame` is Time::frameCount()): resumes every sequence whose wait is over, in start
    // order. A sequence runs at most once per frame.
    void RunFrame(int frame, float deltaTime);

    int runningCount() const { return _running; }

  private:
    struct Entry {
        Sequence::Coroutine coroutine = nullptr;
        Component* owner = nullptr;
        uint32_t generation = 1;
        int lastRunFrame = -1;
        bool inUse = false;
        bool executing = false;
        bool stopRequested = false;
    };

    void Resume(uint32_t slot, int frame);
    void Release(uint32_t slot);
    void WakeWaiters(uint32_t slot, uint32_t generation, int frame);

    std::vector<Entry> _entries;
    std::vector<uint32_t> _freeSlots;
    int _running = 0;
};

} // namespace engine
