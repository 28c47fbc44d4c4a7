// The slot through which a lower layer reaches the one implementation of a listener interface it
// declares (the screens, the platform services). The scene assembly registers the implementation;
// destroying it empties the slot, so a caller never reaches a listener that is gone.
#pragma once

template <class Interface> class RegisteredListener {
  public:
    RegisteredListener(const RegisteredListener&) = delete;
    RegisteredListener& operator=(const RegisteredListener&) = delete;

    // The latest registration wins.
    static void Register(Interface* listener) { _registered = listener; }
    // Clears the slot only if listener is the one registered.
    static void Unregister(const RegisteredListener* listener) {
        if (_registered == listener) {
            _registered = nullptr;
        }
    }
    // The registered listener, or nullptr (headless runs, tests without screens or services).
    static Interface* Current() {
        return _registered != nullptr ? static_cast<Interface*>(_registered) : nullptr;
    }

  protected:
    RegisteredListener() = default;
    virtual ~RegisteredListener() { Unregister(this); }

  private:
    static inline RegisteredListener* _registered = nullptr;
};
