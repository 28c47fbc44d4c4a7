// A board builder without views: builds only the board model from a level resource or level data.
// Headless runs and tests use it where the board presentation is not wanted.
#pragma once

#include <memory>

#include "game/BoardInterfaces.h"
#include "puzzle/rules/GameGrid.h"

class ModelBoardBuilder : public IBoardBuilder {
  public:
    GameGrid* InitLevel(const std::string& levelPath) override;
    GameGrid* InitLevel(const GameGridData& data) override;
    void StartEndingAnimation(GameGrid&) override { ++NumEndingAnimations; }

    GameGrid* GetBoard() const { return _board.get(); }
    int NumEndingAnimations = 0;

  private:
    std::unique_ptr<GameGrid> _board;
};
