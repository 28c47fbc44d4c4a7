// Menu and popup frames.
#include "ui/UI_ScreenFrame.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_Style.h"

engine::GameObject* MakeFillObject(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* object = parent->scene()->CreateObject(std::string(name), parent);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

UI_MenuFrame MakeMenuFrame(engine::GameObject* parent, std::string_view name, bool visible) {
    UI_MenuFrame frame;
    frame.object = MakeFillObject(parent, name);
    frame.canvas = frame.object->AddComponent<engine::Canvas>();
    frame.canvas->SetEnabled(visible);
    frame.body = MakeFillObject(frame.object, "Body")->GetComponent<engine::RectTransform>();
    return frame;
}

UI_PopupFrame MakePopupFrame(engine::GameObject* parent, std::string_view name, float widthShare,
                             float heightShare) {
    UI_PopupFrame frame;
    frame.object = MakeFillObject(parent, name);
    frame.canvas = frame.object->AddComponent<engine::Canvas>();
    frame.canvas->SetEnabled(false);
    // The underlay covers the safe area (the whole window on the desktop) and takes every pointer.
    auto underlay = engine::kit::Panel(frame.object, "Underlay").Fill().Square();
    underlay.Color(engine::Color::Clear());
    frame.underlay = underlay;
    frame.panel = MakeFillObject(frame.object, "Panel")->GetComponent<engine::RectTransform>();
    const float x = (1 - widthShare) / 2, y = (1 - heightShare) / 2;
    auto card = engine::kit::Panel(frame.panel->gameObject(), "Card").Anchors(x, y, 1 - x, 1 - y);
    card.Rounded(UI_Style::CardRounding).Color(UI_Style::CardSolid);
    frame.card = card;
    return frame;
}
