// The language popup: its layout, its buttons made at the first showing, their colours.
#include "ui/UI_LanguagesMenu.h"

#include <string>

#include "board/ColorManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoLocalisationManager.h"
#include "ui/UI_FixedLanguageFont.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// Room at the pill's round ends, so a long name never touches them.
void InsetLabel(engine::kit::Button& button) {
    if (engine::GameObject* content = button.object()->FindChild("Content")) {
        auto* rect = content->GetComponent<engine::RectTransform>();
        // Only the horizontal anchors move: the label keeps the middle 86 percent of the button's
        // width (0.07 to 0.93) and its height stays as the kit made it.
        rect->anchorMin.x = 0.07f;
        rect->anchorMax.x = 0.93f;
    }
}

// Division rounded up: 16 locales in 2 columns give (16 + 1) / 2 = 8 rows, and a 17th would give
// 18 / 2 = 9, the last row holding one button.
constexpr int kNumRows = (kNumLocales + UI_LanguagesMenu::NumColumns - 1) / UI_LanguagesMenu::NumColumns;

} // namespace

// Builds the frame, title, close row and an empty column for the languages. The buttons come
// later, from PopulateMenu, which finds that column through ScrollContainer; ApplyLayout finds the
// card through Card, so both handles must be set before the first showing.
UI_LanguagesMenu* UI_LanguagesMenu::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "LanguagesPopup", 0.5f, 0.86f);
    // Sixteen buttons over a busy menu, often over the settings popup: the card (opaque, as every
    // popup's) hides what lies behind it.
    auto column = kit::Column(frame.card, "Items").Padding(0.05f).Gap(0.02f);
    kit::Label(column, "Title").Text("STR_LANGUAGE").Color(UI_Style::Ink).Weight(1.3f);
    auto languages = kit::Column(column, "Languages").Gap(0.025f).Weight(8.6f);
    auto closeRow = kit::Row(column, "CloseRow").Weight(1.2f);
    // This clear panel and its twin after the button fill the row's sides, which keeps the close
    // button in the middle instead of stretched over the whole row.
    kit::Panel(closeRow, "Before").Color(engine::Color::Clear()).CatchesPointer(false);
    auto close = kit::Button(closeRow, "Close").Text("STR_CLOSE").Rounded(0.5f).Weight(1.2f).OnClick([] {
        if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
            messenger->OnBack();
        }
    });
    InsetLabel(close);
    kit::Panel(closeRow, "After").Color(engine::Color::Clear()).CatchesPointer(false);

    UI_LanguagesMenu* popup = AttachPopup<UI_LanguagesMenu>(frame);
    popup->ScrollContainer = languages.object();
    popup->Card = engine::Handle<engine::RectTransform>(frame.card->GetComponent<engine::RectTransform>());
    return popup;
}

// PopulateMenu must come before ColorMenuButtons, which walks the handles it stores. On later
// showings it returns at once, while the layout and the colours are still brought up to date.
void UI_LanguagesMenu::OnShowCalled() {
    _lastLocale = zoLocalisationManager::Instance()->GetCurrentLocale();
    ApplyLayout();
    PopulateMenu();
    ColorMenuButtons();
}

void UI_LanguagesMenu::ApplyLayout() {
    engine::RectTransform* card = Card.Get();
    if (card == nullptr) {
        return;
    }
    // A tall column on a phone, a narrower card on a wide screen.
    const bool portrait = UI_Layout::IsPortrait();
    card->anchorMin = portrait ? engine::Vector2{0.05f, 0.14f} : engine::Vector2{0.27f, 0.06f};
    card->anchorMax = portrait ? engine::Vector2{0.95f, 0.86f} : engine::Vector2{0.73f, 0.94f};
}

// Makes the buttons once. The container is checked before the model is filled, so a showing
// without a container leaves the model unpopulated and the next showing tries again.
void UI_LanguagesMenu::PopulateMenu() {
    if (_model.WasPopulated()) {
        return;
    }
    engine::GameObject* container = ScrollContainer.Get();
    if (container == nullptr) {
        return;
    }
    _model.PopulateMenu();
    // All rows exist before the first button, so a button finds its row by division: entry 5 goes
    // to rows[5 / 2], the third row. The entries must therefore not outnumber kNumRows *
    // NumColumns.
    std::vector<engine::GameObject*> rows;
    for (int r = 0; r < kNumRows; ++r) {
        rows.push_back(kit::Row(container, "Row_" + std::to_string(r)).Gap(0.03f));
    }
    // Sized up front so that a handle's position equals its entry's position; ColorMenuButtons
    // relies on this when it asks the model about index i.
    _LangImages.assign(_model.Entries().size(), {});
    _LangTexts.assign(_model.Entries().size(), {});
    for (size_t i = 0; i < _model.Entries().size(); ++i) {
        const UI_LanguagesMenuModel::Entry& entry = _model.Entries()[i];
        // The press reports the locale's number, not the position. ButtonImage also uses that
        // number as an index into _LangImages, so the entries have to stand in the order of the
        // locale values.
        const int id = static_cast<int>(entry.locale);
        auto button = kit::Button(rows[i / NumColumns], "Language_" + std::string(LocaleName(entry.locale)));
        button.Literal(entry.name).Rounded(0.5f).OnClick([this, id] { OnLanguageButtonPressed(id); });
        InsetLabel(button);
        // The mark has to be on the label before ApplyBelow runs at the end; without it the name
        // would get the current language's font instead of its own.
        button.label()->gameObject()->AddComponent<UI_FixedLanguageFont>()->FontLocale = entry.locale;
        _LangImages[i] = engine::Handle<engine::Image>(button.image());
        _LangTexts[i] = engine::Handle<engine::Text>(button.label());
    }
    // Made after the screens started: they take the language's font now, and follow it from here on.
    UI_LanguageFontFollower::ApplyBelow(container);
    // Sixteen names in several scripts' faces, all at one size.
    engine::TextSizeGroup::ShareBelow(container);
}

void UI_LanguagesMenu::ColorMenuButtons() {
    // Cleared first, so that when no entry is the current language Update finds -1 and leaves the
    // buttons alone.
    _selected = -1;
    for (size_t i = 0; i < _LangImages.size(); ++i) {
        const bool selected = _model.IsSelected(static_cast<int>(i));
        if (selected) {
            _selected = static_cast<int>(i);
        }
        if (engine::Image* image = _LangImages[i].Get()) {
            image->color = selected ? SelectedButtonColor : StandardButtonColor;
        }
        if (engine::Text* text = _LangTexts[i].Get()) {
            text->color = selected ? SelectedTextColor : StandardTextColor;
        }
    }
}

void UI_LanguagesMenu::OnLanguageButtonPressed(int buttonID) {
    // The model answers false when the language did not change, for instance on a press of the
    // current one, and the colours then stay as they are.
    if (_model.OnLanguageButtonPressed(buttonID)) {
        ColorMenuButtons();
    }
}

engine::Image* UI_LanguagesMenu::ButtonImage(Locale locale) const {
    const size_t index = static_cast<size_t>(locale);
    // The size check also covers the time before the first showing, when _LangImages is empty and
    // any index is out of range.
    return IsLanguage(locale) && index < _LangImages.size() ? _LangImages[index].Get() : nullptr;
}

void UI_LanguagesMenu::Update() {
    UI_PopupAnimator::Update();
    // The chosen button wears the palette's colour, which drifts on the menus.
    if (_selected < 0 || static_cast<size_t>(_selected) >= _LangImages.size()) {
        return;
    }
    engine::Image* image = _LangImages[static_cast<size_t>(_selected)].Get();
    const ColorManager* colors = ColorManager::Instance();
    // Without a palette the button keeps the SelectedButtonColor that ColorMenuButtons gave it;
    // with one, that colour is overwritten on each frame.
    if (image != nullptr && colors != nullptr && colors->GetColorInstance() != nullptr) {
        image->color = colors->GetTransitionalColor(ColorManager::PRIMARY);
    }
}
