// The engine headless: frames, the render pass order (cameras by depth, renderers by sorting order,
// overlays last), screenshots whose pixels show it, scripted input and the last pause before quitting.
#include "engine/core/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Overlay.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

// Runs a small headless engine, steps it by hand and looks at what comes out. For drawing, a test
// places coloured squares and a band in the scene, steps once, saves a screenshot and reads single
// pixels back from the PNG. For input, it hands the engine a script, steps past the scripted
// frames and checks what components or the Gamepad report. The fixture sets up the engine and one
// camera for its tests, and the expected pixel positions depend on its size and scale.
SDL_Color ToSdl(Color c) {
    return {static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255), 255};
}

// A plain square of world size `side` around its object, drawn with SDL directly.
class SquareRenderer : public Cloneable<SquareRenderer, Renderer> {
  public:
    Color color;
    float side = 1;
    void Draw(DrawContext& context) override {
        const Vector3 p = transform().position();
        // World y grows upwards and pixel y downwards, so adding half the side to y gives the top
        // edge. The corners are top-left and bottom-right, which keeps width and height positive:
        // a side of 2 around (-0.5, 0) in the fixture's view runs from pixel (25, 20) to (45, 40).
        const Vector2 a = context.WorldToPixel(Vector2{p.x - side / 2, p.y + side / 2});
        const Vector2 b = context.WorldToPixel(Vector2{p.x + side / 2, p.y - side / 2});
        const SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(context.renderer, c.r, c.g, c.b, c.a);
        SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
        SDL_RenderFillRectF(context.renderer, &rect);
    }
};

// A screen-space band across the bottom `height` pixels.
class BandOverlay : public Cloneable<BandOverlay, Overlay> {
  public:
    Color color;
    float height = 4;
    void DrawOverlay(DrawContext& context) override {
        // Screen y is counted from the bottom, so this finds the band's upper edge: with 60 rows
        // and a height of 4 it is pixel row 56, and the band fills rows 56 to 59.
        const Vector2 top = context.ScreenToPixel({0, height});
        const SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(context.renderer, c.r, c.g, c.b, c.a);
        SDL_FRect rect{0, top.y, static_cast<float>(context.targetWidth), height};
        SDL_RenderFillRectF(context.renderer, &rect);
    }
};

class PauseRecorder : public Cloneable<PauseRecorder> {
  public:
    // One entry per call, so a repeated pause shows up as a second element.
    std::vector<bool> pauses;
    int clicks = 0;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    // Counts frames in which the button went down, so holding it does not add more.
    void Update() override { clicks += Input::GetMouseButtonDown(0) ? 1 : 0; }
};

// A readable copy of a saved PNG.
struct Picture {
    explicit Picture(const std::string& path) : surface(IMG_Load(path.c_str())) {
        if (surface != nullptr) {
            // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform, which At
            // relies on. The loaded surface is freed once converted, and the picture owns the new
            // one.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface);
            surface = rgba;
        }
    }
    // SDL accepts null here, so a picture that failed to load can be destroyed as well.
    ~Picture() { SDL_FreeSurface(surface); }
    // Pixel at (x, y) from the top-left.
    Color At(int x, int y) const {
        // The pitch is the length of a row in bytes and may be more than four times the width.
        // Nothing is checked here: the surface must have loaded and the position must lie inside
        // it.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
    SDL_Surface* surface;
};

void ExpectColor(Color actual, Color expected, const char* where) {
    // The tolerance of 0.02 is about 5 steps of 255, enough for rounding on the way through 8-bit
    // colours but far less than the difference between the colours used here.
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

constexpr Color kBackground{0, 0, 0.2f};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGreen{0, 1, 0};
constexpr Color kWhite{1, 1, 1};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineOptions options;
        options.headless = true;
        options.width = 80;
        options.height = 60;
        engine = Engine::Create(options);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // engine and the camera without checking them.
        ASSERT_NE(engine, nullptr);
        GameObject* cameraObject = engine->scene().CreateObject("Camera");
        // Moved back along z, away from the plane z = 0 where the squares lie.
        cameraObject->transform().localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<Camera>();
        // The size is half the visible height: 60 pixels for 6 units. The view spans -4 to 4
        // across, and the world origin falls on pixel (40, 30).
        camera->orthographicSize = 3; // 10 pixels per unit
        camera->backgroundColor = kBackground;
        // The process id keeps test processes running at the same time from overwriting each
        // other's picture.
        shot = (std::filesystem::temp_directory_path() /
                ("corvel_engine_test_" + std::to_string(::getpid()) + ".png"))
                   .string();
    }
    void TearDown() override { std::filesystem::remove(shot); }

    // The scene keeps the object; the returned pointer lets a test change more, such as the layer.
    SquareRenderer* AddSquare(Vector3 at, float side, Color color, int order) {
        auto* r = engine->scene().CreateObject("square")->AddComponent<SquareRenderer>();
        r->transform().localPosition = at;
        r->side = side;
        r->color = color;
        r->sortingOrder = order;
        return r;
    }

    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
    std::string shot;
};

TEST_F(EngineTest, ScreenshotShowsShapesInTheirColoursAndSortingOrder) {
    // Red above blue by sorting order although created first; the overlay band covers both.
    AddSquare({-0.5f, 0, 0}, 2, kRed, 5);
    // Red covers columns 25 to 45 and blue 35 to 55, both in rows 20 to 40. Column 40 is therefore
    // in the overlap, 33 in red alone and 52 in blue alone.
    AddSquare({0.5f, 0, 0}, 2, kBlue, 1);
    auto* band = engine->scene().CreateObject("band")->AddComponent<BandOverlay>();
    band->color = kWhite;
    engine->Step(1 / 60.f);
    ASSERT_TRUE(engine->SaveScreenshot(shot));

    Picture picture(shot);
    ASSERT_NE(picture.surface, nullptr);
    // The size is asserted before any pixel is read, since the reads are not bounds-checked.
    ASSERT_EQ(picture.surface->w, 80);
    ASSERT_EQ(picture.surface->h, 60);
    ExpectColor(picture.At(2, 2), kBackground, "corner");
    ExpectColor(picture.At(40, 30), kRed, "overlap: higher order on top");
    ExpectColor(picture.At(33, 30), kRed, "red only");
    ExpectColor(picture.At(52, 30), kBlue, "blue only");
    ExpectColor(picture.At(40, 58), kWhite, "overlay over everything");
    // Two squares were drawn; the overlay is not part of this count.
    EXPECT_EQ(engine->renderPass().lastDrawCount(), 2);
}

TEST_F(EngineTest, CamerasDrawInDepthOrderAndOnlyTheirLayers) {
    AddSquare({0, 0, 0}, 2, kRed, 0);
    // With order -10 green would lie under red if one camera drew both. It can end on top only
    // because a later camera draws it.
    SquareRenderer* top = AddSquare({0, 0, 0}, 1, kGreen, -10);
    top->gameObject()->layer = 5;
    // Each bit of the mask stands for a layer: this camera takes everything but layer 5, and the
    // second takes layer 5 alone.
    camera->cullingMask = ~(1u << 5);
    GameObject* overlayCameraObject = engine->scene().CreateObject("Overlay Camera");
    overlayCameraObject->transform().localPosition = {0, 0, -10};
    auto* second = overlayCameraObject->AddComponent<Camera>();
    second->orthographicSize = 3;
    second->depth = 1;
    // Clearing would wipe out what the first camera drew, and the red pixel checked below would be
    // lost.
    second->clearFlags = Camera::ClearFlags::Nothing;
    second->cullingMask = 1u << 5;
    engine->Step(1 / 60.f);
    ASSERT_TRUE(engine->SaveScreenshot(shot));
    Picture picture(shot);
    ExpectColor(picture.At(40, 30), kGreen, "the later camera draws over the earlier one");
    // Red covers columns 30 to 50 and green 35 to 45, so column 31 shows red without green over
    // it.
    ExpectColor(picture.At(31, 30), kRed, "the first camera's layer");
}

TEST_F(EngineTest, ScriptedClickReachesUpdateAndQuitPausesOnce) {
    auto* recorder = engine->scene().CreateObject("recorder")->AddComponent<PauseRecorder>();
    ScriptedInput script;
    // The click is scripted for frame 2 and four frames are run, so a press reported in more than
    // one frame would raise the count above 1.
    script.Click(2, {10, 10});
    engine->SetScriptedInput(&script);
    for (int i = 0; i < 4; ++i) {
        engine->Step(1 / 60.f);
    }
    EXPECT_EQ(recorder->clicks, 1);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::time(), 4 / 60.f);
    engine->NotifyQuit();
    // The second notice must not pause the components again.
    engine->NotifyQuit();
    EXPECT_EQ(recorder->pauses, std::vector<bool>{true});
}

TEST_F(EngineTest, AControllerPluggedInAndOutWhileRunningIsSeenAndLetsGoOfItsButtons) {
    ScriptedInput script;
    engine->SetScriptedInput(&script);
    EXPECT_EQ(Gamepad::connectedCount(), 0);
    // Script frames are absolute, so the press is placed relative to the current count. It has no
    // release, which is why the button is still held after three steps.
    script.PressPad(Time::frameCount() + 1, PadButton::A);
    for (int i = 0; i < 3; ++i) {
        engine->Step(1 / 60.f);
    }
    EXPECT_EQ(Gamepad::connectedCount(), 1) << "the virtual controller came in through SDL";
    EXPECT_TRUE(Gamepad::GetButton(PadButton::A));
    EXPECT_TRUE(Gamepad::inUse());
    // Unplugged while A is down: no release was scripted, so letting go has to follow from the
    // removal itself.
    engine->UnplugVirtualController();
    for (int i = 0; i < 2; ++i) {
        engine->Step(1 / 60.f);
    }
    EXPECT_EQ(Gamepad::connectedCount(), 0);
    EXPECT_FALSE(Gamepad::GetButton(PadButton::A)) << "an unplugged controller holds nothing";
    EXPECT_FALSE(Gamepad::inUse());

    // Plugged in again, it works as before.
    script.TapPad(Time::frameCount() + 1, PadButton::B);
    engine->Step(1 / 60.f);
    engine->Step(1 / 60.f);
    // After two steps the press may count as new or as already held, and either will do.
    EXPECT_TRUE(Gamepad::GetButtonDown(PadButton::B) || Gamepad::GetButton(PadButton::B));
    EXPECT_EQ(Gamepad::connectedCount(), 1);
    // The script is a local variable and the engine belongs to the fixture, which outlives it, so
    // the engine must let go of it here.
    engine->SetScriptedInput(nullptr);
}

TEST(EngineCreate, RefusesASecondEngineAndABadSize) {
    LogCapture log;
    EngineOptions options;
    options.headless = true;
    options.width = 0;
    // Only the width was changed, so the message shows the default height, 0x720. The refused
    // attempt must not count as a running engine, or the next creation would fail.
    EXPECT_EQ(Engine::Create(options), nullptr);
    options.width = 16;
    options.height = 16;
    auto first = Engine::Create(options);
    ASSERT_NE(first, nullptr);
    // The first engine is still held by its pointer, which is what makes this second attempt fail.
    EXPECT_EQ(Engine::Create(options), nullptr);
    EXPECT_EQ(Screen::width(), 16);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Engine size must be positive, got 0x720"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An engine is already running; only one can exist at a time"));
}

} // namespace
