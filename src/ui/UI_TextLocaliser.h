// Fills texts of a screen with the current language's texts: when it starts, and again on the first
// frame after every change of language. Each text also takes the language's font.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "framework/Locale.h"
#include "ui/TranslationPair.h"

class UI_TextLocaliser : public engine::Cloneable<UI_TextLocaliser> {
  public:
    // Scene setting; an empty slot (std::nullopt) or a pair without a text is skipped.
    std::vector<std::optional<TranslationPair>> _translationPairs;
    // Off for texts whose font the screen chose itself.
    bool SetLanguageFont = true;

    void Add(std::string stringID, engine::Text* text);
    void SetStrings();

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    Locale _lastLocale = Locale::INVALID;
};
