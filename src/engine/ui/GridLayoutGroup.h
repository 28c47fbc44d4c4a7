// Lays children out in cells of cellSize, `spacing` apart, row by row from the top left, inside
// the padding. The column count is constraintCount (FixedColumnCount), derived from the rows
// (FixedRowCount), or as many as fit (Flexible); the block is placed by childAlignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
  public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ArrangeChildren() override;
    // Columns the last layout used.
    int columns() const { return _columns; }

  private:
    int _columns = 1;
};

} // namespace engine
