// Base of every undoable board change; the history (GridCommandController) runs and owns them.
#pragma once

class GridCommand {
  public:
    virtual ~GridCommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() {}
};
