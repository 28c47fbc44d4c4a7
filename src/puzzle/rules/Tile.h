// One square of the board: its corners, sides and neighbours, its number and visibility, and the
// working flag the loop generator grows regions with. Owned by the GameGrid.
#pragma once

#include "engine/base/Vector.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/Side.h"

#include <array>

class Corner;

class Tile {
  public:
    enum ExpandDesirability { CANT_EXPAND = 0, LOW_DESIRABIlITY = 1, HIGH_DESIRABILITY = 2 };

    std::array<Corner*, 4> Corners{};     // by zoGlobal::CornerID
    std::array<Side*, 4> Sides{};         // by zoGlobal::SideID
    std::array<Tile*, 4> AdjacentTiles{}; // by zoGlobal::SideID; nullptr at the board's edge
    bool NumberIsVisible = false;
    bool NumberOnlyVisibleWithAdjacentSides = false;
    bool IsPartOfInnerPath = false;
    int TargetNumSides = 0;

    void SetValues(const GameGridDataCell& cellData);
    int GetTargetNumber() const { return TargetNumSides; }
    engine::Vector3 GetPosition() const { return _position; }
    // Stores the centre and places the tile's sides and corners around it.
    void SetPosition(engine::Vector3 position);

    int GetCurrentNumber() const {
        return (Sides[0]->IsFilled ? 1 : 0) + (Sides[1]->IsFilled ? 1 : 0) + (Sides[2]->IsFilled ? 1 : 0) +
               (Sides[3]->IsFilled ? 1 : 0);
    }
    bool HasTargetNumSides() const { return GetCurrentNumber() == TargetNumSides; }
    bool HasIncorrectSides() const;
    bool HasActiveSide() const;
    bool HasActiveCorner() const;

    // Marks one solution side of this tile as hinted; false when none is left to hint.
    bool ShowHint();

    // Level editor: the number becomes the count of drawn sides.
    void LE_UpdateTargetNumber() { TargetNumSides = GetCurrentNumber(); }

    // Loop generator steps on a working board.
    void Generate_UpdateTargetNumSides();
    void Generate_ExpandInto();
    void Generate_ExpandOutwards();
    ExpandDesirability Generate_CanExpandOutOf() const;
    ExpandDesirability Generate_CanExpandInto(int directionOfExpansion) const;
    bool Generate_CanStartHere() const;

  private:
    engine::Vector3 _position;
};
