// The level editor's scene assembly: the board camera, the board's look (templates, containers,
// colours, frame), touch dispatch, the undo history, the sound effects, drag-drawing in its editor
// mode, the camera controller, the LevelEditor and its panel.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Scene;
} // namespace engine

class CameraController;
class DragLineManager;
class GridCommandController;
class GridCreator;
class TouchController;

namespace editor {

class LevelEditor;
class LevelEditorPanel;

struct EditorSceneOptions {
    // Where levels are read and saved (our data/); empty: the first resource root.
    std::filesystem::path resourceFolder;
    // The size fields' texts at start.
    std::string width = "7";
    std::string height = "7";
    bool panel = true;
};

class EditorScene {
  public:
    static constexpr int NumDragLines = 4;
    static constexpr int NumSfxPlayers = 4;

    // Builds everything into scene (the Start hooks, and so the first level, run on the next frame).
    static std::unique_ptr<EditorScene> Build(engine::Scene& scene, const EditorSceneOptions& options);

    engine::Scene* scene = nullptr;
    engine::GameObject* root = nullptr;
    engine::Camera* boardCamera = nullptr;
    TouchController* touch = nullptr;
    GridCommandController* history = nullptr;
    DragLineManager* drags = nullptr;
    CameraController* cameraController = nullptr;
    GridCreator* creator = nullptr;
    LevelEditor* editor = nullptr;
    LevelEditorPanel* panel = nullptr;

  private:
    EditorScene() = default;
};

} // namespace editor
