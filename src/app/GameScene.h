// The game's scene assembly: creates and wires every object a scene file would otherwise hold (the
// board camera, touch dispatch, sound, camera control, drag-drawing, the board builder and its
// views, colours, the gameplay controller, the undo history, the menus and popups).
#pragma once

#include <memory>
#include <string>

#include "app/MenuScene.h"
#include "app/SceneSettings.h"
#include "framework/SupportedPlatforms.h"
#include "services/GameServiceOptions.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
} // namespace engine

class CameraController;
class DragLineManager;
class GameDataManager;
class GameplayManager;
class GridCommandController;
class IBoardBuilder;
class ILoopAnimator;
class IPaletteSetter;
class TouchController;
class zoGameStateManager;
class zoMenuController;
class zoMenuMessenger;
class zoSoundManagerComponent;
class GameServicesManager;
class zoAdvertManager;

namespace app {

struct GameSceneOptions {
    // Touches drive input and the phone's bars take their share of the screen.
    bool handheld = false;
    // The store edition's platform: it chooses the game service.
    zoGlobal::SupportedPlatforms platform = zoGlobal::Platform_Standalone_Steam;
    GameServiceOptions services;
    // The music is read by LoadDeferred after the first frame instead of while building, so the
    // first screen shows sooner.
    bool deferMusic = false;
};

// The scene managers a game scene holds, each found through zoSingleton<T>::Instance (or
// InstanceIfPresent where a scene may lack it), by layer:
//   puzzle    GridCommandController (the undo history)
//   game      GameplayManager, GameDataManager, zoGameStateManager
//   board     TouchController, CameraController, DragLineManager, GridCreator, ColorManager,
//             GameGridBackgroundGenerator, CornerPulseManager, BackgroundEffectManager, LoopAnimator,
//             zoSafeAreaCalculator
//   sound     zoSoundManagerComponent (behind zoSoundManager)
//   services  GameServicesManager, zoAdvertManager, RateAppManager, RemoteSettingsService,
//             zoAnalytics, ScreenshotTaker
//   ui        zoMenuMessenger, UI_TutorialManager, UI_ButtonManager (the bar in use),
//             UI_ScoreDisplayer, UI_BackgroundEffectManager
// The editor's scene (editor/EditorScene) holds the board's, the history and the sound, and LevelEditor.
class GameScene {
  public:
    static constexpr int NumSfxPlayers = 4;
    static constexpr int NumDragLines = 4;

    // Builds everything into `scene` (the Start hooks run on the next frame).
    static std::unique_ptr<GameScene> Build(engine::Scene& scene, const GameSceneOptions& options);
    ~GameScene();
    // What the first screen does not need, read once it shows (the music, with deferMusic).
    void LoadDeferred();

    // What the level selection does: the world's palette, then the messenger, whose gameplay menu
    // starts the puzzle as it slides in (0.5 s; from one puzzle to the next it first slides out).
    // False (logged) when the level cannot be loaded or a menu change of the last 0.3 s blocks it.
    bool PlayLevel(const std::string& worldName, int levelIndex);
    void PlayRandom();
    void PlayDaily(int size);

    engine::Scene* scene = nullptr;
    engine::GameObject* root = nullptr;
    engine::Camera* boardCamera = nullptr;
    TouchController* touch = nullptr;
    zoSoundManagerComponent* sound = nullptr;
    CameraController* cameraController = nullptr;
    DragLineManager* drags = nullptr;
    GridCommandController* history = nullptr;
    GameDataManager* gameData = nullptr;
    zoGameStateManager* state = nullptr;
    zoMenuController* menus = nullptr;
    zoMenuMessenger* messenger = nullptr;
    GameplayManager* gameplay = nullptr;
    GameServicesManager* gameServices = nullptr;
    zoAdvertManager* adverts = nullptr;
    IBoardBuilder* boardBuilder = nullptr;
    IPaletteSetter* palette = nullptr;
    ILoopAnimator* loop = nullptr;
    SceneSettings settings;
    MenuScene screens;

  private:
    bool _musicPending = false;
    GameScene() = default;
};

} // namespace app
