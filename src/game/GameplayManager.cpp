// The puzzle being played: start, solve check, timed saves, generated puzzle files, video sequence.
#include "game/GameplayManager.h"

#include <filesystem>
#include <system_error>

#include "engine/base/AtomicFile.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "framework/Utils.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/GeneratedPuzzles.h"
#include "game/ScreenInterfaces.h"
#include "puzzle/GameGrid.h"
#include "puzzle/GridCommandController.h"
#include "puzzle/LevelFile.h"

namespace {

// Palette indices drawn for generated puzzles: 1 to 28 (the upper bound is exclusive).
constexpr int kFirstGeneratedPalette = 1;
constexpr int kGeneratedPaletteEnd = 29;
// The palette shown after the last video level.
constexpr int kVideoEndPalette = 63;

} // namespace

GameplayManager::~GameplayManager() = default;

void GameplayManager::Awake() { IGameStateListener::Register(this); }

void GameplayManager::OnDestroy() { IGameStateListener::Unregister(this); }

void GameplayManager::Start() {
    if (IsAutoSolvingForVideo) {
        if (BoardCamera != nullptr) {
            BoardCamera->SetToNoUIAspect();
        }
        StartSequence(VideoSequence());
    }
}

void GameplayManager::Update() {
    if (_gameGrid == nullptr) {
        return;
    }
    CheckIfSolved();
    UpdateSave();
}

void GameplayManager::OnApplicationPause(bool paused) {
    if (paused && _hasAlteredForSave) {
        PerformSave();
    }
}

bool GameplayManager::InitLevel(const std::string& worldName, int levelIndex) {
    // A failed start keeps playing the previous board, so it must keep the previous identity too:
    // otherwise the next save would write that board under the new level's name.
    const std::string previousWorld = _currentWorldName;
    const int previousIndex = _currentLevelIndex;
    const LevelType previousType = _currentLevelType;
    const std::string previousFilename = _levelFilename;

    _currentWorldName = worldName;
    _currentLevelIndex = levelIndex;
    _currentLevelType = NORMAL_LEVEL;
    GameDataManager* data = GameDataManager::Instance();
    _levelFilename = data != nullptr ? data->GetLevelPath(worldName, levelIndex)
                                     : "Data/Levels/" + worldName + "/" + std::to_string(levelIndex + 1);

    GameGrid* grid = GridCreator != nullptr ? GridCreator->InitLevel(_levelFilename) : nullptr;
    if (grid == nullptr) {
        engine::Log::Error("Failed to init level : " + worldName + " - " + std::to_string(levelIndex));
        _currentWorldName = previousWorld;
        _currentLevelIndex = previousIndex;
        _currentLevelType = previousType;
        _levelFilename = previousFilename;
        return false;
    }
    _gameGrid = grid;
    _gameGrid->LoadLevelProgress(_levelFilename);
    StartPuzzle();
    return true;
}

void GameplayManager::InitRandomLevel() {
    _currentLevelType = RANDOM_LEVEL;
    _currentWorldName = "random";
    const int n = zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 0);
    _currentLevelIndex = n;
    _levelFilename = GeneratedPuzzles::RandomLevelName(n);

    std::optional<GameGridData> level = LoadCustomLevelPermanentFile();
    int palette = 0;
    if (level) {
        palette = zoPrefs::GetInt(zoPrefs::LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX, 0);
    } else {
        palette = engine::Random::Range(kFirstGeneratedPalette, kGeneratedPaletteEnd);
        zoPrefs::SetInt(zoPrefs::LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX, palette);
        level = GenerateRandomPuzzle();
        // A progress save without its puzzle file belongs to a puzzle that is gone (its file could
        // not be written); a new random puzzle must not inherit its sides.
        SetAsideInLevelSave("its random puzzle file is missing");
        CreateCustomLevelPermanentFile(*level);
    }
    SetColorPalette(palette);
    StartGeneratedPuzzle(*level);
}

void GameplayManager::InitDailyPuzzle(int size) {
    _currentLevelType = DAILY_LEVEL;
    _currentWorldName = GeneratedPuzzles::DailyWorldName(size);
    _currentLevelIndex = size;
    _levelFilename = GeneratedPuzzles::DailyLevelName(size);

    std::optional<GameGridData> level = LoadCustomLevelPermanentFile();
    int palette = 0;
    if (level) {
        palette = zoPrefs::GetInt(zoPrefs::LAST_DAILY_LEVEL_COLOR_PALETTE_INDEX, 0);
    } else {
        level = GenerateDailyPuzzle(size);
        CreateCustomLevelPermanentFile(*level);
        // Drawn from the generator as the daily seed left it: fixed for the date and size too.
        palette = engine::Random::Range(kFirstGeneratedPalette, kGeneratedPaletteEnd);
        zoPrefs::SetInt(zoPrefs::LAST_DAILY_LEVEL_COLOR_PALETTE_INDEX, palette);
    }
    SetColorPalette(palette);
    StartGeneratedPuzzle(*level);
}

bool GameplayManager::InitGameLevel(const PuzzleSetUp& request) {
    if (request.IsDaily) {
        InitDailyPuzzle(request.Index);
    } else if (request.IsRandom) {
        InitRandomLevel();
    } else {
        return InitLevel(request.WorldName, request.Index);
    }
    return _gameGrid != nullptr;
}

void GameplayManager::StartGeneratedPuzzle(const GameGridData& data) {
    GameGrid* grid = GridCreator != nullptr ? GridCreator->InitLevel(data) : nullptr;
    if (grid == nullptr) {
        engine::Log::Error("Failed to init level : " + _currentWorldName + " - " + std::to_string(_currentLevelIndex));
        return;
    }
    _gameGrid = grid;
    _gameGrid->LoadLevelProgress(_levelFilename);
    StartPuzzle();
}

void GameplayManager::StartPuzzle() {
    _hasAlteredForSave = true;
    _hasBeenSovled = false;
    // A board restored already solved must still stay solved for the full wait.
    _solveTimer = 0;
    if (_gameGrid != nullptr) {
        _gameGrid->GameStateWasAltered();
    }
    if (ITutorialListener* tutorial = ITutorialListener::Current()) {
        tutorial->StartingLevel(_currentWorldName, _currentLevelIndex);
    }
    // Unused resources are released by the engine's own caches; nothing to ask for here.
}

void GameplayManager::GameStateWasAltered() {
    _hasAlteredForSave = true;
    if (_gameGrid != nullptr) {
        _gameGrid->GameStateWasAltered();
    }
}

void GameplayManager::CheckIfSolved() {
    if (_hasBeenSovled) {
        return;
    }
    if (Drags != nullptr && Drags->HasActiveDrags()) {
        // A drag in progress restarts the wait: the board must stay solved after the finger lifts.
        _solveTimer = 0;
        return;
    }
    if (!_gameGrid->IsSolved(false)) {
        _solveTimer = 0;
        return;
    }
    _solveTimer += engine::Time::deltaTime();
    if (!(_solveTimer > SolvedTimeBeforeEnding)) {
        return;
    }
    OnSolved();
}

void GameplayManager::OnSolved() {
    _hasBeenSovled = true;
    if (GridCreator != nullptr) {
        GridCreator->StartEndingAnimation(*_gameGrid);
    }
    if (Loop != nullptr) {
        Loop->Reset();
    }
    zoSaveGameSystemJSON::DeleteSaveGame(_levelFilename);
    if (IsRandomLevel() || IsDailyLevel()) {
        DeleteCustomLevelPermanentFile();
    }
    if (zoSoundManager* sounds = zoSoundManager::Instance()) {
        sounds->Play(SND_LEVEL_COMPLETE);
    }
    if (ITutorialListener* tutorial = ITutorialListener::Current()) {
        tutorial->OnEndingOrLeavingLevel();
    }
    if (IsAutoSolvingForVideo) {
        StartSequence(VideoSequence());
    } else if (IPuzzleScreens* screens = IPuzzleScreens::Current()) {
        screens->OnPuzzleComplete();
    }
}

void GameplayManager::UpdateSave() {
    if (_hasBeenSovled) {
        return;
    }
    _saveTimer += engine::Time::deltaTime();
    if (_saveTimer >= SaveInterval) {
        _saveTimer = 0;
        PerformSave();
    }
}

void GameplayManager::PerformSave() {
    if (!_hasAlteredForSave) {
        return;
    }
    _hasAlteredForSave = false;
    if (_gameGrid == nullptr || _hasBeenSovled) {
        return;
    }
    const IMenuState* menus = IMenuState::Current();
    if (menus != nullptr && menus->IsOnGameplayMenu()) {
        _gameGrid->SaveLevelProgress(_levelFilename);
    }
}

bool GameplayManager::CanGoToNextPuzzle() {
    if (IsDailyLevel()) {
        return false;
    }
    GameDataManager* data = GameDataManager::Instance();
    return data != nullptr && _currentLevelIndex < data->GetNumLevelsInWorld(_currentWorldName) - 1;
}

void GameplayManager::GetCompletedPuzzleData(CompletedPuzzleData& data) const {
    data.WorldName = _currentWorldName;
    data.LevelIndex = _currentLevelIndex;
    data.GridSize = _gameGrid != nullptr ? _gameGrid->GetWidth() * _gameGrid->GetHeight() : 0;
    data.NumberOfVisibleTiles = _gameGrid != nullptr ? _gameGrid->GetNumVisibleTiles() : 0;
    data.VisibleTileValues = _gameGrid != nullptr ? _gameGrid->GetValueOfVisibleTiles() : 0;
    data.IsDaily = IsDailyLevel();
    data.IsRandom = IsRandomLevel();
}

bool GameplayManager::ShowHint() {
    if (_gameGrid == nullptr || !_gameGrid->ShowHint()) {
        return false;
    }
    // The hint was paid for: keep its mark in the next save.
    _hasAlteredForSave = true;
    return true;
}

void GameplayManager::Undo() {
    if (GridCommandController* history = GridCommandController::Instance()) {
        history->Undo();
    }
}

void GameplayManager::Redo() {
    if (GridCommandController* history = GridCommandController::Instance()) {
        history->Redo();
    }
}

void GameplayManager::ResetLevel() {
    if (_gameGrid == nullptr) {
        return;
    }
    _gameGrid->ResetLevel();
    GameStateWasAltered();
}

void GameplayManager::OnReplayPuzzle() { InitLevel(_currentWorldName, _currentLevelIndex); }

void GameplayManager::OnNextPuzzle() {
    if (IsRandomLevel()) {
        InitRandomLevel();
    } else if (!InitLevel(_currentWorldName, _currentLevelIndex + 1)) {
        engine::Log::Error("FAILED TO GO TO NEXT LEVEL - send to analytics, should never happen");
    }
}

void GameplayManager::RefreshCameraSize(bool isVisible) {
    if (_gameGrid == nullptr || BoardCamera == nullptr) {
        return;
    }
    if (isVisible) {
        BoardCamera->ForceRefreshSizeFromGameplayMode(_gameGrid->GetWidth(), _gameGrid->GetHeight());
    } else {
        BoardCamera->Init(_gameGrid->GetWidth(), _gameGrid->GetHeight(), true);
    }
}

void GameplayManager::AutoSolvePuzzleForVideo(float solveTime) {
    if (_gameGrid != nullptr && Loop != nullptr) {
        Loop->AutoSolvePuzzleForVideo(*_gameGrid, solveTime);
    }
}

void GameplayManager::InitLoopAnimator() {
    if (_gameGrid != nullptr && Loop != nullptr) {
        Loop->InitLoopAnimator(*_gameGrid);
    }
}

void GameplayManager::SetColorPalette(int index) {
    if (Palette != nullptr) {
        Palette->SetColorPalette(index, PaletteTransitionTime);
    }
}

engine::Sequence GameplayManager::VideoSequence() {
    const bool hasLevel = _autoSolveIndex < static_cast<int>(VideoLevels.size());
    std::string world;
    int palette = kVideoEndPalette;
    if (hasLevel) {
        world = std::string(VideoLevels[static_cast<size_t>(_autoSolveIndex)]);
        GameDataManager* data = GameDataManager::Instance();
        palette = data != nullptr ? data->GetWorldColorIndex(world) : 1;
    }
    co_await engine::WaitSeconds(0.9f);
    SetColorPalette(palette);
    if (!hasLevel) {
        co_return;
    }
    if (IPuzzleScreens* screens = IPuzzleScreens::Current()) {
        screens->OnLevelSelected(world, 1);
    }
    co_await engine::WaitSeconds(2.0f);
    if (_autoSolveIndex == 0) {
        co_await engine::WaitSeconds(4.0f);
    }
    AutoSolvePuzzleForVideo(4.0f);
    ++_autoSolveIndex;
}

GameGridData GameplayManager::GenerateRandomPuzzle() { return GeneratedPuzzles::GenerateRandomPuzzle(_currentLevelIndex); }

GameGridData GameplayManager::GenerateDailyPuzzle(int size) {
    zo::Utils::SeedRandomDaily(size * GeneratedPuzzles::DailySeedStride);
    return GeneratedPuzzles::GenerateSeededDailyPuzzle(size);
}

std::string GameplayManager::GetCustomLevelPermanentFilename() const {
    return (engine::DataFolder::Path() / (_levelFilename + ".json")).string();
}

bool GameplayManager::DoesCurrentCustomLevelFileExist() const {
    std::error_code error;
    return std::filesystem::exists(GetCustomLevelPermanentFilename(), error);
}

void GameplayManager::CreateCustomLevelPermanentFile(const GameGridData& data) {
    SaveLevelFile(data, GetCustomLevelPermanentFilename());
}

bool GameplayManager::DeleteCustomLevelPermanentFile() {
    const std::string path = GetCustomLevelPermanentFilename();
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        engine::Log::Error("Failed to delete puzzle file " + path + " : " + error.message());
        return false;
    }
    return true;
}

std::optional<GameGridData> GameplayManager::LoadCustomLevelPermanentFile() {
    if (!DoesCurrentCustomLevelFileExist()) {
        return std::nullopt;
    }
    const std::string path = GetCustomLevelPermanentFilename();
    std::optional<GameGridData> level = LoadLevelFile(path);
    if (!level) {
        engine::AtomicFile::MoveAside(path, "unreadable puzzle file");
        SetAsideInLevelSave("its puzzle file could not be read");
        engine::Log::Error("Puzzle file could not be read, generating a new puzzle : " + path);
    }
    return level;
}

void GameplayManager::SetAsideInLevelSave(const char* why) {
    if (zoSaveGameSystemJSON::DoesSaveGameExist(_levelFilename)) {
        engine::AtomicFile::MoveAside(zoSaveGameSystemJSON::GetSavePath(_levelFilename), why);
    }
}

void GameplayManager::DeleteOldDailyPuzzleSaves() {
    const LevelType type = _currentLevelType;
    const std::string world = _currentWorldName;
    const int index = _currentLevelIndex;
    const std::string filename = _levelFilename;
    for (int i = 0; i < GeneratedPuzzles::NumDailyPuzzles; ++i) {
        _currentLevelType = DAILY_LEVEL;
        _currentWorldName = GeneratedPuzzles::DailyWorldName(i);
        _currentLevelIndex = i;
        _levelFilename = GeneratedPuzzles::DailyLevelName(i);
        if (DoesCurrentCustomLevelFileExist()) {
            DeleteCustomLevelPermanentFile();
        }
        if (zoSaveGameSystemJSON::DoesSaveGameExist(_levelFilename)) {
            zoSaveGameSystemJSON::DeleteSaveGame(_levelFilename);
        }
    }
    _currentLevelType = type;
    _currentWorldName = world;
    _currentLevelIndex = index;
    _levelFilename = filename;
}

void GameplayManager::OnCompletedDailyLevel() {
    if (!IsDailyLevel()) {
        return;
    }
    switch (_currentLevelIndex) {
    case 0: zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_1_COMPLETE, true); break;
    case 1: zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_2_COMPLETE, true); break;
    case 2: zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_3_COMPLETE, true); break;
    case 3: zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_4_COMPLETE, true); break;
    default: engine::Log::Error("Invalid Daily puzzle index: " + std::to_string(_currentLevelIndex)); break;
    }
    zoPrefs::Save();
    DeleteCustomLevelPermanentFile();
}
