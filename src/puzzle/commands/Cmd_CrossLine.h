// Crosses a side out (the player's mark that no line goes there) or takes the cross away again. It
// runs in the same undo history as drawing, so undo and redo step through lines and crosses in order.
#pragma once

#include "puzzle/commands/GridCommand.h"

class Side;

class Cmd_CrossLine : public GridCommand {
  public:
    explicit Cmd_CrossLine(Side* lineToCross) : _lineToCross(lineToCross) {}

    // A crossed side loses its cross; any other side is crossed, losing its line if drawn. Permanent
    // sides are never touched.
    void Execute() override;
    // Puts the side back as Execute found it: its line, or its cross, or neither.
    void Undo() override;

  private:
    // Sets both flags, plays the line or cross sound and tells the gameplay controller (if any).
    void SetSide(bool filled, bool crossed);

    Side* _lineToCross;
    bool _wasFilled = false;
    bool _wasCrossed = false;
};
