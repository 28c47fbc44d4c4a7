// The side permanence toggle of the level editor.
#include "puzzle/commands/Cmd_LE_SwapLinePermanence.h"

#include "puzzle/rules/BoardChangeListener.h"
#include "puzzle/rules/Side.h"

// Records the drawn state at construction, so each swap derives the line from permanence instead
// of toggling it.
Cmd_LE_SwapLinePermanence::Cmd_LE_SwapLinePermanence(Side* lineToSwap)
    : _lineToSwap(lineToSwap), _wasFilledAnyway(lineToSwap != nullptr && lineToSwap->IsFilled) {}

void Cmd_LE_SwapLinePermanence::Swap() {
    if (_lineToSwap == nullptr) {
        return;
    }
    _lineToSwap->IsPermanentlyFilled = !_lineToSwap->IsPermanentlyFilled;
    // An undrawn side becomes drawn, then undrawn on undo; a side drawn beforehand stays drawn
    // throughout.
    _lineToSwap->IsFilled = _lineToSwap->IsPermanentlyFilled || _wasFilledAnyway;
    IBoardChangeListener::Report({BoardChange::Kind::Permanence, _lineToSwap});
}
