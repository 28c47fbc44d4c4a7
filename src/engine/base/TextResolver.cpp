// The text resolver hook and its generation counter.
#include "engine/base/TextResolver.h"

#include <utility>

namespace engine {

namespace {

// Keeps one resolver and one counter for the whole process; installing a resolver also bumps the
// counter, so a text that remembers its number can tell it is stale.
struct ResolverState {
    TextResolverFunction resolver;
    int generation = 1;
};

ResolverState& State() {
    // Built on first use, so a call during static initialisation finds it ready.
    static ResolverState state;
    return state;
}

} // namespace

void SetTextResolver(TextResolverFunction resolver) {
    State().resolver = std::move(resolver);
    RefreshIdentifiedTexts();
}

std::string ResolveText(std::string_view identifier) {
    const ResolverState& state = State();
    return state.resolver ? state.resolver(identifier) : std::string(identifier);
}

void RefreshIdentifiedTexts() {
    ++State().generation;
}

int TextResolverGeneration() {
    return State().generation;
}

} // namespace engine
