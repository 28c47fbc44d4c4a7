// The board's templates, containers and managers.
#include "board/BoardSceneBuilder.h"

#include "board/BackgroundEffectManager.h"
#include "board/CameraController.h"
#include "board/ColorManager.h"
#include "board/CornerGO.h"
#include "board/CornerPulseManager.h"
#include "board/DragLineEndTouchCatcher.h"
#include "board/DragLineManager.h"
#include "board/GameGridBackgroundGenerator.h"
#include "board/GridCreator.h"
#include "board/LoopAnimator.h"
#include "board/SideGO.h"
#include "board/TileGO.h"
#include "engine/base/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/ui/kit/Guarded.h"

#include <string>

namespace BoardSceneBuilder {
namespace {
// Returns the renderer rather than the new object, so callers set the shape directly and reach the
// object through the renderer's transform. No shape, size or material is set here; each caller
// must do that.
engine::ShapeRenderer* AddShapeChild(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    engine::GameObject* child = scene.CreateObject(name, parent);
    return child->AddComponent<engine::ShapeRenderer>();
}

// A material that can't be loaded is not fatal: the path is logged, the renderer keeps the
// material it had, and the template is still completed.
void UseMaterial(engine::ShapeRenderer* renderer, const char* path) {
    if (const engine::Material* material = engine::Material::Load(path)) {
        renderer->SetMaterial(material);
    } else {
        engine::Log::Error(std::string("Missing board material ") + path);
    }
}
} // namespace

// Builds one tile under the template root: a collider of a full board unit on the root, a back,
// and a separate "Numbers" group. The TileGO on the root gets pointers to the parts, so a part
// added here also has to be handed to the view.
engine::GameObject* CreateTileTemplate(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("TileTemplate", scene.TemplateRoot());
    auto* view = root->AddComponent<TileGO>();
    root->AddComponent<engine::BoxCollider2D>()->size = {1, 1};

    engine::ShapeRenderer* back = AddShapeChild(scene, root, "TileBack");
    // The full-tile look; cut tiles swap in the shape of their enabled corners.
    UseMaterial(back, "Materials/TileBacks/Tile_4_Corners");
    view->TileRenderer = back;
    view->TileTransform = &back->transform();

    engine::GameObject* numbers = scene.CreateObject("Numbers", root);
    // A square tile has four sides, so the digits run from 0 to 4. They are pushed in ascending
    // order into both lists, which makes the index equal to the digit: NumbersRenderer[3] and
    // NumbersTransforms[3] both belong to "3". Skipping or reordering a digit would break that
    // match.
    for (int digit = 0; digit <= 4; ++digit) {
        engine::GameObject* child = scene.CreateObject("Number_" + std::to_string(digit), numbers);
        auto* text = child->AddComponent<engine::TextMesh>();
        text->text = std::to_string(digit);
        text->characterSize = BoardArt::DigitSize;
        text->color = engine::Color::White();
        // All five digits sit on the same spot, so each starts disabled; otherwise they would be
        // drawn over one another.
        text->SetEnabled(false);
        view->NumbersRenderer.push_back(text);
        view->NumbersTransforms.push_back(&child->transform());
    }
    // The mark hangs under the "Numbers" group, so it follows the group, but it is not in
    // NumbersTransforms: scaling a single digit leaves it alone.
    engine::ShapeRenderer* mark = AddShapeChild(scene, numbers, "MistakeMark");
    mark->shape = engine::ShapeRenderer::Shape::RoundedRect;
    mark->size = {BoardArt::MistakeMarkWidth, BoardArt::MistakeMarkHeight};
    mark->cornerRadius = BoardArt::MistakeMarkHeight * 0.5f;
    // With a height of 0.07 centred at -0.34, the mark spans -0.375 to -0.305, inside the tile's
    // lower edge at -0.5.
    mark->transform().localPosition = engine::Vector3(0, BoardArt::MistakeMarkY, 0);
    mark->SetEnabled(false);
    view->MistakeMark = mark;
    return root;
}

// Builds one side with its four looks (hint, drawn line, fixed line, cross) stacked on the same
// object. All of them start disabled, so a fresh side shows nothing until a look is switched on.
engine::GameObject* CreateSideTemplate(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("SideTemplate", scene.TemplateRoot());
    auto* view = root->AddComponent<SideGO>();
    // The side object is turned by -45 degrees: this square becomes the diamond between the side's
    // two corners and the two tile centres, so neighbouring sides' touch areas tile the board.
    root->AddComponent<engine::BoxCollider2D>()->size = {0.7071f, 0.7071f};

    // All three visuals run along local y, full length from corner to corner.
    engine::ShapeRenderer* hint = AddShapeChild(scene, root, "Hint");
    UseMaterial(hint, "Materials/Board/Hint_Dots");
    view->HintRenderer = hint;
    view->HintTransform = &hint->transform();

    engine::ShapeRenderer* line = AddShapeChild(scene, root, "Line");
    line->shape = engine::ShapeRenderer::Shape::RoundedRect;
    // The round ends are centred on the corners, so two sides meeting at a corner overlap in a whole
    // disc there: the loop keeps its width across every corner once the dots shrink at the solve.
    line->size = {BoardArt::LineWidth, 1.0f + BoardArt::LineWidth};
    // Half the width gives fully round ends. The length is 1.13 and the radius 0.065, so the cap
    // centres lie at 0.565 - 0.065 = 0.5 from the middle, exactly on the two corners.
    line->cornerRadius = BoardArt::LineWidth * 0.5f;
    view->SideRenderer = line;
    view->SideTransform = &line->transform();

    engine::ShapeRenderer* fixed = AddShapeChild(scene, root, "FixedLine");
    fixed->shape = engine::ShapeRenderer::Shape::RoundedRect;
    // Unlike the drawn line, this one ends at the corners without reaching past them, and its
    // small radius keeps the ends nearly square.
    fixed->size = {BoardArt::FixedLineWidth, 1.0f};
    fixed->cornerRadius = 0.02f;
    view->PermanentSideRenderer = fixed;
    view->PermanentSideTransform = &fixed->transform();

    // The cross sits at the side's midpoint; the view turns its strokes to the screen's diagonals.
    engine::GameObject* cross = scene.CreateObject("Cross", root);
    view->CrossTransform = &cross->transform();
    // Both strokes are built alike and lie on top of each other here; they only form a cross once
    // the view has turned them.
    for (size_t i = 0; i < view->CrossStrokes.size(); ++i) {
        engine::ShapeRenderer* stroke = AddShapeChild(scene, cross, "CrossStroke");
        stroke->shape = engine::ShapeRenderer::Shape::RoundedRect;
        stroke->size = {BoardArt::CrossStrokeWidth, BoardArt::CrossSize};
        stroke->cornerRadius = BoardArt::CrossStrokeWidth * 0.5f;
        // Disabled here because the loop below covers only the hint and the two lines.
        stroke->SetEnabled(false);
        view->CrossStrokes[i] = stroke;
    }
    for (engine::ShapeRenderer* r : {hint, line, fixed}) {
        r->SetEnabled(false);
    }
    return root;
}

engine::GameObject* CreateCornerTemplate(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("CornerTemplate", scene.TemplateRoot());
    auto* view = root->AddComponent<CornerGO>();
    // The touch circle is much larger than the dot, 0.3 against a dot radius of 0.105. Two
    // neighbouring corners are 1 apart, so their circles (0.6 together) still don't overlap.
    root->AddComponent<engine::CircleCollider2D>()->radius = BoardArt::CornerTouchRadius;
    engine::ShapeRenderer* dot = AddShapeChild(scene, root, "Dot");
    dot->shape = engine::ShapeRenderer::Shape::Circle;
    dot->size = {BoardArt::DotDiameter, BoardArt::DotDiameter};
    view->CornerRenderer = dot;
    view->CornerTransform = &dot->transform();
    return root;
}

// The renderer sits on the root itself, with no child, view or collider: a frame piece is only a
// picture.
engine::GameObject* CreateFramePieceTemplate(engine::Scene& scene, const char* name, const char* material) {
    engine::GameObject* root = scene.CreateObject(name, scene.TemplateRoot());
    UseMaterial(root->AddComponent<engine::ShapeRenderer>(), material);
    return root;
}

// Replaces any callback the camera already had. The camera passes its centre plus the slide offset
// and its maximum size, so the player's own pan and zoom don't reach the background.
// CameraController::Init also calls it, so connect first if that call should arrive.
void ConnectCamera(const BoardScene& board, CameraController& camera) {
    camera.UpdateBackgroundPositionAndSize =
        engine::kit::Guarded(board.Background, &BackgroundEffectManager::UpdatePositionAndSize);
}

// The managers share one object under "Board", while the templates go under the scene's template
// root instead. The camera is only handed to the background manager. The returned struct holds
// plain pointers into the scene.
BoardScene Create(engine::Scene& scene, engine::Camera* camera) {
    BoardScene board;
    board.Root = scene.CreateObject("Board");
    engine::GameObject* managers = scene.CreateObject("BoardManagers", board.Root);

    board.Colors = managers->AddComponent<ColorManager>();
    board.Pulse = managers->AddComponent<CornerPulseManager>();

    board.Frame = managers->AddComponent<GameGridBackgroundGenerator>();
    board.Frame->StraightPieceTemplate =
        CreateFramePieceTemplate(scene, "FrameStraightTemplate", "Materials/Frame/Frame_Straight");
    board.Frame->CornerPieceTemplate =
        CreateFramePieceTemplate(scene, "FrameCornerTemplate", "Materials/Frame/Frame_Corner");

    board.Creator = managers->AddComponent<GridCreator>();
    board.Creator->BackgroundContainer = scene.CreateObject("BackgroundContainer", board.Root);
    board.Creator->TileContainer = scene.CreateObject("TileContainer", board.Root);
    board.Creator->TileTemplate = CreateTileTemplate(scene);
    board.Creator->SideContainer = scene.CreateObject("SideContainer", board.Root);
    board.Creator->SideTemplate = CreateSideTemplate(scene);
    board.Creator->CornerContainer = scene.CreateObject("CornerContainer", board.Root);
    board.Creator->CornerTemplate = CreateCornerTemplate(scene);

    engine::GameObject* backdrop = scene.CreateObject("BackgroundEffect", board.Root);
    auto* gradient = backdrop->AddComponent<engine::ShapeRenderer>();
    gradient->material().shader = engine::Material::Shader::Gradient4;
    board.Background = managers->AddComponent<BackgroundEffectManager>();
    board.Background->Cam = camera;
    board.Background->BackgroundRenderer = gradient;

    engine::GameObject* trailHead = scene.CreateObject("LoopTrail", board.Root);
    auto* trail = trailHead->AddComponent<engine::TrailRenderer>();
    trail->time = BoardArt::TrailTime;
    trail->startWidth = BoardArt::TrailWidth;
    trail->endWidth = 0;
    // Off at first, so the trail head can be placed without leaving a streak.
    trail->emitting = false;
    // 55 puts the trail above the drag lines (50) and below the corner dots (60).
    trail->sortingOrder = BoardArt::TrailSortingOrder;
    board.Loop = managers->AddComponent<LoopAnimator>();
    board.Loop->TrailTransform = trailHead;
    board.Loop->TrailRender = trail;
    return board;
}

engine::Camera* AddBoardCamera(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("Main Camera");
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    // A starting value: CameraController::Start takes it as the maximum size, and Init replaces it
    // with the size fitted to the grid.
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.16f, 0.20f, 0.27f, 1}; // a calm slate blue until the palette takes over
    object->transform().SetPosition({0, 0, -10});
    return camera;
}

// Reaches the scene through the parent, which must therefore be a live object in a scene. A count
// of zero still creates the manager and the catcher, only without lines.
DragLineManager* AddDragLines(engine::GameObject* parent, int count) {
    engine::GameObject* object = parent->scene()->CreateObject("DragLineManager", parent);
    auto* drags = object->AddComponent<DragLineManager>();
    for (int i = 0; i < count; ++i) {
        auto* line = parent->scene()->CreateObject("DragLine", object)->AddComponent<engine::LineRenderer>();
        line->SetWidth(0.14f);
        line->roundCaps = true;
        drags->_dragLines.emplace_back(line);
    }
    parent->scene()->CreateObject("DragLineEndTouchCatcher", object)->AddComponent<DragLineEndTouchCatcher>();
    return drags;
}

} // namespace BoardSceneBuilder
