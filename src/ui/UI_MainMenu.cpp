// Main menu: its look, the locks and the three choices.
#include "ui/UI_MainMenu.h"

#include "board/ColorManager.h"
#include "board/UI_ColorSetter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "ui/UI_Layout.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// Builds the main menu and keeps its two lockable choices in step with the saved number of
// different puzzles solved. Create assembles the logo and three buttons and stores the parts that
// change later in handles. Init reads the saved count and rewrites the alphas, lock flags and end
// icons from it, and it runs again on waking, showing and refreshing. A press checks the count
// once more and goes to zoMenuMessenger, either as the choice itself or as a request to tell how
// many solves are needed.
int UniqueSolves() {
    return zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 0);
}

// Changes only the alpha, so the graphic's colour is kept, and skips a null graphic.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) {
        graphic->color.a = alpha;
    }
}

// A locked choice stays pressable (a press says how to unlock it) but looks unavailable.
void SetLocked(engine::Image* back, bool locked) {
    if (back != nullptr) {
        if (auto* button = back->gameObject()->GetComponent<engine::Button>()) {
            button->locked = locked;
        }
    }
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

zoMenuMessenger* Messenger() {
    return zoMenuMessenger::Instance();
}

// Raw pointers to the parts of one freshly built choice, used only while Create runs. Create
// copies those of the daily and random choices into the menu's handles, since Init has to reach
// them later.
struct ChoiceParts {
    engine::Image* back = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* unlocked = nullptr;
};

// One wide choice: a palette-coloured disc with the icon, the label, and at the end a lock or an
// arrow.
ChoiceParts Choice(engine::GameObject* parent, std::string_view name, std::string_view icon,
                   std::string_view textID, UI_ColorSetter* colors, std::function<void()> onClick) {
    ChoiceParts parts;
    // The background starts at the unlocked alpha. Init rewrites it for the daily and random
    // choices, but nothing here changes it for Play.
    auto button = kit::Button(parent, name).Rounded(0.5f).Color({1, 1, 1, UI_MainMenu::UnlockedAlpha});
    button.OnClick(std::move(onClick));
    parts.back = button.image();
    auto disc = kit::Panel(button, "Disc").Circle().Anchors(0.02f, 0.1f, 0.2f, 0.9f).Aspect(1);
    // The disc lies over the button's left end, so it must leave the pointer to the button.
    disc.CatchesPointer(false);
    // Hands the disc to the colour setter under the primary colour instead of fixing a colour
    // here.
    colors->ImagesToSet.push_back({disc.image(), ColorManager::PRIMARY});
    kit::Icon(disc, "Icon", icon).Inset(0.22f).Color(UI_Style::OnPalette);
    auto label = kit::Label(button, "Label").Anchors(0.23f, 0.2f, 0.835f, 0.8f).Text(textID);
    label.Color(UI_Style::Ink).Align(engine::TextAnchor::MiddleLeft).Fit(12, 44).Wrap(true);
    parts.label = label.text();
    // The lock and the arrow occupy nearly the same spot at the right end, so one of them has to
    // be switched off. Init does this for the daily and random choices, Create for Play.
    auto lock =
        kit::Icon(button, "Locked", "lock").Anchors(0.84f, 0.28f, 0.95f, 0.72f).Color(UI_Style::InkSoft);
    parts.locked = lock;
    auto arrow =
        kit::Icon(button, "Unlocked", "play").Anchors(0.85f, 0.32f, 0.94f, 0.68f).Color(UI_Style::InkSoft);
    parts.unlocked = arrow;
    return parts;
}

} // namespace

// The limit is inclusive: with the default of 100, 99 solves keep the daily puzzles locked and the
// 100th opens them.
bool UI_MainMenu::AreDailyPuzzlesUnlocked() const {
    return UniqueSolves() >= UniquePuzzlesNeededToUnlockDaily;
}

bool UI_MainMenu::AreRandomPuzzlesUnlocked() const {
    return UniqueSolves() >= UniquePuzzlesNeededToUnlockRandom;
}

void UI_MainMenu::OnPlay() {
    Messenger()->OnPlaySelected();
}

// Decides from the saved count and not from the button's locked flag, so the outcome does not
// depend on how recently Init ran. When locked, the messenger receives the total needed, not the
// number still missing.
void UI_MainMenu::OnDailyPuzzles() {
    if (AreDailyPuzzlesUnlocked()) {
        Messenger()->OnDailyPuzzlesSelected();
    } else {
        Messenger()->OnLockedDailyOrRandomSelected(UniquePuzzlesNeededToUnlockDaily);
    }
}

void UI_MainMenu::OnRandomPuzzles() {
    if (AreRandomPuzzlesUnlocked()) {
        Messenger()->OnPlayRandomLevel();
    } else {
        Messenger()->OnLockedDailyOrRandomSelected(UniquePuzzlesNeededToUnlockRandom);
    }
}

// Safe to repeat, because each value is set outright from the count and none builds on its former
// state. For each choice the lock and arrow get opposite states, and the label and background
// share one alpha, 0.8 unlocked or 0.3 locked. Empty handles are skipped.
void UI_MainMenu::Init() {
    const bool daily = AreDailyPuzzlesUnlocked();
    SetAlpha(DailyText.Get(), daily ? UnlockedAlpha : LockedAlpha);
    SetAlpha(DailyButton.Get(), daily ? UnlockedAlpha : LockedAlpha);
    SetLocked(DailyButton.Get(), !daily);
    SetActive(DailyLockedImage, !daily);
    SetActive(DailyUnlockedLockedImage, daily);
    const bool random = AreRandomPuzzlesUnlocked();
    SetAlpha(RandomText.Get(), random ? UnlockedAlpha : LockedAlpha);
    SetAlpha(RandomButton.Get(), random ? UnlockedAlpha : LockedAlpha);
    SetLocked(RandomButton.Get(), !random);
    SetActive(RandomLockedImage, !random);
    SetActive(RandomUnlockedLockedImage, random);
}

void UI_MainMenu::Awake() {
    InitCanvas();
    Init();
    ApplyLayout();
}

// Called by Show before the slide begins, so the new palette and any choice unlocked since the
// last showing are in place when the menu comes in. Without a ColorManager the palette step is
// skipped, but the locks are still updated.
void UI_MainMenu::OnShowCalled() {
    if (ColorManager* colors = ColorManager::InstanceIfPresent()) {
        colors->RandomiseColorPalette();
    }
    Init();
}

// The base class measures the slide distance again; the locks and the upright or wide arrangement
// are then renewed here.
void UI_MainMenu::Refresh() {
    UI_MenuAnimator::Refresh();
    Init();
    ApplyLayout();
}

// Areas are left, bottom, right and top shares of the content. In both arrangements the logo
// starts at 0.6 and the column ends below it, at 0.54 upright and 0.56 wide, so they never
// overlap. Keep that gap when changing either one.
void UI_MainMenu::ApplyLayout() {
    // Upright: the logo above a full-width column; wide: a narrower column under the logo.
    const bool portrait = UI_Layout::IsPortrait();
    if (engine::RectTransform* logo = _logo.Get()) {
        UI_Layout::Apply(*logo, portrait ? UI_Layout::Area{0.1f, 0.6f, 0.9f, 0.92f}
                                         : UI_Layout::Area{0.2f, 0.6f, 0.8f, 0.95f});
    }
    if (engine::RectTransform* buttons = _buttons.Get()) {
        UI_Layout::Apply(*buttons, portrait ? UI_Layout::Area{0.1f, 0.12f, 0.9f, 0.54f}
                                            : UI_Layout::Area{0.28f, 0.06f, 0.72f, 0.56f});
    }
}

UI_MainMenu* UI_MainMenu::Create(engine::GameObject* parent) {
    const UI_MenuFrame frame = MakeMenuFrame(parent, "MainMenu", true);
    engine::GameObject* content = MakeFillObject(frame.body->gameObject(), "Content");
    UI_Layout::Apply(*content->GetComponent<engine::RectTransform>(), UI_Layout::Content());
    auto* colors = content->AddComponent<UI_ColorSetter>();
    auto* ink = content->AddComponent<UI_PaletteTint>();

    engine::GameObject* logo = MakeFillObject(content, "Logo");
    auto mark = kit::Icon(logo, "Mark", "logo").Anchors(0, 0.42f, 1, 1).Inset(0, 0.04f).Aspect(1);
    // The game's name is the same in every language.
    auto title = kit::Label(logo, "Title").Anchors(0, 0, 1, 0.4f).Literal("Corvel").Fit(20, 110);
    ink->Add(mark.icon(), UI_Style::InkOnBackground, UI_Style::InkOnBackgroundShade);
    ink->Add(title.text(), UI_Style::InkOnBackground, UI_Style::InkOnBackgroundShade);

    auto buttons = kit::Column(content, "Choices").Gap(0.08f);
    // The menu must be attached before the choices are built, because their click handlers are
    // bound to it.
    UI_MainMenu* menu = AttachMenu<UI_MainMenu>(frame);
    const ChoiceParts play =
        Choice(buttons, "Play", "play", "STR_PLAY", colors, kit::Guarded(menu, &UI_MainMenu::OnPlay));
    // Play is never locked.
    play.locked->SetActive(false);
    const ChoiceParts daily = Choice(buttons, "Daily", "daily", "STR_MENU_DAILY", colors,
                                     kit::Guarded(menu, &UI_MainMenu::OnDailyPuzzles));
    const ChoiceParts random = Choice(buttons, "Random", "random", "random", colors,
                                      kit::Guarded(menu, &UI_MainMenu::OnRandomPuzzles));
    // One size for the three choices, set by the longest.
    engine::TextSizeGroup::ShareAcrossChildren(buttons);
    // Play's parts are not kept, as Init has nothing to change on it.
    menu->DailyText = daily.label;
    menu->DailyButton = daily.back;
    menu->DailyLockedImage = daily.locked;
    menu->DailyUnlockedLockedImage = daily.unlocked;
    menu->RandomText = random.label;
    menu->RandomButton = random.back;
    menu->RandomLockedImage = random.locked;
    menu->RandomUnlockedLockedImage = random.unlocked;
    menu->_logo = logo->GetComponent<engine::RectTransform>();
    menu->_buttons = buttons.rect();
    return menu;
}
