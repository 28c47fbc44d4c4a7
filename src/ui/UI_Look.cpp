// Shapes and colours of the play flow's cards, pills, texts and buttons.
#include "ui/UI_Look.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UI_PaletteTint.h"

namespace kit = engine::kit;

namespace UI_Look {

namespace {

void Tinted(engine::Graphic* graphic, ColorManager::ColorType type, float towardWhite, float alpha,
            UI_PaletteTint& tint) {
    const engine::Color c = UI_PaletteTint::Current(type, towardWhite);
    graphic->color = {c.r, c.g, c.b, alpha};
    tint.Add(graphic, type, towardWhite);
}

} // namespace

kit::Panel Pill(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto pill = kit::Panel(parent, name).Rounded(0.5f).CatchesPointer(false);
    Tinted(pill.image(), ColorManager::SECONDARY, 0.86f, 0.94f, tint);
    return pill;
}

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

kit::Label Title(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto label = kit::Label(parent, name).Fit(10, 96);
    Tinted(label.text(), ColorManager::PRIMARY_DARKER, 0, 1, tint);
    return label;
}

kit::Label Number(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto label = kit::Label(parent, name).Fit(8, 80);
    Tinted(label.text(), ColorManager::PRIMARY_DARKER, 0, 1, tint);
    return label;
}

kit::Label Caption(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint) {
    auto label = kit::Label(parent, name).Fit(6, 48);
    Tinted(label.text(), ColorManager::PRIMARY_DARKER, 0.25f, 0.85f, tint);
    return label;
}

kit::Button Action(engine::GameObject* parent, std::string_view name, std::string_view textId, bool primary,
                   UI_PaletteTint& tint) {
    auto button = kit::Button(parent, name).Rounded(0.5f).Text(textId);
    if (primary) {
        Tinted(button.image(), ColorManager::PRIMARY, 0, 1, tint);
        button.label()->color = engine::Color::White();
    } else {
        Tinted(button.image(), ColorManager::SECONDARY, 0.6f, 1, tint);
        Tinted(button.label(), ColorManager::PRIMARY_DARKER, 0, 1, tint);
    }
    button.label()->bestFit = true;
    button.label()->minSize = 8;
    button.label()->maxSize = 40;
    return button;
}

} // namespace UI_Look
