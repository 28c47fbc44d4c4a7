// The screen as the game sees it: size in pixels, the safe rectangle (bottom-left origin, y up), the
// display's resolutions and full-screen state. The engine keeps the size current and answers the
// display questions through a ScreenBackend; tests set the size and safe area directly.
#pragma once

#include "engine/scene/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const Resolution&) const = default;
    // "1920 x 1080 @ 60Hz"
    std::string ToString() const;
};

// Implemented by the engine's window (or the offscreen target).
class ScreenBackend {
  public:
    virtual ~ScreenBackend() = default;
    virtual std::vector<Resolution> resolutions() const = 0;
    virtual Resolution currentResolution() const = 0;
    virtual bool fullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
};

class Screen {
  public:
    static int width();
    static int height();
    // Pixels per logical point of the window (2 on a typical high-DPI screen).
    static float pixelDensity();
    static float dpi();

    // The whole screen unless a platform inset or a test override says otherwise.
    static Rect safeArea();
    static void SetSafeAreaOverride(std::optional<Rect> area);

    static std::vector<Resolution> resolutions();
    static Resolution currentResolution();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    static void SetResolution(int width, int height, bool fullScreen);

    // Engine side (and tests).
    static void SetSize(int width, int height, float pixelDensity = 1);
    static void SetBackend(ScreenBackend* backend);
};

} // namespace engine
