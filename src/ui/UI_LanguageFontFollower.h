// Gives every text below its object the current language's font (or, for a text marked with
// UI_FixedLanguageFont, its own language's), at start and whenever the
// language changes; screens that make texts later (level buttons) call ApplyBelow on them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/Locale.h"

class UI_LanguageFontFollower : public engine::Component {
  public:
    void Start() override;
    void Update() override;

    // Every text below object, active or not.
    static void ApplyBelow(engine::GameObject* object);

  private:
    Locale _lastLocale = Locale::INVALID;
};
