// The language → font families table, read once.
#include "framework/LanguageFonts.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace {

// Keeps one list of font families per locale, indexed by the Locale value, in a table filled on
// the first FamiliesFor call. Parse turns the JSON text into those lists and logs bad entries
// without giving up on the rest. Reload empties the table, so the next lookup reads the resource
// again.
struct Table {
    bool loaded = false;
    std::vector<std::vector<std::string>> families;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

bool LanguageFonts::Parse(const std::string& text, std::vector<std::vector<std::string>>& out) {
    // Sized before anything can fail, so the table can be indexed even after a false return.
    out.assign(kNumLocales, {});
    // With exceptions off, malformed text yields a discarded value, which is tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("The language font table is not a JSON object");
        return false;
    }
    for (int i = 0; i < kNumLocales; ++i) {
        const std::string heading(LocaleColumnHeading(static_cast<Locale>(i)));
        const auto entry = json.find(heading);
        if (entry == json.end()) {
            engine::Log::Error("The language font table has no fonts for " + heading);
            // This locale's list stays empty.
            continue;
        }
        if (!entry->is_array()) {
            engine::Log::Error("The language font table's entry for " + heading +
                               " is not a list of family names");
            continue;
        }
        for (const auto& family : *entry) {
            if (family.is_string() && !family.get<std::string>().empty()) {
                out[static_cast<size_t>(i)].push_back(family.get<std::string>());
            } else {
                engine::Log::Error("The language font table's entry for " + heading +
                                   " holds a value that is no family name");
            }
        }
    }
    return true;
}

const std::vector<std::string>& LanguageFonts::FamiliesFor(Locale locale) {
    static const std::vector<std::string> kNone;
    Table& table = TheTable();
    if (!table.loaded) {
        // Set before reading, so a missing or broken file is logged once and not retried on each
        // lookup.
        table.loaded = true;
        if (auto text = engine::Resources::ReadText(Resource, {".json"})) {
            Parse(*text, table.families);
        } else {
            engine::Log::Error(std::string("The language font table was not found: ") + Resource +
                               ".json; every language uses the default font");
            table.families.assign(kNumLocales, {});
        }
    }
    // The check keeps values that are no language from indexing the table.
    return IsLanguage(locale) ? table.families[static_cast<size_t>(locale)] : kNone;
}

// Lists returned earlier by reference from the table are no longer valid after this.
void LanguageFonts::Reload() {
    TheTable() = Table{};
}
