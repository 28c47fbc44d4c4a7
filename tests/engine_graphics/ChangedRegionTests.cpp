// Drawing only what changed: a recorded frame is compared with the last drawn one, the changed
// region bounds every primitive that differs, a redraw clipped to it gives the same pixels as a
// whole frame, and an engine whose scene rests draws nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::Offscreen;

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Primitives by one-letter names: the hash is the letter, the bounds a 10 x 10 box placed by its
// position in the frame.
std::vector<FrameDamage::Primitive> Frame(const char* letters) {
    std::vector<FrameDamage::Primitive> out;
    for (int i = 0; letters[i] != '\0'; ++i) {
        out.push_back({static_cast<uint64_t>(letters[i]), SDL_Rect{i * 10, i * 5, 10, 10}});
    }
    return out;
}

} // namespace

TEST(FrameDamage, TheChangedRegionBoundsWhatDiffersInEitherFrame) {
    struct Case {
        const char* what;
        const char* shown;
        const char* now;
        bool changed;
        SDL_Rect box;
    };
    const Case cases[] = {
        {"the same frame", "abcd", "abcd", false, {}},
        {"one primitive changed", "abcd", "abXd", true, {20, 10, 10, 10}},
        {"one added", "abd", "abcd", true, {20, 10, 10, 10}},
        {"one removed", "abcd", "abd", true, {20, 10, 10, 10}},
        {"two apart changed: all between", "abcde", "Bbcdf", true, {0, 0, 50, 30}},
        {"reordered", "abc", "acb", true, {10, 5, 20, 15}},
        {"everything gone", "ab", "", true, {0, 0, 20, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage damage;
        damage.SetTargetSize(100, 100);
        damage.BeginRecord();
        for (const auto& p : Frame(c.shown))
            damage.Add(p.hash, p.bounds);
        SDL_Rect box{};
        ASSERT_TRUE(damage.Changed(box)) << "a first frame is drawn whole";
        EXPECT_TRUE(SameRect(box, SDL_Rect{0, 0, 100, 100}));
        damage.Commit();
        damage.BeginRecord();
        for (const auto& p : Frame(c.now))
            damage.Add(p.hash, p.bounds);
        EXPECT_EQ(damage.Changed(box), c.changed);
        if (c.changed) {
            EXPECT_TRUE(SameRect(box, c.box)) << box.x << "," << box.y << " " << box.w << "x" << box.h;
        }
        damage.Invalidate();
        ASSERT_TRUE(damage.Changed(box));
        EXPECT_TRUE(SameRect(box, SDL_Rect{0, 0, 100, 100})) << "after an expose or resize: all of it";
    }
}

TEST(FrameDamage, APainterRecordsWhatItWouldDrawAndDrawsNothing) {
    Offscreen target(64, 64);
    target.Clear({0, 0, 0, 255});
    FrameDamage damage;
    damage.SetTargetSize(64, 64);
    // Lists one disc at (x, 20) in `damage` through the target's painter.
    const auto recordDisc = [&](float x, Color color) {
        damage.BeginRecord();
        Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 4);
        p.SetRecorder(&damage);
        p.FillCircle({x, 20}, 8, color);
        p.SetRecorder(nullptr);
        p.End();
    };
    recordDisc(20, Color::White());
    EXPECT_EQ(damage.recordedCount(), 1);
    SDL_RenderFlush(target.renderer);
    EXPECT_EQ(target.Pixel(20, 20).r, 0) << "recording draws nothing";

    struct Case {
        const char* what;
        float x;
        Color color;
        bool differs;
    };
    const Case cases[] = {
        {"the same disc", 20, Color::White(), false},
        {"moved by a thousandth of a pixel", 20.001f, Color::White(), false},
        {"moved by a pixel", 21, Color::White(), true},
        {"a colour level darker", 20, Color{254.0f / 255, 1, 1, 1}, true},
        {"less than half a colour level darker", 20, Color{1 - 0.4f / 255, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recordDisc(20, Color::White());
        damage.Commit();
        recordDisc(c.x, c.color);
        SDL_Rect box{};
        EXPECT_EQ(damage.Changed(box), c.differs);
        if (c.differs) {
            // The disc's pixels, feather included, lie inside the changed region.
            EXPECT_LE(box.x, 11);
            EXPECT_GE(box.x + box.w, 30);
            EXPECT_LE(box.y, 11);
            EXPECT_GE(box.y + box.h, 29);
        }
    }
}

TEST(FrameDamage, ARedrawOfTheChangedRegionLooksLikeAWholeFrame) {
    // Overlapping shapes in sorting order; one small square moves and changes colour.
    Offscreen partial(200, 200), whole(200, 200);
    Scene scene;
    auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    const auto add = [&](ShapeRenderer::Shape shape, Vector2 at, Vector2 size, Color color, int order) {
        GameObject* o = scene.CreateObject("Shape");
        o->transform().localPosition = {at.x, at.y, 0};
        auto* s = o->AddComponent<ShapeRenderer>();
        s->shape = shape;
        s->size = size;
        s->SetColor(color);
        s->sortingOrder = order;
        return s;
    };
    add(ShapeRenderer::Shape::Quad, {0, 0}, {6, 6}, Color{0.9f, 0.4f, 0.1f, 0.8f}, 0);
    ShapeRenderer* mover = add(ShapeRenderer::Shape::Circle, {-2, 1}, {1.5f, 1.5f}, Color::White(), 1);
    add(ShapeRenderer::Shape::Quad, {1, -1}, {4, 1}, Color{0.2f, 0.9f, 0.3f, 0.5f}, 2);
    scene.Step(1.0f / 60);

    RenderPass pass;
    FrameDamage damage;
    SDL_Rect box{};
    pass.Record(scene, partial.renderer, 200, 200, 1, damage);
    ASSERT_TRUE(damage.Changed(box));
    pass.Draw(scene, partial.renderer, 200, 200, 1, &box);
    damage.Commit();

    mover->transform().localPosition = {1.5f, -0.5f, 0};
    mover->SetColor(Color{0.3f, 0.3f, 1, 0.7f});
    scene.Step(1.0f / 60);
    pass.Record(scene, partial.renderer, 200, 200, 1, damage);
    ASSERT_TRUE(damage.Changed(box));
    EXPECT_LT(box.w * box.h, 200 * 200 / 4) << "only the square's old and new places";
    pass.Draw(scene, partial.renderer, 200, 200, 1, &box);
    SDL_RenderFlush(partial.renderer);
    damage.Commit();

    whole.Draw(scene);
    for (int y = 0; y < 200; ++y) {
        const auto* a = static_cast<const Uint8*>(partial.surface->pixels) + y * partial.surface->pitch;
        const auto* b = static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch;
        ASSERT_EQ(std::memcmp(a, b, 200 * 4), 0) << "row " << y;
    }

    pass.Record(scene, partial.renderer, 200, 200, 1, damage);
    EXPECT_FALSE(damage.Changed(box)) << "nothing moved since";
}

TEST(FrameDamage, AnEngineWhoseSceneRestsDrawsNothing) {
    auto engine = Engine::Create({.headless = true, .width = 64, .height = 64, .audioDevice = false});
    ASSERT_NE(engine, nullptr);
    engine->scene().CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 2;
    auto* shape = engine->scene().CreateObject("Shape")->AddComponent<ShapeRenderer>();
    shape->size = {1, 1};
    engine->scene().Step(1.0f / 60);
    EXPECT_TRUE(engine->DrawIfChanged()) << "the first frame";
    for (int i = 0; i < 5; ++i) {
        engine->scene().Step(1.0f / 60);
        EXPECT_FALSE(engine->DrawIfChanged()) << "frame " << i << " shows what is on screen already";
    }
    shape->SetColor(Color{1, 0, 0, 1});
    engine->scene().Step(1.0f / 60);
    EXPECT_TRUE(engine->DrawIfChanged()) << "a new colour";
    EXPECT_EQ(engine->framesDrawn(), 2);
}
