// The world unlock popup: price, the player's stars, and the unlock with its star flight.
#include "ui/UI_UnlockWorld.h"

#include <algorithm>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "game/GameDataManager.h"
#include "game/UserGameData.h"
#include "game/zoGameStateManager.h"
#include "services/GameServicesManager.h"
#include "ui/UI_Look.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/UI_UnlockWorldAnimation.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// A line of the card: a star, its name and a count.
engine::Text* StarLine(engine::GameObject* line, const char* labelId, UI_PaletteTint& tint) {
    // Builds the three parts side by side in fractions of the line's width: star up to 0.16, label
    // from 0.19 to 0.7, count from 0.72 to 0.94. The count's text is returned so that Create can
    // store it; it reads "0" until Init writes the real number.
    kit::Icon(line, "Star", "star").Anchors(0.04f, 0.14f, 0.16f, 0.86f).Color(UI_Style::Star);
    auto label = UI_Look::Caption(line, "Label", tint).Anchors(0.19f, 0.16f, 0.7f, 0.84f).Text(labelId);
    label.Align(engine::TextAnchor::MiddleLeft);
    auto count = UI_Look::Number(line, "Count", tint).Anchors(0.72f, 0.12f, 0.94f, 0.88f).Literal("0");
    count.Align(engine::TextAnchor::MiddleRight);
    return count.text();
}

} // namespace

// Builds the card and stores the handles that Init later fills. The price, star count, world name
// and missing stars are only placeholders here, since the world isn't known until OnShowCalled.
UI_UnlockWorld* UI_UnlockWorld::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "UnlockWorldPopup", 0.42f, 0.62f);
    UI_UnlockWorld* popup = AttachPopup<UI_UnlockWorld>(frame);
    engine::GameObject* card = frame.card;
    UI_Look::Opaque(card);
    UI_PaletteTint& tint = *frame.object->AddComponent<UI_PaletteTint>();

    // A question above the world's name, a step smaller than the name.
    UI_Look::Caption(card, "Title", tint)
        .Anchors(0.08f, 0.84f, 0.92f, 0.94f)
        .Text("STR_UNLOCK_WORLD")
        .Fit(6, 36);
    popup->WorldNameText =
        UI_Look::Title(card, "WorldName", tint).Anchors(0.08f, 0.66f, 0.92f, 0.82f).Literal("").text();

    auto price = UI_Look::Row(card, "UnlockForStars", tint).Anchors(0.1f, 0.47f, 0.9f, 0.6f);
    popup->UnlockAmountText = StarLine(price, "STR_UNLOCK_PRICE", tint);
    auto current = UI_Look::Row(card, "StarsCurrent", tint).Anchors(0.1f, 0.31f, 0.9f, 0.44f);
    popup->CurrentStarAmountText = StarLine(current, "STR_YOUR_STARS", tint);

    auto buttons = kit::Row(card, "Buttons").Anchors(0.08f, 0.06f, 0.92f, 0.2f).Gap(0.05f);
    UI_Look::Action(buttons, "Cancel", "STR_CANCEL", false, tint).OnClick([] {
        if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
            messenger->OnBack();
        }
    });
    // The handler keeps a plain pointer to the popup, so the button must not outlive it.
    auto unlock = UI_Look::Action(buttons, "Unlock", "STR_UNLOCK", true, tint).OnClick([popup] {
        popup->OnUnlockForStars();
    });
    // Too few stars: the unlock button looks disabled (a press still explains) and this says how
    // many are missing.
    auto missing =
        UI_Look::Caption(card, "StarsMissing", tint).Anchors(0.08f, 0.21f, 0.92f, 0.3f).Literal("");
    // Init sets these three from one number, the stars missing, so the message and the faded
    // button agree.
    popup->StarsMissingText = missing.text();
    popup->UnlockButtonImage = unlock.image();
    popup->UnlockButtonLabel = unlock.label();

    popup->UnlockForStarsTransform = price.rect();
    popup->StarsCurrentTransform = current.rect();
    popup->StarsButtonTransform = unlock.rect();
    popup->_card = card->GetComponent<engine::RectTransform>();
    return popup;
}

void UI_UnlockWorld::Update() {
    // The first pair is the size Create gave MakePopupFrame, so both places have to change
    // together.
    UI_Look::FitCard(_card, _laidOutPortrait, {0.42f, 0.62f}, {0.86f, 0.44f});
    UI_PopupAnimator::Update();
}

void UI_UnlockWorld::OnShowCalled() {
    // The state manager carries the chosen world and its button's position to this popup. Both are
    // copied, so OnUnlockForStars works on the world that was shown even if the state changes
    // meanwhile.
    if (const zoGameStateManager* state = zoGameStateManager::Instance()) {
        _unlockWorldName = state->UnlockWorldName;
        _unlockWorldButtonPosition = state->UnlockWorldButtonPosition;
    }
    Init();
}

// Writes everything on the card that depends on the world and the player's stars. It changes no
// game data and can be called again; without a data manager the card keeps what it last showed.
void UI_UnlockWorld::Init() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) {
        return;
    }
    if (auto* unlockAmountText = UnlockAmountText.Get()) {
        unlockAmountText->SetLiteral(std::to_string(data->GetWorldUnlockCost(_unlockWorldName)));
    }
    if (auto* currentStarAmountText = CurrentStarAmountText.Get()) {
        currentStarAmountText->SetLiteral(std::to_string(data->GetUserGameData().NumStars));
    }
    if (auto* worldNameText = WorldNameText.Get()) {
        worldNameText->SetTextId(_unlockWorldName);
    }
    // Held at 0 when the player has enough: a cost of 50 with 42 stars gives 8 missing, with 60
    // stars 0 and not -10.
    const int missing =
        std::max(0, data->GetWorldUnlockCost(_unlockWorldName) - data->GetUserGameData().NumStars);
    if (auto* starsMissingText = StarsMissingText.Get()) {
        // The line is shown or hidden on every call, because the same popup may open next for a
        // world the player can afford.
        starsMissingText->gameObject()->SetActive(missing > 0);
        starsMissingText->SetTextId("STR_STARS_MISSING", {{"[%X]", std::to_string(missing)}});
    }
    // The disabled look of the kit's buttons: the face and its label faded.
    const float alpha = missing > 0 ? DisabledAlpha : 1.0f;
    // Only the alpha is written, so the button's face keeps the colour it has.
    if (auto* unlockButtonImage = UnlockButtonImage.Get()) {
        unlockButtonImage->color.a = alpha;
    }
    if (auto* unlockButtonLabel = UnlockButtonLabel.Get()) {
        unlockButtonLabel->color.a = alpha;
    }
    if (UnlockButtonImage != nullptr) {
        if (auto* button = UnlockButtonImage->gameObject()->GetComponent<engine::Button>()) {
            // Written in both cases, so a lock from an earlier showing is lifted once the stars
            // suffice.
            button->locked = missing > 0;
        }
    }
}

// Checks the price again, unlocks, saves, closes the popup and then starts the animations. With
// the data manager or the messenger absent it stops before anything is changed.
void UI_UnlockWorld::OnUnlockForStars() {
    GameDataManager* data = GameDataManager::Instance();
    zoMenuMessenger* messenger = zoMenuMessenger::Instance();
    if (data == nullptr || messenger == nullptr) {
        return;
    }
    const int cost = data->GetWorldUnlockCost(_unlockWorldName);
    // The check doesn't rely on the button's look. Exactly enough stars pass: 50 for a cost of 50
    // unlocks, 49 brings the message box and leaves without unlocking or going back.
    if (data->GetUserGameData().NumStars < cost) {
        messenger->ShowMessageBox("STR_NOT_ENOUGH_STARS");
        return;
    }
    data->UnlockWorld(_unlockWorldName);
    if (GameServicesManager* services = GameServicesManager::InstanceIfPresent()) {
        // Saving comes after UnlockWorld so that the save can include the new world.
        services->SaveToCloud();
    }
    // The members below are still read after this call, so going back must not destroy the popup.
    messenger->OnBack();
    if (UI_ScoreDisplayer* score = UI_ScoreDisplayer::InstanceIfPresent()) {
        // Both animations get the cost read before the unlock, so the score display and the flight
        // work with the same number.
        score->AnimateUnlocking(cost);
    }
    // Create doesn't set this handle; while it is empty the world is unlocked just the same, only
    // without the flight.
    if (auto* unlockWorldAnimation = UnlockWorldAnimation.Get()) {
        unlockWorldAnimation->StartAnimation(cost, _unlockWorldButtonPosition);
    }
}
