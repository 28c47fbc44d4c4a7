// Window or offscreen target, the frame loop, application pause and screenshots.
#include "engine/core/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GamepadDevices.h"
#include "engine/core/SdlInput.h"
#include "engine/core/WindowFit.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GraphicsContext.h"
#include "engine/resources/Texture.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace engine {

namespace {
// Opens a window or an offscreen surface, puts a renderer on it and drives the scene, audio and
// input frame by frame. Create makes the single instance and registers it here; Run then loops in
// real time while Step advances one frame by a given time, and both go through RunFrame. Run draws
// through DrawIfChanged, which compares the recorded frame with the last one, whereas Step draws
// the whole frame. The non-null member among _windowSurface and _offscreen tells the drawing code
// which target is in use; with neither, the renderer presents to the window itself. Leaving Run
// sends the scene a final pause.
Engine* g_engine = nullptr;

// $CORVEL_RENDERER, when set, decides how a window is drawn.
EngineOptions::Drawing DrawingChoice(EngineOptions::Drawing asked) {
    const char* env = SDL_getenv("CORVEL_RENDERER");
    if (env == nullptr || env[0] == '\0') {
        // Unset and empty mean the same: the choice made in the options stands.
        return asked;
    }
    const std::string value = env;
    // The comparison is exact, so "GL" in capitals falls through to the warning and the options'
    // choice is kept.
    if (value == "gl" || value == "gpu") {
        return EngineOptions::Drawing::Gpu;
    }
    if (value == "surface" || value == "software") {
        return EngineOptions::Drawing::Surface;
    }
    Log::Warning("CORVEL_RENDERER is \"" + value + "\"; expected \"gl\" or \"surface\". Choosing by itself");
    return asked;
}

// Without a DRM render node Mesa can only rasterise OpenGL on the CPU.
bool HasRenderNode() {
    std::error_code ec;
    // With the error code given, a missing /dev/dri yields an empty range instead of an exception,
    // and the answer is false. An entry such as "renderD128" counts, "card0" does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

Engine* Engine::Current() {
    return g_engine;
}

std::unique_ptr<Engine> Engine::Create(const EngineOptions& options) {
    if (g_engine != nullptr) {
        Log::Error("An engine is already running; only one can exist at a time");
        return nullptr;
    }
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("Engine size must be positive, got " + std::to_string(options.width) + "x" +
                   std::to_string(options.height));
        return nullptr;
    }
    std::unique_ptr<Engine> engine(new Engine());
    engine->_headlessDensity = options.pixelDensity > 0 ? options.pixelDensity : 1;
    // Made before the target, because InitSurfaceTarget marks it invalid when it succeeds.
    engine->_damage = std::make_unique<FrameDamage>();
    engine->_statsEnabled = options.stats;
    const bool ready =
        options.headless ? engine->InitOffscreen(options.width, options.height) : engine->InitWindow(options);
    // Returning here destroys the half-built engine, whose destructor gives back whatever window,
    // renderer or video subsystem it had got. g_engine is not yet set, so the destructor leaves it
    // and the Screen backend alone.
    if (!ready) {
        return nullptr;
    }
    // Registered before audio, pads and scene are made, so that code running while they are built
    // already finds the engine through Current().
    g_engine = engine.get();
    Screen::SetBackend(engine.get());
    Time::Reset();
    FrameRate::Reset();
    Input::Reset();
    Application::ResetQuit();
    AudioSystem::Options audio;
    // Headless runs get the null output whatever audioDevice says, so _audio can be updated each
    // frame in the same way with or without sound hardware.
    audio.output =
        (options.headless || !options.audioDevice) ? AudioSystem::Output::Null : AudioSystem::Output::Device;
    engine->_audio = AudioSystem::Create(audio);
    engine->_pads = std::make_unique<GamepadDevices>();
    engine->_scene = std::make_unique<Scene>();
    return engine;
}

Engine::~Engine() {
    // The scene goes first: its components may still talk to audio and the renderer's caches.
    _scene.reset();
    _pads.reset();
    _audio.reset();
    // The renderer has to go before the window, since it may be drawing into the window's own
    // surface.
    ReleaseTarget();
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_sdlVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // An engine that failed in Create was not registered, so only the registered one clears the
    // pointer and the Screen backend.
    if (g_engine == this) {
        g_engine = nullptr;
        Screen::SetBackend(nullptr);
    }
}

bool Engine::InitOffscreen(int width, int height) {
    // Events are wanted even without a window, for pads and for the queue PumpEvents reads.
    // Failing to get them is only a warning, as drawing does not depend on them.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("SDL events unavailable: ") + SDL_GetError());
    }
    _offscreen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_offscreen == nullptr) {
        Log::Error(std::string("Could not make the offscreen target: ") + SDL_GetError());
        return false;
    }
    // The software renderer writes straight into _offscreen, so the surface must outlive it;
    // ReleaseTarget and SetResolution destroy the renderer first.
    _renderer = SDL_CreateSoftwareRenderer(_offscreen);
    if (_renderer == nullptr) {
        Log::Error(std::string("Could not make the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(_offscreen);
        _offscreen = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    GraphicsContext::SetDirectTarget(_renderer, _offscreen);
    RefreshSize();
    return true;
}

// Opens the window, then tries drawing targets until one works: the window's surface if asked for
// or if there is no render node, an accelerated renderer, the window's surface again, and last
// SDL's software renderer. On failure it returns at once and leaves the cleaning up to the
// destructor.
bool Engine::InitWindow(const EngineOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No display found (") + SDL_GetError() +
                   "). Run with --headless to render offscreen instead.");
        return false;
    }
    // Set as soon as the subsystem is up, so that the later early returns still have it shut down
    // by the destructor.
    _sdlVideo = true;
    // SDL falls back to drivers that draw nowhere; unless asked for by name, that means no display.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" driver is an error; with SDL_VIDEODRIVER=dummy the
    // names match and the window is opened on it.
    if ((driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted)) {
        Log::Error("No display found (SDL could only offer its \"" + driver +
                   "\" video driver). Run with --headless to render offscreen instead.");
        return false;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // A window taller or wider than the display's usable area (panels excluded) is scaled down to
    // fit, keeping its shape, so that no edge of the board or its bars is cut off.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        // A zero width also tells the code after the window's creation that the area is unknown,
        // so it leaves the window's place to SDL.
        usable = {0, 0, 0, 0};
    }
    WindowSize size = FitWindowToArea({options.width, options.height}, {usable.w, usable.h});
    if (size.width != options.width || size.height != options.height) {
        Log::Info("The window is " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                  " to fit a " + std::to_string(usable.w) + "x" + std::to_string(usable.h) + " display");
    }
    // Remembered as the size to return to when full screen is left, so it follows each fitting,
    // including the one that allows for the borders.
    _windowedWidth = size.width;
    _windowedHeight = size.height;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (_window == nullptr) {
        Log::Error(std::string("No display found: could not open a window (") + SDL_GetError() +
                   "). Run with --headless to render offscreen instead.");
        return false;
    }
    // The frame's title bar counts too: once it is known, fit and place the window inside the area.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (usable.w > 0 && !options.fullScreen &&
        SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) == 0) {
        const WindowSize inner = {usable.w - left - right, usable.h - top - bottom};
        const WindowSize fitted = FitWindowToArea(size, inner);
        if (!(fitted == size)) {
            size = fitted;
            _windowedWidth = size.width;
            _windowedHeight = size.height;
            SDL_SetWindowSize(_window, size.width, size.height);
        }
        // SDL places the client area, not the frame, so the borders are added to the origin. With
        // a 1920x1053 area at (0, 27), a 37 high title bar and no other borders, the inner area is
        // 1920x1016, and a 1000x800 window lands at x 460 and y 27 + 37 + 108 = 172.
        SDL_SetWindowPosition(_window, usable.x + left + std::max(0, (inner.width - size.width) / 2),
                              usable.y + top + std::max(0, (inner.height - size.height) / 2));
    }
    if (!options.icon.empty()) {
        if (const Texture* icon = Texture::Load(options.icon)) {
            SDL_SetWindowIcon(_window, icon->surface());
        } else {
            Log::Warning("No window icon at " + options.icon);
        }
    }
    const EngineOptions::Drawing drawing = DrawingChoice(options.drawing);
    // Mesa's software OpenGL costs more time and memory (its libraries and a thread per core) than
    // our own rasteriser drawing only what changed, so it is used only when asked for.
    if (drawing == EngineOptions::Drawing::Surface ||
        (drawing == EngineOptions::Drawing::Automatic && !HasRenderNode())) {
        if (InitSurfaceTarget()) {
            Log::Info("Drawing into the window's surface");
            return true;
        }
        Log::Warning(std::string("Could not draw into the window's surface (") + SDL_GetError() +
                     "); trying an SDL renderer");
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Only Automatic gives up software OpenGL; a renderer asked for as Gpu is kept even if Mesa
    // rasterises it on the CPU.
    if (_renderer != nullptr && drawing == EngineOptions::Drawing::Automatic && SoftwareOpenGL()) {
        // SDL does not allow a window's surface and a renderer on the same window together, so
        // this one goes first. If the surface then fails, the accelerated renderer is made again
        // below.
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
        if (InitSurfaceTarget()) {
            Log::Info("OpenGL is rasterised in software here: drawing into the window's surface");
            return true;
        }
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    }
    if (_renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        // InitSurfaceTarget sets the blend mode and refreshes the size itself, so returning here
        // skips nothing that the end of this method does.
        if (InitSurfaceTarget()) {
            return true;
        }
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        Log::Error(std::string("Could not make a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        Log::Info(std::string("Drawing with SDL's ") + info.name + " renderer");
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    RefreshSize();
    return true;
}

// Puts a software renderer on the window's surface. On success both _windowSurface and _renderer
// are set; on failure both are null, which lets InitWindow try another target. Called again after
// each resize, and any earlier renderer must be destroyed beforehand, because _renderer is simply
// overwritten.
bool Engine::InitSurfaceTarget() {
    // Otherwise SDL backs the window's surface with an OpenGL texture, software GL included.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _windowSurface = SDL_GetWindowSurface(_window);
    if (_windowSurface == nullptr) {
        return false;
    }
    _renderer = SDL_CreateSoftwareRenderer(_windowSurface);
    if (_renderer == nullptr) {
        _windowSurface = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    GraphicsContext::SetDirectTarget(_renderer, _windowSurface);
    if (_damage) {
        // A fresh surface holds nothing of the last frame, so drawing only the changed region
        // would leave the rest blank.
        _damage->Invalidate();
    }
    RefreshSize();
    return true;
}

// Tells whether the current renderer works on the CPU, by SDL's name for it and then by the name
// OpenGL reports. Whatever can't be determined counts as hardware, so the renderer is kept.
bool Engine::SoftwareOpenGL() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) != 0) {
        return false;
    }
    if (std::strcmp(info.name, "software") == 0) {
        return true;
    }
    // Comparing six letters takes in "opengl" as well as "opengles2"; other back ends have no
    // OpenGL string to ask for.
    if (std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    // The renderer's context is current; GL_RENDERER names the rasteriser.
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so the engine need not link against an OpenGL library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(0x1F01) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string renderer = reinterpret_cast<const char*>(name);
    Log::Info("OpenGL renderer: " + renderer);
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
           renderer.find("Software Rasterizer") != std::string::npos;
}

void Engine::ReleaseTarget() {
    if (_renderer != nullptr) {
        // The graphics context is told while the renderer pointer is still valid; after that the
        // renderer goes, and then the surface it draws into. Pointers are cleared on the way, so a
        // second call does nothing.
        GraphicsContext::Release(_renderer);
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_offscreen != nullptr) {
        SDL_FreeSurface(_offscreen);
        _offscreen = nullptr;
    }
    // The window owns this surface and frees it, so the pointer is only dropped.
    _windowSurface = nullptr;
}

// Brings the cached pixel size and density in line with the target and passes them to Screen; it
// must follow each change of target or window size.
void Engine::RefreshSize() {
    if (_window == nullptr) {
        _pixelWidth = _offscreen->w;
        _pixelHeight = _offscreen->h;
        _pixelDensity = _headlessDensity;
    } else {
        int w = 0, h = 0, points = 1;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        SDL_GetWindowSize(_window, &points, nullptr);
        // Kept at 1 or more, so that a failed query or a window without area does not give an
        // empty frame.
        _pixelWidth = std::max(w, 1);
        _pixelHeight = std::max(h, 1);
        // Pixels per point: an output 2560 pixels wide in a window 1280 points wide gives 2.
        _pixelDensity = points > 0 ? static_cast<float>(_pixelWidth) / static_cast<float>(points) : 1.0f;
    }
    Screen::SetSize(_pixelWidth, _pixelHeight, _pixelDensity);
}

bool Engine::quitRequested() const {
    return _windowClosed || Application::quitRequested();
}

void Engine::SetPaused(bool paused) {
    // Minimising often brings a loss of focus as well; only the first of the two pauses anything,
    // and the scene hears of real changes only.
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    if (paused) {
        // Key and button releases that happen while another window has the focus do not arrive
        // here, so held input is let go now rather than staying down after the return.
        Input::ReleaseAll();
    }
    if (_audio) {
        _audio->SetPaused(paused);
    }
    _scene->SendApplicationPause(paused);
}

void Engine::NotifyQuit() {
    if (_quitNotified) {
        return;
    }
    _quitNotified = true;
    // Whether or not the window was already paused, the game gets one last pause to save in.
    _paused = false;
    SetPaused(true);
}

void Engine::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            // Only noted here; the frame under way is finished and Run then stops at its loop
            // condition.
            _windowClosed = true;
            break;
        case SDL_WINDOWEVENT:
            // Other windows (message boxes, a second window) gaining focus is no resumption of ours.
            if (_window != nullptr && event.window.windowID != SDL_GetWindowID(_window)) {
                // Leaves only the switch, so the pacer below still hears of the event.
                break;
            }
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (_windowSurface != nullptr) {
                    // The window's surface is made anew at the new size; so is its renderer.
                    GraphicsContext::Release(_renderer);
                    // SDL invalidates the old surface on a resize, so the renderer writing into it
                    // is destroyed before InitSurfaceTarget fetches the new one.
                    SDL_DestroyRenderer(_renderer);
                    _renderer = nullptr;
                    if (!InitSurfaceTarget()) {
                        Log::Error(std::string("Lost the window's surface: ") + SDL_GetError());
                        // Without a surface there is nothing to draw on, so this is handled like
                        // the player closing the window, and the game still gets its last pause.
                        _windowClosed = true;
                    }
                }
                RefreshSize();
                _damage->Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                _damage->Invalidate();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetPaused(false);
                break;
            default:
                break;
            }
            break;
        default:
            // Pads are asked first; an event they take does not reach the keyboard and pointer
            // input as well.
            if (_pads != nullptr && _pads->Feed(event)) {
                break;
            }
            SdlInput::Feed(event, _window != nullptr ? _pixelDensity : 1.0f, _pixelWidth, _pixelHeight);
            break;
        }
        // Any event may change what is shown (a hover, a drag, a resize): draw at full rate a while.
        _pacer.OnInput(static_cast<double>(SDL_GetPerformanceCounter()) /
                       static_cast<double>(SDL_GetPerformanceFrequency()));
    }
}

void Engine::UnplugVirtualController() {
    if (_pads != nullptr) {
        _pads->DetachVirtual();
    }
}

void Engine::SetScriptedInput(ScriptedInput* script) {
    _script = script;
    if (_script != nullptr) {
        // The sink holds this engine's address, so the script must not press pad buttons once the
        // engine is gone. The script itself is not owned and has to live as long as frames are run
        // with it.
        _script->padSink = [this](PadButton button, bool pressed) {
            if (_pads != nullptr) {
                _pads->SetVirtualButton(button, pressed);
            }
        };
    }
}

// Runs one frame in a fixed order: real events, scripted input, scene, audio, and then drawing, so
// the picture already shows what this frame's input caused. Time has to be advanced beforehand, as
// Step and Run do, because the script is applied by frame number. With draw false the caller
// decides about drawing.
void Engine::RunFrame(float deltaTime, bool draw) {
    Input::BeginFrame();
    PumpEvents();
    if (_script != nullptr) {
        _script->Apply(Time::frameCount());
    }
    _scene->UpdateFrame();
    _audio->Update(deltaTime);
    if (draw && _renderer != nullptr) {
        Render();
        if (_windowSurface != nullptr) {
            // SDL may hold drawing commands back in a batch; they must reach the surface before it
            // is sent to the window.
            SDL_RenderFlush(_renderer);
            SDL_UpdateWindowSurface(_window);
        } else {
            SDL_RenderPresent(_renderer);
        }
        // This frame was drawn without being recorded for comparison, so the next DrawIfChanged
        // must not trust what it knows of the last one.
        _damage->Invalidate();
        ++_framesDrawn;
    }
}

// Records the scene, asks _damage for the box that differs and draws only if there is one. Returns
// whether a frame was drawn, which Run passes on to its statistics.
bool Engine::DrawIfChanged() {
    if (_renderer == nullptr) {
        return false;
    }
    _renderPass.Record(*_scene, _renderer, _pixelWidth, _pixelHeight, _pixelDensity, *_damage);
    SDL_Rect box;
    if (!_damage->Changed(box)) {
        return false;
    }
    if (_windowSurface != nullptr) {
        // The surface keeps the last frame: only the changed region is drawn and sent.
        Render(&box);
        SDL_RenderFlush(_renderer);
        SDL_UpdateWindowSurfaceRects(_window, &box, 1);
    } else if (_offscreen != nullptr) {
        // The offscreen surface keeps its pixels between frames too, so the changed box is enough.
        Render(&box);
        SDL_RenderPresent(_renderer);
    } else {
        // A GPU back buffer holds nothing after a present: the whole frame is drawn.
        Render();
        SDL_RenderPresent(_renderer);
    }
    // Committed only after the drawing, so that the recorded frame becomes the one to compare with
    // once it is really on the target.
    _damage->Commit();
    ++_framesDrawn;
    return true;
}

void Engine::Step(float deltaTime, bool draw) {
    Time::BeginSteppedFrame(deltaTime);
    // Passes on Time's own delta rather than the argument, so audio moves by the same step that
    // the scene reads from Time.
    RunFrame(Time::deltaTime(), draw);
}

bool Engine::minimised() const {
    // Without a window the answer is false, so an offscreen engine in Run keeps drawing.
    return _window != nullptr &&
           (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Each pass measures the time since the last one, runs the frame, draws what changed and then
// waits as long as the pacer says. A hidden window still gets its updates but is not drawn.
void Engine::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [frequency](Uint64 counter) { return static_cast<double>(counter) / frequency; };
    _pacer.SetDisplayRate(currentResolution().refreshRate);
    Uint64 last = SDL_GetPerformanceCounter();
    // Nothing has been shown yet, so the first pass has to draw the whole frame.
    _damage->Invalidate();
    while (!quitRequested()) {
        const Uint64 start = SDL_GetPerformanceCounter();
        // Measured from start to start, so the wait is included: passes beginning 20 ms apart give
        // 0.02 however that time was split between work and sleep.
        Time::BeginRealtimeFrame(static_cast<float>(seconds(start - last)));
        last = start;
        const bool hidden = minimised();
        RunFrame(Time::deltaTime(), false);
        const bool drawn = !hidden && DrawIfChanged();
        // Whatever asked for full rate during the frame decides the wait after it.
        const bool requested = FrameRate::TakeRequest() || _scene->sequences().runningCount() > 0;
        const double now = seconds(SDL_GetPerformanceCounter());
        if (_statsEnabled) {
            _stats.OnFrame(seconds(start), now - seconds(start), drawn);
        }
        const double wanted = now + FrameRate::TakeNextFrameIn();
        const double wait = _pacer.NextFrameAt(seconds(start), now, requested, hidden, wanted) - now;
        // Both waits below count whole milliseconds, so less than one would round down to 0. A
        // wait of 0.0125 becomes 12 ms: waking slightly early rather than late.
        if (wait < 0.001) {
            continue;
        }
        if (_pacer.Animating(now, requested) || hidden) {
            // Full rate: the pace holds even when input floods in faster than the display.
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        } else {
            // Idle: asleep until the next tick, or at once when the player does something.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0));
        }
    }
    NotifyQuit();
}

// A null clip means the whole frame; otherwise only the given box is drawn.
void Engine::Render(const SDL_Rect* clip) {
    _renderPass.Draw(*_scene, _renderer, _pixelWidth, _pixelHeight, _pixelDensity, clip);
}

// Writes the frame as a PNG. Offscreen it takes the surface as it stands; with a window it draws
// the scene again and copies the pixels back, since a presented back buffer can't be relied on.
bool Engine::SaveScreenshot(const std::string& path) {
    SDL_Surface* pixels = nullptr;
    bool owned = false;
    if (_offscreen != nullptr) {
        // The offscreen surface still holds the last frame.
        SDL_RenderFlush(_renderer);
        pixels = _offscreen;
    } else {
        Render();
        pixels = SDL_CreateRGBSurfaceWithFormat(0, _pixelWidth, _pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        // Marks the copy as ours to free; _offscreen belongs to the engine and must survive the
        // screenshot.
        owned = true;
        // The redraw is in the window's pixels but not on screen: the next frame sends it all.
        _damage->Invalidate();
        if (pixels == nullptr || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                      pixels->pixels, pixels->pitch) != 0) {
            Log::Error("Could not read the frame for the screenshot " + path + ": " + SDL_GetError());
            // This also covers a copy that could not be made, as SDL_FreeSurface ignores null.
            SDL_FreeSurface(pixels);
            return false;
        }
    }
    const bool saved = IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!saved) {
        Log::Error("Could not save the screenshot " + path + ": " + IMG_GetError());
    }
    if (owned) {
        SDL_FreeSurface(pixels);
    }
    return saved;
}

// Lists the distinct modes of the display the window is on; headless, the list holds just the
// target's own size.
std::vector<Resolution> Engine::resolutions() const {
    std::vector<Resolution> list;
    if (_window == nullptr) {
        list.push_back(currentResolution());
        return list;
    }
    const int display = std::max(SDL_GetWindowDisplayIndex(_window), 0);
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            Resolution r{mode.w, mode.h, mode.refresh_rate};
            // SDL lists a mode once per pixel format, so the same size and rate can come up
            // several times.
            if (std::find(list.begin(), list.end(), r) == list.end()) {
                list.push_back(r);
            }
        }
    }
    // Smallest first, as settings lists read.
    std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width)
            return a.width < b.width;
        if (a.height != b.height)
            return a.height < b.height;
        // Only equal sizes are ordered by rate: 1280x720 at 144 comes before 1920x1080 at 60,
        // which comes before 1920x1080 at 144.
        return a.refreshRate < b.refreshRate;
    });
    return list;
}

// The size is that of the drawing target in pixels, not of the display's mode. The rate falls back
// to 60 when headless or when the display reports 0, so Run gives the pacer a positive number.
Resolution Engine::currentResolution() const {
    int refresh = 60;
    if (_window != nullptr) {
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(_window), 0), &mode) == 0 &&
            mode.refresh_rate > 0) {
            refresh = mode.refresh_rate;
        }
    }
    return Resolution{_pixelWidth, _pixelHeight, refresh};
}

bool Engine::fullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so both kinds of full screen are
    // recognised.
    return _window != nullptr && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Engine::SetFullScreen(bool fullScreen) {
    if (_window == nullptr) {
        return;
    }
    const bool wasFullScreen = this->fullScreen();
    // The size is noted only on the way in; a repeated call would otherwise store the full-screen
    // size as the windowed one.
    if (fullScreen && !wasFullScreen) {
        SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    }
    if (SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("Could not change full screen: ") + SDL_GetError());
    } else if (!fullScreen && wasFullScreen) {
        RestoreWindowedSize();
    }
    RefreshSize();
}

void Engine::RestoreWindowedSize() {
    if (_windowedWidth > 0 && _windowedHeight > 0) {
        SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
    }
}

// Width and height are in pixels. Headless replaces the offscreen target; full screen switches the
// display to the closest mode; otherwise the window is resized.
void Engine::SetResolution(int width, int height, bool fullScreen) {
    if (_window == nullptr) {
        // Headless: a new offscreen target of that size.
        GraphicsContext::Release(_renderer);
        // InitOffscreen overwrites both pointers without freeing them, so the old renderer and
        // then its surface are released here first.
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
        SDL_FreeSurface(_offscreen);
        _offscreen = nullptr;
        if (!InitOffscreen(width, height)) {
            Log::Error("Could not resize the offscreen target; keeping 1x1");
            InitOffscreen(1, 1);
        }
        return;
    }
    if (fullScreen) {
        if (!this->fullScreen()) {
            SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
        }
        // Zero format and rate leave those two to SDL, which falls back on the desktop's. If no
        // mode is large enough the result is null and the mode set before stays.
        SDL_DisplayMode wanted{0, width, height, 0, nullptr};
        SDL_DisplayMode closest;
        const int display = std::max(SDL_GetWindowDisplayIndex(_window), 0);
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest) != nullptr) {
            SDL_SetWindowDisplayMode(_window, &closest);
        }
        // The real full-screen flag, unlike SetFullScreen's desktop one, since the chosen display
        // mode takes effect only with it.
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(_window, 0);
        const float density = _pixelDensity > 0 ? _pixelDensity : 1;
        // SDL counts window sizes in points, so the pixels are divided by the density: 1920x1080
        // at density 2 asks for 960x540.
        SDL_SetWindowSize(_window, static_cast<int>(static_cast<float>(width) / density),
                          static_cast<int>(static_cast<float>(height) / density));
    }
    RefreshSize();
}

} // namespace engine
