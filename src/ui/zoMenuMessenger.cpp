// Menu requests: record the navigation state, then ask the controller.
#include "ui/zoMenuMessenger.h"

#include "engine/base/Log.h"
#include "framework/zoPrefs.h"
#include "game/GameplayManager.h"
#include "game/zoGameStateManager.h"

namespace {

void SetNextPuzzle(PuzzleSetUp setUp) {
    if (zoGameStateManager* state = zoGameStateManager::Instance()) {
        state->NextPuzzle = std::move(setUp);
    }
}

} // namespace

zoMenuController* zoMenuMessenger::GetController() const {
    zoMenuController* controller = Controller.Get();
    if (controller == nullptr) {
        engine::Log::Error("zoMenuMessenger has no menu controller");
    }
    return controller;
}

bool zoMenuMessenger::IsOnGameplayMenu() const {
    const zoMenuController* controller = GetController();
    return controller != nullptr && controller->CurrentMenu == zoMenuType::GAMEPLAY_MENU;
}

bool zoMenuMessenger::HasActivePopups() const {
    const zoMenuController* controller = GetController();
    return controller != nullptr && controller->HasActivePopups();
}

void zoMenuMessenger::OnPlayRandomLevel() {
    SetNextPuzzle(PuzzleSetUp("random", zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 0) + 1, true, false));
    if (zoMenuController* controller = GetController()) {
        controller->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    }
}

void zoMenuMessenger::OnPlayDailyPuzzle(int size) {
    SetNextPuzzle(PuzzleSetUp("STR_MENU_DAILY", size, false, true));
    if (zoMenuController* controller = GetController()) {
        controller->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    }
}

void zoMenuMessenger::OnLevelSelected(const std::string& worldName, int levelIndex) {
    if (zoGameStateManager* state = zoGameStateManager::Instance()) {
        state->CurrentWorldName = worldName;
        state->NextPuzzle = PuzzleSetUp(worldName, levelIndex, false, false);
    }
    if (zoMenuController* controller = GetController()) {
        controller->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    }
}

void zoMenuMessenger::OnReplayPuzzle() {
    if (zoMenuController* controller = GetController()) {
        controller->DismissPopup();
        controller->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    }
}

void zoMenuMessenger::OnNextPuzzle() {
    zoMenuController* controller = GetController();
    if (controller == nullptr) {
        return;
    }
    controller->DismissPopup();
    GameplayManager* gameplay = GameplayManager::Instance();
    const bool isRandom = gameplay != nullptr && gameplay->IsRandomLevel();
    if (isRandom || (gameplay != nullptr && gameplay->CanGoToNextPuzzle())) {
        if (zoGameStateManager* state = zoGameStateManager::Instance()) {
            state->NextPuzzle.Index += 1;
        }
        controller->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    } else if (gameplay != nullptr && gameplay->IsDailyLevel()) {
        controller->ShowMenu(zoMenuType::DAILY_PUZZLES_MENU);
    } else {
        controller->ShowMenu(zoMenuType::WORLD_SELECT);
    }
}

void zoMenuMessenger::OnPuzzleComplete() {
    if (zoMenuController* controller = GetController()) {
        controller->ShowPopup(zoPopupType::PUZZLE_COMPLETE_POPUP);
    }
}

void zoMenuMessenger::ShowRateAppDialog() {
    if (zoMenuController* controller = GetController()) {
        controller->ShowPopup(zoPopupType::RATE_APP_POPUP);
    }
}
