// Base of every full-screen menu: where the back action leads from it, and the show, hide and
// refresh requests of the menu controller. UI_MenuAnimator gives the sliding implementation.
#pragma once

#include "engine/scene/Component.h"
#include "ui/zoMenuType.h"

class zoMenuItem : public engine::Component {
  public:
    virtual zoMenuType GetOnBackMenuType() = 0;
    // direction is +1 or -1: the side the menu comes from.
    virtual void Show(int direction) = 0;
    // direction is +1 or -1: the side the menu leaves toward.
    virtual void Hide(int direction) = 0;
    // Brings layout and contents up to date (after a change of the safe area or of the data).
    virtual void Refresh() {}
};
