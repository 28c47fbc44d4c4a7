// Palette colours for the screens' graphics, opacity kept.
#include "ui/UI_PaletteTint.h"

// Recolours a list of registered graphics from the current palette while each keeps its own alpha.
// Add appends an entry and clears _applied, so the next Update (or Start) runs Apply over the
// whole list. After that, Update repaints only while the palette is in transition. Current takes
// the live colour if there is a ColorManager, otherwise the fixed table here, and then shades it.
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
    if (const ColorManager* colors = ColorManager::InstanceIfPresent()) {
        const engine::Color p = colors->GetTransitionalColor(type);
        // A colour with zero alpha counts as not set, so the fallback stays.
        if (p.a > 0) {
            c = p;
        }
    }
    // Toward white over what is left to white, toward black over the colour itself.
    const auto shade = [towardWhite](float v) {
        // With v = 0.2, a towardWhite of 0.5 gives 0.2 + 0.8 * 0.5 = 0.6, and -0.5 gives 0.1.
        return towardWhite >= 0 ? v + (1 - v) * towardWhite : v * (1 + towardWhite);
    };
    c.r = shade(c.r);
    c.g = shade(c.g);
    c.b = shade(c.b);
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
    const ColorManager* colors = ColorManager::InstanceIfPresent();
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
