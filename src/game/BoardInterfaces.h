// What the gameplay controller needs from the board presentation, as small interfaces. The board
// presentation (GridCreator, DragLineManager, ColorManager, CameraController, LoopAnimator) is a
// separate layer built after the controller: its classes implement these interfaces, or the scene
// assembly wraps them in adapters, and hands them to GameplayManager. The controller therefore works
// with any board presentation, including the fakes of the tests and the model-only builder of
// headless runs, and this layer needs no edit when the real board arrives.
#pragma once

#include <string>

#include "puzzle/rules/GameGridData.h"

class GameGrid;

// Turns a level into a live board. The builder owns the boards it builds and keeps the returned one
// alive until it builds the next; a failed build returns nullptr and leaves the previous board alive
// (the controller keeps playing it). A successful build clears the undo history, whose commands
// point into the board it replaces.
class IBoardBuilder {
  public:
    virtual ~IBoardBuilder() = default;
    // Loads the level resource at levelPath ("Data/Levels/<world>/<n>"); nullptr when it is missing.
    virtual GameGrid* InitLevel(const std::string& levelPath) = 0;
    virtual GameGrid* InitLevel(const GameGridData& data) = 0;
    // The solved-board picture: inside and outside tiles recoloured, numbers and marks faded.
    virtual void StartEndingAnimation(GameGrid& grid) = 0;
};

// Drag-drawing: whether any finger is drawing a line.
class IDragState {
  public:
    virtual ~IDragState() = default;
    virtual bool HasActiveDrags() const = 0;
};

// The colour palettes: cross-fades to palette `index` over `transitionTime` seconds.
class IPaletteSetter {
  public:
    virtual ~IPaletteSetter() = default;
    virtual void SetColorPalette(int index, float transitionTime) = 0;
};

// The trail that runs around the solution loop.
class ILoopAnimator {
  public:
    virtual ~ILoopAnimator() = default;
    virtual void Reset() = 0;
    // Endless demonstration around the board's solution.
    virtual void InitLoopAnimator(GameGrid& grid) = 0;
    // One lap in solveTime seconds that draws each side it passes.
    virtual void AutoSolvePuzzleForVideo(GameGrid& grid, float solveTime) = 0;
};

// The board camera.
class IBoardCamera {
  public:
    virtual ~IBoardCamera() = default;
    virtual void Init(int gridWidth, int gridHeight, bool gameplayMode) = 0;
    virtual void ForceRefreshSizeFromGameplayMode(int gridWidth, int gridHeight) = 0;
    // The board may use the whole screen height (no interface bars).
    virtual void SetToNoUIAspect() = 0;
};
