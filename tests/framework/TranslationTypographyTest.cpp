// Every shipped text set the way its language sets type: French spaces before high punctuation,
// each language's own quotation marks and apostrophe, full-width punctuation and no stray spaces
// in Japanese and Chinese, Spanish opening marks. One table of rules, checked over both tables.
#include "ShippedTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace shippedtables;

namespace {

// The two no-break spaces look like an ordinary space in most editors, so they are named here and
// written as escapes in the test cases. French uses both, each before different signs.
constexpr char32_t kNbsp = 0x00A0;
constexpr char32_t kNarrowNbsp = 0x202F;

// Only these three count as spaces. A line break is not one, so a text may break its lines without
// tripping the rules below.
bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == kNbsp || cp == kNarrowNbsp;
}

// A broken rule: the empty text when the text keeps it, otherwise what is wrong.
using Check = std::function<std::string(const std::u32string& text)>;

// Shows up to 12 characters, starting 6 before the fault: for i = 10 that is positions 4 to 15,
// for i = 3 it starts at 0, and substr stops by itself at the end of the text. The cut is made on
// code points, so no character is split when it is encoded again.
std::string At(const std::u32string& text, size_t i, const std::string& what) {
    return what + " at \"" + Encode(text.substr(i >= 6 ? i - 6 : 0, 12)) + "\"";
}

// French: a narrow no-break space before ! ? ; and », after «; a no-break space before : and %.
std::string FrenchSpacing(const std::u32string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        // Zero stands for "nothing before", which equals neither space, so a sign that opens the
        // text is a fault too.
        const char32_t before = i > 0 ? text[i - 1] : 0;
        // In a run such as "?!" only the first sign needs the space; the second is let through
        // because it follows ? or !.
        if ((cp == U'!' || cp == U'?' || cp == U';' || cp == U'»') && before != kNarrowNbsp &&
            !(before == U'!' || before == U'?'))
            return At(text, i, "no narrow no-break space before a high sign");
        // The % inside a placeholder like [%X] would fail here, which is why Broken strips
        // placeholders before any check runs.
        if ((cp == U':' || cp == U'%') && before != kNbsp)
            return At(text, i, "no no-break space before : or %");
        // A « that ends the text is a fault as well, and testing for the end first keeps text[i +
        // 1] in range.
        if (cp == U'«' && (i + 1 >= text.size() || text[i + 1] != kNarrowNbsp))
            return At(text, i, "no narrow no-break space after «");
    }
    return "";
}

// Every other language with spaces between words: no space of any kind before , . ! ? : ;
std::string NoSpaceBeforePunctuation(const std::u32string& text) {
    static const std::u32string signs = U",.!?:;";
    // Starts at 1 because the first character has nothing before it. The no-break spaces count
    // too, so French spacing copied into a German text is caught.
    for (size_t i = 1; i < text.size(); ++i) {
        if (signs.find(text[i]) != std::u32string::npos && IsSpace(text[i - 1]))
            return At(text, i, "a space before punctuation");
    }
    return "";
}

// Japanese and Chinese: full-width punctuation only, and no space next to a CJK character, so the
// numbers and placeholders stand close to the words ("解开7道", "已完成7%").
std::string CjkSetting(const std::u32string& text) {
    // The percent sign is left out of this list on purpose of the rule above, so "已完成7%" passes,
    // while a full stop or comma is a fault even inside a number.
    static const std::u32string halfWidth = U"!?:;,.()";
    for (size_t i = 0; i < text.size(); ++i) {
        if (halfWidth.find(text[i]) != std::u32string::npos)
            return At(text, i, "half-width punctuation");
        // One CJK neighbour on either side is enough. A space between two Latin words passes, so a
        // name of several words can keep its spaces.
        if (IsSpace(text[i]) &&
            ((i > 0 && IsCjk(text[i - 1])) || (i + 1 < text.size() && IsCjk(text[i + 1]))))
            return At(text, i, "a space beside a CJK character");
    }
    return "";
}

// Spanish opens every question and exclamation: as many ¿ as ?, as many ¡ as !, each before its close.
std::string SpanishOpeningMarks(const std::u32string& text) {
    int questions = 0;
    int exclamations = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each kind keeps its own running balance, so "¡Qué?" fails at the question mark: its ¡
        // does not count as an opening for ?.
        questions += text[i] == U'¿' ? 1 : text[i] == U'?' ? -1 : 0;
        exclamations += text[i] == U'¡' ? 1 : text[i] == U'!' ? -1 : 0;
        // Checked at every step and not just at the end, because "a? ¿" has equal counts but the
        // wrong order. "Bien hecho!" drops to -1 at its last character.
        if (questions < 0 || exclamations < 0)
            return At(text, i, "a closing mark without its opening ¿ or ¡");
    }
    return questions == 0 && exclamations == 0 ? "" : "an opening ¿ or ¡ never closed";
}

// Each language's quotation marks, in pairs; any other quotation mark, and the typewriter ' and ",
// is a fault. The apostrophe ’ is allowed inside a word (after a letter or digit, before a letter).
struct QuoteStyle {
    const char* language;
    std::u32string pairs; // opening and closing mark, pair after pair
};

// The same character can open in one language and close in another: “ opens an English quotation
// and closes a German one, and Danish turns » and « round. Swedish uses one mark for both ends,
// which Quotes counts in its own way.
const std::vector<QuoteStyle> kQuotes = {{"en", U"“”‘’"},
                                         {"fr", U"«»"},
                                         {"es", U"«»“”"},
                                         {"de", U"„“‚‘"},
                                         {"it", U"«»“”"},
                                         {"pt-BR", U"“”‘’"},
                                         {"ru", U"«»„“"},
                                         {"ja", U"「」『』"},
                                         {"ko", U"“”‘’"},
                                         {"zh-Hans", U"“”‘’《》"},
                                         {"zh-Hant", U"「」『』《》"},
                                         {"sv", U"””’’"},
                                         {"da", U"»«„“"},
                                         {"tr", U"“”‘’"},
                                         {"nl", U"“”‘’"},
                                         {"cs", U"„“‚‘"}};

// Quotes looks only at marks listed here, so a mark added to a style belongs here too, or other
// languages could use it unnoticed. The single guillemets ‹ and › are in no style and so are a
// fault everywhere.
const std::u32string kAllQuoteMarks = U"\"'“”‘’„‚«»‹›「」『』《》";

// Works in two passes: the first turns down marks foreign to the language, the second checks that
// each pair opens before it closes. Each pair is counted by itself, so one kind may nest inside
// another.
std::string Quotes(const QuoteStyle& style, const std::u32string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        if (kAllQuoteMarks.find(cp) == std::u32string::npos)
            continue;
        // Only the curly ’ can be an apostrophe; the typewriter one in "d'indices" goes on to the
        // test below and fails. This exemption lets French write "d’indices" although ’ is not
        // among its pairs.
        const bool inWord =
            cp == U'’' && i > 0 && IsLetter(text[i - 1]) && i + 1 < text.size() && IsLetter(text[i + 1]);
        if (inWord)
            continue;
        if (style.pairs.find(cp) == std::u32string::npos)
            return At(text, i, "a quotation mark this language does not use");
    }
    for (size_t p = 0; p + 1 < style.pairs.size(); p += 2) {
        const char32_t open = style.pairs[p];
        const char32_t close = style.pairs[p + 1];
        int opened = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // When both marks are the same, the count decides: in ”Corvel” the first ” finds 0
            // open and adds one, the second finds 1 and takes it away. A closing ’ with a letter
            // after it is taken for an apostrophe and not counted.
            if (open != close && text[i] == open)
                ++opened;
            else if (text[i] == close && !(close == U'’' && i + 1 < text.size() && IsLetter(text[i + 1])))
                opened += open == close ? (opened > 0 ? -1 : 1) : -1;
            if (opened < 0)
                return At(text, i, "a closing quotation mark without its opening one");
        }
        // No position is given, since a missing close shows only once the whole text has been
        // read.
        if (opened != 0)
            return "a quotation mark left open";
    }
    return "";
}

// An empty text passes, and must be ruled out before front() and back() are called. Two spaces of
// different kinds in a row, say a plain and a no-break one, are a fault as well.
std::string WhiteSpace(const std::u32string& text) {
    if (!text.empty() && (IsSpace(text.front()) || IsSpace(text.back())))
        return "white space at an end";
    for (size_t i = 1; i < text.size(); ++i) {
        if (IsSpace(text[i]) && IsSpace(text[i - 1]))
            return At(text, i, "two spaces in a row");
    }
    return "";
}

// The set of languages is applied first and then the exceptions are taken out. The checks know
// nothing of this, so whoever runs a rule must test both sets.
struct Rule {
    const char* name;
    std::set<std::string> languages; // empty: every language
    std::set<std::string> except;
    Check check;
};

// Korean is not here: it puts spaces between words, so it falls under the rule against spaces
// before punctuation. That rule's exceptions in Rules() name these three codes again and must
// change with this set.
const std::set<std::string> kCjkLanguages = {"ja", "zh-Hans", "zh-Hant"};

std::vector<Rule> Rules() {
    std::vector<Rule> rules = {
        {"white space", {}, {}, WhiteSpace},
        {"French spacing", {"fr"}, {}, FrenchSpacing},
        {"no space before punctuation", {}, {"fr", "ja", "zh-Hans", "zh-Hant"}, NoSpaceBeforePunctuation},
        {"full-width punctuation, no spaces", kCjkLanguages, {}, CjkSetting},
        {"Spanish opening marks", {"es"}, {}, SpanishOpeningMarks},
    };
    // One rule per language, added to the five above. A German text thus meets three: white space,
    // no space before punctuation and its own quotation marks. A language without an entry in
    // kQuotes has its marks unchecked. The lambda holds its own copy of the style.
    for (const QuoteStyle& style : kQuotes) {
        rules.push_back(
            {"quotation marks and apostrophes", {style.language}, {}, [style](const std::u32string& text) {
                 return Quotes(style, text);
             }});
    }
    return rules;
}

// Gives at most one fault, because a check stops at the first it finds; a second fault in the same
// text appears once the first is mended. Whether the rule applies to the language is left to the
// caller.
std::vector<std::string> Broken(const Rule& rule, const std::string& language, const std::string& text) {
    const std::string fault = rule.check(WithoutPlaceholders(Decode(text)));
    if (fault.empty())
        return {};
    return {std::string(rule.name) + " in " + language + ": " + fault};
}

} // namespace

TEST(TranslationTypography, EveryTextFollowsItsLanguagesRules) {
    const std::vector<Row> rows = ReadShippedTables();
    // Without this, an empty or cut-off table would pass with hardly a text checked.
    ASSERT_GT(rows.size(), 100u);
    const std::vector<Rule> rules = Rules();
    for (const Row& row : rows) {
        if (IsLanguageName(row))
            continue;
        for (const auto& [language, text] : row.texts) {
            for (const Rule& rule : rules) {
                if ((!rule.languages.empty() && !rule.languages.count(language)) ||
                    rule.except.count(language))
                    continue;
                for (const std::string& fault : Broken(rule, language, text))
                    ADD_FAILURE() << row.id << ": " << fault << "\n  " << text;
            }
        }
    }
}

// The cases run through the same language filter as the shipped texts, so they test which rules a
// language gets as well as the checks themselves.
TEST(TranslationTypography, TheRulesCatchTheFaultsTheyAreFor) {
    struct Case {
        const char* language;
        const char* text;
        bool keeps;
    };
    const Case cases[] = {
        {"fr", "Bien joué\u202f!", true},
        {"fr", "Bien joué !", false},
        {"fr", "Bien joué!", false},
        {"fr", "Indices bonus\u00a0: +[%X]", true},
        {"fr", "Indices bonus : +[%X]", false},
        {"fr", "[~X]\u00a0% terminé", true},
        {"fr", "[~X] % terminé", false},
        {"fr", "Plus d\u2019indices", true},
        {"fr", "Plus d'indices", false},
        {"fr", "le mode «\u202fdéfi\u202f»", true},
        {"fr", "le mode \"défi\"", false},
        {"de", "„Tagesrätsel“ öffnen", true},
        {"de", "«Tagesrätsel» öffnen", false},
        {"de", "Gut gemacht !", false},
        {"ja", "パズルクリア！", true},
        {"ja", "パズルクリア!", false},
        {"ja", "次のパズルまで あと[%H]時間", false},
        {"ja", "『Quillhaven』もどうぞ。", true},
        {"zh-Hans", "解开[%X]道谜题即可解锁。", true},
        {"zh-Hans", "解开 [%X] 道谜题即可解锁。", false},
        {"zh-Hans", "喜欢解谜吗?", false},
        {"es", "¡Bien hecho!", true},
        {"es", "Bien hecho!", false},
        {"es", "¿Salir del juego", false},
        {"tr", "Corvel\u2019i beğendin mi?", true},
        {"cs", "Klepni na „Vrátit“.", true},
        {"cs", "Klepni na “Vrátit”.", false},
        {"en", "Tap  twice", false},
    };
    const std::vector<Rule> rules = Rules();
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        for (const Rule& rule : rules) {
            if ((!rule.languages.empty() && !rule.languages.count(c.language)) ||
                rule.except.count(c.language))
                continue;
            for (const std::string& fault : Broken(rule, c.language, c.text))
                faults.push_back(fault);
        }
        // Any fault satisfies a case that should fail, whichever rule reports it, so a new case
        // should contain just the one fault it is meant to show.
        EXPECT_EQ(faults.empty(), c.keeps)
            << c.language << ": " << c.text << (faults.empty() ? "" : "\n  " + faults[0]);
    }
}
