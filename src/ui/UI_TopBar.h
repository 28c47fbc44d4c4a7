// The bars around the menus: the top bar (the heading and, on the handheld, the points and stars),
// the desktop overlay (the desktop's own counters and the room of the desktop button bar) and the
// bottom bar's room on the handheld. The button bars themselves are built into BottomBarSlot and
// DesktopButtonSlot by their own screen files.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_SubHeadingManager.h"

struct UI_Bars {
    engine::Handle<engine::GameObject> TopBar;
    engine::Handle<engine::GameObject> BottomBar;
    engine::Handle<engine::GameObject> DesktopOverlay;
    // Empty rooms for the handheld bottom bar's and the desktop bar's buttons.
    engine::Handle<engine::GameObject> BottomBarSlot;
    engine::Handle<engine::GameObject> DesktopButtonSlot;
    engine::Handle<UI_SubHeadingManager> Heading;
    engine::Handle<UI_ScoreDisplayer> Score;

    // Built in the scene's start state: top and bottom bars active, desktop overlay inactive.
    static UI_Bars Create(engine::GameObject* safeArea);
    // The desktop layout: the overlay instead of the bottom bar, the desktop counters in use.
    void SetToDesktopUI();
};
