// Wiring of the language manager at start.
#include "app/LanguageStart.h"

#include <string>
#include <vector>

#include "engine/base/TextResolver.h"
#include "engine/platform/Application.h"
#include "framework/zoLocalisationListener.h"
#include "framework/zoLocalisationManager.h"
#include "services/zoAnalytics.h"

namespace app {

namespace {

// The language manager's choices, reported to analytics (the manager refreshes the texts itself).
class AnalyticsLanguageReports : public zoLocalisationListener {
  public:
    void InitialLanguageSet(Locale setLocale, const std::string& deviceLanguage) override {
        // Without an analytics instance the report is dropped, so the language can be chosen in a
        // scene that has none.
        if (zoAnalytics* analytics = zoAnalytics::Instance()) {
            analytics->InitialLanguageSet(LocaleName(setLocale), deviceLanguage);
        }
    }
    void LanguageChanged(Locale oldLocale, Locale newLocale) override {
        if (zoAnalytics* analytics = zoAnalytics::Instance()) {
            analytics->LanguageChanged(LocaleName(oldLocale), LocaleName(newLocale));
        }
    }
};

} // namespace

void StartLanguage(const CommandLine& options) {
    // Static because the manager is given its address, which must stay valid after this function
    // returns.
    static AnalyticsLanguageReports reports;
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    // Set before InitLanguage, so that the first choice is reported too.
    texts->SetListener(&reports);
    engine::SetTextResolver(&zoLocalisationManager::ResolveText);
    std::vector<std::string> languages;
    for (const engine::SystemLanguage language : engine::Application::systemLanguages()) {
        languages.emplace_back(engine::SystemLanguageName(language));
    }
    texts->SetDeviceLanguages(std::move(languages));
    // Without --lang the run language is INVALID, meaning no language was asked for; otherwise the
    // text is looked up as a column heading.
    texts->SetRunLanguage(options.lang.empty() ? Locale::INVALID : LocaleFromColumnHeading(options.lang));
    texts->AssignTablesFromResources();
    // Comes last: the choice draws on the device languages, the run language and the tables set
    // above.
    texts->InitLanguage();
}

} // namespace app
