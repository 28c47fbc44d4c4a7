// Frame pieces around the board.
#include "board/GameGridBackgroundGenerator.h"

#include "board/BoardGlobals.h"
#include "engine/base/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/Tile.h"
#include "puzzle/rules/zoGlobal.h"

namespace {
// Builds a frame one cell outside the tile grid from two templates, a straight piece and a corner
// piece. InitBackground walks the tiles; those on the rim ask for an edge piece per outer side,
// and the tiles at the grid's four corners for one more piece. Whether the tile's corners there
// are disabled, a null corner counting as disabled, decides on template, rotation or no piece.
// AddPiece then places each copy in the container and paints it with the colour that
// InitBackground stored. LE_RegenerateBackground reuses both, so it needs an earlier
// InitBackground.
bool IsDisabled(const Tile& tile, int corner) {
    const Corner* c = tile.Corners[static_cast<size_t>(corner)];
    return c == nullptr || c->IsDisabled;
}
} // namespace

void GameGridBackgroundGenerator::InitBackground(const GameGridData& gridData,
                                                 const std::vector<std::unique_ptr<Tile>>& tiles,
                                                 engine::GameObject* container, engine::Color col) {
    // Container and colour are stored ahead of the size check, so a later regeneration has them
    // even if this build stops early.
    _container = engine::Handle<engine::GameObject>(container);
    _col = col;
    const int width = gridData.Width;
    const int height = gridData.Height;
    // The loop indexes up to width * height - 1, so a shorter list would be read past its end;
    // extra tiles are ignored.
    if (static_cast<int>(tiles.size()) < width * height) {
        engine::Log::Error("Board frame: fewer tiles than the level's size, should never happen");
        return;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Tiles lie row by row: with width 5, the tile at x 2, y 1 is number 7. Entries must
            // not be null.
            const Tile& tile = *tiles[static_cast<size_t>(y * width + x)];
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            // These tests are independent, not alternatives: on a board one tile wide the same
            // tile supplies both the left and the right piece, and a 1 by 1 board can get all
            // eight.
            if (x == 0) {
                AddEdgePiece_Left(tile, {-1, -fy, 0});
            }
            if (x == width - 1) {
                // Rows run downward, so row y sits at -y. On a board 3 wide and 2 high the right
                // pieces stand at x 3 and the bottom ones at y -2.
                AddEdgePiece_Right(tile, {w, -fy, 0});
            }
            if (y == 0) {
                AddEdgePiece_Top(tile, {fx, 1, 0});
            }
            if (y == height - 1) {
                AddEdgePiece_Bottom(tile, {fx, -h, 0});
            }
            if (x == 0 && y == 0) {
                AddCornerPiece_TL(tile, {-1, 1, 0});
            }
            if (x == 0 && y == height - 1) {
                AddCornerPiece_BL(tile, {-1, -h, 0});
            }
            if (y == 0 && x == width - 1) {
                AddCornerPiece_TR(tile, {w, 1, 0});
            }
            if (x == width - 1 && y == height - 1) {
                AddCornerPiece_BR(tile, {w, -h, 0});
            }
        }
    }
}

void GameGridBackgroundGenerator::LE_RegenerateBackground(const GameGridData& gridData,
                                                          const std::vector<std::unique_ptr<Tile>>& tiles) {
    engine::GameObject* container = _container.Get();
    if (container == nullptr) {
        return;
    }
    // Old pieces go at the end of the frame; detach them now so that the container holds only the new ones.
    while (container->childCount() > 0) {
        engine::GameObject* piece = container->child(container->childCount() - 1);
        piece->SetParent(nullptr, true);
        // Hidden at once, so that old and new pieces do not show together for the rest of the
        // frame.
        piece->SetActive(false);
        engine::Destroy(piece);
    }
    InitBackground(gridData, tiles, container, _col);
}

void GameGridBackgroundGenerator::AddEdgePiece_Left(const Tile& tile, engine::Vector3 position) {
    // Here TL is corner A and BL corner B: the straight piece is turned by -90, while the corner
    // piece takes 90 if TL is disabled and 180 if BL is.
    AddEdgePiece(tile, zoGlobal::TL, zoGlobal::BL, -90, 90, 180, "left_background", position);
}
void GameGridBackgroundGenerator::AddEdgePiece_Right(const Tile& tile, engine::Vector3 position) {
    AddEdgePiece(tile, zoGlobal::TR, zoGlobal::BR, 90, 0, -90, "right_background", position);
}
void GameGridBackgroundGenerator::AddEdgePiece_Top(const Tile& tile, engine::Vector3 position) {
    AddEdgePiece(tile, zoGlobal::TR, zoGlobal::TL, -180, 0, 90, "top_background", position);
}
void GameGridBackgroundGenerator::AddEdgePiece_Bottom(const Tile& tile, engine::Vector3 position) {
    AddEdgePiece(tile, zoGlobal::BR, zoGlobal::BL, 0, -90, -180, "bottom_background", position);
}
// A corner piece's angle belongs to the tile corner it stands for: TL 90, BL 180, TR 0, BR -90.
// The edge pieces use the same angles for their disabled corner (-180 at the bottom equals 180),
// so a change here has to be made there too.
void GameGridBackgroundGenerator::AddCornerPiece_TL(const Tile& tile, engine::Vector3 position) {
    AddRingCorner(tile, zoGlobal::TL, 90, "tl_corner_background", position);
}
void GameGridBackgroundGenerator::AddCornerPiece_BL(const Tile& tile, engine::Vector3 position) {
    AddRingCorner(tile, zoGlobal::BL, 180, "bl_corner_background", position);
}
void GameGridBackgroundGenerator::AddCornerPiece_TR(const Tile& tile, engine::Vector3 position) {
    AddRingCorner(tile, zoGlobal::TR, 0, "tr_corner_background", position);
}
void GameGridBackgroundGenerator::AddCornerPiece_BR(const Tile& tile, engine::Vector3 position) {
    AddRingCorner(tile, zoGlobal::BR, -90, "br_corner_background", position);
}

void GameGridBackgroundGenerator::AddEdgePiece(const Tile& tile, int cornerA, int cornerB,
                                               float straightRotation, float aDisabledRotation,
                                               float bDisabledRotation, const char* name,
                                               engine::Vector3 position) {
    const bool aDisabled = IsDisabled(tile, cornerA);
    const bool bDisabled = IsDisabled(tile, cornerB);
    if (aDisabled && bDisabled) {
        return;
    }
    if (!aDisabled && !bDisabled) {
        AddPiece(StraightPieceTemplate.Get(), position, straightRotation, name);
    } else {
        // Exactly one of the two corners is disabled at this point, so testing A is enough to
        // choose the angle.
        AddPiece(CornerPieceTemplate.Get(), position, aDisabled ? aDisabledRotation : bDisabledRotation,
                 name);
    }
}

void GameGridBackgroundGenerator::AddRingCorner(const Tile& tile, int corner, float rotation,
                                                const char* name, engine::Vector3 position) {
    // With its corner disabled, the diagonal cell stays empty.
    if (!IsDisabled(tile, corner)) {
        AddPiece(CornerPieceTemplate.Get(), position, rotation, name);
    }
}

void GameGridBackgroundGenerator::AddPiece(const engine::GameObject* templ, engine::Vector3 position,
                                           float rotation, const char* name) {
    engine::GameObject* container = _container.Get();
    engine::Scene* scene = engine::Scene::Current();
    // A missing template costs just the pieces that use it, with one log entry for each; the rest
    // of the frame is still built.
    if (templ == nullptr || scene == nullptr) {
        engine::Log::Error("Board frame: missing piece template");
        return;
    }
    engine::GameObject* piece = scene->Instantiate(*templ, container, position, rotation);
    piece->name = name;
    // A piece without a shape renderer stays in place but gets neither the board-back order nor
    // the frame colour.
    if (auto* renderer = piece->GetComponentInChildren<engine::ShapeRenderer>(true)) {
        renderer->sortingOrder = zoGlobal::RenderOrder_BoardBack;
        renderer->SetColor(_col);
    }
}
