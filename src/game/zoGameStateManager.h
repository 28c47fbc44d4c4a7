// Navigation state that outlives a menu change: written by the menu messenger, read by the screens.
#pragma once

#include <string>

#include "engine/base/Vector.h"
#include "framework/zoSingleton.h"
#include "game/PuzzleSetUp.h"

class zoGameStateManager : public zoSingleton<zoGameStateManager> {
  public:
    std::string CurrentWorldName;              // the world whose levels are listed
    std::string UnlockWorldName;               // the locked world the unlock popup is about
    engine::Vector3 UnlockWorldButtonPosition; // target of the star flight
    int NumPuzzlesRequiredToUnlockArea = 0;
    std::string StringIDForMessageBox; // localisation key of the message box's text
    PuzzleSetUp NextPuzzle;
};
