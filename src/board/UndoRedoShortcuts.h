// Desktop undo and redo during play: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, through the
// gameplay controller as its buttons would.
#pragma once

#include "engine/scene/Cloneable.h"

class UndoRedoShortcuts : public engine::Cloneable<UndoRedoShortcuts> {
  public:
    void Update() override;
};
