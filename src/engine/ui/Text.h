// A text element: UTF-8 text in a font and size (canvas units), coloured, aligned in its rectangle
// by one of nine anchors, wrapped at the rectangle's width unless wrapping is off, and, with best
// fit, the largest size between minSize and maxSize that fits the rectangle.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

class Text : public Cloneable<Text, Graphic> {
public:
    std::string text;
    Font* font = nullptr; // nullptr: the default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    Text() { raycastTarget = false; }
    Text(const Text& other);

    // The size drawn last (best fit's choice, else fontSize).
    int shownSize() const { return _shownSize; }
    // The size best fit picks for the current rectangle at this pixel scale.
    int BestFitSize(float pixelsPerUnit);
    // Preferred extent of the text in canvas units at its font size (wrapped at width > 0).
    Vector2 PreferredSize(float width = 0);

    void DrawGraphic(GraphicDrawArgs& args) override;

private:
    Font* ResolvedFont() const;

    int _shownSize = 0;
    TextLayout _measure;
    std::string _fitText;
    Vector2 _fitRect{-1, -1};
    float _fitScale = -1;
    int _fitSize = 0;
    Font* _fitFont = nullptr;
};

} // namespace engine
