// Image colours from the palette.
#include "board/UI_ColorSetter.h"

#include "board/OptionalInstance.h"

// Applies the palette once at start without waiting for a transition, then again on each frame in
// which the colour manager reports one; without a manager the images keep their colours.
void UI_ColorSetter::Start() {
    if (const ColorManager* colors = OptionalInstance<ColorManager>()) {
        Apply(*colors);
    }
}

void UI_ColorSetter::Update() {
    const ColorManager* colors = OptionalInstance<ColorManager>();
    if (colors != nullptr && colors->IsTransitioningColor() && !ImagesToSet.empty()) {
        Apply(*colors);
    }
}

void UI_ColorSetter::Apply(const ColorManager& colors) {
    for (const ImageToColorType& entry : ImagesToSet) {
        // An entry whose image handle yields null is skipped.
        if (engine::Image* image = entry.Img.Get()) {
            image->color = colors.GetTransitionalColor(entry.ColType);
        }
    }
}
