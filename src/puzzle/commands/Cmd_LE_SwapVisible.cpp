// The number visibility toggle of the level editor.
#include "puzzle/commands/Cmd_LE_SwapVisible.h"

#include "puzzle/rules/Tile.h"

void Cmd_LE_SwapVisible::Swap() {
    if (_tileToSwap != nullptr) {
        _tileToSwap->NumberIsVisible = !_tileToSwap->NumberIsVisible;
    }
}
