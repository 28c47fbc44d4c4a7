// How the rating prompt asks for its popup: the menus implement it (zoMenuMessenger) and the scene
// assembly registers it, so the services never include the menus.
#pragma once

#include "framework/RegisteredListener.h"

class IRatePrompt : public RegisteredListener<IRatePrompt> {
  public:
    virtual void ShowRateAppDialog() = 0;
};
