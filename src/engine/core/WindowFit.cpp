// Scaling keeps the asked shape to a pixel; the window never grows.
#include "engine/core/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowSize FitWindowToArea(WindowSize asked, WindowSize area) {
    if (asked.width <= 0 || asked.height <= 0 || area.width <= 0 || area.height <= 0) {
        return asked;
    }
    if (asked.width <= area.width && asked.height <= area.height) {
        return asked;
    }
    const double scale = std::min(static_cast<double>(area.width) / asked.width,
                                  static_cast<double>(area.height) / asked.height);
    return {std::max(1, static_cast<int>(std::floor(asked.width * scale))),
            std::max(1, static_cast<int>(std::floor(asked.height * scale)))};
}

} // namespace engine
