// The single registered game-state listener.
#include "puzzle/rules/GameStateListener.h"

namespace {
IGameStateListener* registered = nullptr;
}

// Keeps the registered pointer from outliving its object; a listener that was already replaced
// changes nothing.
IGameStateListener::~IGameStateListener() {
    Unregister(this);
}

void IGameStateListener::Register(IGameStateListener* listener) {
    // There is one slot: a new registration replaces the previous one.
    registered = listener;
}

void IGameStateListener::Unregister(IGameStateListener* listener) {
    if (registered == listener) {
        registered = nullptr;
    }
}

IGameStateListener* IGameStateListener::Current() {
    return registered;
}
