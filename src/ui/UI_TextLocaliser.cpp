// UI_TextLocaliser: look-ups and the per-frame language check.
#include "ui/UI_TextLocaliser.h"

#include "framework/zoLocalisationManager.h"
#include "ui/UI_LanguageFont.h"
#include "ui/UI_TextTrim.h"

// Keeps pairs of a string ID and a text, and writes the translations into the texts at the start
// and whenever the locale changes. A pair added later is filled in at the next such pass.
void UI_TextLocaliser::Add(std::string stringID, engine::Text* text) {
    _translationPairs.push_back(TranslationPair{std::move(stringID), engine::Handle<engine::Text>(text)});
}

void UI_TextLocaliser::SetStrings() {
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    for (const auto& pair : _translationPairs) {
        // An entry may be empty and its text may be gone; either is skipped and the rest go on.
        if (!pair)
            continue;
        engine::Text* text = pair->textScript.Get();
        if (text == nullptr)
            continue;
        text->text = texts->GetString(TrimmedTextID(pair->stringID));
        if (SetLanguageFont)
            UI_LanguageFont::Apply(*text);
    }
}

void UI_TextLocaliser::Start() {
    SetStrings();
}

void UI_TextLocaliser::Update() {
    if (_translationPairs.empty())
        return;
    const Locale current = zoLocalisationManager::Instance()->GetCurrentLocale();
    if (current == _lastLocale)
        return;
    _lastLocale = current;
    SetStrings();
}

// Points a copy's pairs at the copied texts; otherwise it would go on writing to the original's.
void UI_TextLocaliser::RemapReferences(const engine::CloneMap& map) {
    for (auto& pair : _translationPairs) {
        if (pair)
            pair->textScript = map.Remap(pair->textScript);
    }
}
