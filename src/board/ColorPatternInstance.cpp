// Palette image reading.
#include "board/ColorPatternInstance.h"

#include "board/BoardGlobals.h"
#include "engine/base/Log.h"
#include "engine/resources/Texture.h"

#include <string>

// Loads a fixed number of four-colour palettes from an image at construction and hands them out by
// index afterwards. The loader checks the image before it touches the list, so the list holds
// either the full set or, when no load has succeeded, nothing. Lookups return pointers into that
// list, so a pointer must not be kept across another load.
ColorPatternInstance::ColorPatternInstance() {
    _colorPalettes.reserve(NumPalettes);
    InitColorsFromTexture();
}

void ColorPatternInstance::InitColorsFromTexture() {
    const engine::Texture* texture = engine::Texture::Load(zoGlobal::ColorPaletteTexturePath);
    // A failed reload returns before the clear below, so palettes from an earlier load stay
    // usable.
    if (texture == nullptr || !CanReadTexture(texture)) {
        engine::Log::Error("Failed to load Texture when initing ColorPalette ");
        return;
    }
    _colorPalettes.clear();
    for (int i = 0; i < NumPalettes; ++i) {
        ColorPalette_4 palette;
        for (int j = 0; j < 4; ++j) {
            // The pixel's column picks the colour and its row the palette: palette 5 takes its
            // SECONDARY from pixel (2, 5).
            palette.Colors[static_cast<size_t>(j)] = texture->GetPixel(j, i);
        }
        _colorPalettes.push_back(palette);
    }
}

bool ColorPatternInstance::CanReadTexture(const engine::Texture* texture) {
    if (texture == nullptr) {
        return false;
    }
    if (!texture->isReadable()) {
        engine::Log::Error("Please enable read/write on texture [" + texture->name() + "]");
        return false;
    }
    // Reads outside the image are clamped, so a small image would silently repeat its edge pixels.
    if (texture->width() < 4 || texture->height() < NumPalettes) {
        engine::Log::Error("Palette texture [" + texture->name() + "] is " +
                           std::to_string(texture->width()) + " x " + std::to_string(texture->height()) +
                           ", needs at least 4 x 64");
        return false;
    }
    return true;
}

ColorPalette_4* ColorPatternInstance::GetColorPalette(int index) {
    if (index >= 0 && index < static_cast<int>(_colorPalettes.size())) {
        return &_colorPalettes[static_cast<size_t>(index)];
    }
    engine::Log::Error("Invalid Color Pattern index: " + std::to_string(index));
    // Reset on every bad lookup, because callers get a writable pointer and may have changed the
    // colours since the last one.
    _invalidPalette = ColorPalette_4{};
    return &_invalidPalette;
}
