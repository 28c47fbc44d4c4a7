// A game controller's button glyph beside a bar button (B by back, Start by the settings, Y by the
// hint, the view button by the reset), shown while a controller is in use and hidden as soon as the
// keyboard or the mouse is used again. The glyphs are our own vector art.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class GameObject;
}

class UI_PadGlyph : public engine::Cloneable<UI_PadGlyph> {
  public:
    // The glyph's object (a child of the button).
    engine::Handle<engine::GameObject> Glyph;

    // Adds the glyph of the controller button that does what the bar button of that name does;
    // nothing for a button no controller button stands for.
    static void AddTo(engine::GameObject* barButton, std::string_view barButtonName);
    // The icon name of the glyph for a bar button's name, or empty.
    static std::string_view GlyphFor(std::string_view barButtonName);

    void Update() override;

  private:
    bool _placed = false;
    bool _shown = false;
};
