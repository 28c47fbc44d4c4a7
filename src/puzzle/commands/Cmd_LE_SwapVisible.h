// Level editor command: shows or hides one tile's number. It is its own inverse.
#pragma once

#include "puzzle/commands/GridCommand.h"

class Tile;

class Cmd_LE_SwapVisible : public GridCommand {
  public:
    explicit Cmd_LE_SwapVisible(Tile* tileToSwap) : _tileToSwap(tileToSwap) {}

    void Execute() override { Swap(); }
    void Undo() override { Swap(); }

  private:
    void Swap();

    Tile* _tileToSwap;
};
