// Palette colours for the kit's accent images.
#include "ui/UI_PaletteAccents.h"

#include <vector>

#include "board/UI_ColorSetter.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Theme.h"

namespace UI_PaletteAccents {

// Finds the images under root whose colour equals the theme's accent and lists them in a
// UI_ColorSetter as PRIMARY_DARKER. The setter is looked up or added at the first match, so a root
// without matches gains no component.
int Apply(engine::GameObject* root) {
    if (root == nullptr) {
        return 0;
    }
    const engine::Color accent = engine::kit::CurrentTheme().accent;
    std::vector<engine::Image*> images;
    root->GetComponentsInChildren(images, true);
    UI_ColorSetter* setter = nullptr;
    int count = 0;
    for (engine::Image* image : images) {
        const engine::Color c = image->color;
        // The match is exact on all four channels, so an accent image with a changed opacity is
        // passed over.
        if (c.r != accent.r || c.g != accent.g || c.b != accent.b || c.a != accent.a) {
            continue;
        }
        if (setter == nullptr) {
            setter = root->GetComponent<UI_ColorSetter>();
            if (setter == nullptr) {
                setter = root->AddComponent<UI_ColorSetter>();
            }
        }
        setter->ImagesToSet.push_back({image, ColorManager::PRIMARY_DARKER});
        ++count;
    }
    return count;
}

} // namespace UI_PaletteAccents
