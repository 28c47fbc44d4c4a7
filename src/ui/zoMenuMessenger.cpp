// Menu requests: record the navigation state, then ask the controller.
#include "ui/zoMenuMessenger.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "framework/zoPrefs.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_MessageBox.h"
#include "ui/UI_ScoreDisplayer.h"

namespace {

// Turns what the player chose into a screen change. Each request first writes what the next screen
// needs into the shared game state, then asks the controller for a menu or popup. That order
// matters: the controller calls Show on the new screen before it returns, so data written
// afterwards would come too late for anything Show reads. If the state object is absent, the write
// is skipped and the screen is still requested. If the controller is absent, the request ends in a
// log line.
zoGameStateManager* State() {
    return zoGameStateManager::Instance();
}

// Replaces the whole set-up, so no index or flag of the previous puzzle survives. The argument is
// taken by value and moved into place.
void SetNextPuzzle(PuzzleSetUp setUp) {
    if (zoGameStateManager* state = State()) {
        state->NextPuzzle = std::move(setUp);
    }
}

} // namespace

// Logs on each call without a controller, including the queries below, which then answer false.
// Callers must test the result before using it.
zoMenuController* zoMenuMessenger::GetController() const {
    zoMenuController* controller = Controller.Get();
    if (controller == nullptr) {
        engine::Log::Error("zoMenuMessenger has no menu controller");
    }
    return controller;
}

void zoMenuMessenger::ShowMenu(zoMenuType menu) {
    if (zoMenuController* controller = GetController()) {
        controller->ShowMenu(menu);
    }
}

void zoMenuMessenger::ShowPopup(zoPopupType popup) {
    if (zoMenuController* controller = GetController()) {
        controller->ShowPopup(popup);
    }
}

void zoMenuMessenger::OnBack() {
    if (zoMenuController* controller = GetController()) {
        controller->OnBack();
    }
}

bool zoMenuMessenger::IsOnGameplayMenu() const {
    const zoMenuController* controller = GetController();
    return controller != nullptr && controller->CurrentMenu == zoMenuType::GAMEPLAY_MENU;
}

bool zoMenuMessenger::HasActivePopups() const {
    const zoMenuController* controller = GetController();
    return controller != nullptr && controller->HasActivePopups();
}

// Without a controller the answer is false, so the board counts as uncovered.
bool zoMenuMessenger::CoversBoard() const {
    const zoMenuController* controller = GetController();
    return controller != nullptr && controller->CoversBoard();
}

void zoMenuMessenger::RefreshAllMenus() {
    if (zoMenuController* controller = GetController()) {
        controller->RefreshAllMenus();
    }
    // The score display is not one of the container's five menus, so it needs its own update. It
    // gets one even when the controller is missing.
    if (UI_ScoreDisplayer* score = UI_ScoreDisplayer::InstanceIfPresent()) {
        score->UpdateDisplay();
    }
}

void zoMenuMessenger::OnPlaySelected() {
    ShowMenu(zoMenuType::WORLD_SELECT);
}

void zoMenuMessenger::OnDailyPuzzlesSelected() {
    ShowMenu(zoMenuType::DAILY_PUZZLES_MENU);
}

void zoMenuMessenger::OnWorldSelected(const std::string& worldName) {
    if (zoGameStateManager* state = State()) {
        state->CurrentWorldName = worldName;
    }
    ShowMenu(zoMenuType::LEVEL_SELECT);
}

void zoMenuMessenger::OnLockedWorldSelected(const std::string& worldName,
                                            engine::Vector3 worldButtonPosition) {
    if (zoGameStateManager* state = State()) {
        // The locked world goes into its own field, and CurrentWorldName keeps the world last
        // entered.
        state->UnlockWorldName = worldName;
        state->UnlockWorldButtonPosition = worldButtonPosition;
    }
    ShowPopup(zoPopupType::UNLOCK_WORLD_POPUP);
}

void zoMenuMessenger::OnLockedDailyOrRandomSelected(int numRequiredPuzzles) {
    if (zoGameStateManager* state = State()) {
        state->NumPuzzlesRequiredToUnlockArea = numRequiredPuzzles;
    }
    ShowPopup(zoPopupType::UNLOCK_DAILY_OR_RANDOM_POPUP);
}

// The saved count of solved puzzles serves directly as the index, and 0 stands in when nothing is
// saved. With 4 solved, the index is 4 and the heading shows 5.
void zoMenuMessenger::OnPlayRandomLevel() {
    // Counted from 0 like a world's levels, so the heading's number (index + 1) starts at 1.
    SetNextPuzzle(PuzzleSetUp("random", zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 0), true, false));
    ShowMenu(zoMenuType::GAMEPLAY_MENU);
}

void zoMenuMessenger::OnPlayDailyPuzzle(int size) {
    // The name slot carries a text identifier instead of a world, and the index slot carries the
    // size. The last flag marks a daily puzzle, the one before it a random one; a world level has
    // both false.
    SetNextPuzzle(PuzzleSetUp("STR_MENU_DAILY", size, false, true));
    ShowMenu(zoMenuType::GAMEPLAY_MENU);
}

void zoMenuMessenger::OnLevelSelected(const std::string& worldName, int levelIndex) {
    if (zoGameStateManager* state = State()) {
        state->CurrentWorldName = worldName;
        state->NextPuzzle = PuzzleSetUp(worldName, levelIndex, false, false);
    }
    ShowMenu(zoMenuType::GAMEPLAY_MENU);
}

// NextPuzzle is left alone, which is what makes this a replay. The gameplay menu is both old and
// new here, so the direction is -1 and the same item receives Hide(-1), then Show(1).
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
    // The popup is closed before the target is chosen, because each branch below leaves it behind.
    controller->DismissPopup();
    GameplayManager* gameplay = GameplayManager::Instance();
    const bool isRandom = gameplay != nullptr && gameplay->IsRandomLevel();
    // A random puzzle always has a successor, so it goes ahead without asking CanGoToNextPuzzle.
    if (isRandom || (gameplay != nullptr && gameplay->CanGoToNextPuzzle())) {
        if (zoGameStateManager* state = State()) {
            // Only the index moves; the name and flags stay, so a world level 4 leads to level 5
            // of the same world and a random puzzle to the next random one.
            state->NextPuzzle.Index += 1;
        }
        controller->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    } else if (gameplay != nullptr && gameplay->IsDailyLevel()) {
        controller->ShowMenu(zoMenuType::DAILY_PUZZLES_MENU);
    } else {
        // Reached by a world level with no next puzzle, and also when there is no gameplay manager
        // to ask.
        controller->ShowMenu(zoMenuType::WORLD_SELECT);
    }
}

void zoMenuMessenger::OnPuzzleComplete() {
    ShowPopup(zoPopupType::PUZZLE_COMPLETE_POPUP);
}

void zoMenuMessenger::OnRewardVideoWatched() {
    if (GameDataManager* data = GameDataManager::Instance()) {
        // The hint is added before the popup opens, so a count read while it is being shown
        // already includes the new hint.
        data->AddHints(1);
    }
    ShowPopup(zoPopupType::VIDEO_REWARD_POPUP);
}

void zoMenuMessenger::ShowMessageBox(const std::string& msg) {
    if (zoGameStateManager* state = State()) {
        state->StringIDForMessageBox = msg;
    }
    ShowPopup(zoPopupType::MESSAGE_POPUP);
}

void zoMenuMessenger::OpenLinkOrShowIt(const std::string& url) {
    if (engine::Application::OpenURL(url)) {
        return;
    }
    // No browser could be started: say so, and give the address to type in elsewhere.
    const zoMenuController* controller = GetController();
    const zoMenuContainer* container = controller != nullptr ? controller->MenuContainer.Get() : nullptr;
    // The container holds the popup by its base type, so the cast is needed to reach
    // SetDetailForNextShow. With an empty slot or another type of popup the result is nullptr, and
    // the message then appears without the address.
    if (auto* box =
            container != nullptr ? dynamic_cast<UI_MessageBox*>(container->message_popup.Get()) : nullptr) {
        // Must come before ShowMessageBox, since the detail applies to the next show.
        box->SetDetailForNextShow(url);
    }
    ShowMessageBox("STR_LINK_NOT_OPENED");
}

void zoMenuMessenger::OnSettingsSelected() {
    ShowPopup(zoPopupType::SETTINGS_POPUP);
}

void zoMenuMessenger::OnLanguageSelected() {
    ShowPopup(zoPopupType::LANGUAGES_POPUP);
}

void zoMenuMessenger::OnOtherAppsSelected() {
    ShowPopup(zoPopupType::OTHER_APPS_POPUP);
}

// The container maps this type to desktop_graphics_popup, not to the desktop_settings_popup slot.
void zoMenuMessenger::OnGraphicsSettings() {
    ShowPopup(zoPopupType::GRAPHICS_SETTINGS_POPUP);
}

void zoMenuMessenger::ShowRateAppDialog() {
    ShowPopup(zoPopupType::RATE_APP_POPUP);
}

// Opens the exit popup without looking at ConfirmQuit, which the back action tests first.
void zoMenuMessenger::ShowExitToDesktopDialog() {
    ShowPopup(zoPopupType::EXIT_TO_DESKTOP_POPUP);
}
