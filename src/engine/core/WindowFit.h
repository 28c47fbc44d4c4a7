// A new window's size on a display: as asked when it fits the display's usable area, else scaled
// down to fit with its shape kept (an upright phone layout on a short laptop screen).
#pragma once

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// `area` is what the window may cover; a size or area without pixels leaves the size as asked.
WindowSize FitWindowToArea(WindowSize asked, WindowSize area);

} // namespace engine
