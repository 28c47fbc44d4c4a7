// Fills the options of a drop-down list with the current language's texts, like UI_TextLocaliser,
// and redraws the list's shown value after each refill on a change of language.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "framework/Locale.h"
#include "ui/TranslationForDowpdown.h"

class UI_TextLocaliser_Dropdown : public engine::Cloneable<UI_TextLocaliser_Dropdown> {
  public:
    // Scene settings: the list, and one entry per option in option order (std::nullopt: a missing
    // entry, skipped without using up an option).
    engine::Handle<engine::Dropdown> DropdownComponent;
    std::vector<std::optional<TranslationForDowpdown>> TranslationPairs;
    bool SetLanguageFont = true;

    void SetStrings();

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    Locale _lastLocale = Locale::INVALID;
};
