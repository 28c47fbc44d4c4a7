// UI_TextLocaliser_Dropdown: option texts and the per-frame language check.
#include "ui/UI_TextLocaliser_Dropdown.h"

#include "engine/ui/Text.h"
#include "framework/zoLocalisationManager.h"
#include "ui/UI_LanguageFont.h"
#include "ui/UI_TextTrim.h"

// Each pass rewrites the option strings from the entries in order, and Update repeats it once the
// locale differs from the last one it saw. Start does not record the locale, so the first Update
// that reads one other than INVALID fills the options again and redraws the shown value.
void UI_TextLocaliser_Dropdown::SetStrings() {
    engine::Dropdown* dropdown = DropdownComponent.Get();
    if (dropdown == nullptr)
        return;
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    size_t option = 0;
    for (const auto& entry : TranslationPairs) {
        if (!entry)
            continue;
        // Entries beyond the last option are dropped; options beyond the last entry keep the text
        // they had.
        if (option >= dropdown->options.size())
            break;
        dropdown->options[option] =
            entry->isLocalised ? texts->GetString(TrimmedTextID(entry->stringID)) : entry->stringID;
        ++option;
    }
    if (SetLanguageFont && dropdown->captionText != nullptr)
        UI_LanguageFont::Apply(*dropdown->captionText);
}

void UI_TextLocaliser_Dropdown::Start() {
    SetStrings();
}

void UI_TextLocaliser_Dropdown::Update() {
    engine::Dropdown* dropdown = DropdownComponent.Get();
    // Returning here leaves the locale unrecorded, so a list or entries that arrive later still
    // get filled.
    if (TranslationPairs.empty() || dropdown == nullptr)
        return;
    const Locale current = zoLocalisationManager::Instance()->GetCurrentLocale();
    if (current == _lastLocale)
        return;
    _lastLocale = current;
    SetStrings();
    dropdown->RefreshShownValue();
}

void UI_TextLocaliser_Dropdown::RemapReferences(const engine::CloneMap& map) {
    DropdownComponent = map.Remap(DropdownComponent);
}
