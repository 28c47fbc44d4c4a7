// Menu and popup frames.
#include "ui/UI_ScreenFrame.h"

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_Style.h"
#include "ui/UI_TopBarLayout.h"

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
    // Upright, the card keeps about the shape it has on a wide screen: wider, and a smaller share of
    // the taller height.
    const float x = (1 - widthShare) / 2, y = (1 - heightShare) / 2;
    const float uprightWidth = std::min(0.9f, widthShare * 1.8f),
                uprightHeight = std::min(0.9f, heightShare * 0.6f);
    const float ux = (1 - uprightWidth) / 2, uy = (1 - uprightHeight) / 2;
    auto card = engine::kit::Panel(frame.panel->gameObject(), "Card").Anchors(x, y, 1 - x, 1 - y);
    card.Rounded(UI_Style::CardRounding).Color(UI_Style::CardSolid);
    auto* layout = frame.object->AddComponent<UI_TopBarLayout>();
    layout->Placements.push_back({card.rect(), {x, y, 1 - x, 1 - y}, {ux, uy, 1 - ux, 1 - uy}});
    frame.card = card;
    return frame;
}
