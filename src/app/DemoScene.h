// A small demonstration scene for the smoke run: a camera and a few shapes in their colours and
// drawing orders, so a screenshot shows whether rendering works.
#pragma once

namespace engine {
class Scene;
}

namespace app {

void BuildDemoScene(engine::Scene& scene);

} // namespace app
