// Parses the rows-of-text notation of BoardText.h.
#include "support/BoardText.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// The index order is that of the per-side arrays in a tile, and y grows downwards, so Up is -1.
// Reordering one table without the other would mix up directions.
constexpr int kDx[4] = {0, 0, -1, 1}; // Up, Down, Left, Right
constexpr int kDy[4] = {-1, 1, 0, 0};

// Neither '+' nor 'x' is a tile character, so the first character settles the form. No rows at all
// counts as the short form and gives a 0 x 0 level.
bool IsLatticeForm(const Rows& rows) {
    return !rows.empty() && !rows[0].empty() && (rows[0][0] == '+' || rows[0][0] == 'x');
}

// Returns false for an unknown character and leaves the tile as it was; the caller reports it with
// its position. For example 'c' gives the value 2, hidden.
bool SetTile(GameGridDataCell& cell, char c) {
    if (c >= '0' && c <= '9') {
        cell.TargetValue = c - '0';
        cell.NumberIsVisible = true;
    } else if (c >= 'a' && c <= 'e') {
        cell.TargetValue = c - 'a';
        cell.NumberIsVisible = false;
    } else if (c == '.') {
        cell.TargetValue = 0;
        cell.NumberIsVisible = false;
    } else {
        return false;
    }
    return true;
}

// Ignores tiles off the board, so callers can set both copies of a side without checking for the
// edge, where just one tile exists.
void FixSide(GameGridData& level, int x, int y, int direction) {
    const int w = level.Width;
    if (x >= 0 && y >= 0 && x < w && y < level.Height) {
        level.Cells[x + y * w].PermanentlyFilled[direction] = true;
    }
}

GameGridData ParseLattice(const Rows& rows, int numPaths) {
    if (rows.size() % 2 == 0 || rows[0].size() % 2 == 0) {
        ADD_FAILURE() << "a lattice needs an odd number of rows of odd width";
        return {};
    }
    // Integer division drops the extra corner: five characters are two tiles.
    const int width = static_cast<int>(rows[0].size()) / 2;
    const int height = static_cast<int>(rows.size()) / 2;
    GameGridData level(width, height);
    level.NumPathsNeeded = numPaths;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::string& row = rows[r];
        // Stops here because the index arithmetic below relies on equal widths; a longer row would
        // reach into the wrong tile or past the last one.
        if (row.size() != rows[0].size()) {
            ADD_FAILURE() << "lattice row " << r << " is " << row.size() << " wide, not " << rows[0].size();
            return level;
        }
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            const char c = row[i];
            const bool cornerRow = r % 2 == 0;
            const bool evenColumn = i % 2 == 0;
            bool known = true;
            if (cornerRow && evenColumn) { // a lattice point: column i / 2, row r / 2
                known = c == '+' || c == 'x';
                if (c == 'x') {
                    const int cx = i / 2, cy = r / 2;
                    // A corner is shared by up to four tiles, and each holds its own flag for it.
                    for (int y = cy - 1; y <= cy; ++y) {
                        for (int x = cx - 1; x <= cx; ++x) {
                            if (x < 0 || y < 0 || x >= width || y >= height)
                                continue;
                            // Corner (1, 1) is bottom right, 2 + 1 = 3, for tile (0, 0), and top
                            // left, 0, for tile (1, 1).
                            const int k =
                                (y == cy - 1 ? 2 : 0) + (x == cx - 1 ? 1 : 0); // TL 0, TR 1, BL 2, BR 3
                            level.Cells[x + y * width].DisabledCorners[k] = true;
                        }
                    }
                }
            } else if (cornerRow) { // a horizontal side above tile row r / 2
                known = c == ' ' || c == '-';
                if (c == '-') {
                    // Down of the tile above and Up of the tile below are the same side. In row 2,
                    // column 3 these are tiles (1, 0) and (1, 1).
                    FixSide(level, i / 2, r / 2 - 1, 1);
                    FixSide(level, i / 2, r / 2, 0);
                }
            } else if (evenColumn) { // a vertical side left of tile column i / 2
                known = c == ' ' || c == '|';
                if (c == '|') {
                    // Right of the left tile and Left of the right tile, again both copies.
                    FixSide(level, i / 2 - 1, r / 2, 3);
                    FixSide(level, i / 2, r / 2, 2);
                }
            } else {
                known = SetTile(level.Cells[i / 2 + (r / 2) * width], c);
            }
            // Parsing goes on after a bad character, so one run reports them all.
            if (!known) {
                ADD_FAILURE() << "unexpected '" << c << "' at lattice row " << r << ", column " << i;
            }
        }
    }
    return level;
}

} // namespace

GameGridData MakeLevel(const Rows& rows, int numPaths) {
    if (IsLatticeForm(rows)) {
        return ParseLattice(rows, numPaths);
    }
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    GameGridData level(width, height);
    level.NumPathsNeeded = numPaths;
    for (int y = 0; y < height; ++y) {
        if (static_cast<int>(rows[y].size()) != width) {
            ADD_FAILURE() << "row " << y << " is " << rows[y].size() << " tiles wide, not " << width;
            return level;
        }
        for (int x = 0; x < width; ++x) {
            if (!SetTile(level.Cells[x + y * width], rows[y][x])) {
                ADD_FAILURE() << "unexpected '" << rows[y][x] << "' at row " << y << ", column " << x;
            }
        }
    }
    return level;
}

// The row test comes first because it guards the indexing. Positions beyond the mask count as
// outside, which puts the loop on the board's edge.
bool Inside(const Rows& region, int x, int y) {
    return y >= 0 && y < static_cast<int>(region.size()) && x >= 0 &&
           x < static_cast<int>(region[y].size()) && region[y][x] == '#';
}

void SetSolutionFromRegion(GameGridData& level, const Rows& region) {
    for (int y = 0; y < level.Height; ++y) {
        for (int x = 0; x < level.Width; ++x) {
            for (int d = 0; d < 4; ++d) {
                // Both tiles at a shared side make the same comparison, so their copies agree.
                // With "##." the Right of tile 1 and the Left of tile 2 are both set. False is
                // written too, which clears an earlier solution.
                level.Cells[x + y * level.Width].SideShouldBeFilled[d] =
                    Inside(region, x, y) != Inside(region, x + kDx[d], y + kDy[d]);
            }
        }
    }
}

GameGridData WithSolution(GameGridData level, const Rows& region) {
    SetSolutionFromRegion(level, region);
    return level;
}

} // namespace testsupport
