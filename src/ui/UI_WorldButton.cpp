// World button: its look and its four states.
#include "ui/UI_WorldButton.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoLocalisationManager.h"
#include "game/GameDataManager.h"
#include "game/UserGameData.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace {

// Builds a world button and fills it from a world's data and the player's progress. Create makes
// the whole tree once, with a child for each possible size and state, and stores handles to the
// parts that change. Init then writes the texts and switches those children on or off, so it can
// run again whenever progress, stars or language change. The order of these names matters:
// SizeIndex returns a position in this array, and Create fills SizeImages in the same order.
constexpr std::array<const char*, 6> kSizes{"size_very_small", "size_small",      "size_medium",
                                            "size_large",      "size_very_large", "size_huge"};

// Skips handles that are not set, so Init also works on a button that lacks some parts.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) {
        target->SetLiteral(value);
    }
}

} // namespace

// Compares the text exactly: "size_medium" gives 2, and an unknown size gives -1, which callers
// must check before indexing.
int UI_WorldButton::SizeIndex(const std::string& puzzleSize) {
    for (size_t i = 0; i < kSizes.size(); ++i) {
        if (puzzleSize == kSizes[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UI_WorldButton::Init(const PermanentWorldData& data) {
    const int size = SizeIndex(data.PuzzleSize);
    if (size < 0) {
        // An unknown size is only logged; the button gets no size icon, but the rest of it is
        // still filled in.
        engine::Log::Error("Invalid size for world button: " + data.PuzzleSize);
    } else {
        SetActive(SizeImages[static_cast<size_t>(size)], true);
    }
    // All four state containers are hidden first and then exactly one is shown, so a repeated Init
    // leaves no trace of the earlier state.
    SetActive(LockedContainer, false);
    SetActive(UnlockedContainer, false);
    SetActive(CompleteContainer, false);
    SetActive(ProgressContainer, false);
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    SetText(WorldNameText, texts->GetString(data.Identifier));
    // The tutorial's descriptor is its name; one line of it is enough.
    const std::string descriptor = data.GetDescriptor();
    SetText(DescriptorText, data.PuzzleType == data.Identifier ? "" : descriptor);

    GameDataManager* gameData = GameDataManager::Instance();
    const WorldProgress& progress = gameData->GetUserWorldProgress(data.Identifier);
    // Only the branch for a world that is too dear lowers this; the back image and the button's
    // locked flag follow from it below.
    float alpha = UnlockedAlpha;
    if (progress.WorldIsUnlocked) {
        // With 12 of 30 levels done the button shows 12/30; at 30 of 30 it shows the complete
        // container instead.
        if (progress.NumLevelsCompleted < data.NumberOfLevels) {
            SetActive(ProgressContainer, true);
            SetText(WorldProgressText, std::to_string(progress.NumLevelsCompleted));
            SetText(WorldTotalText, std::to_string(data.NumberOfLevels));
        } else {
            SetActive(CompleteContainer, true);
        }
    } else {
        SetText(LockedCostText, std::to_string(data.UnlockCost));
        SetText(UnlockedCostText, std::to_string(data.UnlockCost));
        // Having exactly the price is enough: at a cost of 20, 19 stars show the locked state and
        // 20 the affordable one.
        if (gameData->GetUserGameData().NumStars < data.UnlockCost) {
            SetActive(LockedContainer, true);
            alpha = LockedAlpha;
        } else {
            SetActive(UnlockedContainer, true);
        }
        if (engine::Text* name = WorldNameText.Get()) {
            name->color.a = alpha;
        }
    }
    if (engine::Image* back = ButtonBackImage.Get()) {
        back->color = {1, 1, 1, alpha};
    }
    // Faded while too dear; a press still opens the unlock popup.
    if (engine::Button* button = ButtonComponent.Get()) {
        // The exact float comparison works because alpha is only ever assigned from the two
        // constants.
        button->locked = alpha == LockedAlpha;
    }
}

// The texts start empty or as "0" and the size icons hidden; Init must run before the button shows
// a real world.
UI_WorldButton* UI_WorldButton::Create(engine::GameObject* parent) {
    auto button = kit::Button(parent, "WorldButton").Rounded(0.3f).Color({1, 1, 1, UnlockedAlpha});
    UI_WorldButton* world = button.Add<UI_WorldButton>();
    world->ButtonComponent = button.button();
    world->ButtonBackImage = button.image();
    // Reuses a layout element the button already has, and adds one otherwise. The menu sets the
    // row height through this handle.
    world->ObjectLayoutElement = button.object()->GetComponent<engine::LayoutElement>()
                                     ? button.object()->GetComponent<engine::LayoutElement>()
                                     : button.Add<engine::LayoutElement>();

    // The size: a small board drawing on a soft disc.
    auto disc = kit::Panel(button, "Size").Circle().Anchors(0.03f, 0.14f, 0.2f, 0.86f).Aspect(1);
    // The disc lies over the button, so it lets the pointer through to keep presses working there.
    disc.Color({0.14f, 0.17f, 0.24f, 0.08f}).CatchesPointer(false);
    for (size_t i = 0; i < kSizes.size(); ++i) {
        auto icon = kit::Icon(disc, kSizes[i], kSizes[i]).Inset(0.2f).Color(UI_Style::InkSoft);
        // All sizes start hidden because Init only switches the matching one on.
        icon.Active(false);
        world->SizeImages[i] = icon.object();
    }

    auto name = kit::Label(button, "Name").Anchors(0.24f, 0.5f, 0.72f, 0.86f).Literal("");
    name.Color(UI_Style::Ink).Align(engine::TextAnchor::MiddleLeft).Fit(10, 40);
    world->WorldNameText = name.text();
    auto descriptor = kit::Label(button, "Descriptor").Anchors(0.24f, 0.12f, 0.75f, 0.48f).Literal("");
    descriptor.Color(UI_Style::InkSoft).Align(engine::TextAnchor::MiddleLeft).Fit(10, 26).Wrap(true);
    world->DescriptorText = descriptor.text();

    // The four state containers each fill this one panel, so they overlap and rely on Init to show
    // one at a time.
    engine::GameObject* state = MakeFillObject(button, "State");
    auto* stateRect = state->GetComponent<engine::RectTransform>();
    stateRect->anchorMin = {0.74f, 0.22f};
    stateRect->anchorMax = {0.96f, 0.78f};
    // The world selection also uses this panel's centre as the target of the star flight.
    world->ProgressPanelTransform = stateRect;

    engine::GameObject* progress = MakeFillObject(state, "Progress");
    auto done = kit::Label(progress, "Done").Anchors(0, 0, 0.45f, 1).Literal("0").Color(UI_Style::Ink);
    done.Align(engine::TextAnchor::MiddleRight).Fit(10, 40);
    kit::Label(progress, "Slash")
        .Anchors(0.45f, 0.1f, 0.6f, 0.8f)
        .Literal("/")
        .Color(UI_Style::InkSoft)
        .Fit(10, 30);
    auto total =
        kit::Label(progress, "Total").Anchors(0.6f, 0.1f, 1, 0.8f).Literal("0").Color(UI_Style::InkSoft);
    total.Align(engine::TextAnchor::MiddleLeft).Fit(10, 30);
    world->ProgressContainer = progress;
    world->WorldProgressText = done.text();
    world->WorldTotalText = total.text();

    // Locked: the lock, the price and a star; affordable: the price, a star and an arrow.
    engine::GameObject* locked = MakeFillObject(state, "Locked");
    kit::Icon(locked, "Lock", "lock").Anchors(0, 0.12f, 0.26f, 0.88f).Color(UI_Style::InkSoft);
    auto lockedCost = kit::Label(locked, "Cost").Anchors(0.28f, 0, 0.7f, 1).Literal("0").Color(UI_Style::Ink);
    lockedCost.Align(engine::TextAnchor::MiddleRight).Fit(10, 36);
    kit::Icon(locked, "Star", "star").Anchors(0.72f, 0.15f, 1, 0.85f).Color(UI_Style::Star);
    world->LockedContainer = locked;
    world->LockedCostText = lockedCost.text();

    engine::GameObject* unlocked = MakeFillObject(state, "Affordable");
    auto unlockedCost =
        kit::Label(unlocked, "Cost").Anchors(0, 0, 0.44f, 1).Literal("0").Color(UI_Style::Ink);
    unlockedCost.Align(engine::TextAnchor::MiddleRight).Fit(10, 36);
    kit::Icon(unlocked, "Star", "star").Anchors(0.46f, 0.15f, 0.74f, 0.85f).Color(UI_Style::Star);
    kit::Icon(unlocked, "Open", "play").Anchors(0.78f, 0.25f, 1, 0.75f).Color(UI_Style::Ink);
    world->UnlockedContainer = unlocked;
    world->UnlockedCostText = unlockedCost.text();

    engine::GameObject* complete = MakeFillObject(state, "Complete");
    kit::Icon(complete, "Tick", "tick").Anchors(0, 0.15f, 0.26f, 0.85f).Color(UI_Style::Ink);
    // This label is set once here through a text key, whereas Init rewrites the numbers of the
    // other states as literals.
    auto label =
        kit::Label(complete, "Label").Anchors(0.3f, 0, 1, 1).Text("STR_WORLD_DONE").Color(UI_Style::Ink);
    label.Align(engine::TextAnchor::MiddleLeft).Fit(8, 28);
    world->CompleteContainer = complete;
    return world;
}
