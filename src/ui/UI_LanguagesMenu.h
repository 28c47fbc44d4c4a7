// The language popup: a button for each of the sixteen languages, named in its own language, the
// current one in the palette's colour; a press switches the game's language at once and the popup
// stays open until it is closed (its close button or the back action).
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Locale.h"
#include "ui/UI_LanguagesMenuModel.h"
#include "ui/UI_PopupAnimator.h"

class UI_LanguagesMenu : public UI_PopupAnimator {
  public:
    static constexpr int NumColumns = 2;

    // The area that holds the buttons, a row for every two.
    engine::Handle<engine::GameObject> ScrollContainer;
    // The card, re-anchored for landscape and portrait on every showing.
    engine::Handle<engine::RectTransform> Card;
    // The backgrounds of the current language's button and of the others (the selected one follows
    // the palette's primary colour when there is a palette).
    engine::Color SelectedButtonColor{0.28f, 0.56f, 0.98f, 1};
    engine::Color StandardButtonColor{0.14f, 0.17f, 0.24f, 0.07f};
    engine::Color SelectedTextColor{1, 1, 1, 0.96f};
    engine::Color StandardTextColor{0.14f, 0.17f, 0.24f, 1};

    void PopulateMenu();
    void ColorMenuButtons();
    void OnLanguageButtonPressed(int buttonID);
    bool WasPopulated() const { return _model.WasPopulated(); }
    // The button of a language (nullptr before the first showing).
    engine::Image* ButtonImage(Locale locale) const;

    void Update() override;

    // Built under an inactive parent, like every popup.
    static UI_LanguagesMenu* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    void ApplyLayout();

    UI_LanguagesMenuModel _model;
    std::vector<engine::Handle<engine::Image>> _LangImages;
    std::vector<engine::Handle<engine::Text>> _LangTexts;
    Locale _lastLocale = Locale::INVALID;
    int _selected = -1;
};
