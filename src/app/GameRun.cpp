// The game run.
#include "app/GameRun.h"

#include "app/EngineRun.h"
#include "app/GameScene.h"
#include "app/LanguageStart.h"
#include "app/ScreenRegistry.h"
#include "engine/base/Clock.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "framework/zoPrefs.h"
#include "game/GameplayManager.h"
#include "services/Edition.h"
#include "services/GameServicesManager.h"
#include "services/zoGraphicsSettings.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace app {

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The puzzle options open the gameplay screen straight away, with the menus behind it: back leads to
// the level's world, or to the main menu.
bool OpenPuzzle(const CommandLine& options, GameScene& game) {
    if (!options.level.empty()) {
        std::string world;
        int index = 0;
        CommandLine::ParseLevelResource(options.level, world, index);
        if (!game.PlayLevel(world, index)) {
            std::fprintf(stderr, "corvel: the level %s could not be loaded\n", options.level.c_str());
            return false;
        }
        if (options.autosolve > 0) {
            if (game.loop == nullptr) {
                engine::Log::Warning("No loop animator in the scene: --autosolve is ignored");
            }
            game.gameplay->AutoSolvePuzzleForVideo(options.autosolve);
        }
    } else if (options.random) {
        game.PlayRandom();
    } else if (options.daily > 0) {
        game.PlayDaily(options.daily - 1);
    }
    return true;
}

} // namespace

namespace {

// A screen opened for a picture plays on a copy of the player's folder (removed afterwards), so
// nothing it does (a solve, an unlocked world, a preference) reaches what the player saved.
class ScratchDataFolder {
  public:
    ScratchDataFolder() {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path real = engine::DataFolder::Path();
        _real = real;
        _path = fs::temp_directory_path(error) / ("corvel-screen-" + std::to_string(::getpid()));
        fs::remove_all(_path, error);
        fs::create_directories(_path, error);
        for (const fs::directory_entry& entry : fs::directory_iterator(real, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("corvel.log")) {
                fs::copy(entry.path(), _path / name, fs::copy_options::recursive, error);
            }
        }
        engine::Log::Info("The screen plays on a copy of the data folder: " + _path.string());
        engine::DataFolder::SetOverride(_path);
    }
    ~ScratchDataFolder() {
        engine::DataFolder::SetOverride(_real);
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  private:
    std::filesystem::path _path;
    std::filesystem::path _real;
};

} // namespace

int RunGame(const CommandLine& options) {
    // Outlives the engine: its teardown may still write into the folder in use.
    std::optional<ScratchDataFolder> scratch;
    auto engine = StartEngine(options);
    if (!engine) {
        return 1;
    }
    if (!options.screen.empty()) {
        scratch.emplace();
    }
    // The random puzzle must differ from player to player; daily puzzles reseed from the date.
    engine::Random::InitState(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                               std::chrono::system_clock::now().time_since_epoch().count()));
    if (const auto date = engine::Clock::ParseDate(options.date)) {
        engine::Clock::PlayAsIfOn(*date);
    }
    // The display as the player left it; a headless run keeps its own size but still refuses (and
    // keeps aside) a bad file.
    if (const std::optional<zoGraphicsSettings> graphics = zoGraphicsSettings::ReadSavedValues();
        graphics && !options.headless) {
        graphics->Apply(engine::Screen::resolutions());
    }
    GameSceneOptions sceneOptions;
    sceneOptions.handheld = options.handheld;
    // Both are settings that outlive the run; the options only change them.
    if (!options.appId.empty()) {
        engine::Application::SetIdentifier(options.appId);
    }
    if (!options.cloudDir.empty()) {
        engine::SettingsStore::SetString(GameServicesManager::CloudFolderSettingKey,
                                         std::filesystem::absolute(options.cloudDir).string());
    }
    sceneOptions.platform = PlatformForEdition(ParseEdition(options.edition).value_or(Edition::Steam));
    sceneOptions.services.Player = options.player;
    sceneOptions.deferMusic = !options.headless;
    auto game = GameScene::Build(engine->scene(), sceneOptions);
    StartLanguage(options);

    // The Start hooks, with the main menu showing; then what the first screen could do without.
    engine->Step(kStep);
    game->LoadDeferred();
    if (!OpenPuzzle(options, *game)) {
        return 1;
    }
    CommandLine run = options;
    if (!options.screen.empty()) {
        std::string argument;
        const ScreenEntry* entry = ScreenRegistry::Instance().Find(options.screen, argument);
        if (entry == nullptr) {
            std::fprintf(stderr, "corvel: no screen is called \"%s\" (--list-screens names them)\n",
                         options.screen.c_str());
            return 2;
        }
        if (!entry->open(*game, argument)) {
            return 2;
        }
        // Headless: run until the screen is at rest (more frames if asked for).
        const int settle = static_cast<int>(std::ceil(entry->settleSeconds / kStep)) + 2;
        if (options.headless && run.frames < settle) {
            run.frames = settle;
        }
    }

    // Preferences written since the last flush (such as the random puzzle's palette) would be lost.
    return RunToEnd(*engine, run, [] { zoPrefs::Save(); });
}

} // namespace app
