// Timed sequences: C++20 coroutines owned by a component, advanced once per frame after the Update
// hooks. A sequence is a member function returning Sequence:
//
//   engine::Sequence Fader::FadeOut(float duration) {
//       float elapsed = 0;
//       while (elapsed < duration) {              // the frame of the request counts as the first
//           elapsed += engine::Time::deltaTime();
//           SetAlpha(1 - elapsed / duration);
//           co_await engine::NextFrame();
//       }
//       SetAlpha(0);
//   }
//   _fade = StartSequence(FadeOut(0.5f));        // runs at once up to the first co_await
//
// Awaitables: NextFrame() resumes in the next frame; WaitSeconds(s) resumes in the first later frame
// by which the frame times added since the wait reach s (the frame of the wait does not count);
// WaitFor(handle) resumes as soon as that sequence ends or is stopped (in the same frame). A sequence
// stops when Stop() is called, when its component is destroyed or its object deactivated. Write
// sequences as member or free functions taking arguments by value: a capturing lambda dies before
// its coroutine does.
#pragma once

#include <coroutine>
#include <cstdint>

namespace engine {

class SequenceScheduler;
class SequenceHandle;

class Sequence {
  public:
    struct promise_type {
        enum class Wait { None, NextFrame, Seconds, Sequence };

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Wait wait = Wait::None;
        float duration = 0;
        float elapsed = 0;
        uint32_t targetSlot = 0;
        uint32_t targetGeneration = 0;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : _coroutine(other._coroutine) { other._coroutine = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    // A sequence that was never started is simply discarded.
    ~Sequence();

    // Hands the coroutine over to the scheduler.
    Coroutine Release() {
        Coroutine c = _coroutine;
        _coroutine = nullptr;
        return c;
    }

  private:
    explicit Sequence(Coroutine coroutine) : _coroutine(coroutine) {}
    Coroutine _coroutine = nullptr;
};

// A weak reference to a started sequence. It must not outlive the scene that runs the sequence.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    SequenceHandle(SequenceScheduler* scheduler, uint32_t slot, uint32_t generation)
        : _scheduler(scheduler), _slot(slot), _generation(generation) {}

    // Stops the sequence; a sequence that stops itself runs on to its next wait, then ends.
    void Stop();
    bool IsRunning() const;

    uint32_t slot() const { return _slot; }
    uint32_t generation() const { return _generation; }

  private:
    SequenceScheduler* _scheduler = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine c) const noexcept {
        c.promise().wait = Sequence::promise_type::Wait::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct WaitSecondsAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine c) const noexcept {
        auto& p = c.promise();
        p.wait = Sequence::promise_type::Wait::Seconds;
        p.duration = seconds;
        p.elapsed = 0;
    }
    void await_resume() const noexcept {}
};

struct WaitForAwaiter {
    SequenceHandle target;
    bool await_ready() const { return !target.IsRunning(); }
    void await_suspend(Sequence::Coroutine c) const noexcept {
        auto& p = c.promise();
        p.wait = Sequence::promise_type::Wait::Sequence;
        p.targetSlot = target.slot();
        p.targetGeneration = target.generation();
    }
    void await_resume() const noexcept {}
};

inline NextFrameAwaiter NextFrame() {
    return {};
}
inline WaitSecondsAwaiter WaitSeconds(float seconds) {
    return {seconds};
}
// Continues at once when the sequence has already ended.
inline WaitForAwaiter WaitFor(SequenceHandle sequence) {
    return {sequence};
}

} // namespace engine
