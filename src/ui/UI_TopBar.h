// The bars around the menus: the top bar (the heading and, on the handheld, the points and stars),
// the desktop overlay (the desktop's own counters and the room of the desktop button bar) and the
// bottom bar's room on the handheld. The button bars themselves are built into BottomBarSlot and
// DesktopButtonSlot by their own screen files.
#pragma once

#include "engine/scene/GameObject.h"

class UI_ScoreDisplayer;
class UI_SubHeadingManager;

struct UI_Bars {
    engine::GameObject* TopBar = nullptr;
    engine::GameObject* BottomBar = nullptr;
    engine::GameObject* DesktopOverlay = nullptr;
    // Empty rooms for the handheld bottom bar's and the desktop bar's buttons.
    engine::GameObject* BottomBarSlot = nullptr;
    engine::GameObject* DesktopButtonSlot = nullptr;
    UI_SubHeadingManager* Heading = nullptr;
    UI_ScoreDisplayer* Score = nullptr;

    // Built in the scene's start state: top and bottom bars active, desktop overlay inactive.
    static UI_Bars Create(engine::GameObject* safeArea);
    // The desktop layout: the overlay instead of the bottom bar, the desktop counters in use.
    void SetToDesktopUI();
};
