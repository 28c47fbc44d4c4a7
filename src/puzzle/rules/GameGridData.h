// A level in memory: board size, loop count, hidden-number flag, time limit and one cell per tile.
// Level files hold the packed form (CompactGameGridData); the board is built from this one.
#pragma once

#include <array>
#include <vector>

// Largest board side accepted from files and by the generator: bounds what a malformed or hostile
// level file can make us allocate.
inline constexpr int MaxGridSide = 64;

struct GameGridDataCell {
    int TargetValue = 0;
    bool NumberIsVisible = true;
    // Indexed by zoGlobal::SideID.
    std::array<bool, 4> SideShouldBeFilled{};
    std::array<bool, 4> PermanentlyFilled{};
    // Indexed by zoGlobal::CornerID.
    std::array<bool, 4> DisabledCorners{};

    GameGridDataCell Clone() const;
    bool operator==(const GameGridDataCell&) const = default;
};

struct GameGridData {
    bool HasHiddenTiles = false;
    float TimeLimit = -1; // seconds; -1 means none
    int Width = 0;
    int Height = 0;
    int NumPathsNeeded = 1;
    // Row-major from the top-left: the cell of tile (x, y) is at x + y * Width.
    std::vector<GameGridDataCell> Cells;

    GameGridData();
    GameGridData(int width, int height);
    // How many tiles show their number.
    int CountShownNumbers() const;
    bool operator==(const GameGridData&) const = default;
};
