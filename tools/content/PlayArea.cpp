// Shape masks. Every tile whose four corners are all inside the area is allowed, so a shape never
// leaves a full-looking tile that the loop may not use.
#include "PlayArea.h"

#include <algorithm>
#include <functional>

namespace {

using Rule = std::function<bool(int x, int y, int w, int h)>;

// Turns a shape rule into a mask in three passes: ask the rule for each tile, enable the corners
// of the tiles it accepts, then allow each tile whose four corners are enabled. The last pass can
// only add tiles, as an accepted tile has enabled its own corners, and the added ones need no new
// corners.
PlayArea Build(int w, int h, const Rule& allowed) {
    PlayArea area;
    area.Width = w;
    area.Height = h;
    area.Allowed.assign(w * h, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            area.Allowed[x + y * w] = allowed(x, y, w, h);
        }
    }
    area.CornerDisabled.assign((w + 1) * (h + 1), true);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!area.Allowed[x + y * w]) {
                continue;
            }
            for (int c :
                 {x + y * (w + 1), x + 1 + y * (w + 1), x + (y + 1) * (w + 1), x + 1 + (y + 1) * (w + 1)}) {
                area.CornerDisabled[c] = false;
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A single rejected tile amid accepted ones is taken back here, because its neighbours
            // enable all four of its corners.
            const bool full = !area.CornerDisabled[x + y * (w + 1)] &&
                              !area.CornerDisabled[x + 1 + y * (w + 1)] &&
                              !area.CornerDisabled[x + (y + 1) * (w + 1)] &&
                              !area.CornerDisabled[x + 1 + (y + 1) * (w + 1)];
            area.Allowed[x + y * w] = full;
        }
    }
    return area;
}

// Zero at both ends of a row of n: with n 7, positions 1 and 5 both give 1.
int EdgeDistance(int v, int n) {
    return std::min(v, n - 1 - v);
}

} // namespace

int PlayArea::AllowedCount() const {
    return static_cast<int>(std::count(Allowed.begin(), Allowed.end(), true));
}

bool PlayArea::IsRectangle() const {
    // An empty area also passes, as 0 equals 0.
    return AllowedCount() == Width * Height;
}

const std::vector<std::string>& PlayAreaShapeNames() {
    // These names must match the ones compared in MakePlayArea.
    static const std::vector<std::string> names = {"rect",  "cut_corners", "diamond",
                                                   "cross", "hole",        "waist"};
    return names;
}

PlayArea MakePlayArea(std::string_view shape, int w, int h) {
    if (w < 1 || h < 1) {
        return {};
    }
    const int small = std::min(w, h);
    if (shape == "rect") {
        return Build(w, h, [](int, int, int, int) { return true; });
    }
    // Rectangles are handled above, so boards narrower or lower than five tiles can only be
    // "rect".
    if (small < 5) {
        return {};
    }
    if (shape == "cut_corners") {
        // Staircase cuts at the four corners.
        const int k = std::max(2, small / 4);
        return Build(w, h, [k](int x, int y, int width, int height) {
            return EdgeDistance(x, width) + EdgeDistance(y, height) >= k;
        });
    }
    if (shape == "diamond") {
        // The same rule as the cut corners with a deeper cut. On a 12 by 12 board k is 5 here
        // against 3 there, which removes 15 tiles per corner instead of 6.
        const int k = std::max(2, small / 2 - 1);
        return Build(w, h, [k](int x, int y, int width, int height) {
            return EdgeDistance(x, width) + EdgeDistance(y, height) >= k;
        });
    }
    if (shape == "cross") {
        // An 8 by 8 board loses a block of 2 by 2 tiles at each corner.
        const int a = std::max(1, w / 4);
        const int b = std::max(1, h / 4);
        return Build(w, h, [a, b](int x, int y, int width, int height) {
            return !((x < a || x >= width - a) && (y < b || y >= height - b));
        });
    }
    if (shape == "hole") {
        // A hole of at least two by two tiles in the middle; the loop goes around it or beside it.
        const int hw = std::max(2, w / 3);
        // A hole one tile wide or high would be filled again by Build, since allowed neighbours
        // enable all its corners. Two by two leaves a middle point that only hole tiles share.
        const int hh = std::max(2, h / 3);
        const int x0 = (w - hw) / 2;
        const int y0 = (h - hh) / 2;
        return Build(w, h, [=](int x, int y, int, int) {
            return !(x >= x0 && x < x0 + hw && y >= y0 && y < y0 + hh);
        });
    }
    if (shape == "waist") {
        // Notches cut into the middle of the left and right edges.
        const int a = std::max(1, w / 4);
        // Two rows are needed for the same reason: the edge point between them touches only notch
        // tiles. With h 9 the band is 2 and covers rows 3 and 4.
        const int band = std::max(2, h / 4);
        const int y0 = (h - band) / 2;
        return Build(w, h, [=](int x, int y, int width, int) {
            return !((x < a || x >= width - a) && y >= y0 && y < y0 + band);
        });
    }
    return {};
}
