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
#include "framework/sound/zoSoundManagerComponent.h"
#include "puzzle/GridCommandController.h"

#include <vector>

namespace editor {

namespace {

constexpr engine::Color kBackground{0.16f, 0.20f, 0.27f, 1};

engine::Camera* AddBoardCamera(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("Main Camera");
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = kBackground;
    object->transform().SetPosition({0, 0, -10});
    return camera;
}

// The effects alone: the editor plays no music.
void AddSound(engine::GameObject* parent) {
    engine::GameObject* object = parent->scene()->CreateObject("SoundManager", parent);
    std::vector<engine::AudioSource*> sfx;
    for (int i = 0; i < EditorScene::NumSfxPlayers; ++i) {
        sfx.push_back(object->AddComponent<engine::AudioSource>());
    }
    auto* music1 = object->AddComponent<engine::AudioSource>();
    auto* music2 = object->AddComponent<engine::AudioSource>();
    auto* sound = object->AddComponent<zoSoundManagerComponent>();
    for (auto* source : sfx) {
        sound->SfxSources.emplace_back(source);
    }
    sound->MusicSource_1 = music1;
    sound->MusicSource_2 = music2;
}

DragLineManager* AddDrags(engine::GameObject* parent) {
    engine::GameObject* object = parent->scene()->CreateObject("DragLineManager", parent);
    auto* drags = object->AddComponent<DragLineManager>();
    for (int i = 0; i < EditorScene::NumDragLines; ++i) {
        auto* line = parent->scene()->CreateObject("DragLine", object)->AddComponent<engine::LineRenderer>();
        line->SetWidth(0.14f);
        line->roundCaps = true;
        drags->_dragLines.emplace_back(line);
    }
    parent->scene()->CreateObject("DragLineEndTouchCatcher", object)->AddComponent<DragLineEndTouchCatcher>();
    return drags;
}

} // namespace

std::unique_ptr<EditorScene> EditorScene::Build(engine::Scene& scene, const EditorSceneOptions& options) {
    std::unique_ptr<EditorScene> built(new EditorScene());
    built->scene = &scene;
    built->boardCamera = AddBoardCamera(scene);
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
    AddSound(root);
    built->drags = AddDrags(root);

    engine::GameObject* cameraObject = scene.CreateObject("CameraController", root);
    built->cameraController = cameraObject->AddComponent<CameraController>();
    built->cameraController->Cam = built->boardCamera;
    // The default share of the height: the board sits lower (as the editor mode of the fit places
    // it) and the time limit shows above it.
    if (BackgroundEffectManager* background = board.Background) {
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
    editor->Creator = engine::Handle<GridCreator>(board.Creator);
    editor->Colors = engine::Handle<ColorManager>(board.Colors);
    editor->Frame = engine::Handle<GameGridBackgroundGenerator>(board.Frame);
    editor->Camera = engine::Handle<CameraController>(built->cameraController);
    editor->Drags = engine::Handle<DragLineManager>(built->drags);
    editor->ResourceFolder = options.resourceFolder;
    editor->widthText = options.width;
    editor->heightText = options.height;
    if (options.panel) {
        built->panel = LevelEditorPanel::Build(scene, editor);
        editor->PanelWidthPerScreenHeight = LevelEditorPanel::PanelWidth / LevelEditorPanel::ReferenceHeight;
    }
    root->SetActive(true);
    return built;
}

} // namespace editor
