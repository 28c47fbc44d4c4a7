// The sequence scheduler: resumption by wait kind, stop with the owner, waking of waiters.
#include "engine/scene/SequenceScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

// Timed sequences live in reusable slots, and this code carries them from start to release. Start
// resumes a coroutine at once; its co_await leaves a wait kind in the promise, which RunFrame
// reads in later frames to decide whether to call Resume. A coroutine that ends or is stopped goes
// through Release, which frees the slot and raises its generation so that old handles no longer
// match. Game code runs inside these calls and may start or stop other sequences, so entries are
// looked up by index again after a resume.
void Sequence::promise_type::unhandled_exception() {
    // Game code does not throw across frames; a sequence that does ends here instead of the program.
    Log::Error("A timed sequence ended with an exception");
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (_coroutine) {
            _coroutine.destroy();
        }
        _coroutine = other._coroutine;
        other._coroutine = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void SequenceHandle::Stop() {
    if (_scheduler != nullptr) {
        _scheduler->Stop(_slot, _generation);
    }
}

bool SequenceHandle::IsRunning() const {
    return _scheduler != nullptr && _scheduler->IsRunning(_slot, _generation);
}

SequenceScheduler::~SequenceScheduler() {
    StopAll();
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    // Ownership leaves the parameter here; otherwise its destructor would destroy the coroutine
    // when Start returns.
    Sequence::Coroutine coroutine = sequence.Release();
    if (!coroutine) {
        return {};
    }
    uint32_t slot;
    if (_freeSlots.empty()) {
        slot = static_cast<uint32_t>(_entries.size());
        _entries.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Entry& entry = _entries[slot];
    entry.coroutine = coroutine;
    entry.owner = owner;
    entry.inUse = true;
    entry.executing = false;
    entry.stopRequested = false;
    ++_running;
    if (owner != nullptr) {
        ++owner->_runningSequences;
    }
    // Read before the first run: if the sequence ends at once, Release raises the generation and
    // the returned handle correctly reports it as not running.
    const uint32_t generation = entry.generation;
    Resume(slot, Time::frameCount());
    return SequenceHandle(this, slot, generation);
}

bool SequenceScheduler::IsRunning(uint32_t slot, uint32_t generation) const {
    if (slot >= _entries.size()) {
        return false;
    }
    const Entry& entry = _entries[slot];
    // A sequence asked to stop counts as ended even while its body still runs, so a second Stop
    // does nothing and WaitFor on it does not suspend.
    return entry.inUse && entry.generation == generation && !entry.stopRequested;
}

void SequenceScheduler::Stop(uint32_t slot, uint32_t generation) {
    if (!IsRunning(slot, generation)) {
        return;
    }
    Entry& entry = _entries[slot];
    if (entry.executing) {
        // Its body is on the call stack; it is released as soon as it next suspends.
        entry.stopRequested = true;
        return;
    }
    // A suspended coroutine can be destroyed on the spot. Its waiters resume inside this call,
    // before Stop returns.
    Release(slot);
    WakeWaiters(slot, generation, Time::frameCount());
}

void SequenceScheduler::StopAllOf(Component* owner) {
    if (owner == nullptr || owner->_runningSequences == 0) {
        return;
    }
    // The size is read afresh each round because Stop can wake waiters that start new sequences.
    for (uint32_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].inUse && _entries[slot].owner == owner) {
            Stop(slot, _entries[slot].generation);
        }
    }
}

void SequenceScheduler::StopAll() {
    for (uint32_t slot = 0; slot < _entries.size(); ++slot) {
        // Destroying a coroutine that is not suspended is undefined behaviour, so executing ones
        // are passed over. Waiters are not woken here.
        if (_entries[slot].inUse && !_entries[slot].executing) {
            Release(slot);
        }
    }
}

void SequenceScheduler::RunFrame(int frame, float deltaTime) {
    using Wait = Sequence::promise_type::Wait;
    // Sequences started during this pass already ran up to their first wait and are skipped.
    for (uint32_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        if (!entry.inUse || entry.executing || entry.stopRequested || entry.lastRunFrame == frame) {
            continue;
        }
        Component* owner = entry.owner;
        // Deactivating the owner's object ends the sequence for good; it does not pause it. A
        // sequence without an owner skips this test.
        if (owner != nullptr && (owner->IsBeingDestroyed() || owner->gameObject() == nullptr ||
                                 !owner->gameObject()->activeInHierarchy())) {
            Stop(slot, entry.generation);
            continue;
        }
        auto& promise = entry.coroutine.promise();
        bool ready = true;
        switch (promise.wait) {
        case Wait::None:
        case Wait::NextFrame:
            break;
        case Wait::Seconds:
            // With frames of 0.2 s, a wait of 0.5 s adds up to 0.2, 0.4, 0.6 and ends in the third
            // frame after the wait began.
            promise.elapsed += deltaTime;
            ready = promise.elapsed >= promise.duration;
            break;
        case Wait::Sequence:
            ready = !IsRunning(promise.targetSlot, promise.targetGeneration);
            break;
        }
        if (ready) {
            Resume(slot, frame);
        }
    }
}

void SequenceScheduler::Resume(uint32_t slot, int frame) {
    {
        Entry& entry = _entries[slot];
        // While this is set, Stop only leaves a request and WakeWaiters passes the entry over, so
        // a running body is neither destroyed nor resumed again.
        entry.executing = true;
        entry.lastRunFrame = frame;
        entry.coroutine.promise().wait = Sequence::promise_type::Wait::None;
    }
    Sequence::Coroutine coroutine = _entries[slot].coroutine;
    coroutine.resume();
    // The body may have started sequences, so the vector may have moved.
    Entry& entry = _entries[slot];
    entry.executing = false;
    // done() can still be asked because final_suspend keeps the finished coroutine's frame alive
    // until Release destroys it.
    if (coroutine.done() || entry.stopRequested) {
        // Saved first, since Release raises the number that the waiters still hold.
        const uint32_t generation = entry.generation;
        Release(slot);
        WakeWaiters(slot, generation, frame);
    }
}

void SequenceScheduler::Release(uint32_t slot) {
    Entry& entry = _entries[slot];
    Sequence::Coroutine coroutine = entry.coroutine;
    if (entry.owner != nullptr) {
        --entry.owner->_runningSequences;
    }
    entry.coroutine = nullptr;
    entry.owner = nullptr;
    entry.inUse = false;
    entry.stopRequested = false;
    // On wrap-around 0 is left out, so the generation of a default handle never matches an entry.
    if (++entry.generation == 0) {
        entry.generation = 1;
    }
    --_running;
    _freeSlots.push_back(slot);
    // Destroyed last: locals of the coroutine may hold things whose destructors touch the scheduler.
    coroutine.destroy();
}

void SequenceScheduler::WakeWaiters(uint32_t slot, uint32_t generation, int frame) {
    using Wait = Sequence::promise_type::Wait;
    for (uint32_t other = 0; other < _entries.size(); ++other) {
        Entry& entry = _entries[other];
        if (!entry.inUse || entry.executing || entry.stopRequested) {
            continue;
        }
        const auto& promise = entry.coroutine.promise();
        if (promise.wait == Wait::Sequence && promise.targetSlot == slot &&
            promise.targetGeneration == generation) {
            Resume(other, frame);
        }
    }
}

} // namespace engine
