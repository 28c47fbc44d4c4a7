// Toggles one side: the command of drawing. It is its own inverse, crosses included: drawing a
// crossed side takes the cross away and undoing that drawing puts it back.
#pragma once

#include "puzzle/commands/GridCommand.h"

class Side;

class Cmd_FillLine : public GridCommand {
  public:
    explicit Cmd_FillLine(Side* lineToFill) : _lineToFill(lineToFill) {}

    void Execute() override { SwapLineFill(); }
    void Undo() override { SwapLineFill(); }

    // Inverts the side, plays the placed or removed sound, marks both end corners for their tap
    // animation and tells the gameplay controller (if any) that the board changed.
    void SwapLineFill();

  private:
    Side* _lineToFill;
    bool _removedCross = false; // this command's drawing took a cross away
};
