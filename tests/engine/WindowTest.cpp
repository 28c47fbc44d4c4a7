// The engine in a window: only its own window's focus, minimise and close events pause, resume and
// quit (on SDL's dummy driver, everywhere), and, on a real X display (e.g. Xvfb), the window opens at
// the requested size, follows full screen and resolution changes, and pauses on the events a window
// manager sends. Without a display, or without Xlib in the build, the X tests are skipped.
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Xlib's macros (None, Bool, Status) clash with GoogleTest's names, so X comes last.
#include <SDL2/SDL.h>
// GCC says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVEL_ASAN_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORVEL_ASAN_BUILD 1
#endif
#if defined(CORVEL_ASAN_BUILD) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define CORVEL_LEAK_CHECKED 1
#endif
#ifdef CORVEL_TEST_X11
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

using namespace engine;

namespace {

class PauseLog : public Cloneable<PauseLog> {
  public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Ends a real-time run after `frames` frames, so that a close that never arrives cannot hang.
class FrameLimit : public Cloneable<FrameLimit> {
  public:
    int frames = 120;
    void Update() override {
        if (--frames <= 0) {
            Application::Quit();
        }
    }
};

// Points SDL at a video driver for one test and puts the previous choice back afterwards.
class VideoDriver {
  public:
    explicit VideoDriver(const char* name) {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) {
            _old = old;
        }
        ::setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (_old) {
            ::setenv("SDL_VIDEODRIVER", _old->c_str(), 1);
        } else {
            ::unsetenv("SDL_VIDEODRIVER");
        }
    }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;

  private:
    std::optional<std::string> _old;
};

EngineOptions WindowOptions(int width, int height) {
    EngineOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.audioDevice = false;
    options.title = "Corvel window test";
    return options;
}

void PushWindowEvent(Uint32 windowId, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

// SDL's dummy video driver with the events a desktop would send: runs everywhere, display or not.
TEST(WindowEvents, OnlyTheEnginesOwnWindowPausesResumesAndCloses) {
    VideoDriver driver("dummy");
    auto engine = Engine::Create(WindowOptions(64, 48));
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(engine->window(), nullptr);
    auto* log = engine->scene().CreateObject("pause log")->AddComponent<PauseLog>();
    engine->Step(1 / 60.f);
    log->pauses.clear();
    const Uint32 ours = SDL_GetWindowID(engine->window());

    struct Row {
        Uint32 window;
        SDL_WindowEventID event;
        std::vector<bool> pausesAfter;
    };
    const Row rows[] = {
        {ours, SDL_WINDOWEVENT_FOCUS_LOST, {true}},
        {ours + 100, SDL_WINDOWEVENT_FOCUS_GAINED, {true}}, // another window's focus is no resumption
        {ours, SDL_WINDOWEVENT_FOCUS_GAINED, {true, false}},
        {ours, SDL_WINDOWEVENT_MINIMIZED, {true, false, true}},
        {ours, SDL_WINDOWEVENT_FOCUS_LOST, {true, false, true}}, // already paused
        {ours, SDL_WINDOWEVENT_RESTORED, {true, false, true, false}},
        {ours + 100, SDL_WINDOWEVENT_MINIMIZED, {true, false, true, false}},
    };
    for (const Row& row : rows) {
        PushWindowEvent(row.window, row.event);
        engine->Step(1 / 60.f);
        EXPECT_EQ(log->pauses, row.pausesAfter)
            << "event " << static_cast<int>(row.event) << " of window " << row.window;
    }

    engine->scene().CreateObject("limit")->AddComponent<FrameLimit>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine->Run();
    EXPECT_FALSE(Application::quitRequested()) << "the run ended by the close, not by the frame limit";
    engine->NotifyQuit();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true, false, true, false, true}));
}

#ifdef CORVEL_TEST_X11

class WindowTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    // A connection held for the whole suite: an X server without clients resets itself and refuses
    // connections for a moment, which would make the next test's window fail to open.
    static void SetUpTestSuite() {
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && display[0] != '\0') {
            s_keepAlive = XOpenDisplay(display);
        }
    }
    static void TearDownTestSuite() {
        if (s_keepAlive != nullptr) {
            XCloseDisplay(s_keepAlive);
            s_keepAlive = nullptr;
        }
    }

    void SetUp() override {
        if (s_keepAlive == nullptr) {
            GTEST_SKIP() << "no X display";
        }
#ifdef CORVEL_LEAK_CHECKED
        // Xlib and the GL driver keep one-time allocations in libraries SDL unloads on quit, so the
        // leak check could neither name nor suppress them; the engine's own leaks are checked by
        // the tests on the dummy driver.
        __lsan_disable();
        _leaksIgnored = true;
#endif
        const char* display = std::getenv("DISPLAY");
        // Test runners start tests as parallel processes; windows of two of them on one display
        // would take each other's focus, so these tests take turns.
        const std::string lockName = std::string("/tmp/corvel-window-test") + display + ".lock";
        _lock = ::open(lockName.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (_lock >= 0) {
            ::flock(_lock, LOCK_EX);
        }
        _driver.emplace("x11");
        engine = Engine::Create(WindowOptions(kWidth, kHeight));
        if (engine == nullptr) {
            GTEST_SKIP() << "the X display " << display << " could not be opened";
        }
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(engine->window(), &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        x = info.info.x11.display;
        xwindow = info.info.x11.window;
        log = engine->scene().CreateObject("pause log")->AddComponent<PauseLog>();
        Frames(10);
    }
    void TearDown() override {
        engine.reset();
        _driver.reset();
#ifdef CORVEL_LEAK_CHECKED
        if (_leaksIgnored) {
            __lsan_enable();
            _leaksIgnored = false;
        }
#endif
        if (_lock >= 0) {
            ::close(_lock);
            _lock = -1;
        }
    }

    // Stepped frames with a short wait between, so the X server's replies arrive.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            XSync(x, False);
            SDL_Delay(10);
            engine->Step(1 / 60.f);
        }
    }
    void Frames() {
        Frames(30);
    }

    void ExpectScreen(int width, int height, bool fullScreen, const char* step) {
        EXPECT_EQ(engine::Screen::width(), width) << step;
        EXPECT_EQ(engine::Screen::height(), height) << step;
        EXPECT_EQ(engine::Screen::fullScreen(), fullScreen) << step;
        int w = 0, h = 0;
        SDL_GetWindowSize(engine->window(), &w, &h);
        EXPECT_EQ(w, width) << step << ": the window itself";
        EXPECT_EQ(h, height) << step << ": the window itself";
    }

    // What a window manager does when the player minimises or restores the window.
    void SetHiddenByWindowManager(bool hidden) {
        const Atom state = XInternAtom(x, "_NET_WM_STATE", False);
        const Atom hiddenAtom = XInternAtom(x, "_NET_WM_STATE_HIDDEN", False);
        if (hidden) {
            XChangeProperty(x, xwindow, state, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&hiddenAtom), 1);
        } else {
            XChangeProperty(x, xwindow, state, XA_ATOM, 32, PropModeReplace, nullptr, 0);
        }
        XFlush(x);
    }

    void SendDeleteWindow() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = xwindow;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, xwindow, False, NoEventMask, &event);
        XFlush(x);
    }

    std::unique_ptr<Engine> engine;
    PauseLog* log = nullptr;
    Display* x = nullptr;
    Window xwindow = 0;

  private:
    static inline Display* s_keepAlive = nullptr;
    std::optional<VideoDriver> _driver;
    int _lock = -1;
#ifdef CORVEL_LEAK_CHECKED
    bool _leaksIgnored = false;
#endif
};

TEST_F(WindowTest, OpensAtTheRequestedSizeAndFollowsFullScreenAndResolution) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(engine->window()), &display), 0);
    ExpectScreen(kWidth, kHeight, false, "opened");

    engine::Screen::SetFullScreen(true);
    Frames();
    ExpectScreen(display.w, display.h, true, "full screen");
    engine::Screen::SetFullScreen(false);
    Frames();
    ExpectScreen(kWidth, kHeight, false, "full screen off gives back the window's size");

    engine::Screen::SetResolution(800, 500, false);
    Frames();
    ExpectScreen(800, 500, false, "a windowed resolution");
    engine::Screen::SetResolution(display.w, display.h, true);
    Frames();
    ExpectScreen(display.w, display.h, true, "a full-screen resolution");
    engine::Screen::SetFullScreen(false);
    Frames();
    ExpectScreen(800, 500, false, "back to the last windowed size");
    EXPECT_EQ(log->pauses, std::vector<bool>{}) << "resizing is no pause";
}

TEST_F(WindowTest, FocusLossAndMinimisingPauseAndResume) {
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 100, 100, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr);
    Frames();
    SDL_SetWindowInputFocus(other);
    Frames();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true})) << "another window took the focus";
    SDL_SetWindowInputFocus(engine->window());
    Frames();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true, false}));
    SDL_DestroyWindow(other);

    SetHiddenByWindowManager(true);
    Frames();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true, false, true})) << "minimised";
    SetHiddenByWindowManager(false);
    Frames();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true, false, true, false})) << "restored";
}

TEST_F(WindowTest, CarriesTheGameIconForTheWindowManager) {
    const Atom iconAtom = XInternAtom(x, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(x, xwindow, iconAtom, 0, 2, False, AnyPropertyType, &type, &format, &count,
                                 &after, &data),
              Success);
    ASSERT_EQ(count, 2u) << "no icon on the window";
    const auto* size = reinterpret_cast<const long*>(data);
    EXPECT_EQ(size[0], 256);
    EXPECT_EQ(size[1], 256);
    XFree(data);
}

TEST_F(WindowTest, MinimisedFramesRunButDrawNothing) {
    SetHiddenByWindowManager(true);
    Frames();
    ASSERT_TRUE(engine->minimised());
    engine->scene().CreateObject("limit")->AddComponent<FrameLimit>()->frames = 5;
    const int drawn = engine->framesDrawn();
    engine->Run();
    EXPECT_EQ(engine->framesDrawn(), drawn);
    EXPECT_TRUE(Application::quitRequested()) << "the frames ran";
}

TEST_F(WindowTest, ClosingTheWindowSendsTheLastPauseOnce) {
    engine->scene().CreateObject("limit")->AddComponent<FrameLimit>();
    SendDeleteWindow();
    engine->Run();
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_FALSE(Application::quitRequested()) << "the run ended by the close, not by the frame limit";
    engine->NotifyQuit();
    EXPECT_EQ(log->pauses, std::vector<bool>{true});
}

#endif

} // namespace
