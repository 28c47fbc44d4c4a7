// Corner registration and the drawn-side queries that the solve walk and the views use.
#include "puzzle/rules/Corner.h"

#include "engine/base/Log.h"
#include "puzzle/rules/Side.h"

#include <algorithm>

namespace {
// Keeps a corner's side list free of duplicates and finds sides by their far end or drawn state. A
// nullptr from the drawn-side queries ends the loop walks in GameGrid.
constexpr const char* NotTwoFilled = "Asked for other side from a corner that didn't have exactly 2 filled";
}

void Corner::RegisterSides(Side* newSide) {
    // A side listed twice would count twice in GetNumFilledSides.
    if (std::find(Sides.begin(), Sides.end(), newSide) == Sides.end()) {
        Sides.push_back(newSide);
    }
}

Side* Corner::GetLinkingSide(const Corner* other) const {
    for (Side* side : Sides) {
        if (side->IsLinkedCorner(other)) {
            return side;
        }
    }
    return nullptr;
}

Side* Corner::GetOneOfTwoFilledSides() const {
    Side* first = nullptr;
    int count = 0;
    for (Side* side : Sides) {
        // The count rises only for drawn sides, and the loop runs on past the first to detect a
        // third.
        if (side->IsFilled && count++ == 0) {
            first = side;
        }
    }
    if (count != 2) {
        engine::Log::Error(NotTwoFilled);
        return nullptr;
    }
    return first;
}

void Corner::ReportOtherFilledSideError(int numFilled) {
    if (numFilled != 2) {
        engine::Log::Error(NotTwoFilled);
    } else {
        // Two sides are drawn here, but lastSide is not one of them.
        engine::Log::Error("Asked for other side from a corner that didn't have original side");
    }
}
