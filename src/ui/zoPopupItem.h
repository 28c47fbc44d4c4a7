// Base of every popup: shown over the popups already open, hidden in reverse order of opening.
// UI_PopupAnimator gives the dropping implementation.
#pragma once

#include "engine/scene/Component.h"

class zoPopupItem : public engine::Component {
  public:
    // numActivePopups: the popups already open beneath this one.
    virtual void Show(int numActivePopups) = 0;
    virtual void Hide() = 0;
};
