// The corner toggle of the level editor.
#include "puzzle/commands/Cmd_LE_DisableCorner.h"

#include "puzzle/rules/Corner.h"

void Cmd_LE_DisableCorner::Swap() {
    if (_cornerToDisable == nullptr) {
        return;
    }
    _cornerToDisable->IsDisabled = !_cornerToDisable->IsDisabled;
    if (_cornerToDisable->IsDisabled) {
        _cornerToDisable->LE_DisableSides();
    }
}
