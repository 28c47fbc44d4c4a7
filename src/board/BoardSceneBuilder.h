// What a scene file would hold for the board's look: the view and frame-piece templates with their
// art, the containers, and the managers of colours, frame, pulse, background, board creation and the
// loop trail. The scene assembly (and tests) call it once; input, camera and game flow add theirs.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class BackgroundEffectManager;
class CameraController;
class ColorManager;
class CornerPulseManager;
class GameGridBackgroundGenerator;
class GridCreator;
class LoopAnimator;

struct BoardScene {
    engine::GameObject* Root = nullptr;
    GridCreator* Creator = nullptr;
    ColorManager* Colors = nullptr;
    GameGridBackgroundGenerator* Frame = nullptr;
    CornerPulseManager* Pulse = nullptr;
    BackgroundEffectManager* Background = nullptr;
    LoopAnimator* Loop = nullptr;
};

// Sizes of the board's art in board units (one tile = 1).
struct BoardArt {
    static constexpr float LineWidth = 0.13f;
    static constexpr float FixedLineWidth = 0.19f;
    static constexpr float DotDiameter = 0.21f;
    // The cross: two strokes this long and wide, a small mark well clear of the dots.
    static constexpr float CrossSize = 0.24f;
    static constexpr float CrossStrokeWidth = 0.06f;
    static constexpr float DigitSize = 0.6f;
    // The underline of an over-counted number, below its digit.
    static constexpr float MistakeMarkWidth = 0.42f;
    static constexpr float MistakeMarkHeight = 0.07f;
    static constexpr float MistakeMarkY = -0.34f;
    static constexpr float CornerTouchRadius = 0.3f;
    static constexpr float TrailWidth = 0.2f;
    static constexpr float TrailTime = 0.9f;
    static constexpr int TrailSortingOrder = 55;
};

class DragLineManager;

namespace BoardSceneBuilder {

// Everything under a new root object "Board"; camera is the board camera (the background follows it).
BoardScene Create(engine::Scene& scene, engine::Camera* camera);

// The board camera tells the background where the board is and how large the view is, every frame.
void ConnectCamera(const BoardScene& board, CameraController& camera);

// The templates alone, under the scene's template root (the level editor builds its own containers).
engine::GameObject* CreateTileTemplate(engine::Scene& scene);
engine::GameObject* CreateSideTemplate(engine::Scene& scene);
engine::GameObject* CreateCornerTemplate(engine::Scene& scene);
engine::GameObject* CreateFramePieceTemplate(engine::Scene& scene, const char* name, const char* material);

// The board's orthographic camera, tagged as the main camera.
engine::Camera* AddBoardCamera(engine::Scene& scene);
// The drag-drawing manager under `parent` with `count` drag lines (one per finger) and its end catcher.
DragLineManager* AddDragLines(engine::GameObject* parent, int count);

} // namespace BoardSceneBuilder
