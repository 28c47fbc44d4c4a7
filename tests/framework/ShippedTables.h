// The two shipped translation tables read whole, every language's column at once, for the tests that
// hold the texts to their house rules (typography, glossary); plus the few Unicode helpers they need.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace shippedtables {

struct Row {
    std::string id;
    std::map<std::string, std::string> texts; // column heading to cell
};

inline std::vector<Row> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::vector<Row> rows;
    std::vector<std::string> headings;
    std::string line;
    while (std::getline(buffer, line)) {
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
            cells.push_back(line.substr(start, bar - start));
            start = bar + 1;
        }
        cells.push_back(line.substr(start));
        if (headings.empty()) {
            headings = cells;
            continue;
        }
        Row row;
        row.id = cells[0];
        for (size_t i = 1; i < cells.size() && i < headings.size(); ++i)
            row.texts[headings[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// Both tables, generic first, as the game reads them.
inline std::vector<Row> ReadShippedTables() {
    const std::filesystem::path data = std::filesystem::path(CORVEL_SOURCE_DATA) / "Data";
    std::vector<Row> rows = ReadTable(data / "Translation_Generic.txt");
    for (Row& row : ReadTable(data / "Translation_Game.txt"))
        rows.push_back(row);
    return rows;
}

// A language's own name is written the same in every column, so it keeps its own script's rules.
inline bool IsLanguageName(const Row& row) {
    return row.id.rfind("STR_LANG_", 0) == 0;
}

inline std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

inline std::string Encode(const std::u32string& text) {
    std::string out;
    for (const char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Ideographs, kana, Hangul and the full-width forms: the scripts set without spaces between words
// (Hangul aside, which the callers treat on their own).
inline bool IsCjk(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

inline bool IsHangul(char32_t cp) {
    return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF);
}

inline bool IsLetter(char32_t cp) {
    if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'))
        return true;
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7)
        return false;
    return cp < 0x2000 || IsCjk(cp) || IsHangul(cp); // Latin, Greek and Cyrillic letters, CJK
}

// Lower case for the scripts of our Latin and Cyrillic languages (Turkish dotted capital I included).
inline char32_t Fold(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    if (cp == 0x130)
        return 'i';
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177))
        return cp | 1;
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E))
        return (cp & 1) ? cp + 1 : cp;
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 32;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 80;
    return cp;
}

inline std::u32string Folded(std::u32string text) {
    for (char32_t& cp : text)
        cp = Fold(cp);
    return text;
}

// The text with every placeholder ("[%X]", "[~X]", ...) replaced by a digit, as it reads on screen.
inline std::u32string WithoutPlaceholders(const std::u32string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'[' && i + 3 < text.size() && (text[i + 1] == U'%' || text[i + 1] == U'~') &&
            text[i + 2] >= U'A' && text[i + 2] <= U'Z' && text[i + 3] == U']') {
            out.push_back(U'7');
            i += 3;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace shippedtables
