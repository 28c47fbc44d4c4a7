// What the language manager tells the layers above about its choices (analytics reports them);
// implemented above the framework and attached at start. The texts' refresh is not its business:
// the manager asks the engine for it.
#pragma once

#include <string>

#include "framework/Locale.h"

class zoLocalisationListener {
  public:
    virtual ~zoLocalisationListener() = default;
    // A start without a valid stored choice took the device language.
    virtual void InitialLanguageSet(Locale setLocale, const std::string& deviceLanguage) = 0;
    // The player changed the language after the first choice.
    virtual void LanguageChanged(Locale oldLocale, Locale newLocale) = 0;
};
