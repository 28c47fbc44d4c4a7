// The controller of the puzzle being played: starts world levels and the random and daily puzzles,
// restores and saves the in-level progress, watches every frame for the solution and ends the
// puzzle, forwards the gameplay buttons, describes the solve for scoring, and in video mode opens
// and solves a fixed list of levels by itself. The board presentation is reached through the
// interfaces of BoardInterfaces.h, set by the scene assembly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Sequence.h"
#include "framework/zoPrefs.h"
#include "framework/zoSingleton.h"
#include "game/BoardInterfaces.h"
#include "game/CompletedPuzzleData.h"
#include "game/PuzzleId.h"
#include "game/PuzzleSetUp.h"
#include "game/SolveReward.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/GameStateListener.h"

class GameGrid;

class GameplayManager : public zoSingleton<GameplayManager>, public IGameStateListener {
  public:
    enum LevelType { RANDOM_LEVEL = 0, DAILY_LEVEL = 1, NORMAL_LEVEL = 2 };

    // Worlds played by the video sequence, in order (their second level each).
    static constexpr std::array<std::string_view, 4> VideoLevels{"normal_3_1", "normal_4_2", "normal_5_2",
                                                                 "normal_7_2"};
    static constexpr float SolvedTimeBeforeEnding = 0.5f;
    static constexpr float SaveInterval = 10.0f;
    static constexpr float PaletteTransitionTime = 1.0f;

    // Scene settings. The board builder is required; the other hooks may be absent (headless runs).
    IBoardBuilder* GridCreator = nullptr;
    bool IsAutoSolvingForVideo = false;
    IDragState* Drags = nullptr;
    IPaletteSetter* Palette = nullptr;
    ILoopAnimator* Loop = nullptr;
    IBoardCamera* BoardCamera = nullptr;

    ~GameplayManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Starts a world level; false (logged) when it cannot be loaded, and the previous puzzle stays.
    bool InitLevel(const std::string& worldName, int levelIndex);
    void InitRandomLevel();
    void InitDailyPuzzle(int size);
    // What the gameplay screen does with the recorded request: the daily, random or world puzzle.
    bool InitGameLevel(const PuzzleSetUp& request);
    void StartPuzzle();

    bool IsRandomLevel() const { return _puzzle.IsRandom(); }
    bool IsDailyLevel() const { return _puzzle.IsDaily(); }

    // The board changed: the save is due and the solve cache is stale. Line commands call it.
    void GameStateWasAltered() override;

    // False for a daily puzzle; otherwise whether the world has a level after the current one.
    bool CanGoToNextPuzzle();
    void GetCompletedPuzzleData(CompletedPuzzleData& data) const;
    // Records the solve of the current puzzle with its score (GameDataManager decides what it
    // earned) and, for a daily puzzle, marks it done; the puzzle-complete popup shows the result.
    SolveReward RecordCompletedPuzzle();

    bool ShowHint();
    void Undo();
    void Redo();
    void ResetLevel();
    void OnReplayPuzzle();
    void OnNextPuzzle();
    void RefreshCameraSize(bool isVisible);
    void AutoSolvePuzzleForVideo(float solveTime);
    void InitLoopAnimator();

    // Writes the in-level save when something changed, the puzzle is unsolved and the gameplay
    // screen is current.
    void PerformSave();

    // Generated puzzles.
    GameGridData GenerateRandomPuzzle();
    GameGridData GenerateDailyPuzzle(int size);
    // Today's palette of the daily puzzle of that size.
    static int DailyPalette(int size);
    static constexpr int DailyPaletteSeed = 7919;
    // Data folder + "/" + level name + ".json".
    std::string GetCustomLevelPermanentFilename() const;
    bool DoesCurrentCustomLevelFileExist() const;
    void CreateCustomLevelPermanentFile(const GameGridData& data);
    // True when the file is gone afterwards (also when there was none).
    bool DeleteCustomLevelPermanentFile();
    // Deletes the four daily puzzle files and their in-level saves (the day changed).
    void DeleteOldDailyPuzzleSaves();
    // Marks the current daily puzzle done and deletes its file; nothing for other puzzles.
    void OnCompletedDailyLevel();

    GameGrid* GetGameGrid() const { return _gameGrid; }
    const PuzzleId& GetPuzzleId() const { return _puzzle; }
    const std::string& GetCurrentWorldName() const { return _puzzle.World; }
    int GetCurrentLevelIndex() const { return _puzzle.Index; }
    // The level name: key of the in-level save and of the generated puzzle file.
    std::string GetLevelFilename() const { return _puzzle.LevelName(); }
    LevelType GetCurrentLevelType() const;
    bool HasBeenSolved() const { return _hasBeenSovled; }
    bool HasAlteredForSave() const { return _hasAlteredForSave; }

  private:
    void CheckIfSolved();
    void UpdateSave();
    void OnSolved();
    // Reads the current puzzle file; an unreadable one is set aside (with the progress saved for it)
    // so that a new puzzle is generated.
    std::optional<GameGridData> LoadCustomLevelPermanentFile();
    void SetAsideInLevelSave(const char* why);
    void SetColorPalette(int index);
    // The one draw of a generated puzzle's palette (1 to 28), from the generator as it stands.
    static int DrawGeneratedPalette();
    // Builds the board from generated data, applies the in-level save and starts.
    void StartGeneratedPuzzle(const GameGridData& data);
    engine::Sequence VideoSequence();

    // Not owned: the board builder keeps the board alive until it builds the next one.
    GameGrid* _gameGrid = nullptr;
    // The puzzle being played: its kind, world and index, from which its level name and files follow.
    PuzzleId _puzzle;
    bool _hasAlteredForSave = false;
    bool _hasBeenSovled = false;
    int _autoSolveIndex = 0;
    float _solveTimer = 0;
    float _saveTimer = 0;
};
