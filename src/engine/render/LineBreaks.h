// Where a line may break: the Unicode line-breaking rules (libunibreak), tailored as the game's
// languages set type. Korean breaks only at spaces, never inside a word; Japanese and Chinese follow
// the strict rules: no line starts with closing punctuation, the long-vowel mark, iteration marks
// or small kana, and none ends with an opening bracket; a number keeps its counter or unit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Hangul syllables and jamo.
bool IsHangul(uint32_t cp);

// Byte offsets of `text` (one paragraph, no line feed) before which a new line may start, in
// ascending order; never 0 or text.size().
void FindLineBreaks(std::string_view text, std::vector<size_t>& out);

} // namespace engine
