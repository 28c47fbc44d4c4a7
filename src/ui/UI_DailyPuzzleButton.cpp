// The daily puzzle button: its look and its state.
#include "ui/UI_DailyPuzzleButton.h"

#include "engine/base/Log.h"
#include "engine/ui/kit/Kit.h"
#include "game/DailyPuzzleDay.h"
#include "game/GeneratedPuzzles.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace {

// Boards of 4, 6, 8 and 10 tiles across, drawn from the shared size icons.
constexpr std::array<const char*, 5> kSizeIcons{"", "size_small", "size_medium", "size_large", "size_huge"};

// An empty handle is passed over, which Init relies on: it walks the whole of SizeImages, and
// Create never fills entry 0.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

} // namespace

void UI_DailyPuzzleButton::Init(int buttonID) {
    for (const auto& image : SizeImages) {
        SetActive(image, false);
    }
    const bool valid = buttonID >= 0 && buttonID < GeneratedPuzzles::NumDailyPuzzles;
    if (valid) {
        // Sizes sit one place above the ID, as does the number in the text ID: button 0 shows
        // SizeImages[1] (size_small) and daily_puzzle_1, button 3 shows SizeImages[4] and
        // daily_puzzle_4.
        SetActive(SizeImages[static_cast<size_t>(buttonID) + 1], true);
        if (engine::Text* name = WorldNameText.Get()) {
            name->SetTextId("daily_puzzle_" + std::to_string(buttonID + 1));
        }
    } else {
        engine::Log::Error("Invalid buttenID/size for daily button");
    }
    _isComplete = DailyPuzzleDay::IsComplete(buttonID);
    // Both marks go off before one comes on, because Init also runs again on a live button when
    // its flag changes and the old mark must not remain.
    SetActive(CompleteContainer, false);
    SetActive(AvailableContainer, false);
    SetActive(_isComplete ? CompleteContainer : AvailableContainer, true);
    const float a = _isComplete ? CompleteAlpha : AvailableAlpha;
    if (engine::Image* back = ButtonBackImage.Get()) {
        // The back is set to white at the chosen opacity, while the name below changes only its
        // alpha and so keeps its ink colour.
        back->color = {1, 1, 1, a};
    }
    if (engine::Text* name = WorldNameText.Get()) {
        name->color.a = a;
    }
}

// Builds and wires the parts but picks no puzzle: the name is blank and no size or mark is chosen
// until Init runs.
UI_DailyPuzzleButton* UI_DailyPuzzleButton::Create(engine::GameObject* parent) {
    auto button = kit::Button(parent, "DailyPuzzleButton").Rounded(0.5f).Color({1, 1, 1, AvailableAlpha});
    UI_DailyPuzzleButton* daily = button.Add<UI_DailyPuzzleButton>();
    daily->ButtonComponent = button.button();
    daily->ButtonBackImage = button.image();

    // The board of the puzzle's size on a soft disc at the start.
    auto disc = kit::Panel(button, "Size").Circle().Anchors(0.03f, 0.1f, 0.2f, 0.9f).Aspect(1);
    disc.Color({UI_Style::Ink.r, UI_Style::Ink.g, UI_Style::Ink.b, 0.08f}).CatchesPointer(false);
    // Starting at 1 keeps icon and SizeImages indexes equal. The four icons lie on top of one
    // another in the disc, and Init leaves one showing.
    for (size_t i = 1; i < kSizeIcons.size(); ++i) {
        auto size = kit::Icon(disc, kSizeIcons[i], kSizeIcons[i]).Inset(0.2f).Color(UI_Style::Ink);
        daily->SizeImages[i] = size.object();
    }
    auto name = kit::Label(button, "Name").Anchors(0.25f, 0.2f, 0.8f, 0.8f).Literal("");
    name.Color(UI_Style::Ink).Align(engine::TextAnchor::MiddleLeft).Fit(10, 48);
    daily->WorldNameText = name.text();

    auto complete = kit::Panel(button, "Complete").Circle().Anchors(0.83f, 0.22f, 0.95f, 0.78f).Aspect(1);
    complete.Color(UI_Style::Ink).CatchesPointer(false);
    kit::Icon(complete, "Tick", "tick").Inset(0.24f).Color({1, 1, 1, 1});
    daily->CompleteContainer = complete.object();
    auto available = kit::Icon(button, "Available", "play").Anchors(0.84f, 0.3f, 0.94f, 0.7f);
    available.Color(UI_Style::InkSoft);
    daily->AvailableContainer = available.object();
    return daily;
}
