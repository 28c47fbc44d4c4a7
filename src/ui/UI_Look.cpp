// Shapes and colours of the play flow's cards, pills, texts and buttons.
#include "ui/UI_Look.h"

#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace UI_Look {

namespace {

// Builds the shared cards, pills, texts and buttons by configuring kit widgets and handing them
// back for the caller to place. Coloured backgrounds all pass through Tinted, which paints the
// current palette shade at once and also adds the graphic to the screen's tint with the same type
// and lightening. The alpha is written only to the graphic and is not passed to the tint. Opaque
// and FitCard work instead on a popup card that already exists.
void Tinted(engine::Graphic* graphic, ColorManager::ColorType type, float towardWhite, float alpha,
            UI_PaletteTint& tint) {
    const engine::Color c = UI_PaletteTint::Current(type, towardWhite);
    graphic->color = {c.r, c.g, c.b, alpha};
    tint.Add(graphic, type, towardWhite);
}

} // namespace

void Opaque(engine::GameObject* card) {
    if (auto* image = card->GetComponent<engine::Image>()) {
        image->color.a = 1;
    }
}

// Returns early without touching laidOut when there is no parent, so a later call can still place
// the card. The shape is stored as 1 for tall and 0 for wide, and a square parent counts as wide.
// laidOut must therefore start as neither value, such as -1, or a first call with the matching
// shape changes nothing.
void FitCard(engine::RectTransform* card, int& laidOut, engine::Vector2 wideShares,
             engine::Vector2 tallShares) {
    if (card == nullptr || card->parentRect() == nullptr) {
        return;
    }
    const engine::Vector2 room = card->parentRect()->size();
    const int tall = room.y > room.x ? 1 : 0;
    if (tall == laidOut) {
        return;
    }
    laidOut = tall;
    const engine::Vector2 share = tall ? tallShares : wideShares;
    // The unused share is split evenly on both sides: a share of 0.6 gives anchors 0.2 and 0.8.
    card->anchorMin = {(1 - share.x) / 2, (1 - share.y) / 2};
    card->anchorMax = {1 - (1 - share.x) / 2, 1 - (1 - share.y) / 2};
}

kit::Panel Pill(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto pill = kit::Panel(parent, name).Rounded(0.5f).CatchesPointer(false);
    Tinted(pill.image(), ColorManager::SECONDARY, 0.86f, 0.94f, tint);
    return pill;
}

// Unlike Pill and Row, a card does not turn pointer catching off.
kit::Panel Card(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto card = kit::Panel(parent, name).Fill().Rounded(0.07f);
    Tinted(card.image(), ColorManager::SECONDARY, 0.92f, 1, tint);
    return card;
}

kit::Panel Row(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto row = kit::Panel(parent, name).Rounded(0.5f).CatchesPointer(false);
    Tinted(row.image(), ColorManager::SECONDARY, 0.7f, 0.55f, tint);
    return row;
}

// Texts keep the menus' ink: their colours are animated by the screens (highlights, fades).
kit::Label Title(engine::GameObject* parent, std::string_view name, UI_PaletteTint&) {
    return kit::Label(parent, name).Fit(10, 96).Color(UI_Style::Ink);
}

kit::Label Number(engine::GameObject* parent, std::string_view name, UI_PaletteTint&) {
    return kit::Label(parent, name).Fit(8, 80).Color(UI_Style::Ink);
}

kit::Label Caption(engine::GameObject* parent, std::string_view name, UI_PaletteTint&) {
    return kit::Label(parent, name).Fit(6, 48).Color(UI_Style::InkSoft);
}

kit::Button Action(engine::GameObject* parent, std::string_view name, std::string_view textId, bool primary,
                   UI_PaletteTint& tint) {
    auto button = kit::Button(parent, name).Rounded(0.5f).Text(textId);
    // The lightening decides the label colour: the primary fill is the unmixed palette colour and
    // takes white text, while the secondary fill is 0.82 of the way to white and needs dark ink.
    if (primary) {
        Tinted(button.image(), ColorManager::PRIMARY, 0, 1, tint);
        button.label()->color = engine::Color::White();
    } else {
        Tinted(button.image(), ColorManager::PRIMARY, 0.82f, 1, tint);
        button.label()->color = UI_Style::Ink;
    }
    button.label()->bestFit = true;
    button.label()->minSize = 8;
    // Room at the rounded ends: a label never runs into them.
    button.label()->maxSize = 30;
    // The inset is applied only if the button has a Content child with a box layout; otherwise the
    // button is returned without it.
    if (engine::GameObject* content = button.object()->FindChild("Content")) {
        if (auto* row = content->GetComponent<engine::BoxLayoutGroup>()) {
            row->inset = 0.12f;
        }
    }
    return button;
}

} // namespace UI_Look
