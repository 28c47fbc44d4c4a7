// Ends a finger's drags when the finger is lifted. Needs no collider: "any" messages reach every
// registered receiver.
#pragma once

#include "board/Touchable.h"

class DragLineEndTouchCatcher : public engine::Cloneable<DragLineEndTouchCatcher, Touchable> {
  public:
    void Start() override;
    void OnTouchEnded_Any(TouchData& touch) override;
};
