// The undo history of the board, a scene singleton: past commands and undone commands, each a stack
// that keeps one slot fewer than its capacity. It owns every command it has run.
#pragma once

#include "framework/zoSingleton.h"
#include "puzzle/commands/GridCommand.h"
#include "puzzle/commands/zoCapacityLimitedStack.h"

#include <memory>

class GridCommandController : public zoSingleton<GridCommandController> {
  public:
    // Slots of each stack during play: 19 undos and 4 redos.
    static constexpr int PastCommandSlots = 20;
    static constexpr int FutureCommandSlots = 5;

    GridCommandController();

    // Clears the redo stack, runs the command and remembers it for undo.
    void ExecuteNewCommand(std::unique_ptr<GridCommand> command);
    void Undo();
    void Redo();
    bool CanUndo() const { return _pastCommands.Count() > 0; }
    bool CanRedo() const { return _futureCommands.Count() > 0; }
    void ClearAllCommands();
    // Replaces both stacks by empty ones of that capacity (the editor's 100 slots keep 99 edits).
    void SetHistoryLength(int numRememberedCommands);

    const zoCapacityLimitedStack<std::unique_ptr<GridCommand>>& GetPastCommands() const {
        return _pastCommands;
    }
    const zoCapacityLimitedStack<std::unique_ptr<GridCommand>>& GetFutureCommands() const {
        return _futureCommands;
    }

  private:
    zoCapacityLimitedStack<std::unique_ptr<GridCommand>> _pastCommands;
    zoCapacityLimitedStack<std::unique_ptr<GridCommand>> _futureCommands;
};
