// Marks a text that is always drawn in one language's font, whatever the current language: the
// language popup shows each language's name in its own script's face.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Locale.h"

class UI_FixedLanguageFont : public engine::Component {
  public:
    Locale FontLocale = Locale::INVALID;
};
