// Whole frames through the engine's render pass: shapes in their colours and sorting order,
// gradient materials, world text, and a canvas drawn over the camera.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::Offscreen;
using testsupport::Rgba;

namespace {

// A camera of half-height 5 over a 200 x 200 target: 20 pixels per world unit, origin at the centre.
struct WorldScene {
    Offscreen target{200, 200};
    Scene scene;
    WorldScene() {
        auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = Color::Black();
    }
    // All shapes share z = 0, so their depth gives no hint about the drawing order and
    // sortingOrder has to decide it.
    ShapeRenderer* AddShape(ShapeRenderer::Shape shape, Vector2 at, Vector2 size, Color color, int order) {
        GameObject* o = scene.CreateObject("Shape");
        o->transform().localPosition = {at.x, at.y, 0};
        auto* s = o->AddComponent<ShapeRenderer>();
        s->shape = shape;
        s->size = size;
        s->SetColor(color);
        s->sortingOrder = order;
        return s;
    }
    void Frame() {
        // The scene steps before it is drawn, so a change made just before Frame, such as a moved
        // trail head, is in the picture.
        scene.Step(1.0f / 60.0f);
        target.Draw(scene);
    }
    // Pixel at a world point.
    Rgba At(Vector2 world) const {
        // World y points up and pixel rows run down, hence the minus sign: (-3, 3) becomes pixel
        // (40, 40).
        return target.Pixel(static_cast<int>(100 + world.x * 20), static_cast<int>(100 - world.y * 20));
    }
};

// Compares each colour channel separately and ignores alpha; the tolerance allows for rounding and
// slight blending.
bool Near(Rgba c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

} // namespace

TEST(RenderFrame, ShapesShowInTheirColoursAndSortingOrder) {
    WorldScene w;
    // Created top-most first, so only the sorting order can put them right.
    w.AddShape(ShapeRenderer::Shape::Circle, {1, 0}, {3, 3}, Color(0, 0, 1, 1), 10);
    w.AddShape(ShapeRenderer::Shape::Quad, {0, 0}, {4, 4}, Color(1, 0, 0, 1), 0);
    // Covers x from -3.5 to -0.5 and y from 0.5 to 3.5, overlapping the quad's upper-left part. So
    // (-1.5, 1.5) lies in both shapes and shows which is on top, while (-3, 3) lies only in this
    // one.
    w.AddShape(ShapeRenderer::Shape::RoundedRect, {-2, 2}, {3, 3}, Color(0, 1, 0, 1), -5);
    ShapeRenderer* hidden =
        w.AddShape(ShapeRenderer::Shape::Quad, {-3.5f, -3.5f}, {2, 2}, Color(1, 1, 1, 1), 20);
    // This shape has the highest order and stands alone on the background, so nothing could hide
    // it if it were drawn by mistake.
    hidden->SetEnabled(false);
    w.Frame();
    // The picture is for looking at by eye; no expectation reads it back.
    w.target.Save("shapes.bmp");
    EXPECT_TRUE(Near(w.At({1, 0}), 0, 0, 255));         // circle over the quad
    EXPECT_TRUE(Near(w.At({-1.5f, -1.5f}), 255, 0, 0)); // quad alone
    EXPECT_TRUE(Near(w.At({-1.5f, 1.5f}), 255, 0, 0));  // quad over the rounded rectangle
    EXPECT_TRUE(Near(w.At({-3, 3}), 0, 255, 0));        // rounded rectangle alone
    EXPECT_TRUE(Near(w.At({-3.5f, -3.5f}), 0, 0, 0));   // disabled renderer draws nothing
    EXPECT_TRUE(Near(w.At({4, -4}), 0, 0, 0));          // background
}

TEST(RenderFrame, FourColourGradientMaterialBlendsTopBottomLeftRight) {
    WorldScene w;
    // The view is 10 units high and the target is square, so a 10 x 10 quad fills it exactly and
    // the gradient runs from edge to edge.
    ShapeRenderer* bg = w.AddShape(ShapeRenderer::Shape::Quad, {0, 0}, {10, 10}, Color::White(), -100);
    Material gradient(Material::Shader::Gradient4);
    // The renderer is handed the address of a local, so the material has to stay in scope until
    // the frame is drawn.
    bg->SetMaterial(&gradient);
    bg->SetColor("_TopColor", Color(1, 0, 0, 1));
    bg->SetColor("_BottomColor", Color(0, 0, 1, 1));
    // White on the left and right must leave the vertical blend as it is: the top still has to
    // read as red with blue under 25, not as a washed-out mix.
    bg->SetColor("_LeftColor", Color::White());
    bg->SetColor("_RightColor", Color::White());
    w.Frame();
    EXPECT_EQ(bg->GetColor("_TopColor"), Color(1, 0, 0, 1));
    // At y = 4.8 the blend is 98 per cent of the way up, about 250 red and 5 blue; in the middle
    // both are near 128.
    const Rgba top = w.At({0, 4.8f}), bottom = w.At({0, -4.8f}), middle = w.At({0, 0});
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 25);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
}

TEST(RenderFrame, MeshAndMaterialFilesLoadAndBadOnesAreLogged) {
    const auto mesh = Mesh::FromJson(R"({"vertices": [[-1,-1],[1,-1],[1,1],[-1,1]]})", "square");
    ASSERT_TRUE(mesh.has_value());
    // The JSON gives only the outline, so the loader has to work out the rest: two triangles,
    // stored as six indices, and a boundary of four points.
    EXPECT_EQ(mesh->triangles.size(), 6u);
    EXPECT_EQ(mesh->boundary.size(), 4u);
    const auto mat =
        Material::FromJson(R"({"shader": "Gradient2", "colors": {"_TopColor": "#FF000080"}})", "m");
    ASSERT_TRUE(mat.has_value());
    EXPECT_EQ(mat->shader, Material::Shader::Gradient2);
    // The last two digits of the colour are its alpha: hexadecimal 80 is 128, out of 255.
    EXPECT_NEAR(mat->GetColor("_TopColor").a, 128 / 255.0f, 1e-4f);

    LogCapture log;
    EXPECT_FALSE(Mesh::FromJson(R"({"vertices": [[0,0],[1,0]]})", "tiny").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh tiny: fewer than three vertices"));
    EXPECT_FALSE(Material::FromJson(R"({"shader": "Glow"})", "glow").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Material glow: unknown shader \"Glow\""));
    // Text that is not JSON must also end in an empty result instead of an exception reaching the
    // caller.
    EXPECT_FALSE(Material::FromJson("{not json", "broken").has_value());
    EXPECT_EQ(Material::Load("Materials/DoesNotExist"), nullptr);
}

TEST(RenderFrame, WorldTextAndTrailDrawInk) {
    WorldScene w;
    GameObject* digit = w.scene.CreateObject("Digit");
    auto* text = digit->AddComponent<TextMesh>();
    text->text = std::string(1, '3'); // a plain literal trips a false -Wrestrict in GCC 12
    text->characterSize = 4;
    text->color = Color(1, 1, 0, 1);
    GameObject* head = w.scene.CreateObject("Head");
    auto* trail = head->AddComponent<TrailRenderer>();
    // The eleven frames last under 0.2 seconds in total, so with a time of 10 no trail point
    // expires before the checks.
    trail->time = 10;
    trail->SetWidth(0.5f);
    for (int i = 0; i <= 10; ++i) {
        // The head moves from x = -4 to 4 in steps of 0.8, one frame per step. That draws a line
        // along pixel row 180, from column 20 to 180 and about 10 pixels thick.
        head->transform().localPosition = {-4.0f + 0.8f * i, -4, 0};
        w.Frame();
    }
    EXPECT_GT(trail->positionCount(), 5);
    // The box scanned for the digit ends at row 159, well above the trail. The counts only ask for
    // a fair amount of ink, so they do not depend on the exact shape of the glyph.
    int yellow = 0, trailInk = 0;
    for (int y = 40; y < 160; ++y) {
        for (int x = 60; x < 140; ++x)
            yellow += Near(w.target.Pixel(x, y), 255, 255, 0, 40) ? 1 : 0;
    }
    for (int x = 30; x < 170; ++x)
        trailInk += w.target.Pixel(x, 180).r > 100 ? 1 : 0;
    EXPECT_GT(yellow, 50);
    EXPECT_GT(trailInk, 60);
    // Clearing takes effect at once, without another frame.
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(RenderFrame, CanvasDrawsOverTheCameraChildrenOverParents) {
    WorldScene w;
    // The quad fills the view with a very high sorting order, to show that the order of world
    // shapes cannot lift them above the canvas.
    w.AddShape(ShapeRenderer::Shape::Quad, {0, 0}, {10, 10}, Color(1, 0, 0, 1), 1000);
    GameObject* root = w.scene.CreateObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject* panel = w.scene.CreateObject("Panel", root);
    auto* prt = panel->AddComponent<RectTransform>();
    // The panel is centred on the 200 x 200 target and so covers pixels 50 to 149 each way. The
    // dot inside it covers 90 to 109.
    prt->sizeDelta = {100, 100};
    panel->AddComponent<Image>()->color = Color(0, 1, 0, 1);
    GameObject* dot = w.scene.CreateObject("Dot", panel);
    auto* drt = dot->AddComponent<RectTransform>();
    drt->sizeDelta = {20, 20};
    auto* dotImage = dot->AddComponent<Image>();
    dotImage->shape = Image::Shape::Circle;
    dotImage->color = Color(0, 0, 1, 1);
    w.Frame();
    // The three probes peel off one layer each: the centre lies in dot, panel and quad, (60, 60)
    // in panel and quad, and (20, 20) in the quad alone.
    EXPECT_TRUE(Near(w.target.Pixel(100, 100), 0, 0, 255));
    EXPECT_TRUE(Near(w.target.Pixel(60, 60), 0, 255, 0));
    EXPECT_TRUE(Near(w.target.Pixel(20, 20), 255, 0, 0));
    // Panel edges sit on whole pixels: crisp, no half-covered column.
    EXPECT_TRUE(Near(w.target.Pixel(50, 100), 0, 255, 0));
    EXPECT_TRUE(Near(w.target.Pixel(49, 100), 255, 0, 0));
}
