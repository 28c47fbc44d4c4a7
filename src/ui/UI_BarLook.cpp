// Shapes and colours of the bars' slots and buttons.
#include "ui/UI_BarLook.h"

#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UI_PadGlyph.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace UI_BarLook {

namespace {
// The slots are a pale shade of the palette colour.
constexpr float kSlotTowardWhite = 0.7f;
} // namespace

// The colour is set at once and also registered with the tint under the same palette entry and
// shade. Keep the two calls' arguments alike, or the slot's first colour will differ from the one
// registered.
kit::Panel Slot(engine::GameObject* cell, std::string_view name, UI_PaletteTint& tint) {
    auto slot = kit::Panel(cell, name).Inset(0.06f).Aspect(1).Rounded(0.3f).CatchesPointer(false);
    slot.image()->color = UI_PaletteTint::Current(ColorManager::PRIMARY, kSlotTowardWhite);
    tint.Add(slot.image(), ColorManager::PRIMARY, kSlotTowardWhite);
    return slot;
}

// The name serves as the object name, which UI_BarKeys::PressShown searches for, and is also
// handed to the pad glyph. Renaming a button therefore affects its keys too.
kit::Button BarButton(engine::GameObject* slot, std::string_view name, std::string_view icon,
                      UI_PaletteTint& tint) {
    (void)tint;
    auto button = kit::Button(slot, name).Inset(0.08f).Rounded(0.28f).Color(engine::Color::White());
    kit::Icon(button, "Icon", icon).Inset(0.22f).Color(UI_Style::Ink);
    UI_PadGlyph::AddTo(button, name);
    return button;
}

engine::Text* HintBadge(engine::GameObject* slot, std::string_view name, UI_PaletteTint& tint) {
    (void)tint;
    // The bulb moves up and left to make room for the count in the lower right.
    for (engine::GameObject* child : slot->children()) {
        // Only icons already in the slot are moved, so the hint button has to exist before this
        // call. Buttons added to the same slot afterwards keep their centred icon.
        if (engine::GameObject* icon = child->FindChild("Icon")) {
            auto* rect = icon->GetComponent<engine::RectTransform>();
            rect->anchorMin = {0.14f, 0.3f};
            rect->anchorMax = {0.7f, 0.86f};
        }
    }
    auto badge = kit::Label(slot, name).Anchors(0.48f, 0.12f, 0.88f, 0.44f).Fit(8, 40).Color(UI_Style::Ink);
    badge.Align(engine::TextAnchor::MiddleRight);
    return badge.text();
}

// Creating the text does not tie it to a button; the bar must also pass it to AddCaption for it to
// fade with one.
engine::Text* Caption(engine::GameObject* slot, std::string_view name, std::string_view textId,
                      UI_PaletteTint& tint) {
    (void)tint;
    auto caption = kit::Label(slot, name).Anchors(0.12f, 0.1f, 0.88f, 0.3f).Fit(6, 24).Text(textId);
    caption.Color(UI_Style::Ink);
    return caption.text();
}

void SetButtonAlpha(engine::Image* buttonImage, float alpha) {
    if (buttonImage == nullptr) {
        return;
    }
    // Only the alpha changes, so the face and the icon keep their own colours.
    buttonImage->color.a = alpha;
    if (auto* icon = buttonImage->gameObject()->GetComponentInChildren<engine::Icon>(true)) {
        icon->color.a = alpha;
    }
}

} // namespace UI_BarLook
