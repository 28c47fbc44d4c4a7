// The light trail that runs around the solution loop, corner by corner: endlessly on the first
// tutorial levels to show what a loop is, or once in a given time while drawing every side it
// passes, so that a puzzle solves itself for recordings and the --autosolve run.
#pragma once

#include "board/CornerGO.h"
#include "engine/base/Vector.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"
#include "game/BoardInterfaces.h"

#include <memory>
#include <vector>

class Corner;
class Side;

class LoopAnimator : public zoSingleton<LoopAnimator>, public ILoopAnimator {
  public:
    static constexpr float DemonstrationSectionTime = 0.7f;

    // Scene settings: the object moved along the loop and the trail it leaves.
    engine::Handle<engine::GameObject> TrailTransform;
    engine::Handle<engine::TrailRenderer> TrailRender;

    void Update() override;

    // Loads the solution loop through the board's first solution side. solveTime > 0 solves the
    // puzzle in that many seconds; anything else circles the loop endlessly.
    void Init(const std::vector<std::unique_ptr<Corner>>& CornerList,
              const std::vector<std::unique_ptr<Side>>& SideList,
              const std::vector<engine::Handle<CornerGO>>& CornerGOList, float solveTime);
    void Reset() override;
    void InitLoopAnimator(GameGrid& grid) override;
    void AutoSolvePuzzleForVideo(GameGrid& grid, float solveTime) override;

    static Corner* GetFirstCorner(const std::vector<std::unique_ptr<Side>>& SideList);
    static int GetCornerIndex(const Corner* corn, const std::vector<std::unique_ptr<Corner>>& CornerList);

    bool IsInited() const { return _isInited; }
    bool IsFinished() const { return _isFinished; }
    bool IsAutoSolving() const { return _isAutoSolving; }
    float GetSectionAnimTime() const { return _sectionAnimTime; }
    int GetCurrentIndex() const { return _currentIndex; }
    const std::vector<engine::Vector3>& GetCornerPositions() const { return _cornerPositions; }
    const std::vector<Side*>& GetSidesInLoop() const { return _sidesInLoop; }

  private:
    // Walks from the first corner along solution sides until the loop closes, appending corner indices.
    void GetNextCornerRecursive(Corner* currentCorner, Corner* lastCorner,
                                std::vector<int>& loopCornerIndexes,
                                const std::vector<std::unique_ptr<Corner>>& CornerList);
    void UpdateAnimation();
    void InitFromGrid(GameGrid& grid, float solveTime);

    bool _isInited = false;
    std::vector<engine::Vector3> _cornerPositions;
    std::vector<Side*> _sidesInLoop;
    bool _isAutoSolving = false;
    int _firstCornerIndex = 0;
    int _currentIndex = 0;
    float _currentAnimTime = 0;
    float _sectionAnimTime = 2;
    int _animUpdateCount = 0;
    bool _isFinished = false;
    Corner* _firstCorner = nullptr;
    std::vector<int> _loopCornerIndexes;
};
