// Level editor command: makes a side permanent (drawn from the start) or not. It is its own inverse:
// a side that stops being permanent gets back the drawn state it had when the command was made.
#pragma once

#include "puzzle/commands/GridCommand.h"

class Side;

class Cmd_LE_SwapLinePermanence : public GridCommand {
  public:
    explicit Cmd_LE_SwapLinePermanence(Side* lineToSwap);

    void Execute() override { Swap(); }
    void Undo() override { Swap(); }

  private:
    void Swap();

    Side* _lineToSwap;
    bool _wasFilledAnyway;
};
