// The board creator: turns a level file or level data into the live board for play (model, frame,
// views, fitted camera). It owns the board it built until it builds the next one, and shows what the
// board's commands and reset report: the sound, and the corners' swell or shrink.
#pragma once

#include "board/GameGridViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "framework/Sounds.h"
#include "framework/zoSingleton.h"
#include "game/BoardInterfaces.h"
#include "puzzle/rules/BoardChangeListener.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridData.h"

#include <memory>
#include <string>

class GridCreator : public zoSingleton<GridCreator>, public IBoardBuilder, public IBoardChangeListener {
  public:
    void Awake() override { IBoardChangeListener::Register(this); }
    void OnDestroy() override { IBoardChangeListener::Unregister(this); }

    // Scene settings, in this order: the containers parent the spawned views and frame pieces.
    engine::Handle<engine::GameObject> BackgroundContainer;
    engine::Handle<engine::GameObject> TileContainer;
    engine::Handle<engine::GameObject> TileTemplate;
    engine::Handle<engine::GameObject> SideContainer;
    engine::Handle<engine::GameObject> SideTemplate;
    engine::Handle<engine::GameObject> CornerContainer;
    engine::Handle<engine::GameObject> CornerTemplate;

    // The level resource at filename ("Data/Levels/<world>/<n>"); nullptr, building nothing, when it
    // is missing or malformed.
    GameGrid* InitLevel(const std::string& filename) override;
    GameGrid* InitLevel(const GameGridData& data) override;
    void StartEndingAnimation(GameGrid& grid) override;
    // Removes the previous board's views and frame.
    void DestroyOld();

    GameGrid* GetGrid() const { return _grid.get(); }
    const GameGridData& GetData() const { return _data; }
    // The views of the board last built (empty lists before the first).
    GameGridViews& GetViews() { return _views; }
    // The views when grid is the board last built, else nullptr.
    GameGridViews* ViewsFor(const GameGrid& grid) { return &grid == _grid.get() ? &_views : nullptr; }

    // Plays the change's sound; a drawn line that came or went swells or shrinks its corners' dots.
    void OnBoardChanged(const BoardChange& change) override;
    // A line or cross placed or removed, a reset that took something away or nothing, or the
    // editor's permanence swap.
    static Sounds SoundFor(const BoardChange& change);

  private:
    // The swell (or shrink) of the dots at both ends of a side whose line came or went.
    void AnimateCorners(const Side& line);

    std::unique_ptr<GameGrid> _grid;
    GameGridData _data;
    GameGridViews _views;
};
