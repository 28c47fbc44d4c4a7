// Board models from level resources; a missing or malformed level builds nothing and keeps the
// previous board.
#include "game/ModelBoardBuilder.h"

#include "engine/base/Resources.h"
#include "puzzle/LevelFile.h"

GameGrid* ModelBoardBuilder::InitLevel(const std::string& levelPath) {
    const std::optional<std::string> text = engine::Resources::ReadText(levelPath);
    if (!text) {
        return nullptr;
    }
    const std::optional<GameGridData> data = ParseLevelJson(*text);
    if (!data) {
        return nullptr;
    }
    return InitLevel(*data);
}

GameGrid* ModelBoardBuilder::InitLevel(const GameGridData& data) {
    auto board = std::make_unique<GameGrid>();
    board->InitGrid(data);
    _board = std::move(board);
    return _board.get();
}
