// The shared button bar of every menu (the handheld bottom bar or the desktop bar): the menu
// controller tells it about every menu change so it fades its set of buttons over.
#pragma once

#include "framework/zoSingleton.h"
#include "ui/FindOptional.h"
#include "ui/zoMenuType.h"

class UI_ButtonManager : public zoSingleton<UI_ButtonManager> {
  public:
    virtual void TransitionMenus(zoMenuType target, float transitionTime) = 0;

    // The bar in use, or nullptr when the scene has none.
    static UI_ButtonManager* Find() { return FindOptional<UI_ButtonManager>(); }
};
