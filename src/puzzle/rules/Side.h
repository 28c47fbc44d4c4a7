// One edge segment of the board between two lattice points: drawn, permanent, hinted, crossed and
// solution flags. Shared by the two tiles it separates; owned by the GameGrid.
#pragma once

#include "engine/base/Vector.h"

#include <array>

class Corner;

class Side {
  public:
    bool IsFilled = false;
    bool IsPermanentlyFilled = false;
    bool IsHinted = false;
    // The player's mark that no line goes here. Never drawn at the same time; the solve check and
    // the hints ignore it.
    bool IsCrossed = false;
    bool ShouldBeFilled = false;
    bool IsVertical = false;
    std::array<Corner*, 2> Ends{};

    engine::Vector3 GetPosition() const { return _position; }
    void SetPosition(engine::Vector3 position) { _position = position; }

    // Stores the ends in order and registers this side with both corners.
    void SetEnds(Corner* corner1, Corner* corner2);
    // The end that is not end1; logs and returns nullptr when end1 is neither end.
    Corner* GetOtherEnd(const Corner* end1) const {
        if (end1 != nullptr && (Ends[0] == end1 || Ends[1] == end1)) {
            return Ends[0] == end1 ? Ends[1] : Ends[0];
        }
        ReportNotAnEnd();
        return nullptr;
    }
    bool IsLinkedCorner(const Corner* corner) const {
        return corner && (Ends[0] == corner || Ends[1] == corner);
    }

  private:
    static void ReportNotAnEnd();

    engine::Vector3 _position;
};
