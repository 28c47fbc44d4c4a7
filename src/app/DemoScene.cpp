// The smoke run's demonstration scene.
#include "app/DemoScene.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace app {

namespace {

using engine::Color;
using engine::ShapeRenderer;

// Turns its object slowly so that consecutive frames differ.
class Spin : public engine::Cloneable<Spin> {
public:
    float degreesPerSecond = 45;
    void Update() override { transform().localRotation += degreesPerSecond * engine::Time::deltaTime(); }
};

ShapeRenderer* AddShape(engine::Scene& scene, const char* name, ShapeRenderer::Shape shape, engine::Vector3 position,
                        engine::Vector2 size, Color color, int order) {
    engine::GameObject* object = scene.CreateObject(name);
    object->transform().localPosition = position;
    auto* renderer = object->AddComponent<ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->SetColor(color);
    renderer->sortingOrder = order;
    return renderer;
}

} // namespace

void BuildDemoScene(engine::Scene& scene) {
    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color(0.08f, 0.09f, 0.12f);

    AddShape(scene, "Panel", ShapeRenderer::Shape::RoundedRect, {0, 0, 0}, {12, 7}, Color(0.2f, 0.24f, 0.32f), 0)
        ->cornerRadius = 0.6f;
    AddShape(scene, "Red", ShapeRenderer::Shape::Quad, {-3, 0, 0}, {3, 3}, Color(0.9f, 0.2f, 0.2f), 1)
        ->gameObject()
        ->AddComponent<Spin>();
    AddShape(scene, "Green", ShapeRenderer::Shape::Circle, {-1.5f, 0, 0}, {3, 3}, Color(0.2f, 0.8f, 0.3f), 2);
    AddShape(scene, "Blue", ShapeRenderer::Shape::RoundedRect, {2.5f, 0.5f, 0}, {3, 2}, Color(0.2f, 0.4f, 0.95f), 3);
    AddShape(scene, "Ring", ShapeRenderer::Shape::Ring, {2.5f, -2, 0}, {2, 2}, Color(1, 0.85f, 0.2f), 4)
        ->ringThickness = 0.25f;
}

} // namespace app
