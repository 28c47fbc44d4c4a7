// The side toggle command.
#include "puzzle/commands/Cmd_FillLine.h"

#include "puzzle/rules/BoardChangeListener.h"
#include "puzzle/rules/GameStateListener.h"
#include "puzzle/rules/Side.h"

// Inverts the side's line and uses _removedCross to carry a cross from one call to the next, then
// reports the settled state.
void Cmd_FillLine::SwapLineFill() {
    if (!_lineToFill) {
        return;
    }
    _lineToFill->IsFilled = !_lineToFill->IsFilled;
    if (_lineToFill->IsFilled && _lineToFill->IsCrossed) {
        _lineToFill->IsCrossed = false;
        // Set only when a cross was really taken, so undoing a line on an uncrossed side adds
        // none.
        _removedCross = true;
    } else if (!_lineToFill->IsFilled && _removedCross) {
        _lineToFill->IsCrossed = true;
        _removedCross = false;
    }
    IBoardChangeListener::Report({BoardChange::Kind::Side, _lineToFill, _lineToFill->IsFilled, true});
    if (IGameStateListener* controller = IGameStateListener::Current()) {
        controller->GameStateWasAltered();
    }
}
