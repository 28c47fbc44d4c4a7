// Tile values, drawn-side queries, hints and the generator's growth steps.
#include "puzzle/rules/Tile.h"

#include "engine/base/Log.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/Side.h"
#include "puzzle/rules/zoGlobal.h"

using namespace zoGlobal;

// Sides and corners are shared with neighbouring tiles, so the last tile loaded decides their
// flags, and the data of adjoining cells must agree.
void Tile::SetValues(const GameGridDataCell& cellData) {
    TargetNumSides = cellData.TargetValue;
    NumberIsVisible = cellData.NumberIsVisible;
    for (int i = 0; i < NUM_SIDES; ++i) {
        Side* side = Sides[i];
        side->ShouldBeFilled = cellData.SideShouldBeFilled[i];
        side->IsPermanentlyFilled = cellData.PermanentlyFilled[i];
        // This only ever turns a side on: a side drawn earlier stays drawn when its cell is not
        // permanent.
        if (side->IsPermanentlyFilled) {
            side->IsFilled = true;
        }
    }
    for (int i = 0; i < NUM_CORNERS; ++i) {
        Corners[i]->IsDisabled = cellData.DisabledCorners[i];
    }
}

// Tiles are unit squares, so tiles whose centres are 1 apart write the same position to the side
// they share. A centre at (2, 3) puts the Up side at (2, 3.5) and the TR corner at (2.5, 3.5).
void Tile::SetPosition(engine::Vector3 p) {
    _position = p;
    Sides[Up]->SetPosition(p + engine::Vector3(0, 0.5f, 0));
    Sides[Down]->SetPosition(p + engine::Vector3(0, -0.5f, 0));
    Sides[Left]->SetPosition(p + engine::Vector3(-0.5f, 0, 0));
    Sides[Right]->SetPosition(p + engine::Vector3(0.5f, 0, 0));
    Corners[TL]->SetPosition(p + engine::Vector3(-0.5f, 0.5f, 0));
    Corners[TR]->SetPosition(p + engine::Vector3(0.5f, 0.5f, 0));
    Corners[BL]->SetPosition(p + engine::Vector3(-0.5f, -0.5f, 0));
    Corners[BR]->SetPosition(p + engine::Vector3(0.5f, -0.5f, 0));
    Sides[Up]->IsVertical = false;
    Sides[Down]->IsVertical = false;
    Sides[Left]->IsVertical = true;
    Sides[Right]->IsVertical = true;
}

// A missing solution side and an extra drawn one both count as incorrect.
bool Tile::HasIncorrectSides() const {
    for (const Side* side : Sides) {
        if (side->IsFilled != side->ShouldBeFilled) {
            return true;
        }
    }
    return false;
}

bool Tile::HasActiveSide() const {
    return GetCurrentNumber() > 0;
}

// Can be true with no side of this tile drawn, when a line elsewhere merely passes through one of
// its corners.
bool Tile::HasActiveCorner() const {
    for (const Corner* corner : Corners) {
        if (corner->GetNumFilledSides() > 0) {
            return true;
        }
    }
    return false;
}

bool Tile::ShowHint() {
    // Prefer a solution side the player has not drawn yet; failing that, confirm a drawn one. A
    // revealed side loses any cross the player put there.
    for (Side* side : Sides) {
        if (side->ShouldBeFilled && !side->IsHinted && !side->IsFilled) {
            side->IsHinted = true;
            side->IsCrossed = false;
            return true;
        }
    }
    for (Side* side : Sides) {
        // Whatever passes here is already drawn, as the first loop would have taken an undrawn
        // one.
        if (side->ShouldBeFilled && !side->IsPermanentlyFilled && !side->IsHinted) {
            side->IsHinted = true;
            return true;
        }
    }
    return false;
}

void Tile::Generate_UpdateTargetNumSides() {
    TargetNumSides = GetCurrentNumber();
}

void Tile::Generate_ExpandInto() {
    // Toggling all four sides keeps the drawn sides exactly the region's boundary.
    for (Side* side : Sides) {
        side->IsFilled = !side->IsFilled;
    }
    // Flipped along with the sides, so a second call would undo the first.
    IsPartOfInnerPath = !IsPartOfInnerPath;
    Generate_UpdateTargetNumSides();
    // Each neighbour shares one toggled side, so its count moved by one. Generate_CanExpandInto
    // reads these counts and would misjudge a tile whose count is stale.
    for (Tile* neighbour : AdjacentTiles) {
        if (neighbour) {
            neighbour->Generate_UpdateTargetNumSides();
        }
    }
}

// Needs a neighbour that can be expanded into; a result other than CANT_EXPAND from
// Generate_CanExpandOutOf guarantees one.
void Tile::Generate_ExpandOutwards() {
    int high[NUM_SIDES];
    int low[NUM_SIDES];
    int numHigh = 0;
    int numLow = 0;
    for (int d = 0; d < NUM_SIDES; ++d) {
        if (!AdjacentTiles[d]) {
            continue;
        }
        const ExpandDesirability desirability = AdjacentTiles[d]->Generate_CanExpandInto(d);
        if (desirability == HIGH_DESIRABILITY) {
            high[numHigh++] = d;
        } else if (desirability == LOW_DESIRABIlITY) {
            low[numLow++] = d;
        }
    }
    if (numHigh == 0 && numLow == 0) {
        engine::Log::Error(
            "Generate_ExpandOutwards called on tile with no expandable options - should never happen");
        return;
    }
    const int direction = GameGridGenerator::ChooseByDesirability(high, numHigh, low, numLow);
    AdjacentTiles[direction]->Generate_ExpandInto();
    Generate_UpdateTargetNumSides();
}

Tile::ExpandDesirability Tile::Generate_CanExpandOutOf() const {
    if (!IsPartOfInnerPath) {
        return CANT_EXPAND;
    }
    ExpandDesirability best = CANT_EXPAND;
    for (int d = 0; d < NUM_SIDES; ++d) {
        if (AdjacentTiles[d]) {
            const ExpandDesirability desirability = AdjacentTiles[d]->Generate_CanExpandInto(d);
            // Relies on the enum values rising with desirability.
            if (desirability > best) {
                best = desirability;
            }
        }
    }
    return best;
}

// The direction points from the inner tile to this one, so the shared side is the opposite one
// here: growing Up enters through this tile's Down side. TargetNumSides must hold the current
// drawn count.
Tile::ExpandDesirability Tile::Generate_CanExpandInto(int directionOfExpansion) const {
    if (!Sides[OpositeSide(directionOfExpansion)]->IsFilled) {
        return CANT_EXPAND;
    }
    int touchedCorners = 0;
    for (const Corner* corner : Corners) {
        touchedCorners += corner->GetNumFilledSides() > 0 ? 1 : 0;
    }
    // Any other combination would join, split or touch loops.
    if (TargetNumSides == 1 && touchedCorners == 2) {
        return HIGH_DESIRABILITY;
    }
    // Two sides touching 3 corners meet at a bend, and toggling moves the bend across the tile (2
    // stay 2). Three sides form a notch that gets filled, leaving 1.
    if ((TargetNumSides == 2 && touchedCorners == 3) || (TargetNumSides == 3 && touchedCorners == 4)) {
        return LOW_DESIRABIlITY;
    }
    return CANT_EXPAND;
}

// Untouched corners matter as well as undrawn sides: a new square here would otherwise meet an
// existing line at a point.
bool Tile::Generate_CanStartHere() const {
    return TargetNumSides == 0 && !HasActiveCorner();
}
