// A list of callbacks a widget fires (a click, a new value). Listeners run in the order added.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args> class UIEvent {
  public:
    void AddListener(std::function<void(Args...)> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }
    void Invoke(Args... args) {
        // A listener may add listeners; those run from the next invocation.
        const size_t n = _listeners.size();
        for (size_t i = 0; i < n && i < _listeners.size(); ++i)
            _listeners[i](args...);
    }

  private:
    std::vector<std::function<void(Args...)>> _listeners;
};

} // namespace engine
