// A clickable widget: onClick fires when a press is released over it while it is interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

} // namespace engine
