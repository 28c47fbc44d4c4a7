// Grows loops inside a play area by the generator's growth rules: a region of tiles grows one tile
// at a time and its boundary is the loop, so the loop never leaves the allowed tiles. Draws come
// from engine::Random in a fixed order, so a seeded call repeats.
#pragma once

#include "PlayArea.h"

#include <vector>

class MaskedLoopGrower {
  public:
    explicit MaskedLoopGrower(const PlayArea& area);

    // Starts up to numPaths one-tile regions on free allowed tiles, then takes up to steps growth
    // steps. Returns the number of loops started.
    int Grow(int steps, int numPaths);

    bool IsInside(int tile) const { return _inside[tile]; }
    int InsideCount() const;
    // The loop: sides between an inside tile and an outside tile (or the board's edge).
    bool SideIsDrawn(int side) const;
    int DrawnSideCount(int tile) const;

    enum Desirability { CANT_EXPAND = 0, LOW_DESIRABIlITY = 1, HIGH_DESIRABILITY = 2 };

  private:
    int Neighbour(int tile, int dir) const;
    int CornerActiveCount(int tile) const;
    bool CornerIsActive(int corner) const;
    bool CanStartHere(int tile) const;
    Desirability CanExpandInto(int candidate, int dir) const;
    Desirability CanExpandOutOf(int tile) const;
    void ExpandOutwards(int tile);
    static int Choose(const std::vector<int>& high, const std::vector<int>& low);

    PlayArea _area;
    int _w;
    int _h;
    std::vector<bool> _inside;
};
