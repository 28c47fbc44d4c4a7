// The loop generator: grows regions of tiles on a private working board, takes their boundaries as
// the solution loops, picks the numbers to show and the sides drawn from the start. Every draw comes
// from engine::Random in a fixed order, so a seeded generator gives the same level again.
#pragma once

#include "puzzle/rules/Corner.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/Side.h"
#include "puzzle/rules/Tile.h"

#include <memory>
#include <vector>

class GameGridGenerator {
  public:
    using TileList = std::vector<std::unique_ptr<Tile>>;
    using CornerList = std::vector<std::unique_ptr<Corner>>;
    using SideList = std::vector<std::unique_ptr<Side>>;

    // A new level of width x height tiles. A size outside 1..MaxGridSide is refused with an error
    // and gives an empty level.
    GameGridData Generate(int width, int height, float generateDepth, float visiblePercentage,
                          float permanentSidesPercentage, bool hasHiddenTiles, int numPaths, float timeLimit);

    // Builds the topology of a board of gridData's size into the three lists (the board shares it).
    static void InitWorkingGrid(const GameGridData& gridData, TileList& tiles, CornerList& corners,
                                SideList& sides);
    static void InitTile(int x, int y, int width, int height, TileList& tiles, CornerList& corners,
                         SideList& sides);

    void ClearAll();
    // Returns the number of loops started; startingTiles receives their first tiles' indices.
    int GenerateMultiplePaths(std::vector<int>& startingTiles, float generateDepth, int numPaths);
    void ChooseVisibleNumbers(const std::vector<int>& startingTiles, float percentageVisible);
    void MakeTileVisible(Tile* tile);
    void ChoosePermanentSides(float permanentSidesPercentage);
    void ApplyGeneratedDataToGridData(GameGridData& gridData) const;

    // The choice rule for directions and tiles: usually one of the high entries, with a 0.15 chance
    // of one of the low entries instead; the low ones when there is no high one.
    static int ChooseByDesirability(const int* high, int numHigh, const int* low, int numLow);

    const TileList& GetTiles() const { return _tiles; }
    const SideList& GetSides() const { return _sides; }

  private:
    TileList _tiles;
    CornerList _corners;
    SideList _sides;
    std::vector<Tile*> _visibleTiles;
    std::vector<int> _highTiles; // reused between growth steps
    std::vector<int> _lowTiles;
};
