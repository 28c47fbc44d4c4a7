// A fixed-capacity single-producer single-consumer ring: the main thread pushes mixer commands, the
// audio callback pops them, with no lock and no allocation after construction.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

template <class T> class SpscQueue {
  public:
    // Holds up to capacity - 1 items.
    explicit SpscQueue(std::size_t capacity) : _items(capacity < 2 ? 2 : capacity) {}

    // Producer side; false when full.
    bool TryPush(const T& item) {
        const std::size_t head = _head.load(std::memory_order_relaxed);
        const std::size_t next = Next(head);
        if (next == _tail.load(std::memory_order_acquire)) {
            return false;
        }
        _items[head] = item;
        _head.store(next, std::memory_order_release);
        return true;
    }

    // Consumer side; false when empty.
    bool TryPop(T& item) {
        const std::size_t tail = _tail.load(std::memory_order_relaxed);
        if (tail == _head.load(std::memory_order_acquire)) {
            return false;
        }
        item = _items[tail];
        _tail.store(Next(tail), std::memory_order_release);
        return true;
    }

  private:
    std::size_t Next(std::size_t i) const { return i + 1 == _items.size() ? 0 : i + 1; }

    std::vector<T> _items;
    alignas(64) std::atomic<std::size_t> _head{0};
    alignas(64) std::atomic<std::size_t> _tail{0};
};

} // namespace engine
