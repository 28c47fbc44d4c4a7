// View spawning and the ending picture.
#include "board/GameGridViews.h"

#include "board/ColorManager.h"
#include "board/DragLineManager.h"
#include "board/GameGridBackgroundGenerator.h"
#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/zoGlobal.h"

#include <string>

namespace {
// Spawns the visible half of a board from its model and later recolours it for the solved picture.
// InitialiseGrid reads the palette, passes colours to the drag lines and the frame, then copies a
// template for each tile, side and corner and stores the views under the model's own indices. The
// ending and the hint highlight depend on that shared index to get from a board element to its
// view. Views are held by handle, so each use fetches the view again and skips an empty one.
// InsideTiles reads only the model and decides which colour each tile ends in.
struct BoardColors {
    engine::Color primary, primaryDarker, secondary;
};

// Nothing is cached: the spawn and the ending each ask again, so the ending uses the palette in
// force when it starts.
BoardColors CurrentColors() {
    if (const ColorManager* colors = ColorManager::InstanceIfPresent()) {
        return {colors->GetColor(ColorManager::PRIMARY), colors->GetColor(ColorManager::PRIMARY_DARKER),
                colors->GetColor(ColorManager::SECONDARY)};
    }
    // Without a colour manager (model tests, tools) a neutral board stays readable.
    return {{0.30f, 0.45f, 0.55f, 1}, {0.20f, 0.31f, 0.40f, 1}, {0.96f, 0.86f, 0.62f, 1}};
}

// Names the copy by prefix and index, so "Tile_" with 7 gives Tile_7. If the copy lacks the
// component, the error is logged, the bare copy stays in the scene and the caller gets nullptr.
template <class View>
View* Spawn(const engine::GameObject& templ, engine::GameObject* container, engine::Vector3 position,
            float rotation, const char* prefix, size_t index) {
    engine::GameObject* copy = engine::Instantiate(templ, container, position, rotation);
    copy->name = prefix + std::to_string(index);
    View* view = copy->GetComponent<View>();
    if (view == nullptr) {
        engine::Log::Error(std::string("Board view template has no view component: ") + templ.name);
    }
    return view;
}
} // namespace

// Only forgets the handles; the scene objects are removed by GridCreator::DestroyOld, which
// empties the containers first.
void GameGridViews::Clear() {
    _tileGOs.clear();
    _sideGOs.clear();
    _cornerGOs.clear();
}

void GameGridViews::InitialiseGrid(GameGrid& grid, engine::GameObject* backgroundContainer,
                                   const engine::GameObject& tileTemplate, engine::GameObject* tileContainer,
                                   const engine::GameObject& sideTemplate, engine::GameObject* sideContainer,
                                   const engine::GameObject& cornerTemplate,
                                   engine::GameObject* cornerContainer) {
    const BoardColors colors = CurrentColors();
    if (DragLineManager* drags = DragLineManager::InstanceIfPresent()) {
        drags->SetColor(colors.secondary);
    }
    if (GridCommandController* history = GridCommandController::InstanceIfPresent()) {
        history->ClearAllCommands();
    }
    if (GameGridBackgroundGenerator* frame = GameGridBackgroundGenerator::InstanceIfPresent()) {
        frame->InitBackground(grid.GetGridData(), grid.GetTiles(), backgroundContainer, colors.primary);
    }
    engine::Camera* camera = engine::Camera::main();

    // The lists must start empty, or the new views would land behind old entries and no longer
    // match the model's indices.
    Clear();
    _tileGOs.reserve(grid.GetTiles().size());
    _sideGOs.reserve(grid.GetSides().size());
    _cornerGOs.reserve(grid.GetCorners().size());
    for (size_t i = 0; i < grid.GetTiles().size(); ++i) {
        Tile* tile = grid.GetTiles()[i].get();
        TileGO* view = Spawn<TileGO>(tileTemplate, tileContainer, tile->GetPosition(), 0, "Tile_", i);
        if (view != nullptr) {
            view->Init(tile, camera, colors.primary, colors.primaryDarker);
        }
        // Stored even when null, because leaving the entry out would shift every later tile's view
        // to a wrong index. Sides and corners do the same.
        _tileGOs.emplace_back(view);
    }
    for (size_t i = 0; i < grid.GetSides().size(); ++i) {
        Side* side = grid.GetSides()[i].get();
        SideGO* view = Spawn<SideGO>(sideTemplate, sideContainer, side->GetPosition(), -45, "Side_", i);
        if (view != nullptr) {
            view->Init(side, camera, colors.secondary);
        }
        _sideGOs.emplace_back(view);
    }
    for (size_t i = 0; i < grid.GetCorners().size(); ++i) {
        Corner* corner = grid.GetCorners()[i].get();
        CornerGO* view =
            Spawn<CornerGO>(cornerTemplate, cornerContainer, corner->GetPosition(), 0, "Corner_", i);
        if (view != nullptr) {
            view->Init(corner, camera, colors.secondary);
        }
        _cornerGOs.emplace_back(view);
    }
}

// Crossing a drawn side flips between outside and inside. On a 2x2 board with a loop around tile
// (0,0) alone, its Left side makes it inside, its Right side flips (1,0) to outside, and the Up
// side of (0,1) flips the second row's start to outside, giving true, false, false, false. The
// result is meaningful only when the drawn lines are closed.
std::vector<bool> GameGridViews::InsideTiles(const GameGrid& grid) {
    const int width = grid.GetWidth();
    const int height = grid.GetHeight();
    const auto& tiles = grid.GetTiles();
    std::vector<bool> inside(tiles.size(), false);
    // An empty or short tile list returns all false, since tileAt would otherwise index past its
    // end.
    if (width <= 0 || height <= 0 || static_cast<int>(tiles.size()) < width * height) {
        return inside;
    }
    auto tileAt = [&](int x, int y) -> const Tile& { return *tiles[static_cast<size_t>(y * width + x)]; };
    // Everything beyond the board is outside, so the first tile is inside exactly when its Left
    // side is drawn.
    bool parity = tileAt(0, 0).Sides[zoGlobal::Left]->IsFilled;
    bool rowStart = parity;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            inside[static_cast<size_t>(y * width + x)] = parity;
            if (x < width - 1 && tileAt(x, y).Sides[zoGlobal::Right]->IsFilled) {
                parity = !parity;
            }
        }
        if (y < height - 1) {
            // The next row is derived from this row's first tile, not its last: != on two bools
            // flips rowStart when the side between the two rows is drawn.
            parity = rowStart != tileAt(0, y + 1).Sides[zoGlobal::Up]->IsFilled;
            rowStart = parity;
        }
    }
    return inside;
}

void GameGridViews::StartEndingAnimation(GameGrid& grid) {
    const BoardColors colors = CurrentColors();
    const std::vector<bool> inside = InsideTiles(grid);
    // Bounded by both lists, because a board built without views has none here while inside still
    // has an entry per tile.
    for (size_t i = 0; i < _tileGOs.size() && i < inside.size(); ++i) {
        if (TileGO* tile = _tileGOs[i].Get()) {
            tile->StartEndingAnimation(RemoveNumberTime, SwapColorTime,
                                       inside[i] ? colors.secondary : colors.primary);
        }
    }
    for (const auto& handle : _sideGOs) {
        if (SideGO* side = handle.Get()) {
            side->StartEndingAnimation(SideFadeTime);
        }
    }
    for (size_t i = 0; i < _cornerGOs.size() && i < grid.GetCorners().size(); ++i) {
        if (CornerGO* corner = _cornerGOs[i].Get()) {
            // Judged by the sides now drawn, not by the solution: one filled side is enough to
            // keep the dot visible.
            const bool onLoop = grid.GetCorners()[i]->GetNumFilledSides() > 0;
            corner->StartEndingScaleAnimation(CornerScaleTime, onLoop ? 0.25f : 0.0f);
        }
    }
}

void GameGridViews::Highlight(const std::vector<int>& tiles, const std::vector<int>& corners) {
    for (int index : tiles) {
        if (index >= 0 && index < static_cast<int>(_tileGOs.size())) {
            if (TileGO* tile = _tileGOs[static_cast<size_t>(index)].Get()) {
                tile->Highlight();
            }
        }
    }
    for (int index : corners) {
        if (index >= 0 && index < static_cast<int>(_cornerGOs.size())) {
            if (CornerGO* corner = _cornerGOs[static_cast<size_t>(index)].Get()) {
                corner->Highlight();
            }
        }
    }
}
