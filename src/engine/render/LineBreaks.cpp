// Line-break opportunities from libunibreak with the game's tailoring on top.
#include "engine/render/LineBreaks.h"

#include <linebreak.h>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

bool IsBreakingSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

bool IsDigit(uint32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 0xFF10 && cp <= 0xFF19);
}

// Kana and ideographs: in Japanese and Chinese the counter or unit after a number ("0本", "3個",
// "10秒"), which the Unicode rules let a line break away from its number.
bool IsKanaOrIdeograph(uint32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

} // namespace

bool IsHangul(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF);
}

void FindLineBreaks(std::string_view text, std::vector<size_t>& out) {
    out.clear();
    if (text.size() < 2)
        return;
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
    // Reused between calls: layout runs every frame a text changes.
    static std::vector<char> breaks;
    breaks.resize(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breaks.data());
    size_t i = 0;
    uint32_t before = DecodeUtf8(text, i);
    while (i < text.size()) {
        const size_t at = i;
        const uint32_t cp = DecodeUtf8(text, i);
        const char rule = breaks[at - 1];
        bool allowed = rule == LINEBREAK_ALLOWBREAK || rule == LINEBREAK_MUSTBREAK;
        if (allowed && (IsHangul(before) || IsHangul(cp)) && !IsBreakingSpace(before))
            allowed = false;
        if (allowed && (IsNoLineStart(cp) || IsNoLineEnd(before)))
            allowed = false;
        if (allowed && IsDigit(before) && IsKanaOrIdeograph(cp))
            allowed = false;
        if (allowed)
            out.push_back(at);
        before = cp;
    }
}

} // namespace engine
