// The language popup's entries and button press.
#include "ui/UI_LanguagesMenuModel.h"

#include "engine/base/Log.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoSoundManager.h"

// Holds the list of languages and decides what a press does, while the localisation manager keeps
// the current language. Entries are added in order of locale number, so a button's position, its
// id and its locale's number are one and the same value; IsSelected relies on this.
void UI_LanguagesMenuModel::PopulateMenu() {
    if (_menuWasPopulated)
        return;
    _menuWasPopulated = true;
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    _entries.reserve(kNumLocales);
    for (int i = 0; i < kNumLocales; ++i) {
        const Locale locale = static_cast<Locale>(i);
        _entries.push_back({locale, texts->GetLanguageName(locale)});
    }
}

bool UI_LanguagesMenuModel::IsSelected(int index) const {
    return index == static_cast<int>(zoLocalisationManager::Instance()->GetCurrentLocale());
}

bool UI_LanguagesMenuModel::OnLanguageButtonPressed(int buttonID) {
    // Comes before the checks, so a press on the current language clicks as well.
    zoSoundManager::Instance()->Play(SND_MENU_CLICK);
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    const Locale pressed = static_cast<Locale>(buttonID);
    if (!IsLanguage(pressed)) {
        engine::Log::Error("A language button without a language was pressed: " + std::to_string(buttonID));
        return false;
    }
    if (pressed == texts->GetCurrentLocale())
        return false;
    texts->SetLanguage(pressed);
    return true;
}
