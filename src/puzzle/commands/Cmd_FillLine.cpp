// The side toggle command.
#include "puzzle/commands/Cmd_FillLine.h"

#include "framework/zoSoundManager.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/GameStateListener.h"
#include "puzzle/rules/Side.h"

void Cmd_FillLine::SwapLineFill() {
    if (!_lineToFill) {
        return;
    }
    _lineToFill->IsFilled = !_lineToFill->IsFilled;
    if (_lineToFill->IsFilled && _lineToFill->IsCrossed) {
        _lineToFill->IsCrossed = false;
        _removedCross = true;
    } else if (!_lineToFill->IsFilled && _removedCross) {
        _lineToFill->IsCrossed = true;
        _removedCross = false;
    }
    if (zoSoundManager* sounds = zoSoundManager::Instance()) {
        sounds->Play(_lineToFill->IsFilled ? SND_LINE_PLACED : SND_LINE_REMOVED, 0);
    }
    for (Corner* end : _lineToFill->Ends) {
        if (end) {
            end->NeedsAnimating = true;
            end->IsInverseAnimating = !_lineToFill->IsFilled;
        }
    }
    if (IGameStateListener* controller = IGameStateListener::Current()) {
        controller->GameStateWasAltered();
    }
}
