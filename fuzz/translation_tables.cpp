// The two translation tables (pipe-separated, a "UNIQUE_ENUM" column of identifiers and one column per
// language): any bytes, split at the first NUL into the generic and the game's table, load in every
// language without harm, and every identifier of either table resolves to a text.
#include "FuzzSupport.h"

#include "framework/Locale.h"
#include "framework/zoLocalisationManager.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    const std::string generic(input.substr(0, split));
    const std::string game(split == std::string_view::npos ? std::string_view{} : input.substr(split + 1));
    // The identifiers the tables name, as a reader of them would find them.
    std::vector<std::string> ids;
    for (const std::string* table : {&generic, &game}) {
        for (size_t start = 0; start < table->size() && ids.size() < 64;) {
            const size_t end = std::min(table->find('\n', start), table->size());
            ids.push_back(table->substr(start, std::min(table->find('|', start), end) - start));
            start = end + 1;
        }
    }
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    const Locale languages[] = {Locale::EN, Locale::DE, Locale::RU, Locale::JA, Locale::CS};
    const Locale language = languages[size % std::size(languages)];
    texts->ResetForTests();
    texts->Generic_TranslationXML = generic;
    texts->Specific_TranslationXML = game;
    texts->SetRunLanguage(language);
    texts->InitLanguage();
    for (const std::string& id : ids) {
        FUZZ_CHECK(!texts->GetString(id).empty() || id.empty());
    }
    texts->GetLanguageName(language);
    texts->ResetForTests();
    return 0;
}
