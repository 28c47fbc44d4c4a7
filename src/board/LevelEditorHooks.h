// What a tap does in the level editor, and the editor's commands as hooks: the views are built
// before the editor and call into it only through these, which the editor installs.
#pragma once

#include <functional>

class Tile;
class Side;
class Corner;

namespace LevelEditor {
enum tapFunctionality {
    tap_Shows_Numbers = 0,
    tap_Fills_Sides = 1,
    tap_Permanents_Sides = 2,
    tap_Disable_Corners = 3
};
}

struct LevelEditorHooks {
    // Each runs the editor's command for the element through the undo history; unset does nothing.
    std::function<void(Tile*)> SwapVisible;
    std::function<void(Side*)> SwapLinePermanence;
    std::function<void(Corner*)> DisableCorner;

    static LevelEditorHooks& Current() {
        static LevelEditorHooks hooks;
        return hooks;
    }
};
