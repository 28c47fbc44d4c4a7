// The cross command.
#include "puzzle/commands/Cmd_CrossLine.h"

#include "puzzle/rules/BoardChangeListener.h"
#include "puzzle/rules/GameStateListener.h"
#include "puzzle/rules/Side.h"

void Cmd_CrossLine::Execute() {
    if (_lineToCross == nullptr || _lineToCross->IsPermanentlyFilled) {
        return;
    }
    // Taken afresh on every run: a redo starts from the state the undo left.
    _wasFilled = _lineToCross->IsFilled;
    _wasCrossed = _lineToCross->IsCrossed;
    SetSide(false, !_wasCrossed);
}

void Cmd_CrossLine::Undo() {
    if (_lineToCross == nullptr || _lineToCross->IsPermanentlyFilled) {
        return;
    }
    SetSide(_wasFilled, _wasCrossed && !_wasFilled);
}

void Cmd_CrossLine::SetSide(bool filled, bool crossed) {
    const bool lineChanged = _lineToCross->IsFilled != filled;
    const bool crossChanged = _lineToCross->IsCrossed != crossed;
    _lineToCross->IsFilled = filled;
    _lineToCross->IsCrossed = crossed;
    if (lineChanged || crossChanged) {
        // A line that comes or goes counts as drawn or removed; a cross alone as placed or taken.
        const bool placed = lineChanged ? filled : crossed;
        IBoardChangeListener::Report({BoardChange::Kind::Side, _lineToCross, placed, lineChanged});
    }
    // Also for a cross alone: the in-level save keeps crosses, so it becomes due.
    if (IGameStateListener* controller = IGameStateListener::Current()) {
        controller->GameStateWasAltered();
    }
}
