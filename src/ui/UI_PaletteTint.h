// Keeps the colours of a screen's graphics in the current palette, like UI_ColorSetter, but leaves
// each graphic's opacity alone, so fades and palette cross-fades can run at the same time. A colour
// can be taken part of the way toward white for light faces.
#pragma once

#include <vector>

#include "board/ColorManager.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

class UI_PaletteTint : public engine::Cloneable<UI_PaletteTint> {
  public:
    struct Entry {
        engine::Handle<engine::Graphic> Target;
        ColorManager::ColorType ColType = ColorManager::PRIMARY;
        // 0: the palette colour; 1: white.
        float TowardWhite = 0;
    };

    // Colours used while no palette is set (tests, previews): a calm green and its darker shade.
    static engine::Color Fallback(ColorManager::ColorType type);
    // This frame's palette colour (opaque), or the fallback.
    static engine::Color Current(ColorManager::ColorType type, float towardWhite = 0);

    std::vector<Entry> Entries;

    void Add(engine::Graphic* graphic, ColorManager::ColorType type, float towardWhite = 0);

    void Start() override;
    void Update() override;
    void Apply();

  private:
    bool _applied = false;
};
