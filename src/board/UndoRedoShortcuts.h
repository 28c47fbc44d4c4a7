// Desktop undo and redo during play: Ctrl+Z (or a controller's left shoulder) undoes, Ctrl+Y,
// Ctrl+Shift+Z (or the right shoulder) redo, through the gameplay controller as its buttons would.
#pragma once

#include "engine/scene/Cloneable.h"

class UndoRedoShortcuts : public engine::Cloneable<UndoRedoShortcuts> {
  public:
    void Update() override;
};
