// How to start the engine: a window (vsync, resizable, high-DPI) or an offscreen software target.
#pragma once

#include <string>

namespace engine {

struct EngineOptions {
    // Offscreen on SDL's software renderer; needs no display.
    bool headless = false;
    // Window size in logical points (windowed) or target size in pixels (headless).
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullScreen = false;
    std::string title = "Corvel";
    // The window's icon, a texture resource; empty for none.
    std::string icon = "Icons/corvel";
    // Headless only: pixels per point reported to the game, to render as on a high-DPI screen.
    float pixelDensity = 1;
    // false: no audio device at all (the null device still advances playback).
    bool audioDevice = true;
    // How a window is drawn. Automatic: a GPU renderer where there is one; where the only OpenGL is
    // a software one (llvmpipe, softpipe) or none, our own rasteriser into the window's surface,
    // which draws only what changed and loads no OpenGL at all. $CORVEL_RENDERER ("gl", "surface")
    // overrides it, for measuring one against the other.
    enum class Drawing { Automatic, Gpu, Surface };
    Drawing drawing = Drawing::Automatic;
    // Once a second, a log line with the frames drawn, their time and the process's CPU share.
    bool stats = false;
};

} // namespace engine
