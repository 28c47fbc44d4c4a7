// The daily/random unlock popup: the count needed and the count solved.
#include "ui/UI_UnlockDailyOrRandomPopup.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "framework/TextPlaceholders.h"
#include "framework/zoPrefs.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_Look.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

// Builds the popup's card under parent and returns the attached popup. The two count texts get no
// wording here: Init writes them, and OnShowCalled runs it on every showing, so the numbers are
// read afresh each time.
UI_UnlockDailyOrRandomPopup* UI_UnlockDailyOrRandomPopup::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "UnlockDailyOrRandomPopup", 0.42f, 0.56f);
    UI_UnlockDailyOrRandomPopup* popup = AttachPopup<UI_UnlockDailyOrRandomPopup>(frame);
    engine::GameObject* card = frame.card;
    UI_Look::Opaque(card);
    UI_PaletteTint& tint = *frame.object->AddComponent<UI_PaletteTint>();

    auto badge = kit::Panel(card, "Badge").Anchors(0.38f, 0.7f, 0.62f, 0.92f).Aspect(1).Circle();
    badge.CatchesPointer(false);
    // The badge takes its colour here and is also handed to tint with the same palette entry and
    // the same 0.15, so the two lines have to be changed together.
    badge.image()->color = UI_PaletteTint::Current(ColorManager::PRIMARY, 0.15f);
    tint.Add(badge.image(), ColorManager::PRIMARY, 0.15f);
    kit::Icon(badge, "Lock", "lock").Inset(0.24f).Color(engine::Color::White());
    UI_Look::Title(card, "Title", tint).Anchors(0.08f, 0.57f, 0.92f, 0.68f).Text("STR_LOCKED");

    auto needed = UI_Look::Number(card, "UnlockAmountNeeded", tint).Anchors(0.08f, 0.36f, 0.92f, 0.55f);
    needed.Wrap(true).Fit(8, 30);
    auto solved = UI_Look::Row(card, "UnlockForStars", tint).Anchors(0.14f, 0.22f, 0.86f, 0.33f);
    auto solvedText = UI_Look::Caption(solved, "PuzzlesSolvedCount", tint).Inset(0.06f, 0.14f);
    // The button goes back through the messenger and doesn't hide the popup itself; without a
    // messenger a press does nothing.
    UI_Look::Action(card, "Close", "STR_OK", true, tint).Anchors(0.28f, 0.05f, 0.72f, 0.16f).OnClick([] {
        if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
            messenger->OnBack();
        }
    });

    // Init reaches the two texts through these handles and skips one that is empty, so a text
    // built above but not stored here would stay unfilled.
    popup->UnlockForStarsTransform = solved.rect();
    popup->UnlockAmountNeededText = needed.text();
    popup->PuzzlesSolvedCountText = solvedText.text();
    popup->_card = card->GetComponent<engine::RectTransform>();
    return popup;
}

void UI_UnlockDailyOrRandomPopup::Update() {
    // The first pair repeats the size given to MakePopupFrame in Create; change both together.
    UI_Look::FitCard(_card, _laidOutPortrait, {0.42f, 0.56f}, {0.86f, 0.42f});
    // This override replaces the base's Update, so the base's work for each frame runs only
    // through this call.
    UI_PopupAnimator::Update();
}

void UI_UnlockDailyOrRandomPopup::OnShowCalled() {
    // Without a state manager the number from the last showing stays, or 0 if there was none.
    if (const zoGameStateManager* state = zoGameStateManager::Instance()) {
        puzzlesNeededToUnlock = state->NumPuzzlesRequiredToUnlockArea;
    }
    Init();
}

void UI_UnlockDailyOrRandomPopup::Init() {
    const std::string count(TextPlaceholders::Count);
    if (auto* unlockAmountNeededText = UnlockAmountNeededText.Get()) {
        unlockAmountNeededText->SetTextId("STR_SOLVE_TO_UNLOCK",
                                          {{count, std::to_string(puzzlesNeededToUnlock)}});
    }
    if (auto* puzzlesSolvedCountText = PuzzlesSolvedCountText.Get()) {
        // The solved count is read from the preferences on each call, with 0 as the default, and
        // isn't kept in a field.
        const int solved = zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 0);
        puzzlesSolvedCountText->SetTextId("STR_CURRENT_NUM_SOLVED", {{count, std::to_string(solved)}});
    }
}
