// Scene assembly of the level editor.
#include "editor/EditorScene.h"

#include "board/BackgroundEffectManager.h"
#include "board/BoardSceneBuilder.h"
#include "board/CameraController.h"
#include "board/ColorManager.h"
#include "board/DragLineEndTouchCatcher.h"
#include "board/DragLineManager.h"
#include "board/GameGridBackgroundGenerator.h"
#include "board/GridCreator.h"
#include "board/TouchController.h"
#include "board/zoSafeAreaCalculator.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/sound/SoundSceneBuilder.h"
#include "framework/sound/zoSoundManagerComponent.h"
#include "puzzle/commands/GridCommandController.h"

#include <vector>

namespace editor {

namespace {} // namespace

// Assembles the editor in dependency order: the board camera first, because the board and the
// touch dispatch are given it, then the managers, and the LevelEditor last, because it is handed
// the parts made before it. The result holds plain pointers and deletes nothing itself.
std::unique_ptr<EditorScene> EditorScene::Build(engine::Scene& scene, const EditorSceneOptions& options) {
    std::unique_ptr<EditorScene> built(new EditorScene());
    built->scene = &scene;
    built->boardCamera = BoardSceneBuilder::AddBoardCamera(scene);
    const BoardScene board = BoardSceneBuilder::Create(scene, built->boardCamera);
    built->creator = board.Creator;

    // Wired while inactive, so every Awake sees its settings.
    engine::GameObject* root = scene.CreateObject("EditorManagers");
    built->root = root;
    root->SetActive(false);
    root->AddComponent<zoSafeAreaCalculator>();
    built->touch = root->AddComponent<TouchController>();
    built->touch->_orderedSceneCameras.emplace_back(built->boardCamera);
    built->history = root->AddComponent<GridCommandController>();
    AddSoundPlayers(root, NumSfxPlayers, {}); // effects alone: the editor plays no music
    built->drags = BoardSceneBuilder::AddDragLines(root, NumDragLines);

    // Made under root, so this object stays inactive with it and wakes only once the camera and
    // the background callback are set.
    engine::GameObject* cameraObject = scene.CreateObject("CameraController", root);
    built->cameraController = cameraObject->AddComponent<CameraController>();
    built->cameraController->Cam = built->boardCamera;
    // The default share of the height: the board sits lower (as the editor mode of the fit places
    // it) and the time limit shows above it.
    if (BackgroundEffectManager* background = board.Background) {
        // The callback holds a handle instead of the raw pointer, so a call made after the
        // background is gone finds null and does nothing.
        engine::Handle<BackgroundEffectManager> backgroundHandle(background);
        built->cameraController->UpdateBackgroundPositionAndSize = [backgroundHandle](engine::Vector3 p,
                                                                                      float size) {
            if (BackgroundEffectManager* effect = backgroundHandle.Get()) {
                effect->UpdatePositionAndSize(p, size);
            }
        };
    }

    LevelEditor* editor = root->AddComponent<LevelEditor>();
    built->editor = editor;
    // The LevelEditor tests these handles with Get() before use, so a part that is missing or
    // destroyed is skipped or reported.
    editor->Creator = engine::Handle<GridCreator>(board.Creator);
    editor->Colors = engine::Handle<ColorManager>(board.Colors);
    editor->Frame = engine::Handle<GameGridBackgroundGenerator>(board.Frame);
    editor->Camera = engine::Handle<CameraController>(built->cameraController);
    editor->Drags = engine::Handle<DragLineManager>(built->drags);
    editor->ResourceFolder = options.resourceFolder;
    // The sizes stay text, as in the panel's fields. LevelEditor::Start generates the first level
    // from them, so the default "7" and "7" ask for a board 7 wide and 7 high.
    editor->widthText = options.width;
    editor->heightText = options.height;
    if (options.panel) {
        built->panel = LevelEditorPanel::Build(scene, editor);
        // The panel's width as a share of the screen height. InitLevel passes it to the camera
        // controller as the covered strip on the left; without a panel the editor keeps its own
        // default.
        editor->PanelWidthPerScreenHeight = LevelEditorPanel::PanelWidth / LevelEditorPanel::ReferenceHeight;
    }
    // Has to stay after all the wiring: activation lets the Awake hooks run, and
    // LevelEditor::Awake installs the tap hooks.
    root->SetActive(true);
    return built;
}

} // namespace editor
