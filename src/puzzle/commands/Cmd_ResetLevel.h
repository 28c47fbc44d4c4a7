// The reset as one step of the undo history: it clears every drawn side that is not permanent and
// every cross, and its undo puts back the lines and crosses as they were (paid hints stay either way).
#pragma once

#include "puzzle/commands/GridCommand.h"

#include <vector>

class GameGrid;

class Cmd_ResetLevel : public GridCommand {
  public:
    explicit Cmd_ResetLevel(GameGrid* grid) : _grid(grid) {}

    void Execute() override;
    void Undo() override;

  private:
    // Sets the sides' lines and crosses, reports the change (with the sides whose line changed) and
    // tells the gameplay controller the board changed.
    void Apply(const std::vector<bool>& filled, const std::vector<bool>& crossed, bool placing);

    GameGrid* _grid;
    std::vector<bool> _wasFilled;
    std::vector<bool> _wasCrossed;
};
