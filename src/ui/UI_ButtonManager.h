// The shared button bar of every menu (the handheld bottom bar or the desktop bar): the menu
// controller tells it about every menu change so it fades its set of buttons over.
#pragma once

#include "framework/zoSingleton.h"
#include "ui/UI_BarServices.h"
#include "ui/zoMenuType.h"

class UI_ButtonManager : public zoSingleton<UI_ButtonManager> {
  public:
    // Scene wiring of the services the bar asks about; unset queries answer no, so the game-service
    // and video buttons stay hidden until the services are wired.
    UI_BarServices Services;

    virtual void TransitionMenus(zoMenuType target, float transitionTime) = 0;

    // The bar in use, or nullptr when the scene has none.
    static UI_ButtonManager* Find() { return UI_ButtonManager::InstanceIfPresent(); }
};
