// Board models from level resources; a missing or malformed level builds nothing and keeps the
// previous board.
#include "game/ModelBoardBuilder.h"

#include "engine/base/Resources.h"
#include "engine/scene/Scene.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/LevelFile.h"

GameGrid* ModelBoardBuilder::InitLevel(const std::string& levelPath) {
    const std::optional<GameGridData> data = LoadLevelResource(levelPath);
    return data ? InitLevel(*data) : nullptr;
}

GameGrid* ModelBoardBuilder::InitLevel(const GameGridData& data) {
    auto board = std::make_unique<GameGrid>();
    board->InitGrid(data);
    // The history's commands point at the sides of the board being replaced: a new board starts a
    // new history, or an undo would touch the freed board. A scene without a history is fine.
    const engine::Scene* scene = engine::Scene::Current();
    if (GridCommandController::InstanceExists() ||
        (scene != nullptr && scene->FindFirstActive<GridCommandController>() != nullptr)) {
        GridCommandController::Instance()->ClearAllCommands();
    }
    _board = std::move(board);
    return _board.get();
}
