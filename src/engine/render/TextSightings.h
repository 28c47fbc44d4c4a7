// While one of these is alive, every text drawn onto a pixel target (a canvas's texts, world texts
// such as the tiles' digits) is watched: where its
// glyphs landed, its colour and size as drawn, whether it sits on a control that is disabled or
// locked, and how well it reads against the pixels that lay behind it just before it was drawn (so
// a dimming layer drawn later over a whole menu does not count against the menu's texts). For
// legibility checks on rendered frames; with none alive a text's draw costs one pointer test.
//
//   engine::TextSightings sightings;
//   engine->Step(1 / 60.f);                         // draws the frame
//   for (const engine::TextSighting& s : sightings.seen()) { ... s.contrast ... }
#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

class GameObject;
class GraphicsContext;

struct TextSighting {
    std::string shown;
    // Names of the object and its parents, root first ("Canvas/Popup/Card/Title").
    std::string path;
    // The glyphs' box in target pixels (top-left origin), clipped to what could be drawn.
    int x = 0, y = 0, width = 0, height = 0;
    // As drawn: tint and opacity included.
    Color color;
    // The font's size in target pixels, scale included.
    float pixelSize = 0;
    // On a control that is not interactable, or one shown locked.
    bool disabled = false;
    // Contrast ratio of the glyphs against what lay behind them: of the pixels the text changed
    // (every pixel of its box when it changed none), the value that a twentieth of them fall below,
    // so that a stray pixel of a neighbour's edge does not decide it.
    double contrast = 21;
    // The pixel behind the glyphs that gave that value.
    Color background;
    // Pixels the text changed.
    int glyphPixels = 0;
};

class TextSightings {
  public:
    TextSightings();
    ~TextSightings();
    TextSightings(const TextSightings&) = delete;
    TextSightings& operator=(const TextSightings&) = delete;

    // The innermost one alive, or nullptr.
    static TextSightings* Current();

    const std::vector<TextSighting>& seen() const { return _seen; }
    void Clear() { _seen.clear(); }

    // Called by a text around its draw: what it shows, its object, whether it sits on an
    // unavailable control, its box under the painter's transform, colour and pixel size; then once
    // its glyphs are down.
    void BeforeDraw(const std::string& shown, const GameObject* object, bool disabled,
                    GraphicsContext& graphics, float x, float y, float w, float h, Color color,
                    float pixelSize);
    void AfterDraw(GraphicsContext& graphics);

  private:
    std::vector<TextSighting> _seen;
    // The box and pixels of the text being drawn now.
    bool _pending = false;
    TextSighting _current;
    std::vector<unsigned int> _before;
    TextSightings* _outer = nullptr;
};

} // namespace engine
