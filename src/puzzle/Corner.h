// One lattice point of the board: its neighbours, the sides meeting there in registration order and
// the flags its view animates from. Owned by the GameGrid.
#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <vector>

class Side;

class Corner {
public:
    Corner() { Sides.reserve(4); }

    // Indexed by zoGlobal::SideID; nullptr where the board ends.
    std::array<Corner*, 4> AdjacentCorners{};
    bool NeedsAnimating = false;
    bool IsInverseAnimating = false;
    bool IsDisabled = false;
    // Two to four sides, in the order they were registered while the board was built.
    std::vector<Side*> Sides;

    // Appends the side unless it is already registered.
    void RegisterSides(Side* newSide);
    const std::vector<Side*>& GetSides() const { return Sides; }
    engine::Vector3 GetPosition() const { return _position; }
    void SetPosition(engine::Vector3 position) { _position = position; }
    // The first registered side whose ends include other, or nullptr.
    Side* GetLinkingSide(const Corner* other) const;

    int GetNumFilledSides() const;
    // With exactly two drawn sides: the first of them in registration order; otherwise logs, nullptr.
    Side* GetOneOfTwoFilledSides() const;
    // With exactly two drawn sides: the one that is not lastSide; otherwise logs, nullptr.
    Side* GetOtherFilledSide(const Side* lastSide) const;

private:
    engine::Vector3 _position;
};
