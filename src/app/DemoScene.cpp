// The smoke run's demonstration scene: world renderers on the left (shapes, gradients, world text,
// a line, a trail, particles) and a user-interface panel on the right, described with the widget kit
// (texts in several scripts, buttons, a slider, a toggle, a drop-down, the icons), so one
// screenshot shows whether each part draws.
#include "app/DemoScene.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/kit/Kit.h"

#include <cmath>

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

// The palette is shared by both halves: kPanel fills the world panel and the interface panel,
// kLabel colours captions and icons, and kAccent marks the rounded shape, the buttons, the slider
// and the toggle.
const Color kBackground(0.08f, 0.09f, 0.12f);
const Color kPanel(0.16f, 0.19f, 0.25f);
const Color kLabel(0.72f, 0.76f, 0.84f);
const Color kAccent(0.28f, 0.56f, 0.98f);

// Turns its object slowly so that consecutive frames differ.
class Spin : public engine::Cloneable<Spin> {
  public:
    float degreesPerSecond = 45;
    // Scaling by the frame time keeps the turning speed independent of the frame rate: a frame of
    // 1/60 second adds 45 / 60 = 0.75 degrees.
    void Update() override { transform().localRotation += degreesPerSecond * engine::Time::deltaTime(); }
};

// Moves its object along a figure of eight, so the trail behind it has something to draw.
class FigureEight : public engine::Cloneable<FigureEight> {
  public:
    // The middle of the path, in the parent's space. Update overwrites the object's position, so
    // placing the object elsewhere has no effect unless this is set too.
    Vector2 center;
    Vector2 radius{1.6f, 0.7f};
    float speed = 3.2f;
    void Update() override {
        // The position is computed from the absolute time, not added up frame by frame, so it
        // cannot drift. One full eight takes 2 * pi / 3.2, about 1.96 seconds.
        const float t = _phase + engine::Time::time() * speed;
        // The vertical sine runs at twice the rate of the horizontal one, which crosses the path
        // over itself at the centre and makes the eight.
        transform().localPosition = {center.x + radius.x * std::sin(t), center.y + radius.y * std::sin(2 * t),
                                     0};
    }

  private:
    // Starts the path away from the crossing point: at time 0 the offset is about (0.62, 0.50)
    // with the default radius.
    float _phase = 0.4f;
};

// Bursts its particle effect at once and then every `interval` seconds.
class Fountain : public engine::Cloneable<Fountain> {
  public:
    float interval = 0.5f;
    // The first burst does not wait for the interval, so a run shorter than half a second has
    // particles as well.
    void Start() override { Burst(); }
    void Update() override {
        _elapsed += engine::Time::deltaTime();
        if (_elapsed >= interval) {
            // Subtracting instead of resetting to zero carries the overshoot over: 0.52 elapsed
            // leaves 0.02 for the next round, so the average rate holds. One frame bursts at most
            // once; after a long frame the following frames catch up.
            _elapsed -= interval;
            Burst();
        }
    }

  private:
    void Burst() {
        // The effect is looked up on the same object at each burst; without one, the burst does
        // nothing.
        if (auto* effect = GetComponent<engine::ParticleEffect>()) {
            effect->Emit(24);
        }
    }
    float _elapsed = 0;
};

// Creates an object at depth 0 and returns it for further setup; nothing here deletes it. A null
// parent is handed on to the scene as it is.
GameObject* AddObject(engine::Scene& scene, const char* name, Vector2 position,
                      GameObject* parent = nullptr) {
    GameObject* object = scene.CreateObject(name, parent);
    object->transform().localPosition = {position.x, position.y, 0};
    return object;
}

ShapeRenderer* AddShape(engine::Scene& scene, const char* name, ShapeRenderer::Shape shape, Vector2 position,
                        Vector2 size, Color color, int order) {
    auto* renderer = AddObject(scene, name, position)->AddComponent<ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->SetColor(color);
    renderer->sortingOrder = order;
    return renderer;
}

// The text also serves as the object's name. Order 20 keeps captions above every shape, whose
// orders end at 4.
engine::TextMesh* AddWorldText(engine::Scene& scene, const char* text, Vector2 position, float size,
                               Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* mesh = AddObject(scene, text, position)->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->color = color;
    mesh->anchor = anchor;
    mesh->sortingOrder = 20;
    return mesh;
}

void BuildWorld(engine::Scene& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The layout counts on a view ten units high, which at 1280 by 720 reaches about 8.9 units to
    // either side of the centre.
    camera->orthographicSize = 5;
    camera->backgroundColor = kBackground;

    // The world half sits left of the interface panel; columns are 2.05 units apart.
    constexpr float kLeft = -7.0f;
    constexpr float kColumn = 2.05f;
    // Spans x from -8.4 to 2.4 and y from -4.55 to 4.55. Order 0 puts it behind the rest of the
    // world half; content placed further right would leave the panel and near the interface.
    AddShape(scene, "World Panel", ShapeRenderer::Shape::RoundedRect, {-3.0f, 0}, {10.8f, 9.1f}, kPanel, 0)
        ->cornerRadius = 0.4f;
    AddWorldText(scene, "World renderers", {kLeft - 1.0f, 3.94f}, 0.38f, Color::White(),
                 TextAnchor::MiddleLeft);

    // Row 1: the plain shapes.
    constexpr float kShapesY = 2.2f;
    AddShape(scene, "Quad", ShapeRenderer::Shape::Quad, {kLeft, kShapesY}, {1.3f, 1.3f},
             Color(0.92f, 0.3f, 0.3f), 2)
        ->gameObject()
        ->AddComponent<Spin>();
    AddShape(scene, "Circle", ShapeRenderer::Shape::Circle, {kLeft + kColumn, kShapesY}, {1.6f, 1.6f},
             Color(0.25f, 0.8f, 0.4f), 2);
    AddShape(scene, "Rounded", ShapeRenderer::Shape::RoundedRect, {kLeft + 2 * kColumn, kShapesY},
             {1.7f, 1.3f}, kAccent, 2)
        ->cornerRadius = 0.35f;
    AddShape(scene, "Ring", ShapeRenderer::Shape::Ring, {kLeft + 3 * kColumn, kShapesY}, {1.6f, 1.6f},
             Color(1, 0.82f, 0.25f), 2)
        ->ringThickness = 0.22f;
    auto* hexagon = AddShape(scene, "Polygon", ShapeRenderer::Shape::Polygon, {kLeft + 4 * kColumn, kShapesY},
                             {1, 1}, Color(0.72f, 0.45f, 0.95f), 2);
    // Six corners 60 degrees apart on a circle of radius 0.85, listed in order around the outline:
    // (0.85, 0), then about (0.43, 0.74), and so on.
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 3.0f;
        hexagon->points.push_back({0.85f * std::cos(angle), 0.85f * std::sin(angle)});
    }
    // The names follow the column order of the shapes above, and the loop's count must match the
    // array. Index 3, "ring", lands at x = -7 + 3 * 2.05 = -0.85, under the ring.
    const char* shapeNames[] = {"quad", "circle", "rounded", "ring", "polygon"};
    for (int i = 0; i < 5; ++i) {
        AddWorldText(scene, shapeNames[i], {kLeft + static_cast<float>(i) * kColumn, kShapesY - 1.2f}, 0.32f,
                     kLabel);
    }

    // Row 2: both gradient materials, and a line running from one colour to another.
    constexpr float kGradientY = -0.5f;
    auto* four = AddShape(scene, "Gradient4", ShapeRenderer::Shape::RoundedRect, {kLeft + 0.5f, kGradientY},
                          {2.6f, 1.5f}, Color::White(), 2);
    // The four named colours below feed this shader; the white given to AddShape is only the plain
    // colour.
    four->material().shader = engine::Material::Shader::Gradient4;
    four->cornerRadius = 0.25f;
    four->SetColor("_TopColor", Color(1, 0.85f, 0.3f));
    four->SetColor("_BottomColor", Color(0.95f, 0.3f, 0.45f));
    four->SetColor("_LeftColor", Color(0.3f, 0.75f, 1));
    four->SetColor("_RightColor", Color(1, 1, 1));
    auto* two = AddShape(scene, "Gradient2", ShapeRenderer::Shape::Circle, {kLeft + 3.3f, kGradientY},
                         {1.6f, 1.6f}, Color::White(), 2);
    two->material().shader = engine::Material::Shader::Gradient2;
    two->SetColor("_TopColor", Color(0.45f, 0.95f, 0.75f));
    two->SetColor("_BottomColor", Color(0.15f, 0.35f, 0.85f));
    // The object stays at the origin, so its end points read the same in local and world
    // coordinates.
    auto* line = AddObject(scene, "Line", {0, 0})->AddComponent<engine::LineRenderer>();
    line->SetPosition(0, {kLeft + 5.2f, kGradientY - 0.7f, 0});
    line->SetPosition(1, {kLeft + 8.9f, kGradientY + 0.7f, 0});
    line->startWidth = 0.08f;
    line->endWidth = 0.3f;
    line->roundCaps = true;
    line->SetColors(Color(0.3f, 0.75f, 1), Color(1, 0.45f, 0.6f));
    line->sortingOrder = 2;
    AddWorldText(scene, "gradient 4", {kLeft + 0.5f, kGradientY - 1.2f}, 0.32f, kLabel);
    AddWorldText(scene, "gradient 2", {kLeft + 3.3f, kGradientY - 1.2f}, 0.32f, kLabel);
    // Centred under the line: 7.05 is halfway between its ends at 5.2 and 8.9.
    AddWorldText(scene, "line", {kLeft + 7.05f, kGradientY - 1.2f}, 0.32f, kLabel);

    // Row 3: a trail behind a moving dot and a particle fountain.
    constexpr float kMotionY = -2.9f;
    GameObject* runner = AddObject(scene, "Runner", {kLeft + 1.8f, kMotionY});
    // Repeats the runner's own position, because FigureEight replaces that position each frame;
    // with the default centre the dot would circle the origin instead.
    runner->AddComponent<FigureEight>()->center = {kLeft + 1.8f, kMotionY};
    auto* dot = runner->AddComponent<ShapeRenderer>();
    dot->shape = ShapeRenderer::Shape::Circle;
    dot->size = {0.32f, 0.32f};
    dot->SetColor(Color::White());
    dot->sortingOrder = 4;
    auto* trail = runner->AddComponent<engine::TrailRenderer>();
    trail->time = 0.8f;
    trail->startWidth = 0.26f;
    trail->endWidth = 0;
    trail->startColor = Color(1, 0.8f, 0.3f);
    // Zero alpha together with the zero end width makes the tail fade and taper out instead of
    // ending in a hard edge.
    trail->endColor = Color(0.95f, 0.3f, 0.45f, 0);
    trail->sortingOrder = 3;

    GameObject* fountain = AddObject(scene, "Particles", {kLeft + 6.6f, kMotionY});
    auto* effect = fountain->AddComponent<engine::ParticleEffect>();
    effect->startSpeed = 1.0f;
    effect->startSize = 0.2f;
    effect->startLifetime = 0.9f;
    effect->startColor = Color(0.55f, 0.85f, 1);
    effect->sortingOrder = 3;
    fountain->AddComponent<Fountain>();
    AddWorldText(scene, "trail", {kLeft + 1.8f, kMotionY - 1.2f}, 0.32f, kLabel);
    AddWorldText(scene, "particles", {kLeft + 6.6f, kMotionY - 1.2f}, 0.32f, kLabel);
}

void BuildInterface(engine::Scene& scene) {
    namespace kit = engine::kit;
    // The reference size equals the default window size in CommandLine.
    auto canvas = kit::Canvas(scene, "Canvas").Reference(1280, 720).Match(1);
    auto safe = kit::SafeArea(canvas, "Safe Area");

    // A panel along the right edge; its rows share the height in the weights given.
    auto panel =
        kit::Panel(safe, "Panel").Anchors(0.66f, 0.045f, 0.975f, 0.955f).Color(kPanel).Rounded(0.045f);
    // The weights of the ten rows add up to 10, so each is a share in tenths: the Play button's
    // 1.3 takes 13% of the height left after padding and gaps. Another row makes all the others
    // smaller.
    auto rows = kit::Column(panel, "Rows").Padding(0.07f).Gap(0.025f);
    kit::Label(rows, "Title").Literal("Interface widgets").Align(TextAnchor::MiddleLeft).Weight(1.1f);
    // One line per script, so a missing fallback font shows as an empty or boxed line.
    kit::Label(rows, "Scripts")
        .Literal("Русский · 日本語 · 한국어")
        .Align(TextAnchor::MiddleLeft)
        .Color(kLabel)
        .Weight(0.9f);
    kit::Label(rows, "Wrapped")
        .Literal("Longer text wraps at the edge of its rectangle, line by line.")
        .Wrap(true)
        .Fit(8, 19)
        .Align(TextAnchor::UpperLeft)
        .Color(kLabel)
        .Weight(1.4f);
    // No action is attached to this or the other widgets; they are here to be drawn.
    kit::Button(rows, "Button").Literal("Play").Icon("play").Color(kAccent).Weight(1.3f);
    kit::Label(rows, "Volume Label")
        .Literal("Volume")
        .Align(TextAnchor::MiddleLeft)
        .Color(kLabel)
        .Weight(0.7f);
    kit::Slider(rows, "Slider")
        .Colors(Color(0.3f, 0.34f, 0.42f), kAccent, Color::White())
        .Value(0.65f)
        .Weight(0.8f);
    kit::Toggle(rows, "Toggle")
        .Literal("Sound effects")
        .On(true)
        .Colors(Color(0.3f, 0.34f, 0.42f), kAccent)
        .Weight(0.8f);
    kit::Dropdown(rows, "Dropdown").Options({"English", "Français", "日本語"}).Weight(0.9f);
    // The icon set, and a button that is not interactable (the disabled tint).
    auto icons = kit::Row(rows, "Icons").Gap(0.03f).Weight(0.8f);
    // Each entry serves as both object name and icon name, so showing another icon takes only
    // another entry.
    for (const char* name : {"tick", "cross", "back", "star", "lock", "gear", "chevron_down"}) {
        kit::Icon(icons, name, name).Color(kLabel).Aspect(1);
    }
    // Matches the Play button in colour and weight, so the visible difference in tint comes from
    // Interactable(false).
    kit::Button(rows, "Locked Button")
        .Literal("Locked")
        .Icon("lock")
        .Color(kAccent)
        .Interactable(false)
        .Weight(1.3f);
}

} // namespace

// Adds to the given scene without clearing it, so a second call would duplicate everything, camera
// included. The motion and the bursts begin only once the engine steps the scene.
void BuildDemoScene(engine::Scene& scene) {
    BuildWorld(scene);
    BuildInterface(scene);
}

} // namespace app
