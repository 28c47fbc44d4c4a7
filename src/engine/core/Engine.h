// The engine: owns the window or offscreen target, the SDL renderer, the scene, audio and time, and
// runs frames. One frame is: input (SDL events, then scripted input) -> Start and Update hooks ->
// sequences -> deferred destruction -> audio -> render (cameras, then overlays) -> present.
//
//   auto engine = engine::Engine::Create({.headless = true, .width = 640, .height = 360});
//   if (!engine) return 1;                         // logged (e.g. no display)
//   engine->scene().CreateObject("Camera")->AddComponent<engine::Camera>();
//   engine->Step(1 / 60.f);                        // exactly one frame (tests, headless runs)
//   engine->SaveScreenshot("frame.png");
//   engine->Run();                                 // real-time loop until Application::Quit()
#pragma once

#include "engine/core/EngineOptions.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/RenderPass.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

#include <memory>
#include <string>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class AudioSystem;
class FrameDamage;
class GamepadDevices;
class ScriptedInput;

class Engine : private ScreenBackend {
  public:
    // nullptr (with a logged reason) when no window or renderer could be made.
    static std::unique_ptr<Engine> Create(const EngineOptions& options);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now, or nullptr.
    static Engine* Current();

    Scene& scene() { return *_scene; }
    AudioSystem& audio() { return *_audio; }
    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Window* window() const { return _window; }
    bool headless() const { return _window == nullptr; }
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    float pixelDensity() const { return _pixelDensity; }

    // One frame of exactly `deltaTime` seconds (also real time, for repeatable gestures).
    // Without drawing, the frame updates the scene only (checks that read the scene, not pixels).
    void Step(float deltaTime, bool draw = true);
    // Real-time frames until Application::Quit() or the window closes, paced by FramePacer (full
    // rate while animating, a slow tick when idle, sleeping in the event wait between, none drawn
    // while minimised); a frame is drawn only when it would look different from the one shown, and
    // on a surface target only its changed region. Then the pause hook runs once more (so closing
    // saves like pausing does).
    void Run();
    // Sends the last application pause before quitting, once.
    void NotifyQuit();
    bool quitRequested() const;
    // Whether the window is minimised or hidden (never, headless).
    bool minimised() const;
    // Frames rendered and presented since the engine started.
    int framesDrawn() const { return _framesDrawn; }
    // Draws the current scene if it differs from what was last drawn this way, only the changed
    // region where the target keeps its pixels; true if anything was drawn and presented.
    bool DrawIfChanged();

    // Script to feed after the platform's events in each frame (not owned; nullptr to stop).
    // Its controller buttons press the virtual controller.
    void SetScriptedInput(ScriptedInput* script);
    // Unplugs the virtual controller that scripted buttons plugged in (a hot-plug, as a player's).
    void UnplugVirtualController();

    // Saves what the last frame showed (redrawn, since a presented back buffer is gone) as PNG.
    bool SaveScreenshot(const std::string& path);

    const RenderPass& renderPass() const { return _renderPass; }

  private:
    Engine() = default;
    bool InitWindow(const EngineOptions& options);
    bool InitSurfaceTarget();
    bool SoftwareOpenGL() const;
    bool InitOffscreen(int width, int height);
    void ReleaseTarget();
    void RefreshSize();
    void PumpEvents();
    void RunFrame(float deltaTime, bool draw);
    void Render(const SDL_Rect* clip = nullptr);
    void SetPaused(bool paused);
    void RestoreWindowedSize();

    // ScreenBackend
    std::vector<Resolution> resolutions() const override;
    Resolution currentResolution() const override;
    bool fullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void SetResolution(int width, int height, bool fullScreen) override;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _offscreen = nullptr;
    SDL_Surface* _windowSurface = nullptr; // not owned: the window's, while we draw into it
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<GamepadDevices> _pads;
    RenderPass _renderPass;
    FramePacer _pacer;
    std::unique_ptr<FrameDamage> _damage;
    FrameStats _stats;
    bool _statsEnabled = false;
    int _framesDrawn = 0;
    ScriptedInput* _script = nullptr;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    float _pixelDensity = 1;
    float _headlessDensity = 1;
    // The window's size in points before full screen, put back on leaving it: without a window
    // manager nobody else restores it.
    int _windowedWidth = 0;
    int _windowedHeight = 0;
    bool _paused = false;
    bool _quitNotified = false;
    bool _windowClosed = false;
    bool _sdlVideo = false;
};

} // namespace engine
