// A vector icon from the IconLibrary, drawn in the largest square centred in its rectangle, in its
// colour. An unknown name draws nothing and is logged once per name.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Icon : public Cloneable<Icon, Graphic> {
  public:
    std::string name;

    Icon() { raycastTarget = false; }

    void DrawGraphic(GraphicDrawArgs& args) override;

  private:
    std::string _reportedMissing;
};

} // namespace engine
