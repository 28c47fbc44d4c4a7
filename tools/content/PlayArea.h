// Playing areas for shipped levels: a rectangle or a shape cut from it. The area is a mask of
// allowed tiles; the corners that touch no allowed tile lie outside it and are disabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PlayArea {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Allowed;        // per tile, x + y * Width
    std::vector<bool> CornerDisabled; // per lattice point, c + r * (Width + 1)

    int AllowedCount() const;
    bool IsRectangle() const;
};

// Known shape names: "rect", "cut_corners", "diamond", "cross", "hole", "waist". An unknown name or a
// size too small for the shape yields an empty area (Width 0).
PlayArea MakePlayArea(std::string_view shape, int width, int height);
const std::vector<std::string>& PlayAreaShapeNames();
