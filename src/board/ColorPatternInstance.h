// The 64 palettes read from the palette image: palette i takes colour j from pixel (j, i), rows
// counted from the bottom. An unusable image leaves the list empty (logged).
#pragma once

#include "board/ColorPalette_4.h"

#include <vector>

namespace engine {
class Texture;
}

class ColorPatternInstance {
  public:
    static constexpr int NumPalettes = 64;

    // Reads the image at zoGlobal::ColorPaletteTexturePath.
    ColorPatternInstance();

    // The palette at that index; out of range logs and yields a transparent-black palette.
    ColorPalette_4* GetColorPalette(int index);
    void InitColorsFromTexture();
    static bool CanReadTexture(const engine::Texture* texture);

    int NumColorPalettes() const { return static_cast<int>(_colorPalettes.size()); }

  private:
    std::vector<ColorPalette_4> _colorPalettes;
    // Handed out for bad indices so callers always get a palette to read.
    ColorPalette_4 _invalidPalette;
};
