// A text element: UTF-8 text in a font and size (canvas units), coloured, aligned in its rectangle
// by one of nine anchors, wrapped at the rectangle's width unless wrapping is off, and, with best
// fit, the largest size between minSize and maxSize that fits the rectangle. A text given by
// identifier (SetTextId) shows what the text resolver makes of it, with placeholders replaced, and
// follows a change of language (TextResolver.h); writing `text` directly shows a literal.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;
class TextSizeGroup;

// A placeholder in a resolved text ("[%X]") and the value shown in its place.
using TextReplacement = std::pair<std::string, std::string>;

class Text : public Cloneable<Text, Graphic> {
  public:
    // What is shown; kept in step with the identifier, when there is one, by SyncText.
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

    // Shows the resolved identifier from now on (an empty one: the literal in `text` stays).
    void SetTextId(std::string identifier, std::vector<TextReplacement> replacements = {});
    // Shows a literal and forgets any identifier.
    void SetLiteral(std::string literal);
    const std::string& textId() const { return _textId; }
    // Resolves the identifier again if it, its replacements or the resolver changed since last time.
    void SyncText();

    // The size drawn last (best fit's choice, else fontSize).
    int shownSize() const { return _shownSize; }
    // The size best fit picks for the current rectangle at this pixel scale.
    int BestFitSize(float pixelsPerUnit);
    // The size it is drawn at for this pixel scale: its size group's, else best fit's, else fontSize.
    int SizeFor(float pixelsPerUnit);
    // Where its glyphs land at this pixel scale, in its local units (zero size for empty text).
    Rect InkRect(float pixelsPerUnit);
    // Best-fit texts that share one size (the labels of one list or row): the smallest that all fit.
    // nullptr: its own.
    Handle<TextSizeGroup> sizeGroup;
    // Preferred extent of the text in canvas units at its font size (wrapped at width > 0).
    Vector2 PreferredSize(float width = 0);

    void DrawGraphic(GraphicDrawArgs& args) override;

  private:
    Font* ResolvedFont() const;
    // Texels per canvas unit at a size and scale (glyphs are drawn at a quantised pixel size).
    struct Raster {
        int px = 0;
        float unitsPerTexel = 1;
        int wrapPx = 0;
    };
    Raster RasterFor(int size, float pixelsPerUnit, const Rect& r) const;
    Rect Place(const Rect& r, float w, float h) const;

    std::string _textId;
    std::vector<TextReplacement> _replacements;
    int _resolvedGeneration = 0;

    int _shownSize = 0;
    TextLayout _measure;
    std::string _fitText;
    Vector2 _fitRect{-1, -1};
    float _fitScale = -1;
    int _fitSize = 0;
    Font* _fitFont = nullptr;
};

} // namespace engine
