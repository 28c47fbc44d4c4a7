// Engine core timings: the per-frame update of 2,000 components (goal under 0.1 ms), engine start
// to the first presented headless frame (goal under 100 ms), and a headless 1280x720 frame of
// 2,000 shapes.
#include "engine/core/Engine.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Summing the frame's delta into a member gives Update a result that stays in the object. The work
// is one float addition, so the measured time is mostly the cost of walking the scene and calling
// components.
class Counter : public engine::Cloneable<Counter> {
  public:
    float total = 0;
    void Update() override { total += engine::Time::deltaTime(); }
};

// Builds 100 parents with 20 children each. Only the children carry a Counter, so 2,000 components
// update while the scene holds 2,100 objects.
void BM_Update2000Components(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* parent = scene.CreateObject("parent");
        for (int j = 0; j < 20; ++j) {
            scene.CreateObject("child", parent)->AddComponent<Counter>();
        }
    }
    // One untimed step comes first, so that work done only on the first frame stays out of the
    // measured average.
    scene.Step(1 / 60.f);
    for (auto _ : state) {
        scene.Step(1 / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Update2000Components)->Unit(benchmark::kMicrosecond);

void BM_EngineStartToFirstFrame(benchmark::State& state) {
    // The last argument 0 keeps a driver already set in the environment; the dummy one is only the
    // default.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The engine is a local of the loop body, so each iteration times its destruction as well as
    // its creation and first frame.
    for (auto _ : state) {
        engine::EngineOptions options;
        options.headless = true;
        auto engine = engine::Engine::Create(options);
        engine::GameObject* camera = engine->scene().CreateObject("Camera");
        camera->transform().localPosition = {0, 0, -10};
        camera->AddComponent<engine::Camera>();
        engine->Step(1 / 60.f);
        benchmark::DoNotOptimize(engine.get());
    }
}
BENCHMARK(BM_EngineStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_Frame2000Shapes(benchmark::State& state) {
    engine::EngineOptions options;
    options.headless = true;
    auto engine = engine::Engine::Create(options);
    engine::Scene& scene = engine->scene();
    engine::GameObject* camera = scene.CreateObject("Camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = 10;
    for (int i = 0; i < 2000; ++i) {
        auto* shape = scene.CreateObject("shape")->AddComponent<engine::ShapeRenderer>();
        shape->shape =
            (i % 3 == 0) ? engine::ShapeRenderer::Shape::Circle : engine::ShapeRenderer::Shape::RoundedRect;
        // 50 columns by 40 rows: shape 0 lies at (-17, -9.5) and shape 1999 (column 49, row 39) at
        // (17.3, 10). The steps of 0.7 and 0.5 exceed the size of 0.5 x 0.4, so neighbours don't
        // overlap.
        shape->transform().localPosition = {static_cast<float>(i % 50) * 0.7f - 17,
                                            static_cast<float>(i / 50) * 0.5f - 9.5f, 0};
        shape->size = {0.5f, 0.4f};
        shape->SetColor(engine::Color(0.2f + 0.0003f * i, 0.5f, 0.8f));
        // Neighbours get different orders, so the order of creation is not the order of drawing
        // and sorting has real work to do.
        shape->sortingOrder = i % 7;
    }
    engine->Step(1 / 60.f);
    for (auto _ : state) {
        engine->Step(1 / 60.f);
    }
}
BENCHMARK(BM_Frame2000Shapes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
