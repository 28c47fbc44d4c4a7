// Every code point of every shipped text is drawn by one of the fonts chosen for its language, and a
// CJK language's own script by its first font alone, so a line never mixes two faces' ideographs.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontManager.h"
#include "engine/render/Utf8.h"
#include "framework/LanguageFonts.h"
#include "framework/zoLocalisationManager.h"
#include "support/TempFolders.h"

using namespace testsupport;

namespace {

// The shipped identifiers and texts of the current language.
std::vector<std::pair<std::string, std::string>> CurrentTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    zoLocalisationManager* manager = zoLocalisationManager::Instance();
    // Both tables must be set before they are dereferenced here; the test asserts that before its
    // first call.
    for (const std::string* table : {&*manager->Generic_TranslationXML, &*manager->Specific_TranslationXML}) {
        // Skips the header row. In a table with no line break, npos + 1 wraps to 0 and the whole
        // text is read as rows.
        size_t start = table->find('\n') + 1;
        while (start < table->size()) {
            size_t end = table->find('\n', start);
            // The last row may end without a line break.
            if (end == std::string::npos)
                end = table->size();
            const std::string row = table->substr(start, end - start);
            if (!row.empty()) {
                std::string id = row.substr(0, row.find('|'));
                // The text is asked of the manager and not cut out of the row, so it is the one
                // the game would show in the current language.
                texts.emplace_back(id, manager->GetString(id));
            }
            start = end + 1;
        }
    }
    return texts;
}

// The ranges include their ends and take in kana, Hangul syllables and full-width forms as well as
// ideographs: U+30D7 and U+4F4E are in the first, U+AC00 in the second. Latin letters and digits
// fall outside, so a later font may draw them.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

} // namespace

// Goes through the locales one by one: opens the installed fonts of the language, switches the
// manager to it, then looks up each code point of each text in those fonts.
TEST(FontCoverage, TheFontsOfEachLanguageDrawAllItsTexts) {
    engine::FontManager::Instance(); // starts the font library
    TempDataFolder folder;
    zoLocalisationManager* manager = zoLocalisationManager::Instance();
    manager->ResetForTests();
    manager->AssignTablesFromResources();
    ASSERT_TRUE(manager->Generic_TranslationXML && manager->Specific_TranslationXML);
    LanguageFonts::Reload();

    for (int i = 0; i < kNumLocales; ++i) {
        const Locale locale = static_cast<Locale>(i);
        SCOPED_TRACE(std::string(LocaleName(locale)));
        std::vector<engine::FontFace> faces;
        // Families that are not installed are skipped and the rest keep their order, so "first
        // font" below means the first one found on this machine. At least one must be found, or
        // nothing could be checked.
        for (const std::string& family : LanguageFonts::FamiliesFor(locale)) {
            if (auto face = engine::FontManager::FindFamily(family))
                faces.push_back(*face);
        }
        ASSERT_FALSE(faces.empty()) << "no font of the language is installed";
        engine::Font font("coverage", faces);
        // Kept in the order of the faces, so open.front() is the first font of the language.
        std::vector<TTF_Font*> open;
        for (int f = 0; f < font.faceCount(); ++f) {
            open.push_back(font.Face(f, 16));
            ASSERT_NE(open.back(), nullptr) << faces[static_cast<size_t>(f)].path;
        }

        manager->SetLanguage(locale);
        const bool ownScriptIsCjk = locale == Locale::JA || locale == Locale::KO ||
                                    locale == Locale::ZH_HANS || locale == Locale::ZH_HANT;
        for (const auto& [id, text] : CurrentTexts()) {
            // The other languages' names are drawn by whichever font has their script.
            const bool ownLanguage = !id.starts_with("STR_LANG_");
            // The loop has no step of its own: DecodeUtf8 takes the position by reference and
            // moves it past the code point it reads.
            for (size_t at = 0; at < text.size();) {
                const uint32_t cp = engine::DecodeUtf8(text, at);
                // One font that has the glyph is enough here; the stricter check on the first font
                // follows.
                bool drawn = false;
                for (TTF_Font* face : open)
                    drawn = drawn || TTF_GlyphIsProvided32(face, cp);
                EXPECT_TRUE(drawn) << "U+" << std::hex << cp << " in \"" << text << "\"";
                // Applies only to the four CJK locales and leaves out the STR_LANG_ rows, whose
                // texts are in other scripts.
                if (ownScriptIsCjk && ownLanguage && IsCjk(cp)) {
                    EXPECT_TRUE(TTF_GlyphIsProvided32(open.front(), cp))
                        << "the first font lacks U+" << std::hex << cp << " in \"" << text << "\"";
                }
            }
        }
    }
    // The manager is shared by the whole process, so the last locale of the loop must not stay set
    // for later tests.
    manager->ResetForTests();
}

// Japanese and both Chinese scripts each get their region's own face (of one collection file, by
// index), and Russian a face whose т and д have their upright forms rather than Comfortaa's.
TEST(FontCoverage, EachScriptGetsItsRegionsOwnFace) {
    engine::FontManager::Instance();
    LanguageFonts::Reload();
    const std::pair<Locale, const char*> rows[] = {
        {Locale::JA, "Noto Sans CJK JP"},
        {Locale::ZH_HANS, "Noto Sans CJK SC"},
        {Locale::ZH_HANT, "Noto Sans CJK TC"},
        {Locale::KO, "NanumSquareRound"},
        {Locale::RU, "NanumSquareRound"},
        {Locale::EN, "Comfortaa"},
        {Locale::DE, "Comfortaa"},
    };
    for (const auto& [locale, family] : rows) {
        SCOPED_TRACE(std::string(LocaleName(locale)));
        std::optional<engine::FontFace> first;
        for (const std::string& name : LanguageFonts::FamiliesFor(locale)) {
            if ((first = engine::FontManager::FindFamily(name)))
                break;
        }
        ASSERT_TRUE(first.has_value());
        TTF_Font* face = TTF_OpenFontIndex(first->path.c_str(), 16, first->index);
        ASSERT_NE(face, nullptr) << first->path << " #" << first->index;
        const char* opened = TTF_FontFaceFamilyName(face);
        EXPECT_STREQ(opened != nullptr ? opened : "", family) << first->path << " #" << first->index;
        TTF_CloseFont(face);
    }
}
