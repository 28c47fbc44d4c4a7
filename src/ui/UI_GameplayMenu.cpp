// Gameplay menu: starting, saving and sliding the board with the screen.
#include "ui/UI_GameplayMenu.h"

#include "board/CameraController.h"
#include "board/LoopAnimator.h"
#include "game/GameplayManager.h"
#include "game/ScreenInterfaces.h"
#include "game/zoGameStateManager.h"
#include "services/RateAppManager.h"
#include "services/zoAdvertManager.h"
#include "ui/UI_ScoreDisplayer.h"

// Ties the course of a puzzle to the menu's transitions: showing the menu starts the puzzle
// recorded as next, hiding it saves, each transition step moves the board camera, and the end of a
// slide brings prompts on the way in or clean-up on the way out. The managers are looked up at
// each call, and a step whose manager is absent is skipped. The menu to go back to depends on the
// running puzzle, not on the recorded one.
zoMenuType UI_GameplayMenu::GetOnBackMenuType() {
    const GameplayManager* gameplay = GameplayManager::InstanceIfPresent();
    if (gameplay != nullptr && gameplay->IsDailyLevel()) {
        return zoMenuType::DAILY_PUZZLES_MENU;
    }
    if (gameplay != nullptr && gameplay->IsRandomLevel()) {
        return zoMenuType::MAIN_MENU;
    }
    return zoMenuType::LEVEL_SELECT;
}

void UI_GameplayMenu::InitGameLevel() {
    GameplayManager* gameplay = GameplayManager::Instance();
    zoGameStateManager* state = zoGameStateManager::Instance();
    if (gameplay == nullptr || state == nullptr) {
        return;
    }
    const PuzzleSetUp& next = state->NextPuzzle;
    // Daily is tested before random, so a set-up with both flags starts as a daily puzzle.
    // GetOnBackMenuType tests in the same order.
    if (next.IsDaily) {
        gameplay->InitDailyPuzzle(next.Index);
    } else if (next.IsRandom) {
        gameplay->InitRandomLevel();
    } else {
        gameplay->InitLevel(next.WorldName, next.Index);
    }
}

void UI_GameplayMenu::OnShowCalled() {
    InitGameLevel();
}

void UI_GameplayMenu::OnHideCalled() {
    if (GameplayManager* gameplay = GameplayManager::InstanceIfPresent()) {
        gameplay->PerformSave();
    }
}

void UI_GameplayMenu::TransitionUpdate(float transitionT) {
    UI_MenuAnimator::TransitionUpdate(transitionT);
    if (CameraController* camera = CameraController::InstanceIfPresent()) {
        // The camera gets the eased progress times _panDirection, so the sign of the direction
        // decides which way the board slides: 0.25 with a direction of -1 gives -0.25.
        camera->UpdatePositionBasedOnTransition(EasedValue(transitionT) * _panDirection);
    }
}

void UI_GameplayMenu::OnTransitionInEnded() {
    RateAppManager* rating = RateAppManager::InstanceIfPresent();
    // A true result ends the method here, so the rating prompt and an advert do not both come up
    // on the same entry.
    if (rating != nullptr && rating->RateOnPuzzleStarted()) {
        return;
    }
    zoAdvertManager* adverts = zoAdvertManager::InstanceIfPresent();
    if (adverts != nullptr && adverts->IsTimeForInteruptingAdvert()) {
        adverts->ShowInteruptingAdvert();
    }
}

void UI_GameplayMenu::OnTransitionOutEnded() {
    if (LoopAnimator* loop = LoopAnimator::InstanceIfPresent()) {
        loop->Reset();
    }
    if (ITutorialListener* tutorial = ITutorialListener::Current()) {
        tutorial->OnEndingOrLeavingLevel();
    }
    if (UI_ScoreDisplayer* score = UI_ScoreDisplayer::InstanceIfPresent()) {
        score->UpdateDisplay();
    }
}

UI_GameplayMenu* UI_GameplayMenu::Create(engine::GameObject* parent) {
    const UI_MenuFrame frame = MakeMenuFrame(parent, "GameplayMenu", false);
    UI_GameplayMenu* menu = AttachMenu<UI_GameplayMenu>(frame);
    menu->DesktopOuterContainer = frame.body;
    return menu;
}
