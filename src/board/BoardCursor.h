// Playing without a pointer: a cursor on a dot of the lattice, shown as a ring in the palette's line
// colour. Arrows (or the d-pad and left stick) move it to the next enabled dot; with Shift (or the
// controller's A held) the side in that direction is drawn or removed and the cursor moves along it;
// with Ctrl (or X held) that side is crossed or uncrossed in place. Every change is one undo step
// through the same commands as a tap. The cursor appears at the top-left enabled dot on the first
// direction, hides when the pointer is used again and follows into view when the board is zoomed.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "puzzle/rules/zoGlobal.h"

namespace engine {
class GameObject;
class ShapeRenderer;
} // namespace engine

class Corner;
class GameGrid;

class BoardCursor : public engine::Cloneable<BoardCursor> {
  public:
    // The ring, in board units (a tile is 1).
    static constexpr float RingDiameter = 0.44f;
    static constexpr float RingThickness = 0.06f;
    // The camera pans when the cursor comes closer to the view's edge than this share of it.
    static constexpr float FollowMargin = 0.15f;

    void Awake() override;
    void Update() override;
    // The menus get the arrows back when the board goes.
    void OnDestroy() override;

    // The board the keys act on: whether play may change it now (gameplay screen, no popup, unsolved).
    static bool BoardTakesKeys();

    // -1 while hidden or before the first direction.
    int CornerIndex() const { return _shown ? _corner : -1; }
    bool IsShown() const { return _shown; }
    // The actions the keys and buttons take; false when nothing happened.
    bool Show(GameGrid& grid);
    bool Move(GameGrid& grid, zoGlobal::SideID direction);
    bool Draw(GameGrid& grid, zoGlobal::SideID direction);
    bool Cross(GameGrid& grid, zoGlobal::SideID direction);
    void Hide();

  private:
    // The direction pressed this frame (arrows, d-pad or stick), or NUM_SIDES.
    static zoGlobal::SideID PressedDirection();
    // The neighbour one step away when it is enabled, else nullptr.
    static Corner* EnabledNeighbour(const Corner* corner, zoGlobal::SideID direction);
    Corner* Current(GameGrid& grid) const;
    // Shows the ring on the cursor's dot (hidden without a board that takes keys).
    void PlaceRing(GameGrid* grid);
    void FollowWithCamera();

    engine::ShapeRenderer* Ring();

    engine::Handle<engine::GameObject> _ring;
    const GameGrid* _grid = nullptr;
    int _corner = -1;
    bool _shown = false;
    engine::Vector3 _ringPosition;
    engine::Vector3 _lastMouse;
};
