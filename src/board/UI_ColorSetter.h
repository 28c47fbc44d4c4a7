// Keeps user-interface images in the palette's colours: set when it starts, then every frame of a
// palette cross-fade.
#pragma once

#include "board/ColorManager.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

#include <vector>

struct ImageToColorType {
    engine::Handle<engine::Image> Img;
    ColorManager::ColorType ColType = ColorManager::PRIMARY;
};

class UI_ColorSetter : public engine::Cloneable<UI_ColorSetter> {
  public:
    // Scene setting.
    std::vector<ImageToColorType> ImagesToSet;

    void Start() override;
    void Update() override;

  private:
    void Apply(const ColorManager& colors);
};
