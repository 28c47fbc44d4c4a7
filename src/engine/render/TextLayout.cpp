// TextLayout: faces per script run, lines filled at the break opportunities and balanced, then the
// glyph surfaces composed into one.
#include "engine/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/Utf8.h"

namespace engine {

// Turns a string into positioned runs and lines, then into one white surface. Build gives the code
// points their faces, splits the text at line feeds and sends paragraphs that are too wide through
// FillLines and, if wanted, Balance; AddLine then records the runs and stacks the lines downwards.
// Spans, breaks and runs are byte offsets into _text, so they hold only until the next Build, and
// Render draws whatever the last Build left. QuantizeTextSize stands apart: it makes nearby sizes
// share one value, so that 31 and 32 both give 31.
int QuantizeTextSize(float pixels) {
    if (pixels <= 24)
        return std::max(1, static_cast<int>(pixels + 0.5f));
    // Rounding the logarithm makes the steps proportional to the size: 32 lies about 59.48 steps
    // up, is rounded to 59, and 1.06 to the 59th is about 31.1, which gives 31.
    const float step = std::log(1.06f);
    return static_cast<int>(std::exp(std::round(std::log(pixels) / step) * step) + 0.5f);
}

namespace {

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0;
}

// Scripts whose runs keep one face: a word never mixes two designs.
enum class ScriptClass { Common, Alphabetic, EastAsian };

// Common code points never end a run, so digits, ASCII punctuation and the signs 0xD7 and 0xF7,
// cut out of the Latin range, join the run around them.
ScriptClass ClassOf(uint32_t cp) {
    if (cp < 0x80)
        return ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z') ? ScriptClass::Alphabetic : ScriptClass::Common;
    if ((cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x370 && cp <= 0x52F) ||
        (cp >= 0x1E00 && cp <= 0x1FFF))
        return ScriptClass::Alphabetic;
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xA960 && cp <= 0xA97F) ||
        (cp >= 0xAC00 && cp <= 0xD7FF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
        (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000)
        return ScriptClass::EastAsian;
    return ScriptClass::Common;
}

} // namespace

// Measures the piece as one string, so kerning inside it counts. The copy supplies the terminating
// null that a slice of _text lacks. A null face or an empty range gives 0.
int TextLayout::RunWidth(int face, size_t begin, size_t end) {
    TTF_Font* f = _font->Face(face, _size);
    if (!f || end <= begin)
        return 0;
    _scratch.assign(_text, begin, end - begin);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, _scratch.c_str(), &w, &h);
    return w;
}

// Cuts runs at line feeds and where one script meets another. In "12年" the digits leave the class
// at Common and the ideograph then sets it, so all three share a run; in "A 年" the run closes at
// the ideograph and the space stays with the A.
void TextLayout::AssignFaces() {
    _faceAt.assign(_text.size(), -1);
    _codePoints.clear();
    // One run: code points of one script and the spaces, digits and punctuation among them.
    size_t runBegin = 0;
    ScriptClass runClass = ScriptClass::Common;
    auto closeRun = [&](size_t runEnd) {
        if (runEnd <= runBegin)
            return;
        // The first face that has every glyph of the run; each face is at least the first one
        // that has the run's hardest glyph, so only the faces up to it are ever opened.
        int face = -1;
        for (const auto& [at, cp] : _codePoints)
            face = std::max(face, _font->FaceFor(cp));
        for (; face >= 0 && face < _font->faceCount(); ++face) {
            bool all = true;
            for (const auto& [at, cp] : _codePoints)
                all = all && (cp <= 32 || _font->Provides(face, cp));
            if (all)
                break;
        }
        const bool whole = face >= 0 && face < _font->faceCount();
        for (const auto& [at, cp] : _codePoints) {
            // When no single face covers the run, each code point falls back to its own face. One
            // that has none gets -1, which measuring and drawing skip.
            const int own = whole ? face : _font->FaceFor(cp);
            _faceAt[at] = static_cast<int16_t>(own);
            // Spaces and control characters without a face do not count as missing glyphs.
            if (own < 0)
                _missing = _missing || cp > 32;
        }
        _codePoints.clear();
        runBegin = runEnd;
    };
    for (size_t i = 0; i < _text.size();) {
        const size_t at = i;
        const uint32_t cp = DecodeUtf8(_text, i);
        const ScriptClass cls = cp == '\n' ? ScriptClass::Common : ClassOf(cp);
        if (cp == '\n' ||
            (cls != ScriptClass::Common && runClass != ScriptClass::Common && cls != runClass)) {
            closeRun(at);
            runClass = ScriptClass::Common;
        }
        if (cls != ScriptClass::Common)
            runClass = cls;
        if (cp == '\n') {
            // The next run starts past the line feed, whose own _faceAt stays -1.
            runBegin = i;
            continue;
        }
        _codePoints.emplace_back(at, cp);
    }
    closeRun(_text.size());
}

// Sums pieces of equal face, split at the same points as in AddLine, so a range found to fit has
// the same width once placed. The start value -2 differs from real faces and from -1, so the first
// code point opens a piece.
int TextLayout::MeasureRange(size_t begin, size_t end) {
    int total = 0;
    size_t i = begin, runStart = begin;
    int runFace = -2;
    while (i < end) {
        const size_t at = i;
        DecodeUtf8(_text, i);
        const int face = _faceAt[at];
        if (face != runFace) {
            if (runFace >= 0)
                total += RunWidth(runFace, runStart, at);
            runFace = face;
            runStart = at;
        }
    }
    if (runFace >= 0)
        total += RunWidth(runFace, runStart, end);
    return total;
}

// Appends a line below the earlier ones. Its metrics start from the primary face, so an empty line
// still takes up room, and grow with taller fallback faces: a line skip of 20 with ascent 19 and
// descent 5 gives a height of 24.
void TextLayout::AddLine(size_t begin, size_t end) {
    Line line;
    line.firstRun = static_cast<int>(_runs.size());
    TTF_Font* primary = _font->Face(0, _size);
    int ascent = primary ? TTF_FontAscent(primary) : _size;
    // SDL_ttf reports the descent as a negative offset from the baseline, hence the change of
    // sign.
    int descent = primary ? -TTF_FontDescent(primary) : 0;
    int lineSkip = primary ? TTF_FontLineSkip(primary) : _size;
    size_t i = begin, runStart = begin;
    int runFace = -2, x = 0;
    auto closeRun = [&](size_t at) {
        if (runFace >= 0 && at > runStart) {
            Run run{runFace, runStart, at, x, RunWidth(runFace, runStart, at)};
            x += run.width;
            _runs.push_back(run);
            if (TTF_Font* f = _font->Face(runFace, _size)) {
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::max(descent, -TTF_FontDescent(f));
            }
        }
    };
    while (i < end) {
        const size_t at = i;
        DecodeUtf8(_text, i);
        const int face = _faceAt[at];
        if (face != runFace) {
            closeRun(at);
            runFace = face;
            runStart = at;
        }
    }
    closeRun(end);
    line.runCount = static_cast<int>(_runs.size()) - line.firstRun;
    line.width = x;
    line.ascent = ascent;
    line.height = std::max(lineSkip, ascent + descent);
    line.top = _height;
    _height += line.height;
    _width = std::max(_width, line.width);
    _lines.push_back(line);
}

// Steps back by whole code points: bytes of the form 10xxxxxx are continuation bytes, so the
// three-byte space 0x3000 goes in one step. A range of nothing but spaces comes back empty.
size_t TextLayout::TrimEnd(size_t begin, size_t end) const {
    while (end > begin) {
        size_t k = end - 1;
        while (k > begin && (static_cast<uint8_t>(_text[k]) & 0xC0) == 0x80)
            --k;
        size_t probe = k;
        if (!IsSpace(DecodeUtf8(_text, probe)))
            break;
        end = k;
    }
    return end;
}

// Fills lines greedily and replaces the contents of out. _breaks must already hold ascending
// offsets into _text, not into the paragraph.
void TextLayout::FillLines(size_t begin, size_t end, int wrapWidth, std::vector<Span>& out) {
    out.clear();
    size_t lineStart = begin;
    size_t next = 0; // first break opportunity after lineStart
    while (lineStart < end) {
        while (next < _breaks.size() && _breaks[next] <= lineStart)
            ++next;
        // The furthest opportunity (or the paragraph's end) whose line still fits.
        size_t fit = lineStart;
        // The index one past the last break stands for the paragraph's end. Trailing spaces are
        // trimmed before measuring, so they never push a word on to the next line.
        for (size_t b = next; b <= _breaks.size(); ++b) {
            const size_t candidate = b < _breaks.size() ? _breaks[b] : end;
            if (MeasureRange(lineStart, TrimEnd(lineStart, candidate)) > wrapWidth)
                break;
            fit = candidate;
        }
        if (fit == lineStart) {
            // One word wider than the line: cut it by characters, at least one per line.
            const size_t wordEnd = next < _breaks.size() ? _breaks[next] : end;
            size_t k = lineStart, cut = lineStart;
            while (k < wordEnd) {
                size_t n = k;
                DecodeUtf8(_text, n);
                // The first character is taken even when it is too wide, otherwise lineStart would
                // never advance. With characters 4 pixels wide and a width of 10, "abcdef" becomes
                // "ab", "cd" and "ef".
                if (cut > lineStart && MeasureRange(lineStart, n) > wrapWidth)
                    break;
                cut = k = n;
            }
            fit = cut;
        }
        out.push_back({lineStart, TrimEnd(lineStart, fit)});
        // Goes on from the break and not from the trimmed end, so the spaces between the two
        // belong to neither line.
        lineStart = fit;
    }
}

void TextLayout::Build(std::string_view text, Font* font, int pixelSize, int wrapWidth, bool balance) {
    _text.assign(text);
    _font = font;
    _size = std::max(pixelSize, 1);
    _width = _height = 0;
    _missing = false;
    _lines.clear();
    _runs.clear();
    if (!font || font->faceCount() == 0)
        return;
    AssignFaces();

    size_t paragraph = 0;
    // The test includes the end of the text, so "a\n" yields a second, empty line, and an empty
    // string yields one line with height but no width.
    while (paragraph <= _text.size()) {
        size_t paraEnd = _text.find('\n', paragraph);
        if (paraEnd == std::string::npos)
            paraEnd = _text.size();
        if (wrapWidth <= 0 || MeasureRange(paragraph, paraEnd) <= wrapWidth) {
            AddLine(paragraph, TrimEnd(paragraph, paraEnd));
        } else {
            FindLineBreaks(std::string_view(_text).substr(paragraph, paraEnd - paragraph), _breaks);
            // The breaks were found in the paragraph's own substring and have to be shifted to
            // offsets into _text.
            for (size_t& b : _breaks)
                b += paragraph;
            FillLines(paragraph, paraEnd, wrapWidth, _spans);
            if (balance && _spans.size() >= 2)
                Balance(paragraph, paraEnd, wrapWidth);
            for (const Span& span : _spans)
                AddLine(span.begin, span.end);
        }
        paragraph = paraEnd + 1;
    }
}

void TextLayout::Balance(size_t begin, size_t end, int wrapWidth) {
    // A last line much shorter than the others (one word, one character) reads as a leftover: the
    // narrowest width that keeps the same number of lines spreads the words evenly.
    int widest = 0;
    for (size_t l = 0; l + 1 < _spans.size(); ++l)
        widest = std::max(widest, MeasureRange(_spans[l].begin, _spans[l].end));
    const int last = MeasureRange(_spans.back().begin, _spans.back().end);
    // A last line at least half as wide as the widest of the others is left alone: 100 against 200
    // stays, 90 against 200 is balanced.
    if (last * 2 >= widest)
        return;
    const size_t lines = _spans.size();
    int lo = 1, hi = wrapWidth;
    // The search relies on a narrower width never needing fewer lines, and hi always holds a width
    // that keeps the count. Four 50-pixel words with 10-pixel gaps at width 180 give lines of 170
    // and 50; the search ends at 110, two words on each line.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        FillLines(begin, end, mid, _trial);
        if (_trial.size() <= lines)
            hi = mid;
        else
            lo = mid + 1;
    }
    // _trial holds the last width probed, which may have been too narrow, so the lines are filled
    // again at the width found.
    FillLines(begin, end, hi, _spans);
}

SDL_Surface* TextLayout::Render(HorizontalAlign align) const {
    if (_width <= 0 || _height <= 0 || !_font)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    // Transparent but white, so that filtering a scaled texture does not pull dark colour into the
    // glyph edges.
    SDL_FillRect(out, nullptr, 0x00FFFFFFu);
    std::string piece;
    const SDL_Color white{255, 255, 255, 255};
    for (const Line& line : _lines) {
        int lineX = 0;
        if (align == HorizontalAlign::Center)
            lineX = (_width - line.width) / 2;
        if (align == HorizontalAlign::Right)
            lineX = _width - line.width;
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const Run& run = _runs[static_cast<size_t>(r)];
            TTF_Font* face = _font->Face(run.face, _size);
            if (!face)
                continue;
            piece.assign(_text, run.begin, run.end - run.begin);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, piece.c_str(), white);
            if (!glyphs)
                continue;
            SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? glyphs
                                    : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                // Coverage is merged by maximum so that overhanging glyphs of neighbouring runs
                // never darken each other.
                const int ox = lineX + run.x, oy = line.top + line.ascent - TTF_FontAscent(face);
                for (int y = 0; y < argb->h; ++y) {
                    const int dy = oy + y;
                    if (dy < 0 || dy >= out->h)
                        continue;
                    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(argb->pixels) +
                                                                        y * argb->pitch);
                    auto* dst =
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + dy * out->pitch);
                    for (int x = 0; x < argb->w; ++x) {
                        const int dx = ox + x;
                        // A glyph surface can reach past the measured width, and what falls
                        // outside is dropped so that no write leaves the row.
                        if (dx < 0 || dx >= out->w)
                            continue;
                        const uint32_t a = std::max(src[x] >> 24, dst[dx] >> 24);
                        dst[dx] = (a << 24) | 0x00FFFFFFu;
                    }
                }
                // Without a conversion both pointers name the same surface, and freeing both would
                // free it twice.
                if (argb != glyphs)
                    SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

} // namespace engine
