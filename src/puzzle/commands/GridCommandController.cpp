// The undo history.
#include "puzzle/commands/GridCommandController.h"

#include "engine/base/Log.h"

#include <string>

// Runs board commands and moves ownership of each between two bounded stacks. A new command lands
// on the past stack, an undo moves its top to the future stack, and a redo moves it back. With the
// default slots, a fifth undo in a row pushes the first undone command out of the redo stack.
GridCommandController::GridCommandController()
    : _pastCommands(PastCommandSlots), _futureCommands(FutureCommandSlots) {}

void GridCommandController::ExecuteNewCommand(std::unique_ptr<GridCommand> command) {
    if (!command) {
        engine::Log::Error("ExecuteNewCommand called without a command");
        return;
    }
    _futureCommands.Clear();
    command->Execute();
    _pastCommands.Push(std::move(command));
}

void GridCommandController::Undo() {
    if (!CanUndo()) {
        return;
    }
    // Must come before the Pop, which empties the top slot and makes Peek show the entry below.
    _pastCommands.Peek()->Undo();
    _futureCommands.Push(_pastCommands.Pop());
}

void GridCommandController::Redo() {
    if (!CanRedo()) {
        return;
    }
    _futureCommands.Peek()->Execute();
    _pastCommands.Push(_futureCommands.Pop());
}

void GridCommandController::ClearAllCommands() {
    _pastCommands.Clear();
    _futureCommands.Clear();
}

void GridCommandController::SetHistoryLength(int numRememberedCommands) {
    if (numRememberedCommands < 1) {
        engine::Log::Error("Invalid history length: " + std::to_string(numRememberedCommands));
        numRememberedCommands = 1;
    }
    _pastCommands = zoCapacityLimitedStack<std::unique_ptr<GridCommand>>(numRememberedCommands);
    _futureCommands = zoCapacityLimitedStack<std::unique_ptr<GridCommand>>(numRememberedCommands);
}
