// One lattice point of the board: its neighbours, the sides meeting there in registration order and
// the flags its view animates from. Owned by the GameGrid.
#pragma once

#include "engine/base/Vector.h"
#include "puzzle/rules/Side.h"

#include <array>
#include <cstddef>

// The sides meeting at one lattice point: at most four, held inline so that the solve check reads
// them without another indirection. Used like a vector (size, [], range-for, push_back). Unused
// slots point at a side that is never drawn, so counts can read all four slots without branching.
class CornerSideList {
  public:
    using value_type = Side*;
    using iterator = Side* const*;
    using const_iterator = Side* const*;

    CornerSideList() { _items.fill(Unused()); }

    void push_back(Side* side) {
        if (_count < 4) {
            _items[_count++] = side;
        }
    }
    std::size_t size() const { return static_cast<std::size_t>(_count); }
    bool empty() const { return _count == 0; }
    Side* operator[](std::size_t i) const { return _items[i]; }
    Side* front() const { return _items[0]; }
    Side* back() const { return _items[_count - 1]; }
    const_iterator begin() const { return _items.data(); }
    const_iterator end() const { return _items.data() + _count; }

    // All four slots, unused ones included.
    const std::array<Side*, 4>& Slots() const { return _items; }

  private:
    static Side* Unused() {
        static Side neverDrawn;
        return &neverDrawn;
    }

    std::array<Side*, 4> _items;
    int _count = 0;
};

class Corner {
  public:
    // Indexed by zoGlobal::SideID; nullptr where the board ends.
    std::array<Corner*, 4> AdjacentCorners{};
    bool IsDisabled = false;
    // Two to four sides, in the order they were registered while the board was built.
    CornerSideList Sides;

    // Appends the side unless it is already registered.
    void RegisterSides(Side* newSide);
    const CornerSideList& GetSides() const { return Sides; }
    engine::Vector3 GetPosition() const { return _position; }
    void SetPosition(engine::Vector3 position) { _position = position; }
    // The first registered side whose ends include other, or nullptr.
    Side* GetLinkingSide(const Corner* other) const;

    // Inline: the solve check asks these for every corner in the frame after each change.
    int GetNumFilledSides() const {
        const auto& slots = Sides.Slots();
        return int(slots[0]->IsFilled) + int(slots[1]->IsFilled) + int(slots[2]->IsFilled) +
               int(slots[3]->IsFilled);
    }
    // With exactly two drawn sides: the first of them in registration order; otherwise logs, nullptr.
    Side* GetOneOfTwoFilledSides() const;
    // Level editor: removes every side at this corner and clears their permanence.
    void LE_DisableSides();
    // With exactly two drawn sides: the one that is not lastSide; otherwise logs, nullptr.
    Side* GetOtherFilledSide(const Side* lastSide) const {
        Side* other = nullptr;
        int count = 0;
        bool sawLast = false;
        for (Side* side : Sides.Slots()) {
            const bool filled = side->IsFilled;
            const bool isLast = side == lastSide;
            count += filled;
            sawLast |= filled & isLast;
            other = (filled & !isLast) ? side : other;
        }
        if (count == 2 && sawLast) {
            return other;
        }
        ReportOtherFilledSideError(count);
        return nullptr;
    }

  private:
    static void ReportOtherFilledSideError(int numFilled);

    engine::Vector3 _position;
};
