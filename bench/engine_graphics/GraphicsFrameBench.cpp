// A 1280 x 720 offscreen frame with 2,000 shape renderers, 300 world texts and 200 widgets
// (100 buttons with a rounded image and a label), drawn by the engine's render pass.
#include <benchmark/benchmark.h>

#include "OffscreenFrame.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

static void BM_OffscreenFrame(benchmark::State& state) {
    TimeOffscreenFrame(
        state,
        [](Scene& scene) {
            scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 9;
            // The fixed seed repeats the same scene from run to run, which timings and saved
            // pictures need to be comparable. Adding, removing or moving a Random call below
            // changes everything drawn after it.
            Random::InitState(7);
            for (int i = 0; i < 2000; ++i) {
                GameObject* o = scene.CreateObject("Shape");
                // Even turned by 45 degrees, a 0.6 square reaches only about 0.42 from its centre,
                // so shapes stay within 15.42 across and 8.92 up. That keeps them inside a view 9
                // high and 16 wide on each side of the centre, and none is skipped for being off
                // screen.
                o->transform().localPosition = {Random::Range(-15.0f, 15.0f), Random::Range(-8.5f, 8.5f), 0};
                o->transform().localRotation = Random::Range(0.0f, 90.0f);
                auto* s = o->AddComponent<ShapeRenderer>();
                // Cycles through the enum values 0, 1 and 2, so a reordering of Shape changes the
                // mix that is measured.
                s->shape = static_cast<ShapeRenderer::Shape>(i % 3);
                s->size = {0.6f, 0.6f};
                s->SetColor(Color(Random::value(), Random::value(), Random::value(), 1));
                s->sortingOrder = i % 7;
            }
            for (int i = 0; i < 300; ++i) {
                GameObject* o = scene.CreateObject("Digit");
                o->transform().localPosition = {Random::Range(-15.0f, 15.0f), Random::Range(-8.5f, 8.5f), 0};
                auto* t = o->AddComponent<TextMesh>();
                t->text = std::to_string(i % 5);
                t->characterSize = 0.5f;
                // Above the shapes, whose orders end at 6, so no digit is hidden by them.
                t->sortingOrder = 10;
            }
            GameObject* root = scene.CreateObject("Canvas");
            // The reference equals the size of the target, so the button positions below can be
            // read as pixels.
            root->AddComponent<Canvas>()->referenceResolution = {1280, 720};
            for (int i = 0; i < 100; ++i) {
                GameObject* b = scene.CreateObject("Button", root);
                auto* rt = b->AddComponent<RectTransform>();
                rt->anchorMin = rt->anchorMax = {0, 0};
                // Ten columns and ten rows: button 37 is in column 7, row 3, at (910, 255). Steps
                // of 120 and 65 against a size of 110 x 55 leave gaps of 10, so buttons don't
                // cover each other.
                rt->anchoredPosition = {70.0f + (i % 10) * 120.0f, 60.0f + (i / 10) * 65.0f};
                rt->sizeDelta = {110, 55};
                auto* img = b->AddComponent<Image>();
                img->shape = Image::Shape::RoundedRect;
                // The alpha below 1 makes each button blend with the shapes behind it, which costs
                // more than plain overwriting.
                img->color = Color(1, 1, 1, 0.8f);
                b->AddComponent<Button>();
                GameObject* label = scene.CreateObject("Label", b);
                label->AddComponent<RectTransform>()->StretchToParent();
                auto* text = label->AddComponent<Text>();
                text->text = "Level " + std::to_string(i + 1);
                text->fontSize = 18;
                text->alignment = TextAnchor::MiddleCenter;
                text->color = Color(0.1f, 0.1f, 0.2f, 1);
            }
        },
        "CORVEL_BENCH_SHOT");
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// This macro defines main, so only one source file linked into a program may contain it.
BENCHMARK_MAIN();
