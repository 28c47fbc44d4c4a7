// The bars' shared fade rule and gameplay actions.
#include "ui/UI_ButtonManager.h"

#include "engine/ui/Graphic.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "ui/zoMenuMessenger.h"

// Gives an element its opacity while one menu's buttons fade into the next, and carries out the
// back, settings, reset and hint actions. The actions reach the game through its singletons, and
// back and settings do nothing when there is no messenger. Reset and hint also need the gameplay
// menu in front with no popup, which both check through BoardIsShown before they touch the board.
float UI_ButtonManager::FadeAlpha(bool inCurrent, bool inTarget, float fadeOut, float fadeIn) {
    if (inCurrent && inTarget) {
        return 1;
    }
    if (inCurrent) {
        return fadeOut;
    }
    return inTarget ? fadeIn : 0;
}

void UI_ButtonManager::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) {
        graphic->color.a = alpha;
    }
}

void UI_ButtonManager::BackAction() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnBack();
    }
}

void UI_ButtonManager::SettingsAction() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnSettingsSelected();
    }
}

namespace {
// The bar's board actions work only on a board the player sees: the gameplay menu, no popup over it.
bool BoardIsShown() {
    const zoMenuMessenger* messenger = zoMenuMessenger::Instance();
    return messenger != nullptr && messenger->IsOnGameplayMenu() && !messenger->HasActivePopups();
}
} // namespace

void UI_ButtonManager::ResetAction() {
    if (!BoardIsShown()) {
        return;
    }
    if (GameplayManager* gameplay = GameplayManager::Instance()) {
        gameplay->ResetLevel();
    }
}

void UI_ButtonManager::HintAction() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || data->GetNumHints() <= 0 || !BoardIsShown()) {
        return;
    }
    // The hint is spent only after ShowHint reports success, so a board with nothing to give costs
    // the player nothing and answers with the plain click sound.
    GameplayManager* gameplay = GameplayManager::Instance();
    if (gameplay != nullptr && gameplay->ShowHint()) {
        zoSoundManager::Instance()->Play(SND_USE_HINT);
        data->UseHint();
    } else {
        zoSoundManager::Instance()->Play(SND_MENU_CLICK);
    }
}

// Without the data manager the count reads as 0, the same as having no hints left.
int UI_ButtonManager::NumHints() {
    GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->GetNumHints() : 0;
}
