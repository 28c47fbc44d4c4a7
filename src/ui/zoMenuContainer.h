// Every menu and popup object of the scene, and the bars around them, mapped from the two
// enumerations. The scene assembly fills the fields.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/zoMenuItem.h"
#include "ui/zoMenuType.h"
#include "ui/zoPopupItem.h"
#include "ui/zoPopupType.h"

class zoMenuContainer : public engine::Component {
  public:
    engine::Handle<engine::GameObject> top_bar;
    engine::Handle<engine::GameObject> bottom_bar;
    engine::Handle<engine::GameObject> desktop_overlay;

    engine::Handle<zoMenuItem> main_menu;
    engine::Handle<zoMenuItem> world_select;
    engine::Handle<zoMenuItem> level_select;
    engine::Handle<zoMenuItem> gameplay_menu;
    engine::Handle<zoMenuItem> daily_puzzles;

    engine::Handle<zoPopupItem> settings_popup;
    engine::Handle<zoPopupItem> languages_popup;
    engine::Handle<zoPopupItem> puzzle_complete_popup;
    engine::Handle<zoPopupItem> other_apps_popup;
    engine::Handle<zoPopupItem> video_reward_popup;
    engine::Handle<zoPopupItem> unlock_world_popup;
    engine::Handle<zoPopupItem> unlock_daily_or_random_popup;
    engine::Handle<zoPopupItem> rate_app_popup;
    engine::Handle<zoPopupItem> message_popup;
    engine::Handle<zoPopupItem> desktop_settings_popup;
    engine::Handle<zoPopupItem> desktop_graphics_popup;
    engine::Handle<zoPopupItem> desktop_exit_popup;

    // nullptr (logged) for NONE; nullptr for a slot the scene left empty.
    zoMenuItem* GetMenu(zoMenuType type) const;
    zoPopupItem* GetPopup(zoPopupType type) const;
    // Refresh on the five menus.
    void RefreshAllMenus() const;
    // Logs one "!!!  Setup Error !!! - Fix ASAP" per object not in its start state (main and
    // gameplay menus, top and bottom bars active; the other menus, every popup and the desktop
    // overlay inactive). Returns how many failed.
    int MakeSureAllMenusAreSetUpCorrectly() const;
    // Logs msg (or the set-up error line when empty) as an error when check is false.
    static bool zoEnsure(bool check, const std::string& msg);
};
