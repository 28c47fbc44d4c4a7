// A stack over a ring of slots that forgets its oldest entry when full: the undo and redo history.
// It holds at most capacity - 1 entries; empty slots hold a default T (nullptr for pointers).
#pragma once

#include <utility>
#include <vector>

template <class T> class zoCapacityLimitedStack {
  public:
    explicit zoCapacityLimitedStack(int capacity) : _capacity(capacity < 1 ? 1 : capacity) {
        ClearAndReInit();
    }

    int Count() const { return _count; }
    int GetCapacity() const { return _capacity; }
    int NumSlots() const { return static_cast<int>(_objects.size()); }

    void ClearAndReInit() {
        _count = 0;
        _firstIndex = 0;
        _lastIndex = -1;
        _objects.clear();
        _objects.resize(static_cast<size_t>(_capacity));
    }

    void Clear() {
        if (_count != 0) {
            ClearAndReInit();
        }
    }

    void Push(T newObject) {
        ++_count;
        if (_count >= _capacity) {
            --_count;
            _objects[static_cast<size_t>(_firstIndex)] = T{};
            _firstIndex = (_firstIndex + 1) % _capacity;
        }
        _lastIndex = (_lastIndex + 1) % _capacity;
        _objects[static_cast<size_t>(_lastIndex)] = std::move(newObject);
    }

    // The top entry, removed; a default T when empty.
    T Pop() {
        if (_count <= 0) {
            return T{};
        }
        --_count;
        T top = std::move(_objects[static_cast<size_t>(_lastIndex)]);
        _objects[static_cast<size_t>(_lastIndex)] = T{};
        _lastIndex = _lastIndex - 1 < 0 ? _capacity - 1 : _lastIndex - 1;
        return top;
    }

    // The top entry in place; a default T when empty.
    const T& Peek() const { return _count <= 0 ? _empty : _objects[static_cast<size_t>(_lastIndex)]; }

  private:
    int _count = 0;
    int _capacity;
    int _firstIndex = 0;
    int _lastIndex = -1;
    std::vector<T> _objects;
    T _empty{};
};
