// Fonts for every language the game ships, text layout and the text-texture cache.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/render/FontManager.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Offscreen.h"

using namespace engine;

namespace {

// The language only labels a failure in the trace; the checks work on the text alone.
struct Sample {
    const char* language;
    const char* text;
};

// CjkTextDrawsInkIntoItsTexture picks samples by index (0, 1, 2 and 4), so a new entry belongs at
// the end.
const Sample kSamples[] = {
    {"ja", "ループを描いてパズルを解こう。次のレベル"},
    {"ko", "루프를 그려 퍼즐을 푸세요. 다음 레벨"},
    {"zh-Hans", "画出一个闭合的环来解开谜题。下一关"},
    {"zh-Hant", "畫出一個閉合的環來解開謎題。下一關"},
    {"ru", "Нарисуйте петлю, чтобы решить головоломку. Ёж"},
    {"cs", "Příliš žluťoučký kůň úpěl ďábelské ódy"},
    {"tr", "Bulmacayı çöz: ğüşıİöç"},
    {"da", "Æblegrød på øen Ålborg"},
    {"de", "Größe Rätsel: äöüß"},
    {"fr", "Élève à côté de l'œuvre, ça déçoit"},
    {"pt-BR", "Ação não é opção: ãõç"},
    {"es", "¿Dónde está el niño? ¡Sí!"},
};

} // namespace

// Checks each sample twice: code point by code point through the face the font chooses, then as a
// whole through a layout, which must choose faces without leaving a gap.
TEST(Text, EveryLanguageHasAFaceWithEveryGlyph) {
    Font* font = FontManager::Instance().DefaultFont();
    ASSERT_GT(font->faceCount(), 0);
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.language);
        const std::string_view text = s.text;
        // There is no increment because DecodeUtf8 moves i past the code point it reads: one byte
        // for "a", three for "ル".
        for (size_t i = 0; i < text.size();) {
            const uint32_t cp = DecodeUtf8(text, i);
            const int face = font->FaceFor(cp);
            // Stops the test here, because a negative index must not reach Face below.
            ASSERT_GE(face, 0) << "no face for U+" << std::hex << cp;
            TTF_Font* ttf = font->Face(face, 24);
            ASSERT_NE(ttf, nullptr);
            // Asks SDL_ttf itself, so that a wrong answer from FaceFor is not taken on trust.
            EXPECT_TRUE(TTF_GlyphIsProvided32(ttf, cp)) << "U+" << std::hex << cp;
        }
        TextLayout layout;
        layout.Build(text, font, 24);
        EXPECT_FALSE(layout.hasMissingGlyphs());
        EXPECT_GT(layout.width(), 100);
    }
}

TEST(Text, CjkTextDrawsInkIntoItsTexture) {
    testsupport::Offscreen target(64, 64);
    TextCache& cache = GraphicsContext::For(target.renderer).text();
    // Japanese, Korean, Simplified Chinese and Russian.
    for (const Sample& s : {kSamples[0], kSamples[1], kSamples[2], kSamples[4]}) {
        SCOPED_TRACE(s.language);
        TextLayout layout;
        layout.Build(s.text, FontManager::Instance().DefaultFont(), 20);
        SDL_Surface* surface = layout.Render(HorizontalAlign::Left);
        ASSERT_NE(surface, nullptr);
        int ink = 0;
        for (int y = 0; y < surface->h; ++y) {
            // The pitch counts bytes and may include padding, so the row is found with a byte
            // pointer before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                                y * surface->pitch);
            // The top byte of a pixel is read as its alpha; only pixels more than half opaque
            // count as ink, which leaves out faint edges.
            for (int x = 0; x < surface->w; ++x)
                ink += (row[x] >> 24) > 128 ? 1 : 0;
        }
        // The caller owns the rendered surface, and nothing below reads it any more.
        SDL_FreeSurface(surface);
        EXPECT_GT(ink, 200);
        // The same text has to get through the cache as well, which turns it into a texture for
        // this target's renderer.
        EXPECT_NE(cache.Get(s.text, FontManager::Instance().DefaultFont(), 20).texture, nullptr);
    }
}

TEST(Text, WrapsAtWordsAndBetweenCjkCharacters) {
    Font* font = FontManager::Instance().DefaultFont();
    TextLayout one, wrapped, cjk;
    one.Build("alpha beta gamma delta", font, 20);
    // Half of the unwrapped width cannot hold the text on one line, whatever the font's metrics,
    // so no pixel width needs to be fixed here.
    wrapped.Build("alpha beta gamma delta", font, 20, one.width() / 2);
    EXPECT_EQ(one.lines().size(), 1u);
    EXPECT_GE(wrapped.lines().size(), 2u);
    for (const auto& line : wrapped.lines())
        EXPECT_LE(line.width, one.width() / 2);
    // This text has no spaces, so it can only wrap between characters.
    cjk.Build("画出一个闭合的环来解开谜题", font, 20, 100);
    EXPECT_GE(cjk.lines().size(), 2u);
    for (const auto& line : cjk.lines())
        EXPECT_LE(line.width, 100);
    TextLayout breaks;
    breaks.Build("a\nb\n\nc", font, 20);
    // The lines are "a", "b", an empty one and "c": two newlines in a row keep the empty line
    // between them.
    EXPECT_EQ(breaks.lines().size(), 4u);
}

// At every width, no line of a Japanese or Chinese text begins with closing punctuation or small
// kana, nor ends with an opening bracket.
TEST(Text, EastAsianPunctuationNeverStartsALine) {
    Font* font = FontManager::Instance().DefaultFont();
    const char* texts[] = {
        "保存ファイルを読み込めませんでした。コピーを別に保管し、新しいファイルで続行します。",
        "ヒントが正しい線を1本引いてくれます。「試してみよう！」ちょっと待って…",
        "画出一个闭合的环来解开谜题。提示：点击两点之间，画一条线！（试试吧）",
    };
    for (const char* text : texts) {
        // Steps of 7 from 80 to 395 give 46 widths, so the line ends fall on many different
        // characters of each text.
        for (int width = 80; width <= 400; width += 7) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(width));
            TextLayout layout;
            layout.Build(text, font, 20, width);
            const std::string_view all(text);
            for (size_t l = 0; l < layout.lines().size(); ++l) {
                const TextLayout::Line& line = layout.lines()[l];
                // With no runs, the index of the last run below would point before the line's
                // first.
                ASSERT_GT(line.runCount, 0);
                // Not const, because DecodeUtf8 advances it.
                size_t begin = layout.runs()[static_cast<size_t>(line.firstRun)].begin;
                const size_t end = layout.runs()[static_cast<size_t>(line.firstRun + line.runCount - 1)].end;
                EXPECT_FALSE(l > 0 && IsNoLineStart(DecodeUtf8(all, begin))) << "line " << l;
                // The last code point of the line.
                size_t last = end - 1;
                // UTF-8 continuation bytes have the form 10xxxxxx. For "…" (E2 80 A6) this steps
                // back from A6 over 80 to the lead byte E2, where decoding can start.
                while (last > 0 && (static_cast<uint8_t>(all[last]) & 0xC0) == 0x80)
                    --last;
                // The last line is exempt, as it ends where the text ends.
                EXPECT_FALSE(l + 1 < layout.lines().size() && IsNoLineEnd(DecodeUtf8(all, last)))
                    << "line " << l;
            }
        }
    }
}

TEST(Text, CacheReusesTexturesAcrossFramesAndColours) {
    testsupport::Offscreen target(64, 64);
    TextCache& cache = GraphicsContext::For(target.renderer).text();
    Font* font = FontManager::Instance().DefaultFont();
    const TextTexture& first = cache.Get("42", font, 30);
    // Counted after the first Get, so the frames below must add nothing to it.
    const int64_t made = cache.texturesCreated();
    for (int frame = 0; frame < 5; ++frame) {
        cache.NextFrame();
        EXPECT_EQ(cache.Get("42", font, 30).texture, first.texture);
    }
    EXPECT_EQ(cache.texturesCreated(), made);
    // The size is part of what identifies a texture: one step larger must not reuse the one made
    // at 30.
    EXPECT_NE(cache.Get("42", font, 31).texture, first.texture);
}

TEST(Text, UnknownFontFallsBackToTheDefaultWithAWarning) {
    // Capturing has to begin before GetFont, which logs the warning.
    LogCapture log;
    EXPECT_EQ(FontManager::Instance().GetFont("No Such Family 9000"), FontManager::Instance().DefaultFont());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Font not found: No Such Family 9000, using the default font"));
}

TEST(Text, BestFitOnOneLineIsTheLargestSizeThatFits) {
    testsupport::Offscreen target(64, 64); // fonts need the video subsystem
    Scene scene;
    GameObject* o = scene.CreateObject("label");
    auto* rect = o->AddComponent<RectTransform>();
    auto* label = o->AddComponent<Text>();
    label->wrap = false;
    label->bestFit = true;
    label->minSize = 6;
    label->maxSize = 60;
    // Whether the text at this size lies within the box (on one line).
    const auto fits = [&](int size, Vector2 box) {
        label->fontSize = size;
        const Vector2 extent = label->PreferredSize();
        return extent.x <= box.x + 0.5f && extent.y <= box.y + 0.5f;
    };
    for (const char* text : {"Bewegung reduzieren", "OK", "動きを減らす"}) {
        // The boxes range from ones limited by width or height to a very roomy one and, at 4 x 4,
        // one too small for readable text, so the limits of the size range come into play.
        for (const Vector2 box :
             {Vector2{30, 40}, Vector2{120, 40}, Vector2{260, 30}, Vector2{900, 80}, Vector2{4, 4}}) {
            SCOPED_TRACE(std::string(text) + " in " + std::to_string(box.x) + " x " + std::to_string(box.y));
            label->text = text;
            rect->sizeDelta = box;
            const int fitted = label->BestFitSize(1);
            ASSERT_GE(fitted, label->minSize);
            ASSERT_LE(fitted, label->maxSize);
            // At minSize the text may still overflow, since the search cannot go lower; only a
            // larger result promises a fit.
            if (fitted > label->minSize) {
                EXPECT_TRUE(fits(fitted, box));
            }
            // At maxSize a larger size might fit but is not allowed. Below it, the next size must
            // fail: a result of 20 means that 20 fits and 21 does not.
            if (fitted < label->maxSize) {
                EXPECT_FALSE(fits(fitted + 1, box)) << "one size larger fits too";
            }
        }
    }
}

TEST(Text, EachFaceOpensOnceAndMeasuresAtEverySizeAsIfNew) {
    Font* latin = FontManager::Instance().DefaultFont();
    // Latin, Han and Cyrillic together, so the measurement may span several faces.
    const char* text = "Loop 線 Петля";
    // 20 comes first and last, so it is measured again after the open faces have been through
    // other sizes.
    const int sizes[] = {20, 37, 12, 64, 20};
    // Each size measured on faces opened afresh at it.
    std::vector<int> fresh;
    for (int size : sizes) {
        // Closing before each size means that no face carries over state from the size before.
        FontManager::Instance().CloseAll();
        TextLayout layout;
        layout.Build(text, latin, size);
        fresh.push_back(layout.width());
    }
    // The same sizes one after another on the faces already open: no face opens again.
    const int64_t opened = Font::FacesOpenedEver();
    for (size_t i = 0; i < std::size(sizes); ++i) {
        TextLayout layout;
        layout.Build(text, latin, sizes[i]);
        // A difference would mean that resizing an open face gives other metrics than opening it
        // at that size.
        EXPECT_EQ(layout.width(), fresh[i]) << "at " << sizes[i];
    }
    EXPECT_EQ(Font::FacesOpenedEver(), opened) << "a new size reopened a face";
    // However many fonts are used, the open faces stay within the bound.
    for (const char* family : {"Noto Sans CJK JP", "Noto Sans CJK KR", "Quicksand", "DejaVu Sans"}) {
        // Asks for every face of each family in turn, so that older ones have to close if the
        // total would pass the bound.
        Font* font = FontManager::Instance().GetFont(family);
        for (int face = 0; face < font->faceCount(); ++face)
            font->Face(face, 30);
    }
    for (int face = 0; face < latin->faceCount(); ++face)
        latin->Face(face, 30);
    EXPECT_LE(Font::OpenFaceCount(), Font::kMaxOpenFaces);
    // The Font pointers outlive this: only the faces close, and the first loop above builds with
    // the same font after each CloseAll.
    FontManager::Instance().CloseAll();
    EXPECT_EQ(Font::OpenFaceCount(), 0);
}
