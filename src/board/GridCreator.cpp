// Building the live board.
#include "board/GridCreator.h"

#include "board/CameraController.h"
#include "board/DragLineManager.h"
#include "board/LoopAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/zoSoundManager.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/rules/Side.h"

namespace {
// Replaces the live board with a new one, and turns the board's change reports into sounds and
// corner animations. InitLevel first stops and removes what refers to the old model, and only then
// frees that model, builds the next one, spawns its views and fits the camera. OnBoardChanged
// chooses a sound from the kind of change, then finds the affected dots through the corner index
// that model and views share. Helpers such as the camera controller or the loop animator may be
// absent, in which case their step is skipped.
void DestroyChildren(engine::GameObject* container) {
    if (container == nullptr) {
        return;
    }
    // Inactive at once: the old views stop reading their (soon gone) model and stop taking touches,
    // and the container holds only the new board's objects from now on.
    while (container->childCount() > 0) {
        // Detaching the child is what lowers childCount and ends the loop; taking the last one
        // leaves the others' positions untouched.
        engine::GameObject* child = container->child(container->childCount() - 1);
        child->SetActive(false);
        child->SetParent(nullptr, true);
        engine::Destroy(child);
    }
}
} // namespace

GameGrid* GridCreator::InitLevel(const std::string& filename) {
    // The data is loaded before anything is torn down, so a failed load leaves the current board
    // in place.
    const std::optional<GameGridData> data = LoadLevelResource(filename);
    return data ? InitLevel(*data) : nullptr;
}

GameGrid* GridCreator::InitLevel(const GameGridData& data) {
    _data = data;
    // Must come before the assignment to _grid, which frees the old model that the loop animator
    // and the old views still point into.
    DestroyOld();
    _grid = std::make_unique<GameGrid>();
    _grid->InitGrid(data);

    const engine::GameObject* tileTemplate = TileTemplate.Get();
    const engine::GameObject* sideTemplate = SideTemplate.Get();
    const engine::GameObject* cornerTemplate = CornerTemplate.Get();
    if (tileTemplate == nullptr || sideTemplate == nullptr || cornerTemplate == nullptr) {
        engine::Log::Error("GridCreator has no view templates; the board is built without views");
        // The views' set-up clears the history; without it the old commands would point into the
        // board just freed.
        if (GridCommandController* history = GridCommandController::InstanceIfPresent()) {
            history->ClearAllCommands();
        }
    } else {
        _views.InitialiseGrid(*_grid, BackgroundContainer.Get(), *tileTemplate, TileContainer.Get(),
                              *sideTemplate, SideContainer.Get(), *cornerTemplate, CornerContainer.Get());
    }
    if (CameraController* camera = CameraController::InstanceIfPresent()) {
        camera->Init(_grid->GetWidth(), _grid->GetHeight(), true);
    }
    return _grid.get();
}

Sounds GridCreator::SoundFor(const BoardChange& change) {
    switch (change.What) {
    case BoardChange::Kind::Side:
        return change.Placed ? SND_LINE_PLACED : SND_LINE_REMOVED;
    case BoardChange::Kind::Reset:
        // Placed is tested first and Restored only counts when it is true: false gives the menu
        // click, true with Restored the placing sound, true without it the removing sound.
        return !change.Placed ? SND_MENU_CLICK : change.Restored ? SND_LINE_PLACED : SND_LINE_REMOVED;
    case BoardChange::Kind::Permanence:
        return SND_STUB;
    }
    return SND_STUB;
}

void GridCreator::OnBoardChanged(const BoardChange& change) {
    if (zoSoundManager* sounds = zoSoundManager::Instance()) {
        sounds->Play(SoundFor(change), 0);
    }
    // The sound needs no board, but the corner lookup below goes through _grid.
    if (!_grid) {
        return;
    }
    if (change.What == BoardChange::Kind::Side && change.LineChanged && change.Line != nullptr) {
        AnimateCorners(*change.Line);
    } else if (change.What == BoardChange::Kind::Reset && change.Lines != nullptr) {
        for (const Side* line : *change.Lines) {
            AnimateCorners(*line);
        }
    }
}

void GridCreator::AnimateCorners(const Side& line) {
    const std::vector<engine::Handle<CornerGO>>& views = _views.CornerGOs();
    for (const Corner* end : line.Ends) {
        // A missing end becomes -1 and is dropped by the same range check as an unknown corner.
        const int index = end != nullptr ? _grid->GetCornerIndex(end) : -1;
        if (index < 0 || index >= static_cast<int>(views.size())) {
            continue; // a board without views, or a side of another board
        }
        if (CornerGO* view = views[static_cast<size_t>(index)].Get()) {
            // The flag comes from the side's present state, so the side must already have changed
            // when the report arrives: a line just drawn passes false, one just removed passes
            // true.
            view->StartLineChangeAnimation(!line.IsFilled);
        }
    }
}

void GridCreator::DestroyOld() {
    // Nothing may keep pointing into the old model once it is replaced.
    if (LoopAnimator* loop = LoopAnimator::InstanceIfPresent()) {
        loop->Reset();
    }
    if (DragLineManager* drags = DragLineManager::InstanceIfPresent()) {
        drags->ClearAll();
    }
    DestroyChildren(TileContainer.Get());
    DestroyChildren(SideContainer.Get());
    DestroyChildren(CornerContainer.Get());
    DestroyChildren(BackgroundContainer.Get());
    _views.Clear();
}

void GridCreator::StartEndingAnimation(GameGrid& grid) {
    // A grid other than the one last built has no views here, and its ending is silently skipped.
    if (GameGridViews* views = ViewsFor(grid)) {
        views->StartEndingAnimation(grid);
    }
}
