// One voice per language: the glossary's word for each game term (docs/glossary.md) is the one
// the texts use, and no text slips back to a synonym, a second form of address or a phrasing that
// addresses only men. A table per language, checked over both shipped tables.
#include "ShippedTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shippedtables;

namespace {

// The texts that name each glossary term, in the glossary's order.
const char* const kTermTexts[] = {
    "STR_PUZZLE_SOLVED", "STR_MENU_DAILY", "STR_HINT",  "STR_LEVEL_SELECT", "STR_ACH_COMPLETE_WORLD",
    "STR_STARS",         "STR_TUTORIAL_4", "STR_RESET", "STR_UNDO"};
// Position t in kTermTexts goes with position t in each Voice::terms, so both lists must keep the
// same order and length. The text need not be named after its term: STR_LEVEL_SELECT at position 3
// is searched for the word for world, and STR_ACH_COMPLETE_WORLD at position 4 for the word for
// level.
constexpr size_t kTerms = sizeof(kTermTexts) / sizeof(kTermTexts[0]);

// The language must be spelled exactly like the key in Row::texts, "pt-BR" for example, because
// both table tests look the text up by it.
struct Voice {
    const char* language;
    // Lower-case stems of: puzzle, daily puzzle, hint, world, level, star, loop, reset, undo.
    std::vector<const char*> terms;
    // Words no text may hold. A trailing * makes a stem match any word it begins; without one the
    // whole word must match. CJK entries match anywhere.
    std::vector<const char*> forbidden;
};

// Each list is judged only against its own language, so "puzzle" can be the required word in
// English and a forbidden one in French. A term is a stem short enough to cover the inflected
// forms: "mond" fits both "mondo" and "mondi". A new language also needs the count in the first
// test raised.
const std::vector<Voice> kVoices = {
    {"en",
     {"puzzle", "daily puzzle", "hint", "world", "level", "star", "loop", "reset", "undo"},
     {"riddle*", "clue*", "stage*", "circuit*"}},
    {"fr",
     {"grille", "grilles du jour", "indice", "monde", "niveau", "étoile", "boucle", "effacer", "annuler"},
     {"puzzle*", "casse-tête*", "défi*", "astuce*", "réinitialis*", "brillant", "trait", "traits", "tu",
      "toi", "ton", "tes", "bloqué*", "premier", "joueur*"}},
    {"es",
     {"puzle", "puzles del día", "pista", "mundo", "nivel", "estrella", "bucle", "reiniciar", "deshacer"},
     {"rompecabezas", "reto*", "diario*", "diaria*", "acertijo*", "usted*", "atascad*", "jugador*", "primero",
      "lazo*"}},
    {"de",
     {"rätsel", "tagesrätsel", "tipp", "welt", "level", "stern", "schleife", "leeren", "rückgängig"},
     {"puzzle*", "hinweis*", "täglich*", "feld", "spielfeld*", "zurücksetz*", "stufe*", "spieler*", "erste*",
      "ihnen", "super arbeit"}},
    {"it",
     {"puzzle", "puzzle del giorno", "indizio", "mond", "livell", "stell", "anello", "azzera", "annulla"},
     {"rompicap*", "sfid*", "enigm*", "suggeriment*", "quotidian*", "ciclo*", "giocator*", "primo", "visione",
      "reimposta*"}},
    {"pt-BR",
     {"desafio", "desafios diários", "dica", "mundo", "níve", "estrela", "laço", "reiniciar", "desfazer"},
     {"quebra-cabeça*", "puzzle*", "enigma*", "jogador*", "primeiro", "loop*", "ciclo*", "tu", "resetar*"}},
    {"ru",
     {"задач", "задачи дня", "подсказк", "мир", "уровн", "звёзд", "петл", "сброс", "отмен"},
     {"головолом*", "пазл*", "ежедневн*", "ты", "тебе", "тебя", "твой*", "твои*", "приватн*", "показ",
      "игрок*", "цикл*", "контур*"}},
    {"ja",
     {"パズル", "デイリーパズル", "ヒント", "ワールド", "レベル", "星", "ループ", "リセット", "元に戻す"},
     {"問題", "個", "よう！", "よう。", "しよう", "だよ", "ステージ", "輪"}},
    {"ko",
     {"퍼즐", "일일 퍼즐", "힌트", "월드", "레벨", "별", "루프", "초기화", "실행 취소"},
     {"고리", "데일리", "스테이지", "니다", "당신"}},
    {"zh-Hans",
     {"谜题", "每日谜题", "提示", "世界", "关卡", "星星", "回路", "重置", "撤销"},
     {"棋盘", "全显", "难题", "拼图", "您", "环", "循环", "线索"}},
    {"zh-Hant",
     {"謎題", "每日謎題", "提示", "世界", "關卡", "星星", "迴路", "重設", "復原"},
     {"棋盤", "全顯", "難題", "拼圖", "您", "環", "迴圈", "線索",
      // simplified forms that must not leak into the traditional script
      "这", "个", "关", "题", "谜", "时", "线", "点", "设", "读"}},
    {"sv",
     {"pussl", "dagspussel", "ledtråd", "värld", "nivå", "stjärn", "sling", "rensa", "ångra"},
     {"gåt*", "dagens pussel", "daglig*", "loop*", "ögla*", "ni", "superbt", "bana", "banor*", "återställ*"}},
    {"da",
     {"opgave", "dagens opgaver", "tip", "verden", "bane", "stjerne", "sløjfe", "nulstil", "fortryd"},
     {"gåde*", "gåder", "puslespil*", "daglig*", "løkke*", "ledetråd*", "niveau*", "verdenen"}},
    {"tr",
     {"bulmaca", "günlük bulmaca", "ipucu", "dünya", "seviye", "yıldız", "döngü", "sıfırla", "geri al"},
     {"siz", "sizin*", "bölüm*", "halka*", "ilmek*", "corvel’ı", "quillhaven’ı", "deneyin"}},
    {"nl",
     {"puzzel", "dagpuzzels", "hint", "wereld", "level", "ster", "lus", "wissen", "ongedaan maken"},
     {"willekeurig*", "dagelijks*", "stoppen", "uw", "aanwijzing*", "raadsel*", "niveau*", "reset*"}},
    {"cs",
     {"hlavolam", "denní hlavolamy", "nápověd", "svět", "úrov", "hvězd", "smyčk", "vymazat", "vrátit"},
     {"hádan*", "úloh*", "vyřešte", "buďte", "zkuste", "máte", "vás", "vám", "rád", "ráda", "spletl*",
      "hráč*", "klasika", "level*", "fanoušek corvel", "mistr corvel"}},
};

// One such character is enough to turn the whole entry into a plain substring search. Japanese and
// Chinese put no spaces between words, and Korean joins endings to them, so a word-boundary test
// would miss an ending like "니다", which has letters right before it.
bool HasCjk(const std::u32string& text) {
    for (const char32_t cp : text) {
        if (IsCjk(cp) || IsHangul(cp))
            return true;
    }
    return false;
}

// Whether the folded text holds the entry, by the matching rules of Voice::forbidden.
bool Holds(const std::u32string& folded, const std::string& entry) {
    // The empty check comes first because back() on an empty string is undefined.
    const bool prefix = !entry.empty() && entry.back() == '*';
    // The star is cut before decoding, and as a single byte in UTF-8 it leaves the characters
    // before it whole. The entry is folded here, but the text must already be folded by the
    // caller.
    const std::u32string word = Folded(Decode(prefix ? entry.substr(0, entry.size() - 1) : entry));
    if (HasCjk(word))
        return folded.find(word) != std::u32string::npos;
    // A rejected hit does not end the search, since a later one may stand alone. In "feldes feld"
    // the entry "feld" is found at 0 and turned down because "e" follows, then found at 7 and
    // accepted.
    for (size_t at = folded.find(word); at != std::u32string::npos; at = folded.find(word, at + 1)) {
        const size_t end = at + word.size();
        // The start of a word is required with or without a star; the star only lifts the
        // condition on the end. Both ends of the text count as word boundaries, and testing for
        // them first keeps the index inside the string.
        const bool startsWord = at == 0 || !IsLetter(folded[at - 1]);
        const bool endsWord = end >= folded.size() || !IsLetter(folded[end]);
        if (startsWord && (prefix || endsWord))
            return true;
    }
    return false;
}

// Ids are compared exactly and the first match wins. The pointer leads into the caller's vector,
// so it is good only while that vector lives unchanged; an unknown id gives nullptr.
const Row* Find(const std::vector<Row>& rows, const std::string& id) {
    for (const Row& row : rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

} // namespace

// The stem may turn up anywhere in the text, even inside a longer word: this is a plain find,
// without the word boundaries that Holds applies.
TEST(TranslationGlossary, EachTermIsNamedByTheGlossaryWord) {
    const std::vector<Row> rows = ReadShippedTables();
    // Pins the number of languages, so that an entry dropped from kVoices fails here instead of
    // leaving its language unchecked.
    ASSERT_EQ(kVoices.size(), 16u);
    for (const Voice& voice : kVoices) {
        // This has to stop the test, because a shorter list would make terms[t] read past its end
        // below.
        ASSERT_EQ(voice.terms.size(), kTerms) << voice.language;
        for (size_t t = 0; t < kTerms; ++t) {
            const Row* row = Find(rows, kTermTexts[t]);
            // Ends the test on a missing id, as the next line dereferences the pointer.
            ASSERT_NE(row, nullptr) << kTermTexts[t];
            const std::string& text = row->texts.at(voice.language);
            // Both sides are decoded and folded alike, so a capital at the start of a sentence
            // does not hide the term. A miss is recorded and the loop goes on, which lists all
            // wrong texts in one run.
            EXPECT_NE(Folded(Decode(text)).find(Folded(Decode(voice.terms[t]))), std::u32string::npos)
                << kTermTexts[t] << " in " << voice.language << " lacks \"" << voice.terms[t]
                << "\": " << text;
        }
    }
}

TEST(TranslationGlossary, NoTextUsesAForbiddenSynonymOrAddress) {
    const std::vector<Row> rows = ReadShippedTables();
    for (const Voice& voice : kVoices) {
        for (const Row& row : rows) {
            if (IsLanguageName(row))
                continue;
            const std::string& text = row.texts.at(voice.language);
            // Folded once per text and reused for the whole forbidden list, as Holds expects
            // folded text.
            const std::u32string folded = Folded(Decode(text));
            for (const char* entry : voice.forbidden) {
                EXPECT_FALSE(Holds(folded, entry))
                    << row.id << " in " << voice.language << " uses \"" << entry << "\": " << text;
            }
        }
    }
}

// "Tutoriel" does not hold "tu" because a letter follows the match, while "hádan*" accepts
// "Hádanky" thanks to its star. "棋盘" is found at position 6 of an unbroken run of characters, and
// "İpucu" needs the dotted capital folded to a plain i.
TEST(TranslationGlossary, MatchingTellsWholeWordsFromPrefixes) {
    const struct {
        const char* text;
        const char* entry;
        bool holds;
    } cases[] = {
        {"Besoin d’aide ? Tu peux", "tu", true},
        {"Tutoriel", "tu", false},
        {"Un casse-tête", "casse-tête*", true},
        {"Feldes", "feld", false},
        {"Das Feld leeren", "feld", true},
        {"Hádanky dne", "hádan*", true},
        {"Fanoušek Corvelu", "fanoušek corvel", false},
        {"Fanoušek Corvel", "fanoušek corvel", true},
        {"Корвел ПРИВАТНОСТЬ", "приватн*", true},
        {"走错了？重置棋盘", "棋盘", true},
        {"İpucu", "ipucu", true},
    };
    // The text is prepared just as in the table test, so folding is exercised together with the
    // matching.
    for (const auto& c : cases)
        EXPECT_EQ(Holds(Folded(Decode(c.text)), c.entry), c.holds) << c.text << " / " << c.entry;
}
