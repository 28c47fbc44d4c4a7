// The frame around the board: a ring of pieces one tile wide whose shapes follow the enabled corners
// along the border (a straight band, a rounded bend where a corner is cut away, nothing where both
// are). Rebuilt by the level editor while corners are being disabled.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"
#include "puzzle/rules/GameGridData.h"

#include <memory>
#include <vector>

class Tile;

class GameGridBackgroundGenerator : public zoSingleton<GameGridBackgroundGenerator> {
  public:
    // Scene settings: a piece template's base art is the frame below the board (straight) and the
    // frame's top-right corner (corner); each holds one renderer.
    engine::Handle<engine::GameObject> StraightPieceTemplate;
    engine::Handle<engine::GameObject> CornerPieceTemplate;

    void InitBackground(const GameGridData& gridData, const std::vector<std::unique_ptr<Tile>>& tiles,
                        engine::GameObject* container, engine::Color col);
    void LE_RegenerateBackground(const GameGridData& gridData,
                                 const std::vector<std::unique_ptr<Tile>>& tiles);

    // Each takes the tile beside which the piece goes and the piece's world position.
    void AddEdgePiece_Left(const Tile& tile, engine::Vector3 position);
    void AddEdgePiece_Right(const Tile& tile, engine::Vector3 position);
    void AddEdgePiece_Top(const Tile& tile, engine::Vector3 position);
    void AddEdgePiece_Bottom(const Tile& tile, engine::Vector3 position);
    void AddCornerPiece_TL(const Tile& tile, engine::Vector3 position);
    void AddCornerPiece_BL(const Tile& tile, engine::Vector3 position);
    void AddCornerPiece_TR(const Tile& tile, engine::Vector3 position);
    void AddCornerPiece_BR(const Tile& tile, engine::Vector3 position);

  private:
    // cornerA/B are the tile's corners on that edge in the order the rotations refer to.
    void AddEdgePiece(const Tile& tile, int cornerA, int cornerB, float straightRotation,
                      float aDisabledRotation, float bDisabledRotation, const char* name,
                      engine::Vector3 position);
    void AddRingCorner(const Tile& tile, int corner, float rotation, const char* name,
                       engine::Vector3 position);
    void AddPiece(const engine::GameObject* templ, engine::Vector3 position, float rotation,
                  const char* name);

    engine::Handle<engine::GameObject> _container;
    engine::Color _col = engine::Color::White();
};
