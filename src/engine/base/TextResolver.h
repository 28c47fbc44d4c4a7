// Turns text identifiers ("STR_PLAY") into the texts shown. The game plugs its localisation in with
// SetTextResolver; until then (and in tests) an identifier shows as itself. After a change of
// language RefreshIdentifiedTexts makes every text shown by identifier resolve again when it is next
// laid out or drawn, which is the next frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

using TextResolverFunction = std::function<std::string(std::string_view)>;

// An empty function restores the default (the identifier itself).
void SetTextResolver(TextResolverFunction resolver);
std::string ResolveText(std::string_view identifier);
void RefreshIdentifiedTexts();
// Bumped by SetTextResolver and RefreshIdentifiedTexts; texts compare it with the one they used.
int TextResolverGeneration();

} // namespace engine
