// The puzzle being played: start, solve check, timed saves, generated puzzle files, video sequence.
#include "game/GameplayManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>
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
#include "game/DailyPuzzleDay.h"
#include "game/GameDataManager.h"
#include "game/GeneratedPuzzles.h"
#include "game/ScreenInterfaces.h"
#include "puzzle/commands/Cmd_ResetLevel.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/LevelFile.h"

namespace {

// Palette indices drawn for generated puzzles: 1 to 28 (the upper bound is exclusive).
constexpr int kFirstGeneratedPalette = 1;
constexpr int kGeneratedPaletteEnd = 29;
// The palette shown after the last video level.
constexpr int kVideoEndPalette = 63;

} // namespace

GameplayManager::~GameplayManager() = default;

// The registration lasts from Awake to OnDestroy, so the listener entry does not outlive this
// object.
void GameplayManager::Awake() {
    IGameStateListener::Register(this);
}

void GameplayManager::OnDestroy() {
    IGameStateListener::Unregister(this);
}

// Does nothing in normal play. In video mode it starts the first sequence, and OnSolved starts
// each one after that.
void GameplayManager::Start() {
    if (IsAutoSolvingForVideo) {
        if (BoardCamera != nullptr) {
            BoardCamera->SetToNoUIAspect();
        }
        StartSequence(VideoSequence());
    }
}

// The solve check runs before the save. In the frame that completes the puzzle, OnSolved deletes
// the progress save and sets the solved flag, and UpdateSave then leaves at once; in the other
// order a save could be written just before it is deleted.
void GameplayManager::Update() {
    if (_gameGrid == nullptr) {
        return;
    }
    CheckIfSolved();
    UpdateSave();
}

// A paused app may be ended without another frame, so pending changes are written now instead of
// waiting for the save interval.
void GameplayManager::OnApplicationPause(bool paused) {
    if (paused && _hasAlteredForSave) {
        PerformSave();
    }
}

GameplayManager::LevelType GameplayManager::GetCurrentLevelType() const {
    switch (_puzzle.PuzzleKind) {
    case PuzzleId::Kind::Random:
        return RANDOM_LEVEL;
    case PuzzleId::Kind::Daily:
        return DAILY_LEVEL;
    case PuzzleId::Kind::Level:
        break;
    }
    return NORMAL_LEVEL;
}

// The saved progress is loaded under the new puzzle's name before StartPuzzle runs, so the board's
// refresh there already sees the restored lines and crosses.
bool GameplayManager::InitLevel(const std::string& worldName, int levelIndex) {
    const PuzzleId puzzle = PuzzleId::Level(worldName, levelIndex);
    GameGrid* grid = GridCreator != nullptr ? GridCreator->InitLevel(puzzle.LevelName()) : nullptr;
    if (grid == nullptr) {
        // The previous board plays on under its own identity, so its next save keeps its own name.
        engine::Log::Error("Failed to init level : " + worldName + " - " + std::to_string(levelIndex));
        return false;
    }
    _puzzle = puzzle;
    _gameGrid = grid;
    _gameGrid->LoadLevelProgress(_puzzle.LevelName());
    StartPuzzle();
    return true;
}

// The puzzle is numbered by the random puzzles solved so far. After 7 solves it is number 7, and
// reopening it finds the same file until RecordCompletedPuzzle raises the count to 8. Record the
// solve before asking for the next puzzle, or number 7 is generated again.
void GameplayManager::InitRandomLevel() {
    _puzzle = PuzzleId::Random(zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 0));

    std::optional<GameGridData> level = LoadCustomLevelPermanentFile();
    int palette = 0;
    if (level) {
        palette = zoPrefs::GetInt(zoPrefs::LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX, 0);
    } else {
        palette = DrawGeneratedPalette();
        // Stored so that a puzzle resumed from its file comes back in the colours it was first
        // shown in.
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

// An unfinished daily is resumed from its file. Its palette needs no stored setting, because
// DailyPalette works it out again from the date and size.
void GameplayManager::InitDailyPuzzle(int size) {
    // A puzzle file left from an earlier day must not pass for today's, whichever way the daily is
    // reached; the new day's puzzle is then generated below.
    DailyPuzzleDay::StartNewDayIfNeeded(false);
    _puzzle = PuzzleId::Daily(size);

    std::optional<GameGridData> level = LoadCustomLevelPermanentFile();
    if (!level) {
        level = GenerateDailyPuzzle(size);
        CreateCustomLevelPermanentFile(*level);
    }
    SetColorPalette(DailyPalette(size));
    StartGeneratedPuzzle(*level);
}

// For a daily request, Index carries the size; for a world level it is the level index, and for a
// random puzzle it is ignored because the solve count supplies the number. The daily flag wins if
// both flags are set.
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

// Shared end of the random and daily paths. The caller must have set _puzzle first, because the
// progress is looked up under its name.
void GameplayManager::StartGeneratedPuzzle(const GameGridData& data) {
    GameGrid* grid = GridCreator != nullptr ? GridCreator->InitLevel(data) : nullptr;
    if (grid == nullptr) {
        engine::Log::Error("Failed to init level : " + _puzzle.World + " - " + std::to_string(_puzzle.Index));
        return;
    }
    _gameGrid = grid;
    _gameGrid->LoadLevelProgress(_puzzle.LevelName());
    StartPuzzle();
}

// Clearing the solved flag turns both the solve check and the timed save back on after the
// previous puzzle. Marking the board as altered means that even an untouched one is due for a save
// at the next interval.
void GameplayManager::StartPuzzle() {
    _hasAlteredForSave = true;
    _hasBeenSovled = false;
    // A board restored already solved must still stay solved for the full wait.
    _solveTimer = 0;
    if (_gameGrid != nullptr) {
        _gameGrid->GameStateWasAltered();
    }
    if (ITutorialListener* tutorial = ITutorialListener::Current()) {
        tutorial->StartingLevel(_puzzle.World, _puzzle.Index);
    }
    // Unused resources are released by the engine's own caches; nothing to ask for here.
}

// Only marks the change; the file is written by the timed save or on pause, so many edits within
// one interval cost a single write.
void GameplayManager::GameStateWasAltered() {
    _hasAlteredForSave = true;
    if (_gameGrid != nullptr) {
        _gameGrid->GameStateWasAltered();
    }
}

// The board must stay solved without a break for longer than SolvedTimeBeforeEnding. An active
// drag or an unsolved frame puts the timer back to 0, so a line that is merely passed through does
// not end the level.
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
    // The wait must be exceeded, not just reached: with a wait of 0.5 s and frames of 0.25 s, the
    // second frame gives 0.5 and continues, and the third gives 0.75 and ends the puzzle.
    if (!(_solveTimer > SolvedTimeBeforeEnding)) {
        return;
    }
    OnSolved();
}

// Runs once per puzzle, because the flag set first makes CheckIfSolved return early from then on.
// The flag also stops later saves, which would bring back the progress file deleted below. Points
// and stars are not given here: RecordCompletedPuzzle does that, and _puzzle and _gameGrid are
// kept for it.
void GameplayManager::OnSolved() {
    _hasBeenSovled = true;
    if (GridCreator != nullptr) {
        GridCreator->StartEndingAnimation(*_gameGrid);
    }
    if (Loop != nullptr) {
        Loop->Reset();
    }
    zoSaveGameSystemJSON::DeleteSaveGame(_puzzle.LevelName());
    // Only random and daily puzzles are written to a puzzle file by this class. With the file
    // gone, the next request of that kind generates a puzzle instead of reopening the solved one.
    if (IsRandomLevel() || IsDailyLevel()) {
        DeleteCustomLevelPermanentFile();
    }
    if (zoSoundManager* sounds = zoSoundManager::Instance()) {
        sounds->Play(SND_LEVEL_COMPLETE);
    }
    if (ITutorialListener* tutorial = ITutorialListener::Current()) {
        tutorial->OnEndingOrLeavingLevel();
    }
    // In video mode the next sequence takes the place of the completion screen. By now the
    // previous sequence has advanced _autoSolveIndex, so this one picks the following level.
    if (IsAutoSolvingForVideo) {
        StartSequence(VideoSequence());
    } else if (IPuzzleScreens* screens = IPuzzleScreens::Current()) {
        screens->OnPuzzleComplete();
    }
}

// The timer is not reset when a puzzle starts, so the first save of a new board may come sooner
// than a full interval.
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

// A write needs a change since the last attempt, an unsolved board and the gameplay menu on
// screen. The solved test matters for the pause path, which does not check it: without it, pausing
// after a solve could recreate the save that OnSolved deleted.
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
        _gameGrid->SaveLevelProgress(_puzzle.LevelName());
    }
}

// Compares with the last index, not the level count: in a world of 10 levels, index 8 has a
// successor (8 < 9) and index 9 has none. A world outside the catalogue counts 0 levels and so has
// no next one.
bool GameplayManager::CanGoToNextPuzzle() {
    if (IsDailyLevel()) {
        return false;
    }
    GameDataManager* data = GameDataManager::Instance();
    return data != nullptr && _puzzle.Index < data->GetNumLevelsInWorld(_puzzle.World) - 1;
}

// Reads the live board, so it must run before another puzzle replaces it. Without a board the
// sizes and values are 0. GridSize is the number of tiles in the whole rectangle, so a 7 by 5
// board gives 35 whether or not all of them are visible.
void GameplayManager::GetCompletedPuzzleData(CompletedPuzzleData& data) const {
    data.WorldName = _puzzle.World;
    data.LevelIndex = _puzzle.Index;
    data.GridSize = _gameGrid != nullptr ? _gameGrid->GetWidth() * _gameGrid->GetHeight() : 0;
    data.NumberOfVisibleTiles = _gameGrid != nullptr ? _gameGrid->GetNumVisibleTiles() : 0;
    data.VisibleTileValues = _gameGrid != nullptr ? _gameGrid->GetValueOfVisibleTiles() : 0;
    data.IsDaily = IsDailyLevel();
    data.IsRandom = IsRandomLevel();
}

// Call this once for each solve and before moving on, since starting another puzzle replaces the
// identity and board that the score is computed from. Without a data manager the reward is empty
// and a daily is not marked as complete.
SolveReward GameplayManager::RecordCompletedPuzzle() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) {
        return {};
    }
    CompletedPuzzleData solved;
    GetCompletedPuzzleData(solved);
    const SolveReward reward = data->UpdateUserData_PuzzleComplete(_puzzle, solved.GetScore());
    if (IsDailyLevel()) {
        OnCompletedDailyLevel();
    }
    return reward;
}

// Tries the explained hint first and falls back to the board's plain hint when explanations are
// switched off or none is found. True means something was shown, which includes pointing at a
// wrong line. The player's hint count is not changed here; that is left to the caller.
bool GameplayManager::ShowHint() {
    if (_gameGrid == nullptr) {
        return false;
    }
    if (zoPrefs::GetBool(zoPrefs::EXPLAIN_HINTS, true)) {
        if (const auto hint = FindExplainedHint(*_gameGrid)) {
            // Marked as the plain hint marks a side (a wrong line is only pointed at).
            if (!hint->WrongLine) {
                Side& side = *_gameGrid->GetSides()[static_cast<size_t>(hint->Side)];
                side.IsHinted = true;
                // A hinted side belongs to the solution, so a cross the player put there would
                // contradict the hint.
                side.IsCrossed = false;
            }
            _hasAlteredForSave = true;
            if (IHintExplanationListener* listener = IHintExplanationListener::Current()) {
                listener->OnHintExplained(*hint);
            }
            return true;
        }
    }
    if (!_gameGrid->ShowHint()) {
        return false;
    }
    // The hint was paid for: keep its mark in the next save.
    _hasAlteredForSave = true;
    return true;
}

// Undo and Redo only pass the request to the shared command history, and do nothing when there is
// none.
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
    // Permanently filled sides do not count, since they are not lines to be taken back. Hint marks
    // are not looked at either, so a board that carries only those is reset directly, without an
    // undo step.
    const bool anythingToClear =
        std::any_of(_gameGrid->GetSides().begin(), _gameGrid->GetSides().end(), [](const auto& side) {
            return (side->IsFilled && !side->IsPermanentlyFilled) || side->IsCrossed;
        });
    GridCommandController* history = GridCommandController::Instance();
    if (!anythingToClear || history == nullptr) {
        // Nothing to take back: no empty step in the history.
        _gameGrid->ResetLevel();
    } else {
        // One step of the history: undo brings the lines and crosses back.
        history->ExecuteNewCommand(std::make_unique<Cmd_ResetLevel>(_gameGrid));
    }
    GameStateWasAltered();
}

// OnSolved has deleted the progress save, so replaying a finished world level does not restore its
// solved lines. The identity is passed to InitLevel, which builds a world level, so this is meant
// for those.
void GameplayManager::OnReplayPuzzle() {
    InitLevel(_puzzle.World, _puzzle.Index);
}

// A random puzzle takes its next number from the solve count, a world level from its own index. If
// that level cannot be opened, InitLevel leaves the current board and identity in place.
void GameplayManager::OnNextPuzzle() {
    if (IsRandomLevel()) {
        InitRandomLevel();
    } else if (!InitLevel(_puzzle.World, _puzzle.Index + 1)) {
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

// Draws from the shared random generator, so the result depends on its current state. DailyPalette
// relies on this by seeding it just before the call.
int GameplayManager::DrawGeneratedPalette() {
    return engine::Random::Range(kFirstGeneratedPalette, kGeneratedPaletteEnd);
}

void GameplayManager::SetColorPalette(int index) {
    if (Palette != nullptr) {
        Palette->SetColorPalette(index, PaletteTransitionTime);
    }
}

// One run plays one video level, and the solve it causes starts the next run through OnSolved.
// Once the list is used up, a last run only fades to the end palette and stops. The level and
// palette are chosen before the first wait.
engine::Sequence GameplayManager::VideoSequence() {
    const bool hasLevel = _autoSolveIndex < static_cast<int>(VideoLevels.size());
    std::string world;
    int palette = kVideoEndPalette;
    if (hasLevel) {
        world = std::string(VideoLevels[static_cast<size_t>(_autoSolveIndex)]);
        GameDataManager* data = GameDataManager::Instance();
        palette = data != nullptr ? data->GetWorldPalette(world) : 1;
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
    // The first level gets a longer lead-in: its solving starts after 0.9 + 2 + 4 = 6.9 seconds,
    // that of later levels after 2.9.
    if (_autoSolveIndex == 0) {
        co_await engine::WaitSeconds(4.0f);
    }
    AutoSolvePuzzleForVideo(4.0f);
    // Must advance before the board counts as solved, or the sequence started by OnSolved would
    // choose the same level again.
    ++_autoSolveIndex;
}

GameGridData GameplayManager::GenerateRandomPuzzle() {
    return GeneratedPuzzles::GenerateRandomPuzzle(_puzzle.Index);
}

GameGridData GameplayManager::GenerateDailyPuzzle(int size) {
    return GeneratedPuzzles::GenerateDailyPuzzleForDay(zo::Utils::TodayAsInt(), size);
}

std::string GameplayManager::GetCustomLevelPermanentFilename() const {
    return _puzzle.PuzzleFilePath();
}

// The overload taking an error code does not throw: a file system error reads as "no file", and
// the caller then generates a puzzle.
bool GameplayManager::DoesCurrentCustomLevelFileExist() const {
    std::error_code error;
    return std::filesystem::exists(GetCustomLevelPermanentFilename(), error);
}

void GameplayManager::CreateCustomLevelPermanentFile(const GameGridData& data) {
    SaveLevelFile(data, GetCustomLevelPermanentFilename());
}

bool GameplayManager::DeleteCustomLevelPermanentFile() {
    return _puzzle.DeletePuzzleFile();
}

// Returns nothing both for an absent file and for an unreadable one, so callers need a single path
// for generating. An unreadable file is moved away to free its name for the new puzzle, and the
// progress save goes with it because its sides were drawn on a board that can no longer be
// confirmed.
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

// Works on the current _puzzle, so the identity must be set before the call. The existence test
// avoids trying to move a save that was never written.
void GameplayManager::SetAsideInLevelSave(const char* why) {
    if (zoSaveGameSystemJSON::DoesSaveGameExist(_puzzle.LevelName())) {
        engine::AtomicFile::MoveAside(_puzzle.InLevelSavePath(), why);
    }
}

void GameplayManager::DeleteOldDailyPuzzleSaves() {
    DailyPuzzleDay::DeleteDailyPuzzleFiles();
}

int GameplayManager::DailyPalette(int size) {
    // From the date and size alone, on a seed of its own: the same however and whenever the puzzle
    // is opened, and for every player that day. No shared preference: the menu makes all four.
    const engine::RandomStateScope keepGameDraws;
    engine::Random::InitState(GeneratedPuzzles::DailySeed(zo::Utils::TodayAsInt(), size) + DailyPaletteSeed);
    return DrawGeneratedPalette();
}

void GameplayManager::OnCompletedDailyLevel() {
    if (!IsDailyLevel()) {
        return;
    }
    // Valid indices run from 0 to NumDailyPuzzles - 1. Any other index is logged and sets no flag,
    // but the settings are still saved and the puzzle file is still deleted.
    if (_puzzle.Index >= 0 && _puzzle.Index < GeneratedPuzzles::NumDailyPuzzles) {
        zoPrefs::SetBool(DailyPuzzleDay::CompleteFlag(_puzzle.Index), true);
    } else {
        engine::Log::Error("Invalid Daily puzzle index: " + std::to_string(_puzzle.Index));
    }
    // Saved at once so that the completion flag is kept even if the run ends right after the
    // solve.
    zoPrefs::Save();
    DeleteCustomLevelPermanentFile();
}
