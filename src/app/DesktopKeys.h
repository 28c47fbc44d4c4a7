// The desktop's window keys: F11 and Alt+Enter toggle full screen. (Escape is the menus' back
// action; undo, redo, zoom and pan belong to the board.)
#pragma once

#include "engine/scene/Cloneable.h"

namespace app {

class DesktopKeys : public engine::Cloneable<DesktopKeys> {
  public:
    void Update() override;
};

} // namespace app
