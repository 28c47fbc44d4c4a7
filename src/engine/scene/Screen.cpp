// Screen state; without a backend (plain scene tests) the display is the screen size at 60 Hz.
#include "engine/scene/Screen.h"

namespace engine {

namespace {

// Answers screen queries from one shared state, with an optional backend for display modes. Width,
// height, density and safe area come from the stored values even when a backend is set, so a
// resolution change passed to the backend shows up in them only once SetSize is called.
struct ScreenState {
    int width = 1280;
    int height = 720;
    float pixelDensity = 1;
    std::optional<Rect> safeAreaOverride;
    ScreenBackend* backend = nullptr;
};

// Built on first call, so it is usable however early a caller asks.
ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

std::string Resolution::ToString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) +
           "Hz";
}

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::pixelDensity() {
    return State().pixelDensity;
}
float Screen::dpi() {
    // Density 1 means 96 dpi, so density 2 reports 192.
    return 96.0f * State().pixelDensity;
}

// An override wins; otherwise the area is the full screen, 1280 by 720 by default. Passing an
// empty optional to SetSafeAreaOverride restores that.
Rect Screen::safeArea() {
    const ScreenState& s = State();
    if (s.safeAreaOverride) {
        return *s.safeAreaOverride;
    }
    return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeAreaOverride(std::optional<Rect> area) {
    State().safeAreaOverride = area;
}

std::vector<Resolution> Screen::resolutions() {
    const ScreenState& s = State();
    if (s.backend != nullptr) {
        return s.backend->resolutions();
    }
    return {currentResolution()};
}

Resolution Screen::currentResolution() {
    const ScreenState& s = State();
    if (s.backend != nullptr) {
        return s.backend->currentResolution();
    }
    return Resolution{s.width, s.height, 60};
}

bool Screen::fullScreen() {
    const ScreenState& s = State();
    return s.backend != nullptr && s.backend->fullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (ScreenBackend* backend = State().backend) {
        backend->SetFullScreen(fullScreen);
    }
}

// Non-positive sizes are ignored, whereas SetSize raises them to 1: a request for 0 x 720 changes
// nothing here but becomes 1 x 720 there. Without a backend the fullScreen argument has no effect.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = State();
    if (width <= 0 || height <= 0) {
        return;
    }
    if (s.backend != nullptr) {
        s.backend->SetResolution(width, height, fullScreen);
    } else {
        s.width = width;
        s.height = height;
    }
}

void Screen::SetSize(int width, int height, float pixelDensity) {
    ScreenState& s = State();
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.pixelDensity = pixelDensity > 0 ? pixelDensity : 1;
}

// The pointer is kept, not owned, so the backend must outlive its use here; nullptr returns to the
// stored values.
void Screen::SetBackend(ScreenBackend* backend) {
    State().backend = backend;
}

} // namespace engine
