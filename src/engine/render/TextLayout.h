// Lays a UTF-8 text out in lines for one font and pixel size: runs of one face each (one face per
// run of a script, so a word never mixes designs), lines broken where the line-breaking rules allow
// (LineBreaks.h) with a short last line balanced against the others, measuring, and rendering the
// lines as white glyph coverage ready to be tinted.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Font;

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

// Where text sits in its box (or around its point, for world text).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
inline HorizontalAlign HorizontalOf(TextAnchor a) {
    return static_cast<HorizontalAlign>(static_cast<int>(a) % 3);
}
inline VerticalAlign VerticalOf(TextAnchor a) {
    return static_cast<VerticalAlign>(static_cast<int>(a) / 3);
}

// Text drawn at any pixel size would make a new texture on every frame of a zoom; sizes above a
// few dozen pixels are rounded to steps of about 6 % and the texture scaled by the rest.
int QuantizeTextSize(float pixels);

class TextLayout {
  public:
    struct Run {
        int face = 0;
        size_t begin = 0, end = 0; // bytes of the text
        int x = 0, width = 0;      // within the line
    };
    struct Line {
        int firstRun = 0, runCount = 0;
        int width = 0, top = 0, ascent = 0, height = 0;
    };

    // wrapWidth <= 0: lines break only at line feeds. Without balancing the lines are filled
    // greedily: the same count and height, for measuring whether a text fits.
    void Build(std::string_view text, Font* font, int pixelSize, int wrapWidth = 0, bool balance = true);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<Line>& lines() const { return _lines; }
    const std::vector<Run>& runs() const { return _runs; }
    // Some code point had no face on this machine (it is left out).
    bool hasMissingGlyphs() const { return _missing; }

    // White glyphs with coverage in alpha (ARGB8888); the caller frees it. nullptr for empty text.
    SDL_Surface* Render(HorizontalAlign align) const;

  private:
    struct Span {
        size_t begin, end;
    };
    void AssignFaces();
    int MeasureRange(size_t begin, size_t end);
    void AddLine(size_t begin, size_t end);
    int RunWidth(int face, size_t begin, size_t end);
    size_t TrimEnd(size_t begin, size_t end) const;
    void FillLines(size_t begin, size_t end, int wrapWidth, std::vector<Span>& out);
    void Balance(size_t begin, size_t end, int wrapWidth);

    std::string _text;
    std::string _scratch;
    Font* _font = nullptr;
    int _size = 0;
    int _width = 0, _height = 0;
    bool _missing = false;
    std::vector<Line> _lines;
    std::vector<Run> _runs;
    // The face of the code point starting at each byte (-1 elsewhere or when none draws it).
    std::vector<int16_t> _faceAt;
    std::vector<std::pair<size_t, uint32_t>> _codePoints;
    std::vector<size_t> _breaks;
    std::vector<Span> _spans, _trial;
};

} // namespace engine
