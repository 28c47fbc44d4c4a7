// The cross command.
#include "puzzle/commands/Cmd_CrossLine.h"

#include "framework/zoSoundManager.h"
#include "puzzle/rules/Corner.h"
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
    if (zoSoundManager* sounds = zoSoundManager::Instance();
        sounds != nullptr && (lineChanged || crossChanged)) {
        // A line that comes or goes sounds as a drawn one does; a cross alone as a light placement.
        const bool placed = lineChanged ? filled : crossed;
        sounds->Play(placed ? SND_LINE_PLACED : SND_LINE_REMOVED, 0);
    }
    if (lineChanged) {
        for (Corner* end : _lineToCross->Ends) {
            if (end != nullptr) {
                end->NeedsAnimating = true;
                end->IsInverseAnimating = !filled;
            }
        }
    }
    // Also for a cross alone: the in-level save keeps crosses, so it becomes due.
    if (IGameStateListener* controller = IGameStateListener::Current()) {
        controller->GameStateWasAltered();
    }
}
