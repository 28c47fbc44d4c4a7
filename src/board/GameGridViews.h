// The scene side of one board: the views of its tiles, sides and corners, kept in lists parallel to
// the model's lists (same index), and the board operations that need them: spawning the frame and
// views, and the solved board's inside/outside picture. The model (GameGrid) knows nothing of them.
#pragma once

#include "board/CornerGO.h"
#include "board/SideGO.h"
#include "board/TileGO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

class GameGrid;

class GameGridViews {
  public:
    static constexpr float RemoveNumberTime = 0.5f;
    static constexpr float SwapColorTime = 0.8f;
    static constexpr float SideFadeTime = 0.5f;
    static constexpr float CornerScaleTime = 0.5f;

    // Clears the undo history, lays the frame and spawns one view per tile, side and corner, each
    // with its palette colours.
    void InitialiseGrid(GameGrid& grid, engine::GameObject* backgroundContainer,
                        const engine::GameObject& tileTemplate, engine::GameObject* tileContainer,
                        const engine::GameObject& sideTemplate, engine::GameObject* sideContainer,
                        const engine::GameObject& cornerTemplate, engine::GameObject* cornerContainer);

    // Inside tiles take the secondary colour, outside ones the primary; numbers, hints and fixed
    // lines fade and the dots shrink (to a quarter on the loop, to nothing elsewhere).
    void StartEndingAnimation(GameGrid& grid);

    // Tile indices inside the drawn loops by scan-line parity over the drawn sides, row by row.
    static std::vector<bool> InsideTiles(const GameGrid& grid);

    const std::vector<engine::Handle<TileGO>>& TileGOs() const { return _tileGOs; }
    const std::vector<engine::Handle<SideGO>>& SideGOs() const { return _sideGOs; }
    const std::vector<engine::Handle<CornerGO>>& CornerGOs() const { return _cornerGOs; }
    void Clear();
    // The explained hint's highlight on these tiles and corners (board indices; others ignored).
    void Highlight(const std::vector<int>& tiles, const std::vector<int>& corners);

  private:
    std::vector<engine::Handle<TileGO>> _tileGOs;
    std::vector<engine::Handle<SideGO>> _sideGOs;
    std::vector<engine::Handle<CornerGO>> _cornerGOs;
};
