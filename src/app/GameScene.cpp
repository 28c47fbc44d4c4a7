// Scene assembly of the game.
#include "app/GameScene.h"

#include "ui/UI_BarServices.h"
#include "ui/UI_BottomBar.h"
#include "ui/UI_DesktopButtonManager.h"

#include "app/DesktopKeys.h"
#include "board/SideGO.h"
#include "ui/UI_BarKeys.h"

#include "board/BackgroundEffectManager.h"
#include "board/BoardCursor.h"
#include "board/BoardSceneBuilder.h"
#include "board/CameraController.h"
#include "board/ColorManager.h"
#include "board/DragLineEndTouchCatcher.h"
#include "board/DragLineManager.h"
#include "board/GridCreator.h"
#include "board/LoopAnimator.h"
#include "board/ReducedMotion.h"
#include "board/TouchController.h"
#include "board/UndoRedoShortcuts.h"
#include "board/zoSafeAreaCalculator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/kit/Guarded.h"
#include "framework/sound/SoundSceneBuilder.h"
#include "framework/sound/zoSoundManagerComponent.h"
#include "framework/zoPrefs.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/PermanentGameData.h"
#include "game/zoGameStateManager.h"
#include "puzzle/commands/GridCommandController.h"
#include "services/GameServicesManager.h"
#include "services/HouseAdvertService.h"
#include "services/RateAppManager.h"
#include "services/RemoteSettingsService.h"
#include "services/ScreenshotTaker.h"
#include "services/zoAdvertManager.h"
#include "services/zoAnalytics.h"
#include "ui/UI_GameServiceScreens.h"
#include "ui/UI_HouseAdvert.h"
#include "ui/UI_OtherApps.h"
#include "ui/UI_TutorialManager.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

// The bars ask the game service and the adverts through plain queries; the handles keep a query from
// reaching a service that is already gone.
void WireBarServices(const MenuScene& screens, GameServicesManager* services, zoAdvertManager* adverts) {
    // Each lambda below copies one of these handles, so the wiring stays usable after this
    // function returns. With the service missing, a query answers false and an action does
    // nothing, so the bars need no null checks of their own.
    engine::Handle<GameServicesManager> gs(services);
    engine::Handle<zoAdvertManager> ads(adverts);
    UI_BarServices wiring;
    wiring.IsGPGSEnabled = [gs] { return gs.Get() != nullptr && gs.Get()->IsGPGSEnabled(); };
    wiring.IsIOSGCEnabled = [gs] { return gs.Get() != nullptr && gs.Get()->IsIOSGCEnabled(); };
    wiring.IsLoggedIn = [gs] { return gs.Get() != nullptr && gs.Get()->IsLoggedIn(); };
    wiring.HasGameService = [gs] { return gs.Get() != nullptr && gs.Get()->HasGameService(); };
    wiring.SignIn = [gs] {
        if (gs.Get() != nullptr)
            gs.Get()->SignIn();
    };
    wiring.SignOut = [gs] {
        if (gs.Get() != nullptr)
            gs.Get()->SignOut();
    };
    wiring.ShowAchievementsUI = [gs] {
        if (gs.Get() != nullptr)
            gs.Get()->ShowAchievementsUI();
    };
    wiring.ShowLeaderboardUI = [gs] {
        if (gs.Get() != nullptr)
            gs.Get()->ShowLeaderboardUI();
    };
    wiring.IsAdvertInitialised = [ads] { return ads.Get() != nullptr && ads.Get()->IsInitialised(); };
    wiring.IsRewardVideoAvailable = [ads] {
        return ads.Get() != nullptr && ads.Get()->IsRewardVideoAvailable();
    };
    wiring.ShouldBobRewardVideoOption = [ads] {
        return ads.Get() != nullptr && ads.Get()->ShouldBobRewardVideoOption();
    };
    wiring.ShowRewardVideo = [ads] {
        if (ads.Get() != nullptr)
            ads.Get()->ShowRewardVideo();
    };
    // Either bar may be missing from the screens. Both get the same wiring, because it is the
    // layout that decides which of them is in use.
    if (screens.bottomBar != nullptr) {
        screens.bottomBar->Services = wiring;
        // The other direction: the game service reports a status change to the bottom bar, through
        // a guarded callback and not a bare pointer to the bar.
        if (services != nullptr) {
            services->ButtonBar =
                engine::kit::Guarded(screens.bottomBar, &UI_BottomBar::OnGameServiceStatusChange);
        }
    }
    if (screens.desktopBar != nullptr) {
        screens.desktopBar->Services = wiring;
    }
}

// Build hands this list to the sound players at once or, with deferMusic, LoadDeferred reads it
// later; the two paths exclude each other, so no track is loaded twice.
constexpr std::array<const char*, 3> kMusicTracks{"Sounds/Music/ambient_1", "Sounds/Music/ambient_2",
                                                  "Sounds/Music/ambient_3"};

} // namespace

GameScene::~GameScene() = default;

// Does nothing unless Build put the music off. Without a sound component the pending flag stays
// set, so a later call can still load the tracks.
void GameScene::LoadDeferred() {
    if (!_musicPending || sound == nullptr) {
        return;
    }
    // Cleared before the loop, so the tracks are tried once: a second call adds no duplicates and
    // does not retry a track that failed.
    _musicPending = false;
    for (const char* track : kMusicTracks) {
        // A track that fails to load is logged and skipped, and the rest keep their order. If the
        // second of the three is missing, MusicClips gains the first and the third.
        if (const engine::AudioClip* clip = engine::AudioClip::LoadResource(track)) {
            sound->MusicClips.push_back(clip);
        } else {
            engine::Log::Warning(std::string("Failed to load audio file : ") + track);
        }
    }
}

namespace {

// The scene's managers under the inactive root, so that every Awake sees its settings; returns the
// tutorial, whose listener is registered with the others.
UI_TutorialManager* AddManagers(GameScene& game, const GameSceneOptions& options) {
    // The pointers stored in the game here are what the later steps of Build rely on:
    // AddHouseAdvert reads the adverts, RegisterListeners the messenger and the game services,
    // ApplySettings the game data.
    engine::GameObject* root = game.root;
    root->AddComponent<zoSafeAreaCalculator>();
    game.touch = root->AddComponent<TouchController>();
    game.touch->_orderedSceneCameras.emplace_back(game.boardCamera);
    game.history = root->AddComponent<GridCommandController>();
    game.gameData = root->AddComponent<GameDataManager>();
    game.state = root->AddComponent<zoGameStateManager>();
    game.menus = root->AddComponent<zoMenuController>();
    game.messenger = root->AddComponent<zoMenuMessenger>();
    // The controller has to be added before this line, since the messenger is given the pointer as
    // it stands now.
    game.messenger->Controller = game.menus;
    auto* tutorial = root->AddComponent<UI_TutorialManager>();
    game.gameServices = root->AddComponent<GameServicesManager>(options.platform, options.services);
    auto* remoteSettings = root->AddComponent<RemoteSettingsService>();
    game.adverts = root->AddComponent<zoAdvertManager>();
    game.adverts->RemoteSettings = remoteSettings;
    // A finished reward video: the messenger adds the hint and shows its popup.
    game.adverts->OnRewardVideoWatched =
        engine::kit::Guarded(game.messenger, &zoMenuMessenger::OnRewardVideoWatched);
    return tutorial;
}

// The house advert's page, over everything, when the adverts are our own; its buttons need pointer
// events.
UI_HouseAdvert* AddHouseAdvert(GameScene& game) {
    // The cast is made on a pointer, so any other kind of advert service gives null instead of
    // throwing. The null return then tells ApplySettings that there is no page to give a store
    // address.
    auto* house = dynamic_cast<HouseAdvertService*>(&game.adverts->Service());
    if (house == nullptr) {
        return nullptr;
    }
    // An event system that already exists is reused; one is created only when none is current.
    if (engine::EventSystem::current() == nullptr) {
        game.scene->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    auto* page = game.scene->CreateObject("HouseAdvert", game.root)->AddComponent<UI_HouseAdvert>();
    // The page holds the address of the service's own advert, so that service has to stay alive as
    // long as the page uses it.
    page->Advert = &house->Advert();
    return page;
}

// The lower layers' listeners: the game flow and the board tell the menus, the progress tells the
// services, the rating prompt asks the menus for its popup.
void RegisterListeners(GameScene& game, UI_TutorialManager* tutorial, zoAnalytics* analytics) {
    // The messenger answers for three of these interfaces. Build registers all the listeners while
    // the root is still inactive, so a manager that reports something as it wakes already finds
    // its listener.
    IMenuState::Register(game.messenger);
    IPuzzleScreens::Register(game.messenger);
    IRatePrompt::Register(game.messenger);
    ITutorialListener::Register(tutorial);
    IAchievementListener::Register(game.gameServices);
    IAnalyticsListener::Register(analytics);
}

// The board camera's controller, which also moves the background with the board.
void AddCameraController(GameScene& game, BackgroundEffectManager* background, bool handheld) {
    // As a child of the inactive root the controller sleeps until Build activates the root, which
    // leaves time to set its camera, desktop layout and background callback first.
    engine::GameObject* cameraObject = game.scene->CreateObject("CameraController", game.root);
    game.cameraController = cameraObject->AddComponent<CameraController>();
    game.cameraController->Cam = game.boardCamera;
    if (!handheld) {
        game.cameraController->SetToDesktopUI();
    }
    if (background != nullptr) {
        game.cameraController->UpdateBackgroundPositionAndSize =
            engine::kit::Guarded(background, &BackgroundEffectManager::UpdatePositionAndSize);
    }
}

// Copies pointers that earlier steps of Build have filled in: the board's from
// BoardSceneBuilder::Create, then the drag lines and the camera controller. Called before them, it
// would hand the gameplay manager nulls.
void AddGameplay(GameScene& game) {
    game.gameplay = game.root->AddComponent<GameplayManager>();
    game.gameplay->GridCreator = game.boardBuilder;
    game.gameplay->Drags = game.drags;
    game.gameplay->Palette = game.palette;
    game.gameplay->Loop = game.loop;
    game.gameplay->BoardCamera = game.cameraController;
}

// The scene settings, read once, handed to what takes them at build time.
void ApplySettings(GameScene& game, const BoardScene& board, UI_HouseAdvert* houseAdvert) {
    // Must come after AddManagers, which creates the game data, and before BuildScreens, which
    // passes these settings on to the menus.
    game.settings = SceneSettings::Load();
    game.gameData->HintsPerWorldCompleted = game.settings.hintsAwardedPerWorldCompletion;
    if (houseAdvert != nullptr) {
        houseAdvert->StoreUrl = game.settings.QuillhavenGooglePlayURL;
    }
    // The press time is written to the template's view, not to sides already on a board. If the
    // creator, the template or its SideGO is missing, the step is skipped.
    if (board.Creator != nullptr) {
        if (engine::GameObject* side = board.Creator->SideTemplate.Get()) {
            if (auto* view = side->GetComponent<SideGO>()) {
                view->LongPressTime = game.settings.LongPressTime;
            }
        }
    }
}

// The menus and popups, wired to the game service and the adverts; on the desktop the screenshot key.
void BuildScreens(GameScene& game, const GameSceneOptions& options) {
    // The number of worlds comes from the game data and sets how many the world selection is built
    // for. The result must be stored before the lines below, which read the screens from the game.
    game.screens =
        MenuScene::Build(*game.scene, *game.menus, game.settings,
                         static_cast<int>(game.gameData->GetGameData().Worlds.size()), options.handheld);
    // MenuScene::Build leaves this popup inactive, so the platform is set before it is first
    // shown.
    game.screens.otherApps->Platform = options.platform;
    game.gameServices->SetUI(game.screens.gameServiceScreens);
    WireBarServices(game.screens, game.gameServices, game.adverts);
    if (!options.handheld) {
        auto* screenshots = game.root->AddComponent<ScreenshotTaker>();
        const engine::KeyCode key = ScreenshotTaker::KeyFromName(game.settings.ScreenshotKey);
        // An unknown key name is not fatal: the error is logged and the component keeps the key it
        // already had.
        if (key == engine::KeyCode::None) {
            engine::Log::Error("Unknown screenshot key " + game.settings.ScreenshotKey + "; F12 is used");
        } else {
            screenshots->keyToPress = key;
        }
    }
}

} // namespace

// Works in three stages: the board, then the managers wired under an inactive root, then the
// screens once that root is awake. A new manager belongs between the two SetActive calls, after
// whatever it takes its pointers from.
std::unique_ptr<GameScene> GameScene::Build(engine::Scene& scene, const GameSceneOptions& options) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameScene> game(new GameScene());
    game->scene = &scene;
    // Input mode and reduced motion are set through static calls before any object exists, so
    // whatever reads them during the build sees this run's values.
    engine::Input::SetHandheld(options.handheld);
    ReducedMotion::Set(zoPrefs::GetBool(zoPrefs::REDUCE_MOTION, false));

    game->boardCamera = BoardSceneBuilder::AddBoardCamera(scene);
    // The board's look: templates, containers, colours, frame, background, board creator, trail.
    const BoardScene board = BoardSceneBuilder::Create(scene, game->boardCamera);
    game->boardBuilder = board.Creator;
    game->palette = board.Colors;
    game->loop = board.Loop;

    // Everything below is wired while inactive, so every Awake sees its settings.
    game->root = scene.CreateObject("Managers");
    game->root->SetActive(false);
    UI_TutorialManager* tutorial = AddManagers(*game, options);
    UI_HouseAdvert* houseAdvert = AddHouseAdvert(*game);
    zoAnalytics* analytics = game->root->AddComponent<zoAnalytics>();
    game->root->AddComponent<RateAppManager>();
    RegisterListeners(*game, tutorial, analytics);
    // With deferMusic the players get an empty track list, and the flag below leaves the tracks to
    // LoadDeferred.
    game->sound = AddSoundPlayers(game->root, NumSfxPlayers,
                                  options.deferMusic ? std::span<const char* const>{} : kMusicTracks);
    game->_musicPending = options.deferMusic;
    game->drags = BoardSceneBuilder::AddDragLines(game->root, NumDragLines);
    AddCameraController(*game, board.Background, options.handheld);
    game->root->AddComponent<UndoRedoShortcuts>();
    scene.CreateObject("BoardCursor", game->root)->AddComponent<BoardCursor>();
    AddGameplay(*game);
    game->root->AddComponent<DesktopKeys>();
    game->root->AddComponent<UI_BarKeys>();
    ApplySettings(*game, board, houseAdvert);
    // Wakes the managers; a setting that an Awake reads must be in place by this line.
    game->root->SetActive(true);
    BuildScreens(*game, options);
    return game;
}

bool GameScene::PlayLevel(const std::string& worldName, int levelIndex) {
    // The level-selection menu sets the world's palette before it opens a level.
    if (palette != nullptr) {
        palette->SetColorPalette(gameData->GetWorldPalette(worldName), 0);
    }
    // Asked before the messenger is called, so a blocked request never reaches the menus.
    if (menus->IsMenuChangeBlocked()) {
        engine::Log::Warning("A menu change is still running: the level " + worldName + " is not opened");
        return false;
    }
    // Must be read before OnLevelSelected, which may itself change the current menu.
    const bool changingPuzzle = menus->IsOnGameplayMenu();
    messenger->OnLevelSelected(worldName, levelIndex);
    // The old puzzle is still loaded at this point, so comparing world and index would say nothing
    // about the new one. True here means only that the level's file was found, with or without the
    // .json ending.
    if (changingPuzzle) {
        // The gameplay menu slides out first and starts the level when it slides back in.
        return engine::Resources::ResolvePath(gameData->GetLevelPath(worldName, levelIndex), {".json", ""})
            .has_value();
    }
    // Coming from another menu, success means the gameplay manager holds exactly the level asked
    // for. With no grid, or with level 2 loaded when 3 was requested, the answer is false.
    const GameGrid* grid = gameplay->GetGameGrid();
    return grid != nullptr && gameplay->GetCurrentWorldName() == worldName &&
           gameplay->GetCurrentLevelIndex() == levelIndex;
}

// Unlike PlayLevel, this and PlayDaily return no result; the messenger takes the request from
// here.
void GameScene::PlayRandom() {
    messenger->OnPlayRandomLevel();
}

void GameScene::PlayDaily(int size) {
    messenger->OnPlayDailyPuzzle(size);
}

} // namespace app
