// Grows the solution loops of a new level by the loop generator's region-growth rules, optionally
// inside a mask of allowed tiles, so that levels of any outline can be grown with the same draws.
#pragma once

#include <vector>

#include "puzzle/rules/GameGridData.h"

class LoopGrower {
  public:
    // allowed: one flag per tile (x + y * width), or empty for the whole board.
    LoopGrower(int width, int height, std::vector<bool> allowed = {});

    // Starts up to numPaths loops (at least 1) and takes generateDepth growth steps, drawing from
    // engine::Random in the generator's order. On a whole board it grows exactly the generator's
    // loops for the same seed. Returns the number of loops started.
    int Grow(float generateDepth, int numPaths);

    // The grown level: every solution side, each tile's target, every allowed tile's number shown,
    // tiles outside the mask hidden and corners touching no allowed tile disabled.
    GameGridData ToLevel() const;

    const std::vector<bool>& Inside() const { return _inside; }
    int NumLoops() const { return _numLoops; }

  private:
    enum Desirability { CANT_EXPAND = 0, LOW_DESIRABILITY = 1, HIGH_DESIRABILITY = 2 };

    int Neighbour(int cell, int direction) const;
    int SideOf(int cell, int direction) const;
    int CornerTouchCount(int cell) const;
    void ExpandInto(int cell);
    bool CanStartHere(int cell) const;
    Desirability CanExpandInto(int cell, int direction) const;
    Desirability CanExpandOutOf(int cell) const;
    void ExpandOutwards(int cell);

    int _width;
    int _height;
    std::vector<bool> _allowed;
    std::vector<bool> _inside;
    std::vector<bool> _drawn; // per side, board index order
    std::vector<int> _target;
    int _numLoops = 0;
};
