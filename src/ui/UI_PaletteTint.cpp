// Palette colours for the screens' graphics, opacity kept.
#include "ui/UI_PaletteTint.h"

#include "board/OptionalInstance.h"

// Colours registered graphics from the palette. Add stores an entry, Start and Update lead to
// Apply, and Apply asks Current for each entry's colour; Current starts from Fallback and replaces
// it when a ColorManager supplies a usable one. After the first pass, Update repeats the work only
// during a palette transition or after a new Add.
engine::Color UI_PaletteTint::Fallback(ColorManager::ColorType type) {
    switch (type) {
    case ColorManager::PRIMARY:
        return {0.2f, 0.52f, 0.4f, 1};
    case ColorManager::PRIMARY_DARKER:
        return {0.12f, 0.34f, 0.26f, 1};
    case ColorManager::SECONDARY:
        return {0.9f, 0.78f, 0.92f, 1};
    case ColorManager::SECONDARY_DARKER:
        return {0.72f, 0.58f, 0.78f, 1};
    }
    return engine::Color::White();
}

engine::Color UI_PaletteTint::Current(ColorManager::ColorType type, float towardWhite) {
    engine::Color c = Fallback(type);
    if (const ColorManager* colors = OptionalInstance<ColorManager>()) {
        const engine::Color p = colors->GetTransitionalColor(type);
        // A palette colour with zero alpha counts as not set, and the fallback stays.
        if (p.a > 0) {
            c = p;
        }
    }
    // Each channel covers that share of its distance to 1: 0.2 with towardWhite 0.3 becomes 0.2 +
    // 0.8 * 0.3 = 0.44.
    c.r += (1 - c.r) * towardWhite;
    c.g += (1 - c.g) * towardWhite;
    c.b += (1 - c.b) * towardWhite;
    c.a = 1;
    return c;
}

void UI_PaletteTint::Add(engine::Graphic* graphic, ColorManager::ColorType type, float towardWhite) {
    Entries.push_back({engine::Handle<engine::Graphic>(graphic), type, towardWhite});
    _applied = false;
}

void UI_PaletteTint::Start() {
    Apply();
}

void UI_PaletteTint::Update() {
    const ColorManager* colors = OptionalInstance<ColorManager>();
    if (!_applied || (colors != nullptr && colors->IsTransitioningColor())) {
        Apply();
    }
}

void UI_PaletteTint::Apply() {
    _applied = true;
    for (const Entry& entry : Entries) {
        if (engine::Graphic* graphic = entry.Target.Get()) {
            const engine::Color c = Current(entry.ColType, entry.TowardWhite);
            graphic->color = {c.r, c.g, c.b, graphic->color.a};
        }
    }
}
