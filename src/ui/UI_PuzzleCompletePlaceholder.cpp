// The interim puzzle-complete popup.
#include "ui/UI_PuzzleCompletePlaceholder.h"

#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "game/CompletedPuzzleData.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/UserGameData.h"
#include "ui/FindOptional.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

// Records a solve as the popup opens and pays out what can wait once it has slid in. OnShowCalled
// works out the star and the bonus hints from the stored world progress, then writes the solve;
// OnTrasitionInEnd later adds the hints held in _hintsToAdd and refreshes the counters. Create
// builds the card, whose two buttons go through the menu messenger.
void UI_PuzzleCompletePlaceholder::OnShowCalled() {
    _startDelay = OpeningDelay;
    _hintsToAdd = 0;
    GameplayManager* gameplay = GameplayManager::Instance();
    GameDataManager* data = GameDataManager::Instance();
    if (gameplay == nullptr || data == nullptr) {
        return;
    }
    CompletedPuzzleData solve;
    gameplay->GetCompletedPuzzleData(solve);
    bool starEarned = true;
    if (!solve.IsRandom && !solve.IsDaily) {
        const WorldProgress& progress = data->GetUserWorldProgress(solve.WorldName);
        // Progress is read before the solve is recorded below. With 19 levels completed, index 5
        // is a repeat and earns no star; index 19 is new, and in a world of 20 levels it is also
        // the last, so the bonus hints fall due.
        if (solve.LevelIndex < progress.NumLevelsCompleted) {
            starEarned = false;
        } else if (solve.LevelIndex + 1 == data->GetNumLevelsInWorld(solve.WorldName)) {
            _hintsToAdd = _hintsAwardedPerWorldCompletion;
        }
    }
    data->UpdateUserData_PuzzleComplete(solve.WorldName, solve.LevelIndex, solve.GetScore(), starEarned);
    if (solve.IsRandom) {
        zoPrefs::IncrementIntPref(zoPrefs::NUM_RANDOM_LEVELS_SOLVED);
    } else if (solve.IsDaily) {
        gameplay->OnCompletedDailyLevel();
    }
}

void UI_PuzzleCompletePlaceholder::OnTrasitionInEnd() {
    if (_hintsToAdd > 0) {
        if (GameDataManager* data = GameDataManager::Instance()) {
            data->AddHints(_hintsToAdd);
        }
        // Cleared so that a second call cannot add the same hints again.
        _hintsToAdd = 0;
    }
    // The counters are optional in the scene.
    if (UI_ScoreDisplayer* score = FindOptional<UI_ScoreDisplayer>()) {
        score->UpdateDisplay();
    }
}

UI_PuzzleCompletePlaceholder* UI_PuzzleCompletePlaceholder::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "PuzzleCompletePopup", 0.5f, 0.46f);
    auto column = kit::Column(frame.card, "Items").Padding(0.1f).Gap(0.06f);
    kit::Icon(column, "Star", "star").Color(UI_Style::Star).Weight(1.2f);
    kit::Label(column, "Title").Text("STR_CONGRAT_1").Color(UI_Style::Ink).Weight(1.2f);
    auto row = kit::Row(column, "Buttons").Gap(0.06f).Weight(1);
    kit::Button(row, "Menu").Text("STR_MENU").OnClick([] { zoMenuMessenger::Instance()->OnBack(); });
    kit::Button(row, "Next").Text("STR_NEXT").OnClick([] { zoMenuMessenger::Instance()->OnNextPuzzle(); });
    return AttachPopup<UI_PuzzleCompletePlaceholder>(frame);
}
