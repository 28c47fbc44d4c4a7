// Where lines break: the Unicode rules with the tailoring for Korean, Japanese and Chinese, the
// balancing of a short last line, and one face for each run of a script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontManager.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

// The texts of each line of a layout.
std::vector<std::string> LinesOf(const TextLayout& layout, std::string_view text) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
        if (line.runCount == 0) {
            lines.emplace_back();
            continue;
        }
        const size_t begin = layout.runs()[static_cast<size_t>(line.firstRun)].begin;
        const size_t end = layout.runs()[static_cast<size_t>(line.firstRun + line.runCount - 1)].end;
        lines.emplace_back(text.substr(begin, end - begin));
    }
    return lines;
}

// The text split at every break opportunity.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<size_t> breaks;
    FindLineBreaks(text, breaks);
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at : breaks) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at;
    }
    pieces.emplace_back(text.substr(from));
    return pieces;
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        DecodeUtf8(text, i);
    return count;
}

} // namespace

TEST(LineBreaks, OpportunitiesFollowEachScriptsRules) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        // Latin: after the spaces; never before "!" or ":", even after a space or a narrow one.
        {"Tap the dots", {"Tap ", "the ", "dots"}},
        {"Bravo ! Oui\u202F?", {"Bravo ! ", "Oui\u202F?"}},
        {"well-known", {"well-", "known"}},
        // Korean: at spaces only, never inside a word.
        {"선을 그리면 숫자가 나타남", {"선을 ", "그리면 ", "숫자가 ", "나타남"}},
        {"초기화해 사본", {"초기화해 ", "사본"}},
        // Japanese: between characters, but no line starts with 。、」）ー or small kana and
        // none ends with 「（.
        {"「やった」", {"「やっ", "た」"}},
        {"ルール", {"ルー", "ル"}},
        {"ちょっと。", {"ちょっ", "と。"}},
        {"線（せん）", {"線", "（せ", "ん）"}},
        // Chinese: the same.
        {"画线，完成。", {"画", "线，", "完", "成。"}},
        // A number keeps its counter or unit, in ASCII or full-width digits.
        {"0本です", {"0本", "で", "す"}},
        {"残り10秒", {"残", "り", "10秒"}},
        {"３個", {"３個"}},
        {"共5关", {"共", "5关"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Pieces(c.text), c.pieces);
    }
}

TEST(LineBreaks, WrappedTextsKeepWordsAndLeaveNoLoneLastCharacter) {
    Font* font = FontManager::Instance().GetFont("Noto Sans CJK JP");
    struct Case {
        const char* text;
        // Widths as a share of the unwrapped width.
        float share;
    };
    const Case cases[] = {
        {"試してみよう！", 0.9f},
        {"もう一度やり直そう。", 0.85f},
        {"パズルは全部で10本です。", 0.9f},
        {"Willekeurige puzzel", 0.9f},
        {"두 점 사이를 탭하면 선이 그려집니다.", 0.8f},
    };
    for (const Case& c : cases) {
        TextLayout whole;
        whole.Build(c.text, font, 24);
        const int width = static_cast<int>(whole.width() * c.share);
        TextLayout layout;
        layout.Build(c.text, font, 24, width);
        const std::vector<std::string> lines = LinesOf(layout, c.text);
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(lines.size()) + " lines");
        ASSERT_GE(lines.size(), 2u);
        for (const TextLayout::Line& line : layout.lines())
            EXPECT_LE(line.width, width);
        // No leftover: the last line holds at least a third of the text's characters per line.
        const size_t perLine = CodePoints(c.text) / lines.size();
        EXPECT_GE(CodePoints(lines.back()) * 3, perLine) << "last line: " << lines.back();
        // Greedy filling alone (for measuring) keeps the same number of lines and height.
        TextLayout greedy;
        greedy.Build(c.text, font, 24, width, false);
        EXPECT_EQ(greedy.lines().size(), lines.size());
        EXPECT_EQ(greedy.height(), layout.height());
    }
}

TEST(LineBreaks, KoreanBreaksInsideAWordOnlyWhenTheWordAloneIsTooWide) {
    Font* font = FontManager::Instance().GetFont("NanumSquareRound");
    const std::string text = "초기화해";
    TextLayout whole;
    whole.Build(text, font, 24);
    TextLayout narrow;
    narrow.Build(text, font, 24, whole.width() / 2 + 2);
    EXPECT_EQ(narrow.lines().size(), 2u) << "a word wider than the line is cut rather than overflowing";
    for (const TextLayout::Line& line : narrow.lines())
        EXPECT_LE(line.width, whole.width() / 2 + 2);
}

TEST(LineBreaks, EachRunOfAScriptKeepsOneFace) {
    // The default font's first faces have some Han characters but not all: a word must not mix.
    Font* font = FontManager::Instance().DefaultFont();
    for (const char* text : {"简体中文", "繁體中文", "日本語", "한국어", "Русский"}) {
        SCOPED_TRACE(text);
        TextLayout layout;
        layout.Build(text, font, 24);
        ASSERT_EQ(layout.lines().size(), 1u);
        EXPECT_EQ(layout.lines()[0].runCount, 1) << "one face for the whole word";
        EXPECT_FALSE(layout.hasMissingGlyphs());
    }
    TextLayout mixed;
    mixed.Build("Corvelを遊ぼう", FontManager::Instance().GetFont("Noto Sans CJK JP"), 24);
    EXPECT_EQ(mixed.lines()[0].runCount, 1) << "a face that draws both scripts draws both";
}
