// A 1280 x 720 offscreen frame shaped like a 10 x 11 puzzle board, drawn by the engine's render
// pass: 110 rounded tiles, 231 sides as thin bars, 132 corner discs, a frame of four bars and 110
// digits. It tracks the board's render cost with engine pieces only.
#include <benchmark/benchmark.h>

#include "OffscreenFrame.h"

#include <string>

#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Returns the renderer so that a caller can set what the parameters leave out, as the tiles do
// with their corner radius. Depth is 0 for every piece; what lies on top is decided by the sorting
// order alone.
ShapeRenderer* AddShape(Scene& scene, Vector2 at, ShapeRenderer::Shape shape, Vector2 size, Color color,
                        int order) {
    GameObject* o = scene.CreateObject("Piece");
    o->transform().localPosition = {at.x, at.y, 0};
    auto* s = o->AddComponent<ShapeRenderer>();
    s->shape = shape;
    s->size = size;
    s->SetColor(color);
    s->sortingOrder = order;
    return s;
}

} // namespace

static void BM_BoardLikeFrame(benchmark::State& state) {
    // The harness calls the lambda once, before timing, so the cost of building the scene is not
    // measured. The variable name differs from that of the other frame benchmark, so each can save
    // its own picture.
    TimeOffscreenFrame(
        state,
        [](Scene& scene) {
            GameObject* camera = scene.CreateObject("Camera");
            // The centre of the board: columns run from 0 to 9, middle 4.5, and rows go down from
            // 0 to -10, middle -5.
            camera->transform().localPosition = {4.5f, -5.0f, -10};
            camera->AddComponent<Camera>()->orthographicSize = 6.5f;
            constexpr int kCols = 10, kRows = 11;
            const Color tile(0.93f, 0.9f, 0.84f, 1), side(0.2f, 0.25f, 0.4f, 1),
                corner(0.15f, 0.15f, 0.2f, 1);
            for (int y = 0; y < kRows; ++y) {
                for (int x = 0; x < kCols; ++x) {
                    AddShape(scene, {float(x), float(-y)}, ShapeRenderer::Shape::RoundedRect, {0.92f, 0.92f},
                             tile, 0)
                        ->cornerRadius = 0.12f;
                    GameObject* digit = scene.CreateObject("Digit");
                    digit->transform().localPosition = {float(x), float(-y), 0};
                    auto* t = digit->AddComponent<TextMesh>();
                    // Digits run from 0 to 3 along the diagonals; column 3 of row 2 shows (3 + 2)
                    // % 4 = 1.
                    t->text = std::to_string((x + y) % 4);
                    t->characterSize = 0.6f;
                    // The layers from back to front are frame -1, tiles 0, sides 1, corners 2 and
                    // digits 3.
                    t->sortingOrder = 3;
                }
            }
            // Horizontal sides need one row more than the tiles, hence the <=: 12 rows of 10 bars,
            // from y = 0.5 above the first tiles to -10.5 below the last.
            for (int y = 0; y <= kRows; ++y) {
                for (int x = 0; x < kCols; ++x) {
                    AddShape(scene, {x + 0.0f, 0.5f - y}, ShapeRenderer::Shape::Quad, {0.9f, 0.08f}, side, 1);
                }
            }
            // Vertical sides need one column more instead: 11 rows of 11 bars, from x = -0.5 to
            // 9.5.
            for (int y = 0; y < kRows; ++y) {
                for (int x = 0; x <= kCols; ++x) {
                    AddShape(scene, {x - 0.5f, -float(y)}, ShapeRenderer::Shape::Quad, {0.08f, 0.9f}, side,
                             1);
                }
            }
            // Both loops run one past the tiles, giving 12 x 11 = 132 corners. A side is 0.9 long
            // and so stops 0.05 short of each corner point; the disc of radius 0.08 covers that
            // gap.
            for (int y = 0; y <= kRows; ++y) {
                for (int x = 0; x <= kCols; ++x) {
                    AddShape(scene, {x - 0.5f, 0.5f - y}, ShapeRenderer::Shape::Circle, {0.16f, 0.16f},
                             corner, 2);
                }
            }
            const Color frame(0.35f, 0.3f, 0.28f, 1);
            // The upright bars span y = 1 to -11, the full height of the frame, and so fill its
            // corners. The level bars end at x = -0.95 and 9.95, inside the uprights, and share
            // their colour and order, so the overlap doesn't show.
            AddShape(scene, {4.5f, 0.85f}, ShapeRenderer::Shape::Quad, {10.9f, 0.3f}, frame, -1);
            AddShape(scene, {4.5f, -10.85f}, ShapeRenderer::Shape::Quad, {10.9f, 0.3f}, frame, -1);
            AddShape(scene, {-0.85f, -5.0f}, ShapeRenderer::Shape::Quad, {0.3f, 12.0f}, frame, -1);
            AddShape(scene, {9.85f, -5.0f}, ShapeRenderer::Shape::Quad, {0.3f, 12.0f}, frame, -1);
        },
        "CORVEL_BOARD_SHOT");
}
BENCHMARK(BM_BoardLikeFrame)->Unit(benchmark::kMillisecond);
