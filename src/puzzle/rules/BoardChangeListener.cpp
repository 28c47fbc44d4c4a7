// The single registered board-change listener.
#include "puzzle/rules/BoardChangeListener.h"

namespace {
// Holds the one non-owning pointer through which Report forwards board changes; registering again
// replaces it, and the base destructor clears it.
IBoardChangeListener* registered = nullptr;
}

IBoardChangeListener::~IBoardChangeListener() {
    Unregister(this);
}

void IBoardChangeListener::Register(IBoardChangeListener* listener) {
    registered = listener;
}

void IBoardChangeListener::Unregister(IBoardChangeListener* listener) {
    // A listener already replaced must not clear its successor's registration.
    if (registered == listener) {
        registered = nullptr;
    }
}

void IBoardChangeListener::Report(const BoardChange& change) {
    if (registered != nullptr) {
        registered->OnBoardChanged(change);
    }
}
