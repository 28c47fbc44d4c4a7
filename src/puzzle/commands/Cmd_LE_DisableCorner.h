// Level editor command: cuts a corner out of the playing area or brings it back. Disabling removes
// the sides at the corner; undoing re-enables the corner without bringing those sides back.
#pragma once

#include "puzzle/commands/GridCommand.h"

class Corner;

class Cmd_LE_DisableCorner : public GridCommand {
  public:
    explicit Cmd_LE_DisableCorner(Corner* cornerToDisable) : _cornerToDisable(cornerToDisable) {}

    void Execute() override { Swap(); }
    void Undo() override { Swap(); }

  private:
    void Swap();

    Corner* _cornerToDisable;
};
