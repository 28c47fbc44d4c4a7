// What the language popup shows and does, apart from its layout: the sixteen languages in menu order
// with their names (as spelt when the popup was first shown), which one is chosen, and the press of
// a language button. The popup screen draws one button per entry and colours the chosen one.
#pragma once

#include <string>
#include <vector>

#include "framework/Locale.h"

class UI_LanguagesMenuModel {
  public:
    struct Entry {
        Locale locale;
        std::string name;
    };

    // The first call fills the entries; later calls keep them.
    void PopulateMenu();
    bool WasPopulated() const { return _menuWasPopulated; }
    const std::vector<Entry>& Entries() const { return _entries; }
    // Whether the button at this position is the current language's.
    bool IsSelected(int index) const;
    // Plays the click; switches to that language unless it is current (or no language). True when
    // the language changed, so the buttons must be coloured again.
    bool OnLanguageButtonPressed(int buttonID);

  private:
    std::vector<Entry> _entries;
    bool _menuWasPopulated = false;
};
