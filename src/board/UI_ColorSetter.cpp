// Image colours from the palette.
#include "board/UI_ColorSetter.h"

// Copies palette colours onto the listed images once at the start and again on each frame of a
// palette transition; without a ColorManager the images keep their colours.
void UI_ColorSetter::Start() {
    if (const ColorManager* colors = ColorManager::InstanceIfPresent()) {
        Apply(*colors);
    }
}

void UI_ColorSetter::Update() {
    const ColorManager* colors = ColorManager::InstanceIfPresent();
    if (colors != nullptr && colors->IsTransitioningColor() && !ImagesToSet.empty()) {
        Apply(*colors);
    }
}

void UI_ColorSetter::Apply(const ColorManager& colors) {
    for (const ImageToColorType& entry : ImagesToSet) {
        // An entry without an image is skipped.
        if (engine::Image* image = entry.Img.Get()) {
            image->color = colors.GetTransitionalColor(entry.ColType);
        }
    }
}
