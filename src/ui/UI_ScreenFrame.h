// The objects every screen is made of, so each screen file only describes its own contents:
//   a menu:  an object with its own canvas (enabled while visible) and a full-size "Body" that slides;
//   a popup: an object with its own canvas, a full-screen "Underlay" and a "Panel" that drops, with a
//            rounded "Card" inside it.
// Build screens under an inactive parent, so that their fields are set before they wake.
// The frames are build-time values: a screen reads them while it is built and keeps handles.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

struct UI_MenuFrame {
    engine::GameObject* object = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* body = nullptr;
};

struct UI_PopupFrame {
    engine::GameObject* object = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* underlay = nullptr;
    engine::RectTransform* panel = nullptr;
    // The visible card inside the panel; a screen's contents go here.
    engine::GameObject* card = nullptr;
};

// An empty element filling its parent.
engine::GameObject* MakeFillObject(engine::GameObject* parent, std::string_view name);

// A menu under the menus' safe area. visible: enabled canvas from the start (the main menu).
UI_MenuFrame MakeMenuFrame(engine::GameObject* parent, std::string_view name, bool visible);
// A popup under the popups' safe area; the card takes this share of the safe area, centred (its
// shorter side at least minShare of the other axis is not enforced: give shares for both layouts).
UI_PopupFrame MakePopupFrame(engine::GameObject* parent, std::string_view name, float widthShare,
                             float heightShare);

// Wires a menu or popup component to its frame.
template <class T> T* AttachMenu(const UI_MenuFrame& frame) {
    T* menu = frame.object->AddComponent<T>();
    menu->MenuCanvas = frame.canvas;
    menu->MainBodyContainer = frame.body;
    return menu;
}
template <class T> T* AttachPopup(const UI_PopupFrame& frame) {
    T* popup = frame.object->AddComponent<T>();
    popup->PopupCanvas = frame.canvas;
    popup->DarkeningUnderlay = frame.underlay;
    popup->PopupContainer = frame.panel;
    return popup;
}
