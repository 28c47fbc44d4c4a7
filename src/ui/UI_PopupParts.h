// The pieces the small popups are built from, so each reads as a description of its contents: a
// title, a wrapped message, a round close button in the card's corner (the back action), a row of
// rounded choices and an emblem disc in the palette's colour.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_ScreenFrame.h"

namespace UI_PopupParts {

// A popup frame whose card hides what lies beneath (the menus' cards let the palette through), and
// which widens and shortens its card while the screen is taller than wide; a card of many rows
// names the share of the height it keeps then (portraitHeightShare), so its rows keep their size.
UI_PopupFrame Frame(engine::GameObject* parent, std::string_view name, float widthShare, float heightShare,
                    float portraitHeightShare = 0);

// The messenger's back action (closes the top popup).
void Back();

engine::kit::Label Title(engine::GameObject* parent, std::string_view textID);
// A title in a row of its own that keeps clear of the close button's corner on both sides (so it
// stays centred); weight is the row's share of the column.
engine::kit::Label TitleBesideClose(engine::GameObject* parent, std::string_view textID, float weight);
engine::kit::Label Message(engine::GameObject* parent, std::string_view name, std::string_view textID);
// A round button with a cross at the card's upper right corner.
engine::kit::Button CloseButton(engine::GameObject* card);
// primary: filled with the palette's accent; else a soft outline-like fill.
engine::kit::Button Choice(engine::GameObject* parent, std::string_view name, std::string_view textID,
                           bool primary, std::function<void()> onClick);
// A palette-coloured disc with an icon on it.
engine::kit::Panel Emblem(engine::GameObject* parent, std::string_view icon);

} // namespace UI_PopupParts
