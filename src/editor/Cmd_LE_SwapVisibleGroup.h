// Shows or hides several numbers as one undo step (the verdict's hide and show operations). It is
// its own inverse.
#pragma once

#include "puzzle/commands/GridCommand.h"

#include <vector>

class Tile;

namespace editor {

class Cmd_LE_SwapVisibleGroup : public GridCommand {
  public:
    explicit Cmd_LE_SwapVisibleGroup(std::vector<Tile*> tilesToSwap) : _tilesToSwap(std::move(tilesToSwap)) {}

    void Execute() override { Swap(); }
    void Undo() override { Swap(); }

  private:
    void Swap();

    std::vector<Tile*> _tilesToSwap;
};

} // namespace editor
