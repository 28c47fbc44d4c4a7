// Turns SDL's events into Input's feeders: window points to screen pixels (bottom-left, y up),
// SDL key codes to KeyCode, finger events to touches.
#pragma once

#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

class SdlInput {
  public:
    // Feeds one event; `pixelDensity` converts window points to pixels, `pixelWidth/Height` is the
    // drawable size.
    static void Feed(const SDL_Event& event, float pixelDensity, int pixelWidth, int pixelHeight);
    static KeyCode MapKey(int sdlKeycode);
};

} // namespace engine
