// The grouped number visibility toggle.
#include "editor/Cmd_LE_SwapVisibleGroup.h"

#include "puzzle/rules/Tile.h"

namespace editor {

void Cmd_LE_SwapVisibleGroup::Swap() {
    for (Tile* tile : _tilesToSwap) {
        if (tile != nullptr) {
            tile->NumberIsVisible = !tile->NumberIsVisible;
        }
    }
}

} // namespace editor
